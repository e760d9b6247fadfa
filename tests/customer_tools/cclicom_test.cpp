// The customer and delivery dialog of an order: the proposed name and delivery time, the arrows
// and the day-based mode, the information merged with the notes, the customer's card rewritten
// on validation and left alone by "Sur place" and "Annuler", and the customer's past purchases.
#include "till/customer_tools/cclicom.h"

#include <functional>

#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/documents/fixture.h"

namespace {

// Drives the order dialog over the documents fixture. Message boxes are answered automatically and
// their texts kept in messages, so a test can check which questions came up and in what order.
class Cclicom : public DocumentsTest {
 protected:
  std::vector<std::string> messages;

  void SetUp() override {
    DocumentsTest::SetUp();
    ASSERT_TRUE(CAISSE::ouvre_journal());
    g.titre_dialogue = "#L#Commande en cours|Informations pour la commande|Information";
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // A text starting with "ON|" is a yes/no question and gets "Oui" through button 6; other
      // messages are closed with Enter.
      if (txt::starts_with(g.msg_texte, "ON|")) d.click("bt_prog", 6);
      else d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    // The dialog is a shared instance, so it is unloaded before the base fixture is torn down and
    // its field contents do not reach the next test.
    ui::the<cclicom>().unload();
    DocumentsTest::TearDown();
  }
  // Shows the dialog; `agit` works it through its driver.
  void montre(std::function<void(ui::Driver&)> agit) {
    host->respond("cclicom", std::move(agit));
    ui::the<cclicom>().show_modal();
    // The responder is used up when the dialog appears. One still pending means that the dialog
    // was never shown and the checks inside agit did not run.
    EXPECT_EQ(host->pending_responders("cclicom"), 0);
  }
  static void horloge(int jour, int mois, int heure, int minute) {
    // Captured by value because the clock is called long after this function has returned.
    dates::set_clock([=] { return dates::DateTime{{2025, mois, jour}, heure, minute, 0}; });
  }
  // Customer 2 "Dupont" among two, with its information, telephone and notes.
  void client_dupont() {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche c;
    c.code = "0002";
    c.nom = "Dupont";
    c.adresse_1 = "1 rue A";
    c.adresse_3 = "75001 Paris";
    c.zone_06 = "Client fidèle";
    c.telephone = "0102030405";
    // A marker in a field the dialog does not edit, used to see whether the rewritten card keeps
    // it.
    c.remise = "gardé";
    c.bloc_notes = "Digicode 1234";
    // Record 1 is the header, so customer 2 goes into record 3.
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 3));
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    tete.nb_fiches = 2;
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
    g.rang_client_ticket = 2;
  }
  static enr_fiche dupont() { return GES_CLI::lit_fiche_client(2); }
};

TEST_F(Cclicom, ANewOrderProposesItsNameAndDeliveryTime) {
  struct Cas {
    const char* delai;  // parameter 72
    int heure, minute;
    const char* livraison;
  };
  // The delay is in minutes and the result wraps at midnight, even more than once. 900 minutes
  // from 10:00 is 25:00, shown as 01:00; 3000 is 50 hours, giving 60:00 and so 12:00. Text that is
  // no number counts as 0.
  const Cas cas[] = {{"20", 23, 50, "00:10"}, {"900", 10, 0, "01:00"}, {"3000", 10, 0, "12:00"}, {"abc", 10, 0, "10:00"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.delai);
    CAIS_INI::ecrit_parametre(72, c.delai);
    horloge(3, 3, c.heure, c.minute);
    std::string livraison;
    montre([&](ui::Driver& d) {
      livraison = d.text("Text6");
      d.click("li_prog", 0);
    });
    EXPECT_EQ(livraison, c.livraison);
    // The order keeps its delivery time in the remise field, which on a customer's card holds the
    // discount.
    EXPECT_EQ(g.fiche_facture.remise, c.livraison);
  }

  horloge(3, 3, 14, 5);
  g.fiche_facture = enr_fiche{};
  std::string nom, apres_droite, apres_gauche;
  bool notes_verrouillees = false;
  montre([&](ui::Driver& d) {
    nom = d.text("Text1");
    // No customer is loaded here, so there is no card to receive notes and the field is locked.
    // With Dupont loaded, in the next test, it is open.
    notes_verrouillees = ui::the<cclicom>().Text15.locked();
    // The arrows step by five minutes and wrap in both directions: 23:58 becomes 00:03, and 00:02
    // becomes 23:57.
    d.control("Text6").set_text("23:58");
    d.click("Image2");
    apres_droite = d.text("Text6");
    d.control("Text6").set_text("00:02");
    d.click("Image1");
    apres_gauche = d.text("Text6");
    d.click("li_prog", 1);
  });
  EXPECT_EQ(nom, "Client :03/03 14:05");
  EXPECT_TRUE(notes_verrouillees);
  EXPECT_EQ(apres_droite, "00:03");
  EXPECT_EQ(apres_gauche, "23:57");

  // Day-based orders: no arrows, the date chooser on the delivery field.
  g.option_commandes = 1;
  // Both flags start at the opposite of what is expected, so a dialog that never ran cannot pass.
  bool fleches = true, calendrier = false;
  std::string cadre;
  host->respond("ch_date", [&](ui::Driver& d) {
    calendrier = true;
    d.form().unload();
  });
  montre([&](ui::Driver& d) {
    fleches = d.visible("Image1") || d.visible("Image2");
    cadre = d.control("Frame1").caption();
    d.click("Text6");
    d.click("li_prog", 1);
  });
  EXPECT_FALSE(fleches);
  EXPECT_TRUE(calendrier);
  EXPECT_EQ(cadre, "Date de livraison théorique à la date du :");
}

TEST_F(Cclicom, ValidationMergesTheNotesAndRewritesTheLoadedCustomer) {
  client_dupont();
  struct Cas {
    const char* information;
    const char* notes;
    bool coche;
    const char* rendue;
  };
  // Ticked, the notes follow the information after a dash, and an empty information gets no dash.
  // The result is cut to 30 characters, which ends the third case at "por". Unticked, the
  // information stands alone.
  const Cas cas[] = {
      {"sonner", "livrer au 2e étage", true, "sonner-livrer au 2e étage"},
      {"", "livrer au 2e étage", true, "livrer au 2e étage"},
      {"sonner", "livrer au 2e étage, porte gauche", true, "sonner-livrer au 2e étage, por"},
      {"sonner", "livrer au 2e étage", false, "sonner"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rendue);
    // Emptied for each case, so that the name shown comes from the customer and not from the
    // previous order.
    g.fiche_facture = enr_fiche{};
    std::string nom, fiche;
    montre([&](ui::Driver& d) {
      nom = d.text("Text1");
      fiche = d.caption("Label17");
      EXPECT_FALSE(ui::the<cclicom>().Text15.locked());
      d.control("Text5").set_text(c.information);
      d.control("Text15").set_text(c.notes);
      d.control("Text2").set_text("2 rue B");
      ui::the<cclicom>().Check1.set_value(c.coche ? 1 : 0);
      d.key(ui::vbKeyEscape);  // Esc validates
    });
    EXPECT_EQ(nom, "Dupont");
    EXPECT_EQ(fiche, "2");
    EXPECT_EQ(g.fiche_facture.zone_06, c.rendue);
    EXPECT_EQ(txt::trim(g.fiche_facture.code), "0002");
    // The state of the box is remembered in switch 81.
    EXPECT_EQ(m_switchi::lit_switch(81), c.coche ? 1 : 0);
    // Read back from the file, because the validation must have rewritten the stored card. The
    // full notes go there, including the part cut from the order's text.
    const enr_fiche carte = dupont();
    EXPECT_EQ(txt::trim(carte.adresse_1), "2 rue B");
    EXPECT_EQ(txt::trim(carte.bloc_notes), c.notes);
    EXPECT_EQ(txt::trim(carte.zone_06), "Client fidèle");  // the order's information stays the order's
    // The order's remise is the delivery time, so copying the whole order over the card would
    // destroy the customer's discount.
    EXPECT_EQ(txt::trim(carte.remise), "gardé");
  }

  // "Sur place" names the order, not the customer; "Annuler" leaves the card and the telephone.
  CAIS_INI::ecrit_parametre(2040, "1");
  g.fiche_facture = enr_fiche{};
  bool f2 = false;
  montre([&](ui::Driver& d) {
    f2 = d.visible("Label19") && d.visible("li_prog", 3);
    // F1 + 1 is F2, the shortcut of "Sur place".
    d.key(ui::vbKeyF1 + 1);
  });
  EXPECT_TRUE(f2);
  EXPECT_EQ(g.fiche_facture.nom, "(Sur Place)");
  EXPECT_EQ(txt::trim(dupont().nom), "Dupont");

  g.fiche_facture = enr_fiche{};
  // Cleared first, so that the cancel mark found afterwards was set by this dialog.
  g.texte_travail.clear();
  montre([&](ui::Driver& d) {
    d.control("Text1").set_text("Durand");
    d.control("Text7").set_text("0999");
    d.click("li_prog", 1);
  });
  EXPECT_EQ(g.texte_travail, "##ANNUL##");
  // Cancelling still leaves the typed name in the order, while the typed telephone is dropped and
  // the card keeps both of its own.
  EXPECT_EQ(g.fiche_facture.nom, "Durand");
  EXPECT_EQ(g.fiche_facture.telephone, "");
  EXPECT_EQ(txt::trim(dupont().nom), "Dupont");
  EXPECT_EQ(txt::trim(dupont().telephone), "0102030405");
}

TEST_F(Cclicom, TheHistoryListsTheNewestTicketFirst) {
  client_dupont();
  auto du = [](LigneJournal j, const char* date) {
    j.l.date = date;
    return j;
  };
  // The total line of a ticket carries the customer's number in quantite; this is how the history
  // knows whose purchase it was.
  auto pour = [](LigneJournal j, float client) {
    j.l.quantite = client;
    return j;
  };
  // Tickets 1 and 3 belong to customer 2 and ticket 2 to customer 3. Ticket 4 has no total line
  // and so no customer. Baguette and Gâteau must therefore be missing from the list.
  ASSERT_GT(ecrit_journal({du(vente(1, "Pain de campagne bio tranché", "A", 2, "", "", "P1"), "04-01-2025"),
                           du(vente(1, "Croissant", "A", 1.1, "", "", "P2"), "04-01-2025"),
                           du(pour(total(1, "ESP", 3.1), 2), "04-01-2025"),
                           vente(2, "Baguette", "A", 1, "", "", "P3"), pour(total(2, "ESP", 1), 3),
                           vente(3, "Tarte", "A", 12, "", "", "P4"), vente(3, "Brioche", "A", 4, "", "", "P5"),
                           pour(total(3, "CB", 16), 2), vente(4, "Gâteau", "A", 20, "", "", "P6")}),
            0);
  std::vector<std::vector<std::string>> lignes;
  std::vector<std::string> titres;
  montre([&](ui::Driver& d) {
    d.click("li_prog", 6);
    const ui::Grid& g1 = ui::the<cclicom>().g1;
    for (int c = 0; c < 4; ++c) titres.push_back(g1.text_matrix(0, c));
    // Five rows are read for four expected purchases; the empty fifth shows that the list ends
    // there.
    for (int r = 1; r <= 5; ++r)
      lignes.push_back({g1.text_matrix(r, 0), g1.text_matrix(r, 1), g1.text_matrix(r, 2), g1.text_matrix(r, 3)});
    d.click("li_prog", 5);  // "Effacer": no customer any more
    d.click("li_prog", 6);
    d.click("li_prog", 1);
  });
  EXPECT_EQ(titres, (std::vector<std::string>{"Date", "Produits", "Nb", "Prix"}));
  // Both the tickets and the lines inside a ticket run backwards, so Brioche comes before Tarte.
  // The date stands on the first row of its ticket, and product names are cut to 20 characters.
  EXPECT_EQ(lignes, (std::vector<std::vector<std::string>>{{"05-01-2025", "Brioche", "1.00", "4.00"},
                                                          {"", "Tarte", "1.00", "12.00"},
                                                          {"04-01-2025", "Croissant", "1.00", "1.10"},
                                                          {"", "Pain de campagne bio", "1.00", "2.00"},
                                                          {"", "", "", ""}}));
  // The question comes from "Effacer"; the second message comes from asking for the history once
  // no customer is loaded.
  EXPECT_EQ(messages, (std::vector<std::string>{"ON|Confirmez l'effacement des zones de la fiche ?",
                                                "Ce client n'est pas dans le fichier !"}));
}

}  // namespace
