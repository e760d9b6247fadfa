#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "tests/support/tempdir.h"

namespace {

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

const double kMargin = 5 / 25.4 * 72;  // the PDF printer's printable area starts 5 mm in

// Left and right edges in points of a word in the output of pdftotext -bbox (-1 when absent).
std::pair<double, double> word_span(const std::string& bbox, const std::string& word) {
  const auto end = bbox.find(">" + word + "</word>");
  if (end == std::string::npos) return {-1, -1};
  const auto at = bbox.rfind("xMin=\"", end);
  double x_min = 0, y_min = 0, x_max = 0;
  if (std::sscanf(bbox.c_str() + at, "xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\"", &x_min, &y_min,
                  &x_max) != 3)
    return {-1, -1};
  return {x_min, x_max};
}
double word_left(const std::string& bbox, const std::string& word) {
  return word_span(bbox, word).first;
}

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    print::set_pdf_folder(dir.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
  }
  testsupport::TempDir dir;
};

}  // namespace

TEST_F(PrintTest, PdfPrinterIsListedAndSelectable) {
  const auto list = print::printers();
  EXPECT_NE(std::find(list.begin(), list.end(), print::kPdfPrinter), list.end());
  EXPECT_NE(std::find(list.begin(), list.end(), print::default_printer()), list.end());
  EXPECT_TRUE(print::select("fichier pdf"));
  EXPECT_EQ(print::current().device_name(), print::kPdfPrinter);
  EXPECT_FALSE(print::select("Imprimante qui n'existe pas"));
  EXPECT_EQ(print::current().device_name(), print::kPdfPrinter);
}

TEST_F(PrintTest, TwoPageDocumentWithFontsShapesAndPicture) {
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_size(14);
  p.set_font_bold(true);
  p.set_current_x(500);
  p.set_current_y(500);
  p.print("Facture 1234");
  EXPECT_EQ(p.current_x(), 0);
  EXPECT_GT(p.current_y(), 500 + 14 * 20);
  p.set_font_bold(false);
  p.set_font_name("Courier New");
  p.set_font_size(10);
  p.print("Ligne en Courier");
  p.set_font_name("Times New Roman");
  p.set_font_italic(true);
  p.print("Merci de votre visite");
  p.set_font_italic(false);
  p.set_draw_width(3);
  p.line(500, 3000, 9000, 3000);
  p.box(500, 3200, 4000, 4000, pic::rgb(200, 200, 200), true);
  p.box(500, 4200, 4000, 5000, 0);
  pic::Picture logo(40, 20, pic::rgb(255, 0, 0));
  p.paint_picture(logo, 500, 5200);
  p.paint_picture(logo, 500, 6000, 1200, 600);
  EXPECT_EQ(p.page(), 1);

  p.new_page();
  p.set_orientation(print::Orientation::landscape);
  EXPECT_GT(p.page_width(), p.page_height());
  p.set_font_name("Arial");
  p.set_font_size(10);
  p.set_current_x(500);
  p.set_current_y(500);
  p.print("Seconde page");
  p.circle(3000, 3000, 500, 0);
  p.set_current_x(14000);
  p.print("Droite");
  EXPECT_EQ(p.page(), 2);
  ASSERT_TRUE(p.end_doc()) << p.error();

  const std::string pdf = p.output_file();
  ASSERT_TRUE(has(pdf, dir.path())) << pdf;
  const std::string page1 = run("pdftotext -f 1 -l 1 '" + pdf + "' -");
  const std::string page2 = run("pdftotext -f 2 -l 2 '" + pdf + "' -");
  EXPECT_TRUE(has(page1, "Facture 1234")) << page1;
  EXPECT_TRUE(has(page1, "Ligne en Courier")) << page1;
  EXPECT_TRUE(has(page1, "Merci de votre visite")) << page1;
  EXPECT_FALSE(has(page1, "Seconde page"));
  EXPECT_TRUE(has(page2, "Seconde page")) << page2;
  EXPECT_FALSE(has(page2, "Facture"));

  const std::string info = run("pdfinfo -f 1 -l 2 '" + pdf + "'");
  int pages = 0;
  std::sscanf(info.c_str() + info.find("Pages:"), "Pages: %d", &pages);
  EXPECT_EQ(pages, 2) << info;
  EXPECT_TRUE(has(info, "Page    1 size:  595 x 842")) << info;
  EXPECT_TRUE(has(info, "Page    2 size:  842 x 595")) << info;  // landscape A4
  // Positions on the landscape page reach past a portrait page's width.
  const double right = word_left(run("pdftotext -f 2 -l 2 -bbox '" + pdf + "' -"), "Droite");
  EXPECT_NEAR(right, kMargin + 14000 / 20.0, 1);

  const std::string fonts = run("pdffonts '" + pdf + "'");
  EXPECT_TRUE(has(fonts, "LiberationSans-Bold")) << fonts;
  EXPECT_TRUE(has(fonts, "LiberationMono")) << fonts;
  EXPECT_TRUE(has(fonts, "LiberationSerif-Italic")) << fonts;

  const std::string images = run("pdfimages -list '" + pdf + "'");
  EXPECT_TRUE(has(images, "    40    20")) << images;
}

TEST_F(PrintTest, TextWidthMatchesTheMappedFontAndThePrintedText) {
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_size(10);
  QImage twips(1, 1, QImage::Format_RGB32);
  twips.setDotsPerMeterX(56693);  // 1440 dots an inch: one dot a twip
  twips.setDotsPerMeterY(56693);
  QFont mapped("Liberation Sans");
  mapped.setPointSizeF(10);
  const double width = p.text_width("Total");
  EXPECT_DOUBLE_EQ(width, QFontMetricsF(mapped, &twips).horizontalAdvance("Total"));
  EXPECT_GT(width, 400);
  EXPECT_LT(width, 700);
  EXPECT_NEAR(p.text_height(), QFontMetricsF(mapped, &twips).height(), 0.01);
  EXPECT_NEAR(p.text_height("a\nb"), 2 * p.text_height(), 0.01);

  // The printed word spans the measured width, from the current X.
  p.set_current_x(1440);
  p.set_current_y(1440);
  p.print("Total", false);
  EXPECT_DOUBLE_EQ(p.current_x(), 1440 + width);
  EXPECT_DOUBLE_EQ(p.current_y(), 1440);
  ASSERT_TRUE(p.end_doc()) << p.error();
  const auto [x_min, x_max] = word_span(run("pdftotext -bbox '" + p.output_file() + "' -"), "Total");
  EXPECT_NEAR((x_max - x_min) * 20, width, 20);
  EXPECT_NEAR(x_min, kMargin + 72, 1);
}

TEST_F(PrintTest, UnwritablePdfFolderIsReportedNotSuccess) {
  print::set_pdf_folder(dir.file("absent/folder"));
  print::Printer& p = print::current();
  p.print("Perdu");
  EXPECT_FALSE(p.end_doc());
  EXPECT_TRUE(has(p.error(), "Impossible")) << p.error();
  // The next document starts afresh once the folder is right.
  print::set_pdf_folder(dir.path());
  p.print("Retrouvé");
  EXPECT_TRUE(p.end_doc()) << p.error();
  EXPECT_TRUE(has(run("pdftotext '" + p.output_file() + "' -"), "Retrouvé"));
}
