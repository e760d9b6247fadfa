// `xtransit` ("Transition Version 3"): the one passage of a data folder used by an earlier
// version to data version 3, shown modally by the start-up of the server post while switch 21
// is 0. Its loading records the transition date in the protected store (on the first pass only,
// together with the removal of the old event journal); one second later the day index is built
// from the whole sales journal; "Suite" sets switch 21 to 3 and writes the first event of the
// new journal.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class xtransit : public ui::Form {
 public:
  xtransit();

  ui::Image Image3{*this, "Image3"};  // logo
  ui::Label Label5{*this, "Label5"};  // the program's name
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};  // transition date
  ui::Label Label3{*this, "Label3"};
  ui::ControlArray<ui::Label> Label11{*this, "Label11"};      // the two steps
  ui::ControlArray<ui::PictureBox> p11{*this, "p11"};         // their status pictures
  ui::Label Label10{*this, "Label10"};
  ui::Image Image2{*this, "Image2"};  // opens the help page
  ui::Label Label4{*this, "Label4"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer1{*this, "Timer1"};

  // Builds the day index "Yin99jou.wdo" from the sales journal, one record per date with its
  // first and latest line; the second step shows done only when every day was written.
  void reindex_jours();

  // The transition date of the protected store as "dd-mm-yyyy", "" when none is recorded.
  static std::string date_transition();

 protected:
  void load() override;

 private:
  void etape_faite(int etape, bool faite);
  void termine();
};
