// `quarn8` "Outils d'imports / Exports", behind the hub's "Outils": for now the shop-export
// conversion (`Image2`), its technical settings access (`Image8`) and its close picture
// (`Image1`); the other import and export tools join it later.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class quarn8 : public ui::Form {
 public:
  quarn8();

  ui::Label Label1{*this, "Label1"};  // the current folder
  ui::Image Image2{*this, "Image2"};
  ui::Label Label2{*this, "Label2"};
  ui::Image Image8{*this, "Image8"};
  ui::Label Label8{*this, "Label8"};
  ui::Image Image1{*this, "Image1"};

  // The double confirmation, the event "M1", the technical password, then `casstech`.
  void acces_technique();

  // The screens it shows by name.
  static std::vector<std::string> ecrans_montres();

 protected:
  void load() override;
};
