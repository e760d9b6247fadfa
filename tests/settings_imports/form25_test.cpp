// The customer import: targets and rules kept between uses, the preview, the run into the
// customer and address files, reference mode and refused files.

#include <filesystem>

#include "common/customers/Module6.h"
#include "common/datafiles/GES_CLI.h"
#include "settings/imports/Form25.h"
#include "tests/settings_imports/import_fixture.h"

namespace {

// Runs the customer import screen against a real customer file and checks what reached the disk,
// mostly as raw bytes at fixed offsets of a record. The usual path is to write impcli.txt with
// clients(), open the screen with ecran(), link file zones to targets with relie(), queue answers
// in `reponses`, then call the import and read the records and `messages`. The file has to exist
// before ecran(), because loading the screen already reads it and reports its absence. A finished
// run unloads the screen and asks for the program's end, while a refused one leaves both as they
// were.
class Form25Test : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    faux_programme("qzilien");
    ASSERT_TRUE(GES_CLI::ouvre_clients());
  }
  // The screen is one shared object, so a test that leaves it loaded would hand its lists and
  // boxes to the next one. The check is needed because a completed import has already unloaded it.
  void TearDown() override {
    Form25& f = ui::the<Form25>();
    if (f.loaded()) f.unload();
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    ImportFixture::TearDown();
  }
  void clients(const std::string& contenu) { testsupport::write_all(prog.file("impcli.txt"), contenu); }
  // Hides the base class's ecran(), which returns the article screen. A screen already loaded is
  // returned as it stands, with its assignments; reading the file or the settings afresh takes an
  // unload first.
  Form25& ecran() {
    Form25& f = ui::the<Form25>();
    if (!f.loaded()) f.load_form();
    return f;
  }
  // Target at `position` (from 1) given file zone `zone`.
  static void relie(Form25& f, int zone, int position) {
    // The zone is picked first because the click on the target is what takes it. Going through -1
    // makes the selection a change even when that row was already chosen. Both lists count from 0:
    // relie(f, 3, 1) selects row 2 of List3, "Zone 03", and row 0 of List1, "A - Nom".
    for (auto [liste, i] : {std::pair{&f.List3, zone - 1}, std::pair{&f.List1, position - 1}}) {
      liste->set_list_index(-1);
      liste->set_list_index(i);
    }
  }
  // Records are 1024 bytes and record 0 is the head, so customer 2 starts at byte 2048. In a file
  // shorter than that, substr throws and the test fails.
  std::string carte_client(int n) const {
    return testsupport::read_all(donnees.file("W_CAI038.WDO")).substr(static_cast<size_t>(n) * 1024, 1024);
  }
  static int32_t nb_clients() { return GES_CLI::nombre_clients(); }
};

TEST_F(Form25Test, TargetsRulesAndAssignmentsAreKeptBetweenUses) {
  clients("a\tb\tMartin\r\n");
  Form25& f = ecran();
  ASSERT_EQ(f.List1.list_count(), 20);
  EXPECT_EQ(f.List1.list(0), "A - Nom          : ");
  EXPECT_EQ(f.List1.list(18), "X - Non utilisé  : ");
  EXPECT_EQ(f.List1.list(19), "Z01 E-Mail       : ");
  EXPECT_EQ(f.Text1.text(), "");
  ASSERT_EQ(f.List3.list_count(), 7);
  EXPECT_EQ(f.List3.list(2), "Zone 03 : Martin");

  relie(f, 3, 1);
  EXPECT_EQ(txt::mid(f.List1.list(0), 24, 2), "03");
  // A second link to the same target replaces the first: zone 1 takes the place of zone 3.
  relie(f, 1, 1);
  EXPECT_EQ(import_clients::zone_assignee(f.List1.list(0)), 1);
  // A click on a target with nothing picked changes nothing.
  f.List1.set_list_index(1);
  EXPECT_EQ(f.List1.list(1), "B - Adresse      : ");

  ui::TextBox* boites[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6};
  const char* valeurs[] = {"2", "3", "", "0", "12", "4"};
  for (int i = 0; i < 6; ++i) boites[i]->set_text(valeurs[i]);
  f.termine();
  // Each box is stored as two digits, an empty one and "0" both as "00": 2, 3, empty, 0, 12, 4
  // gives 02 03 00 00 12 04.
  EXPECT_EQ(Module1::lit_reglage_brut("IMPCLIPAR").substr(0, 24), "020300001204" + std::string(12, ' '));
  Form25& g2 = ecran();
  EXPECT_EQ(import_clients::zone_assignee(g2.List1.list(0)), 1);
  const char* relus[] = {"02", "03", "00", "00", "12", "04"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(boites[i]->text(), relus[i]);
  g2.unload();

  // "Sauver" asks first; "Non" requests no backup.
  reponses = {"#NON#"};
  ecran().demande_sauvegarde();
  EXPECT_EQ(messages.back(), "ON|Confirmez la sauvegarde de sécurité du dossier avant l'importatiton ?");
  ui::the<Form25>().unload();

  std::filesystem::remove(prog.file("impcli.txt"));
  messages.clear();
  ecran();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "Erreur fichier d'import non trouvé !");
}

TEST_F(Form25Test, ThePreviewShowsNineLinesAfterTheHeader) {
  std::string contenu = "Nom\tVille\r\n";
  for (int i = 1; i < 20; ++i) contenu += "Client " + std::to_string(i) + "\tParis\r\n";
  clients(contenu);
  Form25& f = ecran();
  relie(f, 1, 1);
  relie(f, 2, 4);
  f.analyse_fichier();
  EXPECT_EQ(f.g1.text_matrix(0, 0), "Nom");
  // With Check1 off the file's first line counts as data and takes row 1, which puts Client 8 in
  // row 9, the last one filled. With Check1 on, row 1 starts at Client 1.
  EXPECT_EQ(f.g1.text_matrix(1, 0), "Nom");
  EXPECT_EQ(f.g1.text_matrix(9, 0), "Client 8");
  EXPECT_EQ(f.g1.text_matrix(10, 0), "");
  f.Check1.set_value(ui::vbChecked);
  f.analyse_fichier();
  EXPECT_EQ(f.g1.text_matrix(1, 0), "Client 1");
  EXPECT_EQ(f.g1.text_matrix(1, 3), "Paris");
}

TEST_F(Form25Test, ARunWritesTheCustomerItsFreeZonesThenRestartsThroughTheLauncher) {
  // Filled beforehand so that the twenty blanks read after the run prove that the import cleared
  // it.
  CAIS_INI::ecrit_parametre(2020, "#NOU1#14-05-2024");
  clients("Dupont\t1 rue Haute\t\t75000 Paris\t12.5\t150\t12.6\tx\r\n");
  Form25& f = ecran();
  const int zones[] = {1, 2, 4, 5, 6, 7, 8};
  // Paired by index with `zones`: field 5 (12.5) goes to target 17, field 6 (150) to 15, field 7
  // (12.6) to 16 and field 8 (x) to the free zone at 20. The empty field 3 is left unlinked.
  const int positions[] = {1, 2, 4, 17, 15, 16, 20};
  for (int i = 0; i < 7; ++i) relie(f, zones[i], positions[i]);
  reponses = {"", ""};
  f.importe_clients();
  const std::string c = carte_client(2);
  EXPECT_EQ(c.substr(0, 15), "0002" + std::string(11, ' '));
  EXPECT_EQ(txt::trim(c.substr(15, 40)), "Dupont");
  EXPECT_EQ(txt::trim(c.substr(55, 40)), "1 rue Haute");
  EXPECT_EQ(txt::trim(c.substr(135, 40)), "75000 Paris");
  // The single 150 of the line fills two places, here with its sign reversed and two decimals, and
  // at 398 as a plain 150. The 12.6 is rounded to 13.
  EXPECT_EQ(c.substr(304, 10), "-150.00   ");
  EXPECT_EQ(c.substr(389, 8), "13      ");
  EXPECT_EQ(c.substr(398, 10), "150       ");
  EXPECT_EQ(c.substr(763, 10), "|12.50   |");
  EXPECT_EQ(recfile::get_i32(carte_client(0), 254), 2);
  // The customer record holds a link to its free zones in the address file, where the sheet sits
  // at link + 1. The assertion stops the test before a link below 1 is followed.
  const int32_t lien = recfile::get_i32(c, 278);
  ASSERT_GE(lien, 1);
  EXPECT_TRUE(txt::starts_with(Module6::lit_fiche_adresse(lien + 1).texte, "{01}x{{"));
  EXPECT_EQ(messages.back(), "1 fiches créées, vous devez relancer votre logiciel ! ");
  EXPECT_EQ(parametre(2020), std::string(20, ' '));
  EXPECT_TRUE(a_demarre("qzilien"));
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_FALSE(f.loaded());
}

TEST_F(Form25Test, GroupingRulesJoinZonesInTheirOrder) {
  struct Cas {
    const char* ligne;
    std::array<std::string, 6> boites;
    int zone;
    const char* attendu;
  };
  // A rule appends the zone named in its first box to the zone named in its second, with a space
  // between, even when the appended zone is empty ("B "). A number of 0 or one beyond the line's
  // zones, such as 1001, leaves everything unchanged.
  const Cas cas[] = {
      {"A\tB\tC", {"3", "2", "", "", "", ""}, 2, "B C"},
      {"A\tB\t", {"3", "2", "", "", "", ""}, 2, "B "},
      {"A\tB\tC", {"3", "0", "", "", "", ""}, 2, "B"},
      // Text1 to Text2 first, then Text6 to Text5: zone 1 gets "A B C".
      {"A\tB\tC", {"3", "2", "", "", "1", "2"}, 1, "A B C"},
      {"A\tB", {"1001", "2", "", "", "", ""}, 2, "B"},
  };
  for (const Cas& k : cas) {
    // Split again for each case because the rules change the zones in place. Zones are numbered
    // from 1, so z[2] is "B".
    std::vector<std::string> z = import_clients::zones(k.ligne);
    import_clients::applique_regles(z, k.boites);
    EXPECT_EQ(z[k.zone], k.attendu) << k.ligne;
  }
}

TEST_F(Form25Test, ReferenceModeRewritesOnlyAssignedTargetsAndSkipsUnknownCustomers) {
  clients("Martin\tParis\r\nDurand\tLyon\r\n");
  Form25& f = ecran();
  relie(f, 1, 1);
  relie(f, 2, 4);
  reponses = {"", ""};
  f.importe_clients();
  ASSERT_EQ(nb_clients(), 3);
  ASSERT_TRUE(a_demarre("qzilien"));
  // Gives customer 3 a phone number, which no target of the second run covers, and a known link
  // that its new free zone must replace. Customer 2 gets a link too, but its line has no third
  // field, so that link must stay.
  ASSERT_TRUE(GES_CLI::modifie_fiche_client(3, [](enr_fiche& c) {
                c.telephone = "0102030405";
                c.rang_zones_perso = 400001;
                return true;
              }) == GES_CLI::Modification::ecrite);
  ASSERT_TRUE(GES_CLI::modifie_fiche_client(2, [](enr_fiche& c) {
                c.rang_zones_perso = 400000;
                return true;
              }) == GES_CLI::Modification::ecrite);

  // The first run already asked for the end and started the launcher; both traces are wiped so
  // that the last check speaks for the second run.
  fin_programme::reinitialise();
  std::filesystem::remove(sorties.file("qzilien.args"));
  // In reference mode the first field is the customer number. 3 and 2 exist; 0, abc, -1 and 99 do
  // not, which gives the four ignored lines.
  clients("3\tDubois\ta{05}b\r\n2\tLeroy\r\n0\tX\r\nabc\tX\r\n-1\tX\r\n99\tX\r\n");
  Form25& r = ecran();
  r.Check2.set_value(ui::vbChecked);
  relie(r, 2, 1);
  relie(r, 3, 20);
  reponses = {"", ""};
  r.importe_clients();
  const std::string c3 = carte_client(3);
  EXPECT_EQ(c3.substr(0, 4), "0003");
  EXPECT_EQ(txt::trim(c3.substr(15, 40)), "Dubois");
  EXPECT_EQ(txt::trim(c3.substr(135, 40)), "Lyon");
  EXPECT_EQ(txt::trim(c3.substr(205, 15)), "0102030405");
  const int32_t nouveau = recfile::get_i32(c3, 278);
  EXPECT_NE(nouveau, 400001);
  // The opening brace inside the value becomes a parenthesis, otherwise "{05}" would read as the
  // mark of another free zone.
  EXPECT_EQ(Module6::lit_fiche_adresse(nouveau + 1).texte.substr(0, 12), "{01}a(05}b{{");
  EXPECT_EQ(recfile::get_i32(carte_client(2), 278), 400000);
  EXPECT_EQ(txt::trim(carte_client(2).substr(15, 40)), "Leroy");
  EXPECT_EQ(nb_clients(), 3);
  EXPECT_TRUE(txt::starts_with(messages.back(), "2 fiches créées"));
  EXPECT_NE(messages.back().find("4 ligne(s) ignorée(s)"), std::string::npos);
  EXPECT_TRUE(a_demarre("qzilien"));
}

TEST_F(Form25Test, AMalformedFileIsRefusedAndTheProgramGoesOn) {
  CAIS_INI::ecrit_parametre(2020, "#NOU1#14-05-2024");
  std::string longue = "X";
  for (int i = 0; i < 1000; ++i) longue += "\tz";
  const std::pair<std::string, std::string> cas[] = {
      {std::string("Martin\r\nDu") + '\0' + "pont\r\n", "Ligne 2"},
      {"Martin\r\n" + longue + "\r\n", "Ligne 2"},
  };
  for (const auto& [contenu, ligne] : cas) {
    SCOPED_TRACE(ligne);
    clients(contenu);
    Form25& f = ecran();
    relie(f, 1, 1);
    const std::string avant = testsupport::read_all(donnees.file("W_CAI038.WDO"));
    const std::string adresses = testsupport::read_all(donnees.file("W_FADMIN.WDO"));
    reponses = {"", ""};
    f.importe_clients();
    EXPECT_TRUE(txt::starts_with(messages.back(), ligne)) << messages.back();
    EXPECT_EQ(testsupport::read_all(donnees.file("W_CAI038.WDO")), avant);
    EXPECT_EQ(testsupport::read_all(donnees.file("W_FADMIN.WDO")), adresses);
    EXPECT_EQ(parametre(2020), txt::pad_right("#NOU1#14-05-2024", 20));
    EXPECT_FALSE(fin_programme::demande());
    EXPECT_TRUE(f.loaded());
  }
  std::filesystem::remove(prog.file("impcli.txt"));
  reponses = {"", ""};
  // The screen is still loaded from the loop, so here the run itself finds the file missing, not
  // the loading.
  ecran().importe_clients();
  EXPECT_EQ(messages.back(), "Erreur fichier d'import non trouvé !");
  EXPECT_FALSE(std::filesystem::exists(sorties.file("qzilien.args")));
}

}  // namespace
