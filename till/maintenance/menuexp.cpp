#include "till/maintenance/menuexp.h"

menuexp::menuexp() : Form("menuexp") {}

void menuexp::load() { unload(); }
