/*
 * Runs a file chooser form whose request and answer both travel through g.texte_travail. load()
 * reads and clears the request, sets the filter of the file list, then shows the program's folder.
 * A folder picked in the lists or by a shortcut button goes through montre_dossier(), which
 * recounts the matching files and renews the proposal. Text mode and picture mode keep separate
 * choices: propose_ is a bare name that belongs to the folder on show, chemin_image_ a full path
 * taken at the click. Validating writes the globals and unloads the form.
 */
#include "common/dialogs/selfict.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/dialogs/revenddddd.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/listes_dossiers.h"
#include "common/peripherals/icc.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTitreSelfict{"Arial", 9, true};
constexpr ui::FontDef kTexteSelfict{"Arial", 10};
// The picture frame and the preview's limits and centre inside it.
constexpr int kCadreGaucheSelfict = 8370, kCadreHautSelfict = 270;
constexpr double kApercuLargeurSelfict = 5655, kApercuHauteurSelfict = 5385;
constexpr double kCentreXSelfict = 3330, kCentreYSelfict = 3685;
// Converts a picture's size to the unit of the form's positions: a width of 200 becomes 200 x 15 =
// 3000 twips.
constexpr int kTwipsParPointSelfict = 15;
// Indices into ressources().p11 for the status picture: the first when the list holds at least one
// file, the second when it is empty.
constexpr int kIconeTrouveSelfict = 67, kIconeAbsentSelfict = 68;
// Picture mode lists these; ".jpeg" is the usual spelling of the long form.
constexpr const char* kMasqueImagesSelfict = "*.jpg;*.gif;*.bmp;*.jpeg";

// Built on the first call and then shared by reference. Controls of the picture frame are given in
// form positions, with the frame's corner added, not relative to the frame.
const std::vector<ControlDef>& table_selfict() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 240, 7200, 300, "Cliquez deux fois pour sélectionner le disque ou la clé Usb",
         kTitreSelfict},
        {"Drive1", 0, Kind::combo_box, 240, 570, 7200, 360, "", kTexteSelfict},
        {"Label2", 0, Kind::label, 240, 1050, 7200, 300, "Cliquez deux fois pour sélectionner le répertoire",
         kTitreSelfict},
        {"Dir1", 0, Kind::dir_list, 240, 1380, 7200, 3600, "", kTexteSelfict},
        {"Label3", 0, Kind::label, 240, 5100, 7200, 300, "Cliquez deux fois pour sélectionner le fichier", kTitreSelfict},
        {"File1", 0, Kind::file_list, 240, 5430, 7200, 3480, "", kTexteSelfict},
        {"Label4", 0, Kind::label, 7800, 240, 7200, 300, "Fichier ou masque de recherche", kTitreSelfict},
        {"Label5", 0, Kind::label, 7800, 570, 7200, 420, "*.txt", {"Arial", 11, true}, {},
         {.back = ui::colour_window, .border_style = 1}},
        {"Label6", 0, Kind::label, 7800, 1050, 7200, 660,
         "Cliquez sur la zone pour modifier le nom de fichier ou le masque (Exemple : *.txt pour tous les fichiers "
         "textes)",
         {"Arial", 9}, {}, {.word_wrap = true}},
        {"Label7", 0, Kind::label, 7800, 1860, 7200, 300, "Fichier actuel sélectionné", kTitreSelfict},
        {"Label8", 0, Kind::label, 7800, 2190, 7200, 420, "", {"Arial", 11, true}, {},
         {.back = ui::colour_window, .border_style = 1}},
        {"Label9", 0, Kind::label, 7800, 2670, 7200, 480,
         "Cliquez sur 'Valider' pour accepter ce fichier et continuer la procédure.", {"Arial", 9}, {},
         {.word_wrap = true}},
        {"Image1", 0, Kind::image, 7800, 3390, 720, 720, "", {}, {}, {.stretch = true}},
        {"Label10", 0, Kind::label, 8640, 3390, 6360, 1260, "", {"Arial", 10, true}, {}, {.word_wrap = true}},
        {"Label11", 0, Kind::label, 240, 9060, 4800, 300, "Répertoires systèmes", kTitreSelfict},
        {"Frame1", 0, Kind::frame, kCadreGaucheSelfict, kCadreHautSelfict, 6660, 8100, "Rechercher une image",
         kTitreSelfict, {}, {.visible = false}},
        {"Image2", 0, Kind::image, kCadreGaucheSelfict + 480, kCadreHautSelfict + 990, 5655, 5385, "", {}, {},
         {.stretch = true}},
        {"Label12", 0, Kind::label, kCadreGaucheSelfict + 240, kCadreHautSelfict + 6780, 4920, 600,
         "Valider l'image affichée ci-dessus", kTitreSelfict, {}, {.transparent = true, .word_wrap = true}},
    };
    // The second argument is the number that bouton() switches on, so the two must change
    // together. Number 5 validates the picture and is placed from the frame's corner.
    bouton_prog::ajoute_place_bouton(v, 0, 240, 9420);
    bouton_prog::ajoute_place_bouton(v, 1, 1440, 9420);
    bouton_prog::ajoute_place_bouton(v, 2, 2640, 9420);
    bouton_prog::ajoute_place_bouton(v, 6, 3840, 9420);
    bouton_prog::ajoute_place_bouton(v, 4, 12540, 9420);
    bouton_prog::ajoute_place_bouton(v, 3, 13800, 9420);
    bouton_prog::ajoute_place_bouton(v, 5, kCadreGaucheSelfict + 5400, kCadreHautSelfict + 6780);
    return v;
  }();
  return t;
}

// The program's own folder, without a final separator.
std::string dossier_caisse_selfict() {
  // Falls back on the current folder when no program folder is set. The loop below turns
  // "/caisse//" into "/caisse" but leaves a lone "/" as it is.
  std::string d = g.chemin_programme.empty() ? sys::current_folder() : g.chemin_programme;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

}  // namespace

selfict::Requete selfict::lit_requete(const std::string& requete) {
  Requete r;
  std::string s = requete;
  // The start code is cut off first, with everything behind it, so it cannot end up in the mask:
  // "#F#*.csv{B}" gives depart "{B}" and the mask "*.csv".
  if (const size_t a = s.find('{'); a != std::string::npos) {
    r.depart = s.substr(a, 3);
    s.erase(a);
  }
  if (const size_t f = s.find("#F#"); f != std::string::npos) {
    r.avec_masque = true;
    r.masque = s.substr(f + 3);
    if (const size_t b = r.masque.find('|'); b != std::string::npos) r.masque.erase(b);
  }
  r.images = s.find("#GGF#") != std::string::npos;
  return r;
}

selfict::Apercu selfict::place_apercu(double largeur, double hauteur) {
  Apercu a;
  // Both sides must be under their limit to keep the natural size. A picture of 12000 x 9000 twips
  // takes the next branch: 5655 wide, 9000 / 12000 x 5655 = 4241.25 high, left at 3330 - 2827.5 =
  // 502.5. A square one goes to the last branch and becomes 5385 x 5385.
  if (largeur < kApercuLargeurSelfict && hauteur < kApercuHauteurSelfict) {
    a.largeur = largeur;
    a.hauteur = hauteur;
  } else if (largeur > hauteur) {
    a.largeur = kApercuLargeurSelfict;
    a.hauteur = hauteur / largeur * kApercuLargeurSelfict;
  } else {
    a.hauteur = kApercuHauteurSelfict;
    a.largeur = largeur / hauteur * kApercuHauteurSelfict;
  }
  a.gauche = kCentreXSelfict - a.largeur / 2;
  a.haut = kCentreYSelfict - a.hauteur / 2;
  return a;
}

selfict::selfict() : Form("selfict") {
  set_caption("Recherche d'un fichier texte");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_selfict());
  // load() makes the frame visible and raises it without touching its contents, so these controls
  // have to hang on Frame1.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image2, &Label12, &bt_prog[5], &im_prog[5], &li_prog[5]})
    c->set_holder(&Frame1);
  listes_dossiers::relie(Drive1, Dir1, [this](const std::string& d) { montre_dossier(d); });
  // The handlers test images_ when they run, because load() sets the mode after they are
  // installed. A single click counts in picture mode, a double click in text mode.
  File1.on_click = [this] {
    if (images_) clique_fichier();
  };
  File1.on_dbl_click = [this] {
    if (images_ || File1.file_name().empty()) return;
    propose_ = File1.file_name();
    Label8.set_caption(propose_);
  };
  Label5.on_click = [this] { edite_masque(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void selfict::load() {
  // Emptied before anything is shown, so closing the form without validating leaves an empty
  // answer.
  g.nom_fichier_choisi.clear();
  images_ = false;
  propose_.clear();
  chemin_image_.clear();
  image_ = pic::Picture();
  Image2.clear_picture();
  // The request must be read before the next line clears it, as the same global carries the
  // answer.
  const Requete r = lit_requete(g.texte_travail);
  g.texte_travail.clear();
  Label5.set_caption("*.txt");
  File1.set_pattern("*.*");
  if (r.avec_masque) {
    Label5.set_caption(r.masque);
    File1.set_pattern(r.masque);
  }
  if (r.images) {
    images_ = true;
    // The picture frame takes the place of the file proposal.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                                                              &Image1, &Label10})
      c->set_visible(false);
    Frame1.move(kCadreGaucheSelfict, kCadreHautSelfict);
    Frame1.set_visible(true);
    Frame1.zorder(0);
    // Set after the request's mask and so replaces it: picture mode lists the picture types
    // whatever "#F#" asked for.
    File1.set_pattern(kMasqueImagesSelfict);
  }
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:016:Bureau", "001:017:Telech.", "002:018:Docs", "003:108:fin", "004:124:Valider",
                        "005:124:Valider", "006:143:Caisse"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Has to follow the choice of pattern, since the proposal is worked out from the filtered list.
  montre_dossier(dossier_caisse_selfict());
  // The program's folder is already on show, so it stays when the desktop cannot be read. Other
  // start codes have no effect here.
  if (r.depart == "{B}") bouton(0);
}

void selfict::bouton(int i) {
  switch (i) {
    case 0: montre_dossier(revenddddd::dossier_special(revenddddd::dossier_bureau)); break;
    case 1: {
      const std::string profil = revenddddd::dossier_special(revenddddd::dossier_profil);
      // Without a profile folder the click does nothing, rather than build a path from an empty
      // base.
      if (!profil.empty()) montre_dossier(recfile::resolve(recfile::join(profil, "downloads")));
      break;
    }
    case 2: montre_dossier(revenddddd::dossier_special(revenddddd::dossier_documents)); break;
    case 3:
      // Leaving by this button gives the caller the empty answer that means nothing was chosen.
      g.texte_travail.clear();
      g.nom_fichier_choisi.clear();
      unload();
      break;
    case 4: valide_fichier(); break;
    case 5: valide_photo(); break;
    case 6: montre_dossier(dossier_caisse_selfict()); break;
    default: break;
  }
}

void selfict::montre_dossier(const std::string& dossier) {
  // The proposal is renewed only when the folder was really shown. Otherwise the old folder, its
  // list and its proposal stay together.
  if (listes_dossiers::montre_dossier(Dir1, File1, dossier)) verifie_fichier();
}

void selfict::verifie_fichier() {
  const int n = File1.list_count();
  const int icone = n > 0 ? kIconeTrouveSelfict : kIconeAbsentSelfict;
  etapes::etape([&] { Image1.set_picture(ressources().p11[icone].picture()); });
  if (n == 1) {
    Label10.set_caption("Le fichier a été trouvé vous pouvez cliquer sur 'Valider' pour accepter le choix proposé");
    // A single match needs no click in the list: its name is ready for validation.
    propose_ = File1.list(0);
  } else if (n > 1) {
    Label10.set_caption(
        "Plusieurs fichiers correspondent à la demande, cliquez deux fois sur le fichier choisi dans la liste des "
        "fichier pour en choisir un");
    // The first of several is proposed too, so validating without a double click returns that one.
    propose_ = File1.list(0);
  } else {
    Label10.set_caption(
        "Aucun fichier ne correspond à la reherche, choisissez l'unité de disque et le repertoire ou vous avez "
        "enregistré le fichier");
    // Drops the name from the former folder or mask; valide_fichier() then refuses instead of
    // joining it to a folder where it was not found.
    propose_.clear();
  }
  Label8.set_caption(propose_);
}

void selfict::change_masque(const std::string& masque) {
  Label5.set_caption(masque);
  // The pattern goes first because verifie_fichier() counts what the list holds under it.
  File1.set_pattern(masque);
  verifie_fichier();
}

void selfict::edite_masque() {
  // The current mask is passed behind the "|", and the reply is read from g.msg_texte. A blank
  // reply keeps the mask in force.
  boite_message::message("Entrez le nom de fichier ou le masque ?|" + Label5.caption(), 129);
  const std::string masque = txt::trim(g.msg_texte);
  if (masque.empty()) return;
  change_masque(masque);
}

void selfict::valide_fichier() {
  if (txt::trim(propose_).empty()) {
    boite_message::message("Pas de fichier sélectionné !");
    return;
  }
  // File1's folder and propose_ match because each successful change of folder recomputes the
  // proposal.
  g.texte_travail = recfile::join(File1.path(), propose_);
  g.nom_fichier_choisi = propose_;
  unload();
}

void selfict::clique_fichier() {
  if (File1.file_name().empty()) return;
  const std::string chemin = recfile::join(File1.path(), File1.file_name());
  pic::Picture p;
  // Loaded into a local picture first: on failure chemin_image_, image_ and the preview still
  // describe the previous choice. Refusing sizes of zero or less also keeps place_apercu() from
  // working on an empty picture.
  if (!p.load(chemin) || p.width() <= 0 || p.height() <= 0) return;
  chemin_image_ = chemin;
  image_ = std::move(p);
  const Apercu a = place_apercu(image_.width() * kTwipsParPointSelfict, image_.height() * kTwipsParPointSelfict);
  // The placement is relative to the frame, while the control is moved in form positions, hence
  // the corner added to left and top.
  Image2.move(kCadreGaucheSelfict + static_cast<int>(std::lround(a.gauche)),
              kCadreHautSelfict + static_cast<int>(std::lround(a.haut)), static_cast<int>(std::lround(a.largeur)),
              static_cast<int>(std::lround(a.hauteur)));
  Image2.set_picture(image_);
}

void selfict::valide_photo() {
  if (txt::trim(chemin_image_).empty()) {
    boite_message::message("Vous n'avez pas sélectionné d'image !");
    return;
  }
  // The full path was stored at the click, so browsing to another folder afterwards does not
  // change which picture is returned.
  g.texte_travail = chemin_image_;
  g.nom_fichier_choisi = std::filesystem::path(chemin_image_).filename().string();
  unload();
}
