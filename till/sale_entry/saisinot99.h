// `saisinot99`: the note of a ticket. In and out: g.note_ticket, its lines joined by "|". The
// cashier leaves it through "Valider"; "Effacer" empties the box after a confirmation. A note
// longer than gesnote::longueur_note stored characters (a line break counts one) is refused
// with a message and the dialog stays open.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class saisinot99 : public ui::Form {
 public:
  saisinot99();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_note();
  void efface_note();

  // The stored form of the box's text: trimmed, line breaks as "|", no "|" at the end.
  static std::string note_de_texte(const std::string& texte);
  // The box's text of a stored note: each "|" a line break.
  static std::string texte_de_note(const std::string& note);

 protected:
  void load() override;
};
