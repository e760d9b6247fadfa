// The points and gifts window: the gift list against the customer's points, gifts spent on a
// voucher or on the ticket (points re-read under the card's lock), the change of the points and
// the correction of the stamp card.
#include <gtest/gtest.h>

#include <functional>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/ticv.h"
#include "common/stores/CAIS_INI.h"
#include "tests/dialogs/fixture.h"
#include "till/loyalty/Module7.h"
#include "till/loyalty/ptscado.h"

namespace {

// Drives the real window against data files prepared for each test, with replies queued beforehand
// for the boxes it will raise. The fixture opens the customer, offer and journal files before any
// helper writes to them; a test then seeds offers, queues its replies and runs its clicks inside
// montre. Results are read from the message list, the global answer text, the printed vouchers
// and, above all, the records read back from disk. The customer sits at number 3 and starts with
// 120 points, the figure most expectations are worked out from.
constexpr int32_t kClientPtscado = 3;

class PointsCadeaux : public DialogsTest {
 protected:
  std::vector<std::string> messages;
  std::vector<std::vector<std::string>> bons;  // the vouchers printed, line by line

  void SetUp() override {
    DialogsTest::SetUp();
    today(2026, 3, 15);
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    g.ticket_virtuelle = -1;
    g.rang_client_ticket = kClientPtscado;
    g.mode_appel = 0;
    // Sixty rights all set to '1'. Later tests change the character at index 7 alone: '0' blocks
    // the points change, '2' blocks the stamp card correction, and '1' allows both.
    g.droits_utilisateur = std::string(60, '1');
    g.texte_travail.clear();
    client("120", "#60#");
    ASSERT_TRUE(Module7::ouvre_offres_fidelite());
    host->respond("ticv", [this](ui::Driver& v) {
      auto& t = static_cast<ticv&>(v.form());
      bons.emplace_back();
      for (int i = 0; i < t.List1.list_count(); ++i) bons.back().push_back(t.List1.list(i));
      v.click("Image1");
    }, -1);
  }
  void TearDown() override {
    Module7::fichier_offres().close();
    Module7::fichier_bons_reduction().close();
    GES_CLI::fichier_clients().close();
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    DialogsTest::TearDown();
  }

  // Writes the customer straight to the file, bypassing the window, so it also serves to restore
  // the balance between cases or to change it while the window is open.
  static void client(const std::string& points, const std::string& cases) {
    recfile::File& f = GES_CLI::fichier_clients();
    enr_fiche fiche;
    fiche.code = "0003";
    fiche.nom = "Dupont";
    // The account zone is blanked to its full 126 characters first, since the sub-fields are then
    // written into their places inside it.
    fiche.zone_compte = std::string(126, ' ');
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::premiere_visite, "01-02-2020");
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::cumul_fidelite, "250.00");
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::points_client, points);
    fiche.zone_longue = txt::pad_right(cases, 280);
    // Record 1 is the header, so customer 3 lives in record 4.
    ASSERT_TRUE(fiche.write(f, kClientPtscado + 1));
    enr_fiche tete = enr_fiche::read(f, 1);
    // The header's count is raised but never lowered, so writing the same customer again leaves it
    // as it is.
    tete.nb_fiches = std::max(tete.nb_fiches, kClientPtscado);
    ASSERT_TRUE(tete.write(f, 1));
  }
  // Rereads the record from the file, so that expectations test what was saved and not what the
  // window shows.
  static enr_fiche fiche() { return GES_CLI::lit_fiche_client(kClientPtscado); }
  static std::string points() { return lit_sous_champ(fiche().zone_compte, compte_fiche::points_client); }
  // Stores offer k in record k + 1, behind a header that counts the offers. Calling it again with
  // the same k replaces that offer, which the case loops rely on.
  static void offre(int32_t k, const std::string& reference, float cout, const std::string& designation = "Cadeau",
                    int16_t tous_points = 0) {
    recfile::File& f = Module7::fichier_offres();
    enr_article o;
    o.reference = reference;
    o.designation = designation;
    // An offer reuses the article record, and its cost in points goes in the stock field.
    o.stock = cout;
    o.no_composition = 30;
    o.unite_speciale = tous_points;  // the all-points flag, offset 230
    ASSERT_TRUE(o.write(f, k + 1));
    enr_article tete = enr_article::read(f, 1);
    tete.nb_fiches = std::max(tete.nb_fiches, k);
    ASSERT_TRUE(tete.write(f, 1));
  }
  // Opens the voucher file afresh and takes the count from its header record.
  int32_t nombre_bons() const {
    recfile::File f(data.file(Module7::nom_bons_reduction), 256);
    return recfile::get_i32(f.read(1), 105);
  }
  // Voucher n follows the header too: bon(1) reads record 2.
  std::string bon(long n) const { return recfile::File(data.file(Module7::nom_bons_reduction), 256).read(n + 1); }
  // Answers the next message boxes in turn: "" yes or Enter, "NON" no, any other text typed.
  void repond(std::vector<std::string> reponses) {
    // One responder is queued per reply, so the number of replies must cover the boxes expected.
    // The reply is captured by copy because it is used after this loop has ended.
    for (const std::string& r : reponses)
      host->respond("form97", [this, r](ui::Driver& d) {
        // The text is noted before answering, which keeps the messages in the order shown, refused
        // ones included.
        messages.push_back(g.msg_texte);
        if (r == "NON") {
          d.key(ui::vbKeyEscape);
          return;
        }
        // Typing nothing leaves the value the box proposes, so "" accepts it as it stands.
        if (!r.empty()) d.type(r);
        d.key(ui::vbKeyReturn);
      });
  }
  // The double confirmation adds its text to the same list, so its place among the other messages
  // can be checked.
  void double_oui(bool oui) {
    answer_double_oui(*host, messages, oui);
  }
  // Shows the window and runs `fait` in it; the window is closed afterwards when still open.
  void montre(const std::function<void(ptscado&, ui::Driver&)>& fait) {
    host->respond("ptscado", [&](ui::Driver& d) {
      auto& f = static_cast<ptscado&>(d.form());
      fait(f, d);
      // An accepted ticket gift closes the window by itself; in the other cases Escape is what
      // lets show_modal return.
      if (f.loaded()) d.key(ui::vbKeyEscape);
    });
    ui::the<ptscado>().show_modal();
  }
};

// With 120 points, the two offers at 100 are open and the one at 150 is not. The offer at 0 is
// skipped, so grid rows and offer numbers part ways from there.
TEST_F(PointsCadeaux, OnlyTheGiftsThePointsCoverCanBeChosen) {
  offre(1, "**B.GRATUIT**", 100, "Article offert");
  offre(2, "ART150", 150);
  offre(3, "RIEN", 0);  // no points: not offered
  offre(4, "**Rem:10", 100);
  repond({"", ""});
  montre([&](ptscado& f, ui::Driver& d) {
    EXPECT_EQ(f.Label5.caption(), "Dupont");
    EXPECT_EQ(f.Label8.caption(), "3");
    EXPECT_EQ(f.Label10.caption(), "01-02-2020");
    EXPECT_EQ(f.Label3.caption(), "120");
    EXPECT_EQ(f.g2.text_matrix(0, 0), "Points");
    EXPECT_EQ(f.g2.text_matrix(1, 1), "**B.GRATUIT**  ");
    EXPECT_EQ(f.g2.text_matrix(1, 2), "Article offert");
    EXPECT_EQ(f.g2.text_matrix(2, 0), "150");
    // Column 9 keeps the offer number: row 3 shows offer 4, because offer 3 was left out.
    EXPECT_EQ(f.g2.text_matrix(3, 9), "4");
    for (int r : {1, 3}) {
      EXPECT_NE(f.g2.cell_picture(r, 4), nullptr);
      EXPECT_NE(f.g2.cell_picture(r, 5), nullptr);
      // Columns 7 and 8 hold the "O" marks that go with the pictures in columns 4 (on the ticket)
      // and 5 (as a voucher).
      EXPECT_EQ(f.g2.text_matrix(r, 7) + f.g2.text_matrix(r, 8), "OO");
    }
    EXPECT_EQ(f.g2.cell_picture(2, 4), nullptr);
    EXPECT_EQ(f.g2.text_matrix(2, 7) + f.g2.text_matrix(2, 8), "");
    d.click_cell("g2", 2, 5);
    // A click on the heading row gets the same refusal as a gift that is too dear, hence two
    // identical messages below.
    d.click_cell("g2", 0, 4);
    EXPECT_TRUE(f.loaded());
  });
  EXPECT_EQ(messages, std::vector<std::string>(2, "Vous n'avez pas assez de points pour ce cadeau !"));
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(nombre_bons(), 0);

  // From the customer card a click does nothing; only the stamp-card layout is wider.
  for (int mode : {19775, 19777}) {
    SCOPED_TRACE(mode);
    g.mode_appel = mode;
    montre([&](ptscado& f, ui::Driver& d) {
      EXPECT_EQ(f.width(), mode == 19777 ? 15360 : 11040);
      EXPECT_EQ(f.Frame1.visible(), mode == 19777);
      EXPECT_FALSE(f.Label6.visible());
      // The stamp-card layout shifts "Fin" from button 0 to button 1 and makes room for "Corriger"
      // at 2.
      EXPECT_EQ(d.caption("li_prog", mode == 19777 ? 1 : 0), "Fin");
      if (mode == 19777) {
        EXPECT_EQ(d.caption("li_prog", 2), "Corriger");
      }
      // Row 1 is affordable, so its silence comes from the mode and not from the balance.
      d.click_cell("g2", 1, 4);
      d.click_cell("g2", 2, 5);
      EXPECT_TRUE(f.loaded());
    });
  }
  EXPECT_EQ(points(), "120     ");
}

// The all-points flag turns the cost of 100 into a mere threshold: the whole balance is converted,
// leaving 0 and not 20.
TEST_F(PointsCadeaux, PurchaseVoucherForAllThePoints) {
  offre(1, "***B.ACHAT***", 100, "Bon d'achat", 1);
  // The parameter sets the value of a point at 0.10, so 120 points make a voucher of 12.00.
  CAIS_INI::ecrit_parametre(2024, "A        0.10");
  repond({""});
  montre([&](ptscado& f, ui::Driver& d) {
    d.click_cell("g2", 1, 5);
    EXPECT_EQ(f.Label3.caption(), "0");
  });
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez la transformation des points en bon d'achat ?"});
  EXPECT_EQ(points(), "0       ");
  ASSERT_EQ(nombre_bons(), 1);
  EXPECT_DOUBLE_EQ(recfile::get_f64(bon(1), 63), 12);
  ASSERT_EQ(bons.size(), 1u);
  bool montant = false;
  for (const std::string& l : bons[0]) montant = montant || l.find("12.00 €") != std::string::npos;
  EXPECT_TRUE(montant);
}

// An accepted gift leaves 120 - 100 = 20 points and hands its answer to the ticket through
// texte_travail; a refused one leaves the 120.
TEST_F(PointsCadeaux, GiftOnTheTicketTakesItsPointsAndAnswers) {
  struct Cas {
    const char* reference;
    const char* question;
    bool oui;
    const char* reponse;
    const char* reste;
  } cas[] = {
      {"**B.GRATUIT**", "ON|Confirmez l'attribution du cadeau et le décompte de 100 Points ?", true, "##BG##", "20      "},
      {"**Rem:10", "ON|Confirmez l'attribution de la remise de\r\nRemise 10%\r\net le décompte de 100 Points ?", true,
       "**Rem:10       ", "20      "},
      {"**B.GRATUIT**", "ON|Confirmez l'attribution du cadeau et le décompte de 100 Points ?", false, "", "120     "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reference);
    // The balance is put back for each case, since the previous one may have spent it.
    client("120", "#00#");
    offre(1, c.reference, 100, "Remise 10%");
    messages.clear();
    repond({c.oui ? "" : "NON"});
    montre([&](ptscado& f, ui::Driver& d) {
      d.click_cell("g2", 1, 4);
      EXPECT_EQ(f.loaded(), !c.oui);
    });
    EXPECT_EQ(messages, std::vector<std::string>{c.question});
    // Nothing here clears the answer between cases, so the empty one expected after the refusal
    // also proves that the discount of the case before was wiped.
    EXPECT_EQ(g.texte_travail, c.reponse);
    EXPECT_EQ(points(), c.reste);
  }
  EXPECT_EQ(nombre_bons(), 0);
}

// The voucher takes the article's selling price, 7.50, whereas the 100 of the offer only sets the
// points taken.
TEST_F(PointsCadeaux, VoucherOfAnArticleGiftAtItsPrice) {
  // The article file and its index have to be open before an article can be created.
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  ASSERT_TRUE(X_CAIS_22::ouvre_index());
  const int32_t n = GES_ART::cree_article("ART1");
  ASSERT_GT(n, 0);
  enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  a.prix_vente = 7.5;
  ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  offre(1, "ART1", 100, "Un article");
  repond({""});
  montre([&](ptscado&, ui::Driver& d) { d.click_cell("g2", 1, 5); });
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'attribution du cadeau ?"});
  ASSERT_EQ(nombre_bons(), 1);
  EXPECT_DOUBLE_EQ(recfile::get_f64(bon(1), 63), 7.5);
  // The article reference is kept on the voucher, padded to 15 characters.
  EXPECT_EQ(bon(1).substr(113, 15), "ART1           ");
  EXPECT_EQ(points(), "20      ");
  EXPECT_EQ(bons.size(), 1u);
}

// Each case gets as far as the confirmation, then fails: message 0 is the question and message 1
// the reason. The balance must come out as it was in the file at the click.
TEST_F(PointsCadeaux, NoVoucherMadeTakesNoPoints) {
  struct Cas {
    const char* nom;
    const char* reference;
    const char* points_ailleurs;  // written by another post once the window is open
    const char* message;
    const char* reste;
  } cas[] = {
      {"article gone", "GONE", "", "cette référence d'article n'est plus disponible !", "120     "},
      {"discount offer", "**Rem:10", "", "cette référence d'article n'est plus disponible !", "120     "},
      {"points spent meanwhile", "**B.GRATUIT**", "50", "Vous n'avez pas assez de points pour ce cadeau !", "50      "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    client("120", "#00#");
    offre(1, c.reference, 100);
    messages.clear();
    repond({"", ""});
    montre([&](ptscado&, ui::Driver& d) {
      // The grid was drawn with 120 points and still offers the gift; only a fresh read at the
      // click finds 50, less than the 100 needed.
      if (*c.points_ailleurs) client(c.points_ailleurs, "#00#");
      d.click_cell("g2", 1, 5);
    });
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], c.message);
    EXPECT_EQ(points(), c.reste);
  }
  EXPECT_EQ(nombre_bons(), 0);
  EXPECT_TRUE(bons.empty());
}

TEST_F(PointsCadeaux, PointsChangedByAnAuthorisedUserAreJournaled) {
  g.droits_utilisateur = std::string(60, '1');
  g.droits_utilisateur[7] = '0';
  repond({""});
  montre([&](ptscado&, ui::Driver& d) { d.click("Label3"); });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'êtes pas autorisé à modifier la fidélité !"});

  g.droits_utilisateur[7] = '1';
  messages.clear();
  // Both new values are typed, but the double confirmation accepts the first and declines the
  // second: 150 is kept and 160 is dropped.
  repond({"150", "160"});
  double_oui(true);
  double_oui(false);
  montre([&](ptscado& f, ui::Driver& d) {
    d.click("Label3");
    EXPECT_EQ(f.Label3.caption(), "150");
    d.click("Label3");
  });
  // Two changes, each with its question and its confirmation.
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0],
            "Entrez le nombre de points à la place de 120, une écriture sera faite dans le livre des evenements ?|120");
  EXPECT_EQ(messages[1], "Confirmez l'attribution de 150 Points à la place de 120 Points ?");
  EXPECT_EQ(points(), "150     ");
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  int changes = 0;
  // Journal entries are numbered from 1 and fetched by their number as text.
  for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if (txt::left(e, 2) == "H2") {
      ++changes;
      EXPECT_NE(e.find("Change Pts fidelité 120>150 Dupont"), std::string::npos) << e;
    }
  }
  // The change that was declined and the one that was not authorised leave no trace.
  EXPECT_EQ(changes, 1);
}

TEST_F(PointsCadeaux, StampCardAndItsCorrection) {
  g.mode_appel = 19777;
  g.regles_fidelite = "9:010:0:5";
  montre([&](ptscado& f, ui::Driver&) {
    EXPECT_EQ(f.Label18.caption(), "44");
    EXPECT_EQ(f.Label15.caption(), "250.00");
    int cochees = 0;
    for (int r = 0; r < f.g1.rows(); ++r)
      for (int c = 0; c < 5; ++c) cochees += f.g1.cell_picture(r, c) != nullptr;
    EXPECT_EQ(cochees, 44);
    // 44 ticks over rows of five fill rows 0 to 7 (40) and four boxes of row 8, so the last tick
    // is in column 3 and column 4 is blank.
    EXPECT_NE(f.g1.cell_picture(8, 3), nullptr);
    EXPECT_EQ(f.g1.cell_picture(8, 4), nullptr);
  });

  g.droits_utilisateur[7] = '2';
  repond({""});
  montre([&](ptscado&, ui::Driver& d) { d.click("bt_prog", 2); });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas cette autorisation !"});

  g.droits_utilisateur[7] = '1';
  // The cases run in order on one record: the 99 kept by the third is what the fourth proposes.
  // They bracket the limits, with 100 boxes and 100000.01 turned down, and 99, 100000 and 0
  // accepted.
  struct Cas {
    std::vector<std::string> reponses;  // confirmation, box count, amount
    const char* propose;                // the box count proposed
    const char* cases;
    const char* cumul;
  } cas[] = {
      {{"", "100"}, "60", "#60#", "250.00    "},
      {{"", "99", "100000.01"}, "60", "#60#", "250.00    "},  // stopped at the amount: nothing kept
      {{"", "99", "100000"}, "60", "#99#", "100000.00 "},
      {{"", "0", "0"}, "99", "#00#", "0.00      "},
      {{"NON"}, "", "#00#", "0.00      "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponses.back());
    messages.clear();
    repond(c.reponses);
    montre([&](ptscado&, ui::Driver& d) { d.click("bt_prog", 2); });
    EXPECT_EQ(messages[0], "Attention vous allez modifier les zones de fidélité, confirmez ?");
    // A declined confirmation asks nothing more, so there is no second message to compare.
    if (messages.size() > 1) {
      EXPECT_EQ(messages[1], "Entrez le nb de cases de fidélité à cocher ?|" + std::string(c.propose));
    }
    EXPECT_EQ(txt::left(fiche().zone_longue, 4), c.cases);
    EXPECT_EQ(lit_sous_champ(fiche().zone_compte, compte_fiche::cumul_fidelite), c.cumul);
  }
}

// Offer k costs k points, so the 120 points split the list exactly: row 120 is still open, a cost
// equal to the balance being enough, and row 121 is not.
TEST_F(PointsCadeaux, EveryOfferShowsPastFiveHundred) {
  for (int32_t k = 1; k <= 520; ++k) offre(k, "**B.GRATUIT**", static_cast<float>(k));
  montre([&](ptscado& f, ui::Driver&) {
    ASSERT_GE(f.g2.rows(), 521);
    EXPECT_EQ(f.g2.text_matrix(520, 9), "520");
    EXPECT_EQ(f.g2.text_matrix(120, 8), "O");
    EXPECT_EQ(f.g2.text_matrix(121, 8), "");
  });
}

}  // namespace
