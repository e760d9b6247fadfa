// The quote editor's A4 print and the labels of its free zones.
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "till/quotes_pressing/devis01.h"

// The print works from this copy and reads nothing back from the form. Grid row 1 goes to
// lignes[0] and row 200 to lignes[199]; empty rows are copied too and dropped at printing.
impression_devis::Devis devis01::contenu_impression() const {
  impression_devis::Devis d;
  d.lignes.resize(nombre_lignes);
  for (int r = 1; r <= nombre_lignes; ++r)
    for (int c = 0; c < 6; ++c) d.lignes[r - 1][c] = g1.text_matrix(r, c);
  d.date = Text1.text();
  d.numero = Text2.text();
  d.delai = Text3.text();
  d.utilisateur = Combo1.text();
  for (int i = 0; i < 4; ++i) d.adresse[i] = Text7[i].text();
  d.libelles = {Label4.caption(), Label6.caption(), Label7.caption()};
  d.zones = {Text4.text(), Text5.text(), Text6.text()};
  // The totals are parsed back from the captions rather than recomputed, so they match the screen
  // and must stay in a form txt::val can read.
  d.total_ttc = txt::val(Label13.caption());
  d.total_ht = txt::val(Label9.caption());
  d.taux = taux_;
  return d;
}

void devis01::demande_impression_a4() {
  boite_message::message("ON|Confirmez l'impression du devis au format A4 ?", 4);
  // Only answer 6 prints; any other reply leaves without touching the printer.
  if (g.msg_reponse == 6) imprime_devis();
}

void devis01::imprime_devis() { impression_devis::imprime(contenu_impression()); }

void devis01::imprime_adresse_devis() { impression_devis::imprime_adresse(contenu_impression()); }

void devis01::modif_libelle(int r) {
  const std::string actuel = txt::trim(CAIS_INI::lit_parametre(r));
  boite_message::message("Entrez le libellé de cette zone libre (max 20 caractères) ce libellé sera identique pour tous "
                         "les documents ?|" + actuel,
                         129);
  if (g.msg_reponse == 2) return;
  // Trimming comes before the cut, so leading blanks do not use up the 20 characters that are
  // kept.
  if (!CAIS_INI::ecrit_parametre(r, txt::left(txt::trim(g.msg_texte), 20)))
    boite_message::message("Le libellé n'a pas pu être enregistré : " + CAIS_INI::erreur_parametres());
}
