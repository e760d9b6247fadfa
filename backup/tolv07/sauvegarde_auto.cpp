/*
 * Carries one backup from request to report. execute takes the single-instance lock, picks the
 * newer request file, reads it into the zip_ globals, queues the selected files in a clsZip,
 * writes the archive under a hidden name, reads it back and then publishes it. Every outcome
 * reached under the lock ends in conclut, which answers the mailbox keys and may start the till
 * again. The zip_ globals link lit_demande to execute, so they are cleared before being filled.
 * Progress goes out through the optional callbacks of Suivi, and waits go through pause so that
 * the window stays alive.
 */
#include "backup/tolv07/sauvegarde_auto.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "backup/zip/clsZip.h"
#include "backup/zip/zip_dossiers.h"
#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/posts/sortilog.h"
#include "common/stores/dossiers.h"
#include "common/stores/inter_logg.h"
#include "companions/formulaires/relance.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"
#include "platform/ui/host.h"

namespace sauvegarde_auto {

namespace {

namespace fs = std::filesystem;

const std::string kTirets(80, '-');
// Step of both waits, for the lock and for the till; the limits in Reglages are counted in these
// steps, not measured on a clock.
constexpr int kPasAttenteMs = 250;

// A failure: the long text for the log, the short one for the strip.
struct Echec {
  std::string raison, court;
};

// For texts and the report: "/srv/caisse//" gives "/srv/caisse", while a lone "/" is kept.
std::string sans_barre(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

// Returns at most au_plus lines; a file that is missing or cannot be opened gives an empty list,
// just like an empty file. Binary mode leaves the CR of each CRLF in place, so it is taken off by
// hand before the text is brought to UTF-8.
std::vector<std::string> lit_lignes(const std::string& chemin, size_t au_plus) {
  std::vector<std::string> lignes;
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  for (std::string l; lignes.size() < au_plus && std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(cp1252::utf8_or_decode(l));
  }
  return lignes;
}

std::string horodatage(const dates::DateTime& t) { return dates::format(t.date) + " - " + dates::stamp_time(t); }

// The run log, rewritten by each run; each line reaches the file as it is written.
class Journal {
 public:
  explicit Journal(const std::string& chemin) : out_(chemin, std::ios::binary | std::ios::trunc) {}
  void ligne(const std::string& texte) { out_ << texte << "\r\n" << std::flush; }

 private:
  std::ofstream out_;
};

// Tries the lock before each wait, so a limit of 0 still gives one attempt. With 600000 ms and
// steps of 250 there are 2400 pauses and 2401 attempts. The label is set once, at the first
// refusal.
bool prend_verrou(const std::string& prog, const Suivi& suivi, int limite_ms) {
  for (int attendu = 0;; attendu += kPasAttenteMs) {
    if (sys::single_instance(prog, nom_programme)) return true;
    if (attendu >= limite_ms) return false;
    if (attendu == 0 && suivi.etiquette) suivi.etiquette("Une autre sauvegarde est en cours, merci de patienter");
    pause()(kPasAttenteMs);
  }
}

// The keys of the till's requests that hold "AUTO" now.
std::vector<std::string> cles_en_attente() {
  std::vector<std::string> cles;
  for (const char* cle : {cle_cloture, cle_auto})
    if (txt::trim(inter_logg::lit_message(cle)) == "AUTO") cles.push_back(cle);
  return cles;
}

// The keys the run holding the lock answers, kept beside it for a run that gives up waiting.
constexpr const char* kClesServies = "tolv07.cles";

// Written even when the list is empty: that replaces the keys of the previous run, which
// cles_abandonnees would otherwise take for those of the current one.
void note_cles_servies(const std::string& prog, const std::vector<std::string>& cles) {
  std::string texte;
  for (const std::string& c : cles) texte += c + "\r\n";
  sys::replace_file_synced(prog + kClesServies, texte);
}

// The keys waiting for a run that gave up: those that hold "AUTO" and that the running one does
// not answer.
std::vector<std::string> cles_abandonnees(const std::string& prog) {
  // If the running backup noted SAVAUT56 and SAVAUT55 received "AUTO" afterwards, just SAVAUT55 is
  // returned. Marking SAVAUT56 as failed would contradict the answer the running backup has yet to
  // give.
  const std::vector<std::string> servies = lit_lignes(prog + kClesServies, 4);
  std::vector<std::string> cles;
  for (const std::string& c : cles_en_attente())
    if (std::find(servies.begin(), servies.end(), c) == servies.end()) cles.push_back(c);
  return cles;
}

// What a kill left in the archive folder: the archives being written or read back (hidden names).
void nettoie_temporaires(const std::string& dossier) {
  std::vector<sys::FolderEntry> entrees;
  if (!sys::list_folder(dossier, entrees)) return;
  for (const sys::FolderEntry& e : entrees) {
    // Finished archives have no leading dot, so this test is what protects them from the deletion
    // below.
    if (e.folder || e.name.empty() || e.name[0] != '.') continue;
    // Takes off all leading dots: ".Vaultra-2312151430.zip.encours" becomes
    // "vaultra-2312151430.zip.encours" and matches. A name made of dots alone becomes empty and
    // matches nothing.
    const std::string nom = txt::lcase(e.name.substr(e.name.find_first_not_of('.') == std::string::npos
                                                         ? e.name.size()
                                                         : e.name.find_first_not_of('.')));
    if (nom.starts_with("vaultra-") || nom.starts_with("qzisav-")) {
      std::error_code ec;
      fs::remove(dossier + e.name, ec);
    }
  }
}

// The archive at `chemin` opened again: `attendues` entries, each read through whole.
bool relue(const std::string& chemin, long attendues) {
  clsZip zip;
  // The count comes before the full read, so an archive with a missing entry is refused without
  // unpacking the rest. The file is closed on both outcomes, before the caller renames or deletes
  // it.
  const bool bonne = zip.ZipOpen(chemin) && zip.inFileCount() == attendues && zip.TestAllFiles();
  zip.ZipClose();
  return bonne;
}

// Folders are left out before a_eclaircir judges the names, so a folder named like an archive is
// not touched.
void eclaircit(const std::string& dossier, const dates::Date& jour) {
  std::vector<sys::FolderEntry> entrees;
  if (!sys::list_folder(dossier, entrees)) return;
  std::vector<std::string> noms;
  for (const sys::FolderEntry& e : entrees)
    if (!e.folder) noms.push_back(e.name);
  for (const std::string& nom : a_eclaircir(noms, jour)) {
    std::error_code ec;
    fs::remove(dossier + nom, ec);  // a deletion that fails is left for the next run
  }
}

void conclut(Bilan& b, const std::vector<std::string>& cles, const std::string& prog, const Reglages& r,
             const Suivi& suivi) {
  // The daily exit has its key blanked later by fin_sortie, and nothing is started again for it.
  if (b.demande == Demande::sortie) return;
  // Only the keys noted at the start of the run are answered. A key that received "AUTO" later
  // belongs to another request and keeps its value.
  for (const std::string& cle : cles) inter_logg::ecrit_message(cle, b.reussi ? " " : marque_echec);
  // A request that a program waits for (the till after a closure, the settings program before an
  // import) starts nothing: that program is there. A manual backup ended the till: once its lock
  // is free, the program of line 3 starts again, after a failure too.
  if (b.demande != Demande::caisse || !cles.empty()) return;
  int attendu = 0;
  // With the default 10000 ms this makes 40 pauses of 250 ms. If the till still runs after that,
  // the method returns with relance false and no second till is started.
  while (sys::instance_running(prog, nom_caisse)) {
    if (attendu >= r.attente_caisse_ms) return;
    pause()(kPasAttenteMs);
    attendu += kPasAttenteMs;
  }
  // The till would cover the failure: it is seen and acknowledged first.
  if (!b.reussi && suivi.avant_relance)
    suivi.avant_relance(b.court + "\r\n" + b.raison + "\r\nLa caisse redémarre quand vous validez ce message.");
  b.relance = relance::demarre(prog);
}

}  // namespace

// The comparison is strict: with equal times the till's request wins. A single existing file is
// served whatever its age.
Demande demande_servie(const std::string& prog) {
  std::error_code ev, eq;
  const std::string v = recfile::resolve(prog + nom_demande_sortie);
  const std::string q = recfile::resolve(prog + nom_demande_caisse);
  const bool a_v = fs::is_regular_file(v, ev), a_q = fs::is_regular_file(q, eq);
  if (a_v && (!a_q || fs::last_write_time(v, ev) > fs::last_write_time(q, eq))) return Demande::sortie;
  return a_q ? Demande::caisse : Demande::aucune;
}

std::string lecteur(const std::string& valeur, const std::string& dossier) {
  const std::string v = txt::trim(valeur);
  const std::string source = v.empty() ? txt::trim(dossier) : v;
  // The cast matters for accented text: isalpha is undefined for a negative char. A longer word is
  // refused by its second character, so "Externe" is not read as drive E.
  const bool lettre = !source.empty() && std::isalpha(static_cast<unsigned char>(source[0])) &&
                      (source.size() == 1 || source[1] == ':');
  if (!lettre) return "";
  if (v.empty() && source.size() < 2) return "";  // a data folder "C" is no drive
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(source[0])))) + ":";
}

std::string lit_demande(Demande d, const std::string& prog) {
  // Cleared before any return, so a refused request leaves nothing of an earlier one. execute also
  // relies on it: an empty zip_dossier_donnees tells "not indicated" from "not found".
  g.zip_dossier_donnees.clear();
  g.zip_lecteur.clear();
  g.zip_dossier_archives.clear();
  g.zip_chemin_archives.clear();
  std::string dossier, unite;
  if (d == Demande::aucune) return "Aucune demande de sauvegarde (Vaultra.ini ou Qzi-Zip.ini) dans le dossier « " +
                                   sans_barre(prog) + " ».";
  if (d == Demande::sortie) {
    // Tags may come in any order and the last of each kind wins. Both are five characters long,
    // hence substr(5): "#UNI#E:" gives "E:".
    for (const std::string& l : lit_lignes(recfile::resolve(prog + nom_demande_sortie), 1000)) {
      if (l.rfind("#DIR#", 0) == 0) dossier = l.substr(5);
      else if (l.rfind("#UNI#", 0) == 0) unite = l.substr(5);
    }
    if (txt::trim(dossier).empty())
      return "La demande Vaultra.ini n'indique aucun dossier à sauvegarder (ligne #DIR#).";
  } else {
    // A missing or blank first line is no error here: the program's own data folder takes its
    // place. The third line is not used by this method.
    const std::vector<std::string> l = lit_lignes(recfile::resolve(prog + nom_demande_caisse), 3);
    if (!l.empty()) dossier = l[0];
    if (l.size() >= 2) unite = l[1];
    if (txt::trim(dossier).empty()) dossier = dossiers::dossier_donnees(prog);
  }
  g.zip_dossier_donnees = dossier;
  g.zip_lecteur = lecteur(unite, dossier);
  g.zip_dossier_archives = zip_dossiers::nom_dossier_archives(dossier);
  const std::string natif = dossiers::dossier_distant(dossier);
  const std::string racine = zip_dossiers::racine_sauvegardes(g.zip_lecteur, natif);
  // Left empty when there is no root for the drive; execute reports that later as a failure of the
  // archive's write, not of the request.
  if (!racine.empty()) g.zip_chemin_archives = dossiers::dossier_natif(racine) + g.zip_dossier_archives + "/";
  if (natif.empty() || !sys::file_info(natif).folder)
    return "Le dossier à sauvegarder « " + txt::trim(dossier) + " » est introuvable.";
  return "";
}

// Looks at each dot, not just the last: "stock.wdb" and "stock.W1.old" are selected, "w.txt" and
// "stock." are not.
bool selectionne(const std::string& nom) {
  for (size_t p = nom.find('.'); p != std::string::npos; p = nom.find('.', p + 1))
    if (p + 1 < nom.size() && (nom[p + 1] == 'w' || nom[p + 1] == 'W')) return true;
  return false;
}

std::vector<std::string> fichiers(const std::string& dossier) {
  std::vector<sys::FolderEntry> entrees;
  std::vector<std::string> noms;
  if (!sys::list_folder(dossier, entrees)) return noms;
  for (const sys::FolderEntry& e : entrees) {
    if (e.folder || zip_dossiers::hors_archive(e.name) || !selectionne(e.name)) continue;
    if (sys::file_info(dossier + e.name).folder) continue;  // a link to a folder
    noms.push_back(e.name);
  }
  // The order is that of the log and of the archive's entries. Names that differ just by case keep
  // the order in which the folder listed them.
  std::stable_sort(noms.begin(), noms.end(),
                   [](const std::string& a, const std::string& b) { return txt::lcase(a) < txt::lcase(b); });
  return noms;
}

// Two digits for each part keep the name at a fixed width and make name order time order within a
// century. a_eclaircir depends on this layout: 8 characters of prefix, 10 digits, 4 of extension.
std::string nom_archive(Demande d, const dates::DateTime& t) {
  return std::string(d == Demande::sortie ? "Vaultra-" : "QziSav-") + txt::zeros(t.date.year % 100, 2) +
         txt::zeros(t.date.month, 2) + txt::zeros(t.date.day, 2) + txt::zeros(t.hour, 2) + txt::zeros(t.minute, 2) +
         ".zip";
}

std::vector<std::string> a_eclaircir(const std::vector<std::string>& noms, const dates::Date& jour) {
  auto mois = [](int annee, int m) { return txt::zeros(annee % 100, 2) + txt::zeros(m, 2); };
  // For January 2024 this is "2401|2312|". The bar closes each month, so a code cannot match
  // across two of them: without it "0123" would be found inside "24012312".
  const std::string garde = mois(jour.year, jour.month) + "|" +
                            (jour.month == 1 ? mois(jour.year - 1, 12) : mois(jour.year, jour.month - 1)) + "|";
  std::vector<std::string> siennes;
  for (const std::string& nom : noms) {
    const std::string bas = txt::lcase(nom);
    // 22 is 8 + 10 + 4. The "QziSav-" archives fail the prefix test, so backups asked for by the
    // till are not thinned.
    if (bas.size() != 22 || !bas.starts_with("vaultra-") || !bas.ends_with(".zip")) continue;
    if (!std::all_of(bas.begin() + 8, bas.begin() + 18, [](char c) { return c >= '0' && c <= '9'; })) continue;
    siennes.push_back(nom);
  }
  std::stable_sort(siennes.begin(), siennes.end(),
                   [](const std::string& a, const std::string& b) { return txt::lcase(a) < txt::lcase(b); });
  std::set<std::string> vus;
  std::vector<std::string> supprimes;
  for (const std::string& nom : siennes) {
    const std::string code = nom.substr(8, 4);
    if (garde.find(code + "|") != std::string::npos) continue;
    // The names are sorted, so the first insertion of a month is its earliest archive. In January
    // 2024, of 2310011200 and 2310152000 the second is deleted.
    if (!vus.insert(code).second) supprimes.push_back(nom);
  }
  return supprimes;
}

Bilan execute(const std::string& prog, const Suivi& suivi, const Reglages& reglages) {
  Bilan b;
  // Reset first, because the code below reads -1 as a failure of this run.
  g.zip_echec_ecriture = 0;
  g.zip_nom_archive.clear();
  // The reasons are stored before conclut, which puts them in the message shown ahead of the
  // till's restart. b.reussi is still false here, so the keys receive the failure mark.
  auto echoue = [&](const Echec& e, const std::vector<std::string>& cles) {
    b.raison = e.raison;
    b.court = e.court;
    if (suivi.echec) suivi.echec(e.court);
    conclut(b, cles, prog, reglages, suivi);
    return b;
  };
  if (!prend_verrou(prog, suivi, reglages.attente_instance_ms)) {
    // The log belongs to the run in progress: left alone. Only this request's keys are told;
    // the running one answers its own and starts what it must.
    b.demande = demande_servie(prog);
    b.raison = "Une autre sauvegarde est toujours en cours après " + std::to_string(reglages.attente_instance_ms / 60000) +
               " minutes : celle-ci est abandonnée.";
    b.court = "Autre sauvegarde toujours en cours";
    if (suivi.echec) suivi.echec(b.court);
    if (b.demande == Demande::caisse)
      for (const std::string& cle : cles_abandonnees(prog)) inter_logg::ecrit_message(cle, marque_echec);
    return b;
  }
  b.demande = demande_servie(prog);
  // Taken once, under the lock, and noted at once: a second run that gives up waiting must be able
  // to see which keys are already served.
  const std::vector<std::string> cles = cles_en_attente();
  note_cles_servies(prog, cles);
  // The starting time names the archive too, so the name agrees with the first lines of the log
  // however long the compression takes.
  const dates::DateTime debut = dates::now();
  Journal journal(recfile::resolve(prog + nom_journal));
  journal.ligne(kTirets);
  journal.ligne("Début de sauvegarde " + horodatage(debut));
  journal.ligne(kTirets);

  // Failures met before the write: logged, noted in the report, then concluded. b.ecriture stays
  // false, which lets the strip close by itself.
  auto avant_archive = [&](const std::string& raison, const std::string& court) {
    journal.ligne(raison);
    note_echec(prog);
    return echoue({raison, court}, cles);
  };
  const std::string pourquoi = lit_demande(b.demande, prog);
  if (!pourquoi.empty()) {
    const char* court = b.demande == Demande::aucune              ? "Aucune demande de sauvegarde"
                        : txt::trim(g.zip_dossier_donnees).empty() ? "Dossier à sauvegarder non indiqué"
                                                                   : "Dossier à sauvegarder introuvable";
    return avant_archive(pourquoi, court);
  }
  const std::string donnees = dossiers::dossier_distant(g.zip_dossier_donnees);
  sys::hold_folder(donnees, nom_programme);  // a restore waits for the run
  const std::vector<std::string> liste = fichiers(donnees);
  const std::string sans_fichier = "Aucun fichier à sauvegarder (*.w*) dans le dossier « " + sans_barre(donnees) + " ».";
  if (liste.empty()) return avant_archive(sans_fichier, "Aucun fichier à sauvegarder");

  const std::string archives = g.zip_chemin_archives;
  if (!archives.empty()) {
    std::error_code ec;
    // Makes the last level only; if its parent is missing, no folder appears and WriteZip is what
    // fails.
    fs::create_directory(archives, ec);  // a missing drive shows when the archive is written
    nettoie_temporaires(archives);
  }
  // One step for each listed file, matched by one avance_barre in the loop, skipped files
  // included.
  if (suivi.installe_barre) suivi.installe_barre(static_cast<double>(liste.size()));
  clsZip zip;
  // The archive is the shop's as its files are (0660 under the programs' mask): a post run by
  // another user of the group restores it. The others have no right to it.
  zip.EchecEcriture = [&](const std::string& texte) {
    if (suivi.echec) suivi.echec(texte);
  };
  long sauves = 0, ignores = 0;
  for (const std::string& nom : liste) {
    const std::string bas = txt::lcase(nom);
    if (suivi.avance_barre) suivi.avance_barre();
    const sys::FileInfo info = sys::file_info(donnees + nom);
    // Files that are empty or have vanished since the listing are not queued; they are logged with
    // "Non" and counted as ignored.
    bool pris_ici = info.exists && !info.folder && info.size > 0;
    ui::do_events();
    // The entry keeps the file's own name: a restore gives back exactly the names the programs open.
    if (pris_ici) pris_ici = zip.FileAdd(donnees + nom, 0, false, false, nom) == 1;
    journal.ligne((pris_ici ? "OK  > " : "Non - ") + bas);
    ++(pris_ici ? sauves : ignores);
    ui::do_events();
  }
  // The list had names but none could be queued: stopping here avoids an archive without entries.
  if (sauves == 0) return avant_archive(sans_fichier, "Aucun fichier à sauvegarder");

  // Written under a hidden name, read back entry by entry, and only then named.
  Echec ecriture;
  const std::string nom = nom_archive(b.demande, debut);
  if (archives.empty()) {
    g.zip_echec_ecriture = -1;
    ecriture = {"Le lecteur de sauvegarde « " + g.zip_lecteur + " » n'est pas défini sur ce poste.", texte_cle_pleine};
  } else {
    // The leading dot and the prefix are what nettoie_temporaires looks for after a killed run;
    // changing either means changing that method as well.
    const std::string temporaire = archives + "." + nom + ".encours";
    zip.Comment("Sauvegarde " + sans_barre(donnees) + " du " + horodatage(dates::now()));
    if (!zip.WriteZip(temporaire, true)) {
      g.zip_echec_ecriture = -1;
      ecriture = {"L'archive « " + archives + nom + " » n'a pas pu être écrite.", texte_cle_pleine};
    } else {
      apres_ecriture()(temporaire);
      // The expected count is sauves, the files FileAdd accepted, not the length of the list.
      if (!relue(temporaire, sauves)) {
        g.zip_echec_ecriture = -1;
        ecriture = {"L'archive « " + archives + nom + " » ne se relit pas entière : elle est supprimée.",
                    "Sauvegarde illisible, supprimée"};
      } else if (sys::publish_file(temporaire, archives + nom, true) != sys::Publish::done) {
        g.zip_echec_ecriture = -1;
        ecriture = {"L'archive « " + archives + nom + " » n'a pas pu être nommée : " + sys::error(), texte_cle_pleine};
      } else {
        g.zip_nom_archive = archives + nom;
      }
    }
    // Reached for a failed write, reading or naming alike, so none of them leaves the temporary
    // file in the folder.
    if (g.zip_echec_ecriture == -1) {
      std::error_code ec;
      fs::remove(temporaire, ec);
    }
  }
  if (suivi.etiquette) suivi.etiquette("Merci de patienter");
  if (g.zip_echec_ecriture == -1) {
    // Keeps the strip open until the close icon is clicked, unless the till was started again.
    b.ecriture = true;
    note_echec(prog);
    return echoue(ecriture, cles);
  }
  if (suivi.etiquette) suivi.etiquette("Sauvegarde Terminée");
  // Replaces the whole report, which also drops the failure line an earlier note_echec may have
  // added.
  sys::replace_file_synced(recfile::resolve(prog + nom_rapport),
                           sans_barre(archives) + "\r\n" + g.zip_nom_archive + "\r\n");
  journal.ligne(kTirets);
  journal.ligne(std::to_string(sauves) + " fichiers sauvegardés");
  journal.ligne(std::to_string(ignores) + " fichiers ignorés");
  journal.ligne("Fin de sauvegarde " + horodatage(dates::now()));
  journal.ligne(kTirets);

  if (suivi.etiquette) suivi.etiquette("Enregistrement");
  if (suivi.sablier) suivi.sablier(true);
  // Old archives are thinned after the new one has been read back, named and reported; a failed
  // run deletes no finished archive.
  eclaircit(archives, dates::now().date);
  if (suivi.sablier) suivi.sablier(false);
  b.reussi = true;
  conclut(b, cles, prog, reglages, suivi);
  return b;
}

void note_echec(const std::string& prog) {
  const std::string chemin = recfile::resolve(prog + nom_rapport);
  std::string texte;
  // Two lines are enough, since a good run writes exactly two. An earlier failure line among them
  // is dropped, so repeated failures leave a single one, the latest.
  for (const std::string& l : lit_lignes(chemin, 2))
    if (!l.starts_with(sortilog::marque_echec)) texte += l + "\r\n";
  const dates::DateTime t = dates::now();
  texte += std::string(sortilog::marque_echec) + dates::format(t.date) + " " + dates::hour_minute(t) + "\r\n";
  sys::replace_file_synced(chemin, texte);
}

void fin_sortie() { inter_logg::ecrit_message(cle_auto, " "); }

std::function<void(int)>& pause() {
  static std::function<void(int)> f = [](int ms) {
    // The steady clock keeps the wait right when the system time is changed. Events are served
    // about every 20 ms, so the wait can last a little longer than asked.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < fin) {
      ui::do_events();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  };
  return f;
}

std::function<void(const std::string&)>& apres_ecriture() {
  static std::function<void(const std::string&)> f = [](const std::string&) {};
  return f;
}

}  // namespace sauvegarde_auto
