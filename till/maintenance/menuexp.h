// `menuexp` ("Menu Expert"), modal: the maintenance procedures a technician asks a shop to run.
// Opening it needs right 13 or a technical password (journalled "C5"); refused, it closes.
// Each opening shows the warning first ("Oui" hides it, "Non" closes). The list holds the
// procedures sorted without regard to case, with the detail of the selected one (and its online
// documentation when the detail names one); "Valider" asks a double confirmation, notes the title
// in the procedures log and runs the procedure of its code. It also holds the serial delays of
// the post (per-post records 123 to 127), a blinking wait notice for long procedures, the restart
// of the till through the launcher and the start of the remote assistance.
//
// The erasures and resets live in menuexp_effacements.cpp (their file work in remises_a_zero),
// the switches, small repairs and the technical password in menuexp_reglages.cpp (reglages_expert),
// the repairs in menuexp_reparations.cpp (reparations_expert).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class menuexp : public ui::Form {
 public:
  menuexp();

  // One entry of the list: its title, procedure code and detail text.
  struct Procedure {
    const char* titre;
    int code;
    const char* detail;
  };
  // The 28 entries in the order the list shows them (titles compared without regard to case).
  static std::vector<Procedure> procedures_triees();

  ui::ListBox combo1{*this, "combo1"};
  ui::Label Label6{*this, "Label6"};  // detail of the selected entry
  ui::Image icpdf{*this, "icpdf"};
  ui::Label Label8{*this, "Label8"};  // "Consultez la documentation en ligne"
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // step numbers
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // step texts
  ui::Label Label3{*this, "Label3"};
  ui::Label Label9{*this, "Label9"};  // "OK" once the warning was shown in this opening
  // Warning.
  ui::Frame Frame3{*this, "Frame3"};
  ui::Image Image1{*this, "Image1"};
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Label Label5{*this, "Label5"};
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};  // beside "Oui", "Non" and "Assist"
  // Serial delays.
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label11{*this, "Label11"};
  ui::ControlArray<ui::Label> Label12{*this, "Label12"};
  ui::Label Label10{*this, "Label10"};  // "Opération en cours PATIENTEZ"
  ui::ListBox List1{*this, "List1"};    // the steps of the customer file restructuring
  ui::Timer Timer1{*this, "Timer1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The code of the selected entry while its procedure runs.
  int code_procedure = 0;
  // 1: the next purge_zone_stats_cli returns quietly instead of ending the program.
  int purge_silencieuse = 0;

  // ---- The launcher's contract
  void lance_procedure();
  void demarre_attente();
  void stop_attente();
  // Starts the launcher "qzilien", then closes every file and ends the till.
  void redemarre_caisse();
  void lance_assistance();
  // Runs the procedure of `code`; false when it did not run through (refused, failed, or an
  // unknown code), so that no end message follows.
  bool execute(int code);
  // A delay of element i (0 to 4): asks it and stores it.
  void change_temporisation(int i);

  // ---- Erasures and resets (each ends the program once its confirmations are given)
  bool efface_fichier_clients();
  bool efface_fichier_articles();
  bool efface_touches_rapides();
  bool raz_stocks_articles();
  bool raz_stats_clients();
  bool purge_caisse();
  bool reinitialise_type_caisse();
  void purge_zones_art_stat();
  void purge_zone_stats_cli();

  // ---- Working switches, small repairs, technical password (each returns to the menu)
  bool interdit_reindexation_auto();
  bool force_reindexation_demarrage();
  bool desactive_sauvegarde_auto();
  bool modifie_libelle_credit();
  bool limite_duplicata_factures();
  bool purge_commandes_validees();
  bool normalise_noms_articles();
  bool modifie_mot_tech();

  // ---- Repairs
  bool nouv_cloture();
  bool verifie_date_cloture();
  bool fige_client();
  bool purge_depot();
  bool sup_art_inutiles();
  bool effac_art_sel();
  bool effacement_forcages();
  bool recalcule_stocks();
  bool attribue_cb_cli();
  bool verifie_coherence_ecritures();
  bool restructure_clients();
  // A damaged or lost protected store is offered its rebuild from the journal's highest ticket
  // number when the menu opens, its right had: without it no ticket is numbered.
  void propose_reconstruction_magasin();

 protected:
  void load() override;

 private:
  void bouton(int i);
  void choisit();
  void ouvre_documentation();
  void montre_temporisations();
  bool question_switch(const std::string& question, int n);
  // The procedure's own backup; false, after saying so, when it was not made.
  bool sauvegarde_faite();
  // The end of an erasure: its message (none when empty), then the end or the restart.
  void termine_procedure(const std::string& message, bool relance);

  std::string page_documentation_;
};
