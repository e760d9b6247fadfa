// The kinds screen: a new kind's reference and defaults, the prepaid card and example routes,
// the list, and the prepaid card module's switch.
#include <gtest/gtest.h>

#include <functional>

#include "common/framework/images.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/bonctypf.h"
#include "tests/support/evenements.h"
#include "tests/vouchers_types/fixture.h"
#include "till/vouchers/edibons.h"

namespace {

// Drives the bonctypf screen over an emptied or prepared file of voucher kinds and checks the
// kinds it creates, lists and opens. The settings window carteprep is replaced by an answer that
// notes the kind number passed in g.num_type_bon and closes, so a test can tell which kind was
// opened and how often. Some tests call the creation and tag functions directly, without the
// screen.
class Bonctypf : public TypesBonsTest {
 protected:
  bonctypf& f = ui::the<bonctypf>();
  std::vector<int32_t> reglages;  // kinds opened in carteprep, in turn

  void SetUp() override {
    TypesBonsTest::SetUp();
    // The count of -1 keeps this answer in place for repeated openings within a test.
    host->respond("carteprep", [this](ui::Driver& d) {
      reglages.push_back(g.num_type_bon);
      d.form().unload();
    }, -1);
  }
  // Shows the screen, runs `action` on it and leaves by "Fin".
  void montre(const std::function<void(ui::Driver&)>& action) {
    host->respond("bonctypf", [&](ui::Driver& d) {
      action(d);
      if (f.loaded()) d.click("bt_prog", 5);
    });
    f.show_modal();
  }
  std::vector<std::string> noms_listes() const {
    std::vector<std::string> n;
    // Column 9 carries the kind's number; the first row without one ends the list.
    for (int r = 1; r < f.g1.rows() && !f.g1.text_matrix(r, 9).empty(); ++r) n.push_back(f.g1.text_matrix(r, 1));
    return n;
  }
};

TEST_F(Bonctypf, ANewKindTakesTheNextSerialUnderItsDefaults) {
  struct Cas {
    const char* nom;
    std::function<void()> avant;
    int32_t numero;
    // "99", the serial on three digits, seven zeros and an EAN-13 check digit. For serial 003 the
    // weighted sum is 9 + 0 + 3 + 3 x 9 = 39, so the digit is 1.
    std::string reference;
  } cas[] = {
      {"empty file", [] {}, 1, "9900100000003"},
      {"serial 002 withdrawn", [] {
         type(1, "9900100000003", "Bon");
         // The "(NUL)" prefix marks a withdrawn kind. It keeps its place and its serial, so the
         // next kind is number 3 with serial 003.
         type(2, "9900200000000", "(NUL)Bon retiré");
       }, 3, "9900300000001"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The cases share one file; emptying it makes the numbering start again.
    boncadomod::fichier_types_bons().truncate(0);
    c.avant();
    std::string erreur;
    EXPECT_EQ(bonctypf::creer_nouv_bon("Bon de Noël", "", erreur), c.numero) << erreur;
    EXPECT_EQ(g.num_type_bon, c.numero);
    EXPECT_EQ(nombre_types(), c.numero);
    const enr_type_bon t = type_lu(c.numero);
    // The reference is stored on 15 characters, the 13 digits followed by two blanks.
    EXPECT_EQ(t.reference, c.reference + "  ");
    EXPECT_EQ(txt::trim(t.nom), "Bon de Noël");
    EXPECT_EQ(t.valeur, 0);
    EXPECT_EQ(t.valeur_decompte, 0);
    EXPECT_EQ(t.utilisations_max, 1);
    EXPECT_EQ(t.zone_75, 1);
    EXPECT_EQ(t.famille, "A ");
    EXPECT_EQ(t.jours_validite, 30);
    EXPECT_EQ(t.actif, 1);
    EXPECT_EQ(t.style_avoir, 0);
    EXPECT_EQ(t.compteur, 0);
  }
  // A withdrawn kind is never listed.
  montre([this](ui::Driver&) { EXPECT_EQ(noms_listes(), (std::vector<std::string>{"Bon", "Bon de Noël"})); });
}

TEST_F(Bonctypf, TheLastSerialTakenRefusesANewKind) {
  // One kind is enough to block creation when it holds serial 999, because the next serial follows
  // the highest and gaps below are not filled.
  type(1, "9999900000007", "Dernière racine");
  std::string erreur;
  EXPECT_EQ(bonctypf::creer_nouv_bon("Un de trop", "", erreur), 0);
  EXPECT_EQ(erreur, "Les 999 racines de bons sont toutes utilisées : aucun nouveau type de bon ne peut être créé.");
  EXPECT_EQ(nombre_types(), 1);
  // The header and the one kind: the refusal has added no record.
  EXPECT_EQ(boncadomod::fichier_types_bons().count(), 2);
}

TEST_F(Bonctypf, APrepaidCardKindNeedsAName) {
  // Both clicks ask for a name. The first gets an empty one and creates nothing; the second makes
  // kind 1, the single one opened in carteprep.
  repond({"<vide>", "Carte 20 €"});
  montre([](ui::Driver& d) { d.click("bt_prog", 0).click("li_prog", 0); });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Entrez le nom de la nouvelle carte de paiement (Exemple: Carte 20 €) ?|");
  EXPECT_EQ(reglages, std::vector<int32_t>{1});
  ASSERT_EQ(nombre_types(), 1);
  const enr_type_bon t = type_lu(1);
  EXPECT_EQ(txt::trim(t.nom), "Carte 20 €");
  EXPECT_EQ(txt::trim(t.module), "#CP#");
  EXPECT_EQ(t.jours_validite, 77777);
  EXPECT_EQ(t.utilisations_max, 999);
  EXPECT_EQ(t.valeur_decompte, 0);
}

TEST_F(Bonctypf, ExamplesGiveTheirKinds) {
  struct Cas {
    int exemple;
    std::string module;
    float utilisations;
    int32_t jours;
    double valeur;
    int32_t style;
    std::string passages;  // "Nb de Passage" cell
    int barre;
  } cas[] = {
      {4, "#CP#", 999, 77777, 50, 0, "", 5},
      {3, "#CC#", 1, 365, 30, 0, " 1", 3},
      {6, "", 1, 30, 0, 0, " 1", 3},
      {2, "", 1, 30, 5, 1, " 1", 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.exemple);
    boncadomod::fichier_types_bons().truncate(0);
    reglages.clear();
    // Two questions are asked for an example, and the empty answers accept what they propose.
    repond({"", ""});
    montre([&](ui::Driver& d) {
      d.click("bt_prog", 3);
      EXPECT_TRUE(d.visible("carte", c.exemple));
      // Every card shows its face picture, ours when the shop has none.
      for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(testsupport::meme_image(f.carte[k].picture(), images::charge_image("kq_img_140.gif"))) << k;
      // An empty stand_in means the picture itself was loaded, so the comparisons above are not
      // between two replacements.
      EXPECT_TRUE(images::charge_image("kq_img_140.gif").stand_in().empty());
      d.dbl_click("carte", c.exemple);
      // Creating the kind closes the example panel; the refusal tested further down leaves it
      // open.
      EXPECT_FALSE(d.visible("carte", c.exemple));
      EXPECT_EQ(f.g1.text_matrix(1, 3), c.passages);
      EXPECT_TRUE(testsupport::meme_image(*f.g1.cell_picture(1, 0), ressources().lisbar[c.barre].picture()));
    });
    EXPECT_EQ(reglages, std::vector<int32_t>{1});
    const enr_type_bon t = type_lu(1);
    EXPECT_EQ(txt::trim(t.module), c.module);
    EXPECT_EQ(t.utilisations_max, c.utilisations);
    EXPECT_EQ(t.jours_validite, c.jours);
    EXPECT_DOUBLE_EQ(t.valeur, c.valeur);
    EXPECT_EQ(t.style_avoir, c.style);
  }
  // A "no" to the confirmation creates nothing and keeps the panel.
  messages.clear();
  repond({"NON"});
  boncadomod::fichier_types_bons().truncate(0);
  montre([](ui::Driver& d) {
    d.click("bt_prog", 3).click("desc_carte", 1);
    EXPECT_TRUE(d.visible("carte", 1));
  });
  EXPECT_EQ(messages[0], "ON|Confirmez la création d'un type de bon/carte :\r\nCarte 10 entrées Piscine\r\n, les "
                         "bons/cartes pourront ensuite être générés dans la caisse ou avec le module d'impression ?");
  EXPECT_EQ(nombre_types(), 0);
}

TEST_F(Bonctypf, KindsAreListedByNameAndInactiveOnesHiddenOnRequest) {
  // The last argument makes this kind inactive: it is missing from the first list and appears
  // after the click on "oui" 0.
  type(1, "9900100000003", "gamma", 0, "", 0);
  type(2, "9900200000000", "beta", 1);
  type(3, "9900300000001", "Alpha", 0, "#CP#");
  montre([this](ui::Driver& d) {
    EXPECT_EQ(f.g1.rows(), 21);
    EXPECT_EQ(noms_listes(), (std::vector<std::string>{"Alpha", "beta"}));
    // The first column shows the first five digits of the reference. Column 9 keeps the number in
    // the file, 3, although sorting by name puts Alpha in row 1.
    EXPECT_EQ(f.g1.text_matrix(1, 0), "99003");
    EXPECT_EQ(f.g1.text_matrix(1, 9), "3");
    d.click("oui", 0);
    EXPECT_EQ(noms_listes(), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    // A double-click opens the kind of the row; the header row opens nothing.
    f.g1.set_row(2);
    d.dbl_click("g1");
    f.ouvre_ligne(0);
  });
  EXPECT_EQ(reglages, std::vector<int32_t>{2});
}

TEST_F(Bonctypf, TheModuleChangesOnlyWhenConfirmedAndIsStoredAtOnce) {
  // The refusal is tried first, while the module is still off, so the blank it expects is the
  // untouched state.
  for (bool oui : {false, true}) {
    SCOPED_TRACE(oui);
    double_confirmation(oui);
    std::string interrupteur;
    host->respond("bonctypf", [&](ui::Driver& d) {
      // The click asks for the confirmation queued above before it changes anything.
      d.click("zone_module");
      // Read from the file before any "Fin".
      interrupteur = recfile::File(fichier_donnees(m_switchi::nom_fichier_switchs), 1024).read(1).substr(24 + 228, 2);
      // Leaves without "Fin", so nothing but the click can have stored the switch.
      d.form().unload();
    });
    f.show_modal();
    EXPECT_EQ(interrupteur, oui ? "1 " : "  ");
    // The files of the cards made at the screen's opening note their making beside it.
    EXPECT_EQ(testsupport::messages_evenements("D5").size(), oui ? 1u : 0u);
    Modclclry::ouvre_journal_evenements();
    if (oui) {
      const std::string e = Modclclry::lit_entree_journal("0");
      EXPECT_EQ(txt::left(e, 2), "D5");
      EXPECT_TRUE(e.ends_with("Activation des cartes de paiement")) << e;
    }
  }
  EXPECT_EQ(messages[0], "Voulez-vous activer le module des cartes prépayées, veuillez vous renseigner sur le "
                         "fonctionnement de ce module avant de l'activer ?");
}

TEST_F(Bonctypf, FinStoresTheBalanceOption) {
  montre([](ui::Driver& d) { d.click("oui", 2); });
  // Reloading from the file shows that "Fin" stored option 175; the module's switch 114 was not
  // touched.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(175), 1);
  EXPECT_EQ(m_switchi::lit_switch(114), 0);
}

TEST_F(Bonctypf, ExampleTags) {
  struct Cas {
    std::string texte, tag, valeur;
  } cas[] = {
      {"#N#Bon#4#5#5#5#6#1", "#5#", "5"},
      {"#N#Bon#4#5#5#5#6#1", "#6#", "1"},
      {"#N#Bon#4#5#5#5", "#1#", ""},
      {"#C#&H00C0E0FF&#I#46", "#C#", "&H00C0E0FF&"},
  };
  for (const Cas& c : cas) EXPECT_EQ(bonctypf::rech_diese(c.texte, c.tag), c.valeur) << c.texte << " " << c.tag;
  // A number between "&H" and "&" is read as hexadecimal; otherwise the surrounding blanks and the
  // euro sign are ignored, and a text without digits gives 0.
  EXPECT_EQ(bonctypf::nombre_diese("&H00C0E0FF&"), 0xC0E0FF);
  EXPECT_EQ(bonctypf::nombre_diese(" ... €"), 0);
  EXPECT_EQ(bonctypf::nombre_diese(" 30 €"), 30);
}

// The shop's way: a kind made from an example on the kinds screen, saved by "Valider" of its
// settings, is offered on the voucher sheets; one usable without validation is shown there
// without its number, so it cannot be issued.
TEST_F(TypesBonsTest, AKindMadeOnTheScreenIsOfferedOnTheVoucherSheets) {
  // Two answers for each example, the second being the name: left empty it keeps "Carte Cadeau",
  // and the fourth answer names the second kind.
  repond({"", "", "", "Bon de bienvenue"});
  // This test uses the base fixture, so carteprep really saves here; the answer is good for two
  // openings, one per example.
  host->respond("carteprep", [](ui::Driver& d) { d.click("bt_prog", 2); }, 2);
  host->respond("bonctypf", [](ui::Driver& d) {
    d.click("bt_prog", 3).dbl_click("carte", 3);
    d.click("bt_prog", 3).dbl_click("carte", 2);
    d.click("bt_prog", 5);
  });
  ui::the<bonctypf>().show_modal();
  fenetres::edibons& e = ui::the<fenetres::edibons>();
  std::vector<std::string> lignes;
  host->respond("edibons", [&](ui::Driver& d) {
    // The name and the kind's number from each of three rows; the third must be blank, which gives
    // "|" alone.
    for (int r = 0; r < 3; ++r) lignes.push_back(e.g2.text_matrix(r, 1) + "|" + e.g2.text_matrix(r, 4));
    d.click("bt_prog", 1);
  });
  e.show_modal();
  EXPECT_EQ(lignes, (std::vector<std::string>{"Carte Cadeau|1", "Bon de bienvenue|2", "|"}));
}

}  // namespace
