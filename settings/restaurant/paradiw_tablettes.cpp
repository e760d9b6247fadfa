// The tablet and Multi-Pass tabs of `paradiw`: the test mode, the communication folder with the
// router's settings file, and the help pages.
#include <filesystem>
#include <string>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/restaurant/export_tavlix.h"
#include "platform/sys/sys.h"
#include "settings/commun/quarn100.h"
#include "settings/restaurant/paradiw.h"

namespace {

// The user and the group only: the router's account is put in the group, no one else reads orders.
constexpr unsigned kDroitsDossierTablettes = 0770;

}  // namespace

// The trailing slashes go so that the folder reads the same wherever it is used: in the captions,
// in the creation and after #DIR# in the settings file. "/a/b//" gives "/a/b", while the size test
// leaves a lone "/" whole instead of emptying it.
std::string paradiw::dossier_tablettes() {
  std::string d = export_tavlix::dossier_echange();
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

std::string paradiw::fichier_reglages_tablettes() {
  return recfile::join(recfile::join(g.chemin_programme, dossier_routeur), nom_reglages_tablettes);
}

// The folder follows its #DIR# mark with no separator, and both lines end in CR LF, the last one
// included.
std::string paradiw::texte_reglages_tablettes() { return "#DIR#" + dossier_tablettes() + "\r\n#TMP#5\r\n"; }

void paradiw::affiche_dossier_tablettes() {
  const std::string d = dossier_tablettes();
  Label20.set_caption("Cliquez ici la première fois pour créer le répertoire de communication entre votre logiciel "
                      "et le logiciel de prise de commandes sur tablettes   " + d);
  Label21.set_caption("Ce répertoire  " + d + " devra être partagé en lecture et écriture avec le seul compte du "
                      "routeur Tavlix pour le partage des données avec la tablette Wifi.");
}

void paradiw::bascule_mode_test() {
  // This is the state before the change: a box at 1 means test mode is on, so confirming leaves it
  // and puts tablet orders into real use.
  const bool test = Check1[option_mode_test].value() == 1;
  g.msg_texte = test ? "Attention, vous allez activer le module commandes tablettes, tout envoi des tablettes sera "
                       "enregitré et validé dans le logiciel, confirmez ?"
                     : "Attention, vous allez désactiver le module commandes tablettes, vous pouvez tester une "
                       "nouvelle tablette ou vous exercer à l'envoi des commmandes, confirmez ?";
  ui::the<doubleoui>().show_modal();
  // The answer comes back in the same global that carried the question. Anything but exactly "OUI"
  // leaves the box and the journal untouched.
  if (g.msg_texte != "OUI") return;
  const char* evenement = test ? "G1Activation commandes tablettes" : "G1Désactivation commandes tablettes";
  // The change is made only once it is journalled.
  if (!Modclclry::journalise_evenement(evenement)) {
    // On this path the box keeps its old value and the display is not refreshed, so the mode shown
    // still matches the last journalled change.
    boite_message::message("Le mode test n'a pas été changé : le journal des événements protégé refuse l'écriture.");
    return;
  }
  Check1[option_mode_test].set_value(test ? 0 : 1);
  affiche_oui();
}

void paradiw::cree_repertoire_tablettes() {
  std::string echecs;
  // Failures are gathered, parted by a space, instead of stopping at the first: the folder and the
  // settings file are tried independently and one message reports both.
  auto note = [&](const std::string& quoi) { echecs += (echecs.empty() ? "" : " ") + quoi; };
  const std::string dossier = dossier_tablettes();
  if (!sys::create_folders(dossier, kDroitsDossierTablettes)) {
    note(sys::error());
  } else {
    // A folder made earlier (by the menu export) keeps the rights it was made with: narrow them too.
    std::error_code ec;
    // Without an option argument this call replaces the whole mode, so rights for others are
    // removed as well as the group's granted. With the error_code form a refusal becomes a note
    // and not an exception.
    std::filesystem::permissions(dossier, std::filesystem::perms(kDroitsDossierTablettes), ec);
    if (ec) note("Les droits du dossier « " + dossier + " » n'ont pas pu être réservés au compte et à son groupe.");
  }
  const std::string fichier = fichier_reglages_tablettes();
  // This runs even when the exchange folder failed. The router's folder must exist before the
  // settings file can be put in it, hence the else: a failed folder gives one note, not two.
  if (!sys::create_folders(recfile::join(g.chemin_programme, dossier_routeur), kDroitsDossierTablettes))
    note(sys::error());
  else if (!sys::replace_file_synced(fichier, texte_reglages_tablettes()))
    note("Le fichier « " + fichier + " » n'a pas pu être écrit : " + sys::error());
  // Success is announced when neither folder, nor the rights, nor the file left a note.
  if (echecs.empty()) boite_message::message("Repertoire de communication standard créé !");
  else boite_message::message("Le répertoire de communication n'est pas prêt. " + echecs);
}

void paradiw::affiche_aide_tablettes() { quarn100::affiche_page_site("Tavlix/aide_cai_00001.htm"); }

void paradiw::affiche_aide_multipass() { quarn100::affiche_page_web("Cartes_MultiPass.pdf"); }
