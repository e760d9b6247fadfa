/*
 * Turns the restore request into the g.zip_ globals, then hands over to the restore screen. load
 * does this in one pass and unloads itself when the modal screen returns. That screen is opened by
 * its registered name, so branche_ecrans must run before this form loads.
 */
#include "backup/tolv02/qzizipf1.h"

#include "backup/tolv02/erreur_zip.h"
#include "backup/tolv02/form97.h"
#include "backup/tolv02/qzizipf2.h"
#include "backup/tolv02/restauration.h"
#include "backup/zip/zip_dossiers.h"
#include "common/base/globals.h"
#include "common/framework/Module8.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/dossiers.h"
#include "platform/sys/files.h"

namespace tolv02 {

namespace {

constexpr const char* kLecteurSecours = "j:";

void lieux(const std::string& dossier, const std::string& lecteur) {
  g.zip_dossier_donnees = dossier;
  g.zip_lecteur = zip_dossiers::lecteur(lecteur);
  g.zip_dossier_archives = zip_dossiers::nom_dossier_archives(dossier);
  const std::string racine = zip_dossiers::racine_sauvegardes(lecteur, dossiers::dossier_distant(dossier));
  // An empty root gives an empty path, not a relative one made of the folder name alone.
  g.zip_chemin_archives = racine.empty() ? std::string() : racine + g.zip_dossier_archives + "/";
}

}  // namespace

qzizipf1::qzizipf1() : Form("qzizipf1") {}

void qzizipf1::prepare() {
  const restauration::Demande d = restauration::lit_demande(g.chemin_programme);
  // Trailing slashes are dropped but a lone root is kept: "/caisse//" becomes "/caisse", and "/"
  // stays "/".
  std::string programme = g.chemin_programme;
  while (programme.size() > 1 && programme.back() == '/') programme.pop_back();
  if (d.complete) lieux(d.lignes[0], d.lignes[1]);
  else lieux(programme, kLecteurSecours);
  // The request's lines are copied even when the fallback is used, so `lignes` needs four entries
  // in both cases. The fallback replaces the working locations only.
  g.zip_restau_dossier = d.lignes[0];
  g.zip_restau_repertoire = d.lignes[1];
  g.zip_restau_fichier = d.lignes[2];
  g.zip_restau_raison = d.lignes[3];
  const std::string donnees = dossiers::dossier_distant(g.zip_dossier_donnees);
  // Tested after the first call because it needs the folder just set; the second call overwrites
  // all the locations together.
  if (donnees.empty() || !sys::file_info(donnees).folder) lieux(programme, kLecteurSecours);
}

void qzizipf1::load() {
  hide();
  Module8::ouvre_barre_progression_simple(100);
  prepare();
  Module8::ferme_barre_progression();
  Command5_Click();
  // The restore screen ended the program, or was closed otherwise: the tool ends either way.
  unload();
}

void qzizipf1::Command5_Click() { CAISSE::montre_ecran_enregistre("qzizipf2"); }

void branche_ecrans() {
  CAISSE::enregistre_ecran("qzizipf2", [] { ui::the<qzizipf2>().show_modal(); });
  CAISSE::enregistre_ecran("form97", [] { ui::the<form97>().show_modal(); });
  CAISSE::enregistre_ecran("erreur_zip", [] { ui::the<erreur_zip>().show_modal(); });
}

}  // namespace tolv02
