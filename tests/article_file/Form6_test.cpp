// The inventories list: the ".wiv" files of the data folder newest first with their summaries,
// the pick handed back with the display mode, "Annuler", and the folder left as it was.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/articles/Form6.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

// Each test gets a program folder and a data folder of its own. A test writes its inventory files
// first, then opens the form through `montre`, and reads the result from the globals once the
// modal call has returned.
class Inventaires : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  Form6& f = ui::the<Form6>();

  void SetUp() override {
    // The reset comes first, because it would wipe any path or format set before it.
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    dates::set_clock([] { return dates::DateTime{dates::Date{2026, 12, 17}, 10, 0, 0}; });
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    f.unload();
    dates::set_clock(nullptr);
  }
  // An inventory file: its summary record, then one blank record.
  void inventaire(const std::string& nom, int32_t lignes = 0, float articles = 0, double achat = 0,
                  double vente = 0, const std::string& dates_ = "") {
    // The summary fields lie in a 256-byte record at offsets counted from 0: two doubles at 55 and
    // 63, a float at 71, the line count at 105 and 101 bytes of dates from 113.
    std::string r(256, ' ');
    recfile::put_i32(r, 105, lignes);
    recfile::put_f32(r, 71, articles);
    recfile::put_f64(r, 55, achat);
    recfile::put_f64(r, 63, vente);
    // The dates stand back to back, ten characters each: "16-01-202017-01-2020" is read as
    // 16-01-2020 and 17-01-2020.
    recfile::put_text(r, 113, 101, dates_);
    std::ofstream(recfile::join(donnees.path(), nom), std::ios::binary) << r << std::string(256, ' ');
  }
  std::vector<std::string> fichiers() const {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(donnees.path())) v.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted to let two snapshots compare equal.
    std::sort(v.begin(), v.end());
    return v;
  }
  std::vector<std::string> rang(int r) const {
    std::vector<std::string> v;
    // Columns 7 and 8 are skipped, so the six-digit key of column 9 is at index 7 of the result.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 9}) v.push_back(f.g1.text_matrix(r, c));
    return v;
  }
  // Shows the list; `reponse` works it.
  void montre(std::function<void(ui::Driver&)> reponse) {
    host->respond("Form6", std::move(reponse));
    f.show_modal();
  }
};

TEST_F(Inventaires, NewestFirstWithSummariesAndTheProvisionalFileLeftOut) {
  inventaire("w_010219.wiv", 12, 30.4f, 100.5, 150, "02-02-2019");
  inventaire("w_150120.wiv", 3, 7.6f, 20, 31.25, "16-01-202017-01-2020");
  inventaire("w__prov_.wiv", 99);
  inventaire("w_151226.wiv");
  inventaire("w_010299.wiv");
  // Each name misses the pattern in one way: too few digits, another prefix, another ending, seven
  // digits.
  for (const char* autre : {"w_1234.wiv", "x_150120.wiv", "w_150120.wiv.bak", "w_1501201.wiv"}) inventaire(autre);
  const std::vector<std::string> avant = fichiers();
  montre([&](ui::Driver& d) {
    EXPECT_EQ(f.g1.rows(), 101);
    EXPECT_EQ(rang(0)[0], "Date de l'inventaire");
    // The order follows the dates and not the ddmmyy text, which would put 010299 before 010219.
    EXPECT_EQ(rang(1), (std::vector<std::string>{"15-12-2026   ", "0 ", "0 ", "0.00 ", "0.00 ", "", "", "151226"}));
    EXPECT_EQ(rang(2), (std::vector<std::string>{"15-01-2020   ", "3 ", "8 ", "20.00 ", "31.25 ", "16-01-2020",
                                                 "17-01-2020", "150120"}));
    EXPECT_EQ(rang(3), (std::vector<std::string>{"01-02-2019   ", "12 ", "30 ", "100.50 ", "150.00 ", "02-02-2019",
                                                 "", "010219"}));
    EXPECT_EQ(rang(4)[0], "01-02-1999   ");
    // An empty key in row 5 shows that neither the provisional file nor the four odd names took a
    // row.
    EXPECT_EQ(rang(5)[7], "");
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(g.texte_travail, std::string(80, ' '));
  EXPECT_EQ(fichiers(), avant);
}

TEST_F(Inventaires, APickHandsBackTheKeyAndTheModeChosenAtThatMoment) {
  inventaire("w_010219.wiv");
  inventaire("w_150120.wiv");
  montre([&](ui::Driver& d) {
    d.click_cell("g1", 2, 0);
    // The mode is set after the row here and before it in the second pass; both times the value
    // standing at validation is handed back.
    static_cast<ui::ListBox&>(d.control("List2")).set_list_index(2);
    d.click("bt_prog", 0);
  });
  // The key follows 62 blanks, so it starts at character 63.
  EXPECT_EQ(g.texte_travail, std::string(62, ' ') + "010219");
  EXPECT_EQ(g.compteur_travail, 2);
  montre([&](ui::Driver& d) {
    static_cast<ui::ListBox&>(d.control("List2")).set_list_index(1);
    d.click_cell("g1", 1, 0);
    d.dbl_click("g1");
  });
  EXPECT_EQ(g.texte_travail, std::string(62, ' ') + "150120");
  EXPECT_EQ(g.compteur_travail, 1);
}

TEST_F(Inventaires, ValiderWithoutInventoryAsksForALineAndTheProvisionalFileAloneGivesBlanks) {
  montre([&](ui::Driver& d) {
    d.click("bt_prog", 0);
    // The refusal leaves the form open, hence the "Annuler" that follows.
    EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas sélectionné de ligne !"});
    d.click("bt_prog", 1);
  });
  inventaire("w__prov_.wiv");
  messages.clear();
  montre([&](ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(txt::trim(g.texte_travail), "");
}

TEST_F(Inventaires, ManyFilesGrowTheGridAndShowThe101Newest) {
  dates::Date jour{2010, 1, 1};
  for (int i = 0; i < 150; ++i) {
    const std::string d = dates::format(jour);  // dd-mm-yyyy
    inventaire("w_" + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2) + ".wiv");
    jour = dates::add_days(jour, 1);
  }
  montre([&](ui::Driver& d) {
    EXPECT_EQ(f.g1.rows(), 160);
    // Day 150 counted from 01-01-2010 is 30 May; row 101 is a hundred days earlier, 19 February.
    // The other 49 files get no row, although the grid has 160.
    EXPECT_EQ(rang(1)[0], "30-05-2010   ");
    EXPECT_EQ(rang(101)[0], "19-02-2010   ");
    EXPECT_EQ(rang(102)[0], "");
    d.click("bt_prog", 1);
  });
}

}  // namespace
