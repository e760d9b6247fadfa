/*
 * Moves a till's files between its own folders and a removable medium, or takes them from another
 * data folder. The copy writes file by file and counts failures. Restore and import share a
 * stricter path: they list source and target pairs, stage each source beside its target with
 * `met_en_attente`, then let `remplace` swap the staged files in and undo earlier swaps when one
 * fails. Staging has to finish before the first swap, so that a read error leaves the old files in
 * place. The folders in use come from the global `g`.
 */
#include "settings/imports/transfert_caisse.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "platform/sys/sys.h"

namespace transfert_caisse {

namespace fs = std::filesystem;

namespace {

// Kept in capitals because `nom_programme` looks for them in the upper-cased name; a lower-case
// mark added here would never match.
constexpr const char* kMarquesTransfert[] = {".DLL", ".EXE", ".OCX", ".PDF", ".TLB", ".INF"};
// A subfolder of each target folder, so that staged file and target share a file system, which
// rename needs. Being a directory, it is also passed over by `fichier_de_caisse`.
constexpr const char* kAttenteTransfert = ".transfert_en_cours";

struct TailleEnregistrement {
  const char* nom;
  long taille;
};
// Record files of the suite whose record size is fixed: a file of another size is damaged.
constexpr TailleEnregistrement kTaillesTransfert[] = {{gesart::nom_articles, 256}, {gesart::nom_articles_ext, 512}};

// Compares the folders themselves, not their spelling, so a link or a relative path to the same
// folder matches. An error, such as a path that does not exist, counts as different.
bool meme_dossier(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// A data folder nested inside the program folder still counts as apart: the copy of the program
// folder takes regular files only and does not descend, so the data needs its own pass.
bool donnees_a_part() { return !g.chemin_donnees.empty() && !meme_dossier(g.chemin_donnees, g.chemin_programme); }

// An executable by its content (a program or a script): a removable medium often marks every
// file executable, so the permission bits do not tell.
bool executable(const fs::path& f) {
  // A file that cannot be opened yields zero bytes and so is not called executable; the copy then
  // fails on it and reports it, instead of it vanishing from the list.
  std::ifstream in(f, std::ios::binary);
  char debut[4] = {};
  in.read(debut, 4);
  // The literal is split after `\x7f` because E is a hexadecimal digit and would otherwise be read
  // as part of the escape. The byte counts keep a file shorter than its signature from matching.
  return (in.gcount() >= 4 && std::string(debut, 4) == "\x7f" "ELF") || (in.gcount() >= 2 && debut[0] == '#' && debut[1] == '!');
}

// A file the copy writes: regular, not hidden, no program mark, not executable.
bool fichier_de_caisse(const fs::directory_entry& e) {
  std::error_code ec;
  const std::string nom = e.path().filename().string();
  if (!e.is_regular_file(ec) || nom.empty() || nom[0] == '.' || nom_programme(nom)) return false;
  return !executable(e.path());
}

// Sorted without regard to case because directory iteration has no defined order; the result lines
// follow this order.
std::vector<fs::path> fichiers(const std::string& dossier, std::error_code& ec) {
  std::vector<fs::path> v;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (fichier_de_caisse(e)) v.push_back(e.path());
  std::sort(v.begin(), v.end(), [](const fs::path& a, const fs::path& b) {
    return txt::ucase(a.filename().string()) < txt::ucase(b.filename().string());
  });
  return v;
}

// A failed file gets its line and raises `erreurs`, but the loop goes on to the next one.
// `apres_fichier` sees the running totals after each file, failed ones included.
void copie_dossier(const std::string& source, const fs::path& cible, Bilan& b,
                   const std::function<void(const Bilan&)>& apres_fichier) {
  std::error_code ec;
  for (const fs::path& f : fichiers(source, ec)) {
    std::error_code e;
    // A link left on the medium is replaced, never written through.
    if (fs::is_symlink(fs::symlink_status(cible / f.filename(), e))) fs::remove(cible / f.filename(), e);
    e.clear();
    const bool ok = fs::copy_file(f, cible / f.filename(), fs::copy_options::overwrite_existing, e) && !e;
    b.lignes.push_back(ligne_resultat(f.filename().string(), ok));
    if (!ok) ++b.erreurs;
    if (apres_fichier) apres_fichier(b);
  }
}

// Each (source, target folder) pair read into a staging folder beside its target; false with the
// staging removed when one cannot be read.
struct Place {
  fs::path source, cible;  // the file, and its final path
};
// Stages all sources or none. Nothing at a final path is touched here, so on failure removing the
// staging folders is the whole undo.
bool met_en_attente(const std::vector<Place>& places, std::string& erreur) {
  for (const Place& p : places) {
    std::error_code ec;
    const fs::path attente = p.cible.parent_path() / kAttenteTransfert;
    fs::create_directories(attente, ec);
    if (!fs::copy_file(p.source, attente / p.cible.filename(), fs::copy_options::overwrite_existing, ec) || ec) {
      // The message is built before the clean-up below, which reuses `ec` and would overwrite the
      // reason.
      erreur = "Le fichier " + p.source.filename().string() + " n'a pas pu être copié (" + ec.message() +
               ") : aucun fichier n'a été remplacé.";
      for (const Place& q : places) fs::remove_all(q.cible.parent_path() / kAttenteTransfert, ec);
      return false;
    }
  }
  return true;
}
// The staged files swapped into place, each with the file it replaces (namesakes in another case
// set aside), after all were forced to disk. When one swap fails, those done are swapped back and
// the namesakes put back: the folders are then as they were. The staging goes in both cases.
struct Echange {
  fs::path cible, attente;
  bool remplace = false;                          // an old file now lies at `attente`
  std::vector<std::pair<fs::path, fs::path>> mis_de_cote;  // (its place, where it lies)
};
// Undoes the swaps last first. Where an old file was replaced, a second exchange brings it back;
// where the place was empty, the new file returns to the staging folder and the place is empty
// again. The namesakes set aside follow. It relies on the staging folders still being there.
void annule(std::vector<Echange>& faits) {
  for (auto it = faits.rbegin(); it != faits.rend(); ++it) {
    if (it->remplace)
      ::renameat2(AT_FDCWD, it->attente.c_str(), AT_FDCWD, it->cible.c_str(), RENAME_EXCHANGE);
    else
      ::rename(it->cible.c_str(), it->attente.c_str());
    for (const auto& [place, cote] : it->mis_de_cote) ::rename(cote.c_str(), place.c_str());
  }
}
// With `tout`, flushes the whole file system holding the folder, file contents included; without
// it, only the folder's own entries, which is what a rename changes. A folder that cannot be
// opened is skipped silently.
void force_sur_disque(const fs::path& dossier, bool tout) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (tout) ::syncfs(fd); else ::fsync(fd);
  ::close(fd);
}
// Expects `met_en_attente` to have succeeded for the same list. `b` may be null, as in the import,
// and receives its lines only once every swap has worked.
bool remplace(const std::vector<Place>& places, Bilan* b, std::string& erreur) {
  // Contents go to disk before any rename, otherwise a power cut could leave a final name pointing
  // at data never written.
  for (const Place& p : places) force_sur_disque(p.cible.parent_path() / kAttenteTransfert, true);
  std::vector<Echange> faits;
  bool ok = true;
  for (const Place& p : places) {
    const fs::path dossier = p.cible.parent_path();
    const std::string nom = p.cible.filename().string();
    Echange f{p.cible, dossier / kAttenteTransfert / nom, false, {}};
    std::error_code ec;
    // A namesake in another case goes aside, so that one file stays under the new name.
    const fs::path cote = dossier / kAttenteTransfert / ".anciens";
    for (const auto& e : fs::directory_iterator(dossier, ec)) {
      const std::string autre = e.path().filename().string();
      std::error_code ignore;
      if (autre == nom || !txt::iequals(autre, nom) || !fs::is_regular_file(e.symlink_status(ignore))) continue;
      fs::create_directories(cote, ignore);
      // The prefix is the number of swaps already done, which keeps names from different swaps
      // distinct: for the third file, `NOTES.TXT` is set aside as `2-NOTES.TXT` when `notes.txt`
      // arrives.
      const fs::path ou = cote / (std::to_string(faits.size()) + "-" + autre);
      if (::rename(e.path().c_str(), ou.c_str()) != 0) ok = false;
      else f.mis_de_cote.push_back({e.path(), ou});
    }
    // The status is taken without following links, so a link at the target, like a directory, is
    // not a regular file and makes the whole replacement fail.
    const auto etat = fs::symlink_status(p.cible, ec);
    if (ok && fs::exists(etat)) {
      f.remplace = true;
      ok = fs::is_regular_file(etat) &&
           ::renameat2(AT_FDCWD, f.attente.c_str(), AT_FDCWD, f.cible.c_str(), RENAME_EXCHANGE) == 0;
    } else if (ok) {
      ok = ::rename(f.attente.c_str(), f.cible.c_str()) == 0;
    }
    if (!ok) {
      f.remplace = false;
      // The current file is not yet in `faits`, so `annule` does not know it; its namesakes are
      // put back here first.
      for (const auto& [place, ou] : f.mis_de_cote) ::rename(ou.c_str(), place.c_str());
      annule(faits);
      erreur = "Le fichier " + nom + " n'a pas pu être remplacé : aucun fichier n'a été remplacé.";
      break;
    }
    faits.push_back(f);
  }
  std::error_code ec;
  // Runs after success and after an undo alike. After a success the staging folders hold the
  // replaced files, so this is where the old versions are finally deleted.
  for (const Place& p : places) {
    force_sur_disque(p.cible.parent_path(), false);
    fs::remove_all(p.cible.parent_path() / kAttenteTransfert, ec);
  }
  if (ok && b)
    for (const Place& p : places) b->lignes.push_back(ligne_resultat(p.cible.filename().string(), true));
  return ok;
}

}  // namespace

// The mark may stand anywhere, not just at the end: `notes.pdf.txt` is refused for `.PDF`, and
// `lettre.information` for `.INF`.
bool nom_programme(const std::string& nom) {
  const std::string n = txt::ucase(nom);
  return std::any_of(std::begin(kMarquesTransfert), std::end(kMarquesTransfert),
                     [&n](const char* m) { return n.find(m) != std::string::npos; });
}

// Compares device numbers, so another partition of the same physical disk counts as a different
// disk. A `racine` that cannot be read gives false and is left to the callers' later checks.
bool disque_programme(const std::string& racine) {
  struct stat a {}, b {};
  if (stat(racine.c_str(), &a) != 0 || stat(g.chemin_programme.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev;
}

// The fixed width lines up the results: a 9-character name gets 21 characters of padding, a
// 42-character one keeps its first 30.
std::string ligne_resultat(const std::string& nom, bool ok) {
  return txt::left(txt::pad_right(nom, 30), 30) + (ok ? " - OK" : " - Problème");
}

bool copie_sur_cle(const std::string& racine, Bilan& b, std::string& erreur,
                   const std::function<void(const Bilan&)>& apres_fichier) {
  b = Bilan{};
  if (disque_programme(racine)) {
    erreur = "Transfert impossible sur le disque C:";
    return false;
  }
  const std::string essai = (fs::path(racine) / "test.txt").string();
  std::error_code ec;
  // The probe must be both written and deleted; `fs::remove` also returns false when it finds
  // nothing to delete.
  if (!sys::write_file_synced(essai, "test\r\n") || !fs::remove(essai, ec)) {
    erreur = "Impossible d'écrire sur la clé  !";
    return false;
  }
  const fs::path cle = fs::path(racine) / dossier_cle;
  // The folders written are real folders of the medium, not links to elsewhere.
  for (const fs::path& d : {cle, cle / sous_dossier_donnees}) {
    const auto etat = fs::symlink_status(d, ec);
    if (fs::exists(etat) && !fs::is_directory(etat)) {
      erreur = "Le dossier " + std::string(dossier_cle) + " de la clé n'est pas un dossier : rien n'a été copié.";
      return false;
    }
  }
  fs::create_directories(cle, ec);
  copie_dossier(g.chemin_programme, cle, b, apres_fichier);
  if (donnees_a_part()) {
    fs::create_directories(cle / sous_dossier_donnees, ec);
    copie_dossier(g.chemin_donnees, cle / sous_dossier_donnees, b, apres_fichier);
  }
  // True means the copy ran, not that each file arrived; the caller has to read `b.erreurs` for
  // that.
  return true;
}

bool restaure_de_cle(const std::string& racine, Bilan& b, std::string& erreur) {
  b = Bilan{};
  if (disque_programme(racine)) {
    erreur = "Transfert impossible à partir du disque C:";
    return false;
  }
  const fs::path cle = fs::path(racine) / dossier_cle;
  std::vector<Place> places;
  auto lit = [&](const fs::path& dossier, const std::string& cible, bool racine_cle) {
    std::error_code ec;
    std::vector<Place> lus;
    for (const auto& e : fs::directory_iterator(dossier, ec)) {
      const std::string nom = e.path().filename().string();
      // The data subfolder is expected at the root of the key and is read in its own pass; any
      // other folder falls to the test below and stops the restore.
      if (racine_cle && nom == sous_dossier_donnees && e.is_directory(ec)) continue;
      if (!fichier_de_caisse(e)) {
        erreur = "« " + nom + " » de la clé n'est pas un fichier de la caisse : rien n'a été restauré.";
        return false;
      }
      lus.push_back({e.path(), fs::path(cible) / nom});
    }
    // In the order of the folder's list, as the copy wrote them.
    std::sort(lus.begin(), lus.end(), [](const Place& a, const Place& c) {
      return txt::ucase(a.source.filename().string()) < txt::ucase(c.source.filename().string());
    });
    places.insert(places.end(), lus.begin(), lus.end());
    if (ec) {
      erreur = "Impossible de lire la clé  !";
      return false;
    }
    return true;
  };
  std::error_code ec;
  if (!fs::is_directory(cle, ec)) {
    erreur = "Le dossier " + std::string(dossier_cle) + " est absent de la clé : rien n'a été restauré.";
    return false;
  }
  // The program part has to be read before the data part, because the duplicate removal below
  // keeps the later entry.
  if (!lit(cle, g.chemin_programme, true)) return false;
  if (fs::is_directory(cle / sous_dossier_donnees, ec) &&
      !lit(cle / sous_dossier_donnees, donnees_a_part() ? g.chemin_donnees : g.chemin_programme, false))
    return false;
  // With the data folder inside the program folder here, a name in both parts of the key is
  // restored once, from the data part.
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = i + 1; j < places.size(); ++j)
      if (places[j].cible == places[i].cible) {
        // The index steps back so the entry that slides into this slot is examined too. For
        // targets a, b, a, the first a goes, `i` wraps below zero and returns to 0 with the loop's
        // increment, and b, a remain.
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(i--));
        break;
      }
  if (places.empty()) {
    erreur = "Le dossier " + std::string(dossier_cle) + " de la clé est vide : rien n'a été restauré.";
    return false;
  }
  if (!met_en_attente(places, erreur)) return false;
  return remplace(places, &b, erreur);
}

// The folders in use are refused first, since importing from the data folder would make source and
// target the same files.
bool dossier_compatible(const std::string& dossier) {
  std::error_code ec;
  if (dossier.empty() || meme_dossier(dossier, g.chemin_programme) || meme_dossier(dossier, g.chemin_donnees))
    return false;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (txt::iequals(e.path().filename().string(), marqueur_donnees) && e.is_regular_file(ec)) return true;
  return false;
}

bool importe_dossier(const std::string& dossier, std::string& erreur) {
  std::error_code ec;
  std::vector<Place> places;
  for (const auto& e : fs::directory_iterator(dossier, ec)) {
    const std::string nom = e.path().filename().string();
    const std::string ext = txt::lcase(e.path().extension().string());
    std::error_code ignore;
    // The marker stays behind, so the data folder keeps its own.
    if (!e.is_regular_file(ignore) || !txt::starts_with(ext, ".w") || txt::iequals(nom, marqueur_donnees)) continue;
    for (const TailleEnregistrement& t : kTaillesTransfert) {
      const auto taille = e.file_size(ignore);
      // For 256-byte records, 2560 bytes are 10 records and pass, while 2600 leave 40 over and
      // stop the import before anything is staged.
      if (txt::iequals(nom, t.nom) && taille % static_cast<uintmax_t>(t.taille) != 0) {
        erreur = "Le fichier " + nom + " du dossier choisi est endommagé (" + std::to_string(taille) +
                 " octets, pas un nombre entier de fiches) : aucun fichier n'a été remplacé.";
        return false;
      }
    }
    places.push_back({e.path(), fs::path(g.chemin_donnees) / txt::lcase(nom)});
  }
  if (ec) {
    erreur = "Le dossier " + dossier + " n'a pas pu être lu : aucun fichier n'a été remplacé.";
    return false;
  }
  if (!met_en_attente(places, erreur)) return false;
  return remplace(places, nullptr, erreur);
}

}  // namespace transfert_caisse
