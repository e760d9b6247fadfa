// The text receipt: copies and their counter, the layout and margin, the rules of ticket lines,
// totals and payments, the blocks after the lines, the barcode on a serial printer, and a
// receipt cut short by a failure.
#include <algorithm>
#include <functional>
#include <map>

#include "common/documents/GESENTE.h"
#include "common/documents/GES_FACT.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/icc.h"
#include "platform/print/printer.h"
#include "tests/receipt/fixture.h"
#include "till/payment/Form14.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

const std::string tirets(32, '-');
const std::string date_ligne = "15-03-2026  -  14:05  N°: 000042";

std::string total_double(const std::string& montant) {
  const auto& s = g.ticket_sequences_style;
  return std::string("\x1b!\x20", 3) + "Total " + s[0] + montant + " €" + s[1] + std::string("\x1b!\x00", 3);
}

// The lines printed for the ticket list: after the date line's separator, up to the blank line.
std::vector<std::string> corps(const std::vector<std::string>& r) {
  auto d = std::find(r.begin(), r.end(), date_ligne);
  if (d == r.end() || d + 1 == r.end()) return {};
  auto fin = std::find(d + 2, r.end(), "");
  return {d + 2, fin};
}

bool contient_suite(const std::vector<std::string>& r, const std::vector<std::string>& suite) {
  return std::search(r.begin(), r.end(), suite.begin(), suite.end()) != r.end();
}

TEST(Copies, FromParameter18) {
  const std::map<std::string, int> cas = {{"#T#3", 3}, {"#T#0", 1}, {"", 1}, {"#T#9", 9}, {"#T#12", 1}, {"3", 1}};
  for (const auto& [p, n] : cas) EXPECT_EQ(recu_texte::nombre_copies(p), n) << p;
}

TEST_F(RecuTest, ThreeIdenticalCopiesEachCountedSealKept) {
  ecrit_ticket();
  const std::string sceau = complement().sceau;
  CAIS_INI::ecrit_parametre(18, "#T#3");
  const std::vector<std::string> r = imprime({article("Pain", "1.20"), ligne_total("1.20", "ESP")});
  const std::vector<std::string> une = {
      tirets,
      date_ligne,
      tirets,
      "Pain                 +    1.20 A",
      total_double("    1.20"),
      "Réglé par :  ESP ",
      "",
      tirets,
      "",
      tirets,
      "Clé : 2 - " + txt::pad_right(sceau, 27),
      tirets,
  };
  std::vector<std::string> attendu;
  for (int i = 0; i < 3; ++i) attendu.insert(attendu.end(), une.begin(), une.end());
  EXPECT_EQ(r, attendu);
  EXPECT_EQ(complement().nombre_impressions, 3);
  EXPECT_EQ(complement().sceau, sceau);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());

  // One copy without "#T#"; a margin of 5 goes before every line, the double-width total too.
  CAIS_INI::ecrit_parametre(18, "");
  g.marge_ticket = 5;
  const std::vector<std::string> m = imprime({article("Pain", "1.20"), ligne_total("1.20", "ESP")});
  ASSERT_EQ(m.size(), une.size());
  for (size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m[i], "     " + une[i]) << i;
  EXPECT_EQ(complement().nombre_impressions, 4);
}

TEST_F(RecuTest, EmptyListStillPrintsHeaderDateKeyAndFooter) {
  ecrit_ticket();
  CAIS_INI::ecrit_parametre(300, "Boulangerie");
  CAIS_INI::ecrit_parametre(320, "Merci");
  const std::vector<std::string> r = imprime({});
  ASSERT_EQ(r.size(), 13u);
  EXPECT_EQ(r[0], std::string(12, ' ') + "Boulangerie");
  EXPECT_EQ(r[2], date_ligne);
  EXPECT_EQ(txt::left(r[8], 10), "Clé : 2 - ");
  EXPECT_EQ(r[10], std::string(32, '*'));
  EXPECT_EQ(r[11], std::string(14, ' ') + "Merci");
}

TEST_F(RecuTest, TicketLineRules) {
  ecrit_ticket();
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    std::vector<int> switches;
    std::vector<std::string> attendues;
  } cas[] = {
      {"tirets", {tirets}, {}, {tirets}},
      {"offert", {article("Eau", "0.00")}, {135}, {txt::pad_right("Eau", 20) + "  (Offert)  "}},
      {"sans offert", {article("Eau", "0.00")}, {}, {"Eau                  +    0.00 A"}},
      {"noimp", {"~A~Exonération~ Détail -NOIMP-"}, {66}, {}},
      {"commentaires",
       {article("Café", "2.00", "~A~?P?(1.00 x 2)~ ~P~Bien chaud~")},
       {},
       {"(1.00 x 2)", "Café                 +    2.00 A", "Bien chaud"}},
      {"signe moins", {colonnes("Remise", "-", "0.50", "A")}, {}, {"Remise               -    0.50 A"}},
      {"détail inversé", {"(1.25 x 2)"}, {83}, {txt::pad_right("(2 x 1.25)", 32)}},
      {"composants",
       {txt::pad_right("Frites", 40) + "\\&1.50|", txt::pad_right("Sel", 40) + "\\&|", "(1.25 x 2)"},
       {89},
       {txt::pad_right("Frites", 20) + "      1.50 €"}},
      {"jamais", {"/\\ caché", "   "}, {}, {}},
  };
  for (const Cas& c : cas) {
    for (int s : c.switches) m_switchi::ecrit_switch(s, 1);
    EXPECT_EQ(corps(imprime(c.lignes)), c.attendues) << c.nom;
    for (int s : c.switches) m_switchi::ecrit_switch(s, 0);
  }
  // Parameter 688: the currency's first character in column 32.
  g.valeur_param_688 = 1;
  EXPECT_EQ(corps(imprime({article("Pain", "1.20")})), std::vector<std::string>{"Pain                 +    1.20 €"});
}

// A name longer than the name column prints whole above its amounts, from the article file; an
// article renamed or deleted since leaves the line's own 20 characters.
TEST_F(RecuTest, TheArticlesWholeNamePrintsAboveItsAmounts) {
  ecrit_ticket();
  const int32_t n = article_nomme("LIQ1000", "Liquide vaisselle 1000 ml");
  const std::vector<std::string> lignes = {lignes::article("Liquide vaisselle 10", "3.50", "A", "LIQ1000"),
                                           lignes::article("Pain", "1.20", "A", "LIQ1000")};
  const std::string pain = "Pain                 +    1.20 A";
  struct Cas {
    const char* nom;
    std::vector<std::string> attendues;
  } cas[] = {
      {"Liquide vaisselle 1000 ml", {"Liquide vaisselle 1000 ml", std::string(20, ' ') + " +    3.50 A", pain}},
      {"Lessive 2 kg", {"Liquide vaisselle 10 +    3.50 A", pain}},
      {"(NUL)Liquide vaisselle 1000 ml", {"Liquide vaisselle 10 +    3.50 A", pain}},
  };
  for (const Cas& c : cas) {
    renomme_article(n, c.nom);
    g.article_trouve = 77;
    EXPECT_EQ(corps(imprime(lignes)), c.attendues) << c.nom;
    EXPECT_EQ(g.article_trouve, 77) << "the sale's look-up is left as it stood";
  }
}

TEST_F(RecuTest, TotalAndPayments) {
  for (int n = 1; n <= 3; ++n) mm_ficajo::ajoute_annexe_reglement("Caisse", n, n == 3 ? "CHQ7.00|ESP5.00|" : "x");
  struct Cas {
    const char* nom;
    std::string code, detail;
    int switch_44;
    std::vector<std::string> attendues;
  } cas[] = {
      {"un mode", "ESP", "ESP", 0, {total_double("   12.00"), "Réglé par :  ESP "}},
      {"switch 44", "ESP", "ESP", 1, {"Total TTC à régler   " + g.ticket_sequences_style[0] + "+   12.00 €" +
                                      g.ticket_sequences_style[1], "Réglé par :  ESP "}},
      {"plusieurs modes", "#M#", "ESP20.00|CB 30.00|ESP-5.00|", 0,
       {total_double("   12.00"), tirets, "     20.00 réglé en ESP", "     30.00 réglé en CB ",
        "      5.00 à rendre en en ESP"}},
      {"annexe", "#M#", mm_ficajo::lien_annexe(3), 0,
       {total_double("   12.00"), tirets, "      7.00 réglé en CHQ", "      5.00 réglé en ESP"}},
  };
  for (const Cas& c : cas) {
    ecrit_ticket(c.code, c.detail);
    m_switchi::ecrit_switch(44, c.switch_44);
    EXPECT_EQ(corps(imprime({ligne_total("12.00", c.code)})), c.attendues) << c.nom;
  }
}

TEST_F(RecuTest, BlocksAroundAndAfterTheLines) {
  ecrit_ticket("ESP", "ESP", "~X=CAG~2.50|10.00 ~X=PTS~120/15");
  for (int s : {7, 15, 49, 152, 198, 137, 138}) m_switchi::ecrit_switch(s, 1);
  CAIS_INI::ecrit_parametre(210, "Marie");
  g.vendeur_ticket = "01";
  g.table_courante = "#N012 4";
  g.rang_client_ticket = 1;
  g.fiche_client.zone_compte = txt::pad_right("50", 126);
  g.nouveau_total_points = "135";
  g.bloc_livraison = "Dupont|1 rue Haute||";
  g.nb_taux_presents = 2;
  g.taux_presents[1] = 20;
  g.cumul_tva_base[1] = 10;
  g.cumul_tva_taxe[1] = 2;
  g.taux_presents[2] = 5.5;  // base 0: no line
  const std::vector<std::string> r = imprime({article("Pain", "1.20"), article("Eau", "0.00")});
  EXPECT_TRUE(contient_suite(r, {tirets, txt::pad_right("Dupont", 32), txt::pad_right("1 rue Haute", 32), tirets,
                                 date_ligne, tirets, "Code : 01-Marie", "Table N° : 012  /  4  couvert(s)", tirets}));
  EXPECT_TRUE(contient_suite(r, {"", tirets, "HT:   10.00 (20.00%) Tva:   2.00", "",
                                 "Nb d'articles vendus        2.00", "Nb d'articles facturés      1.00", tirets,
                                 "Compte débiteur :       -50.00 €", tirets, "Report Cagnotte.......     10.00",
                                 "Montant acquis........      2.50", "Nouvelle Cagnotte.....     12.50", tirets,
                                 "Nb de Points acquis : 15", "Nb total de Points  : 135", tirets}));
  EXPECT_EQ(g.bloc_livraison, "");
  EXPECT_EQ(g.nouveau_total_points, "");
}

// A ticket put on the customer's account, or settling it, names the customer and gives the
// balance on its receipt and its reprint, switches 39 and 152 off; a ticket paid otherwise does
// not.
TEST_F(RecuTest, ATicketOnTheCustomersAccountNamesTheCustomerAndItsBalance) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche c;
  c.nom = "Martin Alice";
  c.zone_compte = "25";
  ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 3));
  struct Cas {
    std::string code;
    bool nomme;
  } cas[] = {{"CRE", true}, {"RCR", true}, {"ESP", false}};
  int32_t numero = 50;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.code);
    LigneJournal t = total(numero, k.code, 1.2);
    t.l.quantite = 2;
    const long n = ecrit_journal({vente(numero, "Pain", "A", 1.2), t});
    ASSERT_GT(n, 0);
    g.numero_ticket = numero;
    g.derniere_ligne_journal = static_cast<int32_t>(n);
    g.ligne_journal = enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1);
    g.rang_client_ticket = 2;
    g.fiche_client = c;
    const auto nomme = [](const std::vector<std::string>& recu) {
      return std::any_of(recu.begin(), recu.end(),
                         [](const std::string& l) { return txt::starts_with(l, "Martin Alice"); });
    };
    const size_t debut = lignes_recues().size();
    const std::vector<std::string> tout = imprime({article("Pain", "1.20")});
    const std::vector<std::string> recu(tout.begin() + static_cast<long>(debut), tout.end());
    EXPECT_EQ(nomme(recu), k.nomme);
    EXPECT_EQ(std::find(recu.begin(), recu.end(), "Compte débiteur :       -25.00 €") != recu.end(), k.nomme);
    const size_t avant = lignes_recues().size();
    g.date_document = g.ligne_journal.date;
    g.num_ticket_document = numero++;
    GES_FACT::imprime_ticket();
    const std::vector<std::string> toutes = lignes_recues();
    EXPECT_EQ(nomme(std::vector<std::string>(toutes.begin() + static_cast<long>(avant), toutes.end())), k.nomme)
        << "réimpression";
  }
  g.rang_client_ticket = 0;
}

// A serial printer on "COM3", read through a pseudo-terminal.
class RecuSerie : public RecuTest {
 protected:
  LigneSerie com3{"COM3"};
  void SetUp() override {
    RecuTest::SetUp();
    for (auto& [n, v] : std::map<int, std::string>{{27, "027:064:   :   :   :"}, {70, "01 03"}, {99, "9600,n,8,1"}, {24, "029:086:001:   :   :"}, {84, "1"}})
      CAIS_INI::ecrit_parametre(n, v);
    TIROIR::charge_parametres_peripheriques();
    ASSERT_EQ(ges_usb::canal(), ges_usb::Canal::serie);
  }
};

TEST_F(RecuSerie, Ean13OfTheJournalLine) {
  ecrit_ticket();
  m_switchi::ecrit_switch(161, 1);
  CAIS_INI::ecrit_parametre(1983, "#I#2040");
  recu_texte::imprime({article("Pain", "1.20")});
  const std::string code = "2040000000028";
  const std::string recu = com3.lit();
  EXPECT_EQ(bulle(), "");
  EXPECT_NE(recu.find(std::string("\x1dh\x50\x1dw\x03\x1dk\x02", 9) + code + std::string(1, '\0') + code + "\n"), std::string::npos);
  EXPECT_FALSE(ressources().MSComm1.port_open());

  // A prefix that cannot be encoded: the receipt prints without a barcode.
  CAIS_INI::ecrit_parametre(1983, "#I#2A40");
  recu_texte::imprime({article("Pain", "1.20")});
  const std::string sans = com3.lit();
  EXPECT_NE(sans.find("Pain"), std::string::npos);
  EXPECT_EQ(sans.find("\x1dk"), std::string::npos);
}

// A receipt cut short leaves no port open behind it: the next receipt prints whole.
TEST_F(RecuSerie, FailureClosesThePortAndSkipsTheCopiesLeft) {
  ecrit_ticket();
  CAIS_INI::ecrit_parametre(18, "#T#2");
  g.nb_taux_presents = 21;
  recu_texte::imprime({article("Pain", "1.20")});
  const std::string recu = com3.lit();
  EXPECT_NE(bulle(), "");
  EXPECT_FALSE(ressources().MSComm1.port_open());
  EXPECT_EQ(std::count(recu.begin(), recu.end(), '\x1d'), 0) << "no cut for the interrupted copy";
  EXPECT_EQ(recu.find(date_ligne, recu.find(date_ligne) + 1), std::string::npos) << "one copy begun only";
  EXPECT_EQ(complement().nombre_impressions, 0);

  g.nb_taux_presents = 0;
  remet_bulle();
  CAIS_INI::ecrit_parametre(18, "");
  recu_texte::imprime({article("Pain", "1.20")});
  const std::string suite = com3.lit();
  EXPECT_NE(suite.find("Cle : 2 - "), std::string::npos);  // the printer's accents
  EXPECT_NE(suite.find("\x1dV\x01"), std::string::npos);
  EXPECT_EQ(complement().nombre_impressions, 1);
  EXPECT_EQ(bulle(), "");
}

// A receipt the printer did not take is not counted: the serial line that goes away in the
// middle of the receipt, the USB device that refuses every write. Its failure is told in its own
// words and the drawer's failure after it does not hide it; once the printer is back, the
// reprint prints the ticket and counts it as its first print.
class RecuRefuse : public RecuSerie {
 protected:
  void verifie(const std::function<void()>& panne, const std::string& message, const std::string& message_tiroir) {
    ecrit_ticket();
    panne();
    recu_texte::imprime({article("Pain", "1.20")});
    EXPECT_EQ(complement().nombre_impressions, 0);
    EXPECT_NE(bulle().find(message), std::string::npos) << bulle();

    g.texte_travail = "#OKT-IT#";
    GESENTE::ouvre_tiroir_caisse(true);
    EXPECT_NE(bulle().find(message), std::string::npos) << "the drawer's message hid the receipt's: " << bulle();
    if (!message_tiroir.empty()) {
      EXPECT_NE(bulle().find(message_tiroir), std::string::npos) << bulle();
    }

    // The printer is back: the reprint prints the ticket and counts it.
    LigneSerie revenue("COM3");
    CAIS_INI::ecrit_parametre(81, "0");
    TIROIR::charge_parametres_peripheriques();
    remet_bulle();
    g.mode_sous_ticket.clear();
    g.date_document = "05-01-2025";
    g.num_ticket_document = 42;
    GES_FACT::imprime_ticket();
    EXPECT_NE(revenue.lit().find("Pain"), std::string::npos);
    EXPECT_EQ(complement().nombre_impressions, 1);
    EXPECT_EQ(bulle(), "");
  }
  static constexpr const char* tiroir = "Probleme d'ouverture du tiroir, vérifiez les parametres (N° Port,...) !";
};

TEST_F(RecuRefuse, SerialLineClosed) {
  verifie([this] { com3.coupe(); },
          "Probleme d'impression sur l'imprimante ticket série vérifiez les parametres (N° Port,...) !", tiroir);
}

TEST_F(RecuRefuse, UsbDeviceRefusingWrites) {
  verifie(
      [] {
        CAIS_INI::ecrit_parametre(81, "-1");
        TIROIR::charge_parametres_peripheriques();
        usbport::set_device("/dev/full");
      },
      "Erreur d'écriture sur l'imprimante ticket USB", "");
}

// A reprint the printer refused is not counted either.
TEST_F(RecuSerie, AReprintThePrinterRefusedIsNotCounted) {
  ecrit_ticket();
  recu_texte::imprime({article("Pain", "1.20")});
  ASSERT_EQ(complement().nombre_impressions, 1);
  com3.coupe();
  g.mode_sous_ticket.clear();
  g.date_document = "05-01-2025";
  g.num_ticket_document = 42;
  remet_bulle();
  GES_FACT::imprime_ticket();
  EXPECT_EQ(complement().nombre_impressions, 1);
  EXPECT_NE(bulle().find("Probleme d'impression sur l'imprimante ticket série"), std::string::npos) << bulle();
}

// On a page printer a receipt cut short still ends its document: the file is whole and the next
// receipt starts a document of its own instead of running on into it.
TEST_F(RecuTest, FailureOnAPagePrinterEndsItsDocument) {
  testsupport::TempDir pdf;
  imprimante_page(pdf.path());
  ASSERT_EQ(ges_usb::canal(), ges_usb::Canal::page);
  ecrit_ticket();
  g.nb_taux_presents = 21;
  recu_texte::imprime({article("Pain", "1.20")});
  EXPECT_NE(bulle(), "");
  const std::string coupe = print::current().output_file();
  ASSERT_NE(coupe, "");
  EXPECT_NE(testsupport::read_all(coupe).rfind("%%EOF"), std::string::npos) << "document left open";
  EXPECT_FALSE(print::current().font_bold());

  g.nb_taux_presents = 0;
  remet_bulle();
  recu_texte::imprime({article("Pain", "1.20")});
  EXPECT_EQ(bulle(), bulle_fichier_pdf()) << "no failure told";
  EXPECT_NE(print::current().output_file(), coupe);
  EXPECT_EQ(complement().nombre_impressions, 1);
}

// The validation of a cash sale with the change-due window, then its receipt on the serial
// printer: date line, article line, payment, the key line with the total record's seal.
TEST_F(RecuSerie, ValidatedCashSalePrintsItsReceipt) {
  host->respond("Form14", [](ui::Driver& d) {
    d.click("Label17", 5).click("Label17", 0);
    d.key(ui::vbKeyReturn);
  });
  valide_especes({article("Pain", "12.15"), std::string(22, ' ') + std::string(10, '-') + std::string(9, ' '),
                  ligne_total("12.15", "ESP")},
                 "12.15", [] { return rendu::montre_Form14(); });

  const std::string recu = com3.lit();
  const long n = g.derniere_ligne_journal;
  ASSERT_GT(n, 0);
  const enr_journal_ventes_ext e = complement();
  for (const std::string& attendu : {std::string("15-03-2026  -  14:05  No: 000042"), std::string("Pain                 +   12.15 A"),
                                     std::string("Regle par :  ESP "), "Cle : " + std::to_string(n) + " - " + txt::pad_right(e.sceau, 27)})
    EXPECT_NE(recu.find(attendu), std::string::npos) << attendu;
  EXPECT_EQ(e.nombre_impressions, 1);
  EXPECT_NE(txt::instr(e.texte, " ~X=RDM~50.00~"), 0);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// A ticket served at a table chosen on the plan (switch 15 off): its total line keeps the table
// and covers, and every receipt of it prints them, the one printed at its validation and its
// reprint alike.
TEST_F(RecuSerie, ATicketServedAtATablePrintsItsTableOnEveryReceipt) {
  host->respond("Form14", [](ui::Driver& d) {
    d.click("Label17", 5).click("Label17", 0);
    d.key(ui::vbKeyReturn);
  });
  m_switchi::ecrit_switch(15, 0);
  m_switchi::ecrit_switch(136, 0);
  g.table_courante = "#N0061 ";
  valide_especes({article("Pain", "12.15"), std::string(22, ' ') + std::string(10, '-') + std::string(9, ' '),
                  ligne_total("12.15", "ESP")},
                 "12.15", [] { return rendu::montre_Form14(); });
  const long n = g.derniere_ligne_journal;
  ASSERT_GT(n, 0);
  recfile::File journal(data.file("W_CAI028.WDO"), 192);
  const std::string details = enr_journal_ventes::read(journal, n + 1).marques;
  EXPECT_NE(txt::instr(details, "#N0061 "), 0) << details;
  const std::string ligne_table = "Table No : 006  / 1   couvert(s)";
  EXPECT_NE(com3.lit().find(ligne_table), std::string::npos) << "reçu de la validation";
  g.date_document = "15-03-2026";
  g.num_ticket_document = 42;
  GES_FACT::imprime_ticket();
  EXPECT_NE(com3.lit().find(ligne_table), std::string::npos) << "réimpression";
}

// Which receipts print a table line: a ticket with a table always; without one, only the receipt
// of the validation with switch 15 on (blanks), never a reprint.
TEST_F(RecuTest, TheTableLineIsPrintedWhenTheTicketHasATable) {
  struct Cas {
    std::string texte;
    int switch_15;
    bool vide_avec_switch, imprimee;
    std::string table, couverts;
  } cas[] = {
      {"#N0061 ", 0, false, true, "006", "1  "},
      {"0100:  :000000#PTS0#N012 4 #<123# ", 0, false, true, "012", " 4 "},
      {"0100:  :000000#PTS0", 0, true, false, "   ", "   "},
      {"0100:  :000000#PTS0", 1, false, false, "   ", "   "},
      {"", 1, true, true, "   ", "   "},
      {"#N     ", 1, true, true, "   ", "   "},
  };
  for (const Cas& c : cas) {
    m_switchi::ecrit_switch(15, c.switch_15);
    const GES_FACT::TableTicket t = GES_FACT::table_du_ticket(c.texte, c.vide_avec_switch);
    EXPECT_EQ(t.imprimee, c.imprimee) << c.texte;
    EXPECT_EQ(t.table, c.table) << c.texte;
    EXPECT_EQ(t.couverts, c.couverts) << c.texte;
  }
  m_switchi::ecrit_switch(15, 0);
}

// The change window closed by the window manager (Alt+F4, its close box) pays nothing: nothing
// reaches the journal or the printer, and the ticket stays on the screen with its
// lines, payable again.
TEST_F(RecuTest, ChangeWindowClosedByTheWindowManagerLeavesTheTicketUnpaid) {
  host->respond("Form14", [](ui::Driver& d) {
    d.click("Label17", 5).click("Label17", 0);
    d.form().user_close();
  });
  const std::vector<std::string> lignes = {article("Pain", "12.15"), ligne_total("12.15", "ESP")};
  valide_especes(lignes, "12.15", [] { return ui::the<formcais1>().calcule_rendu_monnaie(); });
  std::vector<std::string> restees;
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) restees.push_back(ticket::courant().ligne(i));
  EXPECT_EQ(restees, lignes);
  EXPECT_EQ(ticket::courant().etat(), ticket::Etat::echoue);
  EXPECT_EQ(g.derniere_ligne_journal, 0);
  EXPECT_EQ(g.montant_remis, 0);
  EXPECT_TRUE(lignes_recues().empty());
}

TEST_F(RecuTest, PaperEchoDropsTheFirstLine) {
  formcais1& f = ui::the<formcais1>();
  g.ligne_papier = "un\r\ndeux\r\n";
  std::string t = "Rendu espèces : 5.00 et une fin de trop";
  f.ajoute_ticket_texte(t);
  EXPECT_EQ(g.ligne_papier, "deux\r\nRendu espèces : 5.00 et une fin\r\n");
  EXPECT_EQ(g.texte_travail, "Rendu espèces : 5.00 et une fin");
  EXPECT_EQ(f.Label2.caption(), g.ligne_papier);
  // Without any CR only the first character goes.
  g.ligne_papier = "éabc";
  std::string court = "x";
  f.ajoute_ticket_texte(court);
  EXPECT_EQ(g.ligne_papier, "abcx\r\n");
}

}  // namespace

// With "FACTURE" shown, the validated ticket's invoice is printed once, and the ticket's total
// line names it.
TEST_F(RecuTest, ValidatedTicketWithTheInvoiceMarkerPrintsItsInvoiceOnce) {
  lignes_recues();
  ticket::courant().demande_facture(true);
  valide_especes({article("Pain", "12.15"), std::string(22, ' ') + std::string(10, '-') + std::string(9, ' '),
                  ligne_total("12.15", "ESP")},
                 "12.15", [] { return true; });
  ticket::courant().demande_facture(false);
  const std::vector<std::string> recu = lignes_recues();
  EXPECT_EQ(std::count(recu.begin(), recu.end(), "15-03-2026     Facture N°:000042"), 1);
  const std::string factures = testsupport::read_all(data.file("W_FX0326.wdo"));
  ASSERT_EQ(factures.size(), 2048u);
  EXPECT_EQ(recfile::get_i32(factures, 254), 1);
  const long n = g.derniere_ligne_journal;
  ASSERT_GT(n, 0);
  const std::string journal = testsupport::read_all(data.file("W_CAI028.WDO"));
  EXPECT_EQ(recfile::get_f32(journal.substr(static_cast<size_t>(n) * 192), 82), 1.0f);
  for (const auto& a : Modclclry::verifie_scellement()) ADD_FAILURE() << a.enregistrement << " " << a.message;
}
