// `ins_logo` "Téléchargement d'une photo": gives an article, a customer or a pass card its photo.
// The user browses the folders (desktop, documents, pictures, any drive) for a picture, or pastes
// one copied from a web page found through "Internet", sees it fitted into the preview box, and
// validates it: `gene_log` draws the picture at the preview's size into "provimag.bmp" of the
// program folder and the picture converter turns it into the data folder + g.image_cible +
// ".jpg" at quality g.image_qualite. "Icone" writes a 32 x 32 icon "i_" + g.image_cible + ".ico"
// (a bitmap) in the data folder. In: g.image_taille, the preview box in twips ("wwwwwxhhhhh";
// 6405 x 6000 when blank), g.image_recherche, the words of the web search. "Fin" closes without
// a photo.
//
// Selection mode ("#JUSTSEL#" in g.texte_travail at opening): button 8 puts the picture on the
// clipboard, sets g.texte_travail to "OK" and closes; button 9 empties g.texte_travail.
#pragma once

#include <string>

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class ins_logo : public ui::Form {
 public:
  ins_logo();

  // Shared setting: the web address an image search's words are appended to.
  static constexpr const char* cle_adresse_recherche = "ADRESSE_RECHERCHE_IMAGES";
  static constexpr const char* selection_seule = "#JUSTSEL#";

  ui::Label Label1{*this, "Label1"};
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::Label Label3{*this, "Label3"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::Label Label4{*this, "Label4"};
  ui::FileListBox File1{*this, "File1"};
  ui::Label Label6{*this, "Label6"};
  ui::PictureBox Picture1{*this, "Picture1"};  // the preview
  ui::Label Label5{*this, "Label5"};           // how to take a picture from the web
  ui::Label Label2{*this, "Label2"};           // "Insérer l'image du Copier/Coller"
  ui::Label Label7{*this, "Label7"};           // source width in pixels
  ui::Label Label8{*this, "Label8"};           // source height in pixels
  ui::Frame Frame1{*this, "Frame1"};           // the wait frame
  ui::Label Label9{*this, "Label9"};
  ui::Frame Frame2{*this, "Frame2"};           // the selection mode's buttons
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
  // The picture of the clipboard as the source; "Format Incompatible !" when it holds none.
  void importe_presse_papiers();
  // The 32 x 32 icon of the source, in the data folder.
  void genere_icone();
  // Opens the browser on the image search of g.image_recherche.
  void recherche_internet();

  // The search words and "images", each percent-encoded, joined by "+".
  static std::string requete_recherche(const std::string& mots);

  const pic::Picture& source() const { return source_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  bool a_une_source();
  // The data folder's file named from g.image_cible between `prefixe` and `suffixe`; "" (and the
  // user told why) when the target cannot name one.
  std::string nom_cible(const char* prefixe, const char* suffixe, const std::string& de_quoi, const std::string& suite);

  pic::Picture source_;
  int cadre_largeur_ = 6405, cadre_hauteur_ = 6000;
};
