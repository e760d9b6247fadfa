// The cash float count: counts typed key by key on the touch keypad and the keyboard, the row
// values and the total, and the rows the total leaves out.
#include "till/day_closure/calcfondcais.h"

#include "tests/day_closure/dossier_jour.h"

namespace {

class CalcFondCaisse : public DossierJour {
 protected:
  // Shows the screen, plays `geste` on it, then closes it with "Fin".
  void compte(const std::function<void(calcfondcais&, ui::Driver&)>& geste) {
    host->respond("calcfondcais", [&](ui::Driver& d) {
      geste(ui::the<calcfondcais>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<calcfondcais>().show_modal();
    EXPECT_EQ(host->pending_responders("calcfondcais"), 0);
  }
  static std::string cellule(calcfondcais& f, int r, int c) { return f.g1.text_matrix(r, c); }
};

constexpr int kRangee50cts = 9;

TEST_F(CalcFondCaisse, ToucheParTouche) {
  compte([](calcfondcais& f, ui::Driver& d) {
    EXPECT_EQ(cellule(f, 0, 0), "500     ");
    EXPECT_EQ(f.Label2.caption(), "") << "empty until the first key";
    d.click_cell("g1", kRangee50cts, 2);
    d.click("Label17", 1).click("ifondc", 2);
    EXPECT_EQ(cellule(f, kRangee50cts, 2), "12");
    EXPECT_EQ(cellule(f, kRangee50cts, 4), "6.00");
    EXPECT_EQ(f.Label2.caption(), "6.00 EUR ");
    EXPECT_EQ(f.g1.cell_back_colour(kRangee50cts, 2), ui::rgb(0xFF, 0x80, 0x00));
    EXPECT_EQ(f.g1.cell_back_colour(0, 2), ui::rgb(0xFF, 0xFF, 0xFF));

    // "C" and Backspace take the last digit; ".", "*" and the blank keys add nothing.
    d.click("Label17", 12);
    EXPECT_EQ(cellule(f, kRangee50cts, 2), "1");
    EXPECT_EQ(f.Label2.caption(), "0.50 EUR ");
    for (int k : {11, 13, 14, 15}) d.click("Label17", k);
    EXPECT_EQ(cellule(f, kRangee50cts, 2), "1");
    d.key(ui::vbKeyBack);
    EXPECT_EQ(cellule(f, kRangee50cts, 2), "");
    EXPECT_EQ(cellule(f, kRangee50cts, 4), "");
    d.key(ui::vbKeyBack);
    EXPECT_EQ(cellule(f, kRangee50cts, 2), "");

    // A first "0" leaves the row empty.
    d.click("Label17", 0);
    EXPECT_EQ(cellule(f, kRangee50cts, 2), "");
    EXPECT_EQ(f.Label2.caption(), "0.00 EUR ");
  });
}

TEST_F(CalcFondCaisse, EffacerToutEtLignesHorsTotal) {
  compte([](calcfondcais& f, ui::Driver& d) {
    d.type("3");  // 3 x 500 on row 0, selected at opening
    d.key(ui::vbKeyReturn);
    EXPECT_EQ(f.ligne_choisie(), 1);
    d.type("2");  // 2 x 200
    EXPECT_EQ(f.Label2.caption(), "1900.00 EUR ");
    d.click("Label17", 10);
    EXPECT_EQ(cellule(f, 1, 2), "");
    EXPECT_EQ(cellule(f, 0, 2), "3");
    EXPECT_EQ(f.Label2.caption(), "1500.00 EUR ");

    // Enter stops on the "0.01" row.
    d.click_cell("g1", 14, 2);
    d.key(ui::vbKeyReturn);
    EXPECT_EQ(f.ligne_choisie(), 14);

    // The blank row 15 shows a value of 0 that never enters the total.
    d.click_cell("g1", 15, 2);
    d.type("7");
    EXPECT_EQ(cellule(f, 15, 4), "0.00");
    EXPECT_EQ(f.Label2.caption(), "1500.00 EUR ");
  });
}

TEST_F(CalcFondCaisse, FormatSansDecimalesArrondiLesLignes) {
  g.format_montant = "0";
  compte([](calcfondcais& f, ui::Driver& d) {
    d.click_cell("g1", kRangee50cts, 2).type("3");   // 1.50 shown as 2
    d.click_cell("g1", kRangee50cts + 1, 2).type("3");  // 0.60 shown as 1
    EXPECT_EQ(cellule(f, kRangee50cts, 4), "2");
    EXPECT_EQ(f.Label2.caption(), "3 EUR ");
  });
}

}  // namespace
