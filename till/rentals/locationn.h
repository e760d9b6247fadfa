// `locationn`: the list of rentals. Stand-in: the least the customer card needs until the rentals
// step builds the screen. It takes its request from g.titre_dialogue ("|F|" + an article number,
// or "|N|" + customer number on five digits + ":" + the 15-character customer code), shows whose
// rentals were asked, empties g.titre_dialogue, and closes on "Fin" or Escape.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class locationn : public ui::Form {
 public:
  locationn();

  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};

  // The request handed at the opening.
  const std::string& demande() const { return demande_; }

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  std::string demande_;
};
