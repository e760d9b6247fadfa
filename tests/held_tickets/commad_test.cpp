// The orders-in-progress list: its rows from the order files of every post (texts, heights,
// sort key), the sort, the filters, and the taking back of an order from the screen.
#include <functional>

#include "common/orders/comma_nouv.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/held_tickets/fixture.h"
#include "till/held_tickets/commad.h"
#include "till/held_tickets/commad_liste.h"
#include "till/ticket/courant.h"

namespace {

class ListeCommandes : public EcranCaisse {
 protected:
  // The order file is closed before the base teardown, in case a test stopped between its opening
  // and its closing.
  void TearDown() override {
    comma_nouv::ferme_fichier_commandes();
    EcranCaisse::TearDown();
  }
  // An order of post `poste` under `cle`, entry `numero`, delivered `livraison`, with `lignes`
  // sale lines (and a "{NO}" text line that is never shown).
  static void enregistre(int poste, const std::string& cle, int32_t numero, const std::string& nom,
                         const std::string& livraison, int lignes, const std::string& carte = "000000") {
    // The functions that write the order take the post, the key and the entry number from the
    // globals, so these are set before the file is opened.
    g.num_poste = poste;
    g.cle_commande = cle;
    g.numero_saisie_commande = numero;
    std::vector<std::pair<std::string, std::string>> r{
        {"E", nom},
        {"D", "#numti:" + txt::pad_right("Saisie de Commande", 39) + std::to_string(numero)},
        {"D", "#carte:" + carte},
        {"D", "#total:24.00"},
        {"D", "#refco:" + txt::zeros(numero, 6) + " du 15/12/2026"},
        {"1", "#nom  :" + nom},
        {"1", "#ville:75001 Paris"},
        {"3", "#livra:" + livraison},
        {"D", "#okpli:Ok pour les lignes"},
        {"L", formcais1::formno("Note")}};
    // The label fills 20 characters, then come "+" and the amount. The list cuts its texts out of
    // this layout.
    for (int i = 0; i < lignes; ++i)
      r.push_back({"L", txt::pad_right("Pizza " + std::to_string(i), 20) + "+   12.00 A  {}deja{}"});
    r.push_back({"F", "#okfin:Fin de ticket"});
    ASSERT_TRUE(comma_nouv::ouvre_fichier_commandes());
    for (auto& [t, x] : r) ASSERT_TRUE(comma_nouv::ajoute_enregistrement_commande(t, x));
    comma_nouv::ferme_fichier_commandes();
    // The screen then runs as post 0 again, whatever post the order was written for.
    g.num_poste = 0;
  }
  static std::vector<std::string> noms(const std::vector<commad_liste::Rangee>& v) {
    std::vector<std::string> n;
    // Column 1 holds the name and the town on separate lines; the first is enough to tell the
    // orders apart.
    for (const auto& r : v) n.push_back(txt::split(r.col[1], "\r\n").front());
    return n;
  }
  void ouvre(const std::function<void(ui::Driver&)>& actions) {
    // The result is emptied first, so that what a test reads afterwards was set by this showing of
    // the screen.
    g.texte_travail.clear();
    // The actions are registered before the screen is shown, because the modal call returns only
    // once the screen is closed.
    host->respond("commad", [&](ui::Driver& m) { actions(m); });
    ui::the<commad>().show_modal();
  }
};

TEST_F(ListeCommandes, RowsShowEachOpenOrderOfEveryPost) {
  enregistre(0, "00261215100000", 42, "Dupont", "24/12/2026", 7);
  enregistre(3, "03261214100000", 43, "Martin", "12:30", 1);
  // -1 asks for the orders of every number; a real number keeps that order alone.
  const auto v = commad_liste::lit_commandes(-1);
  ASSERT_EQ(v.size(), 2u);
  const commad_liste::Rangee& a = v[0];
  EXPECT_EQ(a.col[0], "24/12/2026\r\nN° 42\r\n15/12/26");
  EXPECT_EQ(a.col[1], "Dupont\r\n75001 Paris");
  EXPECT_EQ(a.col[4], "24.00 ");
  // The key and the file name travel with the row, so that taking the order back goes to the file
  // of the post that wrote it.
  EXPECT_EQ(a.col[7], "00261215100000 :K_comm00.wco");
  EXPECT_EQ(a.col[8], "#carte:000000");
  // The sort key puts the year first, 24/12/2026 becoming 261224, so that comparing texts compares
  // dates.
  EXPECT_EQ(a.col[10], "261224");
  // Seven sale lines: the note, also an "L" record, is not counted.
  EXPECT_EQ(a.lignes, 7);
  EXPECT_EQ(a.hauteur, 2000);
  EXPECT_EQ(txt::split(a.col[2], "\r\n").size(), 7u);
  // The amount is what follows the "+" of the line, with its 9 characters of width kept.
  EXPECT_EQ(txt::split(a.col[3], "\r\n").front(), "   12.00 ");
  // A delivery given as an hour has no day of its own. The key is then 261215 followed by the
  // hour, not the 261214 found in the key of this order.
  EXPECT_EQ(v[1].col[10], "26121512:30");
  EXPECT_EQ(v[1].hauteur, 1500);
  EXPECT_EQ(commad_liste::fichier_de(v[1]), "K_comm03.wco");
}

TEST_F(ListeCommandes, SortFiltersAndScannedCode) {
  // The orders are written as Dupont, Martin, Durand, which is neither of the two sorted orders,
  // so each sort has something to move.
  enregistre(0, "00261215100000", 42, "Dupont", "24/12/2026", 1, "000037");
  enregistre(0, "00261215110000", 43, "Martin", "14/12/2026", 1);
  enregistre(0, "00261215120000", 44, "Durand", "20/12/2026", 1, "000037");
  auto v = commad_liste::lit_commandes(-1);
  commad_liste::trie(v, false);
  // By delivery the keys are 261214, 261220 and 261224; the second argument set to true turns them
  // round.
  EXPECT_EQ(noms(v), (std::vector<std::string>{"Martin", "Durand", "Dupont"}));
  commad_liste::trie(v, true);
  EXPECT_EQ(noms(v), (std::vector<std::string>{"Dupont", "Durand", "Martin"}));

  // A filter removes rows from the list it is given, so each one works on a copy.
  auto client = v;
  commad_liste::filtre_client(client, "#carte:000037");
  EXPECT_EQ(noms(client), (std::vector<std::string>{"Dupont", "Durand"}));
  // The searched text is trimmed and its case ignored: " dur " finds Durand. It is looked for in
  // the number and in the sale lines as well as in the name, and a text found nowhere leaves an
  // empty list.
  for (const auto& [texte, attendu] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {" dur ", {"Durand"}}, {"n° 43", {"Martin"}}, {"pizza", {"Dupont", "Durand", "Martin"}}, {"zzz", {}}}) {
    auto c = v;
    commad_liste::filtre_recherche(c, texte);
    EXPECT_EQ(noms(c), attendu) << texte;
  }
  // The order number 42 is in the tenth and eleventh digits of the code. Without the "#RECH#" mark
  // the text is not a search and gives -1, the same value that makes the list read every order.
  EXPECT_EQ(commad_liste::numero_cherche("#RECH#2020100004237"), 42);
  EXPECT_EQ(commad_liste::numero_cherche("2020100004237"), -1);
  EXPECT_EQ(noms(commad_liste::lit_commandes(43)), std::vector<std::string>{"Martin"});
}

TEST_F(ListeCommandes, ValiderTakesTheChosenOrderBackOnce) {
  enregistre(0, "00261215100000", 42, "Dupont", "24/12/2026", 2);
  enregistre(0, "00261215110000", 43, "Martin", "14/12/2026", 1);
  CAIS_INI::ecrit_parametre(31, "1");
  host->respond("ch_utils", [](ui::Driver& m) {
    EXPECT_EQ(g.mode_choix_operateur, 742);
    g.texte_travail = "04 : Julie";
    m.form().unload();
  });
  // The signal is put out beforehand, so that finding it lit at the end is the work of the screen.
  ticket::courant().signale_attente(false);
  // The scanned code designates order 42, which is why the button can be pressed without first
  // clicking a row.
  g.titre_dialogue = "#RECH#2020100004237";
  ouvre([](ui::Driver& m) { m.click("bt_prog", 0); });
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(g.preneur_commande, "04 : Julie");
  EXPECT_TRUE(f.sig_attente.visible());
  // The order has 13 records: 10 fixed ones, 2 pizzas and the closing "F". The 12 handed over run
  // from the name to the last pizza, without the "F".
  ASSERT_EQ(f.List1.list_count(), 12);
  EXPECT_EQ(f.List1.list(0), "Dupont");
  EXPECT_EQ(f.List1.list(11), "Pizza 1             +   12.00 A  {}deja{}");
  // The order taken back is no longer listed, so it cannot be chosen a second time.
  EXPECT_EQ(noms(commad_liste::lit_commandes(-1)), std::vector<std::string>{"Martin"});
}

TEST_F(ListeCommandes, CorrigerAndTheRefusals) {
  enregistre(0, "00261215110000", 43, "Martin", "14/12/2026", 1);
  // No row chosen: the screen says so and stays.
  ouvre([this](ui::Driver& m) {
    m.click("bt_prog", 0);
    EXPECT_EQ(messages.back(), "Vous n'avez pas sélectionné la commande à rappeler ?");
    // Another post takes the order meanwhile: refused, nothing handed over, a fresh list.
    m.click_cell("g1", 1, 1);
    std::vector<std::string> textes;
    // This direct call plays the part of the other post.
    comma_nouv::reprend_commande(d.fichier("K_comm00.wco"), "00261215110000", textes);
    // The recall is emptied after it, so that the count of 0 checked below speaks of the refused
    // attempt alone.
    ticket::courant().vide_rappel();
    m.click("bt_prog", 2);
    EXPECT_EQ(messages.back(), "Cette commande a été traitée par un autre poste !");
    EXPECT_EQ(f.List1.list_count(), 0);
    EXPECT_TRUE(ui::the<commad>().rangees().empty());
    m.click("bt_prog", 1);
  });
  EXPECT_EQ(g.texte_travail, "NO");

  enregistre(0, "00261215120000", 44, "Durand", "20/12/2026", 1);
  // Order 43 is gone, so row 1 is now order 44. Button 2 answers "OK-MODIFS" and keeps the key of
  // the order to modify, where button 0 answers "OK".
  ouvre([](ui::Driver& m) { m.click_cell("g1", 1, 1).click("bt_prog", 2); });
  EXPECT_EQ(g.texte_travail, "OK-MODIFS");
  EXPECT_EQ(g.commande_a_modifier, "00261215120000");
  EXPECT_EQ(f.List1.list(0), "Durand");
}

}  // namespace
