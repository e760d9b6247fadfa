// `histophotos` ("Historique des Photos"): the photos of the customer open on the customer card
// (g.fiche_client.code), those its photo capture named "CH_" + code + "_" + number + ".jpg" in the
// data folder: a strip of ten thumbnails scrolled by the arrows, the photo clicked shown large
// with its place in the list and its file date, its memo (a double click edits it) and, after
// confirmation, its deletion (a double click on the large photo). Opens on the last photo.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class histophotos : public ui::Form {
 public:
  histophotos();

  ui::ControlArray<ui::Line> bord{*this, "bord"};
  ui::Image Image12{*this, "Image12"};
  ui::Image Image1{*this, "Image1"};  // closes the page
  ui::ControlArray<ui::Image> Image2{*this, "Image2"};  // 1: the large view; a double click deletes
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // 0: "  n / N  ", 1: the file's date
  ui::Label Label3{*this, "Label3"};  // the memo; a double click edits it
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // 1: the large photo's file name
  ui::Label Label5{*this, "Label5"};  // the same, for the memo
  ui::Label Label4{*this, "Label4"};  // the memo's number, "" for none yet
  ui::PictureBox Picture1{*this, "Picture1"};  // measures each photo
  ui::ControlArray<ui::Shape> Shape2{*this, "Shape2"};  // thumbnail frames 1 to 10
  ui::ControlArray<ui::Image> Image4{*this, "Image4"};  // thumbnails 1 to 10
  ui::Image gflg{*this, "gflg"};
  ui::Image gfld{*this, "gfld"};
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};
  ui::Label Label6{*this, "Label6"};
  ui::ListBox List1{*this, "List1"};  // the photos' file names, in order

  // The first thumbnail shows photo offset + 1.
  int offset() const { return offset_; }
  // Fills the ten thumbnails from the offset.
  void affiche_photos();
  // Shows photo `nom` large as number `numero` of the list, with its date and memo.
  void affiche_grande(const std::string& nom, int numero);

 protected:
  void load() override;

 private:
  void construit();
  void vide_grande();
  void recherche_memo(const std::string& nom);
  void edite_memo();
  void efface_photo();
  void clic_miniature(int i);

  int offset_ = 0;
};
