// Reading EAN-13 symbols back from their bars, for the tests of printed barcodes: a grey picture
// (a PDF page rendered by poppler's pdftoppm, or bars drawn by a test), scanned row by row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/pdf.h"

namespace testsupport {

// A grey picture, one byte a pixel (0 black, 255 white), row after row.
struct ImageGrise {
  int largeur = 0, hauteur = 0;
  std::vector<uint8_t> pixels;
  uint8_t& at(int x, int y) {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(largeur) + static_cast<size_t>(x)];
  }
  uint8_t at(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(largeur) + static_cast<size_t>(x)];
  }
};

// Whether 13 digits end with the check digit of the first twelve.
bool cle_ean13_juste(const std::string& code);

// The codes a page writes as the digits under EAN-13 bars (one digit, then two groups of six),
// in reading order.
std::vector<std::string> ean13_ecrits(const std::vector<PdfWord>& mots);

// Page `page` (from 1) of a PDF rendered in grey at `dpi` by pdftoppm into the folder `dossier`;
// nothing when it cannot be rendered or read.
std::optional<ImageGrise> page_pdf_grise(const std::string& pdf, int page, const std::string& dossier, int dpi = 300);

// The EAN-13 symbols one row of pixels crosses, left to right: guard bars found, each run of
// bars and spaces measured in modules, the left digits read in their L or G set, the first digit
// from their parities, the right digits in the R set, and the check digit verified.
std::vector<std::string> ean13_de_la_ligne(const ImageGrise& image, int y);
// Every symbol read on some row of the picture, in the order first met (top to bottom).
std::vector<std::string> ean13_de_l_image(const ImageGrise& image);

}  // namespace testsupport
