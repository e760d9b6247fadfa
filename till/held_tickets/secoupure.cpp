#include "till/held_tickets/secoupure.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"
#include "platform/sys/sys.h"

namespace secoupure {

namespace {

recfile::File journal;

const std::string crlf = "\r\n";

bool journal_existe() { return recfile::exists_at_least(chemin_journal(), 0); }

// Puts `compte` in the ticket field of the record image `entete` and CR LF at its end; its other
// bytes stay.
void marque_entete(std::string& entete, const std::string& compte) {
  rec::put(entete, &enr_coupure::ticket, compte);
  rec::put(entete, &enr_coupure::fin, crlf);
}

// Frees the entry image `e`: its ticket becomes "-----", the rest stays.
void libere_entree(std::string& e) { rec::put(e, &enr_coupure::ticket, std::string("-----")); }

// Record 1 with `compte` in its first 5 characters and CR LF at its end; its other bytes stay.
void ecrit_entete(recfile::File& f, const std::string& compte) {
  std::string entete = f.count() >= 1 ? f.read(1) : std::string(enr_coupure::size, ' ');
  marque_entete(entete, compte);
  if (!f.write(1, entete)) throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + f.error());
}

constexpr size_t taille_entree = enr_coupure::size;

// What a restart reads to give a cut ticket back reaches the disk before the step it records is
// done: once per step, after its last write.
void rend_durable(recfile::File& f) {
  if (f.flush()) return;
  const std::string erreur = f.error();
  ferme_journal_coupure();
  throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + erreur);
}

bool chiffres(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

// The count of record 1 as its writers leave it: digits, blank-padded on the right; -1 otherwise.
long compte_entete(std::string_view entete) {
  const std::string compte = txt::rtrim(std::string(rec::span(entete, &enr_coupure::ticket)));
  if (!chiffres(compte) || rec::span(entete, &enr_coupure::fin) != crlf) return -1;
  return static_cast<long>(txt::val(compte));
}

// An entry as its writers leave it: five digits or "-----", "E" or "L", a known status, a blank
// reserve and CR LF.
bool entree_saine(std::string_view e) {
  const std::string_view ticket = rec::span(e, &enr_coupure::ticket);
  const std::string_view type = rec::span(e, &enr_coupure::type);
  const std::string_view etat = rec::span(e, &enr_coupure::etat);
  return (ticket == "-----" || chiffres(ticket)) && (type == "E" || type == "L") &&
         (etat == " " || etat == "A" || etat == "V") &&
         rec::span(e, &enr_coupure::reserve).find_first_not_of(' ') == std::string_view::npos &&
         rec::span(e, &enr_coupure::fin) == crlf;
}

std::string lit_octets(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The journal made of the sound entries of `octets` that still hold a ticket, in their order.
std::string entrees_saines(std::string_view octets) {
  std::string sain;
  long n = 0;
  for (size_t debut = taille_entree; debut + taille_entree <= octets.size() && n < entrees_max;
       debut += taille_entree) {
    const std::string_view e = octets.substr(debut, taille_entree);
    if (!entree_saine(e) || rec::span(e, &enr_coupure::ticket) == "-----") continue;
    sain += e;
    ++n;
  }
  return txt::pad_right(numero_coupure(static_cast<int32_t>(n)), static_cast<int>(taille_entree) - 2) + crlf + sain;
}

}  // namespace

std::string dommage_journal(std::string_view octets) {
  if (octets.empty()) return {};
  if (octets.size() % taille_entree != 0)
    return "sa taille (" + std::to_string(octets.size()) + " octets) n'est pas un nombre entier d'entrées de " +
           std::to_string(taille_entree) + " octets";
  const long presentes = static_cast<long>(octets.size() / taille_entree) - 1;
  // A first append stopped before the header of a file made by an earlier version: one entry past
  // a count of 0.
  if (presentes == 1 && octets.substr(0, taille_entree).find_first_not_of('\0') == std::string_view::npos) return {};
  const long n = compte_entete(octets.substr(0, taille_entree));
  if (n < 0) return "son en-tête ne donne pas le nombre de ses entrées";
  if (n > presentes)
    return "son en-tête compte " + std::to_string(n) + " entrées, le fichier n'en contient que " +
           std::to_string(presentes);
  for (long r = 2; r <= n + 1; ++r)
    if (!entree_saine(octets.substr(static_cast<size_t>(r - 1) * taille_entree, taille_entree)))
      return "son entrée " + std::to_string(r - 1) + " (enregistrement " + std::to_string(r) + ") est illisible";
  // Past the count lie freed entries ("-----") and at most the one entry an append stopped
  // before its count was written.
  long au_dela = 0;
  for (long r = n + 2; r <= presentes + 1; ++r)
    if (rec::span(octets.substr(static_cast<size_t>(r - 1) * taille_entree, taille_entree), &enr_coupure::ticket) !=
        "-----")
      ++au_dela;
  if (au_dela > 1)
    return "son en-tête compte " + std::to_string(n) + " entrées, le fichier en tient " + std::to_string(au_dela) +
           " de plus";
  return {};
}

bool controle_journal_coupure() {
  if (!journal_existe()) return true;
  ferme_journal_coupure();
  const std::string chemin = chemin_journal();
  const std::string octets = lit_octets(chemin);
  const std::string raison = dommage_journal(octets);
  if (raison.empty()) return true;
  const std::string copie = reparation::copie_a_cote(chemin, 0, "endommage");
  if (copie.empty()) {
    signale_reparation("Le journal de coupure " + std::string(nom_journal) + " est endommagé : " + raison +
                       ". Sa copie est impossible : il est conservé tel quel.");
    return false;
  }
  const bool reecrit = sys::replace_file_synced(chemin, entrees_saines(octets));
  signale_reparation(
      "Le journal de coupure " + std::string(nom_journal) + " est endommagé : " + raison + ". Copie : " + copie + ". " +
      (reecrit ? "Seuls ses tickets lisibles sont repris." : "Il n'a pas pu être réécrit : " + sys::error() + "."));
  return reecrit;
}

std::string chemin_journal() { return recfile::resolve(fichier_programme(nom_journal)); }

recfile::File& ouvre_journal_coupure() {
  journal.close();
  journal.open(chemin_journal(), enr_coupure::size);
  return journal;
}

void ferme_journal_coupure() { journal.close(); }

long nombre_entrees(const recfile::File& f) {
  const long n = static_cast<long>(txt::val(enr_coupure::read(f, 1).ticket));
  return n < 0 ? 0 : n;
}

long plus_haut_numero() {
  if (!journal_existe()) return 0;
  ferme_journal_coupure();
  const std::string octets = lit_octets(chemin_journal());
  long plus_haut = 0;
  for (size_t debut = taille_entree; debut + taille_entree <= octets.size(); debut += taille_entree) {
    const std::string_view ticket =
        rec::span(std::string_view(octets).substr(debut, taille_entree), &enr_coupure::ticket);
    if (chiffres(ticket)) plus_haut = std::max(plus_haut, static_cast<long>(txt::val(std::string(ticket))));
  }
  return plus_haut;
}

std::string numero_coupure(int32_t numero) {
  char b[16];
  std::snprintf(b, sizeof b, "%05d", static_cast<int>(numero));
  return b;
}

void ajoute_ligne_coupure(const std::string& numero, const std::string& type, const std::string& texte,
                          const std::string& etat) {
  if (g.suspend_coupure == 1) return;
  recfile::File* f = &ouvre_journal_coupure();
  if (!f->is_open()) throw std::runtime_error("Ouverture impossible du journal de coupure : " + f->error());
  long n = nombre_entrees(*f) + 1;
  if (n > entrees_max) {
    compacte_journal_coupure();
    f = &ouvre_journal_coupure();
    n = nombre_entrees(*f) + 1;
    if (n > entrees_max) {
      ferme_journal_coupure();
      throw std::runtime_error("Le journal de coupure est plein, la ligne n'y est pas enregistrée !");
    }
  }
  enr_coupure e;
  e.ticket = numero;
  e.type = type;
  e.etat = etat;
  e.texte = texte;
  e.fin = crlf;
  // An empty file gets its header first: an entry stopped short of its count then lies past a
  // count of 0, never beside a header of no bytes.
  if (f->count() < 1) ecrit_entete(*f, numero_coupure(0));
  // The entry first: a count never announces a record that is not written.
  if (!e.write(*f, n + 1)) {
    const std::string erreur = f->error();
    ferme_journal_coupure();
    throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + erreur);
  }
  ecrit_entete(*f, numero_coupure(static_cast<int32_t>(n)));
  rend_durable(*f);
  ferme_journal_coupure();
}

void marque_ticket_coupure(const std::string& numero, const std::string& etat) {
  if (!journal_existe()) return;
  recfile::File& f = ouvre_journal_coupure();
  if (!f.is_open()) throw std::runtime_error("Ouverture impossible du journal de coupure : " + f.error());
  const long n = nombre_entrees(f);
  bool marque = false;
  for (long r = 2; r <= n + 1; ++r) {
    enr_coupure e = enr_coupure::read(f, r);
    if (e.ticket != numero) continue;
    marque = true;
    e.etat = etat;
    if (!e.write(f, r)) {
      const std::string erreur = f.error();
      ferme_journal_coupure();
      throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + erreur);
    }
  }
  if (marque) rend_durable(f);
  ferme_journal_coupure();
}

void remplace_lignes_coupure(const std::string& numero, const std::vector<std::string>& lignes) {
  if (g.suspend_coupure == 1 || !journal_existe()) return;
  ferme_journal_coupure();
  std::string octets;
  long n = 0;
  const auto lit = [&] {
    recfile::File f(chemin_journal(), enr_coupure::size);
    if (!f.is_open()) throw std::runtime_error("Ouverture impossible du journal de coupure : " + f.error());
    n = nombre_entrees(f);
    // A count beyond the records the file holds is a damaged journal: it is told, never rewritten.
    if (n + 1 > f.count()) throw std::runtime_error("Le journal de coupure est endommagé : " + chemin_journal());
    octets.clear();
    for (long r = 1; r <= n + 1; ++r) octets += f.read(r);
  };
  lit();
  if (n + static_cast<long>(lignes.size()) > entrees_max) {
    compacte_journal_coupure();
    lit();
    if (n + static_cast<long>(lignes.size()) > entrees_max)
      throw std::runtime_error("Le journal de coupure est plein, la ligne n'y est pas enregistrée !");
  }
  // The former lines are freed and the new ones appended in one image of the file, which then
  // replaces it whole: a stop or a failed write leaves one set of lines, never both nor neither.
  for (long r = 2; r <= n + 1; ++r) {
    const size_t debut = static_cast<size_t>(r - 1) * taille_entree;
    const enr_coupure e = enr_coupure::decode(std::string_view(octets).substr(debut, taille_entree));
    if (e.ticket != numero || e.type != "L") continue;
    std::string libre = octets.substr(debut, taille_entree);
    libere_entree(libre);
    rec::put(libre, &enr_coupure::etat, std::string("V"));
    octets.replace(debut, taille_entree, libre);
  }
  for (const std::string& l : lignes) {
    enr_coupure e;
    e.ticket = numero;
    e.type = "L";
    e.etat = " ";
    e.texte = l;
    e.fin = crlf;
    octets += e.encode();
  }
  std::string entete = octets.substr(0, taille_entree);
  marque_entete(entete, numero_coupure(static_cast<int32_t>(n + static_cast<long>(lignes.size()))));
  octets.replace(0, taille_entree, entete);
  if (!sys::replace_file_synced(chemin_journal(), octets))
    throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + sys::error());
}

void compacte_journal_coupure() {
  if (!journal_existe()) return;
  recfile::File& f = ouvre_journal_coupure();
  if (!f.is_open()) return;
  const long n = nombre_entrees(f);
  long gardees = 0;
  for (long r = 2; r <= n + 1; ++r) {
    const std::string octets = f.read(r);
    if (enr_coupure::decode(octets).etat == "V") continue;
    ++gardees;
    if (gardees + 1 != r) f.write(gardees + 1, octets);
  }
  for (long r = gardees + 2; r <= n + 1; ++r) {
    std::string octets = f.read(r);
    libere_entree(octets);
    f.write(r, octets);
  }
  try {
    ecrit_entete(f, std::to_string(gardees));
    rend_durable(f);
  } catch (const std::exception&) {
  }
  ferme_journal_coupure();
}

std::string etat_ticket(const std::string& numero) {
  if (!journal_existe()) return {};
  recfile::File& f = ouvre_journal_coupure();
  std::string etat;
  if (f.is_open()) {
    const long n = nombre_entrees(f);
    for (long r = 2; r <= n + 1 && r <= f.count() && etat.empty(); ++r) {
      const enr_coupure e = enr_coupure::read(f, r);
      if (e.ticket == numero && e.type == "E") etat = e.etat.empty() ? " " : e.etat;
    }
  }
  ferme_journal_coupure();
  return etat;
}

void inscrit_ticket_absent(const std::string& numero, const std::string& entete, const std::vector<std::string>& lignes) {
  if (g.suspend_coupure == 1 || !etat_ticket(numero).empty()) return;
  ajoute_ligne_coupure(numero, "E", entete, "A");
  for (const std::string& l : lignes) ajoute_ligne_coupure(numero, "L", l, "A");
}

Suspension::Suspension() : avant_(g.suspend_coupure) { g.suspend_coupure = 1; }
Suspension::~Suspension() { g.suspend_coupure = avant_; }

void marque_attente(int32_t numero) { marque_ticket_coupure(numero_coupure(numero), "A"); }
void marque_rappel(int32_t numero) { marque_ticket_coupure(numero_coupure(numero), " "); }

}  // namespace secoupure
