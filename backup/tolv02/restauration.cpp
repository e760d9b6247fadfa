#include "backup/tolv02/restauration.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include "backup/zip/clsZip.h"
#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/files.h"

namespace restauration {

namespace {

constexpr const char* kMoisRestauration[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                             "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

std::string sans_barre_finale(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

// Copies the tree `de` into the existing folder `vers`: files with their dates and modes,
// folders, links as links.
bool copie_arbre(const std::filesystem::path& de, const std::filesystem::path& vers) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(de, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    const std::filesystem::path cible = vers / std::filesystem::relative(it->path(), de, ec);
    const auto etat = it->symlink_status(ec);
    if (std::filesystem::is_symlink(etat)) {
      std::filesystem::copy_symlink(it->path(), cible, ec);
    } else if (std::filesystem::is_directory(etat)) {
      std::filesystem::create_directory(cible, ec);
    } else if (std::filesystem::is_regular_file(etat)) {
      std::filesystem::copy_file(it->path(), cible, ec);
      if (!ec) std::filesystem::last_write_time(cible, std::filesystem::last_write_time(it->path()), ec);
    }
    if (ec) return false;
  }
  return !ec;
}

using ModesFichiers = std::map<std::filesystem::path, std::filesystem::perms>;

// The modes of the regular files of a tree, so that a file the archive replaces keeps its own
// (the folder's secret stays its owner's alone).
ModesFichiers modes_fichiers(const std::filesystem::path& d) {
  ModesFichiers r;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(d, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    const auto etat = it->symlink_status(ec);
    if (!ec && std::filesystem::is_regular_file(etat)) r[it->path()] = etat.permissions();
  }
  return r;
}

// Every regular file of the restored tree takes the mode the file of that name had before (its
// own when new), never open to the machine's other users: the folder holds the shop's secrets.
bool pose_modes(const std::filesystem::path& d, const ModesFichiers& avant) {
  using std::filesystem::perms;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(d, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    const auto etat = it->symlink_status(ec);
    if (ec || !std::filesystem::is_regular_file(etat)) continue;
    const auto ancien = avant.find(it->path());
    const perms voulu = (ancien != avant.end() ? ancien->second : etat.permissions()) & ~perms::others_all;
    if (voulu != etat.permissions()) std::filesystem::permissions(it->path(), voulu, ec);
    if (ec) return false;
  }
  return !ec;
}

void force_dossier(const std::string& d) {
  const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Demande lit_demande(const std::string& dossier_programme) {
  Demande d;
  std::ifstream f(recfile::resolve(recfile::join(dossier_programme, nom_demande)), std::ios::binary);
  std::string ligne;
  size_t n = 0;
  while (n < 4 && std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    d.lignes[n++] = cp1252::utf8_or_decode(ligne);
  }
  d.complete = n == 4;
  return d;
}

std::string libelle_archive(const std::string& nom) {
  const std::string debut = txt::lcase(txt::left(nom, 8));
  if (debut == "qzichier") return nom;
  if (txt::left(debut, 7) != "qzisav-") return {};
  const std::string s = txt::mid(nom, 8);
  const int mois = static_cast<int>(txt::val(txt::mid(s, 3, 2)));
  const std::string nom_mois = mois >= 1 && mois <= 12 ? kMoisRestauration[mois - 1] : txt::mid(s, 3, 2);
  return "Sauvegarde du " + txt::mid(s, 5, 2) + " " + nom_mois + " 20" + txt::mid(s, 1, 2) + " à " +
         txt::mid(s, 7, 2) + "H" + txt::mid(s, 9, 2);
}

std::vector<std::string> liste_archives(const std::string& dossier) {
  std::vector<std::string> items;
  std::vector<sys::FolderEntry> entrees;
  sys::list_folder(dossier, entrees);
  // A file list sorts without regard to case: "qzichier" archives before the dated ones.
  std::stable_sort(entrees.begin(), entrees.end(), [](const sys::FolderEntry& a, const sys::FolderEntry& b) {
    return txt::lcase(a.name) < txt::lcase(b.name);
  });
  for (const sys::FolderEntry& e : entrees) {
    if (e.folder || !recfile::matches_pattern(e.name, "qzi*.zip")) continue;
    const std::string libelle = libelle_archive(e.name);
    if (!libelle.empty()) items.push_back(txt::pad_right(libelle, 150) + e.name);
  }
  return items;
}

bool refusee(const std::string& dossier_programme, const std::string& decompression) {
  std::error_code ec;
  const auto programme = std::filesystem::weakly_canonical(txt::trim(dossier_programme), ec);
  const auto cible = std::filesystem::weakly_canonical(txt::trim(decompression), ec);
  const std::filesystem::path p = sans_barre_finale(programme.string()), c = sans_barre_finale(cible.string());
  auto ip = p.begin(), ic = c.begin();
  for (; ip != p.end(); ++ip, ++ic)
    if (ic == c.end() || *ip != *ic) return false;
  return true;
}

bool restaure(clsZip& zip, const std::string& archive, const std::string& dossier_lu, std::string& message) {
  const std::string rien = "Aucune donnée n'a été restaurée : le dossier " + dossier_lu + " est resté tel qu'il était.";
  if (!zip.ZipIsOpen() && !zip.ZipOpen(archive)) {
    message = rien;
    return false;
  }
  const std::filesystem::path dossier = sans_barre_finale(dossier_lu);
  const std::filesystem::path parent = dossier.parent_path();
  const std::string nom = dossier.filename().string();
  const std::filesystem::path travail = parent / ("." + nom + ".restauration-" + std::to_string(::getpid()));
  std::error_code ec;
  std::filesystem::remove_all(travail, ec);
  const bool existe = sys::file_info(dossier.string()).folder;
  if (!std::filesystem::create_directories(travail, ec) || (existe && !copie_arbre(dossier, travail))) {
    std::filesystem::remove_all(travail, ec);
    message = "Impossible de préparer la restauration à côté de " + dossier.string() + ". " + rien;
    return false;
  }
  const auto modes = modes_fichiers(travail);
  if (!zip.ExtractAllFiles(travail.string(), true, true, true) || !pose_modes(travail, modes)) {
    std::filesystem::remove_all(travail, ec);
    message = rien;
    return false;
  }
  // Everything on disk before the swap: a stop then finds the old tree or the new one, whole.
  const int fd = ::open(travail.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool sur_disque = fd >= 0 && ::syncfs(fd) == 0;
  if (fd >= 0) ::close(fd);
  bool echange = false;
  if (sur_disque) {
    echange = existe ? ::renameat2(AT_FDCWD, travail.c_str(), AT_FDCWD, dossier.c_str(), RENAME_EXCHANGE) == 0
                     : ::rename(travail.c_str(), dossier.c_str()) == 0;
  }
  if (!echange) {
    std::filesystem::remove_all(travail, ec);
    message = "Le dossier " + dossier.string() + " n'a pas pu être remplacé. " + rien;
    return false;
  }
  if (existe) {
    const std::time_t t = std::time(nullptr);
    std::tm l{};
    localtime_r(&t, &l);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &l);
    std::filesystem::rename(travail, parent / (nom + ".avant-restauration-" + date), ec);
  }
  force_dossier(parent.string());
  message.clear();
  return true;
}

}  // namespace restauration
