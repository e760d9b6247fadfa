// `reindex` ("Form3"), the key index rebuild: shown modally, it runs by itself 200 ms after its
// loading and closes itself. It rebuilds "W_caiind.WDO" sorted from the article file (reference,
// alphanumeric code, other barcodes), the customer file (card barcode, code), the consignment
// file (switch 48) and the user badges, when asked ("#REIND#" in g.champ_recherche or
// g.texte_travail) or when switch 26 is 0; then it raises parameter 3 to the highest internal
// article number, under the parameter file's lock (never lowering it).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class reindex : public ui::Form {
 public:
  reindex();

  ui::ListBox List1{*this, "List1"};
  ui::ListBox List3{*this, "List3"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label5{*this, "Label5"};
  ui::Timer Timer1{*this, "Timer1"};

  // One index entry of the rebuild: key (16 characters), record number, kind.
  struct Entree {
    std::string cle;
    int32_t numero = 0;
    int32_t type = 0;
  };
  // The entries of the data folder's files, in loading order.
  static std::vector<Entree> entrees();
  // Writes the entries sorted into the index: a blank entry 1, then the sorted entries, the
  // counts last, all under the index's lock. False when the index cannot be locked or written.
  static bool ecrit_index(std::vector<Entree> e);
  // The whole run, then the screen unloads.
  void tri_articles();

 protected:
  void load() override;

 private:
  void ligne(const std::string& texte);
};
