// The knowledge-base editor: a new base, saving the boxes, a new line, the viewer in test mode,
// and the import and export with the exchange file (with and without one).
#include <filesystem>
#include <functional>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"
#include "common/maintenance/bible.h"
#include "common/maintenance/bible_base.h"
#include "settings/shell/cre_bible.h"
#include "tests/settings/fixture.h"

namespace {

// Runs the editor on the headless host and checks two things: what the form's controls show and
// what the fixed-size records of the base file hold. Record 1 is the header, with the "#INIT#"
// text and the count, so entry n sits in record n + 1. A test first lays down its files and queues
// its answers, then does its clicks inside edite, which returns once the form has closed. The
// checks placed after edite therefore read what the editor left on disk.
class CreBible : public Quarnet {
 protected:
  // The form is one shared instance, and the base TearDown unloads just quarn1 and ccache: left
  // loaded, this one would carry its state into the next test.
  void TearDown() override {
    if (ui::the<cre_bible>().loaded()) ui::the<cre_bible>().unload();
    Quarnet::TearDown();
  }
  std::string base() const { return prog.file(bible_base::nom_base); }
  // Opens the file anew at each call, so a check made while the editor is still open reads the
  // disk and not the form. Here n is the record number, header included.
  enr_memo_long enregistrement(int n) const {
    recfile::File f(base(), enr_memo_long::size);
    return enr_memo_long::read(f, n);
  }
  // A base of these entries (count and records).
  void ecrit_base(const std::vector<std::string>& entrees) const {
    recfile::File f(base(), enr_memo_long::size);
    enr_memo_long e;
    e.texte = "#INIT#01-02-2024";
    e.nombre = static_cast<int32_t>(entrees.size());
    ASSERT_TRUE(e.write(f, 1));
    // With two entries, i = 0 goes to record 2 and i = 1 to record 3, record 1 being the header.
    for (size_t i = 0; i < entrees.size(); ++i) {
      enr_memo_long r;
      r.texte = entrees[i];
      ASSERT_TRUE(r.write(f, static_cast<long>(i) + 2));
    }
  }
  // Written as given: the caller supplies the line ends and any cp1252 encoding.
  void echange(const std::string& lignes) const { testsupport::write_all(prog.file(bible_base::nom_echange), lignes); }
  // Opens the editor, runs `geste`, closes it with "Fin".
  void edite(const std::function<void(cre_bible&, ui::Driver&)>& geste) {
    // The responder must be in place before show_modal, which hands the form to it.
    host->respond("cre_bible", [&](ui::Driver& d) {
      geste(ui::the<cre_bible>(), d);
      d.click("Command6");
    });
    ui::the<cre_bible>().show_modal();
    // Without this check, a screen that was not shown would skip every expectation inside `geste`
    // and still pass.
    ASSERT_EQ(host->pending_responders("cre_bible"), 0);
  }
};

TEST_F(CreBible, ANewInstallationGetsAnEmptyBase) {
  edite([](cre_bible& c, ui::Driver&) {
    EXPECT_EQ(c.Label2.caption(), "0");
    EXPECT_EQ(c.List1.list_count(), 0);
    EXPECT_EQ(c.numero.caption(), "000");
  });
  // The header is dated from the fixture's fixed day, 5 March 2024, written month first.
  const enr_memo_long e = enregistrement(1);
  EXPECT_EQ(txt::trim(e.texte), "#INIT#03-05-2024");
  EXPECT_EQ(e.nombre, 0);
}

TEST_F(CreBible, ACountBeyondTheRecordsListsTheRecordsThereAre) {
  ecrit_base({"#B#N1#QSeule#RR#MA#I001#"});
  {
    // The braces end this handle's life before the editor opens the same file.
    recfile::File f(base(), enr_memo_long::size);
    enr_memo_long e = enr_memo_long::read(f, 1);
    e.nombre = 2000000000;
    ASSERT_TRUE(e.write(f, 1));
  }
  edite([](cre_bible& c, ui::Driver&) {
    // The caption repeats the stored count, while the list stops at the one record that exists.
    EXPECT_EQ(c.Label2.caption(), "2000000000");
    EXPECT_EQ(c.List1.list_count(), 1);
  });
}

TEST_F(CreBible, SavingWritesTheBoxesAndEditingShowsThemAgain) {
  ecrit_base({"#B#N1#QAncienne#RR#Z#MCaisse#I007#J003#"});
  const std::string avant = testsupport::read_all(base());
  edite([&](cre_bible& c, ui::Driver& d) {
    // Nothing chosen: nothing written.
    d.click("Command1");
    EXPECT_EQ(testsupport::read_all(base()), avant);
    EXPECT_EQ(c.liste_icones(), "xxx007|");
    EXPECT_EQ(c.List2.list_count(), 1);
    d.click("Command4");
    EXPECT_EQ(c.numero.caption(), "002");
    // The new line is counted in the header at once, before its boxes are saved.
    EXPECT_EQ(enregistrement(1).nombre, 2);
    c.Text1.set_text("Ouvrir le tiroir");
    c.Text2.set_text("Tourner la clé\r\nTirer");
    c.Text4.set_text("Caisse,Tiroir,");
    c.Text6.set_text("0");
    d.click("Command1");
    // Entry 2 is record 3. The line break becomes "|", each word of the comma list gets its own
    // #M, and "0" in Text6 leaves no #J part, which is why that box comes back empty below.
    EXPECT_EQ(txt::trim(enregistrement(3).texte), "#B#N1#QOuvrir le tiroir#RTourner la clé|Tirer#Z#MCaisse#MTiroir#I000#");
    EXPECT_EQ(c.Label2.caption(), "2");
    EXPECT_EQ(c.List1.list(1), "Ouvrir le tiroir");
    EXPECT_EQ(c.liste_icones(), "xxx007|000|");
    // A "#" in a box is refused and nothing is written.
    c.Text1.set_text("Tiroir #2");
    d.click("Command1");
    // One message in all: the earlier click with nothing chosen was silent.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(txt::trim(bible_base::valeur(enregistrement(3).texte, 'Q')), "Ouvrir le tiroir");
    // The saved entry opened again: two lines, no illustration, the button light red.
    c.List1.set_list_index(1);
    d.dbl_click("List1");
    EXPECT_EQ(c.Text2.text(), "Tourner la clé\r\nTirer");
    EXPECT_EQ(c.Text6.text(), "");
    EXPECT_EQ(c.Command1.back_colour(), ui::rgb(255, 192, 192));
    c.List1.set_list_index(0);
    d.dbl_click("List1");
    EXPECT_EQ(c.Text6.text(), "003");
    EXPECT_EQ(c.Text5.text(), "007");
    // A thumbnail puts its icon in the icon box.
    d.click("vignette", 2);
    // Thumbnail 2 is the second icon of "xxx007|000|", so 000 replaces the 007 of the entry just
    // opened.
    EXPECT_EQ(c.Text5.text(), "000");
  });
}

TEST_F(CreBible, TestBibleShowsTheBaseInTheViewerThenReopensIt) {
  // Base and exchange file share the subject "Important" but not the question, so the text seen in
  // the viewer tells which of the two was read.
  ecrit_base({"#B#N1#QDans la base#RR#MImportant#I001#"});
  echange("#B#N1#QDans l'échange#RR#MImportant#\r\n");
  std::vector<std::string> vues;
  host->respond("bible", [&](ui::Driver& d) {
    const bible& b = ui::the<bible>();
    vues.push_back(b.drapeau_test.caption() + ":" + b.grille_questions.text_matrix(0, 1));
    d.click("image_fermer");
  });
  edite([](cre_bible& c, ui::Driver& d) {
    d.click("Command5");
    d.click("Command4");
    EXPECT_EQ(c.numero.caption(), "002");
  });
  EXPECT_EQ(vues, std::vector<std::string>{"TEST:Dans la base"});
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(enregistrement(1).nombre, 2);
}

TEST_F(CreBible, ImportReplacesTheCountedEntriesAfterABackup) {
  ecrit_base({"#B#N1#Q1#R#", "#B#N1#Q2#R#", "#B#N1#Q3#R#", "#B#N1#Q4#R#", "#B#N1#Q5#R#"});
  echange(cp1252::encode("#[004]Une notice\r\n#B#N1#QPremière#RR#MA#I001#\r\n#N#001 Sac|S|||A||\r\n"
                         "#B#N1#QDeuxième#RR#MB#I002#\r\n#B#N1#QTroisième#RR#MA#I001#\r\n"));
  const std::string avant = testsupport::read_all(base());
  // The first click gets the "Non" button; the empty text then means Enter, that is yes.
  reponses = {"#NON#", ""};
  edite([](cre_bible& c, ui::Driver& d) {
    d.click("Command2");  // no
    EXPECT_EQ(c.Label2.caption(), "5");
    d.click("Command2");  // yes
    EXPECT_EQ(c.Label2.caption(), "3");
  });
  EXPECT_EQ(messages.front(), "ON|Confirme l'importation du fichier img_100 dans bible.wdo ?");
  // The suffix is the fixed clock, 2024-03-05 10:20, as yymmddhhmm.
  EXPECT_EQ(testsupport::read_all(base() + ".2403051020"), avant);
  EXPECT_EQ(enregistrement(1).nombre, 3);
  EXPECT_EQ(txt::trim(enregistrement(2).texte), "#B#N1#QPremière#RR#MA#I001#");
  EXPECT_EQ(txt::trim(enregistrement(4).texte), "#B#N1#QTroisième#RR#MA#I001#");
  // The file is not shortened: three entries overwrite records 2 to 4, and the old records 5 and 6
  // stay, beyond the count of 3.
  EXPECT_EQ(txt::trim(enregistrement(5).texte), "#B#N1#Q4#R#");
  EXPECT_EQ(txt::trim(enregistrement(6).texte), "#B#N1#Q5#R#");
}

TEST_F(CreBible, ExportWritesTheEntriesThenTheOtherLinesAndImportGivesThemBack) {
  // Zèbre stands before Ane so that a sorted export would fail the comparison.
  const std::vector<std::string> entrees = {"#B#N1#QZèbre#RR#MA#I001#", "#B#N1#QAne#RR#MB#I002#"};
  ecrit_base(entrees);
  const std::string ancien = "#[004]Une notice\r\n#B#N1#QAncienne#R#\r\n#N#001 Sac|S|||A||\r\n";
  echange(ancien);
  reponses = {"", "", "", ""};
  edite([](cre_bible& c, ui::Driver& d) {
    d.click("Command3");
    d.click("Command2");
    EXPECT_EQ(c.Label2.caption(), "2");
  });
  EXPECT_EQ(messages.at(1), "Transfert terminé !");
  // The old "#B" line gives way to the base's entries, while the two other lines keep their order
  // after them.
  EXPECT_EQ(testsupport::read_all(prog.file(bible_base::nom_echange)),
            cp1252::encode(entrees[0] + "\r\n" + entrees[1] + "\r\n") + "#[004]Une notice\r\n#N#001 Sac|S|||A||\r\n");
  EXPECT_EQ(testsupport::read_all(prog.file(bible_base::nom_ancien_echange)), ancien);
  EXPECT_EQ(txt::trim(enregistrement(2).texte), entrees[0]);
  EXPECT_EQ(txt::trim(enregistrement(3).texte), entrees[1]);
}

TEST_F(CreBible, WithoutAnExchangeFileImportIsRefusedAndExportWritesTheEntriesAlone) {
  ecrit_base({"#B#N1#QSeule#RR#MA#I001#"});
  const std::string avant = testsupport::read_all(base());
  // The fixture also answers "" once the queue is empty, so the number queued here checks nothing.
  reponses = {"", "", ""};
  edite([](cre_bible& c, ui::Driver& d) {
    d.click("Command2");
    EXPECT_EQ(c.Label2.caption(), "1");
    d.click("Command3");
  });
  EXPECT_NE(messages.at(1).find("importation"), std::string::npos);
  EXPECT_EQ(testsupport::read_all(base()), avant);
  // The refused import stops before any backup is made.
  EXPECT_FALSE(std::filesystem::exists(base() + ".2403051020"));
  EXPECT_EQ(testsupport::read_all(prog.file(bible_base::nom_echange)), "#B#N1#QSeule#RR#MA#I001#\r\n");
  EXPECT_FALSE(std::filesystem::exists(prog.file(bible_base::nom_ancien_echange)));
}

}  // namespace
