// `ges_touc` "Gestion des touches rapides": the quick-key editor of manual distribution. It shows
// a page of the keys of a family (two pages of 24, or 48 keys on a wide screen), the 20 family
// keys, the background swatches, the font panel of the key captions, and the commands that blank
// a family's keys, refresh the keys' prices from the article cards, show the time-of-day buttons
// or the other page of a sub-category.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class ges_touc : public ui::Form {
 public:
  ges_touc();

  ui::Label Label1{*this, "Label1"};                        // title
  ui::ListBox List1{*this, "List1"};                        // articles or macros
  ui::ControlArray<ui::Image> btrafff{*this, "btrafff"};    // background swatches 0 to 9
  ui::ControlArray<ui::Image> btraf{*this, "btraf"};        // quick keys: background
  ui::ControlArray<ui::Label> btrap{*this, "btrap"};        //   and caption
  ui::ControlArray<ui::Image> btt_fam{*this, "btt_fam"};    // family keys: picture
  ui::ControlArray<ui::Label> btt_rap{*this, "btt_rap"};    //   and caption
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};      // help texts
  ui::Label Text1{*this, "Text1"};                          // index of the key clicked last
  // The sub-category panel.
  ui::Frame Frame1{*this, "Frame1"};
  ui::ListBox List2{*this, "List2"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  // The fonts panel: samples, palettes, font and size lists of the quick keys (1) and the
  // family keys (2).
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};
  ui::Image fond_rap{*this, "fond_rap"};
  ui::Label lib_rap{*this, "lib_rap"};
  ui::Image fond_fam{*this, "fond_fam"};
  ui::Label lib_fam{*this, "lib_fam"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ComboBox Combo1{*this, "Combo1"};  // quick keys' font
  ui::ComboBox Combo2{*this, "Combo2"};  // quick keys' size
  ui::ComboBox Combo3{*this, "Combo3"};  // family keys' font
  ui::ComboBox Combo4{*this, "Combo4"};  // family keys' size
  // The two panels that mask the keys the time-of-day buttons do not use.
  ui::ControlArray<ui::PictureBox> masque{*this, "masque"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Draws the page of the current key file (g.famille_touches, g.decalage_page_touches).
  void charge_mt();
  // Draws quick key i from the record in g.fiche_article.
  void verifie_taille_bout(const std::string& index);
  void btt_rap_MouseDown(int index, const ui::MouseArgs& m);
  void affiche_polices();
  void valide_polices();
  void ferme_polices();
  void annule_touches_famille();
  void actualise_tarifs();
  void gere_horaires();
  void switch_tt();
  void ferme_editeur();
  void bt_prog_Click(int index);

  // Keys on the page: 24, or 48 on a wide screen.
  int nombre_touches() const;

 protected:
  void load() override;

 private:
  void dessine_familles();
  void montre_famille(int index);
  void visualise_sous_categorie();
  void cache_masques();
};
