// The simple held-ticket list: what it lists and shows of each held file, the recall into the
// sales screen, and the recall for an immediate validation, refused once another post took the
// ticket.
#include "till/held_tickets/rapatt.h"

#include <filesystem>

#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "fixture.h"
#include "till/held_tickets/attente.h"
#include "till/ticket/courant.h"

namespace {

using testsupport::write_all;

class ListeAttente : public EcranCaisse {
 protected:
  rapatt& r = ui::the<rapatt>();

  void SetUp() override {
    EcranCaisse::SetUp();
    ressources().trans_mess.set_caption("");
    ticket::courant().signale_attente(false);
    g.nom_attente_rappele.clear();
  }
  void TearDown() override {
    r.unload();
    CAISSE::enregistre_ecran("rapatt", nullptr);
    EcranCaisse::TearDown();
  }
  // A held file of `lignes` ticket lines after its tags.
  void tient(const std::string& nom, const std::string& nom_ticket, const std::vector<std::string>& lignes,
             const std::string& total = "12.00") {
    std::vector<std::string> v = {"#numti:15-12-2026 - N° : 00123", "#total:" + total, "#utili:000005",
                                  "#okpli:Ok pour les lignes"};
    v.insert(v.end(), lignes.begin(), lignes.end());
    write_all(d.fichier(nom), attente::image_fichier_attente(v, txt::pad_right(nom_ticket, 50)));
  }
  static std::string ligne(const std::string& libelle, const std::string& montant) {
    return txt::pad_right(libelle, 20) + montant + " A";
  }
  // Opens the list; `actions` runs on it while it is shown.
  void ouvre(const std::function<void(ui::Driver&)>& actions) {
    g.texte_travail.clear();
    host->respond("rapatt", [&](ui::Driver& m) {
      actions(m);
      if (r.loaded()) m.click("bt_prog", 1);
    });
    r.show_modal();
  }
  bool existe(const std::string& nom) const { return std::filesystem::exists(d.fichier(nom)); }
};

TEST_F(ListeAttente, ListsHeldTicketsButTheSellersOwn) {
  tient("A_00261215193000.wta", "MME_DUPONT", {ligne("Pain", "+    1.20"), ligne("Lait", "+    0.90"), "-- /\\/\\ --"});
  tient("A_Vd-02.wta", "Vendeur", {ligne("Pain", "+    1.20")});
  std::vector<std::string> dix;
  for (int i = 0; i < 10; ++i) dix.push_back(ligne("Article " + std::to_string(i), "+    1.00"));
  tient("A_Mtp-9000000000015.wta", "Carte", dix, "10.00");
  ouvre([&](ui::Driver&) {
    EXPECT_EQ(r.g1.text_matrix(1, 0), "19:30");
    EXPECT_EQ(r.g1.text_matrix(1, 1), "MME DUPONT");  // as typed, not as its file keeps it
    EXPECT_EQ(r.g1.text_matrix(1, 2), "Pain                \r\nLait                ");
    EXPECT_EQ(r.g1.text_matrix(1, 3), "    1.20 \r\n    0.90 ");
    EXPECT_EQ(r.g1.text_matrix(1, 4), "12.00 ");
    EXPECT_EQ(r.g1.row_height(1), 1500);
    EXPECT_EQ(r.g1.text_matrix(2, 1), "Carte");
    EXPECT_EQ(r.g1.text_matrix(2, 7), "A_Mtp-9000000000015.wta");
    EXPECT_EQ(r.g1.row_height(2), 240 + 9 * 315);
    EXPECT_EQ(r.g1.text_matrix(3, 0), "");
    EXPECT_EQ(r.List2.list_count(), 2);
  });
  EXPECT_EQ(g.texte_travail, "NO");
  EXPECT_TRUE(existe("A_Vd-02.wta"));
}

TEST_F(ListeAttente, RecallsTheChosenTicket) {
  tient("A_00261215193000.wta", "Dupont", {ligne("Pain", "+    1.20")});
  // No row chosen: both buttons say so; "Imprimer" answered no changes nothing.
  ouvre([&](ui::Driver& m) {
    m.click("bt_prog", 0);
    m.click("bt_prog", 2);
    m.click_cell("g1", 1, 2);
    reponse = 7;
    m.click("bt_prog", 2);
    reponse = 6;
  });
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Vous n'avez pas sélectionné de ticket à rappeler ?",
                          "Vous n'avez pas sélectionné de ticket à imprimer ?",
                          "ON|Confirmez l'impression du ticket, vous devrez préciser le mode de règlement ultérieurement."}));
  EXPECT_TRUE(existe("A_00261215193000.wta"));
  EXPECT_EQ(ressources().trans_mess.caption(), "");

  messages.clear();
  ouvre([&](ui::Driver& m) {
    m.click_cell("g1", 1, 1);
    EXPECT_EQ(r.ligne_choisie(), 1);
    m.click("bt_prog", 0);
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_FALSE(existe("A_00261215193000.wta"));
  EXPECT_TRUE(f.sig_attente.visible());
  EXPECT_EQ(g.nom_attente_rappele, "Dupont");
  ASSERT_EQ(f.List1.list_count(), 5);
  EXPECT_EQ(f.List1.list(0), "#numti:15-12-2026 - N° : 00123");
  EXPECT_EQ(f.List1.list(4), "Pain                +    1.20 A");
}

TEST_F(ListeAttente, ATicketNoLongerHeldIsRefused) {
  // A count of 0: refused, the file goes, the list stays.
  write_all(d.fichier("A_00261215180000.wta"), txt::pad_right("0", 510) + "\r\n" + std::string(512, ' '));
  ouvre([&](ui::Driver& m) {
    m.click_cell("g1", 1, 0);
    m.click("bt_prog", 0);
    EXPECT_TRUE(r.loaded());
    EXPECT_EQ(txt::trim(r.g1.text_matrix(1, 7)), "") << "its row leaves the list";
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Ticket déja validé !"});
  EXPECT_FALSE(existe("A_00261215180000.wta"));

  // Recalled by another post while the list is open: told, its row leaves the list, the others stay.
  messages.clear();
  tient("A_00261215190000.wta", "Martin", {ligne("Pain", "+    1.20")});
  tient("A_00261215191000.wta", "Durand", {ligne("Pain", "+    1.20")});
  ouvre([&](ui::Driver& m) {
    m.click_cell("g1", 1, 0);
    const std::string pris = txt::trim(r.g1.text_matrix(1, 7));
    std::filesystem::remove(d.fichier(pris));
    m.click("bt_prog", 0);
    EXPECT_TRUE(r.loaded());
    EXPECT_NE(txt::trim(r.g1.text_matrix(1, 7)), pris);
    EXPECT_NE(txt::trim(r.g1.text_matrix(1, 7)), "");
    EXPECT_EQ(txt::trim(r.g1.text_matrix(2, 7)), "");
    m.click("bt_prog", 1);
  });
  EXPECT_EQ(messages, std::vector<std::string>{attente::repris_ailleurs});
  for (const char* n : {"A_00261215190000.wta", "A_00261215191000.wta"}) std::filesystem::remove(d.fichier(n));

  // "Imprimer" on a ticket another post recalled meanwhile: refused, no validation asked, and the
  // sales screen records no payment.
  messages.clear();
  tient("A_00261215193000.wta", "Dupont", {ligne("Pain", "+    1.20")});
  CAISSE::enregistre_ecran("rapatt", [this] {
    ouvre([&](ui::Driver& m) {
      m.click_cell("g1", 1, 0);
      std::filesystem::remove(d.fichier("A_00261215193000.wta"));
      m.click("bt_prog", 2);
    });
  });
  f.rappelle_ticket_attente();
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "ON|Confirmez l'impression du ticket, vous devrez préciser le mode de règlement ultérieurement.",
                          attente::repris_ailleurs}));
  EXPECT_EQ(ressources().trans_mess.caption(), "");
  EXPECT_EQ(g.texte_travail, "NO");

  // A mark left behind, and a list closed without a recall: the sales screen clears the mark and
  // validates nothing.
  messages.clear();
  CAISSE::enregistre_ecran("rapatt", [this] {
    ressources().trans_mess.set_caption("A_CLOTURER");
    ouvre([](ui::Driver&) {});
  });
  f.rappelle_ticket_attente();
  EXPECT_EQ(ressources().trans_mess.caption(), "");
  EXPECT_TRUE(messages.empty());  // no "Pas de ticket en cours !" from a payment key

  // Recalled for validation: the mark is left for the sales screen.
  messages.clear();
  tient("A_00261215193000.wta", "Dupont", {ligne("Pain", "+    1.20")});
  ouvre([&](ui::Driver& m) {
    m.click_cell("g1", 1, 0);
    m.click("bt_prog", 2);
  });
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(ressources().trans_mess.caption(), "A_CLOTURER");
  ressources().trans_mess.set_caption("");
}

}  // namespace
