// The order correction screen on the headless host: the order handed over in `icc.List1`, line
// deletions with their journal events, the delivery time steps, the printed-order warning and
// the list handed back in `formcais1.List1`.
#include "till/held_tickets/edit_com.h"

#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "tests/held_tickets/fixture.h"

namespace {

// Puts the label in columns 1 to 20, the nine-character signed amount in 21 to 29 and the family
// letter in 31. "Pizza reine" has 11 characters, so 9 blanks follow it. An amount of another width
// would shift the letter.
std::string ligne_edit_com(const std::string& libelle, const std::string& montant, char famille) {
  return txt::pad_right(libelle, 20) + montant + " " + std::string(1, famille) + " #Q1";
}

class CorrectionCommande : public EcranCaisse {
 protected:
  // The three amounts add up to the "#total:21.50" of the order in `SetUp`, 12.00 + 6.50 + 3.00;
  // change one and the total tag has to follow.
  const std::string pizza = ligne_edit_com("Pizza reine", "+   12.00", 'B');
  const std::string salade = ligne_edit_com("Salade", "+    6.50", 'C');
  const std::string coca = ligne_edit_com("Coca", "+    3.00", 'Z');
  edit_com& e = ui::the<edit_com>();

  void SetUp() override {
    EcranCaisse::SetUp();
    g.format_montant = "0.00";
    g.reference_commande = "000123 du 15/12/2026";
    // The rates are global, so they are zeroed before the three used here are set: index 0 is the
    // rate of "A", 1 of "B", 2 of "C".
    g.tab_taux_tva.fill(0);
    g.tab_taux_tva[0] = 10;
    g.tab_taux_tva[1] = 20;
    g.tab_taux_tva[2] = 5.5;
    // The order lines come after "#okpli:", and a detail line such as "(sans olives)" stands just
    // before the article it belongs to.
    remet({"#numti:Saisie de Commande", "#carte:000000", "#utili:000003", "#total:21.50", "#nom  :Dupont",
           "#adres:1 rue Haute", "#adre2:", "#ville:75001 Paris", "#telep:0102030405", "#refer:Sonner",
           "#livra:23:58", "#rectv:     20.00     10.00      2.00", "#okpli:Ok pour les lignes",
           std::string(33, '-'), formcais1::formno("Commande : 000123 du 15/12/2026"), "(sans olives)", pizza,
           salade, coca});
  }
  // Replaces the whole hand-over, so a test can call it again to drop the order that `SetUp` left.
  static void remet(const std::vector<std::string>& v) {
    ui::ListBox& l = ressources().List1;
    l.clear();
    for (const std::string& t : v) l.add_item(t);
  }
  // Opens the screen and runs `actions` on it; the screen is closed after them if still open.
  void corrige(const std::function<void(edit_com&)>& actions) {
    // Cleared first, so that an "OK" found afterwards can only come from this opening.
    g.texte_travail.clear();
    // The handler has to be registered before `show_modal`, which runs it while the screen is up.
    host->respond("edit_com", [&](ui::Driver& m) {
      actions(e);
      if (m.form().visible()) m.form().unload();
    });
    e.show_modal();
  }
  // Returns a copy, which a test can still compare once the screen is closed.
  static std::vector<std::string> liste(const ui::ListBox& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i));
    return v;
  }
  std::vector<std::string> evenements() {
    std::vector<std::string> v;
    Modclclry::ouvre_journal_evenements();
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k)
      {
      // Keeps characters 1 and 2, then everything from 15 on; what lies between is left out of the
      // comparisons.
      const std::string l = Modclclry::lit_entree_journal(std::to_string(k));
      v.push_back(txt::left(l, 2) + txt::mid(l, 15));  // the code, then the message
    }
    return v;
  }
};

TEST_F(CorrectionCommande, DeletingALineJournalsItAndLowersTheTotal) {
  std::vector<std::string> travail;
  corrige([&](edit_com& s) {
    EXPECT_EQ(s.Label1.caption(), "Commande : 000123 du 15/12/2026");
    EXPECT_EQ(s.mode.caption(), "COM:SAI");
    EXPECT_FALSE(s.Label3.visible());
    EXPECT_EQ(s.Label2.caption(), "21.50");
    EXPECT_EQ(s.Text1.text(), "Dupont");
    EXPECT_EQ(s.Text6.text(), "23:58");
    ASSERT_EQ(txt::trim(s.g1.text_matrix(1, 0)), "Pizza reine");
    EXPECT_EQ(s.g1.text_matrix(1, 1), "12.00");
    // Cancelled, or on an empty row: nothing changes.
    reponse = 7;
    s.supprime_ligne(1);
    // The answer is yes again here, so only the empty row 4, after the three articles, can stop
    // the deletion.
    reponse = 6;
    s.supprime_ligne(4);
    // Five tags, the detail line and three articles: the customer tags, the old recap and the
    // heading are not kept in the screen's own list.
    EXPECT_EQ(s.List1.list_count(), 9);
    s.supprime_ligne(1);
    travail = liste(s.List1);
    EXPECT_EQ(s.Label2.caption(), "9.50");
    EXPECT_EQ(txt::trim(s.g1.text_matrix(1, 0)), "Salade");
  });
  // The detail line before it goes with it; the total falls by the line's amount only.
  EXPECT_EQ(travail, (std::vector<std::string>{"#numti:Saisie de Commande", "#carte:000000", "#utili:000003",
                                                "#total:9.50", "#okpli:Ok pour les lignes", salade, coca}));
  const std::vector<std::string> ev = evenements();
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.back(), "F1Annulation:Pizza reine (12.00) - Commande:000123 du 15/12/2026");
  // A single "F1" entry shows that the refused deletion and the one on the empty row journaled
  // nothing.
  EXPECT_EQ(std::count_if(ev.begin(), ev.end(), [](const std::string& x) { return txt::starts_with(x, "F1"); }), 1);
  EXPECT_NE(g.texte_travail, "OK");  // closed without "Valider": nothing handed back
}

TEST_F(CorrectionCommande, TheDeliveryTimeStepsByFiveMinutesAcrossMidnight) {
  const struct {
    const char* heure;
    int pas;
    const char* attendu;
  } cas[] = {{"23:58", 5, "00:03"}, {"00:02", -5, "23:57"}, {"10:55", 5, "11:00"}, {"11:00", -5, "10:55"},
             {"12:00", 5, "12:05"}};
  // Steps wrap at 24 hours: 23:58 is minute 1438, plus 5 gives 1443, less 1440 leaves 3, hence
  // "00:03".
  for (const auto& c : cas) EXPECT_EQ(edit_com::heure_decalee(c.heure, c.pas), c.attendu) << c.heure << c.pas;
  corrige([](edit_com& s) {
    // `Image1` adds five minutes and each `Label14` click takes five off: 23:58, 00:03, 23:58,
    // 23:53.
    s.Image1.on_click();
    EXPECT_EQ(s.Text6.text(), "00:03");
    s.Label14.on_click();
    s.Label14.on_click();
    EXPECT_EQ(s.Text6.text(), "23:53");
  });
}

TEST_F(CorrectionCommande, AnOrderAlreadyRecordedOpensWithTheWarning) {
  ui::ListBox& l = ressources().List1;
  // One line carrying the mark is enough, even behind unmarked ones, to turn the mode from
  // "COM:SAI" to "COM:COR".
  l.add_item(pizza + "  {}deja{}");
  corrige([](edit_com& s) {
    EXPECT_EQ(s.mode.caption(), "COM:COR");
    EXPECT_TRUE(s.Label3.visible());
    EXPECT_EQ(s.Label3.caption(), "Commande déja imprimée");
  });
}

// "Valider": the VAT recap of every shown line at its own letter's rate ("Z" counts as "A"),
// the seven tags, the correction list with the display block after "#okpli:".
TEST_F(CorrectionCommande, ValidatingHandsBackRatesTagsLinesAndDisplayBlock) {
  // Two fields are emptied: "#adres:" and "#refer:" are still handed back, without a value. In the
  // display block the empty address lines disappear, while "Infos : " stays.
  corrige([](edit_com& s) {
    s.Text2.set_text("");
    s.Text5.set_text("");
    s.valide_correction();
  });
  EXPECT_EQ(g.texte_travail, "OK");
  // Each recap line holds rate, net and VAT. For "Salade", 6.50 / 1.055 gives 6.16 net and 0.34
  // VAT; for "Coca", 3.00 / 1.10 gives 2.73 and 0.27.
  const std::vector<std::string> attendu = {
      "#rectv:     20.00     10.00      2.00",
      "#rectv:     05.50      6.16      0.34",
      "#rectv:     10.00      2.73      0.27",
      "#nom  :Dupont",
      "#adres:",
      "#adre2:",
      "#ville:75001 Paris",
      "#telep:0102030405",
      "#refer:",
      "#livra:23:58",
      "#numti:Saisie de Commande",
      "#carte:000000",
      "#utili:000003",
      "#total:21.50",
      "#okpli:Ok pour les lignes",
      std::string(33, '-'),
      "Commande : 000123 du 15/12/2026       {NO}",
      std::string(33, '-'),
      txt::pad_right("Dupont", 35) + "   {NO}",
      txt::pad_right("75001 Paris", 35) + "   {NO}",
      std::string(33, '-'),
      txt::pad_right("Infos : ", 35) + "   {NO}",
      txt::pad_right("   Livraison prévue à : 23:58", 35) + "   {NO}",
      "------------ Détail ------------",
      "(sans olives)",
      pizza,
      salade,
      coca};
  EXPECT_EQ(liste(f.List1), attendu);
}

TEST_F(CorrectionCommande, EveryRowCountsInTheRecapBeyondTwoHundred) {
  std::vector<std::string> v = {"#numti:Saisie de Commande", "#carte:000000", "#utili:000003", "#total:205.00",
                                "#okpli:Ok pour les lignes"};
  for (int i = 0; i < 205; ++i) v.push_back(ligne_edit_com("Article " + std::to_string(i), "+    1.00", 'A'));
  remet(v);
  corrige([](edit_com& s) {
    EXPECT_EQ(s.Label2.caption(), "205.00");
    s.valide_correction();
  });
  ASSERT_GT(f.List1.list_count(), 0);
  // Net and VAT are rounded row by row, then added: 1.00 at 10 % is 0.91 + 0.09, and 205 rows make
  // 186.55 and 18.45. Rounding only the sum would give 186.36, and stopping at 200 rows 182.00.
  EXPECT_EQ(f.List1.list(0), "#rectv:     10.00    186.55     18.45");
}

}  // namespace
