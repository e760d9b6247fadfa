/*
 * Lets the user pick a folder, a file name and a text layout, and hands them back through the
 * strings that protocole points at. load restores the path saved under the export's key and the
 * layout record, valide writes both back and fills the outputs, and annule empties the path. Dir1
 * is the centre of the folder controls: drive choices, double clicks and the download and document
 * buttons go through va_au_dossier, and the tree's change handler then updates File1, Text1 and
 * Drive1. The flag suit_dossier_ keeps that last update from moving the tree again.
 */
#include "common/dialogs/Form7.h"

#include <filesystem>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/revenddddd.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"

namespace {

using ui::Kind;

constexpr int fiche_format_export = 20;
constexpr const char* separateurs[] = {"Tabulation (par defaut)", "Virgule ','", "Point Virgule ';'"};
// Same order as separateurs, because load and valide use one index for both the Combo1 entry and
// the character.
constexpr char caracteres_separateurs[] = {'\t', ',', ';'};
constexpr const char* motif_fichiers_form7 = "*.txt;*.csv";
constexpr const char* dossier_parent_form7 = "..";

constexpr ui::FontDef kTitre{"Arial", 14, true};
constexpr ui::FontDef kTexteForm7{"Arial", 9.75, true};
constexpr ui::FontDef kInfoForm7{"Arial", 8.25};
constexpr ui::FontDef kChamp{"Arial", 12};
constexpr ui::FontDef kListeForm7{"Arial", 9.75};
constexpr ui::Style kEnveloppeForm7{.transparent = true, .word_wrap = true};
constexpr ui::Style kCache{.visible = false};

// Built once, on the first call, and shared by later forms. The button places start hidden; load
// then calls affiche_bouton_prog for the same six numbers.
const std::vector<ui::ControlDef>& table_form7() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"ccb", 0, Kind::image, 0, 0, 480, 480},
        {"ccb", 1, Kind::image, 0, 0, 480, 480},
        {"ccb", 2, Kind::image, 0, 0, 480, 480},
        {"ccb", 3, Kind::image, 0, 0, 480, 480},
        {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
        {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
        {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
        {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 600, 480, 11100, 375, "Nom du fichier Export", kTitre},
        {"Drive1", 0, Kind::combo_box, 600, 1080, 4500, 360, "", kListeForm7},
        {"Dir1", 0, Kind::dir_list, 600, 1560, 4500, 2760, "", kListeForm7},
        {"File1", 0, Kind::file_list, 600, 4440, 4500, 2640, "", kListeForm7},
        {"Label2", 0, Kind::label, 5400, 1080, 6300, 255, "Nom du repertoire", kTexteForm7},
        {"Text1", 0, Kind::text_box, 5400, 1380, 6300, 405, "", kChamp},
        {"Label3", 0, Kind::label, 5400, 1920, 6300, 255, "Nom du Fichier", kTexteForm7},
        {"Text2", 0, Kind::text_box, 5400, 2220, 6300, 405, "", kChamp},
        {"Label4", 0, Kind::label, 5400, 2760, 2580, 255, "Séparateur de zones", kTexteForm7},
        {"Combo1", 0, Kind::combo_box, 8040, 2715, 3660, 405, "", kChamp},
        {"Check1", 0, Kind::check_box, 0, 0, 0, 0, "", {}, "", kCache},
        {"Check2", 0, Kind::check_box, 0, 0, 0, 0, "", {}, "", kCache},
        {"oui", 0, Kind::image, 5400, 3300, 1125, 300, "", {}, "", {.stretch = true}},
        {"Label5", 0, Kind::label, 6660, 3330, 5040, 255, "Mettre les zones entre guillemets", kTexteForm7},
        {"oui", 1, Kind::image, 5400, 3720, 1125, 300, "", {}, "", {.stretch = true}},
        {"Label5", 1, Kind::label, 6660, 3750, 5040, 255, "La première ligne comporte les nom des zones", kTexteForm7},
        {"Frame1", 0, Kind::frame, 5400, 4200, 6300, 1500, "Paramètres", kTexteForm7},
        {"Label6", 0, Kind::label, 5520, 4500, 6060, 420,
         "Chaque ligne comprend un enregistrement et se termine par un retour chariot CrLf).", kInfoForm7, "",
         kEnveloppeForm7},
        {"Label6", 1, Kind::label, 5520, 5040, 6060, 420,
         "Le fichier est au format texte importable sous excel, avec les caractéristiques validées ci-dessus.",
         kInfoForm7, "", kEnveloppeForm7},
        {"Label7", 0, Kind::label, 6600, 7560, 1500, 480, "Choisir le format Excel ", kInfoForm7, "",
         kEnveloppeForm7},
    };
    bouton_prog::ajoute_place_bouton(v, 4, 600, 7260);
    bouton_prog::ajoute_place_bouton(v, 5, 1815, 7260);
    bouton_prog::ajoute_place_bouton(v, 0, 3030, 7260);
    bouton_prog::ajoute_place_bouton(v, 3, 5400, 7260);
    bouton_prog::ajoute_place_bouton(v, 2, 9390, 7260);
    bouton_prog::ajoute_place_bouton(v, 1, 10605, 7260);
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

std::string bureau() { return revenddddd::dossier_special(revenddddd::dossier_bureau); }

// The error_code overload makes a path that cannot be examined answer false where the other
// overload would throw.
bool est_dossier(const std::string& chemin) {
  std::error_code e;
  return !chemin.empty() && std::filesystem::is_directory(chemin, e);
}

}  // namespace

// protocole starts on the shared globals. A program that points it elsewhere must do so before
// load runs, and the three pointers must not be null, since load, valide and annule dereference
// them without a test.
Form7::Form7() : ui::Form("Form7"), protocole{&g.format_export_ref, &g.titre_dialogue, &g.msg_texte} {
  set_border_style(0);
  set_width(12300);
  set_height(8880);
  set_key_preview(true);
  apply(table_form7());
  for (int i = 0; i < 2; ++i) Label6[i].set_holder(&Frame1);
  File1.set_pattern(motif_fichiers_form7);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) { bascule(i); };
  Label5.on_click = [this](int i) { bascule(i); };
  // The caption beside the separators closes the chooser with no path, as "Annuler" does.
  Label4.on_click = [this] { annule(); };
  // Ignored while suit_dossier_ is set: the list is then being moved to match the tree, not by the
  // user.
  Drive1.on_click = [this] {
    if (!suit_dossier_ && Drive1.list_index() >= 0) va_au_dossier(Drive1.list(Drive1.list_index()));
  };
  Dir1.on_dbl_click = [this] {
    if (Dir1.list_index() < 0) return;
    std::filesystem::path ici = std::filesystem::path(Dir1.path()).lexically_normal();
    // A normalised path may keep its last slash, and the parent of "/home/a/" is "/home/a", the
    // same folder. Dropping the slash first lets ".." lead to "/home"; the root itself is left as
    // it is.
    if (!ici.has_filename() && ici.has_parent_path() && ici != ici.root_path()) ici = ici.parent_path();
    const std::string choisi = Dir1.list(Dir1.list_index());
    va_au_dossier((choisi == dossier_parent_form7 ? ici.parent_path() : ici / choisi).string());
  };
  Dir1.on_change = [this] { suit_dossier(); };
  File1.on_click = [this] {
    if (!File1.file_name().empty()) Text2.set_text(File1.file_name());
  };
}

// The drive list shows the drive that holds `dossier`: the longest root it starts with.
void Form7::montre_lecteur(const std::string& dossier) {
  int lecteur = -1;
  for (int i = 0; i < Drive1.list_count(); ++i)
    if (txt::starts_with(dossier, Drive1.list(i)) &&
        (lecteur < 0 || txt::len(Drive1.list(i)) > txt::len(Drive1.list(lecteur))))
      lecteur = i;
  if (lecteur < 0 || lecteur == Drive1.list_index()) return;
  suit_dossier_ = true;
  Drive1.pick(lecteur);
  suit_dossier_ = false;
}

// The folder of the tree shown in the file list and the folder box.
void Form7::suit_dossier() {
  const std::filesystem::path ici = std::filesystem::path(Dir1.path()).lexically_normal();
  // Runs from the end because a removal shifts the entries after it. The test also takes out a
  // ".." added by an earlier pass, so it is not doubled.
  for (int i = Dir1.list_count() - 1; i >= 0; --i)
    if (txt::left(Dir1.list(i), 1) == ".") Dir1.remove_item(i);  // hidden folders
  // The tree lists subfolders only: an entry leads back up.
  if (ici.has_relative_path() && ici.relative_path() != ".") Dir1.add_item(dossier_parent_form7, 0);
  File1.set_path(Dir1.path());
  Text1.set_text(txt::trim(Dir1.path()));
  montre_lecteur(Dir1.path());
}

bool Form7::va_au_dossier(const std::string& dossier) {
  if (!est_dossier(dossier)) return false;
  // For the folder already shown, the refresh is followed by a direct call; for another one the
  // work is left to Dir1.on_change, which calls suit_dossier.
  if (Dir1.path() == dossier) {
    Dir1.refresh();
    suit_dossier();
  } else {
    Dir1.set_path(dossier);
  }
  return true;
}

void Form7::load() {
  X_CAIS_22::place_cadre_habillage(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  for (const char* b : {"000:016:Bureau", "001:124:Valider", "002:129:Annuler", "003:029:Export", "004:017:Telech.",
                        "005:018:Docs"})
    bouton_prog::affiche_bouton_prog(*this, b);

  if (Combo1.list_count() == 0)
    for (const char* s : separateurs) Combo1.add_item(s);
  suit_dossier_ = true;
  Drive1.refresh();
  suit_dossier_ = false;
  File1.set_pattern(motif_fichiers_form7);
  Combo1.pick(0);

  // The tree starts on the desktop; the last path of this export then takes its place.
  Text1.set_text("");
  Text2.set_text("");
  va_au_dossier(bureau());
  // Emptied again after the move to the desktop filled it, so that the test at the end of load can
  // tell that no folder was restored.
  Text1.set_text("");
  const std::string chemin = txt::trim(Module1::lit_reglage_local(*protocole.cle));
  // The cut keeps the slash with the folder: "/home/a/x.txt" has its last one at 8, giving
  // "/home/a/" and "x.txt". If that folder is gone the tree stays where it was, but Text1 still
  // shows the remembered folder.
  if (int p = txt::instr_rev(chemin, "/"); p > 0) {
    const std::string dossier = txt::left(chemin, p);
    va_au_dossier(dossier);
    Text1.set_text(dossier);
    Text2.set_text(txt::mid(chemin, p + 1));
  }
  if (txt::trim(Text2.text()).empty()) Text2.set_text(*protocole.nom_defaut);
  if (txt::trim(Text2.text()).empty()) Text2.set_text("Export.txt");

  std::string format = CAISSE::lit_parametre_local(fiche_format_export);
  // A record without the "#P#" mark is taken as never set and is replaced by tab, no quotes, no
  // title line. Characters 4, 5 and 6 hold these three choices in that order.
  if (txt::left(format, 3) != "#P#") {
    format = txt::pad_right("#P#\t 0", 20);
    CAISSE::ecrit_parametre_local(fiche_format_export, format);
  }
  const std::string sep = txt::mid(format, 4, 1);
  for (int i = 0; i < 3; ++i)
    if (sep == std::string(1, caracteres_separateurs[i])) Combo1.pick(i);
  Check1.set_value(txt::mid(format, 5, 1) == "\"" ? ui::vbChecked : ui::vbUnchecked);
  Check2.set_value(txt::mid(format, 6, 1) == "1" ? ui::vbChecked : ui::vbUnchecked);
  affiche_oui();

  if (txt::trim(Text1.text()).empty()) {
    Text1.set_text(bureau());
    File1.set_path(bureau());
  }
}

void Form7::affiche_oui() {
  oui[0].set_picture(images::coche(Check1.value() == ui::vbChecked));
  oui[1].set_picture(images::coche(Check2.value() == ui::vbChecked));
}

// Check1 and Check2 are hidden but hold the state; the oui pictures are only drawn from them,
// hence the redraw after each change.
void Form7::bascule(int i) {
  ui::CheckBox& c = i == 0 ? Check1 : Check2;
  c.set_value(c.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
  affiche_oui();
}

void Form7::bouton(int i) {
  switch (i) {
    case 0:  // the desktop in the folder box and the file list; the tree stays
      Text1.set_text(bureau());
      File1.set_path(bureau());
      break;
    case 1: valide(); break;
    case 2: annule(); break;
    case 3: choisit_format_excel(); break;
    case 4: va_au_dossier(revenddddd::dossier_telechargements()); break;
    case 5: va_au_dossier(revenddddd::dossier_special(revenddddd::dossier_documents)); break;
    default: break;
  }
}

// Only a name of four characters or more is rewritten, since its last four are cut off as the
// ending: "Export.txt" becomes "export.xls". The title line option keeps its value.
void Form7::choisit_format_excel() {
  const std::string nom = txt::trim(Text2.text());
  if (nom.empty()) return;
  Combo1.pick(1);
  Check1.set_value(ui::vbUnchecked);
  affiche_oui();
  if (txt::len(nom) >= 4) Text2.set_text(txt::left(txt::lcase(nom), txt::len(nom) - 4) + ".xls");
}

void Form7::valide() {
  std::string nom = txt::trim(Text2.text());
  // The ending is compared in lower case, so "LISTE.TXT" gets no second one. nom_fichier_valide
  // runs after the ending is added, and Text2 shows its result.
  const std::string fin = txt::len(nom) >= 4 ? txt::right(txt::lcase(nom), 4) : "";
  if (fin != ".txt" && fin != ".xls") nom += ".txt";
  nom = tableau_module::nom_fichier_valide(nom);
  Text2.set_text(nom);

  // With no entry chosen the index is -1 and the tab is used.
  const int s = Combo1.list_index();
  std::string format = "#P#";
  format += caracteres_separateurs[s >= 0 && s < 3 ? s : 0];
  format += Check1.value() == ui::vbChecked ? "\"" : " ";
  format += Check2.value() == ui::vbChecked ? "1" : "0";
  format = txt::pad_right(format, 20);
  CAISSE::ecrit_parametre_local(fiche_format_export, format);

  std::string dossier = Text1.text();
  if (!txt::trim(dossier).empty() && txt::right(dossier, 1) != "/") dossier += "/";
  // This must stay before the layout is stored in *protocole.cle: until then that string is the
  // key under which the path is saved, afterwards it holds "#P#" and the layout.
  Module1::ecrit_reglage_local(*protocole.cle, dossier + nom);
  *protocole.chemin = dossier + nom;
  *protocole.cle = format;
  unload();
}

// Only the path is touched: nothing is saved and the key keeps its value, so the caller tells a
// cancel by the empty path.
void Form7::annule() {
  protocole.chemin->clear();
  unload();
}

void Form7::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule();
  }
}
