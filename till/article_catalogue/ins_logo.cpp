#include "till/article_catalogue/ins_logo.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/listes_dossiers.h"
#include "common/posts/conversion_jpeg.h"
#include "platform/sys/pictures_folder.h"
#include "platform/sys/sys.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kPoliceInsLogo{"Arial", 9, true};
constexpr int kTwipsParPointInsLogo = 15;
constexpr int kBandeGaucheInsLogo = 6810, kBandeLargeurInsLogo = 8200, kHautApercuInsLogo = 750;
constexpr const char* kImageProvisoireInsLogo = "provimag";

const std::vector<ControlDef>& table_ins_logo() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 30, 6300, 480,
         "Sélectionnez le disque dur, la clé usb ou l'appareil photo connecté ", kPoliceInsLogo, {},
         {.word_wrap = true}},
        {"Drive1", 0, Kind::combo_box, 240, 540, 6300, 360, "", {"Arial", 10}},
        {"Label3", 0, Kind::label, 240, 990, 6300, 300, "Explorez les répertoires pour afficher les photos ",
         kPoliceInsLogo},
        {"Dir1", 0, Kind::dir_list, 240, 1320, 6300, 3210, "", {"Arial", 10}},
        {"Label4", 0, Kind::label, 240, 4620, 6300, 300, "Cliquez pour visualiser les photos du répertoire ",
         kPoliceInsLogo},
        {"File1", 0, Kind::file_list, 240, 4950, 6300, 3900, "", {"Arial", 10}},
        {"Label6", 0, Kind::label, 6810, 120, 8200, 540,
         "Valider la photo affichée, elle sera automatiquement adaptée à la bonne taille.", kPoliceInsLogo, {},
         {.alignment = ui::vbCenter, .word_wrap = true}},
        {"Picture1", 0, Kind::picture_box, 7707, 750, 6405, 6000, "", {}, {}, {.border_style = 1, .stretch = true}},
        {"Label7", 0, Kind::label, 6810, 8940, 1500, 300, "", {"Arial", 9}},
        {"Label8", 0, Kind::label, 8400, 8940, 1500, 300, "", {"Arial", 9}},
        {"Label9", 0, Kind::label, 9960, 8940, 5040, 300, "Veuillez patienter pendant le recadrage de la photo",
         kPoliceInsLogo, {}, {.visible = false}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 240, 9600);
    bouton_prog::ajoute_place_bouton(v, 1, 1440, 9600);
    bouton_prog::ajoute_place_bouton(v, 2, 2640, 9600);
    bouton_prog::ajoute_place_bouton(v, 6, 12540, 9600);
    bouton_prog::ajoute_place_bouton(v, 3, 13800, 9600);
    return v;
  }();
  return t;
}

std::string joint_ins_logo(const std::string& dossier, const std::string& nom) {
  return (std::filesystem::path(dossier) / nom).string();
}

}  // namespace

int& ins_logo::attente_convertisseur_ms() {
  static int ms = 30000;
  return ms;
}

ins_logo::ins_logo() : Form("ins_logo") {
  set_caption("Téléchargement d'une photo");
  move(left(), top(), 15360, 11070);
  apply(table_ins_logo());
  File1.set_pattern("*.jpg;*.jpeg;*.bmp;*.gif;*.png");
  listes_dossiers::relie(Drive1, Dir1, [this](const std::string& d) { montre_dossier(d); });
  File1.on_click = [this] {
    if (!File1.file_name().empty()) charge_source(joint_ins_logo(File1.path(), File1.file_name()));
  };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void ins_logo::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:016:Bureau", "001:018:Docs", "002:044:Images", "003:108:Fin", "006:124:Valider"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  source_ = pic::Picture();
  Picture1.clear_picture();
  Label7.set_caption("");
  Label8.set_caption("");
  Label9.set_visible(false);
  cadre_largeur_ = 6405;
  cadre_hauteur_ = 6000;
  const std::string taille = g.image_taille;
  if (!txt::trim(taille).empty()) {
    const int l = static_cast<int>(txt::val(txt::left(taille, 5)));
    const int h = static_cast<int>(txt::val(txt::mid(taille, 7, 5)));
    if (l > 0 && h > 0) {
      cadre_largeur_ = l;
      cadre_hauteur_ = h;
    }
  }
  Picture1.move((kBandeLargeurInsLogo - cadre_largeur_) / 2 + kBandeGaucheInsLogo, kHautApercuInsLogo,
                cadre_largeur_, cadre_hauteur_);
  montre_dossier(sys::pictures_folder());
}

void ins_logo::bouton(int i) {
  switch (i) {
    case 0: montre_dossier(sys::special_folder(sys::SpecialFolder::desktop)); break;
    case 1: montre_dossier(sys::special_folder(sys::SpecialFolder::documents)); break;
    case 2: montre_dossier(sys::pictures_folder()); break;
    case 3: unload(); break;
    case 6: valide_photo(); break;
    default: break;
  }
}

void ins_logo::montre_dossier(const std::string& dossier) { listes_dossiers::montre_dossier(Dir1, File1, dossier); }

bool ins_logo::charge_source(const std::string& chemin) {
  pic::Picture p;
  if (!p.load(chemin) || p.width() <= 0 || p.height() <= 0) return false;
  source_ = std::move(p);
  adapte_image();
  return true;
}

void ins_logo::adapte_image() {
  const int W = source_.width() * kTwipsParPointInsLogo, H = source_.height() * kTwipsParPointInsLogo;
  Label7.set_caption(std::to_string(source_.width()));
  Label8.set_caption(std::to_string(source_.height()));
  int l = Picture1.width(), h = Picture1.height();
  if (W < l && H < h) {
    l = W;
    h = H;
  } else if (W > H) {
    l = cadre_largeur_;
    h = static_cast<int>(static_cast<double>(H) / W * cadre_largeur_);
  } else {
    h = cadre_hauteur_;
    l = static_cast<int>(static_cast<double>(W) / H * cadre_hauteur_);
  }
  Picture1.move((kBandeLargeurInsLogo - l) / 2 + kBandeGaucheInsLogo, kHautApercuInsLogo, l, h);
  Picture1.set_picture(source_);
}

void ins_logo::valide_photo() {
  if (source_.empty()) {
    boite_message::message("Choisissez d'abord une photo dans la liste des fichiers.");
    return;
  }
  // The photo's name comes from an article's or customer's code: it must name a file of the data folder.
  const std::string nom = GES_ART::nom_fichier_reference("", g.image_cible, "");
  if (nom.empty()) {
    boite_message::message("Le nom de la photo « " + txt::trim(g.image_cible) +
                           " » ne peut pas nommer un fichier du dossier des données : la photo n'est pas enregistrée.");
    return;
  }
  const int qualite = g.image_qualite > 0 && g.image_qualite <= 100 ? g.image_qualite : 75;
  Label9.set_visible(true);
  ui::do_events();
  const int l = std::max(1, Picture1.width() / kTwipsParPointInsLogo);
  const int h = std::max(1, Picture1.height() / kTwipsParPointInsLogo);
  std::string erreur;
  const std::string bitmap = recfile::resolve(fichier_programme(std::string(kImageProvisoireInsLogo) + ".bmp"));
  if (!source_.scaled(l, h).save_bmp(bitmap))
    erreur = "L'image intermédiaire " + bitmap + " n'a pas pu être écrite.";
  else
    conversion_jpeg::convertit(kImageProvisoireInsLogo, fichier_donnees(nom), qualite, erreur, attente_convertisseur_ms());
  Label9.set_visible(false);
  if (!erreur.empty()) {
    boite_message::message(erreur);
    return;
  }
  unload();
}
