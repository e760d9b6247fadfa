// `ggbillet` ("Impression de Billets ou Autocollants"): the designer of the graphic ticket or
// sticker layout of records 80 to 85 of "wdecot61.wdo": the ticket picture "logobill.jpg", the
// orientation and offsets, and four text zones placed, sized and styled over a 1:1 preview; a
// test print and the reset of the whole layout. Shown for request 49, and again while it leaves
// "#RETOUR#" in the work text.
#pragma once

#include <array>
#include <functional>

#include "common/datafiles/billet_mise_en_page.h"
#include "platform/ui/ui.h"

namespace tickets {

class ggbillet : public ui::Form {
 public:
  ggbillet();

  ui::PictureBox Picture2{*this, "Picture2"};  // the preview frame
  ui::PictureBox Picture1{*this, "Picture1"};  // the ticket picture, 1:1
  ui::ControlArray<ui::Label> pp1{*this, "pp1"};  // zones 0 to 3
  ui::Image Image5{*this, "Image5"};
  ui::Image Image6{*this, "Image6"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // fixed texts and captions
  ui::Frame Frame1{*this, "Frame1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ListBox lde1{*this, "lde1"};
  ui::ListBox lde2{*this, "lde2"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::Label Label8{*this, "Label8"};
  ui::PictureBox Picture4{*this, "Picture4"};  // move pad
  ui::PictureBox Picture3{*this, "Picture3"};  // size pad
  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::TextBox Text2{*this, "Text2"};  // horizontal offset, mm
  ui::TextBox Text3{*this, "Text3"};  // vertical offset, mm
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::FileListBox File1{*this, "File1"};
  ui::Label Label3{*this, "Label3"};  // the picture chosen, full path
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Records 80 to 84 from the screen; false, told in French, when a record cannot be written.
  bool ecrit_donnes();
  void termine();
  void imprime_essai();
  void valide_image();
  void remet_a_zero();

  void selectionne_zone(int i);
  void choisit_image();
  const billet_mise_en_page::enr_billet_zone& zone(int i) const { return zones_[i]; }
  int zone_courante() const { return courante_; }
  int dx() const { return dx_; }
  int dy() const { return dy_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  void prepare_listes();
  void lit_donnees();
  void affiche_zone(int i);
  void decale_apercu(int dy);
  void zone_modifiee(const std::function<void(billet_mise_en_page::enr_billet_zone&)>& change);
  void appui_pave(const ui::MouseArgs& m, ui::Timer& t);
  void relache_paves();
  void deplace();
  void redimensionne();

  std::array<billet_mise_en_page::enr_billet_zone, billet_mise_en_page::nombre_zones> zones_{};
  int courante_ = 0;
  int dx_ = 0, dy_ = 0;
  bool affichage_ = false;  // the detail controls being filled from the zone: no edit
};

}  // namespace tickets
