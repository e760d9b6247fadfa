// `cre_bible` "Création de la bible": the editor of the procedures knowledge base "Bible_99.wdo"
// of the program folder, from the hub's developer button. The questions by name, the detail of
// the one being edited (number box "000" for none), the keywords and icons met in the base, the
// save, a new entry, the viewer in test mode, and the exchange with "kq_img_100.gif".
#pragma once

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class cre_bible : public ui::Form {
 public:
  cre_bible();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::ListBox List1{*this, "List1"};  // the questions, sorted; item data = entry number
  ui::Label Label1{*this, "Label1"};  // " Nb de lignes"
  ui::Label Label2{*this, "Label2"};  // the count
  ui::Frame Frame1{*this, "Frame1"};  // "Détail de la question"
  ui::Label numero{*this, "numero"};  // the entry edited, "000" for none
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};  // question
  ui::Label Label5{*this, "Label5"};
  ui::TextBox Text2{*this, "Text2"};  // answer
  ui::Label Label6{*this, "Label6"};
  ui::TextBox Text3{*this, "Text3"};  // note
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text4{*this, "Text4"};  // keywords, by commas
  ui::ListBox List2{*this, "List2"};  // the keywords met
  ui::Label Label8{*this, "Label8"};
  ui::TextBox Text5{*this, "Text5"};  // icon number
  ui::Image Image1{*this, "Image1"};
  ui::Label Label9{*this, "Label9"};
  ui::TextBox Text6{*this, "Text6"};  // illustration number
  ui::Image Image2{*this, "Image2"};
  ui::ControlArray<ui::Image> vignette{*this, "vignette"};  // 0 is the template
  ui::Button Command1{*this, "Command1"};  // "Valider les modifications"
  ui::Button Command2{*this, "Command2"};  // "Importe img_100"
  ui::Button Command3{*this, "Command3"};  // "Export img_100"
  ui::Button Command4{*this, "Command4"};  // "Nouvelle Ligne"
  ui::Button Command5{*this, "Command5"};  // "Test Bible"
  ui::Button Command6{*this, "Command6"};  // "Fin"

  void ouvre_bible_99();
  void init_bible_99();
  void lit_bible_wdo();
  void vide_zones();
  void valide_modifications();

  void edite(int n);
  void nouvelle_ligne();
  void test_bible();
  void importe();
  void exporte();
  void fin();

  // The icon list: "xxx", then each distinct icon on three digits and "|".
  const std::string& liste_icones() const { return icones_; }

 protected:
  void load() override;
  void unload_event(int& cancel) override;

 private:
  // The save of the edited entry; false when the boxes were refused (nothing written).
  bool sauve();
  void charge();
  void clic_vignette(int k);
  recfile::File fichier_;
  enr_memo_long tampon_;
  std::string icones_;
};
