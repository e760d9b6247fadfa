// `evenemm` ("Gestion des événements"): the events screen, modal and full-screen, opened from
// the sales screen. Its home panel creates events and opens the last one; the event card
// `Frame2` edits the event's fields, its levels with their places (`g1`, totals `g2`) and its
// free text, resets its registrations and archives it. The current event is the file
// `fichier_evenement` of the data folder (unit evenements); the card is saved into it on
// leaving the card or the screen, on creating another event, archiving or changing the number
// of levels; the post remembers the event last shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/journal_records.h"
#include "platform/ui/ui.h"

class evenemm : public ui::Form {
 public:
  evenemm();

  // Home panel.
  ui::Image Image2{*this, "Image2"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label27{*this, "Label27"};
  ui::Label Label28{*this, "Label28"};
  ui::Label Label29{*this, "Label29"};
  ui::Label Label30{*this, "Label30"};
  ui::ControlArray<ui::CheckBox> Checkv{*this, "Checkv"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label23{*this, "Label23"};  // the month of the planning, "mm-yyyy"

  // The event card.
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // captions
  ui::Label Label4{*this, "Label4"};    // event date
  ui::Label Label11{*this, "Label11"};  // start date (the event date)
  ui::Label Label12{*this, "Label12"};  // start time
  ui::Label Label13{*this, "Label13"};  // end date
  ui::Label Label14{*this, "Label14"};  // end time
  ui::Label Label5{*this, "Label5"};    // category
  ui::Label Label6{*this, "Label6"};    // event type
  ui::Label Label7{*this, "Label7"};    // provider
  ui::Label Label8{*this, "Label8"};    // name
  ui::Label Label9{*this, "Label9"};    // closing date of registrations
  ui::Label Label10{*this, "Label10"};  // minimum number of reservations
  ui::Label Label22{*this, "Label22"};  // icon number
  ui::Image Image1{*this, "Image1"};    // the icon
  ui::TextBox Text15{*this, "Text15"};  // free text
  ui::Grid g1{*this, "g1"};             // levels
  ui::Grid g2{*this, "g2"};             // totals
  ui::Grid g8{*this, "g8"};             // level picker of the reservations
  ui::Grid g11{*this, "g11"};           // icon chooser
  ui::ListBox List1{*this, "List1"};
  ui::Button Command1{*this, "Command1"};  // "RAZ RESA"
  ui::Timer Timer1{*this, "Timer1"};    // asks a new event's name

  // The reservation list.
  ui::Frame Frame3{*this, "Frame3"};
  ui::Grid g3{*this, "g3"};
  ui::Label Label20{*this, "Label20"};  // reservation whose level is being chosen
  ui::Label Label21{*this, "Label21"};  // its line of g3
  // The new reservation.
  ui::Frame Frame4{*this, "Frame4"};
  ui::TextBox Text1{*this, "Text1"};    // name of the person in charge
  ui::Grid g4{*this, "g4"};             // level
  ui::Grid g5{*this, "g5"};             // number of persons, 1 to 50
  ui::Label Label16{*this, "Label16"};  // number chosen
  ui::Label Label17{*this, "Label17"};  // level chosen, 0 to 11
  // The month planning.
  ui::Frame Frame_mois{*this, "Frame_mois"};
  ui::Grid g9{*this, "g9"};             // calendar
  ui::Grid g10{*this, "g10"};           // the month's events
  ui::FileListBox File1{*this, "File1"};
  ui::ListBox List2{*this, "List2"};
  ui::ControlArray<ui::Image> fll{*this, "fll"};  // 2 previous month, 3 next month
  ui::Label Label24{*this, "Label24"};  // month title
  ui::Label Label25{*this, "Label25"};
  ui::Label Label26{*this, "Label26"};
  // Covers the button bar during the screen copy.
  ui::Frame cache_ps{*this, "cache_ps"};

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Button i of the bar.
  void choisit(int i);

  void ouvre_evenement_79();
  void decod_even();
  // Saves the card into the event file; false, told in French, when a record could not be
  // written.
  bool cod_even();
  void effacer_even();
  void affiche_even();
  void affiche_oui();
  void ferme_even();
  void ferme_mois();
  void ferme_frame3();
  void appel_categ();
  void appel_type();
  void appel_presta();
  void creer_even();
  void creer_resa_frame();
  void bt_fin();
  void affiche_tableau();
  void recalcul_dispo();
  void modifie_niveaux();
  void raz_reservations();
  void edite_niveau(int ligne, int colonne);
  void choisit_icone(int ligne);

  // Reservations.
  void demande_resa();
  void affiche_choix_resa();
  // Books the persons of the creation panel; false when nothing was booked.
  bool creer_resa();
  void affiche_resa();
  void recherche_resa();
  void clic_resa(int ligne, int colonne);
  void choisit_niveau_resa(int ligne, int colonne);
  // Month planning.
  void affiche_planning();
  void affiche_mois();
  void change_mois(int fleche);
  void cree_au_jour(int ligne, int colonne);
  void ouvre_du_planning(int ligne);
  // Print, export, screen copy.
  void imprime_even();
  void exporte_even();
  void imprime_dosss();

  const std::string& fichier_courant() const { return fichier_evenement; }

 protected:
  void load() override;
  void query_unload(int& cancel, int unload_mode) override;

 private:
  // Steps 1 to 8 of the opening, run again by every creation, archiving, change of levels.
  void charge();
  void choisit_evenement();
  void demande_nom();
  void edite_texte(ui::Label& zone, const std::string& question);
  void edite_date_cloture();
  void edite_date_fin();
  void choisit_liste(ui::Label& zone, const std::string& titre, int liste);
  void edite_liste(const std::string& titre, int liste);
  void montre_icones();
  void affiche_icone();
  // The answer typed at an entry question (129 text, 10129 number); nothing when cancelled.
  static std::optional<std::string> demande(const std::string& question, const std::string& valeur, int mode = 129);
  void prepare_grilles_resa();
  void prepare_calendrier();
  void quitte();

  void actions_groupe(int ligne, int32_t k);
  // The participants as the list shows them: grid lines with a name, and their records.
  struct Participant {
    std::string nom, contact, niveau, sexe, divers;
  };
  std::vector<Participant> participants();
  struct EnteteEvenement {
    std::string titre, dates, categorie, type, prestataire, places;
  };
  EnteteEvenement entete_evenement() const;

  std::string fichier_evenement;
  int32_t groupe_filtre = 0;
  std::string critere_recherche;
  int16_t numero_resa = 0;
  int32_t dernier_enreg = 0;
  int16_t nb_niveaux = 1;
  enr_journal_ventes_ext fiche_;
  recfile::File canal_;
  // The date the next opening gives a new file.
  std::string date_nouvel_evenement_;
  bool quitte_ = false;
};
