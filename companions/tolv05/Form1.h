// `Form1` "Cloture et Archivage de Caisse" of `tolv05`: the folder archived under a name into
// "zarch_" + name (with the in-form progress bar), and the archives listed; a double click
// starts the till inside one of them.
#pragma once

#include <string>
#include <vector>

#include "companions/tolv05/archivage.h"
#include "platform/ui/ui.h"

namespace tolv05 {

class Form1 : public ui::Form {
 public:
  Form1();

  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label8{*this, "Label8"};
  ui::Image Image2{*this, "Image2"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};
  ui::Image Image1{*this, "Image1"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::FileListBox File1{*this, "File1"};
  ui::PictureBox qzibbf{*this, "qzibbf"};
  ui::Image qzibbim1{*this, "qzibbim1"};
  ui::Image qzibbim2{*this, "qzibbim2"};
  ui::Label qzibbl{*this, "qzibbl"};

  void Image2_Click();
  void g1_DblClick();
  void Image1_Click();

 protected:
  void load() override;

 private:
  void remplit_liste();
  // False when nothing could be copied (the report could not be written).
  bool archive_dossier();
  std::string prefixe_source_;
  std::string prefixe_archive_;
  std::vector<archivage::Source> sources_;
  bool quitte_ = false;
  std::string message_fin_;
};

}  // namespace tolv05
