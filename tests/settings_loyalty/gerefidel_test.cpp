// The loyalty rules screen driven as the settings program shows it: what opening repairs, what
// "Fin" writes, the states, the gifts and the kitty.
#include <algorithm>
#include <filesystem>
#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/datafile_records.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "settings/loyalty/gerefidel.h"
#include "tests/settings/fixture.h"
#include "tests/support/blancs.h"

namespace {

using testsupport::blancs;

// Drives the loyalty rules screen on a temporary data folder and compares what it shows with what
// reaches the parameters, switches, gifts file and journals. ouvre() loads the screen, which first
// repairs blank parameters; changes to the rules then live on the screen until ecrit_regles()
// writes them and closes it. Some actions do not wait for that: the kitty percentages and minimum
// are stored as soon as they are confirmed, and a gift card is saved by its own validation.
// Questions take their answers from `reponses` in order, and `messages` keeps the texts shown, an
// entry's proposed value following a "|".
class Gerefidel : public Quarnet {
 protected:
  gerefidel& f = ui::the<gerefidel>();
  void SetUp() override {
    Quarnet::SetUp();
    // Family names start at parameter 100 for letter A, so 102 names C. B is left without a name.
    CAIS_INI::ecrit_parametre(100, "Epicerie fine");
    CAIS_INI::ecrit_parametre(102, "Boissons");
  }
  void TearDown() override {
    if (f.loaded()) f.unload();
    // The gifts file is held by Module7, not by the screen, so unloading the screen does not close
    // it.
    Module7::fichier_offres().close();
    Quarnet::TearDown();
  }
  // Unloads first so that each call is a true opening, with its repairs and a fresh reading of the
  // stores.
  void ouvre() {
    if (f.loaded()) f.unload();
    f.show();
  }
  std::string p(int n) { return CAIS_INI::lit_parametre(n); }
  // Returned as raw bytes: accented letters are in the Windows code page, which is why the
  // searches below write é as \xE9.
  std::string procedures() { return testsupport::read_all(donnees.file("w_proc88.txt")); }
  // Gift n + 1 of the file as the till reads it.
  enr_article offre(long n) {
    // Opens the file separately from the screen, so the result is what is on disk. Record 1 is the
    // head, so gift n is record n + 1 and offre(0) gives the head with its count.
    recfile::File fichier(donnees.file(Module7::nom_offres), enr_article::size);
    return enr_article::read(fichier, n + 1);
  }
  void ecrit_offre(long n, const enr_article& o) {
    recfile::File fichier(donnees.file(Module7::nom_offres), enr_article::size);
    enr_article tete = enr_article::read(fichier, 1);
    // The count grows but is not lowered, so rewriting gift 1 in a longer file would not hide
    // those after it.
    if (tete.nb_fiches < n) tete.nb_fiches = static_cast<int32_t>(n);
    tete.write(fichier, 1);
    o.write(fichier, n + 1);
  }
};

// Each on/off picture keeps the proportions of the picture it shows: none is squeezed into a
// thin bar.
TEST_F(Gerefidel, OnOffPicturesKeepTheirProportions) {
  ouvre();
  const pic::Picture& modele = ressources().oui[0].picture();
  ASSERT_FALSE(modele.empty());
  const double attendu = static_cast<double>(modele.width()) / modele.height();
  f.ouii.each([&](ui::Image& i) {
    // The cast avoids an integer division. The tolerance is a quarter of the model's ratio: for a
    // picture twice as wide as high, anything from 1.5 to 2.5 passes.
    const double vu = static_cast<double>(i.width()) / i.height();
    EXPECT_NEAR(vu / attendu, 1.0, 0.25) << i.full_name();
  });
}

// The kitty's on/off line answers a click on its picture and its caption, not on their left only.
TEST_F(Gerefidel, TheKittyLineTakesAClickOverItsPictureAndItsCaption) {
  ouvre();
  const ui::Label& zone = f.Label40;
  // True when the control's whole rectangle lies inside Label40, edges included. A partial overlap
  // would leave a part of the picture or caption that does not answer the click.
  auto couvre = [&zone](const ui::Control& c) {
    return c.left() >= zone.left() && c.top() >= zone.top() && c.left() + c.width() <= zone.left() + zone.width() &&
           c.top() + c.height() <= zone.top() + zone.height();
  };
  EXPECT_TRUE(couvre(f.ouii[0]));
  // Starts false so that the test also fails when no label carries exactly this caption, leading
  // blank included.
  bool legende = false;
  f.texte.each([&](ui::Label& l) {
    if (l.caption() == " Active le mode Cagnotte") legende = couvre(l);
  });
  EXPECT_TRUE(legende);
}

TEST_F(Gerefidel, ABlankParameterFileOpensOnTheDefaultsAndFinWritesThemBack) {
  ouvre();
  // Parameters read back as 20 characters, so each expected value is completed with blanks: 9
  // characters and 11 blanks here.
  EXPECT_EQ(p(43), "4:010:0:5" + blancs(11));
  EXPECT_EQ(p(3024), "#M#5" + blancs(16));
  EXPECT_EQ(p(1966), "#I#00A" + blancs(14));
  EXPECT_EQ(p(1967), "Cagnotte" + blancs(12));
  EXPECT_EQ(f.Combo1.text(), "4 x 5   soit 20 Grilles");
  EXPECT_EQ(f.g1.rows(), 4);
  EXPECT_TRUE(f.Option2.value());
  EXPECT_EQ(f.Combo2.text(), "A : Epicerie fine");
  EXPECT_EQ(f.Text1.text(), "5.00");
  EXPECT_EQ(f.Label55.caption(), "5.00 ");
  EXPECT_EQ(f.caption(), "Gestion de la fidèlité");
  // The first tab is chosen by a delayed step after the opening, so none is selected until the
  // clock has moved on.
  EXPECT_EQ(f.onglet_choisi(), -1);
  host->advance(120);
  EXPECT_EQ(f.onglet_choisi(), 0);
  EXPECT_TRUE(f.gesong[0].visible());
  EXPECT_TRUE(f.Combo1.visible());
  EXPECT_FALSE(f.g2.visible());

  f.ecrit_regles();
  EXPECT_FALSE(f.loaded());
  // "Fin" writes the rules back in its own form: the amount gets two decimals, 5 becoming 5.00,
  // and the character after the family number becomes a blank.
  EXPECT_EQ(p(43), "4:01 :0:5.00" + blancs(8));
  EXPECT_EQ(g.regles_fidelite, "4:01 :0:5.00");
  EXPECT_EQ(p(1962), "1" + blancs(9) + "1" + blancs(9));
  EXPECT_EQ(p(1950), blancs(20));
  // The list entry "A : Epicerie fine" is cut to fit the parameter: 5 characters of prefix leave
  // room for 15, which ends at "fi".
  EXPECT_EQ(p(1966), "#I#00A : Epicerie fi");
  EXPECT_EQ(p(2024), "A" + blancs(19));
  EXPECT_EQ(p(1948), "0:0:0:" + blancs(14));
  EXPECT_EQ(p(1957), "0" + blancs(19));
}

TEST_F(Gerefidel, StoredRulesAreShownAndOutOfRangeFamiliesSelectA) {
  // Stored numbers count from 1 and list rows from 0: 7 selects row 6 and gives 7 grid rows,
  // family 03 selects row 2, and 12.5 is shown as 12.50.
  CAIS_INI::ecrit_parametre(43, "7:030:1:12.5");
  CAIS_INI::ecrit_parametre(2024, "C        0.25");
  CAIS_INI::ecrit_parametre(1948, "1:2:1:   1500");
  CAIS_INI::ecrit_parametre(1966, "#I#02C : Boissons");
  ouvre();
  EXPECT_EQ(f.Combo1.list_index(), 6);
  EXPECT_EQ(f.g1.rows(), 7);
  EXPECT_EQ(f.Combo2.list_index(), 2);
  EXPECT_TRUE(f.Option3.value());
  EXPECT_EQ(f.Text1.text(), "12.50");
  EXPECT_EQ(f.Combo4.list_index(), 2);
  EXPECT_EQ(f.Text7.text(), "0.25");
  EXPECT_EQ(f.touii[8].value(), 1);
  EXPECT_EQ(f.Combo7.list_index(), 2);
  EXPECT_EQ(f.Combo8.list_index(), 1);
  EXPECT_EQ(f.Text10.text(), "1500");
  EXPECT_EQ(f.Combo9.list_index(), 2);
  f.unload();

  // A count of 0, a family 99 and, below, a letter Z match no entry. Each list must fall back on
  // its first row instead of staying without a selection.
  CAIS_INI::ecrit_parametre(43, "0:990:0:5");
  CAIS_INI::ecrit_parametre(2024, "Z");
  ouvre();
  EXPECT_EQ(f.Combo1.list_index(), 0);
  EXPECT_EQ(f.Combo2.list_index(), 0);
  EXPECT_EQ(f.Combo4.list_index(), 0);
}

TEST_F(Gerefidel, NothingButTheRepairsReachesTheStoresBeforeFin) {
  CAIS_INI::ecrit_parametre(43, "4:010:0:5");
  ouvre();
  f.Text1.set_text("9");
  f.bascule_option(7);
  reponses = {"40"};
  f.saisit_limite_remise();
  EXPECT_EQ(f.Label58.caption(), "40");
  // Closing without "Fin" drops the typed amount, the option and the limit: the parameters must
  // read as before the opening.
  f.unload();
  EXPECT_EQ(p(43), "4:010:0:5" + blancs(11));
  EXPECT_EQ(p(1011), blancs(20));
  // Reloads the switches from their store, so that the check does not rely on values still in
  // memory.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(27), 0);

  ouvre();
  f.bascule_option(7);
  f.bascule_option(5);
  f.ecrit_regles();
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(27), 1);
  EXPECT_EQ(m_switchi::lit_switch(49), 1);
  EXPECT_EQ(m_switchi::lit_switch(163), 0);
}

TEST_F(Gerefidel, BoxAndTurnoverSchemesExcludeEachOtherOnlyWhenTurnedOn) {
  ouvre();
  struct Cas {
    int avant7, avant8, clic, apres7, apres8;
  };
  // Turning one option on turns the other off; turning one off leaves the other alone. The pairs
  // starting at 1, 1 cannot come from clicks, so the states are set directly: a click on 8 then
  // gives 1, 0.
  for (const Cas& c : {Cas{1, 0, 8, 0, 1}, Cas{0, 1, 7, 1, 0}, Cas{1, 1, 8, 1, 0}, Cas{1, 1, 7, 0, 1},
                       Cas{0, 0, 7, 1, 0}}) {
    f.touii[7].set_value(c.avant7);
    f.touii[8].set_value(c.avant8);
    f.bascule_option(c.clic);
    EXPECT_EQ(f.touii[7].value(), c.apres7) << c.avant7 << c.avant8 << " clic " << c.clic;
    EXPECT_EQ(f.touii[8].value(), c.apres8) << c.avant7 << c.avant8 << " clic " << c.clic;
  }
}

TEST_F(Gerefidel, PointsByTurnoverChangesOnlyOnATypedOuiAndIsLogged) {
  ouvre();
  // The entry turns letters into capitals: "oui" typed is "OUI".
  reponses = {"#TAPE#oui"};
  f.bascule_option(10);
  EXPECT_EQ(f.touii[10].value(), 1);
  EXPECT_EQ(messages.back(),
            "Confirmez la modification du système de gestion des points, tapez 'OUI' pour confirmer ?|NON");
  EXPECT_NE(procedures().find("Util/Poste 00/   - Activation mode Points/CA\r\n"), std::string::npos) << procedures();
  // The change is recorded in two places, the procedures text and the events file, each with its
  // own wording.
  EXPECT_NE(testsupport::read_all(prog.file("w_evn20.wdo")).find("Util: 00 - Activation mode Points/CA"),
            std::string::npos);
  // Refusing and confirming the proposed "NON" both leave the option on. The last check of the
  // test shows that these answers left no trace in the procedures text.
  for (const char* r : {"NON", ""}) {
    reponses = {r};
    f.bascule_option(10);
    EXPECT_EQ(f.touii[10].value(), 1) << r;
  }
  reponses = {"OUI"};
  f.bascule_option(10);
  EXPECT_EQ(f.touii[10].value(), 0);
  EXPECT_NE(procedures().find(" - Annulation mode points/VA"), std::string::npos);
  EXPECT_EQ(procedures().find("NON"), std::string::npos);
}

TEST_F(Gerefidel, TheDiscountLimitIsWrittenOnlyByFin) {
  ouvre();
  // The value is rounded, and one outside the limits becomes 0 instead of keeping the previous
  // one: 12.7 gives 13, then 100.6 gives 0.
  for (const auto& [saisie, montre] : std::initializer_list<std::pair<const char*, const char*>>{
           {"150", "0"}, {"-5", "0"}, {"12.7", "13"}, {"100.6", "0"}}) {
    reponses = {saisie};
    f.saisit_limite_remise();
    EXPECT_EQ(f.Label58.caption(), montre) << saisie;
  }
  reponses = {"\x1b"};
  f.saisit_limite_remise();
  EXPECT_EQ(f.Label58.caption(), "0");
  // Still blank after five entries: the limit stays on the label until "Fin" stores it.
  EXPECT_EQ(p(1011), blancs(20));
  reponses = {"25"};
  f.saisit_limite_remise();
  f.ecrit_regles();
  EXPECT_EQ(p(1011), "25" + blancs(18));
}

TEST_F(Gerefidel, ThePercentKeyIsDroppedFromTheTurnoverValue) {
  ouvre();
  // Lets the delayed choice of the first tab happen now, so that it cannot come after the choice
  // of tab 3.
  host->advance(120);
  f.choisit_onglet(3);
  f.Text11.set_focus();
  f.type_key(0, 0, '1');
  f.type_key(0, 0, '%');
  f.type_key(0, 0, '5');
  EXPECT_EQ(f.Text11.text(), "15");
}

TEST_F(Gerefidel, CreerOnANewGiftsFileWritesTheCountThenOpensTheCard) {
  ouvre();
  // An empty answer, 0 and Escape must each create nothing: the count stays 0 and the card stays
  // hidden.
  for (const char* r : {"", "0", "\x1b"}) {
    reponses = {r};
    f.cree_cadeau();
  }
  EXPECT_EQ(offre(0).nb_fiches, 0);
  EXPECT_FALSE(f.Frame2.visible());
  reponses = {"10"};
  f.cree_cadeau();
  EXPECT_EQ(offre(0).nb_fiches, 1);
  // In a gift record the stock field holds the number of points asked for, which is why the same
  // 10 shows in Text3.
  EXPECT_EQ(offre(1).stock, 10.0f);
  EXPECT_EQ(offre(1).code_famille, "A ");
  EXPECT_EQ(offre(1).reference, blancs(15));
  EXPECT_EQ(g.rg_numero_offre, 1);
  EXPECT_TRUE(f.Frame2.visible());
  EXPECT_TRUE(f.Text3.visible());
  EXPECT_EQ(f.Text3.text(), "10");
  EXPECT_EQ(txt::trim(f.Label9.caption()), "");
}

TEST_F(Gerefidel, GiftCodesChangeOnlyTheCard) {
  ouvre();
  reponses = {"10"};
  f.cree_cadeau();
  struct Cas {
    const char* saisie;
    const char* reference;
    const char* designation;
  };
  // The cases follow each other on one card: 20 is written with three digits and two decimals, as
  // 020.00, while 0.5 and 150 are refused and leave the 100 of the case before.
  for (const Cas& c : {Cas{"20", "**Rem:020.00*", "Remise 020.00 %"}, Cas{"100", "**Rem:100.00*", "Remise 100.00 %"},
                       Cas{"0.5", "**Rem:100.00*", "Remise 100.00 %"}, Cas{"150", "**Rem:100.00*", "Remise 100.00 %"}}) {
    reponses = {c.saisie};
    f.propose_remise();
    EXPECT_EQ(f.Label9.caption(), c.reference) << c.saisie;
    EXPECT_EQ(f.Text4.text(), c.designation) << c.saisie;
  }
  f.fiche_bon_achat();
  EXPECT_EQ(f.Label9.caption(), "***B.ACHAT***");
  EXPECT_EQ(f.Text4.text(), "Bon d'Achat");
  EXPECT_EQ(f.Text5.text(), "0.00");
  EXPECT_TRUE(f.Check7.visible());
  f.fiche_article_gratuit();
  EXPECT_EQ(f.Label9.caption(), "**B.GRATUIT**");
  EXPECT_FALSE(f.Check7.visible());
  f.fiche_bon_achat();
  // A discount must hide Check7 again, so the card is first made a voucher, the kind that shows
  // it.
  reponses = {"20"};
  f.propose_remise();
  EXPECT_FALSE(f.Check7.visible());
  // The record still has the blank reference given at creation, since nothing on the card was
  // validated.
  EXPECT_EQ(offre(1).reference, blancs(15));
  EXPECT_EQ(txt::trim(offre(1).designation), "");
}

TEST_F(Gerefidel, AnArticleFromThePickerFillsTheCard) {
  enr_article a;
  a.reference = "REF42";
  a.designation = "  Pizza Reine";
  a.prix_vente = 9.5;
  a.code_famille = "C";
  {
    // The block closes this file before the screen opens. Article 3 is written at record 4, after
    // the head that announces 3 articles.
    recfile::File art(donnees.file("w_caiar4.wdo"), enr_article::size);
    enr_article tete;
    tete.nb_fiches = 3;
    tete.write(art, 1);
    a.write(art, 4);
  }
  ouvre();
  reponses = {"10"};
  f.cree_cadeau();
  f.fiche_bon_achat();
  // Replaces the picker screen by its result: a text padded to 80 characters, then ":" and the
  // article number. The card must take its price and family from that article's record, and its
  // name without the leading blanks.
  remplace("lit_art", [] { g.texte_travail = txt::pad_right("REF42 Pizza Reine", 80) + ":3"; });
  f.choisit_article();
  EXPECT_EQ(txt::trim(f.Label9.caption()), "REF42");
  EXPECT_EQ(f.Text4.text(), "Pizza Reine");
  EXPECT_EQ(f.Text5.text(), "9.50");
  EXPECT_EQ(f.Combo3.text(), "C");
  EXPECT_FALSE(f.Check7.visible());
  // An empty text is what a picker left without a choice gives; the card must keep the free
  // article code.
  remplace("lit_art", [] { g.texte_travail.clear(); });
  f.fiche_article_gratuit();
  f.choisit_article();
  EXPECT_EQ(f.Label9.caption(), "**B.GRATUIT**");
}

TEST_F(Gerefidel, TheListLeavesOutErasedGiftsAndConditionsAndHoldsEveryOther) {
  for (long n = 1; n <= 40; ++n) {
    enr_article o;
    o.reference = "CAD" + std::to_string(n);
    o.designation = "Cadeau " + std::to_string(n);
    o.stock = static_cast<float>(n);
    o.code_famille = "B";
    // Gift 2 has no points and counts as erased, gift 3 is marked as a condition, and both are
    // left out. Gift 4 carries another mark that must not remove it, so 38 of the 40 remain.
    if (n == 2) o.stock = 0;
    if (n == 3) o.premier_tarif = 16;
    if (n == 4) o.zone_109 = 1;
    ecrit_offre(n, o);
  }
  ouvre();
  EXPECT_EQ(f.g2.rows(), 1 + 38);
  EXPECT_EQ(f.g2.text_matrix(1, 9), "1");
  // Column 9 keeps the gift's number in the file, which no longer follows the row once some are
  // left out: row 2 is gift 4.
  EXPECT_EQ(f.g2.text_matrix(2, 9), "4");
  EXPECT_EQ(f.g2.text_matrix(2, 0), "4");
  EXPECT_EQ(txt::trim(f.g2.text_matrix(2, 1)), "CAD4");
  EXPECT_EQ(f.g2.text_matrix(2, 4), "B");
  EXPECT_EQ(f.g2.text_matrix(38, 9), "40");
  EXPECT_EQ(f.g2.text_matrix(0, 3), "Prix forcé");
}

TEST_F(Gerefidel, ValiderSavesTheCardAndEffacerDropsTheEdits) {
  enr_article o;
  o.reference = "***B.ACHAT***";
  o.designation = "Bon d'Achat";
  o.stock = 50;
  o.code_famille = "A";
  // Each text line takes 30 characters of the field, 28 shown in its box and 2 more that are not.
  // "XY" and "ZW" fill those two places to show whether saving keeps them.
  o.zone_infos = std::string(28, 'a') + "XY" + std::string(28, 'b') + "ZW" + std::string(41, 'c');
  ecrit_offre(1, o);
  ouvre();
  g.rg_numero_offre = 1;
  f.appel_fiche();
  EXPECT_TRUE(f.Check7.visible());
  EXPECT_EQ(f.Text8[0].text(), std::string(28, 'a'));
  // Two characters too many: saving must cut the text to 28, or it would run over "XY". The short
  // text below must be padded to 28 so that "ZW" does not move.
  f.Text8[0].set_text(std::string(30, 'd'));
  f.Text8[1].set_text("court");
  f.Text6.set_text("30.4");
  f.Check4.set_value(1);
  f.Text5.set_text("douze");
  f.valide_fiche_cadeau();
  EXPECT_EQ(messages.back(), "Le prix « douze » n'est pas un montant : la fiche n'est pas enregistrée.");
  EXPECT_TRUE(f.Frame2.visible());
  // The decimal comma is accepted and stored as 12.5, while the word typed before it was refused
  // and kept the card open.
  f.Text5.set_text("12,50");
  f.valide_fiche_cadeau();
  EXPECT_FALSE(f.Frame2.visible());
  const enr_article lu = offre(1);
  EXPECT_EQ(lu.prix_vente, 12.5);
  EXPECT_EQ(lu.zone_infos.substr(0, 30), std::string(28, 'd') + "XY");
  EXPECT_EQ(lu.zone_infos.substr(30, 30), "court" + blancs(23) + "ZW");
  EXPECT_EQ(lu.no_composition, 30);
  EXPECT_EQ(lu.points_fidelite, 1);
  EXPECT_EQ(lu.stock, 50.0f);

  // Zero points: "Valider" there keeps the card open; cancelling the question saves.
  f.appel_fiche();
  f.Text3.set_text("0");
  reponses = {""};
  f.valide_fiche_cadeau();
  EXPECT_EQ(messages.back(),
            "Attention, le nb de points est a zero, cette fiche ne pourra etre validée, voulez vous modifier ?");
  EXPECT_TRUE(f.Frame2.visible());
  EXPECT_EQ(offre(1).stock, 50.0f);

  // Unsaved edits made just before erasing. The erased record must have 0 points but keep its
  // stored name, not "Changé".
  f.Text3.set_text("60");
  f.Text4.set_text("Changé");
  reponses = {""};
  f.efface_fiche_cadeau();
  EXPECT_FALSE(f.Frame2.visible());
  EXPECT_EQ(offre(1).stock, 0.0f);
  EXPECT_EQ(txt::trim(offre(1).designation), "Bon d'Achat");
  // With no gift left the list still has one row under its header, and that row is empty.
  EXPECT_EQ(f.g2.rows(), 2);
  EXPECT_EQ(f.g2.text_matrix(1, 9), "");
}

TEST_F(Gerefidel, KittyPercentagesAreWrittenAtOnceAndJournalled) {
  ouvre();
  EXPECT_EQ(f.g100.text_matrix(3, 0), "C");
  EXPECT_EQ(f.g100.text_matrix(3, 1), "Boissons");
  EXPECT_EQ(f.g100.text_matrix(0, 2), "Tva");
  struct Cas {
    std::deque<std::string> reponses;
    const char* p4002;
    const char* cellule;
  };
  // Each case starts from the value left by the one before. -3 loses its sign, 101 and "deux" are
  // refused, and Escape at either question keeps 3.000. A percentage of 0 is stored as 0.000 but
  // shown as an empty cell.
  for (const Cas& c : {Cas{{"2.5", ""}, "2.500|", "2.500"}, Cas{{"0", ""}, "0.000|", ""}, Cas{{"-3", ""}, "3.000|", "3.000"},
                       Cas{{"101", ""}, "3.000|", "3.000"}, Cas{{"7", "\x1b"}, "3.000|", "3.000"},
                       Cas{{"\x1b", "\x1b"}, "3.000|", "3.000"}, Cas{{"2,25", ""}, "2.250|", "2.250"},
                       Cas{{"deux", ""}, "2.250|", "2.250"}}) {
    reponses = c.reponses;
    f.saisit_pourcentage_famille(3);
    EXPECT_EQ(p(4002), c.p4002 + blancs(14)) << c.reponses.front();
    EXPECT_EQ(f.g100.text_matrix(3, 3), c.cellule) << c.reponses.front();
  }
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Valeur incorrecte !"), messages.end());
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "Confirmez l'attribtion d'une remise de 0.000 % dans la cagnotte du client lors des ventes ?"),
            messages.end());
  EXPECT_NE(procedures().find("Cagnotte famille C : pourcentage 0.000 % remplac\xE9 par 2.500 %"), std::string::npos)
      << procedures();
  EXPECT_NE(procedures().find("Cagnotte famille C : pourcentage 0.000 % remplac\xE9 par 3.000 %"), std::string::npos);
  // The 7 was typed but its confirmation was cancelled, so it must not appear in the journal.
  EXPECT_EQ(procedures().find("7.000"), std::string::npos);
}

TEST_F(Gerefidel, TheKittyMinimumIsAtLeastOne) {
  CAIS_INI::ecrit_parametre(3024, "#M#2.00");
  ouvre();
  EXPECT_EQ(f.Label55.caption(), "2.00 ");
  // An amount below the minimum is raised, not refused: 0.5 is stored as 1.00 at once, without
  // "Fin".
  reponses = {"0.5"};
  f.saisit_minimum_cagnotte();
  EXPECT_EQ(p(3024), "#M#1.00" + blancs(13));
  EXPECT_EQ(f.Label55.caption(), "1.00 ");
  EXPECT_EQ(messages.back(), "Entrez le montant minimum de la cagnotte pour pouvoir la débloquer (Mini 1) ?|2.00 ");
  // An empty answer keeps the amount; the question now proposes the 1.00 just stored, where the
  // first one proposed 2.00.
  reponses = {""};
  f.saisit_minimum_cagnotte();
  EXPECT_EQ(messages.back(), "Entrez le montant minimum de la cagnotte pour pouvoir la débloquer (Mini 1) ?|1.00 ");
  EXPECT_EQ(p(3024), "#M#1.00" + blancs(13));
  EXPECT_NE(procedures().find("Cagnotte : montant minimum 2.00 remplac\xE9 par 1.00"), std::string::npos);
}

TEST_F(Gerefidel, TogglingTheKittyTwiceJournalsBothAndLeavesTheSwitch) {
  ouvre();
  // Two clicks are confirmed, on then off, and the third is cancelled, so the option must still be
  // off at the end.
  reponses = {"", "", "\x1b"};
  f.Label40.user_click();
  EXPECT_EQ(f.touii[0].value(), 1);
  f.Label40.user_click();
  f.Label40.user_click();
  EXPECT_EQ(f.touii[0].value(), 0);
  f.ecrit_regles();
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(198), 0);
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  const long n = Modclclry::nombre_entrees_journal();
  ASSERT_GE(n, 2);
  // The last two entries must be the activation and then the deactivation, which also shows that
  // the cancelled click added none after them.
  const std::string avant = Modclclry::lit_entree_journal(std::to_string(n - 1));
  const std::string dernier = Modclclry::lit_entree_journal(std::to_string(n));
  EXPECT_EQ(avant.substr(0, 2), "G3");
  EXPECT_NE(avant.find("Activation du module Cagnotte"), std::string::npos) << avant;
  EXPECT_NE(dernier.find("Désctivation du module Cagnotte"), std::string::npos) << dernier;
}

TEST_F(Gerefidel, AFailedWriteAtFinIsToldAndTheScreenStaysOpen) {
  ouvre();
  f.Text1.set_text("7");
  // The parameter file cannot be opened again: a folder stands in its place.
  CAIS_INI::ferme_parametres();
  // A folder under the parameter file's name makes opening it fail, while the real file waits
  // aside with its contents.
  const std::string chemin = donnees.file("w_cai020.wdo");
  std::filesystem::rename(chemin, chemin + ".bak");
  std::filesystem::create_directory(chemin);
  f.ecrit_regles();
  // Closing here would lose the user's entries: the screen must stay open with the typed 7 still
  // in its box.
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.Text1.text(), "7");
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("n'a pas pu être écrit"), std::string::npos) << messages.back();
  std::filesystem::remove(chemin);
  // The real file is put back and reopened to show that it still holds what the opening wrote,
  // without the 7.
  std::filesystem::rename(chemin + ".bak", chemin);
  CAIS_INI::ouvre_parametres();
  EXPECT_EQ(p(43), "4:010:0:5" + blancs(11));
}

}  // namespace
