/*
 * Takes a picture from a folder or the clipboard, previews it and turns it into a photo, an icon
 * or a clipboard picture. Both ways in replace source_ and call adapte_image(), which sizes the
 * preview; the ways out refuse to run while source_ is empty. Validating passes source_ and the
 * preview's size to gene_log, then hands the resulting bitmap to the converter, so the size on
 * screen decides the size of the saved photo. The caller sets the g.image_ values and
 * g.texte_travail before the form is shown, since load() reads the box size and the selection mode
 * from them.
 */
#include "till/article_catalogue/ins_logo.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/dialogs/revenddddd.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/listes_dossiers.h"
#include "common/posts/conversion_jpeg.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "till/article_catalogue/gene_log.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kPoliceInsLogo{"Arial", 9, true};
constexpr int kTwipsParPointInsLogo = 15;
// The preview is centred in this band: a 6405 wide box starts at (8200 - 6405) / 2 + 6810 = 7707,
// the position in the table below.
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
        {"Label5", 0, Kind::label, 6810, 6900, 5400, 960,
         "Recherchez votre image sur internet, cliquez dessus avec le bouton droit et faites 'Copier', ensuite "
         "cliquez sur le bouton 'Import' pour visualiser l'image ",
         kPoliceInsLogo, {}, {.word_wrap = true}},
        {"Label2", 0, Kind::label, 6810, 7980, 5400, 300, "Insérer l'image du Copier/Coller", kPoliceInsLogo},
        {"Label7", 0, Kind::label, 6810, 8940, 1500, 300, "", {"Arial", 9}},
        {"Label8", 0, Kind::label, 8400, 8940, 1500, 300, "", {"Arial", 9}},
        {"Frame2", 0, Kind::frame, 12420, 6840, 2640, 1440, "", {}, {}, {.visible = false}},
        {"Frame1", 0, Kind::frame, 7410, 3000, 7000, 1200, "", {}, {}, {.visible = false, .border_style = 1}},
        {"Label9", 0, Kind::label, 7530, 3420, 6760, 360, "Veuillez patienter pendant le recadrage de la photo",
         kPoliceInsLogo, {}, {.alignment = ui::vbCenter}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 240, 9600);
    bouton_prog::ajoute_place_bouton(v, 1, 1440, 9600);
    bouton_prog::ajoute_place_bouton(v, 2, 2640, 9600);
    bouton_prog::ajoute_place_bouton(v, 4, 6810, 9600);
    bouton_prog::ajoute_place_bouton(v, 5, 8010, 9600);
    bouton_prog::ajoute_place_bouton(v, 7, 9210, 9600);
    bouton_prog::ajoute_place_bouton(v, 6, 12540, 9600);
    bouton_prog::ajoute_place_bouton(v, 3, 13800, 9600);
    bouton_prog::ajoute_place_bouton(v, 8, 12540, 7020);
    bouton_prog::ajoute_place_bouton(v, 9, 13800, 7020);
    return v;
  }();
  return t;
}

std::string joint_ins_logo(const std::string& dossier, const std::string& nom) {
  return (std::filesystem::path(dossier) / nom).string();
}

}  // namespace

ins_logo::ins_logo() : Form("ins_logo") {
  set_caption("Téléchargement d'une photo");
  move(left(), top(), 15360, 11070);
  apply(table_ins_logo());
  File1.set_pattern("*.jpg;*.jpeg;*.bmp;*.gif;*.png");
  listes_dossiers::relie(Drive1, Dir1, [this](const std::string& d) { montre_dossier(d); });
  File1.on_click = [this] {
    // Without a selected name the joined path would be the folder itself.
    if (!File1.file_name().empty()) charge_source(joint_ins_logo(File1.path(), File1.file_name()));
  };
  bt_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = bt_prog.on_click;
  li_prog.on_click = bt_prog.on_click;
  // Label9 and buttons 8 and 9 are not shown or hidden by themselves in this form: the code
  // switches only Frame1 and Frame2, which hold them.
  Label9.set_holder(&Frame1);
  for (int i : {8, 9}) {
    bt_prog[i].set_holder(&Frame2);
    im_prog[i].set_holder(&Frame2);
    li_prog[i].set_holder(&Frame2);
  }
}

void ins_logo::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:016:Bureau", "001:018:Docs", "002:044:Images", "003:108:Fin", "004:120:Internet",
                        "005:076:Import", "006:124:Valider", "007:060:Icone"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Read at opening, because button 8 later overwrites this global with its answer.
  const bool selection = g.texte_travail == selection_seule;
  Frame2.set_visible(selection);
  if (selection) {
    for (const char* b : {"008:124:Valider", "009:129:Annuler"})
      etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
    Frame2.zorder(0);
  }
  // The form can be shown again, and a picture left from the previous showing must not be
  // validated for another target.
  source_ = pic::Picture();
  Picture1.clear_picture();
  Label7.set_caption("");
  Label8.set_caption("");
  Frame1.set_visible(false);
  cadre_largeur_ = 6405;
  cadre_hauteur_ = 6000;
  const std::string taille = g.image_taille;
  if (!txt::trim(taille).empty()) {
    // "06405x06000" gives 6405 from positions 1 to 5 and 6000 from 7 to 11, position 6 being the
    // separator. Unless both are above zero, the default box stays.
    const int l = static_cast<int>(txt::val(txt::left(taille, 5)));
    const int h = static_cast<int>(txt::val(txt::mid(taille, 7, 5)));
    if (l > 0 && h > 0) {
      cadre_largeur_ = l;
      cadre_hauteur_ = h;
    }
  }
  Picture1.move((kBandeLargeurInsLogo - cadre_largeur_) / 2 + kBandeGaucheInsLogo, kHautApercuInsLogo,
                cadre_largeur_, cadre_hauteur_);
  // Browsing starts in the pictures folder, as if button 2 had been pressed.
  montre_dossier(revenddddd::dossier_special(revenddddd::dossier_images));
}

void ins_logo::bouton(int i) {
  switch (i) {
    case 0: montre_dossier(revenddddd::dossier_special(revenddddd::dossier_bureau)); break;
    case 1: montre_dossier(revenddddd::dossier_special(revenddddd::dossier_documents)); break;
    case 2: montre_dossier(revenddddd::dossier_special(revenddddd::dossier_images)); break;
    case 3: unload(); break;
    case 4: recherche_internet(); break;
    case 5: importe_presse_papiers(); break;
    case 6: valide_photo(); break;
    case 7: genere_icone(); break;
    case 8:
      // Without a source the form stays open and g.texte_travail keeps its value, so "OK" always
      // goes with a picture sent to the clipboard.
      if (!a_une_source()) break;
      sys::set_clipboard_picture(pic::Picture());
      sys::set_clipboard_picture(source_);
      g.texte_travail = "OK";
      unload();
      break;
    case 9: g.texte_travail.clear(); break;
    default: break;
  }
}

std::string ins_logo::nom_cible(const char* prefixe, const char* suffixe, const std::string& de_quoi,
                                const std::string& suite) {
  // The name comes from an article's or customer's code: it must name a file of the data folder.
  std::string nom = GES_ART::nom_fichier_reference(prefixe, g.image_cible, suffixe);
  if (nom.empty())
    boite_message::message("Le nom " + de_quoi + " « " + txt::trim(g.image_cible) +
                           " » ne peut pas nommer un fichier du dossier des données : " + suite + ".");
  return nom;
}

// Also tells the user what is lacking, so each action needs only this one test before it starts.
bool ins_logo::a_une_source() {
  if (!source_.empty()) return true;
  boite_message::message("Choisissez d'abord une photo dans la liste des fichiers.");
  return false;
}

void ins_logo::montre_dossier(const std::string& dossier) { listes_dossiers::montre_dossier(Dir1, File1, dossier); }

bool ins_logo::charge_source(const std::string& chemin) {
  // Loaded into a local picture and moved only once it proves usable, so a bad file leaves the
  // current source and preview alone.
  pic::Picture p;
  if (!p.load(chemin) || p.width() <= 0 || p.height() <= 0) return false;
  source_ = std::move(p);
  adapte_image();
  return true;
}

void ins_logo::adapte_image() {
  // Pixels become twips, 15 each, to compare with the control's size. With a 6405 x 6000 box, a
  // 200 x 100 picture (3000 x 1500) keeps its size, while 1600 x 1200 (24000 x 18000) becomes 6405
  // x 4803.
  const int W = source_.width() * kTwipsParPointInsLogo, H = source_.height() * kTwipsParPointInsLogo;
  Label7.set_caption(std::to_string(source_.width()));
  Label8.set_caption(std::to_string(source_.height()));
  int l = Picture1.width(), h = Picture1.height();
  if (W < l && H < h) {
    l = W;
    h = H;
  } else if (W > H) {
    l = cadre_largeur_;
    // The division is done in double: in whole numbers H / W would be 0 for a wide picture.
    h = static_cast<int>(static_cast<double>(H) / W * cadre_largeur_);
  } else {
    // Square pictures come here too and take the frame's height on both sides.
    h = cadre_hauteur_;
    l = static_cast<int>(static_cast<double>(W) / H * cadre_hauteur_);
  }
  Picture1.move((kBandeLargeurInsLogo - l) / 2 + kBandeGaucheInsLogo, kHautApercuInsLogo, l, h);
  Picture1.set_picture(source_);
}

void ins_logo::importe_presse_papiers() {
  pic::Picture p;
  if (!sys::clipboard_picture(p) || p.empty() || p.width() <= 0 || p.height() <= 0) {
    boite_message::message("Format Incompatible !");
    return;
  }
  source_ = std::move(p);
  adapte_image();
}

// Needs only the source and a usable target name; the form stays open afterwards, so the photo
// itself can still be validated.
void ins_logo::genere_icone() {
  if (!a_une_source()) return;
  const std::string nom = nom_cible("i_", ".ico", "de l'icône", "l'icône n'est pas enregistrée");
  if (nom.empty()) return;
  constexpr int cote = 32;
  pic::Picture icone(cote, cote);
  const int W = source_.width(), H = source_.height();
  // Each axis is sampled on its own, so the proportions are not kept. From a 640 pixel wide
  // source, column 5 reads column 100 and column 31 reads 620; the index stays below W even when
  // the source is smaller than 32.
  for (int i = 0; i < cote; ++i)
    for (int j = 0; j < cote; ++j) icone.set_point(i, j, source_.point(i * W / cote, j * H / cote));
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  if (!icone.save_bmp(chemin)) {
    boite_message::message("L'icône " + chemin + " n'a pas pu être écrite.");
    return;
  }
  // Button 7 takes the new icon only once the file is written.
  im_prog[7].set_picture(icone);
}

// "pomme & poire" gives "pomme+%26+poire+images". Empty words are dropped, so repeated spaces add
// no "+", and blank search words leave just "images".
std::string ins_logo::requete_recherche(const std::string& mots) {
  static constexpr char kChiffresInsLogo[] = "0123456789ABCDEF";
  std::string r;
  std::string mot;
  auto ajoute = [&] {
    if (mot.empty()) return;
    if (!r.empty()) r += '+';
    // Read as unsigned: a byte above 127 would otherwise be negative, which isalnum() does not
    // accept and which would index the digits out of range.
    for (unsigned char c : mot) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') r += static_cast<char>(c);
      else r += std::string("%") + kChiffresInsLogo[c >> 4] + kChiffresInsLogo[c & 15];
    }
    mot.clear();
  };
  for (char c : mots + " images") {
    if (c == ' ') ajoute();
    else mot += c;
  }
  // The last word has no space after it, so it is added here.
  ajoute();
  return r;
}

void ins_logo::recherche_internet() {
  const std::string adresse = Module1::lit_reglage(cle_adresse_recherche);
  if (adresse.empty()) {
    boite_message::message("L'adresse de la recherche d'images sur internet n'est pas renseignée (réglage " +
                           std::string(cle_adresse_recherche) + ").");
    return;
  }
  // The query is appended with nothing in between, so the setting must end exactly where the
  // search words begin.
  const CAISSE::Lancement r = CAISSE::ouvre_navigateur(adresse + requete_recherche(g.image_recherche));
  if (!r.ok) boite_message::message(r.message);
}

// The source and the name are checked before the wait frame appears, so a refusal leaves the
// screen as it was.
void ins_logo::valide_photo() {
  if (!a_une_source()) return;
  const std::string nom = nom_cible("", "", "de la photo", "la photo n'est pas enregistrée");
  if (nom.empty()) return;
  // A quality outside 1 to 100, including an unset 0, becomes 75.
  const int qualite = g.image_qualite > 0 && g.image_qualite <= 100 ? g.image_qualite : 75;
  set_mouse_pointer(ui::vbHourglass);
  Frame1.set_visible(true);
  Frame1.zorder(0);
  // Lets the wait frame be painted before the drawing and conversion keep the program busy.
  ui::do_events();
  std::string erreur;
  const std::string bitmap = recfile::resolve(fichier_programme(std::string(kImageProvisoireInsLogo) + ".bmp"));
  gene_log& dessin = ui::the<gene_log>();
  // Must come before show_modal(), whose load() draws from these values. The call returns once the
  // form has closed, so enregistre() speaks of this drawing.
  dessin.prepare(source_, Picture1.width(), Picture1.height(), bitmap);
  dessin.show_modal();
  if (!dessin.enregistre())
    erreur = "L'image intermédiaire " + bitmap + " n'a pas pu être écrite.";
  else
    conversion_jpeg::convertit(kImageProvisoireInsLogo, fichier_donnees(nom), qualite, erreur,
                               conversion_jpeg::attente_ms());
  // Done on success and failure alike, before any message. After a failure the form stays open
  // with its source, so the user can try again.
  Frame1.set_visible(false);
  set_mouse_pointer(ui::vbDefault);
  if (!erreur.empty()) {
    boite_message::message(erreur);
    return;
  }
  unload();
}
