#include "till/sales_screen/formcais1.h"

void formcais1::Timer1_Timer() { Timer1_reglement(); }
void formcais1::met_en_attente() {}
void formcais1::rappelle_ticket_attente() {}
void formcais1::lab_no_ticket_Click() {}
void formcais1::imprime_ticket_sans_reglement() {}
void formcais1::select_fonction() {}
void formcais1::quitte_caisse() {}
void formcais1::bascule_mode_facture() {}
void formcais1::menu_articles_stock() {}
void formcais1::ouvre_boite_outils() {}
void formcais1::lance_sauvegarde() {}
void formcais1::consulte_x_jour() {}
void formcais1::ouvre_tiroir() {}
void formcais1::change_utilisateur() {}
void formcais1::ouvre_gestion_remises() {}
void formcais1::chtarif_Click() {}
void formcais1::appel_carnet_loca() {}
void formcais1::appel_loca_carn() {}
void formcais1::appel_loca_rese() {}
void formcais1::choisit_article_liste() {}
