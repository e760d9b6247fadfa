// The customer dialog of an invoice through the invoice printing: renamed, cancelled, filled from
// the sale's customer, and its replacement label.
#include <algorithm>

#include "tests/documents/facture_fixture.h"
#include "till/customer_tools/cclifa.h"

namespace {

class Cclifa : public FactureTest {
 protected:
  void SetUp() override {
    FactureTest::SetUp();
    g.libelle_facture = "Facture";
    GES_FACT::dialogue_client_facture() = [] { ui::the<cclifa>().show_modal(); };
    ASSERT_GT(ecrit_journal({vente(42, "Pain", "A", 2), total(42, "ESP", 2)}), 0);
  }
  // Prints the invoice of ticket 42, the dialog answered by `reponse`.
  std::vector<std::string> facture(std::function<void(ui::Driver&)> reponse) {
    host->respond("cclifa", std::move(reponse));
    std::vector<std::string> recu = FactureTest::facture(42);
    EXPECT_EQ(host->pending_responders("cclifa"), 0);
    return recu;
  }
  enr_fiche facture_sur_disque() {
    const std::string f = fichier_mois();
    return f.size() >= 2048 ? enr_fiche::decode(std::string_view(f).substr(1024, 1024)) : enr_fiche{};
  }
  static bool imprime(const std::vector<std::string>& lignes, const std::string& texte) {
    return std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) { return l.find(texte) != std::string::npos; });
  }
};

TEST_F(Cclifa, RenameThenCancel) {
  std::string titre;
  auto recu = facture([&](ui::Driver& d) {
    titre = d.form().caption();
    EXPECT_EQ(d.text("Text1"), "");
    d.control("Text1").set_text("DUPONT");
    d.control("Text4").set_text("PARIS");
    d.control("Text6").set_text("Dossier 17");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(titre, "Facture N° 00042 du 05-01-2025");
  EXPECT_TRUE(imprime(recu, "DUPONT"));
  EXPECT_TRUE(evenements().empty());  // a new invoice writes none
  EXPECT_EQ(txt::trim(facture_sur_disque().remise), "Dossier 17");

  // Reprinted: the dialog opens on the invoice; its telephone field, the total, stays hidden.
  bool telephone_vu = true;
  recu = facture([&](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "DUPONT");
    EXPECT_EQ(d.text("Text4"), "PARIS");
    telephone_vu = d.visible("Text7");
    d.control("Text1").set_text("DURAND");
    d.key(ui::vbKeyEscape);  // Esc validates
  });
  EXPECT_FALSE(telephone_vu);
  EXPECT_TRUE(imprime(recu, "DURAND"));
  EXPECT_EQ(evenements(), std::vector<std::string>{"B1Facture:00042 du 05-01-2025 Nom:DUPONT PARIS > DURAND PARIS"});
  EXPECT_EQ(txt::trim(facture_sur_disque().telephone), "2.00");

  // "Annuler": nothing printed, nothing written, no event.
  recu = facture([](ui::Driver& d) {
    d.control("Text1").set_text("MARTIN");
    d.click("li_prog", 1);
  });
  EXPECT_TRUE(recu.empty());
  EXPECT_EQ(g.texte_travail, "##ANNUL##");
  EXPECT_EQ(txt::trim(facture_sur_disque().nom), "DURAND");
  EXPECT_EQ(evenements().size(), 1u);
}

TEST_F(Cclifa, ANewInvoiceTakesTheSalesCustomer) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche c;
  c.code = "0007";
  c.nom = "  BERNARD Louise";
  c.adresse_1 = "3 rue des Lilas";
  c.adresse_3 = "69000 LYON";
  c.zone_06 = "Client fidèle";
  c.telephone = "0478000000";
  c.remise = "10";
  c.zone_identite = "01-02-1980France                   FR12345678901";
  ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 3));
  g.rang_client_ticket = 2;
  bool telephone_vu = false;
  const auto recu = facture([&](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "BERNARD Louise");
    EXPECT_EQ(d.text("Text5"), "Client fidèle");
    EXPECT_EQ(d.text("Text6"), "");  // the customer's discount is not the invoice's free field
    telephone_vu = d.visible("Text7");
    d.key(ui::vbKeyF1 + 11);  // F12 validates
  });
  EXPECT_TRUE(telephone_vu);
  EXPECT_TRUE(imprime(recu, "BERNARD Louise"));
  const enr_fiche f = facture_sur_disque();
  EXPECT_EQ(txt::trim(f.code), "0007");
  EXPECT_EQ(txt::trim(f.adresse_1), "3 rue des Lilas");
  EXPECT_EQ(f.zone_identite, txt::pad_right("01-02-1980France                   FR12345678901", 62));
  EXPECT_EQ(txt::trim(f.remise), "");

  // A customer the file does not hold: the invoice's own fields.
  g.rang_client_ticket = 40;
  facture([](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "BERNARD Louise");
    d.click("bt_prog", 0);
  });
}

TEST_F(Cclifa, TheDetailLabelReplacesTheLinesOnEveryCopyThenIsCleared) {
  std::vector<std::string> reponses = {"   ", "1 repas complet"};
  host->respond("form97", [&](ui::Driver& d) {
    d.control("Text2").set_text(reponses.front());
    reponses.erase(reponses.begin());
    d.key(ui::vbKeyReturn);
  }, 2);
  g.nb_exemplaires = 2;
  bool reste_ouvert = false;
  const auto recu = facture([&](ui::Driver& d) {
    d.key(ui::vbKeyF1 + 3);  // F4, a blank answer: the dialog stays
    reste_ouvert = d.form().loaded();
    d.click("bt_prog", 2);  // "Détail" validates with its label
  });
  EXPECT_TRUE(reste_ouvert);
  EXPECT_EQ(std::count_if(recu.begin(), recu.end(),
                          [](const std::string& l) { return l.rfind("1 repas complet", 0) == 0; }),
            2);  // on every copy
  EXPECT_FALSE(imprime(recu, "Pain"));
  EXPECT_EQ(g.libelle_sans_detail, "");
}

}  // namespace
