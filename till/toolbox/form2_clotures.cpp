// The toolbox's month and year closing: the period after the last one closed, every day of it
// closed by a Z, the typed "OUI", then the closure of the closures unit.
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/closures/CAISSE_clotures.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "till/toolbox/form2.h"

namespace {

using boite_message::message;
using menu_outils::EtatZ;

constexpr const char* kJoursOuverts = "Il reste des journées non clôturées par un 'Z' antérieures à la demande de clôture !";

// The day of the last Z, as every reader of the closed date reads it.
std::string dernier_z() { return CAISSE::derniere_cloture(); }

std::string date_premiere_ligne() {
  if (!CAISSE::ouvre_journal(false) || CAISSE::nombre_lignes_journal() < 1) return "";
  return enr_journal_ventes::read(CAISSE::fichier_journal(), 2).date;
}

// The typed confirmation: true when the user typed "OUI".
bool confirme(const std::string& texte) {
  message(texte + g.crlf + "Confirmez cette clôture ?", 129);
  const bool oui = (g.msg_reponse == 6 || g.msg_reponse == 1) && txt::ucase(txt::trim(g.msg_texte)) == "OUI";
  g.msg_texte.clear();
  return oui;
}

// The closure may go on: a Z exists and none of the period's days is left open.
bool periode_close(const std::string& dernier_jour, const char* sans_z) {
  switch (menu_outils::etat_z(dernier_z(), dernier_jour)) {
    case EtatZ::aucun_z:
      message(sans_z);
      return false;
    case EtatZ::jours_ouverts:
      message(kJoursOuverts);
      return false;
    case EtatZ::pret:
      break;
  }
  return true;
}

}  // namespace

// One closing: the period told, every day of it closed, the typed "OUI", the closure, then its
// history.
void form2::cloture_periode(const Periode& p) {
  if (p.periode.empty()) {
    message(p.indeterminee);
    return;
  }
  if (!periode_close(p.dernier_jour, p.sans_z)) return;
  if (!confirme(p.annonce + p.periode)) return;
  std::string periode = p.periode;
  p.cloture(periode);
  // The period's closure history follows, in the settings program.
  demande_parametrage(p.historique);
}

void form2::cloture_mois() {
  const std::string mois = menu_outils::mois_a_cloturer(CAIS_INI::lit_parametre(CAISSE::p_dernier_mois_clos),
                                                        CAIS_INI::lit_parametre(2371));
  cloture_periode({mois, menu_outils::fin_du_mois(mois), "Le mois à clôturer n'a pas pu être déterminé.",
                   "Vous devez d'abord clôturer vos journées par un 'Z' avant de clôturer le mois !",
                   "Vous allez clôturer le mois ", CAISSE::cloture_mensuelle, "5444"});
}

void form2::cloture_annee() {
  const std::string annee = menu_outils::annee_a_cloturer(CAIS_INI::lit_parametre(CAISSE::p_derniere_annee_close),
                                                          date_premiere_ligne());
  cloture_periode({annee, menu_outils::fin_de_annee(annee), "L'année à clôturer n'a pas pu être déterminée.",
                   "Vous devez d'abord clôturer vos journées par un 'Z' avant de clôturer l'année !",
                   "Vous allez clôturer l'année ", CAISSE::cloture_annuelle, "5445"});
}
