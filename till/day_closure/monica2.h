// `monica2` ("Moniteur de Caisse"): the turnover of a period by article family A to T, for the
// server and stations 1 to 16 from the shared sales journal (the post is characters 3-4 of a
// line's details), and for up to nine distant tills of "w_posd86.wdo", each from the journal of
// its own folder brought back onto the server; with the local, distant and grand totals.
//
// A distant folder is written the Windows way ("E:\Caisses\Boutique2\"): its drive letter is
// mapped to a folder of this post by the post's setting "LECTEUR_" + letter (for instance
// "LECTEUR_E" = "/srv/caisses"); a folder without mapping, or missing, adds nothing. Distant
// journals are only read.
#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"

class monica2 : public ui::Form {
 public:
  monica2();

  static constexpr int postes_locaux = 17;      // 0 the server, then stations 1 to 16
  static constexpr int caisses_distantes = 9;
  static constexpr int familles = 20;           // A to T, the families the grids show

  ui::Label Label5{*this, "Label5"};
  ui::Grid g1{*this, "g1"};                     // local posts
  ui::Label Label6{*this, "Label6"};
  ui::Grid g2{*this, "g2"};                     // distant tills
  ui::ControlArray<ui::Grid> g3{*this, "g3"};   // 0 local, 1 distant, 2 grand total
  ui::Label Label1{*this, "Label1"};            // "Analyse : hh:mm:ss"
  ui::Label Label7{*this, "Label7"};            // " Taille"
  ui::ComboBox Combo1{*this, "Combo1"};         // font size
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label8{*this, "Label8"};            // click zone over the calendar
  ui::TextBox Text1{*this, "Text1"};            // start of the period
  ui::TextBox Text2{*this, "Text2"};            // end of the period
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer1{*this, "Timer1"};

  // Headings, widths and alignments of the local and distant grids, and the distant entries'
  // codes and names.
  void lit_tableau();
  // The analysis of the period of Text1 and Text2.
  void Timer1_Timer();
  // Adds the "L" lines of distant till n (1 to 9) to its row and to the distant and grand totals.
  void lit_caisse_dist(int n);
  void Combo1_Click();
  void Label8_Click();
  void bt_prog_Click(int index);
  void ferme_moniteur();

 protected:
  void load() override;

 private:
  // Rows of the amount table: the posts, the distant tills, then the three totals.
  static constexpr int ligne_distante = postes_locaux;            // + n - 1
  static constexpr int total_local = postes_locaux + caisses_distantes;
  static constexpr int total_distant = total_local + 1;
  static constexpr int total_general = total_local + 2;
  std::array<std::array<double, familles + 1>, total_general + 1> montants_{};
  std::string debut_, fin_;  // "yyyymmdd" keys of the period

  // Adds the counted lines of a journal file: to the line's post when `distante` is 0, else
  // to distant till `distante`; false when the file cannot be read.
  bool ajoute_journal(const std::string& chemin, int distante);
  void remplit_ligne(ui::Grid& grille, int rangee, int ligne_montants, bool blancs);
};
