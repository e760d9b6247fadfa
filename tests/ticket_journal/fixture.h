// The recorded tickets' fixture: the reports' fixture with no closed day, a customer file, readers
// of the journal, its extension, the payment annex and the events of the protected journal.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/stores/CAIS_INI.h"
#include "tests/documents/rapports_fixture.h"
#include "tests/support/evenements.h"

class TicketsTest : public RapportsTest {
 protected:
  void SetUp() override {
    RapportsTest::SetUp();
    CAIS_INI::ecrit_parametre(5, "");
    g.texte_derniere_cloture.clear();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
  }

  // Ticket `numero` of `jour`: a sale line of 20.00 and its total line paid by `code`.
  static std::vector<LigneJournal> ticket(int32_t numero, const std::string& jour, const std::string& code,
                                          double montant = 20.00, const std::string& detail = "") {
    return {le(vente(numero, "Pain", "A", montant), jour), le(total(numero, code, montant, detail), jour)};
  }

  // Customer card n with its name, town and the balance in characters 1-10 of its account zone.
  static void client(int32_t n, const std::string& nom, const std::string& ville, const std::string& solde = "") {
    recfile::File& fichier = GES_CLI::fichier_clients();
    enr_fiche fiche;
    fiche.code = txt::zeros(n, 4);
    fiche.nom = nom;
    fiche.adresse_3 = ville;
    fiche.zone_compte = std::string(126, ' ');
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::solde, solde);
    ASSERT_TRUE(fiche.write(fichier, n + 1));
    enr_fiche tete = enr_fiche::read(fichier, 1);
    if (tete.nb_fiches < n) tete.nb_fiches = n;
    ASSERT_TRUE(tete.write(fichier, 1));
  }

  static enr_journal_ventes ligne(long n) {
    CAISSE::ouvre_journal();
    return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1);
  }
  static enr_journal_ventes_ext complement(long n) {
    CAISSE::ouvre_journal();
    return enr_journal_ventes_ext::read(CAISSE::fichier_complement(), n + 1);
  }
  static long lignes_journal() {
    CAISSE::ouvre_journal();
    return CAISSE::nombre_lignes_journal();
  }
  // Entries of the payment annex (count of record 1).
  long entrees_annexe() {
    const std::string f = testsupport::read_all(data.file(mm_ficajo::nom_annexe_reglements));
    return f.size() < 256 ? 0 : recfile::get_i32(f.substr(0, 256), mm_ficajo::offset_nombre);
  }
  // The events of the protected journal with code `code`: code + message, without the stamp.
  static std::vector<std::string> evenements(const std::string& code) {
    std::vector<std::string> out;
    for (const std::string& m : testsupport::messages_evenements(code)) out.push_back(code + m);
    return out;
  }
};
