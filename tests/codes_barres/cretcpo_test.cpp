// The macro keys editor: the file and the root of a new data folder, each change of a macro
// written at once, the erase question, the root checked and written at once, switch 168 at "Fin".
#include <filesystem>

#include "common/stores/m_switchi.h"
#include "common/setup/qzcoo.h"
#include "tests/codes_barres/fixture.h"

namespace {



class MacrosFichier : public CodesBarres {
 protected:
  std::string enr(long n) { return enregistrement(qzcoo::nom_macros, 256, n + 1); }
  void double_clic(cretcpo& c, int n, int col) {
    c.g1.click_cell(n, col);
    c.g1_DblClick();
  }
};

TEST_F(MacrosFichier, ANewFolderGetsTheFileTheRootAndAnEmptyGrid) {
  cretcpo& c = ouvre_cretcpo();
  EXPECT_EQ(std::filesystem::file_size(recfile::resolve(donnees.file(qzcoo::nom_macros))), 64000u);
  EXPECT_EQ(param(1965), "#I#885000" + blancs(11));
  ASSERT_EQ(c.g1.rows(), 251);
  EXPECT_EQ(c.g1.text_matrix(0, 2), "Chaine à envoyer");
  EXPECT_EQ(c.g1.text_matrix(1, 0), "001");
  EXPECT_EQ(c.g1.text_matrix(250, 0), "250");
  for (int n : {1, 250}) {
    EXPECT_EQ(c.g1.text_matrix(n, 1), "");
    EXPECT_EQ(c.g1.text_matrix(n, 3), "");
    EXPECT_EQ(c.g1.cell_picture(n, 4), nullptr);
  }
  // A root already set is kept.
  CAIS_INI::ecrit_parametre(1965, "#I#123456");
  ouvre_cretcpo();
  EXPECT_EQ(txt::trim(param(1965)), "#I#123456");
}

TEST_F(MacrosFichier, TheNumberNamesAnUnnamedMacroAndTheDelayShows) {
  ouvre_cretcpo();
  {
    enr_macro m;
    m.touches = "123+";
    m.delai = 15;
    ASSERT_TRUE(m.write(qzcoo::fichier_macros(), 4));
  }
  cretcpo& c = ouvre_cretcpo();
  EXPECT_EQ(c.g1.text_matrix(3, 3), "15");
  EXPECT_EQ(c.g1.text_matrix(3, 2), "123+");
  EXPECT_NE(c.g1.cell_picture(3, 4), nullptr);
  double_clic(c, 7, 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(enr(7).substr(228, 27), "Macro : 007" + blancs(16));
  EXPECT_EQ(c.g1.text_matrix(7, 1), "Macro : 007");
  // Macro 250 lies past the new file's records: it is written once it changes.
  double_clic(c, 250, 3);
  EXPECT_EQ(enr(250).substr(228, 11), "Macro : 250");
}

TEST_F(MacrosFichier, NamesAndStringsKeepTheirValueWhenCancelledAndTheEraseAsks) {
  cretcpo& c = ouvre_cretcpo();
  reponses = {"Bonjour"};
  double_clic(c, 2, 1);
  reponses = {"  ABC{TXT:1}  "};
  double_clic(c, 2, 2);
  EXPECT_EQ(enr(2).substr(228, 7), "Bonjour");
  EXPECT_EQ(enr(2).substr(0, 14), "  ABC{TXT:1}  ");
  EXPECT_EQ(c.g1.text_matrix(2, 2), "ABC{TXT:1}");
  EXPECT_NE(c.g1.cell_picture(2, 4), nullptr);
  EXPECT_EQ(messages[0], "Entrez le nom de la macro sur le bouton ?|Macro : 002");

  // Escape keeps the old values.
  reponses = {"\x1b"};
  double_clic(c, 2, 1);
  reponses = {"\x1b"};
  double_clic(c, 2, 2);
  EXPECT_EQ(enr(2).substr(228, 7), "Bonjour");
  EXPECT_EQ(c.g1.text_matrix(2, 2), "ABC{TXT:1}");

  // "Non" to the erase question writes nothing; yes blanks the string and keeps the name.
  const std::string avant = enr(2);
  messages.clear();
  reponses = {"#NON#"};
  double_clic(c, 2, 4);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "ON|Confirmez l'effacement de la chaine\r\n'ABC{TXT:1}'\r\n, cliquez sur 'Oui' ?");
  EXPECT_EQ(enr(2), avant);
  reponses = {""};
  double_clic(c, 2, 4);
  EXPECT_EQ(enr(2).substr(0, 200), blancs(200));
  EXPECT_EQ(enr(2).substr(228, 7), "Bonjour");
  EXPECT_EQ(c.g1.cell_picture(2, 4), nullptr);

  // A validated empty string empties it.
  reponses = {"XYZ"};
  double_clic(c, 3, 2);
  reponses = {""};
  double_clic(c, 3, 2);
  EXPECT_EQ(enr(3).substr(0, 200), blancs(200));
}

TEST_F(MacrosFichier, TheRootNeedsSixDigitsAndTheSwitchReachesTheStoreAtFin) {
  cretcpo& c = ouvre_cretcpo();
  struct Cas {
    const char* reponse;
    const char* stocke;
    bool refuse;
  };
  for (const Cas& k : {Cas{"123456", "#I#123456", false}, Cas{"12345", "#I#123456", true}, Cas{"88500A", "#I#123456", true},
                       Cas{"\x1b", "#I#123456", false}, Cas{"", "#I#123456", true}, Cas{" 885001 ", "#I#885001", false}}) {
    SCOPED_TRACE(k.reponse);
    messages.clear();
    reponses = {k.reponse};
    c.bt_prog_Click(1);
    EXPECT_EQ(txt::trim(param(1965)), k.stocke);
    ASSERT_EQ(messages.size(), k.refuse ? 2u : 1u);
    if (k.refuse) {
      EXPECT_EQ(messages[1], regles_codes_barres::message_racine_macros);
    }
  }
  EXPECT_TRUE(messages[0].ends_with("par defaut ?|123456"));

  // On, an edit in between, then "Fin": 168 on disk.
  c.oui.on_click(0);
  double_clic(c, 5, 0);
  EXPECT_EQ(c.Check1.value(), 1);
  c.bt_prog_Click(0);
  EXPECT_FALSE(c.loaded());
  m_switchi::ecrit_switch(168, 0);
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(168), 1);
  // Off again.
  cretcpo& d = ouvre_cretcpo();
  d.oui.on_click(0);
  d.bt_prog_Click(0);
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(168), 0);
}

}  // namespace
