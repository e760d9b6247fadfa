// `stock_expp` "Exportation Stock Déporté": the quantities sold at the till over a period, summed
// per reference, written for a stock kept elsewhere into "Expt_" + start + "_" + end + "_" +
// name + ".txt" on the desktop (the home folder when there is none), then shown. Products only;
// on request articles without stock management are left out; references no longer indexed give
// error lines. The name ("EXPDEP55") and the period ("EXPDEP56") are kept per post.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

namespace export_depot {

inline constexpr const char* cle_nom = "EXPDEP55";
inline constexpr const char* cle_periode = "EXPDEP56";

// The file name, every character but a digit, a letter a to z in either case, "-" and "."
// turned into "_".
std::string nom_fichier(const std::string& debut, const std::string& fin, const std::string& nom);

struct Vente {
  std::string reference;  // 15 characters as in the journal
  double quantite = 0;
};
// The net quantities of the sold lines ("L", a reference, a quantity) dated from `debut` to
// `fin` ("yyyymmdd" keys, both included), per exact reference, in order of first sale.
std::vector<Vente> ventes_periode(const std::string& debut, const std::string& fin);
// The line of a reference: "OK:" for a product exported, "XX:" for a reference not indexed
// (`article` null), "" for an article left out.
std::string ligne(const Vente& v, const enr_article* article, bool sans_stock_exclus);

}  // namespace export_depot

class stock_expp : public ui::Form {
 public:
  stock_expp();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the captions
  ui::Label Label6{*this, "Label6"};  // the export name
  ui::Label Label3{*this, "Label3"};  // start of the period
  ui::Label Label4{*this, "Label4"};  // end of the period
  ui::Label Label7{*this, "Label7"};  // the export reference
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Asks the export's name and keeps it; false when the question was cancelled.
  bool saisit_nom_export();
  void saisit_reference_export();
  void choisit_periode();
  void exporte_ventes_periode();
  void ferme_export() { unload(); }
  void affiche_oui();
  void bouton(int i);

 protected:
  void load() override;
};
