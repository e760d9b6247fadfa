#include "till/rentals/locadetail.h"

#include <algorithm>
#include <array>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "till/vouchers/places_boutons.h"
#include "common/keypads/calculatrice.h"
#include "till/rentals/locamodu.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kJoursLocadetail = 60;
constexpr int kDateSortieLocadetail = 93;  // the article's 10-character exit date

constexpr const char* kIntitulesLocadetail[] = {"Article", "Date de départ", "Nb de jours", "Date de retour",
                                                "Nom", "Téléphone", "Infos / Acompte", "Prix"};

constexpr auto table_locadetail = [] {
  std::array<ControlDef, 8 + 11 + 9> t{};
  size_t i = 0;
  for (int k = 0; k < 8; ++k)
    t[i++] = {"Label20", k, Kind::label, 240, 900 + 480 * k, 2100, 330, kIntitulesLocadetail[k], {"Arial", 10, true}};
  t[i++] = {"Label1", 0, Kind::label, 240, 240, 8400, 420, "", {"Arial", 14, true}};
  t[i++] = {"Label3", 0, Kind::label, 2460, 900, 6180, 330, "", {"Arial", 10, true}};
  t[i++] = {"Label8", 0, Kind::label, 2460, 1380, 2000, 330, "", {"Arial", 10}};
  t[i++] = {"Combo1", 0, Kind::combo_box, 2460, 1860, 1200, 330, "", {"Arial", 10}};
  t[i++] = {"Label11", 0, Kind::label, 2460, 2340, 2000, 330, "", {"Arial", 10}};
  t[i++] = {"Text1", 0, Kind::text_box, 2460, 2820, 6180, 360, "", {"Arial", 10}, "", {.max_length = 60}};
  t[i++] = {"Text2", 0, Kind::text_box, 2460, 3300, 3000, 360, "", {"Arial", 10}, "", {.max_length = 15}};
  t[i++] = {"Text3", 0, Kind::text_box, 2460, 3780, 6180, 360, "", {"Arial", 10}, "", {.max_length = 60}};
  t[i++] = {"Label15", 0, Kind::label, 2460, 4260, 1200, 330, "", {"Arial", 10}};
  t[i++] = {"Label16", 0, Kind::label, 3660, 4260, 1200, 330, "", {"Arial", 10}};
  t[i++] = {"Label17", 0, Kind::label, 4860, 4260, 1500, 330, "", {"Arial", 10, true}};
  for (int k = 0; k < 3; ++k)
    for (const auto& d : places_boutons::place(k, 240 + 1300 * k, 4860)) t[i++] = d;
  return t;
}();

std::string jour_locadetail(long n) { return dates::format(dates::from_day_number(n)); }

// The rental shown, re-read; its record number is g.num_location + 1.
enr_memo_court lit_locadetail() { return enr_memo_court::read(locamodu::fichier_location(), g.num_location + 1); }

}  // namespace

locadetail::locadetail() : ui::Form("locadetail") {}

void locadetail::load() {
  mode_ = g.texte_travail;
  set_caption("Fiche de location");
  set_key_preview(true);
  move(left(), top(), 8880, 6600);
  apply(table_locadetail);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
  bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  bouton_prog::affiche_bouton_prog(*this, "002:133:Effacer");
  Label1.set_caption(mode_ == "LOC"   ? "Validation d'une location"
                     : mode_ == "RET" ? "Retour de Location"
                                      : " Fiche réservation");
  const enr_article article = g.article_trouve >= 0
                                  ? enr_article::read(gesart::fichier_articles(), g.article_trouve + 1)
                                  : enr_article{};
  Label3.set_caption(txt::trim(article.designation));
  Label15.set_caption(formate_montant(article.prix_vente, g.format_montant));
  Combo1.clear();
  for (int k = 1; k <= kJoursLocadetail; ++k) Combo1.add_item(std::to_string(k));

  const enr_memo_court l = lit_locadetail();
  Text1.set_text(txt::trim(txt::mid(l.texte, 1, 60)));
  Text2.set_text(txt::trim(txt::mid(l.texte, 61, 15)));
  Text3.set_text(txt::trim(txt::mid(l.texte, 76, 60)));
  premier_jour_ = locamodu::premier_jour(l);
  Label8.set_caption(jour_locadetail(premier_jour_));
  const int jours = static_cast<int>(txt::val(txt::mid(l.zone_241, 11, 2)));
  Combo1.set_list_index(std::clamp(jours - 1, 0, kJoursLocadetail - 1));
  ajuste_retour();
  const std::string montant = txt::mid(l.texte, 140, 7);
  if (txt::val(montant) != 0) Label17.set_caption(montant + " ");

  Combo1.on_click = [this] { ajuste_retour(); };
  Label17.on_click = [this] { saisit_prix(); };
  auto bouton = [this](int i) {
    if (i == 0) valide_fiche();
    else if (i == 1) annule_fiche();
    else efface_reservation();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void locadetail::ajuste_retour() {
  const int jours = std::max(Combo1.list_index(), 0) + 1;
  Label16.set_caption(" x " + std::to_string(jours) + " = ");
  Label17.set_caption(formate_montant(jours * txt::val(Label15.caption()), g.format_montant) + " ");
  Label11.set_caption(jour_locadetail(premier_jour_ + jours));
}

void locadetail::saisit_prix() {
  boite_message::message("Modifiez le prix de location ?|" + Label17.caption(), 129);
  if (!txt::trim(g.msg_texte).empty())
    Label17.set_caption(formate_montant(txt::val(g.msg_texte), g.format_montant) + " ");
}

void locadetail::valide_fiche() {
  recfile::File& f = locamodu::fichier_location();
  auto verrou = f.lock();
  enr_memo_court l = lit_locadetail();
  std::string texte = txt::pad_right(l.texte, 200);
  auto zone = [&texte](int debut, int largeur, const std::string& valeur) {
    texte.replace(size_t(debut - 1), size_t(largeur), txt::pad_right(txt::left(valeur, largeur), largeur));
  };
  zone(1, 60, txt::trim(Text1.text()));
  zone(61, 15, txt::trim(Text2.text()));
  zone(76, 60, txt::trim(Text3.text()));
  zone(140, 7, txt::left(Label17.caption(), 7));
  if (mode_ == "LOC") zone(148, 1, "L");
  if (mode_ == "RET") zone(148, 1, "R");
  l.texte = texte;
  if (!verrou.owns() || !l.write(f, g.num_location + 1)) {
    boite_message::message("La fiche de location n'a pas pu être enregistrée !");
    return;
  }
  if (mode_ == "LOC") g.prix_impose = txt::val(Label17.caption());
  if (mode_ == "RET" && g.article_trouve >= 0) {
    recfile::File& articles = gesart::fichier_articles();
    auto verrou_articles = articles.lock();
    std::string article = articles.read(g.article_trouve + 1);
    recfile::put_text(article, kDateSortieLocadetail, 10,
                      txt::replace(jour_locadetail(locamodu::dernier_jour(l)), "-", "/"));
    if (!verrou_articles.owns() || !articles.write(g.article_trouve + 1, article))
      boite_message::message("La date de retour n'a pas pu être écrite sur la fiche article !");
  }
  g.texte_travail.clear();
  unload();
}

void locadetail::annule_fiche() {
  g.texte_travail = "#Annuler#";
  unload();
}

void locadetail::efface_reservation() {
  boite_message::message("ON|Confirmez l'effacement de la réservation ?", 4);
  if (g.msg_reponse != 6) return;
  recfile::File& f = locamodu::fichier_location();
  auto verrou = f.lock();
  enr_memo_court l = lit_locadetail();
  l.zone_253 = "A";
  if (!verrou.owns() || !l.write(f, g.num_location + 1)) {
    boite_message::message("La réservation n'a pas pu être effacée !");
    return;
  }
  unload();
}

void locadetail::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule_fiche();
  }
}
