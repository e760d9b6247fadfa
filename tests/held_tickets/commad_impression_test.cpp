// The printed list of the orders in progress: its blocks and their lines, the delivery period,
// and an order longer than a page.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/orders/comma_nouv.h"
#include "platform/print/printer.h"
#include "tests/held_tickets/fixture.h"
#include "tests/support/tempdir.h"
#include "till/held_tickets/commad.h"

namespace {

// One record of an order as the tests write it: its kind, its text and its date. In the orders
// built here only the "E" record carries a date.
struct EnrImpression {
  std::string type, texte, date;
};

class ImpressionCommandes : public EcranCaisse {
 protected:
  testsupport::TempDir pdf;

  void SetUp() override {
    EcranCaisse::SetUp();
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    // Recording keeps each text drawn with its page and position, which is what the helpers below
    // search.
    print::current().set_recording(true);
    g.devise_libelle = "EUR";
    g.format_montant = "0.00";
    g.option_commandes = 0;
  }
  void TearDown() override {
    print::current().end_doc();
    print::current().set_recording(false);
    g.option_commandes = 0;
    EcranCaisse::TearDown();
  }
  // The order file of post `poste`: its header, then each order's records under its key.
  static void fichier(int poste, const std::vector<std::pair<std::string, std::vector<EnrImpression>>>& commandes) {
    std::string corps;
    // The header must announce the exact number of records that follow, over all the orders of the
    // file, so they are counted while the body is built.
    int32_t n = 0;
    for (const auto& [cle, enrs] : commandes)
      for (const EnrImpression& e : enrs) {
        corps += comma_nouv::enregistrement_commande(cle, e.texte, e.date, 0, 1, e.type);
        ++n;
      }
    testsupport::write_all(recfile::join(g.chemin_donnees, comma_nouv::nom_fichier_commandes(poste)),
                           comma_nouv::entete_commandes(n) + corps);
  }
  static std::vector<EnrImpression> commande(const std::string& nom, const std::string& livraison, int lignes,
                                             const std::string& type = "") {
    // The fixed records come first, then one "L" record per line, then the closing "F": an order
    // of n lines makes n + 8 records.
    std::vector<EnrImpression> r{{"E", nom, livraison},
                                 {"1", "#nom  :" + nom, ""},
                                 {"1", "#adres:1 rue Haute", ""},
                                 {"1", "#ville:75001 Paris", ""},
                                 {"3", "#livra:" + livraison, ""},
                                 {"D", "#refer:Sonner deux fois", ""},
                                 {"D", "#total:36.00", ""}};
    for (int i = 1; i <= lignes; ++i) {
      std::string l = txt::pad_right("Article " + std::to_string(i), 20) + "+   24.00 A  ";
      if (i != 2) l += "#U12.00 ";
      if (i != 3) l += "#Q2.00 ";
      r.push_back({"L", l + "#RPIZ01", ""});
    }
    r.push_back({"F", "#okfin:Fin de ticket", ""});
    // A given type replaces the kind of every record, header included. With "-" the order stands
    // as taken back.
    if (!type.empty())
      for (EnrImpression& e : r) e.type = type;
    return r;
  }
  // The whole text must be equal: a value drawn as " : Dupont" is not found by "Dupont".
  static std::vector<print::Drawn> textes(const std::string& t) {
    std::vector<print::Drawn> out;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && d.text == t) out.push_back(d);
    return out;
  }
  // The text drawn just right of x (within 20 twips of it) at height y; "" when none.
  static std::string texte_a(double x, double y) {
    // The page is not compared, so when several pages have a text at this place the first one
    // drawn is returned.
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && std::abs(d.y1 - y) < 1 && std::abs(d.x1 - x) < 20) return d.text;
    return "";
  }
  // The same search by the right edge, for the columns aligned on the right, whose left edge moves
  // with the length of the number.
  static std::string texte_finissant_a(double x, double y) {
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && std::abs(d.y1 - y) < 1 && std::abs(d.x2 - x) < 20) return d.text;
    return "";
  }
  // The highest page number drawn on, and 0 when nothing was drawn.
  static int pages() {
    int n = 0;
    for (const print::Drawn& d : print::current().recorded()) n = std::max(n, d.page);
    return n;
  }
};

TEST_F(ImpressionCommandes, BlocksOfOpenOrdersWithTheirLines) {
  // Nothing open: after "Non" nothing is printed; after "Oui" one page with its header.
  reponse = 7;
  // The answer 7 is the message box's No and 6 its Yes.
  ui::the<commad>().imprime_liste_commandes();
  EXPECT_TRUE(print::current().recorded().empty());
  reponse = 6;
  ui::the<commad>().imprime_liste_commandes();
  EXPECT_EQ(messages.back(), "Confirmez l'impression de la liste ?");
  EXPECT_EQ(textes("Commandes en cours le 15/12/2026 à 10:00").size(), 1u);
  EXPECT_TRUE(textes("Client :").empty());
  EXPECT_EQ(pages(), 1);

  // Two open orders around one taken back; 3 lines make a block of 2000 twips, the next 2500 lower.
  print::current().set_recording(true);
  // The order taken back stands between the two open ones, so a block wrongly kept for it would
  // push Martin lower than 3700.
  fichier(0, {{"00261215100000", commande("Dupont", "24/12/2026", 3)},
              {"00261215110000", commande("Repris", "24/12/2026", 1, "-")},
              {"00261214120000", commande("Martin", "", 1)}});
  ui::the<commad>().imprime_liste_commandes();
  const std::vector<print::Drawn> clients = textes("Client :");
  ASSERT_EQ(clients.size(), 2u);
  EXPECT_DOUBLE_EQ(clients[0].y1, 1200);
  // The first block starts at 1200 and the second 2500 lower, at 3700.
  EXPECT_DOUBLE_EQ(clients[1].y1, 3700);
  EXPECT_EQ(texte_a(1000, 1200), " : Dupont");
  EXPECT_EQ(texte_a(1000, 1450), " : 1 rue Haute");
  EXPECT_EQ(texte_a(1000, 1950), " : 75001 Paris");
  // This date comes from the key of the order, not from a record: in 00261215100000 the post 00 is
  // followed by 26, 12 and 15, which gives 15-12-2026.
  EXPECT_EQ(texte_a(8000, 1200), " : 15-12-2026");
  EXPECT_EQ(texte_a(8000, 1450), " : 24/12/2026");
  EXPECT_EQ(texte_a(8000, 1700), " : Sonner deux fois");
  EXPECT_EQ(texte_a(8000, 1950), " : 36.00 EUR");
  EXPECT_EQ(texte_a(8000, 3700), " : 14-12-2026");
  // Lines: quantity ending at 1000 (1 without "#Q"), unit price ending at 7900 (0.00 without "#U").
  const double y1 = 1200 + 1200 + 250;
  EXPECT_EQ(texte_a(1200, y1), "Article 1           ");  // the line's first 20 characters
  EXPECT_EQ(texte_finissant_a(1000, y1), "2");
  EXPECT_EQ(texte_finissant_a(7900, y1), "12.00");
  EXPECT_EQ(texte_finissant_a(7900, y1 + 250), "0.00");
  EXPECT_EQ(texte_finissant_a(1000, y1 + 500), "1");
  EXPECT_TRUE(textes(" : Repris").empty());
  // The column headings are repeated in each block, hence two of each for two open orders.
  for (const char* t : {"Quantité", "Désignation", "Prix Unit", "Préparation"}) EXPECT_EQ(textes(t).size(), 2u) << t;
}

TEST_F(ImpressionCommandes, DeliveryPeriodKeepsItsDaysOnly) {
  g.option_commandes = 1;
  // Both ends of the period are tested: deliveries on 01/12 and 31/12 are kept, the one on
  // 01/01/2027 is not. "12:30" is an hour without a day, so it falls in no period.
  fichier(0, {{"00261215100000", commande("Noel", "31/12/2026", 1)},
              {"00261215110000", commande("Janvier", "01/01/2027", 1)},
              {"00261215120000", commande("Midi", "12:30", 1)},
              {"00261215130000", commande("Debut", "01/12/2026", 1)}});
  int choix = 0;
  host->respond("ch_perio", [&](ui::Driver& d) {
    ++choix;
    // An empty text stands for a cancelled choice. A period is two dates of 10 characters end to
    // end: "01-12-2026" then "31-12-2026".
    g.texte_travail = choix == 1 ? "" : "01-12-202631-12-2026";
    d.form().unload();
  }, -1);
  ui::the<commad>().imprime_liste_commandes();  // period cancelled: nothing printed
  EXPECT_TRUE(print::current().recorded().empty());
  // The period is asked before the confirmation, so cancelling it leaves no message at all.
  EXPECT_TRUE(messages.empty());

  ui::the<commad>().imprime_liste_commandes();
  EXPECT_EQ(textes("Commandes période 01-12-2026 au 31-12-2026").size(), 1u);
  std::vector<std::string> noms;
  // Each name is read at the height of its own "Client :" label. This works because the two short
  // blocks are at different heights; two blocks at the same height on different pages would both
  // give the first name.
  for (const print::Drawn& c : textes("Client :")) noms.push_back(texte_a(1000, c.y1));
  // The orders stay in the order of the file, not in that of their delivery, which would put Debut
  // first.
  EXPECT_EQ(noms, (std::vector<std::string>{" : Noel", " : Debut"}));
}

TEST_F(ImpressionCommandes, AnOrderLongerThanAPageGoesOnOverTheNextPages) {
  // The 120 lines split into 50, 50 and 20, so the long order takes pages 2, 3 and 4 after the
  // short one on page 1.
  fichier(0, {{"00261215100000", commande("Court", "24/12/2026", 3)},
              {"00261215110000", commande("Long", "24/12/2026", 120)}});
  ui::the<commad>().imprime_liste_commandes();
  // The long order starts on a new page and takes 50 lines a page, its header repeated.
  const std::vector<print::Drawn> clients = textes("Client :");
  // One header for the short order and three for the long one.
  ASSERT_EQ(clients.size(), 4u);
  EXPECT_EQ(clients[1].page, 2);
  EXPECT_EQ(clients[2].page, 3);
  EXPECT_EQ(clients[3].page, 4);
  // A repeated header goes back to the top position, the same as that of a first block.
  for (const print::Drawn& c : clients) EXPECT_DOUBLE_EQ(c.y1, 1200);
  EXPECT_EQ(textes(" : Long").size(), 3u);
  // Articles 1 to 3 exist in both orders and are drawn twice. Any other one must appear exactly
  // once, which shows that no line is lost or repeated where the page changes.
  for (int i = 1; i <= 120; ++i) EXPECT_EQ(textes(txt::pad_right("Article " + std::to_string(i), 20)).size(), i <= 3 ? 2u : 1u) << i;
  EXPECT_EQ(textes("Page N° 004").size(), 1u);
}

}  // namespace
