// Reading back printed PDF files with poppler's tools, started with their argument lists.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// What a program writes on its standard output ("" when it cannot start); no shell is used.
std::string output_of(const std::vector<std::string>& args);

// Page count of a PDF (0 when it cannot be read).
int pdf_pages(const std::string& pdf);
// Width and height in points of each page.
std::vector<std::pair<double, double>> pdf_page_sizes(const std::string& pdf);
// A word of a page and its box, in points from the page's top left.
struct PdfWord {
  std::string text;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};
// The words of one page (from 1), in reading order.
std::vector<PdfWord> pdf_words(const std::string& pdf, int page);
// The text of pages first to last (all when 0), laid out as on paper with layout.
std::string pdf_text(const std::string& pdf, int first = 0, int last = 0, bool layout = false);

}  // namespace testsupport
