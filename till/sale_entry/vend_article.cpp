// Selling one article: the questions of its kind, then the writes, then its priced line.
//
// Every question that can end the sale (confirmation, deposit refusal, weighing, stock place,
// services, subscription, rental card, refund, an amount too large for the line) is answered
// before the first write (subscription record, kitchen blocks, admission tickets, stock), so
// that a sale ended by a question leaves nothing behind. The writers get the quantity and the
// standard price as they stood when the article was read.
#include <cstdio>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/prix_article.h"
#include "till/sale_entry/vente.h"
#include "till/sale_entry/suite_vente.h"
#include "till/sale_entry/vente_interne.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace {

using boite_message::message;

constexpr const char* kVente = "1051";
constexpr int max_articles_lies = 4;

bool pas(const std::function<void()>& etape) { return interne::pas(kVente, etape); }

bool sw(int n) { return m_switchi::lit_switch(n) != 0; }

std::string montant(double v) { return formate_montant(v, g.format_montant); }

// Characters of the article's extension text and free text.
std::string ext(int debut, int longueur) { return txt::mid(g.fiche_note.zone_complement, debut, longueur); }
std::string infos(int debut, int longueur) { return txt::mid(g.fiche_article.zone_infos, debut, longueur); }

bool unite_est(const VenteEnCours& v, std::string_view mot) { return txt::left(v.unite, txt::len(mot)) == mot; }

// A step that may end the sale: false ends it. A failing step is reported and the sale goes on.
bool demande(const Relais::EtapeVente& etape, VenteEnCours& v) {
  bool suite = true;
  pas([&] { suite = !etape || etape(v); });
  return suite;
}
void fait(const Relais::EtapeVente& etape, VenteEnCours& v) {
  pas([&] {
    if (etape) etape(v);
  });
}

void lit_article() {
  g.fiche_article = enr_article::read(gesart::fichier_articles(), g.rang_article + 1);
  g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), g.rang_article + 1);
}

// Step 4: a sensitive article, or a standard amount above g.seuil_montant_ligne, is confirmed.
bool confirmation(const VenteEnCours& v) {
  bool demander = true;  // a failing test asks
  pas([&] { demander = ext(196, 1) == "1" || v.quantite * v.prix_standard > g.seuil_montant_ligne; });
  if (!demander) return true;
  bool oui = false;
  pas([&] {
    g.msg_icone = 57;
    message("#A#ON|Vous avez demandé la vente de :" + g.crlf + g.crlf + formate_montant(v.quantite, "0.00") +
                " article(s) " + txt::trim(g.fiche_article.designation) + g.crlf + "pour un prix standard de " +
                montant(v.quantite * v.prix_standard) + " " + g.devise_libelle + g.crlf + g.crlf +
                "Confirmez la vente ?",
            4);
    oui = g.msg_reponse == 6;
  });
  return oui;
}

// A refusal: a failing test refuses, as if it had passed.
bool refus(const std::function<bool()>& test, const std::string& texte) {
  bool refuse = true;
  pas([&] { refuse = test(); });
  if (refuse) pas([&] { message(texte); });
  return refuse;
}

// Steps 4 to 16: everything asked before anything is written. False when the sale ends.
bool questions(VenteEnCours& v) {
  const Relais& r = relais();
  if (!confirmation(v)) return false;
  if (refus([&] { return g.depot_pressing_ouvert == -1 && txt::left(v.unite, 5) != "Dépôt"; },
            "Article non géré en dépôt !"))
    return false;
  // An admission ticket is logged in a file named after its reference: a reference that cannot
  // name a file of the data folder is refused before anything is asked or written.
  if (refus([&] {
        return g.mode_commande == 0 && sw(47) && ext(121, 8) == "#BILLET#" &&
               GES_ART::nom_fichier_billets(g.fiche_article.reference).empty();
      },
            "La référence de cet article ne permet pas de suivre ses billets : vente impossible !"))
    return false;
  pas([&] {
    const auto& prend_marque = ecran_vente::ecran().prend_marque_cuisine;
    const bool marque = prend_marque && prend_marque();
    const bool genre = unite_est(v, "Ticket") || unite_est(v, "Commen") || unite_est(v, "Choix ") ||
                       unite_est(v, "Prépa ");
    v.cuisine = genre && g.mode_vente_rapide == 1 && !marque && m_switchi::lit_switch(209) == 0;
  });
  if (g.mode_commande == 0) {
    if (ext(200, 1) == "1" && !demande(r.pesee, v)) return false;
    if (infos(100, 1) == "2" && !demande(r.choix_stock, v)) return false;
  }
  if (!demande(tarifs_article, v) || !demande(r.tarifs, v)) return false;
  if (unite_est(v, "Prestat.") && !demande(r.prestation, v)) return false;
  if (unite_est(v, "Abonnem.") && m_switchi::lit_switch(192) == 1 && !demande(r.abonnement, v)) return false;
  if (txt::lcase(txt::left(v.unite, 8)) == "location" && g.mode_location == 1 && !demande(r.location, v))
    return false;
  if (unite_est(v, "Rembours") && !demande(montant_remboursement, v)) return false;
  if (unite_est(v, "Détail") && !demande(r.detail, v)) return false;

  pas([] {
    if (g.prix_touche_rapide != 0) {
      g.prix_impose = g.prix_touche_rapide;
      g.prix_touche_rapide = 0;
    }
    if (g.prix_impose == -999999) g.fiche_article.prix_vente = 0;
    else if (g.prix_impose != 0) g.fiche_article.prix_vente = g.prix_impose;
  });
  if (txt::starts_with(g.fiche_article.designation, "*")) fait(r.nom_article, v);
  fait(r.prix_et_remise, v);
  g.prix_impose = 0;

  // An amount the line or the ticket total cannot hold is refused before any total moves.
  std::string refuse;
  pas([&] { refuse = ligne_ticket::refus_montant(txt::val(montant(g.fiche_article.prix_vente * v.quantite))); });
  if (!refuse.empty()) {
    pas([&] {
      if (r.bip) r.bip();
      message(refuse);
    });
    return false;
  }
  return true;
}

// The writes of steps 6, 8 and 9, once the sale is sure to give its line.
void ecritures(VenteEnCours& v) {
  const Relais& r = relais();
  if (unite_est(v, "Abonnem.") && m_switchi::lit_switch(192) == 1) fait(r.enregistre_abonnement, v);
  if (v.cuisine) fait(r.blocs_cuisine, v);
  if (g.mode_commande != 0) return;
  if (sw(47)) fait(r.billets, v);
  fait(r.mise_a_jour_stock, v);
}

// Step 17: the price detail printed above the line, after the detail texts already there.
void suffixe_prix(const VenteEnCours& v) {
  if (!g.commentaire_ligne.empty()) return;
  if (!v.texte_pesee.empty())
    g.suffixe_ligne += "~A~?P?" + texte_pesee_au_prix(v.texte_pesee, g.fiche_article.prix_vente) + "~";
  else if (g.quantite_saisie != 0)
    g.suffixe_ligne += "~A~?P?(" + montant(g.fiche_article.prix_vente) + " x " + txt::str(g.quantite_saisie) + ")~";
}

// Step 18 with its building: amount, sign, family and tax, then the item line. Returns the
// 8-character amount and leaves the 20-character label in `libelle`.
ligne_ticket::Montant ligne_article(VenteEnCours& v, std::string& libelle) {
  const double prix = g.fiche_article.prix_vente;
  const ligne_ticket::Montant m = ligne_ticket::colonne_montant(prix * v.quantite);
  g.montant_affiche = m.texte;

  std::string lettre = txt::ucase(txt::left(g.fiche_article.code_famille, 1));
  if (!g.famille_imposee.empty()) {
    lettre = g.famille_imposee;
    g.famille_imposee.clear();
  }
  g.code_famille_ligne = lettre;
  const bool famille = lettre.size() == 1 && lettre[0] >= 'A' && lettre[0] <= 'T';
  if (famille) {
    g.indice_taux_ligne = lettre[0] - 'A';
    g.montant_ttc_ligne = txt::val(m.texte);
    CAISSE::cumule_tva();
  }
  g.quantite_saisie = v.quantite;

  std::string nom;
  if (famille) {
    nom = g.fiche_article.designation;
    if (sw(118)) nom = formate_montant(v.quantite, "0") + " " + nom;
  }
  libelle = txt::pad_right(nom, 20);
  std::string ligne = libelle + m.signe + m.colonne + " " + lettre + std::string(10, ' ');
  if (auto& composant = ecran_vente::ecran().prend_composant_menu; composant && composant())
    ligne = "-" + txt::left(ligne, 19) + std::string(10, ' ') + txt::mid(ligne, 31);
  ligne = txt::pad_right(ligne + ligne_ticket::zone_detail(montant(prix), formate_montant(v.quantite, g.format_prix_unitaire),
                                                          g.fiche_article.reference, "   ", g.marque_remise_ligne),
                         ligne_ticket::largeur_ligne_article);

  if (m_switchi::lit_switch(62) == 1) ligne = ligne_ticket::ajoute_tag(ligne, " #V" + txt::zeros(g.utilisateur_fichier, 2));
  if (!v.marque_cuisine.empty()) {
    ligne = ligne_ticket::ajoute_tag(ligne, v.marque_cuisine);
    v.marque_cuisine.clear();
  }
  if (g.commande_cuisine_ecrite == -1)
    ligne = ligne_ticket::ajoute_tag(ligne, " #ù" + txt::zeros(g.compteur_commandes_cuisine, 5));
  if (infos(100, 1) == "2" && !g.choix_stock.empty()) ligne = ligne_ticket::ajoute_tag(ligne, "  #_" + g.choix_stock);
  const std::string categorie = txt::trim(lit_sous_champ(g.fiche_article.zone_infos, infos_article::categorie));
  if (sw(51) && !categorie.empty()) ligne = ligne_ticket::ajoute_tag(ligne, "  #?" + categorie + "|", 0);
  g.marque_remise_ligne.clear();
  const int points = g.fiche_article.points_fidelite;
  if (points != 0 && !(m_switchi::lit_switch(206) == 1 && g.remise_client >= txt::val(CAIS_INI::lit_parametre(1011))))
    ligne = ligne_ticket::ajoute_tag(ligne, " #PTS" + std::to_string(points));
  g.ligne_en_cours = ligne;
  return m;
}

// Steps 19 to 25 for the line built: its extras, the append, the total and the display.
void ajoute_et_compte(VenteEnCours& v, const ligne_ticket::Montant& m) {
  const Relais& r = relais();
  const auto& reprise_depot = ecran_vente::ecran().reprise_depot;
  if (g.mode_commande == 0) {
    fait(r.criteres, v);
    if (!v.reponses_criteres.empty()) g.ligne_en_cours = ligne_ticket::ajoute_tag(g.ligne_en_cours, v.reponses_criteres, 0);
  }
  if (txt::left(v.unite, 5) == "Dépôt" && g.depot_pressing_ouvert == -1 && !(reprise_depot && reprise_depot()))
    fait(r.depot_pressing, v);
  fait(r.textes_imprimes, v);
  if (sw(77)) pas([&] { textes_remise(v); });
  pas([&] {
    std::string ligne = g.ligne_en_cours;
    if (!g.commentaire_ligne.empty()) ligne += "#W " + g.commentaire_ligne + "|";
    if (!v.texte_depot.empty()) ligne += "  #Y" + v.texte_depot + "|";
    if (!v.texte_services.empty()) ligne += " " + v.texte_services + "|";
    if (!g.suffixe_ligne.empty()) ligne += " " + g.suffixe_ligne;
    g.suffixe_ligne.clear();
    ajoute_ligne_ticket_1_2(ligne);
  });
  if (m_switchi::lit_switch(124) >= 1) fait(r.lignes_stock, v);
  pas([&] {
    g.code_famille_ligne.clear();
    g.saisie = m.colonne;
    std::string signe_montant = m.signe + m.colonne;
    std::erase(signe_montant, ' ');
    g.total_ticket =
        money::round(g.total_ticket + txt::val(signe_montant), CAISSE::decimales_format(g.format_montant));
    g.montant_affiche = txt::trim(m.colonne);
    ecran_vente::fait(ecran_vente::ecran().affiche_afficheur);
    g.saisie.clear();
  });
  pas([&] {
    if (g.remise_unique != -1) return;
    g.remise_client = 0;
    if (r.affiche_remise) r.affiche_remise();
  });
}

// Step 26: the article linked to the one just sold, with its imposed price. False when none.
bool article_lie(VenteEnCours& v) {
  if (v.nb_lies >= max_articles_lies) return false;
  const std::string reference = ext(230, 15);
  if (txt::val(reference) == 0) return false;
  const double prix = g.fiche_article.prix_vente;
  const std::string mode = ext(245, 1);
  const double valeur = txt::val(ext(246, 9));
  g.prix_article_lie = txt::right(std::string(10, ' ') + montant(prix), 10) + "|" + mode + "|" + ext(246, 9);
  g.texte_travail = reference;
  const int32_t n = GES_ART::cherche_article(g.texte_travail);
  if (n <= 0) return false;
  g.rang_article = n;
  lit_article();
  if (mode == "0") g.prix_impose = valeur;
  else if (mode == "1") g.prix_impose = valeur * prix / 100;
  else g.prix_impose = g.fiche_article.prix_vente;
  ++v.nb_lies;
  return true;
}

}  // namespace

void vend_article() {
  VenteEnCours v;
  pas([] {
    g.colonnes_impression[497].clear();
    g.commande_cuisine_ecrite = 0;
  });
  std::string libelle;
  for (;;) {
    v.quantite = g.quantite_saisie == 0 ? 1 : g.quantite_saisie;
    v.quantite_tapee = g.quantite_saisie;
    v.texte_pesee.clear();
    v.texte_services.clear();
    v.texte_depot.clear();
    v.reponses_criteres.clear();
    v.texte_remise_montant.clear();
    v.texte_remise_taux.clear();
    v.texte_remise_soit.clear();
    pas([&] {
      lit_article();
      v.prix_standard = g.fiche_article.prix_vente;
      v.unite = ext(201, 9);
    });
    if (!questions(v)) {
      // A linked article's price must not reach the next sale.
      if (v.nb_lies > 0) g.prix_impose = 0;
      return;
    }
    ecritures(v);
    pas([&] { suffixe_prix(v); });
    ligne_ticket::Montant m;
    pas([&] { m = ligne_article(v, libelle); });
    ajoute_et_compte(v, m);
    bool encore = false;
    pas([&] { encore = article_lie(v); });
    if (!encore) break;
  }

  g.quantite_saisie = 0;
  g.libelle_ligne = libelle;
  const Relais& r = relais();
  pas([&] {
    if (g.mode_resto != 1 || g.fiche_article.unite_speciale == 0) return;
    g.texte_travail = "#JJ#" + std::to_string(g.fiche_article.unite_speciale);
    if (r.style_ligne) r.style_ligne(v);
  });
  if (txt::trim(txt::left(v.unite, 6)) == "Choix" && g.mode_vente_rapide == 0) fait(r.options_choix, v);
}

}  // namespace vente
