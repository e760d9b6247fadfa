// The quick article creation from the till: the prices it computes, the confirmations that keep
// it from writing, the card and the movement line it writes, and the alphanumeric reference.
#include <cstring>
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/documents/CBEAN13.h"
#include "tests/article_file/fixture.h"
#include "till/article_catalogue/creartrap.h"

namespace {

// The form is driven against article files, family parameters and a receipts file prepared for
// each test. Message boxes are answered from `reponses` and `saisie`, so a test sets these before
// it shows the form, then checks the records written.
class Creartrap : public FicheArticle {
 protected:
  creartrap& c = ui::the<creartrap>();
  // The answers given to the yes/no questions, in turn ("Oui" or "Non"), and the typed text of
  // the entry box.
  std::vector<std::string> reponses;
  std::string saisie;

  void SetUp() override {
    FicheArticle::SetUp();
    // The receipts file is reached through one shared handle. It is closed before and after each
    // test, so that the next opening is made in the folder of the running test.
    CAISSE::ferme_receptions();
    // A family takes two parameters forty apart: 100 and 140 are the name and rate of family A,
    // 101 and 141 those of family B.
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(100, "Boulangerie"));
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(140, "19.6"));
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(101, "Boissons"));
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(141, "20"));
    repond_message = [this](ui::Driver& d) {
      // The entry box is tested first: it takes its text from `saisie` and uses up none of the
      // yes/no answers.
      if (d.visible("Text2")) {  // the entry box
        d.control("Text2").set_text(saisie);
        d.key(ui::vbKeyReturn);
        return true;
      }
      // Other boxes are declined here and leave the list of answers as it is.
      if (g.msg_reponse != 4) return false;
      // With no answer left, the question is answered "Non", so an unexpected question stops the
      // creation and does not pass unnoticed.
      const bool oui = !reponses.empty() && reponses.front() == "Oui";
      if (!reponses.empty()) reponses.erase(reponses.begin());
      d.click("bt_prog", oui ? 6 : 4);
      return true;
    };
  }
  void TearDown() override {
    c.unload();
    CAISSE::ferme_receptions();
    FicheArticle::TearDown();
  }
  // Shows the form on `reference`; `agit` fills it through its driver.
  void montre_creation(const std::string& reference, std::function<void(ui::Driver&)> agit) {
    g.reference_a_creer = reference;
    host->respond("creartrap", std::move(agit));
    c.show_modal();
  }
  // Record 1 is the header holding the count; article n is in record n + 1.
  int32_t nombre_articles() const { return enr_article::read(gesart::fichier_articles(), 1).nb_fiches; }
  long nombre_mouvements() {
    return recfile::get_i32(CAISSE::fichier_receptions().read(1), CAISSE::offset_nb_mouvements);
  }
};

TEST_F(Creartrap, PricesFollowTheFamilyRateAndTheCoefficient) {
  std::string ht, avec_coef_ht, avec_coef_ttc;
  montre_creation("123", [&](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "123");
    EXPECT_EQ(d.text("Combo1"), "A : Boulangerie");
    // At 19.6 % the price without tax is 11.96 / 1.196 = 10.00.
    d.control("Text3").set_text("11.96");
    d.focus("Text3").focus("Text2");  // leaving the price recomputes
    ht = d.caption("Label4");
    // With family B at 20 %, a cost of 5 and a coefficient of 2, the first button adds the tax (5
    // x 2 x 1.20 = 12.00) and the second does not (5 x 2 = 10.00).
    c.Combo1.set_list_index(1);  // "B", 20 %
    d.control("Text4").set_text("5");
    d.control("Text5").set_text("2");
    d.click("Command1", 0);
    avec_coef_ht = d.text("Text3");
    d.click("Command1", 1);
    avec_coef_ttc = d.text("Text3");
    d.click("li_prog", 1);
  });
  EXPECT_EQ(ht, "10.00");
  EXPECT_EQ(avec_coef_ht, "12.00");
  EXPECT_EQ(avec_coef_ttc, "10.00");
  EXPECT_EQ(nombre_articles(), 0);
}

TEST_F(Creartrap, LargeQuantitiesAndTheCreationAreConfirmed) {
  struct Cas {
    const char* quantite;
    std::vector<std::string> reponses;
    size_t questions;  // yes/no questions asked
    bool cree;
  };
  // The limit is 1000 on either side of zero and is itself accepted: 1000 and -1000 bring the
  // creation question alone, 1000.5 and -1001 bring a second one about the quantity.
  const Cas cas[] = {
      {"1000", {"Oui"}, 1, true},
      {"-1000", {"Oui"}, 1, true},
      {"1000.5", {"Oui", "Non"}, 2, false},
      {"-1001", {"Oui", "Oui"}, 2, true},
      {"3", {"Non"}, 1, false},  // "Annuler" to the creation question
      {"3 kg", {}, 0, false},    // not a number: said, nothing asked
  };
  int n = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quantite);
    messages.clear();
    reponses = k.reponses;
    bool reste_ouverte = false;
    // Each case has its own reference, 771 to 776, so a card found can't come from an earlier
    // case.
    const std::string reference = "77" + std::to_string(++n);
    montre_creation(reference, [&](ui::Driver& d) {
      d.control("Text6").set_text(k.quantite);
      d.click("bt_prog", 0);
      reste_ouverte = c.loaded();
      // A refused form is still open and has to be left by its other button for the modal call to
      // return.
      if (reste_ouverte) d.click("bt_prog", 1);
    });
    EXPECT_EQ(reste_ouverte, !k.cree);
    EXPECT_EQ(GES_ART::cherche_article(reference) > 0, k.cree);
    size_t questions = 0;
    // `rfind` with position 0 tests the beginning of the text. The refusal of "3 kg" begins
    // otherwise and counts as no question.
    for (const std::string& m : messages) questions += m.rfind("Confirmez", 0) == 0 || m.rfind("ON|", 0) == 0;
    EXPECT_EQ(questions, k.questions);
    // The quantity question comes second, after the creation has been confirmed; in the 1000.5
    // case its "Non" still prevents the card from being written.
    if (k.questions == 2) {
      EXPECT_EQ(messages[1], std::string("ON|Attention vous avez entré une quantité importante (") + k.quantite +
                                 "), confirmez cette quantité ?");
    }
  }
  // The list is emptied at the start of each case, so it holds what the last one, "3 kg", left.
  EXPECT_EQ(messages, std::vector<std::string>{"La zone « Quantité réceptionnée » doit contenir un nombre, par exemple 12.50 !"});
  // The cards come from 1000, -1000 and -1001; each has its movement, negative quantities
  // included.
  EXPECT_EQ(nombre_articles(), 3);
  EXPECT_EQ(nombre_mouvements(), 3);
}

TEST_F(Creartrap, AReceiptThatCannotBeWrittenIsTold) {
  // A directory bearing the journal's name makes the opening fail whatever rights the test runs
  // with.
  std::filesystem::create_directory(donnees.file(CAISSE::nom_receptions));  // the journal cannot be opened
  reponses = {"Oui"};
  montre_creation("5001", [](ui::Driver& d) {
    d.control("Text6").set_text("2");
    d.click("li_prog", 0);
  });
  const int32_t n = GES_ART::cherche_article("5001");
  ASSERT_GT(n, 0);
  // The card and its stock stay in place when the receipt fails; the creation is not undone.
  EXPECT_FLOAT_EQ(article(n).stock, 2);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(),
            "La fiche article est créée avec son stock, mais la réception n'a pas pu être inscrite dans l'historique "
            "des mouvements : le fichier est occupé ou ne peut pas être écrit.");
}

TEST_F(Creartrap, ACodeWithAWrongCheckDigitIsRefused) {
  // "Oui" is ready, so a missing card can't be put down to a declined confirmation.
  reponses = {"Oui"};
  const int32_t avant = nombre_articles();
  montre_creation("3000000000017", [&](ui::Driver& d) {
    d.control("Text2").set_text("Jus de pomme");
    c.Combo1.set_list_index(1);
    d.control("Text3").set_text("2,40");
    d.control("Text4").set_text("1");
    d.control("Text5").set_text("1");
    d.click("li_prog", 0);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), CBEAN13::refus_cle_ean13("3000000000017"));
    c.unload();
  });
  EXPECT_EQ(nombre_articles(), avant);
  EXPECT_EQ(GES_ART::cherche_article("3000000000017"), -1);
}

TEST_F(Creartrap, WritesTheCardAndItsReceipt) {
  ASSERT_TRUE(GES_ART::ouvre_categories());
  enr_article categorie;
  // The categories file has the layout of the article file: the count in record 1, the first
  // category in record 2.
  categorie.reference = "BOISSONS";
  ASSERT_TRUE(categorie.write(GES_ART::fichier_categories(), 2));
  enr_article tete_categories;
  tete_categories.nb_fiches = 1;
  ASSERT_TRUE(tete_categories.write(GES_ART::fichier_categories(), 1));
  ajoute({.reference = "AUTRE"});
  g.num_poste = 3;
  g.utilisateur_courant = 7;

  struct Cas {
    const char* reference;
    const char* quantite;
    const char* type;   // g.type_nouvelle_fiche
    const char* zone;   // characters 100 and 101 of the text zone
  };
  // Kind "0" gives "10", while "1" and an empty kind both give " 1". Only the first case has a
  // quantity to receive.
  const Cas cas[] = {{"4001", "5", "0", "10"}, {"4002", "0", "", " 1"}, {"4003", "", "1", " 1"}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.reference);
    reponses = {"Oui"};
    g.type_nouvelle_fiche = k.type;
    const long mouvements_avant = nombre_mouvements();
    montre_creation(k.reference, [&](ui::Driver& d) {
      d.control("Text2").set_text("Jus de pomme");
      c.Combo1.set_list_index(1);
      d.control("Text3").set_text("2,40");
      d.control("Text4").set_text("4");
      d.control("Text5").set_text("1.5");
      c.Combo2.set_list_index(0);
      saisie = "AUTRE";  // another card's code: refused and emptied
      d.click("Label3", 8);
      EXPECT_EQ(d.caption("Label5"), "");
      saisie = "JP-01";
      d.click("Label5");
      d.control("Text6").set_text(k.quantite);
      d.click("li_prog", 0);
    });
    const int32_t n = GES_ART::cherche_article(k.reference);
    ASSERT_GT(n, 0);
    const enr_article a = article(n);
    EXPECT_EQ(txt::trim(a.designation), "Jus de pomme");
    EXPECT_EQ(a.code_famille, "B ");
    // The typed price stands, its comma read as a decimal point: 4 x 1.5 = 6 does not replace it,
    // as no coefficient button was clicked.
    EXPECT_DOUBLE_EQ(a.prix_vente, 2.4);
    EXPECT_DOUBLE_EQ(a.prix_achat, 4);
    EXPECT_DOUBLE_EQ(a.coefficient, 1.5);
    EXPECT_EQ(lit_sous_champ(a.zone_infos, infos_article::categorie), txt::pad_right("BOISSONS", 15));
    EXPECT_EQ(lit_sous_champ(a.zone_infos, infos_article::code_alpha), txt::pad_right("JP-01", 15));
    EXPECT_EQ(txt::mid(a.zone_infos, 100, 2), k.zone);
    EXPECT_EQ(GES_ART::cherche_article("JP-01"), -1);  // the alphanumeric reference is not indexed
    // A quantity of "0" is treated like an empty one: no date, no stock and no movement line.
    const bool quantite = std::string(k.quantite) == "5";
    EXPECT_EQ(octets(n, 83, 10), quantite ? "05-03-2024" : std::string(10, ' '));
    EXPECT_FLOAT_EQ(recfile::get_f32(gesart::fichier_articles().read(n + 1), 71), quantite ? 5 : 0);
    EXPECT_FLOAT_EQ(recfile::get_f32(gesart::fichier_articles().read(n + 1), 75), quantite ? 5 : 0);
    ASSERT_EQ(nombre_mouvements(), mouvements_avant + (quantite ? 1 : 0));
    if (!quantite) continue;
    // Movement k is in record k + 1, so the line added after `mouvements_avant` others is in
    // record `mouvements_avant` + 2.
    const std::string ligne = CAISSE::fichier_receptions().read(mouvements_avant + 2);
    // The first 36 bytes are the date (10), the time (5), the reference (15) and six blanks; the
    // numbers follow from offset 36.
    EXPECT_EQ(ligne.substr(0, 36), "05-03-202410:204001           " + std::string(6, ' '));
    EXPECT_FLOAT_EQ(recfile::get_f32(ligne, 36), 5);
    EXPECT_DOUBLE_EQ(recfile::get_f64(ligne, 40), 4.0);
    EXPECT_EQ(recfile::get_i32(ligne, 48), 3);
    EXPECT_EQ(recfile::get_i16(ligne, 52), 7);
    // In Windows-1252 the word takes eight bytes, so two blanks fill the field of ten; in UTF-8
    // the accent would take one byte more.
    EXPECT_EQ(ligne.substr(54, 10), cp1252::encode("Création") + "  ");
  }
  // The messages are not cleared between the cases, so the four expected texts are repeated for
  // each of the three.
  std::vector<std::string> attendus;
  for (size_t k = 0; k < std::size(cas); ++k)
    attendus.insert(attendus.end(),
                    {"Entrez la référence alpha supplémentaire pour cet article ?|",
                     "Cette référence est déja enregistré pour une autre fiche !",
                     "Entrez la référence alpha supplémentaire pour cet article ?|",
                     "Confirmez la création de cette fiche article, vous pourrez utiliser sa référence à la caisse ?"});
  EXPECT_EQ(messages, attendus);
}

}  // namespace
