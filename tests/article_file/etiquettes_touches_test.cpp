// The label and quick-key placement screens the article card opens by name, reached from the
// card as the till wires them.
#include "common/startup/CAISSE_demarrage.h"
#include "tests/article_file/commandes_fixture.h"
#include "till/article_tools/etiqrapid.h"
#include "till/article_tools/gesplaq.h"
#include "till/look_and_setup/raprap.h"

namespace {

// Registers the three placement screens under the names used to open them, so a button pressed on
// the card runs the real screen modally and the handler given to host->respond drives it.
class EcransFiche : public CommandesFiche {
 protected:
  void SetUp() override {
    CommandesFiche::SetUp();
    // The screen is looked up inside the lambda, so nothing is fetched until the name is actually
    // opened.
    CAISSE::enregistre_ecran("etiqrapid", [] { ui::the<etiqrapid>().show_modal(); });
    CAISSE::enregistre_ecran("gesplaq", [] { ui::the<gesplaq>().show_modal(); });
    CAISSE::enregistre_ecran("raprap", [] { ui::the<raprap>().show_modal(); });
  }
  void TearDown() override {
    // The quick-key test leaves the family's key file open; it is closed here, before the base
    // fixture tears down.
    CAISSE::ferme_touches_famille();
    CommandesFiche::TearDown();
  }
};

TEST_F(EcransFiche, LabelsButtonOpensTheQuickOrTheShelfLabels) {
  const int n = ajoute({.reference = "ETQ", .designation = "Savon", .prix = 2.5});
  // Quick labels: the card's article, at most 100 labels a print.
  CAIS_INI::ecrit_parametre(1989, "0");
  // Parameter 1989 decides what button 12 opens: "0" leads to etiqrapid, "1" further down to
  // gesplaq. It is written before the card is shown each time.
  carte(n);
  int32_t vu = 0;
  std::vector<std::string> refus;
  host->respond("etiqrapid", [&](ui::Driver& d) {
    etiqrapid& e = ui::the<etiqrapid>();
    vu = g.no_article;
    // Emptied first and copied right after the print, so refus holds only what this attempt said.
    // 101 is the first count above the limit of 100.
    messages.clear();
    e.Text1.set_text("101");
    e.imprime_etiquettes();
    refus = messages;
    d.click("bt_prog", 0);
  });
  // The article was created as "Savon". This edit is typed just before button 12, and the shelf
  // labels below must read "Savon doux", so it has to outlive the second carte(n).
  f.Text1[1].set_text("Savon doux");
  f.bouton(12);
  EXPECT_EQ(vu, n);
  EXPECT_EQ(refus, std::vector<std::string>{"100 etiquettes maximum !"});

  // Shelf labels: the count asked on the card gives as many labels of the card's article.
  CAIS_INI::ecrit_parametre(1989, "1");
  carte(n);
  std::vector<std::string> lignes;
  std::vector<int> numeros;
  host->respond("gesplaq", [&](ui::Driver& d) {
    gesplaq& p = ui::the<gesplaq>();
    for (int i = 0; i < p.List1.list_count(); ++i) {
      lignes.push_back(p.List1.list(i));
      numeros.push_back(p.List1.item_data(i));
    }
    d.click("bt_prog", 1);
  });
  reponses = {"3"};
  f.bouton(12);
  EXPECT_EQ(lignes, std::vector<std::string>(3, "Savon doux"));
  EXPECT_EQ(numeros, std::vector<int>(3, n));
}

TEST_F(EcransFiche, ShelfLabelsRefuseAMissingArticleOrABadCount) {
  const int n = ajoute({.reference = "GON"});
  struct Cas {
    std::string titre;
    const char* message;
  };
  // The title carries the article number, then the count, between bars. n + 5 matches no article,
  // "x" is not a number, and the plain third title asks for no labels, hence no message.
  for (const Cas& c : {Cas{"#42#Gondole|" + std::to_string(n + 5) + "|2|",
                           "L'article des étiquettes n'existe pas dans le fichier !"},
                       Cas{"#42#Gondole|" + std::to_string(n) + "|x|",
                           "Le nombre d'étiquettes doit être compris entre 1 et 999 !"},
                       Cas{"Etiquettes", ""}}) {
    SCOPED_TRACE(c.titre);
    g.titre_dialogue = c.titre;
    messages.clear();
    std::vector<std::string> lignes;
    host->respond("gesplaq", [&](ui::Driver& d) {
      const gesplaq& p = ui::the<gesplaq>();
      for (int i = 0; i < p.List1.list_count(); ++i) lignes.push_back(p.List1.list(i));
      d.click("bt_prog", 1);
    });
    ui::the<gesplaq>().show_modal();
    // Nothing labelled from the refused title: the articles of the file instead.
    EXPECT_EQ(lignes, std::vector<std::string>{"Article"});
    EXPECT_EQ(messages.empty() ? "" : messages[0], c.message);
  }
}

TEST_F(EcransFiche, QuickKeyPlacementWritesTheChosenKeyOfAFamily) {
  const int n = ajoute({.reference = "RAP", .designation = "Limonade", .prix = 2});
  // With "0" in parameter 2016, the mode exptcc shows as manual, button 31 leads to raprap.
  CAIS_INI::ecrit_parametre(2016, "0");
  carte(n);
  host->respond("raprap", [&](ui::Driver& d) {
    raprap& r = ui::the<raprap>();
    // Index 2 here and key 1 below must end up as record 3 of family "c", which is read back after
    // the card returns.
    r.btt_rap.on_mouse_down(2, ui::MouseArgs{ui::vbLeftButton, 0, 100, 100});
    d.click("btrap", 1);
    d.click("bt_prog", 0);
  });
  f.bouton(31);
  EXPECT_EQ(txt::trim(f.Text1[1].text()), "Limonade");  // the card shows its own article again
  g.famille_touches = "c";
  ASSERT_TRUE(CAISSE::ouvre_touches_famille());
  const enr_article t = enr_article::read(CAISSE::fichier_touches_famille(), 3);
  EXPECT_EQ(txt::trim(t.reference), "RAP");
  EXPECT_EQ(txt::trim(t.designation), "Limonade");
  // The neighbouring record must stay blank, which catches a placement that is off by one.
  EXPECT_TRUE(txt::trim(enr_article::read(CAISSE::fichier_touches_famille(), 2).reference).empty());
}

}  // namespace
