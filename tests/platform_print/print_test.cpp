#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "tests/support/pdf.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::output_of;
using testsupport::pdf_text;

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

using testsupport::pdf_page_sizes;
using testsupport::pdf_pages;

// The words of one page with the bottom of each, in points from the top.
std::vector<std::pair<std::string, double>> words_of_page(const std::string& pdf, int page) {
  std::vector<std::pair<std::string, double>> out;
  for (const auto& w : testsupport::pdf_words(pdf, page)) out.emplace_back(w.text, w.y_max);
  return out;
}

std::string numbered(int i) {
  char b[16];
  std::snprintf(b, sizeof b, "L%03d", i);
  return b;
}

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    print::set_pdf_folder(dir.path());
    ASSERT_TRUE(print::set_pdf_paper("A4"));
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_orientation(print::Orientation::portrait);
  }
  void TearDown() override { print::set_pdf_paper("A4"); }
  testsupport::TempDir dir;
};

}  // namespace

TEST_F(PrintTest, PdfPrinterIsListedAndSelectable) {
  const auto list = print::printers();
  EXPECT_NE(std::find(list.begin(), list.end(), print::kPdfPrinter), list.end());
  // The default is a CUPS queue of the list, or none at all: never the PDF printer by itself.
  const std::string by_default = print::default_printer();
  EXPECT_NE(by_default, print::kPdfPrinter);
  if (!by_default.empty()) {
    EXPECT_NE(std::find(list.begin(), list.end(), by_default), list.end());
  }
  EXPECT_TRUE(print::select("fichier pdf"));
  EXPECT_EQ(print::current().device_name(), print::kPdfPrinter);
  EXPECT_FALSE(print::select("Imprimante qui n'existe pas"));
  EXPECT_EQ(print::current().device_name(), print::kPdfPrinter);
}

TEST_F(PrintTest, TwoPageDocumentWithFontsShapesAndPicture) {
  print::Printer& p = print::current();
  p.set_recording(true);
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

  // The recording reads the drawings back as asked, with their page and font.
  using K = print::Drawn::Kind;
  const std::vector<print::Drawn> d = p.recorded();
  p.set_recording(false);
  ASSERT_EQ(d.size(), 11u);
  EXPECT_EQ(d[0].kind, K::text);
  EXPECT_EQ(d[0].text, "Facture 1234");
  EXPECT_EQ(std::make_tuple(d[0].page, d[0].x1, d[0].y1, d[0].font, d[0].size, d[0].bold),
            std::make_tuple(1, 500.0, 500.0, std::string("Arial"), 14.0, true));
  EXPECT_EQ(d[1].font, "Courier New");
  EXPECT_EQ(std::make_tuple(d[3].kind, d[3].x1, d[3].y1, d[3].x2, d[3].y2), std::make_tuple(K::line, 500.0, 3000.0, 9000.0, 3000.0));
  EXPECT_EQ(std::make_tuple(d[7].kind, d[7].x2, d[7].y2), std::make_tuple(K::picture, 1700.0, 6600.0));
  EXPECT_EQ(std::make_tuple(d[8].text, d[8].page, d[8].orientation),
            std::make_tuple(std::string("Seconde page"), 2, print::Orientation::landscape));
  EXPECT_EQ(std::make_tuple(d[9].kind, d[9].x2), std::make_tuple(K::circle, 500.0));

  const std::string pdf = p.output_file();
  ASSERT_TRUE(has(pdf, dir.path())) << pdf;
  const std::string page1 = pdf_text(pdf, 1, 1);
  const std::string page2 = pdf_text(pdf, 2, 2);
  EXPECT_TRUE(has(page1, "Facture 1234")) << page1;
  EXPECT_TRUE(has(page1, "Ligne en Courier")) << page1;
  EXPECT_TRUE(has(page1, "Merci de votre visite")) << page1;
  EXPECT_FALSE(has(page1, "Seconde page"));
  EXPECT_TRUE(has(page2, "Seconde page")) << page2;
  EXPECT_FALSE(has(page2, "Facture"));

  const std::string info = output_of({"pdfinfo", "-f", "1", "-l", "2", pdf});
  int pages = 0;
  std::sscanf(info.c_str() + info.find("Pages:"), "Pages: %d", &pages);
  EXPECT_EQ(pages, 2) << info;
  EXPECT_TRUE(has(info, "Page    1 size:  595 x 842")) << info;
  EXPECT_TRUE(has(info, "Page    2 size:  842 x 595")) << info;  // landscape A4
  // Positions on the landscape page reach past a portrait page's width.
  const double right = word_left(output_of({"pdftotext", "-f", "2", "-l", "2", "-bbox", pdf, "-"}), "Droite");
  EXPECT_NEAR(right, kMargin + 14000 / 20.0, 1);

  const std::string fonts = output_of({"pdffonts", pdf});
  EXPECT_TRUE(has(fonts, "LiberationSans-Bold")) << fonts;
  EXPECT_TRUE(has(fonts, "LiberationMono")) << fonts;
  EXPECT_TRUE(has(fonts, "LiberationSerif-Italic")) << fonts;

  const std::string images = output_of({"pdfimages", "-list", pdf});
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
  const auto [x_min, x_max] = word_span(output_of({"pdftotext", "-bbox", p.output_file(), "-"}), "Total");
  EXPECT_NEAR((x_max - x_min) * 20, width, 20);
  EXPECT_NEAR(x_min, kMargin + 72, 1);
}

// With no folder set, the PDF printer writes into a folder of the suite's own in the user's
// documents folder, made when first needed, never into the home folder itself.
TEST_F(PrintTest, PdfFilesGoToTheSuitesDocumentsFolder) {
  testsupport::TempDir home;
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", home.path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  print::set_pdf_folder("");
  const std::string h = home.path().substr(0, home.path().size() - 1);
  EXPECT_EQ(print::pdf_folder(), h + "/Documents/Caisse");
  print::Printer& p = print::current();
  p.print("Devis");
  EXPECT_TRUE(p.end_doc()) << p.error();
  EXPECT_EQ(p.output_file().rfind(h + "/Documents/Caisse/impression-", 0), 0u) << p.output_file();
  EXPECT_TRUE(has(pdf_text(p.output_file()), "Devis"));

  ::mkdir(home.file(".config").c_str(), 0700);
  testsupport::write_all(home.file(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n");
  EXPECT_EQ(print::pdf_folder(), h + "/Mes documents/Caisse");
  setenv("HOME", old_home.c_str(), 1);
  print::set_pdf_folder(dir.path());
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
  EXPECT_TRUE(has(pdf_text(p.output_file()), "Retrouvé"));
}

// A text longer than a page goes on over the next pages: every line once, in order, each whole
// inside its page, on sheets and on a roll, whose pages are as long as their text.
TEST_F(PrintTest, LongTextGoesOnToNewPagesWithNoLineLostOrCut) {
  struct Case {
    const char* paper;
    double width, length;  // points
    bool roll;
  };
  for (const Case& c : {Case{"A4", 595.3, 841.9, false}, Case{"A6", 297.6, 419.5, false},
                        Case{"80x297mm", 226.8, 841.9, true}}) {
    SCOPED_TRACE(c.paper);
    ASSERT_TRUE(print::set_pdf_paper(c.paper));
    print::Printer& p = print::current();
    p.set_font_name("Courier New");
    p.set_font_size(9);
    for (int i = 1; i <= 300; ++i) p.print(numbered(i) + " ligne de texte");
    EXPECT_GT(p.page(), 2);
    const int pages_drawn = p.page();
    ASSERT_TRUE(p.end_doc()) << p.error();
    const std::string pdf = p.output_file();
    ASSERT_EQ(pdf_pages(pdf), pages_drawn);

    const auto sizes = pdf_page_sizes(pdf);
    ASSERT_EQ(static_cast<int>(sizes.size()), pages_drawn);
    int next = 1;
    for (int page = 1; page <= pages_drawn; ++page) {
      const auto [w, h] = sizes[static_cast<size_t>(page - 1)];
      EXPECT_NEAR(w, c.width, 1);
      if (!c.roll) EXPECT_NEAR(h, c.length, 1);
      else if (page < pages_drawn) EXPECT_NEAR(h, c.length, 15);  // cut under its last line
      else EXPECT_LT(h, c.length - 50) << "a roll's last page is as long as its text";
      for (const auto& [word, bottom] : words_of_page(pdf, page)) {
        if (word.size() != 4 || word[0] != 'L') continue;
        EXPECT_EQ(word, numbered(next)) << "page " << page;
        EXPECT_LE(bottom, h - kMargin + 0.5) << word << " passes the bottom margin";
        ++next;
      }
    }
    EXPECT_EQ(next, 301);
  }
}

// A short receipt on the roll: the width of the roll, the length of its text.
TEST_F(PrintTest, RollPageIsAsLongAsItsText) {
  ASSERT_TRUE(print::set_pdf_paper("Custom.80x297mm"));
  print::Printer& p = print::current();
  EXPECT_NEAR(p.page_width(), (80 - 10) / 25.4 * 1440, 2);
  p.set_font_name("Courier New");
  p.set_font_size(9);
  for (int i = 1; i <= 10; ++i) p.print(numbered(i));
  const double bottom_pt = p.current_y() / 20;
  ASSERT_TRUE(p.end_doc()) << p.error();
  const auto sizes = pdf_page_sizes(p.output_file());
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].first, 80 / 25.4 * 72, 1);
  EXPECT_NEAR(sizes[0].second, bottom_pt + 2 * kMargin, 2);
}

TEST_F(PrintTest, PdfPaperNames) {
  for (const char* good : {"A4", "a5", "A6", "Letter", "80x297mm", "Custom.58x200mm", "100 x 150 mm"})
    EXPECT_TRUE(print::set_pdf_paper(good)) << good;
  for (const char* bad : {"", "B99", "80x", "x297mm", "5x5mm", "80x297", "80x297mm; rm"})
    EXPECT_FALSE(print::set_pdf_paper(bad)) << bad;
  EXPECT_EQ(print::pdf_paper(), "100 x 150 mm");
}

// Positioned drawing is left where the caller puts it: a caller that breaks its own pages
// sees no page added behind its back.
TEST_F(PrintTest, CallersOwnPageBreaksAreKept) {
  print::Printer& p = print::current();
  p.set_font_size(10);
  const double bottom = p.page_height();
  p.set_current_y(bottom - 2 * p.text_height());
  p.print("Avant-dernière");
  p.print("Dernière");
  EXPECT_EQ(p.page(), 1);
  p.line(0, bottom - 10, 5000, bottom - 10);
  p.new_page();
  p.print("Page suivante");
  EXPECT_EQ(p.page(), 2);
  ASSERT_TRUE(p.end_doc()) << p.error();
  EXPECT_EQ(pdf_pages(p.output_file()), 2);
  EXPECT_TRUE(has(pdf_text(p.output_file(), 1, 1), "Dernière"));
}

// With no printer at all nothing is printed and the failure says so; nothing goes to a file.
TEST_F(PrintTest, NoPrinterIsAFailureNotAFile) {
  print::Printer none("");
  none.print("Ticket");
  EXPECT_FALSE(none.sent());
  EXPECT_FALSE(none.end_doc());
  // No printer installed, or (on a machine without a print service) the service not reached.
  EXPECT_TRUE(has(none.error(), "Aucune imprimante") ||
              has(none.error(), "Le service d'impression (CUPS) ne répond pas"))
      << none.error();
  EXPECT_TRUE(has(none.error(), "n'est pas imprimé")) << none.error();
  EXPECT_FALSE(none.sent());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  print::Printer& p = print::current();
  p.print("Ticket");
  EXPECT_FALSE(p.sent());
  ASSERT_TRUE(p.end_doc());
  EXPECT_TRUE(p.sent());
  p.print("Suite");
  EXPECT_FALSE(p.sent());
  p.end_doc();
}

// A dropped document writes no file and leaves the recording; the documents before it stay.
TEST_F(PrintTest, AbortedDocumentSendsNothingAndLeavesTheRecording) {
  print::Printer p(print::kPdfPrinter);
  p.set_recording(true);
  p.print("Gardé");
  ASSERT_TRUE(p.end_doc());
  const auto fichiers = [this] {
    return std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator{});
  };
  EXPECT_EQ(fichiers(), 1);
  p.print("Abandonné");
  p.box(10, 20, 30, 40, 0);
  p.new_page();
  p.print("Page 2");
  p.abort_doc();
  EXPECT_FALSE(p.sent());
  EXPECT_TRUE(p.end_doc());  // nothing left to send
  EXPECT_EQ(fichiers(), 1);
  ASSERT_EQ(p.recorded().size(), 1u);
  EXPECT_EQ(p.recorded()[0].text, "Gardé");
  p.print("Suivant");
  EXPECT_EQ(p.recorded().back().document, 2);
  p.abort_doc();
}

// Blocks set apart by allow_break() stay whole: a block that would pass the bottom of the page
// goes on to the next page with the line, each page as long as its own text on a roll; blank
// lines at the end start no page, on sheets as on a roll.
TEST_F(PrintTest, BlocksStayWholeAcrossPagesAndBlankLinesStartNoPage) {
  struct Case {
    const char* paper;
    bool roll;
  };
  for (const Case& c : {Case{"A6", false}, Case{"80x297mm", true}}) {
    SCOPED_TRACE(c.paper);
    ASSERT_TRUE(print::set_pdf_paper(c.paper));
    print::Printer& p = print::current();
    p.set_recording(true);
    p.set_font_name("Courier New");
    p.set_font_size(9);
    p.print("EN-TETE");
    for (int b = 1; b <= 45; ++b) {
      char bloc[8];
      std::snprintf(bloc, sizeof bloc, "B%02d", b);
      for (int l = 1; l <= 4 + b % 5; ++l) p.print(std::string(bloc) + " ligne " + std::to_string(l));
      p.allow_break();
    }
    for (int i = 0; i < 300; ++i) p.print(" ");
    ASSERT_TRUE(p.end_doc()) << p.error();
    const std::vector<print::Drawn> d = p.recorded();
    p.set_recording(false);

    std::map<std::string, std::set<int>> pages_of_block;
    int last_page = 0;
    for (const auto& t : d)
      if (t.kind == print::Drawn::Kind::text && t.text[0] == 'B') {
        pages_of_block[t.text.substr(0, 3)].insert(t.page);
        last_page = std::max(last_page, t.page);
      }
    ASSERT_EQ(pages_of_block.size(), 45u);
    for (const auto& [bloc, pages] : pages_of_block) EXPECT_EQ(pages.size(), 1u) << bloc << " cut across a page break";
    EXPECT_GT(last_page, 2);

    const std::string pdf = p.output_file();
    ASSERT_EQ(pdf_pages(pdf), last_page) << "no page of blank lines";
    const auto sizes = pdf_page_sizes(pdf);
    for (int page = 1; page <= last_page; ++page) {
      const auto words = testsupport::pdf_words(pdf, page);
      ASSERT_FALSE(words.empty()) << "page " << page << " is blank";
      // Each block whole on the page, read top to bottom, the first at the top of the page.
      EXPECT_NEAR(words.front().y_min, kMargin, 4) << "page " << page;
      double ink = 0;
      for (const auto& w : words) ink = std::max(ink, w.y_max);
      const double h = sizes[static_cast<size_t>(page - 1)].second;
      if (c.roll) EXPECT_NEAR(h - ink, kMargin, 4) << "page " << page << " is as long as its text";
      else EXPECT_NEAR(h, 419.5, 1);
    }
  }
}
