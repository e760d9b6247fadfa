// The screen copy: "PS" controls out of the copy and back afterwards, a landscape page on which
// the form's top and left fall off wherever the form stands, the printer back in portrait.
#include <algorithm>
#include <filesystem>

#include "common/framework/impreccc.h"
#include "platform/print/printer.h"
#include "platform/ui/ui.h"
#include "tests/framework/fixture.h"
#include "tests/support/pdf.h"

namespace {

// Colours survive the PDF and its rasterising only approximately.
bool proche_copie(pic::Colour c, int r, int g, int b) {
  auto ecart = [](int a, int x) { return a > x ? a - x : x - a; };
  return c >= 0 && ecart(c & 255, r) < 48 && ecart((c >> 8) & 255, g) < 48 && ecart((c >> 16) & 255, b) < 48;
}

// A form with a red band in its top 400 twips, a blue block below it, a green strip in its
// left 30 twips, and two "PS" controls (one hidden before the print).
class EcranCopie : public ui::Form {
 public:
  EcranCopie() : ui::Form("EcranCopie") {
    set_back_colour(ui::rgb(255, 255, 255));
    move(4500, 3000, 9000, 6000);
    static constexpr ui::ControlDef table[] = {
        {"haut", 0, ui::Kind::label, 600, 0, 3000, 390, "", {}, "", {.back = ui::rgb(255, 0, 0)}},
        {"bloc", 0, ui::Kind::label, 1500, 1500, 1500, 1500, "", {}, "", {.back = ui::rgb(0, 0, 255)}},
        {"bord", 0, ui::Kind::label, 0, 1500, 15, 3000, "", {}, "", {.back = ui::rgb(0, 255, 0)}},
        {"pied", 0, ui::Kind::label, 4500, 1500, 1500, 1500, "", {}, "PS", {.back = ui::rgb(0, 0, 0)}},
        {"cache", 0, ui::Kind::label, 6000, 1500, 600, 600, "", {}, "PS", {.visible = false}},
    };
    apply(table);
  }
  ui::Label haut{*this, "haut"}, bloc{*this, "bloc"}, bord{*this, "bord"}, pied{*this, "pied"}, cache{*this, "cache"};
};

class CopieEcran : public FrameworkTest {
 protected:
  testsupport::TempDir sortie;
  void SetUp() override {
    FrameworkTest::SetUp();
    print::ensure_application();
    print::set_pdf_folder(sortie.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
  }
  // The printed page at 144 dots an inch (10 twips a dot) from its printable origin.
  pic::Picture page(const std::string& pdf) {
    const std::string base = sortie.file("page");
    testsupport::output_of({"pdftoppm", "-r", "144", "-png", "-singlefile", pdf, base});
    pic::Picture p;
    EXPECT_TRUE(p.load(base + ".png"));
    return p;
  }
};

TEST_F(CopieEcran, PageEnPaysageSansLesControlesPSNiLeHautDeLaFenetre) {
  EcranCopie f;
  f.show();
  f.pied.set_visible(true);
  impreccc::imprime_copie_ecran(f, 400);

  ASSERT_EQ(host->grabs().size(), 1u);
  const auto& vus = host->grabs()[0].visible;
  EXPECT_NE(std::find(vus.begin(), vus.end(), "bloc"), vus.end());
  EXPECT_EQ(std::find(vus.begin(), vus.end(), "pied"), vus.end());
  EXPECT_EQ(std::find(vus.begin(), vus.end(), "cache"), vus.end());
  EXPECT_TRUE(f.pied.visible());
  EXPECT_TRUE(f.cache.visible());
  EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);

  const std::string pdf = print::current().output_file();
  ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
  const auto tailles = testsupport::pdf_page_sizes(pdf);
  ASSERT_EQ(tailles.size(), 1u);
  EXPECT_GT(tailles[0].first, tailles[0].second);

  // The printable area starts 5 mm in: 28 dots at 144 dots an inch.
  const pic::Picture p = page(pdf);
  const int origine = 28;
  auto point = [&](int x_twips, int y_twips) { return p.point(origine + x_twips / 10, origine + y_twips / 10); };
  // The blue block: form (1500, 1500) falls at page (1470, 1100).
  EXPECT_TRUE(proche_copie(point(1470 + 750, 1100 + 750), 0, 0, 255));
  EXPECT_TRUE(proche_copie(point(1470 - 100, 1100 + 750), 255, 255, 255));
  EXPECT_TRUE(proche_copie(point(1470 + 750, 1100 - 100), 255, 255, 255));
  // Neither the red band nor the green strip is anywhere on the page.
  bool rouge = false, vert = false;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const pic::Colour c = p.point(x, y);
      rouge = rouge || proche_copie(c, 255, 0, 0);
      vert = vert || proche_copie(c, 0, 255, 0);
    }
  EXPECT_FALSE(rouge);
  EXPECT_FALSE(vert);
  // The "PS" block printed nothing.
  EXPECT_TRUE(proche_copie(point(4470 + 750, 1100 + 750), 255, 255, 255));
  // No file left in the program folder.
  EXPECT_TRUE(std::filesystem::is_empty(prog.path()));
  f.unload();
}

}  // namespace
