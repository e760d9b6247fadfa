// `deta_zones` ("Zones spéciales de la fiche Article"), opened from the customer history: a
// sold line (date, ticket, seller, amount, article, the ticket's note, the customer's or the
// invoice's name and address) with its five special zones. "Corriger" unlocks the zones for
// a user holding right 3 (ticket correction); "Fin" writes the unlocked zones back to the
// line-detail annex "W_FIJI53.WDO" and closes.
//
// Input: g.texte_travail = customer "000000" + ":" + journal line "00000000" + ":" + annex
// entry "000000" + ":" + article reference (15 characters).
#pragma once

#include <string>

#include "common/datafiles/journal_records.h"
#include "platform/ui/ui.h"

class deta_zones : public ui::Form {
 public:
  deta_zones();

  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};   // fixed captions
  ui::ControlArray<ui::Label> valeur{*this, "valeur"};   // 0 reference .. 7 comment
  ui::ControlArray<ui::Label> titre{*this, "titre"};     // zone titles 1 to 5
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};   // zone values 1 to 5
  ui::Label Label3{*this, "Label3"};                     // the unlock notice
  ui::Label etat{*this, "etat"};                         // "MODIF" once unlocked
  ui::Label lab_client{*this, "lab_client"};
  ui::Label lab_ligne{*this, "lab_ligne"};
  ui::Label lab_annexe{*this, "lab_annexe"};
  ui::Label lab_article{*this, "lab_article"};
  ui::Image siginter{*this, "siginter"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Places of `valeur`.
  static constexpr int reference = 0, designation = 1, date = 2, ticket = 3, vendeur = 4, montant = 5, nom = 6,
                       commentaire = 7;
  // The back colour of an unlocked zone.
  static constexpr ui::Colour couleur_modif = 12632319;

  // Fills the screen from the hidden parts of the line reference.
  void affiche_para();
  // "Corriger": right 3 unlocks the zones; without it the forbidden sign and nothing else.
  void debloque_zones();
  // "Fin": an unlocked screen writes its zones back, then the screen closes. A value that would
  // break the annex text is refused with a message; the screen then stays open and unlocked.
  void enregistre_zones();

  // The zones of an annex text ("{C1}=value{C3}=value{}}}") into values[1..5]; false at a zone
  // number outside 1 to 5, where the reading stops.
  static bool lit_zones(const std::string& texte, std::string (&valeurs)[6]);

 protected:
  void load() override;

 private:
  bool affiche_zones();
  void affiche_article();
  void affiche_commentaire();
  void affiche_nom_adresse();
  enr_journal_ventes ligne_;  // the sold line shown
};
