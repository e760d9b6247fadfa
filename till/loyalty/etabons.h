// `etabons` ("Etat des bons d'achats et des bons cadeaux"): the vouchers and cards of
// "w_bkd154.wdo" listed through a panel of criteria, with the totals of what is still current,
// a search by code or name and "[Action]" marks; in edit mode (right 8) the two dates of one
// voucher, outside it the customer link through the card detail window; on the marked rows the
// unlinking, the erase with compaction of the file and the barcode print list "liscdb.txt";
// behind a code, the purge of duplicated codes, which ends the program. Every change of the
// file holds the file's lock and re-reads the voucher just before writing it.
#pragma once

#include <functional>
#include <string>

#include "common/datafiles/enr_bon.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class etabons : public ui::Form {
 public:
  etabons();

  ui::Grid g1{*this, "g1"};
  ui::Grid g2{*this, "g2"};
  ui::Frame Frame1{*this, "Frame1"};  // the criteria
  ui::Frame Frame2{*this, "Frame2"};  // the actions on marked rows
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::Label Label1{*this, "Label1"};    // number of rows listed
  ui::Label Label5{*this, "Label5"};    // customer criterion
  ui::Label Label6{*this, "Label6"};    // validation period criterion
  ui::Label Label14{*this, "Label14"};  // expiry criterion
  ui::Label Label8{*this, "Label8"};    // " Nb de cartes/bons sélectionnés"
  ui::Label Label9{*this, "Label9"};    // number of marked rows
  ui::Label Label10{*this, "Label10"};  // what the actions do: backup and log first
  ui::Label Label11{*this, "Label11"};  // beside "Dissoc."
  ui::Label Label12{*this, "Label12"};  // beside "Effacer"
  ui::Label Label16{*this, "Label16"};  // run on the server with the other posts closed
  ui::Label Label22{*this, "Label22"};  // warning of the posts other than the server
  ui::ControlArray<ui::Label> LabelT{*this, "LabelT"};  // fixed captions
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Button Command1{*this, "Command1"};
  ui::ListBox List1{*this, "List1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void prepare_tableau();
  void raz_tableau();
  void analyse_oui();
  void recherche_carte();
  void annule_toutes_lignes();
  void selectionne_toutes_lignes();
  void affiche_filtre();
  void valide_filtre();
  void remet_criteres_zero();
  void ferme_etat();
  // Edit mode (the up-arrow pointer) on with right 8, or off.
  void bascule_mode_outils();
  bool mode_outils() const;
  // The double-click on row r, column c of the table.
  void double_clic(int r, int c);
  void affiche_actions();
  void ferme_actions();
  void dissocie_cartes();
  void efface_cartes();
  void exporte_codes();
  // The click on the line counter: the maintenance code.
  void demande_code();
  void supprime_doublons();

  // The click on a criterion caption.
  void choisit_client();
  void choisit_periode();
  void choisit_echeance();

  // The backup request (true when made or skipped; nothing is changed otherwise) and the
  // procedure log, wired by the till (tests put their own).
  static std::function<bool()>& sauvegarde();
  static std::function<bool(const std::string&)>& journal_procedure();

 protected:
  void load() override;

 private:
  struct Criteres {
    std::string client, debut, fin, echeance;
  };
  void bouton(int i);
  // "Dissoc." and "Effacer": confirmed, logged as `action` and backed up first, then each marked
  // voucher re-read and changed by `change` under the file's lock, the file compacted last when asked.
  void agit_sur_marquees(const std::string& question, const std::string& action,
                         const std::function<void(enr_bon&)>& change, bool compacte);
  // Shows or hides a panel with the items tagged with its name (our frames hold no children).
  void panneau(ui::Frame& cadre, bool visible);
  void efface_criteres();
  void remplit_ligne(int r, long i, const enr_bon& b, bool recherche);
  void ajoute_totaux(const enr_bon& b, int genre);
  void termine_liste(int r);
  void marque_toutes(bool marque);
  int numero_ligne(int r) const;
  int nb_marquees() const;

  Criteres criteres_;
  double totaux_[4] = {0, 0, 0, 0};
  std::string cle_jour_;
};

namespace etabons_fichier {

// The report kind of a voucher: 5 payment card ("#CP#"), 4 purchase voucher, 3 gift card.
int genre(const enr_bon& b);
// The count of vouchers in the header of "w_bkd154.wdo"; 0 for an empty file.
int32_t nombre_bons(const recfile::File& bons);
// The code that shows the maintenance button: the shared setting, "QZI" when absent.
std::string code_maintenance();
inline constexpr const char* cle_code_maintenance = "CODE_MAINT_BONS";

}  // namespace etabons_fichier
