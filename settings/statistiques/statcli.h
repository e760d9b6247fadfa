// `statcli` ("Statistiques par clients"): the turnover of a period by customer (sort, category,
// walk-in sales), or in the postal-code mode (g.rg_compteur_import 15154) by postal code with
// its towns, or by postal code for one article ("Articles"); "C.Postaux" tells where to get the
// postal-code file. The search runs 500 ms after each set-up (stat_clients).
#pragma once

#include <optional>

#include "platform/ui/ui.h"
#include "settings/statistiques/stat_clients.h"

class statcli : public ui::Form {
 public:
  statcli();

  static constexpr int mode_codes_postaux = 15154;
  // The postal-code file, in the folder "biblio_caisse" of the program folder.
  static std::string chemin_codes_postaux();

  ui::Grid g1{*this, "g1"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::ListBox List1{*this, "List1"};
  ui::Label Label5{*this, "Label5"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void tableau_1();
  void recherche_stat();
  void recherche_stat_cp();
  void stat_cp_article();
  void codes_pooo();
  void choisit_article();
  void change_periode();
  void quitte_ecran();
  void exporte_stat_clients();
  void imprime_stat_clients();

 protected:
  void load() override;

 private:
  void mise_en_place();
  void bouton(int i);
  bool mode_codes() const;
  void entetes_codes(bool par_article);
  void remplit(const stat_clients::Table& t, int colonnes);
  // The journal lines 1 to n through `lecture`, one progress step each; nothing, the reason told,
  // when the journal cannot be opened.
  std::optional<stat_clients::Resultat> passe(
      const std::function<stat_clients::Resultat(long, const std::function<std::string_view(long)>&)>& lecture);

  bool en_chargement_ = false;
  std::string categorie_choisie_;
};
