#include "till/services/verifpassa.h"

#include <algorithm>
#include <cmath>

#include "common/base/globals.h"
#include "common/base/text.h"

namespace verifpassa {

namespace {

recfile::File canal_99_passages;
recfile::File canal_97_abonnements;

bool ouvre_fichier_passages(recfile::File& f, const char* nom) {
  f.close();
  if (!f.open(fichier_donnees(nom), enr_presence::size)) return false;
  if (f.size_bytes() >= enr_presence::size) return true;
  auto verrou = f.lock();
  // Another post may have written the header while this one waited.
  if (!verrou.owns()) return false;
  return f.size_bytes() >= enr_presence::size || enr_presence{}.write(f, 1);
}

}  // namespace

bool ouvre_passages() {
  const bool passages = ouvre_fichier_passages(canal_99_passages, nom_passages);
  const bool abonnements = ouvre_fichier_passages(canal_97_abonnements, nom_abonnements);
  return passages && abonnements;
}

void ferme_passages() {
  canal_99_passages.close();
  canal_97_abonnements.close();
}

recfile::File& fichier_passages() { return canal_99_passages; }
recfile::File& fichier_abonnements() { return canal_97_abonnements; }

long nombre_entrees(recfile::File& f) {
  return std::max(0L, std::min<long>(enr_presence::read(f, 1).rang_client, f.count() - 1));
}

double date_heure(const dates::DateTime& t) {
  return static_cast<double>(dates::day_number(t.date)) + (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
}

double maintenant() { return date_heure(dates::now()); }

dates::DateTime moment(double jours) {
  const double jour = std::floor(jours);
  // Rounded to the minute: a moment stored as a fraction of a day comes back a hair short.
  long minutes = std::lround((jours - jour) * 1440.0);
  long n = static_cast<long>(jour);
  if (minutes >= 1440) minutes -= 1440, ++n;
  return {dates::from_day_number(n), static_cast<int>(minutes / 60), static_cast<int>(minutes % 60), 0};
}

std::string code_six(std::string_view code) {
  return txt::zeros(static_cast<long>(txt::val(code)), 6);
}

bool modifie_entree(recfile::File& f, long k, const std::function<void(enr_presence&)>& change, std::string& erreur) {
  auto verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des passages est occupé par un autre poste, réessayez.";
    return false;
  }
  if (k < 1 || k + 1 > f.count()) {
    erreur = "L'entrée " + std::to_string(k) + " n'existe plus dans le fichier des passages.";
    return false;
  }
  enr_presence e = enr_presence::read(f, k + 1);
  change(e);
  if (!e.write(f, k + 1)) {
    erreur = "L'entrée n'a pas pu être écrite dans le fichier des passages : " + f.error();
    return false;
  }
  return true;
}

}  // namespace verifpassa
