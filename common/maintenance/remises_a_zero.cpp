#include "common/maintenance/remises_a_zero.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/closures/CAISSE_clotures.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"

namespace remises_a_zero {

namespace {

namespace fs = std::filesystem;

constexpr int kCompteClientsRaz = rec::offset_of(&enr_fiche::nb_fiches);

// Blanks the characters of `c` of the text field `zone` of the record image `octets`, in place
// (one byte a character on disk, so no other byte moves).
template <class R>
void blanc_raz(std::string& octets, std::string R::*zone, sous_champ c) {
  const auto debut = static_cast<size_t>(rec::offset_of(zone) + c.debut - 1);
  octets.replace(debut, static_cast<size_t>(c.longueur), static_cast<size_t>(c.longueur), ' ');
}

// The characters `premier` to the end of `dernier` (sub-fields of one zone, in order), as one span.
constexpr sous_champ de_a(sous_champ premier, sous_champ dernier) {
  return {premier.debut, dernier.debut + dernier.longueur - premier.debut};
}

bool garde_raz(const std::string& nom, const std::vector<std::string>& gardes) {
  return std::any_of(gardes.begin(), gardes.end(), [&](const std::string& m) { return recfile::matches_pattern(nom, m); });
}

}  // namespace

bool copie_fichier(const std::string& source, const std::string& cible, std::string& erreur) {
  recfile::note_lecture(source);
  std::ifstream in(recfile::resolve(source), std::ios::binary);
  std::string octets;
  if (in) octets.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    erreur = "Lecture impossible de " + fs::path(source).filename().string() + ".";
    return false;
  }
  if (!sys::write_file_synced(recfile::resolve(cible), octets)) {
    erreur = "Copie impossible dans " + fs::path(cible).filename().string() + " : " + sys::error();
    return false;
  }
  return true;
}

std::vector<std::string> liste(const std::string& dossier, const std::vector<std::string>& motifs) {
  std::vector<sys::FolderEntry> entrees;
  std::vector<std::string> noms;
  if (!sys::list_folder(dossier.empty() ? "." : dossier, entrees)) return noms;
  for (const auto& e : entrees) {
    if (e.folder) continue;
    if (std::any_of(motifs.begin(), motifs.end(), [&](const std::string& m) { return recfile::matches_pattern(e.name, m); }))
      noms.push_back(e.name);
  }
  return noms;
}

std::string supprime(const std::string& dossier, const std::vector<std::string>& motifs,
                     const std::vector<std::string>& gardes) {
  std::string refus;
  for (const std::string& nom : liste(dossier, motifs)) {
    if (garde_raz(nom, gardes)) continue;
    std::error_code ec;
    fs::remove(recfile::join(dossier.empty() ? "." : dossier, nom), ec);
    if (ec && ec != std::errc::no_such_file_or_directory) refus += (refus.empty() ? "" : " ") + nom;
  }
  return refus;
}

std::string supprime_donnees(const std::vector<std::string>& motifs, const std::vector<std::string>& gardes) {
  return supprime(g.chemin_donnees, motifs, gardes);
}

std::vector<std::string> fichiers_touches_rapides() {
  std::vector<std::string> v;
  for (char l = 'a'; l <= 't'; ++l) v.push_back(std::string("w_cai") + l + "48.wdo");
  return v;
}

namespace {

// Items 1 to the count of record 1 (at `offset_compte`), each changed by `change` and written
// back under the file's lock; the items written, -1 with `erreur` when one could not be.
long reecrit_chaque_raz(recfile::File& f, int offset_compte, const std::string& nom,
                        const std::function<void(std::string&)>& change, std::string& erreur) {
  const long n = recfile::get_i32(f.read(1), offset_compte);
  long ecrits = 0;
  for (long k = 1; k <= n && k + 1 <= f.count(); ++k) {
    auto verrou = f.lock();
    if (!verrou.owns()) {
      erreur = "Le fichier " + nom + " est occupé par un autre poste.";
      return -1;
    }
    std::string octets = f.read(k + 1);
    change(octets);
    if (!f.write(k + 1, octets)) {
      erreur = "Erreur d'écriture du fichier " + nom + " : " + f.error();
      return -1;
    }
    ++ecrits;
  }
  if (!f.flush()) {
    erreur = "Erreur d'écriture du fichier " + nom + " : " + f.error();
    return -1;
  }
  return ecrits;
}

}  // namespace

long purge_zones_articles(std::string& erreur) {
  if (!gesart::ouvre_fichier_articles()) {
    erreur = "Ouverture impossible du fichier articles.";
    return -1;
  }
  return reecrit_chaque_raz(
      gesart::fichier_articles(), gesart::offset_nb_articles, "articles",
      [](std::string& octets) {
        for (float enr_article::*cumul :
             {&enr_article::stock, &enr_article::cumul_entrees, &enr_article::cumul_sorties})
          rec::put(octets, cumul, 0.0f);
        rec::put(octets, &enr_article::date_entree, std::string());
        rec::put(octets, &enr_article::date_sortie, std::string());
        blanc_raz(octets, &enr_article::zone_infos, de_a(infos_article::inv_quantite, infos_article::inv_date));
      },
      erreur);
}

long purge_zones_clients(std::string& erreur) {
  if (!GES_CLI::ouvre_clients()) {
    erreur = "Ouverture impossible du fichier clients.";
    return -1;
  }
  return reecrit_chaque_raz(
      GES_CLI::fichier_clients(), kCompteClientsRaz, "clients",
      [](std::string& octets) {
        blanc_raz(octets, &enr_fiche::zone_compte, de_a(compte_fiche::solde, compte_fiche::cumul_fidelite));
        blanc_raz(octets, &enr_fiche::zone_compte, compte_fiche::points_client);
        blanc_raz(octets, &enr_fiche::zone_longue, longue_fiche::compteur_visites);
      },
      erreur);
}

std::pair<std::string, std::string> noms_copies_purge(long jour) {
  const std::string d = txt::zeros(jour, 5);
  for (int k = 1;; ++k) {
    const std::string suite = k == 1 ? "" : "_" + std::to_string(k);
    std::pair<std::string, std::string> noms{"W_a" + d + "a" + suite + ".wza", "W_b" + d + "b" + suite + ".wza"};
    std::error_code e1, e2;
    if (!fs::exists(recfile::resolve(fichier_donnees(noms.first)), e1) &&
        !fs::exists(recfile::resolve(fichier_donnees(noms.second)), e2))
      return noms;
  }
}

bool retire_journal(const std::pair<std::string, std::string>& copies, std::string& erreur) {
  CAISSE::EcritureJournal span;
  if (!span.ok() || !span.ferme_anneau()) {
    erreur = span.erreur();
    return false;
  }
  const std::string journal = recfile::resolve(fichier_donnees(CAISSE::nom_journal));
  const std::string complement = recfile::resolve(fichier_donnees(CAISSE::nom_complement));
  if (!copie_fichier(journal, fichier_donnees(copies.first), erreur) ||
      !copie_fichier(complement, fichier_donnees(copies.second), erreur))
    return false;
  for (const std::string& chemin : {journal, complement}) {
    std::error_code ec;
    fs::remove(chemin, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      erreur = "Le fichier " + fs::path(chemin).filename().string() + " n'a pas pu être effacé : " + ec.message();
      return false;
    }
  }
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  Modclclry::oublie_lignes();
  return true;
}

bool cloture_mensuelle_enregistree() {
  if (!txt::trim(CAIS_INI::lit_parametre(CAISSE::p_dernier_mois_clos)).empty()) return true;
  const sys::FileInfo info = sys::file_info(recfile::resolve(fichier_donnees(Modclclry::nom_journal_mensuel)));
  return info.exists && info.size >= static_cast<uint64_t>(Modclclry::longueur_entree);
}

}  // namespace remises_a_zero
