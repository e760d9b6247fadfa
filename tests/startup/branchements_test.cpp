// The till's wiring hands the shared units the till's own: the graphic ticket of the text
// documents goes to the till's graphic printing, the cheque printer follows a cheque ticket. A
// program of its own, as the wiring changes hooks every other start-up test relies on.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/documents/GES_FACT.h"
#include "common/peripherals/tm6000.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/graphic_printing/ticketgraf.h"
#include "till/payment/reglement.h"
#include "till/startup/branchements.h"

namespace {

TEST(Branchements, TheGraphicTicketGoesToTheTillsGraphicPrinting) {
  demarrage::branche_services();
  auto* const cible = GES_FACT::ticket_graphique().target<void (*)()>();
  ASSERT_NE(cible, nullptr);
  EXPECT_EQ(*cible, &ticketgraf::imprime_ticket_graphique);
}

TEST(Branchements, TheChequeHookOpensTheChequePrinterWithTheAmount) {
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;
  g = Globals{};
  g.chemin_programme = prog.path();
  g.chemin_donnees = data.path();
  demarrage::branche_services();
  std::string montant;
  host->respond("tm6000", [&](ui::Driver& d) {
    montant = d.text("Text1");
    d.click("bt_prog", 0);
  });
  g.montant_travail = 42.5;
  reglement::suites().tm6000();
  EXPECT_EQ(montant, "42.50");
}

}  // namespace
