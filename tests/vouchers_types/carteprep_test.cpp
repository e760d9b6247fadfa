// The settings of one kind: its record and its article, the corrections of the vouchers already
// issued, the withdrawal and the graphic design.
#include <gtest/gtest.h>

#include <functional>

#include "common/datafiles/GES_ART.h"
#include "common/framework/images.h"
#include "common/session/CAISSE_session.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/carteprep.h"
#include "tests/support/autre_poste.h"
#include "tests/support/fichiers_articles.h"
#include "tests/support/postes.h"
#include "tests/vouchers_types/fixture.h"

namespace {

const std::string kReferenceCarteprep = "9900100000003";

// The screen works on the kind whose number is in g.num_type_bon, so a test that shows it for
// another kind sets that number first.
class Carteprep : public TypesBonsTest {
 protected:
  carteprep& f = ui::the<carteprep>();

  void SetUp() override {
    TypesBonsTest::SetUp();
    type(1, kReferenceCarteprep, "Bon d'achat", 1);
    g.num_type_bon = 1;
  }
  void TearDown() override {
    // GraphicDesign registers a "crecado" handler that captures its local variables by reference;
    // it must not stay registered once that test has returned.
    CAISSE::enregistre_ecran("crecado", nullptr);
    TypesBonsTest::TearDown();
  }
  // The values are text, as typed. The blanks around the name and the first line, the decimal
  // comma and the empty third line let the tests see trimming, number conversion and fixed line
  // positions in the saved records.
  static ReglagesTypeBon reglages(const std::string& famille = "B : Boissons") {
    ReglagesTypeBon r;
    r.nom = " Bon cadeau ";
    r.famille = famille;
    r.valeur = "25,50";
    r.utilisations = "3";
    r.decompte = "5";
    r.validite = "45";
    r.credit = "0";
    r.lignes = {"  Valable en magasin ", "Non remboursable", "", "Ligne 4", "Ligne 5 un peu longue"};
    r.options = {false, true, true, false, true, false, true};
    return r;
  }
  static void bon(int32_t b, const std::string& code, const std::string& emission) {
    enr_bon v = nouvelle_carte(code, "", 0, 10);
    v.date_emission = emission;
    // This expiry date is a marker: a voucher that no recalculation touched still shows
    // 01-01-2030. The blank zone below does the same for the option flags at positions 100 and
    // 101.
    v.date_echeance = "01-01-2030";
    v.zone_bon = std::string(101, ' ');
    ecrit_carte(b, v);
  }
  // Shows the screen, runs `action` on it; closes it when still open.
  void montre(const std::function<void(ui::Driver&)>& action) {
    host->respond("carteprep", [&](ui::Driver& d) {
      action(d);
      if (f.loaded()) d.form().unload();
    });
    f.show_modal();
  }
};

TEST_F(Carteprep, FamilyAndValidityAsTyped) {
  // The first letter counts, in either case, and is padded to two characters. T is accepted and U
  // is not; an empty text, a digit or a letter past T falls back to "A ".
  struct Cas {
    std::string texte, famille;
  } familles[] = {{"T", "T "}, {"t : Tabac", "T "}, {"", "A "}, {"5", "A "}, {"U", "A "}, {"B : Boissons", "B "}};
  for (const Cas& c : familles) EXPECT_EQ(carteprep::famille_saisie(c.texte), c.famille) << c.texte;
  struct Validite {
    // The sign is dropped and decimals are rounded, so "3.6" gives "4"; an empty text gives "0". A
    // text that is no number comes back unchanged.
    std::string texte, apres;
  } validites[] = {{"-12", "12"}, {"3.6", "4"}, {"30", "30"}, {"", "0"}, {"douze", "douze"}};
  for (const Validite& v : validites) EXPECT_EQ(carteprep::validite_corrigee(v.texte), v.apres) << v.texte;
  montre([](ui::Driver& d) {
    d.control("Text5").set_text("-12");
    // The correction appears when the focus leaves Text5, so the test enters the field and then
    // moves on to Text1.
    d.focus("Text5").focus("Text1");
    EXPECT_EQ(d.control("Text5").text(), "12");
  });
}

TEST_F(Carteprep, SavingWritesTheKindAndCreatesItsArticleOnce) {
  std::string erreur;
  ASSERT_TRUE(carteprep::sauve_type(1, reglages(), erreur)) << erreur;
  const enr_type_bon t = type_lu(1);
  EXPECT_EQ(txt::trim(t.nom), "Bon cadeau");
  EXPECT_EQ(t.famille, "B ");
  EXPECT_DOUBLE_EQ(t.valeur, 25.5);
  EXPECT_EQ(t.utilisations_max, 3);
  EXPECT_DOUBLE_EQ(t.valeur_decompte, 5);
  EXPECT_EQ(t.jours_validite, 45);
  // Option 0 off with option 1 on gives style 1; the second save below swaps the two and gets
  // style 0.
  EXPECT_EQ(t.style_avoir, 1);
  EXPECT_EQ(t.actif, 1);
  EXPECT_EQ(t.sans_validation, 0);
  EXPECT_EQ(t.compte_client_requis, 1);
  EXPECT_EQ(txt::mid(t.zone_type, 99, 2), "10");

  const int32_t n = GES_ART::cherche_article(kReferenceCarteprep);
  ASSERT_GT(n, 0);
  enr_article a = article(n);
  EXPECT_EQ(txt::trim(a.reference), kReferenceCarteprep);
  EXPECT_EQ(txt::trim(a.designation), "Bon cadeau");
  EXPECT_DOUBLE_EQ(a.prix_achat, 0);
  EXPECT_DOUBLE_EQ(a.prix_vente, 25.5);
  EXPECT_EQ(a.code_famille, "B ");
  EXPECT_EQ(a.date_entree, "16-01-2024");
  // Kept without stock: a voucher sold leaves no -1 on its card.
  EXPECT_EQ(a.zone_infos, std::string(99, ' ') + "1 ");
  enr_article_ext c = companion(n);
  EXPECT_EQ(txt::trim(c.reference), kReferenceCarteprep);
  // The five lines have fixed slots of 30 characters starting at 1, 31, 61, 91 and 121. The empty
  // third line keeps its 30 blanks, otherwise "Ligne 4" would move to the wrong slot.
  EXPECT_EQ(txt::left(c.zone_complement, 150),
            txt::pad_right("Valable en magasin", 30) + txt::pad_right("Non remboursable", 30) + std::string(30, ' ') +
                txt::pad_right("Ligne 4", 30) + txt::pad_right("Ligne 5 un peu longue", 30));
  EXPECT_EQ(txt::mid(c.zone_complement, 201, 1), "1");
  EXPECT_EQ(entrees_index(kReferenceCarteprep), 1);

  // A second save changes the article, creates nothing; a card paid before use flags "0".
  ReglagesTypeBon r = reglages("T");
  r.options[0] = true;
  r.options[1] = false;
  r.valeur = "12";
  ASSERT_TRUE(carteprep::sauve_type(1, r, erreur)) << erreur;
  // The same number n means that the article was found by its reference and rewritten in place;
  // the single index entry checked below confirms that no second card was added.
  EXPECT_EQ(GES_ART::cherche_article(kReferenceCarteprep), n);
  a = article(n);
  EXPECT_EQ(a.code_famille, "T ");
  EXPECT_DOUBLE_EQ(a.prix_vente, 12);
  EXPECT_EQ(a.date_entree, "16-01-2024");
  EXPECT_EQ(txt::mid(companion(n).zone_complement, 201, 1), "0");
  EXPECT_EQ(entrees_index(kReferenceCarteprep), 1);
  EXPECT_EQ(type_lu(1).style_avoir, 0);
}

// Two posts saving the same new kind while a third holds the article file: its article is
// created once.
TEST_F(Carteprep, TwoPostsSavingOneNewKindCreateItsArticleOnce) {
  {
    // The braces matter: this post's hold on record 1 of the article file ends with the block,
    // before the counts are checked.
    testsupport::AutrePoste tient(gesart::fichier_articles().path(), enr_article::size, 1, [](std::string&) {});
    testsupport::en_parallele(2, [](int) {
      // Each post opens its own files before saving. Its result tells the failures apart: 2 when
      // the files did not open, 1 when the save was refused, 0 when it succeeded.
      if (!testsupport::rouvre_fichiers_articles() || !boncadomod::ouvre_bons_cadeaux()) return 2;
      std::string erreur;
      return carteprep::sauve_type(1, reglages(), erreur) ? 0 : 1;
    });
  }
  EXPECT_EQ(entrees_index(kReferenceCarteprep), 1);
  // Record 1 is the file's header and carries the number of cards; article n is therefore read at
  // record n + 1.
  EXPECT_EQ(enr_article::read(gesart::fichier_articles(), 1).nb_fiches, 1);
}

TEST_F(Carteprep, APrepaidCardKindHasTheCardDiscountArticleOnce) {
  type(2, "9900200000002", "Carte 20 €", 0, "#CP#");
  std::string erreur;
  // The second pass saves the same kind with another family: the discount article must take family
  // D while its index entry stays single.
  for (const std::string famille : {"C", "D : Divers"}) {
    SCOPED_TRACE(famille);
    ASSERT_TRUE(carteprep::sauve_type(2, reglages(famille), erreur)) << erreur;
    const int32_t n = GES_ART::cherche_article("8888880000005");
    ASSERT_GT(n, 0);
    const enr_article a = article(n);
    EXPECT_EQ(txt::trim(a.designation), "Remise Carte Paiement");
    EXPECT_EQ(a.code_famille, carteprep::famille_saisie(famille));
    EXPECT_EQ(txt::mid(a.zone_infos, 100, 2), "10");
    EXPECT_EQ(entrees_index("8888880000005"), 1);
  }
  // A kind that is no prepaid card leaves it alone.
  ASSERT_TRUE(carteprep::sauve_type(1, reglages("E"), erreur)) << erreur;
  // "D " is what the last pass of the loop left; family E of kind 1 must not have reached this
  // article.
  EXPECT_EQ(article(GES_ART::cherche_article("8888880000005")).code_famille, "D ");
}

TEST_F(Carteprep, AFieldThatIsNoNumberIsRefused) {
  ReglagesTypeBon r = reglages();
  r.valeur = "vingt";
  std::string erreur;
  // The refusal comes before anything is written: the kind keeps its old name and no article
  // exists for its reference.
  EXPECT_FALSE(carteprep::sauve_type(1, r, erreur));
  EXPECT_EQ(erreur, "« vingt » n'est pas un nombre pour la valeur : le bon n'est pas enregistré.");
  EXPECT_EQ(txt::trim(type_lu(1).nom), "Bon d'achat");
  EXPECT_LT(GES_ART::cherche_article(kReferenceCarteprep), 1);
}

TEST_F(Carteprep, DateAndReinitCorrectOnlyTheVouchersOfTheKind) {
  bon(1, "9900100001234", "28-02-2024");
  bon(2, "9900200001230", "28-02-2024");  // another kind
  bon(3, "9900100002231", "31-12-2023");
  std::string erreur;
  // Vouchers belong to a kind by the first five digits of their code, so 1 and 3 match and 2 does
  // not. 2024 is a leap year: 30 days after 28-02 pass through 29-02 and end on 29-03.
  EXPECT_EQ(carteprep::recalcule_echeances("99001", 30, erreur), 2) << erreur;
  EXPECT_EQ(lit_carte(1).date_echeance, "29-03-2024");
  EXPECT_EQ(lit_carte(1).jours_validite, 30);
  EXPECT_EQ(lit_carte(3).date_echeance, "30-01-2024");
  EXPECT_EQ(lit_carte(2).date_echeance, "01-01-2030");
  EXPECT_EQ(lit_carte(1).solde, 10);
  EXPECT_EQ(carteprep::corrige_options("99001", true, false, erreur), 2) << erreur;
  EXPECT_EQ(txt::mid(lit_carte(1).zone_bon, 100, 2), "10");
  EXPECT_EQ(txt::mid(lit_carte(2).zone_bon, 100, 2), "  ");

  // Through the screen: the validity shown, whether saved or not, and the count.
  double_confirmation(true);
  repond({""});
  montre([](ui::Driver& d) {
    d.control("Text5").set_text("10");
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(messages.back(), "2 mise à jour effectuées !");
  EXPECT_EQ(lit_carte(1).date_echeance, "09-03-2024");
  EXPECT_EQ(type_lu(1).jours_validite, 30);
}

TEST_F(Carteprep, WithdrawalPutsNulInFrontWithinFortyCharacters) {
  std::string erreur;
  ASSERT_TRUE(carteprep::sauve_type(1, reglages(), erreur)) << erreur;
  type(2, "9900200000002", "Carte d'abonnement de la piscine municipale");
  struct Cas {
    int32_t k;
    // The name field holds 40 characters and the prefix takes 5, so the first 35 of the old name
    // remain: "municipale" is cut to "mu".
    std::string nom;
  } cas[] = {{1, "(NUL)Bon cadeau"}, {2, "(NUL)Carte d'abonnement de la piscine mu"}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(carteprep::retire_type(c.k, erreur)) << erreur;
    EXPECT_EQ(txt::trim(type_lu(c.k).nom), c.nom);
  }
  // Withdrawal renames the kind alone; its article keeps its designation.
  EXPECT_EQ(txt::trim(article(GES_ART::cherche_article(kReferenceCarteprep)).designation), "Bon cadeau");
  // Through the screen, after the double confirmation only.
  type(3, "9900300000001", "Bon");
  g.num_type_bon = 3;
  double_confirmation(false);
  montre([](ui::Driver& d) { d.click("bt_prog", 3); });
  EXPECT_EQ(txt::trim(type_lu(3).nom), "Bon");
}

TEST_F(Carteprep, GraphicDesign) {
  // The text handed to the designer carries the design number, the trimmed name, the first four
  // lines, the validity, the uses, the value as typed and the reference padded to 15 characters.
  // The fifth line is left out; it is where the design's tag is kept.
  EXPECT_EQ(carteprep::remise_designer("03", reglages(), kReferenceCarteprep),
            "#0#03|Bon cadeau|Valable en magasin|Non remboursable||Ligne 4|45|3|25,50|{N}9900100000003  ");
  EXPECT_EQ(carteprep::tag_billet(7), "#BILGAF#07#");

  // "Non" to the question empties the fifth line.
  repond({"NON"});
  montre([](ui::Driver& d) {
    d.control("ligne", 4).set_text("Ligne 5");
    d.click("bt_prog", 4);
    EXPECT_EQ(d.control("ligne", 4).text(), "");
  });
  EXPECT_EQ(messages[0], "Voulez vous utiliser un billet graphique pour ce bon ?");

  // The designer answers with a design, confirmed or not.
  struct Cas {
    std::string reponse;
    std::vector<std::string> confirmation;
    std::string ligne;
  } cas[] = {{"12", {""}, "#BILGAF#12#"}, {"7", {""}, "#BILGAF#07#"}, {"7", {"NON"}, ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    std::string remise;
    CAISSE::enregistre_ecran("crecado", [&] {
      // g.texte_travail carries the request in and the answer out, so the request has to be copied
      // before the answer overwrites it.
      remise = g.texte_travail;
      g.texte_travail = c.reponse;
    });
    repond(c.confirmation);
    std::string ligne;
    montre([&](ui::Driver& d) {
      // The line already names design 05, which the request must repeat. When the new design is
      // declined the line ends up empty; it does not return to 05.
      d.control("ligne", 4).set_text("#BILGAF#05#");
      d.click("bt_prog", 4);
      ligne = d.control("ligne", 4).text();
    });
    EXPECT_TRUE(remise.starts_with("#0#05|Bon d'achat|")) << remise;
    EXPECT_EQ(ligne, c.ligne);
  }
}

TEST_F(Carteprep, AnAttachedDesignShowsItsNumberAndMiniature) {
  pic::Picture mini(40, 30);
  // The miniature is found by the first five digits of the reference, 99001 here, and has to exist
  // before the screen opens.
  ASSERT_TRUE(mini.save_jpeg(fichier_donnees("mini_tic_99001.jpg")));
  ReglagesTypeBon r = reglages();
  r.lignes[4] = "#BILGAF#03#";
  std::string erreur;
  ASSERT_TRUE(carteprep::sauve_type(1, r, erreur)) << erreur;
  montre([this](ui::Driver& d) {
    EXPECT_FALSE(d.visible("ligne", 4));
    EXPECT_TRUE(d.visible("Label_graf"));
    EXPECT_EQ(d.caption("Label_graf"), " Utilise le billet graphique N° 03");
    EXPECT_TRUE(d.visible("miniature"));
    EXPECT_EQ(f.miniature.picture().width(), 40);
  });
}

}  // namespace
