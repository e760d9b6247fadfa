/*
 * Edits a record file of questions through one form: loading opens the file, reads every entry and
 * fills the question list, the keyword list and a row of icon thumbnails. Record 1 is the header
 * holding the count, so entry n lives in record n + 1 throughout. The caption of `numero` is the
 * only memory of which entry is being edited; sauve() reads it back to choose the record. A new
 * entry, the test viewer and the exit all go through sauve() first and stop when it returns false.
 * Operations that hand the file to other code close it and open it again afterwards.
 */
#include "settings/shell/cre_bible.h"

#include <algorithm>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/maintenance/bible.h"
#include "common/maintenance/bible_base.h"
#include "common/peripherals/icc.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurCreBible = 15000, kHauteurCreBible = 10920;
constexpr int kGaucheVignettesCreBible = 1500, kPasVignettesCreBible = 600;
constexpr ui::Colour kRougeClairCreBible = ui::rgb(255, 192, 192);
constexpr ui::FontDef kPoliceCreBible{"Arial", 12};
constexpr ui::FontDef kGrasCreBible{"Arial", 12, true};
constexpr ui::Style kLibelleCreBible{.transparent = true};
constexpr ui::Style kCentreCreBible{.alignment = ui::vbCenter};

// Static because the form keeps a view of its table: a local vector would be gone while the
// controls still refer to it. It is a vector and not a constexpr array so that the frame's places
// can be appended.
const std::vector<ControlDef>& table_cre_bible() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"List1", 0, Kind::list_box, 480, 480, 5160, 8880, "", kPoliceCreBible, "", {.sorted = true}},
        {"Label1", 0, Kind::label, 480, 9480, 1800, 360, " Nb de lignes", kGrasCreBible, "", kLibelleCreBible},
        {"Label2", 0, Kind::label, 2340, 9480, 1200, 360, "0", kGrasCreBible, "", kLibelleCreBible},
        {"Frame1", 0, Kind::frame, 5880, 360, 8640, 9000, "Détail de la question", kGrasCreBible},
        {"numero", 0, Kind::label, 6120, 720, 900, 360, "000", kGrasCreBible, "", {.border_style = 1}},
        {"Label4", 0, Kind::label, 6120, 1260, 1500, 360, " Question", kPoliceCreBible, "", kLibelleCreBible},
        {"Text1", 0, Kind::text_box, 7680, 1200, 6600, 420, "", kPoliceCreBible},
        {"Label5", 0, Kind::label, 6120, 1800, 1500, 360, " Question", kPoliceCreBible, "", kLibelleCreBible},
        {"Text2", 0, Kind::text_box, 7680, 1740, 6600, 2640, "", kPoliceCreBible, "",
         {.multi_line = true, .scroll_bars = 2}},
        {"Label6", 0, Kind::label, 6120, 4560, 1500, 360, " Important", kPoliceCreBible, "", kLibelleCreBible},
        {"Text3", 0, Kind::text_box, 7680, 4500, 6600, 1260, "", kPoliceCreBible, "", {.multi_line = true}},
        {"Label7", 0, Kind::label, 6120, 5940, 1500, 360, " Mots Clés", kPoliceCreBible, "", kLibelleCreBible},
        {"Text4", 0, Kind::text_box, 7680, 5880, 6600, 420, "", kPoliceCreBible},
        {"List2", 0, Kind::list_box, 7680, 6420, 3000, 1800, "", kPoliceCreBible},
        {"Label8", 0, Kind::label, 10920, 6420, 840, 360, "Icône", kPoliceCreBible, "", kLibelleCreBible},
        {"Text5", 0, Kind::text_box, 10920, 6840, 720, 420, "", kPoliceCreBible, "", kCentreCreBible},
        {"Image1", 0, Kind::image, 11760, 6660, 720, 720, "", {}, "", {.stretch = true}},
        {"Label9", 0, Kind::label, 12600, 6420, 1680, 360, "Illustration", kPoliceCreBible, "", kLibelleCreBible},
        {"Text6", 0, Kind::text_box, 12600, 6840, 720, 420, "", kPoliceCreBible, "", kCentreCreBible},
        {"Image2", 0, Kind::image, 13440, 6660, 840, 840, "", {}, "", {.stretch = true}},
        {"Command1", 0, Kind::button, 6120, 8520, 2700, 555, "Valider les modifications", kPoliceCreBible},
        {"Command4", 0, Kind::button, 8940, 8520, 1800, 555, "Nouvelle Ligne", kPoliceCreBible},
        {"Command5", 0, Kind::button, 10860, 8520, 1500, 555, "Test Bible", kPoliceCreBible},
        {"Command2", 0, Kind::button, 3720, 9420, 2040, 555, "Importe img_100", kPoliceCreBible},
        {"Command3", 0, Kind::button, 6120, 9420, 2040, 555, "Export img_100", kPoliceCreBible},
        {"Command6", 0, Kind::button, 13200, 9420, 1320, 555, "Fin", kGrasCreBible},
        {"vignette", 0, Kind::image, kGaucheVignettesCreBible, 10080, 540, 540, "", {}, "",
         {.visible = false, .stretch = true}},
    };
    X_CAIS_22::ajoute_places_cadre(v);
    return v;
  }();
  return t;
}

}  // namespace

cre_bible::cre_bible() : ui::Form("cre_bible") {
  List1.on_dbl_click = [this] {
    // The list is sorted, so a row's position says nothing about its entry; the number comes from
    // the item data.
    if (List1.list_index() >= 0) edite(List1.item_data(List1.list_index()));
  };
  List2.on_dbl_click = [this] {
    if (List2.list_index() < 0) return;
    const std::string mot = List2.list(List2.list_index());
    // Keywords are appended with a comma: "vente" in the box and a double click on "ticket" give
    // "vente,ticket". A box holding only spaces is replaced, which avoids a leading comma.
    Text4.set_text(txt::trim(Text4.text()).empty() ? mot : Text4.text() + "," + mot);
  };
  vignette.on_click = [this](int k) { clic_vignette(k); };
  Command1.on_click = [this] { valide_modifications(); };
  Command2.on_click = [this] { importe(); };
  Command3.on_click = [this] { exporte(); };
  Command4.on_click = [this] { nouvelle_ligne(); };
  Command5.on_click = [this] { test_bible(); };
  Command6.on_click = [this] { fin(); };
}

void cre_bible::load() {
  set_caption("Création de la bible");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font({"Arial", 12});
  apply(table_cre_bible());
  // Size before centring, which works from the form's dimensions.
  move(left(), top(), kLargeurCreBible, kHauteurCreBible);
  // Centred in the work area, as every dialog opens; it fills nearly all its height.
  etape([this] { gesecra::centre_premier_plan(*this); });
  etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  init_bible_99();
  charge();
}

// Closes the file however the form is unloaded; the cancel argument is left untouched, so the
// unload is never vetoed here.
void cre_bible::unload_event(int&) { fichier_.close(); }

// Used at opening, after each successful save and after an import, so the lists are always rebuilt
// from what the file holds.
void cre_bible::charge() {
  ouvre_bible_99();
  lit_bible_wdo();
}

void cre_bible::ouvre_bible_99() {
  if (!bible_base::ouvre(fichier_, bible_base::chemin_base()))
    boite_message::message("La bible « " + bible_base::chemin_base() + " » ne peut pas être ouverte : " +
                           fichier_.error());
}

void cre_bible::init_bible_99() { tampon_ = enr_memo_long{}; }

// Rebuilds the count, both lists and the thumbnails in one pass over the file. It runs again on
// the same form, so whatever an earlier pass left must be cleared, reused or hidden.
void cre_bible::lit_bible_wdo() {
  int n = 0;
  etape([&] {
    n = bible_base::nombre(fichier_);
    Label2.set_caption(std::to_string(n));
  });
  // The three filler characters put the code of thumbnail k at position 4 * k, counted from 1.
  // With icons 12 and 45 the string becomes "xxx012|045|": thumbnail 1 reads from position 4,
  // thumbnail 2 from position 8.
  icones_ = "xxx";
  int k = 0;
  std::vector<std::string> vus;
  List2.clear();
  List1.clear();
  // A count beyond the records present (a damaged header, a new line not saved yet) lists the
  // records there are.
  for (int i = 1; i <= n && i + 1 <= fichier_.count(); ++i) {
    const std::string texte = txt::trim(enr_memo_long::read(fichier_, i + 1).texte);
    etape([&] {
      List1.add_item(bible_base::valeur(texte, 'Q'));
      // new_index() gives the row where the sorted insertion really landed, so it must be read
      // straight after add_item.
      List1.set_item_data(List1.new_index(), i);
    });
    etape([&] {
      const std::string code = txt::zeros(bible_base::numero(texte, 'I'), 3) + "|";
      // Leaves this step only, not the loop: the keywords of an entry whose icon is already known
      // are still collected below.
      if (txt::instr(icones_, code) > 0) return;
      icones_ += code;
      ++k;
      // Thumbnails made by an earlier pass are reused; only missing indexes are created.
      if (!vignette.exists(k)) vignette.load(k);
      ui::Image& v = vignette[k];
      // The first thumbnail stands at 1500 + 600 = 2100, the third at 3300; the template keeps
      // index 0 and supplies the height on the page.
      v.move(kGaucheVignettesCreBible + kPasVignettesCreBible * k, vignette[0].top());
      v.set_visible(true);
      v.set_picture(bible::icone(bible_base::numero(texte, 'I')));
    });
    for (const std::string& mot : bible_base::mots_cles(texte)) {
      // Exact comparison, so two spellings differing in case are listed as two keywords.
      if (std::find(vus.begin(), vus.end(), mot) != vus.end()) continue;
      vus.push_back(mot);
      List2.add_item(mot);
    }
  }
  // Thumbnails of a former, larger base are put away.
  for (int j = k + 1; vignette.exists(j); ++j) vignette[j].set_visible(false);
}

void cre_bible::vide_zones() {
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5}) t->set_text("");
}

void cre_bible::edite(int n) {
  vide_zones();
  Command1.set_back_colour(kRougeClairCreBible);
  numero.set_caption(txt::zeros(n, 3));
  const bible_base::Saisie s = bible_base::decompose(enr_memo_long::read(fichier_, n + 1).texte);
  Text1.set_text(s.question);
  Text2.set_text(s.reponse);
  Text3.set_text(s.note);
  Text4.set_text(s.mots_cles);
  // The blank picture goes in first, so the previous entry's icon does not linger if the new one
  // cannot be loaded.
  Image1.set_picture(ressources().vide.picture());
  Text5.set_text(s.icone);
  etape([&] { Image1.set_picture(bible::icone(static_cast<int>(txt::val(s.icone)))); });
  Image2.set_picture(ressources().vide.picture());
  Text6.set_text(s.illustration);
  if (!s.illustration.empty())
    etape([&] { Image2.set_picture(bible::image_illustration(static_cast<int>(txt::val(s.illustration)))); });
}

// True means the caller may go on, either because the entry was written or because none was open.
// False means a message was shown and the boxes still hold the text, so callers must not clear or
// close them.
bool cre_bible::sauve() {
  const int n = static_cast<int>(txt::val(numero.caption()));
  // "000" reads as 0: no entry is being edited, and record 1, the header, must not be overwritten
  // with a question.
  if (n == 0) return true;
  const bible_base::Saisie s{Text1.text(), Text2.text(), Text3.text(), Text4.text(), Text5.text(), Text6.text()};
  const std::string refus = bible_base::refus_saisie(s);
  if (!refus.empty()) {
    boite_message::message(refus);
    return false;
  }
  // The record is read back first so that only its text changes and its other fields are kept.
  enr_memo_long e = enr_memo_long::read(fichier_, n + 1);
  e.texte = bible_base::compose(s);
  if (!e.write(fichier_, n + 1)) {
    boite_message::message("La procédure n'a pas pu être enregistrée dans la bible : " + fichier_.error());
    return false;
  }
  // Refreshes the lists without touching `numero` or the boxes, so the same entry stays open and a
  // second save rewrites the same record.
  charge();
  return true;
}

void cre_bible::valide_modifications() { sauve(); }

// Takes the code out of the icon string by position, which holds only while each code is exactly
// three characters followed by a bar.
void cre_bible::clic_vignette(int k) {
  const std::string code = txt::mid(icones_, 4 * k, 3);
  Text5.set_text(code);
  etape([&] { Image1.set_picture(bible::icone(static_cast<int>(txt::val(code)))); });
}

// Reserves the number in the header at once, while the entry's own record is written only by the
// next save. From a count of 120, the header becomes 121, the box shows "121" and the text will go
// to record 122.
void cre_bible::nouvelle_ligne() {
  if (!sauve()) return;
  enr_memo_long entete = enr_memo_long::read(fichier_, 1);
  ++entete.nombre;
  // The incremented header is a local copy: when the write is refused, the box and the entry shown
  // stay as they were.
  if (!entete.write(fichier_, 1)) {
    boite_message::message("La nouvelle ligne n'a pas pu être ajoutée à la bible : " + fichier_.error());
    return;
  }
  init_bible_99();
  numero.set_caption(txt::zeros(entete.nombre, 3));
  vide_zones();
}

void cre_bible::test_bible() {
  if (!sauve()) return;
  // The viewer runs with this form's file closed; show_modal() returns once it is dismissed, and
  // only then is the file opened again. The request text has to be set before that call.
  fichier_.close();
  g.texte_travail = bible::demande_test;
  ui::the<bible>().show_modal();
  ouvre_bible_99();
}

void cre_bible::importe() {
  boite_message::message("ON|Confirme l'importation du fichier img_100 dans bible.wdo ?", 4);
  if (g.msg_reponse != 6) return;
  // The import works from the path, not from the open file, so this form lets go of it first.
  // charge() then runs even after an error, otherwise the form would be left with a closed file.
  fichier_.close();
  const bible_base::Compte c = bible_base::importe(bible_base::chemin_base(), bible_base::chemin_echange_lu());
  if (!c.erreur.empty()) boite_message::message(c.erreur);
  charge();
}

void cre_bible::exporte() {
  boite_message::message("ON|Confirme l'exportation des questions dans kq_img_100.gif ?", 4);
  if (g.msg_reponse != 6) return;
  // Unlike the import, the export reads through the file already open, so nothing is closed or
  // reloaded.
  const bible_base::Compte c =
      bible_base::exporte(fichier_, bible_base::chemin_echange_lu(), bible_base::chemin_echange_ecrit());
  boite_message::message(c.erreur.empty() ? "Transfert terminé !" : c.erreur);
}

void cre_bible::fin() {
  // A refused or failed save keeps the form open with its text; otherwise unloading closes the
  // file.
  if (sauve()) unload();
}
