// Commands of the article card that hand over to other screens, and those that later work fills:
// creation, duplication, reference change, deletion, stock moves, multi-stock, tariffs, units,
// labels and rentals. Each does the least it can for now.
#include <string>

#include "common/base/globals.h"
#include "common/session/CAISSE_session.h"
#include "till/article_file/Form5.h"

void Form5::demande_code_alpha() {}
void Form5::demande_reference() {}
void Form5::cree_fiche_reference() {}
void Form5::duplique_fiche() {}
void Form5::change_reference() {}
void Form5::supprime_fiche() {}
void Form5::compacte_fichier_articles() {}
void Form5::imprime_billet_test() {}
void Form5::imprime_etiquettes() {}
void Form5::choix_resto() {}
void Form5::valide_unite() {
  Frame_unite.set_visible(false);
  applique_cadres();
}
void Form5::parametre_lignes_detail() {}
void Form5::place_touche_rapide() {}
void Form5::efface_photo() {}

void Form5::ajoute_photo() {
  CAISSE::montre_ecran_enregistre("ins_logo");
  modephoto();
}

void Form5::historique_locations() {
  enregistre_fiche();
  g.titre_dialogue = "|F|" + std::to_string(g.no_article);
  CAISSE::montre_ecran_enregistre("locationn");
  affiche_fiche();
}
