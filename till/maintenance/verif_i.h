// `verif_i` ("Entretien du Logiciel"), the file checks of the server post, modal: after a double
// confirmation and the automatic backup, the till's own articles found or created, the customer
// count brought back over the deleted customers at the end of the file with the chains of the
// multi-stock movements relinked, the sales journal's count raised over the whole sealed tickets
// written past it, parameter 3 raised to the highest internal barcode, then the key index rebuilt
// by `reindex`. Each check has its line: a result and icon 67 (done) or 68 (stopped by an error).
#pragma once

#include <string>

#include "platform/ui/ui.h"

class verif_i : public ui::Form {
 public:
  verif_i();

  ui::Label Label1{*this, "Label1"};  // what the screen does
  ui::Label Label2{*this, "Label2"};  // the network warning
  ui::ControlArray<ui::Label> libelle{*this, "libelle"};    // the five checks
  ui::ControlArray<ui::Label> resultat{*this, "resultat"};  // their results
  ui::ControlArray<ui::Image> etat{*this, "etat"};          // icon 67 or 68
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // 0 when the last customer check ran through, 1 when an error stopped it.
  int erreur_verification = 0;

  // The whole run, after "OUI" to the double confirmation.
  void lance_verification();
  // The customer count over the deleted customers at the end, then the multi-stock chains; the
  // customer count found.
  long verif_clients();
  // The till's own articles found or created; the references that could not be, blank-separated.
  std::string verif_articles();
  // Parameter 3 raised to the highest internal barcode of a live article, never lowered; its value.
  long verifie_codebarres();
  // Deletes the files "A_*.xxx" of the program folder; how many.
  static int supprime_attente();

 protected:
  void load() override;

 private:
  void bouton(int i);
  void montre_ligne(int k, const std::string& texte, bool erreur);
  bool relie_multistock();
};
