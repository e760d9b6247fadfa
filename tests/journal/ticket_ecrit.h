// Test fixture shared by the journal and integrity tests: a data folder with its parameter file
// and a fixed clock, and a ticket written through the journal's span as the validation does.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "tests/support/tempdir.h"

namespace testjournal {

struct Dossier {
  testsupport::TempDir donnees;
  testsupport::TempDir programme;
  std::vector<std::string> avertissements;

  Dossier() {
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.num_poste = 3;
    g.utilisateur_fichier = 2;
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 14, 7, 9}; });
    CAIS_INI::ouvre_parametres();
    Modclclry::regle_avertissement([this](const std::string& m) { avertissements.push_back(m); });
    // The protected store comes with the folder, before any line, as at a first run: beside lines
    // a missing store is lost, not new.
    Modclclry::ouvre_magasin_cache();
    Modclclry::ferme_journal();
  }
  ~Dossier() {
    CAIS_INI::ferme_parametres();
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    Modclclry::regle_avertissement(nullptr);
    dates::set_clock(nullptr);
  }
  std::string fichier(const std::string& nom) const { return donnees.file(nom); }
};

// Puts the data folder back as it stands now: the files made since removed, the others rewritten
// (the preparation of each run of a stopped piece of work).
inline std::function<void()> remet_le_dossier(const Dossier& d) {
  auto neuf = std::make_shared<std::map<std::string, std::string>>();
  for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
    (*neuf)[e.path().filename().string()] = testsupport::read_all(e.path().string());
  return [&d, neuf] {
    for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
      if (!neuf->count(e.path().filename().string())) std::filesystem::remove(e.path());
    for (const auto& [nom, octets] : *neuf) testsupport::write_all(d.fichier(nom), octets);
  };
}

// A line of ticket `numero` as the validation writes it on 05-03-2024 at 14:07 for post 3: an
// article "L" (code "A") or a total "T" (paid "ESP").
inline enr_journal_ventes ligne_ticket(int32_t numero, const std::string& libelle, const char* type, double montant) {
  enr_journal_ventes l;
  l.date = "05-03-2024";
  l.heure = "14:07";
  l.libelle = libelle;
  l.type = type;
  l.code = std::string(type) == "L" ? "A" : "ESP";
  l.montant = montant;
  l.num_ticket = numero;
  l.marques = "0203:000000:";
  return l;
}

// A ticket: `articles` as "L" lines, then one total line "T"; each sealed as the till does.
// Returns the line numbers written, empty on failure.
inline std::vector<long> ecrit_ticket(int32_t numero, const std::vector<std::string>& articles,
                                      const std::string& total = "Total à règler") {
  std::vector<long> lignes;
  CAISSE::EcritureJournal span;
  if (!span.ok()) return {};
  auto ecrit = [&](const std::string& libelle, const char* type, double montant) {
    long n = span.reserve_ligne();
    const enr_journal_ventes l = ligne_ticket(numero, libelle, type, montant);
    if (!span.ecrit_ligne(n, l)) return false;
    CAISSE::vide_complement();
    g.enr_csis.sceau = Modclclry::sceau_ligne(l, g.enr_csis, n);
    if (!span.ecrit_complement(n, g.enr_csis)) return false;
    lignes.push_back(n);
    return true;
  };
  double somme = 0;
  for (const auto& a : articles) {
    if (!ecrit(a, "L", 2.5)) return {};
    somme += 2.5;
  }
  if (!ecrit(total, "T", somme)) return {};
  if (!span.termine()) return {};
  return lignes;
}

}  // namespace testjournal
