// `paradi`: one list of "W_PARAPL.wdo" to pick an entry from and to maintain (create, correct,
// delete). Before the modal show the caller sets g.type_liste (the list), g.titre_dialogue,
// g.aide_liste and g.cle_recherche_liste ("sss:lll:" + the value held, padded to lll): the
// entry whose slice matches is highlighted and selected. Out: g.texte_travail, the entry's text
// trimmed (Valider), whole on 71 characters (double click), or "" (Annuler, Escape).
//
// Lists with a column descriptor (20-24, 125-127, 8412) show in the grid `g1`; any other list in
// the fixed-pitch list `List1`. With g.mode_appel 11166 the window lists the copies of the sales
// journal that the test-period purge left ("w_a" + day + "a.wza") and exports one on a double
// click; g.mode_appel is put back to 0.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class paradi : public ui::Form {
 public:
  paradi();

  static constexpr int mode_purges = 11166;
  // The sales-history export of the journal open on channel 8 ("HISTOH": the lines from
  // 01-01-2000 to today, to the file chosen under g.format_export_ref / g.titre_dialogue).
  static inline std::function<void(const std::string& periode)> exporte_historique;

  ui::Label Label1{*this, "Label1"};
  ui::Label Label3{*this, "Label3"};
  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List2{*this, "List2"};
  ui::FileListBox File1{*this, "File1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};

  // Paints the grid's current row pale yellow, the row painted before back to white.
  void signal_ligne();

  // The line of the purge list for a copy (path) made on day `jour` (days from 30-12-1899).
  static std::string ligne_purge(const std::string& chemin, long jour);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  enum class Attente { aucune, correction, effacement };

  void charge();
  void charge_purges();
  void remplit_grille();
  void remplit_liste();
  void bouton(int i);
  void clique_grille();
  void double_clic_grille();
  void double_clic_liste();
  void double_clic_purge();
  void corrige_entree();
  void cree_entree();
  void demande_attente(Attente a);
  void pose_attente(Attente a);
  void valide();
  void ferme(const std::string& resultat);
  long entree_de_ligne(int row) const;

  std::string nom_liste_;
  std::vector<std::string> colonnes_;  // descriptors, one a grid column
  std::vector<int> longueurs_;         // slice length of each column
  long entree_ = 0;                    // the selected entry, 0 none
  int ligne_signalee_ = -1;
  Attente attente_ = Attente::aucune;
  long long dernier_clic_ = -1000000;
  bool purges_ = false;
  std::vector<std::string> copies_;  // the copy of each line of List2
};
