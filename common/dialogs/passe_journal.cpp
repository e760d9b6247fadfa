/*
 * Walks the sales journal once, front to back, and hands each line to a callback as a Ligne, a
 * view that decodes fields on demand. parcourt first checks the announced line count against the
 * records present, then lets a JourTickets object carry the ticket's date from line to line.
 * Periode filters those lines by date, and blank ends or dates match nothing. A Ligne owns no
 * bytes, so it must not outlive the record it was built on.
 */
#include "common/dialogs/passe_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/parcours_tickets.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/form97.h"

namespace passe_journal {

namespace {

// The explicit length 2 makes the NUL part of the searched set; an empty text is blank too.
bool blanc(std::string_view t) { return t.find_first_not_of(" \0", 0, 2) == std::string_view::npos; }

// Why the journal cannot be read, "" when it can.
std::string illisible(const rapport::LectureBlocs& journal, long n) {
  if (journal.erreur() != 0) return std::strerror(journal.erreur());
  // Record 1 holds the count, not a sale: 5 records carry 4 lines, so an announced count of 6 is
  // refused.
  const long lignes = journal.nombre_enregistrements() - 1;
  if (lignes < n)
    return "il annonce " + std::to_string(n) + " lignes et n'en contient que " + std::to_string(std::max(0L, lignes));
  return {};
}

}  // namespace

std::string Ligne::date() const { return rec::get(r_, &enr_journal_ventes::date); }

// Year first, so that keys compare as text in date order: "25-12-2023" gives "20231225".
std::string Ligne::cle_date() const {
  std::string cle;
  cle.reserve(8);
  const std::string_view date = rec::span(r_, &enr_journal_ventes::date);
  cle.append(date.substr(6, 4)).append(date.substr(3, 2)).append(date.substr(0, 2));
  return cle;
}

std::string Ligne::heure() const { return rec::get(r_, &enr_journal_ventes::heure); }

// "14:05" gives 14 and "9:30" gives 9, but a leading blank, as in " 9:30", gives -1.
int Ligne::heure_nombre() const {
  const std::string_view heure = rec::span(r_, &enr_journal_ventes::heure);
  const char a = heure[0], b = heure[1];
  if (a < '0' || a > '9') return -1;
  if (b < '0' || b > '9') return a - '0';
  return (a - '0') * 10 + (b - '0');
}

std::string Ligne::reference() const { return rec::get(r_, &enr_journal_ventes::reference); }

bool Ligne::sans_reference() const { return blanc(rec::span(r_, &enr_journal_ventes::reference)); }

std::string Ligne::libelle() const { return rec::get(r_, &enr_journal_ventes::libelle); }

bool Ligne::libelle_commence(std::string_view debut) const {
  return rec::span(r_, &enr_journal_ventes::libelle).starts_with(debut);
}

float Ligne::quantite() const { return rec::get(r_, &enr_journal_ventes::quantite); }

double Ligne::montant() const { return rec::get(r_, &enr_journal_ventes::montant); }

std::string Ligne::code() const { return rec::get(r_, &enr_journal_ventes::code); }

char Ligne::premier_code() const {
  const char c = rec::span(r_, &enr_journal_ventes::code)[0];
  return c == '\0' ? ' ' : c;
}

// NUL and blank count as the same padding, so "E" matches a field holding "E" and two NULs.
// Characters of `code` beyond the third are ignored.
bool Ligne::code_est(std::string_view code) const {
  const std::string_view c = rec::span(r_, &enr_journal_ventes::code);
  for (size_t i = 0; i < 3; ++i) {
    const char attendu = i < code.size() ? code[i] : ' ';
    const char lu = c[i] == '\0' ? ' ' : c[i];
    if (lu != attendu) return false;
  }
  return true;
}

char Ligne::type() const { return rec::span(r_, &enr_journal_ventes::type)[0]; }

bool Ligne::vendue() const {
  return est_ligne_vendue(rec::span(r_, &enr_journal_ventes::type), rec::span(r_, &enr_journal_ventes::libelle));
}

GenreLigne Ligne::genre(std::string_view code_total) const {
  return genre_ligne(rec::span(r_, &enr_journal_ventes::type), rec::span(r_, &enr_journal_ventes::libelle),
                     rec::span(r_, &enr_journal_ventes::reference), code_total);
}

std::string Ligne::marques() const { return rec::get(r_, &enr_journal_ventes::marques); }

// The ends are converted once here; contient_date converts the line's date the same way and
// compares the texts.
Periode::Periode(std::string_view debut, std::string_view fin)
    : debut_(CAISSE::date_aaaammjj(debut)), fin_(CAISSE::date_aaaammjj(fin)) {}

bool Periode::contient(const Ligne& l) const { return contient_date(rec::span(l.brut(), &enr_journal_ventes::date)); }

bool Periode::contient_date(std::string_view date) const {
  if (blanc(debut_) || blanc(fin_) || blanc(date)) return false;
  const std::string cle = CAISSE::date_aaaammjj(date);
  return cle >= debut_ && cle <= fin_;
}

std::string chemin_journal() { return recfile::resolve(fichier_donnees(CAISSE::nom_journal)); }

long parcourt(ui::Form& ecran, const std::function<void(const Ligne&)>& ligne, const std::function<void()>& avance,
              const std::string& chemin) {
  const std::string nom = chemin.empty() ? chemin_journal() : chemin;
  rapport::LectureBlocs journal(nom, enr_journal_ventes::size);
  // A missing journal is an empty one and gives no message; other errors go through illisible and
  // return -1.
  if (journal.erreur() == ENOENT) return 0;
  // A negative count is taken as 0 lines.
  const long n = std::max(0, rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket));
  // Zeros read in place of sales would show a period without sales.
  if (const std::string pourquoi = illisible(journal, n); !pourquoi.empty()) {
    boite_message::message("Le journal des ventes ne peut pas être lu (" + pourquoi + ") : aucune analyse n'est faite.");
    return -1;
  }
  if (!avance) Module8::ouvre_barre_progression(ecran, n);
  rapport::JourTickets jours;
  std::string copie;
  // Line k is record k + 1: with n = 3, records 2, 3 and 4 are read.
  for (long k = 1; k <= n; ++k) {
    std::string_view r = journal.enregistrement(k + 1);
    if (avance) avance();
    else Module8::avance_barre_progression();
    // Every line of a ticket is handed over on the date of the ticket's first line.
    const std::string_view date = rec::span(r, &enr_journal_ventes::date);
    // The day depends on the lines already seen, so every line must pass here in file order, even
    // one the callback will ignore.
    const std::string_view jour =
        jours.jour(date, rec::span(r, &enr_journal_ventes::libelle), rec::span(r, &enr_journal_ventes::type) == "T");
    // Only a line dated otherwise than its ticket is copied. The new date must be as long as the
    // old one, or the fields after it would shift. The buffer is reused by later lines, so the
    // callback must copy what it wants to keep.
    if (jour != date) {
      copie.assign(r);
      copie.replace(rec::offset_of(&enr_journal_ventes::date), date.size(), jour);
      r = copie;
    }
    ligne(Ligne(r));
  }
  if (!avance) Module8::ferme_barre_progression_forme(ecran);
  return n;
}

}  // namespace passe_journal
