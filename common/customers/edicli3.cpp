/*
 * Shows a small dialog that asks how one selection criterion must be met and turns its text boxes
 * into a single answer string. The constructor lays the controls out from a table and wires the
 * buttons and the focus rules that keep equality and range apart. load() takes the row out of
 * g.titre_dialogue and prefills the boxes, so that global must be set before the form loads.
 * Validating passes the boxes through reponse() into g.texte_travail and closes the form;
 * cancelling closes it with that global empty.
 */
#include "common/customers/edicli3.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Button backgrounds and pictures start hidden and stretch to the size given in the table.
constexpr ui::Style kFaceEdicli3{.visible = false, .stretch = true};
constexpr ui::Style kLegendeEdicli3{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kTexteEdicli3{.transparent = true, .word_wrap = true};

// The table is built once, on the first call, and the same vector is returned by reference
// afterwards. Positions and sizes are left, top, width and height; each button's picture and
// caption lie inside its 1095 by 1095 background.
const std::vector<ControlDef>& table_edicli3() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f{"Arial", 9.75, true};
    std::vector<ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    const std::vector<ControlDef> c = {
        {"Label1", 0, Kind::label, 540, 540, 6360, 420, "Conditions de sélection", {"Arial", 14.25, true}, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"Label2", 0, Kind::label, 540, 1080, 6360, 540,
         "Pour que la fiche du clients soit sélectionée dans la liste la valeur de :", f, "", kTexteEdicli3},
        {"Label3", 0, Kind::label, 540, 1800, 1200, 300, "La zone :", f, "", kTexteEdicli3},
        {"Label4", 0, Kind::label, 1800, 1800, 5100, 300, "", f, "", kTexteEdicli3},
        {"Label5", 0, Kind::label, 540, 2490, 2700, 300, "Doit être égale à : ", f, "", kTexteEdicli3},
        {"Text1", 0, Kind::text_box, 3300, 2460, 3465, 360, "", f},
        {"Label10", 0, Kind::label, 540, 3000, 6360, 300, "ou", f, "", {.alignment = ui::vbCenter, .transparent = true}},
        {"Label11", 0, Kind::label, 540, 3510, 2700, 300, "Doit être différente de :", f, "", kTexteEdicli3},
        {"Text4", 0, Kind::text_box, 3300, 3480, 3465, 360, "", f},
        {"Label8", 0, Kind::label, 540, 4080, 6360, 300, "ou", f, "", {.alignment = ui::vbCenter, .transparent = true}},
        {"Label7", 0, Kind::label, 540, 4710, 2700, 300, "Doit être comprise entre ", f, "", kTexteEdicli3},
        {"Text2", 0, Kind::text_box, 3300, 4680, 3465, 360, "", f},
        {"Label6", 0, Kind::label, 2700, 5250, 540, 300, "et", f, "", kTexteEdicli3},
        {"Text3", 0, Kind::text_box, 3300, 5220, 3465, 360, "", f},
        {"Label9", 0, Kind::label, 1740, 6480, 3600, 600, "Annuler ce critère pour la sélection ", f, "",
         kTexteEdicli3},
        {"bt_prog", 0, Kind::image, 5790, 6300, 1095, 1095, "", {}, "", kFaceEdicli3},
        {"im_prog", 0, Kind::image, 6090, 6390, 495, 495, "", {}, "", kFaceEdicli3},
        {"li_prog", 0, Kind::label, 5820, 6990, 1065, 255, "", f, "", kLegendeEdicli3},
        {"bt_prog", 1, Kind::image, 540, 6300, 1095, 1095, "", {}, "", kFaceEdicli3},
        {"im_prog", 1, Kind::image, 840, 6390, 495, 495, "", {}, "", kFaceEdicli3},
        {"li_prog", 1, Kind::label, 570, 6990, 1065, 255, "", f, "", kLegendeEdicli3},
    };
    v.insert(v.end(), c.begin(), c.end());
    return v;
  }();
  return t;
}

// A box holding just blanks counts as empty, the same test reponse() applies, so stray spaces do
// not wipe the other boxes.
bool rempli_edicli3(const ui::TextBox& b) { return !txt::trim(b.text()).empty(); }

}  // namespace

edicli3::edicli3() : ui::Form("edicli3") {
  set_caption("Form3");
  set_border_style(0);
  move(left(), top(), 7440, 8250);
  apply(table_edicli3());
  // Background and caption share this handler, so a click on either does the same: index 0
  // validates, index 1 cancels.
  auto bouton = [this](int i) {
    if (i == 0) valide_condition();
    else if (i == 1) annule_condition();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Text1.on_lost_focus = [this] {
    if (!rempli_edicli3(Text1)) return;
    Text2.set_text("");
    Text3.set_text("");
  };
  // A filled bound empties the equality box. Since reponse() looks at equality first, a value left
  // there would hide the range just typed.
  auto borne = [this](const ui::TextBox& b) {
    if (rempli_edicli3(b)) Text1.set_text("");
  };
  Text2.on_lost_focus = [this, borne] { borne(Text2); };
  Text3.on_lost_focus = [this, borne] { borne(Text3); };
}

void edicli3::load() {
  // Any way out but "Valider" answers "no condition": the caller never reads an older answer.
  g.texte_travail.clear();
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  // Each cell ends at a "|", and text after the last one is dropped. "Solde|x|10|50|>|" gives five
  // cells, of which the name, 10 and 50 are used here. At most ten cells are read.
  std::vector<std::string> parties;
  std::string reste = g.titre_dialogue;
  for (size_t p = reste.find('|'); p != std::string::npos && parties.size() < 10; p = reste.find('|')) {
    parties.push_back(reste.substr(0, p));
    reste = reste.substr(p + 1);
  }
  // The row is consumed here, so a later load does not pick up the same text again.
  g.titre_dialogue.clear();
  // Padding to four cells keeps the indexes 0 to 3 below valid even when the row is empty or
  // short.
  parties.resize(std::max<size_t>(parties.size(), 4));
  Label4.set_caption(parties[0]);
  Text1.set_text("");
  Text2.set_text("");
  Text3.set_text("");
  Text4.set_text("");
  // A second value means a range: 10 and 50 go to the two bounds. Without one, the first value
  // goes to the equality box.
  if (txt::trim(parties[3]).empty()) {
    Text1.set_text(parties[2]);
  } else {
    Text2.set_text(parties[2]);
    Text3.set_text(parties[3]);
  }
  etapes::etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
}

std::string edicli3::reponse(const std::string& egal, const std::string& different, const std::string& bas,
                             const std::string& haut) {
  // The first filled box in this order decides and the rest are ignored: "5" with a difference of
  // "8" answers "5".
  if (!txt::trim(egal).empty()) return txt::trim(egal);
  if (!txt::trim(different).empty()) return "§" + txt::trim(different);
  if (txt::trim(bas).empty() && txt::trim(haut).empty()) return "";
  // One bound may be missing, but the "|" stays so the answer still reads as a range: a low bound
  // of 10 alone gives "10|".
  return txt::trim(bas) + "|" + txt::trim(haut);
}

void edicli3::valide_condition() {
  // The answer is stored before unload(), while the boxes still hold their text.
  g.texte_travail = reponse(Text1.text(), Text4.text(), Text2.text(), Text3.text());
  unload();
}

void edicli3::annule_condition() {
  g.texte_travail.clear();
  unload();
}
