// Pages printed on the PDF printer with a recording of what was drawn, read back by kind.
#pragma once

#include <string>
#include <vector>

#include "fixture.h"
#include "platform/print/printer.h"

class PageTest : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    imprimante_page(data.path());
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().end_doc();
    print::current().set_recording(false);
    DocumentsTest::TearDown();
  }
  static std::vector<print::Drawn> traces(print::Drawn::Kind k) {
    std::vector<print::Drawn> out;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == k) out.push_back(d);
    return out;
  }
  static std::vector<print::Drawn> textes() { return traces(print::Drawn::Kind::text); }
  static std::vector<print::Drawn> boites() { return traces(print::Drawn::Kind::box); }
  static std::vector<print::Drawn> lignes() { return traces(print::Drawn::Kind::line); }
  // The first text drawn that reads t; a blank one when none.
  static print::Drawn texte(const std::string& t) {
    for (const print::Drawn& d : textes())
      if (d.text == t) return d;
    return {};
  }
  static void efface_traces() { print::current().set_recording(true); }
};
