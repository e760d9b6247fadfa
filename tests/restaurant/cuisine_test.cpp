// The table plan's kitchen panel: the dishes of a table's ticket, their statuses and comments,
// the kitchen ticket on the receipt, serial and page printers (and their failures), and the
// marks written back into the table's ticket over what other posts changed meanwhile.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "tests/peripherals/fixture.h"
#include "tests/restaurant/plan_fixture.h"
#include "tests/support/tempdir.h"
#include "till/restaurant/cuisine_table.h"
#include "till/restaurant/plant.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

const std::string kRegle(32, '-');
// A ticket line the panel rewrites ends with these 100 blanks, while an untouched line keeps its
// exact bytes. Comparing the whole file therefore also shows which lines were rewritten.
const std::string kBlancs(100, ' ');

// The ticket of table 12: a steak, a drink already sent, a tart with its comment and a tag after it.
const std::string kSteak = txt::pad_right("Entrecôte grillée", 20) + "+   36.00 A #Q2.00 #RENTRE";
// #X marks a dish already sent, which the panel shows as status 2.
const std::string kCoca = txt::pad_right("Coca", 20) + "+    3.00 B #Q1.00 #RCOCA #X ";
// A comment runs from #K to the bar. The #P1 behind it has to survive when the comment is
// replaced.
const std::string kTarte = txt::pad_right("Tarte maison", 20) + "+    6.00 A #Q1.00 #RTARTE #KSans sucre| #P1";
// Only the three lines with #Q become dishes, so grid rows 1 to 3 are entries 2 to 4 here.
const std::vector<std::string> kTicket = {"#numti:15-03-2026 - N° : 00042", "#mmres:#N0124 ", kSteak, kCoca, kTarte,
                                          "#total:45.00"};

// Drives the plan's kitchen panel on the ticket file of table 12 and checks both ends: what each
// printer route receives and what Fin writes back to the file. Choices, comments and sent statuses
// stay in the panel until bouton(9), so a test that looks at the file has to press it first, and
// one that wants the file read again calls ouvre() after it.
class PanneauCuisine : public ::testing::Test {
 protected:
  // The clock stands at 15 March 2026, 14:05, the time printed in the heading of the kitchen
  // tickets.
  lignes::Dossier d{{{2026, 3, 15}, 14, 5, 0}};
  ui::HeadlessScope host;
  testsupport::TempDir pdf;
  std::vector<std::string> messages;
  std::vector<std::string> saisies;  // typed into the next entry questions; "\x1b" cancels
  // The answer to the yes/no questions, as the Windows message box codes: 6 is yes, 7 is no.
  int reponse = 6;
  std::vector<std::string> rendues;  // printers made current
  std::vector<std::string> imprime;  // the receipt printer's last document
  plant& p = ui::the<plant>();

  void SetUp() override {
    print::ensure_application();
    // The answer is passed by address and the entries are taken when asked for, so both can be
    // changed in the middle of a test. Once the queue is used up, an entry question gets an empty
    // text.
    repond_messages(*host, messages, [this] {
      const std::string s = saisies.empty() ? "" : saisies.front();
      if (!saisies.empty()) saisies.erase(saisies.begin());
      return s;
    }, &reponse);
    // The lines as sent to the on-screen receipt printer.
    host->respond("ticv", [this](ui::Driver& v) {
      const ui::ListBox& envoyees = ressources().listvirt;
      // Only the last document is kept. A test that expects nothing to be printed has to clear the
      // list itself first.
      imprime.clear();
      for (int i = 0; i < envoyees.list_count(); ++i) imprime.push_back(envoyees.list(i));
      v.click("Image1");
    }, -1);
    g.ticket_virtuelle = -1;
    print::set_pdf_folder(pdf.path());
    print::select(print::kPdfPrinter);
    // The printer roles are positions in this list: 0 is "Caisse", 1 is the PDF printer, and -1
    // means no printer for the role.
    g.liste_imprimantes = {"Caisse", print::kPdfPrinter};
    g.nb_imprimantes = 2;
    g.imprimante_redir_1 = 0;
    choix_printer::plateforme() = {[] { return std::vector<std::string>{"Caisse", print::kPdfPrinter}; },
                                   [] { return std::string(); },
                                   [this](const std::string& nom) {
                                     rendues.push_back(nom);
                                     // Each request is recorded, but only the PDF printer is
                                     // really selected; "Caisse" is just a name in the list.
                                     if (nom == print::kPdfPrinter) print::select(nom);
                                     return true;
                                   }};
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    ASSERT_TRUE(enr_index_cle{}.write(X_CAIS_22::fichier_index(), 1));
    bool cree = false;
    // Only the steak's reference gets an article. Those of the drink and the tart stay unknown, so
    // their names have to come from the ticket line.
    ASSERT_GT(GES_ART::trouve_ou_cree_article("ENTRE", cree, [](enr_article& a) { a.designation = "Entrecôte grillée"; }),
              0);
    ecrit_plan_tables({"\n07", "12"});
    // The ticket has to be on disk before ouvre(), which opens the panel on it.
    ecrit_table(kTicket);
    p.load_form();
    ouvre();
  }
  void TearDown() override {
    // The form is one shared object, so it is unloaded to give the next test a fresh load.
    if (p.loaded()) p.unload();
    plan_mod::fichier_plan_salle().close();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    // The printer functions set up above capture this fixture and would outlive it if they were
    // left in place.
    choix_printer::plateforme_reelle();
    print::current().set_recording(false);
    print::set_pdf_folder(pdf.path());
    ressources().MSCuisine.set_port_open(false);
  }
  // Also plays another post: called while the panel is open, it replaces the ticket behind the
  // panel's back.
  void ecrit_table(const std::vector<std::string>& l) { write_all(d.fichier("W_AT_012.xxx"), lignes_crlf(l)); }
  static std::string lignes_crlf(const std::vector<std::string>& l) {
    // The file holds Windows-1252 text, one byte for an accented letter, while the strings of the
    // tests are UTF-8.
    std::string s;
    for (const std::string& x : l) s += cp1252::encode(x) + "\r\n";
    return s;
  }
  std::string fichier_table() const { return read_all(d.fichier("W_AT_012.xxx")); }
  // bouton(1) followed by a click on the table opens the panel. It serves for the first opening
  // and for each reopening after Fin.
  void ouvre() {
    p.bouton(1);
    p.clic_table("12");
    ASSERT_TRUE(p.panneau_cuisine());
  }
  // 0 is not chosen, 1 is chosen for the next ticket, 2 is already sent.
  int statut(int rang) const { return p.statut_plat(rang); }
  // The serial kitchen printer on COM3 without init nor cut, its margin in record 19.
  void reglages_serie(const std::string& marge = "") {
    // The settings file is 100 records of 20 bytes numbered from 1, so record 70, the port, starts
    // at byte 69 * 20 = 1380. Records that are not set stay blank.
    std::string octets(100 * 20, ' ');
    for (auto [n, v] : std::initializer_list<std::pair<int, std::string>>{
             {1, "#INIT#"}, {70, "   3"}, {99, "9600,n,8,1"}, {19, marge}})
      octets.replace(size_t(n - 1) * 20, 20, txt::pad_right(v, 20));
    write_all(d.programme.file("w_imprc5.wdo"), octets);
  }
  // Keeps the drawn texts in printing order and skips the other kinds of drawing.
  static std::vector<std::string> textes_imprimes() {
    std::vector<std::string> v;
    for (const print::Drawn& x : print::current().recorded())
      if (x.kind == print::Drawn::Kind::text) v.push_back(x.text);
    return v;
  }
};

TEST_F(PanneauCuisine, TheDishesTheirStatusesAndTheirComments) {
  EXPECT_EQ(p.g2.text_matrix(1, 0), "Entrecôte grillée");
  EXPECT_EQ(p.g2.text_matrix(2, 0), " " + txt::left(kCoca, 20)) << "an unknown reference shows the short name";
  EXPECT_EQ(p.g2.text_matrix(3, 1), "Sans sucre");
  EXPECT_EQ(p.g2.text_matrix(1, 2), "2");
  EXPECT_EQ(p.g2.text_matrix(4, 0), "") << "only the lines holding #Q are dishes";
  // The drink starts at 2 because of the #X in its line.
  EXPECT_EQ((std::vector<int>{statut(1), statut(2), statut(3)}), (std::vector<int>{0, 2, 0}));

  p.bouton(12);  // "Tous" leaves the dish already sent
  EXPECT_EQ((std::vector<int>{statut(1), statut(2), statut(3)}), (std::vector<int>{1, 2, 1}));
  reponse = 7;
  // Column 3 holds the status. Clicking a sent dish asks first, and a no leaves it at 2.
  p.g2_Click(2, 3);
  EXPECT_EQ(messages.back(), "ON|Attention cet article a déja été envoyé en cuisine voulez vous le relancer ?");
  EXPECT_EQ(statut(2), 2);
  reponse = 6;
  p.g2_Click(2, 3);
  EXPECT_EQ(statut(2), 1);
  // Without a question, a click on a chosen dish takes the choice back.
  p.g2_Click(1, 3);
  EXPECT_EQ(statut(1), 0);
  p.g2_Click(5, 3);  // no dish there
  EXPECT_EQ(statut(5), 0);

  reponse = 7;
  p.bouton(11);
  EXPECT_EQ(messages.back(), "ON|Confirmez la remise à zéro de la liste ?");
  EXPECT_EQ(statut(3), 1);
  reponse = 6;
  p.bouton(11);
  // The confirmed reset also clears the drink's sent status in the panel, which is why the next
  // click on it goes straight to 1.
  EXPECT_EQ((std::vector<int>{statut(1), statut(2), statut(3)}), (std::vector<int>{0, 0, 0}));
  p.g2_Click(2, 3);
  EXPECT_EQ(statut(2), 1) << "after Aucun a sent dish is chosen without the question";
  p.bouton(9);
  EXPECT_EQ(fichier_table(), lignes_crlf(kTicket)) << "choosing alone writes nothing";

  // Comments: typed, left empty, cancelled.
  ouvre();
  messages.clear();
  // One entry for each of the four clicks on column 1 below: the first is trimmed and kept, the
  // blank one and the cancelled one leave the tart's comment as it was, and the last replaces it.
  saisies = {"  Saignante*Frites ", "   ", "\x1b", "Bleu"};
  p.g2_Click(1, 1);
  EXPECT_EQ(messages.back(), "Commentaire|");
  EXPECT_EQ(p.g2.text_matrix(1, 1), "Saignante*Frites");
  EXPECT_EQ(p.detail.caption(), "2 x Entrecôte grillée  36.00") << "what was rung, not the line's tags";
  p.g2_Click(3, 1);
  EXPECT_EQ(messages.back(), "Commentaire|Sans sucre");
  p.g2_Click(3, 1);
  EXPECT_EQ(p.g2.text_matrix(3, 1), "Sans sucre");
  p.g2_Click(3, 1);
  EXPECT_EQ(p.g2.text_matrix(3, 1), "Bleu");
  p.bouton(9);
  // The tart's old comment is cut out where it stood, leaving the two spaces around it, and the
  // new one goes to the end behind #P1. The drink was not touched, so it gets no blanks.
  const std::vector<std::string> attendu = {
      kTicket[0], kTicket[1], kSteak + " #KSaignante*Frites|" + kBlancs, kCoca,
      txt::pad_right("Tarte maison", 20) + "+    6.00 A #Q1.00 #RTARTE  #P1 #KBleu|" + kBlancs, kTicket[5]};
  EXPECT_EQ(fichier_table(), lignes_crlf(attendu));
  EXPECT_FALSE(std::filesystem::exists(d.fichier("W_AT_012.xxx.00.rap")));
}

// Parameter 2033 off and no kitchen role: the receipt printer, its margin; a dish sent is marked
// once, and sending it again adds no second mark.
TEST_F(PanneauCuisine, TheReceiptPrinterRouteMarksTheDishesSent) {
  // The star separates the parts of a comment: it stays in the ticket line but prints as two
  // lines.
  saisies = {"Saignante*Frites"};
  p.g2_Click(1, 1);
  p.g2_Click(1, 3);
  p.bouton(10);
  const std::vector<std::string> ticket = {" ",
                                           kRegle,
                                           " Ticket   C U I S I N E   14:05",
                                           kRegle,
                                           " Table: 012 Nb de Couverts: 4 ",
                                           kRegle,
                                           "2  - Entrecôte grillée",
                                           "   Saignante",
                                           "   Frites"};
  EXPECT_EQ(imprime, ticket);
  EXPECT_EQ(statut(1), 2);
  p.bouton(9);
  // The mark follows the comment directly and the 100 blanks come once, at the very end: blanks
  // already added for the comment must not pile up in front of #X.
  const std::string marquee = kSteak + " #KSaignante*Frites| #X" + kBlancs;
  EXPECT_NE(fichier_table().find(cp1252::encode(marquee) + "\r\n"), std::string::npos);

  ouvre();
  EXPECT_EQ(statut(1), 2);
  // The steak is at 2 again after reopening, so this click raises the question; the yes set by
  // default makes it 1 and lets it be sent a second time.
  p.g2_Click(1, 3);
  p.bouton(10);
  p.bouton(9);
  EXPECT_NE(fichier_table().find(cp1252::encode(marquee) + "\r\n"), std::string::npos);
  int marques = 0;
  for (size_t i = fichier_table().find("#X"); i != std::string::npos; i = fichier_table().find("#X", i + 1)) ++marques;
  EXPECT_EQ(marques, 2) << "the drink's and the steak's";

  // Nothing chosen: no empty order ticket, the waiter is told how to choose the dishes.
  ouvre();
  g.marge_ticket = 2;
  // Emptied so that the tickets printed above cannot pass for a new one.
  imprime.clear();
  p.bouton(10);
  EXPECT_TRUE(imprime.empty());
  EXPECT_EQ(messages.back(), cuisine_table::aucun_plat);
}

TEST_F(PanneauCuisine, TheSerialKitchenPrinterRoute) {
  // With no kitchen role set, this parameter sends the ticket to the serial printer instead of the
  // receipt printer.
  CAIS_INI::ecrit_parametre(2033, "1");
  g.durees_attente[1] = 1500;
  std::vector<std::pair<std::string, int>> notices;
  // The waiting notice is closed at once, after noting its text and duration, so the test does not
  // sit through the 1500.
  host->respond("temposer", [&](ui::Driver& t) {
    notices.emplace_back(g.popup_texte, g.popup_duree);
    t.form().unload();
  });
  reglages_serie();
  {
    // The port exists only inside this block. Its end is what makes the later opening fail.
    LigneSerie com3{"COM3"};
    saisies = {"Saignante*Frites"};
    p.g2_Click(1, 1);
    p.g2_Click(1, 3);
    p.bouton(10);
    // The serial ticket ends its lines with a bare line feed, and each dish is followed by a line
    // of three blanks, which the receipt route leaves out.
    std::string attendu = " \n";
    for (const std::string& l : {kRegle, std::string(" Ticket   C U I S I N E   14:05"), kRegle,
                                  std::string(" Table: 012 Nb de Couverts: 4 "), kRegle,
                                  std::string("2  - Entrecôte grillée"), std::string("   Saignante"),
                                  std::string("   Frites"), std::string("   ")})
      attendu += cp1252::encode(l) + "\n";
    EXPECT_EQ(com3.lit(), attendu);
  }
  EXPECT_EQ(notices, (std::vector<std::pair<std::string, int>>{{"Cuisine", 1500}}));
  EXPECT_EQ(statut(1), 2);

  // The port does not open: told, the dish stays chosen and unmarked, nothing is written.
  p.bouton(9);
  // Read after Fin, so it already holds the steak's mark; the failed sending must add nothing to
  // it.
  const std::string avant = fichier_table();
  ouvre();
  p.g2_Click(3, 3);
  p.bouton(10);
  EXPECT_EQ(messages.back(), "Erreur sur l'imprimante cuisine !");
  // Still chosen, so the same dish can be sent again without another click.
  EXPECT_EQ(statut(3), 1);
  p.bouton(9);
  EXPECT_EQ(fichier_table(), avant);
}

TEST_F(PanneauCuisine, ThePagePrinterOfAKitchenRole) {
  // Still switched on here, to show that a kitchen role takes precedence over the serial printer.
  CAIS_INI::ecrit_parametre(2033, "1");
  struct Cas {
    const char* nom;
    int role_1, role_2;
    std::vector<std::string> rendues;
  } cas[] = {
      {"premier role", 1, -1, {print::kPdfPrinter, "Caisse"}},
      {"second role seul: l'imprimante courante", -1, 1, {"Caisse"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    g.imprimante_redir_4 = c.role_1;
    g.imprimante_redir_9 = c.role_2;
    // The second case prints on whichever printer is current, so the PDF printer has to be
    // selected first. With a first role, that printer is made current for the ticket and "Caisse"
    // afterwards.
    print::select(print::kPdfPrinter);
    print::current().set_recording(true);
    rendues.clear();
    ouvre();
    // On the second pass the tart is already marked as sent; the question is answered yes, so it
    // is chosen and printed again with the same text.
    p.g2_Click(3, 3);
    p.bouton(10);
    EXPECT_EQ(rendues, c.rendues);
    EXPECT_EQ(textes_imprimes(), (std::vector<std::string>{kRegle, " Ticket   C U I S I N E   14:05", kRegle,
                                                            " Table: 012 Nb de Couverts: 4 ", kRegle,
                                                            "1  -  " + txt::pad_right("Tarte maison", 20),
                                                            "   Sans sucre", "   ", "."}));
    ASSERT_FALSE(print::current().recorded().empty());
    EXPECT_EQ(print::current().recorded().front().font, "Courier New");
    EXPECT_EQ(statut(3), 2);
    p.bouton(9);
  }
  // The document cannot be written: told, nothing marked.
  ouvre();
  p.g2_Click(1, 3);
  // The folder does not exist, so the PDF cannot be created. The second role is still set from the
  // last case, which keeps the ticket on the page route.
  print::set_pdf_folder("/proc/dossier-absent/");
  p.bouton(10);
  EXPECT_EQ(messages.back(), "Erreur sur l'imprimante cuisine !");
  EXPECT_EQ(statut(1), 1);
}

// "Fin" takes the ticket as it is now: what another post added stays, a line it changed is told,
// a table recalled meanwhile is not brought back.
TEST_F(PanneauCuisine, FinCarriesTheMarksOverOtherPostsChanges) {
  p.g2_Click(1, 3);
  p.g2_Click(3, 3);
  p.bouton(10);
  // The other post adds a coffee, changes the total and adds a comment to the tart, but leaves the
  // steak's line as the panel read it.
  const std::string autre = txt::pad_right("Café", 20) + "+    2.00 B #Q1.00 #RCAFE";
  const std::string tarte_changee = kTarte + " #KSans sucre|";
  ecrit_table({kTicket[0], kTicket[1], kSteak, kCoca, tarte_changee, autre, "#total:47.00"});
  messages.clear();
  p.bouton(9);
  // A mark is written only where the line is still the one that was read: the steak gets its #X,
  // the tart stays as the other post left it and is named in the message, and the coffee and the
  // new total are kept.
  EXPECT_EQ(fichier_table(), lignes_crlf({kTicket[0], kTicket[1], kSteak + " #X" + kBlancs, kCoca, tarte_changee, autre,
                                          "#total:47.00"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Tarte maison"), std::string::npos) << messages[0];

  ouvre();
  p.g2_Click(3, 3);
  p.bouton(10);
  // Removing the file stands for the table being recalled between the sending and Fin. Writing the
  // ticket again would bring the table back, so the waiter is only told that the marks could not
  // be noted.
  std::filesystem::remove(d.fichier("W_AT_012.xxx"));
  messages.clear();
  p.bouton(9);
  EXPECT_FALSE(std::filesystem::exists(d.fichier("W_AT_012.xxx")));
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("n'ont pas pu être notés"), std::string::npos) << messages.back();
}

// Checks the text functions without the form. A dish line is the quantity on three characters, "-
// " and the name, cut at the 32 characters of the ticket: "1250" gives "125", and 27 characters
// are left for the name. The page and serial routes add a line of three blanks after the dish.
TEST(CuisineTable, DishLinesAndComments) {
  struct Cas {
    std::string quantite, nom, commentaire;
    cuisine_table::Route route;
    std::vector<std::string> lignes;
  } cas[] = {
      {"2", "Entrecôte grillée", "Saignante*Frites", cuisine_table::Route::ticket,
       {"2  - Entrecôte grillée", "   Saignante", "   Frites"}},
      {"2", "Entrecôte grillée", "", cuisine_table::Route::ticket, {"2  - Entrecôte grillée"}},
      {"2", "Entrecôte grillée", "Saignante*Frites", cuisine_table::Route::page,
       {"2  - Entrecôte grillée", "   Saignante", "   Frites", "   "}},
      {"2", "Entrecôte grillée", "", cuisine_table::Route::serie, {"2  - Entrecôte grillée", "   "}},
      {"1250", " Plateau de fruits de mer royal", "", cuisine_table::Route::page,
       {"125-  Plateau de fruits de mer r", "   "}},
  };
  for (const Cas& c : cas) {
    cuisine_table::Plat p;
    p.quantite = c.quantite;
    p.nom = c.nom;
    p.commentaire = c.commentaire;
    EXPECT_EQ(cuisine_table::lignes_plat(p, "", c.route), c.lignes) << c.nom << c.commentaire;
  }
  // A line that already has its mark comes back unchanged, without even the closing blanks.
  EXPECT_EQ(cuisine_table::marquee_envoyee(" A #Q1 #X "), " A #Q1 #X ");
  // A comment with no closing bar runs to the end of the line and is replaced whole.
  EXPECT_EQ(cuisine_table::avec_commentaire("A #Q1 #Kvieux", "neuf"), "A #Q1 #Kneuf|" + kBlancs);
  EXPECT_EQ(cuisine_table::avec_commentaire("A #Q1 #Kvieux", " "), "A #Q1 #Kvieux");
}

}  // namespace
