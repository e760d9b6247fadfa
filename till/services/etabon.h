// `etabon` ("Etat des Abonnements"): every subscription sold, or those sold on one chosen day
// ("Période"; "Tous" lists all again), by customer name without regard to case, each with its
// date of sale, its due date and its status icon (green while more days are left than the
// warning days, orange from there to the end of the days of grace, red after).
#pragma once

#include <optional>

#include "platform/ui/ui.h"

class etabon : public ui::Form {
 public:
  etabon();

  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label initi{*this, "initi"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The day chosen (a day number), none for every subscription.
  std::optional<long> jour_choisi() const { return jour_; }

  // Lays the grid out and fills it from the subscription file for the chosen day.
  void prepare_tableau();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void affiche();
  void bouton(int i);
  std::optional<long> jour_;
};
