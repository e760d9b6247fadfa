// The quick entry of article and service cards, line by line or from the business style's
// proposals, and the creation of the style's standard articles.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "common/datafiles/CAISSE_stock.h"
#include "common/framework/sortie_echap.h"
#include "common/stores/Module1.h"
#include "common/peripherals/icc.h"
#include "tests/article_tools/echange_fixture.h"
#include "till/article_tools/saiassist.h"
#include "till/article_tools/sairapart.h"

namespace {

// Drives the two quick entry forms, sairapart and saiassist, with scripted answers and checks the
// cards, stock movements and counters they leave on disk. A test queues message box answers with
// repond and family choices in familles, opens a form, then calls its methods directly. SetUp
// replaces the family chooser and the reindexing screen by small functions, so no real screen
// opens for them, and the questions asked collect in messages. Options and proposals have to be
// written before a form loads.
class SaisieRapide : public EchangeTest {
 protected:
  // Answers of the message box in turn: "=text" types and validates ("" an empty entry), "oui",
  // "non", "annule"; none left: Enter.
  void repond(const std::deque<std::string>& textes) {
    // Answers left over from an earlier step are dropped, so each call starts a fresh script.
    reponses.clear();
    for (const std::string& a : textes)
      reponses.push_back([a](ui::Driver& d) {
        if (a == "oui") d.click("bt_prog", 6);
        else if (a == "non") d.click("bt_prog", 4);
        else if (a == "annule") d.click("bt_prog", 5);
        else {
          // Only the leading "=" is removed, so "" and "=" both validate an empty entry.
          d.control("Text2").set_text(a.empty() ? a : a.substr(1));
          d.click("bt_prog", 6);
        }
      });
  }
  std::deque<std::string> familles;  // what the family chooser answers, in turn
  int choix_familles = 0;

  void SetUp() override {
    EchangeTest::SetUp();
    // Till 2 and user 3 come back in the creation movement, where the quantity test looks for
    // them.
    g.num_poste = 2;
    g.utilisateur_courant = 3;
    CAISSE::enregistre_ecran("ch_fam", [this] {
      ++choix_familles;
      EXPECT_EQ(g.msg_texte, "");  // neither "Tous" nor the wide mode
      // The choice travels back through g.msg_texte; a drained queue answers with an empty text,
      // which is no family.
      g.msg_texte = familles.empty() ? "" : familles.front();
      if (!familles.empty()) familles.pop_front();
    });
    // The chooser answers with a position counted from 0: "2" means parameter 102, "Famille C",
    // and the code "C ".
    for (int k = 0; k < 20; ++k) CAIS_INI::ecrit_parametre(100 + k, std::string("Famille ") + char('A' + k));
    // Last number given to an automatic reference. The next card takes 42, which makes
    // 888000000042 plus the EAN-13 check digit 0: 8880000000420.
    CAIS_INI::ecrit_parametre(3, "41");
    // Leaves a trace in montres instead of reindexing, so a test can tell whether and with which
    // request it was called.
    CAISSE::enregistre_ecran("reindex", [this] { montres.push_back("reindex:" + g.champ_recherche); });
  }
  void TearDown() override {
    ui::the<sairapart>().unload();
    ui::the<saiassist>().unload();
    // The registered function captures this fixture, so it is withdrawn before the fixture goes
    // away.
    CAISSE::enregistre_ecran("ch_fam", nullptr);
    CAISSE::ferme_receptions();
    EchangeTest::TearDown();
  }

  // Gives a freshly loaded form. The options are stored first and the form unloaded, since a form
  // already loaded would keep its old state; an empty argument leaves the stored options
  // untouched.
  sairapart& ouvre(const std::string& options = "") {
    if (!options.empty()) Module1::ecrit_reglage_local(sairapart::cle_options, options);
    sairapart& s = ui::the<sairapart>();
    s.unload();
    s.load_form();
    return s;
  }
  // Record 1 is the file's header and holds the number of cards, so card n is in record n + 1.
  static int32_t nb_articles() { return enr_article::read(gesart::fichier_articles(), 1).nb_fiches; }
  static std::vector<enr_mouvement_stock> mouvements() {
    std::vector<enr_mouvement_stock> v;
    if (!CAISSE::ouvre_receptions()) return v;
    recfile::File& f = CAISSE::fichier_receptions();
    // Movements start at record 2; a file that cannot be opened counts as having none.
    for (long k = 2; k <= f.count(); ++k) v.push_back(enr_mouvement_stock::read(f, k));
    return v;
  }
  void propositions(const std::string& lignes) {
    // Despite its name the file is plain text, one proposal per line. The parameter written next
    // selects the style, and only lines that begin with its "#N#002" are proposed.
    testsupport::write_all(donnees.file("kq_img_100.gif"), lignes);
    CAIS_INI::ecrit_parametre(2362, "#N#002");
  }
};

TEST_F(SaisieRapide, WithoutStoredOptionsALineAsksDesignationFamilyAndPriceOnly) {
  sairapart& s = ouvre();
  // A ticked box means its question is skipped, so with all four ticked the reference is made
  // automatically and neither purchase price nor quantity is asked.
  for (ui::CheckBox* c : {&s.Check1, &s.Check2, &s.Check3, &s.Check4}) EXPECT_EQ(c->value(), 1) << c->name();
  repond({"=savon doux", "=12,50"});
  familles = {"2"};
  s.saisit_ligne(true);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Entrez la désignation ? (Appuyez sur annuler pour annuler la création de la fiche)",
                          "Entrez le prix de vente TTC ? (Appuyez sur annuler pour annuler la création de la fiche)"}));
  ASSERT_EQ(nb_articles(), 1);
  const enr_article a = lit_article(1);
  EXPECT_EQ(txt::trim(a.reference), "8880000000420");
  EXPECT_EQ(txt::trim(a.designation), "Savon doux");
  EXPECT_EQ(a.code_famille, "C ");
  EXPECT_DOUBLE_EQ(a.prix_vente, 12.5);  // the comma read as the decimal point
  EXPECT_EQ(lit_sous_champ(a.zone_infos, infos_article::type_fiche), "1");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "42");
  // The new reference can be found through the index at once, without a reindexing.
  EXPECT_EQ(GES_ART::cherche_article("8880000000420"), 1);
  EXPECT_EQ(s.g1.text_matrix(1, 3), "C - Famille C");
  EXPECT_TRUE(mouvements().empty());

  s.Check2.set_value(0);
  s.enregistre_options();
  // The last four characters are the boxes in order, 1 for ticked: clearing the second gives 1011.
  EXPECT_EQ(Module1::lit_reglage_local(sairapart::cle_options), "#INIT#    1011");
}

TEST_F(SaisieRapide, AQuantityGivesStockAndOneCreationMovementToArticlesOnly) {
  struct Cas {
    bool article;
    std::string quantite;
    float stock;
    std::string date;
    size_t mouvements;
  };
  // The quantity is rounded as amounts are: the card and its movement hold the same.
  // A service is not asked a quantity: it keeps no stock.
  for (const Cas& c : {Cas{true, "5", 5, "05-03-2024", 1}, Cas{false, "5", 0, "", 0}, Cas{true, "0", 0, "", 0},
                       Cas{true, "2,346", 2.35f, "05-03-2024", 1}}) {
    SCOPED_TRACE(c.quantite + (c.article ? " article" : " service"));
    sairapart& s = ouvre("#INIT#    0000");
    const int32_t avant = nb_articles();
    const size_t mouvements_avant = mouvements().size();
    // The card count makes the reference and the alphabetic code unique in each round; a repeated
    // reference would be refused.
    const std::string ref = "7700" + std::to_string(avant);
    // An empty purchase price kept with "no" to the cancel question reads as 0 on the service.
    std::deque<std::string> textes = {"=" + ref, "=AB" + std::to_string(avant), "=gel", "=3", c.article ? "=1.5" : "",
                                      "non", "=" + c.quantite};
    // The article gives its purchase price, so the "non" at index 5 has no question to answer. The
    // service leaves the price empty, needs the "non", and loses the quantity at the end instead.
    if (c.article) textes.erase(textes.begin() + 5);
    else
      textes.pop_back();
    repond(textes);
    familles = {"1"};
    messages.clear();
    s.saisit_ligne(c.article);
    // The number of times the question was asked is checked as well as the result, since a stock
    // of 0 could also come from an answer ignored.
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "Entrez le nb en stock ? (Appuyez sur annuler pour annuler la création de la fiche)"),
              c.article ? 1 : 0);
    ASSERT_EQ(nb_articles(), avant + 1);
    const enr_article a = lit_article(avant + 1);
    EXPECT_EQ(txt::trim(a.reference), ref);
    EXPECT_EQ(txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha)), "AB" + std::to_string(avant));
    EXPECT_EQ(lit_sous_champ(a.zone_infos, infos_article::type_fiche), c.article ? "1" : "0");
    EXPECT_EQ(lit_sous_champ(a.zone_infos, infos_article::mode_stock), c.article ? " " : "1");
    // A service takes the unit that opens its work order at the sale, as from the article card.
    EXPECT_EQ(txt::trim(lit_sous_champ(enr_article_ext::read(gesart::fichier_articles_ext(), avant + 2).zone_complement,
                                       complement_article::unite)),
              c.article ? "" : "Prestat.");
    EXPECT_DOUBLE_EQ(a.prix_achat, c.article ? 1.5 : 0);
    EXPECT_FLOAT_EQ(a.stock, c.stock);
    EXPECT_FLOAT_EQ(a.cumul_entrees, c.stock);
    // The entry date is set only with a quantity; an article entered with 0 has neither date nor
    // movement.
    EXPECT_EQ(txt::trim(a.date_entree), c.date);
    const std::vector<enr_mouvement_stock> m = mouvements();
    ASSERT_EQ(m.size(), mouvements_avant + c.mouvements);
    if (c.mouvements == 0) continue;
    const enr_mouvement_stock& e = m.back();
    EXPECT_EQ(txt::trim(e.reference_article), ref);
    EXPECT_EQ(e.date_mouvement, "05-03-2024");
    EXPECT_FLOAT_EQ(e.quantite_mouvement, c.stock);
    // The movement is valued at the purchase price of 1.5, not at the sale price of 3.
    EXPECT_DOUBLE_EQ(e.prix_mouvement, 1.5);
    EXPECT_EQ(e.poste_ou_suivant, 2);
    EXPECT_EQ(e.utilisateur_mouvement, 3);
    EXPECT_EQ(txt::trim(e.motif), "Création");
  }
}

TEST_F(SaisieRapide, ATypedReferenceAlreadyIndexedWritesNothing) {
  article("4006381333931", "Stylo", 1.2);
  // Only the first option is 0, so the reference is typed and the duplicate is met before another
  // question comes up.
  sairapart& s = ouvre("#INIT#    0111");
  repond({"=4006381333931"});
  s.saisit_ligne(true);
  EXPECT_EQ(messages.back(), "Cette référence existe déja !");
  EXPECT_EQ(nb_articles(), 1);
  // The counter stays at 41 and the line is emptied, so the refusal uses up neither a number nor a
  // line.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "41");
  EXPECT_EQ(txt::trim(s.g1.text_matrix(1, 0)), "");
}

TEST_F(SaisieRapide, EmptyAnswersAndTheCancelQuestionEndOrKeepTheLine) {
  struct Cas {
    std::string nom;
    std::deque<std::string> reponses;
    std::deque<std::string> familles;
    int32_t cartes;           // cards created
    bool reference_montree;   // line 1 still shows the reference
    std::string famille;      // of the card created
  };
  const Cas cas[] = {
      // Designation left empty: the line ends whatever the answer; "no" keeps the reference shown.
      {"designation oui", {"", "oui"}, {}, 0, false, ""},
      {"designation non", {"", "non"}, {}, 0, true, ""},
      // "Tous" and "Annuler" of the family chooser are no family: cancelled, or asked again.
      {"famille annulee", {"=gel", "oui"}, {"*"}, 0, false, ""},
      {"famille redemandee", {"=gel", "non", "=2"}, {"", "4"}, 1, true, "E "},
      // A price left empty and kept: the card costs 0.
      {"prix vide garde", {"=gel", "", "non"}, {"0"}, 1, true, "A "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const int32_t avant = nb_articles();
    sairapart& s = ouvre("#INIT#    1111");
    repond(c.reponses);
    familles = c.familles;
    s.saisit_ligne(true);
    ASSERT_EQ(nb_articles(), avant + c.cartes);
    EXPECT_EQ(!txt::trim(s.g1.text_matrix(1, 0)).empty(), c.reference_montree);
    // Both queues must be used up, which proves that every expected question was really asked.
    EXPECT_TRUE(reponses.empty());
    EXPECT_TRUE(familles.empty());
    if (c.cartes == 1) {
      EXPECT_EQ(lit_article(nb_articles()).code_famille, c.famille);
      EXPECT_DOUBLE_EQ(lit_article(nb_articles()).prix_vente, c.famille == "E " ? 2 : 0);
    }
  }
  // Every line used: the last one is entered again.
  sairapart& s = ouvre("#INIT#    1111");
  // Text in the reference column is enough to make a line count as used.
  for (int l = 1; l <= sairapart::lignes; ++l) s.g1.set_text_matrix(l, 0, "X");
  repond({"=dernier", "=1"});
  familles = {"0"};
  s.saisit_ligne(true);
  EXPECT_EQ(s.g1.text_matrix(sairapart::lignes, 2), "Dernier");
  // The designation of the line before is still empty: the entry went to the last line and nowhere
  // else.
  EXPECT_EQ(s.g1.text_matrix(sairapart::lignes - 1, 2), "");
}

TEST_F(SaisieRapide, AProposalMakesItsCardWithThePriceAlone) {
  // The first field is the name and the second the family code. The line of style 001 and the
  // notice are left out, while a line without any bar is listed with its whole text as name.
  propositions("#N#002 Baguette|A|||A|{NOSTO}|\r\n#N#001 Autre style|A|||A||\r\n#[004]notice\r\n"
               "#N#002 Croissant|B|x|y|A||\r\n#N#002 Sans barre\r\n");
  // These options would ask every question on a normal line, so the single message below shows
  // that a proposal ignores them.
  sairapart& s = ouvre("#INIT#    0000");
  ASSERT_TRUE(s.Frame1.visible());
  std::vector<std::string> liste;
  for (int i = 0; i < s.List2.list_count(); ++i) liste.push_back(s.List2.list(i));
  EXPECT_EQ(liste, (std::vector<std::string>{"Baguette", "Croissant", "Sans barre"}));
  EXPECT_EQ(s.g1.height(), 5900);

  repond({"=1.10"});
  // Proposals are counted from 0 in the filtered list: 1 is "Croissant", though it stands fourth
  // in the file. Its family comes from the line, so the chooser never opens.
  s.cree_proposition(1);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(choix_familles, 0);
  ASSERT_EQ(nb_articles(), 1);
  EXPECT_EQ(txt::trim(lit_article(1).reference), "8880000000420");
  EXPECT_EQ(txt::trim(lit_article(1).designation), "Croissant");
  EXPECT_EQ(lit_article(1).code_famille, "B ");
  EXPECT_DOUBLE_EQ(lit_article(1).prix_vente, 1.1);

  // A cancelled price ends the proposal mode: the next line follows the options again.
  repond({"", "oui"});
  s.cree_proposition(0);
  EXPECT_EQ(nb_articles(), 1);
  messages.clear();
  repond({"=5500", "=", "oui"});
  s.saisit_ligne(true);
  ASSERT_GE(messages.size(), 2u);
  // The reference is asked first again, as the options 0000 demand; had the proposal mode
  // remained, it would have been numbered automatically.
  EXPECT_EQ(messages[0], "Entrez la référence numérique, ou lisez le code barre ? (Appuyez sur annuler pour annuler "
                         "la création de la fiche)");
}

TEST_F(SaisieRapide, StandardArticlesAreCreatedForEveryValidatedProposalThenReindexed) {
  propositions(
      "#N#002 Baguette|A|||A|{NOSTO}{UNIT:kg}|\r\n#N#002 Livraison|R|||P||\r\n"
      "#N#002 Pain de mie|B|||A|{UNIT:piece de 500 g|\r\n#N#002 Croissant|C|||A||\r\n");
  CAIS_INI::ecrit_parametre(3, "100");
  article("1111", "Croissant", 2);
  // Key colours are drawn at random. The seed makes runs repeatable, yet the check further down
  // relies only on the range 0 to 8.
  saiassist::hasard().seed(7);
  saiassist& a = ui::the<saiassist>();
  a.unload();
  a.load_form();
  // One title row and four proposals.
  ASSERT_EQ(a.g1.rows(), 5);
  EXPECT_EQ(a.g1.text_matrix(1, saiassist::famille), "A - Famille A");
  EXPECT_EQ(a.g1.text_matrix(2, saiassist::type), " Prestations");
  // A line showing 0.00 is validated without a price of its own; a line taken out of the creation
  // has an empty cell instead.
  for (int l = 1; l <= 3; ++l) EXPECT_EQ(a.g1.text_matrix(l, saiassist::prix), "0.00 ");
  // The proposal named like a card is marked; the others show their stripe.
  const auto couleur = [&](int l) {
    // Pictures are compared by a single pixel, and -1 stands for a cell without picture.
    const pic::Picture* p = a.g1.cell_picture(l, saiassist::designation);
    return p ? p->point(1, 1) : -1;
  };
  // Row 4 would carry the even stripe of row 2; the mark for an existing card takes its place.
  EXPECT_EQ(couleur(4), ressources().lisbar[9].picture().point(1, 1));
  EXPECT_EQ(couleur(1), ressources().lisbar[1].picture().point(1, 1));
  EXPECT_EQ(couleur(2), ressources().lisbar[0].picture().point(1, 1));

  repond({"oui"});
  messages.clear();
  a.bouton(0);
  // "Croissant" has its card already: no second one; the cards made without price are named.
  ASSERT_EQ(nb_articles(), 4);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "ON|Confirmez la création des fiches pour continuer ?",
                          "Ces articles ont déjà une fiche, elle n'a pas été créée une seconde fois :\r\nCroissant",
                          "Ces fiches ont été créées avec un prix de vente de 0.00, corrigez-le dans les fiches "
                          "articles :\r\nBaguette\r\nLivraison\r\nPain de mie"}));
  // Numbers 101 to 103 with their check digits. The skipped "Croissant" uses up no number, so the
  // counter ends at 103.
  const std::string refs[] = {"8880000001014", "8880000001021", "8880000001038"};
  for (int k = 0; k < 3; ++k) {
    // Card 1 is the "Croissant" made beforehand, so the new cards are 2 to 4 and their extensions
    // lie in records 3 to 5.
    const enr_article c = lit_article(k + 2);
    const enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), k + 3);
    EXPECT_EQ(txt::trim(c.reference), refs[k]);
    EXPECT_DOUBLE_EQ(c.prix_vente, 0);
    const std::string couleur = lit_sous_champ(e.zone_options, options_article::couleur_touche);
    EXPECT_TRUE(couleur >= "0" && couleur <= "8") << couleur;
  }
  const enr_article baguette = lit_article(2), livraison = lit_article(3), pain = lit_article(4);
  // The tag {NOSTO} turns off stock keeping but leaves the card an article; the "P" of the next
  // proposal makes a service, which keeps no stock either.
  EXPECT_EQ(lit_sous_champ(baguette.zone_infos, infos_article::mode_stock), "1");
  EXPECT_EQ(lit_sous_champ(baguette.zone_infos, infos_article::type_fiche), "1");
  EXPECT_EQ(txt::trim(lit_sous_champ(enr_article_ext::read(gesart::fichier_articles_ext(), 3).zone_complement,
                                     complement_article::unite)),
            "kg");
  EXPECT_EQ(lit_sous_champ(livraison.zone_infos, infos_article::type_fiche), "0");
  EXPECT_EQ(lit_sous_champ(livraison.zone_infos, infos_article::mode_stock), "1");
  EXPECT_EQ(livraison.code_famille, "R ");
  EXPECT_EQ(txt::trim(lit_sous_champ(enr_article_ext::read(gesart::fichier_articles_ext(), 4).zone_complement,
                                     complement_article::unite)),
            "Prestat.");
  // An unclosed tag ends one character before the field's end; the unit is cut to 9 characters.
  EXPECT_EQ(lit_sous_champ(pain.zone_infos, infos_article::mode_stock), " ");
  // Compared untrimmed, because the ninth character is the blank after "de".
  EXPECT_EQ(lit_sous_champ(enr_article_ext::read(gesart::fichier_articles_ext(), 5).zone_complement,
                           complement_article::unite),
            "piece de ");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "103");
  // One reindexing for the whole batch, not one per card.
  EXPECT_EQ(montres, (std::vector<std::string>{"reindex:#REIND#"}));
  EXPECT_FALSE(a.loaded());
}

TEST_F(SaisieRapide, DevalidatedStandardArticlesKeepTheScreenUnlessAPriceWasGiven) {
  propositions("#N#002 Baguette|A|||A||\r\n#N#002 Croissant|C|||A||\r\n");
  saiassist& a = ui::the<saiassist>();
  a.unload();
  a.load_form();
  repond({"=2,5"});
  a.demande_prix(2);
  // The comma is read as the decimal point and the price shown with two decimals.
  EXPECT_EQ(a.g1.text_matrix(2, saiassist::prix), " 2.50 ");
  repond({"oui"});
  a.bouton(2);  // "Annuler": the line without price is no longer validated
  // Only the unpriced line is emptied; the priced one stays validated and is the single card
  // created below.
  EXPECT_EQ(a.g1.text_matrix(1, saiassist::prix), "");
  repond({"oui"});
  a.bouton(0);
  EXPECT_EQ(messages[messages.size() - 1], "ON|Confirmez la création des fiches pour continuer ?");
  ASSERT_EQ(nb_articles(), 1);
  EXPECT_EQ(txt::trim(lit_article(1).designation), "Croissant");
  EXPECT_DOUBLE_EQ(lit_article(1).prix_vente, 2.5);

  // Loading the form again brings the proposals back, so the second part starts from a full list.
  a.unload();
  a.load_form();
  repond({"oui"});
  a.bouton(2);
  messages.clear();
  repond({"non"});
  a.bouton(0);
  // With no line validated the button asks another question, and "non" leaves the form open with
  // nothing written.
  EXPECT_EQ(messages, (std::vector<std::string>{"ON|Voulez vous continuer sans créer d'articles maintenant ?"}));
  EXPECT_TRUE(a.loaded());
  EXPECT_EQ(nb_articles(), 1);
}

}  // namespace

// Escape leaves the standard articles' screen at once: no question, no card created, even with
// every proposal validated.
TEST_F(SaisieRapide, EscapeLeavesTheStandardArticlesWithoutCreatingAny) {
  propositions("#N#002 Baguette|A|||A||\r\n#N#002 Croissant|C|||A||\r\n");
  const int32_t avant = nb_articles();
  messages.clear();
  // This answer is a trap: if leaving did ask for confirmation, "oui" would accept it and the card
  // count would change.
  repond({"oui"});
  bool sortie = false;
  // The script runs inside show_modal, where it does what the Escape key does and keeps whether
  // the form was left.
  host->respond("saiassist", [&](ui::Driver& d) { sortie = sortie_echap::sort(d.form()); });
  ui::the<saiassist>().show_modal();
  EXPECT_TRUE(sortie);
  EXPECT_FALSE(ui::the<saiassist>().loaded());
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(nb_articles(), avant);
  // No reindexing was started either.
  EXPECT_TRUE(montres.empty());
}
