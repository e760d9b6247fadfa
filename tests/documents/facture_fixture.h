// The invoices' fixture: the documents' fixture with a VAT rate, one copy, no dialog answer left
// over, the sales journal open and the document dated 05-01-2025; the invoice of a ticket printed
// and read back, the month's invoice file and the "B1" events of the protected journal.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/datafiles/CAISSE_stock.h"
#include "common/documents/GES_FACT.h"
#include "tests/documents/fixture.h"

class FactureTest : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    g.tab_taux_tva = {};
    g.tab_taux_tva[0] = 20;
    g.nb_exemplaires = 1;
    g.libelle_sans_detail.clear();
    g.sans_dialogue_client = 0;
    g.client_facture = 0;
    g.option_devise_2 = -1;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    g.date_document = "05-01-2025";
  }
  void TearDown() override {
    GES_FACT::dialogue_client_facture() = [] {};
    CAISSE::ferme_factures_periode();
    DocumentsTest::TearDown();
  }
  std::vector<std::string> facture(int32_t numero) {
    g.num_ticket_document = numero;
    GES_FACT::imprime_facture();
    return lignes_recues();
  }
  std::string fichier_mois() const { return testsupport::read_all(data.file("W_FX0125.wdo")); }
  static bool contient(const std::vector<std::string>& lignes, const std::string& l) {
    return std::find(lignes.begin(), lignes.end(), l) != lignes.end();
  }
  static std::vector<std::string> evenements() {
    std::vector<std::string> out;
    if (!Modclclry::ouvre_journal_evenements()) return out;
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
      const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
      if (txt::left(e, 2) == "B1") out.push_back(txt::left(e, 2) + txt::mid(e, 15));
    }
    return out;
  }
};
