// `minimess` ("Form3"): the one message a customer carries for the staff, record customer + 1 of
// the customer messages file, for the customer in g.nb_clients. Text columns: 1-10 date written,
// 12 "1" to show at every visit, 14-15 author, 17-18 and 20-29 who marked it read and when, 31 "1"
// while it waits, 50-949 the message.
//
// g.mode_appel 1, from the customer card: the editor. "Créer" makes the message editable and
// ready again (asking whether to empty an old text), the repeat box sets column 12, the bin erases
// it; "Valider" writes what the card changed and raises `provi` of `icc` so the attachment that
// follows at the till does not show it at once.
// g.mode_appel 0, at the till: the notice. "Valider" marks it read (unless it repeats); "Annuler"
// and Escape write nothing and the message comes again at the next visit.
// Every write re-reads the record under the file's lock and changes only its own columns.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui.h"

class minimess : public ui::Form {
 public:
  minimess();

  ui::Label Label2{*this, "Label2"};  // who wrote the message and when
  ui::Label Label3{*this, "Label3"};  // when and by whom it was delivered
  ui::TextBox Text1{*this, "Text1"};  // the message, 900
  ui::Label Label7{*this, "Label7"};  // state of the message
  ui::Image Image4{*this, "Image4"};
  ui::Frame Frame1{*this, "Frame1"};  // "Répétition"
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label4{*this, "Label4"};
  ui::Image Image3{*this, "Image3"};  // erase
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_message();
  void cree_message();
  void annule_message();
  void efface_message();
  void affiche_oui();
  void test_eligible();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  bool carte() const;
  // Writes the record after `change` has set its columns on a fresh read; false, told, when it
  // could not be written.
  bool ecrit(const std::function<void(std::string&)>& change);
  std::string w_;          // the record's text as shown and changed on the screen
  bool cree_ = false;      // "Créer" pressed: date, author, ready state go with "Valider"
  bool repetition_ = false;  // the repeat box changed
};
