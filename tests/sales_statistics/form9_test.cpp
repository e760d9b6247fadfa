// The hit parade: the lines counted and how they group, the margins and the ranking, the A4
// print with its page limit and printers, and the export.
#include "settings/sales_statistics/form9.h"

#include "common/base/text.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "tests/sales_statistics/fixture.h"

namespace {

class HitParade : public StatistiquesVentes {
 protected:
  void SetUp() override {
    // First, because it opens the parameter file and sets the data folder that the lines below
    // write to.
    StatistiquesVentes::SetUp();
    CAIS_INI::ecrit_parametre(140, "20");
    // The base `SetUp` has already loaded the families, so they are loaded again to take in the
    // rate just written.
    CAIS_INI::charge_familles();
    CAIS_INI::ecrit_parametre(40, "14-05-202414-05-2024");
    article("COCA", "Coca-Cola", "A", 5);
    article("ABC", "Article ABC", "Z", 2);
    article("PERTE", "Vendu à perte", "B", 20);
  }
  void ecran(const std::function<void(form9&, ui::Driver&)>& geste) {
    // Registered before `show_modal`, which returns once the callback has run and "Fin" has closed
    // the screen. The pending count of 0 shows that the callback was not skipped.
    host->respond("form9", [&](ui::Driver& d) {
      geste(ui::the<form9>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<form9>().show_modal();
    EXPECT_EQ(host->pending_responders("form9"), 0);
  }
  // Rows up to the first blank key, cells joined by "|".
  static std::vector<std::string> rangees(const form9& f) {
    std::vector<std::string> out;
    // The "Cumul" row has a blank key, so it ends the loop and stays out of the result; tests read
    // it by its row number.
    for (int r = 1; r < f.g1.rows() && !f.g1.text_matrix(r, 0).empty(); ++r) {
      std::string l;
      for (int c = 0; c < form9::colonnes; ++c) l += (c ? "|" : "") + f.g1.text_matrix(r, c);
      out.push_back(l);
    }
    return out;
  }
  static void classe(form9& f, int ordre, int mesure, bool directes = false) {
    f.Combo1.pick(ordre);
    f.Combo2.pick(mesure);
    // A click toggles the box, so it is sent when the present state differs from the one wanted.
    // Successive calls on one screen can therefore ask for the same state twice.
    if ((f.Check1.value() == ui::vbChecked) != directes) f.oui[0].user_click();
    f.analyse_hit_parade();
  }
  // 213.00 sold on 14-05-2024: COCA 9 for 108.00 after a return, two references of one article
  // in two cases, one article sold at a loss, two direct sales; and lines never counted.
  void journal_du_jour() {
    // The counted lines add up to 120 - 12 + 30 + 10 + 10 + 50 + 5 = 213, the base of the
    // percentages. Total lines, such as the one of 999, and the lines of the 13th and the 15th
    // must not change it.
    ecrit_journal({
        ligne("14-05-2024", "10:00", 120, "A", "COCA", 10),
        ligne("14-05-2024", "10:00", 999, "A", "COCA", 1, "T"),
        ligne("14-05-2024", "10:05", 30, "B", "", 2),
        ligne("14-05-2024", "10:06", 10, "Z", "abc", 1),
        ligne("14-05-2024", "10:07", 10, "Z", "ABC", 1),
        ligne("14-05-2024", "10:08", 50, "C", "", 1),
        ligne("14-05-2024", "10:09", 5, "B", "PERTE", 1),
        ligne("14-05-2024", "10:10", -12, "A", "COCA", -1),
        ligne("14-05-2024", "10:11", 213, "ESP", "", 1, "T"),
        ligne("15-05-2024", "10:00", 500, "A", "COCA", 1),
        ligne("15-05-2024", "10:00", 500, "ESP", "", 1, "T"),
        ligne("13-05-2024", "10:00", 500, "A", "COCA", 1),
    });
  }
};

// Turnover 120 - 12 = 108 for 10 - 1 = 9 pieces; share 108 / 213 = 50.70 %; margin 108 - 9 x 5 =
// 63.00. The key is padded with blanks to 15 characters.
const std::string kCocaForm9Test = "COCA           |Coca-Cola|A|9.00|108.00|50.70 %|63.00";
// The two spellings keep separate rows, yet both find article ABC, whose purchase price gives 10 -
// 2 = 8.00.
const std::string kMinForm9Test = "abc            |Article ABC|Z|1.00|10.00|4.69 %|8.00";
const std::string kMajForm9Test = "ABC            |Article ABC|Z|1.00|10.00|4.69 %|8.00";
const std::string kPerteForm9Test = "PERTE          |Vendu à perte|B|1.00|5.00|2.35 %|-15.00";
// Lines without a reference are grouped by family; with no purchase price to subtract, their
// margin cell stays blank.
const std::string kFamBForm9Test = "- Fam : B      |- Fam : B|B|2.00|30.00|14.08 %|";
const std::string kFamCForm9Test = "- Fam : C      |- Fam : C|C|1.00|50.00|23.47 %|";

TEST_F(HitParade, RankedByMeasureInBothOrders) {
  journal_du_jour();
  struct Cas {
    int ordre, mesure;
    bool directes;
    std::vector<std::string> attendu;
  };
  // Order 0 is best first and 1 worst first; measure 0 is turnover, 1 quantity and 2 margin. Equal
  // rows keep the journal's order whichever way the ranking runs: abc stays before ABC in both.
  const Cas cas[] = {
      {0, 0, false, {kCocaForm9Test, kMinForm9Test, kMajForm9Test, kPerteForm9Test}},
      {1, 0, false, {kPerteForm9Test, kMinForm9Test, kMajForm9Test, kCocaForm9Test}},
      {0, 0, true, {kCocaForm9Test, kFamCForm9Test, kFamBForm9Test, kMinForm9Test, kMajForm9Test, kPerteForm9Test}},
      {0, 1, true, {kCocaForm9Test, kFamBForm9Test, kMinForm9Test, kMajForm9Test, kFamCForm9Test, kPerteForm9Test}},
      // By margin the rows without an article, hence without margin, come last in both orders.
      {0, 2, true, {kCocaForm9Test, kMinForm9Test, kMajForm9Test, kPerteForm9Test, kFamBForm9Test, kFamCForm9Test}},
      {1, 2, true, {kPerteForm9Test, kMinForm9Test, kMajForm9Test, kCocaForm9Test, kFamBForm9Test, kFamCForm9Test}},
  };
  ecran([&](form9& f, ui::Driver&) {
    EXPECT_TRUE(rangees(f).empty());
    EXPECT_EQ(f.Check1.value(), ui::vbUnchecked);
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::to_string(c.ordre) + " " + std::to_string(c.mesure) + " " + std::to_string(c.directes));
      classe(f, c.ordre, c.mesure, c.directes);
      EXPECT_EQ(rangees(f), c.attendu);
    }
    // Under the ranking, the totals of the rows shown and their share of the period's 213.00.
    classe(f, 0, 0, false);
    std::string cumul;
    // Row 5, just under four ranked rows: 9 + 1 + 1 + 1 = 12 pieces, 108 + 10 + 10 + 5 = 133.00,
    // 133 / 213 = 62.44 %, and 63 + 8 + 8 - 15 = 64.00.
    for (int c = 0; c < form9::colonnes; ++c) cumul += (c ? "|" : "") + f.g1.text_matrix(5, c);
    EXPECT_EQ(cumul, "|Cumul||12.00|133.00|62.44 %|64.00");
    EXPECT_TRUE(f.g1.cell_font(5, 4)->bold);
    // The two family rows push "Cumul" down to row 7 and bring the share to 100 %; the margin
    // stays at 64.00 because they have none.
    classe(f, 0, 0, true);
    EXPECT_EQ(f.g1.text_matrix(7, 1), "Cumul");
    EXPECT_EQ(f.g1.text_matrix(7, 4), "213.00");
    EXPECT_EQ(f.g1.text_matrix(7, 5), "100.00 %");
    EXPECT_EQ(f.g1.text_matrix(7, 6), "64.00");
    // A typed text naming no item counts as the first item: turnover, best first.
    f.Combo1.set_text("meilleures");
    f.Combo2.set_text("par prix");
    f.analyse_hit_parade();
    EXPECT_EQ(rangees(f)[0], kCocaForm9Test);
    // The stripes fill their cells under the texts, odd and even rows apart.
    EXPECT_EQ(f.g1.cell_picture(1, 0), nullptr);
    EXPECT_EQ(f.g1.cell_back_colour(1, 0), ressources().lisbar[4].picture().point(0, 0));
    EXPECT_EQ(f.g1.cell_back_colour(2, 6), ressources().lisbar[3].picture().point(0, 0));
    EXPECT_TRUE(f.g1.redraw());
  });
}

TEST_F(HitParade, MarginsFromThePurchasePriceOption) {
  ecrit_journal({ligne("14-05-2024", "10:00", 120, "A", "COCA", 10), ligne("14-05-2024", "10:00", 120, "Z", "ABC", 10)});
  // Switch 14 at 1 selects "H.T.", any other value "T.T.C."; a family outside A to T takes A's rate.
  for (const auto& cas : {std::pair{0, false}, {1, true}, {7, false}}) {
    const int interrupteur = cas.first;
    const bool hors_taxe = cas.second;
    // Written before the screen is shown, since the test expects the option to be set already when
    // the callback starts. Each value therefore gets a screen of its own.
    m_switchi::ecrit_switch(14, interrupteur);
    ecran([&](form9& f, ui::Driver&) {
      EXPECT_EQ(f.Option111[1].value(), hors_taxe) << interrupteur;
      f.analyse_hit_parade();
      const std::string marges = f.g1.text_matrix(1, 6) + " " + f.g1.text_matrix(2, 6);
      // Without tax, 120 / 1.20 = 100, less 10 x 5 or 10 x 2, gives 50 and 80; with tax, 120 less
      // the same costs gives 70 and 100. The turnovers are equal, so COCA stays first as in the
      // journal.
      EXPECT_EQ(marges, hors_taxe ? "50.00 80.00" : "70.00 100.00") << interrupteur;
    });
  }
}

// A journal counting more lines than it holds is told; no ranking is shown as an empty period.
TEST_F(HitParade, AnUnreadableJournalIsToldAndNothingRanked) {
  ecrit_journal({ligne("14-05-2024", "10:00", 120, "A", "COCA", 10)});
  {
    // Rewrites record 1, the header, to announce 9 lines while one follows it. The block ends `f`
    // before the screen reads the journal.
    recfile::File f;
    ASSERT_TRUE(f.open(dossier.file(CAISSE::nom_journal), enr_journal_ventes::size));
    enr_journal_ventes tete;
    tete.num_ticket = 9;
    ASSERT_TRUE(tete.write(f, 1));
  }
  ecran([&](form9& f, ui::Driver&) {
    f.analyse_hit_parade();
    EXPECT_TRUE(rangees(f).empty());
    // The refused analysis must also leave the grid drawing again.
    EXPECT_TRUE(f.g1.redraw());
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(),
            "Le journal des ventes ne peut pas être lu (il annonce 9 lignes et n'en contient que 1) : aucune analyse "
            "n'est faite.");
}

TEST_F(HitParade, AThousandRowsAtMostAndNoShareOfANullTotal) {
  std::vector<enr_journal_ventes> lignes;
  // 1200 different references plus COCA make 1201 candidates for 1000 rows; with the header and
  // "Cumul" the grid has 1002.
  for (int i = 0; i < 1200; ++i) lignes.push_back(ligne("14-05-2024", "10:00", 1 + i % 7, "A", "R" + std::to_string(i)));
  lignes.push_back(ligne("14-05-2024", "10:00", 5, "A", "COCA"));
  ecrit_journal(lignes);
  ecran([&](form9& f, ui::Driver&) {
    f.analyse_hit_parade();
    EXPECT_EQ(f.g1.rows(), 1002);
    EXPECT_EQ(rangees(f).size(), 1000u);
    EXPECT_EQ(f.g1.text_matrix(1001, 1), "Cumul");
    // A sale and its return cancel out: the article is still listed, at 0.00, and its share is
    // blank because the period's total is zero.
    ecrit_journal({ligne("14-05-2024", "10:00", 30, "A", "COCA", 1), ligne("14-05-2024", "10:00", -30, "A", "COCA", -1)});
    f.analyse_hit_parade();
    EXPECT_EQ(rangees(f), std::vector<std::string>{"COCA           |Coca-Cola|A|0.00|0.00||0.00"});
  });
}

class HitParadeImprime : public HitParade {
 protected:
  void SetUp() override {
    HitParade::SetUp();
    std::vector<enr_journal_ventes> lignes;
    // Amounts fall from 100 to 41 without a tie, so the ranking is R00 to R59 and a reference
    // tells its own rank.
    for (int i = 0; i < 60; ++i) lignes.push_back(ligne("14-05-2024", "10:00", 100 - i, "A", "R" + txt::zeros(i, 2)));
    ecrit_journal(lignes);
    // Replaces the printer change with one that notes the name and reports success. It captures
    // this fixture, so `TearDown` has to put the real one back before the object goes.
    choix_printer::plateforme().rend_courante = [this](const std::string& nom) {
      choisies.push_back(nom);
      return true;
    };
    g.liste_imprimantes = {print::kPdfPrinter, "Factures"};
    g.imprimante_redir_1 = 1;
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    choix_printer::plateforme_reelle();
    HitParade::TearDown();
  }
  // The references printed, in order.
  static std::vector<std::string> imprimees() {
    std::vector<std::string> refs;
    // An article missing from the file shows its reference as its name too; the bound on `x1`
    // keeps the first column, so each row counts once.
    for (const print::Drawn& t : textes())
      if (t.text.size() == 3 && t.text[0] == 'R' && t.x1 < 1800) refs.push_back(t.text);
    return refs;
  }
  std::vector<std::string> choisies;
};

TEST_F(HitParadeImprime, PagesAskedPrintersAndPlaces) {
  struct Cas {
    const char* pages;
    size_t lignes;
  };
  ecran([&](form9& f, ui::Driver& d) {
    f.analyse_hit_parade();
    // A page holds 52 rows, so sixty rows need two. "0" and "abc" print a single page, while "3"
    // and "50" leave room for all.
    for (const Cas& c : {Cas{"0", 52}, Cas{"abc", 52}, Cas{"3", 60}, Cas{"50", 60}}) {
      SCOPED_TRACE(c.pages);
      // Switching the recording off and on starts it empty, so each pass counts its own print.
      print::current().set_recording(false);
      print::current().set_recording(true);
      messages.clear();
      entrees.clear();
      // One answer for each box, in order: the number of pages, then an empty text whose Enter
      // confirms.
      reponses = {c.pages, ""};
      d.click("bt_prog", 1);
      ASSERT_EQ(messages, (std::vector<std::string>{"Entrez le nb maximum de pages à imprimer (1 à 20) ?|3",
                                                     "Confirmez l'impression du HIT PARADE des ventes ?"}));
      EXPECT_EQ(entrees[0], "3");
      EXPECT_EQ(imprimees().size(), c.lignes);
    }
    // The last print: rows from 1400 by 250, 52 a page, each column at its place.
    const std::vector<print::Drawn> t = textes();
    // Gives the first match on the page, or a blank `Drawn` when there is none, so a missing text
    // fails the comparison below.
    auto trouve = [&t](const std::string& texte, int page = 1) {
      for (const print::Drawn& x : t)
        if (x.text == texte && x.page == page) return x;
      return print::Drawn{};
    };
    EXPECT_EQ(trouve("R00").y1, 1400);
    EXPECT_EQ(trouve("R01").y1, 1650);
    EXPECT_EQ(trouve("R52", 2).y1, 1400);
    EXPECT_EQ(trouve("R00").x1, 150);
    // Amounts are right-aligned, so the end of the text is checked here and not its start.
    EXPECT_NEAR(trouve("100.00").x2, 9165, 2);
    EXPECT_NEAR(trouve("Meilleures ventes").size, 16, 0.1);
    EXPECT_EQ(trouve("Analyse du 14-05-2024 au 14-05-2024").text, "Analyse du 14-05-2024 au 14-05-2024");

    // Not confirmed: nothing printed; worst first: its title.
    print::current().set_recording(false);
    print::current().set_recording(true);
    // The page count is accepted, then the confirmation is refused.
    reponses = {"2", "#NON#"};
    d.click("bt_prog", 1);
    EXPECT_TRUE(textes().empty());
    f.Combo1.pick(1);
    f.analyse_hit_parade();
    reponses = {"1", ""};
    d.click("li_prog", 1);
    bool titre = false;
    for (const print::Drawn& x : textes()) titre |= x.text == "Moins bonnes ventes";
    EXPECT_TRUE(titre);
  });
  EXPECT_TRUE(choisies.empty());  // no A4 printer: the current one stays

  // Index 0 of the printer list is the PDF printer. It is made current for the print, then
  // "Factures", index 1, is made current after it.
  g.imprimante_redir_2 = 0;
  ecran([&](form9& f, ui::Driver& d) {
    f.analyse_hit_parade();
    reponses = {"1", ""};
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));
}

TEST_F(HitParadeImprime, ExportOfTheRowsShown) {
  testsupport::TempDir sortie;
  ecran([&](form9& f, ui::Driver& d) {
    f.analyse_hit_parade();
    exporte_vers(sortie.path());
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(propose, "Hit_parade_ventes.txt");
  const std::string texte = testsupport::read_all(sortie.file("hit_parade_ventes.txt"));
  // Share 100 / 4230 = 2.36 %, where 4230 is the sum of 100 down to 41. Family and margin are
  // blank because R00 is not in the article file, and every cell is followed by a semicolon, the
  // last one included.
  EXPECT_EQ(texte.substr(0, texte.find("\r\n")), "R00;R00;;1.00;100.00;2.36 %;;");
  EXPECT_NE(texte.find("\r\n;Cumul;;60.00;"), std::string::npos) << texte;
  // Sixty articles and the "Cumul" row.
  EXPECT_EQ(messages.back(), "61 lignes exportées !");
}

}  // namespace
