// The output layer on its serial, USB and page-printer channels: bytes on the wire, feeds and
// cut, the one-shot no-cut flag, accent modes, the port left open by another user, failures.
#include <chrono>
#include <cstdio>
#include <map>

#include "common/framework/temposer.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/ges_usb.h"
#include "fixture.h"
#include "platform/print/printer.h"

namespace {

// These are the eight bytes that parameters 27, 97 and 98 of SetUp decode to: 027 064, then 027
// 077 001, then 027 119 001.
const std::string init_neuf_output_test("\x1b@\x1bM\x01\x1bw\x01");
// Parameter 24 supplies the first three bytes only (029 086 001). The newline is added by the
// output layer when it cuts.
const std::string coupe("\x1dV\x01\n");

class Sortie : public PeripheriquesTest {
 protected:
  // Reading with lit() also empties the line, so each expectation sees only what was sent since
  // the previous read.
  LigneSerie com3{"COM3"};

  void SetUp() override {
    PeripheriquesTest::SetUp();
    // These values are only stored here. They take effect once the peripherals settings are
    // loaded, so a test has to call charge_parametres_peripheriques or regle before it prints.
    for (auto& [n, v] : std::map<int, std::string>{{27, "027:064:   :   :   :"},
                                                   {97, "027077001"},
                                                   {98, "027119001"},
                                                   {70, "01 03"},
                                                   {99, "9600,n,8,1"},
                                                   {24, "029:086:001:   :   :"},
                                                   {22, "3"},
                                                   {84, "1"}})
      CAIS_INI::ecrit_parametre(n, v);
  }
  // Reloads every setting, not just n. A field of g that comes from a parameter, such as the
  // accent mode, must therefore be set by hand after this call and not before.
  void regle(int n, const std::string& v) {
    CAIS_INI::ecrit_parametre(n, v);
    TIROIR::charge_parametres_peripheriques();
  }
  // Runs one full begin, lines, end cycle. The result of fin_impression is dropped, so a test that
  // cares about failure calls the three steps itself.
  void document(std::initializer_list<std::string> lignes) {
    ges_usb::debut_impression();
    for (const auto& l : lignes) ges_usb::imprime_ligne(l);
    ges_usb::fin_impression();
  }
};

TEST_F(Sortie, BeginSendsTheInitSequenceOnSerialAndUsb) {
  TIROIR::charge_parametres_peripheriques();
  ges_usb::debut_impression();
  // On serial a blank and a newline follow the init sequence; on USB, below, the sequence goes out
  // alone.
  EXPECT_EQ(com3.lit(), init_neuf_output_test + " \n");
  EXPECT_TRUE(ressources().MSComm1.port_open());
  // This document is never ended, so the port is closed by hand. Otherwise the check that USB
  // leaves the serial port closed would fail on this leftover.
  ressources().MSComm1.set_port_open(false);

  // USB wins over serial: the serial port is never touched.
  regle(81, "-1");
  ges_usb::debut_impression();
  EXPECT_EQ(recu_usb(), init_neuf_output_test);
  ges_usb::imprime_ligne("x");
  ges_usb::fin_impression();
  // The first newline ends the line "x"; the other three are the feeds asked for by parameter 22.
  EXPECT_EQ(recu_usb(), "x\n\n\n\n" + coupe);
  EXPECT_EQ(com3.lit(), "");
  EXPECT_FALSE(ressources().MSComm1.port_open());
}

TEST_F(Sortie, SerialDocumentFromBeginToEnd) {
  TIROIR::charge_parametres_peripheriques();
  // SetUp stores accent mode 1, so é goes out as a plain e and € as E.
  document({"Café 2.50 €"});
  EXPECT_EQ(com3.lit(), init_neuf_output_test + " \nCafe 2.50 E\n\n\n\n" + coupe);
  EXPECT_FALSE(ressources().MSComm1.port_open());
  EXPECT_EQ(bulle(), "");

  // A negative feed count is held at zero: after "A" and its own newline the cut follows at once.
  regle(22, "-2");
  document({"A"});
  EXPECT_EQ(com3.lit(), init_neuf_output_test + " \nA\n" + coupe);
}

TEST_F(Sortie, UsbEndFeedsThenCutsAndTheNoCutFlagLastsOneDocument) {
  regle(81, "-1");
  regle(22, "6");
  // On USB the end needs no begin before it: it sends the six feeds and the cut by itself.
  ges_usb::fin_impression();
  EXPECT_EQ(recu_usb(), std::string(6, '\n') + coupe);

  // The flag removes the cut but not the feeds. The end puts it back to 0, which is why the next
  // end cuts again without anything being reset here.
  g.ticket_sans_coupe = -1;
  ges_usb::fin_impression();
  EXPECT_EQ(recu_usb(), std::string(6, '\n'));
  EXPECT_EQ(g.ticket_sans_coupe, 0);
  ges_usb::fin_impression();
  EXPECT_EQ(recu_usb(), std::string(6, '\n') + coupe);

  // The same on the serial channel.
  regle(81, "0");
  g.ticket_sans_coupe = -1;
  // With no lines, what is left is the serial opening followed by the six feeds, with no cut after
  // them.
  document({});
  EXPECT_EQ(com3.lit(), init_neuf_output_test + " \n" + std::string(6, '\n'));
  EXPECT_EQ(g.ticket_sans_coupe, 0);
}

TEST_F(Sortie, AccentModesAndDeviceBytes) {
  regle(81, "-1");
  // Mode 0 sends the Windows-1252 bytes. Mode 1 turns é, ô and € into e, o and E but leaves ë and
  // É as they are. Mode 2 gives é the code 82 hex. Mode 3 takes é, è, ê and ï from the first four
  // places of the table, so "A B" gives A, blank, B, blank; É has no place and stays C9. Mode 5
  // ignores the table.
  struct Cas {
    int mode;
    std::string table;
    std::string texte;
    std::string octets;
  } cas[] = {
      {0, "", "é€", "\xE9\x80"},
      {1, "", "éë É€ô", "e\xEB \xC9" "Eo"},
      {2, "", "éëÉ", "\x82\xEB\xC9"},
      {3, "A B", "éèêï", "A B "},  // the table is 20 characters: a blank place gives a blank
      {3, "A B", "É", "\xC9"},
      {5, "A B", "é", "\xE9"},
  };
  for (auto& c : cas) {
    g.ticket_mode_accents = static_cast<int16_t>(c.mode);
    // Padded to 20 as the settings loader does with parameter 41, because the modes are set here
    // without going through it.
    g.ticket_table_accents = txt::pad_right(c.table, 20);
    ges_usb::imprime_ligne(c.texte);
    EXPECT_EQ(recu_usb(), c.octets + "\n") << c.mode << " " << c.texte;
  }
  // Raw strings are never changed.
  g.ticket_mode_accents = 1;
  // Mode 1 would send e for é in a line. Raw text only goes to its Windows-1252 byte, E9, and gets
  // no newline.
  ges_usb::envoie_brut("é\x1b");
  EXPECT_EQ(recu_usb(), "\xE9\x1b");
}

// The international sets follow the character table the init selects: the printer-kind page's
// serial preset (ESC t 16) gets the Windows-1252 bytes, PC858 its euro, no table the power-on codes.
TEST_F(Sortie, InternationalSetsFollowTheSelectedTable) {
  struct Cas {
    const char* init2;
    std::string octets;
  };
  const Cas cas[] = {
      {"027116016", "H\xe9l\xe8ne 2.45 \x80"},
      {"027116019", "H\x82l\x8ane 2.45 \xd5"},
      {"027116002", "H\x82l\x8ane 2.45 \xee"},
      {"", "H\x82l\x8ane 2.45 \xee"},
  };
  // With 98 blank, the init sequence is parameter 27 followed by whatever each case puts in 97, so
  // 97 alone decides the table.
  CAIS_INI::ecrit_parametre(98, "");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.init2);
    CAIS_INI::ecrit_parametre(97, c.init2);
    // Mode 2 is the same in all four cases, and this call also loads the 97 written just before.
    // Only the table changes: 027116016 is ESC t 16 and gives é as E9, while 027116019 gives 82
    // and the euro as D5.
    regle(84, "2");
    ges_usb::debut_impression();
    // Throws away the init bytes so that the next read holds the text line alone.
    com3.lit();
    ges_usb::imprime_ligne("Hélène 2.45 €");
    EXPECT_EQ(com3.lit(), c.octets + "\n");
    // The end is there to close the port before the next case; its feeds are read and dropped
    // below, and the flag spares the cut.
    g.ticket_sans_coupe = -1;
    ges_usb::fin_impression();
    com3.lit();
  }
}

TEST_F(Sortie, PauseAfterEachConvertedUsbWrite) {
  regle(81, "-1");
  // A value of 20 must hold the caller for at least 200 ms, that is at least ten milliseconds per
  // unit.
  g.ticket_delai = 20;
  auto debut = std::chrono::steady_clock::now();
  ges_usb::imprime_ligne("x");
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(200));
  debut = std::chrono::steady_clock::now();
  ges_usb::envoie_brut("y");
  // The bound lies under the 200 ms pause, so a raw write that waited as a line does would fail
  // here.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(150));
}

TEST_F(Sortie, PortLeftOpenByAnotherUserIsClosedBeforeTheReceipt) {
  LigneSerie com4("COM4");
  TIROIR::charge_parametres_peripheriques();
  // This is the very control the receipt layer prints through, so opening it on COM4 at 4800 puts
  // the layer in front of a port that is open with the wrong number and speed.
  ControleSerie& c = ressources().MSComm1;
  ASSERT_TRUE(c.set_comm_port(4));
  ASSERT_TRUE(c.set_settings("4800,n,8,1"));
  ASSERT_TRUE(c.set_port_open(true));

  document({"Ticket"});
  // The whole receipt, init included, has to arrive on COM3. COM4 gets nothing, not even the
  // opening blank and newline.
  EXPECT_EQ(com3.lit(), init_neuf_output_test + " \nTicket\n\n\n\n" + coupe);
  EXPECT_EQ(com4.lit(), "");
  EXPECT_EQ(bulle(), "");

  // Kept open: the port stays open after the end and serves the next receipt as it is.
  regle(1958, "#A#");
  document({"Un"});
  EXPECT_TRUE(c.port_open());
  EXPECT_EQ(c.comm_port(), 3);
  document({"Deux"});
  // Keeping the port open spares only the reopening: the second receipt still starts with its own
  // init sequence and ends with its own cut.
  EXPECT_EQ(com3.lit(), init_neuf_output_test + " \nUn\n\n\n\n" + coupe + init_neuf_output_test + " \nDeux\n\n\n\n" + coupe);
  // ... unless the receipt port changed meanwhile.
  regle(70, "01 04");
  document({"Trois"});
  // The port number is compared even when the port is kept open, so the receipt moves to COM4 as a
  // whole.
  EXPECT_EQ(com4.lit(), init_neuf_output_test + " \nTrois\n\n\n\n" + coupe);
  EXPECT_EQ(com3.lit(), "");
}

TEST_F(Sortie, SerialFailuresShowTheSerialBalloonAndCloseThePort) {
  const std::string message =
      "Probleme d'impression sur l'imprimante ticket série vérifiez les parametres (N° Port,...) !";
  // The x stands where the parity letter belongs, so the serial control refuses the settings and
  // the port never opens.
  regle(99, "9600,x,8,1");
  ges_usb::debut_impression();
  EXPECT_EQ(bulle(), message);
  EXPECT_FALSE(ressources().MSComm1.port_open());
  ges_usb::envoie_brut("lost");  // raw: lost without a word
  ges_usb::imprime_ligne("x");
  EXPECT_EQ(bulle(), message);
  EXPECT_EQ(com3.lit(), "");
  // The balloon lives for ten steps of 300 ms, so 3000 ms of the host's clock is just enough to
  // remove it.
  host->advance(3000);
  EXPECT_EQ(bulle(), "");
}

TEST_F(Sortie, FailedUsbOpenShowsTheUsbBalloon) {
  regle(81, "-1");
  // The device is pointed at a path that does not exist. The open must fail without creating it,
  // which the last expectation checks by finding no content there.
  usbport::set_device(prog.file("absent"));
  ges_usb::debut_impression();
  EXPECT_EQ(bulle(), "Problème avec l'imprimante ticket usb, vérifiez qu'elle est en allumée !");
  EXPECT_FALSE(testsupport::read_all(prog.file("absent")).size());
}

TEST_F(Sortie, EndOfPrintingPopUpOnlyOnSerial) {
  TIROIR::charge_parametres_peripheriques();
  // A wait time of zero means no pop-up, so it has to be set for the notice to appear at all.
  g.durees_attente[0] = 700;
  std::string vu;
  // The answer is registered first because the pop-up is modal: it is shown and closed inside
  // fin_impression, before document returns.
  host->respond("temposer", [&](ui::Driver& d) {
    vu = d.caption("Label1");
    d.wait(700);
  });
  document({"x"});
  EXPECT_EQ(vu, "Fin Impression");
  // No answer left waiting proves that the pop-up was really shown and did not merely leave vu
  // unchanged.
  EXPECT_EQ(host->pending_responders("temposer"), 0);

  regle(81, "-1");
  document({"x"});
  g.durees_attente[0] = 0;
  regle(81, "0");
  document({"x"});
  // Three documents were printed but only the first may show the pop-up: the second went to USB
  // and the third had a wait time of zero.
  EXPECT_EQ(host->modal_log(), std::vector<std::string>{"temposer"});
}

TEST_F(Sortie, OtherPrinterPortFromItsSettingsFile) {
  LigneSerie com4("COM4");
  ASSERT_TRUE(ges_usb::ouvre_port_serie(4));
  // Opening by port number sends the blank and newline but no init sequence, unlike
  // debut_impression.
  EXPECT_EQ(com4.lit(), " \n");
  EXPECT_EQ(ressources().MSComm1.settings(), "9600,n,8,1");
  EXPECT_EQ(ressources().MSComm1.comm_port(), 4);
}

TEST_F(Sortie, LinesGoToTheReportCopyWhileItIsOn) {
  regle(81, "-1");
  const std::string copie = prog.file("Z_du_07-03-2024.txt");
  // Binary mode keeps the stream from altering line ends, so the carriage return found in the copy
  // was put there by the output layer.
  ges_usb::copie_rapport().open(copie, std::ios::binary);
  g.copie_texte_rapport = 1;
  ges_usb::imprime_ligne("Total é");
  ges_usb::envoie_brut("\x1b" "E");
  g.copie_texte_rapport = 0;
  ges_usb::imprime_ligne("hors copie");
  ges_usb::copie_rapport().close();
  // The copy takes the text before the accent mode acts: mode 1 is loaded, yet é is kept as E9.
  // Raw bytes and lines printed with the flag off are left out.
  EXPECT_EQ(testsupport::read_all(copie), "Total \xE9\r\n");
}

// Returns what the command prints, or an empty string if it cannot be started. The exit status is
// not looked at, so a failed tool shows up as text that is not found. The command goes through the
// shell, hence the quotes callers put around paths.
std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// Repeats the output layer's cycle on the page printer, with the PDF files written to a temporary
// folder and read back with the pdftotext and pdfinfo tools.
class PagePrinter : public Sortie {
 protected:
  testsupport::TempDir pdf;
  void SetUp() override {
    Sortie::SetUp();
    // Stored before imprimante_page because none of the tests below loads the settings again.
    CAIS_INI::ecrit_parametre(90, ".");
    imprimante_page(pdf.path());
  }
};

TEST_F(PagePrinter, EndPrintsTheEndCharacterLinesThenEndsTheJob) {
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("TOTAL 12.50");
  // On this printer the flag keeps the job open instead of dropping a cut, so the second document
  // carries on in the same file.
  g.ticket_sans_coupe = -1;
  ges_usb::fin_impression();
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("SUITE");
  ges_usb::fin_impression();
  const std::string fichier = print::current().output_file();
  ASSERT_NE(fichier, "");
  // One job holds both documents: the first end did not end it.
  const std::string texte = run("pdftotext -layout '" + fichier + "' -");
  EXPECT_NE(texte.find("TOTAL 12.50"), std::string::npos);
  EXPECT_NE(texte.find("SUITE"), std::string::npos);
  int points = 0;
  // Looking for a newline before the point leaves out the one in 12.50. The increment steps past
  // each match so that it is counted once.
  for (size_t at = 0; (at = texte.find("\n.", at)) != std::string::npos; ++at) ++points;
  // Each of the two ends prints three lines holding the end character, one per feed of parameter
  // 22.
  EXPECT_EQ(points, 6);
}

// The receipt's printer commands (the total line of an ESC/POS preset, bold codes, the drawer
// kick, the cut) never reach a page: only their text is drawn.
TEST_F(PagePrinter, PrinterCommandsAreDroppedOnThePage) {
  // A zero byte inside a literal would end it when it is joined to a string, so it is built with
  // an explicit length.
  const std::string nul(1, '\0');
  ges_usb::debut_impression();
  // The commands wrap the text closely: ESC ! 20 hex before "Total", ESC E 1 before the amount,
  // ESC E 0 and ESC ! 0 after it. Dropping only the escape byte would leave the letters and
  // arguments on the page.
  ges_usb::imprime_ligne("\x1b!\x20Total \x1b" "E\x01" "2.45 \u20ac\x1b" "E" + nul + "\x1b!" + nul);
  ges_usb::imprime_ligne("Fin\x1dV\x41\x03 du ticket");
  // The last argument, 250, is the character ú in Windows-1252, which is why ú is among the
  // remains looked for below.
  ges_usb::envoie_brut("\x1bp0" + TIROIR::octet(100) + TIROIR::octet(250));
  ges_usb::envoie_brut("\x1dV0");
  ASSERT_TRUE(ges_usb::fin_impression());
  const std::string texte = run("pdftotext -layout '" + print::current().output_file() + "' -");
  EXPECT_NE(texte.find("Total 2.45 \u20ac"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Fin du ticket"), std::string::npos) << texte;
  for (const char* reste : {"\x1b", "\x1d", "!", "p0", "V0", "\u00fa"})
    EXPECT_EQ(texte.find(reste), std::string::npos) << reste << texte;
  // ESC * 33 with a count of 2, 0 announces two columns of three bytes, so the six x are image
  // data and go with the command. The tab stays, while the lone control byte 7 is dropped.
  EXPECT_EQ(ges_usb::sans_commandes("\x1b@\x1bt\x10" "A\x1b*\x21\x02" + nul + "xxxxxxB\tC\x07"), "AB\tC");
}

// A document longer than a page goes on over the next pages: every line once and in order.
TEST_F(PagePrinter, ThreeHundredLinesGoOnOverPages) {
  ges_usb::debut_impression();
  // Numbering from 1001 to 1300 keeps four digits throughout. With 1 to 300, "Ligne n1" would also
  // be found inside "Ligne n10" and the check for doubles would fail.
  for (int i = 1; i <= 300; ++i) ges_usb::imprime_ligne("Ligne n" + std::to_string(1000 + i));
  ASSERT_TRUE(ges_usb::fin_impression());
  const std::string fichier = print::current().output_file();
  const std::string info = run("pdfinfo '" + fichier + "'");
  int pages = 0;
  std::sscanf(info.c_str() + info.find("Pages:"), "Pages: %d", &pages);
  EXPECT_GT(pages, 2) << info;
  const std::string texte = run("pdftotext '" + fichier + "' -");
  size_t at = 0;
  for (int i = 1; i <= 300; ++i) {
    const std::string l = "Ligne n" + std::to_string(1000 + i);
    const size_t p = texte.find(l, at);
    ASSERT_NE(p, std::string::npos) << l << " missing or out of order";
    EXPECT_EQ(texte.find(l, p + 1), std::string::npos) << l << " twice";
    // The next search starts from this line, so a line printed earlier than it should be is not
    // found and the test stops.
    at = p;
  }
}

// A document the page printer cannot print is told in a balloon naming the failure.
TEST_F(PagePrinter, FailedEndIsToldAndReturned) {
  // Changed after SetUp chose a valid folder, so begin and line run as usual and the failure comes
  // out at the end.
  print::set_pdf_folder(pdf.file("absent"));
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("TOTAL 12.50");
  EXPECT_FALSE(ges_usb::fin_impression());
  EXPECT_NE(bulle().find("Impossible d'écrire le fichier PDF"), std::string::npos) << bulle();
  // A failed end must still leave the shared printer object with bold off for whoever prints next.
  EXPECT_FALSE(print::current().font_bold());
}

// A failure shown while the notice of the previous document still counts down is given its own
// ten steps of 300 ms: it is not cut short by the other notice's end.
TEST_F(PagePrinter, AFailureBalloonLastsItsOwnCountdown) {
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("TICKET 1");
  ASSERT_TRUE(ges_usb::fin_impression());
  EXPECT_EQ(bulle(), bulle_fichier_pdf());
  // Half of the first notice's 3000 ms is used up, so its own end would fall 1500 ms after the
  // failure shown below.
  host->advance(1500);
  print::set_pdf_folder(pdf.file("absent"));
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("TICKET 2");
  EXPECT_FALSE(ges_usb::fin_impression());
  const std::string echec = bulle();
  EXPECT_NE(echec.find("Impossible d'écrire le fichier PDF"), std::string::npos) << echec;
  // At 2900 ms the failure is still inside its 3000 ms, and well past the moment the first notice
  // would have closed. The 200 ms that follow take it to 3100 and over the end.
  host->advance(2900);
  EXPECT_EQ(bulle(), echec);
  host->advance(200);
  EXPECT_EQ(bulle(), "");
}

// A document of the PDF printer says which file it went to; a blank document writes none and
// says nothing.
TEST_F(PagePrinter, PdfPrinterToldTheFileItWrote) {
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("TOTAL 12.50");
  ASSERT_TRUE(ges_usb::fin_impression());
  const std::string fichier = print::current().output_file();
  ASSERT_NE(fichier.find(pdf.path()), std::string::npos) << fichier;
  EXPECT_EQ(bulle(), bulle_fichier_pdf());

  // Clears the first document's notice; otherwise the last expectation would see that one.
  remet_bulle();
  // With feeds, the end would print its end-character lines and the page would not be blank.
  g.ticket_sauts_avant_coupe = 0;
  ges_usb::debut_impression();
  ASSERT_TRUE(ges_usb::fin_impression());
  EXPECT_EQ(bulle(), "");
}

TEST_F(PagePrinter, PositionedPrintingAddsTheXOffset) {
  // 1440 twips make one inch, so the text must move right by 72 points.
  g.valeur_param_87 = 1440;
  TIROIR::imprime_a_position(0, 720, "Gauche");
  // Positioned printing does not end the job itself, and the file can only be read once the job
  // has ended.
  print::current().end_doc();
  const std::string bbox = run("pdftotext -bbox '" + print::current().output_file() + "' -");
  const auto fin = bbox.find(">Gauche</word>");
  ASSERT_NE(fin, std::string::npos);
  double x = 0;
  // Searching backwards from the word's closing tag picks the xMin nearest to it, so other words
  // on the page cannot be taken for it.
  ASSERT_EQ(std::sscanf(bbox.c_str() + bbox.rfind("xMin=\"", fin), "xMin=\"%lf\"", &x), 1);
  // 5 mm are about 14.2 points; with the offset of 72 the left edge is expected near 86.2, give or
  // take 2.
  EXPECT_NEAR(x, 5 / 25.4 * 72 + 72, 2);
}

}  // namespace
