// What reaches the page printer: the tags of a dry-cleaning item and the admission tickets
// printed as pages.
#include <gtest/gtest.h>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/article_tools/billlettgg.h"
#include "till/quotes_pressing/pressing_module.h"

namespace {

class PagesImprimees : public ::testing::Test {
 protected:
  testsupport::TempDir dossier, donnees;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    CAIS_INI::ferme_parametres();
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 14, 7, 0}; });
    print::ensure_application();
    print::set_pdf_folder(dossier.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }
  // The texts of each document printed, one string a document ("|" between texts).
  std::vector<std::string> documents() const {
    std::vector<std::string> d;
    for (const auto& x : print::current().recorded()) {
      if (x.kind != print::Drawn::Kind::text) continue;
      if (d.size() < size_t(x.document)) d.resize(size_t(x.document));
      d[size_t(x.document - 1)] += (d[size_t(x.document - 1)].empty() ? "" : "|") + x.text;
    }
    return d;
  }
};

TEST_F(PagesImprimees, TheTagsOfAnItemCarryItsNumberPlaceSlipAndComment) {
  pressing_module::imprime_modele_pressing("240300012", "42 - Emp.: 3", "Col taché", "2");
  EXPECT_EQ(documents(), (std::vector<std::string>(2, "N° 42|Dépôt : 240300012|Emplacement : 3|Col taché")));
  const auto a = pressing_module::lit_texte_article("57");
  EXPECT_EQ(a.numero, "57");
  EXPECT_EQ(a.emplacement, "");
}

TEST_F(PagesImprimees, AdmissionTicketsAsPagesTakeTheirCopiesAndDates) {
  struct Cas {
    std::string texte, parametre_1946;
    size_t copies;
    std::string page;
  };
  const Cas cas[] = {
      {"#*#Musée|Adulte|#DATE#|24C00042|", "2", 2, "Musée|Adulte|05/03/2024|24C00042"},
      {"#*#Musée|Adulte|#DATE+HEURE#|24C00043|", "7", 3, "Musée|Adulte|05/03/2024 - 14:07|24C00043"},
      {"#2#Vestiaire|||24C00001|", "1", 2, "Vestiaire|24C00001"},  // blank lines print nothing
  };
  for (const Cas& c : cas) {
    print::current().set_recording(false);
    print::current().set_recording(true);
    CAIS_INI::ecrit_parametre(1946, c.parametre_1946);
    g.texte_travail = c.texte;
    EXPECT_TRUE(billlettgg::imprime_billet());
    EXPECT_EQ(documents(), std::vector<std::string>(c.copies, c.page)) << c.texte;
  }
}

}  // namespace
