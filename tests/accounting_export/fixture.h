// A data folder with three families (A and B at 20 %, C at 5.5 %) on accounts of their own, the
// payment codes CB, CHQ and ESP, and journals written record by record.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "tests/day_closure/dossier_jour.h"
#include "till/accounting_export/ecritures_compta.h"

// Gives the export tests one known setting: the accounts in r match the families and rates put in
// g, and each test supplies its own journal.
class ComptaTest : public DossierJour {
 protected:
  ecritures_compta::Reglages r;

  void SetUp() override {
    DossierJour::SetUp();
    // Codes take three characters, so CB carries a blank here and in the journal lines alike.
    g.codes_reglement = "===CB /CHQ/ESP/CRE/";
    g.nombre_codes_reglement = 3;
    const char* noms[] = {"A Epicerie", "B Boissons", "C Livres"};
    // A name starts with its family letter, and the families after C have no more than that and a
    // blank, such as "D ".
    for (int f = 0; f < 20; ++f) g.tab_noms_taux[f] = f < 3 ? noms[f] : std::string(1, static_cast<char>('A' + f)) + " ";
    g.tab_taux_tva.fill(20);
    g.tab_taux_tva[2] = 5.5;
    r.familles.fill("707000");
    r.familles[0] = "707100";
    r.familles[1] = "707200";
    r.familles[2] = "707300";
    // The rates are text keys with two decimals: 5.5 is found under "5.50".
    r.taux["20.00"] = "445712";
    r.taux["5.50"] = "445711";
    r.siren = "123456789";
  }
  // The journal and invoice files are reached through CAISSE and outlive the test object, so they
  // are closed before the base class clears up.
  void TearDown() override {
    CAISSE::fichier_journal().close();
    CAISSE::ferme_factures_periode();
    DossierJour::TearDown();
  }

  static enr_journal_ventes vente(const std::string& date, const std::string& code, double montant,
                                  const std::string& reference = "", const std::string& libelle = "Article") {
    enr_journal_ventes l = ligne(date, code, montant, reference);
    l.libelle = libelle;
    return l;
  }
  // The type "T" marks the line as a total, and the ticket number is set here, not on the sales,
  // which are therefore written before their total.
  static enr_journal_ventes total(const std::string& date, int32_t numero, const std::string& code, double montant,
                                  const std::string& detail = "", const std::string& libelle = "Total") {
    enr_journal_ventes t = ligne(date, code, montant, "", 1, "", "T");
    t.libelle = libelle;
    t.num_ticket = numero;
    t.detail_reglement = detail;
    return t;
  }
  void journal(const std::vector<enr_journal_ventes>& lignes) {
    // The journal is closed before it is rewritten, so that the next reader opens the new content.
    CAISSE::fichier_journal().close();
    ecrit_journal(g.chemin_donnees, lignes);
  }

  // Debit and credit per account of one entry, in cents.
  static std::map<std::string, std::pair<long long, long long>> comptes(const ecritures_compta::Ecriture& e) {
    std::map<std::string, std::pair<long long, long long>> m;
    // Negative amounts go to the debit as positive figures. An account may have both sides filled.
    for (const auto& l : e.lignes) (l.montant < 0 ? m[l.compte].first : m[l.compte].second) += std::llabs(l.montant);
    return m;
  }
  static long long solde(const ecritures_compta::Ecriture& e) {
    long long s = 0;
    for (const auto& l : e.lignes) s += l.montant;
    return s;
  }
};
