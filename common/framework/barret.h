// `barret`, the progress window: a white borderless window out of the task bar, "Merci de
// patienter pendant l'analyse" above the bar box `qzibbf`, which holds the empty track
// `qzibbim1`, the sliding full bar `qzibbim2` and the percentage `qzibbl`. Module8 drives it;
// a hidden bar is a window of width 0.
#pragma once

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class barret : public ui::Form {
 public:
  barret();

  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label1{*this, "Label1"};
  ui::PictureBox qzibbf{*this, "qzibbf"};
  ui::Image qzibbim1{*this, "qzibbim1"};
  ui::Image qzibbim2{*this, "qzibbim2"};
  ui::Label qzibbl{*this, "qzibbl"};

  static constexpr int largeur_ouverte = 8445;
  static constexpr int hauteur_ouverte = 1020;

  // The layer has no containers: the images stand at the box's place plus their own and show
  // only the part of their picture inside the box.
  // Gives the track and the bar their pictures; each image takes its picture's size.
  void pose_images(const pic::Picture& piste, const pic::Picture& barre);
  // Widths in twips of the track's and the bar's pictures.
  int largeur_piste() const { return piste_.width() * 15; }
  int largeur_barre() const { return barre_.width() * 15; }
  // The bar's left inside the box (negative: partly or wholly out of view at the left).
  void place_barre(int gauche);
  int position_barre() const { return position_barre_; }

 private:
  void montre_dans_boite(ui::Image& image, const pic::Picture& picture, int gauche);
  pic::Picture piste_, barre_;
  int position_barre_ = 0;
};
