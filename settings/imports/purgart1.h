// `purgart1` ("Purge des Articles"): the live articles in a list to tick, then, after the double
// confirmation and the automatic backup, the ticked ones marked deleted, every deleted article
// archived and dropped by the compaction of the article files, and the settings program ended
// with the key index to rebuild at the till's next start (parameter 2020).
#pragma once

#include <string>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class purgart1 : public ui::Form {
 public:
  purgart1();

  ui::ListBox List1{*this, "List1"};  // a ticked line is a selected one; item data: the position
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Positions listed at most.
  static constexpr int positions_max = 30000;
  // The list line of an article: reference as stored, name, family, supplier, price, category,
  // stock.
  static std::string ligne(const enr_article& a);

  void efface_articles();
  void bouton(int i);

 protected:
  void load() override;

 private:
  void charge_liste();
};
