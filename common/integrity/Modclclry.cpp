#include "common/integrity/Modclclry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/protection.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"
#include "platform/sys/modes_prives.h"
#include "platform/sys/fils_gardes.h"

namespace Modclclry {

namespace {

recfile::File canal;    // channel 126: one of the four files at a time
std::string nom_canal;  // its file name, part of the keystream position
std::string derniere_erreur;
std::function<void(const std::string&)> avertisseur;

bool echec(const std::string& texte) {
  derniere_erreur = texte;
  return false;
}

void ferme_canal() {
  canal.close();
  nom_canal.clear();
}

bool ouvre_canal(const char* nom) {
  ferme_canal();
  if (!canal.open(fichier_donnees(nom), longueur_entree)) return echec(canal.error());
  nom_canal = nom;
  return true;
}

std::string deux(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v % 100);
  return b;
}

// "ddmmyyhhnn" of now.
std::string horodatage() {
  dates::DateTime t = dates::now();
  return deux(t.date.day) + deux(t.date.month) + deux(t.date.year) + deux(t.hour) +
         deux(t.minute);
}

using reparation::lignes_journal_ventes;

bool protege_existe(const char* nom) { return recfile::exists_at_least(fichier_donnees(nom), 1); }

// A place of the store inside the record `enregistrement`, as bytes of the file.
bool place_valide(int enregistrement, int colonne, int longueur) {
  if (enregistrement < 1 || enregistrement > places_magasin || colonne < 1 || longueur < 0 ||
      colonne + longueur - 1 > longueur_entree)
    return echec("Place du magasin protégé invalide : " + std::to_string(enregistrement) + ", " +
                 std::to_string(colonne) + ", " + std::to_string(longueur) + ".");
  return true;
}

long offset_place(int enregistrement, int colonne) {
  return static_cast<long>(enregistrement - 1) * longueur_entree + (colonne - 1);
}

// Deciphered bytes of a place of the store open on `f` under the name `nom`.
std::string lit_place_de(const recfile::File& f, const std::string& nom, int enregistrement, int colonne,
                         int longueur) {
  std::string octets = f.read(enregistrement);
  octets.erase(0, static_cast<size_t>(colonne - 1));  // the record is read whole: the place lies in it
  if (octets.size() > static_cast<size_t>(longueur)) octets.resize(static_cast<size_t>(longueur));
  protection::chiffre(octets, nom, offset_place(enregistrement, colonne));
  return octets;
}

// Deciphered bytes of a place of the store open on the channel.
std::string lit_place(int enregistrement, int colonne, int longueur) {
  return lit_place_de(canal, nom_canal, enregistrement, colonne, longueur);
}

bool ecrit_place(int enregistrement, int colonne, int longueur, std::string_view valeur) {
  std::string octets = cp1252::encode(valeur);
  octets.resize(static_cast<size_t>(longueur), ' ');
  protection::chiffre(octets, nom_canal, offset_place(enregistrement, colonne));
  std::string r = canal.read(enregistrement);
  r.replace(colonne - 1, longueur, octets);
  if (!canal.write(enregistrement, r)) return echec(canal.error());
  return true;
}

enum class Magasin { existant, cree, echec };

constexpr int taille_magasin = places_magasin * longueur_entree;

std::string refus_numero(const std::string& raison) {
  return "Le magasin protégé du dossier de données (" + std::string(nom_magasin_cache) + ") est endommagé : " +
         raison + ". Aucun numéro de ticket ni de document n'est donné tant qu'il n'est pas restauré ou reconstruit "
         "(menu expert).";
}

// Why a store of 100 bytes or less is lost rather than new: beside a journal that has lines it
// held the document counter, and making it anew would start the numbering again. "" otherwise.
std::string magasin_perdu() {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_magasin_cache));
  if (recfile::exists_at_least(chemin, 101)) return {};
  const long lignes = lignes_journal_ventes();
  if (lignes < 0)
    return "il est absent ou incomplet et le journal des ventes, qui dirait si le dossier est nouveau, ne "
           "peut pas être lu";
  if (lignes == 0) return {};
  const std::string journal = "le journal des ventes contient " + std::to_string(lignes) + " lignes";
  if (!recfile::exists_at_least(chemin, 1) && !std::filesystem::exists(chemin)) return "il est absent alors que " + journal;
  std::error_code e;
  const auto taille = std::filesystem::file_size(chemin, e);
  return "sa taille (" + std::to_string(e ? 0 : taille) + " octets) n'est pas celle du magasin (" +
         std::to_string(taille_magasin) + " octets) alors que " + journal;
}

// Opens the store on the channel and creates it, blanks enciphered, when it holds 100 bytes or
// less beside an empty journal: every place then reads blank, so that none reads as written.
Magasin ouvre_ou_cree_magasin() {
  if (!prepare_cle(true)) return Magasin::echec;
  if (const std::string perdu = magasin_perdu(); !perdu.empty()) {
    echec(refus_numero(perdu));
    return Magasin::echec;
  }
  if (!ouvre_canal(nom_magasin_cache)) return Magasin::echec;
  if (canal.size_bytes() > 100) return Magasin::existant;
  auto verrou = canal.lock();
  if (!verrou.owns()) {
    echec(canal.error());
    ferme_canal();
    return Magasin::echec;
  }
  if (canal.size_bytes() > 100) return Magasin::existant;
  if (const std::string perdu = magasin_perdu(); !perdu.empty()) {
    echec(refus_numero(perdu));
    ferme_canal();
    return Magasin::echec;
  }
  for (int r = 1; r <= places_magasin; ++r) {
    std::string blancs(longueur_entree, ' ');
    protection::chiffre(blancs, nom_canal, offset_place(r, 1));
    if (!canal.write(r, blancs)) {
      echec(canal.error());
      ferme_canal();
      return Magasin::echec;
    }
  }
  canal.flush();
  return Magasin::cree;
}

}  // namespace

const std::string& erreur() { return derniere_erreur; }

void regle_avertissement(std::function<void(const std::string&)> avertir) {
  avertisseur = std::move(avertir);
}

void signale(std::string_view evenement, const std::string& message_utilisateur) {
  journalise_evenement(evenement);
  if (avertisseur)
    avertisseur(message_utilisateur);
  else
    std::cerr << message_utilisateur << '\n';
}

namespace {

// A key file damaged for `raison` (its numbers after the secret cut, lengthened or not those of the
// seal it keeps) is told once for this damage, with a copy beside readable by its owner only, and
// kept as it is.
void signale_cle_endommagee(const std::string& raison) {
  static std::set<std::string> signales;
  const std::string chemin = protection::chemin_fichier_cle();
  if (!signales.insert(chemin + ":" + raison).second) return;
  const std::string copie = reparation::copie_a_cote(chemin, 0, "endommage");
  std::error_code ec;
  if (!copie.empty())
    std::filesystem::permissions(copie, static_cast<std::filesystem::perms>(sys::mode_fichier_cree),
                                 std::filesystem::perm_options::replace, ec);
  std::string texte = code_magasin_endommage;
  texte += "Clé de protection endommagée : " + raison;
  signale(texte, "La clé de protection du dossier de données (" + std::string(protection::nom_fichier_cle) +
                     ") est endommagée : " + raison + "." +
                     (copie.empty() ? " (copie impossible)" : " Copie : " + copie + ".") +
                     " Elle est conservée telle quelle : restaurez-la de la dernière sauvegarde ; d'ici là, des "
                     "sceaux du journal des ventes peuvent être signalés à tort.");
}

void controle_suite_cle() {
  if (const std::string raison = protection::dommage_suite(); !raison.empty()) signale_cle_endommagee(raison);
}

std::string secret_etranger();

}  // namespace

bool prepare_cle(bool creer) {
  bool cree = false;
  std::string e;
  const bool deja = protection::chargee();
  // Judged before the key is made: another post may write with the key it makes meanwhile.
  bool proteges_avant = !deja && !protection::cle_presente() &&
                        (protege_existe(nom_journal_evenements) || protege_existe(nom_magasin_cache) ||
                         protege_existe(nom_journal_mensuel) || protege_existe(nom_journal_annuel));
  if (!protection::charge(creer, cree, e)) return echec(e);
  controle_suite_cle();
  // A secret just read that none of the files it protects reads with: the key file is damaged (or
  // not this folder's). Let go, so that nothing is written or sealed with it and its files are not
  // blamed for it.
  if (!deja && !cree) {
    if (const std::string raison = secret_etranger(); !raison.empty()) {
      protection::oublie();
      return echec(raison);
    }
  }
  if (cree && proteges_avant) {
    std::string texte = code_cle_recreee;
    texte += "Clé de protection recréée : écritures protégées antérieures illisibles";
    signale(texte,
            "La clé de protection du dossier de données manquait et a été recréée : les "
            "journaux protégés et les sceaux antérieurs ne peuvent plus être vérifiés.");
  }
  return true;
}

std::string signe_ecriture(std::string_view texte, std::string_view numero) {
  if (!protection::chargee() && !prepare_cle(true)) return {};
  return protection::sceau(texte, numero);
}

bool journalise_evenement(std::string_view texte) {
  if (txt::starts_with(texte, "G8") || txt::starts_with(texte, "G9")) reparation::note_alarme(texte);
  if (!prepare_cle(true)) return false;
  const char* nom = nom_journal_evenements;
  if (txt::starts_with(texte, "#MM#")) {
    nom = nom_journal_mensuel;
    texte.remove_prefix(4);
  } else if (txt::starts_with(texte, "#AA#")) {
    nom = nom_journal_annuel;
    texte.remove_prefix(4);
  }
  std::string entree = txt::left(texte, 2) + horodatage() +
                       static_cast<char>(65 + g.utilisateur_fichier) +
                       static_cast<char>(65 + g.num_poste) + txt::mid(texte, 3);
  std::string octets = cp1252::encode(entree);
  octets.resize(longueur_entree, ' ');

  if (!ouvre_canal(nom)) return false;
  bool ok = false;
  {
    auto verrou = canal.lock();
    if (verrou.owns()) {
      long n = canal.size_bytes() / longueur_entree + 1;
      protection::chiffre(octets, nom_canal, (n - 1) * longueur_entree);
      ok = canal.write(n, octets) && canal.flush();
    }
    if (!ok) echec(canal.error());
  }
  ferme_canal();
  return ok;
}

namespace {

// An entry as journalise_evenement() writes it: a letter and a digit, "ddmmyyhhnn", the user's
// and the station's letters.
bool entree_en_forme(const std::string& e) {
  auto chiffres = [&](size_t de, size_t n) {
    for (size_t i = de; i < de + n; ++i)
      if (e[i] < '0' || e[i] > '9') return false;
    return true;
  };
  if (e.size() < 14 || e[0] < 'A' || e[0] > 'Z' || !chiffres(1, 11)) return false;
  const int jour = (e[2] - '0') * 10 + (e[3] - '0'), mois = (e[4] - '0') * 10 + (e[5] - '0');
  const int heure = (e[8] - '0') * 10 + (e[9] - '0'), minute = (e[10] - '0') * 10 + (e[11] - '0');
  return jour >= 1 && jour <= 31 && mois >= 1 && mois <= 12 && heure <= 23 && minute <= 59 &&
         static_cast<unsigned char>(e[12]) >= 'A';
}

// Gives the deciphered entries of the event journal open in `f` from entry `premiere` to `voit`,
// read in blocks, until it answers true (true then); false at the end or when a block cannot be read.
bool parcourt_evenements(const recfile::File& f, const std::function<bool(long, const std::string&)>& voit,
                         long premiere = 1) {
  const long n = f.count();
  constexpr long par_lecture = 512;
  for (long debut = std::max(1L, premiere); debut <= n; debut += par_lecture) {
    const long nombre = std::min(par_lecture, n - debut + 1);
    std::string bloc = f.read_records(debut, nombre);
    if (f.read_failed()) return false;
    // The cipher runs on from entry to entry: the block is deciphered in one go.
    protection::chiffre(bloc, nom_journal_evenements, (debut - 1) * longueur_entree);
    for (long k = 0; k < nombre; ++k)
      if (voit(debut + k, bloc.substr(static_cast<size_t>(k * longueur_entree), longueur_entree))) return true;
  }
  return false;
}

// An entry's text as the searches compare it: its code and its text without the time stamp.
std::string texte_recherche(const std::string& octets) {
  const std::string e = txt::rtrim(cp1252::decode(octets));
  return txt::left(e, 2) + txt::trim(txt::mid(e, 15));
}

uint64_t empreinte_texte(std::string_view t) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : t) h = (h ^ c) * 1099511628211ULL;
  return h;
}

// What the start's damage pass read of the event journal, kept against the file and its entries:
// each entry's text by its digest, so that the searches after it (the password events) read only
// the entries a digest names, then those written since. A file replaced, cut or renamed starts over.
struct TextesLus {
  std::string chemin;
  recfile::File::Identity fichier;
  long lues = 0;
  std::vector<std::pair<uint64_t, long>> empreintes;  // sorted
};

TextesLus& textes_lus() {
  static TextesLus t;
  return t;
}

// `f`, just opened at `chemin`, is the file the digest was made of, with all its entries.
bool meme_fichier(const TextesLus& t, const std::string& chemin, const recfile::File& f) {
  return !t.chemin.empty() && t.chemin == chemin && f.identity().ino != 0 &&
         recfile::File::same_file(f.identity(), t.fichier) && f.count() >= t.lues;
}

void note_textes_lus(const std::string& chemin, const recfile::File& f, long lues,
                     std::vector<std::pair<uint64_t, long>> empreintes) {
  TextesLus& t = textes_lus();
  t = TextesLus{};
  if (f.identity().ino == 0) return;
  std::sort(empreintes.begin(), empreintes.end());
  t = TextesLus{chemin, f.identity(), lues, std::move(empreintes)};
}

std::string dommage_journal_evenements(const std::string& chemin) {
  if (!recfile::exists_at_least(chemin, 1)) {
    const long lignes = lignes_journal_ventes();
    return lignes > 0 ? "il est absent ou vide alors que le journal des ventes contient " + std::to_string(lignes) +
                            " ligne(s)"
                      : std::string();
  }
  recfile::File f;
  if (!f.open(chemin, longueur_entree)) return {};  // its writers tell it
  if (const long taille = f.size_bytes(); taille % longueur_entree != 0)
    return "sa taille (" + std::to_string(taille) + " octets) n'est pas un nombre entier d'entrées de " +
           std::to_string(longueur_entree) + " octets";
  if (!protection::chargee() && !prepare_cle(false)) return {};  // without the secret its entries cannot be read
  long illisible = 0;
  std::vector<std::pair<uint64_t, long>> empreintes;
  empreintes.reserve(static_cast<size_t>(f.count()));
  const bool coupe = parcourt_evenements(f, [&](long k, const std::string& octets) {
    if (entree_en_forme(octets)) {
      empreintes.emplace_back(empreinte_texte(texte_recherche(octets)), k);
      return false;
    }
    illisible = k;
    return true;
  });
  textes_lus() = TextesLus{};
  if (illisible > 0)
    return "son entrée " + std::to_string(illisible) + " sur " + std::to_string(f.count()) + " est illisible";
  if (!coupe && !f.read_failed()) {
    const long lues = static_cast<long>(empreintes.size());
    note_textes_lus(chemin, f, lues, std::move(empreintes));
  }
  return {};
}

}  // namespace

namespace {

// Through the start's digests (textes_lus), when `f` is the file they were made of: `voit` is
// shown each entry a digest names as one of `textes`, read again (until it answers true), then
// each entry written since, noted in turn. True when `voit` answered true.
bool parcourt_par_empreintes(TextesLus& t, recfile::File& f, const std::vector<std::string>& textes,
                             const std::function<bool(long, const std::string&)>& voit) {
  for (const std::string& x : textes) {
    const uint64_t e = empreinte_texte(x);
    for (auto it = std::lower_bound(t.empreintes.begin(), t.empreintes.end(), std::make_pair(e, 0L));
         it != t.empreintes.end() && it->first == e; ++it) {
      std::string o = f.read(it->second);
      protection::chiffre(o, nom_journal_evenements, (it->second - 1) * longueur_entree);
      if (!f.read_failed() && voit(it->second, o)) return true;
    }
  }
  const long avant = t.lues;
  bool vu = false;
  parcourt_evenements(
      f,
      [&](long k, const std::string& o) {
        t.empreintes.emplace_back(empreinte_texte(texte_recherche(o)), k);
        t.lues = k;
        vu = vu || voit(k, o);
        return false;
      },
      avant + 1);
  if (f.read_failed()) {
    t = TextesLus{};
  } else if (t.lues > avant) {
    std::sort(t.empreintes.begin(), t.empreintes.end());
  }
  return vu;
}

}  // namespace

bool evenement_journalise(const std::vector<std::string>& textes) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_journal_evenements));
  recfile::File f;
  if (!recfile::exists_at_least(chemin, 1) || !f.open(chemin, longueur_entree)) return false;
  if (!protection::chargee() && !prepare_cle(false)) return false;
  auto cherche = [&](long, const std::string& octets) {
    return std::find(textes.begin(), textes.end(), texte_recherche(octets)) != textes.end();
  };
  TextesLus& t = textes_lus();
  if (!meme_fichier(t, chemin, f)) return parcourt_evenements(f, cherche);
  return parcourt_par_empreintes(t, f, textes, cherche);
}

std::string dernier_evenement_parmi(const std::vector<std::string>& textes) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_journal_evenements));
  recfile::File f;
  if (!recfile::exists_at_least(chemin, 1) || !f.open(chemin, longueur_entree)) return {};
  if (!protection::chargee() && !prepare_cle(false)) return {};
  std::string dernier;
  long rang = 0;
  const auto retient = [&](long k, const std::string& o) {
    const std::string x = texte_recherche(o);
    if (k > rang && std::find(textes.begin(), textes.end(), x) != textes.end()) dernier = x, rang = k;
    return false;
  };
  TextesLus& t = textes_lus();
  if (!meme_fichier(t, chemin, f)) {
    parcourt_evenements(f, retient);
    return f.read_failed() ? std::string() : dernier;
  }
  parcourt_par_empreintes(t, f, textes, retient);
  return f.read_failed() ? std::string() : dernier;
}

std::string controle_journal_evenements() {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_journal_evenements));
  const std::string raison = dommage_journal_evenements(chemin);
  if (raison.empty()) return {};
  std::string copie;
  if (recfile::exists_at_least(chemin, 1)) {
    copie = reparation::copie_a_cote(chemin, 0, "endommage");
    // Kept whole beside it, the damaged journal gives way to a new one: the events go on.
    if (copie.empty())
      return "Le journal des événements " + std::string(nom_journal_evenements) + " est endommagé : " + raison +
             ". Il n'a pas pu être copié : il est gardé tel quel, faites-le restaurer.";
    ferme_canal();
    recfile::File f(chemin, longueur_entree);
    if (!f.truncate(0))
      return "Le journal des événements " + std::string(nom_journal_evenements) + " est endommagé : " + raison +
             " (copie : " + copie + ") ; il n'a pas pu être recommencé : " + f.error();
  }
  journalise_evenement(std::string(code_magasin_endommage) + "Journal des événements endommagé : " + raison +
                       (copie.empty() ? std::string() : ", copie " + copie) + " ; nouveau journal commencé");
  return "Le journal des événements " + std::string(nom_journal_evenements) + " est endommagé : " + raison + "." +
         (copie.empty() ? std::string() : " Copie : " + copie + ".") +
         " Un nouveau journal est commencé par un événement qui le dit ; faites restaurer l'ancien de la dernière "
         "sauvegarde.";
}

bool ouvre_journal_evenements() { return ouvre_canal(nom_journal_evenements); }
bool ouvre_journal_mensuel() { return ouvre_canal(nom_journal_mensuel); }
bool ouvre_journal_annuel() { return ouvre_canal(nom_journal_annuel); }

long nombre_entrees_journal() { return canal.is_open() ? canal.count() : 0; }

std::string lit_entree_journal(std::string_view numero) {
  if (!canal.is_open() || nom_canal == nom_magasin_cache) return {};
  if (!protection::chargee() && !prepare_cle(false)) return {};
  long n = static_cast<long>(txt::val(numero));
  if (n == 0) n = canal.count();
  if (n < 1 || n > canal.count()) return {};
  std::string octets = canal.read(n);
  protection::chiffre(octets, nom_canal, (n - 1) * longueur_entree);
  return txt::rtrim(cp1252::decode(octets));
}

void ferme_journal() { ferme_canal(); }

bool ouvre_magasin_cache() {
  Magasin m = ouvre_ou_cree_magasin();
  if (m == Magasin::echec) return false;
  // A store made anew beside an empty journal is the clean start: nothing is sealed yet.
  if (m == Magasin::cree) oublie_lignes();
  return true;
}

namespace {

// The document number place of the store open on the channel: blank (a new store) or "--" and
// five digits; anything else is damage.
bool numero_lisible(const std::string& v) {
  if (txt::trim(v).empty()) return true;
  if (!txt::starts_with(v, "--") || v.size() < 7) return false;
  for (size_t i = 2; i < 7; ++i)
    if (!std::isdigit(static_cast<unsigned char>(v[i]))) return false;
  return true;
}

std::string dommage_magasin_ouvert() {
  if (canal.size_bytes() != taille_magasin)
    return "sa taille (" + std::to_string(canal.size_bytes()) + " octets) n'est pas celle du magasin (" +
           std::to_string(taille_magasin) + " octets)";
  if (!numero_lisible(lit_place(9, 2, 8))) return "le numéro de document qu'il garde est illisible";
  return {};
}

}  // namespace

namespace {

// The store kept open for reads from one read to the next (each ticket's span reads the closure's
// place): it serves while it is still the file its path names and holds more than the 100 bytes
// of a lost store, the same conditions the store's opening sees; otherwise the store is opened
// as for any other use.
struct LecteurMagasin {
  recfile::File fichier;
  std::string chemin;   // fichier_donnees(nom_magasin_cache) it was opened for
  std::string donnees;  // g.chemin_donnees that path was made from

  // True when the store open serves the data folder g.chemin_donnees names now.
  bool sert() const {
    long taille = 0;
    return fichier.is_open() && (donnees == g.chemin_donnees || chemin == fichier_donnees(nom_magasin_cache)) &&
           fichier.still_at_path(&taille) && taille > 100;
  }
  void ouvre(const std::string& voulu) {
    fichier.close();
    chemin.clear();
    donnees.clear();
    if (recfile::exists_at_least(voulu, 101) && fichier.open(voulu, longueur_entree)) {
      chemin = voulu;
      donnees = g.chemin_donnees;
    }
  }
};
LecteurMagasin lecteur_magasin;

}  // namespace

std::string lit_valeur_cachee(int enregistrement, int colonne, int longueur) {
  if (!place_valide(enregistrement, colonne, longueur)) return {};
  if (lecteur_magasin.sert()) {
    if (!prepare_cle(true)) return std::string(static_cast<size_t>(longueur), ' ');
    return cp1252::decode(lit_place_de(lecteur_magasin.fichier, nom_magasin_cache, enregistrement, colonne, longueur));
  }
  if (!ouvre_magasin_cache()) return std::string(static_cast<size_t>(longueur), ' ');
  std::string v = cp1252::decode(lit_place(enregistrement, colonne, longueur));
  ferme_canal();
  lecteur_magasin.ouvre(fichier_donnees(nom_magasin_cache));
  return v;
}

bool ecrit_valeur_cachee(int enregistrement, int colonne, int longueur, std::string_view valeur) {
  if (!place_valide(enregistrement, colonne, longueur)) return false;
  if (!ouvre_magasin_cache()) return false;
  bool ok = false;
  {
    auto verrou = canal.lock();
    if (!verrou.owns())
      echec(canal.error());
    else if (const std::string d = dommage_magasin_ouvert(); !d.empty())
      echec(refus_numero(d));  // a damaged store is kept as it is
    else
      ok = ecrit_place(enregistrement, colonne, longueur, valeur) && canal.flush();
  }
  ferme_canal();
  return ok;
}


std::string dommage_magasin() {
  if (!recfile::exists_at_least(fichier_donnees(nom_magasin_cache), 101)) return magasin_perdu();
  if (!prepare_cle(false) || !ouvre_canal(nom_magasin_cache)) return {};
  std::string d = dommage_magasin_ouvert();
  ferme_canal();
  return d;
}

bool controle_magasin() {
  const std::string raison = dommage_magasin();
  if (raison.empty()) return true;
  static std::string deja;
  const std::string chemin = recfile::resolve(fichier_donnees(nom_magasin_cache));
  const bool present = std::filesystem::exists(chemin);
  const std::string copie = present ? fichier_endommage::copie_a_cote(chemin, 0, "endommage") : std::string();
  if (deja == raison + copie) return false;
  deja = raison + copie;
  signale(std::string(code_magasin_endommage) + "Magasin protégé endommagé : " + raison,
          refus_numero(raison) +
              (!present ? std::string() : copie.empty() ? " (copie impossible)" : " Copie : " + copie + "."));
  return false;
}

namespace {

std::function<long()> numeros_hors_journal;

// The highest ticket number voided in the event journal (0 when none or unreadable).
long plus_haut_numero_annule() {
  if (!ouvre_journal_evenements()) return 0;
  long plus_haut = 0;
  for (long k = 1; k <= nombre_entrees_journal(); ++k) {
    const std::string e = lit_entree_journal(std::to_string(k));
    if (txt::left(e, 2) == code_numero_annule && txt::starts_with(txt::mid(e, 15), debut_numero_annule))
      plus_haut = std::max(plus_haut, static_cast<long>(txt::val(txt::mid(e, 15 + txt::len(debut_numero_annule)))));
  }
  return plus_haut;
}

// The highest ticket number of the journal's lines, read under its lock; -1 when it cannot be read.
long plus_haut_numero_journal(std::string& erreur_lecture) {
  if (!CAISSE::ouvre_journal(false)) {
    erreur_lecture = CAISSE::erreur_journal();
    return -1;
  }
  CAISSE::EcritureJournal span;
  if (!span.ok()) {
    erreur_lecture = span.erreur();
    return -1;
  }
  long plus_haut = 0;
  const long n = std::min(span.nombre_lignes(), span.journal_lu().count() - 1);
  for (long k = 1; k <= n; ++k) plus_haut = std::max<long>(plus_haut, span.lit_ligne(k).num_ticket);
  span.termine();
  return plus_haut;
}

// Writes the store anew on the channel, under its lock: blank places, then the document number.
bool ecrit_magasin_neuf(long numero) {
  if (!ouvre_canal(nom_magasin_cache)) return false;
  auto verrou = canal.lock();
  if (!verrou.owns()) return echec(canal.error());
  if (!canal.truncate(0)) return echec(canal.error());
  for (int r = 1; r <= places_magasin; ++r) {
    std::string blancs(longueur_entree, ' ');
    protection::chiffre(blancs, nom_canal, offset_place(r, 1));
    if (!canal.write(r, blancs)) return echec(canal.error());
  }
  char b[32];
  std::snprintf(b, sizeof b, "--%05ld", numero);
  return ecrit_place(9, 2, 8, b) && canal.flush();
}

}  // namespace

bool reconstruit_magasin(std::string& compte_rendu) {
  const std::string raison = dommage_magasin();
  if (raison.empty()) {
    compte_rendu = "Le magasin protégé n'est pas endommagé : rien à reconstruire.";
    return false;
  }
  if (!prepare_cle(false)) {
    compte_rendu = "Le magasin protégé ne peut pas être reconstruit : " + erreur();
    return false;
  }
  std::string e;
  const long plus_haut = plus_haut_numero_journal(e);
  if (plus_haut < 0) {
    compte_rendu = "Le magasin protégé ne peut pas être reconstruit : le journal des ventes ne peut pas être lu (" + e + ").";
    return false;
  }
  const std::string chemin = recfile::resolve(fichier_donnees(nom_magasin_cache));
  std::string copie;
  if (std::filesystem::exists(chemin) && (copie = fichier_endommage::copie_a_cote(chemin, 0, "endommage")).empty()) {
    compte_rendu = "Le magasin protégé ne peut pas être reconstruit : sa copie n'a pas pu être faite à côté.";
    return false;
  }
  // A number voided or left in the power-cut journal was given too: never given again.
  const long annule = plus_haut_numero_annule();
  const long hors_journal = numeros_hors_journal ? numeros_hors_journal() : 0;
  const long donne = std::max({plus_haut, annule, hors_journal});
  const bool ecrit = ecrit_magasin_neuf(donne);
  ferme_canal();
  if (!ecrit) {
    compte_rendu = "Le magasin protégé n'a pas pu être reconstruit : " + erreur();
    return false;
  }
  const std::string autres = donne == plus_haut ? std::string()
                                                : ", plus haut numéro déjà donné " + std::to_string(donne) +
                                                      " (numéros annulés " + std::to_string(annule) +
                                                      ", journal de coupure " + std::to_string(hors_journal) + ")";
  journalise_evenement(std::string(code_magasin_recree) + "Magasin protégé reconstruit, dernier numéro du journal " +
                       std::to_string(plus_haut) + autres + " : " + raison);
  compte_rendu =
      "Le magasin protégé a été reconstruit : le prochain numéro de document suit le plus haut du journal "
      "des ventes (" +
      std::to_string(plus_haut) + ")" + autres + "." +
      (copie.empty() ? std::string() : " L'ancien fichier est gardé : " + copie + ".");
  return true;
}

void regle_numeros_hors_journal(std::function<long()> plus_haut) { numeros_hors_journal = std::move(plus_haut); }

namespace {

// The number that follows the store's place `v` ("--" + five digits; parameter 9 when it holds
// none): 1 to 99999, back to 1 after 99999.
long numero_apres(std::string v) {
  if (!txt::starts_with(v, "--")) v = "--" + CAIS_INI::lit_parametre(9);
  const long n = static_cast<long>(txt::val(txt::mid(v, 3))) + 1;
  return n > 99999 || n < 1 ? 1 : n;
}

}  // namespace

long numero_document_prevu() { return numero_apres(lit_valeur_cachee(9, 2, 8)); }

std::optional<long> dernier_numero_document() {
  const std::string v = lit_valeur_cachee(9, 2, 8);
  if (!txt::starts_with(v, "--")) return std::nullopt;
  return static_cast<long>(txt::val(txt::mid(v, 3)));
}

long numero_document_suivant(const std::function<void(long)>& avant) {
  if (!ouvre_magasin_cache()) return 0;
  long n = 0;
  {
    auto verrou = canal.lock();
    if (!verrou.owns()) {
      echec(canal.error());
    } else if (const std::string d = dommage_magasin_ouvert(); !d.empty()) {
      echec(refus_numero(d));
    } else {
      n = numero_apres(cp1252::decode(lit_place(9, 2, 8)));
      char b[16];
      std::snprintf(b, sizeof b, "--%05ld", n);
      bool pret = true;
      if (avant) {
        // What records the number's use failed: the number is not taken.
        try {
          avant(n);
        } catch (const std::exception& e) {
          echec(e.what());
          pret = false;
        }
      }
      if (!pret || !ecrit_place(9, 2, 8, b) || !canal.flush()) n = 0;
    }
  }
  ferme_canal();
  return n;
}

namespace {

// The lines whose extension records were rebuilt without a seal, read once per check.
struct PlageReconstruite {
  long debut = protection::lit_nombre(protection::Nombre::reconstruite_debut);
  long fin = protection::lit_nombre(protection::Nombre::reconstruite_fin);
  bool contient(long n) const { return n >= debut && n <= fin && n > 0; }
};

// The first line of a sealing rule kept with the secret. A folder sealed by an earlier version
// gets it on its first use, under the journal's lock: the lines published until then keep the
// rule they were sealed with.
long debut_regle(protection::Nombre regle) {
  long d = protection::lit_nombre(regle);
  if (d > 0) return d;
  const long lignes = lignes_journal_ventes();
  d = std::max(lignes, protection::derniere_ligne_scellee()) + 1;
  // Kept only from a journal that could be read: the rule's first line is written once.
  if (lignes >= 0) protection::ecrit_nombre(regle, d);
  return d;
}

// The first lines of each rule, read once per check.
struct Regles {
  long complets = 1;    // payment code and extension text
  long reglements = 1;  // a total's payment detail, its annex entry and its seller and customer marks
  static Regles lues() {
    return {debut_regle(protection::Nombre::debut_sceaux_complets),
            debut_regle(protection::Nombre::debut_sceaux_reglements)};
  }
};

// The payment annex text a multi-mode total links to, as stored; "" without a link.
std::string texte_annexe_reglement(std::string_view detail) {
  const std::string d(detail);
  if (!txt::starts_with(d, "##FICA:")) return {};
  const long n = static_cast<long>(txt::val(txt::mid(d, 8, 6)));
  const std::string chemin = fichier_donnees(mm_ficajo::nom_annexe_reglements);
  if (n < 1 || !recfile::exists_at_least(chemin, 1)) return "#ABSENT#";
  recfile::File f(chemin, enr_memo_court::size);
  if (n + 1 > f.count()) return "#ABSENT#";
  return enr_memo_court::decode(f.read(n + 1)).texte;
}

// The seal texts are built in the code page the records use, straight from a line's record and
// its extension text as they lie: the bytes sealed are those of the fields decoded and coded back
// (a byte of the code page is one character and back), without the decoding.
using J = enr_journal_ventes;

// The bytes of a text field as the record's decoding reads them: NULs as blanks.
void ajoute_texte(std::string& t, std::string_view champ) {
  const size_t debut = t.size();
  t += champ;
  if (champ.find('\0') != std::string_view::npos)
    std::replace(t.begin() + static_cast<std::ptrdiff_t>(debut), t.end(), '\0', ' ');
}

// The bytes of a number field as hexadecimal: the exact value stored, whatever its type.
void ajoute_hexa(std::string& t, std::string_view champ) {
  // The two digits of each byte value, looked up at once.
  static constexpr auto paires = [] {
    constexpr char chiffres[] = "0123456789ABCDEF";
    std::array<char, 512> p{};
    for (size_t c = 0; c < 256; ++c) {
      p[2 * c] = chiffres[c >> 4];
      p[2 * c + 1] = chiffres[c & 15];
    }
    return p;
  }();
  char h[16];
  size_t n = 0;
  for (const char o : champ.substr(0, sizeof h / 2)) {
    std::memcpy(h + n, &paires[2 * static_cast<size_t>(static_cast<unsigned char>(o))], 2);
    n += 2;
  }
  t.append(h, n);
}

// The text sealed by earlier versions, without the payment code of a total line nor the
// extension text: lines sealed so keep this rule. `enr` is a whole record.
void texte_ligne_seule(std::string& t, std::string_view enr) {
  t.clear();
  for (const std::string_view champ :
       {rec::span<&J::date>(enr), rec::span<&J::heure>(enr), rec::span<&J::reference>(enr), rec::span<&J::libelle>(enr),
        rec::span<&J::type>(enr)}) {
    ajoute_texte(t, champ);
    t += '|';
  }
  char chiffres[16];
  const int32_t ticket = recfile::get_i32(enr, rec::offset_of(&J::num_ticket));
  t.append(chiffres, static_cast<size_t>(std::to_chars(chiffres, chiffres + sizeof chiffres, ticket).ptr - chiffres));
  t += '|';
  ajoute_hexa(t, rec::span<&J::montant>(enr));
  t += '|';
  ajoute_hexa(t, rec::span<&J::prix_unitaire>(enr));
  if (rec::span<&J::type>(enr) == "L") {
    t += '|';
    ajoute_texte(t, rec::span<&J::code>(enr));
    t += '|';
    ajoute_hexa(t, rec::span<&J::quantite>(enr));
    t += '|';
    ajoute_hexa(t, rec::span<&J::taux_tva>(enr));
  }
}

// The length of `complement` without its blanks and control characters at the end: most of the
// field is padding, skipped eight bytes at a time.
size_t fin_complement(std::string_view complement) {
  constexpr uint64_t hauts = 0x8080808080808080ULL, decale = 0x5F5F5F5F5F5F5F5FULL;
  size_t e = complement.size();
  for (uint64_t w = 0; e >= 8; e -= 8) {
    std::memcpy(&w, complement.data() + e - 8, 8);
    // Eight bytes up to 32 each: no high bit set, alone or plus 0x5F (from 33 it reaches 0x80);
    // a byte of 0x80 or more sets its own, whatever carry follows.
    if (((w | (w + decale)) & hauts) != 0) break;
  }
  while (e > 0 && static_cast<unsigned char>(complement[e - 1]) <= 32) --e;
  return e;
}

// The extension text `complement` as stored (its field's bytes), control characters as blanks
// (as the day closure leaves them), without the closure tags " ~X=SOL...~" (up to their "~", or
// to the end when cut), trimmed. A tag disabled in place (" ~E=SOL", a mark that stood on a line
// of another day) is left out too. Every character looked at is ASCII: the same in both codes.
void ajoute_complement_scelle(std::string& t, std::string_view complement) {
  const size_t debut = t.size();
  t += complement.substr(0, fin_complement(complement));
  for (size_t i = debut; i < t.size(); ++i)
    if (static_cast<unsigned char>(t[i]) < 32) t[i] = ' ';
  for (size_t p = debut; (p = t.find(" ~E=SOL", p)) != std::string::npos; p += 7) t[p + 2] = 'X';
  const std::string_view texte = std::string_view(t).substr(debut);
  if (texte.find(" ~X=SOL") != std::string_view::npos) {
    const std::string garde = txt::trim(sans_etiquettes_cloture(texte));
    t.replace(debut, std::string::npos, garde);
    return;
  }
  // Most texts hold no tag: trimmed as they stand (their end is already).
  t.erase(debut, std::min(texte.find_first_not_of(' '), texte.size()));
}

// What a seal covers besides the line alone: a total's payment code, then the extension text.
void ajoute_sceau_complet(std::string& t, std::string_view enr, std::string_view complement) {
  if (rec::span<&J::type>(enr) != "L") {
    t += '|';
    ajoute_texte(t, rec::span<&J::code>(enr));
  }
  t += '|';
  ajoute_complement_scelle(t, complement);
}

// What the X adds up from a total line besides its amount: the seller and customer marks
// ("vvpp:cccccc") and the payment detail of a multi-mode ticket with its annex entry.
void ajoute_reglement_scelle(std::string& t, std::string_view enr) {
  if (rec::span<&J::type>(enr) == "L") return;
  t += '|';
  ajoute_texte(t, rec::span<&J::marques>(enr).substr(0, 11));
  t += '|';
  const size_t detail = t.size();
  ajoute_texte(t, rec::span<&J::detail_reglement>(enr));
  const std::string_view lien = std::string_view(t).substr(detail);
  const std::string annexe =
      txt::starts_with(lien, "##FICA:") ? cp1252::encode(texte_annexe_reglement(cp1252::decode(lien))) : std::string();
  t += '|';
  t += annexe;
}

// The text the seal of line `n` covers, by the rule it was sealed with, in the records' code page:
// from the line's record `enr` and the bytes of its extension text `complement` as stored.
void texte_regle_octets(std::string& t, std::string_view enr, std::string_view complement, long n, const Regles& r) {
  // A record cut short reads as zero bytes past its end, as its decoding reads it.
  std::string entier;
  if (enr.size() < static_cast<size_t>(J::size)) {
    entier.assign(enr);
    entier.resize(static_cast<size_t>(J::size), '\0');
    enr = entier;
  }
  texte_ligne_seule(t, enr);
  if (n < r.complets) return;
  ajoute_sceau_complet(t, enr, complement);
  if (n >= r.reglements) ajoute_reglement_scelle(t, enr);
}

// The bytes the extension text `texte` is stored as: in the code page, cut to its field.
std::string_view complement_stocke(std::string_view texte, std::string& tampon) {
  using E = enr_journal_ventes_ext;
  constexpr auto largeur = static_cast<size_t>(rec::width_of(&E::texte));
  if (!cp1252::ascii(texte)) texte = tampon = cp1252::encode(texte);
  return texte.substr(0, largeur);
}

// The same text for a line and an extension text that may not be stored yet: as they would be.
std::string texte_regle(const enr_journal_ventes& ligne, std::string_view texte_complement, long n, const Regles& r) {
  std::string t, tampon;
  texte_regle_octets(t, ligne.encode(), complement_stocke(texte_complement, tampon), n, r);
  return t;
}

std::string sceau_regle(const enr_journal_ventes& l, std::string_view texte_complement, long n, const Regles& r) {
  // Each thread encodes the line and builds its texts in buffers of its own, kept from one seal to
  // the next.
  thread_local std::string t, enr;
  std::string tampon;
  l.encode_to(enr, 0);
  texte_regle_octets(t, enr, complement_stocke(texte_complement, tampon), n, r);
  return protection::sceau_octets(t, n);
}

// What is kept beside the last sealed line: its seal bound to its number, so that neither the
// number nor the seal can be set back by hand.
std::string sceau_derniere(std::string_view sceau, long n) {
  return protection::sceau("DERNIERE|" + std::string(sceau), std::to_string(n));
}

}  // namespace

std::string sans_etiquettes_cloture(std::string_view texte, std::string_view date_gardee, bool* gardee) {
  static constexpr std::string_view etiquette = " ~X=SOL";
  std::string garde;
  bool trouvee = false;
  for (size_t pos = 0;;) {
    const size_t p = texte.find(etiquette, pos);
    if (p == std::string_view::npos) {
      garde += texte.substr(pos);
      break;
    }
    garde += texte.substr(pos, p - pos);
    const size_t fin = texte.find('~', p + etiquette.size());
    const size_t apres = fin == std::string_view::npos ? texte.size() : fin + 1;
    if (!date_gardee.empty() && texte.substr(p + etiquette.size(), date_gardee.size()) == date_gardee) {
      garde += texte.substr(p, apres - p);
      trouvee = true;
    }
    pos = apres;
  }
  if (gardee) *gardee = trouvee;
  return garde;
}

std::string texte_sceau(const enr_journal_ventes& ligne, std::string_view texte_complement) {
  std::string t, tampon;
  const std::string enr = ligne.encode();
  texte_ligne_seule(t, enr);
  ajoute_sceau_complet(t, enr, complement_stocke(texte_complement, tampon));
  return cp1252::decode(t);
}

std::string sceau_ligne(const enr_journal_ventes& ligne, const enr_journal_ventes_ext& complement, long n) {
  if (!protection::chargee() && !prepare_cle(true)) return {};
  return sceau_regle(ligne, complement.texte, n, Regles::lues());
}

long derniere_ligne_scellee() { return protection::derniere_ligne_scellee(); }

void note_ligne_scellee(long n, std::string_view sceau) {
  if (n > protection::derniere_ligne_scellee()) protection::ecrit_derniere_ligne_scellee(n, sceau_derniere(sceau, n));
}

void oublie_ligne_scellee(long n, std::string_view sceau_precedente) {
  if (n < 1) return;
  oublie_constats_depuis(n);
  if (protection::lit_nombre(protection::Nombre::derniere_verifiee) >= n)
    protection::ecrit_nombre(protection::Nombre::derniere_verifiee, n - 1);
  if (protection::derniere_ligne_scellee() >= n)
    protection::ecrit_derniere_ligne_scellee(n - 1, n > 1 ? sceau_derniere(sceau_precedente, n - 1) : std::string());
}

void span_journal(bool tenu) { protection::garde_nombres(tenu); }

void note_lignes_reconstruites(long premiere, long derniere) {
  if (premiere < 1 || derniere < premiere) return;
  const long debut = protection::lit_nombre(protection::Nombre::reconstruite_debut);
  const long fin = protection::lit_nombre(protection::Nombre::reconstruite_fin);
  const bool aucune = debut < 1 || fin < debut;
  protection::ecrit_nombre(protection::Nombre::reconstruite_debut, aucune ? premiere : std::min(debut, premiere));
  protection::ecrit_nombre(protection::Nombre::reconstruite_fin, aucune ? derniere : std::max(fin, derniere));
}

void oublie_lignes() {
  for (auto n : {protection::Nombre::derniere_verifiee, protection::Nombre::reconstruite_debut,
                 protection::Nombre::reconstruite_fin})
    protection::ecrit_nombre(n, 0);
  protection::ecrit_derniere_ligne_scellee(0, "");
  protection::ecrit_nombre(protection::Nombre::debut_sceaux_complets, 1);
  protection::ecrit_nombre(protection::Nombre::debut_sceaux_reglements, 1);
}

namespace {

bool est_sceau(std::string_view s) {
  if (s.size() != 10) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

bool sceau_valide(const enr_journal_ventes& l, const enr_journal_ventes_ext& ext, std::string_view sceau, long n,
                  const Regles& debut) {
  return sceau_regle(l, ext.texte, n, debut) == sceau;
}

// The records of one file of the pair read a block at a time through `f`, which tells a read
// refused or cut short: the blocks are aligned, so that a walk either way reads each once.
class LectureParBlocs {
 public:
  LectureParBlocs(const recfile::File& f, long par_bloc)
      : f_(f), par_bloc_(par_bloc), vide_(static_cast<size_t>(f.record_length()), '\0') {}
  // Record r (from 1), zero bytes past the end, as File::read gives it.
  std::string_view enregistrement(long r) {
    const long par_bloc = par_bloc_;
    const auto longueur = static_cast<size_t>(f_.record_length());
    if (r < 1) return vide_;
    if (premier_ < 1 || r < premier_ || r >= premier_ + par_bloc) {
      premier_ = (r - 1) / par_bloc * par_bloc + 1;
      bloc_ = f_.read_records(premier_, par_bloc);
    }
    return std::string_view(bloc_).substr(static_cast<size_t>(r - premier_) * longueur, longueur);
  }

 private:
  const recfile::File& f_;
  long par_bloc_;
  std::string vide_;
  long premier_ = 0;
  std::string bloc_;
};

std::string nom_ligne(long n) {
  return "Ligne " + std::to_string(n) + " (enregistrement " + std::to_string(n + 1) + ") : ";
}

// The finding on line n from its stored journal record and extension record, "" when its seal
// checks.
std::string constat_ligne(long n, std::string_view enr, std::string_view complement, const Regles& debut,
                          const PlageReconstruite& reconstruites, bool cle) {
  using E = enr_journal_ventes_ext;
  std::string sceau = txt::trim(rec::get(complement, &E::sceau));
  if (sceau == "#OK#" && reconstruites.contient(n)) return {};
  if (!est_sceau(sceau)) return nom_ligne(n) + "sceau absent (" + (sceau.empty() ? "vide" : sceau) + ").";
  if (!cle) return nom_ligne(n) + "sceau invérifiable, " + erreur();
  // Each check thread builds its texts in a buffer of its own, kept from one line to the next.
  thread_local std::string t;
  texte_regle_octets(t, enr, rec::span(complement, &E::texte), n, debut);
  if (protection::sceau_octets(t, n) != sceau)
    return nom_ligne(n) + "montant, texte, règlement, numéro ou sceau modifié.";
  return {};
}

}  // namespace

namespace {

// The cores this program may run on now (its affinity, which taskset or a cgroup narrow), at least 1.
unsigned coeurs_disponibles() {
  cpu_set_t permis;
  CPU_ZERO(&permis);
  if (sched_getaffinity(0, sizeof permis, &permis) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&permis)));
  return std::max(1U, std::thread::hardware_concurrency());
}

// The threads that check seals beside the reports' walks, made at the first walk that wants them
// and kept: a Z neither starts nor joins threads.
sys::FilsDuProcessus equipe_controle;

// The seal checks of a report's walk made on the kept threads while the walk goes on: the lines
// are handed over in batches, their records copied, in journal order. The lines whose check
// fails, or could not be made, are given back: the check under the journal's lock reads them
// again, so that nothing here decides a line is sound that the lock's check did not see. The walk
// never sleeps while a batch waits: it checks that batch itself (the threads may be slow to get a
// core on a busy machine), and waits only for those a thread has begun.
class ControleEnFond {
 public:
  ControleEnFond(const Regles& r, const PlageReconstruite& p) : partage_(std::make_shared<Partage>(r, p)) {}
  // The batches not yet begun are dropped; those begun end on their own.
  ~ControleEnFond() {
    const std::lock_guard<std::mutex> verrou(partage_->m);
    partage_->abandon = true;
    partage_->file.clear();
  }
  ControleEnFond(const ControleEnFond&) = delete;
  ControleEnFond& operator=(const ControleEnFond&) = delete;

  // False when line n cannot be handed over (a record of another length, a single core, no
  // thread): the caller checks it itself.
  bool ajoute(long n, std::string_view enr, std::string_view complement) {
    if (lot_.numeros.empty()) {
      lot_.longueur_enr = enr.size();
      lot_.longueur_complement = complement.size();
      lot_.octets.reserve(taille_lot * (enr.size() + complement.size()));
    } else if (enr.size() != lot_.longueur_enr || complement.size() != lot_.longueur_complement) {
      envoie();
      return ajoute(n, enr, complement);
    }
    if (!demarre()) return false;
    lot_.numeros.push_back(n);
    lot_.octets.append(enr);
    lot_.octets.append(complement);
    if (lot_.numeros.size() >= taille_lot) envoie();
    return true;
  }

  // Every line handed over checked; the lines to read again.
  std::vector<long> attend() {
    envoie();
    while (partage_->verifie_un()) {}
    std::unique_lock<std::mutex> verrou(partage_->m);
    partage_->fait.wait(verrou, [&] { return partage_->en_cours == 0; });
    return std::move(partage_->echecs);
  }

 private:
  static constexpr size_t taille_lot = 256, lots_max = 16;
  struct Lot {
    size_t longueur_enr = 0, longueur_complement = 0;
    std::vector<long> numeros;
    std::string octets;
  };
  // What the walk and the threads share, kept by each batch handed over as by the walk.
  struct Partage {
    Partage(const Regles& r, const PlageReconstruite& p) : regles(r), reconstruites(p) {}
    const Regles regles;
    const PlageReconstruite reconstruites;
    std::mutex m;
    std::condition_variable fait;
    std::deque<Lot> file;  // handed over, not begun
    size_t en_cours = 0;   // begun, not done
    bool abandon = false;
    std::vector<long> echecs;

    // The first batch waiting checked on this thread; false when none waits.
    bool verifie_un() {
      Lot lot;
      {
        const std::lock_guard<std::mutex> verrou(m);
        if (abandon || file.empty()) return false;
        lot = std::move(file.front());
        file.pop_front();
        ++en_cours;
      }
      std::vector<long> echecs_lot;
      const size_t pas = lot.longueur_enr + lot.longueur_complement;
      for (size_t k = 0; k < lot.numeros.size(); ++k) {
        const std::string_view octets = std::string_view(lot.octets).substr(k * pas, pas);
        try {
          const std::string_view enr = octets.substr(0, lot.longueur_enr);
          const std::string constat =
              constat_ligne(lot.numeros[k], enr, octets.substr(lot.longueur_enr), regles, reconstruites, true);
          if (!constat.empty()) echecs_lot.push_back(lot.numeros[k]);
        } catch (...) {
          echecs_lot.push_back(lot.numeros[k]);
        }
      }
      {
        const std::lock_guard<std::mutex> verrou(m);
        echecs.insert(echecs.end(), echecs_lot.begin(), echecs_lot.end());
        --en_cours;
      }
      fait.notify_all();
      return true;
    }
  };

  // Up to two threads beside the walk, which takes a core itself: on a single core the walk
  // checks its lines as it reads them, as fast as any thread could and without the copies.
  bool demarre() {
    if (!decide_) {
      decide_ = true;
      const unsigned coeurs = coeurs_disponibles();
      equipe_ = coeurs >= 2 && equipe_controle().prets(coeurs >= 3 ? 2 : 1);
    }
    return equipe_;
  }

  void envoie() {
    if (lot_.numeros.empty()) return;
    // Past lots_max batches waiting, the oldest is checked here rather than waited for.
    for (;;) {
      {
        const std::lock_guard<std::mutex> verrou(partage_->m);
        if (partage_->file.size() < lots_max) {
          partage_->file.push_back(std::move(lot_));
          break;
        }
      }
      partage_->verifie_un();
    }
    lot_ = Lot{};
    equipe_controle().confie([p = partage_] { p->verifie_un(); });
  }

  std::shared_ptr<Partage> partage_;
  Lot lot_;
  bool decide_ = false, equipe_ = false;
};

}  // namespace

// The lines a report's walk checked, with what their check rested on.
struct LignesVues {
  bool cle = false;
  long complets = 0, reglements = 0;  // the first line of each rule
  long reconstruite_debut = 0, reconstruite_fin = 0;
  long premiere = 0, derniere = 0;  // the lines fed, one after another
  bool en_ordre = true;
  std::vector<long> a_revoir;  // failed in the walk or rewritten since
  std::unique_ptr<ControleEnFond> fond;  // the checks made beside the walk

  // Line n was checked in the walk and found sound, under the key and rules the check has now.
  bool sure(long n, bool cle_maintenant, const Regles& r, const PlageReconstruite& p) const {
    return cle && cle_maintenant && en_ordre && premiere > 0 && n >= premiere && n <= derniere &&
           r.complets == complets && r.reglements == reglements && p.debut == reconstruite_debut &&
           p.fin == reconstruite_fin && !std::binary_search(a_revoir.begin(), a_revoir.end(), n);
  }
};

namespace {

struct Controle {
  bool fait = false;       // the journal's lock was had and the lines read
  bool cle = false;        // the seals could be computed
  long derniere_lue = 0;   // last line checked
  std::string sceau_derniere_lue;  // its seal as stored
  std::vector<Anomalie> anomalies;
};

// The last check of every line: place 249 of the store, "#CC#", the last line it checked, "|" and
// that line's seal as stored, so that a journal purged, rebuilt or cut since is not taken as
// checked.
constexpr int place_controle_complet = 249;
constexpr const char* tag_controle_complet = "#CC#";

// The store holds what a check kept: present and sound.
bool magasin_lisible() {
  return recfile::exists_at_least(fichier_donnees(nom_magasin_cache), 101) && dommage_magasin().empty();
}

std::string lit_controle_complet() {
  if (!magasin_lisible()) return {};
  return txt::trim(lit_valeur_cachee(place_controle_complet, 1, longueur_entree));
}

// The last line of the last check of every line, when the journal still holds it with the seal it
// had then; 0 otherwise. Inside the journal's span.
long ligne_controle_complet(const std::string& kept, CAISSE::EcritureJournal& span, long presentes) {
  if (!txt::starts_with(kept, tag_controle_complet)) return 0;
  const size_t barre = kept.find('|');
  if (barre == std::string::npos) return 0;
  const long n = static_cast<long>(txt::val(kept.substr(4, barre - 4)));
  if (n < 1 || n > presentes) return 0;
  const std::string sceau = txt::trim(span.lit_complement(n).sceau);
  return !sceau.empty() && sceau == kept.substr(barre + 1) ? n : 0;
}

// The check of verifie_scellement; with `note_verifiees`, the last line checked is noted with the
// secret before the lock is let go.
// Lines `vues` found sound in a report's walk are not read again. With `controle_complet` (the
// text kept by the last check of every line, lit_controle_complet), a day's check also covers
// every line written after the last line that check read: the days closed since.
Controle controle(long premiere, long derniere, const std::string& date, bool note_verifiees, int delai_ms = 10000,
                  const LignesVues* vues = nullptr, const std::string* controle_complet = nullptr) {
  Controle c;
  std::vector<Anomalie>& out = c.anomalies;
  if (!CAISSE::ouvre_journal(false)) {
    out.push_back({0, CAISSE::erreur_journal()});
    return c;
  }
  CAISSE::EcritureJournal span(delai_ms);
  if (!span.ok()) {
    out.push_back({0, span.erreur()});
    return c;
  }
  c.fait = true;
  long lignes = span.nombre_lignes();
  long presentes = std::max(0L, std::min(lignes, span.journal_lu().count() - 1));
  long scellees = derniere_ligne_scellee();
  bool cle = prepare_cle(false);
  c.cle = cle;
  if (presentes < scellees) {
    // The seal kept with the key names its line: one still in the journal is the last sealed, and
    // the count beside it in the key file is what changed.
    const std::string garde = protection::sceau_derniere_ligne();
    long k = 0;  // the line the kept seal names, 0 when none of the last ones
    for (long j = presentes; cle && !garde.empty() && k == 0 && j >= 1 && j > presentes - 4096; --j)
      if (sceau_derniere(txt::trim(span.lit_complement(j).sceau), j) == garde) k = j;
    if (k > 0) {
      signale_cle_endommagee("le nombre de lignes scellées qu'elle garde (" + std::to_string(scellees) +
                             ") n'est pas celui de son sceau, qui nomme la ligne " + std::to_string(k) +
                             " du journal des ventes");
      scellees = k;
    } else {
      out.push_back({presentes + 2, "Journal raccourci : " + std::to_string(presentes) + " lignes présentes pour " +
                                        std::to_string(scellees) + " lignes scellées."});
    }
  }
  if (presentes < lignes)
    out.push_back({presentes + 2, "Journal endommagé : " + std::to_string(lignes) + " lignes annoncées, " +
                                      std::to_string(presentes) + " présentes."});
  const Regles debut = Regles::lues();
  const PlageReconstruite reconstruites;
  const long passe = controle_complet ? ligne_controle_complet(*controle_complet, span, presentes) + 1 : 0;
  // After a report's walk, only a few lines are read here: small blocks, unless past days are
  // checked too.
  const long par_bloc = vues && (passe == 0 || passe + 256 > vues->premiere) ? 32 : 1024;
  LectureParBlocs journal(span.journal_lu(), par_bloc), complement(span.complement_lu(), par_bloc);
  // The finding on line n, "" when its seal checks: each record read once, in blocks, and its
  // seal text built from its stored bytes.
  auto constat = [&](long n) -> std::string {
    if (vues && vues->sure(n, cle, debut, reconstruites)) return {};
    const std::string_view enr = journal.enregistrement(n + 1);
    return constat_ligne(n, enr, complement.enregistrement(n + 1), debut, reconstruites, cle);
  };
  long fin = derniere > 0 ? std::min(derniere, presentes) : presentes;
  long depuis = std::max(1L, premiere);
  if (!date.empty()) {
    // A day's lines are checked from its first line to the end of the journal, whatever the date
    // they now carry, and before it over the lines whose seal fails: a line re-dated by hand stays
    // where it was written.
    while (depuis <= fin && enr_journal_ventes::decode(journal.enregistrement(depuis + 1)).date != date) ++depuis;
    fin = presentes;
    while (depuis > 1 && depuis <= fin && !constat(depuis - 1).empty()) --depuis;
    if (passe > 0) depuis = std::min(depuis, passe);
  }
  for (long n = depuis; n <= fin; ++n) {
    if (const std::string t = constat(n); !t.empty()) out.push_back({n + 1, t});
  }
  // Over the whole journal: the last sealed line still carries the seal kept with the secret, so a
  // line changed with its extension record cut off, or the count set back, is found.
  const std::string garde = protection::sceau_derniere_ligne();
  const auto deja = [&](long n) {
    return std::any_of(out.begin(), out.end(), [&](const Anomalie& a) { return a.enregistrement == n + 1; });
  };
  if (date.empty() && derniere == 0 && cle && !garde.empty() && scellees >= 1 && scellees <= presentes &&
      !deja(scellees) && sceau_derniere(txt::trim(span.lit_complement(scellees).sceau), scellees) != garde)
    out.push_back({scellees + 1, nom_ligne(scellees) + "ce n'est plus la ligne scellée en dernier (sceau conservé "
                                                        "avec la clé différent)."});
  // A read refused or cut short checked nothing: told as such, never as lines changed.
  for (const recfile::File* f : {&span.journal_lu(), &span.complement_lu()})
    if (f->read_failed()) {
      c.fait = false;
      out.assign(1, {0, f->error() + "."});
      return c;
    }
  c.derniere_lue = fin;
  if (fin >= 1) c.sceau_derniere_lue = txt::trim(span.lit_complement(fin).sceau);
  if (note_verifiees && fin > protection::lit_nombre(protection::Nombre::derniere_verifiee))
    protection::ecrit_nombre(protection::Nombre::derniere_verifiee, fin);
  span.termine();
  return c;
}

void avertit(const std::string& message) {
  if (avertisseur)
    avertisseur(message);
  else
    std::cerr << message << '\n';
}

}  // namespace

namespace {

// The findings kept: place 250 of the store, "#SC#" and the journal records separated by commas.
constexpr int place_constats = 250;
constexpr const char* tag_constats = "#SC#";

std::vector<long> lit_constats() {
  std::vector<long> out;
  if (!magasin_lisible()) return out;
  const std::string v = txt::trim(lit_valeur_cachee(place_constats, 1, longueur_entree));
  if (!txt::starts_with(v, tag_constats)) return out;
  for (const std::string& n : txt::split(v.substr(4), ","))
    if (const long k = static_cast<long>(txt::val(n)); k > 1) out.push_back(k);
  return out;
}

void garde_constats(const std::vector<Anomalie>& anomalies, bool remplace) {
  if (!remplace && anomalies.empty()) return;  // nothing new: the kept findings stay as stored
  std::vector<long> gardes = remplace ? std::vector<long>{} : lit_constats();
  for (const Anomalie& a : anomalies)
    if (a.enregistrement > 1 && std::find(gardes.begin(), gardes.end(), a.enregistrement) == gardes.end())
      gardes.push_back(a.enregistrement);
  std::sort(gardes.begin(), gardes.end());
  std::string v = tag_constats;
  for (long k : gardes) {
    const std::string n = (v.size() > 4 ? "," : "") + std::to_string(k);
    if (v.size() + n.size() > static_cast<size_t>(longueur_entree)) break;
    v += n;
  }
  ecrit_valeur_cachee(place_constats, 1, longueur_entree, v);
}

}  // namespace

void oublie_constats_depuis(long n) {
  const std::vector<long> gardes = lit_constats();
  std::vector<Anomalie> restent;
  // A finding names its journal record, line + 1.
  for (long k : gardes)
    if (k <= n) restent.push_back({k, ""});
  if (restent.size() != gardes.size()) garde_constats(restent, true);
}

std::vector<Anomalie> verifie_tout_le_journal(const std::string& quoi) {
  Controle c = controle(1, 0, "", false);
  if (!c.fait) return c.anomalies;
  if (!c.anomalies.empty())
    journalise_evenement(std::string(code_sceau_invalide) + quoi + " : " + avertissement_sceaux(c.anomalies));
  garde_constats(c.anomalies, true);
  // What it found is kept above: the days' checks that follow start after its last line.
  if (c.cle && c.derniere_lue >= 1 && !c.sceau_derniere_lue.empty())
    ecrit_valeur_cachee(
        place_controle_complet, 1, longueur_entree,
        std::string(tag_controle_complet) + std::to_string(c.derniere_lue) + "|" + c.sceau_derniere_lue);
  return c.anomalies;
}

std::vector<Anomalie> constats_en_suspens() {
  std::vector<Anomalie> out;
  for (long k : lit_constats()) out.push_back({k, nom_ligne(k - 1) + "sceau invalide constaté auparavant."});
  return out;
}

std::vector<Anomalie> verifie_scellement(long premiere, long derniere, const std::string& date) {
  return controle(premiere, derniere, date, false).anomalies;
}

ControleJour::ControleJour() : vues_(std::make_unique<LignesVues>()) {
  vues_->cle = prepare_cle(false);
  const Regles r = Regles::lues();
  vues_->complets = r.complets;
  vues_->reglements = r.reglements;
  const PlageReconstruite p;
  vues_->reconstruite_debut = p.debut;
  vues_->reconstruite_fin = p.fin;
}

ControleJour::~ControleJour() = default;

void ControleJour::ligne(long n, std::string_view enr, const enr_journal_ventes& decodee, std::string_view complement) {
  LignesVues& v = *vues_;
  v.en_ordre = v.en_ordre && (v.premiere == 0 || n == v.derniere + 1);
  if (v.premiere == 0) v.premiere = n;
  v.derniere = n;
  if (!v.cle || !v.en_ordre) return;
  const Regles regles{v.complets, v.reglements};
  const PlageReconstruite reconstruites{v.reconstruite_debut, v.reconstruite_fin};
  // A line linked to the payment annex reads that file: checked here, the others beside the walk.
  if (!txt::starts_with(decodee.detail_reglement, "##FICA:")) {
    if (!v.fond) v.fond = std::make_unique<ControleEnFond>(regles, reconstruites);
    if (v.fond->ajoute(n, enr, complement)) return;
  }
  if (!constat_ligne(n, enr, complement, regles, reconstruites, v.cle).empty()) v.a_revoir.push_back(n);
}

void ControleJour::relit(long n) {
  // The caller rewrites the line next, perhaps resealing it: the checks beside are done first.
  if (vues_->fond) {
    const std::vector<long> echecs = vues_->fond->attend();
    vues_->a_revoir.insert(vues_->a_revoir.end(), echecs.begin(), echecs.end());
  }
  vues_->a_revoir.push_back(n);
}

std::vector<Anomalie> ControleJour::termine(long premiere, const std::string& date) {
  if (vues_->fond) {
    const std::vector<long> echecs = vues_->fond->attend();
    vues_->a_revoir.insert(vues_->a_revoir.end(), echecs.begin(), echecs.end());
  }
  std::vector<long>& r = vues_->a_revoir;
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  const std::string complet = lit_controle_complet();
  return controle(premiere, 0, date, false, 10000, vues_.get(), &complet).anomalies;
}

std::vector<Anomalie> verifie_scellement_jour(const std::string& date) {
  std::vector<Anomalie> a = verifie_scellement(1, 0, date);
  if (!a.empty()) {
    std::string texte = code_sceau_invalide;
    texte += "Contrôle de clôture du " + date + " : " + avertissement_sceaux(a);
    journalise_evenement(texte);
  }
  return a;
}

std::vector<Anomalie> verifie_nouvelles_lignes(int delai_ms) {
  const long depuis = protection::lit_nombre(protection::Nombre::derniere_verifiee);
  Controle c = controle(depuis + 1, 0, "", true, delai_ms);
  if (!c.fait) {
    // Nothing was checked: no finding, and the lines are checked at the next start.
    avertit("Le contrôle des sceaux du journal des ventes n'a pas pu être fait : " +
            (c.anomalies.empty() ? std::string() : c.anomalies.front().message) +
            " Il sera fait au prochain démarrage.");
    return {};
  }
  std::vector<Anomalie>& a = c.anomalies;
  garde_constats(a, false);
  if (!a.empty()) {
    std::string liste;
    for (size_t i = 0; i < a.size() && i < 5; ++i) liste += "\n" + a[i].message;
    if (a.size() > 5) liste += "\n(" + std::to_string(a.size() - 5) + " autres)";
    std::string texte = code_sceau_invalide;
    texte += "Sceaux invalides au démarrage : " + std::to_string(a.size()) + " ligne(s), première enregistrement " +
             std::to_string(a.front().enregistrement);
    signale(texte,
            "Contrôle des sceaux du journal des ventes : " + std::to_string(a.size()) +
                " anomalie(s) depuis la ligne " + std::to_string(depuis + 1) + "." + liste);
  }
  return a;
}

std::string avertissement_sceaux(const std::vector<Anomalie>& anomalies) {
  if (anomalies.empty()) return {};
  std::string lignes, autres;
  int nommees = 0;
  for (const Anomalie& a : anomalies) {
    if (a.enregistrement < 2) {
      autres += (autres.empty() ? "" : " ") + a.message;
    } else if (++nommees <= 30) {
      lignes += (lignes.empty() ? "" : ", ") + std::to_string(a.enregistrement - 1);
    }
  }
  if (nommees > 30) lignes += "...";
  std::string t;
  if (nommees > 0) t = "sceaux invalides, " + std::to_string(nommees) + " ligne(s) : " + lignes;
  if (!autres.empty()) t += (nommees > 0 ? " ; " : "") + std::string("contrôle des sceaux impossible : ") + autres;
  return t;
}

bool reecrit_ligne_scellee(CAISSE::EcritureJournal& ecriture, long n,
                           const enr_journal_ventes& ligne) {
  if (!ecriture.ok()) return echec(ecriture.erreur());
  if (n < 1 || n > ecriture.nombre_lignes())
    return echec("Ligne " + std::to_string(n) + " absente du journal des ventes.");
  enr_journal_ventes_ext ext = ecriture.lit_complement(n);
  const enr_journal_ventes avant = ecriture.lit_ligne(n);
  std::string sceau = txt::trim(ext.sceau);
  const Regles debut = Regles::lues();
  if (sceau == "#OK#" || texte_regle(avant, ext.texte, n, debut) == texte_regle(ligne, ext.texte, n, debut)) {
    if (!ecriture.ecrit_ligne(n, ligne)) return echec(ecriture.erreur());
    return true;
  }
  if (!prepare_cle(false)) return false;
  if (!est_sceau(sceau) || !sceau_valide(avant, ext, sceau, n, debut))
    return echec("Ligne " + std::to_string(n) +
                 " du journal : son sceau ne correspond plus, la réécriture est refusée.");
  ext.sceau = sceau_regle(ligne, ext.texte, n, debut);
  if (ext.sceau.empty()) return echec(erreur());
  if (!ecriture.ecrit_ligne(n, ligne) || !ecriture.ecrit_complement(n, ext))
    return echec(ecriture.erreur());
  if (n == derniere_ligne_scellee()) protection::ecrit_derniere_ligne_scellee(n, sceau_derniere(ext.sceau, n));
  journalise_evenement(std::string(code_rescellement) + "Ligne " + std::to_string(n) +
                       " du journal réécrite et rescellée");
  return true;
}

namespace {

// Why the secret just loaded cannot be the one that wrote this folder's protected files, judged
// once for the key file's bytes: of its witnesses (the event journal's first and last entries,
// the document number of the protected store, the seal kept with the key beside the last sealed
// line), two or more are there and none reads with it. Told once with a copy of the key file
// beside it; "" when one reads, or fewer than two can tell.
std::string secret_etranger() {
  const std::string chemin_cle = protection::chemin_fichier_cle();
  std::error_code ec;
  const auto date = std::filesystem::last_write_time(chemin_cle, ec);
  const std::string cle_vue = chemin_cle + ":" + std::to_string(ec ? 0 : date.time_since_epoch().count()) + ":" +
                              std::to_string(std::filesystem::file_size(chemin_cle, ec));
  static std::map<std::string, std::string> juges;
  if (const auto it = juges.find(cle_vue); it != juges.end()) return it->second;
  std::vector<std::string> muets;
  int temoins = 0;
  bool lu = false;
  const auto temoin = [&](bool present, bool lisible, const char* quoi) {
    if (!present) return;
    ++temoins;
    lu = lu || lisible;
    if (!lisible) muets.emplace_back(quoi);
  };
  {
    recfile::File f;
    const std::string c = recfile::resolve(fichier_donnees(nom_journal_evenements));
    const bool present = recfile::exists_at_least(c, longueur_entree) && f.open(c, longueur_entree);
    bool lisible = false;
    for (const long k : {1L, present ? f.count() : 0L}) {
      if (!present || k < 1 || lisible) continue;
      std::string o = f.read(k);
      protection::chiffre(o, nom_journal_evenements, (k - 1) * longueur_entree);
      lisible = !f.read_failed() && entree_en_forme(o);
    }
    temoin(present, lisible, "le journal des événements");
  }
  {
    recfile::File f;
    const std::string c = recfile::resolve(fichier_donnees(nom_magasin_cache));
    const bool present = recfile::exists_at_least(c, taille_magasin) && f.open(c, longueur_entree);
    temoin(present, present && numero_lisible(lit_place_de(f, nom_magasin_cache, 9, 2, 8)), "le magasin protégé");
  }
  {
    const std::string garde = protection::sceau_derniere_ligne();
    const long n = protection::derniere_ligne_scellee();
    recfile::File f;
    const std::string c = recfile::resolve(fichier_donnees(CAISSE::nom_complement));
    const bool present = !garde.empty() && n >= 1 && recfile::exists_at_least(c, 2L * enr_journal_ventes_ext::size) &&
                         f.open(c, enr_journal_ventes_ext::size);
    // The line it names, or one of the last lines when the count beside it was changed.
    const auto scelle_ici = [&](long k) {
      return k >= 1 && k + 1 <= f.count() &&
             sceau_derniere(txt::trim(enr_journal_ventes_ext::decode(f.read(k + 1)).sceau), k) == garde;
    };
    bool lisible = present && scelle_ici(n);
    for (long k = present ? f.count() - 1 : 0; !lisible && k >= 1 && k >= f.count() - 64; --k) lisible = scelle_ici(k);
    temoin(present, lisible, "le sceau de la dernière ligne scellée du journal des ventes");
  }
  std::string raison;
  if (temoins >= 2 && !lu) {
    std::string liste;
    for (const std::string& m : muets) liste += (liste.empty() ? "" : ", ") + m;
    raison = "aucun des fichiers qu'elle protège ne se lit avec elle (" + liste + ")";
    const std::string copie = reparation::copie_a_cote(chemin_cle, 0, "endommage");
    if (!copie.empty())
      std::filesystem::permissions(copie, static_cast<std::filesystem::perms>(sys::mode_fichier_cree),
                                   std::filesystem::perm_options::replace, ec);
    avertit("La clé de protection du dossier de données (" + std::string(protection::nom_fichier_cle) +
            ") est endommagée : " + raison + "." + (copie.empty() ? " (copie impossible)" : " Copie : " + copie + ".") +
            " Elle est conservée telle quelle et rien n'est plus écrit ni scellé avec elle : restaurez-la de la "
            "dernière sauvegarde ; ses fichiers protégés ne sont pas en cause.");
    raison = "La clé de protection du dossier de données (" + std::string(protection::nom_fichier_cle) +
             ") est endommagée : " + raison + ".";
  }
  juges[cle_vue] = raison;
  return raison;
}

}  // namespace

}  // namespace Modclclry
