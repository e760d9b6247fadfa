// The tracking lists file: template and line-text codecs, the header repaired, lines given,
// chained to their customer, changed and deleted, templates saved, and two posts creating lines
// for one customer at once.
#include "common/datafiles/listes_enfants.h"

#include <set>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"
#include "platform/ui/headless.h"
#include "tests/datafiles/fixture.h"
#include "tests/support/postes.h"

namespace {

// Record length of the lists file. Record 1 is the header, slot s of list n is record 10 * (n + 1)
// + s, and line n is record 100 + n.
constexpr int kEnr = 384;

class ListesEnfants : public DonneesTest {
 protected:
  void SetUp() override {
    DonneesTest::SetUp();
    cree_clients(8);
    GES_CLI::fichier_clients().close();  // opened again on this test's folder
  }
  void TearDown() override {
    GES_CLI::fichier_clients().close();
    DonneesTest::TearDown();
  }
  // A customer file of `n` customers named "Client 1" to "Client n".
  void cree_clients(int n) {
    recfile::File f(fichier("W_CAI038.WDO"), enr_fiche::size);
    enr_fiche entete;
    entete.code = "#INIT#";
    std::string r = entete.encode();
    // The count of customers is patched into the encoded header at offset 254; customer i then
    // goes to record i + 1.
    recfile::put_i32(r, 254, n);
    f.write(1, r);
    for (int i = 1; i <= n; ++i) {
      enr_fiche c;
      c.code = txt::zeros(i, 4);
      c.nom = "Client " + std::to_string(i);
      c.write(f, i + 1);
    }
  }
  // Offset 282 of a customer's card holds the number of the first line in that customer's chain, 0
  // when there is none.
  int32_t rang_listes(int client) const { return recfile::get_i32(record("W_CAI038.WDO", 1024, client + 1), 282); }
  std::string ligne(long n) const { return record("wenfo77d.wdo", kEnr, 100 + n); }
  int32_t entier(long enr, int offset) const { return recfile::get_i32(record("wenfo77d.wdo", kEnr, enr), offset); }
  // Keeps the line numbers in the order the list gives them, so comparisons also check the order.
  static std::vector<int32_t> numeros(const listes_enfants::Lignes& l) {
    std::vector<int32_t> v;
    for (const auto& x : l.lignes) v.push_back(x.numero);
    return v;
  }
};

TEST_F(ListesEnfants, LineTextsAndTemplates) {
  // A value is numbered by its place, from 01, and left out when blank after trimming: {"Fille",
  // "", "12"} gives 01 and 03. A bar inside a value becomes a slash because the bar starts the
  // next value.
  const struct {
    std::vector<std::string> valeurs;
    const char* texte;
  } lignes[] = {
      {{"Fille", "", "12"}, "|01:Fille|03:12"},
      {{"  a  ", " ", "", "b|c"}, "|01:a|04:b/c"},
      {{"", ""}, ""},
      {{"1", "2", "3", "4", "5", "6", "7", "8"}, "|01:1|02:2|03:3|04:4|05:5|06:6|07:7|08:8"},
  };
  for (const auto& c : lignes) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(listes_enfants::texte_ligne(c.valeurs), c.texte);
    // Reading back gives the trimmed and replaced values, not the ones passed in, so the same rule
    // is applied here to build what is expected.
    std::map<int, std::string> attendu;
    for (size_t i = 0; i < c.valeurs.size(); ++i) {
      const std::string v = txt::replace(txt::trim(c.valeurs[i]), "|", "/");
      if (!v.empty()) attendu[static_cast<int>(i) + 1] = v;
    }
    EXPECT_EQ(listes_enfants::valeurs_ligne(c.texte), attendu);
  }

  // The width takes five digits, the size two, and the name starts at character 20. The trailing
  // spaces must yield a trimmed name and no choices.
  const listes_enfants::Zone defaut = listes_enfants::lit_modele("02000:T:G:09XXXXXX:Date" + std::string(300, ' '));
  EXPECT_EQ(defaut.largeur, 2000);
  EXPECT_EQ(defaut.type, 'T');
  EXPECT_EQ(defaut.alignement, 'G');
  EXPECT_EQ(defaut.taille, 9);
  EXPECT_EQ(defaut.nom, "Date");
  EXPECT_TRUE(defaut.choix.empty());
  const listes_enfants::Zone nouvelle = listes_enfants::lit_modele(listes_enfants::modele_nouvelle_zone());
  EXPECT_EQ(nouvelle.taille, 0);
  EXPECT_EQ(nouvelle.largeur, 1500);
  EXPECT_EQ(nouvelle.nom, "(Nouveau)");

  // A template is 332 characters long, with choices from character 100, each ended by a bar. That
  // is why the bar in "Gar|con" must be replaced: it would otherwise read back as two choices.
  listes_enfants::Zone z{1234, 'L', 'D', 11, "Sexe", {"Fille", "Gar|con"}};
  std::string t = listes_enfants::ecrit_modele(z);
  EXPECT_EQ(txt::len(t), 332);
  EXPECT_EQ(txt::left(t, 23), "01234:L:D:11XXXXXX:Sexe");
  EXPECT_EQ(txt::trim(txt::mid(t, 24, 76)), "");
  EXPECT_EQ(txt::trim(txt::mid(t, 100)), "Fille|Gar/con|");
  EXPECT_EQ(listes_enfants::lit_modele(t).choix, (std::vector<std::string>{"Fille", "Gar/con"}));

  // From the first choice that does not fit whole before character 332, the choices are dropped.
  z.choix = {std::string(200, 'a'), std::string(40, 'b'), "c"};
  t = listes_enfants::ecrit_modele(z);
  EXPECT_EQ(txt::trim(txt::mid(t, 100)), std::string(200, 'a') + "|");
}

TEST_F(ListesEnfants, RepairedHeaderKeepsTheLinesAndGivesTheNextNumber) {
  {
    recfile::File f(fichier("wenfo77d.wdo"), kEnr);
    // 103 records with no valid header: past the 100 reserved ones there are 3 lines, the count
    // the repair must find.
    for (long n = 1; n <= 103; ++n) {
      enr_journal_ventes_ext r;
      r.texte = "enregistrement " + std::to_string(n);
      r.zone_5 = static_cast<int32_t>(n);
      r.write(f, n);
    }
  }
  const std::string avant = testsupport::read_all(fichier("wenfo77d.wdo"));
  ASSERT_TRUE(CAIS_INI::ouvre_zones_enfants());
  EXPECT_EQ(entier(1, 352), 3);
  EXPECT_TRUE(txt::starts_with(recfile::get_text(record("wenfo77d.wdo", kEnr, 1), 356, 27), "#INIT#"));

  EXPECT_EQ(listes_enfants::cree_ligne(2, 0), 4);
  const std::string apres = testsupport::read_all(fichier("wenfo77d.wdo"));
  EXPECT_EQ(apres.size(), 104u * kEnr);
  // Compares records 2 to 103. Record 1 may change with the count, and customer 2 had no line
  // before, so no older line needs a new link.
  EXPECT_EQ(apres.substr(kEnr, 102 * kEnr), avant.substr(kEnr, 102 * kEnr));
  EXPECT_EQ(rang_listes(2), 4);
}

TEST_F(ListesEnfants, LinesAreChainedListedChangedAndDeleted) {
  ASSERT_EQ(listes_enfants::cree_ligne(5, 2), 1);
  EXPECT_EQ(entier(1, 352), 1);
  EXPECT_EQ(rang_listes(5), 1);
  // The first line goes to record 101, so the file is made with its 100 reserved records ahead of
  // it.
  EXPECT_EQ(taille("wenfo77d.wdo"), 101 * kEnr);
  const std::string l1 = ligne(1);
  // In a line, offset 340 is the list, 348 the number of the customer's next line (0 at the end)
  // and 352 the customer. In record 1, offset 352 is the count of lines.
  EXPECT_EQ(recfile::get_i32(l1, 340), 2);
  EXPECT_EQ(recfile::get_i32(l1, 348), 0);
  EXPECT_EQ(recfile::get_i32(l1, 352), 5);
  for (int o : {332, 336, 344}) EXPECT_EQ(recfile::get_i32(l1, o), 0);
  EXPECT_EQ(l1.substr(356, 27), std::string(27, ' '));
  EXPECT_EQ(l1.substr(0, 332), std::string(332, ' '));

  // Another customer's line in between, then lines of list 0 and 2 for customer 5.
  ASSERT_EQ(listes_enfants::cree_ligne(3, 2), 2);
  ASSERT_EQ(listes_enfants::cree_ligne(5, 0), 3);
  ASSERT_EQ(listes_enfants::cree_ligne(5, 2), 4);
  ASSERT_EQ(listes_enfants::cree_ligne(5, 2), 5);
  EXPECT_EQ(recfile::get_i32(ligne(1), 348), 3);
  EXPECT_EQ(recfile::get_i32(ligne(3), 348), 4);
  EXPECT_EQ(recfile::get_i32(ligne(4), 348), 5);
  EXPECT_EQ(rang_listes(3), 2);

  ASSERT_TRUE(listes_enfants::ecrit_ligne(4, "|01:Fille|03:12"));
  // 404 characters for a field of 332: the text must be cut, or it would run over the list, link
  // and customer numbers stored behind it.
  const std::string long_texte = "|01:" + std::string(400, 'x');
  ASSERT_TRUE(listes_enfants::ecrit_ligne(5, long_texte));
  EXPECT_EQ(ligne(5).substr(0, 332), long_texte.substr(0, 332));
  EXPECT_EQ(recfile::get_i32(ligne(4), 348), 5);  // the text changes alone
  EXPECT_EQ(recfile::get_i32(ligne(4), 352), 5);

  listes_enfants::Lignes l = listes_enfants::lit_lignes(5, 2);
  EXPECT_EQ(numeros(l), (std::vector<int32_t>{1, 4, 5}));
  EXPECT_EQ(l.queue, 5);
  EXPECT_EQ(l.lignes[1].texte, "|01:Fille|03:12");

  ASSERT_TRUE(listes_enfants::supprime_ligne(4));
  EXPECT_EQ(txt::trim(ligne(4).substr(356, 27)), "(NUL)");
  l = listes_enfants::lit_lignes(5, 2);
  EXPECT_EQ(numeros(l), (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(numeros(listes_enfants::lit_lignes(5, 0)), std::vector<int32_t>{3});
  EXPECT_TRUE(listes_enfants::lit_lignes(6, 2).lignes.empty());
  EXPECT_EQ(listes_enfants::lit_lignes(6, 2).queue, 0);
  // A line that does not exist is not written.
  EXPECT_FALSE(listes_enfants::ecrit_ligne(99, "x"));
  EXPECT_EQ(taille("wenfo77d.wdo"), 105 * kEnr);
}

TEST_F(ListesEnfants, ADamagedChainIsToldAndLeftAlone) {
  ui::HeadlessScope host;
  ASSERT_EQ(listes_enfants::cree_ligne(1, 0), 1);
  ASSERT_EQ(listes_enfants::cree_ligne(1, 0), 2);
  {
    recfile::File f(fichier("wenfo77d.wdo"), kEnr);
    std::string r = f.read(102);
    // The chain now runs 1, 2, 1, 2 without end, so a walk to its last line must notice the repeat
    // to stop.
    recfile::put_i32(r, 348, 1);  // a link back to line 1
    f.write(102, r);
  }
  std::string message;
  // The answer is registered before cree_ligne is called, because the form opens during that call.
  // The text is read while the form is up.
  host->respond("form97", [&](ui::Driver& d) {
    message = g.msg_texte;
    d.form().unload();
  });
  EXPECT_EQ(listes_enfants::cree_ligne(1, 0), 0);
  EXPECT_EQ(message, "La chaîne des lignes de ce client est endommagée (ligne 2) : la nouvelle ligne n'a pas été rattachée.");
  EXPECT_EQ(recfile::get_i32(ligne(2), 348), 1);
  EXPECT_EQ(numeros(listes_enfants::lit_lignes(1, 0)), (std::vector<int32_t>{1, 2}));
}

TEST_F(ListesEnfants, TemplatesAreSavedToTheFirstSlots) {
  // No template is saved yet, so the two defaults are returned. The first call may create the
  // file; the second must change nothing.
  EXPECT_EQ(CAIS_INI::charge_zones_enfants(3).size(), 2u);
  const std::string vierge = testsupport::read_all(fichier("wenfo77d.wdo"));
  EXPECT_EQ(CAIS_INI::charge_zones_enfants(3).size(), 2u);
  EXPECT_EQ(testsupport::read_all(fichier("wenfo77d.wdo")), vierge);  // loading writes nothing

  // Used slots 1 and 3 of list 3 (records 41 and 43).
  {
    recfile::File f(fichier("wenfo77d.wdo"), kEnr);
    // Slot 2, record 42, is left unused to check that loading skips a gap and saving closes it.
    for (long n : {41L, 43L}) {
      enr_journal_ventes_ext r;
      r.texte = listes_enfants::ecrit_modele({1000, 'C', 'D', 10, n == 41 ? "Age" : "Poids", {}});
      r.sceau = n == 41 ? "Age" : "Poids";
      r.write(f, n);
    }
  }
  const std::vector<std::string> m = CAIS_INI::charge_zones_enfants(3);
  ASSERT_EQ(m.size(), 2u);
  std::vector<listes_enfants::Zone> zones;
  for (const std::string& t : m) zones.push_back(listes_enfants::lit_modele(t));
  EXPECT_EQ(zones[1].nom, "Poids");
  zones[1].nom = "Un nom de zone bien plus long que 27";
  ASSERT_TRUE(listes_enfants::enregistre_modeles(3, zones));
  EXPECT_EQ(txt::trim(record("wenfo77d.wdo", kEnr, 41).substr(356, 27)), "Age");
  // The second template moves from slot 3 to slot 2. Its name is cut to 27 characters in the field
  // at offset 356.
  EXPECT_EQ(record("wenfo77d.wdo", kEnr, 42).substr(356, 27), "Un nom de zone bien plus lo");
  EXPECT_EQ(txt::left(record("wenfo77d.wdo", kEnr, 42), 19), "01000:C:D:10XXXXXX:");
  // Slot 3 must be emptied after the move, or "Poids" would be loaded as a third template.
  EXPECT_EQ(txt::trim(record("wenfo77d.wdo", kEnr, 43).substr(356, 27)), "");
  EXPECT_EQ(CAIS_INI::charge_zones_enfants(3).size(), 2u);
  EXPECT_EQ(CAIS_INI::charge_zones_enfants(2).size(), 2u);  // another list keeps its defaults
  EXPECT_EQ(txt::trim(record("wenfo77d.wdo", kEnr, 31).substr(356, 27)), "");
}

TEST_F(ListesEnfants, TwoPostsCreatingLinesForOneCustomerKeepOneChain) {
  constexpr int postes = 2, par_poste = 30;
  // The file is made before the posts start, so they compete over adding lines and not over
  // creating it.
  ASSERT_TRUE(CAIS_INI::ouvre_zones_enfants());
  testsupport::en_parallele(postes, [](int p) {
    for (int i = 0; i < par_poste; ++i)
      if (listes_enfants::cree_ligne(4, p) < 1) return 1;
    return 0;
  });
  EXPECT_EQ(entier(1, 352), postes * par_poste);
  // One chain through every line, in increasing numbers, each line once.
  std::set<int32_t> vus;
  int32_t n = rang_listes(4);
  EXPECT_EQ(n, 1);
  // The walk ends at 0 or at the first number met twice, so a looped chain fails the count below
  // instead of hanging.
  while (n != 0 && vus.insert(n).second) {
    EXPECT_EQ(recfile::get_i32(ligne(n), 352), 4);
    const int32_t suivante = recfile::get_i32(ligne(n), 348);
    if (suivante != 0) {
      EXPECT_GT(suivante, n);
    }
    n = suivante;
  }
  // Had both posts linked to the same last line, one link would be overwritten and fewer than 60
  // lines would be reached.
  EXPECT_EQ(vus.size(), static_cast<size_t>(postes * par_poste));
  EXPECT_EQ(listes_enfants::lit_lignes(4, 0).lignes.size() + listes_enfants::lit_lignes(4, 1).lignes.size(),
            static_cast<size_t>(postes * par_poste));
}

}  // namespace
