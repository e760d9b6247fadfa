// The deposit dialog of dry-cleaning: the due date it proposes, the customer taken by badge and
// kept by "Annuler", the items of the ticket with their deleted lines and changed amounts, and
// what "Valider" leaves: the zones, the total and "preprov.txt".
#include "till/customer_tools/cclipres.h"

#include <filesystem>
#include <functional>

#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "tests/documents/fixture.h"
#include "till/ticket/courant.h"

namespace {

// Each test opens the real dialog through montre, acts on it from inside the modal loop, then
// checks the globals and the file left once it has closed. The fixture supplies this sample ticket
// through a hook, fixes the clock and answers every nested form97 box from saisie and reponse, so
// a test sets those two before the action that raises the box. The dialog, the hooks and g are
// shared between tests, which is why SetUp and TearDown put them back.
const std::vector<std::string> kTicketCclipres = {
    std::string(33, '-'),
    "Le : 28/02/2025 à : 10:00" + std::string(30, ' ') + "{NO}",
    "Bordereau : 2502-42" + std::string(30, ' ') + "{NO}",
    std::string(33, '-'),
    "Chemise             +    4.50 C  #RCHEM01         #W amidon|  #Y12 - Emp.: 5|",
    "Veste               +   12.50 C  #RVEST01         #Q2|  #Y13|",
    "   ",
    "Pantalon            +    6.00 C  #RPANT01         |  #Y14|",
};

class Cclipres : public DocumentsTest {
 protected:
  std::vector<std::string> messages;
  std::string saisie;  // the answer of the amount entry; "" cancels
  // Index of the bt_prog button pressed when a box asks a question: 6 accepts, and 4 refuses, as
  // the deletion of a line shows.
  int reponse = 6;

  void SetUp() override {
    DocumentsTest::SetUp();
    // The last day of a 28-day February, so that a due date a few days on has to cross into March.
    dates::set_clock([] { return dates::DateTime{{2025, 2, 28}, 10, 0, 0}; });
    // One responder serves both uses of form97: a visible Text2 means the amount entry, otherwise
    // it is a message or a question. The text is recorded first, so messages holds the entry
    // prompts too.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (d.visible("Text2")) {
        if (saisie.empty()) {
          d.click("bt_prog", 5);
          return;
        }
        d.control("Text2").set_text(saisie);
        d.click("bt_prog", 6);
        return;
      }
      if (g.msg_reponse == 4) d.click("bt_prog", reponse);
      else d.key(ui::vbKeyReturn);
    }, -1);
    cclipres::ticket_a_copier() = [] { return kTicketCclipres; };
    g.fiche_facture.nom = "Client Comptoir";
    // A leftover value, so that the "" or "#OK#" found later must have been put there by the
    // dialog.
    g.texte_travail = "reste";
  }
  void TearDown() override {
    // A failed test can leave the shared dialog open; it is unloaded while the hook and the clock
    // are still in place.
    if (ui::the<cclipres>().loaded()) ui::the<cclipres>().unload();
    cclipres::ticket_a_copier() = nullptr;
    GES_CLI::fichier_clients().close();
    dates::set_clock(nullptr);
    DocumentsTest::TearDown();
  }
  // The action must close the dialog itself, by annule_depot or a successful validation.
  void montre(const std::function<void(cclipres&)>& agit) {
    host->respond("cclipres", [&](ui::Driver&) { agit(ui::the<cclipres>()); });
    ui::the<cclipres>().show_modal();
  }
  // Customers 1 to 123, the last "Martin".
  void clients() {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche c;
    c.nom = "Martin";
    c.adresse_1 = "2 rue B";
    c.telephone = "0611111111";
    // Customer n sits in record n + 1, because record 1 is the header that counts them: 123 goes
    // to record 124.
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 124));
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    tete.nb_fiches = 123;
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  }
  std::string preprov() const { return testsupport::read_all(prog.file("preprov.txt")); }
};

TEST_F(Cclipres, TheDueDateComesFromTheDaysOfParameter1953) {
  // Seven days from 28-02-2025 give 07-03-2025; an empty parameter counts as no delay and proposes
  // the day itself.
  for (const auto& [jours, date] : {std::pair{"7", "07-03-2025"}, std::pair{"", "28-02-2025"}}) {
    CAIS_INI::ecrit_parametre(1953, jours);
    std::string proposee;
    montre([&](cclipres& d) {
      proposee = d.Text8.text();
      d.annule_depot();
    });
    EXPECT_EQ(proposee, date) << jours;
  }
}

TEST_F(Cclipres, BadgesAndCardsSelectACustomerThatCancelKeeps) {
  clients();
  struct Cas {
    std::string code;
    int32_t client;  // g.rang_client_ticket after the scan, starting from 0
  };
  // The first code holds 123 before its last digit. The second holds 124 there, one past the last
  // customer, and selects nobody, like the empty and unknown codes.
  const Cas cas[] = {{"8870000001237", 123}, {"8870000001247", 0}, {"", 0}, {"inconnu", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    // Cancelling keeps the customer taken, so without this reset the first case would leak into
    // the next.
    g.rang_client_ticket = 0;
    bool masque = true;
    std::string nom;
    montre([&](cclipres& d) {
      d.active_badge();
      d.Text14.set_text(c.code);
      d.lit_badge();
      // Despite its name, this is true while Frame1 is showing; taking a customer hides it.
      masque = d.Frame1.visible();
      nom = d.Text1.text();
      d.annule_depot();
    });
    EXPECT_EQ(g.rang_client_ticket, c.client);
    EXPECT_EQ(masque, c.client == 0);
    EXPECT_EQ(nom, c.client == 0 ? "Client Comptoir" : "Martin");
    EXPECT_EQ(g.texte_travail, "");
    // Only the customer's rank survives the cancel: the name shown in the dialog is not copied to
    // the invoice record.
    EXPECT_EQ(g.fiche_facture.nom, "Client Comptoir");
    EXPECT_EQ(preprov(), "");
  }
}

// The customer the deposit dialog takes is the ticket's own: the model the sales screen draws
// tells the change and gives the customer taken, then the one a clearing leaves.
TEST_F(Cclipres, TheCustomerTakenIsTheTicketsAndTheModelTellsIt) {
  clients();
  // Detached before subscribing, so that this change is not recorded in vus.
  ticket::courant().attache_client(0, "");
  std::vector<int32_t> vus;
  const int jeton = ticket::courant().abonne([&](ticket::Changement c) {
    if (c == ticket::Changement::client) vus.push_back(ticket::courant().rang_client());
  });
  montre([&](cclipres& d) {
    d.active_badge();
    d.Text14.set_text("8870000001237");
    d.lit_badge();
    d.annule_depot();
  });
  EXPECT_EQ(ticket::courant().rang_client(), 123);
  EXPECT_EQ(vus, std::vector<int32_t>{123});
  reponse = 6;
  montre([&](cclipres& d) {
    d.efface_fiche();
    d.annule_depot();
  });
  // The subscriber writes to the local vus, so it must be removed before the test returns.
  ticket::courant().desabonne(jeton);
  EXPECT_EQ(ticket::courant().rang_client(), 0);
  EXPECT_EQ(vus, (std::vector<int32_t>{123, 0}));
}

TEST_F(Cclipres, ValidateWritesTheZonesTheTotalAndTheTicketAsLeft) {
  std::vector<std::string> articles;
  montre([&](cclipres& d) {
    for (int r = 1; r <= 3; ++r)
      articles.push_back(d.g1.text_matrix(r, 0) + "|" + d.g1.text_matrix(r, 1) + "|" + d.g1.text_matrix(r, 2) + "|" +
                         d.g1.text_matrix(r, 3));
    // The blank ticket line gets no row: the trousers follow at row 3 and row 4 stays empty.
    EXPECT_EQ(d.g1.text_matrix(4, 5), "");
    // The amount of the jacket: a cancelled entry keeps it, 8 changes it.
    saisie = "";
    // Column 3 opens the amount entry and column 4 asks to delete the line.
    d.double_clic(2, 3);
    EXPECT_EQ(d.g1.text_matrix(2, 3), "12.50");
    saisie = "8";
    d.double_clic(2, 3);
    EXPECT_EQ(d.g1.text_matrix(2, 3), "8.00");
    // The trousers deleted, once confirmed.
    reponse = 4;
    d.double_clic(3, 4);
    EXPECT_EQ(d.g1.text_matrix(3, 1), "14");
    reponse = 6;
    d.double_clic(3, 4);
    EXPECT_EQ(messages.back(), "ON|Confirmez l'effacement de la ligne 14 ?");
    // Deleting a line does not shrink the grid, which keeps its 510 rows.
    EXPECT_EQ(d.g1.rows(), 510);
    d.Text1.set_text("Dupont");
    d.Text5.set_text("  col taché ");
    d.Text7.set_text("0612345678");
    d.Text8.set_text("03-03-2025");
    d.bt_prog[0].user_click();
  });
  EXPECT_EQ(articles, (std::vector<std::string>{"Chemise             |12||4.50", "Veste               |13|2|12.50",
                                                "Pantalon            |14||6.00"}));
  EXPECT_EQ(g.texte_travail, "#OK#");
  // 4.50 for the shirt plus 8.00 for the changed jacket; the deleted 6.00 no longer counts.
  EXPECT_DOUBLE_EQ(g.total_ticket, 12.5);
  EXPECT_EQ(g.fiche_facture.nom, "Dupont");
  EXPECT_EQ(g.fiche_facture.remise, "col taché");
  EXPECT_EQ(g.fiche_facture.telephone, "0612345678");
  EXPECT_EQ(g.fiche_facture.zone_06, "03-03-2025");
  std::string attendu;
  // The header lines come out unchanged, {NO} included, while the blank line and the deleted
  // trousers are gone. The new amount is padded to the old width, so the columns after it do not
  // move.
  for (const std::string& l : {kTicketCclipres[0], kTicketCclipres[1], kTicketCclipres[2], kTicketCclipres[3],
                               kTicketCclipres[4],
                               std::string("Veste               +    8.00 C  #RVEST01         #Q2|  #Y13|")})
    attendu += cp1252::encode(l) + "\r\n";
  EXPECT_EQ(preprov(), attendu);
}

TEST_F(Cclipres, AFileThatCannotBeWrittenIsToldAndValidatesNothing) {
  std::filesystem::create_directory(prog.file("preprov.txt"));
  // A directory under the file's name makes the write fail, and this entry inside it keeps a plain
  // remove from clearing the way.
  std::filesystem::create_directory(prog.file("preprov.txt/plein"));
  montre([&](cclipres& d) {
    d.Text1.set_text("Dupont");
    d.valide_depot();
    // A failed validation leaves the dialog open, hence the explicit cancel that follows.
    EXPECT_TRUE(d.loaded());
    d.annule_depot();
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(txt::starts_with(messages.back(), "Le fichier preprov.txt n'a pas pu être écrit")) << messages.back();
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(g.fiche_facture.nom, "Client Comptoir");
}

}  // namespace
