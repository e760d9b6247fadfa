// Commands of the article card that hand over to other screens, and those that later work fills:
// creation, duplication, reference change, deletion, stock moves, multi-stock, tariffs, units,
// labels and rentals. Each does the least it can for now.
#include <string>

#include "common/base/globals.h"
#include "common/session/CAISSE_session.h"
#include "till/article_file/Form5.h"

void Form5::demande_code_alpha() {}
void Form5::recoit_stock() {}
void Form5::sorti_stock() {}
void Form5::decode_tarifs_173() {}
void Form5::imprime_billet_test() {}
void Form5::imprime_etiquettes() {}
void Form5::choix_resto() {}
void Form5::valide_unite() {
  Frame_unite.set_visible(false);
  applique_cadres();
}
void Form5::parametre_lignes_detail() {}
void Form5::place_touche_rapide() {}
void Form5::libelle_detail() {}
void Form5::affiche_detail_stock() {}
void Form5::efface_photo() {}

void Form5::affiche_onglet_tarifs() { select_onglet(7); }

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
