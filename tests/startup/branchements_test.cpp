// The till's wiring hands the shared units the till's own: the graphic ticket of the text
// documents goes to the till's graphic printing. A program of its own, as the wiring changes
// hooks every other start-up test relies on.
#include <gtest/gtest.h>

#include "common/documents/GES_FACT.h"
#include "common/peripherals/demande_cheque.h"
#include "common/session/CAISSE_session.h"
#include "till/payment/reglement.h"
#include "till/graphic_printing/ticketgraf.h"
#include "till/startup/branchements.h"

namespace {

TEST(Branchements, TheGraphicTicketGoesToTheTillsGraphicPrinting) {
  demarrage::branche_services();
  auto* const cible = GES_FACT::ticket_graphique().target<void (*)()>();
  ASSERT_NE(cible, nullptr);
  EXPECT_EQ(*cible, &ticketgraf::imprime_ticket_graphique);
}

// The peripherals set-up help is shown by name (first run, tools menu), and its cheque
// companion starts through the validation's own start.
TEST(Branchements, TheSetUpHelpIsShownByNameAndStartsTheChequeCompanionAsTheValidation) {
  demarrage::branche_services();
  EXPECT_TRUE(CAISSE::ecran_enregistre("aide_inst"));
  auto ancien = reglement::suites().lance_cheque;
  std::string lance;
  reglement::suites().lance_cheque = [&](const std::string& chemin) {
    lance = chemin;
    return true;
  };
  EXPECT_TRUE(demande_cheque::lanceur()("/prog/qzicheque"));
  reglement::suites().lance_cheque = ancien;
  EXPECT_EQ(lance, "/prog/qzicheque");
}

}  // namespace
