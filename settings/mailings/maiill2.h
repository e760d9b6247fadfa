// `maiill2` "Impression de mailings sur formulaire": the mailing forms of the data folder
// ("Créer", "Corriger" through the designer `mailll1`, "Effacer"), the customers of the post's
// selection with their amount due, the three print counters, the pause box, the run between two
// counters and the page of one customer; "Recherc." builds the selection with `edicli2`.
// Request 10 shows it on the work area; request 11 ("011:" + the customer) shows the compact
// window of that one customer with the forms only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/ui.h"
#include "settings/mailings/formulaire_mailing.h"

class maiill2 : public ui::Form {
 public:
  maiill2();

  static constexpr int largeur_compacte = 5300, hauteur_compacte = 5800;

  ui::Label Label1{*this, "Label1"};  // "Formulaires"
  ui::ListBox List1{*this, "List1"};
  ui::Label Label2{*this, "Label2"};  // over the customer list
  ui::ListBox List2{*this, "List2"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label5{*this, "Label5"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label6{*this, "Label6"};
  ui::TextBox Text3{*this, "Text3"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label3{*this, "Label3"};  // the hint of the compact window
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  bool compacte() const { return compacte_; }

  void affiche_formulaires();
  void affiche_clients();
  void verif_compteur();
  // The page of entry `entree` (0-based) of the customer list, on the current printer.
  void imprime_fiche(int entree);
  void imprime_serie();
  void imprime_client();
  void cree_formulaire();
  void corrige_formulaire();
  void efface_formulaire();
  void recherche_clients();
  void bt_prog_Click(int i);

 protected:
  void load() override;

 private:
  void ouverture();
  void ajoute_client(int32_t client, const std::string& montant, bool avec_montant);
  // The chosen form read into `modele_`; false (told) when there is none or it did not read whole.
  bool lit_wdu();
  void ouvre_designer();
  bool liste_vide();

  formulaire_mailing::Page modele_;  // the page model of the prints, never shown
  bool compacte_ = false;
};
