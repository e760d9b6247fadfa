// The statistics frame: the remembered period, the writing-size list and the hint on a small
// frame window; and the journal pass: one read of the count, one advance a line, the period
// test.
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/passe_journal.h"

#include <filesystem>

#include <unistd.h>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/CAIS_INI.h"
#include "tests/dialogs/fixture.h"

namespace {

// Checks the statistics frame on a minimal window, then the reading of the sales journal that
// feeds such statistics. EcranCadre carries the controls that the cadre_stat functions work on,
// and its load runs them in turn, so a test has to call load_form before looking at the period,
// the sizes or the hint. PasseJournal writes a small journal, a header record with the count
// followed by the lines, and passes callbacks to parcourt to see which lines come out and with
// what values. Message boxes and choosers are answered by responders queued before the call that
// opens them.
constexpr ui::Style kCacheCadreStatTest{.visible = false};

class EcranCadre : public ui::Form {
 public:
  EcranCadre() : ui::Form("ecran_cadre") {
    static constexpr ui::ControlDef table[] = {
        {"g1", 0, ui::Kind::grid, 120, 180, 14985, 9075},
        {"Text1", 0, ui::Kind::text_box, 1470, 9660, 1395, 315},
        {"Text2", 0, ui::Kind::text_box, 1470, 10080, 1395, 315},
        {"Combo1", 0, ui::Kind::combo_box, 6480, 10050, 1785, 375},
        {"bt_prog", 3, ui::Kind::image, 12870, 9500, 1095, 1095, "", {}, "", kCacheCadreStatTest},
        {"im_prog", 3, ui::Kind::image, 13170, 9590, 465, 495, "", {}, "", kCacheCadreStatTest},
        {"li_prog", 3, ui::Kind::label, 12900, 10190, 1065, 225, "", {}, "", kCacheCadreStatTest},
        {"souris_clic", 0, ui::Kind::image, 450, 0, 495, 510},
        {"Timer_clic", 0, ui::Kind::timer, 0, 0, 0, 0},
    };
    // The constructor body runs once all the control members below are built, so the table is
    // applied to controls that already exist. The callback stores the index of each button clicked
    // in clics.
    apply(table);
    cadre_stat::branche(*this, [this](int i) { clics.push_back(i); });
    Text1.on_click = [this] { cadre_stat::choisit_periode(*this, Text1, Text2); };
  }
  ui::Grid g1{*this, "g1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};
  std::vector<int> clics;

 protected:
  void load() override {
    cadre_stat::habille(*this, {"003:003:Analyse"});
    cadre_stat::remplit_tailles(Combo1, g1);
    cadre_stat::lit_periode(Text1, Text2);
    cadre_stat::montre_indice(*this);
  }
};

class CadreStat : public DialogsTest {};

TEST_F(CadreStat, PeriodKeptPaddedOrCutAndChosenOrNot) {
  // The period is kept as one text of 20 characters without a separator: the first ten are the
  // start and the next ten the end.
  CAIS_INI::ecrit_parametre(cadre_stat::parametre_periode, "01-05-202431-05-2024");
  EcranCadre e;
  e.load_form();
  EXPECT_EQ(e.Text1.text(), "01-05-2024");
  EXPECT_EQ(e.Text2.text(), "31-05-2024");

  struct Cas {
    const char* debut;
    const char* fin;
    const char* garde;
  };
  // Each date is brought to exactly ten characters so that the second one starts at a fixed place.
  // An empty start becomes ten spaces, "01-05-20245" loses its last character and "2-6-24" gains
  // four spaces.
  for (const Cas& c : {Cas{"", "31-05-2024", "          31-05-2024"}, Cas{"01-05-20245", "2-6-24", "01-05-20242-6-24    "}}) {
    e.Text1.set_text(c.debut);
    e.Text2.set_text(c.fin);
    cadre_stat::sauve_periode(e.Text1, e.Text2);
    EXPECT_EQ(CAIS_INI::lit_parametre(cadre_stat::parametre_periode), c.garde);
  }

  // A cancelled chooser changes nothing; a chosen period fills both boxes and shows the hint.
  e.Text1.set_text("01-05-2024");
  e.Text2.set_text("31-05-2024");
  // The hint is put away first, so that its negative left position after the cancelled choice
  // shows that nothing brought it back.
  cadre_stat::cache_indice(e);
  host->respond("ch_perio", [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  e.Text1.user_click();
  EXPECT_EQ(e.Text1.text() + e.Text2.text(), "01-05-202431-05-2024");
  EXPECT_LT(e.souris_clic.left(), 0);
  host->respond("ch_perio", [](ui::Driver& d) {
    // The chooser hands the period back through this shared text, in the same 20-character form as
    // the stored setting.
    g.texte_travail = "01-06-202430-06-2024";
    d.form().unload();
  });
  e.Text1.user_click();
  EXPECT_EQ(e.Text1.text() + e.Text2.text(), "01-06-202430-06-2024");
  EXPECT_EQ(e.souris_clic.left(), e.bt_prog[3].left() - 100);
  EXPECT_EQ(e.Timer_clic.interval(), 750);
}

TEST_F(CadreStat, WritingSizeButtonsAndBlinkingHint) {
  EcranCadre e;
  e.load_form();
  EXPECT_EQ(e.Combo1.list_count(), 7);
  EXPECT_EQ(e.Combo1.text(), "8");
  EXPECT_EQ(e.g1.font().size, 8);
  // Selecting an item is enough to change the grid font: item 6, the last of the seven, gives size
  // 11.
  e.Combo1.set_list_index(6);
  EXPECT_EQ(e.g1.font().size, 11);

  // The picture and the label of a button report through the same callback, so one click on each
  // gives index 3 twice.
  e.bt_prog[3].user_click();
  e.li_prog[3].user_click();
  EXPECT_EQ(e.clics, (std::vector<int>{3, 3}));

  const bool visible = e.souris_clic.visible();
  // One timer interval is let pass. The hint must have changed from whatever state it was in,
  // shown or not.
  host->advance(750);
  EXPECT_NE(e.souris_clic.visible(), visible);
  cadre_stat::cache_indice(e);
  EXPECT_EQ(e.Timer_clic.interval(), 0);
}

TEST_F(CadreStat, ItemNamedByTheTextOrTheFirst) {
  EcranCadre e;
  e.load_form();
  e.Combo1.set_text("10");
  EXPECT_EQ(cadre_stat::choix(e.Combo1), 5);
  // A text that matches no item gives 0, the first item, so the caller gets an index it can use
  // rather than -1.
  e.Combo1.set_text("abc");
  EXPECT_EQ(cadre_stat::choix(e.Combo1), 0);
}

// The journal of the data folder: count, then lines.
class PasseJournal : public DialogsTest {
 protected:
  // The text is left blank, so a line made here belongs to no ticket unless a test gives it one.
  static enr_journal_ventes ligne(const std::string& date, const std::string& heure = "10:00") {
    enr_journal_ventes l;
    l.date = date;
    l.heure = heure;
    l.type = "L";
    l.code = "A";
    l.montant = 1;
    return l;
  }
  void ecrit(const std::vector<enr_journal_ventes>& lignes) {
    ASSERT_TRUE(journal.open(passe_journal::chemin_journal(), enr_journal_ventes::size));
    compte(static_cast<int32_t>(lignes.size()));
    // Record 1 holds the count, so the line at index 0 goes to record 2. Both open and write are
    // asserted, since a journal only half written would make the later counts meaningless.
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(journal, static_cast<long>(i) + 2));
  }
  void compte(int32_t n) {
    enr_journal_ventes tete;
    tete.num_ticket = n;
    ASSERT_TRUE(tete.write(journal, 1));
  }
  // Stays open for the whole test, which lets a test add a line or change the count after ecrit,
  // even in the middle of a pass.
  recfile::File journal;
  ui::Form ecran{"ecran_passe"};
};

TEST_F(PasseJournal, CountReadOnceOneAdvanceALineMissingJournalLeftAlone) {
  long vues = 0, avances = 0;
  const auto compte_vues = [&](const passe_journal::Ligne&) { ++vues; };
  // A missing journal gives 0, unlike the -1 of one that cannot be read, and the pass must not
  // create the file.
  EXPECT_EQ(passe_journal::parcourt(ecran, compte_vues), 0);
  EXPECT_EQ(vues, 0);
  EXPECT_FALSE(std::filesystem::exists(passe_journal::chemin_journal()));

  ecrit({ligne("14-05-2024"), ligne("15-05-2024"), ligne("16-05-2024")});
  // A till appends a line while the pass runs: the pass does not read it.
  std::vector<std::string> dates;
  const long n = passe_journal::parcourt(
      ecran, [&](const passe_journal::Ligne& l) { dates.push_back(l.date()); },
      [&] {
        if (avances++ == 0) {
          // With three lines and the header, the next free record is 5. The count is raised after
          // the line is written, so it never announces a line that is not there yet.
          ASSERT_TRUE(ligne("17-05-2024").write(journal, 5));
          compte(4);
        }
      });
  EXPECT_EQ(n, 3);
  EXPECT_EQ(avances, 3);
  EXPECT_EQ(dates, (std::vector<std::string>{"14-05-2024", "15-05-2024", "16-05-2024"}));
  // A new pass reads the count again and therefore sees the fourth line.
  EXPECT_EQ(passe_journal::parcourt(ecran, compte_vues), 4);
  EXPECT_EQ(vues, 4);
}

TEST_F(PasseJournal, PeriodBothEndsIncludedBlankDatesCountNothing) {
  ecrit({ligne("14-05-2024"), ligne("          "), ligne("31-05-2024"), ligne("01-06-2024")});
  struct Cas {
    const char* debut;
    const char* fin;
    int comptees;
  };
  // A period needs both ends: an empty start with an end of 31-12-2024 counts nothing instead of
  // meaning "from the beginning", and reversed ends count nothing either. In the first case 14-05
  // and 31-05 are counted, while the blank date and 01-06 are left out.
  for (const Cas& c : {Cas{"14-05-2024", "31-05-2024", 2}, Cas{"01-06-2024", "01-06-2024", 1},
                       Cas{"31-05-2024", "14-05-2024", 0}, Cas{"", "", 0}, Cas{"          ", "          ", 0},
                       Cas{"", "31-12-2024", 0}}) {
    const passe_journal::Periode p(c.debut, c.fin);
    int comptees = 0;
    // The pass hands over the lines whatever their date; it is the callback that applies the
    // period.
    passe_journal::parcourt(ecran, [&](const passe_journal::Ligne& l) { comptees += p.contient(l); });
    EXPECT_EQ(comptees, c.comptees) << c.debut << " " << c.fin;
  }
}

// Each line of a ticket is handed over on the date of the ticket's first line; a blank text
// outside a ticket starts none.
TEST_F(PasseJournal, TicketLinesComeOnTheDateOfTheirFirstLine) {
  enr_journal_ventes debut = ligne("14-05-2024"), suite = ligne("15-05-2024"), fin = ligne("15-05-2024");
  debut.libelle = suite.libelle = fin.libelle = "Pain";
  fin.type = "T";
  // Copied after the text and the type are set, so that these two lines form a second complete
  // ticket.
  enr_journal_ventes apres = suite, total_apres = fin;
  ecrit({ligne("13-05-2024"), debut, suite, fin, apres, total_apres});
  std::vector<std::string> dates;
  passe_journal::parcourt(ecran, [&](const passe_journal::Ligne& l) { dates.push_back(l.date() + l.type()); });
  // The line of 13-05 has no text and stands alone. The next one opens a ticket on 14-05, and its
  // two following lines, stored with 15-05, come out on 14-05. The "T" line ends that ticket, so
  // the next line opens another on its own date, 15-05.
  EXPECT_EQ(dates, (std::vector<std::string>{"13-05-2024L", "14-05-2024L", "14-05-2024L", "14-05-2024T",
                                             "15-05-2024L", "15-05-2024T"}));
}

// A journal that cannot be read is told, never shown as a period without sales.
TEST_F(PasseJournal, AnUnreadableJournalIsToldAndNotRead) {
  ecrit({ligne("14-05-2024"), ligne("15-05-2024")});
  // The header now announces 5 lines where 2 are present. The whole pass is refused with -1,
  // before even the two readable lines are handed over.
  compte(5);
  long vues = 0;
  answer_message(*host,
                 "Le journal des ventes ne peut pas être lu (il annonce 5 lignes et n'en contient que 2) : aucune "
                 "analyse n'est faite.");
  EXPECT_EQ(passe_journal::parcourt(ecran, [&](const passe_journal::Ligne&) { ++vues; }), -1);
  EXPECT_EQ(vues, 0);

  if (geteuid() == 0) return;  // root reads a file without read permission
  // The count is made right again, so that the missing read permission is the sole reason for the
  // second refusal.
  compte(2);
  std::filesystem::permissions(passe_journal::chemin_journal(), std::filesystem::perms::none);
  answer_message(*host, "Le journal des ventes ne peut pas être lu (Permission denied) : aucune analyse n'est faite.");
  EXPECT_EQ(passe_journal::parcourt(ecran, [&](const passe_journal::Ligne&) { ++vues; }), -1);
  EXPECT_EQ(vues, 0);
}

TEST_F(PasseJournal, FieldsReadInPlace) {
  enr_journal_ventes l = ligne("14-05-2024", "09:30");
  l.reference = "COCA";
  l.libelle = "(Regl:ESP";
  l.quantite = -2;
  l.montant = 12.5;
  l.code = "SCA";
  l.type = "T";
  enr_journal_ventes sans = ligne("14-05-2024", "x");
  sans.code = "B";
  ecrit({l, sans});
  std::vector<std::string> vu;
  passe_journal::parcourt(ecran, [&](const passe_journal::Ligne& x) {
    vu.push_back(x.cle_date() + "|" + std::to_string(x.heure_nombre()) + "|" + x.reference() + "|" +
                 std::to_string(x.sans_reference()) + "|" + std::to_string(x.libelle_commence("(Regl:")) + "|" +
                 std::to_string(x.quantite()) + "|" + std::to_string(x.montant()) + "|" +
                 std::to_string(x.code_est("SCA")) + std::to_string(x.code_est("B")) + "|" + x.type());
  });
  // The date comes out as year, month, day and the hour as a number: "09:30" gives 9 and the
  // unreadable "x" gives -1. The reference keeps its padding to 15 characters, and one made only
  // of spaces counts as no reference.
  EXPECT_EQ(vu, (std::vector<std::string>{"20240514|9|COCA           |0|1|-2.000000|12.500000|10|T",
                                          "20240514|-1|               |1|0|0.000000|1.000000|01|L"}));
}

}  // namespace
