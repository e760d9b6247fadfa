// The expert menu's erasures and resets: each asks its own confirmations, has the data folder
// backed up, writes its event, does its file work (remises_a_zero) and ends the program.
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/index_jour.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/maintenance/remises_a_zero.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/dossiers.h"
#include "till/day_closure/cloture_jour.h"
#include "till/day_closure/infotxt.h"
#include "till/maintenance/menuexp.h"

namespace {

constexpr const char* kReussiEffacements = "Opération réussie, rédemarrez votre logiciel !";
constexpr int kCompteurArticlesEffacements = 3;
constexpr int kDebutNumerotationEffacements = 9;
constexpr int kIndexCleEffacements = 2020;  // blank: the key index is rebuilt at the next start
constexpr int kCompteurDocumentEffacements = 9;  // record of the document number in the protected store

bool confirme_effacements(const std::string& question) {
  g.msg_texte = question;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

void dit_effacements(const std::string& texte) { boite_message::message(texte); }

// Every file the till keeps open, closed before files are deleted under it.
void ferme_tout_effacements() {
  try {
    if (auto& ferme = CAISSE::services_session().ferme_fichiers) ferme();
  } catch (...) {
    // The files below are closed all the same.
  }
  CAISSE::ferme_receptions();
  CAISSE::ferme_multistock();
  CAISSE::ferme_touches_famille();
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  GES_CLI::fichier_clients().close();
  Module6::ferme_fiches_adresse();
  X_CAIS_22::ferme_index();
  gesart::ferme_fichier_articles();
  bbignote::ferme_fichiers();
}

// The journal pair copied beside ("W_a" / "W_b" + today's day number) and taken away; false,
// after saying that `arret` is stopped and nothing was deleted, when it could not be.
bool garde_journal_effacements(const std::string& arret) {
  std::string erreur;
  if (remises_a_zero::retire_journal(remises_a_zero::noms_copies_purge(dates::day_number(dates::now().date)), erreur))
    return true;
  dit_effacements(erreur + g.crlf + arret);
  return false;
}

// The names of a deletion that failed, told; the procedure goes on.
void signale_refus_effacements(const std::string& refus) {
  if (!refus.empty()) dit_effacements("Ces fichiers n'ont pas pu être effacés : " + refus);
}

}  // namespace

bool menuexp::efface_fichier_clients() {
  if (!confirme_effacements("Attention, cette option efface le fichier client, cette option ne doit être lancée que "
                            "lors de l'installation pour annuler une phase de test ?"))
    return true;
  if (!sauvegarde_faite()) return false;
  ferme_tout_effacements();
  signale_refus_effacements(remises_a_zero::supprime_donnees({GES_CLI::nom_clients, Module6::nom_fiches_adresse}));
  // The customers' keys of the index go with them: the next start rebuilds it.
  CAIS_INI::ecrit_parametre(kIndexCleEffacements, "");
  termine_procedure("Fichier client effacé, relancez le logiciel !", true);
  return true;
}

bool menuexp::efface_fichier_articles() {
  // Sold lines name the articles by their number: once a sale is recorded the file stays.
  if (CAISSE::ouvre_journal() && CAISSE::nombre_lignes_journal() > 0) {
    dit_effacements("Des ventes sont enregistrées dans le journal des ventes : le fichier articles ne peut plus être "
                    "effacé.");
    return false;
  }
  if (!confirme_effacements("Attention, effacement des toutes les fiches articles, ne doit être utilisé que lors de "
                            "l'installation pour effectuer une nouvelle importation de données ?"))
    return true;
  if (!sauvegarde_faite()) return false;
  Modclclry::journalise_evenement(fichier_endommage::evenement_effacement_articles);
  CAIS_INI::ecrit_parametre(kCompteurArticlesEffacements, "0");
  CAIS_INI::ecrit_parametre(kIndexCleEffacements, "");
  ferme_tout_effacements();
  std::vector<std::string> fichiers = {gesart::nom_articles, gesart::nom_articles_ext, CAISSE::nom_multistock,
                                       bbignote::nom_notes_articles, "W_mta73z.WDO", CAISSE::nom_receptions};
  for (const std::string& t : remises_a_zero::fichiers_touches_rapides()) fichiers.push_back(t);
  signale_refus_effacements(remises_a_zero::supprime_donnees(fichiers));
  termine_procedure(kReussiEffacements, false);
  return true;
}

bool menuexp::efface_touches_rapides() {
  if (!confirme_effacements("ATTENTION, Confirmez la remise à zéro des touches rapides, vous devrez refaire la "
                            "répartition ou demander la répartition automatique ?"))
    return true;
  if (!sauvegarde_faite()) return false;
  Modclclry::journalise_evenement("A3Effacement des touches rapides");
  ferme_tout_effacements();
  std::string refus;
  for (const std::string& t : remises_a_zero::fichiers_touches_rapides()) {
    const std::string r = remises_a_zero::supprime_donnees({t});
    if (!r.empty()) refus += (refus.empty() ? "" : " ") + r;
    ui::do_events();
  }
  signale_refus_effacements(refus);
  termine_procedure(kReussiEffacements, false);
  return true;
}

bool menuexp::raz_stocks_articles() {
  if (!confirme_effacements("ATTENTION, Cette option remet toute les zones de stocks articles à zéro (Cumuls, "
                            "stocks, mouvements,..) pour mettre la caisse en fonctionnement aprés la période de test, "
                            "les fiches articles ne sont pas effacées ?"))
    return true;
  if (!sauvegarde_faite()) return false;
  Modclclry::journalise_evenement(fichier_endommage::evenement_raz_stocks);
  CAISSE::ferme_receptions();
  CAISSE::ferme_multistock();
  signale_refus_effacements(remises_a_zero::supprime_donnees({CAISSE::nom_receptions, CAISSE::nom_multistock}));
  purge_zones_art_stat();
  ferme_tout_effacements();
  termine_procedure(kReussiEffacements, false);
  return true;
}

void menuexp::purge_zones_art_stat() {
  std::string erreur;
  if (remises_a_zero::purge_zones_articles(erreur) < 0) dit_effacements(erreur);
}

bool menuexp::raz_stats_clients() {
  if (!confirme_effacements("Attention, les zones statistiques de clients vont être réinitialisées ?")) return true;
  if (!sauvegarde_faite()) return false;
  Modclclry::journalise_evenement("A4Réinitialisation des zones statistiques Clients");
  Module6::ouvre_fiches_adresse();
  purge_silencieuse = 0;
  purge_zone_stats_cli();
  return true;
}

void menuexp::purge_zone_stats_cli() {
  // Inside a clean start the purge's own event stands for this one and stays the last.
  if (purge_silencieuse != 1) Modclclry::journalise_evenement("M9Purge Statis Clients");
  std::string erreur;
  if (remises_a_zero::purge_zones_clients(erreur) < 0) dit_effacements(erreur);
  if (purge_silencieuse == 1) {
    purge_silencieuse = 0;
    return;
  }
  ferme_tout_effacements();
  termine_procedure(kReussiEffacements, false);
}

bool menuexp::purge_caisse() {
  // A clean start belongs to the test period: once a month is closed the sales are real.
  if (remises_a_zero::cloture_mensuelle_enregistree()) {
    dit_effacements("Une clôture mensuelle est enregistrée : la caisse a été utilisée en réel, la purge de la caisse "
                    "est refusée.");
    return false;
  }
  g.texte_travail = "004";
  ui::the<infotxt>().show_modal();
  if (!confirme_effacements("Attention, purge de toutes les écritures de la caisse pour un redémarrage vierge aprés "
                            "une période de test ?"))
    return true;
  if (!confirme_effacements(
          "Attention, cette purge ne doit être faite qu'avant de commencer votre travail en réel, toute purge aprés "
          "avoir commencé a utiliser le logiciel en réel est illégale, un hitorique avant purge sera enregistré, "
          "confirmez que vous etes en période de test ?"))
    return true;
  if (!confirme_effacements("Attention, confirmez une deuxième fois cette demande irreversible, les écritures seront "
                            "annulées et une écriture sera faite dans le registre des événements ?"))
    return true;
  if (!sauvegarde_faite()) return false;
  Modclclry::journalise_evenement(fichier_endommage::evenement_purge_caisse);

  // The history kept before the purge: the journal pair, copied whole, then taken away.
  if (!garde_journal_effacements("La purge de la caisse est arrêtée : aucune écriture n'a été effacée.")) return false;
  CAIS_INI::ecrit_parametre(kDebutNumerotationEffacements, "");
  CAIS_INI::ecrit_parametre(cloture_jour::parametre_derniere_cloture, "");
  Modclclry::ecrit_valeur_cachee(kCompteurDocumentEffacements, 2, 8, "");
  Modclclry::ecrit_valeur_cachee(cloture_jour::enregistrement_cloture, cloture_jour::colonne_cloture,
                                 cloture_jour::longueur_cloture, "");
  g.texte_derniere_cloture.clear();
  g.date_derniere_cloture = {};
  std::string refus = remises_a_zero::supprime_donnees({"W_FX*.WDO"});

  purge_silencieuse = 1;
  purge_zone_stats_cli();

  ferme_tout_effacements();
  const std::string r = remises_a_zero::supprime_donnees(
      {CAISSE::nom_receptions, "WBCOH111.WDO", "w_bav146.wdo", "w_bav145.wdo", "w_bkd154.wdo", "w_bkd155.wdo",
       CAISSE::nom_multistock, "W_CAIC58.WDO", Modclclry::nom_magasin_cache, Modclclry::nom_journal_mensuel,
       Modclclry::nom_journal_annuel, "prss*.wdo", "xpas9mouv.wdo", "xpax8mouv.wdo", "W_AT_*.xxx", "*.wta", "a_*.xxx",
       // The day index names lines of the journal taken away.
       index_jour::nom_index_jours});
  if (!r.empty()) refus += (refus.empty() ? "" : " ") + r;
  // The store made anew holds no last closure and no document number.
  Modclclry::ecrit_valeur_cachee(cloture_jour::enregistrement_cloture, cloture_jour::colonne_cloture,
                                 cloture_jour::longueur_cloture, "");
  signale_refus_effacements(refus);
  termine_procedure(kReussiEffacements, false);
  return true;
}

bool menuexp::reinitialise_type_caisse() {
  if (remises_a_zero::cloture_mensuelle_enregistree()) {
    dit_effacements("Une clôture mensuelle est enregistrée : la caisse a été utilisée en réel, la réinitialisation "
                    "du type de caisse est refusée.");
    return false;
  }
  if (!confirme_effacements("Attention, cette option permet de reinitialiser le type de caisse (Standard, pizza, "
                            "textile,...), Toutes les données seront effacées pour tester une novuelle activité ?"))
    return true;
  if (!confirme_effacements("Attention, toutes les données vont être effacées ?")) return true;
  if (!sauvegarde_faite()) return false;
  Modclclry::journalise_evenement("M9Réinitialisation de la caisse");
  // The journal pair is kept beside as the clean start keeps it.
  if (!garde_journal_effacements("La réinitialisation est arrêtée : aucun fichier n'a été effacé.")) return false;
  ferme_tout_effacements();
  ui::do_events();
  signale_refus_effacements(remises_a_zero::supprime_donnees(
      {"*.w*", "*.xxx"}, {"W_Kq4123.WDO", dossiers::nom_fichier_dossier, "WgsecrE21.wdo", "W_a*.wza", "W_b*.wza"}));
  termine_procedure("", true);
  return true;
}
