// The seller statistics: each ticket's lines on the day of its first line and under their seller,
// the totals and shares, the two groups of sellers, an empty month, the print and the export.
#include "settings/statistiques/statvend.h"

#include "common/base/text.h"
#include "common/peripherals/icc.h"
#include "tests/sales_statistics/fixture.h"
#include "tests/support/images.h"

namespace {

class StatistiquesVendeurs : public StatistiquesVentes {
 protected:
  // Shows the screen on `mois`, runs `geste` on it, then closes it with "Fin".
  void ecran(const std::string& mois, const std::function<void(statvend&, ui::Driver&)>& geste) {
    g.rg_date_choisie = mois;
    host->respond("statvend", [&](ui::Driver& d) {
      geste(ui::the<statvend>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<statvend>().show_modal();
    EXPECT_EQ(host->pending_responders("statvend"), 0);
  }
  static enr_journal_ventes vente(const std::string& date, double montant, const std::string& vendeur) {
    enr_journal_ventes l = ligne(date, "10:00", montant);
    l.marques = vendeur;
    return l;
  }
  static enr_journal_ventes total(const std::string& date, double montant, const std::string& code = "   ") {
    return ligne(date, "10:00", montant, code, "", 0, "T", "Total");
  }
  // The cells of a row that are not blank, "col=text".
  static std::vector<std::string> remplies(const statvend& f, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < statvend::colonnes; ++c)
      if (!f.g1.text_matrix(r, c).empty()) v.push_back(std::to_string(c) + "=" + f.g1.text_matrix(r, c));
    return v;
  }
};

TEST_F(StatistiquesVendeurs, TicketsGoToTheirDayAndSellers) {
  CAIS_INI::ecrit_parametre(211, "  Julie  ");
  CAIS_INI::ecrit_parametre(229, "Marc");
  ecrit_journal({
      vente("05-03-2024", 25, "02"), total("05-03-2024", 200),
      // Its total kept out of the turnover; its line still counts for seller 2.
      vente("05-03-2024", 10, "02"), total("05-03-2024", 40, "SCA"),
      // Blank and out-of-range sellers count for seller 1; seller 11 is in the second group; a
      // line of another date counts on the day of the ticket's first line.
      vente("06-03-2024", 1, "  "), vente("07-03-2024", 2, "25"), vente("01-04-2024", 3, "11"),
      total("06-03-2024", 6),
      // Another month, and its lines, are left out.
      vente("05-04-2024", 50, "02"), total("05-04-2024", 50),
      // A ticket the journal ends before its total line counts as far as it goes.
      vente("31-03-2024", 4, "03"),
  });
  ecran("03-2024", [&](statvend& f, ui::Driver& d) {
    EXPECT_EQ(f.caption(), "Statistiques Vendeurs 1 à 10 - mois : 03-2024");
    EXPECT_EQ(f.g1.text_matrix(0, 0), "Jour");
    EXPECT_EQ(f.g1.text_matrix(0, 1), "Total CA");
    EXPECT_EQ(f.g1.text_matrix(0, 3), "Julie");
    EXPECT_EQ(remplies(f, 5), (std::vector<std::string>{"0=05", "1=200.00", "3=35.00"}));
    EXPECT_EQ(remplies(f, 6), (std::vector<std::string>{"0=06", "1=6.00", "2=3.00"}));
    EXPECT_EQ(remplies(f, 31), (std::vector<std::string>{"0=31", "4=4.00"}));
    EXPECT_EQ(remplies(f, statvend::rangee_total),
              (std::vector<std::string>{"0=Total", "1=206.00", "2=3.00", "3=35.00", "4=4.00", "5=0.00", "6=0.00",
                                        "7=0.00", "8=0.00", "9=0.00", "10=0.00", "11=0.00"}));
    EXPECT_EQ(f.g1.text_matrix(statvend::rangee_part, 0), "%");
    EXPECT_EQ(f.g1.text_matrix(statvend::rangee_part, 1), "");
    EXPECT_EQ(f.g1.text_matrix(statvend::rangee_part, 3), "16.990 %");
    EXPECT_EQ(f.g1.text_matrix(statvend::rangee_part, 11), "0.000 %");
    EXPECT_TRUE(testsupport::meme_image(f.oui[0].picture(), ressources().oui[1].picture()));

    // The group shown: nothing is built again.
    f.g1.set_text_matrix(1, 1, "x");
    d.click("oui", 0);
    EXPECT_EQ(f.g1.text_matrix(1, 1), "x");
    d.click("oui", 1);
    EXPECT_EQ(f.caption(), "Vendeurs 11 à 20 - mois : 03-2024");
    EXPECT_EQ(f.g1.text_matrix(0, 2), "");
    EXPECT_EQ(f.g1.text_matrix(0, 11), "Marc");
    EXPECT_EQ(remplies(f, 6), (std::vector<std::string>{"0=06", "1=6.00", "2=3.00"}));
    EXPECT_EQ(f.g1.text_matrix(statvend::rangee_total, 1), "206.00");
    EXPECT_TRUE(testsupport::meme_image(f.oui[1].picture(), ressources().oui[1].picture()));
    EXPECT_TRUE(testsupport::meme_image(f.oui[0].picture(), ressources().oui[0].picture()));
  });
}

// A customer's credit settled is money received on an earlier sale: neither turnover nor a
// seller's, whether its line carries the amount or not.
TEST_F(StatistiquesVendeurs, ACreditSettlementIsNoTurnover) {
  for (double montant_ligne : {0.0, 3.70}) {
    SCOPED_TRACE(montant_ligne);
    enr_journal_ventes regle = vente("05-03-2024", montant_ligne, "02");
    regle.libelle = "(Regl:CREDIT:3.70)";
    ecrit_journal({vente("05-03-2024", 25.05, "02"), total("05-03-2024", 25.05, "CRE"), regle,
                   total("05-03-2024", 3.70, "ESP")});
    ecran("03-2024", [](statvend& f, ui::Driver&) {
      EXPECT_EQ(remplies(f, 5), (std::vector<std::string>{"0=05", "1=25.05", "3=25.05"}));
      EXPECT_EQ(f.g1.text_matrix(statvend::rangee_total, 1), "25.05");
    });
  }
}

TEST_F(StatistiquesVendeurs, AMonthWithoutSales) {
  ecrit_journal({vente("05-04-2024", 25, "02"), total("05-04-2024", 25)});
  ecran("03-2024", [](statvend& f, ui::Driver&) {
    for (int r = 1; r <= 31; ++r) EXPECT_EQ(remplies(f, r), (std::vector<std::string>{"0=" + txt::zeros(r, 2)}));
    EXPECT_EQ(f.g1.text_matrix(statvend::rangee_total, 1), "0.00");
    for (int c = 0; c < statvend::colonnes; ++c)
      EXPECT_EQ(f.g1.cell_back_colour(statvend::rangee_total, c), ui::rgb(255, 255, 192));
    EXPECT_TRUE(remplies(f, statvend::rangee_part).empty());
    EXPECT_TRUE(f.g1.redraw());
  });
}

TEST_F(StatistiquesVendeurs, PrintAndExport) {
  ecrit_journal({vente("05-03-2024", 25, "02"), total("05-03-2024", 200)});
  testsupport::TempDir sortie;
  ecran("03-2024", [&](statvend&, ui::Driver& d) {
    print::current().set_recording(true);
    d.click("bt_prog", 1);
    ASSERT_EQ(messages.back(), "Confirmez l'impression du tableau ?");
    bool titre = false;
    for (const print::Drawn& t : textes()) titre |= t.text == "Statistiques Vendeurs";
    EXPECT_TRUE(titre);
    print::current().set_recording(false);
    exporte_vers(sortie.path());
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(propose, "Statistiques_Vendeurs.txt");
  // The 31 days, "Total" and "%".
  EXPECT_EQ(messages.back(), "33 lignes exportées !");
  const std::string texte = testsupport::read_all(sortie.file("statistiques_vendeurs.txt"));
  EXPECT_NE(texte.find("\r\n05;200.00;;25.00;"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\r\n%;;0.000 %;12.500 %;0.000 %;"), std::string::npos) << texte;
}

}  // namespace
