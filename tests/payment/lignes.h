// Ticket lines written as the sale entry writes them, and a data folder with its parameter file,
// a fixed clock and the integrity secret, for the journal and validation tests.
#pragma once

#include <string>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/support/tempdir.h"

namespace lignes {

// Label on 20, sign, amount right-aligned on 8, a blank, the code.
inline std::string colonnes(const std::string& libelle, const std::string& signe, const std::string& montant,
                            const std::string& code) {
  return txt::pad_right(libelle, 20) + signe + txt::pad_left(montant, 8) + " " + code;
}
// An item line of 100 characters: columns, 10 blanks, "#U", " #Q", " #R" and the reference.
inline std::string article(const std::string& libelle, const std::string& montant, const std::string& famille,
                           const std::string& reference, const std::string& suite = "") {
  return txt::pad_right(colonnes(libelle, "+", montant, famille) + std::string(10, ' ') + "#U" + montant +
                            " #Q1.00 #R" + txt::pad_right(reference, 15) + "   ",
                        100) + suite;
}
inline std::string separateur() { return std::string(22, ' ') + std::string(10, '-') + std::string(9, ' '); }
inline std::string total(const std::string& montant, const std::string& code) {
  return txt::pad_right(colonnes("Total à règler", "+", montant, code), 100) + std::string(9, ' ');
}

// Record r (from 1) of a file read whole, and a text field of a record.
inline std::string enr(const std::string& fichier, long r, int taille) {
  return fichier.substr((r - 1) * taille, taille);
}
inline std::string texte(const std::string& octets, int offset, int largeur) {
  return cp1252::decode(octets.substr(offset, largeur));
}

struct Dossier {
  testsupport::TempDir donnees, programme;
  std::vector<std::string> avertissements;
  explicit Dossier(dates::DateTime quand = {{2026, 3, 15}, 14, 5, 0}) {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.utilisateur_fichier = 3;
    g.utilisateur_courant = 3;
    g.num_poste = 0;
    g.tab_taux_tva[0] = 5.5;
    g.tab_taux_tva[1] = 20;
    regle_heure(quand);
    CAIS_INI::ferme_parametres();
    CAIS_INI::ouvre_parametres();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    Modclclry::regle_avertissement([this](const std::string& m) { avertissements.push_back(m); });
    Modclclry::prepare_cle(true);
  }
  ~Dossier() {
    CAIS_INI::ferme_parametres();
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    Modclclry::regle_avertissement(nullptr);
    dates::set_clock(nullptr);
  }
  static void regle_heure(dates::DateTime quand) {
    dates::set_clock([quand] { return quand; });
  }
  std::string fichier(const std::string& nom) const { return donnees.file(nom); }
};

}  // namespace lignes
