// `gesplaq` "Etiquettes de gondole": the shelf labels of one article. Opened with
// g.titre_dialogue = "#42#" + designation + "|" + article number + "|" + number of labels + "|",
// it lists the labels it prepares, one line each (reference, that designation, price), and
// "Imprimer" prints them. Another title opens it with no label; a title naming an article
// missing from the file or a number of labels outside 1 to 999 is said in French.
#pragma once

#include <optional>
#include <string>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class gesplaq : public ui::Form {
 public:
  gesplaq();

  ui::Label Label1{*this, "Label1"};                        // the article
  ui::ListBox List1{*this, "List1"};                        // one line per label
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Imprimer, 1 Fermer

  void imprime();

 protected:
  void load() override;

 private:
  void prepare(const std::string& demande);
  std::optional<enr_article> article_;
  int nombre_ = 0;
};
