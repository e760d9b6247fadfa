// The kitchen copy of an order on the serial kitchen printer and on a kitchen page printer,
// and the print spool of "*.txz" files.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "common/framework/infoobulle.h"
#include "common/printers/redirection.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/held_tickets/cuisine_fixture.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

class CommandeCuisine : public CuisineTest {
 protected:
  // The sales screen is shared by the tests; the teardown unloads it after emptying the lines of
  // the ticket.
  formcais1& f = ui::the<formcais1>();

  void SetUp() override {
    CuisineTest::SetUp();
    ticket::courant().vide_lignes();
    // Each line shows one way of writing options after a label of 32 characters: "#?" ended by
    // "|", "#K" with pieces separated by "*", and text between "~" signs. The blank line is there
    // to be dropped.
    for (const std::string& l : {txt::pad_right("Pizza reine", 32) + "#?sans olives|rien", std::string("   "),
                                 txt::pad_right("Pizza royale", 32) + "#Kjambon*champignons**oeuf",
                                 txt::pad_right("Steak", 32) + "~P~Cuisson : saignant~"})
      ticket::courant().ajoute_ligne(l);
    // The legend has its title on 39 characters, then the number of the order. This 57 comes back
    // in the barcode of the copies.
    ticket::courant().reprend_legende(txt::pad_right("Saisie de Commande", 39) + "57");
    CAIS_INI::ecrit_parametre(1290, "Cuisine            1");
    // The counter chooses the document: parameter 1290 plus its value, here "Cuisine".
    g.compteur_j = 0;
    g.total_ticket = 23.5;
    g.devise_libelle = "EUR";
  }
  void TearDown() override {
    ticket::courant().vide_lignes();
    f.unload();
    CuisineTest::TearDown();
  }
  // The lines expected for the order above. What follows "|" is not printed, and the empty piece
  // between the two stars of "champignons**oeuf" gives no line.
  static std::vector<std::string> corps(const std::string& marge = "") {
    std::vector<std::string> out;
    for (const std::string& l : {txt::pad_right("Pizza reine", 32), std::string(" - sans olives"),
                                 txt::pad_right("Pizza royale", 32), std::string(" - jambon"),
                                 std::string(" - champignons"), std::string(" - oeuf"), txt::pad_right("Steak", 32),
                                 std::string(" - Cuisson : saignant")})
      out.push_back(marge + l);
    return out;
  }
  static std::vector<std::string> avis() {
    return {std::string(32, '*'), "*   CE DOCUMENT EST INTERNE A  *", "* A L'ETABLISSEMENT ET NE DOIT *",
            "*    EN AUCUN CAS SERVIR A     *", "* L'ENCAISSEMENT QUI DOIT ETRE *", "*   FAIT UNIQUEMENT A PARTIR   *",
            "* DU TICKET DE CAISSE NUMEROTE *", std::string(32, '*')};
  }
  // The serial kitchen copy of document 0 ("Cuisine") of the order in the fixture.
  static std::string copie_cuisine_serie();
  // On the serial line each text ends with a line feed alone, without a carriage return.
  static std::string octets(const std::vector<std::string>& lignes) {
    std::string s;
    for (const std::string& l : lignes) s += l + "\n";
    return s;
  }
};

// The ending expected after every serial print of these tests, even after that of an empty file.
const std::string fin_serie = "\n\n\n\x1D\x56\x01\n";
const std::string total_cuisine = "Total a payer" + std::string(9, ' ') + "  23.50 EUR";

std::string CommandeCuisine::copie_cuisine_serie() {
  std::vector<std::string> attendu = avis();
  attendu.push_back("Exemplaire : Cuisine");
  for (const std::string& l : corps()) attendu.push_back(l);
  attendu.push_back(std::string(36, '-'));
  attendu.push_back(total_cuisine);
  return "\x1B\x40" + octets(attendu) + fin_serie;
}

TEST_F(CommandeCuisine, SerialCopyPrintsNoticeLabelLinesRuleAndTotal) {
  reglages_serie();
  f.imprime_commande_cuisine();
  EXPECT_EQ(com3.lit(), copie_cuisine_serie());
  // No window may open here: the pause before the cut is asked for only in the test that sets a
  // waiting time.
  EXPECT_TRUE(host->modal_log().empty());
}

// A kitchen copy the printer did not take says so, on the serial line and on a page printer.
TEST_F(CommandeCuisine, AKitchenCopyThatDidNotPrintIsTold) {
  // The balloon is read only when loaded and visible, so one that was never shown gives an empty
  // text and the search fails.
  const auto bulle = [] {
    infoobulle& b = ui::the<infoobulle>();
    return b.loaded() && b.visible() ? b.Label1.caption() : std::string();
  };
  reglages_serie();
  // The line is cut after the settings are made, so the failure comes from the printing itself.
  com3.coupe();
  f.imprime_commande_cuisine();
  EXPECT_NE(bulle().find("Erreur sur l'imprimante cuisine !"), std::string::npos) << bulle();

  // The first balloon is removed, otherwise its text would satisfy the second check even if the
  // page printer said nothing.
  ui::the<infoobulle>().unload();
  cuisine_pdf();
  // No folder can be created under /proc, so the PDF file cannot be written.
  print::set_pdf_folder("/proc/absent");
  print::current().set_recording(false);
  f.imprime_commande_cuisine();
  EXPECT_NE(bulle().find("Erreur sur l'imprimante cuisine !"), std::string::npos) << bulle();
}

// The recording prints documents 0 to 2 of parameters 1290-1292 that have a name: document 0 in
// kitchen form (its 20th character reads 1), document 2 in receipt form, document 1 (blank) not.
TEST_F(CommandeCuisine, RecordingAnOrderPrintsTheNamedDocuments) {
  reglages_serie();
  CAIS_INI::ecrit_parametre(1291, "");
  CAIS_INI::ecrit_parametre(1292, "Ticket client      0");
  // Starting from -1 shows that the recording sets the counter itself; it is left on 2, the last
  // document tried.
  g.compteur_j = -1;
  ASSERT_TRUE(f.ajoute_liste_commande());
  // The serial line receives exactly one copy, so neither the blank document nor the one in
  // receipt form went to it.
  EXPECT_EQ(com3.lit(), copie_cuisine_serie());
  EXPECT_EQ(g.compteur_j, 2);
  // Once the order is recorded, its ticket is empty.
  EXPECT_EQ(f.ticket.list_count(), 0);
}

TEST_F(CommandeCuisine, SerialCopyWithTariffBarcodeAndPause) {
  reglages_serie();
  m_switchi::ecrit_switch(207, 1);
  m_switchi::ecrit_switch(115, 1);
  // The spaces around the word and after the name of the tariff are there to be removed: the line
  // printed is "Tarif - Terrasse", padded to 32.
  CAIS_INI::ecrit_parametre(2303, "  Tarif ");
  CAIS_INI::ecrit_parametre(1291, "Client");
  // Counter 1 leads to parameter 1291, hence the label "Client" on the copy.
  g.compteur_j = 1;
  g.tarif_courant = "Terrasse   ";
  g.option_switch_36 = 1;
  // A margin is set although the expected lines have none: the serial copy does not apply it,
  // unlike the page copy.
  g.marge_ticket = 2;
  g.durees_attente[1] = 500;
  std::string vu;
  // The window of the pause is answered here; the test ends by checking that this answer was used,
  // so the pause did take place.
  host->respond("temposer", [&](ui::Driver& d) {
    vu = d.caption("Label1");
    d.wait(500);
  });
  f.imprime_commande_cuisine();

  std::vector<std::string> attendu = avis();
  attendu.push_back(txt::pad_right("Tarif - Terrasse", 32));
  attendu.push_back("Exemplaire : Client");
  // This copy has no rule of dashes between the lines and the total, unlike that of document 0.
  for (const std::string& l : corps()) attendu.push_back(l);
  attendu.push_back(total_cuisine);
  // The order number 57 is in the tenth and eleventh digits and the last one is the EAN-13 check
  // digit: 11 + 3 x 5 = 26, so 4 brings the sum to 30.
  const std::string code = "2020000005704";
  // The lengths are given because these sequences contain zero bytes, which would otherwise end
  // the text early. The code is sent twice: once closed by a zero byte for the bars, once as
  // readable digits.
  const std::string barres = std::string(" \n") + std::string("\x1D\x4C\x19\x00", 4) + "\x1D\x68\x50" + "\x1D\x77\x03" +
                             "\x1D\x6B\x02" + code + std::string(1, '\0') + "  " + code +
                             std::string("\x1D\x4C\x00\x00", 4) + " \n";
  EXPECT_EQ(com3.lit(), "\x1B\x40" + octets(attendu) + barres + fin_serie);
  EXPECT_EQ(vu, "tm 6000");
  EXPECT_EQ(host->pending_responders("temposer"), 0);
}

TEST_F(CommandeCuisine, PageCopyPutsTheMarginEverywhereAndDrawsTheCode) {
  cuisine_pdf();
  CAISSE::ecrit_parametre_local(redirection::fiche_options, "");
  m_switchi::ecrit_switch(115, 1);
  g.marge_ticket = 3;
  f.imprime_commande_cuisine();

  // The blank text that opens the page is the one line before the notice and has no margin; the
  // texts after it start with the 3 spaces, up to the final ".".
  std::vector<std::string> attendu = {" "};
  for (const std::string& l : avis()) attendu.push_back("   " + l);
  attendu.push_back("   Exemplaire : Cuisine");
  for (const std::string& l : corps("   ")) attendu.push_back(l);
  attendu.push_back("   " + std::string(36, '-'));
  attendu.push_back("   " + total_cuisine);
  attendu.push_back(".");  // after an empty line, which draws nothing
  EXPECT_EQ(textes(), attendu);
  const print::Drawn* total = texte("   " + total_cuisine);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->size, 8);
  EXPECT_TRUE(total->bold);
  std::vector<print::Drawn> barres;
  for (const print::Drawn& d : print::current().recorded())
    if (d.kind == print::Drawn::Kind::box) barres.push_back(d);
  ASSERT_FALSE(barres.empty());
  // The bars start below the total by the height of one line, for the empty line, plus 50.
  EXPECT_EQ(barres.front().y1, total->y2 + (total->y2 - total->y1) + 50);
  // The limit is 12 parts of a width of 2500 divided in 99, about 303, so the code begins near the
  // left edge.
  EXPECT_LT(barres.front().x1, 2500.0 / 99 * 12);
  // The bars are not all of one height, so the depth of the code is measured on the tallest: its
  // foot is 1000 below the top of the first bar.
  EXPECT_EQ(std::max_element(barres.begin(), barres.end(), [](auto& a, auto& b) { return a.y2 - a.y1 < b.y2 - b.y1; })
                ->y2 - barres.front().y1, 1000);
  // The kitchen printer is made current for the copy, then the receipt printer again, so that the
  // next ticket does not come out in the kitchen.
  EXPECT_EQ(made_current, (std::vector<std::string>{print::kPdfPrinter, "Caisse"}));
}

TEST_F(CommandeCuisine, PageCopyFallsBackToKitchenPrinterThree) {
  g.imprimante_redir_10 = 1;
  print::select(print::kPdfPrinter);
  print::current().set_recording(true);
  f.imprime_commande_cuisine();
  EXPECT_TRUE(texte("Exemplaire : Cuisine"));
  EXPECT_EQ(made_current, (std::vector<std::string>{print::kPdfPrinter, "Caisse"}));
}

// --- The spool ---

class Spool : public CommandeCuisine {
 protected:
  void SetUp() override {
    CommandeCuisine::SetUp();
    // The fixture of the orders leaves a total of 23.50, and the spool waits while a sale has a
    // total.
    g.total_ticket = 0;
    print::select(print::kPdfPrinter);
    print::current().set_recording(true);
  }
  // A spool file written long enough ago to be taken.
  std::string depose(const std::string& nom, const std::string& contenu, bool ancien = true) {
    const std::string chemin = program.file(nom);
    testsupport::write_all(chemin, contenu);
    // The write time is moved back 10 seconds. A file just written is left for a later tick, since
    // it may still be in the course of writing.
    if (ancien)
      std::filesystem::last_write_time(chemin, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10));
    return chemin;
  }
};

TEST_F(Spool, OneFilePerTickOnTheReceiptPrinterWithTheMargin) {
  g.marge_ticket = 2;
  const std::string a = depose("a.txz", "Burger\r\nFrites\n");
  // The extension in capitals and the text without a final line feed must both be accepted.
  const std::string b = depose("B.TXZ", "Salade");
  g.total_ticket = 4;
  f.Timer3_Timer();
  // With a total on the ticket the tick neither prints nor deletes.
  EXPECT_TRUE(std::filesystem::exists(a));
  EXPECT_TRUE(textes().empty());

  g.total_ticket = 0;
  f.Timer3_Timer();
  EXPECT_EQ(f.Timer3.interval(), 5000);
  const std::vector<std::string> t = textes();
  // The order in which the folder gives its files is not fixed, so the test accepts either one,
  // but only one.
  EXPECT_EQ(std::count(t.begin(), t.end(), "  Salade") + std::count(t.begin(), t.end(), "  Burger"), 1);
  EXPECT_EQ(std::filesystem::exists(a) + std::filesystem::exists(b), 1);
  f.Timer3_Timer();
  EXPECT_FALSE(std::filesystem::exists(a) || std::filesystem::exists(b));
  const std::vector<std::string> tous = textes();
  // After two ticks each line has been printed once, so no file was taken twice.
  for (const char* l : {"  Burger", "  Frites", "  Salade"}) EXPECT_EQ(std::count(tous.begin(), tous.end(), l), 1) << l;
}

TEST_F(Spool, KitchenPathSendsLinesWithoutControlsOrMargin) {
  reglages_serie({{84, "0"}});
  m_switchi::ecrit_switch(112, 1);
  g.marge_ticket = 2;
  // The length 5 keeps the zero byte in the text. The tab becomes a space and the other control
  // characters vanish. The two final line feeds give one empty line, not two.
  depose("cmd.txz", "Table 4\tPizza" + std::string("\x1B\x07\x00\x19\x7F", 5) + "\nvide\n\n");
  f.Timer3_Timer();
  // The margin of 2 does not appear, and the notice of the order copies is absent: the spool sends
  // the text of the file alone.
  EXPECT_EQ(com3.lit(), "\x1B\x40" + octets({"Table 4 Pizza", "vide", ""}) + fin_serie);
  EXPECT_FALSE(std::filesystem::exists(program.file("cmd.txz")));
}

TEST_F(Spool, EmptyFileGivesAnEmptyPrintFreshFilesWaitFailedOnesAreSetAside) {
  reglages_serie();
  m_switchi::ecrit_switch(112, 1);
  const std::string frais = depose("frais.txz", "Dessert", false);
  depose("vide.txz", "");
  f.Timer3_Timer();
  // An empty file still sends the start and the end of a print, and is then deleted like any
  // other.
  EXPECT_EQ(com3.lit(), "\x1B\x40" + fin_serie);
  EXPECT_FALSE(std::filesystem::exists(program.file("vide.txz")));
  f.Timer3_Timer();
  // The second tick finds only the fresh file and sends nothing.
  EXPECT_EQ(com3.lit(50), "");
  EXPECT_TRUE(std::filesystem::exists(frais));
  // The fresh file is removed so that the next tick has a single candidate, the one meant to fail.
  std::filesystem::remove(frais);

  // A printer that cannot be reached: the file is kept aside and the next one still prints.
  serial::set_device("COM5", program.file("absent/tty"));
  reglages_serie({{70, "   5"}});
  const std::string echec = depose("echec.txz", "x");
  f.Timer3_Timer();
  // The port is released as soon as the tick is over, so that later tests do not inherit it.
  serial::set_device("COM5", "");
  // Under the added ".err" the name no longer ends in ".txz". The file is kept but not tried
  // again, and it does not block those behind it.
  EXPECT_TRUE(std::filesystem::exists(echec + ".err"));
  EXPECT_FALSE(std::filesystem::exists(echec));
  // The timer keeps its interval after a failure, so the spool goes on.
  EXPECT_EQ(f.Timer3.interval(), 5000);
}

TEST_F(Spool, LinksAreLeftAlone) {
  // The target is old enough to be taken and a time read through the link is that of the target,
  // so the age is not what keeps the link from being printed.
  const std::string cible = depose("cible.txt", "Secret");
  std::filesystem::create_symlink(cible, program.file("lien.txz"));
  f.Timer3_Timer();
  EXPECT_TRUE(textes().empty());
  EXPECT_TRUE(std::filesystem::exists(program.file("lien.txz")));
}

TEST_F(Spool, Switch196MakesKitchenPrinterOneCurrentThenTheDefault) {
  cuisine_pdf();
  // The default printer differs from the receipt printer, so the two can be told apart in the list
  // checked at the end.
  default_printer = "Bar";
  m_switchi::ecrit_switch(112, 1);
  m_switchi::ecrit_switch(196, 1);
  depose("c.txz", "Café");
  // Changes of printer made by the preparation are forgotten, and only those of the tick remain.
  made_current.clear();
  f.Timer3_Timer();
  EXPECT_TRUE(texte("Café"));
  // The receipt printer is restored before the default one, so "Bar" is the printer left current.
  EXPECT_EQ(made_current, (std::vector<std::string>{print::kPdfPrinter, print::kPdfPrinter, "Caisse", "Bar"}));
}

}  // namespace
