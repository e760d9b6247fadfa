/*
 * Lets the user edit one label format through ten text fields, and fills those fields from the
 * stored slot, a built-in roll or sheet size, a personal file or the reset file. montre_champ
 * writes a field by its slot index and champs() reads all ten back in the same order, so the
 * sources, the save and the test prints meet on that order. Loading a size changes only the
 * screen; valide_format writes the slot that load() noted. The mouse pointer doubles as the state
 * of the deletion mode, which changes what a double click on the personal formats does.
 */
#include "till/article_file/gesetic.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/articles/format_etiquettes.h"
#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/printers/choix_printer.h"
#include "common/printers/gesimpr.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"

namespace {

using ui::ControlDef;
using ui::Kind;
namespace fe = format_etiquettes;

// While the form shows this pointer, the deletion mode is on; see mode_effacement.
constexpr int kPointeurQuestionGesetic = 14;  // arrow with a question mark
constexpr const char* kExtensionGesetic = ".we9";
constexpr const char* kFichierRemiseGesetic = "savetiq.txt";

// Fields of a personal format file, in its line order: Text1 ... Text8, size, font.
constexpr std::array<int, 10> kOrdreFichierGesetic = {fe::haut, fe::espacement_vertical, fe::hauteur,
                                                      fe::espacement_horizontal, fe::largeur, fe::gauche,
                                                      fe::lignes, fe::colonnes, fe::taille, fe::police};
// Shown when a slot was never validated, in slot order; rows and columns are as many of these
// labels as the current printer's page holds.
const std::array<std::string, 10> kDefautsGesetic = {"Arial", "7", "37", "37", "14", "5", "37", "14", "", ""};

// Completes the table with the two values left empty there, rows and columns, which depend on the
// current printer. The page size is divided by twips_par_mm because the other measures are in
// millimetres. The lambda reads the copy d, so the measures must be in place before it is called.
std::array<std::string, 10> defauts_gesetic() {
  std::array<std::string, 10> d = kDefautsGesetic;
  auto mm = [&d](int k) { return fe::nombre(d[static_cast<size_t>(k)]); };
  const print::Printer& p = print::current();
  d[fe::lignes] = std::to_string(fe::qui_tiennent(p.page_height() / fe::twips_par_mm, mm(fe::haut), mm(fe::hauteur),
                                                  mm(fe::espacement_vertical)));
  d[fe::colonnes] = std::to_string(fe::qui_tiennent(p.page_width() / fe::twips_par_mm, mm(fe::gauche),
                                                    mm(fe::largeur), mm(fe::espacement_horizontal)));
  return d;
}

// applique_format_rouleau parses these texts, so "Etiq" at the start and the exact spacing of
// "Largeur = " and "Hauteur = " are part of the data. The first entry fails the "Etiq" test and
// therefore changes nothing when chosen.
const std::array<std::string, 8> kRouleauxGesetic = {
    "Cliquez pour choisir votre format",
    "Etiquette : Largeur = 25 mm  Hauteur = 13 mm",
    "Etiquette : Largeur = 30 mm  Hauteur = 20 mm",
    "Etiquette : Largeur = 40 mm  Hauteur = 20 mm",
    "Etiquette : Largeur = 43 mm  Hauteur = 25 mm",
    "Etiquette : Largeur = 55 mm  Hauteur = 25 mm",
    "Etiquette : Largeur = 56 mm  Hauteur = 32 mm",
    "Etiquette : Largeur = 56 mm  Hauteur = 40 mm",
};

// The values are kept as text since they go straight into the fields, and an empty string leaves
// its field blank.
struct PlancheGesetic {
  const char* legende;
  std::array<const char*, 10> valeurs;  // in slot order
};
const std::array<PlancheGesetic, 6> kPlanchesGesetic = {{
    {"65 etiquettes 38.1 x 21.2 mm", {"Arial", "5", "10.7", "0", "21.2", "0", "38.1", "9.7", "13", "5"}},
    {"27 etiquettes 70 x 31 mm", {"Arial", "10", "9", "0", "31", "0", "70", "0", "9", "3"}},
    {"16 etiquettes 105 x 35", {"Arial", "14", "8.5", "0", "35", "0", "105", "0", "8", "2"}},
    {"10 cartes  85 x 54 mm", fe::cartes_85_54},
    {"21 codes barres espacés", {"Arial", "10", "9", "16", "20", "22", "40", "5", "8", "3"}},
    {"21 etiquettes 63.5 x 38.1", {"Arial", "9", "14", "", "38.1", "", "63.5", "7", "7", "3"}},
}};

// The table is built on the first call and kept for the life of the program, so later calls return
// the same vector.
const std::vector<ControlDef>& table_gesetic() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f{"Arial", 9, true};
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 300, 300, 3000, 255, "Police d'impression", f},
        {"Combo1", 0, Kind::combo_box, 300, 570, 3000, 315, "", f},
        {"Label1", 1, Kind::label, 3500, 300, 2000, 255, "Taille d'impression", f},
        {"Combo2", 0, Kind::combo_box, 3500, 570, 1300, 315, "", f},
        {"Check1", 0, Kind::check_box, 5000, 570, 2400, 315, "Impression Paysage", f},
        {"Label1", 2, Kind::label, 300, 1050, 7000, 255, "Les valeurs sont rentrées en millimètres", f},
        // The sheet: the vertical fields in a column on the right, the horizontal ones below.
        {"Label1", 3, Kind::label, 5000, 1450, 1700, 255, "Décalage Haut", f},
        {"Text1", 0, Kind::text_box, 6800, 1420, 900, 315, "", f},
        {"Label1", 4, Kind::label, 5000, 1850, 1700, 255, "Espacement", f},
        {"Text2", 0, Kind::text_box, 6800, 1820, 900, 315, "", f},
        {"Label1", 5, Kind::label, 5000, 2250, 1700, 255, "Hauteur ", f},
        {"Text3", 0, Kind::text_box, 6800, 2220, 900, 315, "", f},
        {"Label1", 6, Kind::label, 5000, 2650, 1700, 255, "Nb de Lignes", f},
        {"Text7", 0, Kind::text_box, 6800, 2620, 900, 315, "", f},
        {"Label1", 7, Kind::label, 5000, 3050, 1700, 255, "Nb de colonnes", f},
        {"Text8", 0, Kind::text_box, 6800, 3020, 900, 315, "", f},
        {"Label1", 8, Kind::label, 300, 3500, 1700, 255, "Décalage Gauche", f},
        {"Text6", 0, Kind::text_box, 300, 3780, 900, 315, "", f},
        {"Label1", 9, Kind::label, 2100, 3500, 1400, 255, "Largeur", f},
        {"Text5", 0, Kind::text_box, 2100, 3780, 900, 315, "", f},
        {"Label1", 10, Kind::label, 3600, 3500, 1300, 255, "Espacement", f},
        {"Text4", 0, Kind::text_box, 3600, 3780, 900, 315, "", f},
        {"Label1", 11, Kind::label, 300, 4350, 4300, 255, "Formats Définis pour  les etiqueteuses", f},
        {"Combo3", 0, Kind::combo_box, 300, 4620, 4300, 315, "", f},
        {"Label1", 12, Kind::label, 300, 5100, 4300, 255, "Formats Définis pour pages A4", f},
        {"Label1", 13, Kind::label, 5000, 3500, 2700, 255, "Formats personnels", f},
        {"List1", 0, Kind::list_box, 5000, 3780, 2700, 2400, "", f},
        {"Label1", 14, Kind::label, 5000, 6240, 2700, 255, "Cliquez deux fois pour charger un format ", {"Arial", 7}},
        {"Label11", 0, Kind::label, 5000, 6520, 2700, 255, "", f},
        {"File1", 0, Kind::file_list, 8000, 3780, 100, 100, "", {}, {}, {.visible = false}},
        {"Label1", 15, Kind::label, 300, 7300, 7400, 480,
         "Pour les étiqueteuses, n'oubliez pas de règler votre format d'étiquettes dans les paramètres de "
         "l'imprimante. (Surtout la hauteur d'étiquettes).",
         {"Arial", 7}, {}, {.word_wrap = true}},
        {"Label1", 16, Kind::label, 300, 7800, 7400, 480,
         "Les données ci-dessus concernent la taille de chaque étiquette du rouleau. La dimension entre deux "
         "étiquettes doit ête précisée dans les parametrages de votre étiqueteuse dans windows.",
         {"Arial", 7}, {}, {.word_wrap = true}},
    };
    // Two columns of three buttons: i = 3 falls in column 1, row 1, at x = 300 + 2200 = 2500 and y
    // = 5380 + 600 = 5980.
    for (int i = 0; i < 6; ++i)
      v.push_back({"Command1", i, Kind::button, 300 + (i % 2) * 2200, 5380 + (i / 2) * 600, 2100, 540,
                   kPlanchesGesetic[static_cast<size_t>(i)].legende, {"Arial", 7}});
    // The command bar on the right, with what each button does above it.
    const std::array<const char*, 4> aides = {"Valider le règlage en cours", "Imprimer les reglages sur une page A4 (Imprimante normale) ",
                                              "Imprimer un cadre et le format sur l'etiquetteuse pour verifier les reglages",
                                              "Choisir l'imprimante pour les étiquettes"};
    // Six places, one for each command number that the constructor's switch handles.
    for (int i = 0; i < 6; ++i) bouton_prog::ajoute_place_bouton(v, i, 8100 + (i % 2) * 1200, 1200 + (i / 2) * 1500);
    // The indexes go on from 17 because Label1 already uses 0 to 16 above.
    for (int i = 0; i < 4; ++i)
      v.push_back({"Label1", 17 + i, Kind::label, 8100, 5600 + i * 600, 2300, 570, aides[static_cast<size_t>(i)],
                   {"Arial", 7}, {}, {.word_wrap = true}});
    return v;
  }();
  return t;
}

std::string texte_nombre_gesetic(double v) { return txt::str(v); }

// Counts the characters after the point in the amount format: "0.00" has size 4 and its point at
// 1, so 4 - 1 - 1 = 2. A format without a point gives 0.
int decimales_gesetic() {
  const auto p = g.format_montant.find('.');
  return p == std::string::npos ? 0 : static_cast<int>(g.format_montant.size() - p - 1);
}


void erreur_impression_gesetic(const std::string& detail) {
  boite_message::message("Erreur d'impression des étiquettes !" + (detail.empty() ? std::string() : " " + detail));
}

}  // namespace

gesetic::gesetic() : Form("gesetic") {
  set_caption("Règlage des étiquettes codes-barres");
  move(left(), top(), 10800, 8700);
  apply(table_gesetic());
  // Maps a bar position to its command. The numbers must stay in step with the captions that
  // load() places on the buttons.
  auto bouton = [this](int i) {
    switch (i) {
      case 0: valide_format(); break;
      case 1: imprime_grille_a4(); break;
      case 2: imprime_test_etiqueteuse(); break;
      case 3: ouvre_reglage_imprimante(); break;
      case 4: bascule_mode_effacement(); break;
      case 5: copie_format(); break;
      default: break;
    }
  };
  // The picture and its caption share one handler, so a click on either runs the same command.
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Combo3.on_click = [this] { applique_format_rouleau(); };
  Command1.on_click = [this](int i) { applique_format_planche(i); };
  List1.on_dbl_click = [this] { charge_format_personnel(); };
}

void gesetic::load() {
  // The slot is noted once here; valide_format writes to this one even if the global changes while
  // the form is open.
  slot_ = g.decalage_format_etiquettes;
  // Also makes sure the form opens with the deletion mode off.
  set_mouse_pointer(ui::vbDefault);
  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { FORM31::centre_fenetre(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:124:Valider", "001:099:Imprimer", "002:045:Edition", "003:125:Sel.Impr", "004:133:Effacer",
                        "005:109:Copie"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etapes::etape([&] {
    Combo1.clear();
    for (const std::string& f : print::current().fonts()) Combo1.add_item(f);
  });
  Combo2.clear();
  // Nineteen sizes in half steps, from 7 to 7 + 0.5 * 18 = 16, written with as many decimals as
  // the amounts.
  for (int i = 0; i <= 18; ++i) Combo2.add_item(money::text(7 + 0.5 * i, decimales_gesetic()));
  const std::array<std::string, 10> defauts = defauts_gesetic();
  // Each field falls back to its default on its own when the slot has no text for it. The font is
  // only trimmed; the other values pass through a number, which gives them one uniform writing.
  for (int k = 0; k < fe::nb_valeurs; ++k) {
    const auto t = fe::texte_stocke(slot_, k);
    std::string v = defauts[static_cast<size_t>(k)];
    if (t) v = k == fe::police ? txt::trim(*t) : texte_nombre_gesetic(fe::nombre(*t));
    montre_champ(k, v);
  }
  Check1.set_value(fe::paysage(slot_) ? ui::vbChecked : ui::vbUnchecked);
  // Must follow the loop above, since it takes the font and size from the two combos just filled.
  etapes::etape([&] {
    print::Printer& p = print::current();
    p.set_font_name(Combo1.text());
    p.set_font_size(fe::nombre(Combo2.text()));
    p.set_font_italic(true);
  });
  Combo3.clear();
  for (const std::string& r : kRouleauxGesetic) Combo3.add_item(r);
  // Should this selection fire the click handler, the first entry is not a size and the fields
  // loaded above are kept.
  Combo3.set_list_index(0);
  Label11.set_caption("");
  etapes::etape([&] { maj_liste(); });
}

// The link from slot index to control, and the reverse of champs(): a change to one must be made
// in the other. An unknown index is ignored.
void gesetic::montre_champ(int k, const std::string& texte) {
  switch (k) {
    case fe::police: Combo1.set_text(texte); break;
    case fe::taille: Combo2.set_text(texte); break;
    case fe::haut: Text1.set_text(texte); break;
    case fe::espacement_vertical: Text2.set_text(texte); break;
    case fe::hauteur: Text3.set_text(texte); break;
    case fe::espacement_horizontal: Text4.set_text(texte); break;
    case fe::largeur: Text5.set_text(texte); break;
    case fe::gauche: Text6.set_text(texte); break;
    case fe::lignes: Text7.set_text(texte); break;
    case fe::colonnes: Text8.set_text(texte); break;
    default: break;
  }
}

// Callers index this array with the format_etiquettes constants, so the order is a contract with
// the slot writer, fe::planche and the personal files.
std::array<std::string, 10> gesetic::champs() const {
  return {Combo1.text(), Combo2.text(), Text1.text(), Text2.text(), Text3.text(),
          Text4.text(),  Text5.text(),  Text6.text(), Text7.text(), Text8.text()};
}

// There is no separate flag: changing the pointer anywhere on this form also changes the mode.
bool gesetic::mode_effacement() const { return mouse_pointer() == kPointeurQuestionGesetic; }

// The hidden File1 control does the folder search; List1 then shows its result. Called again after
// a deletion or a copy so that the list follows the disk.
void gesetic::maj_liste() {
  File1.set_path(g.chemin_donnees);
  File1.set_pattern(std::string("*") + kExtensionGesetic);
  File1.refresh();
  decod_liste();
}

void gesetic::decod_liste() {
  List1.clear();
  for (int i = 0; i < File1.list_count(); ++i) {
    // Lower case lets the extension match however the file name is written: "Perso.WE9" becomes
    // "perso.we9", the extension is found at 6, and the first 5 characters, "perso", are listed.
    const std::string nom = txt::lcase(File1.list(i));
    const int p = txt::instr(nom, kExtensionGesetic);
    if (p > 0) List1.add_item(txt::left(nom, p - 1));
  }
}

// The text goes to the slot as it stands in the fields. The form closes in both cases, a failed
// write having been reported first.
void gesetic::valide_format() {
  set_mouse_pointer(ui::vbDefault);
  if (!fe::ecrit(slot_, champs(), Check1.value() == ui::vbChecked))
    boite_message::message("Le format d'étiquettes n'a pas pu être enregistré !");
  unload();
}

void gesetic::applique_format_rouleau() {
  const std::string t = Combo3.text();
  if (!txt::starts_with(t, "Etiq")) return;
  // txt::instr counts from 1 and "Largeur = " is 10 characters long, so l + 10 is the first digit.
  // The label is drawn a little smaller than the roll: "Largeur = 56 mm  Hauteur = 32 mm" gives a
  // width of 54 and a height of 31.
  const int l = txt::instr(t, "Largeur");
  if (l > 0) Text5.set_text(texte_nombre_gesetic(txt::val(txt::mid(t, l + 10)) - 2));
  const int h = txt::instr(t, "Hauteur");
  if (h > 0) Text3.set_text(texte_nombre_gesetic(txt::val(txt::mid(t, h + 10)) - 1));
  // A roll is treated as a sheet with one row and one column, so both spacings are 0; only the
  // offsets of 5 from the top and 2 from the left remain.
  Text1.set_text("5");
  Text6.set_text("2");
  Text2.set_text("0");
  Text4.set_text("0");
  Text7.set_text("1");
  Text8.set_text("1");
  Combo1.set_text("Arial");
  Combo2.set_text("9");
}

// An index outside the presets is ignored; otherwise all ten fields are replaced, font and size
// included.
void gesetic::applique_format_planche(int i) {
  if (i < 0 || i >= static_cast<int>(kPlanchesGesetic.size())) return;
  for (int k = 0; k < fe::nb_valeurs; ++k) montre_champ(k, kPlanchesGesetic[static_cast<size_t>(i)].valeurs[static_cast<size_t>(k)]);
}

// Draws one frame per label from the values on screen, so a format can be tried before it is
// validated.
void gesetic::imprime_grille_a4() {
  // A redirection of -1 means none is set, and the current printer is kept. role records that a
  // switch really took place, so the invoice printer is selected again only then. The switch must
  // come before print::current() is read below.
  const bool role = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  const fe::Planche p = fe::planche(champs());
  print::Printer& imp = print::current();
  for (int i = 1; i <= p.lignes; ++i)
    for (int j = 1; j <= p.colonnes; ++j) imp.box(p.x(j), p.y(i), p.x(j) + p.largeur, p.y(i) + p.hauteur, 1);
  // The document has to be ended before the printer is switched back, and a failure is reported
  // without skipping that switch.
  if (!imp.end_doc()) erreur_impression_gesetic(imp.error());
  if (role) choix_printer::selectionne_imprimante_factures();
}

// Works like the A4 grid but on the other redirected printer, with the orientation applied and the
// size written inside each frame.
void gesetic::imprime_test_etiqueteuse() {
  const bool role = g.imprimante_redir_3 != -1 && choix_printer::selectionne_position(g.imprimante_redir_3);
  const bool paysage = Check1.value() == ui::vbChecked;
  print::Printer& imp = print::current();
  // Set before the first box so that the whole page is drawn in that orientation.
  if (paysage) imp.set_orientation(print::Orientation::landscape);
  const fe::Planche p = fe::planche(champs());
  // The plan is in twips, so it is divided back to millimetres and rounded: a label of 38.1 by
  // 21.2 is announced as 38 by 21.
  const std::string texte = std::string(paysage ? "Paysage " : "Portrait ") +
                            txt::str(std::round(p.largeur / fe::twips_par_mm)) + " x " +
                            txt::str(std::round(p.hauteur / fe::twips_par_mm));
  for (int i = 1; i <= p.lignes; ++i)
    for (int j = 1; j <= p.colonnes; ++j) {
      imp.box(p.x(j), p.y(i), p.x(j) + p.largeur, p.y(i) + p.hauteur, 1);
      // The text starts 30 twips inside the frame, to keep it off the lines. The position is set
      // for each label because printing moves it.
      imp.set_current_x(p.x(j) + 30);
      imp.set_current_y(p.y(i) + 30);
      imp.print(texte);
    }
  if (!imp.end_doc()) erreur_impression_gesetic(imp.error());
  // Put back on the label printer itself, before another one is selected, so that later documents
  // do not inherit the landscape setting.
  imp.set_orientation(print::Orientation::portrait);
  if (role) choix_printer::selectionne_imprimante_factures();
}

void gesetic::ouvre_reglage_imprimante() { ui::the<gesimpr>().show_modal(); }

// Besides switching the mode on or off, each press refills the fields from the reset file. Values
// missing from it, or all ten when it can't be read, become blank. The stored slot is untouched
// until the format is validated.
void gesetic::bascule_mode_effacement() {
  set_mouse_pointer(mode_effacement() ? ui::vbDefault : kPointeurQuestionGesetic);
  const auto lignes = format_etiquettes::lignes_fichier(fichier_programme(kFichierRemiseGesetic));
  for (size_t n = 0; n < kOrdreFichierGesetic.size(); ++n)
    montre_champ(kOrdreFichierGesetic[n], lignes && n < lignes->size() ? (*lignes)[n] : std::string());
}

// The same double click loads a format or, in deletion mode, erases its file.
void gesetic::charge_format_personnel() {
  const int i = List1.list_index();
  if (i < 0 || i >= List1.list_count()) return;
  const std::string nom = List1.list(i);
  if (mode_effacement()) {
    // Reset before the question, so the mode ends whatever the answer: each deletion has to be
    // armed again.
    set_mouse_pointer(ui::vbDefault);
    boite_message::message("ON|Confirmez l'effacement du format " + nom + " ?", 4);
    if (g.msg_reponse == 6) {
      std::error_code ec;
      // With an error code, remove does not throw. A file that is already gone is not an error for
      // it, so no message appears and the refresh below simply drops the name.
      std::filesystem::remove(recfile::resolve(fichier_donnees(nom + kExtensionGesetic)), ec);
      if (ec) boite_message::message("Le format " + nom + " n'a pas pu être effacé !");
    }
    maj_liste();
    return;
  }
  // copie_format proposes this caption as the default name, so a loaded format can be saved again
  // under its own name.
  Label11.set_caption(nom);
  const auto lignes = format_etiquettes::lignes_fichier(fichier_donnees(Module1::normalise_nom(nom) + kExtensionGesetic));
  if (!lignes) {
    boite_message::message("Le format " + nom + " n'a pas pu être lu !");
    return;
  }
  // A short file fills only the first fields and the others keep their current text, unlike the
  // reset, which blanks them. Lines beyond the tenth are ignored.
  for (size_t n = 0; n < kOrdreFichierGesetic.size() && n < lignes->size(); ++n)
    montre_champ(kOrdreFichierGesetic[n], (*lignes)[n]);
}

// Saves the ten fields as a personal format, one per line. The landscape box is not among them, so
// loading the file later leaves that box as it is.
void gesetic::copie_format() {
  std::string defaut = txt::trim(Label11.caption());
  if (defaut.empty()) defaut = "Format_perso";
  // The text after the bar is the proposed answer, and the reply comes back in g.msg_texte. It is
  // copied at once because later messages use the same global.
  boite_message::message("Entrez un nom pour ce format ?|" + defaut, 129);
  const std::string reponse = g.msg_texte;
  // A blank answer gives up before any file is touched.
  if (txt::trim(reponse).empty()) return;
  const std::string nom = Module1::normalise_nom(reponse);
  const std::array<std::string, 10> c = champs();
  std::string contenu;
  // The lines follow kOrdreFichierGesetic, not slot order: the top offset comes first, the size
  // and the font last. charge_format_personnel relies on the same sequence.
  for (int k : kOrdreFichierGesetic) contenu += cp1252::encode(c[static_cast<size_t>(k)]) + "\r\n";
  const std::string chemin = recfile::resolve(fichier_donnees(nom + kExtensionGesetic));
  bool ok = false;
  {
    // Binary mode keeps the "\r\n" written above from being translated again. An existing file of
    // that name is replaced.
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    // The flush brings a write error out while it can still be reported; the end of the block then
    // closes the file before the list is refreshed.
    ok = static_cast<bool>(out << contenu) && static_cast<bool>(out.flush());
  }
  boite_message::message(ok ? "Configuration sauvegardée !" : "Le format " + nom + " n'a pas pu être enregistré !");
  maj_liste();
}
