// `gperso` ("Planning du personnel"): the year board of the twenty employees by the days of the
// planning year, with statuses picked from a palette, hours typed or picked in the two hours
// modes, the day hours entry of one day, and the parameters panel `Frame1` ("Paramètrage du
// planning": working days, colours, options, standard weeks). Files: geperso0 and Module4.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "platform/ui/ui.h"
#include "settings/staff_planning/geperso0.h"

class gperso : public ui::Form {
 public:
  gperso();

  // Pending picks: a status for the board, a standard-week column, a colour of the palette. The
  // up-arrow pointer is drawn from it.
  enum class Choix { aucun, statut, colonne, couleur };

  // Board rows and columns.
  static constexpr int kRangees = 43, kColonnes = 370;
  static constexpr int kRangeeDates = 42, kColonneNumero = 369;
  static int colonne_jour(int d) { return d + 1; }

  ui::PictureBox Picture1{*this, "Picture1"};
  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};
  ui::ControlArray<ui::OptionButton> Option1{*this, "Option1"};
  ui::Label infoo{*this, "infoo"};
  ui::Grid g2{*this, "g2"};
  ui::ListBox List2{*this, "List2"};
  ui::Label Label4{*this, "Label4"};  // the caption of the quick values
  ui::ControlArray<ui::Image> bbbr{*this, "bbbr"};  // status pictures 0 to 8
  // The parameters panel.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Grid g3{*this, "g3"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // 1 to 4: the day kinds' colours
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> temo{*this, "temo"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // captions of the two options
  ui::Grid g4{*this, "g4"};
  ui::Grid g5{*this, "g5"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The load again (after a change of year, of mode, of parameters, after a print).
  void recharge();
  void init_tab();
  void ecrit_mois(int c, const std::string& mois);
  void place_vue(int colonne);
  void lit_salarie();
  void lit_plann();
  // False, told once, when a record could not be written; the board keeps what it shows.
  bool ecrit_plann();
  void lit_param();
  void sauve_param();
  void analyse_switch();

  void quitte_planning();
  void affiche_parametres();
  void ouvre_analyse();
  // The planning print of 31 days from the first day in view, and its legend of statuses.
  void imprime_planning();
  void imprime_legende();
  int premier_jour_imprime() const;
  void valide_parametres();
  void recopie_semaine_type();
  void memorise_semaine_type();
  void bouton(int i);

  // The state the day entry, the recaps and the print read.
  int annee() const { return annee_.empty() ? 0 : std::stoi(annee_); }
  const std::string& annee_choisie() const { return annee_; }
  int mode() const;
  const geperso0::Reglages& reglages() const { return reglages_; }
  const std::vector<dates::Date>& feries() const { return feries_; }
  long numero_jour() const { return numero_jour_; }
  int clienc() const { return clienc_; }
  int employe_ligne(int row) const;
  Choix choix() const { return choix_; }
  int statut_choisi() const { return statut_choisi_; }
  int collaborateur() const { return collaborateur_; }
  int semaine_memorisee() const { return semaine_memorisee_; }
  // The status a day cell of the board shows (0 for none).
  int statut_case(int row, int col) const;
  // The date of a board column, from row 42; none for a column without one.
  std::optional<dates::Date> date_colonne(int col) const;

  // Names shown by the board: the recaps.
  static std::vector<std::string> ecrans_montres();

 protected:
  void load() override;

 private:
  void montre_choix();
  void imprime_fond_page(int page, int premier, int rangee_modele);
  void imprime_rangee(int bande, int row, int premier);
  void g1_click();
  void g1_key_press(int& key_ascii);
  void g2_click();
  void g2_dbl_click();
  void g3_click();
  void g4_dbl_click();
  void g5_click();
  void g5_mouse_down(const ui::MouseArgs& m);
  void Picture2_mouse_down(const ui::MouseArgs& m);
  void Label2_click(int i);
  void temo_click(int i);
  void List1_dbl_click();
  void List2_dbl_click();
  void Option1_click(int i);
  void ouvre_jour(int row, int col);
  void affiche_jour(int row, int col);
  void montre_statut(int row, int col, int statut);
  void affiche_semaine(int k);
  std::string nom_collaborateur(int k) const;

  std::string annee_;
  std::string premiere_charge_;
  geperso0::Reglages reglages_;
  std::vector<dates::Date> feries_;
  std::array<int, kRangees> employes_{};
  std::vector<int8_t> statuts_ = std::vector<int8_t>(size_t(kRangees) * kColonnes, 0);
  Choix choix_ = Choix::aucun;
  int statut_choisi_ = 0;
  int colonne_choisie_ = 0;
  int32_t couleur_choisie_ = 0;
  int collaborateur_ = 1;
  int semaine_memorisee_ = 0;
  long numero_jour_ = 0;
  int clienc_ = 0;
  long long dernier_mode_ms_ = -1000000;
  int mode_lu_ = 0;
  bool echec_sauvegarde_ = false;
  bool charge_ = false;
};
