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
// The text of pages first to last (all when 0), laid out as on paper with layout.
std::string pdf_text(const std::string& pdf, int first = 0, int last = 0, bool layout = false);

}  // namespace testsupport
