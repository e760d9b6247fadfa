#include <gtest/gtest.h>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"
#include "common/tillservices/CAISSE_services.h"
#include "tests/support/tempdir.h"

using testsupport::TempDir;

namespace {

class PaymentModes : public ::testing::Test {
 protected:
  void SetUp() override {
    g.chemin_donnees = dir.path();
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 14, 7, 9}; });
  }
  void TearDown() override {
    CAISSE::fichier_modes_reglement().close();
    dates::set_clock(nullptr);
  }
  std::string record(const std::string& bytes, int n) { return bytes.substr((n - 1) * 80, 80); }
  void write_slots(std::string header, const std::vector<std::string>& slots) {
    std::string bytes = cp1252::encode(txt::pad_right(header, 80));
    for (const auto& s : slots) bytes += cp1252::encode(txt::pad_right(s, 80));
    testsupport::write_all(dir.file("W_CAI064.WDO"), bytes);
  }
  TempDir dir;
};

TEST_F(PaymentModes, NewFileGetsHeaderAndFortyDefaultSlots) {
  CAISSE::OuvertureModes r = CAISSE::charge_codes_reglement();
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.cree);
  EXPECT_FALSE(r.repare);

  std::string bytes = testsupport::read_all(dir.file("W_CAI064.WDO"));
  ASSERT_EQ(bytes.size(), 3280u);
  EXPECT_EQ(record(bytes, 1), txt::pad_right("#INIT#:03-05-2024:14:07:09", 80));
  EXPECT_EQ(record(bytes, 2), txt::pad_right("CB :Carte Bleue", 80));
  EXPECT_EQ(record(bytes, 3), "CHQ:Ch\xE8que" + std::string(70, ' '));
  EXPECT_EQ(record(bytes, 8), txt::pad_right("TIR:Ticket Resto", 80));
  for (int n = 9; n <= 41; ++n) EXPECT_EQ(record(bytes, n), txt::pad_right("DIV:Divers", 80)) << n;

  EXPECT_EQ(g.codes_reglement, "===CB /CHQ/ESP/MCA/AME/VIR/TIR/DIV/CRE/");
  EXPECT_EQ(g.nombre_codes_reglement, 8);
  EXPECT_EQ(txt::instr(g.codes_reglement, "ESP") / 4, 3);
}

TEST_F(PaymentModes, RepeatedCodeCountsOnceAndSlot13NeverEntersTheList) {
  std::vector<std::string> slots(40, "DIV:Divers");
  slots[0] = "CB :Carte Bleue";
  slots[1] = "ESP:Espèces";
  slots[5] = "CB :Carte Bleue bis";
  slots[12] = "BON:Bon d'achat";
  write_slots("#INIT#:01-01-2024:10:00:00", slots);

  CAISSE::charge_codes_reglement();
  EXPECT_EQ(g.codes_reglement, "===CB /ESP/DIV/CRE/");
  EXPECT_EQ(g.nombre_codes_reglement, 3);
  EXPECT_EQ(txt::instr(g.codes_reglement, "BON") / 4, 0);
}

TEST_F(PaymentModes, HeaderedFileIsNeverRewritten) {
  std::vector<std::string> slots(3, "XYZ:Autre");
  write_slots("#INIT#", slots);
  std::string before = testsupport::read_all(dir.file("W_CAI064.WDO"));

  CAISSE::OuvertureModes r = CAISSE::charge_codes_reglement();
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(r.cree);
  EXPECT_FALSE(r.repare);
  EXPECT_EQ(testsupport::read_all(dir.file("W_CAI064.WDO")), before);
}

TEST_F(PaymentModes, HeaderlessFileKeepsItsModesAndReportsTheRepair) {
  std::vector<std::string> slots(40, "DIV:Divers");
  slots[0] = "CB :Carte Bancaire";
  slots[1] = "LYD:Lydia";
  slots[39] = "";  // a blank slot takes its default
  write_slots("garbage", slots);
  std::string reported;
  regle_signale_reparation([&](const std::string& t) { reported = t; });

  CAISSE::OuvertureModes r = CAISSE::charge_codes_reglement();
  regle_signale_reparation(nullptr);
  EXPECT_EQ(reported, r.message);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.repare);
  EXPECT_FALSE(r.cree);
  EXPECT_NE(r.message.find("conservés"), std::string::npos);

  std::string bytes = testsupport::read_all(dir.file("W_CAI064.WDO"));
  ASSERT_EQ(bytes.size(), 3280u);
  EXPECT_TRUE(txt::starts_with(record(bytes, 1), "#INIT#:03-05-2024:14:07:09"));
  EXPECT_EQ(record(bytes, 2), txt::pad_right("CB :Carte Bancaire", 80));
  EXPECT_EQ(record(bytes, 3), txt::pad_right("LYD:Lydia", 80));
  EXPECT_EQ(record(bytes, 41), txt::pad_right("DIV:Divers", 80));
  EXPECT_EQ(g.codes_reglement, "===CB /LYD/DIV/CRE/");
}

TEST_F(PaymentModes, FolderThatCannotHoldTheFileIsReported) {
  g.chemin_donnees = dir.file("absent/");
  CAISSE::OuvertureModes r = CAISSE::charge_codes_reglement();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("W_CAI064.WDO"), std::string::npos);
  EXPECT_EQ(g.codes_reglement, "===CRE/");
}

}  // namespace
