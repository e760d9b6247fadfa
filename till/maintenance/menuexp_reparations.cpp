// The expert menu's repairs: the regularisation closure, the customer balance freeze, the
// consignment archiving, the deletion of never-moved articles, the hand-over to the settings
// program's article purge and the clearing of the quantities forced on quick keys.
#include <algorithm>
#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/compte_client.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/Module8.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/maintenance/reparations_expert.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/day_closure/cloture_jour.h"
#include "till/maintenance/menuexp.h"

namespace {

constexpr int kRegularisationReparations = 3025;
constexpr int kIndexCleReparations = 2020;
constexpr int kRindReparations = 2360;

void dit_reparations(const std::string& texte, int mode = 0) { boite_message::message(texte, mode); }

bool confirme_reparations(const std::string& question) {
  g.msg_texte = question;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

}  // namespace

bool menuexp::nouv_cloture() {
  const std::string faite = CAIS_INI::lit_parametre(kRegularisationReparations);
  if (txt::starts_with(faite, "#D#")) {
    dit_reparations("Vous avez déja utilisé ce module pour cloturer au " + txt::mid(faite, 4, 10) +
                    ", vous ne pouvez regulaiser qu'une seule fois !");
    return false;
  }
  dit_reparations("Vous allez choisir la date de clôture qui servira de base pour toutes les autres clotures, vous "
                  "devrez indiquer le solde de votre caisse 'espèces' lors de cette clôture pour qu'il serve de "
                  "référence.");
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  const std::string d = txt::trim(g.texte_travail);
  if (d.empty()) return true;
  std::string erreur;
  long premiere = 0;
  const long k = reparations_expert::derniere_ligne_total(d, premiere, erreur);
  if (k < 0) {
    dit_reparations(erreur);
    return false;
  }
  if (k == 0) {
    dit_reparations("Aucune écriture à cette date, vous devez clôturer sur une date valide !");
    return false;
  }
  if (reparations_expert::ligne_cloturee(k)) {
    dit_reparations("Cette journée a déja une cloture, regularisation impossible !");
    return false;
  }
  dit_reparations("Entrez le solde de votre caisse espèces au soir du " + d + ", indiquez '0' si le solde était nul ?",
                  129);
  if (g.msg_reponse == 2 || txt::trim(g.msg_texte).empty()) return true;
  const std::string b = compte_client::montant(txt::valeur_saisie(g.msg_texte));
  if (!confirme_reparations("Confirmez la cloture de regularisation : " + g.crlf + g.crlf + "Date : " + d + g.crlf +
                            "Solde espèces : " + b + g.crlf + g.crlf + "Confirmez la demande ?"))
    return true;
  if (!confirme_reparations("Dernière confirmation, une écriture sera faite dans le livre des procédures," + g.crlf +
                            g.crlf + "Confirmez la cloture ?"))
    return true;
  Modclclry::journalise_evenement("M8Cloture de regularisation au " + d + " solde :" + b);
  // The day closure's own recording: parameter 5 and the slot never go back, the tag goes into
  // the extension text under the journal's lock and stays outside the line's seal.
  const std::string marque = cloture_jour::marque_cloture("---" + d + b, 1, dates::hour_minute(dates::now()));
  if (cloture_jour::enregistre(marque, premiere, k, "", {}, erreur) != cloture_jour::Enregistrement::fait) {
    dit_reparations("La clôture de régularisation n'a pas pu être enregistrée : " + erreur);
    return false;
  }
  CAIS_INI::ecrit_parametre(kRegularisationReparations, "#D#" + d);
  dit_reparations("La régularisation a été faite, n'oubliez pas de clôturer votre caisse tous les jours !");
  return true;
}

bool menuexp::verifie_date_cloture() {
  Modclclry::journalise_evenement("M2Vérification de la date de clôture");
  CAISSE::ouvre_journal();
  Module8::ouvre_barre_progression_simple(std::max<long>(0, CAISSE::nombre_lignes_journal()));
  reparations_expert::DerniereCloture d;
  std::string erreur;
  const bool ok = reparations_expert::verifie_marques([] { Module8::avance_barre_progression_simple(); }, d, erreur);
  Module8::ferme_barre_progression();
  if (!ok) {
    dit_reparations(erreur);
    return false;
  }
  if (d.date.empty()) {
    dit_reparations("Aucune cloture en version 10 !");
    return true;
  }
  // A mark older than parameter 5 (a tag lost, a journal restored) never moves the slot back.
  const std::string parametre = txt::left(CAIS_INI::lit_parametre(cloture_jour::parametre_derniere_cloture), 10);
  if (dates::key(parametre).empty() || CAISSE::date_aaaammjj(d.date) >= CAISSE::date_aaaammjj(parametre))
    Modclclry::ecrit_valeur_cachee(cloture_jour::enregistrement_cloture, cloture_jour::colonne_cloture,
                                   cloture_jour::longueur_cloture, "---" + d.texte);
  dit_reparations("Dernière clôture effectuée le : " + d.date + g.crlf + g.crlf + "Solde de caisse : " +
                  compte_client::montant(d.solde) + ".");
  return true;
}

bool menuexp::fige_client() {
  if (!confirme_reparations("Confirmez le figeage des comptes client à la date du jour ?")) return true;
  if (!sauvegarde_faite()) return false;
  Modclclry::journalise_evenement("A1Figeage des comptes clients");
  std::string erreur;
  if (reparations_expert::fige_clients(dates::today(), erreur) < 0) {
    if (!erreur.empty()) dit_reparations(erreur);
    return false;
  }
  dit_reparations("Figeage Terminé.");
  return true;
}

bool menuexp::purge_depot() {
  if (!sauvegarde_faite()) return false;
  dit_reparations("Entrez la date d'archivages, les fiches articles vendues avant cette période seront archivées ?|"
                  "31/12/2014",
                  129);
  const std::string reponse = g.msg_reponse == 2 ? "" : txt::trim(g.msg_texte);
  if (reponse.empty()) return true;
  // A date that is none archives nothing.
  const std::string date = txt::replace(reponse, "/", "-");
  if (DATE2000::verifie_date(date) != -1) return false;
  const std::string cle = CAISSE::date_aaaammjj(date);
  long total = 0;
  const long n = reparations_expert::compte_depot_a_archiver(cle, total);
  if (!confirme_reparations("Vous allez archiver " + std::to_string(n) + " fiches sur " + std::to_string(total) +
                            " dans votre fichier ?"))
    return true;
  std::string erreur;
  if (reparations_expert::archive_depot(cle, erreur) < 0) {
    dit_reparations(erreur);
    return false;
  }
  // The key index names consignment items by their record: it is rebuilt at the next start.
  CAIS_INI::ecrit_parametre(kIndexCleReparations, "");
  termine_procedure("Procedure réussie, relancez votre logiciel !", false);
  return true;
}

bool menuexp::sup_art_inutiles() {
  if (!confirme_reparations("Confirmez la suppression des references articles jamais mouvementées et dont le stock est "
                            "a zero ?"))
    return true;
  if (!sauvegarde_faite()) return false;
  Modclclry::journalise_evenement("A1Suppression des articles jamais utilisés");
  std::string erreur;
  Module8::ouvre_barre_progression_simple(std::max<long>(0, g.nb_articles) * 2);
  const long r = reparations_expert::supprime_articles_inutiles([] { Module8::avance_barre_progression_simple(); },
                                                                erreur);
  Module8::ferme_barre_progression();
  if (r < 0) {
    dit_reparations(erreur);
    return false;
  }
  CAIS_INI::ecrit_parametre(kIndexCleReparations, "");
  termine_procedure(std::to_string(r) + " Annulations, relancez votre logiciel !", false);
  return true;
}

bool menuexp::effac_art_sel() {
  if (!sauvegarde_faite()) return false;
  const CAISSE::Lancement l = CAISSE::lance_parametrage(19);
  if (!l.ok) {
    dit_reparations(l.message);
    return false;
  }
  termine_procedure("", false);
  return true;
}

bool menuexp::recalcule_stocks() {
  if (!confirme_reparations("Confirmez le recalcul des stocks articles en fonction des entrées/sorties ?")) return true;
  if (const std::string refus = reparations_expert::refus_recalcul(); !refus.empty()) {
    dit_reparations(refus);
    return false;
  }
  Modclclry::journalise_evenement("A1Recalcul des stocks");
  ui::do_events();
  demarre_attente();
  if (!sauvegarde_faite()) {
    stop_attente();
    return false;
  }
  std::string erreur;
  Module8::ouvre_barre_progression_simple(std::max<long>(0, g.nb_articles));
  const long n = reparations_expert::recalcule_stocks(m_switchi::lit_switch(164) == 1,
                                                      [] { Module8::avance_barre_progression_simple(); }, erreur);
  stop_attente();
  Module8::ferme_barre_progression();
  if (n < 0) {
    dit_reparations(erreur);
    return false;
  }
  termine_procedure("Recalcul terminé !", true);
  return true;
}

bool menuexp::verifie_coherence_ecritures() {
  if (!confirme_reparations("Confirmez la vérification de la cohérence des ecritures, cette option peut être longue ?"))
    return true;
  if (!sauvegarde_faite()) return false;
  CAISSE::ouvre_journal();
  Module8::ouvre_barre_progression_simple(2 * std::max<long>(0, CAISSE::nombre_lignes_journal()));
  std::string erreur;
  const long n = reparations_expert::verifie_coherence([] { Module8::avance_barre_progression_simple(); }, erreur);
  Module8::ferme_barre_progression();
  if (n < 0) {
    dit_reparations(erreur);
    return false;
  }
  termine_procedure("Vérification terminée, relancez votre logiciel !", false);
  return true;
}

bool menuexp::restructure_clients() {
  List1.clear();
  List1.set_visible(true);
  List1.zorder(0);
  std::string erreur;
  const long k = reparations_expert::restructure_clients(
      [this](const std::string& etape) {
        List1.add_item(txt::left(dates::stamp_time(dates::now()), 8) + etape);
        ui::do_events();
      },
      erreur);
  if (k < 0) {
    dit_reparations(erreur);
    return false;
  }
  CAIS_INI::ecrit_parametre(kIndexCleReparations, "");
  termine_procedure("Procedure terminée, relancez votre logiciel !", false);
  return true;
}

bool menuexp::attribue_cb_cli() {
  std::string erreur;
  const long a = reparations_expert::attribue_codes_barres(erreur);
  if (a < 0) {
    if (!erreur.empty()) dit_reparations(erreur);
    return false;
  }
  // The new barcodes go into the key index at the next start.
  CAIS_INI::ecrit_parametre(kRindReparations, "");
  termine_procedure(std::to_string(a) + " codes barres attribués, relancez votre logiciel !", false);
  return true;
}

bool menuexp::effacement_forcages() {
  demarre_attente();
  const int fichiers = reparations_expert::efface_forcages();
  // Done, the notice goes and the procedure says what it cleared.
  stop_attente();
  dit_reparations("Quantités forcées effacées dans " + std::to_string(fichiers) + " fichier(s) de touches rapides.");
  return true;
}

void menuexp::propose_reconstruction_magasin() {
  const std::string raison = Modclclry::dommage_magasin();
  if (raison.empty()) return;
  dit_reparations("ON|Le magasin protégé (" + std::string(Modclclry::nom_magasin_cache) + ") est endommagé : " + raison +
                      ". Aucun ticket n'est numéroté tant qu'il n'est pas restauré. Voulez-vous le reconstruire depuis "
                      "le plus haut numéro du journal des ventes ?",
                  4);
  if (g.msg_reponse != 6) return;
  std::string compte_rendu;
  Modclclry::reconstruit_magasin(compte_rendu);
  dit_reparations(compte_rendu);
}
