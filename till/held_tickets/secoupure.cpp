#include "till/held_tickets/secoupure.h"

#include <cstdio>
#include <stdexcept>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "platform/sys/sys.h"

namespace secoupure {

namespace {

recfile::File journal;

const std::string crlf = "\r\n";

bool journal_existe() { return recfile::exists_at_least(chemin_journal(), 0); }

// Record 1 with `compte` in its first 5 characters and CR LF at its end; its other bytes stay.
void ecrit_entete(recfile::File& f, const std::string& compte) {
  std::string entete = f.count() >= 1 ? f.read(1) : std::string(enr_coupure::size, ' ');
  entete.replace(0, 5, txt::pad_right(compte, 5));
  entete.replace(enr_coupure::size - 2, 2, crlf);
  if (!f.write(1, entete)) throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + f.error());
}

}  // namespace

std::string chemin_journal() { return recfile::resolve(fichier_programme(nom_journal)); }

recfile::File& ouvre_journal_coupure() {
  journal.close();
  journal.open(chemin_journal(), enr_coupure::size);
  return journal;
}

void ferme_journal_coupure() { journal.close(); }

long nombre_entrees(const recfile::File& f) {
  const long n = static_cast<long>(txt::val(recfile::get_text(f.read(1), 0, 5)));
  return n < 0 ? 0 : n;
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
  // The entry first: a count never announces a record that is not written.
  if (!e.write(*f, n + 1)) {
    const std::string erreur = f->error();
    ferme_journal_coupure();
    throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + erreur);
  }
  ecrit_entete(*f, numero_coupure(static_cast<int32_t>(n)));
  ferme_journal_coupure();
}

void marque_ticket_coupure(const std::string& numero, const std::string& etat) {
  if (!journal_existe()) return;
  recfile::File& f = ouvre_journal_coupure();
  if (!f.is_open()) throw std::runtime_error("Ouverture impossible du journal de coupure : " + f.error());
  const long n = nombre_entrees(f);
  for (long r = 2; r <= n + 1; ++r) {
    enr_coupure e = enr_coupure::read(f, r);
    if (e.ticket != numero) continue;
    e.etat = etat;
    if (!e.write(f, r)) {
      const std::string erreur = f.error();
      ferme_journal_coupure();
      throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + erreur);
    }
  }
  ferme_journal_coupure();
}

void remplace_lignes_coupure(const std::string& numero, const std::vector<std::string>& lignes) {
  if (g.suspend_coupure == 1 || !journal_existe()) return;
  const long taille = static_cast<long>(enr_coupure::size);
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
    const size_t debut = static_cast<size_t>((r - 1) * taille);
    const enr_coupure e = enr_coupure::decode(std::string_view(octets).substr(debut, enr_coupure::size));
    if (e.ticket != numero || e.type != "L") continue;
    octets.replace(debut, 5, "-----");
    octets[debut + 6] = 'V';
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
  octets.replace(0, 5, txt::pad_right(numero_coupure(static_cast<int32_t>(n + static_cast<long>(lignes.size()))), 5));
  octets.replace(static_cast<size_t>(taille - 2), 2, crlf);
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
    octets.replace(0, 5, "-----");
    f.write(r, octets);
  }
  try {
    ecrit_entete(f, std::to_string(gardees));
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
