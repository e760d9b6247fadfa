/*
 * Reads the journals kept by Modclclry from the newest entry back and cuts their entries into grid
 * cells. `dernieres` opens, reads and closes a journal in one call; the entry functions then work
 * on the text alone, and `passe` can serve as the test for the entries to keep. An entry has fixed
 * positions: category letter at 1, level digit at 2, ddmmyy from 3, hhmm from 9, two letter-coded
 * numbers at 13 and 14, message from 15.
 */
#include "settings/staff_planning/journaux_proteges.h"

#include <cstdio>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"

namespace journaux_proteges {

namespace {

const char* nom_journal(Journal j) {
  switch (j) {
    case Journal::mensuel: return Modclclry::nom_journal_mensuel;
    case Journal::annuel: return Modclclry::nom_journal_annuel;
    case Journal::evenements: break;
  }
  return Modclclry::nom_journal_evenements;
}

bool ouvre(Journal j) {
  // A viewer creates nothing: an absent journal simply has no entry.
  if (!recfile::exists_at_least(fichier_donnees(nom_journal(j)), 1)) return false;
  switch (j) {
    case Journal::mensuel: return Modclclry::ouvre_journal_mensuel();
    case Journal::annuel: return Modclclry::ouvre_journal_annuel();
    case Journal::evenements: break;
  }
  return Modclclry::ouvre_journal_evenements();
}

// The code of the character at `position` (1-based); -1 when there is none.
long code_a(std::string_view texte, int position) {
  const std::u32string u = txt::to_u32(txt::mid(texte, position, 1));
  return u.empty() ? -1 : static_cast<long>(u[0]);
}

std::string deux_chiffres(long v) {
  char b[24];
  std::snprintf(b, sizeof b, "%02ld", v);
  return b;
}

}  // namespace

const char* const categories[14] = {
    "Toutes les procédures", "Normales",  "Avoirs",    "Force Accès", "Règlements", "Sauvegarde-Maj", "Annulations",
    "Fontionnement",         "Clients",   "Taxes",     "Niveau 10",   "Niveau 11",  "Niveau 12",      "Démarrage",
};
const char* const niveaux[10] = {"Tous les Niveaux", "Niveau 1", "Niveau 2", "Niveau 3", "Niveau 4",
                                 "Niveau 5",         "Niveau 6", "Niveau 7", "Niveau 8", "CRITIQUE"};

ui::Colour couleur_niveau(int n) {
  static constexpr ui::Colour couleurs[9] = {
      ui::rgb(0, 255, 0),     ui::rgb(0, 192, 0), ui::rgb(0, 128, 0), ui::rgb(255, 192, 128), ui::rgb(255, 128, 0),
      ui::rgb(192, 64, 0),    ui::rgb(255, 128, 128), ui::rgb(255, 0, 0), ui::rgb(192, 0, 0),
  };
  return n >= 1 && n <= 9 ? couleurs[n - 1] : ui::rgb(0, 0, 0);
}

// `max` limits the entries kept, not those read: the walk goes back as far as needed to find them.
// A negative `max` sets no limit, and an empty `garde` keeps every entry that is not blank.
std::vector<std::string> dernieres(Journal j, const std::function<bool(const std::string&)>& garde, int max) {
  std::vector<std::string> r;
  if (ouvre(j)) {
    for (long n = Modclclry::nombre_entrees_journal(); n > 0 && (max < 0 || static_cast<int>(r.size()) < max); --n) {
      std::string e = Modclclry::lit_entree_journal(std::to_string(n));
      if (e.empty()) continue;
      if (!garde || garde(e)) r.push_back(std::move(e));
    }
  }
  // Runs whether or not the opening succeeded.
  Modclclry::ferme_journal();
  return r;
}

// At least 26 rows, then two more than the entries: 24 gives 26 and 25 gives 27.
int rangees_grille(int n) { return n < 25 ? 26 : n + 2; }

bool confirme_export() {
  boite_message::message("Confirmez l'exportation des procédures dans un fichier texte/excel ?", 4);
  return g.msg_reponse == 6;
}

std::string date_entree(std::string_view e) {
  return txt::mid(e, 3, 2) + "-" + txt::mid(e, 5, 2) + "-20" + txt::mid(e, 7, 2);
}

std::string heure_entree(std::string_view e, std::string_view h) {
  return txt::mid(e, 9, 2) + std::string(h) + txt::mid(e, 11, 2);
}

// "A" stands for 0, so "B" gives "01" and "K" gives "10"; a missing character gives an empty text.
std::string numero_lettre(std::string_view e, int position) {
  const long c = code_a(e, position);
  return c < 0 ? "" : deux_chiffres(c - 65);
}

std::string message(std::string_view e) { return txt::mid(e, 15); }

// "A" is category 1, which leaves 0 for "all" in the filter. An empty entry gives -65, for which
// nom_categorie returns an empty name.
int categorie(std::string_view e) { return static_cast<int>(code_a(e, 1) - 64); }
int niveau(std::string_view e) { return static_cast<int>(txt::val(txt::mid(e, 2, 1))); }

std::string nom_categorie(int c) { return c >= 0 && c <= 13 ? categories[c] : ""; }
std::string nom_niveau(int n) { return n >= 0 && n <= 9 ? niveaux[n] : ""; }

// Both keys are yymmdd, so they compare as text: "05-03-2024" and an entry holding "050324" both
// give "240305".
std::string cle_date(std::string_view date) { return txt::mid(date, 9, 2) + txt::mid(date, 4, 2) + txt::left(date, 2); }
std::string cle_entree(std::string_view e) { return txt::mid(e, 7, 2) + txt::mid(e, 5, 2) + txt::mid(e, 3, 2); }

// Both date bounds are inclusive; an empty bound, category 0 or level 0 filters nothing.
bool passe(std::string_view e, const Filtre& f) {
  const std::string cle = cle_entree(e);
  if (!f.de.empty() && cle < f.de) return false;
  if (!f.a.empty() && cle > f.a) return false;
  if (f.categorie != 0 && f.categorie != categorie(e)) return false;
  if (f.niveau != 0 && f.niveau != niveau(e)) return false;
  return true;
}

std::vector<std::string> cellules_action(std::string_view e) {
  return {date_entree(e) + " " + heure_entree(e, "h"), numero_lettre(e, 13), numero_lettre(e, 14),
          nom_categorie(categorie(e)) + "\r\n" + nom_niveau(niveau(e)), message(e)};
}

std::vector<std::string> cellules_cloture(std::string_view e) {
  std::vector<std::string> champs = txt::split(message(e), "|");
  // Pads a short message with empty fields, so that indexes 0 to 7 below exist; fields beyond the
  // eighth are dropped.
  champs.resize(8);
  auto montant = [](const std::string& c) { return c.empty() ? c : c + " "; };
  // Field 2 is placed before field 1. Amounts get a trailing space, except empty ones, which stay
  // empty.
  return {champs[0],          champs[2],          montant(champs[1]), champs[3],      champs[4],
          champs[5],          montant(champs[6]), montant(champs[7]), date_entree(e), heure_entree(e, "H")};
}

}  // namespace journaux_proteges
