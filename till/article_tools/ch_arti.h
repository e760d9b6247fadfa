// `ch_arti` ("Créer une nouvelle fiche article / Prestation"): the main reference of a new
// article or service card. In: g.msg_texte = "|" + a reference proposes it and locks the box
// (its buttons can still replace it); g.texte_travail = "#XXb#" asks for the duplication layout
// ("Dupliquer la fiche en cours", no ticket frame). Out: g.msg_texte = the reference ("" when
// left without creating); g.type_nouvelle_fiche = "1" (Article) or "0" (Prestation) after a
// click on one of the two pictures, as the caller left it after "Valider", "" when left;
// g.texte_travail = "#CREBIL#" when "Cette fiche est un BILLET" was ticked, else "".
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/ui.h"

class ch_arti : public ui::Form {
 public:
  ch_arti();

  // Greatest length of a main reference: the article record keeps 15 characters.
  static constexpr int longueur_reference = 15;

  ui::Label Label1{*this, "Label1"};        // title
  ui::Label Label2{*this, "Label2"};        // " Réf. numérique principale"
  ui::TextBox Text1{*this, "Text1"};        // the reference
  ui::Label Label3{*this, "Label3"};        // "Cette référence numérique existe déja "
  ui::Image Image2{*this, "Image2"};        // the warning picture; a click cancels
  ui::Label Label4{*this, "Label4"};        // hidden: number of the article found, "0" none
  ui::Label Label5{*this, "Label5"};        // ticket frame title
  ui::Image coche{*this, "coche"};          // the ticket tick
  ui::Label Label6{*this, "Label6"};        // "Cette fiche est un BILLET"
  ui::Label Label7{*this, "Label7"};        // hidden: "1" when the ticket option is on
  ui::Label Label8{*this, "Label8"};        // duplication explanation
  ui::Image ica_article{*this, "ica_article"};
  ui::Label Label9{*this, "Label9"};        // "Article"
  ui::Image ica_prestation{*this, "ica_prestation"};
  ui::Label Label10{*this, "Label10"};      // "Prestation"
  ui::ControlArray<ui::Label> Label11{*this, "Label11"};  // explanations; 11 and 12 in the ticket frame
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // A main reference is 1 to 15 digits.
  static bool reference_valide(std::string_view reference);

  // Buttons 0 "Annuler", 1 "C.Barre", 2 "Valider", 3 "Corriger", 4 "Libre".
  void bouton(int i);
  // The Article ("1") or Prestation ("0") picture.
  void choisit_type(const std::string& type);
  void bascule_billet();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void verifie_reference();
  void remplace_reference(const std::string& reference);
  bool acceptable();
  void annule();
  void affiche_oui();

  bool repondu_ = false;
};
