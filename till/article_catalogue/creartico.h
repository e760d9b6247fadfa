// `creartico` ("FORFAITS ou ARTICLES COMPOSES"): lists the packages and composed articles (family
// "XX", "M" for a package, "C" for a composed article), takes or generates the numeric code of
// the one to open or create, and deletes a package.
//
// Out: g.msg_texte the code to open or create, trimmed ("" when cancelled); g.titre_dialogue
// "#MENU#" when the package-creation button closed it, "" for the composed-article and validate
// buttons, unchanged after a double-click pick. g.nb_articles the article count.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class creartico : public ui::Form {
 public:
  creartico();

  // Fills the list of the existing packages and composed articles.
  void charge_compos();
  // The next generated code ("888" + parameter 3 raised, on 9 digits, + check digit), also in
  // g.msg_texte; "" with "Reference existante !" when the key index already knows it, "" when
  // the counter cannot be raised.
  static std::string cre_nouv_menu();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // heading, list heading, prompt, panels, hint
  ui::Grid g1{*this, "g1"};
  ui::TextBox Text1{*this, "Text1"};  // the code
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};  // 0 composed article, 1 package
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  bool mode_effacement() const { return effacement_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  void cree(bool forfait);
  void ferme_avec(const std::string& code);
  void double_clic();
  void efface(int32_t article);

  bool effacement_ = false;
};
