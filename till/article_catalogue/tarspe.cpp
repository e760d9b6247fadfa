/*
 * Builds and runs the dialog that edits one existing tariff row, the one numbered g.index_tarif. A
 * shared table places the controls, load fills them from g.fiche_article, the parameters and the
 * row, and both buttons end in enregistre, which checks the input and hands change_ligne the
 * changes to make. The window unloads after a successful write or on Escape, so a refused entry
 * stays on screen to be corrected. g.index_tarif and g.fiche_article must be set before the window
 * loads.
 */
#include "till/article_catalogue/tarspe.h"

#include <functional>
#include <string>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kPoliceTarspe{"Arial", 9.75, true};
constexpr ui::FontDef kChampTarspe{"Arial", 12, true};

// Built on first use and then shared by every instance, so nothing in it may depend on one window
// or one article.
const std::vector<ControlDef>& table_tarspe() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    v.push_back({"Label0", 0, Kind::label, 480, 360, 8040, 480, "Tarif spécial", {"Arial", 15.75, true}, "",
                 {.alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"Label1", 0, Kind::label, 480, 1020, 3000, 300, " Référence ou Code Barre", kPoliceTarspe, "",
                 {.transparent = true}});
    v.push_back({"Text2", 0, Kind::text_box, 480, 1320, 3000, 420, "", kChampTarspe, "", {.enabled = false, .border_style = 1}});
    v.push_back({"Text3", 0, Kind::text_box, 3600, 1320, 4920, 420, "", kChampTarspe, "", {.enabled = false, .border_style = 1}});
    v.push_back({"Label2", 0, Kind::label, 480, 1920, 3000, 300, " Prix de vente standard TTC ", kPoliceTarspe, "",
                 {.transparent = true}});
    v.push_back({"Text4", 0, Kind::text_box, 480, 2220, 3000, 420, "", kChampTarspe, "", {.enabled = false, .border_style = 1}});
    v.push_back({"Label3", 0, Kind::label, 3600, 1920, 3000, 300, " Prix TTC pour ce tarif", kPoliceTarspe, "",
                 {.transparent = true}});
    v.push_back({"Text1", 0, Kind::text_box, 3600, 2220, 3000, 420, "", kChampTarspe, "",
                 {.back = 0xFFFFFF, .border_style = 1}});
    v.push_back({"Label4", 0, Kind::label, 480, 2820, 3000, 300, " Code Tarif", kPoliceTarspe, "", {.transparent = true}});
    v.push_back({"Combo2", 0, Kind::combo_box, 480, 3120, 3000, 420, "", kChampTarspe});
    v.push_back({"Label5", 0, Kind::label, 3600, 2820, 3000, 300, " Code famille", kPoliceTarspe, "", {.transparent = true}});
    v.push_back({"Combo1", 0, Kind::combo_box, 3600, 3120, 4920, 420, "", kChampTarspe});
    v.push_back({"Label6", 0, Kind::label, 480, 3720, 8040, 480,
                 "Sélectionnez le tarif. Vous pouvez créer des codes tarifs dans le module outils, menu articles et codes "
                 "tarifs.",
                 {"Arial", 8.25, false}, "", {.transparent = true, .word_wrap = true}});
    v.push_back({"Label7", 0, Kind::label, 480, 4260, 5520, 1080,
                 "Si vous avez une TVA différente (EX:Vente emporter ou en salle)  pour le tarif vous devez l'attribuer "
                 "dans une famille avec la tva correspondante ",
                 {"Arial", 8.25, true}, "", {.fore = 0x0000C0, .transparent = true, .word_wrap = true}});
    bouton_prog::ajoute_place_bouton(v, 0, 6120, 4260);
    bouton_prog::ajoute_place_bouton(v, 1, 7440, 4260);
    // A margin inside the skin's border.
    for (ControlDef& c : v)
      if (c.name != "ccb") {
        // The shift runs once the whole list is built, button places included, so a control
        // appended after this loop would miss it. Label0, declared at 480, 360, ends up at 660,
        // 480.
        c.left += 180;
        c.top += 120;
      }
    return v;
  }();
  return t;
}

std::string montant_tarspe(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

tarspe::tarspe() : Form("tarspe") {
  set_caption("Tarif spécial");
  set_border_style(0);
  set_key_preview(true);
  move(left(), top(), 9360, 6120);
  apply(table_tarspe());
  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) efface();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void tarspe::load() {
  etapes::etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([this] { FORM31::centre_fenetre(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  etapes::etape([this] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:133:Effacer");
  });
  Combo1.clear();
  // Index i stands for letter 'A' + i and parameter 100 + i: index 2 is "C" with parameter 102.
  // The list order must stay that of `famille`, because the selected index is written to the row
  // as it is.
  for (int i = 0; i < 20; ++i)
    Combo1.add_item(std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i)));
  Combo2.clear();
  std::string alerte;
  for (const modiutarffi::Niveau& n : modiutarffi::niveaux_speciaux(&alerte)) Combo2.add_item(txt::trim(n.nom));
  if (!alerte.empty()) boite_message::message(alerte);
  const enr_article& a = g.fiche_article;
  Text2.set_text(txt::trim(a.reference));
  Text3.set_text(txt::trim(a.designation));
  Text4.set_text(montant_tarspe(a.prix_vente));
  if (!modiutarffi::fichier_tarifs_articles().is_open()) modiutarffi::ouvre_tarifs_articles();
  recfile::File& f = modiutarffi::fichier_tarifs_articles();
  enr_tarif_article t;
  // Row k is record k + 1, so row 5 needs at least 6 records. With index 0 or a row past the end,
  // `t` keeps its defaults and the form shows family A, price 0 and no name.
  if (g.index_tarif > 0 && g.index_tarif + 1 <= f.count()) t = enr_tarif_article::read(f, g.index_tarif + 1);
  // A stored family outside 0 to 19 selects nothing, which later makes "Valider" ask for one.
  Combo1.set_list_index(t.famille >= 0 && t.famille < 20 ? t.famille : -1);
  Text1.set_text(montant_tarspe(t.prix));
  Combo2.set_text(txt::trim(t.nom_tarif));
}

bool tarspe::enregistre(const std::string& nom, bool garde_famille) {
  const int famille = Combo1.list_index();
  if (!garde_famille && (famille < 0 || famille >= 20)) {
    boite_message::message("Choisissez la famille de ce tarif (elle donne son taux de TVA à la vente) !");
    return false;
  }
  // The price is checked on the erase path too, so a confirmed erase is also refused while this
  // box holds something other than a number.
  const auto prix = txt::nombre_saisi(Text1.text());
  if (!prix) {
    boite_message::message("Le prix '" + txt::trim(Text1.text()) + "' n'est pas un nombre : entrez par exemple 12.50 !");
    return false;
  }
  if (!modiutarffi::fichier_tarifs_articles().is_open()) modiutarffi::ouvre_tarifs_articles();
  // The change is applied to the row as re-read under the lock. It sets three fields and leaves
  // the rest alone, above all `suivant`, on which the article's chain depends.
  const bool ecrit = modiutarffi::change_ligne(g.index_tarif, [&](enr_tarif_article& t) {
    if (famille >= 0 && famille < 20) t.famille = static_cast<int16_t>(famille);
    t.prix = *prix;
    // Cut and padded to 15, the width of the field: "MIDI" is stored as 4 letters and 11 blanks.
    t.nom_tarif = txt::pad_right(txt::left(nom, 15), 15);
  });
  if (!ecrit)
    boite_message::message("Le tarif n'a pas pu être enregistré : le fichier des tarifs est occupé ou ne peut pas être écrit.");
  return ecrit;
}

void tarspe::valide() {
  const std::string nom = Combo2.text();
  if (txt::trim(nom).empty()) {
    boite_message::message("Choisissez le tarif spécial de cette ligne !");
    return;
  }
  if (enregistre(nom, false)) unload();
}

void tarspe::efface() {
  boite_message::message("ON|Confirmez l'effacement de ce tarif ?", 4);
  // The dialog leaves its answer in g.msg_reponse, and any value but 6 gives up before the level
  // box or the row is touched.
  if (g.msg_reponse != 6) return;
  Combo2.set_text(" ");
  if (enregistre(" ", true)) unload();
}

void tarspe::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  key_code = 0;
  unload();
}
