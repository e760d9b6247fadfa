// `quarnon` "Gestion des sons": for each event of the till a sound of the sound folder and
// whether it is on (the sounds file, saved at each click), and "Activer les sons " (switch 177,
// saved by the closing picture, the only way out). Request 5925 of the settings program.
#pragma once

#include <string>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class quarnon : public ui::Form {
 public:
  quarnon();

  static constexpr int switch_sons = 177;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label titre{*this, "titre"};
  ui::Grid Grid1{*this, "Grid1"};
  ui::Label Label2{*this, "Label2"};  // over the file list
  ui::FileListBox File1{*this, "File1"};
  ui::Label Label1{*this, "Label1"};  // "Activer les sons "
  ui::Image Image2{*this, "Image2"};  // its tick
  ui::Label Text1{*this, "Text1"};    // hidden tick state, "0" or "1"
  ui::Image Image1{*this, "Image1"};  // closing picture

  void charge_tableau();
  void ajoute_ligne(const std::string& libelle, const std::string& numero);
  void affiche_oui();
  // A click in cell (row, col) of the grid.
  void clic_grille(int r, int c);

 protected:
  void load() override;

 private:
  void coche();
  void ferme();

  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
