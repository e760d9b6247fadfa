/*
 * Turns a journal of tagged lines and fixed-width fields into rows of seven cells and a total. lit
 * derives the path from the selection through nom_fichier, then walks the file once with a small
 * state: a selected "#Annul" opens a row, the tags after it fill its cells, and "#okpli" switches
 * to collecting the order's lines. Blocks outside the selection leave the state at dehors, so
 * their lines are ignored.
 */
#include "settings/statistiques/annulations_commandes.h"

#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/text.h"
#include "common/base/recfile.h"

namespace annulations_commandes {

bool est_mois(const std::string& selection) { return txt::left(selection, 2) == "--"; }

std::string nom_fichier(const std::string& selection) {
  return "Kcde" + txt::mid(selection, 4, 2) + txt::mid(selection, 9, 2) + ".wdo";
}

Lecture lit(const std::string& dossier, const std::string& selection) {
  Lecture r;
  const std::string chemin = recfile::resolve(recfile::join(dossier, nom_fichier(selection)));
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return r;
  r.fichier_present = true;
  enum class Etat { dehors, annulation, detail } etat = Etat::dehors;
  const bool mois = est_mois(selection);
  std::string brut;
  while (std::getline(in, brut)) {
    if (!brut.empty() && brut.back() == '\r') brut.pop_back();
    // The added blanks let the fixed-position reads below find blanks on a short line.
    const std::string l = cp1252::utf8_or_decode(brut) + std::string(60, ' ');
    const std::string tag = txt::left(l, 6);
    if (tag == "#Annul") {
      etat = Etat::dehors;
      const std::string date = txt::mid(l, 8, 10);
      const bool choisie = mois ? txt::mid(date, 4, 7) == txt::mid(selection, 4, 7) : date == txt::left(selection, 10);
      if (!choisie) continue;
      Rangee c;
      c[0] = date;
      c[1] = txt::mid(l, 19, 5);
      c[2] = txt::trim(txt::mid(l, 31, 20));
      r.rangees.push_back(c);
      etat = Etat::annulation;
    } else if (tag == "#okfin") {
      etat = Etat::dehors;
    } else if (tag == "#refco" || tag == "#Raiso" || tag == "#total" || tag == "#okpli") {
      if (etat != Etat::annulation) continue;
      // back() has a row here, because the state leaves dehors only after a push_back.
      Rangee& c = r.rangees.back();
      if (tag == "#refco") c[3] = txt::trim(txt::mid(l, 8, 15));
      else if (tag == "#Raiso") c[4] = txt::trim(txt::mid(l, 8, 15));
      else if (tag == "#total") {
        c[5] = txt::trim(txt::mid(l, 8, 15));
        r.total += txt::val(c[5]);
      } else {
        etat = Etat::detail;
      }
    } else if (etat == Etat::detail) {
      Rangee& c = r.rangees.back();
      c[6] = txt::trim(c[6]) + txt::trim(txt::left(l, 20)) + " / ";
    }
  }
  // Reaching the end of the file does not set bad(); only a failed read does, and the rows
  // gathered before it are kept.
  r.illisible = in.bad();
  return r;
}

}  // namespace annulations_commandes
