// The day report of a busy day on a page printer: the report runs on over several pages and
// every section reaches the paper.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/print/printer.h"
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

// A busy X on an 80 mm roll: each page as long as its text, the breaks between tickets, and the
// blank lines that end the report start no page of their own.
TEST_F(RapportsTest, XOfFortyFiveTicketsOnARollBreaksBetweenTickets) {
  testsupport::TempDir pdf;
  imprimante_page(pdf.path());
  ASSERT_TRUE(print::set_pdf_paper("80x297mm"));
  g.ticket_sauts_avant_coupe = 8;
  g.ticket_caractere_fin = " ";
  for (int t = 1; t <= 45; ++t) {
    std::vector<LigneJournal> lignes;
    for (int k = 0; k <= t % 4; ++k) lignes.push_back(vente(t, "Coca", "A", 2));
    lignes.push_back(total(t, "ESP", 2.0 * (t % 4 + 1)));
    ASSERT_GT(ecrit_journal(lignes), 0);
  }
  print::current().set_recording(true);
  rapport('X');
  const std::vector<print::Drawn> traces = print::current().recorded();
  print::current().set_recording(false);
  print::set_pdf_paper("A4");

  // A ticket's lines, from its first sale line to its total, on one page.
  int tickets = 0, page_ticket = 0, pages = 0;
  for (const auto& t : traces) {
    if (t.kind != print::Drawn::Kind::text || txt::trim(t.text).empty()) continue;
    pages = std::max(pages, t.page);
    if (txt::starts_with(t.text, "Coca") && page_ticket == 0) page_ticket = t.page;
    if (txt::instr(t.text, "--N° ") > 0) {
      ++tickets;
      EXPECT_EQ(t.page, page_ticket) << t.text << " cut across a page break";
      page_ticket = 0;
    }
  }
  EXPECT_EQ(tickets, 45);
  EXPECT_GT(pages, 2);

  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(pdf.path())) files.push_back(e.path().string());
  ASSERT_EQ(files.size(), 1u);
  ASSERT_EQ(testsupport::pdf_pages(files[0]), pages) << "no blank page";
  const auto sizes = testsupport::pdf_page_sizes(files[0]);
  for (int page = 1; page <= pages; ++page) {
    const auto words = testsupport::pdf_words(files[0], page);
    ASSERT_FALSE(words.empty()) << "page " << page << " is blank";
    double encre = 0;
    for (const auto& w : words) encre = std::max(encre, w.y_max);
    const double longueur = sizes[static_cast<size_t>(page - 1)].second;
    EXPECT_LE(longueur, 297 / 25.4 * 72 + 1);
    EXPECT_NEAR(longueur - encre, 5 / 25.4 * 72, 4) << "page " << page << " ends a feed below its last line";
  }
}

}  // namespace
