// Preparation tickets: the kitchen order files split over three printer groups, their heads,
// copies and lines; the large-type head drawn on page kitchen printers.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "common/printers/imp_cuisine.h"
#include "common/printers/redirection.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/held_tickets/cuisine_fixture.h"
#include "tests/support/arret.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/pdf.h"
#include "till/graphic_printing/imp_cuisine.h"

namespace {

using Mark = print::Drawn;

class SpoolCuisine : public CuisineTest {
 protected:
  void SetUp() override {
    CuisineTest::SetUp();
    // Recording keeps each mark with its text, place and document number, so tests can check
    // tickets without reading the PDF.
    print::select(print::kPdfPrinter);
    print::current().set_recording(true);
  }
  // Writes one order file, each line ended by CR LF, and returns the exact bytes so a test can
  // check later that the file is unchanged.
  std::string commande(const std::vector<std::string>& lignes, const std::string& nom = "ppvvco99.txt") {
    std::string contenu;
    for (const std::string& l : lignes) contenu += l + "\r\n";
    testsupport::write_all(program.file(nom), contenu);
    return contenu;
  }
  // The three kitchen printers named, all on the PDF printer.
  void cuisines_pdf() {
    cuisine_pdf();
    // The dot binds tighter than the ".*", so index is the pointer to a member that
    // role_preparation(k) supplies, and the value 1 is stored in g.
    for (int k = 1; k <= 3; ++k) g.*redirection::role_preparation(k).index = 1;
    CAIS_INI::ecrit_parametre(2380, "Cuisine");
    CAIS_INI::ecrit_parametre(2381, "Bar");
    CAIS_INI::ecrit_parametre(2382, "Desserts");
    m_switchi::ecrit_switch(112, 1);
  }
  // The texts of each document drawn, in order.
  static std::vector<std::vector<std::string>> documents() {
    std::vector<std::vector<std::string>> d;
    for (const Mark& m : print::current().recorded()) {
      if (m.kind != Mark::Kind::text) continue;
      if (int(d.size()) < m.document) d.resize(size_t(m.document));
      d[size_t(m.document - 1)].push_back(txt::rtrim(m.text));
    }
    return d;
  }
  static bool contient(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
  }
  // Looks at names in lower case, so a file written as "PPVVCOZZ.TXT" also counts as an order
  // still waiting.
  bool reste_commande() const {
    for (const auto& e : std::filesystem::directory_iterator(program.path()))
      if (txt::starts_with(txt::lcase(e.path().filename().string()), "ppvvco")) return true;
    return false;
  }
};

// One order line made of tags. The marks come last: "#IMP#0#" sends the line to group 0, and
// several marks send it to several groups.
std::string ligne(const std::string& nom, const std::string& marques, const std::string& autres = "") {
  return "#TYP#TIC#NUM#05-03-2024 - N° : 00042#NOM#" + nom + "#" + autres + marques;
}

// Digits 0, 1 and 2 go to the first, second and third printer. Switch 132 on gives one ticket per
// group: Soupe, then Steak with Tarte, then Café from the other file, 3 in all. Off, Steak and
// Tarte get a ticket each, which makes 4. A blank line, a line without a mark and group 7 print
// nothing.
TEST_F(SpoolCuisine, GroupsGoToTheirPrintersGroupedOrOneTicketPerLine) {
  cuisines_pdf();
  for (const bool regroupe : {true, false}) {
    // The recording starts afresh for each pass, so the documents are counted from 1 again.
    print::current().set_recording(true);
    m_switchi::ecrit_switch(132, regroupe ? 1 : 0);
    commande({ligne("Soupe", "#IMP#0#"), ligne("Steak", "#IMP#2#"), "   ", ligne("Pain", ""), ligne("Vin", "#IMP#7#"),
              ligne("Tarte", "#IMP#2#")});
    commande({"#NOM#Café#IMP#1#"}, "PPVVCOZZ.TXT");
    imp_cuisine::imprime_spool_cuisine();

    const auto d = documents();
    ASSERT_EQ(d.size(), regroupe ? 3u : 4u) << regroupe;
    EXPECT_TRUE(contient(d[0], "Cuisine") && contient(d[0], "Soupe"));
    EXPECT_TRUE(contient(d[1], "Desserts") && contient(d[1], "Steak"));
    EXPECT_EQ(contient(d[1], "Tarte"), regroupe);
    if (!regroupe) {
      EXPECT_TRUE(contient(d[2], "Desserts") && contient(d[2], "Tarte"));
    }
    // The other file comes after, on kitchen printer 2.
    EXPECT_TRUE(contient(d.back(), "Bar") && contient(d.back(), "Café"));
    for (const auto& doc : d) EXPECT_FALSE(contient(doc, "Pain") || contient(doc, "Vin"));
    EXPECT_FALSE(reste_commande());
    // Once printed, an order file lives on only as prov.txt. The second file replaced the copy of
    // the first, and its text still has its mark.
    EXPECT_EQ(testsupport::read_all(program.file("prov.txt")), "#NOM#Café#IMP#1#\r\n");
  }
}

// Each character of the setting belongs to one group and adds copies to the first one: "010" gives
// 1, 2 and 1. Anything that is not a digit counts as zero, so " x2" gives 1, 1 and 3, and an empty
// setting gives one each.
TEST_F(SpoolCuisine, CopiesOfEachGroupFromItsDigit) {
  struct Cas {
    const char* parametre;
    std::array<int, 3> copies;
  };
  for (const Cas& c : {Cas{"010", {1, 2, 1}}, Cas{" x2", {1, 1, 3}}, Cas{"", {1, 1, 1}}}) {
    print::current().set_recording(true);
    CAIS_INI::ecrit_parametre(3004, c.parametre);
    commande({ligne("Soupe", "#IMP#0#"), ligne("Café", "#IMP#1#"), ligne("Tarte", "#IMP#2#")});
    imp_cuisine::imprime_spool_cuisine();
    const auto d = documents();
    for (int k = 0; k < 3; ++k) {
      const char* nom = std::array{"Soupe", "Café", "Tarte"}[size_t(k)];
      // Copies are counted as documents that hold the article, since each copy is a document of
      // its own.
      EXPECT_EQ(std::count_if(d.begin(), d.end(), [&](const auto& doc) { return contient(doc, nom); }), c.copies[size_t(k)])
          << c.parametre << " " << nom;
    }
  }
}

// A tag's value runs to the next "#" or to the end of the text and keeps its blanks. The first
// match wins, so NOM gives "Steak" and not "Autre". Case matters, and an absent tag gives an empty
// text.
TEST_F(SpoolCuisine, TagsArticleCommentAndDetailLines) {
  for (const auto& [cle, valeur] : std::vector<std::pair<std::string, std::string>>{
           {"NOM", "Steak"}, {"COM", "  saignant "}, {"L00", "frites"}, {"nom", ""}, {"XYZ", ""}, {"L01", "   "}})
    EXPECT_EQ(imp_cuisine::lit_balise("#NOM#Steak#COM#  saignant #L00#frites#L01#   #NOM#Autre", cle), valeur) << cle;
  EXPECT_EQ(imp_cuisine::lit_balise("#QUA#2#NOM#Fin sans dièse", "NOM"), "Fin sans dièse");

  m_switchi::ecrit_switch(132, 1);
  commande({"#TYP#TIC#QUA#2#NOM#Steak#COM#saignant#L00#frites#IMP#0#",
            "#QUA#0#NOM#Steak#COM# #L00#   #L19# sans sel #IMP#0#", "#QUA##NOM#Steak#IMP#0#", "#QUA#abc#NOM#Steak#IMP#0#",
            "#QUA#1#COM#  bien cuit #IMP#0#"});
  imp_cuisine::imprime_spool_cuisine();
  const auto d = documents();
  ASSERT_EQ(d.size(), 1u);
  // The quantity shows only when it is a number above zero: "2" gives "2 x Steak", while "0", an
  // empty value and "abc" leave the name alone. Blank comments and details are dropped. Others
  // keep their leading blanks after " > ", and a line without a name still prints "1 x".
  const std::vector<std::string> attendu = {std::string(32, '-'), "2 x Steak", " > saignant", " > frites", "Steak",
                                            " >  sans sel",         "Steak",     "Steak",       "1 x",       " >   bien cuit"};
  EXPECT_EQ(d[0], attendu);
}

TEST_F(SpoolCuisine, HeadLinesServerTableAndLabels) {
  CAIS_INI::ecrit_parametre(2700, "Chez");
  CAIS_INI::ecrit_parametre(2710, "Paul");
  CAIS_INI::ecrit_parametre(2712, "  Bienvenue");
  m_switchi::ecrit_switch(110, 1);
  m_switchi::ecrit_switch(111, 1);
  // "T012004" holds the table on three digits, 012, then the covers on three, 004.
  commande({"#NUM#05-03-2024 - N° : 00042#TAB#T012004#SER#Marc#NOM#Soupe#IMP#0#"});
  imp_cuisine::imprime_spool_cuisine();
  const std::string table = "Table N° : 012  /  004Couvert(s)";
  // The line fills exactly the 32 columns of the rule. The length is counted in characters, as the
  // degree sign takes more than one byte in UTF-8.
  EXPECT_EQ(txt::len(table), 32);
  EXPECT_EQ(documents().at(0), (std::vector<std::string>{"Chez                Paul", "Bienvenue", std::string(32, '-'),
                                                         "Serveur  : Marc", table, "Soupe"}));
  // Printing also leaves the number, table and server of the line in the shared labels 1 to 3.
  EXPECT_EQ((std::vector<std::string>{g.tab_libelles_stat[1], g.tab_libelles_stat[2], g.tab_libelles_stat[3],
                                      g.tab_libelles_stat[4]}),
            (std::vector<std::string>{"05-03-2024 - N° : 00042", "T012004", "Marc", ""}));

  // Neither table nor covers, or both switches off: no table line; the labels are still set.
  for (const bool options : {true, false}) {
    print::current().set_recording(true);
    m_switchi::ecrit_switch(110, options ? 1 : 0);
    m_switchi::ecrit_switch(111, options ? 1 : 0);
    // With the switches on, table 000 and blank covers are what removes the table line, and the
    // server still shows. With them off, a real table is given, so only the switches can remove
    // it.
    commande({std::string("#TAB#") + (options ? "T000   " : "T012004") + "#SER#Marc#NOM#Soupe#IMP#0#"});
    imp_cuisine::imprime_spool_cuisine();
    const auto d = documents().at(0);
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const auto& l) { return txt::starts_with(l, "Table"); }), 0);
    EXPECT_EQ(contient(d, "Serveur  : Marc"), options);
    EXPECT_EQ(g.tab_libelles_stat[3], "Marc");
  }
}

TEST_F(SpoolCuisine, ReceiptPrintsEveryLineKitchenDropsBlankAndOrderLines) {
  m_switchi::ecrit_switch(132, 1);
  const std::vector<std::string> fichier = {"#NOM#SAISIE DE COmmande 12#IMP#0#", "#COM#x#IMP#0#"};
  commande(fichier);
  imp_cuisine::imprime_spool_cuisine();
  const std::vector<Mark>& m = print::current().recorded();
  const auto saisie = std::find_if(m.begin(), m.end(), [](const Mark& k) { return k.text == "SAISIE DE COmmande 12"; });
  const auto x = std::find_if(m.begin(), m.end(), [](const Mark& k) { return k.text == " > x"; });
  ASSERT_TRUE(saisie != m.end() && x != m.end());
  // The second order line has no article name. On the receipt its empty line is still fed, so the
  // comment lands two line heights below the order line instead of one.
  EXPECT_NEAR(x->y1 - saisie->y1, 2 * (saisie->y2 - saisie->y1), 0.5) << "the blank article line takes its line";

  reglages_serie();
  m_switchi::ecrit_switch(112, 1);
  commande(fichier);
  imp_cuisine::imprime_spool_cuisine();
  // On the kitchen printer both the order line and the empty article line are gone: after the rule
  // comes only the comment, then the feed and the cut. The order text is recognised in spite of
  // its mixed case.
  EXPECT_EQ(com3.lit(), "\x1B\x40" + std::string(32, '-') + "\n > x\n\n\n\n\x1D\x56\x01\n");
}

// Of each 25 lines, one goes to group 1, one has no mark and 23 go to group 0: 100, 100 and 2300
// lines over the whole file.
TEST_F(SpoolCuisine, LargeFilesAndGroupsPrintEveryLine) {
  m_switchi::ecrit_switch(132, 1);
  std::vector<std::string> fichier;
  for (int i = 0; i < 2500; ++i)
    fichier.push_back("#NOM#Article " + std::to_string(i) + (i % 25 == 0 ? "#IMP#1#" : i % 25 == 1 ? "#" : "#IMP#0#"));
  commande(fichier);
  imp_cuisine::imprime_spool_cuisine();
  const auto d = documents();
  // 2300 lines for group 0 need two tickets of at most 2000 printed lines, each with its head.
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].front(), std::string(32, '-'));
  EXPECT_EQ(d[1].front(), std::string(32, '-'));
  // 2300 articles and one rule at the head of each of the two tickets make 2302 lines; group 1 has
  // 100 articles and one rule, so 101.
  EXPECT_EQ(d[0].size() + d[1].size(), 2302u);
  EXPECT_EQ(d[2].size(), 101u);
  EXPECT_EQ(d[2].back(), "Article 2475");
  // 2499 leaves 24 when divided by 25, so the last line of the file belongs to group 0 and must
  // close its second ticket.
  EXPECT_EQ(d[1].back(), "Article 2499");
  EXPECT_FALSE(reste_commande());
}

// A ticket that does not print keeps its lines due; groups already printed are not printed again.
TEST_F(SpoolCuisine, FailuresKeepWhatIsStillDue) {
  m_switchi::ecrit_switch(112, 1);
  // The port leads to a path in a folder that does not exist, so the printer cannot be opened and
  // no group gets printed.
  serial::set_device("COM5", program.file("absent/tty"));
  reglages_serie({{70, "   5"}});
  const std::string contenu = commande({ligne("Soupe", "#IMP#0#"), ligne("Tarte", "#IMP#1#IMP#2#")});
  EXPECT_THROW(imp_cuisine::imprime_spool_cuisine(), std::runtime_error);
  serial::set_device("COM5", "");
  // Nothing was printed, so the file keeps every mark and no copy is made.
  EXPECT_EQ(testsupport::read_all(program.file("ppvvco99.txt")), contenu);
  EXPECT_FALSE(std::filesystem::exists(program.file("prov.txt")));

  // The copy cannot be made: the printed groups lose their marks, the file waits.
  reglages_serie();
  // A folder under the name of the copy makes the copying fail after all the tickets are out.
  // Soupe has one mark and Tarte two, hence three tickets.
  std::filesystem::create_directory(program.file("prov.txt"));
  EXPECT_THROW(imp_cuisine::imprime_spool_cuisine(), std::runtime_error);
  const std::string imprime = com3.lit();
  EXPECT_EQ(std::count(imprime.begin(), imprime.end(), '\x1D'), 3) << "three tickets, three cuts";
  // A printed mark shrinks to a single "#". Lines stay in the file, but none is due any more.
  EXPECT_EQ(testsupport::read_all(program.file("ppvvco99.txt")),
            ligne("Soupe", "#") + "\r\n" + ligne("Tarte", "#") + "\r\n");
  std::filesystem::remove(program.file("prov.txt"));
  // With the folder gone, the next run finds no mark to print and only has to finish the copy and
  // remove the order file.
  imp_cuisine::imprime_spool_cuisine();
  EXPECT_EQ(com3.lit(50), "");
  EXPECT_FALSE(reste_commande());
  EXPECT_EQ(testsupport::read_all(program.file("prov.txt")), ligne("Soupe", "#") + "\r\n" + ligne("Tarte", "#") + "\r\n");
}

// A rewrite that meets a full disk (the file size limit of the process) leaves the order file as
// it was: every line still due is still there, whole.
TEST_F(SpoolCuisine, AFullDiskDuringTheRewriteKeepsTheWholeFile) {
  m_switchi::ecrit_switch(132, 1);
  std::vector<std::string> fichier;
  for (int i = 0; i < 400; ++i) fichier.push_back(ligne("Article " + std::to_string(i), i % 2 ? "#IMP#1#" : "#IMP#0#"));
  const std::string contenu = commande(fichier);
  // The file must be well above the 4096 bytes allowed below, or the rewrite would fit and the
  // test would prove nothing.
  ASSERT_GT(contenu.size(), 8192u);
  // The limit is set in a child process because it cannot be raised again once lowered for an
  // ordinary user, and the rest of the tests need to write freely. Ignoring SIGXFSZ turns the
  // write past the limit into an error instead of a kill. The child leaves through _exit so that
  // it never runs the cleanup of the parent's test.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    try {
      imp_cuisine::imprime_spool_cuisine();
    } catch (const std::exception&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut));
  // Status 1 means that the spool reported the failure by an exception; 0 would mean that it went
  // on as if all were written.
  EXPECT_EQ(WEXITSTATUS(statut), 1);
  EXPECT_EQ(testsupport::read_all(program.file("ppvvco99.txt")), contenu);
}

// The spool killed anywhere: the order file is gone (all printed) or whole, each line due once.
TEST_F(SpoolCuisine, AKillDuringTheSpoolLeavesTheFileWhole) {
  m_switchi::ecrit_switch(132, 1);
  std::vector<std::string> fichier;
  for (int i = 0; i < 400; ++i) fichier.push_back(ligne("Article " + std::to_string(i), i % 2 ? "#IMP#1#" : "#IMP#0#"));
  const auto prepare = [&] { commande(fichier); };
  const auto travail = [] { imp_cuisine::imprime_spool_cuisine(); };
  prepare();
  // This run goes to its end, as the next check confirms by the missing order file, and its length
  // gives the span in which the random kills fall.
  const long duree = testsupport::tue_pendant(travail, -1);
  ASSERT_FALSE(reste_commande());
  // A fixed seed repeats the same kill times on each run, and the trace shows it when a check
  // fails.
  const unsigned graine = 2053;
  SCOPED_TRACE("graine " + std::to_string(graine));
  const auto verifie = [&] {
    if (!std::filesystem::exists(program.file("ppvvco99.txt"))) return;
    const std::vector<std::string> lu = txt::split(testsupport::read_all(program.file("ppvvco99.txt")), "\r\n");
    // 400 lines each ended by CR LF split into 401 parts, the last one empty. A cut file would
    // give fewer parts or a last one with text. The contents are not compared, because marks
    // already printed may be gone.
    ASSERT_EQ(lu.size(), fichier.size() + 1);
    EXPECT_EQ(lu.back(), "");
  };
  testsupport::tue_au_hasard(40, graine, 0, duree, prepare, travail, verifie);
  // Besides the random moments, the spool is stopped at each write in turn. The count above zero
  // shows that such writes were really met.
  EXPECT_GT(testsupport::tue_a_chaque_ecriture(prepare, travail, [&](long) { verifie(); }), 0);
}

// --- The large-type head ---

class EnteteCuisine : public CuisineTest {
 protected:
  // The ticket format is a text of fixed width, so it is padded to 20 characters. Its first number
  // is the size of the title, here 8.
  void SetUp() override {
    CuisineTest::SetUp();
    cuisine_pdf();
    g.format_bon_cuisine = txt::pad_right("#I#8  :  1:1", 20);
  }
  // The rank goes down only when kind and text both match, so 0 is the first such mark and 1 the
  // second. When none is found the test fails, and a static empty mark is returned so that the
  // reference stays valid.
  static const Mark& marque(const std::string& t, int rang = 0) {
    for (const Mark& m : print::current().recorded())
      if (m.kind == Mark::Kind::text && m.text == t && rang-- == 0) return m;
    static const Mark rien;
    ADD_FAILURE() << "pas de texte « " << t << " »";
    return rien;
  }
  static std::vector<Mark> regles() {
    std::vector<Mark> r;
    for (const Mark& m : print::current().recorded())
      if (m.kind == Mark::Kind::line) r.push_back(m);
    return r;
  }
};

TEST_F(EnteteCuisine, NumberBlockOfAnOrderARecordedOrderOrATicket) {
  struct Cas {
    std::string numero;
    std::string commande;  // "" for a ticket
  };
  // The number's form decides the block: an order typed in has its number from column 40 on, a
  // recorded order starts with it and loses its zeros, so "000123" prints as 123, and a ticket
  // number prints whole on one line.
  for (const Cas& c : {Cas{txt::pad_right("Saisie de Commande", 39) + "12", "12"}, Cas{"000123 du 15/03/2026", "123"},
                       Cas{"05-03-2024 - N° : 00042", ""}}) {
    print::current().set_recording(true);
    imp_cuisine::imprime_bon_cuisine_graphique(" Cuisine ", "0", " ", c.numero, "Paul");
    // The position is read before end_doc() closes the document.
    const double y_fin = print::current().current_y();
    print::current().end_doc();
    const Mark& titre = marque("Cuisine");
    EXPECT_EQ(titre.size, 8);
    EXPECT_EQ(titre.y1, 0);
    // The title is centred on a width of 4000, with the free space cut to a whole number before it
    // is halved: a title 700.4 wide leaves 3299 and starts at 1649.5.
    EXPECT_NEAR(titre.x1, std::trunc(4000 - (titre.x2 - titre.x1)) / 2, 0.01);
    if (c.commande.empty()) {
      const Mark& t = marque("05/03 à 10:00       Ticket :" + c.numero);
      EXPECT_EQ(t.size, 14);
      EXPECT_EQ(t.x1, 0);
    } else {
      const Mark& l = marque("Commande N° :");
      const Mark& n = marque(c.commande);
      EXPECT_EQ(l.size, 14);
      EXPECT_EQ(n.size, 24);
      // The order number is set against the right edge at 4000, on the same top line as its
      // smaller label at the left.
      EXPECT_NEAR(n.x2, 4000, 0.01);
      EXPECT_EQ(n.y1, l.y1);
      EXPECT_EQ(l.y1, titre.y2 + 400);
    }
    // No table block (table 0, blank covers) and no server (switch 110 off): two rules only.
    const auto r = regles();
    ASSERT_EQ(r.size(), 2u) << c.numero;
    EXPECT_EQ(r[0].y1, titre.y2 + 200);
    for (const Mark& m : r) EXPECT_TRUE(m.x1 == 0 && m.x2 == 4000 && m.draw_width == 4);
    EXPECT_EQ(y_fin, r[1].y1 + 200);
  }
}

TEST_F(EnteteCuisine, TableCoversServerAndBlankLinesAtTheTop) {
  m_switchi::ecrit_switch(110, 1);
  g.format_bon_cuisine = txt::pad_right("#I#12 :3 1:1", 20);
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_size(12);
  // The height of a line is measured in Arial 12 before the head is drawn, as the 3 in the format
  // asks for three blank lines of that height above the title.
  const double x = p.text_height("X");
  imp_cuisine::imprime_bon_cuisine_graphique("Bar", "001", "1", "00001", "Serveur");
  const double x_fin = p.current_x(), y_fin = p.current_y();
  p.end_doc();
  EXPECT_NEAR(marque("Bar").y1, 3 * x, 0.01);
  const Mark& libelle = marque("N° Table: ");
  const Mark& nb = marque("Nb: ");
  const Mark& table = marque("001");
  const Mark& couverts = marque("1");
  EXPECT_EQ(libelle.x1, 0);
  EXPECT_EQ(nb.x1, 2700);
  EXPECT_EQ(nb.y1, libelle.y1);
  EXPECT_EQ(table.x1, 1500);
  EXPECT_EQ(couverts.x1, 3300);
  EXPECT_EQ(table.size, 24);
  EXPECT_EQ(couverts.size, 24);
  // The large figures start 100 higher than their labels of smaller type.
  EXPECT_EQ(table.y1, libelle.y1 - 100);
  const Mark& serveur = marque("Serveur : Serveur");
  EXPECT_EQ(serveur.size, 11);
  EXPECT_EQ(serveur.x1, 0);
  const auto r = regles();
  // Four rules this time: the two of the plain head, then one under the table block and one under
  // the server.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[2].y1, table.y2 + 100);
  EXPECT_EQ(serveur.y1, r[2].y1 + 100);
  EXPECT_EQ(r[3].y1, serveur.y2 + 100);
  // The head ends 200 below the last rule, which is itself 100 below the server line, hence 300.
  // The next text starts at the left edge.
  EXPECT_EQ(y_fin, serveur.y2 + 300);
  EXPECT_EQ(x_fin, 0);
}

// A kitchen ticket printed from an order file on the PDF printer as kitchen printer 1.
TEST_F(SpoolCuisine, PdfKitchenTicketShowsTableAndCoversInItsHead) {
  cuisines_pdf();
  m_switchi::ecrit_switch(111, 1);
  commande({"#NUM#05-03-2024 - N° : 00042#TAB#T012004#NOM#Soupe du jour#IMP#0#"});
  imp_cuisine::imprime_spool_cuisine();
  const std::string pdf_texte = last_pdf_text();
  for (const char* t : {"Cuisine", "N° Table:", "012", "Nb:", "004", "Soupe du jour"})
    EXPECT_NE(pdf_texte.find(t), std::string::npos) << t << "\n" << pdf_texte;
  // On a page printer the table and covers show in the large head, so the one-line text used on
  // receipts must not be printed as well.
  EXPECT_EQ(pdf_texte.find("Couvert(s)"), std::string::npos) << "the table line became the head";
  // The ticket as a picture, kept in the build folder for the eye.
  if (const char* bin = std::getenv("CAISSE_BIN_DIR"))
    testsupport::output_of({"pdftoppm", "-png", "-r", "150", "-singlefile", print::current().output_file(),
                            std::string(bin) + "/../bon_cuisine"});
}

}  // namespace
