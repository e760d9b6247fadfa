// `Form15` "Importation d'articles": the zones of an import text file in the order of its
// columns, the family codes of the file mapped to the families A to T, the coefficients, the
// file and the options; the preview (`analyse_import`) and the run (`importe_articles`), whose
// rules are import_articles. A completed run leaves "#STOP#" in g.texte_travail.
#pragma once

#include "platform/ui/ui.h"
#include "settings/imports/import_articles.h"

class Form15 : public ui::Form {
 public:
  Form15();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // headings and help texts
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List2{*this, "List2"};
  ui::ListBox List3{*this, "List3"};
  ui::ListBox List4{*this, "List4"};  // the preview's remarks
  ui::Label Label33{*this, "Label33"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::CheckBox Check4{*this, "Check4"};
  ui::CheckBox Check5{*this, "Check5"};
  ui::CheckBox Check6{*this, "Check6"};
  ui::OptionButton Option1{*this, "Option1"};
  ui::OptionButton Option2{*this, "Option2"};
  ui::Label Label10{*this, "Label10"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label6{*this, "Label6"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Grid g5{*this, "g5"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // the family frame's help
  ui::Timer Timer1{*this, "Timer1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void list_criteres();
  // The family table read (its repair told); false when it cannot be.
  bool lecture_corres();
  void sauve_param();
  void analyse_check3();
  void lit_tableau();
  bool verifie_index();

  void quitte_import();
  void choisit_fichier_articles();
  // The file's name typed in the message box; a cancel keeps the one shown.
  void tape_fichier_articles();
  // A chosen or typed name shown, kept in the settings and its first line listed.
  void prend_fichier_articles(const std::string& chemin);
  void applique_format_art();
  void reinitialise_zones();
  void affiche_familles();
  void sauve_familles();
  void ferme_visualisation();
  void importe_articles();
  void analyse_import();

  // What the screen holds now, as the unit takes it.
  import_articles::Zones zones() const;
  import_articles::Reglages reglages() const;
  const import_articles::TableFamilles& table() const { return table_; }

 protected:
  void load() override;

 private:
  void charge();
  void bouton(int i);
  void montre_zones(const import_articles::Zones& z);
  void bascule_sauvegarde();
  void g5_Click();
  void sauvegarde_maintenant();

  import_articles::TableFamilles table_;
  bool automatique_ = false;
};
