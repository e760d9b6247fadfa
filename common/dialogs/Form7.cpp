#include "common/dialogs/Form7.h"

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
constexpr char caracteres_separateurs[] = {'\t', ',', ';'};

constexpr ui::FontDef kTitre{"Arial", 14, true};
constexpr ui::FontDef kTexteForm7{"Arial", 9.75, true};
constexpr ui::FontDef kChamp{"Arial", 12};
constexpr ui::Style kFaceForm7{.visible = false, .stretch = true};
constexpr ui::Style kLegendeForm7{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kCache{.visible = false};

constexpr ui::ControlDef kControlsForm7[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480},
    {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480},
    {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 600, 480, 7800, 375, "Nom du fichier Export", kTitre},
    {"Label2", 0, Kind::label, 600, 1080, 7800, 255, "Nom du repertoire", kTexteForm7},
    {"Text1", 0, Kind::text_box, 600, 1380, 7800, 405, "", kChamp},
    {"Label3", 0, Kind::label, 600, 1920, 7800, 255, "Nom du Fichier", kTexteForm7},
    {"Text2", 0, Kind::text_box, 600, 2220, 7800, 405, "", kChamp},
    {"Label4", 0, Kind::label, 600, 2760, 3000, 255, "Séparateur de zones", kTexteForm7},
    {"Combo1", 0, Kind::combo_box, 3720, 2715, 4680, 405, "", kChamp},
    {"Check1", 0, Kind::check_box, 0, 0, 0, 0, "", {}, "", kCache},
    {"Check2", 0, Kind::check_box, 0, 0, 0, 0, "", {}, "", kCache},
    {"oui", 0, Kind::image, 600, 3300, 1125, 300, "", {}, "", {.stretch = true}},
    {"Label5", 0, Kind::label, 1860, 3330, 6540, 255, "Mettre les zones entre guillemets", kTexteForm7},
    {"oui", 1, Kind::image, 600, 3720, 1125, 300, "", {}, "", {.stretch = true}},
    {"Label5", 1, Kind::label, 1860, 3750, 6540, 255, "La première ligne comporte les nom des zones", kTexteForm7},
    {"bt_prog", 0, Kind::image, 600, 4380, 1095, 1095, "", {}, "", kFaceForm7},
    {"bt_prog", 1, Kind::image, 7305, 4380, 1095, 1095, "", {}, "", kFaceForm7},
    {"bt_prog", 2, Kind::image, 6090, 4380, 1095, 1095, "", {}, "", kFaceForm7},
    {"im_prog", 0, Kind::image, 900, 4470, 495, 495, "", {}, "", kFaceForm7},
    {"im_prog", 1, Kind::image, 7605, 4470, 495, 495, "", {}, "", kFaceForm7},
    {"im_prog", 2, Kind::image, 6390, 4470, 495, 495, "", {}, "", kFaceForm7},
    {"li_prog", 0, Kind::label, 630, 5070, 1035, 255, "", kTexteForm7, "", kLegendeForm7},
    {"li_prog", 1, Kind::label, 7335, 5070, 1035, 255, "", kTexteForm7, "", kLegendeForm7},
    {"li_prog", 2, Kind::label, 6120, 5070, 1035, 255, "", kTexteForm7, "", kLegendeForm7},
};

std::string bureau() { return revenddddd::dossier_special(revenddddd::dossier_bureau); }

}  // namespace

Form7::Form7() : ui::Form("Form7") {
  set_border_style(0);
  set_width(9000);
  set_height(6000);
  set_key_preview(true);
  apply(kControlsForm7);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) { bascule(i); };
  Label5.on_click = [this](int i) { bascule(i); };
}

void Form7::load() {
  X_CAIS_22::place_cadre_habillage(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  for (const char* b : {"000:016:Bureau", "001:124:Valider", "002:129:Annuler"})
    bouton_prog::affiche_bouton_prog(*this, b);

  if (Combo1.list_count() == 0)
    for (const char* s : separateurs) Combo1.add_item(s);
  Combo1.pick(0);

  // The last path of this export: folder up to its last separator, then the file name.
  const std::string chemin = Module1::lit_reglage_local(g.format_export_ref);
  if (int p = txt::instr_rev(chemin, "/"); p > 0) {
    Text1.set_text(txt::left(chemin, p));
    Text2.set_text(txt::mid(chemin, p + 1));
  }
  if (txt::trim(Text2.text()).empty()) Text2.set_text(g.titre_dialogue);
  if (txt::trim(Text2.text()).empty()) Text2.set_text("Export.txt");

  std::string format = CAISSE::lit_parametre_local(fiche_format_export);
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

  if (txt::trim(Text1.text()).empty()) Text1.set_text(bureau());
}

void Form7::affiche_oui() {
  oui[0].set_picture(images::coche(Check1.value() == ui::vbChecked));
  oui[1].set_picture(images::coche(Check2.value() == ui::vbChecked));
}

void Form7::bascule(int i) {
  ui::CheckBox& c = i == 0 ? Check1 : Check2;
  c.set_value(c.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
  affiche_oui();
}

void Form7::bouton(int i) {
  if (i == 0) Text1.set_text(bureau());
  else if (i == 1) valide();
  else if (i == 2) annule();
}

void Form7::valide() {
  std::string nom = txt::trim(Text2.text());
  const std::string fin = txt::len(nom) >= 4 ? txt::right(txt::lcase(nom), 4) : "";
  if (fin != ".txt" && fin != ".xls") nom += ".txt";
  nom = tableau_module::nom_fichier_valide(nom);
  Text2.set_text(nom);

  const int s = Combo1.list_index();
  std::string format = "#P#";
  format += caracteres_separateurs[s >= 0 && s < 3 ? s : 0];
  format += Check1.value() == ui::vbChecked ? "\"" : " ";
  format += Check2.value() == ui::vbChecked ? "1" : "0";
  format = txt::pad_right(format, 20);
  CAISSE::ecrit_parametre_local(fiche_format_export, format);

  std::string dossier = Text1.text();
  if (!txt::trim(dossier).empty() && txt::right(dossier, 1) != "/") dossier += "/";
  Module1::ecrit_reglage_local(g.format_export_ref, dossier + nom);
  g.msg_texte = dossier + nom;
  g.format_export_ref = format;
  unload();
}

void Form7::annule() {
  g.msg_texte.clear();
  unload();
}

void Form7::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule();
  }
}
