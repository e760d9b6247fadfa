// Consignment articles: the codes and the lookup by quick code, and the card `fidepot` (what it
// shows, what "Valider", "Effacer" and "Annuler" write, and what they leave to the other posts).
#include <gtest/gtest.h>

#include "common/stores/CAIS_INI.h"
#include "tests/article_tools/depot_fixture.h"
#include "till/article_tools/fidepot.h"

namespace {

// Checks consignment articles at two levels: the `depocc` functions called directly, then the
// `fidepot` card driven as a user would. Articles are written to the consignment file with
// `depose`, which returns the rank used to find them again. For the card, `g.rang_depot` names the
// record to show and save, and responders play the user on the card and on the windows it opens.
// Results are then judged on the record read back from the file, not on what the card displays.
class Depot : public DepotTest {};

enr_article_depot article(const std::string& code, const std::string& nom = "Vase bleu") {
  enr_article_depot a;
  a.reference = code;
  a.designation = nom;
  return a;
}

// The full code is "885", the number on nine digits and a closing digit: 123 gives 885 000000123
// 9. The quick code drops the leading zeros, and the search key is the full code without its
// closing digit.
TEST_F(Depot, CodesOfAConsignmentNumber) {
  EXPECT_EQ(depocc::code_depot(123), "8850000001239");
  struct Cas {
    long numero;
    std::string rapide, cle;
  };
  // From one million on the number keeps all its digits.
  for (const Cas& c : {Cas{123, "XDP123", "885000000123"}, Cas{7, "XDP7", "885000000007"},
                       Cas{1234567, "XDP1234567", "885001234567"}}) {
    EXPECT_EQ(depocc::code_rapide(depocc::code_depot(c.numero)), c.rapide) << c.numero;
    EXPECT_EQ(depocc::cle_code_rapide(c.rapide), c.cle) << c.numero;
  }
}

TEST_F(Depot, LookupByQuickCode) {
  depose(article("(NUL)", "(NUL)"));  // number 77, erased
  const int32_t premier = depose(article(depocc::code_depot(123)));
  // Same code as the article before it: the lookup must return the first of the two.
  depose(article(depocc::code_depot(123), "Double"));
  const int32_t million = depose(article(depocc::code_depot(1234567)));
  // 234567 is also the end of 1234567, stored just before, so a lookup comparing only the last six
  // digits would return the wrong article.
  const int32_t autre = depose(article(depocc::code_depot(234567)));
  struct Cas {
    std::string code;
    int32_t k;
  };
  // The prefix is accepted in either case, and -1 means that no article has the code.
  for (const Cas& c : {Cas{"XDP123", premier}, Cas{"xdp123", premier}, Cas{"XDP1234567", million},
                       Cas{"XDP234567", autre}, Cas{"XDP77", -1}, Cas{"XDP999", -1}})
    EXPECT_EQ(depocc::cherche_code_rapide(c.code), c.k) << c.code;
}

TEST_F(Depot, TypedCodesNameConsignmentArticlesOnlyInConsignmentMode) {
  struct Cas {
    int mode;
    std::string saisie, code;
  };
  // A quick code comes back exactly as typed, lower case included, while a full code is turned
  // into its quick code. Other input gives an empty text, as does everything here when switch 48
  // is 0.
  for (const Cas& c : {Cas{1, "xdp123", "xdp123"}, Cas{1, "8850000001239", "XDP123"}, Cas{1, "8870001", ""},
                       Cas{1, "XD", ""}, Cas{0, "XDP123", ""}, Cas{0, "8850000001239", ""}}) {
    m_switchi::ecrit_switch(48, c.mode);
    EXPECT_EQ(depocc::code_depot_saisi(c.saisie), c.code) << c.mode << " " << c.saisie;
  }
}

// ---- The card -------------------------------------------------------------------------------

class Fidepot : public DepotTest {
 protected:
  // Rank of the article under test, which is stored in record k + 1. Kept apart from
  // `g.rang_depot`, which a test may change.
  int32_t k = 0;

  void SetUp() override {
    DepotTest::SetUp();
    // Parameters 100 to 119 name families A to T, so a family's place in the card's lists is its
    // letter's distance from A: B is 1, T is 19.
    for (int i = 0; i < 20; ++i) CAIS_INI::ecrit_parametre(100 + i, "Famille " + std::string(1, char('A' + i)));
    CAIS_INI::ecrit_parametre(2035, "Taille");
    enr_article_depot a = article(depocc::code_depot(123), "Vase bleu");
    a.prix_vente = 40;
    a.prix_achat = 25;
    a.part_deposant = 50;
    a.date_depot = "01-03-2024";
    a.code_famille = "B";
    // The header record uses this same field to count the articles. On an article it is the number
    // the card shows on six digits, "000012".
    a.nb_fiches = 12;
    a.famille_exoneree = 19;
    a.achat_exonere = 1;
    // Fixed positions, counted from 1: due date at 1, depositor's code at 11 on 15 characters,
    // payment date at 26, then free texts at 40, 60 and 80. The padding to 39 is what puts "Bleu"
    // at 40; a shorter one would shift all that follows.
    a.zone_texte = txt::pad_right("15-04-2024" + txt::pad_right("0042", 15) + "20-03-2024", 39) +
                   txt::pad_right("Bleu", 20) + txt::pad_right("Verre", 20) + "Soufflé";
    k = depose(a);
    g.rang_depot = k;
  }
  enr_article_depot lu() { return depocc::lit_article_depot(k); }
  // The responder has to be in place before `show_modal`, which runs it. Nothing here closes the
  // card, so `actions` must end with it unloaded, by a button or by hand.
  void ouvre(const std::function<void(fidepot&, ui::Driver&)>& actions) {
    host->respond("fidepot", [&](ui::Driver& d) { actions(ui::the<fidepot>(), d); });
    ui::the<fidepot>().show_modal();
  }
};

TEST_F(Fidepot, ShowsTheArticleAndItsDepositor) {
  struct Cas {
    bool connu;
    std::string deposant;
  };
  // The unknown depositor comes first: once customer 3 is indexed under "0042" the card finds it
  // in the following rounds.
  for (const Cas& c : {Cas{false, "Code : 0042"}, Cas{true, "Dupont 75001 Paris"}}) {
    if (c.connu) client_indexe(3, "0042", "Dupont", "75001 Paris");
    ouvre([&](fidepot& f, ui::Driver& d) {
      EXPECT_EQ(f.lab_client.caption(), c.deposant);
      EXPECT_EQ(txt::trim(f.lab_reference.caption()), "8850000001239");
      EXPECT_EQ(f.lab_rapide.caption(), "XDP123");
      EXPECT_EQ(f.Text1.text(), "Vase bleu");
      EXPECT_EQ(f.Combo1.list_index(), 1);
      EXPECT_EQ(f.Combo1.text(), "B : Famille B");
      EXPECT_EQ(f.Combo2.list_index(), 19);
      EXPECT_EQ(f.Check1.value(), 1);
      EXPECT_EQ(f.Text2.text(), "40.00");
      EXPECT_EQ(f.Text3.text(), "50.00");
      EXPECT_EQ(f.Text7.text(), "15-04-2024");
      EXPECT_EQ(f.Text11.text(), "20-03-2024");
      EXPECT_EQ(f.lab_borderau.caption(), "000012");
      EXPECT_EQ(f.linb[0].caption(), "Taille ");
      EXPECT_EQ(f.Text13.text(), "Bleu");
      EXPECT_EQ(f.Text8.text(), "Soufflé");
      EXPECT_EQ(f.Text10.text(), "");
      d.form().unload();
    });
  }
}

// "Valider" writes the card's own fields onto the record read afresh: a sale recorded meanwhile on
// another post keeps its date, and typed sale and payment dates are not saved.
TEST_F(Fidepot, SavesTheCardsFieldsOntoTheRecordReadAfresh) {
  ouvre([&](fidepot& f, ui::Driver& d) {
    f.Text1.set_text("  Vase rouge ");
    // Saved with two decimals, as 33.33.
    f.Text3.set_text("33.333");
    // A decimal comma is accepted, and the emptied price below is saved as 0.
    f.Text2.set_text("12,5");
    f.Text4.set_text("");
    f.Text7.set_text("30-04-2024");
    f.Text9.set_text("01-01-2030");
    f.Text11.set_text("02-01-2030");
    f.Text12.set_text("Opaque");
    f.Combo1.pick(2);
    f.Check1.set_value(0);
    // Recorded while the card is already open, so the card still holds the article as unsold.
    // Writing that older copy back would wipe the sale date.
    ASSERT_EQ(depocc::enregistre_vente(k, 60, 25, "05-03-2024"), depocc::Vente::vendu);
    d.click("bt_prog", 0);
    EXPECT_FALSE(d.form().loaded());
  });
  const enr_article_depot a = lu();
  EXPECT_EQ(txt::trim(a.designation), "Vase rouge");
  EXPECT_FLOAT_EQ(a.part_deposant, 33.33f);
  EXPECT_DOUBLE_EQ(a.prix_vente, 12.5);
  EXPECT_DOUBLE_EQ(a.prix_achat, 0);
  EXPECT_EQ(txt::left(a.code_famille, 1), "C");
  EXPECT_EQ(a.achat_exonere, 0);
  EXPECT_EQ(a.date_vente, "05-03-2024");
  EXPECT_EQ(txt::mid(a.zone_texte, 1, 10), "30-04-2024");
  // Still the date stored by `SetUp`, not the one typed in `Text11`; the depositor's code next to
  // it is kept too.
  EXPECT_EQ(txt::mid(a.zone_texte, 26, 10), "20-03-2024");
  EXPECT_EQ(txt::mid(a.zone_texte, 11, 15), txt::pad_right("0042", 15));
  EXPECT_EQ(txt::mid(a.zone_texte, 60, 20), txt::pad_right("Opaque", 20));
  EXPECT_EQ(a.nb_fiches, 12);
  EXPECT_TRUE(messages.empty());
}

// The deposit and due dates are chosen on the date chooser, which starts from the box's date; a
// cancelled choice keeps the box.
TEST_F(Fidepot, DateBoxesOpenTheDateChooser) {
  struct Cas {
    std::string boite, propose, choisi, attendu;
  };
  for (const Cas& c : {Cas{"Text5", "01-03-2024", "02-03-2024", "02-03-2024"},
                       Cas{"Text7", "15-04-2024", "30-06-2024", "30-06-2024"},
                       Cas{"Text7", "15-04-2024", "", "15-04-2024"}}) {
    // The chooser receives the box's date in `g.date_proposee` and answers in `g.texte_travail`,
    // where an empty text stands for a cancelled choice.
    host->respond("ch_date", [&](ui::Driver& d) {
      EXPECT_EQ(g.date_proposee, c.propose) << c.boite;
      g.texte_travail = c.choisi;
      d.form().unload();
    });
    ouvre([&](fidepot&, ui::Driver& d) {
      d.click(c.boite);
      EXPECT_EQ(d.text(c.boite), c.attendu) << c.boite << " " << c.choisi;
      d.form().unload();
    });
  }
}

TEST_F(Fidepot, RefusalsKeepTheCardOpenAndTheRecordAsItWas) {
  struct Cas {
    std::string nom;
    std::function<void(fidepot&)> saisie;
    std::string message;
  };
  // The last case changes the rank once the card is open, so the card loads normally and only the
  // save fails to find its record.
  const Cas cas[] = {
      {"sans désignation", [](fidepot& f) { f.Text1.set_text("   "); }, "Désignation obligatoire !"},
      {"prix illisible", [](fidepot& f) { f.Text2.set_text("douze"); },
       "Le prix de vente « douze » n'est pas un nombre !"},
      {"fiche disparue", [](fidepot&) { g.rang_depot = 99; },
       "La fiche de dépôt n'a pas pu être enregistrée : fiche introuvable ou fichier verrouillé"},
  };
  for (const Cas& c : cas) {
    // Messages pile up from one round to the next, and each round expects exactly one.
    messages.clear();
    const std::string avant = lu().encode();
    ouvre([&](fidepot& f, ui::Driver& d) {
      c.saisie(f);
      d.click("bt_prog", 0);
      EXPECT_TRUE(d.form().loaded()) << c.nom;
      d.form().unload();
    });
    EXPECT_EQ(textes_messages(), std::vector<std::string>{c.message}) << c.nom;
    // `lu` reads by `k`, so this compares the original article even when `g.rang_depot` is 99.
    EXPECT_EQ(lu().encode(), avant) << c.nom;
    g.rang_depot = k;
  }
}

TEST_F(Fidepot, EraseWritesNulIntoCodeAndDesignationOnly) {
  // Taken before the erasure and changed below in two fields only; comparing whole encoded records
  // then shows that no other field moved.
  enr_article_depot attendu = lu();
  // Answered no, nothing changes.
  reponse = [](ui::Driver& d) { d.click("bt_prog", 4); };
  ouvre([](fidepot&, ui::Driver& d) {
    d.click("bt_prog", 1);
    d.form().unload();
  });
  EXPECT_EQ(lu().encode(), attendu.encode());
  EXPECT_EQ(textes_messages(), std::vector<std::string>{"ON|Confirmez l'effacement de cette fiche ?"});

  reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  ouvre([](fidepot& f, ui::Driver& d) {
    f.Text2.set_text("99");  // the card's other fields are not written
    d.click("bt_prog", 1);
    EXPECT_FALSE(d.form().loaded());
  });
  attendu.reference = "(NUL)";
  attendu.designation = "(NUL)";
  EXPECT_EQ(lu().encode(), attendu.encode());
  // With its code overwritten, the article can no longer be reached by its quick code.
  EXPECT_EQ(depocc::cherche_code_rapide("XDP123"), -1);
}

TEST_F(Fidepot, CancellingTheSalePutsTheArticleBackOnSale) {
  // The article must be sold first, or there would be no sale date to keep or clear.
  ASSERT_EQ(depocc::enregistre_vente(k, 40, 25, "05-03-2024"), depocc::Vente::vendu);
  struct Cas {
    std::string reponse, designation, date_vente;
  };
  // Not confirmed, or confirmed with a blank designation: the sale date stays.
  for (const Cas& c : {Cas{"", "Vase", "05-03-2024"}, Cas{"OUI", "", "05-03-2024"}, Cas{"OUI", "Vase", ""}}) {
    // `g.msg_texte` carries the question in and the reply out: "OUI" confirms, an empty text does
    // not.
    host->respond("doubleoui", [&](ui::Driver& d) {
      EXPECT_EQ(g.msg_texte,
                "Confirmez l'annulation de la vente et la remise en vente de cet article, vous devrez faire un avoir "
                "du ticket original pour le remboursement de l'acheteur !");
      g.msg_texte = c.reponse;
      d.form().unload();
    });
    ouvre([&](fidepot& f, ui::Driver& d) {
      f.Text1.set_text(c.designation);
      d.click("bt_prog", 2);
      // The card may or may not have closed itself, depending on the case. The case that clears
      // the date runs last, as the others need the sale still recorded.
      if (d.form().loaded()) d.form().unload();
    });
    EXPECT_EQ(txt::trim(lu().date_vente), c.date_vente) << c.reponse << "/" << c.designation;
  }
}

}  // namespace
