// The graphic exchange ticket: the boxed title, the articles without amounts, and nothing
// written back.
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "tests/graphic_printing/fixture.h"
#include "tests/support/pdf.h"

namespace {

using Mark = print::Drawn;

TEST_F(GraphiqueTest, ExchangeTicketShowsNoAmount) {
  const long n = ecrit_journal({vente(42, "Pain de campagne", "A", 2.40, "", "~P~(Montant: 2.40)~~P~Tranché~", "X"),
                                vente(42, "Croissant au beurre fin", "A", 1.10, "", "", ""), total(42, "ESP", 3.50)});
  ASSERT_GT(n, 0);
  // Taken after the journal is written and before printing, so the comparison below sees only what
  // the print itself changes in the file holding the print counters.
  const std::string avant = testsupport::read_all(data.file("W_CSIS28.WDO"));
  ticketgraf::imprime_ticket_echange();

  const Mark t1 = texte("Ticket d'échange");
  const Mark t2 = texte("ou de garantie");
  EXPECT_NEAR((t1.x1 + t1.x2) / 2, 2150, 0.01);
  EXPECT_EQ(t2.y1, t1.y1 + 200);
  // There must be exactly one box before the search below dereferences its result; with none,
  // boite would be the end iterator.
  ASSERT_EQ(nombre(Mark::Kind::box), 1);
  const auto boite = std::find_if(marques().begin(), marques().end(), [](const Mark& m) { return m.kind == Mark::Kind::box; });
  EXPECT_EQ(boite->y1, t1.y1 - 100);
  // The built-in title has two lines, so its box is 600 high: 2 * 200 for the lines plus 200
  // around them, the same sum as for the shop's own title in the next test.
  EXPECT_EQ(boite->y2, t1.y1 + 500);
  EXPECT_EQ(texte_fin("N° : 00042", 4000).y1, texte("05-01-2025  -  14:32").y1);
  // Lines without an article print the first 20 characters of their text.
  const Mark pain = texte("Pain de campagne");
  EXPECT_EQ(pain.size, 11);
  EXPECT_EQ(txt::rtrim(texte("Croissant au beurre").text), "Croissant au beurre");
  // With no notes the detail sits 650 below the name. The article test further down finds it at
  // 250 + 800 = 1050, the 400 more being its two note lines.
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
  // A marker of 4 characters, then six lines of 30 (28 of text, 2 blanks): 184 in all.
  std::string titre = "#I# ";
  for (const char* l : {"", "Bon cadeau", "", "Echange 30 jours", "Boulangerie", "du Port"})
    titre += txt::pad_right(l, 28) + "  ";
  // The split after character 106 falls inside the fourth line, which starts at 95: "Echange 30 j"
  // goes to the first setting and "ours" to the second. Finding that line whole on the ticket
  // proves that the two halves are joined.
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

// A found article: its name cut to the narrowest column, its reference line and note lines in
// italics; the operator, the footer and the key's barcode; read back from the PDF file in order.
TEST_F(GraphiqueTest, ExchangeTicketArticleOperatorAndBarcode) {
  ASSERT_TRUE(bbignote::ouvre_notes_articles());
  ASSERT_GT(GES_ART::cree_article("PULL02"), 0);
  const int32_t a = g.no_article;
  g.fiche_article.designation = "Pull col roulé en laine mérinos extra fine";
  g.fiche_article.zone_infos = txt::pad_right(std::string(84, ' ') + "PULLMER", 101);
  // Note 3 is record 4 of the notes file, just as article a is record a + 1 of its own.
  g.fiche_article.no_memo_notes = 3;
  ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), a + 1));
  enr_memo_long note;
  // The note is laid out in lines of 40 characters. The middle one is blank, and the positions
  // checked below leave room for two lines only.
  note.texte = txt::pad_right("Lavage a 30 degres", 40) + std::string(40, ' ') + "Fabrique en France";
  ASSERT_TRUE(note.write(bbignote::fichier_notes_articles(), 4));

  std::vector<LigneJournal> lignes;  // ticket 43's total at line 1234
  for (int k = 0; k < 616; ++k) {
    lignes.push_back(vente(42, "Pain", "A", 1.00));
    lignes.push_back(total(42, "ESP", 1.00));
  }
  lignes.push_back(vente(43, "Pull", "A", 59, "03", "~P~(Remise : 10%)~~P~Taille M~~P~(Soit   : 53.10)~", "PULL02"));
  lignes.push_back(total(43, "CB ", 53.10));
  ASSERT_EQ(ecrit_journal(lignes), 1234);
  g.num_ticket_document = 43;
  ligne_entete(10, "Merci de votre visite", 8);
  for (int s : {7, 153, 155, 161}) m_switchi::ecrit_switch(s, 1);
  CAIS_INI::ecrit_parametre(212, "Julie");
  const std::string journal_avant = testsupport::read_all(data.file("W_CAI028.WDO"));
  ticketgraf::imprime_ticket_echange();

  const Mark nom = texte("Pull col");
  EXPECT_LE(nom.x2 - nom.x1, 1500);
  EXPECT_NE(txt::rtrim(nom.text), "Pull col roulé en laine mérinos extra fine");
  const Mark ref = texte("( Ref : PULL02 - PULLMER )");
  EXPECT_TRUE(ref.italic);
  EXPECT_EQ(ref.y1, nom.y1 + 250);
  EXPECT_EQ(texte("Lavage a 30 degres").y1, ref.y1 + 200);
  EXPECT_TRUE(texte("Fabrique en France").italic);
  EXPECT_EQ(texte("Taille M").y1, ref.y1 + 800) << "two note lines, then the amounts' segments take no room";
  EXPECT_FALSE(a_texte("(Remise") || a_texte("(Soit") || a_texte("53.10"));
  EXPECT_TRUE(a_texte("Code : 03 - Julie"));
  EXPECT_EQ(g.texte_travail, "2040000012342");
  // The bars are drawn as boxes too; the title's frame alone would count 1.
  EXPECT_GT(nombre(Mark::Kind::box), 20);
  EXPECT_EQ(testsupport::read_all(data.file("W_CAI028.WDO")), journal_avant) << "no print counted";

  const std::string t = testsupport::pdf_text(print::current().output_file());
  size_t p = 0;
  for (const char* attendu : {"Ticket d'échange", "05-01-2025", "14:32", "Pull col", "Code : 03 - Julie",
                              "Merci de votre visite"}) {
    // Searching from the end of the previous match makes the order count: a text that stands only
    // earlier in the file is not found.
    const size_t q = t.find(attendu, p);
    ASSERT_NE(q, std::string::npos) << attendu << " après la position " << p << " dans\n" << t;
    p = q + std::string(attendu).size();
  }
  EXPECT_EQ(t.find("59"), std::string::npos);

  // The request is cleared: a second call finds no ticket and prints nothing.
  print::current().set_recording(true);
  ticketgraf::imprime_ticket_echange();
  EXPECT_TRUE(textes().empty());
}

}  // namespace
