// qzizipf1, the hidden main form of tolv02: its loading reads the request "tolv02.ini" of the
// program folder, works out the data folder, the backup drive and the archive folder, and shows
// the restore screen qzizipf2, which ends the program.
#pragma once

#include "platform/ui/ui.h"

namespace tolv02 {

class qzizipf1 : public ui::Form {
 public:
  qzizipf1();

  // The start-up's state in the g.zip_ globals (no screen); the fallback ("j:" and the program
  // folder) when the request is missing, short, or names a data folder that does not exist.
  static void prepare();

  void Command5_Click();

 protected:
  void load() override;
};

// Registers tolv02's screens by name (qzizipf2, form97, erreur_zip).
void branche_ecrans();

}  // namespace tolv02
