// The page procedures every graphic document uses: lines at the left margin, separators, the
// logo and the centred header and footer lines, and the printer a page goes to.
#include "common/framework/images_ressources.h"
#include "platform/picture/picture.h"
#include "tests/graphic_printing/fixture.h"

namespace {

using Mark = print::Drawn;

TEST_F(GraphiqueTest, LinesAndSeparatorsAdvanceByTheirFixedSteps) {
  g.y_graphique = 1000;
  ticketgraf::imprime_ligne_graphique("    ");
  EXPECT_EQ(g.y_graphique, 1000) << "a blank text takes no room";
  EXPECT_EQ(nombre(Mark::Kind::text), 0);

  ticketgraf::imprime_ligne_graphique("Tel : " + std::string(15, ' '));
  EXPECT_EQ(g.y_graphique, 1220);
  const Mark tel = texte("Tel : ");
  EXPECT_EQ(tel.x1, 300);
  EXPECT_EQ(tel.y1, 1000);

  ticketgraf::trace_separateur();
  EXPECT_EQ(g.y_graphique, 1220 + 420);
  ASSERT_EQ(nombre(Mark::Kind::line), 1);
  const Mark& regle = marques().back();
  EXPECT_EQ(regle.kind, Mark::Kind::line);
  EXPECT_EQ(regle.x1, 300);
  EXPECT_EQ(regle.x2, 4000);
  EXPECT_EQ(regle.y1, 1220 + 320);
  EXPECT_EQ(regle.y2, 1220 + 320);
  print::current().end_doc();
}

// Only a logo record of size exactly 1 draws the logo, centred on X 2150; the lines below it.
TEST_F(GraphiqueTest, LogoOnlyWhenItsRecordAsksForIt) {
  images_ressources::place("plogo", 0, pic::Picture(40, 20));  // 600 x 300 twips
  for (float taille : {0.0f, 8.0f, 1.0f}) {
    SCOPED_TRACE(taille);
    print::current().set_recording(true);
    ligne_entete(25, "", taille);
    ticketgraf::imprime_entete_graphique();
    if (taille != 1.0f) {
      EXPECT_EQ(nombre(Mark::Kind::picture), 0);
      EXPECT_EQ(g.y_graphique, 0);
    } else {
      ASSERT_EQ(nombre(Mark::Kind::picture), 1);
      const Mark& logo = marques().front();
      EXPECT_EQ(logo.x1, 2150 - 300);
      EXPECT_EQ(logo.y1, 0);
      EXPECT_EQ(logo.x2 - logo.x1, 600);
      EXPECT_EQ(g.y_graphique, 300 + 100);
    }
    ticketgraf::termine_document_graphique();
  }
  images_ressources::vide();
}

// Header and footer lines each in their own font, centred on X 2150, each lower by its own
// height; a blank line takes no room; bold is off after the header.
TEST_F(GraphiqueTest, HeaderAndFooterLinesStackCentred) {
  ligne_entete(2, "  Boulangerie du Port  ", 14, -1);
  ligne_entete(3, "");
  ligne_entete(4, "12 quai des Pêcheurs", 9);
  ligne_entete(10, "Merci de votre visite", 8);
  ticketgraf::imprime_entete_graphique();
  const Mark l1 = texte("Boulangerie du Port");
  const Mark l2 = texte("12 quai des Pêcheurs");
  EXPECT_EQ(l1.text, "Boulangerie du Port");
  EXPECT_NEAR((l1.x1 + l1.x2) / 2, 2150, 0.01);
  EXPECT_NEAR((l2.x1 + l2.x2) / 2, 2150, 0.01);
  EXPECT_TRUE(l1.bold);
  EXPECT_EQ(l1.size, 14);
  EXPECT_EQ(l1.y1, 0);
  EXPECT_EQ(l2.y1, arrondi_twips(l1.y2 - l1.y1));
  EXPECT_EQ(g.y_graphique, l2.y1 + arrondi_twips(l2.y2 - l2.y1));
  EXPECT_FALSE(print::current().font_bold());

  const int32_t avant = g.y_graphique;
  ticketgraf::imprime_pied_graphique();
  const Mark pied = texte("Merci de votre visite");
  EXPECT_EQ(pied.y1, avant);
  EXPECT_EQ(pied.size, 8);
  EXPECT_TRUE(ticketgraf::termine_document_graphique());
  EXPECT_EQ(documents(), 1);
  EXPECT_FALSE(GESENTE::fichier_entete_graphique().is_open());
}

// A caller's own printer is kept for one header only; every page's end makes the ticket
// printer current again.
TEST_F(GraphiqueTest, KeptPrinterOnceThenTheTicketPrinter) {
  std::vector<std::string> choisies;
  choix_printer::plateforme().rend_courante = [&](const std::string& nom) {
    choisies.push_back(nom);
    return true;
  };
  g.garde_imprimante = -1;
  ticketgraf::imprime_entete_graphique();
  EXPECT_TRUE(choisies.empty());
  EXPECT_EQ(g.garde_imprimante, 0);
  ticketgraf::imprime_ligne_graphique("Bon d'achat");
  ticketgraf::termine_document_graphique();
  EXPECT_EQ(choisies, std::vector<std::string>{print::kPdfPrinter});

  ticketgraf::imprime_entete_graphique();
  EXPECT_EQ(choisies.size(), 2u) << "the next page goes to the ticket printer";
  ticketgraf::termine_document_graphique();
}

}  // namespace
