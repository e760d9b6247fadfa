// The article picker on a small article file: its modes, the typed filter and letter keys, the
// pages, the result it hands back, the keyword search, the consignment lines, and the
// multi-criteria panel with its options in parameter 1994.
#include <deque>

#include "common/articles/depocc.h"
#include "common/articles/lit_art.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/framework/liste_tactile.h"
#include "tests/framework/fixture.h"

namespace {

struct Art {
  std::string reference;
  std::string nom;
  std::string famille = "A ";
  std::string alpha{};
  std::string unite{};
  std::string colisage{};
  std::string critere_5{};
  int32_t note = 0;
  std::string critere_1{};
};

class LitArt : public FrameworkTest {
 protected:
  std::vector<std::string> messages;
  std::deque<std::string> saisies;  // typed into the message box's entry, then Enter
  int nb = 0;

  void SetUp() override {
    FrameworkTest::SetUp();
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    g.modele_designation = "(#ALPHA#)";  // the shop's list template
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (!saisies.empty()) {
        d.control("Text2").set_text(saisies.front());
        saisies.pop_front();
      }
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    ui::the<lit_art>().unload();
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    FrameworkTest::TearDown();
  }
  int ajoute(const Art& a) {
    const int n = ++nb;
    enr_article r;
    r.reference = a.reference;
    r.designation = a.nom;
    r.code_famille = a.famille;
    r.zone_infos = std::string(101, ' ');
    ecrit_sous_champ(r.zone_infos, infos_article::code_alpha, a.alpha);
    r.no_memo_notes = a.note;
    EXPECT_TRUE(r.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e;
    e.reference = a.reference;
    e.zone_complement = std::string(450, ' ');
    ecrit_sous_champ(e.zone_complement, complement_article::unite, a.unite);
    ecrit_sous_champ(e.zone_complement, complement_article::colisage, a.colisage);
    ecrit_sous_champ(e.zone_complement, complement_article::critere_5, a.critere_5);
    ecrit_sous_champ(e.zone_complement, complement_article::critere_1, a.critere_1);
    EXPECT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    enr_article tete;
    tete.nb_fiches = n;
    EXPECT_TRUE(tete.write(gesart::fichier_articles(), 1));
    return n;
  }
  // Opens the picker on `mode`, runs `actions`, then closes it with Escape if still open; the
  // answer left in g.texte_travail.
  std::string ouvre(const std::string& mode, const std::function<void(lit_art&, ui::Driver&)>& actions) {
    g.texte_travail = mode;
    host->respond("lit_art", [&](ui::Driver& d) {
      actions(ui::the<lit_art>(), d);
      if (ui::the<lit_art>().loaded()) d.key(ui::vbKeyEscape);
    });
    ui::the<lit_art>().show_modal();
    return g.texte_travail;
  }
  static std::vector<std::string> lignes(const std::vector<listes_articles::Ligne>& v) {
    std::vector<std::string> t;
    for (const auto& l : v) t.push_back(l.texte + "#" + std::to_string(l.numero));
    return t;
  }
  static std::vector<std::string> rangs(lit_art& f) {
    std::vector<std::string> t;
    for (int k = 1; k <= lit_art::lignes_page; ++k) t.push_back(f.zlis[k].caption());
    return t;
  }
};

// The mode is the work text's first three characters; anything but "#L#", "#B#" or "#5#" gives
// the normal list.
TEST_F(LitArt, ModesByTheFirstThreeCharacters) {
  ajoute({"VELO", "Vélo", "A ", "", "location"});
  ajoute({"CONCERT", "Concert", "B ", "", "", "", "#BILLET#"});
  ajoute({"PAIN", "Pain"});
  ajoute({"OLD", "(NUL)Ancien", "A ", "", "location"});
  struct Cas {
    const char* mode;
    std::vector<std::string> liste;
    bool panneau;
  };
  const std::vector<std::string> tous = {"Concert ()#2", "Pain ()#3", "Vélo ()#1"};
  for (const Cas& c : {Cas{"#L#", {"Vélo ()#1"}, false}, Cas{"#B#", {"Concert ()#2"}, false},
                       Cas{"#5#", {}, true}, Cas{"#L", tous, false}, Cas{"L#", tous, false}, Cas{"", tous, false}}) {
    SCOPED_TRACE(c.mode);
    ouvre(c.mode, [&](lit_art& f, ui::Driver&) {
      EXPECT_EQ(lignes(f.liste_maitre()), c.liste);
      EXPECT_EQ(f.Frame1.visible(), c.panneau);
      EXPECT_EQ(g.nb_articles, 4);
    });
  }
}

// No article to rent: the list says how an article becomes one, and its rows choose nothing.
TEST_F(LitArt, AnEmptyRentalListSaysHowToMakeAnArticleRentable) {
  ajoute({"PAIN", "Pain"});
  const std::string reponse = ouvre("#L#", [](lit_art& f, ui::Driver& d) {
    EXPECT_TRUE(f.liste_maitre().empty());
    EXPECT_EQ(rangs(f)[0], "Aucun article n'est à louer.");
    EXPECT_EQ(rangs(f)[1], "Sur la fiche de l'article, choisissez l'unité « Location » (Unités spécifiques)");
    EXPECT_EQ(rangs(f)[2], "puis enregistrez la fiche : il apparaît ici.");
    d.dbl_click("zlis", 1);
    EXPECT_TRUE(f.loaded());
  });
  EXPECT_EQ(reponse, std::string(85, ' '));
  // The normal list shows no such text.
  ouvre("", [](lit_art& f, ui::Driver&) { EXPECT_EQ(rangs(f)[0], "Pain ()"); });
}

// The answer: "" for Annuler, 85 blanks for Escape, a chosen line padded or cut to 80 then ":"
// and the tag; a blank row or no current line chooses nothing and the picker stays open.
TEST_F(LitArt, TheAnswerAndWhatChoosesNothing) {
  g.modele_designation = "#ZONE1# #ZONE1#";  // a line of 40 + 1 + 30 + 1 + 30 characters
  ajoute({.reference = "A1", .nom = "Article au nom très long" + std::string(16, 'x'), .critere_1 = std::string(30, 'y')});
  ajoute({.reference = "A2", .nom = "Bref"});
  EXPECT_EQ(ouvre("", [](lit_art&, ui::Driver& d) { d.click("bt_prog", 6); }), "");
  EXPECT_EQ(ouvre("", [](lit_art&, ui::Driver&) {}), std::string(85, ' '));
  std::string ligne;
  const std::string choix = ouvre("", [&](lit_art& f, ui::Driver& d) {
    d.dbl_click("zlis", 3);  // a blank row
    d.click("bt_prog", 7);  // no current line yet
    d.control("Text1").set_focus();
    d.key(ui::vbKeyReturn);
    EXPECT_TRUE(f.loaded());
    ligne = f.liste().at(0).texte;
    d.dbl_click("zlis", 1);
  });
  EXPECT_GT(txt::len(ligne), 80);
  EXPECT_EQ(txt::len(choix), 82);
  // A single click makes its row the current line, shown apart, and the picker stays open until
  // "Valider" chooses it.
  const std::string clic = ouvre("", [](lit_art& f, ui::Driver& d) {
    d.click("zlis", 2).click("lisbar", 5);  // the second line, then a blank row
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.selection(), 1);
    EXPECT_EQ(f.zlis[2].fore_colour(), liste_tactile::couleur_courante);
    EXPECT_NE(f.zlis[1].fore_colour(), liste_tactile::couleur_courante);
    d.click("bt_prog", 7);
  });
  EXPECT_EQ(txt::mid(clic, 81), ":2");
  EXPECT_EQ(txt::left(choix, 80), txt::left(ligne, 80));
  EXPECT_EQ(txt::mid(choix, 81), ":1");
  EXPECT_EQ(ouvre("", [](lit_art& f, ui::Driver& d) {
              f.Text1.set_focus();
              f.Text1.set_text("b");  // the first line becomes current
              d.key(ui::vbKeyDown);
              d.click("bt_prog", 7);
            }),
            txt::pad_right("Bref ", 80) + ":2");
}

TEST_F(LitArt, TypedFilterLetterKeysAndPages) {
  for (int i = 1; i <= 20; ++i) ajoute({"R" + std::to_string(i), (i % 2 ? "Banane " : "Pomme ") + std::to_string(100 + i)});
  ajoute({"TABAC", "tabac"});
  ouvre("", [&](lit_art& f, ui::Driver& d) {
    f.Text1.set_text("x");
    EXPECT_EQ(f.liste().size(), 21u);  // one character: the whole list
    f.Text1.set_text("ba");
    EXPECT_EQ(f.liste().size(), 11u);  // "Banane" and "tabac", any case, anywhere
    EXPECT_EQ(f.selection(), 0);
    f.Text1.set_text("");
    d.click("touche", 16);  // "P"
    d.click("toucc", 15);   // "O"
    EXPECT_EQ(f.Text1.text(), "PO");
    EXPECT_EQ(f.liste().size(), 10u);
    d.click("touche", 27);
    EXPECT_EQ(f.Text1.text(), "P");
    f.Text1.set_text("");
    d.click("bt_prog", 3);
    EXPECT_EQ(f.page(), 0);
    d.click("bt_prog", 2);
    EXPECT_EQ(rangs(f)[6], "tabac ()");
    EXPECT_EQ(rangs(f)[7], "");
    d.click("bt_prog", 2);
    EXPECT_EQ(rangs(f), std::vector<std::string>(14, ""));  // past the end
    d.click("bt_prog", 3);
    d.click("bt_prog", 3);
    d.click("bt_prog", 3);
    EXPECT_EQ(f.page(), 0);
    EXPECT_EQ(rangs(f)[0], "Banane 101 ()");
  });
}

// The family filter (a composed article by its packing), hidden composed articles, gift
// vouchers left out while switch 23 is off; the keyword search ignores the family and voucher
// rules and finds a fragment of the alphanumeric reference.
TEST_F(LitArt, NormalListRulesAndTheKeywordSearch) {
  ajoute({"CAFE", "Café", "C ", "EXPR-01"});
  ajoute({"MENU", "Menu midi", "XX", "", "", "C-MENU"});
  ajoute({"THE", "Thé", "A ", "INF-77"});
  ajoute({"99001", "Bon cadeau", "C "});
  ajoute({"EPUISE", "Sirop (ND)", "C "});
  m_switchi::ecrit_switch(58, 1);
  g.lettre_liste_articles = "C";
  ouvre("", [](lit_art& f, ui::Driver&) {
    EXPECT_EQ(lignes(f.liste_maitre()), (std::vector<std::string>{"Café (EXPR-01)#1", "Menu midi ()#2"}));
  });
  g.sans_composes = -1;
  ouvre("", [](lit_art& f, ui::Driver&) { EXPECT_EQ(lignes(f.liste_maitre()), std::vector<std::string>{"Café (EXPR-01)#1"}); });
  g.sans_composes = 0;
  saisies = {"f-7", "  "};
  ouvre("", [](lit_art& f, ui::Driver& d) {
    f.Text1.set_text("caf");
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(lignes(f.liste()), std::vector<std::string>{"Thé (INF-77)#3"});
    d.click("bt_prog", 4);  // a blank answer leaves the lists
    EXPECT_EQ(lignes(f.liste()), std::vector<std::string>{"Thé (INF-77)#3"});
  });
  EXPECT_EQ(messages.front(), "Entrez un critère de recherche pour la fiche article ?");
  saisies = {"bon"};
  ouvre("", [](lit_art& f, ui::Driver& d) {
    d.click("bt_prog", 4);
    EXPECT_EQ(lignes(f.liste()), std::vector<std::string>{"Bon cadeau ()#4"});
  });
  // Switch 71 opens on the keyword prompt, over the whole file.
  m_switchi::ecrit_switch(71, 1);
  g.lettre_liste_articles = "";
  saisies = {"menu"};
  ouvre("#L#", [](lit_art& f, ui::Driver&) { EXPECT_EQ(lignes(f.liste()), std::vector<std::string>{"Menu midi ()#2"}); });
}

TEST_F(LitArt, ConsignmentLinesCarryTheirTagAboveAMillion) {
  ajoute({"PAIN", "Pain"});
  ASSERT_TRUE(depocc::ouvre_depot_vente());
  recfile::File& f = depocc::fichier_depot_vente();
  for (int n = 1; n <= 3; ++n) {
    enr_article_depot d;
    d.reference = n == 2 ? "(NUL)" : "D" + std::to_string(n);
    d.designation = "Robe " + std::to_string(n);
    ASSERT_TRUE(d.write(f, n + 1));
  }
  enr_article_depot tete;
  tete.nb_fiches = 3;
  ASSERT_TRUE(tete.write(f, 1));
  m_switchi::ecrit_switch(48, 1);
  const std::string choix = ouvre("", [](lit_art& l, ui::Driver& d) {
    EXPECT_EQ(lignes(l.liste()), (std::vector<std::string>{"Pain ()#1", "Robe 1 (D1)#1000001", "Robe 3 (D3)#1000003"}));
    d.dbl_click("zlis", 3);
  });
  EXPECT_EQ(txt::mid(choix, 81), ":1000003");
}

// Parameter 1994: blank at the first opening it turns every option on; options changed then
// "Recherc." serve that search only, "Fin" stores them.
TEST_F(LitArt, MultiCriteriaOptionsInParameter1994) {
  ajoute({"CAFE", "Café", "C ", "EXPR-01"});
  ajoute({"THE", "Thé", "A ", "EXPR-02"});
  ouvre("#5#", [](lit_art& f, ui::Driver& d) {
    EXPECT_EQ(CAIS_INI::lit_parametre(1994), txt::pad_right("#111111111111111111", 20));
    f.Text2.set_text("expr");
    d.click("oui", 0);  // the alphanumeric reference off for this search
    d.click("bt_prog", 1);
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_TRUE(f.liste().empty());
  });
  ouvre("#5#", [](lit_art& f, ui::Driver& d) {
    EXPECT_TRUE(f.options()[0]);
    f.Text2.set_text("expr");
    d.control("Text2").set_focus();
    d.key(ui::vbKeyReturn);  // Enter searches too
    EXPECT_EQ(f.liste().size(), 2u);
    d.click("bt_prog", 0);
    d.click("Label4", 2);  // " Inclure les zones détail "
    d.click("bt_prog", 8);
    EXPECT_FALSE(f.Frame1.visible());
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(1994), txt::pad_right("#110111111111111111", 20));
}

// The searched text and the keywords, as rules.
TEST(MultiCritere, KeywordsAndTheSearchedText) {
  struct Mots {
    const char* saisie;
    std::vector<std::string> mots;
  };
  for (const Mots& c : {Mots{"  rouge   coton ", {"ROUGE", "COTON"}}, Mots{"", {""}},
                        Mots{"a b c d e f g h i j k", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}}})
    EXPECT_EQ(listes_articles::mots_cles(c.saisie), c.mots) << c.saisie;

  enr_article a;
  a.designation = "Robe";
  a.zone_infos = std::string(101, ' ');
  ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, "R-12");
  ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, "Tissus Sud");
  enr_article_ext e;
  e.zone_complement = std::string(450, ' ');
  ecrit_sous_champ(e.zone_complement, complement_article::critere_1, "coton");
  ecrit_sous_champ(e.zone_complement, complement_article::unite, "mètres");
  ecrit_sous_champ(e.zone_complement, complement_article::colisage, "lot");
  std::string note = std::string(2000, ' ');
  note.replace(0, 6, "lavage");
  note.replace(999, 5, "fragile");
  listes_articles::Options tout;
  tout.fill(true);
  listes_articles::Options rien{};
  const std::string t = listes_articles::texte_multicritere(a, e, note, tout);
  for (const char* m : {"ROBE", "R-12", "COTON", "LAVAGE", "TISSUS SUD", "MÈTRES", "LOT", "FRAGILE"})
    EXPECT_NE(t.find(m), std::string::npos) << m;
  EXPECT_EQ(listes_articles::texte_multicritere(a, e, note, rien), "ROBE");
  // Without a note, options 2 and 6 add only blanks: the name then the reference after them.
  listes_articles::Options notes{};
  notes[2] = notes[6] = true;
  EXPECT_EQ(listes_articles::texte_multicritere(a, e, "", notes), "ROBE");
}

}  // namespace
