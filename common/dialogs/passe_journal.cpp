#include "common/dialogs/passe_journal.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"

namespace passe_journal {

namespace {

bool blanc(std::string_view t) { return t.find_first_not_of(" \0", 0, 2) == std::string_view::npos; }

}  // namespace

std::string Ligne::date() const { return recfile::get_text(r_, 0, 10); }

std::string Ligne::cle_date() const {
  std::string cle;
  cle.reserve(8);
  cle.append(r_.substr(6, 4)).append(r_.substr(3, 2)).append(r_.substr(0, 2));
  return cle;
}

std::string Ligne::heure() const { return recfile::get_text(r_, 10, 5); }

int Ligne::heure_nombre() const {
  const char a = r_[10], b = r_[11];
  if (a < '0' || a > '9') return -1;
  if (b < '0' || b > '9') return a - '0';
  return (a - '0') * 10 + (b - '0');
}

std::string Ligne::reference() const { return recfile::get_text(r_, 15, 15); }

bool Ligne::sans_reference() const { return blanc(r_.substr(15, 15)); }

std::string Ligne::libelle() const { return recfile::get_text(r_, 30, 40); }

bool Ligne::libelle_commence(std::string_view debut) const { return r_.substr(30, 40).starts_with(debut); }

float Ligne::quantite() const { return recfile::get_f32(r_, 70); }

double Ligne::montant() const { return recfile::get_f64(r_, 74); }

std::string Ligne::code() const { return recfile::get_text(r_, 86, 3); }

char Ligne::premier_code() const { return r_[86] == '\0' ? ' ' : r_[86]; }

bool Ligne::code_est(std::string_view code) const {
  const std::string_view c = r_.substr(86, 3);
  for (size_t i = 0; i < 3; ++i) {
    const char attendu = i < code.size() ? code[i] : ' ';
    const char lu = c[i] == '\0' ? ' ' : c[i];
    if (lu != attendu) return false;
  }
  return true;
}

char Ligne::type() const { return r_[89]; }

std::string Ligne::marques() const { return recfile::get_text(r_, 126, 56); }

Periode::Periode(std::string_view debut, std::string_view fin)
    : debut_(CAISSE::date_aaaammjj(debut)), fin_(CAISSE::date_aaaammjj(fin)) {}

bool Periode::contient(const Ligne& l) const { return contient_date(l.brut().substr(0, 10)); }

bool Periode::contient_date(std::string_view date) const {
  if (blanc(debut_) || blanc(fin_) || blanc(date)) return false;
  const std::string cle = CAISSE::date_aaaammjj(date);
  return cle >= debut_ && cle <= fin_;
}

std::string chemin_journal() { return recfile::resolve(fichier_donnees(CAISSE::nom_journal)); }

long parcourt(ui::Form& ecran, const std::function<void(const Ligne&)>& ligne, const std::function<void()>& avance,
              const std::string& chemin) {
  rapport::LectureBlocs journal(chemin.empty() ? chemin_journal() : chemin, enr_journal_ventes::size);
  const long n = std::max(0, recfile::get_i32(journal.enregistrement(1), CAISSE::offset_nombre_lignes));
  if (!avance) Module8::ouvre_barre_progression(ecran, n);
  for (long k = 1; k <= n; ++k) {
    const std::string_view r = journal.enregistrement(k + 1);
    if (avance) avance();
    else Module8::avance_barre_progression();
    ligne(Ligne(r));
  }
  if (!avance) Module8::ferme_barre_progression_forme(ecran);
  return n;
}

}  // namespace passe_journal
