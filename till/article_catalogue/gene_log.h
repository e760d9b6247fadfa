// `gene_log`: the hidden drawing of the photo dialog's "Valider": the source picture sampled
// point by point at the preview's size, saved as a bitmap half a second after it is shown (the
// drawing is whole by then), then the form closes; a click closes it at once, nothing saved.
#pragma once

#include <string>

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class gene_log : public ui::Form {
 public:
  gene_log();

  ui::PictureBox Picture1{*this, "Picture1"};
  ui::Timer Timer1{*this, "Timer1"};

  // What the next showing draws: the source, the preview's size in twips, the bitmap to write.
  void prepare(const pic::Picture& source, int largeur, int hauteur, const std::string& chemin);
  // True once the bitmap of the last showing was written.
  bool enregistre() const { return enregistre_; }

  // The source at `largeur` x `hauteur` twips (15 a pixel): each pixel (i, j) takes the source's
  // colour at (i, j) times the source's twips per preview pixel. A source without width gives a
  // blank picture.
  static pic::Picture dessine(const pic::Picture& source, int largeur, int hauteur);

 protected:
  void load() override;

 private:
  pic::Picture source_;
  int largeur_ = 15, hauteur_ = 15;
  std::string chemin_;
  bool enregistre_ = false;
};
