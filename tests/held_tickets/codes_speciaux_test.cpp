// The special-barcode table: its creation from the parameter pairs, its loading, and the codes of
// the till that it takes for weighed goods.
#include "common/articles/Cb_speciaux.h"
#include "common/base/recfile.h"
#include "fixture.h"
#include "tests/sale_entry/fixture.h"

namespace {

using testsupport::read_all;

// A parameter pair as the table keeps it: the root in characters 1 to 20, the label in 21 to 40,
// both padded with spaces.
std::string paire(const std::string& racine, const std::string& libelle) {
  return txt::pad_right(racine, 20) + txt::pad_right(libelle, 20);
}

class CodesSpeciaux : public EcranCaisse {
 protected:
  // The table is closed before the base fixture does its own teardown, so that no test leaves it
  // open for the next one.
  void TearDown() override {
    Cb_speciaux::ferme_codes_speciaux();
    EcranCaisse::TearDown();
  }
  std::string table() const { return read_all(d.donnees.file("w_cbspe99.wdo")); }
};

TEST_F(CodesSpeciaux, FirstLoadingCreatesTheTableFromTheParameters) {
  CAIS_INI::ecrit_parametre(501, "200");
  CAIS_INI::ecrit_parametre(551, "Fromage");
  Cb_speciaux::charge_codes_speciaux();
  std::string t = table();
  // 128128 bytes are 1001 records of 128: the header and 1000 entries, although only one pair was
  // given.
  ASSERT_EQ(t.size(), 128128u);
  EXPECT_EQ(recfile::get_i32(t, 72), 1);
  // Entry 1 is the second record, so it starts at byte 128, just after the header.
  EXPECT_EQ(t.substr(128, 40), paire("200", "Fromage"));
  // The third record is entry 2, which no pair filled. It is not all spaces: 72 spaces, 8 zero
  // bytes and 48 spaces make up its 128 bytes.
  EXPECT_EQ(enr(t, 3, 128), std::string(72, ' ') + std::string(8, '\0') + std::string(48, ' '));
  ASSERT_EQ(g.nb_codes_speciaux, 1);
  EXPECT_EQ(g.codes_speciaux[1], paire("200", "Fromage"));

  // A table already there is never migrated again.
  CAIS_INI::ecrit_parametre(502, "210");
  Cb_speciaux::charge_codes_speciaux();
  EXPECT_EQ(table(), t);
  EXPECT_EQ(g.nb_codes_speciaux, 1);

  // A count above 500 loads 500 entries.
  recfile::put_i32(t, 72, 600);
  // The file has room for 1000 entries, so the 500 found below comes from the limit on loading and
  // not from the end of the file.
  testsupport::write_all(d.donnees.file("w_cbspe99.wdo"), t);
  Cb_speciaux::charge_codes_speciaux();
  EXPECT_EQ(g.nb_codes_speciaux, 500);
}

TEST_F(CodesSpeciaux, ABlankPairHidesNoEntryAfterIt) {
  CAIS_INI::ecrit_parametre(501, "21");
  CAIS_INI::ecrit_parametre(551, "Fruits");
  CAIS_INI::ecrit_parametre(553, "Sans racine");  // its root is blank: left out
  CAIS_INI::ecrit_parametre(504, "22");
  CAIS_INI::ecrit_parametre(554, "Comté");
  // A root and its label share their rank: 501 goes with 551, 504 with 554. Ranks 2 and 3 give no
  // entry, and rank 4 moves up to entry 2, so the count never spans a hole.
  Cb_speciaux::charge_codes_speciaux();
  const std::string t = table();
  EXPECT_EQ(recfile::get_i32(t, 72), 2);
  EXPECT_EQ(t.substr(128, 40), paire("21", "Fruits"));
  // The file holds cp1252, where the accented letter takes one byte. The slice of 40 bytes is
  // therefore a whole pair, and it is decoded before being compared with the text of the source.
  EXPECT_EQ(cp1252::decode(t.substr(256, 40)), paire("22", "Comté"));
  ASSERT_EQ(g.nb_codes_speciaux, 2);
  EXPECT_EQ(g.codes_speciaux[2], paire("22", "Comté"));
}

TEST(CodeSpecial, TheFirstRootThatBeginsTheCodeWins) {
  struct Cas {
    std::vector<std::string> racines;
    std::string code;
    int attendu;
  };
  // Order decides, not length: "21" placed before "2112" wins for 2112345678901. In the third case
  // "2112" does not begin 2199, so the second root is taken. In the last one the code "20" is
  // shorter than the root "200" and gives 0.
  const Cas cas[] = {
      {{"21", "2112"}, "2112345678901", 1},
      {{"2112", "21"}, "2112345678901", 1},
      {{"2112", "21"}, "2199", 2},
      {{"", "2112"}, "2112345678901", 2},  // a blank root matches nothing
      {{""}, "3000000000017", 0},
      {{"200"}, "20", 0},
  };
  for (const Cas& c : cas) {
    // Fresh globals for each case, otherwise the roots of the case before would still be counted.
    g = Globals{};
    // The count is raised before it is used as an index, so entries start at 1 and 0 stays free to
    // mean "no root found".
    for (const std::string& r : c.racines) g.codes_speciaux[static_cast<size_t>(++g.nb_codes_speciaux)] = paire(r, "x");
    EXPECT_EQ(Cb_speciaux::cherche_code_special(c.code), c.attendu) << c.code;
  }
}

TEST_F(VenteTest, ASpecialCodeGoesToTheWeighedGoodsAndABlankRootTakesNothing) {
  enr_liste_parametres entete;
  // The header announces two entries, which go in records 2 and 3. The table is written by hand
  // because its creation from the parameters would leave the blank root out.
  entete.numero_liste = 2;
  recfile::File t(donnees.file("w_cbspe99.wdo"), 128);
  ASSERT_TRUE(entete.write(t, 1));
  enr_liste_parametres e;
  e.texte = paire("200", "Fromage");
  ASSERT_TRUE(e.write(t, 2));
  e.texte = paire("", "Sans racine");
  ASSERT_TRUE(e.write(t, 3));
  t.close();
  Cb_speciaux::charge_codes_speciaux();
  Cb_speciaux::ferme_codes_speciaux();
  ASSERT_EQ(g.nb_codes_speciaux, 2);

  std::vector<std::string> pesees;
  // The replaced relay only notes the text handed over, so no line reaches the ticket by this way.
  vente::relais().ajoute_legumes = [&] { pesees.push_back(g.texte_travail); };
  ajoute({.reference = "3000000000017", .designation = "Lait", .prix = 1.20});
  scanne("2001234500000");
  EXPECT_EQ(pesees, std::vector<std::string>{paire("200", "Fromage")});
  EXPECT_EQ(f.ticket.list_count(), 0);
  scanne("3000000000017");
  // Had the blank root matched, this ordinary code would have been sent to the weighed goods as
  // well and the count would be 2.
  EXPECT_EQ(pesees.size(), 1u);
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::left(f.ticket.list(0), 4), "Lait");
}

}  // namespace
