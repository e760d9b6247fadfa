// `fichinfo`: the information page of the day. One day at a time: its weekday, day and month,
// its feast and the customers born that day or carrying the feast, the moon's age, a clock, and
// the day's own entries kept in the day notes year file: one of six day pictures, two lines under
// titles the shop names (parameters 2301 and 2302) and a note. The arrows write the day and step
// to the day before or after; "Fin" writes the day and closes; Escape or a click on the large
// picture closes without writing; a click on the day's number picks a date. The day displayed is
// kept for the next opening in the same run.
#pragma once

#include <optional>
#include <string>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "platform/ui/ui.h"

class fichinfo : public ui::Form {
 public:
  fichinfo();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Image gflg{*this, "gflg"};
  ui::Image gfld{*this, "gfld"};
  ui::Label Label2{*this, "Label2"};    // weekday
  ui::Label Label44{*this, "Label44"};  // day of the month; a click picks a date
  ui::Label Label3{*this, "Label3"};    // month
  ui::Image Image2{*this, "Image2"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};    // feast of the day
  ui::Image Image3{*this, "Image3"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label7{*this, "Label7"};    // birthdays
  ui::Label Label10{*this, "Label10"};
  ui::Label Label9{*this, "Label9"};    // feast matches
  ui::PictureBox Picture1{*this, "Picture1"};  // the moon window
  ui::Image Image6{*this, "Image6"};    // the moon strip, placed behind the window
  ui::Label panel3D9{*this, "panel3D9"};
  ui::ControlArray<ui::Line> Line9{*this, "Line9"};  // clock segments, slots 0, 10, 20, 30; dots 7, 57
  ui::Timer Timer1{*this, "Timer1"};
  ui::Label Label11{*this, "Label11"};
  ui::Image Image4{*this, "Image4"};
  ui::ControlArray<ui::Image> Image7{*this, "Image7"};  // the six day pictures
  ui::Image Image1{*this, "Image1"};    // the chosen day picture; a click closes
  ui::Label Label14{*this, "Label14"};  // the chosen digit, " " for none
  ui::Label Label12{*this, "Label12"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label13{*this, "Label13"};
  ui::TextBox Text2{*this, "Text2"};
  ui::TextBox Text3{*this, "Text3"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The day shown (none before the first opening of the run).
  const std::optional<dates::Date>& jour() const { return jour_; }
  // Asks the two line titles in turn; a cancel keeps that title.
  void modif_param();
  // Writes the day shown into its year file; false after a French message when it failed.
  bool ecrit_ephemr();
  // The clock: the dots blink at each call, the digits change when the minute does.
  void affiche_horloge();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void construit();
  void affiche_date();
  void calcul_phase();
  void lit_notes();
  void titres();
  void bouton(int i);
  void change_jour(long pas);
  void choisit_date();
  void choisit_image(int i);

  std::optional<dates::Date> jour_;
  std::string horloge_;
  recfile::File annee_;
};
