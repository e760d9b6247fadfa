// The receipt's fixture: the documents' folders, USB file and pseudo-terminal, a clock at
// 15-03-2026 14:05, the integrity secret, a ticket written to the journal, and the receipt
// read back line by line from the USB printer.
#pragma once

#include "common/base/dates.h"
#include "common/integrity/Modclclry.h"
#include "tests/documents/fixture.h"
#include "tests/payment/lignes.h"
#include "till/payment/recu_texte.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

class RecuTest : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    branche_ecran_vente();
    dates::set_clock([] { return dates::DateTime{{2026, 3, 15}, 14, 5, 0}; });
    Modclclry::prepare_cle(true);
    ASSERT_TRUE(CAISSE::ouvre_journal());
    g.numero_ticket = 42;
  }

  // Writes a ticket of one line and its total; the total record goes into g.ligne_journal and
  // its line into g.derniere_ligne_journal, as the validation leaves them.
  void ecrit_ticket(const std::string& code = "ESP", const std::string& detail = "ESP",
                    const std::string& texte = "") {
    const long n = ecrit_journal({vente(42, "Pain", "A", 1.2), total(42, code, 1.2, detail, "", texte)});
    ASSERT_GT(n, 0);
    g.derniere_ligne_journal = static_cast<int32_t>(n);
    g.ligne_journal = enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1);
  }
  enr_journal_ventes_ext complement() const {
    recfile::File f(data.file("W_CSIS28.WDO"), 384);
    return enr_journal_ventes_ext::read(f, g.derniere_ligne_journal + 1L);
  }
  // The validation on the sales screen of a ticket of these lines paid in cash; `rendu` stands
  // for the change window.
  static void valide_especes(const std::vector<std::string>& lignes, const std::string& montant,
                             std::function<bool()> rendu) {
    formcais1& f = ui::the<formcais1>();
    const reglement::Suites suites_avant = reglement::suites();
    const formcais1::Services services_avant = formcais1::services();
    reglement::suites().calcule_rendu_monnaie = std::move(rendu);
    formcais1::services().calcule_totaux = [] {};
    formcais1::services().affiche_afficheur = [] {};
    CAIS_INI::ecrit_parametre(9, "41");
    g.valeur_param_20 = -1;
    g.valeur_param_32 = 1;
    f.garde_validation = 0;
    ticket::courant().vide_lignes();
    f.initialise_ticket();
    f.ouvre_ticket();
    ticket::Courant::Montants du;
    du.total = montant;
    ticket::courant().montre_montants(du);
    for (const std::string& l : lignes) ticket::courant().ajoute_ligne(l);
    g.total_ticket = txt::val(montant);
    g.code_reglement_ticket = "ESP";
    g.paiement_especes = "OK";
    f.valide_ticket();
    reglement::suites() = suites_avant;
    formcais1::services() = services_avant;
    f.unload();
  }
  std::vector<std::string> imprime(const std::vector<std::string>& lignes) {
    recu_texte::imprime(lignes);
    return lignes_recues();
  }
};

using lignes::colonnes;
inline std::string article(const std::string& libelle, const std::string& montant, const std::string& suite = "") {
  return txt::pad_right(colonnes(libelle, "+", montant, "A"), 42) + "#U" + montant + " #Q1.00 #R123   " + suite;
}
inline std::string ligne_total(const std::string& montant, const std::string& code) {
  return txt::pad_right(colonnes("Total à règler", "+", montant, code), 60);
}
