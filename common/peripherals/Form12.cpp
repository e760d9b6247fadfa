/*
 * Sets up the till's receipt printer: header and footer lines, logo, and the codes used for
 * accented characters. load fills the controls from the stored parameters, and separate paths
 * write them back. The ten lines are stored on leaving and before the test ticket; the logo is
 * stored by its test, while its on/off state can also be switched alone; the accents are stored
 * only when the user confirms a test print. Until then a chosen mode or table lives in
 * g.ticket_mode_accents, g.ticket_table_accents and codes_, and sauve_valeurs_15 puts the stored
 * values back into the two globals.
 */
#include "common/peripherals/Form12.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/entete_document.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/icc.h"
#include "common/peripherals/logoimp.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* logo_temporaire_form12 = "logotemp.bmp";
constexpr const char* logo_graphique_form12 = "logograf.bmp";
constexpr const char* dossier_parent_form12 = "..";
// The width of a 256-pixel picture with its frame: 256 + 2 x 2 = 260 dots of 15 twips.
constexpr int largeur_apercu_form12 = 3900;  // twips: 260 dot columns
constexpr int twips_form12 = 15;
constexpr int cadre_form12 = 2;  // dots of frame around the preview's picture
constexpr int largeur_echantillon_form12 = 256, hauteur_echantillon_form12 = 60;
constexpr ui::Colour fond_caracteres_form12 = 12640511;

// The position in this list is the mode number kept in g.ticket_mode_accents, so the entries must
// keep their order.
constexpr std::array<const char*, 4> modes_form12 = {"0 - Accents normaux", "1 - Sans accents",
                                                     "2 - Jeux Internationaux", "3 - Jeux personalisés"};
// The number before the first colon is the index that bouton receives.
constexpr std::array<const char*, 7> boutons_form12 = {"000:108:Fin",   "001:000:Tester",  "002:129:Annuler",
                                                       "003:124:Valider", "004:000:Logo",  "005:000:Accents",
                                                       "006:000:ASCII"};

constexpr ui::FontDef police_form12{"Arial", 8.25};
constexpr ui::FontDef police_form12_gras{"Arial", 9.75, true};
constexpr ui::FontDef police_form12_titre{"Arial", 12, true};

constexpr ui::Style enveloppe_form12{.transparent = true, .word_wrap = true};
constexpr ui::Style cache_form12{.visible = false};

// Built once, on the first call, then shared; a vector rather than a constant array because the
// ten text lines and the buttons are added by code.
const std::vector<ControlDef>& table_form12() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label_info", 0, Kind::label, 240, 120, 7080, 360, "Créer un logo Graphique", police_form12_titre, "",
         enveloppe_form12},
        {"Label_info", 1, Kind::label, 240, 510, 7080, 420,
         "Choisissez votre logo sur le disque et cliquez deux fois dessus pour l'afficher dans la fenêtre "
         "ci-dessous",
         police_form12, "", enveloppe_form12},
        {"Drive1", 0, Kind::combo_box, 240, 990, 3360, 315, "", police_form12},
        {"Dir1", 0, Kind::dir_list, 240, 1380, 3360, 1500, "", police_form12},
        {"File1", 0, Kind::file_list, 3720, 990, 3600, 1890, "", police_form12},
        {"Label_info", 2, Kind::label, 240, 2970, 7080, 420,
         "1) Le logo doit etre au format BMP avec une resolution de 190 ou 256 pixels de large et au maximum 200 "
         "pixels de haut.",
         police_form12, "", enveloppe_form12},
        {"Label_info", 3, Kind::label, 240, 3420, 7080, 420,
         "2) Vous pouvez créer le logo avec n'importe quel logiciel de dessin, entre autre Paint livré avec "
         "windows.",
         police_form12, "", enveloppe_form12},
        {"Label_info", 4, Kind::label, 240, 3870, 7080, 420,
         "Si vous utilisez une imprimante série ou Metapace usb, ce logo doit être au format monochrome en noir et "
         "blanc.",
         police_form12, "", enveloppe_form12},
        {"logo", 0, Kind::picture_box, 240, 4380, 3900, 960, "", {}, "", {.border_style = 1}},
        {"Label_info", 5, Kind::label, 4260, 4380, 3060, 450,
         "Largeur Max pour un ticket de 80 mm  (256 pixels de large) -->", police_form12, "", enveloppe_form12},
        {"Label_info", 6, Kind::label, 4260, 4890, 3060, 450, "Largeur Max pour un ticket de 58 mm  (190 pixels) -->",
         police_form12, "", enveloppe_form12},
        {"logoprov", 0, Kind::picture_box, 0, 0, 3900, 960, "", {}, "", cache_form12},
        {"Check3", 0, Kind::check_box, 240, 7560, 7080, 420,
         "Je valide l'impression du logo ci-dessus avant l'entête de mon ticket", police_form12_gras},
        {"Label_info", 7, Kind::label, 240, 8460, 3600, 450, "Tester l'impression du logo avec l'entête ",
         police_form12_gras, "", enveloppe_form12},
        {"Label_info", 8, Kind::label, 7680, 120, 3600, 300, "Entête du Ticket", police_form12_gras, "",
         enveloppe_form12},
        {"Label_info", 9, Kind::label, 7680, 2640, 3600, 300, "Message du bas de Ticket", police_form12_gras, "",
         enveloppe_form12},
        {"Label_info", 10, Kind::label, 7680, 5220, 3600, 300, "Gestion des accents", police_form12_titre, "",
         enveloppe_form12},
        {"Label_info", 11, Kind::label, 7680, 5580, 4200, 1620,
         "Cliquez sur 'Accents' et vérifiez  les accents de votre imprimante. Si aucun standard ne correspond, "
         "choisissez le format personnailisé et indiquez le code ascii de votre imprimante pour chaque caractère "
         "en cliquant sur le tableau.",
         police_form12, "", enveloppe_form12},
        {"Combo1", 0, Kind::combo_box, 7680, 7260, 3000, 315, "", police_form12},
        {"comjj1", 0, Kind::button, 7680, 7680, 1380, 420, "Jeu 1", police_form12_gras},
        {"comjj2", 0, Kind::button, 9300, 7680, 1380, 420, "Jeu 2", police_form12_gras},
        {"g1", 0, Kind::grid, 12000, 5220, 3120, 2880, "", police_form12},
        {"Label_info", 12, Kind::label, 8880, 8520, 1800, 450, "Tester les accents ", police_form12_gras, "",
         enveloppe_form12},
        {"Label_info", 13, Kind::label, 12000, 8460, 3120, 450, "Imprimer les codes ascii de votre imprimante ",
         police_form12_gras, "", enveloppe_form12},
        {"Command6", 0, Kind::button, 240, 11400, 1500, 360, "usb_direct", police_form12, "", cache_form12},
    };
    for (int i = 1; i <= 10; ++i) {
      // Boxes 1 to 5 are the header lines and 6 to 10 the footer lines, 420 twips apart: box 3
      // sits at 1320 and box 7 at 3420.
      const int y = i <= 5 ? 480 + (i - 1) * 420 : 3000 + (i - 6) * 420;
      v.push_back({"text11", i, Kind::text_box, 7680, y, 4200, 360, "", {"Arial", 9.75}, "", {.max_length = 30}});
      v.push_back({"Check1", i, Kind::check_box, 12000, y, 1200, 360, "Gras", police_form12});
      v.push_back({"Check2", i, Kind::check_box, 13320, y, 1200, 360, "Italic", police_form12});
    }
    bouton_prog::ajoute_place_bouton(v, 4, 3960, 8280);
    bouton_prog::ajoute_place_bouton(v, 5, 7680, 8280);
    bouton_prog::ajoute_place_bouton(v, 6, 10800, 8280);
    bouton_prog::ajoute_place_bouton(v, 3, 10020, 9660);
    bouton_prog::ajoute_place_bouton(v, 2, 11280, 9660);
    bouton_prog::ajoute_place_bouton(v, 1, 12540, 9660);
    bouton_prog::ajoute_place_bouton(v, 0, 13800, 9660);
    return v;
  }();
  return t;
}

// A small black-on-white sample shown until a picture is chosen.
pic::Picture echantillon_form12() {
  pic::Picture p(largeur_echantillon_form12, hauteur_echantillon_form12);
  p.rectangle(0, 0, largeur_echantillon_form12, hauteur_echantillon_form12, 0, false, 2);
  p.rectangle(12, 14, 32, 32, 0, true);
  p.circle(78, 30, 16, 0, true);
  // Odd bars are 6 shorter and start 6 lower, so all five end at 42.
  for (int k = 0; k < 5; ++k) p.rectangle(110 + 28 * k, 18 + (k % 2) * 6, 20, 24 - (k % 2) * 6, 0, true);
  return p;
}

bool confirme_form12(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

void probleme_imprimante_form12() { boite_message::message("Probleme d'imprimante !"); }

}  // namespace

Form12::Form12() : ui::Form("Form12") {}

void Form12::load() {
  set_caption("Parametrage de l'imprimante ticket");
  set_border_style(0);
  set_key_preview(true);
  apply(table_form12());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Combo1.on_click = [this] { affiche_mode(Combo1.list_index()); };
  comjj1.on_click = [this] { charge_jeu(parametrage_ticket::accents); };
  comjj2.on_click = [this] { charge_jeu(g.codes_imprimante_accents); };
  g1.on_click = [this] { edite_code(); };
  Command6.on_click = [this] { envoie_logo_usb_direct(); };
  Drive1.on_click = [this] { Dir1.set_path(Drive1.drive()); };
  Dir1.on_dbl_click = [this] {
    if (Dir1.list_index() < 0) return;
    // A path that ends in a separator has no file name, and its parent would be the same folder
    // without the separator. Removing it first makes ".." from "/data/shop/" lead to "/data".
    std::filesystem::path ici = std::filesystem::path(Dir1.path()).lexically_normal();
    if (!ici.has_filename()) ici = ici.parent_path();
    // Read before set_path, which moves the list to another folder.
    const std::string choisi = Dir1.list(Dir1.list_index());
    Dir1.set_path((choisi == dossier_parent_form12 ? ici.parent_path() : ici / choisi).string());
  };
  Dir1.on_change = [this] {
    // The folder list names subfolders only: an entry leads back up.
    const std::filesystem::path ici = std::filesystem::path(Dir1.path()).lexically_normal();
    // At the root the relative path is empty, so no ".." is offered there.
    if (ici.has_relative_path() && ici.relative_path() != ".") Dir1.add_item(dossier_parent_form12, 0);
    // The file list follows from here, so a change of folder reaches it whether it came from the
    // drive or from a double click.
    File1.set_path(Dir1.path());
  };
  File1.on_dbl_click = [this] {
    if (File1.list_index() >= 0) choisit_image((std::filesystem::path(File1.path()) / File1.file_name()).string());
  };

  g.ticket_usb_t3 = static_cast<int16_t>(std::lround(txt::val(CAIS_INI::lit_parametre(160))));
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : boutons_form12) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  Combo1.set_style(2);
  // Emptied first so that a second load does not double the modes.
  Combo1.clear();
  for (const char* m : modes_form12) Combo1.add_item(m);

  for (int i = 1; i <= 5; ++i) {
    for (int bloc = 0; bloc < 2; ++bloc) {
      const parametrage_ticket::Ligne l =
          parametrage_ticket::lit_ligne(bloc == 0 ? parametrage_ticket::premier_entete : parametrage_ticket::premier_pied, i);
      const int k = i + 5 * bloc;
      text11[k].set_text(l.texte);
      Check1[k].set_value(l.gras != 0 ? 1 : 0);
      Check2[k].set_value(l.italique != 0 ? 1 : 0);
    }
  }

  const ges_usb::Canal canal = ges_usb::canal();
  // Serial and USB channels list BMP files only; the other channels also list JPG and GIF.
  File1.set_pattern(canal == ges_usb::Canal::serie || canal == ges_usb::Canal::usb ? "*.bmp" : "*.bmp;*.jpg;*.gif");
  const std::string dossier = g.chemin_donnees.empty() ? "/" : g.chemin_donnees;
  // The drive that holds the data folder, then the data folder itself.
  int lecteur = -1;
  // The longest drive name that begins the folder wins: with "/" and "/mnt/usb" listed,
  // "/mnt/usb/caisse" picks the second.
  for (int i = 0; i < Drive1.list_count(); ++i)
    if (txt::starts_with(dossier, Drive1.list(i)) && (lecteur < 0 || Drive1.list(i).size() > Drive1.list(lecteur).size()))
      lecteur = i;
  // The drive comes first: its click handler moves Dir1 to the drive, and the data folder set next
  // must have the last word.
  if (lecteur >= 0) Drive1.pick(lecteur);
  Dir1.set_path(dossier);
  Check3.set_value(txt::left(CAIS_INI::lit_parametre(logoimp::parametre_logo), 1) == "1" ? 1 : 0);

  pic::Picture apercu;
  if (!apercu.load(recfile::resolve(fichier_donnees(logo_temporaire_form12)))) apercu = echantillon_form12();
  montre_apercu(apercu);
  pic::Picture graphique;
  if (graphique.load(recfile::resolve(fichier_donnees(logo_graphique_form12))))
    ressources().logoimp.set_picture(graphique);

  decode_accents();
}

// A picture 190 pixels wide gives 194 x 15 = 2910 twips; 256 gives 3900, and anything wider is
// held there. The height follows the picture: 200 pixels give 3060 twips, which from the top at
// 4380 ends at 7440, just above Check3 at 7560.
void Form12::montre_apercu(const pic::Picture& image) {
  logo.set_picture(image);
  const int largeur = (image.width() + 2 * cadre_form12) * twips_form12;
  logo.set_width(std::min(largeur, largeur_apercu_form12));
  logo.set_height((image.height() + 2 * cadre_form12) * twips_form12);
}

// Lays out twenty characters in two halves, 1 to 10 in column 0 and 11 to 20 in column 2, each
// with its printer code in the column to its right. affiche_mode and edite_code rely on the same
// layout.
void Form12::decode_accents() {
  g1.set_rows(11);
  g1.set_cols(4);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  constexpr std::array<const char*, 4> titres = {"Car", "Ascii", "Car", "Ascii"};
  constexpr std::array<int, 4> largeurs = {500, 1000, 500, 1000};
  for (int c = 0; c < 4; ++c) {
    g1.set_text_matrix(0, c, titres[static_cast<size_t>(c)]);
    g1.set_col_width(c, largeurs[static_cast<size_t>(c)]);
    g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  // Cut by character, not by byte: an accented letter takes more than one byte in UTF-8.
  const std::u32string accents = txt::to_u32(parametrage_ticket::accents);
  for (int r = 1; r <= 10; ++r)
    for (int c : {0, 2}) {
      g1.set_cell_back_colour(r, c, fond_caracteres_form12);
      const size_t place = static_cast<size_t>(r - 1 + (c == 2 ? 10 : 0));
      g1.set_text_matrix(r, c, place < accents.size() ? txt::from_u32(accents.substr(place, 1)) : "");
    }
  // A mode outside 0 to 3 falls back to 0, since it serves as an index in the list.
  const int mode = g.ticket_mode_accents >= 0 && g.ticket_mode_accents <= 3 ? g.ticket_mode_accents : 0;
  Combo1.pick(mode);
  affiche_mode(mode);
}

// Showing a mode also makes it the current one and reloads codes_ from its table, which drops
// codes edited by hand since the last test. An index of -1, a list without a choice, changes
// nothing.
void Form12::affiche_mode(int mode) {
  if (mode < 0 || mode > 3) return;
  g.ticket_mode_accents = static_cast<int16_t>(mode);
  codes_ = parametrage_ticket::codes_table(parametrage_ticket::table_mode(mode));
  for (int place = 1; place <= parametrage_ticket::places_accents; ++place) {
    const int code = codes_[static_cast<size_t>(place - 1)];
    const int ligne = place <= 10 ? place : place - 10;
    // Codes up to 32 are shown blank, the others on three digits: 65 reads "065". Place 13 is row
    // 3, column 3.
    g1.set_text_matrix(ligne, place <= 10 ? 1 : 3, code <= 32 ? "" : txt::zeros(code, 3));
  }
}

// Puts a whole table in force and ends on mode 3, the only one edite_code accepts, so its codes
// can be adjusted at once.
void Form12::charge_jeu(const std::string& table) {
  g.ticket_table_accents = table;
  for (int mode : {0, 3}) {
    Combo1.pick(mode);
    affiche_mode(mode);
  }
}

// Changes one code in codes_ and in the grid only; teste_accents turns codes_ into a table and
// stores it once confirmed.
void Form12::edite_code() {
  if (Combo1.list_index() != 3) {
    boite_message::message("Vous ne pouvez pas modifier les formats standards");
    return;
  }
  const int ligne = g1.row();
  int colonne = g1.col();
  if (ligne < 1 || ligne > 10) return;
  // A click on a code counts as one on its character: row 4, column 3 becomes column 2, hence
  // place 14.
  if (colonne == 1 || colonne == 3) colonne -= 1;
  const std::string caractere = g1.text_matrix(ligne, colonne);
  if (txt::trim(caractere).empty()) return;
  const int place = ligne + (colonne == 2 ? 10 : 0);
  boite_message::message("Entrez le code ascii (de 0 à 255) de votre imprimante pour le caractère '" + caractere +
                             "' ?|" + g1.text_matrix(ligne, colonne + 1),
                         10129);
  // A cancelled box leaves the code as it was.
  if (g.msg_reponse != 6) return;
  // Rounded to a whole number; anything outside 0 to 255 becomes 32, the blank, so 300 is kept as
  // 32.
  const double v = std::nearbyint(txt::val(g.msg_texte));
  const int code = v < 0 || v > 255 ? 32 : static_cast<int>(v);
  codes_[static_cast<size_t>(place - 1)] = code;
  g1.set_text_matrix(ligne, colonne + 1, txt::zeros(code, 3));
}

void Form12::bouton(int i) {
  switch (i) {
    case 0: ferme_parametrage(); break;
    case 1: imprime_ticket_test(); break;
    case 2: desactive_logo(); break;
    case 3: active_logo(); break;
    case 4: teste_logo(); break;
    case 5: teste_accents(); break;
    case 6: imprime_table_ascii(); break;
    default: break;
  }
}

void Form12::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  // Zeroed so that the control with the focus does not receive the Escape as well.
  key_ascii = 0;
  ferme_parametrage();
}

// Stores the ten lines, then reloads the stored accents into g, so a mode or table tried without
// confirmation does not stay in force. The test ticket calls it too, so the reload also comes
// before that print.
void Form12::sauve_valeurs_15() {
  for (int i = 1; i <= 5; ++i)
    for (int bloc = 0; bloc < 2; ++bloc) {
      const int k = i + 5 * bloc;
      const int premier = bloc == 0 ? parametrage_ticket::premier_entete : parametrage_ticket::premier_pied;
      // Read through lit_ligne before and after the write, so two stored forms are compared and
      // not the raw text of the box.
      const std::string avant = parametrage_ticket::lit_ligne(premier, i).texte;
      parametrage_ticket::ecrit_ligne(premier, i, {text11[k].text(), Check1[k].value(), Check2[k].value()});
      // The graphic ticket (a page printer's receipt) heads with its own lines: a header line
      // changed here reaches it too, one left as it was keeps the graphic editor's longer text.
      const std::string apres = parametrage_ticket::lit_ligne(premier, i).texte;
      if (bloc == 0 && apres != avant && !GESENTE::ecrit_texte_graphique(i - 1, apres))
        boite_message::message("La ligne " + std::to_string(i) +
                               " de l'entête n'a pas pu être copiée sur le ticket "
                               "graphique : " +
                               GESENTE::erreur_entete());
    }
  const parametrage_ticket::Accents a = parametrage_ticket::lit_accents();
  g.ticket_mode_accents = static_cast<int16_t>(a.mode);
  g.ticket_table_accents = a.table;
}

// Stores the picture of the preview together with the state of the check box; desactive_logo and
// active_logo write the state alone.
void Form12::valide_logo() { logoimp::enregistre_logo(logo.picture(), Check3.value() == 1); }

// Both the "Fin" button and Escape come here, so leaving by either stores the lines.
void Form12::ferme_parametrage() {
  sauve_valeurs_15();
  unload();
}

void Form12::imprime_ticket_test() {
  sauve_valeurs_15();
  // A negative margin counts as 0; converted to size_t it would ask for a huge string.
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();
  // The star line and the body line are both 32 characters wide.
  ges_usb::imprime_ligne(marge + std::string(32, '*'));
  ges_usb::imprime_ligne(marge + "*       Corps du Ticket        *");
  GES_FACT::imprime_pied_ticket();
  ges_usb::fin_impression();
}

void Form12::desactive_logo() {
  // A refusal leaves the stored state and the check box as they were; otherwise both change
  // together.
  if (!confirme_form12("ON|Confirmez l'annulation du logo sur les ticket ?")) return;
  logoimp::ecrit_etat_logo(false);
  Check3.set_value(0);
}

void Form12::active_logo() {
  if (!confirme_form12("ON|Confirmez la validation du logo sur les ticket ?")) return;
  logoimp::ecrit_etat_logo(true);
  Check3.set_value(1);
}

void Form12::teste_logo() {
  // The preview is stored before the print, since imprime_logo is handed no picture.
  valide_logo();
  ges_usb::debut_impression();
  logoimp::imprime_logo();
  ges_usb::fin_impression();
}

void Form12::envoie_logo_usb_direct() {
  valide_logo();
  logoimp::envoie_logo_usb();
}

// Keeps the chosen file twice. The first copy is byte for byte, so a GIF keeps its own format
// under the .bmp name, and it feeds the preview. The second goes through the hidden logoprov, is
// saved as BMP and becomes the picture of ressources().logoimp. A failed copy or load leaves the
// old preview on screen.
void Form12::choisit_image(const std::string& chemin) {
  const std::string temporaire = recfile::resolve(fichier_donnees(logo_temporaire_form12));
  etapes::etape([&] {
    std::error_code ec;
    std::filesystem::copy_file(chemin, temporaire, std::filesystem::copy_options::overwrite_existing, ec);
    pic::Picture p;
    if (!ec && p.load(temporaire)) montre_apercu(p);
  });
  etapes::etape([&] {
    if (!logoprov.load_picture(chemin)) return;
    logoprov.save_bmp(recfile::resolve(fichier_donnees(logo_graphique_form12)));
    ressources().logoimp.set_picture(logoprov.picture());
  });
}

// Prints a sample with the mode on screen, then asks whether it is right; only a yes stores it. In
// mode 3 the edited codes_ are first turned into the table, so the trial covers them; the other
// modes leave the table as it was.
void Form12::teste_accents() {
  const int mode = Combo1.list_index();
  if (mode == 3) g.ticket_table_accents = parametrage_ticket::table_codes(codes_);
  g.ticket_mode_accents = static_cast<int16_t>(mode);
  ges_usb::debut_impression();
  for (const std::string& l : parametrage_ticket::lignes_test_accents(mode >= 0 ? Combo1.list(mode) : "")) ges_usb::imprime_ligne(l);
  // A failed print ends here: without a sample there is nothing for the user to judge.
  if (!ges_usb::fin_impression()) return probleme_imprimante_form12();

  boite_message::message("ON|Les accents sont-ils corrects, si Oui le parametrage sera enregistré ?", 4);
  if (g.msg_reponse != 6) return;
  if (!parametrage_ticket::ecrit_accents(mode, g.ticket_table_accents)) probleme_imprimante_form12();
}

void Form12::imprime_table_ascii() {
  if (!confirme_form12("Confirmez l'impression des caracteres ascii de l'imprimante ?")) return;
  ges_usb::debut_impression();
  // Raw sending carries its own line end, unlike the imprime_ligne calls of the other tests.
  for (const std::string& l : parametrage_ticket::lignes_ascii()) ges_usb::envoie_brut(cp1252::decode(l) + "\n\r");
  if (!ges_usb::fin_impression()) probleme_imprimante_form12();
}
