// The module codes of the sales screen: the main set (refused with a ticket in progress, most
// codes under a user right, many carried out by the tools menu, which then brings the sales
// screen back) and the free set (codes beginning with "=", allowed during a ticket); the change
// of payment mode of a past ticket.
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/posts/fin_programme.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/day_closure/ch_imp.h"
#include "till/day_closure/cloture_jour.h"
#include "till/day_closure/recap_jour_a4.h"
#include "till/journals/reglement_ticket.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/sales_screen/formcais1.h"
#include "till/toolbox/form2.h"
#include "till/ticket/courant.h"

namespace {

using boite_message::message;

// A refused right is journalled with the command that asked it.
bool droit_modules(int n, const std::string& module) { return CAISSE::droit_ou_refus(n, module); }

// The right each main code needs: 0 none; -n right n, waived when the caller checked it. The
// payment change of a past ticket is right 12's, as the list of tickets is.
int droit_du_code(const std::string& code) {
  if (code == "/APMRDDD/") return 12;
  for (const char* c : {"/CCRITRA/", "/INFOAA/", "/ADEVIS/", "/LOCAPLAN/", "/LOCACARN/", "/LOCARESE/"})
    if (code == c) return 0;
  if (code == "/ETADT/" || code == "/ETARA/") return 14;
  if (code == "/SCAIS/") return 2;
  for (const char* c : {"/RECHFFA/", "\\DERNTIC\\", "/LISTFFA/", "/COULPPP/", "/CDFOURNN/", "/REDEVAA/", "/RRMISC/"})
    if (code == c) return 12;
  if (code == "/EXPECCC/" || code == "/EXPECJJ/") return -5;
  return -1;
}

}  // namespace

long formcais1::ligne_total_ticket(int32_t numero, std::string_view date) {
  const long n = CAISSE::nombre_lignes_journal();
  recfile::File& j = CAISSE::fichier_journal();
  auto total_du_ticket = [&](long k) {
    const enr_journal_ventes l = enr_journal_ventes::read(j, k + 1);
    return txt::left(l.type, 1) == "T" && l.num_ticket == numero && (date.empty() || txt::left(l.date, 10) == date);
  };
  for (long k = n; k >= 1; --k) {
    if (!total_du_ticket(k)) continue;
    while (k > 1 && total_du_ticket(k - 1)) --k;
    return k;
  }
  return 0;
}

void formcais1::modifie_reglement_journal() { X_CAIS_22::modifie_reglement_ticket(); }

void formcais1::apelle_autres_modules() {
  const bool droits_verifies = g.appel_menu_articles == -1;
  g.appel_menu_articles = 0;
  if (affiche_ticket_en_cours() != 0) return;
  const std::string code = g.texte_travail;
  if (txt::trim(code).empty()) return;

  const int droit = droit_du_code(code);
  if ((droit > 0 && !droit_modules(droit, code)) || (droit < 0 && !droits_verifies && !droit_modules(-droit, code))) {
    signal_no();
    return;
  }
  Voisins& v = voisins();
  if (code == "/APMRDDD/") {
    appel_ticket_num_regl();
  } else if (code == "/CCRITRA/") {
    g.texte_travail = "#5#";
    vente::vend_article_choisi("");
  } else if (code == "/INFOAA/") {
    CAISSE::montre_ecran_enregistre("chmodar");
  } else if (code == "/ADEVIS/") {
    if (v.appel_menu_devis) v.appel_menu_devis();
  } else if (code == "/LOCAPLAN/" || code == "/LOCACARN/" || code == "/LOCARESE/") {
    if (g.mode_location != 1) return;
    if (code == "/LOCAPLAN/") appel_carnet_loca();
    else if (code == "/LOCACARN/") appel_loca_carn();
    else appel_loca_rese();
  } else if (code == "/SCAIS/") {
    CAISSE::montre_ecran_enregistre("sorticais");
  } else if (code == "/CACOMP/" || code == "/CAVEN/") {
    CAISSE::lance_parametrage(code == "/CACOMP/" ? "4918" : "4915");
  } else if (code == "/PROTCH/") {
    programme_touches();
  } else {
    // The tools menu carries the code out as it loads, then shows the sales screen again.
    g.code_module_outils = code;
    unload();
    etapes::etape([] {
      // The menu may still be stepping aside from the last code (its unloading timer pending):
      // shown as it stands it would not run this code, then unload and end the till.
      if (ui::the<form2>().loaded()) ui::the<form2>().unload();
      ui::the<form2>().show();
    });
  }
}

void formcais1::programme_touches() {
  message("ON|Vous devrez relancer le logiciel aprés la modification des touches, confirmer ?", 4);
  if (g.msg_reponse != 6) return;
  const CAISSE::Lancement l = CAISSE::lance_parametrage("6061");
  // The till ends only once the settings program is on its way.
  if (!l.ok) {
    if (!l.message.empty()) message(l.message);
    return;
  }
  // From the tools menu the sales screen is not loaded: the program ends the common way.
  if (loaded()) termine_programme();
  else fin_programme::termine();
}

void formcais1::apelle_autres_modules_libres() {
  const std::string code = g.texte_travail;
  if (code == "=SORSTK\\") {
    if (auto& s = voisins_actions().sorti_stock_rap) s();
  } else if (code == "=APEAID\\") {
    g.texte_travail = "00001";
    if (auto& aide = voisins().aide_en_ligne) aide();
  } else if (code == "=CORRET\\") {
    Label2_Click();
  } else if (code == "=ACCDEP74/") {
    // The depositors' accounts take payments: the cash movement right guards them.
    if (!droit_modules(2, "Comptes des déposants")) {
      signal_no();
      return;
    }
    g.texte_travail.clear();
    // Every depositor: a code left by a customer card would narrow the list to one.
    g.code_deposant.clear();
    CAISSE::montre_ecran_enregistre("depocli");
  } else if (code == "=ACCRECPP/") {
    if (!droit_modules(9, "Réception de Marchandises")) {
      signal_no();
      return;
    }
    CAISSE::montre_ecran_enregistre("entsto");
  }
}

void formcais1::appel_ticket_num_regl() {
  message("Entrez le N° de ticket pour modification du mode de réglement ?", 10129);
  if (g.msg_reponse == 2) return;
  const auto numero = static_cast<int32_t>(txt::val(g.msg_texte));
  if (numero == 0) return;
  if (!CAISSE::ouvre_journal()) {
    message(CAISSE::erreur_journal());
    return;
  }
  const long k = ligne_total_ticket(numero);
  if (k == 0) {
    message("Ticket non trouvé !");
    return;
  }
  const enr_journal_ventes total = enr_journal_ventes::read(CAISSE::fichier_journal(), k + 1);
  // A closed day is refused in every mode, as the payment change itself refuses it.
  if (cloture_jour::date_cloturee(txt::left(total.date, 10))) {
    message(reglement_ticket::texte_date_cloturee);
    return;
  }
  message("ON|Voulez vous modifier le mode de réglement du ticket N° " + std::to_string(numero) + " d'un montant de " +
              formate_montant(total.montant, g.format_montant) + " ?",
          4);
  if (g.msg_reponse != 6) return;
  g.ligne_ticket_choisi = static_cast<int32_t>(k);
  if (auto& m = voisins().modifie_reglement_ticket) m();
  g.total_ticket = 0;
}

void formcais1::imprime_x_caisse() {
  if (!droit_modules(5, "'X' de caisse")) {
    signal_no();
    return;
  }
  if (ticket::courant().attente()) {
    message("Attention, ticket en attente, vous devez le valider avant de sortir le 'X' !");
    return;
  }
  if (affiche_ticket_en_cours() != 0) return;
  g.texte_travail.clear();
  ui::the<ch_imp>().show_modal();
  if (txt::trim(g.texte_travail).empty()) return;
  if (g.msg_reponse == 0) {
    consulte_x_jour();
    return;
  }
  std::string erreur;
  if (!recap_jour_a4::imprime(g.date_etat, erreur)) message(erreur);
}
