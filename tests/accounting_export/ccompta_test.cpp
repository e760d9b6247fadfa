// The export window: what it proposes, an export through its buttons, and the inputs it refuses
// without writing anything.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "tests/accounting_export/fixture.h"
#include "till/accounting_export/ccompta.h"

namespace {

constexpr const char* kJourC = "15-03-2026";

// Each test starts from one cash ticket of 12.00 in family A on 15-03-2026, a day closed by
// parameter 5, and an empty output folder.
class CcomptaTest : public ComptaTest {
 protected:
  std::string sortie;
  void SetUp() override {
    ComptaTest::SetUp();
    sortie = dossier.path() + "compta";
    std::filesystem::create_directory(sortie);
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, kJourC));
    journal({vente(kJourC, "A", 12), total(kJourC, 1, "ESP", 12)});
  }
  // Opens the window, lets `remplit` fill it, clicks Export then Fin.
  void exporte(const std::function<void(ccompta&)>& remplit) {
    // Registered before show_modal, which runs it once the window is up. The valid inputs are set
    // first, so remplit overrides only what its test is about; button 2 exports, button 0 leaves.
    host->respond("ccompta", [&](ui::Driver& d) {
      ccompta& c = ui::the<ccompta>();
      c.Text1.set_text(kJourC);
      c.Text2.set_text(kJourC);
      c.Text3.set_text(sortie);
      c.Text4[ccompta::siren].set_text("123456789");
      remplit(c);
      d.click("bt_prog", 2);
      d.click("bt_prog", 0);
    });
    ui::the<ccompta>().show_modal();
  }
  size_t fichiers() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(sortie)) ++n;
    return n;
  }
};

// The summary of an export names the vouchers issued and where they are booked.
TEST_F(CcomptaTest, TheSummaryTellsTheVouchersIssuedAreADebt) {
  // Family A's 12.00 plus a voucher of 3.00 make the 15.00 paid in cash; the 3.00 is the amount
  // the message must name.
  journal({vente(kJourC, "A", 12), vente(kJourC, "A", 3, "8888880000004", "Avoir"), total(kJourC, 1, "ESP", 15)});
  exporte([](ccompta&) {});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Avoirs émis : 3.00 EUR, portés au compte 419100 comme une dette envers les clients ; le Z "
                             "les compte dans les ventes de la journée."),
            std::string::npos)
      << messages[0];
}

TEST_F(CcomptaTest, ExportsThroughItsButtonsAndKeepsItsSettings) {
  exporte([](ccompta& c) {
    // Choosing a family brings its account into Text5, and typing there rewrites the family's line
    // in List1 at once.
    c.List1.set_list_index(0);
    EXPECT_EQ(c.Text5.text(), "707000");
    c.Text5.set_text("707999");
    EXPECT_EQ(c.List1.list(0), "Famille A Epicerie : 707999");
  });
  ASSERT_EQ(messages.size(), 1u);
  // rfind from position 0 tests a prefix, so the text after the count is left free.
  EXPECT_EQ(messages[0].rfind("Export du 15-03-2026 au 15-03-2026 : 1 écriture(s) journalière(s).", 0), 0u) << messages[0];
  // The FEC file, named from the SIREN, FEC and the day as yyyymmdd, is one of the four counted
  // next.
  EXPECT_TRUE(std::filesystem::exists(sortie + "/123456789FEC20260315.txt"));
  EXPECT_EQ(fichiers(), 4u);
  EXPECT_EQ(Module1::lit_reglage("CPTA_FAM_A"), "707999");
  EXPECT_EQ(Module1::lit_reglage_local(ecritures_compta::cle_dossier), sortie);
  EXPECT_EQ(ecritures_compta::lit_reglages().siren, "123456789");
}

TEST_F(CcomptaTest, ASirenNotOfNineDigitsLeavesOnlyTheFecOut) {
  exporte([](ccompta& c) { c.Text4[ccompta::siren].set_text("12345678"); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Le numéro SIREN doit compter 9 chiffres : le fichier FEC n'est pas créé."), std::string::npos);
  // One file fewer than the four of a valid SIREN: the rest of the export goes on.
  EXPECT_EQ(fichiers(), 3u);
}

TEST_F(CcomptaTest, RefusedInputsWriteNothing) {
  struct Cas {
    const char* nom;
    std::function<void(ccompta&)> remplit;
    std::string message;
  };
  // The last case must stay last: it moves the closure back to 14-03-2026 and its settings are
  // stored, which would break the test of an empty CPTA_FAM_A in a case after it. Its empty
  // message means that the text is not compared.
  const std::vector<Cas> cas = {
      {"period backwards", [](ccompta& c) { c.Text1.set_text("16-03-2026"); },
       "La période n'est pas valable : saisissez deux dates jj-mm-aaaa, la première avant la seconde."},
      {"no date", [](ccompta& c) { c.Text2.set_text("31-02-2026"); },
       "La période n'est pas valable : saisissez deux dates jj-mm-aaaa, la première avant la seconde."},
      {"missing folder", [this](ccompta& c) { c.Text3.set_text(sortie + "/absent"); },
       "Le dossier d'export « " + sortie + "/absent » n'existe pas."},
      {"account", [](ccompta& c) { c.Text4[ccompta::attente].set_text("A471"); },
       "Le compte « A471 » doit commencer par trois chiffres."},
      {"length not a number", [](ccompta& c) { c.Text4[ccompta::longueur].set_text("8a"); },
       "La longueur des comptes doit aller de 0 à 20."},
      {"nothing closed", [](ccompta&) { ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "14-03-2026")); }, ""},
  };
  for (const Cas& c : cas) {
    messages.clear();
    exporte(c.remplit);
    ASSERT_EQ(messages.size(), 1u) << c.nom;
    if (!c.message.empty()) {
      EXPECT_EQ(messages[0], c.message) << c.nom;
    }
    // The folder is shared by all cases, so a file written by one would also fail those after it.
    EXPECT_EQ(fichiers(), 0u) << c.nom;
    // Refused settings are not stored; the last case stores them and finds no closed day.
    EXPECT_EQ(Module1::lit_reglage("CPTA_FAM_A").empty(), c.message.size() > 0) << c.nom;
  }
}

}  // namespace
