#include "till/day_closure/surtick.h"

surtick::surtick() : Form("surtick") {}

void surtick::load() { unload(); }
