/*
 * Turns the text in g.saisie into a refusal, a customer or badge step, an article sale or a free
 * amount. analyse_code_saisi runs its tests in a fixed order and stops at the first that takes the
 * entry, so moving a test changes which codes reach the later ones. Steps pass their results
 * through the shared record g: a search leaves its entry and rank there for the step that follows.
 * Work owned by other units is reached through relais(). prepare_vente has to set the sale modes
 * and the discount coefficient before entries are analysed.
 */
#include "till/sale_entry/vente.h"
#include "till/sale_entry/suite_vente.h"

#include <cmath>
#include <exception>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/display/gesaff.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "till/article_catalogue/creartrap.h"
#include "till/article_tools/ch_crea.h"
#include "till/customer_file/ccli.h"
#include "till/held_tickets/secoupure.h"
#include "till/sale_entry/annexes_vente.h"
#include "till/sale_entry/codes_caisse.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/vente_interne.h"
#include "till/sales_companions/Cb_speciaux_vente.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace interne {

// A failing step is reported and turned into false, so the caller can go on to its next step.
// Something thrown that does not derive from std::exception is not caught here and reaches the
// caller.
bool pas(const char* operation, const std::function<void()>& etape) {
  auto rapport = [operation](int numero, const char* texte) {
    // Building or showing the message can throw as well; that second failure is swallowed so that
    // pas still returns false.
    try {
      CAISSE::message_systeme(ecran_vente::texte_probleme(operation, numero, texte));
    } catch (...) {
    }
  };
  try {
    etape();
    return true;
  } catch (const std::system_error& e) {
    // std::system_error derives from std::exception, so its handler has to stand first, or its own
    // error number would be lost to the fixed 5 below.
    rapport(e.code().value(), e.what());
  } catch (const std::exception& e) {
    rapport(5, e.what());
  }
  return false;
}

}  // namespace interne

namespace {

using boite_message::message;

constexpr const char* kAnalyse = "1049";

// Calling an empty std::function throws std::bad_function_call; a relay left empty is skipped
// instead.
void appelle(const std::function<void()>& f) {
  if (f) f();
}

// An empty relay counts as not having taken the entry, so the analysis moves on.
bool prend(const Relais::Etape& e) { return e && e(); }

void annule_remise_auto_202() {
  if (m_switchi::lit_switch(202) != 0) appelle(relais().annul_remise_auto);
}

void affiche_remise_minimale() {
  // The rate is a percentage and may be negative: 10 gives a coefficient of 0.9 and the "Remise:"
  // label, -5 gives 1.05 and "Majore:". Zero is handled apart so that the label is cleared.
  if (g.remise_client == 0) {
    g.coef_remise = 1;
    ticket::courant().marque_remise("");
    return;
  }
  g.coef_remise = (100 - g.remise_client) / 100;
  ticket::courant().marque_remise(std::string(g.remise_client > 0 ? "Remise:" : "Majore:") +
                                  txt::str(std::abs(g.remise_client)) + "%");
}

// A badge is in the index by its fingerprint: a code the index does not hold is looked up so. The
// search's results are left as the code's own when no badge entry answers.
bool cle_badge_indexee() {
  const std::string empreinte = codes::empreinte_badge(g.saisie);
  if (empreinte.empty()) return false;
  const auto fiche = g.fiche_index;
  const auto position = g.position_cle;
  const auto trouve = g.article_trouve;
  GES_ART::cherche_article(empreinte);
  // On success the badge's entry stays in g.fiche_index, where cle_index reads its type next.
  if (g.position_cle > 0 && g.fiche_index.type == X_CAIS_22::type_badge_utilisateur) return true;
  g.fiche_index = fiche;
  g.position_cle = position;
  g.article_trouve = trouve;
  return false;
}

// ---- Steps of the analysis --------------------------------------------------------------------

// Step 7: customer cards, user badges and cancelled ones go to their own step with the code
// where it is (g.saisie, g.texte_travail); nothing of it is written here.
bool cle_index() {
  if (txt::trim(g.saisie).empty()) return false;
  g.texte_travail = g.saisie;
  GES_ART::cherche_article(g.texte_travail);
  if (g.position_cle <= 0 && !cle_badge_indexee()) return false;
  const int32_t type = g.fiche_index.type;
  // Other kinds of entry are declined here; an article code is searched again by the later steps.
  if (type != X_CAIS_22::type_carte_client && type != X_CAIS_22::type_badge_utilisateur &&
      type != X_CAIS_22::type_carte_retiree)
    return false;
  // With no relay in place the code still counts as taken, so a card or badge code does not run on
  // into the article search.
  return !relais().cle_carte_ou_badge || relais().cle_carte_ou_badge(type);
}

// False when the ticket may not open (the model told why).
bool ouverture_ticket() {
  // -1 means that no ticket is open; a ticket already open is kept with its lines.
  if (g.ticket_vide != -1) return true;
  // The model is asked first: a refusal leaves the lines and the flag untouched, and the analysis
  // ends.
  if (!ticket::courant().ouvre()) return false;
  ticket::courant().vide_lignes();
  g.ticket_vide = 0;
  appelle(relais().ouvre_ticket);
  return true;
}

// Sells the article g.rang_article: stock check, composed article or vend_article, then the
// automatic discount cancelled with switch 202.
void vente_article_trouve() {
  // A record cut short in a damaged article file would sell a blank 0.00 line.
  if (!gesart::article_complet(g.rang_article)) {
    appelle(relais().bip);
    message("La fiche de cet article est incomplète (fichier des articles endommagé) : vente impossible.");
    return;
  }
  bool vendre = true;
  interne::pas(kAnalyse, [&] {
    g.fiche_article = enr_article::read(gesart::fichier_articles(), g.rang_article + 1);
    const double q = g.quantite_saisie == 0 ? 1 : g.quantite_saisie;
    // The stock test applies when g.option_code_86 is -1 and character 100 of the information zone
    // is not "1". An untyped quantity counts as 1, and a quantity equal to the stock passes: 3
    // asked with 3 left is sold, with 2 left it is refused.
    if (g.option_code_86 != -1 || txt::mid(g.fiche_article.zone_infos, 100, 1) == "1" ||
        static_cast<float>(q) <= g.fiche_article.stock)
      return;
    vendre = false;
    appelle(relais().bip);
    message("Vous n'avez pas assez d'articles en stock, vente impossible !");
  });
  if (!vendre) return;
  interne::pas(kAnalyse, [] {
    if (g.fiche_article.code_famille == "XX") appelle(relais().article_compose);
    else vend_article();
  });
  // A step of its own, so the automatic discount is cancelled even when the sale above reported a
  // failure.
  interne::pas(kAnalyse, annule_remise_auto_202);
}

// Step 16: "X" + a reference (quick keys, the article list, shelf labels).
bool entree_x() {
  if (!txt::starts_with(g.saisie, "X")) return false;
  // Tested before the general "X" case, which would search for "DP..." as an article reference.
  // The entry is taken whatever the relay answers.
  if (txt::starts_with(g.saisie + "   ", "XDP")) {
    prend(relais().depot_vente);
    annule_remise_auto_202();
    return true;
  }
  g.texte_travail = txt::mid(g.saisie, 2);
  const int32_t n = GES_ART::cherche_article(g.texte_travail);
  if (n > 0) {
    g.rang_article = n;
    vente_article_trouve();
    return true;
  }
  // A reference that is not found still ends the analysis: it goes neither to code_inconnu nor to
  // the amounts.
  annule_remise_auto_202();
  return true;
}

void code_inconnu() {
  // Copied before the windows open, so that the new article or the customer search starts from the
  // code as entered.
  const std::string entree = g.saisie;
  if (CAISSE::droit_utilisateur(7) == 0) {
    appelle(relais().bip);
    message("Article reference / code barre inconnu !");
    return;
  }
  // The choice made in ch_crea comes back in this field. Emptied first, it matches neither "ART"
  // nor "CLI" when the window closes without a choice, and nothing more happens.
  g.texte_travail.clear();
  ui::the<ch_crea>().show_modal();
  if (g.texte_travail == "ART") {
    g.reference_a_creer = entree;
    g.type_nouvelle_fiche.clear();
    ui::the<creartrap>().show_modal();
  } else if (g.texte_travail == "CLI") {
    g.nb_clients = 0;
    g.champ_recherche = "#C#" + entree;
    ui::the<ccli>().show_modal();
    appelle(relais().valide_le_client);
  }
}

// Step 17.5.
void recherche_article() {
  g.texte_travail = g.saisie;
  const int32_t n = GES_ART::cherche_article(g.texte_travail);
  // The rank of a consignment item goes to g.rang_depot and its own sale, so this kind has to be
  // ruled out before the rank is used as an article's.
  if (n > 0 && g.fiche_index.type == X_CAIS_22::type_article_depot) {
    g.rang_depot = n;
    appelle(relais().valide_vente_depot);
    annule_remise_auto_202();
    return;
  }
  if (n > 0) {
    g.rang_article = n;
    vente_article_trouve();
    return;
  }
  code_inconnu();
}

// Step 18: an entry shorter than the threshold is an amount.
void montant_libre() {
  const double valeur = txt::val(g.saisie);
  const double quantite = g.quantite_saisie == 0 ? 1 : g.quantite_saisie;
  // The discount is applied and rounded on the unit price, then multiplied. With a 10% discount
  // and two decimals, 3 times 10.00 gives a net of 9.00, a remise of 3.00 and a montant of 27.00.
  double remise = 0, net = valeur;
  if (g.remise_client != 0) {
    net = txt::val(formate_montant(valeur * g.coef_remise, g.format_montant));
    remise = (valeur - net) * quantite;
  }
  const double montant =
      g.quantite_saisie != 0 ? txt::val(formate_montant(net * g.quantite_saisie, g.format_montant)) : net;
  // Checked before the first write to g, so a refused amount leaves the total, the discount sum
  // and the typed quantity as they were.
  if (const std::string refus = ligne_ticket::refus_montant(montant); !refus.empty()) {
    appelle(relais().bip);
    message(refus);
    return;
  }

  g.marque_remise_ligne.clear();
  if (g.remise_client != 0) {
    g.total_remises = money::round(g.total_remises + remise, CAISSE::decimales_format(g.format_montant));
    g.marque_remise_ligne = "#(" + formate_montant(remise, g.format_montant) + "X";
    g.saisie = formate_montant(net, g.format_montant);
  }
  // From here g.saisie holds the amount for the whole quantity, 27.00 in the example above; the
  // quantity is then cleared so that the next entry does not reuse it.
  if (g.quantite_saisie != 0) {
    g.saisie = formate_montant(montant, g.format_montant);
    g.quantite_saisie = 0;
  }
  // The total adds the amount as formatted in g.saisie, so it agrees with the text shown. Rounding
  // at each addition keeps binary fractions from building up.
  g.total_ticket = money::round(g.total_ticket + txt::val(g.saisie), CAISSE::decimales_format(g.format_montant));
  g.montant_affiche = g.saisie;
  appelle(ecran_vente::ecran().affiche_afficheur);
  appelle(ecran_vente::ecran().calcule_totaux);
  annule_remise_auto_202();
}

// A multi-user pass card ("90000000" and more, switch 23 off): the card just read, and the
// sales screen swaps to its ticket.
bool carte_passe_lue() {
  // A code with this prefix needs at least 11 characters; a shorter one is left to the later
  // tests.
  if (m_switchi::lit_switch(23) != 0 || txt::len(g.saisie) <= 10 || txt::left(g.saisie, 8) != "90000000") return false;
  g.carte_passe_courante = g.saisie;
  appelle(ecran_vente::ecran().transfert_multi_passe);
  return true;
}

}  // namespace

// ---- Relays -------------------------------------------------------------------------------------

Relais relais_par_defaut() {
  Relais r;
  r.ouvre_ticket = [] { appelle(ecran_vente::ecran().ouvre_ticket); };
  r.valide_le_client = [] {};
  r.valide_vente_depot = [] {};
  r.annul_remise_auto = [] {};
  r.affiche_remise = affiche_remise_minimale;
  r.bip = [] {};
  r.journal_coupure = [](const std::string& ligne) {
    secoupure::ajoute_ligne_coupure(secoupure::numero_coupure(ecran_vente::numero_ticket()), "L", ligne);
  };
  r.second_ecran = gesaff::affiche_ligne_client;

  r.etiquette_rayon = etiquette_rayon;
  r.ticket_attente = ticket_attente;
  r.carte_passe = carte_passe_lue;
  r.cle_carte_ou_badge = carte_ou_badge;
  r.code_client = code_client;
  r.carte_client = carte_client;
  r.badge_utilisateur = badge_utilisateur;
  r.commande = commande_code;
  r.ticket = ticket_code;
  r.bon_ou_carte = bon_ou_carte;
  r.action_carte = action_carte;
  r.depot_vente = depot_vente;
  r.code_special = Cb_speciaux::vend_code_special;
  r.ajoute_legumes = ajoute_legumes;
  r.presse = presse;
  r.coupon = coupon;
  r.avoir = avoir;
  r.article_compose = [] {};
  r.menu_libre = [] {};

  // True lets the sale go on, so a step that nothing replaces has no effect on the article.
  auto suite = [](VenteEnCours&) { return true; };
  for (Relais::EtapeVente* e :
       {&r.prestation, &r.abonnement, &r.pesee, &r.choix_stock, &r.tarifs, &r.location, &r.detail,
        &r.nom_article, &r.enregistre_abonnement, &r.blocs_cuisine, &r.billets,
        &r.mise_a_jour_stock, &r.criteres, &r.depot_pressing, &r.textes_imprimes, &r.lignes_stock, &r.style_ligne,
        &r.options_choix})
    *e = suite;
  // Kept out of the list above because it has a working default of its own.
  r.prix_et_remise = prix_et_remise_par_defaut;
  // Both calls come after the defaults; made earlier, a relay they set could be overwritten by the
  // assignments above.
  branche_suite_vente(r);
  branche_annexes_vente(r);
  return r;
}

// One shared set, built at the first call: a relay replaced through the reference stays replaced
// for later entries. relais_par_defaut must not call relais() while it builds the set, since
// re-entering the initialisation of a static is undefined behaviour.
Relais& relais() {
  static Relais r = relais_par_defaut();
  return r;
}

// ---- Entry points -------------------------------------------------------------------------------

void prepare_vente() {
  g.option_code_86 = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(86)));
  g.mode_location = m_switchi::lit_switch(159) != 0 ? 1 : 0;
  g.mode_vente_rapide = m_switchi::lit_switch(93) == 1 ? 1 : 0;
  g.mode_resto = 1;
  // Rate 0 and coefficient 1 go together: montant_libre tests the rate, then multiplies by the
  // coefficient.
  g.remise_client = 0;
  g.coef_remise = 1;
}

void analyse_code_saisi() {
  const ecran_vente::Ecran& e = ecran_vente::ecran();
  // Runs one test; true when it took the entry. A failing test reports and lets the next run.
  auto test = [](const std::function<bool()>& t) {
    bool fin = false;
    interne::pas(kAnalyse, [&] { fin = t(); });
    return fin;
  };

  // Blanked at each entry, so that the action_carte step below does not act on what an earlier
  // entry left.
  action_carte_en_attente().assign(50, ' ');
  if (test([&] {
        // Late day closings block the entry unless the screen says that it is being typed at
        // payment.
        if (g.clotures_en_retard == 0 || (e.saisie_au_reglement && e.saisie_au_reglement())) return false;
        message("Saisie interdite vous avez des journées non cloturées !");
        return true;
      }))
    return;
  if (test([] {
        if (g.consultation_archive != -1) return false;
        message("Version Consultation, saisie interdite !");
        return true;
      }))
    return;
  // This step and the next return false on purpose: they run inside test for its error report and
  // do not end the analysis.
  test([&] {
    appelle(e.efface_quantite);
    return false;
  });
  // Placed ahead of the tests on g.saisie, since this relay may rewrite it.
  test([] {
    prend(relais().etiquette_rayon);
    return false;
  });
  if (test([] { return prend(relais().ticket_attente); })) return;
  if (test([] { return prend(relais().carte_passe); })) return;
  // The index is asked before the prefix tests, so a card or badge it holds is recognised whatever
  // its code begins with.
  if (test(cle_index)) return;
  if (test([] { return txt::starts_with(g.saisie, "<") && prend(relais().code_client); })) return;
  if (test([] { return txt::starts_with(g.saisie, "887000") && prend(relais().carte_client); })) return;
  if (test([] { return txt::starts_with(g.saisie, "889000") && prend(relais().badge_utilisateur); })) return;
  if (test([] { return prend(relais().commande); })) return;
  if (test([] { return prend(relais().ticket); })) return;
  if (test([] {
        return txt::len(g.saisie) == 13 && txt::starts_with(g.saisie, "99") && m_switchi::lit_switch(23) == 0 &&
               prend(relais().bon_ou_carte);
      }))
    return;
  // The Z of another post may have closed the day since this one started.
  const bool sans_ticket = g.ticket_vide == -1;
  if (test([] { return !ouverture_ticket(); })) return;
  if (test([] { return prend(relais().action_carte); })) return;
  // Stands before the length test, so a short reference such as "X12" is not read as an amount.
  if (test(entree_x)) return;
  // With a threshold of 6, "123456" is handled as a code and "1250" as an amount.
  if (txt::len(g.saisie) >= g.longueur_code) {
    for (const Relais::Etape* e : {&relais().code_special, &relais().presse, &relais().coupon, &relais().avoir})
      if (test([e] { return prend(*e); })) return;
    test([] {
      recherche_article();
      return true;
    });
    // A code that sold nothing (unknown, refused, an article created without its sale) leaves no
    // empty ticket open: the ticket it opened ends, having spent no number (one it took for
    // something else is voided).
    if (sans_ticket && g.ticket_vide == 0 && ticket::courant().nombre_lignes() == 0) appelle(e.abandonne_ticket_vide);
    return;
  }
  test([] {
    montant_libre();
    return true;
  });
}

}  // namespace vente
