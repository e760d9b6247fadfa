// The card credit control list: the lines of the credit log of a period, cut at their fields,
// and the growth of the grid.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/utilisateurs.h"
#include "tests/loyalty/cartes_fixture.h"
#include "till/loyalty/etacredit.h"

namespace {

// Checks the etacredit screen against a credit log built line by line in the test's data folder.
// The helpers write fixed-size records and keep the count in the first one; montre then sets the
// period, has the grid rebuilt and lets the test read its cells. Lines have to be written in
// rising order, because the count is set to the number of the latest one.
const std::string kCodeEtacredit = "9900400000015  ";

class ControleRecredits : public CartesTest {
 protected:
  etacredit& f = ui::the<etacredit>();

  // Line j of the log (record j + 1), the count of record 1 raised to j.
  static void ligne(long j, const std::string& texte) {
    // Records of 384 bytes: a line's text takes the first 332, and the header keeps the count as a
    // 32-bit number at offset 352.
    recfile::File log(fichier_donnees("W_tr6hcp.wdo"), 384);
    std::string r(384, '\0');
    recfile::put_text(r, 0, 332, texte);
    ASSERT_TRUE(log.write(j + 1, r));
    // The header is read again before the count is changed, so its other bytes are kept; on a file
    // with no record it starts as zeros.
    std::string entete = log.count() >= 1 ? log.read(1) : std::string(384, '\0');
    recfile::put_i32(entete, 352, static_cast<int32_t>(j));
    ASSERT_TRUE(log.write(1, entete));
  }
  static std::string texte(const std::string& date, int client, const std::string& credit = "000012.50") {
    return date + " 14:32 |Ticket:00042 |Util:03 |Poste:00|Cli:" + txt::zeros(client, 6) + " |Carte:" +
           kCodeEtacredit + " |Crédit:" + credit + " |Bonus:000001.00";
  }
  // Shows the screen on the period debut-fin; `action` looks at it before it closes.
  void montre(const std::string& debut, const std::string& fin, const std::function<void()>& action) {
    host->respond("etacredit", [&](ui::Driver& d) {
      // An empty start leaves the period the screen chose for itself. Otherwise the two captions
      // are the period, and the grid must be rebuilt after they change.
      if (!debut.empty()) {
        f.Label1.set_caption(debut);
        f.Label2.set_caption(fin);
        f.raz_tableau();
      }
      action();
      d.click("li_prog", 0);
      EXPECT_FALSE(f.loaded());
    });
    f.show_modal();
  }
};

TEST_F(ControleRecredits, ALineShowsItsFields) {
  // User 3's name is stored under p_nom + 3 with trailing blanks; the cell joins the number and
  // the trimmed name.
  CAIS_INI::ecrit_parametre(utilisateurs::p_nom + 3, "Martine  ");
  ecrit_client(123, " DUPONT Jean ");
  ligne(1, texte("05-03-2025", 123));
  ligne(2, texte("05-03-2025", 0));
  montre("05-03-2025", "05-03-2025", [&] {
    // Amounts lose their leading zeros, "000012.50" becoming "12.50", while the card code keeps
    // its two trailing blanks.
    const char* attendu[] = {"05-03-2025", "14:32", "00042", "03 : Martine", "DUPONT Jean", kCodeEtacredit.c_str(),
                             "12.50", "1.00"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(f.g1.text_matrix(1, c), attendu[c]) << c;
    // Customer 0 stands for no customer and gets this wording instead of a name.
    EXPECT_EQ(f.g1.text_matrix(2, 4), "Non identifié");
    EXPECT_EQ(f.g1.text_matrix(3, 0), "");
    EXPECT_EQ(f.g1.text_matrix(0, 1), "Heure");
  });
}

TEST_F(ControleRecredits, OnlyThePeriodIsListedBothEndsIncluded) {
  ligne(1, texte("28-02-2025", 0, "000001.00"));
  ligne(2, texte("01-03-2025", 0, "000002.00"));
  ligne(3, texte("15-03-2025", 0, "000003.00"));
  ligne(4, texte("31-03-2025", 0, "000004.00"));
  ligne(5, texte("01-04-2025", 0, "000005.00"));
  struct Cas {
    const char *debut, *fin;
    std::vector<std::string> credits;
  } cas[] = {{"01-03-2025", "31-03-2025", {"2.00", "3.00", "4.00"}},
             {"15-03-2025", "15-03-2025", {"3.00"}},
             {"01-04-2025", "01-03-2025", {}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.debut) + " " + c.fin);
    montre(c.debut, c.fin, [&] {
      for (size_t k = 0; k < c.credits.size(); ++k) EXPECT_EQ(f.g1.text_matrix(static_cast<int>(k) + 1, 6), c.credits[k]);
      // The row after the last expected one must be blank, or an extra line would go unnoticed.
      EXPECT_EQ(f.g1.text_matrix(static_cast<int>(c.credits.size()) + 1, 6), "");
    });
  }
}

TEST_F(ControleRecredits, TheGridGrowsByAHundredRows) {
  struct Cas {
    long lignes;
    // The grid grows when its last row is filled, so a blank row remains: 49 lines and the header
    // leave one of 51 rows free, the 50th line takes it and brings 151, and the 150th brings 251.
    int rangees;
  } cas[] = {{0, 51}, {49, 51}, {50, 151}, {149, 151}, {150, 251}};
  // The log is kept from case to case, so each one adds just the lines still missing.
  long ecrites = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    for (; ecrites < c.lignes; ++ecrites) ligne(ecrites + 1, texte("05-03-2025", 0));
    montre("05-03-2025", "05-03-2025", [&] { EXPECT_EQ(f.g1.rows(), c.rangees); });
  }
}

TEST_F(ControleRecredits, TodayAtFirstShowingAndACancelledPeriodKeepsIt) {
  today(2026, 12, 16);
  ligne(1, texte("16-12-2026", 0));
  ligne(2, texte("15-12-2026", 0));
  montre("", "", [&] {
    EXPECT_EQ(f.Label1.caption(), "16-12-2026");
    EXPECT_EQ(f.Label2.caption(), "16-12-2026");
    EXPECT_EQ(f.g1.text_matrix(1, 0), "16-12-2026");
    EXPECT_EQ(f.g1.text_matrix(2, 0), "");
    // Closing the period window without a choice is the cancellation; captions and rows must stay
    // as they were.
    host->respond("ch_perio", [](ui::Driver& d) { d.form().unload(); });
    f.choisit_periode();
    EXPECT_EQ(f.Label1.caption(), "16-12-2026");
    EXPECT_EQ(f.g1.text_matrix(1, 0), "16-12-2026");
  });
}

}  // namespace
