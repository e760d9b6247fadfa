// The article selection for barcode labels: which articles each listing offers, the numeric
// check, the scanner, the grid's edits and its file "liscdb.txt" read and written back.
#include "till/article_tools/edicbchoix.h"

#include <filesystem>

#include "tests/article_tools/liste_articles_fixture.h"

namespace {

// Works the label selection screen as a user would, on articles created beforehand with ajoute().
// ouvre() registers the actions, opens the screen and runs them while it is up; they must copy out
// what they want to check, since the screen is unloaded before ouvre() returns. Answers to dialogs
// are queued with repond() and the dialog texts collect in messages. The selection passes from one
// opening to the next through liscdb.txt, three lines per article, which is read on opening and
// written by button 2.
class Edicbchoix : public ListeArticles {
 protected:
  edicbchoix& f = ui::the<edicbchoix>();

  void TearDown() override {
    f.unload();
    ListeArticles::TearDown();
  }
  void ouvre(const std::function<void(edicbchoix&, ui::Driver&)>& actions) {
    host->respond("edicbchoix", [&](ui::Driver& d) {
      actions(f, d);
      // Button 2 may already have closed the screen; otherwise it is unloaded here, so that
      // show_modal() can return.
      if (f.loaded()) f.unload();
    });
    f.show_modal();
  }
  static std::vector<std::string> liste(const edicbchoix& e) {
    std::vector<std::string> v;
    for (int i = 0; i < e.List1.list_count(); ++i) v.push_back(e.List1.list(i));
    return v;
  }
  // The grid's lines 1 to `jusque`, "" for an empty line, else "ref|designation|count|number".
  static std::vector<std::string> lignes(const edicbchoix& e, int jusque) {
    std::vector<std::string> v;
    for (int r = 1; r <= jusque; ++r)
      v.push_back(e.g1.text_matrix(r, 0).empty() ? ""
                                                 : e.g1.text_matrix(r, 0) + "|" + e.g1.text_matrix(r, 1) + "|" +
                                                       e.g1.text_matrix(r, 2) + "|" + e.g1.text_matrix(r, 3));
    return v;
  }
  // Picks the entry by its exact name, then double-clicks it, which puts the article in the grid.
  // The name must be in the list: otherwise the double click falls on whatever was selected
  // before.
  static void choisit(edicbchoix& e, const std::string& nom) {
    for (int i = 0; i < e.List1.list_count(); ++i)
      if (e.List1.list(i) == nom) e.List1.set_list_index(i);
    e.List1.on_dbl_click();
  }
  // Types the code and ends it with Enter, as a scanner does.
  static void scanne(edicbchoix& e, const std::string& code) {
    e.Text2.set_text(code);
    int k = ui::vbKeyReturn;
    e.Text2.on_key_press(k);
  }
  std::string fichier() const { return testsupport::read_all(programme.file("liscdb.txt")); }
};

TEST_F(Edicbchoix, EachListingOffersItsArticles) {
  // Created out of alphabetical order, so the expected lists check the sorting too. The "(NUL)"
  // article and the name with a leading blank appear in none of them.
  ajoute({.designation = "Pain", .reference = "200"});
  ajoute({.designation = "Bon cadeau", .reference = "9901"});
  ajoute({.designation = "(NUL)", .reference = "201"});
  ajoute({.designation = " Blanc devant", .reference = "202"});
  ajoute({.designation = "Beurre", .reference = "203", .famille = "B "});
  ajoute({.designation = "Brioche", .reference = "204", .alpha = "BRX9"});
  // With switch 23 at 0 the full listing leaves out reference 9901; at 1 it shows it. The search
  // ignores case and accepts the beginning of a code: "brx" finds BRX9 and "990" finds 9901, while
  // blanks list everything.
  struct Cas {
    int switch_23;
    std::function<void(ui::Driver&)> action;
    std::vector<std::string> liste;
  } cas[] = {
      {0, [](ui::Driver& d) { d.click("bt_prog", 5); }, {"Beurre", "Brioche", "Pain"}},
      {1, [](ui::Driver& d) { d.click("bt_prog", 5); }, {"Beurre", "Bon cadeau", "Brioche", "Pain"}},
      {0, [](ui::Driver& d) { d.click("bt_prog", 0); }, {"Beurre"}},                      // family "1": B
      {1, [](ui::Driver& d) { d.click("li_prog", 0); }, {"Beurre"}},
      {0, [this](ui::Driver& d) { repond({"brx"}); d.click("bt_prog", 4); }, {"Brioche"}},  // alpha code
      {1, [this](ui::Driver& d) { repond({"990"}); d.click("bt_prog", 4); }, {"Bon cadeau"}},  // reference
      {0, [this](ui::Driver& d) { repond({"  "}); d.click("bt_prog", 4); }, {"Beurre", "Brioche", "Pain"}},
  };
  std::string famille = "1";
  // Stands in for the family screen, which hands its choice back in g.msg_texte. famille is
  // captured by reference, so the loop further down can change the answer.
  CAISSE::enregistre_ecran("ch_fam", [&famille] { g.msg_texte = famille; });
  for (const Cas& c : cas) {
    m_switchi::ecrit_switch(23, c.switch_23);
    std::vector<std::string> v;
    ouvre([&](edicbchoix& e, ui::Driver& d) {
      c.action(d);
      v = liste(e);
    });
    EXPECT_EQ(v, c.liste);
  }
  // "Tous" lists as "Articles" does; a cancelled choice keeps the list.
  for (const char* r : {"*", ""}) {
    // "*" is the choice of all families and "" a cancelled one. The list is first narrowed to
    // Pain, so three names prove that it was rebuilt and one that it was kept.
    famille = r;
    std::vector<std::string> v;
    ouvre([&](edicbchoix& e, ui::Driver& d) {
      repond({"Pain"});
      d.click("bt_prog", 4);
      d.click("bt_prog", 0);
      v = liste(e);
    });
    EXPECT_EQ(v, (*r ? std::vector<std::string>{"Beurre", "Brioche", "Pain"} : std::vector<std::string>{"Pain"}));
  }
}

TEST_F(Edicbchoix, CriteresListsTheNumbersOfTheArticleList) {
  ajoute({.designation = "Pain"});
  ajoute({.designation = "Bon cadeau", .reference = "9901"});
  ajoute({.designation = "(NUL)"});
  for (bool fichier_present : {true, false}) {
    // Removed before each pass, so that the second one, where the screen writes nothing, does not
    // read the file of the first.
    std::filesystem::remove(programme.file("derselart.txt"));
    CAISSE::enregistre_ecran("lisar2", [&] {
      if (fichier_present) testsupport::write_all(programme.file("derselart.txt"), "2\r\n0\r\n1\r\n3\r\n");
    });
    std::vector<std::string> v;
    ouvre([&](edicbchoix& e, ui::Driver& d) {
      d.click("bt_prog", 1);
      v = liste(e);
    });
    // The list follows the file's order, 2, 0, 1, 3: the 0 is passed over and nothing is sorted.
    // The "(NUL)" article is shown here although the other listings leave it out.
    EXPECT_EQ(v, (fichier_present ? std::vector<std::string>{"Bon cadeau", "Pain", "(NUL)"} : std::vector<std::string>{}));
  }
}

TEST_F(Edicbchoix, OnlyNumericReferencesEnterWithTheirCount) {
  // "AB-12" is refused for its letters and dash, whereas the blank inside "12 34" is accepted.
  ajoute({.designation = "Tournevis", .reference = "AB-12"});
  ajoute({.designation = "Clou", .reference = "12 34"});
  ajoute({.designation = "Vis", .reference = "555"}, true);
  std::vector<std::string> v;
  std::string scanner;
  ouvre([&](edicbchoix& e, ui::Driver& d) {
    choisit(e, "Tournevis");
    // The count stays for the articles that follow: Clou enters with 10, then both Clou and the
    // scanned Vis with "x2", which is taken as typed.
    d.click("Label1", 6);  // "10"
    choisit(e, "Clou");
    e.Text1.set_text("x2");
    choisit(e, "Clou");
    scanne(e, "555");
    // An unknown code adds no line and shows no message, but the scan box is emptied for the next
    // one.
    scanne(e, "999");
    scanner = e.Text2.text();
    v = lignes(e, 5);
  });
  EXPECT_EQ(messages,
            std::vector<std::string>{"Le code de cet article n'est pas numérique (AB-12) et ne peut etre imprimé en code barre !"});
  EXPECT_EQ(v, (std::vector<std::string>{"12 34          |Clou|10|2", "12 34          |Clou|x2|2",
                                         "555            |Vis|x2|3", "", ""}));
  EXPECT_EQ(scanner, "");
}

// A scanned customer card, consignment item or badge is no article, whatever number its entry
// holds.
TEST_F(Edicbchoix, OnlyArticleCodesEnterFromTheScanner) {
  ajoute({.designation = "Vis", .reference = "555"}, true);
  const int32_t vis = GES_ART::cherche_article("555");
  ASSERT_GT(vis, 0);
  // Each entry carries the number of Vis and each code is numeric, so the type alone can keep them
  // out.
  const std::pair<const char*, const char*> codes[] = {
      {"2990000000017", "1"}, {"7700000000002", "2"}, {"8800000000003", "6"}, {"2990000000024", "-99"}};
  for (const auto& [code, type] : codes) ASSERT_TRUE(GES_ART::ajoute_cle_index(code, std::to_string(vis), type));
  std::vector<std::string> v;
  ouvre([&](edicbchoix& e, ui::Driver&) {
    for (const auto& [code, type] : codes) scanne(e, code);
    scanne(e, "555");
    v = lignes(e, 2);
  });
  EXPECT_EQ(v, (std::vector<std::string>{"555            |Vis|1|" + std::to_string(vis), ""}));
}

TEST_F(Edicbchoix, TheGridsEditsAndTheFileWrittenBack) {
  ajoute({.designation = "Clou", .reference = "12"});
  // Group 2 has no "|", group 3 is erased below, the count of group 1 is kept as typed.
  testsupport::write_all(programme.file("liscdb.txt"),
                         "100            \r\nPain|7\r\n0\r\n200\r\nBrioche\r\n1\r\n300\r\nCroissant|9\r\n2\r\n"
                         "400\r\nChausson|11\r\n3\r\n");
  std::vector<std::string> apres;
  ouvre([&](edicbchoix& e, ui::Driver& d) {
    // Answers in the order of the questions: the erasure first, then the new count.
    repond({"oui", "abc"});
    d.click_cell("g1", 3, 0);
    d.dbl_click("g1");
    d.click_cell("g1", 3, 2);
    d.dbl_click("g1");
    apres = lignes(e, 4);
    EXPECT_EQ(e.g1.text_matrix(edicbchoix::lignes_utiles, 0), "");
    // A line with a blank reference is skipped when the file is written: Brioche disappears, and
    // Chausson follows Pain without a gap.
    e.g1.set_text_matrix(2, 0, " ");  // an empty line in the middle
    d.click("bt_prog", 2);
    EXPECT_FALSE(e.loaded());
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"Effacer la reference 300 ?", "Entrez la quantité ?|3"}));
  EXPECT_EQ(apres, (std::vector<std::string>{"100            |Pain|0|7", "200|Brioche|1|", "400|Chausson|abc|11", ""}));
  // The reference keeps its padding, and name and number are joined again with "|", so the
  // untouched first group goes back as it was read.
  EXPECT_EQ(fichier(), "100            \r\nPain|7\r\n0\r\n400\r\nChausson|11\r\nabc\r\n");

  // "Effacer" empties the grid, not the file; a refused confirmation keeps the line.
  messages.clear();
  ouvre([&](edicbchoix& e, ui::Driver& d) {
    repond({"non", "oui"});
    d.click_cell("g1", 1, 0);
    d.dbl_click("g1");
    d.click("bt_prog", 3);
    apres = lignes(e, 2);
  });
  // The grid holds the reference 15 characters wide: 12 blanks of padding and the one before the
  // question mark.
  EXPECT_EQ(messages, (std::vector<std::string>{"Effacer la reference 100" + std::string(13, ' ') + "?",
                                                "Confirmez l'annulation de la sélection ?"}));
  EXPECT_EQ(apres, (std::vector<std::string>{"", ""}));
  // Unchanged because ouvre() unloads the screen without button 2, the one that writes.
  EXPECT_EQ(fichier(), "100            \r\nPain|7\r\n0\r\n400\r\nChausson|11\r\nabc\r\n");
}

// Lines 1 to 300 take articles; a full selection refuses the next one, and every group of a
// longer file goes back to it.
TEST_F(Edicbchoix, AFullSelectionRefusesAndLosesNothing) {
  ajoute({.designation = "Clou", .reference = "12"});
  std::string groupes;
  for (int i = 1; i <= 320; ++i) groupes += std::to_string(i) + "\r\nArticle|" + std::to_string(i) + "\r\n1\r\n";
  testsupport::write_all(programme.file("liscdb.txt"), groupes);
  bool ouvert = false;
  ouvre([&](edicbchoix& e, ui::Driver& d) {
    choisit(e, "Clou");
    d.click("bt_prog", 2);
    ouvert = e.loaded();
  });
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("300 lignes"), std::string::npos);
  EXPECT_FALSE(ouvert);
  EXPECT_EQ(fichier(), groupes);

  // A freed line takes the next article.
  messages.clear();
  std::vector<std::string> v;
  ouvre([&](edicbchoix& e, ui::Driver& d) {
    repond({"oui"});
    d.click_cell("g1", 5, 0);
    d.dbl_click("g1");
    choisit(e, "Clou");
    v = {e.g1.text_matrix(299, 0), e.g1.text_matrix(300, 0), e.g1.text_matrix(301, 0)};
  });
  EXPECT_EQ(v, (std::vector<std::string>{"300", "12             ", "301"}));
}

TEST_F(Edicbchoix, AFileThatCannotBeWrittenKeepsTheScreen) {
  ajoute({.designation = "Clou", .reference = "12"});
  // A folder with the file's name makes the write fail.
  std::filesystem::create_directory(programme.file("liscdb.txt"));
  bool ouvert = false;
  ouvre([&](edicbchoix& e, ui::Driver& d) {
    // Cleared once the screen is open, so that only messages from the actions below are counted.
    messages.clear();
    choisit(e, "Clou");
    d.click("bt_prog", 2);
    ouvert = e.loaded();
  });
  // The screen must stay open, since closing it would lose the selection that could not be saved.
  EXPECT_TRUE(ouvert);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("liscdb.txt"), std::string::npos);
}

}  // namespace
