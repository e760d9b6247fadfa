// The discounts window: its button records on a new folder, a button's discount (a surcharge in
// surcharge mode), the free value of "Autre", Escape and "Annuler", "Cadeau", and a button
// edited in tools mode and saved.
#include <gtest/gtest.h>

#include <deque>

#include "common/datafiles/enr_bon.h"
#include "common/vouchers/boncadomod.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "till/payment/Form11.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

// Windows run modally here against a scripted host: a responder is registered under a form's name,
// then the form is shown and the responder drives it. SetUp answers the message box and records
// its texts; ouvre plays a test's action on the discounts window. The discount goes in and comes
// out through g.remise_client, so each test chooses what it was before the opening.
class Remises : public ::testing::Test {
 protected:
  // Declared first, so the folder exists before the host and the form are reached, and is torn
  // down after them.
  lignes::Dossier d;
  ui::HeadlessScope host;
  Form11& w = ui::the<Form11>();
  std::vector<std::string> messages;
  // Used only when reponses is empty and the box's text begins with "Montant".
  std::string reponse;  // typed into the message box's entry
  // Further answers in order: "bt_N" presses button N, "esc" Escape, "" Enter, other text is
  // typed and validated.
  std::deque<std::string> reponses;

  void SetUp() override {
    branche_ecran_vente();
    host->respond("form97", [this](ui::Driver& m) {
      // Recorded before the box is answered, so a refused or cancelled prompt is listed too, in
      // the order shown.
      messages.push_back(g.msg_texte);
      // Each box consumes one queued answer; once the queue is empty the two branches below
      // decide.
      if (!reponses.empty()) {
        const std::string r = reponses.front();
        reponses.pop_front();
        // The empty answer has to be told apart first, or it would fall through to the typed text.
        // For "bt_7", the text from its fourth character is "7", hence button 7; typed text is
        // validated with button 6.
        if (r.empty()) m.key(ui::vbKeyReturn);
        else if (r == "esc") m.key(ui::vbKeyEscape);
        else if (txt::starts_with(r, "bt")) m.click("bt_prog", static_cast<int>(txt::val(txt::mid(r, 4))));
        else m.type(r).click("bt_prog", 6);
      } else if (txt::starts_with(g.msg_texte, "Montant")) {
        m.type(reponse).click("bt_prog", 6);
      } else {
        // Any other message is closed with Enter, so that an unscripted box does not leave the
        // window under test waiting.
        m.key(ui::vbKeyReturn);
      }
    }, -1);
  }
  // Opens the window and lets `action` act on it; the discount it leaves.
  double ouvre(const std::function<void(ui::Driver&)>& action, double avant = 0) {
    // Set before the window opens: a value other than 0 lets a test tell a discount left alone
    // from one reset to 0.
    g.remise_client = avant;
    host->respond("Form11", action);
    // Returns once the action has closed the window, so an action must end with something that
    // closes it.
    w.show_modal();
    return g.remise_client;
  }
  static std::function<void(ui::Driver&)> clic(int row, int col) {
    return [row, col](ui::Driver& m) { m.click_cell("g1", row, col); };
  }
};

TEST_F(Remises, NewFolderGetsTheDefaultButtons) {
  ouvre([](ui::Driver& m) { m.key(ui::vbKeyEscape); });
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(2200), 6), "#INIT#");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2201)), "0 %   10:16777215");
  // The grid has five keys to a row and the record number is 2200 + row * 5 + column + 1: the cell
  // (2, 4) is button 15, hence 2215, and the cell (1, 2) is button 8, hence 2208.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2215)), "Autre 10:16777215");
  EXPECT_EQ(w.g1.text_matrix(1, 2), "10 %");
  EXPECT_EQ(w.g1.text_matrix(2, 4), "Autre");
}

// The window opens on its keys from "0 %", its settings panel hidden with everything it holds.
TEST_F(Remises, OpensOnTheFirstKeysWithoutTheSettingsPanel) {
  ouvre([this](ui::Driver& m) {
    // Checked inside the action, while the window is still up.
    EXPECT_EQ(w.g1.top_row(), 0);
    EXPECT_EQ(w.g1.text_matrix(0, 0), "0 %");
    for (const ui::Control* c :
         std::initializer_list<const ui::Control*>{&w.Text1, &w.Check1, &w.Picture1, &w.Picture2})
      EXPECT_FALSE(c->shown()) << c->full_name();
    EXPECT_TRUE(w.g2.shown());
    m.key(ui::vbKeyEscape);
  });
}

TEST_F(Remises, ButtonsEscapeCancelAndSurcharge) {
  EXPECT_EQ(ouvre(clic(1, 2)), 10);                                   // "10 %"
  // Starting from 15 shows that the key writes 0; Escape and "Annuler" below also end at 0 and do
  // not bring the 15 back.
  EXPECT_EQ(ouvre(clic(0, 0), 15), 0);                                // "0 %"
  EXPECT_EQ(ouvre([](ui::Driver& m) { m.key(ui::vbKeyEscape); }, 15), 0);
  EXPECT_EQ(ouvre([](ui::Driver& m) { m.click("bt_prog", 1); }, 15), 0);  // "Annuler"

  // A surcharge is kept as a negative discount: the same "10 %" key gives 10 in discount mode and
  // -10 after button 0.
  m_switchi::ecrit_switch(139, 1);
  EXPECT_EQ(ouvre([this](ui::Driver& m) {
              m.click("bt_prog", 0);
              EXPECT_EQ(w.caption(), "Gestion des Majorations");
              m.click_cell("g1", 1, 2);
            }),
            -10);
  // Enter acts as a click on the current cell, surcharge included.
  EXPECT_EQ(ouvre([](ui::Driver& m) {
              m.click("bt_prog", 0);
              m.focus("g1");
              // The current cell is moved without a click, so the Enter that follows is what makes
              // the choice.
              ui::the<Form11>().g1.set_row(1);
              ui::the<Form11>().g1.set_col(2);
              m.key(ui::vbKeyReturn);
            }),
            -10);
  ouvre([this](ui::Driver& m) {  // every opening starts in discount mode
    EXPECT_EQ(w.caption(), "Gestion des Remises");
    m.key(ui::vbKeyEscape);
  });
}

// A discount chosen after lines applies to the lines rung from then on: the window says so under
// its keys, and the sales screen's mark (its text as it stands) says so to whoever points at it.
TEST_F(Remises, TheWindowAndTheMarkSayTheDiscountAppliesToTheLinesRungFromNowOn) {
  ouvre([this](ui::Driver& m) {
    EXPECT_TRUE(w.regle_remise.shown());
    EXPECT_EQ(w.regle_remise.caption(), remises::kRegleRemise);
    m.click_cell("g1", 1, 2);
  });
  formcais1& f = ui::the<formcais1>();
  ticket::courant().marque_remise("Remise:10%");
  EXPECT_EQ(f.Label4.caption(), "Remise:10%");
  EXPECT_EQ(f.Label4.tooltip(), remises::kRegleRemise);
  // Clearing the mark has to clear its tooltip too, or the rule would still be shown with no
  // discount in force.
  ticket::courant().marque_remise("");
  EXPECT_EQ(f.Label4.tooltip(), "");
}

TEST_F(Remises, OtherAsksAValueFrom0To100) {
  struct Cas {
    std::string saisi;
    // With 7 in force beforehand, a result of 7 means the entry was refused. 100 is accepted and
    // 100.5 is not, the percent sign in "15%" is ignored, and an empty entry gives 0 instead of
    // keeping 7.
    double remise;
  } cas[] = {{"15%", 15}, {"100", 100}, {"101", 7}, {"100.5", 7}, {"-3", 7}, {"", 0}};
  for (const Cas& c : cas) {
    reponse = c.saisi;
    messages.clear();
    EXPECT_EQ(ouvre(clic(2, 4), 7), c.remise) << c.saisi;
    // Exactly one box per case: a refused value brings no further message.
    EXPECT_EQ(messages, std::vector<std::string>{"Montant de la remise"});
  }
  m_switchi::ecrit_switch(139, 1);
  reponse = "101";  // refused in surcharge mode: not negated either
  EXPECT_EQ(ouvre([](ui::Driver& m) { m.click("bt_prog", 0).click_cell("g1", 2, 4); }, 7), 7);
}

TEST_F(Remises, GiftTogglesTheFreeMarker) {
  formcais1& f = ui::the<formcais1>();
  // The marker belongs to the sales screen and outlives the discounts window, so the toggle starts
  // from a known state.
  ticket::courant().marque_gratuit(false);
  EXPECT_EQ(ouvre([](ui::Driver& m) { m.click("bt_prog", 4); }, 5), 5);
  EXPECT_TRUE(f.prdgratuit.visible());
  EXPECT_EQ(f.prdgratuit.caption(), "Produit GRATUIT");
  ouvre([](ui::Driver& m) { m.click("bt_prog", 4); });
  EXPECT_FALSE(f.prdgratuit.visible());
}

TEST_F(Remises, ToolsNeedRightOneThenAButtonIsSaved) {
  g.droits_utilisateur = "0";
  // The refusal leaves the window open, hence the Escape.
  ouvre([](ui::Driver& m) { m.click("bt_prog", 3).key(ui::vbKeyEscape); });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'êtes pas autorisé à utiliser cette option !"});
  EXPECT_FALSE(w.mode_outils());

  g.droits_utilisateur = "1";
  ouvre([this](ui::Driver& m) {
    // The tools button only arms the mode; the next cell clicked is opened for editing instead of
    // giving its discount, and the mode ends there.
    m.click("bt_prog", 3).click_cell("g1", 1, 2);  // button 8, "10 %"
    EXPECT_FALSE(w.mode_outils());
    EXPECT_EQ(w.bouton_edite(), 8);
    EXPECT_TRUE(w.Frame1.visible());
    EXPECT_EQ(w.Text1.text(), "10 %");
    m.control("Text1").set_text("12 %");
    m.click("Image4", 3);  // the square
    EXPECT_EQ(w.forme(), 3);
    EXPECT_FALSE(w.Picture2.picture().empty());
    w.Picture1_MouseDown({ui::vbLeftButton, 0, 7, 7});  // the palette's first point: pure red
    EXPECT_EQ(w.Picture2.back_colour(), 255);
    w.Picture1_MouseDown({ui::vbLeftButton, 0, 7, 99999});  // outside the palette: unchanged
    m.click("bt_prog", 2).key(ui::vbKeyEscape);
  });
  // The label is padded to six characters; the 3 after it is the shape picked and the final 255
  // the colour, unmoved by the click outside the palette.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2208)), "12 %  130255");
  ASSERT_NE(w.g1.cell_picture(1, 2), nullptr);
  EXPECT_FALSE(w.g1.cell_picture(1, 2)->empty());
  // The discount follows the edited label: the key that gave 10 now gives 12.
  EXPECT_EQ(ouvre(clic(1, 2)), 12);

  // A hidden button does nothing on a click, but tools mode reaches it.
  CAIS_INI::ecrit_parametre(2209, "15 %  00:16777215");
  EXPECT_EQ(ouvre([this](ui::Driver& m) {
              m.click_cell("g1", 1, 3);
              EXPECT_TRUE(w.visible());
              m.click("bt_prog", 4);  // "Cadeau" closes leaving the discount
            }, 4),
            4);
  EXPECT_EQ(w.g1.text_matrix(1, 3), "(NO)");
}

TEST_F(Remises, OnlyActiveKindsAreListedWithoutGaps) {
  ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  recfile::File& types = boncadomod::fichier_types_bons();
  struct Type {
    std::string nom;
    int32_t actif;
  } kinds[] = {{"Bon 10", 1}, {"(NUL)", 1}, {"Abonnement", 0}, {"Carte 20", 1}};
  for (int k = 1; k <= 4; ++k) {
    enr_article t;
    t.designation = kinds[k - 1].nom;
    // The kind is written through the article layout, where this field falls on the kind's active
    // flag.
    t.no_memo_notes = kinds[k - 1].actif;
    // Record 1 is the header with the count, so kind k is in record k + 1.
    ASSERT_TRUE(t.write(types, k + 1));
  }
  enr_article tete;
  tete.nb_fiches = 4;
  ASSERT_TRUE(tete.write(types, 1));
  ouvre([](ui::Driver& m) { m.key(ui::vbKeyEscape); });
  ASSERT_EQ(w.g2.rows(), 2);
  EXPECT_EQ(w.g2.text_matrix(0, 1), "Bon 10");
  EXPECT_EQ(w.g2.text_matrix(0, 4), "1");
  EXPECT_EQ(w.g2.text_matrix(1, 1), "Carte 20");
  // Column 4 keeps the kind's own number. Kinds 2 and 3 are left out, so row 1 is kind 4, and the
  // row cannot be used as the number.
  EXPECT_EQ(w.g2.text_matrix(1, 4), "4");
}

TEST_F(Remises, VouchersFromTheKindsList) {
  g.format_montant = "0.00";
  g.ticket_virtuelle = -1;
  int imprimes = 0;
  host->respond("ticv", [&imprimes](ui::Driver& v) {
    ++imprimes;
    v.click("Image1");
  }, -1);
  std::string double_confirmation;
  host->respond("doubleoui", [&double_confirmation](ui::Driver& d) {
    // The question is copied first because the answer goes back through the same global.
    double_confirmation = g.msg_texte;
    g.msg_texte = "OUI";
    d.form().unload();
  }, -1);
  ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  for (int k = 1; k <= 2; ++k) {
    enr_type_bon t;
    t.reference = "99" + txt::zeros(k, 3) + "0000000";
    t.nom = k == 1 ? "Bon 20" : "Bon libre";
    // A kind of value 0 has its value asked when clicked, which puts one more answer at the head
    // of its queue.
    t.valeur = k == 1 ? 20 : 0;
    t.utilisations_max = 1;
    t.actif = 1;
    ASSERT_TRUE(t.write(boncadomod::fichier_types_bons(), k + 1));
  }
  enr_type_bon tete;
  tete.nb_fiches = 2;
  ASSERT_TRUE(tete.write(boncadomod::fichier_types_bons(), 1));
  auto bons = [] {
    boncadomod::ouvre_bons_cadeaux();
    return g.nb_bons;
  };
  struct Cas {
    const char* nom;
    int ligne;
    std::deque<std::string> reponses;
    int crees;
    std::string dernier_message;
  };
  // Button 7 makes one voucher and button 8 asks how many, from 1 to 25. The trailing "" closes
  // the error message.
  const std::vector<Cas> cas = {
      {"one voucher of its value", 0, {"bt_7"}, 1, ""},
      {"a value asked, 0 ends", 1, {"0"}, 0, "Entrez la valeur du bon ?"},
      {"a batch of 25", 1, {"15", "bt_8", "25"}, 25, ""},
      {"26 is refused", 0, {"bt_8", "26", ""}, 0, "Quantité incorrecte !"},
      {"0 is refused", 0, {"bt_8", "0", ""}, 0, "Quantité incorrecte !"},
      {"cancelled", 0, {"esc"}, 0, ""},
      {"a value too long for a voucher", 1, {"123456.5", "bt_7", ""}, 0,
       "La valeur 123456.50 est trop grande pour un bon : aucun bon n'a été créé."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const int32_t avant = bons();
    const int imprimes_avant = imprimes;
    messages.clear();
    reponses = c.reponses;
    ouvre([&c](ui::Driver& m) {
      m.click_cell("g2", c.ligne, 1);
      m.key(ui::vbKeyEscape);
    });
    EXPECT_EQ(bons() - avant, c.crees);
    // Each voucher created is also printed once, so both differences must agree.
    EXPECT_EQ(imprimes - imprimes_avant, c.crees);
    if (!c.dernier_message.empty()) {
      EXPECT_EQ(messages.back(), c.dernier_message);
    }
  }
  // This holds the last confirmation asked. It still names the batch of 25, so no later case got
  // as far as asking one.
  EXPECT_EQ(double_confirmation,
            "Attention, vosu allez générer 25 Bon/cartes Bon libre, vous ne pourrez plus annuler cette génération ?");
  // The batch vouchers all carry the value typed.
  EXPECT_DOUBLE_EQ(enr_bon::read(boncadomod::fichier_bons(), 3).solde, 15);
  // The first case's voucher is in record 2, so the batch fills records 3 to 27, 25 in all.
  EXPECT_DOUBLE_EQ(enr_bon::read(boncadomod::fichier_bons(), 27).solde, 15);
}

}  // namespace
