// The pass cards' label sheets: the range and the count, the background picture, and what is
// printed where on each sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "tests/dialogs/fixture.h"
#include "tests/support/tempdir.h"
#include "till/loyalty/edimultii.h"

namespace {

using Kind = print::Drawn::Kind;

// A barcode as printed: its page, the top left of its first digit and its 13 digits.
struct CodeImprime {
  int page;
  double x, y;
  std::string chiffres;
};

class CartesMultipass : public DialogsTest {
 protected:
  testsupport::TempDir pdf;
  std::vector<std::string> messages;

  void SetUp() override {
    DialogsTest::SetUp();
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    g.decalage_format_etiquettes = 0;
    g.imprimante_redir_2 = -1;
    format({13, 0, 54, 10, 85, 14, 5, 2});  // "10 cartes  85 x 54 mm"
  }
  void TearDown() override {
    print::current().abort_doc();
    print::current().set_recording(false);
    DialogsTest::TearDown();
  }
  // Records 1512 to 1519 of the cards' label format: top, row gap, height, column gap, width, left
  // (millimetres), rows, columns.
  static void format(const std::vector<double>& valeurs) {
    for (size_t k = 0; k < valeurs.size(); ++k)
      CAIS_INI::ecrit_parametre(1512 + static_cast<int>(k), "##" + txt::str(valeurs[k]));
  }
  // Every message box: its text kept; a question answered "Oui" or "Non", a notice closed.
  void repond(bool oui, int fois = 1) {
    host->respond("form97", [this, oui](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      if (g.msg_reponse == 4) m.click("bt_prog", oui ? 6 : 4);
      else m.key(ui::vbKeyReturn);
    }, fois);
  }
  void montre(const std::function<void(edimultii&, ui::Driver&)>& actions) {
    host->respond("edimultii", [&](ui::Driver& m) {
      actions(ui::the<edimultii>(), m);
      ui::the<edimultii>().unload();
    });
    ui::the<edimultii>().show_modal();
  }
  // The barcodes of what was printed: each is three texts in a row (1, 6 and 6 digits).
  static std::vector<CodeImprime> codes(const std::vector<print::Drawn>& traces) {
    std::vector<CodeImprime> v;
    std::vector<const print::Drawn*> textes;
    for (const print::Drawn& d : traces)
      if (d.kind == Kind::text) textes.push_back(&d);
    for (size_t i = 0; i + 2 < textes.size(); i += 3)
      v.push_back({textes[i]->page, textes[i]->x1, textes[i]->y1,
                   textes[i]->text + textes[i + 1]->text + textes[i + 2]->text});
    return v;
  }
};

TEST_F(CartesMultipass, RangeCountAndFormat) {
  struct Cas {
    std::string premier, dernier, premier_retenu, dernier_retenu, cartes, pages;
  };
  const Cas cas[] = {
      {"0", "100", "0", "100", "101", "11"}, {"150", "100", "0", "100", "101", "11"},
      {"-3", "9", "0", "9", "10", "1"},      {"20", "150", "20", "20", "1", "1"},
      {"20", "10", "20", "20", "1", "1"},    {"7", "16.6", "7", "17", "11", "2"},
  };
  montre([&](edimultii& f, ui::Driver& m) {
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text2.text(), "100");
    EXPECT_EQ(f.Label4.caption(), "101");
    EXPECT_EQ(f.Label6.caption(), "11");
    EXPECT_EQ(f.Label9.caption(),
              "Le format d'étiquette est de \r\n5 lignes\r\n2 Colonnes\r\nsoit une total de 10 cartes imprimés sur "
              "chaque feuille ");
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.premier + ".." + c.dernier);
      f.Text1.set_text(c.premier);
      f.Text2.set_text(c.dernier);
      m.click("bt_prog", 4);
      EXPECT_EQ(f.Text1.text(), c.premier_retenu);
      EXPECT_EQ(f.Text2.text(), c.dernier_retenu);
      EXPECT_EQ(f.Label4.caption(), c.cartes);
      EXPECT_EQ(f.Label6.caption(), c.pages);
    }
  });
  EXPECT_TRUE(messages.empty());

  // A format without rows or columns is refused when counting and when printing.
  for (const std::vector<double>& sans : {std::vector<double>{13, 0, 54, 10, 85, 14, 0, 2},
                                          std::vector<double>{13, 0, 54, 10, 85, 14, 5, 0}}) {
    format(sans);
    messages.clear();
    repond(false);
    print::current().set_recording(true);
    montre([](edimultii& f, ui::Driver& m) {
      EXPECT_EQ(f.Label6.caption(), "");
      m.click("bt_prog", 3);
    });
    ASSERT_EQ(messages.size(), 1u);  // loading counts without a word: the description says 0
    for (const std::string& t : messages) EXPECT_TRUE(txt::starts_with(t, "Le format d'étiquettes n'a aucune")) << t;
    EXPECT_TRUE(print::current().recorded().empty());
  }
}

TEST_F(CartesMultipass, BackgroundCreatedOnceThenChosen) {
  montre([](edimultii& f, ui::Driver&) {
    ASSERT_EQ(f.File1.list_count(), 1);
    EXPECT_TRUE(txt::iequals(f.File1.list(0), "fond_carte_cadeaux.gif"));
    EXPECT_FALSE(f.Image1.picture().empty());
    EXPECT_FALSE(f.fond().empty());
  });
  ASSERT_TRUE(std::filesystem::exists(data.file("fond_carte_cadeaux.gif")));

  // The shop's own pictures: none created, the first shown, another chosen by a click.
  std::filesystem::remove(data.file("fond_carte_cadeaux.gif"));
  ASSERT_TRUE(pic::Picture(30, 20).save_png(data.file("fond_carte_a.png")));
  ASSERT_TRUE(pic::Picture(40, 10).save_png(data.file("fond_carte_b.png")));
  montre([](edimultii& f, ui::Driver&) {
    ASSERT_EQ(f.File1.list_count(), 2);
    EXPECT_EQ(f.fond().width(), 30);
    f.File1.set_list_index(1);
    f.choisit_fond();
    EXPECT_EQ(f.fond().width(), 40);
  });
  EXPECT_FALSE(std::filesystem::exists(data.file("fond_carte_cadeaux.gif")));
}

TEST_F(CartesMultipass, SheetsOfCardsWithBackgroundAndCutMarks) {
  ASSERT_TRUE(pic::Picture(30, 20).save_png(data.file("fond_carte_a.png")));
  std::vector<std::string> choisies;
  const auto garde = choix_printer::plateforme();
  choix_printer::plateforme().rend_courante = [&choisies](const std::string& nom) {
    choisies.push_back(nom);
    return print::select(print::kPdfPrinter);
  };
  g.liste_imprimantes = {"Laser A4", "Factures"};
  g.imprimante_redir_2 = 0;
  g.imprimante_redir_1 = 1;

  // Not confirmed: nothing printed.
  repond(false);
  print::current().set_recording(true);
  montre([](edimultii&, ui::Driver& m) { m.click("bt_prog", 3); });
  EXPECT_TRUE(print::current().recorded().empty());
  EXPECT_TRUE(choisies.empty());

  messages.clear();
  repond(true);
  print::current().set_recording(true);
  montre([](edimultii& f, ui::Driver& m) {
    f.Check1.set_value(1);
    m.click("bt_prog", 3);
    EXPECT_EQ(f.List1.list_count(), 0);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'impression des code-barres ?"});
  EXPECT_EQ(choisies, (std::vector<std::string>{"Laser A4", "Factures"}));
  const std::vector<print::Drawn> traces = print::current().recorded();

  const std::vector<CodeImprime> c = codes(traces);
  ASSERT_EQ(c.size(), 101u);
  EXPECT_EQ(c.front().chiffres, "9000000000001");
  EXPECT_EQ(c.back().chiffres, "9000000001008");
  EXPECT_EQ(c.back().page, 11);
  // Card 3 sits at row 2, column 2: its corner at (14 + 85 + 10, 13 + 54) mm.
  const double x = 6180.3, y = 3798.9;
  EXPECT_EQ(c[3].chiffres, "9000000000032");
  EXPECT_EQ(c[3].page, 1);
  EXPECT_NEAR(c[3].x, x + 2300, 0.01);
  EXPECT_NEAR(c[3].y, y + 2100 + 700 - 200, 0.01);
  // Card 100 in the first place of page 11.
  EXPECT_NEAR(c.back().x, 14 * 56.7 + 2300, 0.01);
  EXPECT_NEAR(c.back().y, 13 * 56.7 + 2600, 0.01);

  // Ten backgrounds a sheet, the last sheet's included; no page after the 11th.
  std::map<int, int> fonds;
  int derniere_page = 0;
  for (const print::Drawn& d : traces) {
    derniere_page = std::max(derniere_page, d.page);
    if (d.kind == Kind::picture) ++fonds[d.page];
  }
  EXPECT_EQ(derniere_page, 11);
  for (int p = 1; p <= 11; ++p) EXPECT_EQ(fonds[p], 10) << p;
  const auto fond_r2c2 = std::find_if(traces.begin(), traces.end(), [&](const print::Drawn& d) {
    return d.kind == Kind::picture && std::abs(d.x1 - x) < 0.01 && std::abs(d.y1 - y) < 0.01;
  });
  ASSERT_NE(fond_r2c2, traces.end());
  EXPECT_NEAR(fond_r2c2->x2, x + 85 * 56.7, 0.01);
  EXPECT_NEAR(fond_r2c2->y2, y + 54 * 56.7, 0.01);

  // Cut marks of that card: 200 twips long, 200 away.
  std::vector<std::array<double, 4>> reperes;
  for (const print::Drawn& d : traces)
    if (d.kind == Kind::line && d.page == 1) reperes.push_back({d.x1, d.y1, d.x2, d.y2});
  EXPECT_EQ(reperes.size(), 40u);
  const double w = 85 * 56.7;
  for (const std::array<double, 4>& attendu :
       {std::array<double, 4>{x - 400, y, x - 200, y}, {x + w + 200, y, x + w + 400, y}, {x, y - 400, x, y - 200},
        {x + w, y - 400, x + w, y - 200}}) {
    EXPECT_TRUE(std::any_of(reperes.begin(), reperes.end(), [&](const std::array<double, 4>& r) {
      for (int k = 0; k < 4; ++k)
        if (std::abs(r[k] - attendu[k]) > 0.01) return false;
      return true;
    })) << attendu[0] << "," << attendu[1];
  }
  choix_printer::plateforme() = garde;
}

TEST_F(CartesMultipass, BarcodeOnlyFillsTheLabel) {
  repond(true);
  print::current().set_recording(true);
  montre([](edimultii& f, ui::Driver& m) {
    f.Text1.set_text("5");
    f.Text2.set_text("5");
    f.Check2.set_value(1);
    m.click("bt_prog", 3);
  });
  const std::vector<print::Drawn> traces = print::current().recorded();
  EXPECT_TRUE(std::none_of(traces.begin(), traces.end(), [](const print::Drawn& d) {
    return d.kind == Kind::picture || d.kind == Kind::line;
  }));
  const std::vector<CodeImprime> c = codes(traces);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].chiffres, "9000000000056");
  // The first digit under the bars, 54 mm less 200 tall less the digits' 200.
  EXPECT_NEAR(c[0].x, 14 * 56.7, 0.01);
  EXPECT_NEAR(c[0].y, 13 * 56.7 + 54 * 56.7 - 400, 0.01);
  // The bars from the label's corner, the guard bars the label's height less 200.
  double gauche = 1e9, bas = 0;
  for (const print::Drawn& d : traces)
    if (d.kind == Kind::box) {
      gauche = std::min(gauche, d.x1);
      bas = std::max(bas, d.y2);
      EXPECT_NEAR(d.y1, 13 * 56.7, 0.01);
    }
  EXPECT_GT(gauche, 14 * 56.7);
  EXPECT_LT(gauche, 14 * 56.7 + 85 * 56.7 / 10);
  EXPECT_NEAR(bas, 13 * 56.7 + 54 * 56.7 - 200, 0.01);
}

}  // namespace
