// A post for the kitchen tickets: the printer roles' fixture (the PDF printer as the one real
// page printer, current printers logged) with a pseudo-terminal playing the serial kitchen
// printer on "COM3", and the settings file "w_imprc5.wdo" written record by record.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/peripherals/icc.h"
#include "platform/print/printer.h"
#include "tests/peripherals/fixture.h"
#include "tests/printers/fixture.h"
#include "tests/support/tempdir.h"

class CuisineTest : public PrintersTest {
 protected:
  LigneSerie com3{"COM3"};

  void SetUp() override {
    PrintersTest::SetUp();
    g.liste_imprimantes = {"Caisse", print::kPdfPrinter, "Bar"};
    g.nb_imprimantes = 3;
    g.imprimante_redir_1 = 0;
  }
  void TearDown() override {
    ressources().MSCuisine.set_port_open(false);
    print::current().set_recording(false);
    PrintersTest::TearDown();
  }
  // The kitchen printer of the issue's examples on COM3, with some records changed.
  void reglages_serie(std::map<int, std::string> autres = {}) {
    std::map<int, std::string> r = {{1, "#INIT#"},      {70, "   3"},     {99, "9600,n,8,1"}, {27, "027:064:"},
                                    {22, "3"},           {24, "029:086:001:"}, {84, "1"}};
    for (auto& [n, v] : autres) r[n] = v;
    std::string octets(200 * 20, ' ');
    for (auto& [n, v] : r) octets.replace(size_t(n - 1) * 20, 20, txt::pad_right(cp1252::encode(v), 20));
    testsupport::write_all(fichier_serie(), octets);
  }
  std::string fichier_serie() const { return program.file("w_imprc5.wdo"); }
  // The PDF printer made the kitchen printer 1, recording what is drawn.
  static void cuisine_pdf() {
    g.imprimante_redir_4 = 1;
    print::select(print::kPdfPrinter);
    print::current().set_recording(true);
  }
  static std::vector<std::string> textes() {
    std::vector<std::string> out;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text) out.push_back(d.text);
    return out;
  }
  static const print::Drawn* texte(const std::string& t) {
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && d.text == t) return &d;
    return nullptr;
  }
  static void tampon(const std::vector<std::string>& lignes) {
    for (size_t i = 0; i < lignes.size(); ++i) g.colonnes_impression[i + 1] = lignes[i];
    g.compteur_travail = int(lignes.size());
  }
};
