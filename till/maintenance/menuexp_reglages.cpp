// The expert menu's working switches, small repairs and the technical password: each returns to
// the menu, which then says "Procédure terminée !".
#include <algorithm>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/Module8.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "common/users/codes.h"
#include "till/maintenance/menuexp.h"
#include "till/maintenance/reglages_expert.h"

namespace {

constexpr int kLimiteDuplicataReglages = 2030;
constexpr const char* kCleCreditReglages = "CREDLIB";
constexpr int kSwitchCreditReglages = 82;
// Typed answers: hidden and digits only (a password is never shown in clear).
// The hidden entry of the first run's choice: letters and digits alike.
constexpr int kSaisieMotReglages = 100129;

void dit_reglages(const std::string& texte, int mode = 0) { boite_message::message(texte, mode); }

bool oui_reglages(const std::string& question) {
  dit_reglages("ON|" + question, 4);
  return g.msg_reponse == 6;
}

// The typed answer of the message box: "" when cancelled.
std::string saisie_reglages(const std::string& question, int mode) {
  dit_reglages(question, mode);
  if (g.msg_reponse == 2) return {};
  return g.msg_texte;
}

}  // namespace

bool menuexp::question_switch(const std::string& question, int n) {
  g.msg_texte = question;
  ui::the<doubleoui>().show_modal();
  const int v = g.msg_texte == "OUI" ? 1 : 0;
  m_switchi::ecrit_switch(n, v);
  if (!m_switchi::sauve_switchs()) {
    dit_reglages("Les switchs n'ont pas pu être enregistrés.");
    return false;
  }
  return true;
}

bool menuexp::interdit_reindexation_auto() {
  return question_switch("ATTENTION !! Interdire la reindexation systematique des indexs lors de la creation de fiches, "
                         "vous devez aller regulièrement dans 'Outils', 'Indexer' ?",
                         26);
}

bool menuexp::force_reindexation_demarrage() {
  return question_switch("Voulez vous indexer les fichiers au lancement du logiciel ?", 54);
}

bool menuexp::desactive_sauvegarde_auto() {
  if (!question_switch("Voulez vous désactiver la sauvegarde automatique avant chaque manipulation ?", 72)) return false;
  Modclclry::journalise_evenement(m_switchi::lit_switch(72) == 1 ? "D6Désactivation des sauvegardes automatiques"
                                                                   : "D1Activation des sauvegardes automatiques");
  return true;
}

bool menuexp::modifie_libelle_credit() {
  dit_reglages("Entrez le libellé qui doit remplacer 'reglement Credit' sur les factures ?|" +
                   Module1::lit_reglage(kCleCreditReglages),
               129);
  // "Annuler" keeps the label and the switch as they are.
  if (g.msg_reponse == 2) return true;
  const std::string libelle = g.msg_texte;
  if (!Module1::ecrit_reglage(kCleCreditReglages, libelle)) {
    dit_reglages("Le libellé n'a pas pu être enregistré : " + Module1::erreur_reglages());
    return false;
  }
  m_switchi::ecrit_switch(kSwitchCreditReglages, txt::trim(libelle).empty() ? 0 : 1);
  if (!m_switchi::sauve_switchs()) {
    dit_reglages("Les switchs n'ont pas pu être enregistrés.");
    return false;
  }
  return true;
}

bool menuexp::limite_duplicata_factures() {
  if (oui_reglages("Voulez vous limiter le retour en arriere des duplicatas de factures pour accelerer l'edition des "
                   "factures ?")) {
    g.texte_travail.clear();
    ui::the<ch_date>().show_modal();
    const std::string date = txt::trim(g.texte_travail);
    if (!date.empty()) {
      std::string erreur;
      const long l = reglages_expert::ligne_limite(CAISSE::date_aaaammjj(date), erreur);
      if (l < 0) {
        dit_reglages(erreur);
        return false;
      }
      // No line before the date: no limit.
      CAIS_INI::ecrit_parametre(kLimiteDuplicataReglages, l > 0 ? std::to_string(l) : "");
      dit_reglages("Ok blocage ligne " + std::to_string(l));
      return true;
    }
  }
  CAIS_INI::ecrit_parametre(kLimiteDuplicataReglages, "");
  return true;
}

bool menuexp::purge_commandes_validees() {
  if (!oui_reglages("Purge des commandes validées pour accélérer la gestion, attention si vous utilisez un réseau cette "
                    "option ne doit être demandée que sur le poste serveur et les autres postes déconnectés, confirmez "
                    "la purge ?"))
    return true;
  demarre_attente();
  Modclclry::journalise_evenement("A1Purge des commandes validées");
  std::string erreurs;
  for (const std::string& nom : reglages_expert::fichiers_commandes()) {
    std::string erreur;
    if (reglages_expert::compacte_commandes(fichier_donnees(nom), erreur) < 0) erreurs += erreur + g.crlf;
    ui::do_events();
  }
  stop_attente();
  if (!erreurs.empty()) {
    dit_reglages(erreurs + "La purge des commandes n'est pas complète.");
    return false;
  }
  dit_reglages(" Purge effectuée !");
  return true;
}

bool menuexp::normalise_noms_articles() {
  std::string erreur;
  gesart::ouvre_fichier_articles();
  Module8::ouvre_barre_progression_simple(std::max<long>(0, g.nb_articles));
  const long corrigees = reglages_expert::normalise_articles([] { Module8::avance_barre_progression_simple(); }, erreur);
  Module8::ferme_barre_progression();
  if (corrigees < 0) {
    dit_reglages(erreur);
    return false;
  }
  dit_reglages(std::to_string(corrigees) + " fiches corrigées !");
  return true;
}

bool menuexp::modifie_mot_tech() {
  dit_reglages(
      "Le mot de passe technique force les autorisations et ouvre le menu expert. Il est gardé haché : "
      "personne ne peut le relire ni le retrouver, notez-le en lieu sûr. Le nouveau remplace l'ancien.");
  const std::string premier = saisie_reglages(
      "Entrez le nouveau mot de passe technique (8 caractères au moins, lettres ou chiffres) :", kSaisieMotReglages);
  g.msg_texte.clear();
  const std::string mot = codes::mot_technique_normalise(premier);
  if (mot.empty()) return true;
  if (const std::string refus = codes::refus_mot_passe_technique(mot); !refus.empty()) {
    dit_reglages(refus);
    return true;
  }
  const std::string second = saisie_reglages(codes::texte_seconde_saisie_technique, kSaisieMotReglages);
  g.msg_texte.clear();
  if (second.empty()) return true;
  if (codes::mot_technique_normalise(second) != mot) {
    dit_reglages(codes::texte_saisies_techniques_differentes);
    return true;
  }
  g.msg_texte = "Confirmez la modification du mot de passe technique ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return true;
  if (!codes::ecrit_mot_passe_technique(mot)) {
    dit_reglages("Le mot de passe technique n'a pas pu être enregistré.");
    return false;
  }
  // The change is journalled once made; a journal that refuses it is told.
  if (!Modclclry::journalise_evenement(codes::evenement_mot_passe_modifie)) {
    dit_reglages("Le mot de passe technique est modifié, mais le journal des événements n'a pas pu le noter.");
    return false;
  }
  return true;
}
