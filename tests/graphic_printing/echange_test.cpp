// The graphic exchange ticket: the boxed title, the articles without amounts, and nothing
// written back.
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/stores/Module1.h"
#include "tests/graphic_printing/fixture.h"

namespace {

using Mark = print::Drawn;

TEST_F(GraphiqueTest, ExchangeTicketShowsNoAmount) {
  const long n = ecrit_journal({vente(42, "Pain de campagne", "A", 2.40, "", "~P~(Montant: 2.40)~~P~Tranché~", "X"),
                                vente(42, "Croissant au beurre fin", "A", 1.10, "", "", ""), total(42, "ESP", 3.50)});
  ASSERT_GT(n, 0);
  const std::string avant = testsupport::read_all(data.file("W_CSIS28.WDO"));
  ticketgraf::imprime_ticket_echange();

  const Mark t1 = texte("Ticket d'échange");
  const Mark t2 = texte("ou de garantie");
  EXPECT_NEAR((t1.x1 + t1.x2) / 2, 2150, 0.01);
  EXPECT_EQ(t2.y1, t1.y1 + 200);
  ASSERT_EQ(nombre(Mark::Kind::box), 1);
  const auto boite = std::find_if(marques().begin(), marques().end(), [](const Mark& m) { return m.kind == Mark::Kind::box; });
  EXPECT_EQ(boite->y1, t1.y1 - 100);
  EXPECT_EQ(boite->y2, t1.y1 + 500);
  EXPECT_EQ(texte_fin("N° : 00042", 4000).y1, texte("05-01-2025  -  14:32").y1);
  // Lines without an article print the first 20 characters of their text.
  const Mark pain = texte("Pain de campagne");
  EXPECT_EQ(pain.size, 11);
  EXPECT_EQ(txt::rtrim(texte("Croissant au beurre").text), "Croissant au beurre");
  EXPECT_EQ(texte("Tranché").y1, pain.y1 + 250 + 200 + 200);
  EXPECT_FALSE(a_texte("(Montant"));
  EXPECT_FALSE(a_texte("2.40"));
  EXPECT_FALSE(a_texte("Total"));
  EXPECT_EQ(testsupport::read_all(data.file("W_CSIS28.WDO")), avant) << "the exchange ticket is not counted";
  EXPECT_TRUE(g.date_document.empty());
  EXPECT_EQ(g.num_ticket_document, 0);
  EXPECT_EQ(documents(), 1);
}

// The shop's own title: its non-blank lines, in order, in a box 200 shorter per missing line.
TEST_F(GraphiqueTest, ExchangeTicketOwnTitle) {
  ASSERT_GT(ecrit_journal({vente(42, "Pain", "A", 2.40), total(42, "ESP", 2.40)}), 0);
  std::string titre = "#I# ";
  for (const char* l : {"", "Bon cadeau", "", "Echange 30 jours", "Boulangerie", "du Port"})
    titre += txt::pad_right(l, 28) + "  ";
  Module1::ecrit_reglage("LIBCADGAR1", txt::left(titre, 106));
  Module1::ecrit_reglage("LIBCADGAR2", txt::mid(titre, 107));
  ticketgraf::imprime_ticket_echange();
  const Mark premier = texte("Bon cadeau");
  EXPECT_EQ(texte("Echange 30 jours").y1, premier.y1 + 200);
  EXPECT_EQ(texte("du Port").y1, premier.y1 + 600);
  const auto boite = std::find_if(marques().begin(), marques().end(), [](const Mark& m) { return m.kind == Mark::Kind::box; });
  ASSERT_NE(boite, marques().end());
  EXPECT_EQ(boite->y2 - boite->y1, 4 * 200 + 200);
  EXPECT_FALSE(a_texte("Ticket d'échange"));
}

}  // namespace
