// `gesplaq` "Gestion des Etiquettes Articles": the shelf labels. The articles to label (from the
// caller, the label list "liscdb.txt" or the first articles of the file), the zone table, the
// label's preview at its real size, and the current format (formats_plaque.h): fifteen zone boxes
// with their size and styles, the barcode and photo options, the tariff level of the prices.
// Opened with g.titre_dialogue = "#42#" + designation + "|" + article number + "|" + number of
// labels + "|" it labels that article; any other title opens it bare. Most buttons save the zone
// being edited and reload the screen, which rebuilds its lists and reopens the format.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "till/article_tools/dessin_plaque.h"
#include "till/article_tools/valeurs_plaque.h"

class gesplaq : public ui::Form {
 public:
  gesplaq();

  ui::Label Label1{*this, "Label1"};     // "Articles selectionnés"
  ui::ListBox List1{*this, "List1"};     // one entry a label: designation, article number
  ui::Label Label2{*this, "Label2"};     // "Liste des Zones du logiciel"
  ui::ListBox List2{*this, "List2"};     // the zone table
  ui::Label Label3{*this, "Label3"};     // the format's name
  ui::PictureBox Picture1{*this, "Picture1"};  // the preview: the label outline
  ui::Image Image2{*this, "Image2"};     // the barcode strip (a click reinitialises the format)
  ui::Image Image3{*this, "Image3"};     // the photo frame
  ui::Label Label4{*this, "Label4"};     // rows, columns and label size
  ui::Label Label5{*this, "Label5"};     // " Tarif de Vente"
  ui::ComboBox Combo3{*this, "Combo3"};  // "Standard" and the tariff levels
  ui::Label Label6{*this, "Label6"};     // " Photo"
  ui::ComboBox Combo2{*this, "Combo2"};  // photo mode
  ui::Frame Frame2{*this, "Frame2"};     // "Détail de l'Etiquette"
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};  // zones 1-15
  ui::Label Label7{*this, "Label7"};     // " Taille du texte"
  ui::ComboBox Combo1{*this, "Combo1"};  // size of the edited zone
  ui::ControlArray<ui::Image> oui{*this, "oui"};       // option ticks
  ui::ControlArray<ui::Label> Label8{*this, "Label8"};  // option captions
  ui::Label Label9{*this, "Label9"};     // hidden: the caller's article parameter
  // The format chooser.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label10{*this, "Label10"};
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The format being edited, "" for the standard one; the zone box being edited (1-15, 0 none).
  std::string fichier_format;
  int zone_courante = 0;

  void charge();
  void sauve_valeur();
  void decod_plaq();
  void affiche_oui();
  void affiche_bornes();
  void clic_zone(int i);
  void choisit_zone_table();
  void bascule_option(int i);
  void change_photo();
  void reinitialise_format();
  void apercu_article();
  void ferme_designer();
  void selection();
  void regle_planche();
  void importe_selection();
  void appel_format();
  void ferme_choix_format();
  void cree_format();
  void clic_choix_format();
  void dessine_apercu();
  void imprime_plaque();

  const valeurs_plaque::ArticlePlaque& article_courant() const { return courant_; }
  // The sheet as last read, and the label outline in twips with its print scale.
  const formats_plaque::Geometrie& planche() const { return planche_; }
  const dessin_plaque::Cadre& cadre() const { return cadre_; }
  bool option(int i) const { return options_[i]; }

 protected:
  void load() override;
  void unload_event(int& cancel) override;

 private:
  void bouton(int i);
  void construit_liste();
  void liste_appelant(const std::string& parametre);
  void liste_selection();
  void liste_fichier_articles();
  void ajoute_entree(const std::string& designation, int32_t numero, int nombre);
  void charge_article(int32_t numero, const std::string& texte);
  std::string niveau_choisi() const;

  valeurs_plaque::ArticlePlaque courant_;
  formats_plaque::Geometrie planche_;
  dessin_plaque::Cadre cadre_;
  bool options_[5] = {};
  int32_t article_appelant_ = 0;
  int plus_grand_ = 0;  // the highest named format number of the chooser's last listing
};
