#include "backup/tolv02/restauration.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "backup/zip/clsZip.h"
#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/anneau_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/integrity/protection.h"
#include "common/stores/CAIS_INI.h"
#include "platform/sys/files.h"
#include "platform/sys/modes_prives.h"
#include "platform/sys/sys.h"

namespace restauration {

namespace {

constexpr const char* kMoisRestauration[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                             "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

std::string sans_barre_finale(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

// The files and folders under `dossier`, by their lower-cased path below it: where an archive
// written with lower-cased names puts each entry, and with which mode.
struct Existant {
  std::string chemin;  // relative, as spelt on disk
  mode_t mode = 0;
};
std::map<std::string, Existant> existants(const std::filesystem::path& dossier) {
  std::map<std::string, Existant> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dossier, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    struct stat st{};
    if (::lstat(it->path().c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
    const std::string rel = std::filesystem::relative(it->path(), dossier, ec).string();
    out.emplace(txt::lcase(rel), Existant{rel, st.st_mode & 07777});
  }
  return out;
}

// The files every shop's data folder holds from its first start: an archive without one of them
// is not a whole backup of a data folder (a cut or damaged one), whatever its entries say.
constexpr const char* kFichiersDeToutDossier[] = {CAIS_INI::nom_fichier_parametres, CAISSE::nom_journal,
                                                  CAISSE::nom_complement};

// The archive's entries checked before anything is made: every entry reads back whole, every
// name stays inside the folder, no two paths differ only by case at any level ("Images/a.gif"
// beside "images/b.gif" would make two folders where the programs look for one; two names, one
// would hide the other), and the files of every data folder are there. "" when sound, else what
// is wrong.
std::string defaut_archive(clsZip& zip, const std::string& travail) {
  const std::string abimee = "est endommagée.";
  if (!zip.TestAllFiles() || !zip.TestAllNames(travail)) return abimee;
  std::set<std::string> entrees;
  std::map<std::string, std::string> ecrits;  // every leading path of an entry, lower-cased: as spelt
  for (long i = 1; i <= zip.inFileCount(); ++i) {
    const std::string nom = zip.inFileName(i);
    if (!entrees.insert(txt::lcase(nom)).second) return abimee;
    for (size_t fin = 0; fin != std::string::npos;) {
      fin = nom.find_first_of("/\\", fin + 1);
      const std::string debut = nom.substr(0, fin);
      if (debut.empty()) continue;
      const auto [vu, neuf] = ecrits.emplace(txt::lcase(debut), debut);
      if (!neuf && vu->second != debut) return abimee;
    }
  }
  for (const char* fichier : kFichiersDeToutDossier)
    if (!entrees.count(txt::lcase(fichier)))
      return "est endommagée ou n'est pas une sauvegarde d'un dossier de caisse : il y manque le fichier " +
             std::string(fichier) + ".";
  return {};
}

// The extracted tree takes the old folder's spelling of each name it has without regard to case
// (an archive of lower-cased names then restores over "W_CAI028.WDO", one file), and its modes;
// nothing of it stays open to other users.
bool reprend_noms_et_droits(const std::filesystem::path& travail, const std::map<std::string, Existant>& anciens) {
  std::error_code ec;
  std::vector<std::filesystem::path> chemins;
  for (auto it = std::filesystem::recursive_directory_iterator(travail, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec))
    chemins.push_back(it->path());
  if (ec) return false;
  // Deepest first: a folder is renamed after what it holds.
  std::sort(chemins.begin(), chemins.end(), [](const auto& a, const auto& b) { return a.native() > b.native(); });
  for (const std::filesystem::path& p : chemins) {
    const std::string rel = std::filesystem::relative(p, travail, ec).string();
    const auto a = anciens.find(txt::lcase(rel));
    // Files as the programs create them (the key with the mode of its creation), read and written by
    // the group, never by the machine's other users; a folder keeps its old mode (its set-group-id)
    // without theirs.
    struct stat st{};
    if (::lstat(p.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) continue;
    const bool cle = !S_ISDIR(st.st_mode) && txt::lcase(rel) == txt::lcase(protection::nom_fichier_cle);
    const mode_t voulu = cle                    ? protection::mode_fichier_cle
                         : !S_ISDIR(st.st_mode) ? sys::mode_fichier_cree
                         : a != anciens.end()   ? a->second.mode & ~static_cast<mode_t>(S_IRWXO)
                                                : sys::mode_dossier_cree;
    if ((st.st_mode & 07777) != voulu && ::chmod(p.c_str(), voulu) != 0) return false;
    if (a == anciens.end()) continue;
    const std::string nom = std::filesystem::path(a->second.chemin).filename().string();
    if (nom != p.filename().string() && ::rename(p.c_str(), (p.parent_path() / nom).c_str()) != 0) return false;
  }
  return true;
}

// A data folder read through the programs' own readers (its parameters, its protected store)
// for as long as this lives; the parameter file is opened again for the folder before and after.
class DansDossier {
 public:
  explicit DansDossier(const std::filesystem::path& dossier) : avant_(g.chemin_donnees) {
    CAIS_INI::ferme_parametres();
    g.chemin_donnees = dossier.string() + "/";
  }
  ~DansDossier() {
    CAIS_INI::ferme_parametres();
    g.chemin_donnees = avant_;
  }
  DansDossier(const DansDossier&) = delete;
  DansDossier& operator=(const DansDossier&) = delete;

 private:
  std::string avant_;
};

// What a folder holds of its sales, read without creating or writing anything in it.
struct Ventes {
  bool magasin = false;     // its secret and its protected store are there, whole
  long lignes = 0;          // the journal's count
  long dernier_numero = 0;  // the last document number the store gave
  std::string cloture;      // the last closed date, "dd-mm-yyyy", "" for none
  std::string journal;      // its path, "" when there is none
};

std::string fichier_de(const std::filesystem::path& dossier, const char* nom) {
  return recfile::resolve((dossier / nom).string());
}

bool fichier_present(const std::string& chemin) {
  std::error_code ec;
  return std::filesystem::is_regular_file(chemin, ec);
}

Ventes ventes(const std::filesystem::path& dossier) {
  Ventes v;
  if (const std::string j = fichier_de(dossier, CAISSE::nom_journal); fichier_present(j)) {
    recfile::File journal(j, enr_journal_ventes::size);
    if (journal.is_open()) {
      v.lignes = std::max(0L, static_cast<long>(rec::get(journal.read(1), &enr_journal_ventes::num_ticket)));
      v.journal = j;
    }
  }
  std::string parametre_5;
  if (const std::string p = fichier_de(dossier, CAIS_INI::nom_fichier_parametres); fichier_present(p)) {
    recfile::File parametres(p, enr_parametre::size);
    if (parametres.is_open()) parametre_5 = txt::left(CAIS_INI::lit_texte(parametres, 5), 10);
  }
  std::error_code ec;
  const std::string magasin = fichier_de(dossier, Modclclry::nom_magasin_cache);
  v.magasin = fichier_present(fichier_de(dossier, protection::nom_fichier_cle)) && fichier_present(magasin) &&
              std::filesystem::file_size(magasin, ec) ==
                  static_cast<std::uintmax_t>(Modclclry::places_magasin) * Modclclry::longueur_entree;
  if (v.magasin) {
    const DansDossier dans(dossier);
    v.dernier_numero = Modclclry::dernier_numero_document().value_or(0);
    v.cloture = CAISSE::derniere_cloture();
  } else if (dates::Date d; dates::parse(parametre_5, d)) {
    v.cloture = parametre_5;
  }
  return v;
}

// What the folder set aside holds beyond the restored one: the tickets of the journal's lines the
// restored journal does not reach, a later closure, and the last document number it gave.
struct AuDela {
  long premier = 0, dernier = 0;  // ticket numbers, 0 for none
  std::string cloture;            // a closure date later than the restored folder's, else ""
  long dernier_numero = 0;        // the number the restored folder's numbering goes on after
  bool reprise = false;           // the restored folder's store took it
  bool vide() const { return premier == 0 && cloture.empty(); }
};

AuDela au_dela(const Ventes& ancien, const Ventes& restaure) {
  AuDela a;
  std::string l;
  if (ancien.lignes > restaure.lignes) {
    const recfile::File journal(ancien.journal, enr_journal_ventes::size);
    l = journal.read_records(restaure.lignes + 2, ancien.lignes - restaure.lignes);
  }
  for (size_t o = 0; o + enr_journal_ventes::size <= l.size(); o += enr_journal_ventes::size) {
    const long n = rec::get(std::string_view(l.data() + o, enr_journal_ventes::size), &enr_journal_ventes::num_ticket);
    if (n < 1) continue;
    a.premier = a.premier == 0 ? n : std::min(a.premier, n);
    a.dernier = std::max(a.dernier, n);
  }
  if (!ancien.cloture.empty() && CAISSE::date_aaaammjj(ancien.cloture) > CAISSE::date_aaaammjj(restaure.cloture))
    a.cloture = ancien.cloture;
  a.dernier_numero = std::max(ancien.dernier_numero, a.dernier);
  return a;
}

std::string numero(long n) { return "N° " + txt::zeros(n, 5); }

// "les tickets N° 00036 à 00040 et la clôture Z du 05-03-2024".
std::string ce_qui_reste(const AuDela& a) {
  std::string t;
  if (a.premier == a.dernier && a.premier != 0)
    t = "le ticket " + numero(a.premier);
  else if (a.premier != 0)
    t = "les tickets " + numero(a.premier) + " à " + txt::zeros(a.dernier, 5);
  if (!a.cloture.empty()) t += (t.empty() ? "" : " et ") + std::string("la clôture Z du ") + a.cloture;
  return t;
}

// The restored folder, not yet in place, goes on numbering after the highest number the folder
// set aside gave, and its event journal names what stays in that folder. False when its store
// refuses the write.
bool reprend_numerotation(const std::filesystem::path& travail, const Ventes& restaure, const AuDela& a,
                          const std::string& mis_de_cote) {
  const bool releve = a.dernier_numero > restaure.dernier_numero;
  if (!restaure.magasin || (!releve && a.vide())) return true;
  const DansDossier dans(travail);
  if (releve && !Modclclry::ecrit_valeur_cachee(9, 2, 8, "--" + txt::zeros(a.dernier_numero, 5))) return false;
  std::string evenement = "M9Restauration : ";
  if (a.premier != 0) evenement += "tickets " + txt::zeros(a.premier, 5) + " à " + txt::zeros(a.dernier, 5);
  if (!a.cloture.empty()) evenement += (a.premier != 0 ? " et " : "") + std::string("Z du ") + a.cloture;
  evenement += a.vide() ? "numérotation reprise après le " + numero(a.dernier_numero) : " restés dans " + mis_de_cote;
  return Modclclry::journalise_evenement(evenement);
}

std::string horodatage_restauration() {
  const std::time_t t = std::time(nullptr);
  std::tm l{};
  localtime_r(&t, &l);
  char date[32];
  std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &l);
  return date;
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
  recfile::note_lecture(recfile::join(dossier_programme, nom_demande));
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

std::string programmes_ouverts(const std::string& dossier) {
  std::string ouverts;
  for (const auto& [programme, libelle] : programmes_du_dossier)
    if (sys::folder_held(dossier, programme)) ouverts += std::string(ouverts.empty() ? "" : ", ") + libelle;
  if (ouverts.empty()) return {};
  return "Le dossier " + dossier + " est ouvert par : " + ouverts +
         ". Fermez ces programmes sur tous les postes avant de restaurer les données.";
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
  if (const std::string defaut = defaut_archive(zip, travail.string()); !defaut.empty()) {
    message = "L'archive " + archive + " " + defaut + " " + rien;
    return false;
  }
  const bool existe = sys::file_info(dossier.string()).folder;
  const std::map<std::string, Existant> anciens = existe ? existants(dossier) : std::map<std::string, Existant>{};
  struct stat st{};
  if (!std::filesystem::create_directories(travail, ec) ||
      (existe && ::stat(dossier.c_str(), &st) == 0 &&
       ::chmod(travail.c_str(), st.st_mode & 07777 & ~static_cast<mode_t>(S_IRWXO)) != 0)) {
    std::filesystem::remove_all(travail, ec);
    message = "Impossible de préparer la restauration à côté de " + dossier.string() + ". " + rien;
    return false;
  }
  if (!zip.ExtractAllFiles(travail.string(), true, false, true) || !reprend_noms_et_droits(travail, anciens)) {
    std::filesystem::remove_all(travail, ec);
    message = rien;
    return false;
  }
  // A journal's write-ahead ring in the archive stands for the pair of the folder it was taken
  // from: the restored pair starts without one, so that nothing is ever replayed onto it.
  const std::string anneau = recfile::resolve((travail / anneau_journal::nom_anneau).string());
  if (std::filesystem::exists(anneau, ec) && !std::filesystem::remove(anneau, ec)) {
    std::filesystem::remove_all(travail, ec);
    message = "Le fichier " + anneau + " n'a pas pu être écarté de la restauration. " + rien;
    return false;
  }
  // What the folder set aside keeps beyond the archive is named, and the numbering goes on after
  // it: before the swap, so that no post ever gives a number of the folder set aside again.
  // A name no folder has yet (two restores within one second).
  const std::string date_de_cote = horodatage_restauration();
  std::string suffixe = date_de_cote;
  for (int k = 2; std::filesystem::exists(parent / (nom + ".avant-restauration-" + suffixe), ec); ++k)
    suffixe = date_de_cote + "-" + std::to_string(k);
  const std::string mis_de_cote = nom + ".avant-restauration-" + suffixe;
  AuDela reste;
  if (existe) {
    const Ventes restaure = ventes(travail);
    reste = au_dela(ventes(dossier), restaure);
    reste.reprise = restaure.magasin;
    if (!reprend_numerotation(travail, restaure, reste, mis_de_cote)) {
      std::filesystem::remove_all(travail, ec);
      message = "La numérotation des tickets n'a pas pu être reprise après le " + numero(reste.dernier_numero) +
                " dans le dossier restauré : " + Modclclry::erreur() + " " + rien;
      return false;
    }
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
  if (existe) std::filesystem::rename(travail, parent / mis_de_cote, ec);
  force_dossier(parent.string());
  message.clear();
  if (!reste.vide()) {
    // Named by the date its name ends with, which a message line holds whatever the folder's name.
    message = "Le dossier de vos données d'avant, mis de côté à côté du dossier restauré sous la date " + suffixe +
              ", garde ce que l'archive ne contient pas : " + ce_qui_reste(reste) + ".";
    if (reste.reprise && reste.dernier_numero > 0)
      message += " Les tickets reprennent au " + numero(reste.dernier_numero % 99999 + 1) + ".";
  }
  return true;
}

}  // namespace restauration
