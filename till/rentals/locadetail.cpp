/*
 * Shows one booking as a card and saves it as a plain edit, a validated rental or a return,
 * depending on the mode passed in g.texte_travail. The caller also sets g.article_trouve and
 * g.num_location, both counted from 0. load() fills the controls, and from then on the captions
 * hold the working values: days and daily price give the price, and the price less the cashed
 * amount gives what is left to pay. Saving and erasing re-read the record under the file lock
 * before writing. On leaving, g.texte_travail is empty after validation and "#Annuler#" after a
 * cancel.
 */
#include "till/rentals/locadetail.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/photo_article.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/vouchers/places_boutons.h"
#include "common/keypads/calculatrice.h"
#include "till/rentals/locamodu.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Entry i of the days list stands for i + 1 days, so index 60 is free for the extra entry that
// load() adds for a longer period.
constexpr int kJoursLocadetail = 60;
// Five lines of 40 characters show the first 200 characters of the article note.
constexpr int kLignesNoteLocadetail = 5;
constexpr int kLargeurNoteLocadetail = 40;
constexpr int kGauchePhotoLocadetail = 8040;
constexpr int kHautPhotoLocadetail = 240;

// The order matters: heading k is placed at 900 + 480 * k, level with the controls of that row.
// "Prix", at k = 7, falls at 4260 like Label15.
constexpr const char* kIntitulesLocadetail[] = {"Article",   "Date de départ",  "Nb de jours", "Date de retour", "Nom",
                                                "Téléphone", "Infos / Acompte", "Prix",        "Déjà encaissé"};
constexpr int kIntitulesNombre = static_cast<int>(std::size(kIntitulesLocadetail));

constexpr ui::Style kCacheLocadetail{.visible = false};
constexpr ui::Style kLegendeLocadetail{.alignment = ui::vbCenter};

constexpr auto table_locadetail = [] {
  // The size is the 9 headings, 15 card controls, 5 note lines, 5 photo and action controls, and 9
  // button parts. A control added below must be counted here: the table is built at compile time,
  // and an index past its end does not compile.
  std::array<ControlDef, kIntitulesNombre + 15 + kLignesNoteLocadetail + 5 + 9> t{};
  size_t i = 0;
  for (int k = 0; k < kIntitulesNombre; ++k)
    t[i++] = {"Label20", k, Kind::label, 240, 900 + 480 * k, 2100, 330, kIntitulesLocadetail[k], {"Arial", 10, true}};
  t[i++] = {"Label1", 0, Kind::label, 240, 240, 6300, 420, " Fiche réservation", {"Arial", 14, true}};
  t[i++] = {"Shape2", 0, Kind::shape, 6660, 240, 1200, 420, ""};
  t[i++] = {"Label3", 0, Kind::label, 2460, 900, 5400, 330, "", {"Arial", 10, true}};
  t[i++] = {"Label8", 0, Kind::label, 2460, 1380, 2000, 330, "", {"Arial", 10}};
  t[i++] = {"Combo1", 0, Kind::combo_box, 2460, 1860, 1200, 330, "", {"Arial", 10}};
  t[i++] = {"Label11", 0, Kind::label, 2460, 2340, 2000, 330, "", {"Arial", 10}};
  t[i++] = {"Text1", 0, Kind::text_box, 2460, 2820, 5400, 360, "", {"Arial", 10}, "", {.max_length = 60}};
  t[i++] = {"Text2", 0, Kind::text_box, 2460, 3300, 3000, 360, "", {"Arial", 10}, "", {.max_length = 15}};
  t[i++] = {"Text3", 0, Kind::text_box, 2460, 3780, 5400, 360, "", {"Arial", 10}, "", {.max_length = 60}};
  t[i++] = {"Label15", 0, Kind::label, 2460, 4260, 1200, 330, "", {"Arial", 10}};
  t[i++] = {"Label16", 0, Kind::label, 3660, 4260, 1200, 330, "", {"Arial", 10}};
  t[i++] = {"Label17", 0, Kind::label, 4860, 4260, 1500, 330, "", {"Arial", 10, true}};
  t[i++] = {"Label21", 0, Kind::label, 2460, 4740, 1200, 330, "", {"Arial", 10}};
  t[i++] = {"Label22", 0, Kind::label, 3660, 4740, 1200, 330, " à payer = ", {"Arial", 10}};
  t[i++] = {"Label23", 0, Kind::label, 4860, 4740, 1500, 330, "", {"Arial", 10, true}};
  for (int k = 0; k < kLignesNoteLocadetail; ++k)
    t[i++] = {"Label5", k, Kind::label, 240, 5340 + 330 * k, 7620, 300, "", {"Arial", 9.75}};
  t[i++] = {"frame_photo", 0, Kind::frame, kGauchePhotoLocadetail, kHautPhotoLocadetail, 2 * photo_article::centre_x,
            2 * photo_article::centre_y, "Photographie", {"Arial", 10, true}};
  // Placed half its own size, 1500 and 240, back from the centre of the photo area, so the text
  // sits in the middle when there is no picture.
  t[i++] = {"Label4", 0, Kind::label, kGauchePhotoLocadetail + photo_article::centre_x - 1500,
            kHautPhotoLocadetail + photo_article::centre_y - 240, 3000, 480, "Pas de Photo", {"Arial", 14, true}, "",
            kLegendeLocadetail};
  t[i++] = {"photo1", 0, Kind::image, kGauchePhotoLocadetail + photo_article::centre_x - photo_article::largeur_max / 2,
            kHautPhotoLocadetail + photo_article::centre_y - photo_article::hauteur_max / 2, photo_article::largeur_max,
            photo_article::hauteur_max, "", {}, "", {.border_style = 1}};
  t[i++] = {"Label18", 0, Kind::label, 1440, 7080, 2460, 900, "Valider la fiche", {"Arial", 9.75, true}};
  t[i++] = {"Label2", 0, Kind::label, 5160, 7080, 2700, 900, "Sortir sans valider ", {"Arial", 9.75, true}};
  for (int k = 0; k < 3; ++k)
    for (const auto& d : places_boutons::place(k, k == 2 ? 13845 : 240 + 3720 * k, 7020)) t[i++] = d;
  return t;
}();

std::string jour_locadetail(long n) { return dates::format(dates::from_day_number(n)); }

// The rental shown, re-read; its record number is g.num_location + 1.
enr_memo_court lit_locadetail() { return enr_memo_court::read(locamodu::fichier_location(), g.num_location + 1); }

}  // namespace

locadetail::locadetail() : ui::Form("locadetail") {}

void locadetail::load() {
  // Kept at once, because g.texte_travail is a shared work field that later carries the card's
  // result back to the caller.
  mode_ = g.texte_travail;
  set_caption("Fiche de location");
  set_key_preview(true);
  move(left(), top(), 15180, 8700);
  apply(table_locadetail);
  Label4.set_holder(&frame_photo);
  photo1.set_holder(&frame_photo);
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Valider"); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler"); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "002:133:Effacer"); });
  // Other modes keep the general captions from the table; "LOC" and "RET" only change the wording
  // here, and their effect comes in valide_fiche().
  if (mode_ == "LOC") {
    Label1.set_caption("Validation d'une location");
    Label18.set_caption("Valider la location de cet article");
    Label2.set_caption("Annuler la demande de location ");
  } else if (mode_ == "RET") {
    Label1.set_caption("Retour de Location");
    Label18.set_caption("Valider le retour de cette location");
    Label2.set_caption("Sortir sans valider le retour de location ");
  }
  etape([&] { gesecra::centre_premier_plan(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // article_trouve counts from 0 and records from 1, hence the + 1. A negative value means no
  // article, and the card then opens on an empty record.
  const enr_article article = g.article_trouve >= 0
                                  ? enr_article::read(gesart::fichier_articles(), g.article_trouve + 1)
                                  : enr_article{};
  Label3.set_caption(txt::trim(article.designation));
  // This caption is the daily price that ajuste_retour() reads back, so it must be set before that
  // call.
  Label15.set_caption(formate_montant(article.prix_vente, g.format_montant));
  etape([&] { lit_note(); });
  Combo1.clear();
  for (int k = 1; k <= kJoursLocadetail; ++k) Combo1.add_item(std::to_string(k));
  etape([&] { modephoto(); });

  const enr_memo_court l = lit_locadetail();
  Text1.set_text(txt::trim(locamodu::lit_zone(l, locamodu::zone::nom)));
  Text2.set_text(txt::trim(locamodu::lit_zone(l, locamodu::zone::telephone)));
  Text3.set_text(txt::trim(locamodu::lit_zone(l, locamodu::zone::infos)));
  Shape2.set_fill_style(0);
  Shape2.set_fill_colour(l.couleur);
  // The first day and the cashed amount must be known before ajuste_retour(), which works out the
  // return date and what is left to pay from them.
  premier_jour_ = locamodu::premier_jour(l);
  encaisse_ = locamodu::lit_montant(l, locamodu::zone::montant_encaisse);
  Label21.set_caption(formate_montant(encaisse_, g.format_montant));
  Label8.set_caption(jour_locadetail(premier_jour_));
  const int jours = locamodu::nombre_jours(l);
  // A period planned longer than the list goes gets an entry of its own, so that it is shown
  // and priced as stored.
  if (jours > kJoursLocadetail) Combo1.add_item(std::to_string(jours));
  // Three days select index 2; 75 days select index 60, the entry just added; a stored length of 0
  // falls back to the first entry.
  Combo1.set_list_index(jours > kJoursLocadetail ? kJoursLocadetail : std::max(jours - 1, 0));
  ajuste_retour();
  // ajuste_retour() has just put days times daily price in Label17. A stored price that is not
  // zero replaces it, so a price agreed earlier survives reopening the card, and the amount left
  // to pay is then worked out again.
  const std::string montant = locamodu::lit_zone(l, locamodu::zone::montant_location);
  if (txt::val(montant) != 0) Label17.set_caption(montant + " ");
  affiche_reste();

  // Attached last, so that filling the list and selecting the stored length cannot run it and
  // overwrite the stored price. Later, choosing a number of days does recompute the price, even
  // over one typed by hand.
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

// Puts the article's note in the five note labels. Without an article, a note or an open note
// file, the labels stay empty.
void locadetail::lit_note() {
  const int32_t note = g.article_trouve >= 0
                           ? enr_article::read(gesart::fichier_articles(), g.article_trouve + 1).no_memo_notes
                           : 0;
  if (note == 0 || !bbignote::ouvre_notes_articles()) return;
  recfile::File& notes = bbignote::fichier_notes_articles();
  // The note number counts from 0 on disk records counted from 1, so note + 1 must not exceed the
  // record count. A number out of range is ignored instead of read.
  if (note < 0 || note + 1 > notes.count()) return;
  const std::string texte = enr_memo_long::read(notes, note + 1).texte;
  // The text is cut by position, not at words: line k = 1 takes characters 41 to 80.
  for (int k = 0; k < kLignesNoteLocadetail; ++k)
    Label5[k].set_caption(txt::trim(txt::mid(texte, 1 + kLargeurNoteLocadetail * k, kLargeurNoteLocadetail)));
}

// Resets the image box to its largest size, then loads the article's picture and fits the box to
// the place computed for it. The picture and the "Pas de Photo" label are shown one or the other,
// never both.
void locadetail::modephoto() {
  photo1.set_stretch(true);
  photo1.move(photo1.left(), photo1.top(), photo_article::largeur_max, photo_article::hauteur_max);
  photo1.set_border_style(1);
  photo1.clear_picture();
  const std::string reference =
      g.article_trouve >= 0 ? enr_article::read(gesart::fichier_articles(), g.article_trouve + 1).reference : "";
  const pic::Picture image = photo_article::charge(reference);
  // The picture's size is in pixels while the form is laid out in twips, so it is converted before
  // the place is computed.
  const photo_article::Place p = photo_article::place(image.width() * photo_article::twips_pixel,
                                                      image.height() * photo_article::twips_pixel);
  photo1.set_picture(image);
  photo1.move(frame_photo.left() + p.gauche, frame_photo.top() + p.haut, p.largeur, p.hauteur);
  if (photo1.width() > 30) photo1.set_border_style(0);
  // Without a picture the label behind the box stays in view.
  Label4.set_visible(image.empty());
  photo1.set_visible(!image.empty());
}

// Recomputes everything that depends on the number of days: the multiplier, the price, the return
// date and the amount left to pay. Three days at 20 give 60 and a return three days after the
// first day.
void locadetail::ajuste_retour() {
  // With nothing selected the index is negative and the first entry is used; the outer max keeps
  // at least one day, so neither the price nor the return date collapses.
  const int jours = std::max(static_cast<int>(txt::val(Combo1.list(std::max(Combo1.list_index(), 0)))), 1);
  Label16.set_caption(" x " + std::to_string(jours) + " = ");
  Label17.set_caption(formate_montant(jours * txt::val(Label15.caption()), g.format_montant) + " ");
  Label11.set_caption(jour_locadetail(premier_jour_ + jours));
  affiche_reste();
}

// Starts from the price caption, so a price typed by hand counts. With a price of 100, 30 cashed
// leaves 70 and 120 cashed leaves 0. Formatting before reading back drops the floating-point
// remainder, so a fully paid booking compares as exactly 0.
double locadetail::reste() const {
  // What the booking's instalments already paid is not taken twice; more paid than the total
  // leaves nothing to pay, never a line that pays back.
  return std::max(0.0, txt::val(formate_montant(txt::val(Label17.caption()) - encaisse_, g.format_montant)));
}

void locadetail::affiche_reste() { Label23.set_caption(formate_montant(reste(), g.format_montant) + " "); }

void locadetail::saisit_prix() {
  boite_message::message("Modifiez le prix de location ?|" + Label17.caption(), 129);
  // A blank answer leaves the price as it was.
  if (txt::trim(g.msg_texte).empty()) return;
  const std::optional<double> prix = txt::nombre_saisi(g.msg_texte);
  if (!prix) {
    boite_message::message("Le prix « " + txt::trim(g.msg_texte) + " » n'est pas un montant.", 0);
    return;
  }
  // Only the caption changes here; the record gets the new price when the card is validated.
  Label17.set_caption(formate_montant(*prix, g.format_montant) + " ");
  affiche_reste();
}

// Saves the card, then does what the mode asks: "LOC" prepares the sale and "RET" dates the
// article. The booking is written first, so a failed write prepares no sale and leaves the article
// alone.
void locadetail::valide_fiche() {
  recfile::File& f = locamodu::fichier_location();
  // Re-read under the lock: only the card's own zones change, so what another post wrote
  // meanwhile (an erase, a colour, a period, an amount cashed) stays.
  auto verrou = f.lock();
  enr_memo_court l = lit_locadetail();
  // An instalment cashed meanwhile on another post counts too.
  encaisse_ = locamodu::lit_montant(l, locamodu::zone::montant_encaisse);
  locamodu::ecrit_zone(l, locamodu::zone::nom, txt::trim(Text1.text()));
  locamodu::ecrit_zone(l, locamodu::zone::telephone, txt::trim(Text2.text()));
  locamodu::ecrit_zone(l, locamodu::zone::infos, txt::trim(Text3.text()));
  locamodu::ecrit_zone(l, locamodu::zone::montant_location, txt::left(Label17.caption(), 7));
  // Any other mode leaves the stored status as it was just re-read.
  if (mode_ == "LOC") locamodu::ecrit_zone(l, locamodu::zone::statut_location, "L");
  if (mode_ == "RET") locamodu::ecrit_zone(l, locamodu::zone::statut_location, "R");
  // Nothing is written unless the lock is held. On failure the card stays open with its entries,
  // so the user can try again.
  if (!verrou.owns() || !l.write(f, g.num_location + 1)) {
    boite_message::message("La fiche de location n'a pas pu être enregistrée !");
    return;
  }
  if (mode_ == "LOC") {
    // The sale sells what is left to pay; a booking paid in full still sells its line, at 0.
    const double a_payer = reste();
    // A plain 0 is not passed on as the imposed price; a booking with nothing left to pay uses the
    // special value instead.
    g.prix_impose = a_payer > 0 ? a_payer : -999999;  // -999999 imposes 0
    // What is sold joins the booking's cashed amount once its ticket is in the sales journal.
    if (a_payer > 0) locamodu::attend_ticket({g.article_trouve, g.num_location, l.cle, a_payer, 0});
  }
  // The article record is touched only on a return, and only when there is an article.
  if (mode_ == "RET" && g.article_trouve >= 0) {
    recfile::File& articles = gesart::fichier_articles();
    auto verrou_articles = articles.lock();
    // The raw record is read under the lock and one field replaced, so the rest goes back as it
    // was stored.
    std::string article = articles.read(g.article_trouve + 1);
    // Dates are formatted with dashes, while this field of the article is written with slashes.
    rec::put(article, &enr_article::date_sortie, txt::replace(jour_locadetail(locamodu::dernier_jour(l)), "-", "/"));
    // The booking is already saved at this point, so a failure here only warns, and the card still
    // closes.
    if (!verrou_articles.owns() || !articles.write(g.article_trouve + 1, article))
      boite_message::message("La date de retour n'a pas pu être écrite sur la fiche article !");
  }
  // Cleared before unload(), so the caller finds an empty text, the sign that the card was
  // validated.
  g.texte_travail.clear();
  unload();
}

void locadetail::annule_fiche() {
  g.texte_travail = "#Annuler#";
  unload();
}

void locadetail::efface_reservation() {
  boite_message::message("ON|Confirmez l'effacement de la réservation ?", 4);
  // 6 is the Yes answer of the Yes/No box; any other answer leaves the booking untouched.
  if (g.msg_reponse != 6) return;
  recfile::File& f = locamodu::fichier_location();
  auto verrou = f.lock();
  // Re-read under the lock, so only the mark changes and entries typed on the card but not
  // validated are not saved with it.
  enr_memo_court l = lit_locadetail();
  // The record is marked, not removed, so the other bookings keep their record numbers.
  l.zone_253 = "A";
  if (!verrou.owns() || !l.write(f, g.num_location + 1)) {
    boite_message::message("La réservation n'a pas pu être effacée !");
    return;
  }
  unload();
}

// Tests the reason for closing, because unload() called from code also passes here: setting the
// cancel text in every case would overwrite the empty text that valide_fiche() leaves.
void locadetail::query_unload(int&, int mode) {
  // The close box cancels as the cancel button does: the sale does not sell the article.
  if (mode == ui::vbFormControlMenu) g.texte_travail = "#Annuler#";
}

// Escape acts as the cancel button. The form sees the key before the focused control thanks to the
// key preview set in load(), and zeroing it keeps the control from receiving it.
void locadetail::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule_fiche();
  }
}
