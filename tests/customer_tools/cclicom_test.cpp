// The customer dialog of an order: its captions from g.titre_dialogue, its boxes from the order
// zones of g.fiche_facture, and the zones it fills back, validated or cancelled.
#include "till/customer_tools/cclicom.h"

#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "platform/ui/headless.h"

namespace {

TEST(Cclicom, FillsTheOrderZonesValidatedOrCancelled) {
  ui::HeadlessScope host;
  g = Globals{};
  g.titre_dialogue = "#L#Commande en cours|Informations pour la commande|Information";
  g.fiche_facture.nom = "Dupont  ";
  g.fiche_facture.remise = "19:30";
  const struct {
    const char* fermeture;  // "Valider", "Annuler" or "Echap"
    const char* reponse;    // g.texte_travail after it
  } cas[] = {{"Valider", ""}, {"Annuler", "##ANNUL##"}, {"Echap", "##ANNUL##"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fermeture);
    g.texte_travail.clear();
    std::string titre, entete, nom, livraison;
    host->respond("cclicom", [&](ui::Driver& d) {
      titre = d.form().caption();
      entete = d.caption("Label3");
      nom = d.text("Text1");
      livraison = d.text("Text6");
      d.control("Text1").set_text("Martin");
      d.control("Text4").set_text("69000 Lyon");
      d.control("Text5").set_text("Code 1234");
      d.control("Text7").set_text("0607080910");
      if (std::string(c.fermeture) == "Valider") d.click("bt_prog", 0);
      else if (std::string(c.fermeture) == "Annuler") d.click("bt_prog", 1);
      else d.key(ui::vbKeyEscape);
    });
    ui::the<cclicom>().show_modal();
    EXPECT_EQ(titre, "Commande en cours");
    EXPECT_EQ(entete, "Informations pour la commande");
    EXPECT_EQ(nom, "Dupont");
    EXPECT_EQ(livraison, "19:30");
    EXPECT_EQ(g.texte_travail, c.reponse);
    EXPECT_EQ(g.fiche_facture.nom, "Martin");
    EXPECT_EQ(g.fiche_facture.adresse_3, "69000 Lyon");
    EXPECT_EQ(g.fiche_facture.zone_06, "Code 1234");
    EXPECT_EQ(g.fiche_facture.telephone, "0607080910");
    EXPECT_EQ(g.fiche_facture.remise, "19:30");
    g.fiche_facture.nom = "Dupont";
  }
}

}  // namespace
