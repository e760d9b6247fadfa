// `form2` ("Menu Outils"), the toolbox: the till's hub to every screen beyond the sale. Shown on
// its own (not modally), full screen: the groups on the left, the chosen group's entries beside
// them, the twenty favourites below, the button bar. An entry whose screen is not built yet
// stays disabled with the tooltip "Bientôt disponible".
//
// In: g.code_module_outils, a module code carried out as it loads (then blanked, the sales screen
// shown again and the toolbox unloaded shortly after). Its loading ends with g.attente_outils,
// g.preparation_faite and g.total_ticket at 0. Leaving it shows the sales screen; on a closed day
// (g.jour_cloture -1) it offers leaving the program instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui.h"
#include "till/toolbox/menu_outils.h"

class form2 : public ui::Form {
 public:
  form2();

  static constexpr int nombre_groupes = 8;
  static constexpr int nombre_entrees = 18;
  // The last entry button of a group with more entries than buttons: it shows the next page.
  static constexpr const char* suite_entrees = "Suite de la liste >>>";

  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Button> menu_groupe{*this, "menu_groupe"};
  ui::ControlArray<ui::Button> entree{*this, "entree"};
  ui::Label Label3{*this, "Label3"};
  ui::ControlArray<ui::Image> favori{*this, "favori"};
  ui::ControlArray<ui::Label> li_favori{*this, "li_favori"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Image siginter{*this, "siginter"};

  // The group shown, its entries in button order; a group longer than the buttons shows them a
  // page at a time, the last button turning the page.
  void montre_groupe(int i);
  int groupe_montre() const { return groupe_; }
  const std::vector<menu_outils::Entree>& entrees_montrees() const { return montrees_; }
  // Runs an entry of the menu (also a favourite's and a module code's).
  void lance(const menu_outils::Entree& e);
  void execute_code(const std::string& code);

  // The toolbox's procedures that other screens name.
  void ouvre_fiche_articles();
  void ouvre_gestion_touches();
  void genere_favoris_standards();
  void init_favo2();
  void menufav412_Click();
  void cloture_mois();
  void cloture_annee();
  void menu_zarch_Click();
  void impressions_attente();
  void imports_exports(const std::string& ecran);
  void exporte_ventes_periode();
  void quitte_outils();
  // The question asked before the journal entries export, by the menu and by its code.
  bool confirme_export_ecritures();
  // The composed-code entry of button 9: the code chosen in "creartico" opens its package in
  // "menufor" (set-up) or its composed article in "artico", created first when the code is new.
  void saisie_code_compose();
  // Creates the composed article `code` (designation "(article composé)", family "XX", a new
  // composition number) and the package `code` ("(Menu composé) N°" + its number, "#MENU#" at
  // character 220 of its companion), each as GES_ART::cree_article does under the article
  // file's lock; the article number, or -1 (told) when a file cannot be written.
  static int32_t cre_nouv_comp(const std::string& code);
  static int32_t cre_nouv_comp_menu(const std::string& code);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void activate() override;

 private:
  struct Periode {
    std::string periode;       // "mm-yyyy" or "yyyy"; "" when it cannot be told
    std::string dernier_jour;  // "dd-mm-yyyy"
    const char* indeterminee;
    const char* sans_z;
    const char* annonce;
    void (*cloture)(std::string&);
    const char* historique;  // the settings program's request of the period's closure history
  };
  void cloture_periode(const Periode& p);
  void bouton(int i);
  void ouvre_menu_expert();
  // Right 13, or the technical password typed (the forcing logged for `module`).
  void repare_journal();
  void mouvements_caisse();
  void graphique_famille(int mode);
  void montre(const std::string& ecran);
  // Asks the settings program for a request; a start that fails is told.
  static void demande_parametrage(std::string_view code);

  bool rend_la_main_ = false;
  void affiche_page();
  int par_page() const;
  bool en_pages() const { return static_cast<int>(montrees_.size()) > nombre_entrees; }
  int groupe_ = 0;
  int page_ = 0;
  std::vector<menu_outils::Entree> toutes_;
  std::vector<menu_outils::Entree> montrees_;
};
