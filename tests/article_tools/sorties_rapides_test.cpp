// Quick stock exits: the article's stock, exits and date in one write, the movement appended to
// "W_CAIREC.WDO", the location of a multi-stock article, the scan series and the right 9.
#include <gtest/gtest.h>

#include <deque>

#include "common/datafiles/CAISSE_stock.h"
#include "common/framework/infoobulle.h"
#include "common/session/CAISSE_session.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/multiss.h"
#include "till/article_tools/sorties_rapides.h"
#include "till/article_tools/sortis.h"

namespace {

// What the exit dialog is given: a reason's place in its list and the quantity typed; a
// negative place cancels.
struct Saisie {
  // Counts grid rows from 0. With the default list of reasons, row 0 books "Divers", 1 "Rebus", 2
  // "Casse" and 4 "Vol".
  int motif;
  // Kept as text so that a case can type a decimal comma, as "1,5" does, or a quantity of zero.
  std::string quantite;
};

// Runs the exits with the article list and the location grid replaced by functions that answer
// through `g`, while the exit dialog is the real form, driven by a responder. A test fills the
// answers below first, then calls the exit; the screens consume them as they open, and the checks
// read the files back.
class SortiesRapides : public VenteTest {
 protected:
  // Each opening of the exit dialog takes one entry from the front. An empty queue therefore also
  // serves as a check: a dialog that should not open fails the test.
  std::deque<Saisie> saisies;
  std::deque<std::string> scans;     // answers to the scan question ("" stops)
  // Copied whole into `g.texte_travail`; an empty string stands for a cancelled list.
  std::string liste;                 // the article list's answer
  std::string emplacement;           // the location grid's answer ("" cancels)
  std::vector<std::string> montres;  // lit_art and multiss, with what they were handed
  std::vector<std::string> affiches;  // the reference and name the exit dialog showed

  void SetUp() override {
    VenteTest::SetUp();
    g.num_poste = 2;
    g.utilisateur_courant = 3;
    g.date_du_jour_2 = "05-03-2024";
    // The movement file's handle outlives a test, so it is closed here and again in TearDown;
    // otherwise records could go to the file of the previous test.
    CAISSE::ferme_receptions();
    CAISSE::enregistre_ecran("lit_art", [this] {
      montres.push_back("lit_art:" + g.titre_dialogue);
      g.texte_travail = liste;
    });
    CAISSE::enregistre_ecran("multiss", [this] {
      // The request is recorded before the answer goes in, because `g.choix_stock` carries both:
      // it arrives as "SAS" and leaves as the location.
      montres.push_back("multiss:" + g.choix_stock);
      g.choix_stock = emplacement;
    });
    host->respond("sortis", [this](ui::Driver& d) {
      // The assertion leaves the lambda when it fails, which keeps `front()` from being called on
      // an empty queue.
      ASSERT_FALSE(saisies.empty()) << "sortie de trop";
      const Saisie s = saisies.front();
      saisies.pop_front();
      // Noted before the answer is given, so a cancelled dialog leaves its captions here too.
      affiches.push_back(ui::the<sortis>().Label4[0].caption() + "|" + ui::the<sortis>().Label4[2].caption());
      if (s.motif < 0) {
        d.click("bt_prog", 1);
        return;
      }
      d.click_cell("g1", s.motif, 0);
      d.control("Text1").set_text(s.quantite);
      d.click("bt_prog", 0);
    }, -1);
    // Text2 is visible when the message box asks for an input, here the scan question. Other
    // messages, such as the unknown reference, are closed with Enter and use up no scan.
    reponse = [this](ui::Driver& d) {
      if (d.visible("Text2")) {
        ASSERT_FALSE(scans.empty()) << "scan de trop";
        d.control("Text2").set_text(scans.front());
        scans.pop_front();
        d.click("bt_prog", 6);
      } else {
        d.key(ui::vbKeyReturn);
      }
    };
  }
  void TearDown() override {
    // The registered functions capture this fixture, so they have to go before it is destroyed;
    // the next test registers its own.
    CAISSE::enregistre_ecran("lit_art", nullptr);
    CAISSE::enregistre_ecran("multiss", nullptr);
    CAISSE::ferme_receptions();
    CAISSE::ferme_multistock();
    VenteTest::TearDown();
  }

  // Adds the article, then rereads its record to set the purchase price, which `Article` is not
  // given here. Returns the number n that the list answers with; the record in the article file is
  // n + 1.
  int article(const std::string& reference, float stock, double prix_achat = 0, const std::string& mode = "") {
    Article a;
    a.reference = reference;
    a.designation = "Article " + reference;
    a.stock = stock;
    a.mode_stock = mode;
    const int n = ajoute(a);
    enr_article r = enr_article::read(gesart::fichier_articles(), n + 1);
    r.prix_achat = prix_achat;
    EXPECT_TRUE(r.write(gesart::fichier_articles(), n + 1));
    return n;
  }
  // The article number starts after 81 characters of the chosen line: article 3 is answered as 81
  // blanks followed by "3".
  static std::string reponse_liste(int n) { return std::string(81, ' ') + std::to_string(n); }
  // Reads the record again at each call, so that a check sees what the exit wrote and not a copy
  // taken earlier.
  enr_article fiche(int n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
  std::string enregistrement(const char* nom, long n) {
    recfile::File f;
    EXPECT_TRUE(f.open(fichier_donnees(nom), 64));
    return f.read(n);
  }
  // Record 1 of the movement file holds the number of movements at offset 48, so movement k is in
  // record k + 1.
  int32_t nb_mouvements() { return recfile::get_i32(enregistrement(CAISSE::nom_receptions, 1), 48); }
};

TEST_F(SortiesRapides, OneExitFromTheArticleList) {
  struct Cas {
    float stock;
    std::string quantite;
    float stock_apres;
  };
  // The second case takes 3 from a stock of 1 and expects -2: an exit may bring the stock below
  // zero. The third types a comma and expects 4 - 1.5 = 2.5.
  const Cas cas[] = {{10, "2.5", 7.5f}, {1, "3", -2}, {4, "1,5", 2.5f}};
  // Runs on over the cases because they share one movement file: the first movement is in record
  // 2, the third in record 4.
  int32_t mouvements = 0;
  for (const Cas& c : cas) {
    const int n = article("REF" + std::to_string(nb_articles + 1), c.stock, 12.5);
    liste = reponse_liste(n);
    saisies = {{2, c.quantite}};  // "Casse"
    sorties_rapides::sorti_stock_rap();
    const enr_article a = fiche(n);
    EXPECT_FLOAT_EQ(a.stock, c.stock_apres) << c.quantite;
    // The quantity is worked back from the two stocks, 10 - 7.5 = 2.5 in the first case. The
    // article's total of exits grows by it, and the movement holds it as a negative number.
    const float q = c.stock - c.stock_apres;
    EXPECT_FLOAT_EQ(a.cumul_sorties, q);
    EXPECT_EQ(a.date_entree, "05-03-2024");
    EXPECT_EQ(txt::trim(a.date_sortie), "");
    ASSERT_EQ(nb_mouvements(), ++mouvements);
    const std::string m = enregistrement(CAISSE::nom_receptions, mouvements + 1);
    // The 64 bytes are laid out as date (10), time (5), reference (15), location (6, blank for a
    // single stock), quantity at 36, purchase price at 40, till at 48, user at 52 and reason (10)
    // at 54.
    EXPECT_EQ(m.substr(0, 15), "05-03-202410:20");
    EXPECT_EQ(m.substr(15, 21), txt::pad_right(a.reference, 15) + std::string(6, ' '));
    EXPECT_FLOAT_EQ(recfile::get_f32(m, 36), -q);
    EXPECT_DOUBLE_EQ(recfile::get_f64(m, 40), 12.5);
    EXPECT_EQ(recfile::get_i32(m, 48), 2);
    EXPECT_EQ(recfile::get_i16(m, 52), 3);
    EXPECT_EQ(m.substr(54, 10), "Casse     ");
  }
  ASSERT_EQ(montres.size(), 3u);
  EXPECT_EQ(montres[0], "lit_art:Liste des Articles");
}

// The dialog shows the article picked, not the one the sales screen last held, which it gets back.
TEST_F(SortiesRapides, TheDialogShowsThePickedArticle) {
  const int vendu = article("VENDU1", 4);
  const int choisi = article("CHOISI", 9);
  // A different article is left in the sales screen's record, so a dialog that read it too early
  // would show "VENDU1".
  g.fiche_article = fiche(vendu);
  liste = reponse_liste(choisi);
  saisies = {{0, "2"}};
  sorties_rapides::sorti_stock_rap();
  scans = {"CHOISI", ""};
  saisies = {{0, "1"}};
  sorties_rapides::sorti_rap_barre();
  EXPECT_EQ(affiches, (std::vector<std::string>{"CHOISI|Article CHOISI", "CHOISI|Article CHOISI"}));
  // Both ways of leaving count: 9 - 2 from the list, then - 1 from the scan, gives 6.
  EXPECT_FLOAT_EQ(fiche(choisi).stock, 6);
  EXPECT_FLOAT_EQ(fiche(vendu).stock, 4);
  EXPECT_EQ(txt::trim(g.fiche_article.reference), "VENDU1");
}

TEST_F(SortiesRapides, MultiStockArticleLowersTheLocationChosen) {
  // Mode "2" is what sends the exit through the location grid before the quantity is asked.
  const int n = article("MULTI1", 5, 2, "2");
  liste = reponse_liste(n);
  emplacement = "MAG01 ";
  saisies = {{0, "2"}};
  sorties_rapides::sorti_stock_rap();
  EXPECT_EQ(montres.back(), "multiss:SAS");
  EXPECT_FLOAT_EQ(fiche(n).stock, 3);
  const std::string m = enregistrement(CAISSE::nom_receptions, 2);
  EXPECT_EQ(m.substr(30, 6), "MAG01 ");
  EXPECT_EQ(m.substr(54, 10), "Divers    ");
  const std::string lieu = enregistrement(CAISSE::nom_multistock, 2);
  EXPECT_EQ(lieu.substr(30, 6), "MAG01 ");
  // The location had no record before this exit, so it starts from nothing and ends at -2, while
  // the article's own stock goes from 5 to 3.
  EXPECT_FLOAT_EQ(recfile::get_f32(lieu, 36), -2);
  // The choice is cleared afterwards, so that it does not pass into the next operation that reads
  // `g.choix_stock`.
  EXPECT_EQ(g.choix_stock, "");
}

// The detail chooser itself asked: the detail picked loses the quantity in "W_MULTS7.WDO", the
// movement carries its code; a cancelled chooser books nothing.
TEST_F(SortiesRapides, MultiStockExitThroughTheDetailChooser) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1601, "Taille"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1612, "02:L"));
  // Replaces the fixture's function by the real chooser, which the responder below then drives.
  CAISSE::enregistre_ecran("multiss", [] { ui::the<multiss>().show_modal(); });
  const int n = article("MULTI2", 6, 3, "2");
  const enr_article avant = g.fiche_article;
  // Set inside the responder and checked after the exit: it would stay false if the chooser never
  // opened.
  bool cache = false;
  host->respond("multiss", [&](ui::Driver& d) {
    cache = !d.visible("Text1") && !d.visible("Text2");
    EXPECT_EQ(txt::trim(ui::the<multiss>().g1[0].text_matrix(2, 0)), "L");
    d.click_cell("g1", 2, 0, 0).click("Command1", 0);
  });
  liste = reponse_liste(n);
  saisies = {{2, "1.5"}};
  sorties_rapides::sorti_stock_rap();
  EXPECT_TRUE(cache);
  EXPECT_FLOAT_EQ(fiche(n).stock, 4.5f);
  EXPECT_EQ(enregistrement(CAISSE::nom_receptions, 2).substr(30, 6), "02    ");
  const std::string lieu = enregistrement(CAISSE::nom_multistock, 2);
  EXPECT_EQ(lieu.substr(30, 6), "02    ");
  EXPECT_FLOAT_EQ(recfile::get_f32(lieu, 36), -1.5f);
  EXPECT_EQ(g.fiche_article.reference, avant.reference);

  // The other button cancels. `saisies` is empty by now, so an exit dialog opened after the
  // cancelled choice would fail the test as well.
  host->respond("multiss", [](ui::Driver& d) { d.click_cell("g1", 2, 0, 0).click("Command1", 1); });
  sorties_rapides::sorti_stock_rap();
  EXPECT_FLOAT_EQ(fiche(n).stock, 4.5f);
  EXPECT_EQ(nb_mouvements(), 1);
}

TEST_F(SortiesRapides, CancelledOrNothingToExitWritesNothing) {
  struct Cas {
    std::string nom;
    std::string liste;
    std::string emplacement;
    std::deque<Saisie> saisies;
  };
  const int simple = article("SIMPLE", 5);
  const int multi = article("MULTI", 5, 0, "2");
  const Cas cas[] = {
      {"liste annulee", "", "", {}},
      {"grille annulee", reponse_liste(multi), "", {}},
      {"quantite 0", reponse_liste(simple), "", {{0, "0"}}},
      {"sortie annulee", reponse_liste(simple), "", {{-1, ""}}},
  };
  for (const Cas& c : cas) {
    liste = c.liste;
    emplacement = c.emplacement;
    saisies = c.saisies;
    sorties_rapides::sorti_stock_rap();
    // Proves that the last two cases did reach the dialog. In the first two the queue starts
    // empty, and opening the dialog would fail.
    EXPECT_TRUE(saisies.empty()) << c.nom;
    EXPECT_FLOAT_EQ(fiche(simple).stock, 5) << c.nom;
    EXPECT_FLOAT_EQ(fiche(multi).stock, 5) << c.nom;
    EXPECT_EQ(nb_mouvements(), 0) << c.nom;
  }
}

TEST_F(SortiesRapides, ScanSeriesUntilTheAnswerIsEmpty) {
  const int a = article("AAA111", 10);
  const int b = article("BBB222", 10);
  const int multi = article("MMM333", 10, 0, "2");
  // The unknown code gives a message and the series goes on. "AAA111" loses 1, "BBB222" gets a
  // quantity of 0 and writes nothing, and "aaa111" finds the same article in lower case and takes
  // 2 more: 10 - 1 - 2 = 7.
  scans = {"INCONNU", "AAA111", "BBB222", "aaa111", ""};
  saisies = {{4, "1"}, {0, "0"}, {1, "2"}};
  sorties_rapides::sorti_rap_barre();
  EXPECT_TRUE(scans.empty());
  EXPECT_FLOAT_EQ(fiche(a).stock, 7);
  EXPECT_FLOAT_EQ(fiche(b).stock, 10);
  EXPECT_EQ(nb_mouvements(), 2);
  EXPECT_EQ(enregistrement(CAISSE::nom_receptions, 2).substr(54, 10), "Vol       ");
  EXPECT_EQ(enregistrement(CAISSE::nom_receptions, 3).substr(54, 10), "Rebus     ");
  int inconnus = 0;
  for (const auto& m : messages) inconnus += m.texte == "Reference inconnue !";
  EXPECT_EQ(inconnus, 1);
  EXPECT_EQ(messages.front().texte,
            "Passez le lecteur sur le code barre sur l'article ou appuyez sur annuler pour stopper les sorties ?");

  // A cancelled location grid ends the series: the next code is not asked for.
  scans = {"MMM333", "AAA111"};
  emplacement = "";
  sorties_rapides::sorti_rap_barre();
  // "MMM333" was taken and "AAA111" is still waiting, which shows that the series stopped at the
  // grid.
  EXPECT_EQ(scans.size(), 1u);
  EXPECT_FLOAT_EQ(fiche(multi).stock, 10);
  EXPECT_EQ(nb_mouvements(), 2);
}

TEST_F(SortiesRapides, WithoutRightNineNothingIsAskedOrWritten) {
  const int n = article("AAA111", 10);
  g.droits_utilisateur = std::string(60, '1');
  // Right 9 is the character at index 8. The others are '1', and the list and scans hold valid
  // answers, so this right alone can stop the exits.
  g.droits_utilisateur[8] = '0';
  liste = reponse_liste(n);
  scans = {"AAA111", ""};
  sorties_rapides::sorti_stock_rap();
  sorties_rapides::sorti_rap_barre();
  EXPECT_TRUE(montres.empty());
  EXPECT_EQ(scans.size(), 2u);
  EXPECT_FLOAT_EQ(fiche(n).stock, 10);
  // The refusal is shown to the user in the tooltip window, not in a dialog that would need an
  // answer.
  EXPECT_TRUE(ui::the<infoobulle>().visible());
}

}  // namespace
