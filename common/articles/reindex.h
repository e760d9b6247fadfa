// `reindex` ("Form3"), the key index rebuild: shown modally, it runs by itself 200 ms after its
// loading and closes itself. When asked ("#REIND#" in g.champ_recherche or g.texte_travail) or
// when switch 26 is 0 it rebuilds "W_caiind.WDO" sorted from the article file (reference,
// alphanumeric code, other barcodes), the customer file (card barcode, code), the consignment
// file (switch 48) and the user badges. Then, always: parameter 3 raised to the highest internal
// article number under the parameter file's lock (never lowered), the quick keys of each family
// given their articles when parameter 2016 is above 0, the restaurant card exported to the
// tablets with switch 119; g.famille_touches is as before the run.
#pragma once

#include <functional>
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

  // Milliseconds between the screen shown and the rebuild's start: enough for its pending events
  // to run; a screen check that must see the window before it closes raises it.
  static inline int delai_depart = 1;

  // One index entry of the rebuild: key (16 characters), record number, kind.
  struct Entree {
    std::string cle;
    int32_t numero = 0;
    int32_t type = 0;
  };
  // The entries of each source, in loading order, appended to `e`.
  static void entrees_articles(std::vector<Entree>& e);
  static void entrees_clients(std::vector<Entree>& e);
  static void entrees_depot(std::vector<Entree>& e);
  static void entrees_badges(std::vector<Entree>& e);
  // All four, in that order.
  static std::vector<Entree> entrees();
  // Entries of the index now (the count at 16 of record 1).
  static long entrees_index();
  // Writes the entries sorted into the index under its lock: record 1 counts 1 and parameter
  // 2020 is blank while they are written, so that a write cut short leaves an index that finds
  // nothing and is rebuilt at the next start; then a blank entry 1, the sorted entries, the
  // entries other posts appended past `avant` (the count when the loading began; -1 keeps none)
  // as the tail, the counts, parameter 2020 put back. An index that already holds all of it is
  // left as it is. False with a French reason in `erreur`.
  static bool ecrit_index(std::vector<Entree> e, long avant, std::string& erreur);
  // False once a run of the screen could not write the index it rebuilt (the screen told why).
  static bool& index_ecrit();
  // What the last rebuild wrote, in French ("" when the run rebuilt nothing).
  static std::string& bilan();
  // Parameter 3 raised to the highest internal article number ("8880" references, characters 7
  // to 12) of a live article, under the parameter file's lock, never lowered; its value.
  static long leve_compteur_codes();
  // The quick-key distribution over the 20 families.
  static void reparti_touches();
  // The whole run, then the screen unloads.
  void tri_articles();

 protected:
  void load() override;

 private:
  void ligne(const std::string& texte);
  void reconstruit();
  std::string famille_gardee_;
};
