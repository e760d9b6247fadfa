// `form29` "Intervention sur liste d'articles": the article file as a grid, one row per
// selected article in the chosen order, one column per entry of the current edition, a totals
// row, the article number in the grid's last column. Its modes come from the caller: normal,
// stock alert (g.texte_travail "#ALERTART#"), price change ("#TABTAR#") and exchange export
// (g.mode_appel = -140). From it the user selects (options, family, category and supplier
// filters, a search), sorts, chooses an edition (`parame`), edits a cell (written at once),
// changes the listed prices in bulk (previewed or applied, also on multi-stock details and
// special prices), prints and exports the list. Escape leaves as "Fin" does.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"
#include "till/article_tools/grille_articles.h"

class form29 : public ui::Form {
 public:
  form29();

  ui::Label Label1{*this, "Label1"};  // caption
  ui::Label Label4{*this, "Label4"};  // " Nom de l'édition : "
  ui::TextBox Text1{*this, "Text1"};  // the edition's name
  ui::Image Image7{*this, "Image7"};  // magnifier: the edition choice
  ui::Label Label7{*this, "Label7"};
  ui::Label Label16{*this, "Label16"};
  ui::Label Label17{*this, "Label17"};
  ui::ComboBox Combo3{*this, "Combo3"};  // font size
  ui::Grid g1{*this, "g1"};

  // The selection frame.
  ui::Frame Frame3{*this, "Frame3"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::CheckBox Check4{*this, "Check4"};
  ui::CheckBox Check7{*this, "Check7"};
  ui::ControlArray<ui::Label> Label18{*this, "Label18"};  // the five options' captions
  ui::Label Label24{*this, "Label24"};
  ui::ComboBox combo1{*this, "combo1"};  // sort order
  ui::Label Label3{*this, "Label3"};

  // The price-change frame.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label8{*this, "Label8"};
  ui::TextBox Text2{*this, "Text2"};  // percentage
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};
  ui::ComboBox Combo2{*this, "Combo2"};  // rounding
  ui::Label Label23{*this, "Label23"};
  ui::TextBox Text3{*this, "Text3"};  // fixed price
  ui::CheckBox Check5{*this, "Check5"};
  ui::CheckBox Check6{*this, "Check6"};
  ui::Label Label11{*this, "Label11"};  // the hidden column's index
  ui::Label Label12{*this, "Label12"};
  ui::Label Label13{*this, "Label13"};
  ui::Label Label14{*this, "Label14"};
  ui::Label Label15{*this, "Label15"};

  // The exchange export.
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The mode code that opens the exchange export.
  static constexpr int mode_echange = -140;
  // Rows the list takes at most; past it the list is cut short (the grid's row count, the
  // articles plus three, stays within 16 bits).
  static int& limite_liste();

  // Rebuilds the whole screen: modes, descriptors, edition, columns, list and grid.
  void charge();
  // Selection and order.
  grille_articles::Options options() const;
  void recherche();
  void efface_selection();
  void choisit_famille();
  void choisit_categorie();
  void choisit_fournisseur();
  void choisit_edition();
  void imprime_liste();
  // Cell editing: the grid's current cell.
  void modifie_cellule();
  // Bulk price change: `applique` false previews.
  void change_tarifs(bool applique);
  void valide_tarifs();

  void exporte_liste();
  void exporte_articles_complet();
  void export_echange();

  bool echange() const { return echange_; }
  bool tronquee() const { return tronquee_; }
  int nb_colonnes() const { return static_cast<int>(codes_.size()); }
  const std::string& mode_preset() const { return preset_; }

 protected:
  void load() override;
  void unload_event(int& cancel) override;
  void form_key_press(int& key_ascii) override;

 private:
  void bouton(int i);
  void init_donnees_tab();
  void lit_tableau();
  void ajuste_hauteur();
  void charge_liste_entiere();
  void remplit_tableau(const std::vector<std::pair<std::string, int32_t>>& liste);
  void affiche_coches();
  void marque_ligne(int ligne);
  void quitte();
  std::vector<std::string> references() const;

  std::vector<int> codes_;
  bool echange_ = false;
  bool tronquee_ = false;
  std::string preset_;  // "ALL" stock alert (first load), "TAR" price change, "" normal
  int lignes_ = 0;
  int ligne_marquee_ = 0;
  bool options_pretes_ = false;
};
