// `ins_logo` "Téléchargement d'une photo": gives an article, a customer or a pass card its photo.
// The user browses the folders (desktop, documents, pictures, any drive) for a picture, sees it
// fitted into the preview box, and validates it: the picture is drawn at the preview's size
// into "provimag.bmp" of the program folder and the picture converter turns it into
// the data folder + g.image_cible + ".jpg" at quality g.image_qualite. In: g.image_taille, the
// preview box in twips ("wwwwwxhhhhh"; 6405 x 6000 when blank). "Fin" closes without a photo.
#pragma once

#include <string>

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class ins_logo : public ui::Form {
 public:
  ins_logo();

  ui::Label Label1{*this, "Label1"};
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::Label Label3{*this, "Label3"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::Label Label4{*this, "Label4"};
  ui::FileListBox File1{*this, "File1"};
  ui::Label Label6{*this, "Label6"};
  ui::PictureBox Picture1{*this, "Picture1"};  // the preview
  ui::Label Label7{*this, "Label7"};           // source width in pixels
  ui::Label Label8{*this, "Label8"};           // source height in pixels
  ui::Label Label9{*this, "Label9"};           // the wait caption
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Shows `dossier` in the folder list and its pictures in the file list; a folder that does
  // not exist changes nothing.
  void montre_dossier(const std::string& dossier);
  // Takes the picture file as the source; false (source unchanged) when it is not a picture.
  bool charge_source(const std::string& chemin);
  // Fits the preview to the source (a smaller picture keeps its size).
  void adapte_image();
  // Draws the preview into the intermediate bitmap and has it converted; closes when done.
  void valide_photo();

  const pic::Picture& source() const { return source_; }
  // How long "Valider" waits for the picture converter, in milliseconds.
  static int& attente_convertisseur_ms();

 protected:
  void load() override;

 private:
  void bouton(int i);

  pic::Picture source_;
  int cadre_largeur_ = 6405, cadre_hauteur_ = 6000;
};
