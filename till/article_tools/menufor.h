// `menufor` ("Composition forfaitaire"): one package, g.rang_article, full screen. The package's
// composition is its menu file "m_" + reference + ".wmo": six sections of 16 buttons (button b of
// section s in record 2 + 16 s + b: reference, name, colour number at offset 222), the section
// titles in records 102 to 107. Three sections show at a time, from the first visible section
// p (0 to 3): place i (0 to 47) shows record 2 + 16 p + i.
//
// g.mode_appel 742, set-up: the package card (name, price, points, family letter, alpha code) and
// the layout: a listed article then a place puts it there, a colour swatch then places colour
// them, "Effacer" then a place empties it; each change is written at once; "Valider" saves the
// card. Any other mode, entry (the sale sets 0): a click on a place adds its article to the
// chosen list, "Détail" adds a text for the kitchen; "Valider" hands the list over in
// g.colonnes_impression (element 0 the count n, element k the item's characters 81-95, then the
// item), "Annuler" empties the table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

class menufor : public ui::Form {
 public:
  menufor();

  static constexpr int mode_parametrage = 742;
  static constexpr int places = 48;

  // The chosen list's items: an article is its name (40), 40 blanks and its reference from
  // character 81; a detail is ". " and the first 18 characters of the text, blank-padded to
  // 100, then "{N1}".
  static std::string item_article(std::string_view designation, std::string_view reference);
  static std::string item_detail(std::string_view texte);

  // Creates and places the 48 button places (once).
  void charge_boutons();
  // Opens the menu file and shows the visible sections.
  void lit_touches_menus();
  int premiere_section() const { return section_; }

  ui::ControlArray<ui::Image> bmenu{*this, "bmenu"};   // the places' pictures
  ui::ControlArray<ui::Label> lmenu{*this, "lmenu"};   // their captions
  ui::ControlArray<ui::Label> titre{*this, "titre"};   // the three visible section titles
  ui::ControlArray<ui::Image> fleche{*this, "fleche"};  // 0 previous sections, 1 next
  // The card panel (set-up).
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // card captions
  ui::TextBox Text1{*this, "Text1"};                    // name
  ui::TextBox Text2{*this, "Text2"};                    // price
  ui::TextBox Text3{*this, "Text3"};                    // points
  ui::Label Label2{*this, "Label2"};                    // family letter
  ui::Label Label3{*this, "Label3"};                    // reference
  ui::Label Label4{*this, "Label4"};                    // alpha code
  // The set-up panel.
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label5{*this, "Label5"};  // help line
  ui::ListBox List1{*this, "List1"};  // articles
  ui::ControlArray<ui::Image> coul{*this, "coul"};  // colour swatches 0 to 8
  // The detail panel (entry).
  ui::Frame Frame3{*this, "Frame3"};
  ui::ListBox List2{*this, "List2"};  // the chosen list
  // The sale summary panel (entry).
  ui::Frame Frame4{*this, "Frame4"};
  ui::Label Label6{*this, "Label6"};  // name
  ui::Label Label7{*this, "Label7"};  // alpha code
  ui::Label Label8{*this, "Label8"};  // price
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

 protected:
  void load() override;

 private:
  enum class Pointeur { normal, placement, couleur, effacement };
  void bouton(int i);
  void change_section(int pas);
  void affiche_sections();
  void clic_place(int i);
  void clic_titre(int v);
  void clic_liste();
  void clic_couleur(int c);
  void met_pointeur(Pointeur p);
  void lit_couleurss();
  void charge_articles(const std::string& critere = "");
  void remplit_fiche();
  void choisit_famille();
  void edite_alpha();
  bool valide_modifs();
  void ajoute_item(const std::string& item);
  void ajoute_detail();
  void valide();
  void annule();
  bool ecrit_touche(long record, const std::function<void(std::string&)>& change);

  bool parametrage_ = false;
  int section_ = 0;
  int32_t forfait_ = 0;
  Pointeur pointeur_ = Pointeur::normal;
  int32_t article_tenu_ = 0;
  int couleur_ = 0;
};
