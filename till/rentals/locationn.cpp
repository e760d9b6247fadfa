/*
 * Shows rentals in a grid, one of four lists chosen by the prefix found in g.titre_dialogue or by
 * the view kept from before. parcourt opens the file of each rental article in turn and a callback
 * puts sort keys into the hidden sorted List1; affiche_donnees then rereads the rentals in that
 * order and fills the grid. A double click passes article, rental and mode to the card through the
 * globals, then the list is built again. Since locamodu has one file open at a time, chosen by
 * g.article_trouve, the listing code borrows that global and puts it back.
 */
#include "till/rentals/locationn.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "till/rentals/locamodu.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Of the 15 columns six are shown; columns 12 and 14 have no width and carry the article and
// rental numbers that ouvre_ligne needs.
constexpr int kColonnesLocationn = 15;
constexpr int kLignesLocationn = 51;
constexpr int kLignesVisiblesLocationn = 31;
constexpr int kHauteurLigneLocationn = 540;
constexpr int kColonneArticleLocationn = 12;
constexpr int kColonneNumeroLocationn = 14;
constexpr const char* kBoutonsLocationn[] = {"000:043:Retour", "001:042:Carnet", "002:108:Fin"};
constexpr const char* kLegendesLocationn[] = {"Article réservé ", "Article en location ", "Article en Retard ",
                                              "Article Disponible "};
// Indexed by the result of etat (0 booked, 1 rented out, 2 late, 3 available), in the same order
// as the captions above, so both tables must change together.
constexpr int kIconesLocationn[] = {41, 42, 39, 67};

struct ColonneLocationn {
  const char* titre;
  int largeur;  // twips; column 3 takes what the others leave
  int alignement;
};
constexpr ColonneLocationn kColonnesVuesLocationn[] = {
    {"Date Sortie", 1500, ui::flexAlignCenterCenter},    {"Article", 4500, ui::flexAlignLeftCenter},
    {"Fam", 600, ui::flexAlignCenterCenter},             {"Nom + Coordonnées", 0, ui::flexAlignLeftCenter},
    {"Prévu", 1500, ui::flexAlignCenterCenter},          {"", 480, ui::flexAlignRightCenter}};

constexpr auto table_locationn = [] {
  // Three single controls, four picture and caption pairs, three buttons of three parts. The size
  // must follow the entries: one too many does not compile, one too few leaves an empty definition
  // at the end.
  std::array<ControlDef, 3 + 8 + 9> t{};
  size_t i = 0;
  t[i++] = {"g1", 0, Kind::grid, 120, 120, 15120, 9300, "", {"Arial", 9.75, true}};
  // Never shown: its sorting is what orders the grid, by the text of each entry.
  t[i++] = {"List1", 0, Kind::list_box, 120, 120, 3000, 1000, "", {}, "", {.visible = false, .sorted = true}};
  t[i++] = {"Label1", 0, Kind::label, 240, 10200, 10800, 300,
            "Cliquez deux fois sur la ligne à appeler pour afficher le détail.", {"Arial", 9.75, true}};
  for (int k = 0; k < 4; ++k) {
    t[i++] = {"p11", k, Kind::picture_box, 240 + 2700 * k, 9540, 480, 480, "", {}, "", {.border_style = 0}};
    t[i++] = {"Label3", k, Kind::label, 840 + 2700 * k, 9630, 2040, 300, kLegendesLocationn[k], {"Arial", 9.75, true}};
  }
  for (int k = 0; k < 3; ++k) {
    // The third button stands apart: the left edges are 11160, 12420 and 13920.
    const int gauche = k == 2 ? 13920 : 11160 + 1260 * k;
    t[i++] = {"bt_prog", k, Kind::image, gauche, 9540, 1095, 1095, "", {}, "", {.visible = false, .stretch = true}};
    t[i++] = {"im_prog", k, Kind::image, gauche + 300, 9630, 495, 495, "", {}, "", {.visible = false, .stretch = true}};
    t[i++] = {"li_prog", k, Kind::label, gauche + 30, 10230, 1035, 255, "", {"Arial", 9.75, true}, "",
              {.visible = false, .alignment = ui::vbCenter, .transparent = true}};
  }
  return t;
}();

std::string jour_locationn(long n) { return dates::format(dates::from_day_number(n)); }

// The article's designation, 40 characters, as the sort keys take it.
std::string designation_locationn(const enr_article& a) { return txt::pad_right(txt::left(a.designation, 40), 40); }

}  // namespace

locationn::locationn() : ui::Form("locationn") {
  set_caption("Gestion des Locations");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_locationn);
  // Picture and caption call the same handler, so a click on the text laid over the button works
  // as well.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_dbl_click = [this] { ouvre_ligne(g1.row()); };
}

void locationn::load() {
  // Lets the form see Escape before the control that has the focus does.
  set_key_preview(true);
  // Cleared before ouverture, which keeps the former view when g.titre_dialogue brings no prefix.
  vue_.clear();
  mode_carte_.clear();
  article_ = 0;
  client_.clear();
  ouverture();
}

// Runs at loading, after each card and from two of the buttons. The view, article and customer
// live in members so that coming back from a card shows the same list again.
void locationn::ouverture() {
  for (const char* b : kBoutonsLocationn) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (int k = 0; k < 4; ++k) etape([&] { p11[k].set_picture(ressources().p11[kIconesLocationn[k]].picture()); });
  const std::string m = g.titre_dialogue + "  ";
  if (txt::starts_with(m, "|C|")) {
    // What follows the three-character prefix names the view: "|C|CARN" gives "CARN", the bookings
    // of the day.
    vue_ = txt::trim(txt::mid(m, 4));
    article_ = 0;
  } else if (txt::starts_with(m, "|F|")) {
    // "|F|37" limits the list to article 37.
    article_ = static_cast<int32_t>(txt::val(txt::mid(m, 4)));
    vue_ = "UNIC";
  } else if (txt::starts_with(m, "|N|")) {
    // The customer code starts at character 10 of the title, not right after the prefix. It is
    // brought to exactly 15 characters because liste_locations compares it whole with the padded
    // code of each rental.
    client_ = txt::pad_right(txt::left(txt::mid(g.titre_dialogue, 10), 15), 15);
    vue_ = "CLIENT";
  }
  // The request is used once; the next call without a new one then falls back on vue_.
  g.titre_dialogue.clear();
  if (vue_ == "CARN") {
    carnet_jour();
  } else if (vue_ == "UNIC") {
    liste_locations();
  } else if (vue_ == "CLIENT") {
    // Must come after the loop above, which has just shown these two buttons.
    for (const char* b : {"000", "001"}) etape([&] { bouton_prog::cache_bouton_prog(*this, b); });
    liste_locations();
  } else {
    loc_encours();
  }
}

void locationn::parcourt(const std::function<void(int32_t, const std::string&)>& fait) {
  List1.clear();
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  // The header's count, held to the records really present, so that no article is read past the
  // end of the file.
  const int32_t nombre = std::min<long>(enr_article::read(articles, 1).nb_fiches, articles.count() - 1);
  const int32_t garde = g.article_trouve;
  // With article_ at 37 the loop runs for 37 alone, or not at all if there are fewer articles;
  // with 0 it runs from 1 to the last.
  for (int32_t i = article_ > 0 ? article_ : 1; i <= (article_ > 0 ? std::min(article_, nombre) : nombre); ++i) {
    const enr_article a = enr_article::read(articles, i + 1);
    const enr_article_ext e = enr_article_ext::read(complements, i + 1);
    // A rental article has "location", in either case, at characters 201 to 208 of its complement;
    // a reference starting with "(NUL)" is passed over.
    if (txt::lcase(txt::mid(e.zone_complement, 201, 8)) != "location" || txt::starts_with(a.reference, "(NUL)"))
      continue;
    // A reference that cannot name a file is left out of the lists without a word for each.
    if (GES_ART::nom_fichier_reference("P_", a.reference, ".wdd").empty()) continue;
    // ouvre_location takes its article from this global. `fait` is then called with that article's
    // file open and can use fichier_location() directly.
    g.article_trouve = i;
    if (!locamodu::ouvre_location()) continue;
    fait(i, designation_locationn(a));
  }
  g.article_trouve = garde;
}

void locationn::loc_encours() {
  parcourt([&](int32_t i, const std::string& designation) {
    recfile::File& f = locamodu::fichier_location();
    const int32_t nombre = std::min<long>(enr_memo_court::read(f, 1).numero, f.count() - 1);
    for (int32_t n = 1; n <= nombre; ++n) {
      const enr_memo_court l = enr_memo_court::read(f, n + 1);
      // Only a rental that is out ("L") and not erased counts. The first one found ends the
      // search, so an article gives one line at most.
      if (locamodu::lit_zone(l, locamodu::zone::statut_location) != "L" || l.zone_253 == "A") continue;
      // The text before "||" sorts the list and the rental's rank follows it: rental 3 ends in
      // "||3", which affiche_donnees reads back.
      List1.add_item(designation + "||" + std::to_string(n));
      // In a sorted list the new entry can land anywhere; new_index tells where, so that the
      // article number goes with its own line.
      List1.set_item_data(List1.new_index(), i);
      break;
    }
  });
  affiche_donnees();
}

void locationn::carnet_jour() {
  const long aujourdhui = dates::day_number(dates::now().date);
  parcourt([&](int32_t i, const std::string& designation) {
    recfile::File& f = locamodu::fichier_location();
    const int32_t nombre = std::min<long>(enr_memo_court::read(f, 1).numero, f.count() - 1);
    for (int32_t n = 1; n <= nombre; ++n) {
      const enr_memo_court l = enr_memo_court::read(f, n + 1);
      // The period must include today, both end days counted. The status is not looked at, and the
      // first match is the article's only line.
      if (locamodu::premier_jour(l) > aujourdhui || locamodu::dernier_jour(l) < aujourdhui || l.zone_253 == "A")
        continue;
      List1.add_item(designation + txt::zeros(locamodu::premier_jour(l), 5) + "||" + std::to_string(n));
      List1.set_item_data(List1.new_index(), i);
      break;
    }
  });
  affiche_donnees();
}

void locationn::liste_locations() {
  // The full lists open the card for consultation, so a return mode still pending is dropped.
  mode_carte_.clear();
  parcourt([&](int32_t i, const std::string& designation) {
    recfile::File& f = locamodu::fichier_location();
    // The count is taken again from the file's length: a stop between an append's record and
    // its count leaves the header behind.
    const int32_t nombre = static_cast<int32_t>(f.count() - 1);
    {
      auto verrou = f.lock();
      enr_memo_court tete = enr_memo_court::read(f, 1);
      // The header is written only when the count differs and the lock was obtained; without the
      // lock the listing still goes on with the count from the file's length.
      if (verrou.owns() && tete.numero != nombre) {
        tete.numero = nombre;
        tete.write(f, 1);
      }
    }
    for (int32_t n = 1; n <= nombre; ++n) {
      const enr_memo_court l = enr_memo_court::read(f, n + 1);
      if (l.zone_253 == "A") continue;
      // An empty client_ means every renter; otherwise the stored code is padded to 15 so that
      // both sides have the same length.
      if (!client_.empty() && txt::pad_right(l.cle, 15) != client_) continue;
      // The day comes first and always has five digits, so the order of the texts is the order of
      // the dates, then of the designations: 45700 comes before 45712.
      List1.add_item(txt::zeros(locamodu::premier_jour(l), 5) + designation + "||" + std::to_string(n));
      List1.set_item_data(List1.new_index(), i);
    }
  });
  affiche_donnees();
}

void locationn::lit_tableau() {
  // The grid starts from a fixed size and is emptied, so nothing of a longer former list remains;
  // affiche_donnees sets the final number of rows.
  g1.set_rows(kLignesLocationn);
  g1.set_cols(kColonnesLocationn);
  g1.clear();
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  int autres = 0;
  for (int c = 0; c < kColonnesLocationn; ++c) {
    if (c < 6) {
      const ColonneLocationn& col = kColonnesVuesLocationn[c];
      g1.set_text_matrix(0, c, col.titre);
      g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
      g1.set_col_alignment(c, col.alignement);
      g1.set_col_width(c, col.largeur);
      autres += col.largeur;
    } else {
      // The article and rental numbers ride beyond the visible width.
      g1.set_col_width(c, 0);
    }
  }
  // The name column takes the rest: at a width of 15120 the others use 8580 and 280 are kept back,
  // which leaves 6260. It never goes below 0 on a narrow grid.
  g1.set_col_width(3, std::max(0, g1.width() - 280 - autres));
  for (int r = 1; r < kLignesLocationn; ++r) g1.set_row_height(r, kHauteurLigneLocationn);
}

int locationn::etat(const std::string& statut, long prevu, long aujourdhui) {
  if (statut == "R") return 3;
  if (statut != "L") return 0;
  // Late only once the planned day is past: with 45703 planned, day 45703 still gives 1 and day
  // 45704 gives 2.
  return aujourdhui > prevu ? 2 : 1;
}

// The clamp keeps an unexpected state inside the table of four icons.
int locationn::icone(int etat) { return kIconesLocationn[std::clamp(etat, 0, 3)]; }

void locationn::affiche_donnees() {
  lit_tableau();
  const int entrees = List1.list_count();
  // At least 31 rows, title included: 30 entries still fit, 31 entries make 32 rows.
  g1.set_rows(entrees > kLignesVisiblesLocationn - 1 ? entrees + 1 : kLignesVisiblesLocationn);
  // A long list has rows beyond those lit_tableau gave a height to.
  for (int r = 1; r < g1.rows(); ++r) g1.set_row_height(r, kHauteurLigneLocationn);
  const long aujourdhui = dates::day_number(dates::now().date);
  const int32_t garde = g.article_trouve;
  for (int k = 1; k <= entrees; ++k) {
    const int32_t i = List1.item_data(k - 1);
    const std::string entree = List1.list(k - 1);
    // The rank starts two characters after the position of "||", just past the separator.
    const int32_t n = static_cast<int32_t>(txt::val(txt::mid(entree, txt::instr(entree, "||") + 2)));
    const enr_article a = enr_article::read(gesart::fichier_articles(), i + 1);
    g.article_trouve = i;
    // Each entry may belong to another article, so its file is opened again. If that fails the row
    // stays blank, and ouvre_ligne ignores it for want of a rental number.
    if (!locamodu::ouvre_location()) continue;
    const enr_memo_court l = enr_memo_court::read(locamodu::fichier_location(), n + 1);
    // The planned return is the card's return date: the day after the last rented day.
    const long prevu = locamodu::premier_jour(l) + locamodu::nombre_jours(l);
    const std::string textes[] = {
        jour_locationn(locamodu::premier_jour(l)), txt::trim(a.designation), txt::left(a.code_famille, 1),
        txt::trim(locamodu::lit_zone(l, locamodu::zone::nom)) + "\n" + "Tél : " +
            txt::trim(locamodu::lit_zone(l, locamodu::zone::telephone)),
        jour_locationn(prevu)};
    // Odd and even rows take a different background picture.
    const pic::Picture& bande = ressources().lisbar[k % 2].picture();
    for (int c = 0; c < 5; ++c) {
      g1.set_text_matrix(k, c, textes[c]);
      g1.set_cell_picture(k, c, bande);
      g1.set_cell_picture_alignment(k, c, ui::flexAlignLeftBottom);
    }
    g1.set_cell_font(k, 3, ui::Font{g1.font().name, 10, g1.font().bold});
    g1.set_cell_picture(k, 5, ressources().p11[icone(etat(locamodu::lit_zone(l, locamodu::zone::statut_location),
                                                          prevu, aujourdhui))]
                                  .picture());
    g1.set_cell_picture_alignment(k, 5, ui::flexAlignCenterCenter);
    g1.set_text_matrix(k, kColonneArticleLocationn, std::to_string(i));
    g1.set_text_matrix(k, kColonneNumeroLocationn, std::to_string(n));
  }
  g.article_trouve = garde;
  g1.set_top_row(1);
}

void locationn::ouvre_ligne(int ligne) {
  // Row 0 holds the titles and the filler rows have no rental number: neither opens a card.
  if (ligne < 1 || ligne >= g1.rows() || txt::trim(g1.text_matrix(ligne, kColonneNumeroLocationn)).empty()) return;
  const int32_t i = static_cast<int32_t>(txt::val(g1.text_matrix(ligne, kColonneArticleLocationn)));
  // The card finds its article, records, rental and mode in these globals, so all are set before
  // it is shown.
  g.article_trouve = i;
  g.fiche_article = enr_article::read(gesart::fichier_articles(), i + 1);
  g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), i + 1);
  g.num_location = static_cast<int32_t>(txt::val(g1.text_matrix(ligne, kColonneNumeroLocationn)));
  g.texte_travail = mode_carte_;
  // The drawing left the last row's file open; the card needs that of the chosen article.
  if (locamodu::ouvre_location()) CAISSE::montre_ecran_enregistre("locadetail");
  // A card left without validation can keep its mode, and the return mode is good for one card
  // only: both are emptied before the list, which the card may have changed, is built again.
  g.texte_travail.clear();
  mode_carte_.clear();
  ouverture();
}

void locationn::bouton(int i) {
  switch (i) {
    case 0:
      // An empty view leads to the rentals that are out, the ones that can be returned. That list
      // does not clear mode_carte_, so "RET" is still there for the next double click.
      vue_.clear();
      article_ = 0;
      mode_carte_ = "RET";
      ouverture();
      return;
    case 1:
      // Goes through the same request text as a caller from another screen, so ouverture has a
      // single way of choosing the view.
      g.titre_dialogue = "|C|CARN";
      mode_carte_.clear();
      ouverture();
      return;
    case 2:
      // The listing leaves a rental file open; it is closed before the screen goes.
      locamodu::fichier_location().close();
      unload();
      return;
    default:
      return;
  }
}

void locationn::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  // The key is used up here, so that it has no further effect once the screen is closing.
  key_code = 0;
  locamodu::fichier_location().close();
  unload();
}
