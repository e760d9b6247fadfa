// `imporexpor` "Imports / Exports": the most used imports and exports of the till, one clickable
// entry each, and the import of the exchange files another shop's till wrote (articles with
// their special prices, and with parameter 2304 set the quick-key pages and categories).
// Entries that hand the work to the settings program start it with their request code; the
// address and article imports then end the till. "Exportation des ventes sur une période
// choisie" closes the window with "#EXPV#" in g.texte_travail for the tools menu to act on.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class imporexpor : public ui::Form {
 public:
  imporexpor();

  ui::Image Image1{*this, "Image1"};  // close
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the two headings
  ui::ControlArray<ui::Image> img{*this, "img"};        // one picture per entry
  ui::ControlArray<ui::Label> entree{*this, "entree"};  // the entries' captions
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // information texts
  ui::Label Label4{*this, "Label4"};                    // running counts of an import

  // What entry i does (0 to 7, in the order of the window).
  void choisit(int i);
  // The exchange import: the file chosen, checked and confirmed, a backup asked, each line
  // applied, then the quick keys and categories when parameter 2304 asks; the key index is
  // rebuilt and the window closes once the import is complete.
  void Label13_Click();

 protected:
  void load() override;

 private:
  std::string choisit_fichier();
  void demande_parametrage(const char* code, bool termine);
};
