// Commands of the article card that hand over to other screens, and those that later work fills:
// creation, duplication, reference change, deletion, stock moves, multi-stock, tariffs, units,
// labels and rentals. Each does the least it can for now.
#include <string>

#include "common/base/globals.h"
#include "common/session/CAISSE_session.h"
#include "till/article_file/Form5.h"

void Form5::demande_reference() {}
void Form5::cree_fiche_reference() {}
void Form5::duplique_fiche() {}
void Form5::change_reference() {}
void Form5::supprime_fiche() {}
void Form5::compacte_fichier_articles() {}
