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
  void write_slots(std::string header, const std::vector<std::string>& emplacements) {
    std::string bytes = cp1252::encode(txt::pad_right(header, 80));
    for (const auto& s : emplacements) bytes += cp1252::encode(txt::pad_right(s, 80));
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
  std::vector<std::string> emplacements(40, "DIV:Divers");
  emplacements[0] = "CB :Carte Bleue";
  emplacements[1] = "ESP:Espèces";
  emplacements[5] = "CB :Carte Bleue bis";
  emplacements[12] = "BON:Bon d'achat";
  write_slots("#INIT#:01-01-2024:10:00:00", emplacements);

  CAISSE::charge_codes_reglement();
  EXPECT_EQ(g.codes_reglement, "===CB /ESP/DIV/CRE/");
  EXPECT_EQ(g.nombre_codes_reglement, 3);
  EXPECT_EQ(txt::instr(g.codes_reglement, "BON") / 4, 0);
}

TEST_F(PaymentModes, HeaderedFileIsNeverRewritten) {
  std::vector<std::string> emplacements(3, "XYZ:Autre");
  write_slots("#INIT#", emplacements);
  std::string before = testsupport::read_all(dir.file("W_CAI064.WDO"));

  CAISSE::OuvertureModes r = CAISSE::charge_codes_reglement();
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(r.cree);
  EXPECT_FALSE(r.repare);
  EXPECT_EQ(testsupport::read_all(dir.file("W_CAI064.WDO")), before);
}

TEST_F(PaymentModes, HeaderlessFileKeepsItsModesAndReportsTheRepair) {
  std::vector<std::string> emplacements(40, "DIV:Divers");
  emplacements[0] = "CB :Carte Bancaire";
  emplacements[1] = "LYD:Lydia";
  emplacements[39] = "";  // a blank slot takes its default
  write_slots("garbage", emplacements);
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

// The emplacements as the files in use hold them: what the code reads through the layout is what the
// whole 80-character text held, and writing the record back gives the same bytes, zero bytes and
// the code's own blank "DIV" patch included.
TEST_F(PaymentModes, SlotRecordsRoundTripByteForByte) {
  struct Cas {
    std::string octets;
    std::string code, libelle;
  };
  const std::vector<Cas> cas = {
      {"CHQ:Ch\xE8que" + std::string(70, ' '), "CHQ", "Chèque" + std::string(19, ' ')},
      {"TIR:Ticket Resto" + std::string(64, ' '), "TIR", "Ticket Resto" + std::string(13, ' ')},
      {"BON:Bon cadeau de fin d'ann\xE9"
       "e tr\xE8s long" +
           std::string(41, '#'),
       "BON", "Bon cadeau de fin d'année"},
      {std::string(80, '\0'), "   ", std::string(25, ' ')},
      {"#INIT#:03-05-2024:14:07:09" + std::string(54, ' '), "#IN", "T#:03-05-2024:14:07:09   "},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(c.octets.size(), 80u);
    const enr_mode_reglement m = enr_mode_reglement::decode(c.octets);
    EXPECT_EQ(m.code, c.code);
    EXPECT_EQ(m.libelle, c.libelle);
    EXPECT_EQ(m.texte(), recfile::get_text(c.octets, 0, 80));
    if (c.octets.find('\0') == std::string::npos) {
      EXPECT_EQ(m.encode(), c.octets);
      EXPECT_EQ(enr_mode_reglement::de_texte(m.texte()).encode(), c.octets);
    }
    // A field written in place leaves every other byte as it was.
    std::string patch = c.octets;
    rec::put(patch, &enr_mode_reglement::code, "DIV");
    EXPECT_EQ(patch.substr(0, 3), "DIV");
    EXPECT_EQ(patch.substr(3), c.octets.substr(3));
  }
  // A text too long is cut as the old whole-record write cut it.
  std::string ancien(80, ' ');
  recfile::put_text(ancien, 0, 80, std::string(90, 'x'));
  EXPECT_EQ(enr_mode_reglement::de_texte(std::string(90, 'x')).encode(), ancien);

  // A slot with a blank code gets "DIV" on disk, its zero bytes kept.
  std::vector<std::string> emplacements(40, "DIV:Divers");
  write_slots("#INIT#:01-01-2024:10:00:00", emplacements);
  {
    std::string bytes = testsupport::read_all(dir.file("W_CAI064.WDO"));
    bytes.replace(80 * 2, 80, std::string(80, '\0'));
    testsupport::write_all(dir.file("W_CAI064.WDO"), bytes);
  }
  ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
  CAISSE::lit_mode_divers(3);
  EXPECT_EQ(record(testsupport::read_all(dir.file("W_CAI064.WDO")), 3), "DIV" + std::string(77, '\0'));
}
