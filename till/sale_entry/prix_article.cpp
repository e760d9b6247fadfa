/*
 * Settles the unit price of the article being sold, in g.fiche_article.prix_vente, which each step
 * reads or overwrites in turn. A quantity row comes first, and a price level may replace it; a
 * price still at 0 may then be asked on the keypad, and the customer's discount is taken off last.
 * The tariffs therefore have to be applied before the discount. A refund goes another way, through
 * g.prix_impose. The discount texts wait in the VenteEnCours until they are added to the line's
 * suffix.
 */
#include "till/sale_entry/prix_article.h"

#include "common/articles/modiutarffi.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/article_tools/chtardii.h"
#include "till/sale_entry/clav_num.h"
#include "till/ticket/ecran_vente.h"
#include "till/ticket/courant.h"

namespace vente {

namespace {

// Families 0 to 19 become the letters A to T; any other value changes the price alone and leaves
// g.famille_imposee as it was.
void applique_niveau(const enr_tarif_article& t) {
  g.fiche_article.prix_vente = t.prix;
  if (t.famille >= 0 && t.famille < 20) g.famille_imposee = std::string(1, char('A' + t.famille));
}

// Price levels without a dialog: the first row of the post's level or of the customer's decides.
void niveau_automatique(const std::vector<enr_tarif_article>& rangs) {
  const std::string courant = txt::trim(g.tarif_courant);
  const bool avec_client = !txt::trim(g.tarif_client).empty();
  // The customer's level is compared at a fixed width of 11 characters with the untrimmed name of
  // the row, whereas the post's level is compared trimmed.
  const std::string client = txt::pad_right(txt::left(g.tarif_client, 11), 11);
  for (const enr_tarif_article& t : rangs) {
    const std::string nom = modiutarffi::nom_niveau(t);
    if (txt::trim(nom).empty()) continue;  // a deleted level keeps its place in the chain
    bool trouve = false;
    if (txt::trim(nom) == courant) {
      applique_niveau(t);
      trouve = true;
    }
    if (avec_client && nom == client) {
      applique_niveau(t);
      trouve = true;
    }
    // The order of the chain decides, not the kind of level: if the customer's row comes before
    // the post's, the customer's price is kept and the post's row is never looked at.
    if (trouve) return;
  }
}

}  // namespace

bool tarifs_article(VenteEnCours& v) {
  const int32_t tete = g.fiche_article.premier_tarif;
  if (tete <= 0) return true;
  modiutarffi::ouvre_tarifs_articles();
  const std::vector<enr_tarif_article> rangs = modiutarffi::chaine(tete);
  // The first row that suits the quantity wins. Its price stands unless a level replaces it below;
  // with no such row the record's own price stays.
  for (const enr_tarif_article& t : rangs) {
    if (!modiutarffi::ligne_quantite_pour(t, v.quantite)) continue;
    g.fiche_article.prix_vente = t.prix;
    break;
  }
  if (g.multi_tarif == 0) return true;
  if (g.niveaux_tarif == 0) {
    niveau_automatique(rangs);
    return true;
  }
  // One named row found in g.liste_tarifs is enough to open the chooser, and the loop stops there
  // so that it opens once, however many rows match.
  for (const enr_tarif_article& t : rangs) {
    const std::string nom = modiutarffi::nom_niveau(t);
    if (txt::trim(nom).empty() || txt::instr(g.liste_tarifs, "#" + nom) == 0) continue;
    ui::the<chtardii>().show_modal();
    break;
  }
  return true;
}

// A refund takes money out of the drawer: it asks the right of the cash outs.
bool montant_remboursement(VenteEnCours&) {
  // Without a sales screen to show the refusal, no refund.
  const auto& exige_droit = ecran_vente::ecran().exige_droit;
  if (!exige_droit || !exige_droit(2, "Remboursement " + txt::trim(g.fiche_article.designation))) return false;
  g.msg_texte =
      "Entrez le montant du remboursement, choisissez la famille. (Le montant sera enregistré en négatif dans "
      "la caisse)";
  // The request to the keypad has fixed widths: the family letter, 15 characters of the article's
  // information zone, then the designation on 40.
  g.texte_travail = "#RLO%:" + txt::left(g.fiche_article.code_famille, 1) + ":" +
                    txt::pad_right(txt::mid(g.fiche_article.zone_infos, 85, 15), 15) + ":" +
                    txt::pad_right(g.fiche_article.designation, 40);
  ui::the<clav_num>().show_modal();
  // The keypad answers in g.msg_texte, over the question. An answer of 12.50 sets g.prix_impose to
  // -12.50.
  const double montant = txt::nombre_saisi(g.msg_texte).value_or(0);
  if (montant == 0) return false;
  g.prix_impose = -montant;
  return true;
}

void demande_prix() {
  g.msg_texte = "Veuillez entrer le montant pour l'article " + txt::trim(g.fiche_article.designation) + " ?";
  // A refund request left in g.texte_travail would reach the same keypad and make it a refund
  // entry instead of a plain price.
  if (txt::starts_with(g.texte_travail, "#RLO%")) g.texte_travail.clear();
  ui::the<clav_num>().show_modal();
  const double prix = txt::nombre_saisi(g.msg_texte).value_or(0);
  g.fiche_article.prix_vente = txt::val(formate_montant(prix, g.format_montant));
}

// Asks a missing price, applies the free mark, then takes off the discount. The three texts are
// emptied first because textes_remise takes a filled one as the sign that this line was
// discounted.
bool prix_et_remise_par_defaut(VenteEnCours& v) {
  v.texte_remise_montant.clear();
  v.texte_remise_taux.clear();
  v.texte_remise_soit.clear();
  if (m_switchi::lit_switch(45) == 0 && g.fiche_article.prix_vente == 0 && g.prix_impose != -999999) demande_prix();
  // The mark serves for one article and is cleared as it is used. Coming after the question, it
  // brings even a price just typed down to 0.
  if (ticket::courant().gratuit()) {
    ticket::courant().marque_gratuit(false);
    g.fiche_article.prix_vente = 0;
  }
  if (txt::mid(g.fiche_note.zone_options, 11, 1) == "1" || g.remise_client == 0) return true;

  const double prix = g.fiche_article.prix_vente;
  const double q = v.quantite;
  // For 2 articles at 10.00 and coefficient 0.85, the net price is 8.50 and the discount 3.00; the
  // texts show 20.00, 15.00 % and -3.00.
  const double net = txt::val(formate_montant(g.coef_remise * prix, g.format_montant));
  const double remise = (prix - net) * q;
  auto colonne9 = [](const std::string& t) { return txt::right(std::string(9, ' ') + t, 9); };
  v.texte_remise_montant = "(Montant: " + colonne9(formate_montant(prix * q, "0.00")) + " " + g.devise_libelle + ")";
  v.texte_remise_taux = "(Remise : " + colonne9(formate_montant((1 - g.coef_remise) * 100, "0.00")) + " %)";
  v.texte_remise_soit = "(Soit   : " + colonne9(formate_montant(-remise, g.format_montant)) + " " + g.devise_libelle + ")";
  g.total_remises = money::round(g.total_remises + remise, CAISSE::decimales_format(g.format_montant));
  g.marque_remise_ligne = "#(" + formate_montant(remise, g.format_montant) + "X";
  // The net price replaces the full one only now; running this twice on the same line would
  // discount it twice.
  g.fiche_article.prix_vente = net;
  return true;
}

void textes_remise(const VenteEnCours& v) {
  if (v.texte_remise_montant.empty()) return;
  for (const std::string* t : {&v.texte_remise_montant, &v.texte_remise_taux, &v.texte_remise_soit})
    g.suffixe_ligne += "  ~P~" + *t + "~ ";
}

}  // namespace vente
