/*
 * The dialog edits one note held in g.note_ticket, where its lines are joined into a single
 * string. On opening, load builds the screen from a constant table and fills Text1 through
 * texte_de_note; valide_note goes the other way through note_de_texte and writes the shared note.
 * efface_note touches the box alone, so an erased note takes effect only once validated.
 */
#include "till/sale_entry/saisinot99.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"
#include "till/sale_entry/gesnote.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Style boite_note() {
  ui::Style s;
  s.multi_line = true;
  s.scroll_bars = 2;
  s.border_style = 1;
  s.tab_index = 0;
  return s;
}

constexpr ui::Style texte_fixe() {
  ui::Style s;
  s.transparent = true;
  s.word_wrap = true;
  return s;
}

// Entries of bt_prog, im_prog and li_prog with the same index form one button: 0 is "Valider", 1
// is "Effacer". The click handler in load relies on these indexes. A row added without raising the
// array size does not compile.
constexpr std::array<ControlDef, 11> ecran_saisinot99 = {{
    {"Label1", 0, Kind::label, 360, 300, 8400, 600,
     "Saisissez un commentaire que vous pourrez consulter sur le compte client ou dans la liste des tickets.",
     {"Arial", 10, true}, "", texte_fixe()},
    {"Label2", 0, Kind::label, 360, 960, 2800, 300, " Ticket du ", {"Arial", 9}, "", texte_fixe()},
    {"Label3", 0, Kind::label, 3240, 960, 2800, 300, " Nom", {"Arial", 9}, "", texte_fixe()},
    {"Label4", 0, Kind::label, 6120, 960, 2640, 300, " (Client sans compte)", {"Arial", 9}, "", texte_fixe()},
    {"Text1", 0, Kind::text_box, 360, 1320, 8400, 3600, "", {"Arial", 12}, "", boite_note()},
    {"bt_prog", 1, Kind::image, 5940, 5160, 1095, 1095},
    {"im_prog", 1, Kind::image, 6240, 5250, 495, 495},
    {"li_prog", 1, Kind::label, 5970, 5850, 1035, 255, "Effacer", {"Arial", 9.75, true}},
    {"bt_prog", 0, Kind::image, 7560, 5160, 1095, 1095},
    {"im_prog", 0, Kind::image, 7860, 5250, 495, 495},
    {"li_prog", 0, Kind::label, 7590, 5850, 1035, 255, "Valider", {"Arial", 9.75, true}},
}};

constexpr auto table_saisinot99 = pave_tactile::table_ecran(ecran_saisinot99, std::array<ControlDef, 0>{});

using boite_message::message;
using etapes::etape;

}  // namespace

saisinot99::saisinot99() : ui::Form("saisinot99") {}

std::string saisinot99::note_de_texte(const std::string& texte) {
  // A last line break becomes a "|" that the loop then drops: "Fragile\r\nLundi\r\n" gives
  // "Fragile|Lundi|", then "Fragile|Lundi".
  std::string note = txt::replace(txt::trim(texte), "\r\n", "|");
  while (!note.empty() && note.back() == '|') note.pop_back();
  return note;
}

std::string saisinot99::texte_de_note(const std::string& note) { return txt::replace(note, "|", "\r\n"); }

void saisinot99::load() {
  set_caption("Note du ticket");
  move(left(), top(), 9120, 6720);
  apply(table_saisinot99);
  etape([this] { gesecra::place_cadre_fin(*this); });
  etape([this] { gesecra::centre_premier_plan(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  for (std::string_view b : {"000:124:Valider", "001:133:Effacer"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Shared by the button images and their captions, so a click on either does the same thing.
  auto bouton = [this](int i) {
    if (i == 0) valide_note();
    else if (i == 1) efface_note();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Text1.set_text(g.note_ticket.empty() ? "" : texte_de_note(g.note_ticket));
  Text1.set_focus();
}

void saisinot99::valide_note() {
  const std::string note = note_de_texte(Text1.text());
  // Stored cut at its length, a longer note would lose its end without a word.
  if (txt::len(note) > gesnote::longueur_note) {
    message("Cette note est trop longue : " + std::to_string(txt::len(note)) + " caractères pour " +
                std::to_string(gesnote::longueur_note) +
                " au plus (chaque retour à la ligne compte pour un), raccourcissez-la.",
            0);
    return;
  }
  // Reached only when the note fits, so a refusal leaves the earlier note as it was. An empty box
  // stores an empty note.
  g.note_ticket = note;
  unload();
}

void saisinot99::efface_note() {
  message("Confirmez l'effacement de la note ?", 4);
  // Style 4 asks yes or no, and 6 is the yes answer; with another answer the text stays.
  if (g.msg_reponse == 6) Text1.set_text("");
}
