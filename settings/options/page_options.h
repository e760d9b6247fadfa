// The family of option pages: every on/off option is a picture `sww`(i) bound by descriptor i
// (g.rg_descripteurs, g.rg_nb_descripteurs) to a field of a parameter record or to a switch.
// The page reads every option when it loads, toggles them in memory on a click, and writes every
// one back with its end button `bt_fin`, its only exit. A page describes its options and heading
// as data (DescriptionPage) and adds its own controls, reads and saves.
//
// Beside the state digit of column 20 the page keeps each option's state as a 16-bit integer:
// a switch that was not clicked goes back with the value read (-1 or 12 stay as they were), a
// click gives 0 or 1. A parameter write that fails is told in French with the record numbers
// before the page closes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"
#include "settings/options/enr_descripteur_option.h"

// One option of a page: its picture index (the descriptor's), its literal, its place (top in
// twips, or -1 to follow the option listed before it in its column) and its texts. A page lists
// its options in screen order; descriptor i is the option of index i.
struct OptionPage {
  int index;
  const char* descripteur;
  bool droite;
  int haut;
  const char* libelle;
  const char* explication = "";
  bool visible = true;
  int largeur = 0;  // the label's width when narrower than its column
  int gauche = 0;   // the picture's x when it stands off its column's (the label follows it)
};

struct DescriptionPage {
  const char* titre;   // the window's caption
  const char* entete;  // the heading on the rounded rectangle
  const char* image;   // the heading picture of the program folder
  ui::ControlDef place_image;  // where it stands ("Image1"(1))
  int haut_premiere_gauche;    // top of a stacked left column
  int haut_premiere_droite;    // top of a stacked right column
  ui::FontDef police_explication;
  std::span<const OptionPage> options;
  ui::ControlDef place_entete = {"Shape1", 0, ui::Kind::shape, 2580, 570, 4800, 600};  // the rounded rectangle
  int ligne_haut = 570;   // the dotted line between the columns
  int ligne_bas = 10050;  // 0: the page has no such line
};

class page_options : public ui::Form {
 public:
  static constexpr int hauteur_image = 300;
  static constexpr int largeur_image = 1125;

  // Picture i shows option i (0: no option); labels and explanations beside them.
  ui::ControlArray<ui::Image> sww{*this, "sww"};
  ui::ControlArray<ui::Label> libelle{*this, "libelle"};
  ui::ControlArray<ui::Label> explication{*this, "explication"};
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};
  ui::Shape Shape1{*this, "Shape1"};  // the heading's rounded rectangle
  ui::Label Label1{*this, "Label1"};  // the heading
  ui::Line Line1{*this, "Line1"};     // between the two columns
  ui::Image bt_fin{*this, "bt_fin"};

  // Reads option i from its parameter field, shows it and records its state.
  void decode_f20(int i);
  // Reads option i from the in-memory switch store, shows it and records its state.
  void deco_sww(int i);
  // Picture i: the off slider for 0, the on slider otherwise (a page with its own pair of
  // sliders shows those).
  virtual void affiche_sww(int i, int16_t etat);
  // Writes option i into its parameter field (the record read again first); false when the
  // write failed.
  bool valide_sww(int i);
  // Writes option i into the in-memory switch store.
  void valide_swict(int i);

  // A click on picture i; the end button.
  void sww_Click(int i);
  void bt_fin_Click();

  // The state kept for option i (0 before it is read).
  int16_t etat(int i) const;
  // The records the last end button could not write, in order.
  const std::vector<int>& non_ecrits() const { return non_ecrits_; }

  // The page's controls as data: the heading, the options of the description, the end button,
  // then `propres`.
  static std::vector<ui::ControlDef> table(const DescriptionPage& d, std::vector<ui::ControlDef> propres);

 protected:
  page_options(std::string nom, const DescriptionPage& description);
  // Lays the controls out from the table; a derived page calls it once its members exist.
  void pose(const std::vector<ui::ControlDef>& table);

  void load() override;
  void query_unload(int& cancel, int mode) override;

  // The page's own reads before the options (lists filled), after them, and its own saves
  // before it closes.
  virtual void prepare_propres() {}
  virtual void lit_propres() {}
  virtual void sauve_propres() {}
  // A parameter record written by the page; a failure is noted for the end button's message.
  void ecrit_parametre(int n, const std::string& texte);
  // The switches as read at opening: the end writes the page's switches through it, so that one
  // left as read keeps the store's value, which another program may have saved since.
  m_switchi::Lus lus_;

  const DescriptionPage& description_;

 private:
  enr_descripteur_option descripteur(int i) const;
  void garde(int i, enr_descripteur_option d, int16_t etat);
  bool option(int i) const;

  std::vector<int16_t> etats_;
  std::vector<int> non_ecrits_;
};

namespace page_options_textes {

// The end button's French message for records not written; "" when there are none.
std::string message_non_ecrits(const std::vector<int>& numeros);

}  // namespace page_options_textes
