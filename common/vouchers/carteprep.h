// `carteprep` ("Paramètrage des bons et cartes"): the settings of kind g.num_type_bon of
// "w_bkd155.wdo" and of its article (same reference) in "w_caiar4.wdo" / "w_caur44.wdo": name,
// family, value (the article's sale price), uses, deduction, validity, seven options, the gift
// credit of a prepaid payment card, and the five condition lines of the article's companion
// (the fifth may carry a graphic design "#BILGAF#nn#"). "Date" and "Réinit" correct the
// vouchers already issued of the kind, "Effacer" withdraws the kind, "Billet" opens the designer
// `crecado`. Shown modally; closes through "Valider" (saved) or "Effacer".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

// What the screen holds for a kind, as typed.
struct ReglagesTypeBon {
  std::string nom, famille, valeur, utilisations, decompte, validite, credit;
  std::array<std::string, 5> lignes;
  // 0 paid before use, 1 purchase voucher (one of the two), 2 active, 3 usable without
  // validation, 4 customer account required, 5 reusable, 6 direct use at the till.
  std::array<bool, 7> options{};
};

class carteprep : public ui::Form {
 public:
  carteprep();

  ui::Label Label1{*this, "Label1"};                    // " Racine "
  ui::Label Label_ref{*this, "Label_ref"};              // the reference
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // field captions
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // explanations
  ui::TextBox Text1{*this, "Text1"};                    // name
  ui::ComboBox Combo1{*this, "Combo1"};                 // family
  ui::TextBox Text2{*this, "Text2"};                    // value
  ui::TextBox Text3{*this, "Text3"};                    // uses
  ui::TextBox Text4{*this, "Text4"};                    // deduction
  ui::TextBox Text5{*this, "Text5"};                    // validity in days
  ui::ControlArray<ui::TextBox> ligne{*this, "ligne"};  // condition lines 0 to 4
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> option{*this, "option"};
  ui::Label Label_graf{*this, "Label_graf"};            // " Utilise le billet graphique N° nn"
  ui::Image miniature{*this, "miniature"};
  ui::Line Line1{*this, "Line1"};
  // The prepaid payment card frame.
  ui::Label Frame1{*this, "Frame1"};
  ui::Label Label4{*this, "Label4"};                    // " Crédit supplémentaire cadeau"
  ui::TextBox Text7{*this, "Text7"};
  ui::Label Label5{*this, "Label5"};                    // its explanation
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Rules, without the screen.
  // The family of a typed text: its first letter in capitals when "A" to "T", else "A"; padded
  // to two characters.
  static std::string famille_saisie(std::string_view texte);
  // The validity field once left: the absolute value of its number, rounded; a text that is not
  // a number stays as typed (the save refuses it).
  static std::string validite_corrigee(std::string_view texte);
  // Kind k and its article from the screen's values: the kind re-read and written under the lock
  // of the kinds file; for a prepaid payment card the article "8888880000005" created once or
  // given the kind's family; the kind's article created when missing (under the article files'
  // lock), then given name, sale price and family, and its companion the five lines and the
  // style flag at 201. False with a French reason (a field that is not a number, a file that
  // cannot be written).
  static bool sauve_type(int32_t k, const ReglagesTypeBon& r, std::string& erreur);
  // The vouchers whose code starts with `racine`: expiry = issue date + `jours` and their
  // validity `jours`, each re-read and written under the voucher file's lock. The number
  // changed, or -1 with a French reason.
  static long recalcule_echeances(const std::string& racine, long jours, std::string& erreur);
  // The same vouchers: reusable (position 100) and customer account required (101).
  static long corrige_options(const std::string& racine, bool reutilisable, bool compte_client, std::string& erreur);
  // "(NUL)" in front of kind k's name, cut to 40.
  static bool retire_type(int32_t k, std::string& erreur);
  // The designer's hand-over: "#0#" + design + "|" + name, lines 1-4, validity, uses, value,
  // each followed by "|", then "{N}" + the reference on 15 characters.
  static std::string remise_designer(const std::string& design, const ReglagesTypeBon& r,
                                     const std::string& reference);
  // "#BILGAF#" + design on two digits + "#".
  static std::string tag_billet(int design);

  void decod_type();
  void affiche_oui();
  bool sauve_donnees();
  void attrib_grafic();
  void teste_graphh();
  void recalcule_dates();
  void reinitialise_options();
  void efface_type();
  void valide();
  // The screen's values.
  ReglagesTypeBon reglages() const;

 protected:
  void load() override;

 private:
  void bouton(int i);
  void clique_option(int k);
  std::string reference_;
};
