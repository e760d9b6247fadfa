// The article import in a test: the settings program's folders and answers (Quarnet), a fixed
// day of 14-05-2024 at 09:08:07, the article files of the data folder opened, and helpers that
// write the import file, choose the zones and read back the articles and the report.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/stores/Module1.h"
#include "settings/imports/Form15.h"
#include "settings/imports/import_articles.h"
#include "tests/settings/fixture.h"

class ImportFixture : public Quarnet {
 protected:
  void SetUp() override {
    Quarnet::SetUp();
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 5, 14}, 9, 8, 7}; });
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
  }
  void TearDown() override {
    Form15& f = ui::the<Form15>();
    if (f.loaded()) f.unload();
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    CAISSE::ferme_receptions();
    Quarnet::TearDown();
  }

  // The screen loaded, the backup before import off (no backup tool here).
  Form15& ecran() {
    Form15& f = ui::the<Form15>();
    if (!f.loaded()) f.load_form();
    f.Check6.set_value(ui::vbUnchecked);
    return f;
  }
  // The selected zones, by letter, in column order.
  static void zones(Form15& f, std::string_view lettres) {
    const import_articles::Zones art = import_articles::zones_format_art();
    f.List2.clear();
    for (char z : lettres) f.List2.add_item(z == 'X' ? import_articles::zone_libre : art.selectionnees[z - 'A']);
  }
  void fichier(const std::string& contenu) { testsupport::write_all(prog.file("import.txt"), contenu); }
  // The run, confirmed with `reponse`, every later message answered with Enter.
  void importe(Form15& f, const std::string& reponse = "OUI") {
    reponses = {reponse, "", ""};
    f.importe_articles();
  }

  static long nb_articles() {
    return recfile::get_i32(gesart::fichier_articles().read(1), gesart::offset_nb_articles);
  }
  static enr_article article(long n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
  static enr_article_ext complement(long n) { return enr_article_ext::read(gesart::fichier_articles_ext(), n + 1); }
  std::string parametre(int n) const { return CAIS_INI::lit_parametre(n); }
  // The report of the run of 14-05-2024 at 09:08:07, "" when none was made.
  std::string rapport() const {
    const std::string chemin = prog.file("rapport_import_240514-090807.txt");
    return std::filesystem::exists(chemin) ? cp1252::decode(testsupport::read_all(chemin)) : "";
  }
  // Every file of the data folder with its bytes, to show that nothing was written.
  std::map<std::string, std::string> etat_donnees() const {
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(donnees.path()))
      r[e.path().filename().string()] = testsupport::read_all(e.path().string());
    return r;
  }
};
