// Ticket notes (the notes file and the note dialog) and the access-code keypad.
#include "actions.h"
#include "till/sale_entry/gesnote.h"
#include "till/sale_entry/saipas.h"
#include "till/sale_entry/saisinot99.h"

namespace {

// Writes ticket notes and reads them back, first through gesnote alone, then through the note
// dialog, and checks what the code keypad returns. The date and number in g.ligne_journal select
// the note and g.note_ticket carries its text both ways, so a test sets the ticket before calling
// lit_ecrit_note. Dialog tests register their responder before opening the form, because it plays
// the user while the form is shown.
class Notes : public Actions {
 protected:
  static void ticket(const std::string& date, int32_t numero) {
    g.ligne_journal.date = date;
    g.ligne_journal.num_ticket = numero;
  }
  std::string enregistrement(const std::string& fichier, long n) {
    recfile::File f(fichier_programme(fichier), 512);
    return f.read(n);
  }
};

TEST_F(Notes, WrittenOncePerTicketAndReadBack) {
  ticket("05-03-2024", 42);
  g.note_ticket = "";
  gesnote::lit_ecrit_note("LIT");
  EXPECT_EQ(g.note_ticket, "");

  g.note_ticket = "Livrer|avant 18h";
  gesnote::lit_ecrit_note("ECRIT");
  // Record 1 holds the count of notes; notes start at record 2 as key (15), text (450) and 47
  // spaces, 512 in all.
  EXPECT_EQ(enregistrement("n_no0324.wd9", 1).substr(0, 15), "1" + std::string(14, ' '));
  const std::string r2 = enregistrement("n_no0324.wd9", 2);
  EXPECT_EQ(r2.substr(0, 15), "05-03-000042   ");
  EXPECT_EQ(r2.substr(15, 450), txt::pad_right("Livrer|avant 18h", 450));
  EXPECT_EQ(r2.substr(465), std::string(47, ' '));

  // Rewritten in place; another day of the month, another key; another month, another file.
  g.note_ticket = "Rappeler";
  gesnote::lit_ecrit_note("ECRIT");
  ticket("06-03-2024", 42);
  g.note_ticket = "Autre jour";
  gesnote::lit_ecrit_note("ECRIT");
  ticket("05-04-2024", 42);
  g.note_ticket = "Avril";
  gesnote::lit_ecrit_note("ECRIT");
  // Three March writes count as 2: the second reused the record of 05-03, and the April note is
  // not counted here.
  EXPECT_EQ(enregistrement("n_no0324.wd9", 1).substr(0, 15), "2" + std::string(14, ' '));

  const std::pair<std::string, std::string> lus[] = {
      {"05-03-2024", "Rappeler"}, {"06-03-2024", "Autre jour"}, {"05-04-2024", "Avril"}};
  for (const auto& [date, note] : lus) {
    ticket(date, 42);
    gesnote::lit_ecrit_note("LIT");
    EXPECT_EQ(g.note_ticket, note) << date;
  }
}

TEST_F(Notes, LongTicketNumbersKeepTheirOwnKey) {
  // The number is zero-filled to six digits and a seventh is kept; the trailing spaces shrink from
  // three to two, so the key stays 15 wide.
  EXPECT_EQ(gesnote::cle_ticket("05-03-2024", 42), "05-03-000042   ");
  EXPECT_EQ(gesnote::cle_ticket("05-03-2024", 1234567), "05-03-1234567  ");
  ticket("05-03-2024", 1234567);
  g.note_ticket = "Sept chiffres";
  gesnote::lit_ecrit_note("ECRIT");
  g.note_ticket.clear();
  gesnote::lit_ecrit_note("LIT");
  EXPECT_EQ(g.note_ticket, "Sept chiffres");
}

TEST_F(Notes, DialogJoinsLinesAndRefusesMoreThanTheStoredLength) {
  // Line breaks at the end are dropped, but an empty first line survives as a leading bar.
  EXPECT_EQ(saisinot99::note_de_texte("Livrer\r\navant 18h\r\n\r\n"), "Livrer|avant 18h");
  EXPECT_EQ(saisinot99::note_de_texte("\r\nSecond"), "|Second");
  EXPECT_EQ(saisinot99::texte_de_note("Livrer|avant 18h"), "Livrer\r\navant 18h");

  std::string texte;
  // Captures texte by reference, so each showing types the value set just before it. A form still
  // loaded after validation means the text was refused, and only then is "Court" entered.
  host->respond("saisinot99", [&](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "Livrer\r\navant 18h");
    d.control("Text1").set_text(texte);
    d.click("li_prog", 0);
    if (d.form().loaded()) {
      d.control("Text1").set_text("Court");
      d.click("li_prog", 0);
    }
  }, -1);
  g.note_ticket = "Livrer|avant 18h";
  // A line break is stored as one character: 449 + 1 + 1 is one over the limit of 450.
  texte = std::string(449, 'a') + "\r\nb";  // 451 stored characters
  ui::the<saisinot99>().show_modal();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].texte.find("trop longue"), std::string::npos);
  EXPECT_EQ(g.note_ticket, "Court");

  messages.clear();
  g.note_ticket = "Livrer|avant 18h";
  texte = std::string(448, 'a') + "\r\nb";  // 450
  ui::the<saisinot99>().show_modal();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(txt::len(g.note_ticket), 450);
}

TEST_F(Notes, EraseAsksAndTheDialogStays) {
  host->respond("saisinot99", [&](ui::Driver& d) {
    d.click("li_prog", 1);
    EXPECT_TRUE(d.form().loaded());
    EXPECT_EQ(d.text("Text1"), "");
    d.click("li_prog", 0);
  });
  g.note_ticket = "Livrer";
  ui::the<saisinot99>().show_modal();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Confirmez l'effacement de la note ?");
  EXPECT_EQ(messages[0].mode, 4);
  EXPECT_EQ(g.note_ticket, "");
}

TEST_F(Notes, CodeKeypadGivesTheCodeAsTypedAndShowsStars) {
  struct Cas {
    std::function<void(ui::Driver&)> fait;
    std::string attendu;
  };
  const Cas cas[] = {
      {[](ui::Driver& d) {
         d.type("ab 12");
         EXPECT_EQ(static_cast<ui::TextBox&>(d.control("Text2")).display_text(), "*****");
         d.key(ui::vbKeyReturn);
       },
       "ab 12"},
      {[](ui::Driver& d) {
         // Indexes 4, 11 and 2 give "4.2", so index 11 is the decimal point.
         d.click("Label17", 4).click("Label17", 11).click("Label17", 2);
         d.click("li_prog", 0);
       },
       "4.2"},
      {[](ui::Driver& d) { d.click("li_prog", 0); }, ""},
      {[](ui::Driver& d) {
         d.type("77");
         d.click("li_prog", 1);
       },
       ""},
      {[](ui::Driver& d) {
         d.type("77");
         d.key(ui::vbKeyEscape);
       },
       ""},
  };
  for (const Cas& c : cas) {
    host->respond("saipas", c.fait);
    // Leftover text must not come back as the code: the empty and cancelled entries expect "", not
    // "avant".
    g.msg_texte = "avant";
    EXPECT_EQ(saipas::demande_code(), c.attendu);
  }
}

}  // namespace
