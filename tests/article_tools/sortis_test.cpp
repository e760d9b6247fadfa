// The stock exit dialog: its reasons (the defaults of a new list, a new reason), the keypad, the
// answer it hands back, the confirmation of a large quantity and the picked detail.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "common/maintenance/W_PARADI.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/feuille_mouvements.h"
#include "till/article_tools/sortis.h"

namespace {

// Drives the real exit dialog alone. What it is given and what it answers both pass through `g`:
// the article and picked detail go in, the reason with its quantity comes back in
// `g.texte_travail`, and the chosen row stays in `g.titre_dialogue`.
class Sortis : public VenteTest {
 protected:
  sortis& s = ui::the<sortis>();
  std::deque<std::string> saisies;  // typed into the message box's input, "" for Escape

  void SetUp() override {
    VenteTest::SetUp();
    // The list file is shared by the whole program; closing it before and after a test keeps an
    // open handle from carrying one test's reasons into another.
    W_PARADI::fichier_listes_parametres().close();
    reponse = [this](ui::Driver& d) {
      if (d.visible("Text2") && !saisies.empty()) {
        const std::string t = saisies.front();
        saisies.pop_front();
        if (t.empty()) {
          d.key(ui::vbKeyEscape);
          return;
        }
        d.control("Text2").set_text(t);
        d.click("bt_prog", 6);
        return;
      }
      d.key(ui::vbKeyReturn);
    };
    g.fiche_article.reference = "CHEM01";
    g.fiche_article.designation = "Chemise lin";
    // The area is filled with blanks first, and the two subfields are then written into it.
    g.fiche_article.zone_infos = std::string(101, ' ');
    ecrit_sous_champ(g.fiche_article.zone_infos, infos_article::fournisseur, "Tissus du Nord");
    ecrit_sous_champ(g.fiche_article.zone_infos, infos_article::code_alpha, "CHL");
  }
  void TearDown() override {
    W_PARADI::fichier_listes_parametres().close();
    VenteTest::TearDown();
  }
  // Shows the dialog, runs `actions` in it.
  void ouvre(const std::function<void(sortis&, ui::Driver&)>& actions) {
    host->respond("sortis", [&](ui::Driver& d) { actions(s, d); });
    s.show_modal();
  }
  static std::vector<std::string> lignes(sortis& f, int n) {
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.push_back(f.g1.text_matrix(i, 0));
    return r;
  }
  // Counts the entries of all the lists in the file together, with one more than the entries
  // written: "Apport" and four default reasons give 6.
  static long entrees() {
    W_PARADI::ouvre_listes_parametres();
    return W_PARADI::nombre_entrees();
  }
};

TEST_F(Sortis, FirstOpeningWritesTheFourDefaultsOnceAndAnswersReasonAndQuantity) {
  ASSERT_GE(W_PARADI::ajoute_entree(W_PARADI::liste_textes_mouvements, "Apport"), 1);  // another list
  ouvre([](sortis& f, ui::Driver& d) {
    // Row 0, "Divers", belongs to the grid and is not stored: the file holds the four reasons
    // after it, and the first blank row is 5.
    EXPECT_EQ(lignes(f, 6), (std::vector<std::string>{"Divers", "Rebus", "Casse", "Périmé", "Vol", ""}));
    EXPECT_EQ(f.Label4[0].caption(), "CHEM01");
    EXPECT_EQ(f.Label4[1].caption(), "CHL");
    EXPECT_EQ(f.Label4[2].caption(), "Chemise lin");
    EXPECT_EQ(f.Label4[3].caption(), "Tissus du Nord");
    EXPECT_EQ(f.Label5.caption(), "");
    d.click_cell("g1", 2, 0);
    EXPECT_EQ(f.g1.cell_back_colour(2, 0), 8438015);
    EXPECT_EQ(f.g1.cell_back_colour(0, 0), 16777215);
    EXPECT_EQ(f.Label2.caption(), "Casse");
    d.click("Label17", 3);
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(entrees(), 6);
  EXPECT_EQ(W_PARADI::textes_liste(feuille_mouvements::raisons_sortie).size(), 4u);
  // The answer is the reason padded to 10 characters, followed directly by the quantity, so a
  // caller can cut it at a fixed place.
  EXPECT_EQ(g.texte_travail, "Casse     3");
  // The chosen row is left in the title after "#GG#", and the next opening reads it there to
  // propose "Casse" again.
  EXPECT_EQ(g.titre_dialogue, "#GG#2");

  // The reason chosen last is proposed again; nothing more is written; "Annuler" answers blanks.
  ouvre([](sortis& f, ui::Driver& d) {
    EXPECT_EQ(f.Label2.caption(), "Casse");
    f.Text1.set_text("2");
    d.click("li_prog", 1);
  });
  EXPECT_EQ(entrees(), 6);
  // Twenty blanks mean a cancelled dialog, whatever was typed before.
  EXPECT_EQ(g.texte_travail, std::string(20, ' '));

  // A title without the "#GG#" mark preselects nothing, so the dialog falls back on row 0,
  // "Divers".
  g.titre_dialogue = "autre";
  ouvre([](sortis& f, ui::Driver& d) {
    f.Text1.set_text("1,5");
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(g.texte_travail, "Divers    1.5");
}

// Keys 0 to 9 add their digit, 10 empties the box, 11 adds the point, 12 removes the last
// character, and 13 puts a minus that a second press does not double. In the third case "1", ".",
// "5" and a removal leave "1.". Keys 14 and 15 add nothing.
TEST_F(Sortis, KeypadKeys) {
  const struct {
    std::vector<int> touches;
    std::string texte;
  } cas[] = {
      {{13, 13, 1, 2}, "-12"}, {{12}, ""}, {{1, 11, 5, 12}, "1."}, {{4, 10, 7}, "7"}, {{14, 15, 9, 0}, "90"},
  };
  ouvre([&](sortis& f, ui::Driver& d) {
    for (const auto& c : cas) {
      f.Text1.set_text("");
      for (int k : c.touches) d.click("ifondc", k);
      EXPECT_EQ(f.Text1.text(), c.texte) << c.texte;
    }
    d.click("bt_prog", 1);
  });
}

// The limit is on the size without the sign and is not itself included: -1000 passes at once,
// -1000.5 is asked about.
TEST_F(Sortis, LargeQuantityIsConfirmedAndOnlyValiderGoesOn) {
  const struct {
    std::string quantite;
    bool demande;
    int touche;  // the answer to the confirmation
    bool ferme;
  } cas[] = {
      {"1000", false, 0, true},
      {"-1000", false, 0, true},
      {"-1000.5", true, ui::vbKeyEscape, false},
      {"-1000.5", true, ui::vbKeyReturn, true},
  };
  for (const auto& c : cas) {
    messages.clear();
    g.texte_travail.clear();
    reponse = [&](ui::Driver& d) { d.key(c.touche); };
    bool ouvert = false;
    ouvre([&](sortis& f, ui::Driver& d) {
      f.Text1.set_text(c.quantite);
      d.click("bt_prog", 0);
      ouvert = f.loaded();
      // A refused confirmation leaves the dialog open; it has to be cancelled here or `show_modal`
      // would not return. That is why the refused case expects twenty blanks.
      if (ouvert) d.click("bt_prog", 1);
    });
    ASSERT_EQ(messages.size(), c.demande ? 1u : 0u) << c.quantite;
    if (c.demande) {
      EXPECT_EQ(messages[0].texte, "Vous avec entré une quantité importante,\r\n-1000.5\r\nconfirmez le mouvement ?");
    }
    EXPECT_EQ(ouvert, !c.ferme) << c.quantite;
    EXPECT_EQ(g.texte_travail, c.ferme ? "Divers    " + c.quantite : std::string(20, ' ')) << c.quantite;
  }
}

TEST_F(Sortis, BlankRowCreatesACutReasonAndAPickedDetailShows) {
  // Creates the default reasons beforehand, so that the one entry added below is the new reason.
  feuille_mouvements::raisons(feuille_mouvements::raisons_sortie);
  g.choix_stock = "0302  ";
  // Three columns of 17 characters. "M" with its 16 blanks comes before "Bleu", and the caption
  // drops the blanks at the end.
  g.libelle_detail = txt::pad_right("M", 17) + txt::pad_right("Bleu", 17) + std::string(17, ' ');
  // The answer is trimmed, then cut to 10 characters: "  Marchandise1 " becomes "Marchandis". The
  // empty entry is sent as Escape by the responder.
  saisies = {"  Marchandise1 ", ""};
  ouvre([](sortis& f, ui::Driver& d) {
    EXPECT_EQ(f.Label5.caption(), "M                Bleu");
    d.click_cell("g1", 5, 0);
    EXPECT_EQ(f.g1.text_matrix(5, 0), "Marchandis");
    EXPECT_EQ(f.Label2.caption(), "Marchandis");
    d.click_cell("g1", 9, 0);  // an empty answer creates nothing and keeps the choice
    EXPECT_EQ(f.Label2.caption(), "Marchandis");
    f.Text1.set_text("1");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(g.texte_travail, "Marchandis1");
  const std::vector<std::string> l = W_PARADI::textes_liste(feuille_mouvements::raisons_sortie);
  ASSERT_EQ(l.size(), 5u);
  // Stored place 4 is grid row 5, since "Divers" in row 0 is not in the file.
  EXPECT_EQ(txt::trim(l[4]), "Marchandis");
  EXPECT_EQ(entrees(), 6);

  // A preselected row that has become blank opens on the new-reason prompt.
  g.choix_stock.clear();
  // Row 40 is blank in this list, so the preselection acts like a click on a blank row and asks
  // for a name as soon as the dialog opens.
  g.titre_dialogue = "#GG#40";
  messages.clear();
  saisies = {""};
  ouvre([](sortis& f, ui::Driver& d) {
    EXPECT_EQ(f.Label5.caption(), "");
    d.click("bt_prog", 1);
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].texte, "Entrez une nouvelle raison (Max 10 caractèeres) ?");
}

}  // namespace
