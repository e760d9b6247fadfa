// `lit_fou` "Liste des Fournisseurs": the supplier picker, full screen. It lists the live
// suppliers of "W_CAI041.WDO" (name, post code and town, telephone in brackets) in alphabetical
// order, narrows them while the user types or taps letters (two characters at least, anywhere in
// the line), pages 14 lines at a time, and closes on a touched line, Enter or "Valider". It reads
// no request.
//
// Out, in g.texte_travail: the chosen line padded or cut to 80 characters, ":" and the supplier
// number n (record n + 1), which starts at character 82; "" for "Annuler" or "Valider" without a
// current line; 85 blanks for Escape.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/framework/liste_tactile.h"
#include "platform/ui/ui.h"

class lit_fou : public ui::Form {
 public:
  lit_fou();

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::ControlArray<ui::Image> lisbar{*this, "lisbar"};
  ui::ControlArray<ui::Label> zlis{*this, "zlis"};
  ui::ControlArray<ui::Image> touche{*this, "touche"};
  ui::ControlArray<ui::Label> toucc{*this, "toucc"};
  ui::Label Label1{*this, "Label1"};  // "Critère de recherche"
  ui::TextBox Text1{*this, "Text1"};  // the search text

  using Ligne = liste_tactile::Ligne;

  // The list line of a supplier card: trimmed name, post code and town, and "(" telephone ")".
  static std::string ligne_fournisseur(const enr_fiche& f);
  // The supplier cards whose name does not begin with "(NUL)", with their numbers, in file order
  // (the supplier file opened, and given its first card when empty).
  static std::vector<std::pair<int32_t, enr_fiche>> fournisseurs_vivants();

  // Redraws the 14 lines of the current page.
  void affiche_liste();
  void valide_choix();
  void annule_choix();
  void page_suivante();
  void page_precedente();
  // A touch on display line k (1 to 14): the item it shows; a blank line does nothing.
  void marque(int k);
  void choisit(int k);
  // Letter key j (1 to 26) or key 27 (takes the last character off).
  void touche_lettre(int j);

  const std::vector<Ligne>& liste() const { return montree_; }
  int courante() const { return courante_; }
  int page() const { return page_; }

 protected:
  void load() override;

 private:
  void filtre();
  void ferme(const std::string& resultat);

  std::vector<Ligne> maitre_;   // every live supplier, sorted
  std::vector<Ligne> montree_;  // those that hold the search text
  int courante_ = -1;
  int page_ = 0;
  ui::Colour couleur_lignes_ = 0;
};
