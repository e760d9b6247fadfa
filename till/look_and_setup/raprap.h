// `raprap` "Placement sur touche rapide": places article g.no_article on a quick key of its
// family, whose text "A : Boissons" comes in g.titre_dialogue. Lists the family's first keys
// (their designation, "(libre)" when blank); "Placer" writes the article's reference and
// designation into the key chosen, keeping the key's colour and other settings.
#pragma once

#include "platform/ui/ui.h"

class raprap : public ui::Form {
 public:
  raprap();

  static constexpr int kNbTouches = 48;

  ui::Label Label1{*this, "Label1"};                        // the article and its family
  ui::ListBox List1{*this, "List1"};                        // the keys of the family
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Placer, 1 Fermer

  // Places the article on key `index` (0 = first key). False, with a French message, when the
  // family or the article is unknown or the key could not be written.
  bool place(int index);

 protected:
  void load() override;

 private:
  bool ouvre_famille();
  void remplit();
};
