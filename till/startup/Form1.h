// `Form1`, the till's start-up window, never shown: its loading runs the whole start-up (one
// copy, data folder, version guard, look, start-up checks) and ends on the sales screen or on
// a stop, which closes every file; the program then ends.
#pragma once

#include "platform/ui/ui.h"

class Form1 : public ui::Form {
 public:
  Form1();

  // Looks for days with sales after the last closed day and leaves in g.clotures_en_retard
  // what the sales screen must do (0, -1 or -2).
  void verifie_dern_clott();

  // True when the last start-up stopped instead of showing the sales screen.
  bool arrete() const { return arrete_; }

 protected:
  void load() override;

 private:
  void arrete_demarrage();
  bool arrete_ = false;
};
