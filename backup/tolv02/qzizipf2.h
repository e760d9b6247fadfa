// qzizipf2, "Infos et Dézippage d'un fichier Zip avec zLib": the restore screen of tolv02. It
// shows the four lines of the request, names the newest archive of the archive folder on its
// "Restaurer" button, restores the requested archive into the decompression folder (refused
// over the program's own folder, and while the till runs here) and ends the program; "Quitter"
// ends it. Both write " " under the mailbox key "SIG-TV02".
#pragma once

#include <memory>

#include "backup/zip/clsZip.h"
#include "platform/ui/ui.h"

namespace tolv02 {

class qzizipf2 : public ui::Form {
 public:
  qzizipf2();
  ~qzizipf2() override;

  static constexpr const char* cle_fin = "SIG-TV02";
  static constexpr const char* titre = "Infos et Dézippage d'un fichier Zip avec zLib";

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label11{*this, "Label11"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label13{*this, "Label13"};
  ui::Label Label14{*this, "Label14"};
  ui::Label Label15{*this, "Label15"};
  ui::Label Label16{*this, "Label16"};
  ui::Label Label17{*this, "Label17"};
  ui::Label Label18{*this, "Label18"};
  ui::Label Label19{*this, "Label19"};
  ui::Button Command5{*this, "Command5"};
  ui::Button Command2{*this, "Command2"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label3{*this, "Label3"};
  ui::ListBox List1{*this, "List1"};
  ui::Label Label2{*this, "Label2"};

  std::unique_ptr<clsZip> MonZip;

  void Command5_Click();
  void Command2_Click();
  void List1_Click();

 protected:
  void load() override;
  void unload_event(int& cancel) override;

 private:
  static std::string dossier_source();
  void liste_archives();
  void elargit_aux_textes();
  void termine();
};

}  // namespace tolv02
