// The procedures knowledge base: the entry text as the editor writes it and reads it back, and
// the viewer on an exchange file (keywords, questions, search, detail and its arrows) and in
// test mode on the record file.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/form97.h"
#include "common/maintenance/bible.h"
#include "common/maintenance/bible_base.h"
#include "common/peripherals/icc.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/images.h"
#include "tests/support/tempdir.h"

namespace {

// A value runs from its tag letter to the next "#". "Z" is present but empty, "M" is repeated once
// per keyword, and "|" stands for a line break in the answer.
constexpr const char* kExemple = "#B#N1#QChanger le rouleau#ROuvrir le capot|Poser le rouleau#Z#MImprimante#MImportant#I012#J005#";

TEST(EntreeBible, TagsAndKeywordsAreReadAsTheViewerReadsThem) {
  EXPECT_EQ(bible_base::valeur(kExemple, 'Q'), "Changer le rouleau");
  EXPECT_EQ(bible_base::valeur(kExemple, 'R'), "Ouvrir le capot|Poser le rouleau");
  EXPECT_TRUE(bible_base::a_tag(kExemple, 'Z'));
  EXPECT_EQ(bible_base::valeur(kExemple, 'Z'), "");
  EXPECT_EQ(bible_base::numero(kExemple, 'I'), 12);
  EXPECT_EQ(bible_base::numero(kExemple, 'J'), 5);
  EXPECT_FALSE(bible_base::a_tag("#B#N1#QSans#RRien#", 'J'));
  EXPECT_EQ(bible_base::mots_cles(kExemple), (std::vector<std::string>{"Imprimante", "Important"}));
  // An empty "#M" gives one empty keyword, not an empty list.
  EXPECT_EQ(bible_base::mots_cles("#B#N1#QVide#R#M#I000#"), (std::vector<std::string>{""}));
}

TEST(EntreeBible, TheBoxesGiveTheEntryText) {
  const bible_base::Saisie exemple{"Changer le rouleau", "Ouvrir le capot\r\nPoser le rouleau", "",
                                   "Imprimante,Important", "12", "5"};
  EXPECT_EQ(bible_base::compose(exemple), kExemple);
  // A trailing comma adds no keyword, and no keywords still leave a bare "#M". An empty icon is
  // written 000, while an illustration left empty or 0 drops "#J" altogether. Only the comma
  // separates, so "Un mot, deux" keeps the space in front of "deux".
  struct Cas {
    std::string mots, icone, illustration, attendu;
  } cas[] = {
      {"Caisse,Tiroir", "3", "", "#B#N1#QQ#RR#Z#MCaisse#MTiroir#I003#"},
      {"Caisse,Tiroir,", "3", "", "#B#N1#QQ#RR#Z#MCaisse#MTiroir#I003#"},
      {"", "3", "0", "#B#N1#QQ#RR#Z#M#I003#"},
      {"Un mot, deux", "", "7", "#B#N1#QQ#RR#Z#MUn mot#M deux#I000#J007#"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(bible_base::compose({"Q", "R", "", c.mots, c.icone, c.illustration}), c.attendu) << c.mots;
  // Read back, the boxes are those typed; without "#J" the illustration box is empty.
  const bible_base::Saisie s = bible_base::decompose(kExemple);
  // The answer gets its CR LF back from "|", and numbers come back in their three-digit form: 12
  // typed in the icon box is read as "012".
  EXPECT_EQ(s.reponse, "Ouvrir le capot\r\nPoser le rouleau");
  EXPECT_EQ(s.mots_cles, "Imprimante,Important");
  EXPECT_EQ(s.icone, "012");
  EXPECT_EQ(s.illustration, "005");
  EXPECT_EQ(bible_base::decompose("#B#N1#QQ#RR#Z#MA#I003").illustration, "");
}

TEST(EntreeBible, AHashOrATextLongerThanARecordIsRefused) {
  EXPECT_EQ(bible_base::refus_saisie({"Q", "R", "", "", "", ""}), "");
  EXPECT_NE(bible_base::refus_saisie({"Prix #1", "R", "", "", "", ""}), "");
  // The tags count towards the length: 1990 letters of answer, with the one-letter question and
  // the tags, compose to 2010 characters.
  EXPECT_NE(bible_base::refus_saisie({"Q", std::string(1990, 'a'), "", "", "", ""}), "");
}

// The program and data folders are the same here, but the bin folder is separate, so a test can
// tell which of the two an exchange file was read from.
class Visionneuse : public ::testing::Test {
 protected:
  testsupport::TempDir prog, bin;
  ui::HeadlessScope host;
  std::deque<std::string> recherches;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = prog.path();
    sys::set_bin_folder(bin.path());
    // One registration serves several boxes, each taking the next text from recherches, or an
    // empty one when the queue has run out. Text2 is filled only when it is visible.
    host->respond("form97", [this](ui::Driver& d) {
      const std::string r = recherches.empty() ? "" : recherches.front();
      if (!recherches.empty()) recherches.pop_front();
      if (d.visible("Text2")) d.control("Text2").set_text(r);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override { sys::set_bin_folder(""); }

  // The exchange file of the program folder from lines (Windows-1252, CR LF).
  void echange(const std::vector<std::string>& lignes, const std::string& dossier = "") {
    std::string t;
    for (const std::string& l : lignes) t += cp1252::encode(l) + "\r\n";
    testsupport::write_all((dossier.empty() ? prog.path() : dossier) + bible_base::nom_echange, t);
  }
  // Opens the viewer, runs `geste` on it, then closes it by its close picture.
  void ouvre(const std::function<void(bible&, ui::Driver&)>& geste) {
    // The gesture has to be registered before show_modal, which returns only once the form is
    // closed. An ASSERT that fails inside geste leaves that function alone, so the close click
    // still runs.
    host->respond("bible", [&](ui::Driver& d) {
      geste(ui::the<bible>(), d);
      d.click("image_fermer");
    });
    ui::the<bible>().show_modal();
    // Proves that the viewer was shown and the gesture ran; otherwise its checks would be skipped
    // unnoticed.
    ASSERT_EQ(host->pending_responders("bible"), 0);
  }
  static std::vector<std::string> questions(const bible& b) {
    std::vector<std::string> r;
    // The grid can have more rows than questions, so the list ends at the first empty cell of
    // column 1.
    for (int i = 0; i < b.grille_questions.rows() && !b.grille_questions.text_matrix(i, 1).empty(); ++i)
      r.push_back(b.grille_questions.text_matrix(i, 1));
    return r;
  }
};

TEST_F(Visionneuse, TheExampleEntryIsListedUnderImportantWithItsDetail) {
  // Of these four lines only the one starting with "#B" becomes an entry. It is kept without its
  // "#B" and with one more "#" at the end.
  echange({"; les procédures", kExemple, "#[004]Une notice", "#N#001 Sac cabas|S|||A||"});
  ouvre([](bible& b, ui::Driver& d) {
    ASSERT_EQ(b.liste_entrees.list_count(), 1);
    EXPECT_EQ(b.liste_entrees.list(0),
              "#N1#QChanger le rouleau#ROuvrir le capot|Poser le rouleau#Z#MImprimante#MImportant#I012#J005##");
    EXPECT_EQ(b.grille_mots.text_matrix(0, 0), "Mots-Clés");
    EXPECT_EQ(b.grille_mots.text_matrix(1, 0), "Important");
    EXPECT_EQ(b.grille_mots.text_matrix(2, 0), "Imprimante");
    // Row 1 is already selected on opening, so the question is listed before any click.
    // "Important" sorts ahead of "Imprimante" because "o" comes before "r".
    EXPECT_EQ(b.grille_mots.row(), 1);
    EXPECT_EQ(questions(b), std::vector<std::string>{"Changer le rouleau"});
    // Column 6 holds the icon number without its zeros, "12" for "#I012", and the picture in
    // column 0 is the one at that index.
    EXPECT_EQ(b.grille_questions.text_matrix(0, 6), "12");
    ASSERT_NE(b.grille_questions.cell_picture(0, 0), nullptr);
    EXPECT_TRUE(testsupport::meme_image(*b.grille_questions.cell_picture(0, 0), ressources().p11[12].picture()));
    EXPECT_FALSE(b.detail.visible());
    d.click_cell("grille_questions", 0, 1);
    EXPECT_TRUE(b.detail.visible());
    EXPECT_EQ(b.titre_detail.caption(), "Changer le rouleau");
    EXPECT_EQ(b.reponse_detail.caption(), "Ouvrir le capot\r\nPoser le rouleau");
    EXPECT_EQ(b.illustration_montree(), "kq_img_005.gif");
    // The note is placed from the answer's real height, at least 500 below its end, so a longer
    // answer pushes it down.
    EXPECT_GE(b.note_detail.top(), b.reponse_detail.top() + b.reponse_detail.height() + 500);
    // The only row: neither arrow moves.
    d.click("fleche_suivante");
    d.click("fleche_precedente");
    EXPECT_EQ(b.titre_detail.caption(), "Changer le rouleau");
    d.click("fermer_detail");
    EXPECT_FALSE(b.detail.visible());
  });
}

TEST_F(Visionneuse, KeywordsMatchWholeAndTheSearchIgnoresCase) {
  // "Cais" is the beginning of "Caisse": choosing it must list "Compter" alone, though both
  // entries carry "Caisse". That keyword, found in two entries, counts once among the four.
  echange({"#B#N1#QOuvrir la caisse#RTourner la clé#MCaisse#I003#", "#B#N1#QCompter#RLes pièces#MCais#MCaisse#",
           kExemple});
  ouvre([this](bible& b, ui::Driver& d) {
    // Listed once each, in alphabetical order.
    ASSERT_EQ(b.liste_mots.list_count(), 4);
    EXPECT_EQ(b.grille_mots.text_matrix(1, 0), "Cais");
    b.grille_mots.set_row(1);
    d.dbl_click("grille_mots");
    EXPECT_EQ(questions(b), std::vector<std::string>{"Compter"});
    // Without "#I": icon 0 and no number; without "#J": the default illustration.
    EXPECT_EQ(b.grille_questions.text_matrix(0, 6), "");
    EXPECT_TRUE(testsupport::meme_image(*b.grille_questions.cell_picture(0, 0), ressources().p11[0].picture()));
    d.click_cell("grille_questions", 0, 1);
    EXPECT_EQ(b.illustration_montree(), "kq_img_021.gif");
    d.click("fermer_detail");
    // The answers are used in this order, one per click on the search picture. "ROULEAU" finds one
    // question, three spaces list them all again, and the empty answer changes nothing.
    recherches = {"ROULEAU", "   ", ""};
    d.click("image_recherche");
    EXPECT_EQ(questions(b), std::vector<std::string>{"Changer le rouleau"});
    d.click("image_recherche");
    EXPECT_EQ(questions(b), (std::vector<std::string>{"Ouvrir la caisse", "Compter", "Changer le rouleau"}));
    // An empty answer leaves the list as it was.
    d.click("image_recherche");
    EXPECT_EQ(questions(b).size(), 3u);
    // The arrows walk the rows; the next arrow on the last filled row does nothing.
    d.click_cell("grille_questions", 1, 1);
    d.click("fleche_precedente");
    EXPECT_EQ(b.titre_detail.caption(), "Ouvrir la caisse");
    d.click("fleche_suivante");
    d.click("fleche_suivante");
    EXPECT_EQ(b.titre_detail.caption(), "Changer le rouleau");
    d.click("fleche_suivante");
    EXPECT_EQ(b.titre_detail.caption(), "Changer le rouleau");
  });
}

TEST_F(Visionneuse, MissingFilesGiveTheHeaderAloneAndTheShippedFileIsTheFallback) {
  ouvre([](bible& b, ui::Driver&) {
    EXPECT_EQ(b.grille_mots.text_matrix(0, 0), "Mots-Clés");
    EXPECT_EQ(b.grille_mots.text_matrix(1, 0), "");
    EXPECT_EQ(b.grille_mots.row(), 0);
    EXPECT_EQ(b.grille_questions.text_matrix(0, 1), "");
  });
  // The program folder still has no exchange file, so the single entry can only come from the bin
  // folder.
  echange({kExemple}, bin.path());
  ouvre([](bible& b, ui::Driver&) { EXPECT_EQ(b.liste_entrees.list_count(), 1); });
}

TEST_F(Visionneuse, SixtyKeywordsAndSixtyQuestionsAreAllListed) {
  std::vector<std::string> lignes;
  // Numbers 101 to 160 all have three digits, so alphabetical and numeric order agree. "Important"
  // takes row 1 and "Mot101" row 2, which puts "Mot160" on row 61.
  for (int i = 1; i <= 60; ++i)
    lignes.push_back("#B#N1#QQuestion " + std::to_string(100 + i) + "#RR#MImportant#MMot" + std::to_string(100 + i) +
                     "#I001#");
  echange(lignes);
  ouvre([](bible& b, ui::Driver&) {
    EXPECT_EQ(b.grille_mots.text_matrix(61, 0), "Mot160");
    EXPECT_EQ(questions(b).size(), 60u);
    EXPECT_EQ(questions(b).back(), "Question 160");
  });
}

TEST_F(Visionneuse, TestModeReadsTheCountedRecordsOfTheBase) {
  // Present so that reading the wrong source would show: test mode must not list this question,
  // and the second opening must.
  echange({"#B#N1#QDe l'échange#RR#MImportant#"});
  recfile::File f(prog.file(bible_base::nom_base), enr_memo_long::size);
  enr_memo_long e;
  e.texte = "#INIT#03-05-2024";
  // Record 1 is the header and entries start at record 2. Three are written but the count says 2,
  // so "Entrée 3" in record 4 must stay out of the list.
  e.nombre = 2;
  ASSERT_TRUE(e.write(f, 1));
  for (int n : {2, 3, 4}) {
    e = enr_memo_long{};
    e.texte = "#B#N1#QEntrée " + std::to_string(n - 1) + "#RR#MImportant#I002#";
    ASSERT_TRUE(e.write(f, n));
  }
  f.close();
  // The request travels in this shared text. The viewer empties it on opening, which is why the
  // next opening is back on the exchange file.
  g.texte_travail = bible::demande_test;
  ouvre([](bible& b, ui::Driver&) {
    EXPECT_EQ(b.drapeau_test.caption(), "TEST");
    EXPECT_EQ(g.texte_travail, "");
    EXPECT_EQ(questions(b), (std::vector<std::string>{"Entrée 1", "Entrée 2"}));
  });
  // One opening only.
  ouvre([](bible& b, ui::Driver&) {
    EXPECT_EQ(b.drapeau_test.caption(), "");
    EXPECT_EQ(questions(b), std::vector<std::string>{"De l'échange"});
  });
}

}  // namespace
