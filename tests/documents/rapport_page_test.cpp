// The day report of a busy day on a page printer: the report runs on over several pages and
// every section reaches the paper.
#include <cstdio>
#include <filesystem>

#include "rapports_fixture.h"
#include "tests/support/pdf.h"

namespace {

TEST_F(RapportsTest, XOfFortyTicketsGoesOnOverPagesWithEverySection) {
  testsupport::TempDir pdf;
  imprimante_page(pdf.path());
  ASSERT_EQ(ges_usb::canal(), ges_usb::Canal::page);
  for (int t = 1; t <= 40; ++t) {
    const double prix = 2 + t % 7;
    ASSERT_GT(ecrit_journal({vente(t, "Coca", "A", prix), vente(t, "Riz", "B", 1.5),
                             total(t, t % 3 == 0 ? "CHQ" : "ESP", prix + 1.5)}),
              0);
  }
  rapport('X');

  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(pdf.path())) files.push_back(e.path().string());
  ASSERT_EQ(files.size(), 1u);
  const int pages = testsupport::pdf_pages(files[0]);
  EXPECT_GT(pages, 1);

  const std::string texte = testsupport::pdf_text(files[0], 0, 0, true);
  // Every ticket once, in order, then every section after them.
  size_t at = 0;
  for (int t = 1; t <= 40; ++t) {
    char numero[16];
    std::snprintf(numero, sizeof numero, "N° %05d", t);
    const size_t next = texte.find(numero, at);
    ASSERT_NE(next, std::string::npos) << numero << " missing or out of order";
    EXPECT_EQ(texte.find(numero, next + 1), std::string::npos) << numero << " twice";
    at = next;
  }
  for (const char* section : {"Récapitulatif / Familles", "A - Boissons", "B - Epicerie", "Total de la journée",
                              "HT:", "Tickets   40", "x Espèces", "x Chèque", "Total encaissements",
                              "Gestion de caisse Espèces", "Solde Fin", "Règlement Crédits"}) {
    const size_t p = texte.find(section, at);
    EXPECT_NE(p, std::string::npos) << section;
    if (p != std::string::npos) at = p;
  }
  // The last page holds the end of the report.
  const std::string derniere = testsupport::pdf_text(files[0], pages, pages);
  EXPECT_NE(derniere.find("Règlement Crédits"), std::string::npos) << derniere;
}

}  // namespace
