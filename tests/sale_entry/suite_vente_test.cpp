// What the sale of an article asks and writes beyond its line: the kitchen order file and its
// printers, the comment of the last line and its copy into that file, the order detail and the
// first-bar buttons, the stock exit with its alert, composed articles and the questions.
#include <fstream>
#include <sstream>

#include "common/base/cp1252.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/bbignote.h"
#include "fixture.h"
#include "till/sales_screen/formcais1_commande.h"
#include "till/sale_entry/suite_vente.h"
#include "till/ticket/courant.h"

namespace {

// Ends each record of the kitchen order file. The tests compare it as raw bytes, so the file is
// read and written in binary.
const std::string kCrlf = "\r\n";

// Drives whole sales through scanned codes and answers the boxes they open from a queue, so a test
// reads as answers in, then ticket lines, kitchen records and messages out.
class SuiteVente : public VenteTest {
 protected:
  // Answers to the text questions, in order; "\x1b" cancels. Other boxes take Enter.
  std::vector<std::string> saisies;
  // Cleared by a test just before the step it watches, so that entries from an earlier sale are
  // not mistaken for that step's.
  std::vector<std::string> journal;  // lines handed to the power-cut journal
  std::vector<std::string> questions;  // prompts of the text questions, in order

  // The base set-up runs first, so the values below are laid over whatever it leaves.
  void SetUp() override {
    VenteTest::SetUp();
    vente::relais().article_compose = vente::ajoute_article_compose;
    vente::relais().journal_coupure = [this](const std::string& l) { journal.push_back(l); };
    // Text2 tells a text question from a plain box. The lambda holds the fixture, so answers
    // queued later in a test are still seen.
    reponse = [this](ui::Driver& d) {
      if (!d.visible("Text2")) {
        d.key(ui::vbKeyReturn);
        return;
      }
      // Recorded before the queue is looked at, so a question that just takes Enter is counted
      // too.
      questions.push_back(g.msg_texte);
      if (saisies.empty()) {
        d.key(ui::vbKeyReturn);
        return;
      }
      // Copied, not referenced: the erase on the next line destroys the front element.
      const std::string s = saisies.front();
      saisies.erase(saisies.begin());
      if (s == "\x1b") d.click("bt_prog", 5);
      else d.type(s).key(ui::vbKeyReturn);
    };
    // This day returns as the date of the last stock exit, and the date criterion counts from it:
    // 05-03 plus 7 days offers 12/03/2024.
    g.date_du_jour_2 = "05-03-2024";
    g.nom_utilisateur = "Marie";
    g.utilisateur_fichier = 3;
    // One character per family, A to T. With '0' everywhere, families A and B print with #IMP#0
    // unless a test changes the routing.
    g.routage_familles = std::string(20, '0');
    // This legend is what a "Ticket" record carries after #NUM#; ligne_pizza repeats it word for
    // word.
    ticket::courant().reprend_legende("05-03-2024 - N° : 00012");
  }
  // The dialogues are shared beyond one test and may hold lambdas that capture this fixture or a
  // test's locals, so the defaults go back before either is gone. The data files are closed before
  // the base tear-down.
  void TearDown() override {
    vente::dialogues_vente() = vente::dialogues_vente_par_defaut();
    CAISSE::ferme_multistock();
    bbignote::ferme_fichiers();
    VenteTest::TearDown();
  }

  // The styles chooser answers `choix` and records the comment it was handed.
  std::vector<std::string> styles_recus;
  // The chooser talks through g.article_ligne_type both ways, so the old value is recorded before
  // the answer overwrites it. `choix` is captured by value because the lambda outlives this call;
  // it stays installed until the next styles().
  void styles(const std::string& choix) {
    vente::dialogues_vente().styles = [this, choix] {
      styles_recus.push_back(g.article_ligne_type);
      g.article_ligne_type = choix;
    };
  }

  // Gives an empty string when the file does not exist, so a test that expects no order need not
  // care whether the file was created.
  std::string fichier_cuisine() const {
    std::ifstream in(fichier_programme(vente::nom_fichier_cuisine), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The last CRLF leaves an empty piece after the split, which is dropped: two records give two
  // entries, not three.
  std::vector<std::string> lignes_cuisine() const {
    std::vector<std::string> l = txt::split(cp1252::decode(fichier_cuisine()), kCrlf);
    if (!l.empty() && l.back().empty()) l.pop_back();
    return l;
  }

  // Article n sits in record n + 1. The record is read again on each call, so a change keeps what
  // sales have written since. A failed ASSERT leaves this helper but not the test that called it.
  void change_article(int n, const std::function<void(enr_article&)>& fn) {
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    fn(a);
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  // `debut` counts from 1 and the text replaces as many characters as it has, so later fields keep
  // their place: "#MENU#" at 220 covers 220 to 225. The zone must reach that far already.
  void change_extension(int n, int debut, const std::string& texte) {
    enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
    e.zone_complement.replace(debut - 1, texte.size(), texte);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
  }
};

// The record expected for one Pizza unit. The reference is padded to 15 characters, the unused
// table field is 11 blanks, and #L00# to #L04# stay empty because no style is chosen for a
// "Ticket" article.
std::string ligne_pizza(const std::string& com, const std::string& numero) {
  return "#TYP#TIC#NUM#05-03-2024 - N° : 00012#UTI#3#TAB#" + std::string(11, ' ') + "#SER#Marie#REF#PIZ" +
         std::string(12, ' ') + "#QUA#1#NOM#Pizza#COM#" + com + "#FAM#A #IMP#0#RRR#" + numero +
         " #L00##L01##L02##L03##L04##";
}

// Three units ask three names, and each unit is written twice: six records under the single number
// 00001, since one sale is one order. The cancelled second question still gives its two records,
// with an empty comment.
TEST_F(SuiteVente, TicketItemsWriteOneLinePerUnitAndCopy) {
  ajoute({.reference = "PIZ", .designation = "Pizza", .prix = 9, .unite = "Ticket"});
  g.mode_vente_rapide = 1;
  m_switchi::ecrit_switch(94, 1);
  CAIS_INI::ecrit_parametre(3004, "1");
  saisies = {"Jean", "\x1b", "Paul"};
  scanne("XPIZ", 3);
  EXPECT_EQ(questions, (std::vector<std::string>{"Entrez un nom ou commentaire pour Pizza (N°1) ?",
                                                          "Entrez un nom ou commentaire pour Pizza (N°2) ?",
                                                          "Entrez un nom ou commentaire pour Pizza (N°3) ?"}));
  // The source text is UTF-8 while the file is cp1252, so the "°" of the legend has to be encoded
  // before the bytes are compared.
  const std::string attendu = cp1252::encode(ligne_pizza("Jean", "00001") + kCrlf + ligne_pizza("Jean", "00001") +
                                             kCrlf + ligne_pizza("", "00001") + kCrlf + ligne_pizza("", "00001") +
                                             kCrlf + ligne_pizza("Paul", "00001") + kCrlf +
                                             ligne_pizza("Paul", "00001") + kCrlf);
  EXPECT_EQ(fichier_cuisine(), attendu);
  ASSERT_EQ(f.ticket.list_count(), 1);
  // The ticket line keeps the order number behind " #X #ù", which ties it to its kitchen records.
  EXPECT_NE(f.ticket.list(0).find(" #X #ù00001"), std::string::npos) << f.ticket.list(0);

  // Half a unit writes nothing, yet the number rises and the line is marked.
  scanne("XPIZ", 0.5);
  EXPECT_EQ(fichier_cuisine(), attendu);
  EXPECT_EQ(g.compteur_commandes_cuisine, 2);
  EXPECT_NE(f.ticket.list(1).find(" #X #ù00002"), std::string::npos);

  // A typed comment cannot carry a tag; with "Cuisine NON" shown no block is written.
  saisies = {"#IMP#1{NO}"};
  scanne("XPIZ");
  EXPECT_EQ(lignes_cuisine().back().find("#IMP#1"), std::string::npos);
  // Masking turns "#" into "N" and braces into parentheses. Left raw, "#IMP#1" would read as a
  // printer tag in the middle of the comment.
  EXPECT_NE(lignes_cuisine().back().find("#COM#NIMPN1(NO)#FAM#"), std::string::npos) << lignes_cuisine().back();
  const std::string avant = fichier_cuisine();
  // Showing this label holds back one order: the sale hides it again, as the last check of this
  // test shows.
  f.cuisino.set_visible(true);
  scanne("XPIZ");
  EXPECT_EQ(fichier_cuisine(), avant);
  EXPECT_FALSE(f.cuisino.visible());
}

// The next number is the highest one found in the file plus one, not the last one plus one: 41
// stands before 7, so the sale gets 42. Starting again from 8 would repeat numbers already in use.
TEST_F(SuiteVente, OrderNumbersFollowThoseLeftInTheFile) {
  {
    // The inner block closes the stream, so the two records are on disk before the sale reads
    // them.
    std::ofstream out(fichier_programme(vente::nom_fichier_cuisine), std::ios::binary);
    out << "#TYP#TIC#RRR#00041 #L00##\r\n#TYP#PRE#RRR#00007 #\r\n";
  }
  ajoute({.reference = "PIZ", .designation = "Pizza", .prix = 9, .unite = "Ticket"});
  g.mode_vente_rapide = 1;
  scanne("XPIZ");
  EXPECT_NE(lignes_cuisine().back().find("#RRR#00042 "), std::string::npos);
  EXPECT_EQ(lignes_cuisine().size(), 3u);
  // A line without #RRR# is passed over, and tags after the number, such as #L11#, do not disturb
  // it.
  EXPECT_EQ(vente::plus_grand_numero_cuisine({"#RRR#00003 ", "sans numéro", "#RRR#00012 #L11#x"}), 12);
}

// The family letter gives the place in the routing: A is the first character, B the second, T the
// twentieth. Codes outside that range (a digit, "Z", an empty code) get the same answer as A, here
// "1".
TEST_F(SuiteVente, KitchenPrinterOfAFamilyAndItsSecondPrinter) {
  g.routage_familles = "12" + std::string(17, '0') + "2";
  struct Cas {
    const char* famille;
    const char* imprimante;
  } cas[] = {{"A", "1"}, {"B", "2"}, {"T", "2"}, {"1", "1"}, {"Z", "1"}, {"", "1"}};
  for (const Cas& c : cas) EXPECT_EQ(vente::imprimante_cuisine(c.famille), c.imprimante) << c.famille;
  g.routage_familles = "1";  // a short routing reads "0" beyond its end
  EXPECT_EQ(vente::imprimante_cuisine("C"), "0");

  // The first printer picks the switch: 213 for "0", 214 for "1", 215 for "2". A value v names
  // printer v - 1, so 3 gives #IMP#2. Nothing is added when that is the first printer again ("0"
  // with 1, "1" with 2) or when the value is 4.
  struct Second {
    const char* imprimante;
    int sw213, sw214, sw215;
    const char* tag;
  } seconds[] = {
      {"0", 3, 0, 0, "#IMP#2"}, {"0", 2, 0, 0, "#IMP#1"}, {"0", 1, 0, 0, ""}, {"1", 0, 2, 0, ""},
      {"1", 0, 1, 0, "#IMP#0"}, {"1", 0, 3, 0, "#IMP#2"}, {"2", 0, 0, 1, "#IMP#0"}, {"2", 0, 0, 4, ""},
  };
  for (const Second& s : seconds) {
    m_switchi::ecrit_switch(213, s.sw213);
    m_switchi::ecrit_switch(214, s.sw214);
    m_switchi::ecrit_switch(215, s.sw215);
    EXPECT_EQ(vente::seconde_imprimante(s.imprimante), s.tag) << s.imprimante << s.sw213 << s.sw214 << s.sw215;
  }
}

// "Choix" and "Prépa" articles write #TYP#PRE records, which take the order reference in #NUM# and
// #KQC# instead of the ticket legend. Switch 213 at 3 adds the second printer tag to both.
TEST_F(SuiteVente, PreparationLines) {
  ajoute({.reference = "STK", .designation = "Steak", .prix = 15, .unite = "Choix"});
  ajoute({.reference = "SAL", .designation = "Salade", .prix = 6, .famille = "B", .unite = "Prépa"});
  g.mode_vente_rapide = 1;
  g.reference_commande = "CMD7";
  m_switchi::ecrit_switch(213, 3);
  styles("Saignant*Frites*|");
  scanne("XSTK");
  const std::string debut = "#TYP#PRE#NUM#CMD7#UTI#3#TAB#" + std::string(11, ' ') + "#SER#Marie #KQC#CMD7#QUA#1";
  // The chosen text is cut at each "*": "Saignant*Frites*|" becomes #L00#Saignant and #L01#Frites.
  EXPECT_EQ(lignes_cuisine().at(0),
            debut + "#NOM#Steak#FAM#A #IMP#0#IMP#2#RRR#00001 #L00#Saignant#L01#Frites#");
  // Back to the bare end mark after the sale, so the choice does not pass to the next article.
  EXPECT_EQ(g.article_ligne_type, "|");
  scanne("XSAL", 2.6);
  // A preparation is one record with its quantity rounded, 2.6 giving 3, where a "Ticket" article
  // gets a record per unit.
  EXPECT_EQ(lignes_cuisine().at(1), "#TYP#PRE#NUM#CMD7#UTI#3#TAB#" + std::string(11, ' ') +
                                        "#SER#Marie #KQC#CMD7#QUA#3#NOM#Salade#FAM#B #IMP#0#IMP#2#RRR#00002 #");
  // Still one call after two sales: "Prépa" does not open the chooser, "Choix" does.
  EXPECT_EQ(styles_recus.size(), 1u);
}

// Adding a style rewrites the line on screen without selling anything: the line count, the paper
// line and the journal must stay as the sale left them.
TEST_F(SuiteVente, ACommentRewritesTheLastLineOnly) {
  ajoute({.reference = "STK", .designation = "Steak", .prix = 15});
  scanne("XSTK");
  const std::string vendue = f.ticket.list(0);
  const std::string papier = g.ligne_papier;
  journal.clear();
  styles("Saignant*|");
  vente::ajoute_style_ligne();
  ASSERT_EQ(f.ticket.list_count(), 1);
  // The sold line loses its trailing blanks, then takes the tag, the choice with its own "|", a
  // closing "|" and 100 blanks.
  EXPECT_EQ(f.ticket.list(0), txt::rtrim(vendue) + " #KSaignant*||" + std::string(100, ' '));
  EXPECT_EQ(styles_recus, std::vector<std::string>{""});
  EXPECT_EQ(g.ligne_papier, papier);
  EXPECT_TRUE(journal.empty());

  // A second comment is offered the first and keeps one " #K".
  styles("Bleu*|");
  vente::ajoute_style_ligne();
  // The chooser gets the earlier text without its closing bars, so it can be edited as it was
  // typed.
  EXPECT_EQ(styles_recus.back(), "Saignant*");
  EXPECT_EQ(f.ticket.list(0), txt::rtrim(vendue) + " |" + " #KBleu*||" + std::string(100, ' '));

  // Switch 211 shows each style as a line of its own; a typed marker is masked.
  m_switchi::ecrit_switch(211, 1);
  styles("Saignant*{NO}*|");
  vente::ajoute_style_ligne();
  // The item line plus one line per style, two here.
  ASSERT_EQ(f.ticket.list_count(), 3);
  EXPECT_EQ(f.ticket.list(1), "Saignant" + std::string(37, ' ') + "{NO}");
  // The typed {NO} comes out as (NO), so the only real marker on the line is the one added at its
  // end.
  EXPECT_EQ(f.ticket.list(2), "(NO)" + std::string(37, ' ') + "{NO}");
}

// The large file shows that the copy changes the last record and nothing else: the count stays
// 2501 and the first record is intact.
TEST_F(SuiteVente, ButtonEightCopiesTheCommentIntoTheKitchenFile) {
  {
    std::ofstream out(fichier_programme(vente::nom_fichier_cuisine), std::ios::binary);
    for (int i = 0; i < 2500; ++i) out << "#TYP#TIC#NOM#ancienne " << i << "#\r\n";
  }
  ajoute({.reference = "PIZ", .designation = "Pizza", .prix = 9, .unite = "Ticket"});
  g.mode_vente_rapide = 1;
  scanne("XPIZ");
  ASSERT_EQ(lignes_cuisine().size(), 2501u);
  const std::string derniere = lignes_cuisine().back();

  styles("|");  // nothing chosen: the file stays
  vente::detail_ligne_commande();
  EXPECT_EQ(lignes_cuisine().back(), derniere);
  // -1 means the last order can still take a comment. Choosing nothing leaves it so; a copy sets
  // it to 0, and from then on the record is left alone.
  EXPECT_EQ(g.commande_cuisine_ecrite, -1);

  styles("Saignant*Sans sel*|");
  vente::detail_ligne_commande();
  const std::vector<std::string> l = lignes_cuisine();
  ASSERT_EQ(l.size(), 2501u);
  EXPECT_EQ(l.front(), "#TYP#TIC#NOM#ancienne 0#");
  // Styles added afterwards are numbered from #L11#, so they do not collide with #L00# and the
  // following tags written during the sale.
  EXPECT_EQ(l.back(), derniere + "#L11#Saignant#L12#Sans sel");
  EXPECT_EQ(g.commande_cuisine_ecrite, 0);
  EXPECT_NE(f.ticket.list(0).find(" #KSaignant*Sans sel*||"), std::string::npos);

  // Once copied, a new comment changes the ticket line only.
  styles("Bleu*|");
  vente::detail_ligne_commande();
  EXPECT_EQ(lignes_cuisine().back(), derniere + "#L11#Saignant#L12#Sans sel");
}

// Button 8 does different things by switch. Here it first asks a detail for the sold line, then
// sells a given article.
TEST_F(SuiteVente, ButtonEightOrderDetailAndButtonThree) {
  ajoute({.reference = "STK", .designation = "Steak", .prix = 15});
  scanne("XSTK");
  const std::string vendue = f.ticket.list(0);
  m_switchi::ecrit_switch(131, 1);
  m_switchi::ecrit_switch(34, 1);
  saisies = {"sans sel"};
  vente::detail_ligne_commande();
  EXPECT_EQ(questions.back(), "Entrez un detail pour la commande (max 18 caracteres) ?");
  // The detail is added to the existing line between "~P~" and "~", and must reach the paper line
  // as well as the screen. A cancelled question, below, leaves the earlier detail in place.
  EXPECT_EQ(f.ticket.list(0), vendue + "       ~P~-sans sel~");
  EXPECT_NE(g.ligne_papier.find("-sans sel"), std::string::npos);
  saisies = {"\x1b"};
  vente::detail_ligne_commande();
  EXPECT_EQ(f.ticket.list(0), vendue + "       ~P~-sans sel~");

  // Switch 18 sells the credit-note article through the analysis.
  m_switchi::ecrit_switch(34, 0);
  m_switchi::ecrit_switch(18, 1);
  // The button sells this reference as if it had been scanned, so the article must exist in the
  // file first.
  ajoute({.reference = "8888880000004", .designation = "Avoir", .prix = 1});
  vente::detail_ligne_commande();
  ASSERT_EQ(f.ticket.list_count(), 2);
  EXPECT_EQ(txt::left(f.ticket.list(1), 5), "Avoir");

  // Button 3 without its settings and with a ticket in progress: the refusal only.
  messages.clear();
  // Two lines have been sold by now, so the ticket is not empty, and order mode alone is not
  // enough to open an order.
  g.mode_commandes = 1;
  vente::gere_bouton_remises();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !");
}

// With an empty ticket, order mode decides alone: at 0 the button does nothing and shows no
// message, at 1 it asks for the customer.
TEST_F(SuiteVente, ButtonThreeOpensAnOrderOnlyInOrderMode) {
  int demandes = 0;
  const auto avant = formcais1_commande::saisie_client_commande();
  // The hook holds a reference to a local counter and the fixture's TearDown does not restore it,
  // so the test puts the former one back itself.
  formcais1_commande::saisie_client_commande() = [&] { ++demandes; };
  g.ticket_vide = -1;
  g.mode_commandes = 0;
  vente::gere_bouton_remises();
  EXPECT_EQ(demandes, 0);
  g.mode_commandes = 1;
  vente::gere_bouton_remises();
  EXPECT_EQ(demandes, 1);
  EXPECT_TRUE(messages.empty());
  formcais1_commande::saisie_client_commande() = avant;
}

// One unit out of 5 leaves 4, below the minimum of 5, so the alert shows; the same sale raises the
// total of exits and dates the record.
TEST_F(SuiteVente, TheSaleTakesItsQuantityOutOfStock) {
  const int n = ajoute({.reference = "VIN", .designation = "Vin rouge", .prix = 8, .stock = 5});
  change_article(n, [](enr_article& a) { ecrit_sous_champ(a.zone_infos, infos_article::stock_mini, "5"); });
  m_switchi::ecrit_switch(216, 1);
  scanne("XVIN");
  // The raw record is read as well, to check the date as stored text at positions 93 to 102.
  const std::string brut = gesart::fichier_articles().read(n + 1);
  const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  EXPECT_FLOAT_EQ(a.stock, 4);
  EXPECT_FLOAT_EQ(a.cumul_sorties, 1);
  EXPECT_EQ(recfile::get_text(brut, 93, 10), "05-03-2024");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "#A#Alerte Stock mini: 5.00 - Stock Dispo: 4.00\r\nRéférence: VIN\r\nNom: Vin rouge");

  // Leaving exactly the minimum does not warn; code and supplier join the alert.
  messages.clear();
  // From 6, the first sale reaches 5, equal to the minimum, and is silent; the second reaches 4
  // and warns.
  change_article(n, [](enr_article& a) {
    a.stock = 6;
    ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, "VR75");
    ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, "Cave Dupont");
  });
  scanne("XVIN");
  EXPECT_TRUE(messages.empty());
  scanne("XVIN");
  ASSERT_EQ(messages.size(), 1u);
  // With a supplier the text ends with a line break; without one, as in the first alert, it stops
  // after the name.
  EXPECT_EQ(messages[0].texte, "#A#Alerte Stock mini: 5.00 - Stock Dispo: 4.00\r\nRéférence: VIN - (VR75)\r\n"
                               "Nom: Vin rouge\r\nFourniss: Cave Dupont\r\n");

  // Stock mode "1" keeps the stock yet warns; order mode changes nothing.
  messages.clear();
  change_article(n, [](enr_article& a) { a.zone_infos[99] = '1'; });
  scanne("XVIN");
  EXPECT_FLOAT_EQ(enr_article::read(gesart::fichier_articles(), n + 1).stock, 4);
  EXPECT_EQ(messages.size(), 1u);
  messages.clear();
  // The stock mode goes back to '0' first, so that order mode alone explains why the stock stays
  // at 4. g.mode_commande is a different setting from the g.mode_commandes that button 3 reads.
  change_article(n, [](enr_article& a) { a.zone_infos[99] = '0'; });
  g.mode_commande = 1;
  scanne("XVIN");
  EXPECT_FLOAT_EQ(enr_article::read(gesart::fichier_articles(), n + 1).stock, 4);
  EXPECT_TRUE(messages.empty());
}

// The chooser and the sale exchange text through g.choix_stock: the sale hands over the price, and
// the answer gives the location in nine characters, then a price.
TEST_F(SuiteVente, AMultiStockSaleBooksItsLocation) {
  const int n = ajoute({.reference = "VIN", .designation = "Vin rouge", .prix = 8, .stock = 10, .mode_stock = "2"});
  std::string demande;
  std::string prix = "0.00";
  vente::dialogues_vente().emplacements = [&] {
    demande = g.choix_stock;
    g.choix_stock = "CAVE01   " + prix;
    // Pieces are separated by "|". A blank piece gives no line and the text after the last bar is
    // dropped, so this value yields two lines, CAVE01 and RESERV.
    g.colonnes_impression[497] = "CAVE01 : 2|  |RESERV : 1|reste";
  };
  m_switchi::ecrit_switch(124, 1);
  scanne("XVIN", 2);
  EXPECT_EQ(demande, "VEN:     8.00" + std::string(41, ' '));
  // The article's own stock falls too, from 10 to 8, besides the movement booked at the location.
  EXPECT_FLOAT_EQ(enr_article::read(gesart::fichier_articles(), n + 1).stock, 8);
  float a_la_cave = 0;
  recfile::File& multi = CAISSE::fichier_multistock();
  // Movements are summed from record 2 on, whatever their order. An exit is a negative quantity,
  // so two units sold give -2.
  for (long k = 2; k <= multi.count(); ++k) {
    const enr_mouvement_stock m = enr_mouvement_stock::read(multi, k);
    if (m.emplacement == "CAVE01") a_la_cave += m.quantite_mouvement;
  }
  EXPECT_FLOAT_EQ(a_la_cave, -2);
  const std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_NE(l[0].find("#U8.00"), std::string::npos);  // a price of 0 keeps the article's
  EXPECT_NE(l[0].find("  #_CAVE01"), std::string::npos);
  EXPECT_EQ(l[1], " - CAVE01 : 2" + std::string(50, ' ') + "{NO}");
  EXPECT_EQ(l[2], " - RESERV : 1" + std::string(50, ' ') + "{NO}");

  // Criteria typed with tags or markers reach the ticket masked.
  g.colonnes_impression[497].clear();
  vente::dialogues_vente().emplacements = [&] {
    g.choix_stock = "CAVE01   0.00";
    g.colonnes_impression[497] = "Taille:L{NO}|Coul:#R~2|";
  };
  scanne("XVIN");
  const std::vector<std::string> criteres = lignes();
  // Three lines from the first sale, then the article and its two criteria, hence the indexes 4
  // and 5 below.
  ASSERT_EQ(criteres.size(), 6u);
  EXPECT_EQ(criteres[4], " - Taille:L(NO)" + std::string(50, ' ') + "{NO}");
  // "~" is masked as "-", in addition to the "#" that becomes "N".
  EXPECT_EQ(criteres[5], " - Coul:NR-2" + std::string(50, ' ') + "{NO}");

  vente::dialogues_vente().emplacements = [&] {
    g.choix_stock = "CAVE01   " + prix;
    g.colonnes_impression[497] = "";
  };
  prix = "6.50";
  scanne("XVIN");
  EXPECT_NE(lignes()[6].find("#U6.50"), std::string::npos);
  // The price from the chooser holds for that sale; the article file keeps 8.
  EXPECT_DOUBLE_EQ(enr_article::read(gesart::fichier_articles(), n + 1).prix_vente, 8);
}

// The menu's own price is shown but not charged: the total is the sum of the components at the
// prices in the composition.
TEST_F(SuiteVente, AComposedArticleSellsItsComponents) {
  const int menu = ajoute({.reference = "MENU", .designation = "Menu midi", .prix = 12.5, .famille = "XX"});
  ajoute({.reference = "ENTREE", .designation = "Entrée", .prix = 4});
  ajoute({.reference = "PLAT", .designation = "Plat", .prix = 10});
  ajoute({.reference = "CAFE", .designation = "Café", .prix = 2});
  change_article(menu, [](enr_article& a) { a.no_composition = 4; });
  // A composition is a row of 40-character slots: 15 for the reference, 10 for the price, 15 for
  // the quantity.
  auto slot = [](const std::string& ref, const std::string& prix, const std::string& qte) {
    return txt::pad_right(ref, 15) + txt::pad_right(prix, 10) + txt::pad_right(qte, 15);
  };
  enr_memo_long c;
  // The empty slot and the unknown reference are skipped without stopping the ones after them. A
  // blank quantity counts as 1.
  c.texte = slot("ENTREE", "0", "") + slot("", "", "") + slot("INCONNU", "3", "1") + slot("PLAT", "8.00", "1") +
            slot("CAFE", "", "2");
  {
    recfile::File fichier;
    ASSERT_TRUE(fichier.open(fichier_donnees(bbignote::nom_compositions), enr_memo_long::size));
    // Composition 4 is in record 5, the same shift by one as for articles. The block closes the
    // file before the sale opens it.
    ASSERT_TRUE(c.write(fichier, 5));
  }
  m_switchi::ecrit_switch(89, 1);
  scanne("XMENU", 2);
  std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 4u);
  // With switch 89 a heading line comes first, with 2 x 12.50 = 25.00 for display. The ticket
  // total is 16, from Plat at 2 x 8.00.
  EXPECT_EQ(l[0], txt::pad_right("2 x Menu midi", 40) + "\\&25.00|");
  EXPECT_DOUBLE_EQ(g.total_ticket, 16);
  struct Attendu {
    const char* nom;
    const char* montant;
    // Quantities multiply: two menus with two cafés each give #Q4. Entrée and Café sell at 0.00,
    // not at the 4 and 2 of their own records, since their slots hold 0 and a blank.
    const char* quantite;
  } attendus[] = {{"Entrée", "    0.00", "#Q2"}, {"Plat", "   16.00", "#Q2"}, {"Café", "    0.00", "#Q4"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(txt::trim(txt::left(l[i + 1], 20)), attendus[i].nom);
    EXPECT_EQ(txt::mid(l[i + 1], 22, 8), attendus[i].montant);
    EXPECT_NE(l[i + 1].find(attendus[i].quantite), std::string::npos);
    EXPECT_NE(l[i + 1].find("#W \\&||"), std::string::npos) << l[i + 1];
  }

  // Without the switch there is no heading and no #W tag: three more lines, the first being Entrée
  // at index 4.
  m_switchi::ecrit_switch(89, 0);
  scanne("XMENU");
  l = lignes();
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(txt::trim(txt::left(l[4], 20)), "Entrée");
  EXPECT_EQ(l[5].find("#W"), std::string::npos);
  // Both are left at zero, or the last component's price and quantity would carry over to the next
  // article.
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);

  // A free menu goes to its own sale.
  change_extension(menu, 220, "#MENU#");
  std::vector<std::string> menus;
  vente::relais().menu_libre = [&] { menus.push_back(txt::trim(g.fiche_article.reference)); };
  scanne("XMENU");
  EXPECT_EQ(menus, std::vector<std::string>{"MENU"});
  EXPECT_EQ(lignes().size(), 7u);
}

// The price after "x" is replaced by the one charged, the space before "€" goes, and outer blanks
// are trimmed. A text without a price comes back unchanged.
TEST_F(SuiteVente, TheScaleTextShowsThePriceCharged) {
  EXPECT_EQ(vente::texte_pesee_au_prix(" (1.250 kg x 12.00 €/kg) ", 12.5), "(1.250 kg x 12.50€/kg)");
  EXPECT_EQ(vente::texte_pesee_au_prix("(2 l x 3.00 €/l)", 3), "(2 l x 3.00€/l)");
  EXPECT_EQ(vente::texte_pesee_au_prix("sans prix", 3), "sans prix");

  const int n = ajoute({.reference = "TOM", .designation = "Tomates", .prix = 12, .unite = "kg", .stock = 5});
  // With this mark the sale opens saisipoids. The answer 1.25 at 12.00 gives the 15.00 checked
  // below.
  change_extension(n, 200, "1");
  host->respond("saisipoids", [](ui::Driver& d) { d.type("1.25").key(ui::vbKeyReturn); });
  scanne("XTOM");
  ASSERT_EQ(f.ticket.list_count(), 1);
  const std::string l = f.ticket.list(0);
  EXPECT_TRUE(l.ends_with(" ~A~?P?(1.25 kg x 12.00€/kg)~")) << l;
  EXPECT_EQ(txt::mid(l, 22, 8), "   15.00");

  // A cancelled scale leaves the stock and the kitchen file as they were.
  change_extension(n, 201, "Ticket   ");
  // The article now has the "Ticket" unit and quick sale is on, so a completed sale would write an
  // order; that makes the empty kitchen file below a real check.
  g.mode_vente_rapide = 1;
  const float stock = enr_article::read(gesart::fichier_articles(), n + 1).stock;
  host->respond("saisipoids", [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  scanne("XTOM");
  EXPECT_EQ(f.ticket.list_count(), 1);
  EXPECT_FLOAT_EQ(enr_article::read(gesart::fichier_articles(), n + 1).stock, stock);
  EXPECT_TRUE(fichier_cuisine().empty());
}

TEST_F(SuiteVente, DetailNameAndCriteriaQuestions) {
  CAIS_INI::ecrit_parametre(1916, "xxx0");
  // The blanks around the setting are trimmed before it goes into the question.
  CAIS_INI::ecrit_parametre(1917, " Cuisson ");
  ajoute({.reference = "STK", .designation = "Steak", .prix = 12, .unite = "Détail"});
  saisies = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"};
  scanne("XSTK");
  EXPECT_EQ(questions, std::vector<std::string>{"Entrez la ligne de détail 'Cuisson' ?"});
  // The 30 characters typed are cut to 20, ending at T.
  EXPECT_NE(f.ticket.list(0).find("  ~P~ABCDEFGHIJKLMNOPQRST~ "), std::string::npos);

  // A "*" name is asked with its default; cancelled, it is "Article"; typed tags are masked.
  ajoute({.reference = "GAT", .designation = "*Gâteau", .prix = 3});
  questions.clear();
  saisies = {"\x1b"};
  scanne("XGAT");
  // What follows "|" in a prompt is the value offered in the box: the name without its "*".
  EXPECT_EQ(questions, std::vector<std::string>{"Entrez le nom de l'article ?|Gâteau"});
  EXPECT_EQ(txt::left(f.ticket.list(1), 20), txt::pad_right("Article", 20));
  saisies = {"Tarte{NO}"};
  scanne("XGAT");
  EXPECT_EQ(txt::left(f.ticket.list(2), 20), txt::pad_right("Tarte(NO)", 20));

  // Criteria: two questions answered, a date offered, a printed criterion under switch 87.
  const int n = ajoute({.reference = "GLACE", .designation = "Glace", .prix = 4});
  // Five slots of 30 characters: three criteria to ask, then two plain texts. "date 7" offers a
  // day seven days ahead.
  change_extension(n, 1, txt::pad_right("{C1  SAIS", 30) + txt::pad_right("{c2  date 7", 30) +
                              txt::pad_right("{C3  SAIS", 30) + txt::pad_right("Bio", 30) +
                              txt::pad_right("Local", 30));
  enr_memo_long q;
  // The title starts after 20 blanks and the question at character 100; both are shown in the
  // first prompt. The second criterion has neither, so its prompt has just the article and the
  // date.
  q.texte = txt::pad_right(std::string(20, ' ') + "Parfum", 99) + "Quel parfum ?";
  ASSERT_TRUE(bbignote::ecrit_edition(1, q));
  // The 1 is in fourth place, like "Bio" among the slots, and that text is printed; "Local", in
  // fifth place with a 0, is not.
  g.valeur_param_76 = "00010";
  m_switchi::ecrit_switch(87, 1);
  questions.clear();
  saisies = {"A", "\x1b", "B"};
  scanne("XGLACE");
  const std::vector<std::string> t = questions;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], "( Glace )\r\nParfum\r\nQuel parfum ?");
  EXPECT_EQ(t[1], "( Glace )\r\n\r\n|12/03/2024");
  const std::string l = f.ticket.list(3);
  // The cancelled second criterion leaves no entry: C3 follows C1 directly.
  EXPECT_NE(l.find("{{{{C1}=A{C3}=B{}}}"), std::string::npos) << l;
  EXPECT_NE(l.find("   {{{{C1}"), std::string::npos);
  EXPECT_NE(l.find("~P~Bio~"), std::string::npos);
  EXPECT_EQ(l.find("Local"), std::string::npos);
}

// Outside quick sale the same "Choix" article writes no kitchen record; its styles become a tag on
// the item line and one {NO} line each.
TEST_F(SuiteVente, OptionsOfAChoiceArticleFollowItsLine) {
  ajoute({.reference = "STK", .designation = "Steak", .prix = 15, .unite = "Choix"});
  styles("Saignant*Frites*|");
  scanne("XSTK");
  const std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_NE(l[0].find(" #KSaignant*Frites*||"), std::string::npos);
  EXPECT_EQ(l[1], " - Saignant" + std::string(30, ' ') + "{NO}");
  EXPECT_EQ(l[2], " - Frites" + std::string(30, ' ') + "{NO}");
  EXPECT_TRUE(fichier_cuisine().empty());
}

}  // namespace
