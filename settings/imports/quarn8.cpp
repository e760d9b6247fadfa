/*
 * Gathers the tools that bring data into the till or take it out: composed menus, the article
 * export, a whole till copied to or from a removable drive, and the import of another till's
 * folder. Each picture leads to one method that asks for confirmation, hands the work to
 * echanges_art or transfert_caisse, and reports the result. Tools that copy or replace the whole
 * till close the session's files first and, when they succeed, end the program. The folder import
 * also depends on compatible_, which verifie_dossier() sets when a folder is chosen. Two other
 * screens are opened by their registered names, one of them behind a warning and a password.
 */
#include "settings/imports/quarn8.h"

#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/text.h"
#include "common/dialogs/editxt.h"
#include "common/framework/images.h"
#include "common/framework/listes_dossiers.h"
#include "common/posts/fin_programme.h"
#include "platform/sys/sys.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/users/codes.h"
#include "common/framework/sortie_echap.h"
#include "settings/imports/echanges_art.h"
#include "settings/imports/transfert_caisse.h"
#include "common/maintenance/Module5.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr const char* kAvertissementQuarn8 =
    "Attention, ce module est réservé aux techiciens et revendeurs, en rentrant dans ce module une écriture est "
    "enregistrée dans le manuel des procédures et vous fait perdre votre garantie en cas de problème de "
    "fonctionnement, confimez l'accès au module technique ?";
constexpr const char* kEvenementQuarn8 = "M1Accès menu Technique revendeurs";
constexpr const char* kRefusQuarn8 = "Vous n'avez pas l'autorisation d'accéder au module technique !";

const std::vector<ui::ControlDef>& table_quarn8() {
  // Label1 gets its text in load(). List1 stays hidden until montre_bilan() needs it, for it lies
  // over part of the other tools.
  static const std::vector<ui::ControlDef> t = {
      {"Label1", 0, Kind::label, 240, 120, 12000, 300, "", {"Arial", 9}, "", {.transparent = true}},
      {"Image2", 0, Kind::image, 300, 1170, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Label2", 0, Kind::label, 1530, 1530, 2340, 600, "Importation d'articles à partir de Prestashop ",
       {"Arial", 10, true}, "", {.transparent = true, .word_wrap = true}},
      {"Image9", 0, Kind::image, 3960, 1200, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Label9", 0, Kind::label, 5190, 1530, 2340, 600, "Importation de menus composés ", {"Arial", 10, true}, "",
       {.transparent = true, .word_wrap = true}},
      {"Image5", 0, Kind::image, 300, 3120, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Label5", 0, Kind::label, 1530, 3120, 6600, 600,
       "Exportation de votre fichier article dans un fichier import.txt au format 'ART' importable dans un autre "
       "logiciel de caisse",
       {"Arial", 10, true}, "", {.transparent = true, .word_wrap = true}},
      {"Label6", 0, Kind::label, 1530, 3780, 2700, 255, " Clé usb ou disque externe", {"Arial", 9}, "",
       {.transparent = true}},
      {"Drive2", 0, Kind::combo_box, 4320, 3750, 3810, 315, "", {"Arial", 9}},
      {"Label7", 0, Kind::label, 1530, 4170, 6600, 600,
       "Vous devrez ensuite recopier le fichier import.txt de la clé usb dans le repertoire de caisse de l'autre "
       "ordinateur et de l'importer au format 'ART'.",
       {"Arial", 9}, "", {.transparent = true, .word_wrap = true}},
      {"Image6", 0, Kind::image, 300, 5040, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Label10", 0, Kind::label, 1530, 5040, 6600, 600,
       "Récupération des données d'une caisse compatible. Attention de faire une sauvegarde de sécurité avant de "
       "lancer cette option..",
       {"Arial", 10, true}, "", {.transparent = true, .word_wrap = true}},
      {"Dir1", 0, Kind::dir_list, 1530, 5700, 3600, 1080, "", {"Arial", 9}},
      {"Image7", 0, Kind::image, 5280, 5700, 480, 480, "", {}, "", {.stretch = true}},
      {"Label11", 0, Kind::label, 5880, 5700, 2250, 1080,
       "Sélectionnez un répertoire en cliquant deux fois dans la liste de gauche", {"Arial", 9}, "",
       {.transparent = true, .word_wrap = true}},
      {"Image3", 0, Kind::image, 330, 6930, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Image4", 0, Kind::image, 1560, 6930, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Label12", 0, Kind::label, 2790, 6930, 5340, 300, "Transfert de la caisse en mode Dossier", {"Arial", 10, true},
       "", {.transparent = true}},
      {"Label13", 0, Kind::label, 2790, 7290, 5340, 480,
       "Cliquez pour transférer la caisse sur la clé USB. Vous récupérer la caisse sur un autre ordinateur. ",
       {"Arial", 9}, "", {.transparent = true, .word_wrap = true}},
      {"Label14", 0, Kind::label, 2790, 7830, 2400, 255, " Clé usb ou disque externe", {"Arial", 9}, "",
       {.transparent = true}},
      {"Drive1", 0, Kind::combo_box, 5220, 7800, 2910, 315, "", {"Arial", 9}},
      {"List1", 0, Kind::list_box, 7740, 3840, 7320, 5400, "", {"Courier New", 12}, "", {.visible = false}},
      {"Image8", 0, Kind::image, 330, 9450, 1095, 1095, "", {}, "", {.stretch = true}},
      {"Label8", 0, Kind::label, 1560, 9810, 4200, 360, "Réglages Technique (Attention) ", {"Arial", 10, true}, "",
       {.transparent = true}},
      {"Image1", 0, Kind::image, 14040, 9600, 1095, 1095, "", {}, "", {.stretch = true}},
  };
  return t;
}

}  // namespace

// These are the names given to montre_ecran_enregistre() in this class; a screen added to or
// removed from those calls has to be changed here too.
std::vector<std::string> quarn8::ecrans_montres() { return {"casstech", "uti001"}; }

quarn8::quarn8() : ui::Form("quarn8") {
  set_caption("Outils d'imports / Exports");
  set_back_colour(ui::rgb(255, 255, 255));
  set_border_style(1);
  apply(table_quarn8());
  Image8.on_click = [this] { acces_technique(); };
  Label8.on_click = [this] { acces_technique(); };
  Image1.on_click = [this] { unload(); };
  sortie_echap::designe(Image1);  // Escape closes as the close picture does
  Image9.on_click = [this] { importe_menus(); };
  Label9.on_click = [this] { importe_menus(); };
  Image5.on_click = [this] { exporte_articles_art(); };
  Image3.on_click = [this] { copie_sur_cle(); };
  Image4.on_click = [this] { restaure_de_cle(); };
  Image6.on_click = [this] { importe_dossier(); };
  Dir1.on_dbl_click = [this] {
    // A double click on the empty part of the list leaves nothing selected, and list_index() is
    // then negative.
    if (Dir1.list_index() < 0) return;
    // The path moves first, because verifie_dossier() judges Dir1.path() and not the clicked line.
    Dir1.set_path(listes_dossiers::dossier_choisi(Dir1, Dir1.list(Dir1.list_index())));
    verifie_dossier();
  };
  Label5.on_click = [this] { exporte_articles_art(); };
  // Opened by its registered name, so this class needs no header of that screen.
  Image2.on_click = [] { CAISSE::montre_ecran_enregistre("uti001"); };
  Label2.on_click = [] { CAISSE::montre_ecran_enregistre("uti001"); };
}

namespace {

// Icons of the library the bar buttons show for the same acts.
constexpr int kIconeImport = 76, kIconeExport = 29, kIconeParametres = 146;

// Button face 5 with the icon drawn over its upper middle, where a bar button has its icon.
pic::Picture face_outil(int icone) {
  // A copy of the shared button face: the drawing below must not alter the picture held by the
  // resources.
  pic::Picture face = ressources().btc[5].picture();
  const pic::Picture& dessin = ressources().p11[icone].picture();
  // If either picture is missing the face is returned as it is, so a missing icon still leaves a
  // button to click.
  if (face.empty() || dessin.empty()) return face;
  // The icon takes half of each dimension, centred across and an eighth down. On a face of 80 by
  // 80 it is 40 by 40, placed at (20, 10).
  const int largeur = face.width() / 2, hauteur = face.height() / 2;
  face.draw(dessin, (face.width() - largeur) / 2, face.height() / 8, largeur, hauteur);
  return face;
}

}  // namespace

void quarn8::load() {
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { Image1.set_picture(ressources().Image3.picture()); });
  // Each tool's face bears the icon of what it does, as the bar buttons do.
  etape([this] { Image8.set_picture(face_outil(kIconeParametres)); });
  etape([this] { Image2.set_picture(face_outil(kIconeImport)); });
  etape([this] { Image9.set_picture(face_outil(kIconeImport)); });
  etape([this] { Image5.set_picture(face_outil(kIconeExport)); });
  etape([this] { Label1.set_caption(g.chemin_programme); });
  // No folder has been examined yet, so Image6 refuses to import until a double click in Dir1
  // finds a compatible one.
  compatible_ = false;
  List1.set_visible(false);
  etape([this] { Image3.set_picture(images::charge_image("kq_img_118.gif")); });
  etape([this] { Image4.set_picture(images::charge_image("kq_img_119.gif")); });
  etape([this] { Image6.set_picture(face_outil(kIconeImport)); });
  // Starts two levels up from the program's folder: /a/b/c opens on /a. With a closing slash the
  // first step merely drops the slash, and /a/b/c/ opens on /a/b.
  etape([this] { Dir1.set_path(std::filesystem::path(g.chemin_programme).parent_path().parent_path().string()); });
  etape([this] {
    Drive1.refresh();
    // With an empty list this is -1, which selects nothing.
    Drive1.set_list_index(Drive1.list_count() - 1);
  });
  // The removable media come last in the list, after the root and the home folder.
  etape([this] {
    Drive2.refresh();
    Drive2.set_list_index(Drive2.list_count() - 1);
  });
}

void quarn8::importe_menus() {
  std::vector<echanges_art::LigneMenu> lignes;
  std::string erreur;
  const std::string chemin = recfile::join(g.chemin_programme, echanges_art::fichier_menus);
  // Captures the error by reference, so it shows the text as it stands when called, whichever step
  // below filled it.
  auto echec = [&erreur] { boite_message::message("Erreur dans l'importation !" + g.crlf + erreur, 0); };
  // The whole file is read into `lignes` before any question, so an unreadable one stops here with
  // the present menus untouched.
  if (!echanges_art::lit_menus(chemin, lignes, erreur)) return echec();
  boite_message::message("Confirmez l'importation des menus composés ?", 4);
  // 6 is the Yes of a Yes/No message box, type 4; any other answer gives up.
  if (g.msg_reponse != 6) return;
  boite_message::message("ON|Voulez vous effacer tous les menus pour ne laisser que ceux importés ?", 4);
  // Answering No here does not cancel: the imported menus are then added without erasing the
  // present ones.
  if (g.msg_reponse == 6) {
    // Asked for when the old menus are to be erased, and before the first is removed. If it fails,
    // neither the erasing nor the import takes place.
    if (!Module5::demande_sauvegarde_auto()) {
      boite_message::message("La sauvegarde n'a pas pu être faite : aucun menu n'a été effacé ni importé.");
      return;
    }
    if (!echanges_art::efface_menus(erreur)) return echec();
  }
  // When erasing was chosen the old menus are already gone at this point, so a failure here leaves
  // the backup as the way back.
  if (!echanges_art::importe_menus(lignes, erreur)) return echec();
}

void quarn8::exporte_articles_art() {
  boite_message::message("ON|Confirmez l'exportation du fichier articles au format 'ART' ?", 4);
  if (g.msg_reponse != 6) return;
  long fiches = 0;
  std::string erreur;
  // Fills the record count on success or the error text on failure. It takes the drive of Drive2;
  // the till transfers further down use Drive1.
  if (!echanges_art::exporte_art(Drive2.drive(), fiches, erreur)) {
    boite_message::message(erreur);
    return;
  }
  boite_message::message("Exportation terminée de " + std::to_string(fiches) + " fiches !");
}

void quarn8::montre_bilan(const std::vector<std::string>& lignes) {
  // Emptied and refilled at each call because the caller passes all the lines again, not just the
  // new ones.
  List1.clear();
  for (const std::string& l : lignes) List1.add_item(l);
  List1.set_visible(true);
  List1.zorder(0);
  // The copy holds the program's thread, so pending events are handled here to let the list
  // repaint between two progress reports.
  ui::do_events();
}

void quarn8::copie_sur_cle() {
  boite_message::message("Confirmez la copie de la caisse sur la clé usb ?", 4);
  if (g.msg_reponse != 6) return;
  transfert_caisse::Bilan b;
  std::string erreur;
  // The session may have no such function set, hence the test. Closing the files first means that
  // the copy does not work on files the till still holds open.
  if (auto& ferme = CAISSE::services_session().ferme_fichiers) ferme();
  // Brings up an empty list at once, before the first progress report arrives.
  montre_bilan({});
  if (!transfert_caisse::copie_sur_cle(Drive1.drive(), b, erreur, [this](const transfert_caisse::Bilan& en_cours) {
        montre_bilan(en_cours.lignes);
      })) {
    // The list would otherwise go on covering the tools after a copy that failed.
    List1.set_visible(false);
    boite_message::message(erreur);
    return;
  }
  montre_bilan(b.lignes);
  boite_message::message("Transfert terminé : " + std::to_string(b.erreurs) + " erreur(s), relancez votre logiciel.");
  // The session's files were closed before the copy, so the user is sent back to a fresh start
  // instead of going on in this one.
  fin_programme::termine();
}

void quarn8::restaure_de_cle() {
  boite_message::message(
      "Confirmez la restauration à partir de la clé USB, attention les données de votre disque seront remplacées par "
      "celle de la clé usb, confirmez par 'OUI' |NON",
      1129);
  // Both are needed: the Yes button and the typed word. Blanks around it are dropped but its case
  // counts, so "oui" is refused.
  if (g.msg_reponse != 6 || txt::trim(g.msg_texte) != "OUI") return;
  if (auto& ferme = CAISSE::services_session().ferme_fichiers) ferme();
  transfert_caisse::Bilan b;
  std::string erreur;
  if (!transfert_caisse::restaure_de_cle(Drive1.drive(), b, erreur)) {
    boite_message::message(erreur);
    return;
  }
  montre_bilan(b.lignes);
  std::string texte;
  // Each line is converted to Windows-1252 and followed by a blank line in the report.
  for (const std::string& l : b.lignes) texte += cp1252::encode(l) + "\r\n\r\n";
  const std::string resultat = recfile::join(g.chemin_programme, transfert_caisse::fichier_resultat);
  if (sys::write_file_synced(resultat, texte)) {
    // The editor is told which file to open through g.titre_dialogue and fichier_du_magasin, so
    // both are set before it is shown.
    g.titre_dialogue = resultat;
    ui::the<editxt>().fichier_du_magasin = true;
    ui::the<editxt>().show_modal();
  } else {
    // A report that cannot be written does not undo the restoration: the message is shown and the
    // closing steps go on.
    boite_message::message("Le compte rendu " + resultat + " n'a pas pu être écrit.");
  }
  boite_message::message("Restauration terminé : " + std::to_string(b.erreurs) + " erreur(s), relancez votre logiciel.");
  fin_programme::termine();
}

void quarn8::verifie_dossier() {
  // The flag, the icon and the text change together, so what the user reads matches what
  // importe_dossier() will accept.
  compatible_ = transfert_caisse::dossier_compatible(Dir1.path());
  Image7.set_picture(ressources().p11[compatible_ ? 67 : 68].picture());
  Label11.set_caption(compatible_ ? "Vous pouvez importer les données de cette caisse, cliquez sur le bouton 'Caisse' "
                                    "pour effectuer l'importation"
                                  : "Vous ne pouvez pas importer à partir de cette caisse, ou le repertoire de "
                                    "destination est identique au repertoire de provenance");
}

void quarn8::importe_dossier() {
  // Tested before the question, so nobody is asked to confirm an import that cannot run.
  if (!compatible_) {
    boite_message::message("Importation impossible !");
    return;
  }
  boite_message::message("Confirmez l'importation du dossier, confirmez par 'OUI', le dossier actuel va être "
                         "remplacé par le dossier importé !|NON",
                         1129);
  if (g.msg_reponse != 6 || txt::trim(g.msg_texte) != "OUI") return;
  if (auto& ferme = CAISSE::services_session().ferme_fichiers) ferme();
  set_mouse_pointer(ui::vbHourglass);
  std::string erreur;
  const bool ok = transfert_caisse::importe_dossier(Dir1.path(), erreur);
  // Put back before the result is looked at, so both outcomes leave the normal pointer.
  set_mouse_pointer(ui::vbDefault);
  if (!ok) {
    boite_message::message(erreur);
    return;
  }
  boite_message::message("Transfert terminé, relancer le logiciel !");
  fin_programme::termine();
}

void quarn8::acces_technique() {
  // The warning is passed in g.msg_texte and the answer comes back there. Unlike the two
  // transfers, the comparison is made without trimming.
  g.msg_texte = kAvertissementQuarn8;
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // Logged before the password is asked, so an attempt that is then refused leaves its trace too.
  Modclclry::journalise_evenement(kEvenementQuarn8);
  // Rewriting records, rights and keys is for those who hold a technical password.
  if (!codes::demande_mot_passe_technique()) {
    boite_message::message(kRefusQuarn8);
    return;
  }
  CAISSE::montre_ecran_enregistre("casstech");
}
