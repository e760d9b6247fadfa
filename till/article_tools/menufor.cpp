#include "till/article_tools/menufor.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 9> kControlesMenufor{{
    {"Label1", 0, Kind::label, 240, 180, 8400, 420, "", {"Arial", 12, true}},
    {"Label2", 0, Kind::label, 240, 720, 8400, 360, "Référence de l'article ou texte du détail :", {"Arial", 10, true}},
    {"Text1", 0, Kind::text_box, 240, 1140, 5160, 420, "", {"Arial", 12, true}},
    {"Command1", 2, Kind::button, 5520, 1080, 1500, 540, "Article", {"Arial", 10, true}},
    {"Command1", 3, Kind::button, 7140, 1080, 1500, 540, "Détail", {"Arial", 10, true}},
    {"List1", 0, Kind::list_box, 240, 1800, 8400, 3600, "", {"Courier New", 10}},
    {"Command1", 4, Kind::button, 240, 5580, 1995, 615, "Retirer", {"Arial", 10, true}},
    {"Command1", 0, Kind::button, 4560, 5580, 1995, 615, "Valider", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 6645, 5580, 1995, 615, "Annuler", {"Arial", 10, true}},
}};

// Largest number of items the hand-over table can hold after its count.
constexpr int kMaxItemsMenufor = 2000;

}  // namespace

menufor::menufor() : Form("menufor") {
  move(left(), top(), 8880, 6660);
  set_caption("Composition forfaitaire");
  apply(kControlesMenufor);
  Command1.on_click = [this](int i) {
    switch (i) {
      case 0: valide(); break;
      case 1: annule(); break;
      case 2: ajoute_article(); break;
      case 3: ajoute_detail(); break;
      case 4: retire(); break;
      default: break;
    }
  };
}

std::string menufor::item_article(std::string_view designation, std::string_view reference) {
  return txt::pad_right(txt::left(designation, 40), 40) + std::string(40, ' ') +
         txt::pad_right(txt::left(txt::trim(reference), 15), 15);
}

std::string menufor::item_detail(std::string_view texte) {
  return txt::pad_right(". " + txt::left(txt::trim(texte), 18), 100) + "{N1}";
}

void menufor::load() {
  FORM31::centre_fenetre(*this);
  List1.clear();
  Text1.set_text("");
  std::string titre;
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  const int32_t menu = g.rang_article;
  if (menu >= 1 && menu + 1 <= gesart::fichier_articles().count()) {
    const enr_article a = enr_article::read(gesart::fichier_articles(), menu + 1);
    titre = txt::trim(a.designation) + "  " + formate_montant(a.prix_vente, g.format_montant) + " " + g.devise_libelle;
  }
  Label1.set_caption(titre);
  Text1.set_focus();
}

void menufor::form_key_press(int& key_ascii) {
  if (key_ascii == 13) {
    key_ascii = 0;
    ajoute_article();
  } else if (key_ascii == 27) {
    key_ascii = 0;
    annule();
  }
}

void menufor::ajoute_article() {
  const std::string reference = txt::trim(Text1.text());
  if (reference.empty()) return;
  // The lookup leaves its key in the work string; the caller's text is kept.
  const std::string travail = g.texte_travail;
  const int32_t trouve = g.article_trouve;
  const int32_t n = GES_ART::cherche_article(reference);
  g.texte_travail = travail;
  g.article_trouve = trouve;
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  if (n <= 0 || n + 1 > gesart::fichier_articles().count()) {
    boite_message::message("Article reference / code barre inconnu !");
    return;
  }
  const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  if (txt::left(a.designation, 5) == "(NUL)") {
    boite_message::message("Article reference / code barre inconnu !");
    return;
  }
  if (List1.list_count() >= kMaxItemsMenufor) return;
  List1.add_item(item_article(txt::trim(a.designation), a.reference));
  Text1.set_text("");
  Text1.set_focus();
}

void menufor::ajoute_detail() {
  const std::string texte = txt::trim(Text1.text());
  if (texte.empty() || List1.list_count() >= kMaxItemsMenufor) return;
  List1.add_item(item_detail(texte));
  Text1.set_text("");
  Text1.set_focus();
}

// Removes the selected item, or the last one when none is selected.
void menufor::retire() {
  const int n = List1.list_count();
  if (n == 0) return;
  const int i = List1.list_index();
  List1.remove_item(i >= 0 && i < n ? i : n - 1);
}

void menufor::valide() {
  for (std::string& c : g.colonnes_impression) c.clear();
  const int n = List1.list_count();
  g.colonnes_impression[0] = std::to_string(n);
  for (int k = 0; k < n; ++k) {
    const std::string item = List1.list(k);
    g.colonnes_impression[static_cast<size_t>(k) + 1] = txt::pad_right(txt::mid(item, 81, 15), 15) + item;
  }
  unload();
}

void menufor::annule() {
  for (std::string& c : g.colonnes_impression) c.clear();
  g.msg_texte.clear();
  unload();
}
