// The kitchen printer output: the serial printer of "w_imprc5.wdo" byte for byte, and the page
// printers of the kitchen roles with the header taken out of the line buffer.
#include <algorithm>
#include <filesystem>

#include "common/printers/redirection.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/held_tickets/cuisine_fixture.h"
#include "common/printers/Module2222.h"

namespace {

using Cuisine2222 = CuisineTest;

// Each line travels through g.texte_travail, not as an argument, so it must be set before each
// call. The line buffer g.colonnes_impression is not filled here: a test that needs header lines
// in it calls tampon first.
void imprime(const std::string& identifiant, const std::vector<std::string>& lignes) {
  Module2222::ouvre_imprimante_cuisine(identifiant);
  for (const std::string& l : lignes) {
    g.texte_travail = l;
    Module2222::imprime_ligne_cuisine();
  }
  Module2222::termine_impression_cuisine();
}

// The three identifiers must give the same bytes, and the port must be closed again after each
// ticket so that the next opening can take it.
TEST_F(Cuisine2222, SerialPrinterGetsInitLineFeedsAndCutForEveryIdentifier) {
  reglages_serie();
  for (const char* id : {"IP2", " ", "IP3"}) {
    SCOPED_TRACE(id);
    imprime(id, {"Café crème €"});
    // ESC @ resets the printer and GS V 1 cuts the paper. The init bytes stand in their own
    // literal because the C of "Cafe" is a hex digit and would be swallowed by the \x40 escape. In
    // accent mode 1, é becomes e and € becomes E.
    EXPECT_EQ(com3.lit(), std::string("\x1B\x40") + "Cafe creme E\n" + "\n\n\n" + "\x1D\x56\x01\n");
    EXPECT_FALSE(ressources().MSCuisine.port_open());
    EXPECT_EQ(g.mode_accents_cuisine, 1);
  }
}

TEST_F(Cuisine2222, SerialCutSlotsAndAccentModes) {
  struct Cas {
    std::map<int, std::string> reglages;
    std::string ligne, attendu;
  };
  const std::string fin = "\n\n\n\x1D\x56\x01\n";
  // Setting 24 holds the cut codes: in "   :029:" the blank slot sends nothing and 029 gives the
  // single byte 1D. Setting 84 picks the accents: with 2, é goes out as 82 while É keeps its byte
  // C9; with 0, every character keeps its Windows-1252 byte. With 22, 24 and 27 empty, only the
  // text and its line feed remain.
  const std::vector<Cas> cas = {
      {{{24, "   :029:"}}, "x", "\x1B\x40x\n\n\n\n\x1D\n"},
      {{{84, "2"}}, "éûà€ É", "\x1B\x40\x82\x96\x85\xEE \xC9\n" + fin},
      {{{84, "0"}}, "éÉ€", "\x1B\x40\xE9\xC9\x80\n" + fin},
      {{{22, ""}, {24, ""}, {27, ""}}, "a", "a\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    reglages_serie(c.reglages);
    imprime(" ", {c.ligne});
    EXPECT_EQ(com3.lit(), c.attendu);
  }
}

TEST_F(Cuisine2222, MissingOrBlankSettingsSendNothingAndCreateNothing) {
  imprime(" ", {"Steak"});
  EXPECT_EQ(com3.lit(50), "");
  EXPECT_FALSE(std::filesystem::exists(fichier_serie()));
  // A file of blanks must act like a missing one: nothing is sent, and the file is not rewritten
  // with defaults.
  testsupport::write_all(fichier_serie(), std::string(1000, ' '));
  imprime("IP2", {"Steak"});
  EXPECT_EQ(com3.lit(50), "");
  EXPECT_EQ(testsupport::read_all(fichier_serie()), std::string(1000, ' '));
}

TEST_F(Cuisine2222, PageHeaderIsTakenOutOfTheBufferAndTheInvoicePrinterComesBack) {
  cuisine_pdf();
  CAISSE::ecrit_parametre_local(redirection::fiche_options, "");
  CAIS_INI::ecrit_parametre(2380, "Cuisine chaude");
  tampon({"15-03-2026 - N° : 00042", "Serveur  : Paul", "Table N° : 012  /  004Couvert(s)", std::string(32, '-'),
          "Steak frites"});
  Module2222::ouvre_imprimante_cuisine(" ");
  // Opening with an empty option record stores the default one, whose 8 is the text size found
  // below.
  EXPECT_EQ(CAISSE::lit_parametre_local(redirection::fiche_options), txt::pad_right("#I#8  :  1:1", 20));
  EXPECT_EQ((std::vector<std::string>{g.tab_libelles_stat[1], g.tab_libelles_stat[2], g.tab_libelles_stat[3],
                                      g.tab_libelles_stat[4]}),
            (std::vector<std::string>{"00042", "012", "Paul", "004"}));
  // The header lines and their rule are blanked in place, not shifted: "Steak frites" stays at
  // index 5, so the loop has to skip empty entries.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.colonnes_impression[i], "") << i;
  for (int i = 1; i <= g.compteur_travail; ++i) {
    if (txt::trim(g.colonnes_impression[i]).empty()) continue;
    g.texte_travail = g.colonnes_impression[i];
    Module2222::imprime_ligne_cuisine();
  }
  Module2222::termine_impression_cuisine();

  const std::vector<std::string> t = textes();
  EXPECT_TRUE(texte("Cuisine chaude"));
  EXPECT_TRUE(texte("05/03 à 10:00       Ticket :00042"));
  EXPECT_TRUE(texte("N° Table: ") && texte("012") && texte("Nb: ") && texte("004"));
  EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](auto& s) { return txt::starts_with(s, "Serveur"); }))
      << "the server shows with switch 110 only";
  ASSERT_TRUE(texte("Steak frites"));
  EXPECT_EQ(texte("Steak frites")->size, 8);
  EXPECT_EQ(t.back(), ".");
  EXPECT_EQ(std::count(t.begin(), t.end(), "."), 1);
  // Opening selects the kitchen printer and ending selects "Caisse" again.
  EXPECT_EQ(made_current, (std::vector<std::string>{print::kPdfPrinter, "Caisse"}));
}

TEST_F(Cuisine2222, EachOpeningClearsTheHeaderFieldsAndSwitch197DropsTheHeader) {
  cuisine_pdf();
  m_switchi::ecrit_switch(197, 1);
  // Values left by an earlier ticket. The buffer holds only a server line, so opening must empty
  // fields 1, 2 and 4 and replace "Marc" with "Paul".
  g.tab_libelles_stat[1] = "00041";
  g.tab_libelles_stat[2] = "007";
  g.tab_libelles_stat[3] = "Marc";
  g.tab_libelles_stat[4] = "002";
  tampon({"Serveur  : Paul", "Frites"});
  imprime(" ", {"Frites"});
  EXPECT_EQ(g.tab_libelles_stat[1] + g.tab_libelles_stat[2] + g.tab_libelles_stat[4], "");
  EXPECT_EQ(g.tab_libelles_stat[3], "Paul");
  EXPECT_EQ(g.colonnes_impression[1], "");
  EXPECT_EQ(textes(), (std::vector<std::string>{"Frites", "."}));
}

TEST_F(Cuisine2222, PageRuleIsDrawnAndOtherRolesFallBackToPrinterOne) {
  cuisine_pdf();
  m_switchi::ecrit_switch(197, 1);
  CAIS_INI::ecrit_parametre(2380, "Cuisine");
  CAIS_INI::ecrit_parametre(2382, "Dessert");
  CAISSE::ecrit_parametre_local(redirection::fiche_options, "#I#8    1  1 1");
  // The printer is made current beforehand and the record cleared, so an empty made_current shows
  // that opening does not select it a second time.
  print::select(print::kPdfPrinter);
  made_current.clear();
  Module2222::ouvre_imprimante_cuisine("IP3");
  EXPECT_TRUE(made_current.empty());
  g.texte_travail = "Avant";
  Module2222::imprime_ligne_cuisine();
  // A line of dashes is drawn as a rule, not printed as text: it lies 100 below "Avant", and
  // "Apres" starts 200 under it.
  g.texte_travail = std::string(24, '-');
  Module2222::imprime_ligne_cuisine();
  g.texte_travail = "Apres";
  Module2222::imprime_ligne_cuisine();
  Module2222::termine_impression_cuisine();

  EXPECT_TRUE(texte(" Cuisine"));
  EXPECT_FALSE(texte(" Dessert"));
  const print::Drawn* avant = texte("Avant");
  const print::Drawn* apres = texte("Apres");
  ASSERT_TRUE(avant && apres);
  auto regle = std::find_if(print::current().recorded().begin(), print::current().recorded().end(),
                            [&](const print::Drawn& d) { return d.kind == print::Drawn::Kind::line && d.x2 == 4000; });
  ASSERT_NE(regle, print::current().recorded().end());
  EXPECT_EQ(regle->y1, avant->y2 + 100);
  EXPECT_EQ(apres->y1, avant->y2 + 300);
  EXPECT_EQ(apres->x1, 0);
}

TEST_F(Cuisine2222, ReducedLayoutTakesSizeBoldLinesBeforeAndTheName) {
  cuisine_pdf();
  CAIS_INI::ecrit_parametre(2380, "Bar");
  redirection::OptionsPreparation o;
  o.taille = "12";
  o.lignes_avant = "2";
  o.texte_etroit = true;
  o.gras = true;
  o.lignes_apres = "3";
  o.nom_en_haut = true;
  redirection::ecrit_options(o);
  tampon({"Serveur  : Paul"});
  imprime(" ", {"Mojito"});
  // Two dots come from lignes_avant and three from lignes_apres. The name and its 32 dashes are
  // printed as text here, and the usual header is absent.
  EXPECT_EQ(textes(), (std::vector<std::string>{".", ".", " Bar", std::string(32, '-'), "Mojito", ".", ".", "."}));
  ASSERT_TRUE(texte("Mojito"));
  EXPECT_EQ(texte("Mojito")->size, 12);
  EXPECT_TRUE(texte("Mojito")->bold);
  // This layout leaves the server line in the buffer, unlike the full page header, which removes
  // it.
  EXPECT_EQ(g.colonnes_impression[1], "Serveur  : Paul");
}

}  // namespace
