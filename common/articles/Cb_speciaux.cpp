#include "common/articles/Cb_speciaux.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"

namespace Cb_speciaux {

namespace {

recfile::File table;

constexpr int taille_minimale = 200;
constexpr int nb_paires = 50;

// The file's first use: blank records, then the pairs of the parameter file.
void cree_table(recfile::File& f) {
  const std::string blanc = enr_liste_parametres{}.encode();
  for (long r = 1; r <= nb_enregistrements_neuf; ++r) f.write(r, blanc);
  int32_t compte = 0;
  for (int i = 1; i <= nb_paires; ++i) {
    const std::string entree = CAIS_INI::lit_parametre(500 + i) + CAIS_INI::lit_parametre(550 + i);
    // A blank pair is left out, so that it hides none of the entries after it.
    if (txt::trim(txt::left(entree, 15)).empty()) continue;
    enr_liste_parametres e;
    e.texte = entree;
    e.write(f, ++compte + 1);
  }
  enr_liste_parametres entete;
  entete.numero_liste = compte;
  entete.write(f, 1);
}

}  // namespace

bool ouvre_codes_speciaux() {
  table.close();
  if (!table.open(fichier_donnees(nom_fichier), enr_liste_parametres::size)) return false;
  if (table.size_bytes() <= taille_minimale) cree_table(table);
  return true;
}

recfile::File& fichier_codes_speciaux() {
  if (!table.is_open()) ouvre_codes_speciaux();
  return table;
}

void ferme_codes_speciaux() { table.close(); }

void charge_codes_speciaux() {
  g.nb_codes_speciaux = 0;
  if (!ouvre_codes_speciaux()) return;
  const int n = std::clamp<int>(static_cast<int16_t>(rec::get(table.read(1), &enr_liste_parametres::numero_liste)), 0,
                                nb_codes_max);
  for (int k = 1; k <= n; ++k)
    g.codes_speciaux[static_cast<size_t>(k)] = txt::left(enr_liste_parametres::read(table, k + 1).texte, 40);
  g.nb_codes_speciaux = n;
}

bool ecrit_codes_speciaux() {
  if (!ouvre_codes_speciaux()) return false;
  const int n = std::clamp(g.nb_codes_speciaux, 0, nb_codes_max);
  const recfile::File::Lock verrou = table.lock();
  if (!verrou.owns()) return false;
  // The entries first, then the count that publishes them: a write cut short never counts a
  // record that does not hold its entry.
  for (int k = 1; k <= n; ++k) {
    enr_liste_parametres e = enr_liste_parametres::read(table, k + 1);
    e.texte = g.codes_speciaux[static_cast<size_t>(k)];
    if (!e.write(table, k + 1)) return false;
  }
  enr_liste_parametres entete = enr_liste_parametres::read(table, 1);
  entete.numero_liste = n;
  return entete.write(table, 1) && table.flush();
}

int cherche_code_special(std::string_view code) {
  for (int k = 1; k <= g.nb_codes_speciaux && k <= nb_codes_max; ++k) {
    const std::string racine = txt::trim(txt::left(g.codes_speciaux[static_cast<size_t>(k)], 13));
    if (!racine.empty() && txt::starts_with(code, racine)) return k;
  }
  return 0;
}

}  // namespace Cb_speciaux
