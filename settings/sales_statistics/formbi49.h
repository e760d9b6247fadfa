// `formbi49` ("Contrôle de Cohérence Billetterie"): the admission tickets of the ticketing
// articles over a period, every article or one article day by day: tickets printed and cancelled
// before validation (the article's ticket file), invoiced and taken back by credit notes (the
// sales journal), the first and last ticket numbers, and the cancelled tickets to hand back.
// Printed through the shared grid print and exported through the shared grid export. Writes only
// the period (parameter 40), at exit, and the empty ticket file that opening an absent one makes.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/ui/ui.h"

class formbi49 : public ui::Form {
 public:
  formbi49();

  static constexpr int colonnes = 11;
  static constexpr int rangees_depart = 51;

  ui::Grid g1{*this, "g1"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label7{*this, "Label7"};  // over the period picture
  ui::TextBox Text1{*this, "Text1"};  // start of the period
  ui::TextBox Text2{*this, "Text2"};  // end of the period
  ui::Label Label4{*this, "Label4"};  // the notice
  ui::Label Label5{*this, "Label5"};
  ui::ListBox List1{*this, "List1"};  // hidden: the articles under check, item data the article index
  ui::Label Label2{*this, "Label2"};  // hidden: "TOUS", or the reference of the day view
  ui::Label Label3{*this, "Label3"};  // hidden: the rows of the view
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  // The empty grid: titles, widths and alignments; the row count is kept.
  void lit_tableau();
  // "Tous": every ticketing article, no count.
  void tous_articles();
  void affiche_liste();
  // "Billet": one ticketing article chosen in the picker, day by day.
  void un_seul_billet();
  void affiche_liste_unique();
  void analyse_billetterie();
  void imprime_controle();
  void exporte_controle();
  // Keeps the period in parameter 40 and closes.
  void quitte_ecran();
  bool vue_jours() const;

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void bouton(int index);
  void choisit_periode();
  // The view of the current mode drawn again, without counts.
  void affiche_vue();
  // The ticket files into columns 4, 5, 9 and 10, then the coherence column.
  void recherche_impri();
  void calcul_totaux();
  int rangee(const std::string& cle) const;

  // The grid row of each reference (all articles) or day "dd-mm-yyyy" (day view).
  std::unordered_map<std::string, int> cles_;
};
