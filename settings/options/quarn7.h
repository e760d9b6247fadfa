// `quarn7` "Parametrage Ticket", heading "Gestion des dépôts d'articles": the deposit sale's four
// switches and the three labels of an article's deposit card (parameters 2035 to 2037, shown in
// `Text1`(0) to `Text1`(2)). The settings program opens it on the till's request 1013.
#pragma once

#include "settings/options/page_options.h"

class quarn7 : public page_options {
 public:
  quarn7();

  static constexpr int premier_libelle = 2035;

  ui::Label Label3{*this, "Label3"};  // what the three labels are for
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};

  // A deposit-card label as stored: trimmed, then cut or blank-padded to 20 characters.
  static std::string libelle_enregistre(const std::string& saisi);

 protected:
  void lit_propres() override;
  void sauve_propres() override;
};
