// Unit passe_journal: one pass over the sales journal "W_CAI028.WDO" for the statistics screens.
// The journal is read on its own read-only handle by blocks of records (a missing journal counts
// 0 lines and nothing is created); the line count n is read once from record 1, so the lines a
// till appends during the pass are not read; records 2 to n + 1 are handed over in order, each
// with one advance of the progress bar, each line of a ticket with the date of the ticket's first
// line (a ticket counts whole on its first day). A line decodes only the fields asked of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/datafiles/journal_records.h"

namespace ui {
class Form;
}

namespace passe_journal {

// One journal record (192 bytes), read in place.
class Ligne {
 public:
  explicit Ligne(std::string_view enregistrement) : r_(enregistrement) {}
  std::string date() const;       // "dd-mm-yyyy"
  std::string cle_date() const;   // "yyyymmdd" of the date as it stands
  std::string heure() const;      // "hh:nn"
  int heure_nombre() const;       // the number in the first two characters of the time, -1 when none
  std::string reference() const;  // 15 characters, blank-padded
  bool sans_reference() const;    // a reference of blanks only
  std::string libelle() const;    // 40 characters
  bool libelle_commence(std::string_view debut) const;
  float quantite() const;
  double montant() const;
  std::string code() const;       // the kind, 3 characters
  char premier_code() const;      // the kind's first character
  bool code_est(std::string_view code) const;  // the kind equals `code` padded to 3
  char type() const;              // "T" a ticket's total, "L" an article line
  // A sold line (est_ligne_vendue): an article line that is not a credit settlement's or a
  // depositor's payout's, which carry an amount but are no sale. Every report summing sales
  // reads its lines through it.
  bool vendue() const;
  // What the line is (genre_ligne), `code_total` the kind of its ticket's total when known.
  GenreLigne genre(std::string_view code_total = {}) const;
  std::string marques() const;    // the details, 56 characters
  std::string_view brut() const { return r_; }

 private:
  std::string_view r_;
};

// A period of "dd-mm-yyyy" dates, both ends included; a blank end, or a blank line date,
// contains nothing.
class Periode {
 public:
  Periode(std::string_view debut, std::string_view fin);
  bool contient(const Ligne& l) const;
  // The same for a "dd-mm-yyyy" date of another file.
  bool contient_date(std::string_view date) const;

 private:
  std::string debut_, fin_;
};

// The journal of the data folder.
std::string chemin_journal();

// Reads the journal `chemin` (the data folder's when empty): the count n once from record 1,
// then records 2 to n + 1 handed to `ligne`, each after one call of `avance`. By default the
// progress bar of Module8 is opened for n steps over `ecran`, advanced once a line and closed
// at the end; a given `avance` replaces the bar. Returns n. A journal that cannot be opened, or
// holds fewer lines than its count, is told in a French message and read not at all: returns -1.
long parcourt(ui::Form& ecran, const std::function<void(const Ligne&)>& ligne,
              const std::function<void()>& avance = {}, const std::string& chemin = {});

}  // namespace passe_journal
