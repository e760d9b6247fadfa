// `selfict` "Recherche d'un fichier texte": the file chooser of the imports. A drive list, a
// folder tree and a file list filtered by a mask, shortcut buttons to the usual folders and a
// line that always shows the file proposed; in picture mode a preview of the picture clicked.
//
// Request in g.texte_travail before the show: "#F#" + mask (to the first "|" or the end),
// "#GGF#" for picture mode, "{" + two characters as start code ("{B}" opens on the desktop).
// Answer in g.texte_travail: folder + separator + file name, or "" when nothing was chosen; the
// bare file name also in g.nom_fichier_choisi ("" when nothing was chosen).
#pragma once

#include <string>

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class selfict : public ui::Form {
 public:
  selfict();

  // What a request asks for.
  struct Requete {
    bool avec_masque = false;  // "#F#" was given
    std::string masque;
    bool images = false;
    std::string depart;  // "{B}" or another three-character code, "" when none
  };
  static Requete lit_requete(const std::string& requete);

  // The preview of a picture of natural size largeur x hauteur twips, placed in the picture
  // frame: natural below the limits, else fitted to 5655 wide or 5385 high, centred on
  // (3330, 3685) of the frame.
  struct Apercu {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  };
  static Apercu place_apercu(double largeur, double hauteur);

  ui::Label Label1{*this, "Label1"};
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::Label Label2{*this, "Label2"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::Label Label3{*this, "Label3"};
  ui::FileListBox File1{*this, "File1"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};  // the mask line, clicked to change it
  ui::Label Label6{*this, "Label6"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};  // the proposed file
  ui::Label Label9{*this, "Label9"};
  ui::Image Image1{*this, "Image1"};   // status picture
  ui::Label Label10{*this, "Label10"};  // status message
  ui::Label Label11{*this, "Label11"};
  ui::Frame Frame1{*this, "Frame1"};  // picture mode
  ui::Image Image2{*this, "Image2"};  // the preview
  ui::Label Label12{*this, "Label12"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Shows `dossier` in the folder tree and the file list; a folder that cannot be read changes
  // nothing.
  void montre_dossier(const std::string& dossier);
  // The proposal and the status after a change of folder or mask.
  void verifie_fichier();
  void valide_fichier();
  void valide_photo();
  void edite_masque();
  // Picture mode: the file clicked is loaded and previewed; one that cannot be read changes nothing.
  void clique_fichier();
  void bouton(int i);

  const std::string& fichier_propose() const { return propose_; }
  const std::string& chemin_image() const { return chemin_image_; }
  const pic::Picture& image() const { return image_; }

 protected:
  void load() override;

 private:
  void change_masque(const std::string& masque);

  std::string propose_;
  std::string chemin_image_;
  pic::Picture image_;
  bool images_ = false;
};
