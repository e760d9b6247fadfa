#include "till/maintenance/paradi.h"

paradi::paradi() : Form("paradi") {}

void paradi::load() { unload(); }
