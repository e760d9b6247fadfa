#include "till/vouchers/ticketr.h"

ticketr::ticketr() : Form("ticketr") {}

void ticketr::load() { unload(); }
