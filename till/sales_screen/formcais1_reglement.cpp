#include "till/sales_screen/formcais1.h"

void formcais1::bt_regl_Click(int) {}
void formcais1::Command3D2_Click(int) {}
void formcais1::Image3_Click() {}
void formcais1::Image4_Click() {}
void formcais1::calcule_rendu_monnaie() {}
void formcais1::Timer1_reglement() {}
void formcais1::bt_prog2_Click(int) {}
void formcais1::bt_prog_Click(int) {}
