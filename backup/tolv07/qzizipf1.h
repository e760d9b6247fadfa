// qzizipf1, the one window of tolv07: the borderless strip "Archives de Sécurité" with the in-form
// progress bar and the close icon. Half a second after it opens it runs the backup
// (sauvegarde_auto::execute); half a second after a run that worked the program ends. After a
// failure the strip says why: a request that cannot be served ends the program after a while; a
// backup that could not be written keeps the strip until its close icon is clicked.
#pragma once

#include <functional>
#include <string>

#include "backup/tolv07/sauvegarde_auto.h"
#include "platform/ui/ui.h"

namespace tolv07 {

class qzizipf1 : public ui::Form {
 public:
  qzizipf1();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Image> Image1{*this, "Image1"};
  ui::Label Label5{*this, "Label5"};
  ui::Image Image2{*this, "Image2"};
  ui::PictureBox qzibbf{*this, "qzibbf"};
  ui::Image qzibbim1{*this, "qzibbim1"};
  ui::Image qzibbim2{*this, "qzibbim2"};
  ui::Label qzibbl{*this, "qzibbl"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};

  void Timer1_Timer();
  void Timer2_Timer();
  void Image2_Click();
  // The failure on the strip: its text beside the warning picture.
  void montre_echec(const std::string& texte);

  // The run's outcome once it ran.
  bool execute() const { return execute_; }
  const sauvegarde_auto::Bilan& bilan() const { return bilan_; }

  // How the close icon ends the program during a run (the archive is under a hidden name until
  // it is whole: ending at once loses nothing). Tests put their own.
  static std::function<void()>& fin_immediate();

  // Delay before a run that could not start ends the program.
  static constexpr int kAttenteFinEchecMs = 10000;

 protected:
  void load() override;

 private:
  void Command1_Click();
  bool en_cours_ = false;
  bool execute_ = false;
  sauvegarde_auto::Bilan bilan_;
};

}  // namespace tolv07
