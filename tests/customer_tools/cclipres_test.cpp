// The customer of a dry-cleaning deposit: its boxes from the order zones of g.fiche_facture, the
// return date in the information zone; "Valider" fills them back, cancelling changes nothing.
#include "till/customer_tools/cclipres.h"

#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "platform/ui/headless.h"

namespace {

TEST(Cclipres, ValidateFillsTheDepositZonesCancelChangesNothing) {
  ui::HeadlessScope host;
  for (const char* fermeture : {"Valider", "Annuler", "Echap"}) {
    SCOPED_TRACE(fermeture);
    g = Globals{};
    g.titre_dialogue = "#L#Commande en cours|Informations pour la commande|Information";
    g.fiche_facture.nom = "Client Comptoir";
    g.fiche_facture.zone_06 = "18/12/2026";
    g.texte_travail = "reste";
    std::string titre, libelle_retour, nom, retour;
    host->respond("cclipres", [&](ui::Driver& d) {
      titre = d.form().caption();
      libelle_retour = d.caption("Label1", 4);
      nom = d.text("Text1");
      retour = d.text("Text5");
      d.control("Text1").set_text("Dupont");
      d.control("Text2").set_text("3 rue Haute");
      d.control("Text4").set_text("69000 Lyon");
      d.control("Text5").set_text("19/12/2026");
      d.control("Text6").set_text("Tache col");
      d.control("Text7").set_text("0612345678");
      if (std::string(fermeture) == "Valider") d.click("bt_prog", 0);
      else if (std::string(fermeture) == "Annuler") d.click("li_prog", 1);
      else d.key(ui::vbKeyEscape);
    });
    ui::the<cclipres>().show_modal();
    EXPECT_EQ(titre, "Confirmation de dépôt");
    EXPECT_EQ(libelle_retour, " Retour prévu le");
    EXPECT_EQ(nom, "Client Comptoir");
    EXPECT_EQ(retour, "18/12/2026");
    const enr_fiche& f = g.fiche_facture;
    if (std::string(fermeture) == "Valider") {
      EXPECT_EQ(g.texte_travail, "reste");
      EXPECT_EQ(f.nom, "Dupont");
      EXPECT_EQ(f.adresse_1, "3 rue Haute");
      EXPECT_EQ(f.adresse_3, "69000 Lyon");
      EXPECT_EQ(f.zone_06, "19/12/2026");
      EXPECT_EQ(f.remise, "Tache col");
      EXPECT_EQ(f.telephone, "0612345678");
    } else {
      EXPECT_EQ(g.texte_travail, "");
      EXPECT_EQ(f.nom, "Client Comptoir");
      EXPECT_EQ(f.adresse_1, "");
      EXPECT_EQ(f.zone_06, "18/12/2026");
      EXPECT_EQ(f.telephone, "");
    }
  }
}

}  // namespace
