// `form29` "Intervention sur liste d'articles", as far as its exports need it: the live articles
// in the standard edition's eight columns (reference, name, second code, family, category,
// purchase and sale prices, supplier), the article number in the grid's last column, and the
// exports: the grid as shown, the whole article file when the list was cut short, and in
// exchange mode (g.mode_appel = -140 at opening) the exchange files for other shops, after
// which the window closes. Selection, sorting, editions, cell editing and price changes of the
// full article list are not here.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class form29 : public ui::Form {
 public:
  form29();

  ui::Label Label1{*this, "Label1"};  // caption
  ui::Grid g1{*this, "g1"};
  ui::Frame Frame2{*this, "Frame2"};  // the exchange export
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The mode code that opens the exchange export.
  static constexpr int mode_echange = -140;
  // Rows the list takes at most; past it the list is cut short (the grid's row count, the
  // articles plus three, stays within 16 bits).
  static int& limite_liste();

  // Text of column `code` (1 to 8) for an article, as the grid shows it; "" for another code.
  static std::string valeur_colonne(int code, const enr_article& a, const enr_article_ext& e);

  void exporte_liste();
  void exporte_articles_complet();
  void export_echange();

  bool echange() const { return echange_; }
  bool tronquee() const { return tronquee_; }
  int nb_colonnes() const { return static_cast<int>(codes_.size()); }

 protected:
  void load() override;
  void unload_event(int& cancel) override;

 private:
  void bouton(int i);
  void charge_liste();
  std::vector<std::string> references() const;

  std::vector<int> codes_;
  bool echange_ = false;
  bool tronquee_ = false;
  int lignes_ = 0;
};
