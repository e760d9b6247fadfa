// The till's wiring hands the shared units the till's own: the graphic ticket of the text
// documents goes to the till's graphic printing. A program of its own, as the wiring changes
// hooks every other start-up test relies on.
#include <gtest/gtest.h>

#include "common/documents/GES_FACT.h"
#include "till/graphic_printing/ticketgraf.h"
#include "till/startup/branchements.h"

namespace {

TEST(Branchements, TheGraphicTicketsGoToTheTillsGraphicPrinting) {
  demarrage::branche_services();
  auto* const cible = GES_FACT::ticket_graphique().target<void (*)()>();
  ASSERT_NE(cible, nullptr);
  EXPECT_EQ(*cible, &ticketgraf::imprime_ticket_graphique);
  auto* const echange = GES_FACT::ticket_echange_graphique().target<void (*)()>();
  ASSERT_NE(echange, nullptr);
  EXPECT_EQ(*echange, &ticketgraf::imprime_ticket_echange);
}

}  // namespace
