// `quarn48` "Parametrage des 'X' et 'Z'", title "Edition des 'X' et 'Z'": eleven options of the
// till's X and Z reports (parameter 77 and ten switches; option 2, switch 78, is kept but not
// shown), and the name of the ZIP file made on the desktop at each Z, kept in this post's
// mailbox under "NOMFICATO" and written as soon as it is entered (`Label5`).
#pragma once

#include <string>

#include "settings/options/page_options.h"

class quarn48 : public page_options {
 public:
  quarn48();

  static constexpr const char* cle_nom = "NOMFICATO";
  static constexpr const char* nom_defaut = "qzichier";
  static constexpr const char* marque_date = "{D}";

  ui::Image Image5{*this, "Image5"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};  // the name; a click changes it

  // Shows the stored name in `Label5`: the default when blank, without its date mark.
  void lit_nom_fic();
  void Label5_Click();

  // The stored value of a cleaned name, with the date mark when asked: at most the mailbox's 40
  // characters, the name cut so that the mark stays whole.
  static std::string valeur_enregistree(const std::string& nom, bool date);
  // The name a stored value shows.
  static std::string nom_montre(const std::string& valeur);

 protected:
  void lit_propres() override;
};
