/*
 * Asks how a sum owed to a customer is to be paid out and turns the chosen button into a marker in
 * g.texte_travail. The button pictures and their labels both lead to bouton, which does all the
 * work after load. Choosing a credit note records and prints it on the spot, whereas the account,
 * cash and other choices leave a marker and move no money here. A refused confirmation or a failed
 * credit note keeps the form open with g.texte_travail unchanged.
 */
#include "till/loyalty/chremb.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/places_boutons.h"
#include "till/loyalty/avoir_mod_avoirs.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* kChoixChremb[] = {
    "Imprimer un bon d'achat code barre qui pourra être utilisé ultérieurement en une ou plusieurs fois.",
    "Créditer le compte du client. La somme pourra être utilisée ultérieurement pour des achats en une ou "
    "plusieurs fois.",
    "Payer le client en espèce, une sortie de caisse sera enregistrée automatiquement",
    "Payer le client autrement qu'en espèce, par chèque ou C.B.",
};

// The question of buttons 2 to 4 and the answer each leaves.
struct ConfirmationChremb {
  const char* question;
  const char* reponse;
};
// Indexed by button number less 2, so button 3 reads entry 1 and answers "#PES#". The order must
// follow the buttons and the texts of kChoixChremb.
constexpr ConfirmationChremb kConfirmationsChremb[] = {
    {"Vous avez choisi de créditer le compte du client, veuillez confirmer ?", "#CPT#"},
    {"Vous avez choisi le paiement en espèce, veuillez confirmer ?", "#PES#"},
    {"Vous avez choisi le paiement par un autre moyen (chèque, virement,..), veuillez confirmer ?", "#AUT#"},
};

constexpr ui::Style kTexteChremb{.transparent = true, .word_wrap = true};
constexpr ui::Style kZoneChremb{.transparent = true};

constexpr auto kControlesChremb = [] {
  // The terms of the size follow the groups below: eight ccb, five labels, four choice lines, one
  // image and the controls of five buttons.
  std::array<ControlDef, 8 + 5 + 4 + 1 + 15> t{};
  size_t i = 0;
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, Kind::image, 0, 0, 180, 180};
  t[i++] = {"Label1", 0, Kind::label, 480, 300, 1080, 375, "Client :", {"Arial", 12, true}, "", kZoneChremb};
  t[i++] = {"Label2", 0, Kind::label, 1620, 300, 6480, 375, "", {"Arial", 12, true}, "", kZoneChremb};
  t[i++] = {"Label3", 0, Kind::label, 480, 900, 7680, 735,
            "Un crédit de                                 , est  disponible pour ce client, comment voulez vous le "
            "dispatcher.",
            {"Arial", 12, true}, "", kTexteChremb};
  // Label4 and Label5 lie over the blank gap in the sentence of Label3, on its first line. The sum
  // is right-aligned and ends at 3240, where the currency starts, so rewording the sentence means
  // moving both.
  t[i++] = {"Label4", 0, Kind::label, 1740, 900, 1500, 375, "", {"Arial", 12, true}, "",
            {.alignment = ui::vbRightJustify, .transparent = true}};
  t[i++] = {"Label5", 0, Kind::label, 3240, 900, 600, 375, "", {"Arial", 12, true}, "", kZoneChremb};
  for (int k = 0; k < 4; ++k)
    t[i++] = {"Label6", k, Kind::label, 1080, 1860 + 720 * k, 7680, 615, kChoixChremb[k], {"Arial", 11}, "",
              kTexteChremb};
  t[i++] = {"Image1", 0, Kind::image, 8400, 300, 720, 720, "", {}, "", {.stretch = true}};
  for (int k = 0; k < 5; ++k)
    for (const auto& d : places_boutons::place(k, 480 + 1800 * k, 5040)) t[i++] = d;
  return t;
}();

using boite_message::message;

}  // namespace

chremb::chremb() : ui::Form("chremb") {}

void chremb::load() {
  set_caption("Remboursement client");
  move(left(), top(), 9480, 6600);
  apply(kControlesChremb);
  gesecra::place_cadre_fin(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  Label2.set_caption(txt::trim(GES_CLI::lit_fiche_client(g.nb_clients).nom));
  // The sum shown comes from g.texte_travail, but the credit note is made from g.montant_travail.
  // The caller must set both to the same sum before opening the form.
  Label4.set_caption(formate_montant(txt::val(g.texte_travail), g.format_montant) + " ");
  Label5.set_caption(txt::trim(g.devise_libelle));
  Image1.set_picture(images::charge_image("kq_img_079.gif"));
  for (std::string_view b : {"000:129:Annuler", "001:046:Bons", "002:011:Compte", "003:086:Espèces", "004:114:Autres"})
    bouton_prog::affiche_bouton_prog(*this, b);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void chremb::bouton(int i) {
  if (i == 0) {
    g.texte_travail.clear();
    unload();
    return;
  }
  if (i == 1) {
    // The switch is tested before the question, so a shop without credit notes is told at once and
    // can still pick another choice.
    if (m_switchi::lit_switch(55) == 0) {
      message("Le mode bon cadeau/Avoir nest pas activé !");
      return;
    }
    message("Vous avez choisi d'imprimer un bon d'achat/Avoir, veuillez confirmer ?", 4);
    if (g.msg_reponse != 6) return;
    // A credit note that could not be recorded is neither printed nor answered: the screen stays.
    if (!avoir_mod::cree_numero_avoir(formate_montant(g.montant_travail, "0.00"))) return;
    avoir_mod::imprime_avoir();
    // Replaces the input sum with the answer once the note is recorded; until then the sum must
    // survive for another attempt.
    g.texte_travail = "#BON#";
    unload();
    return;
  }
  // Keeps the index below within the three entries of the table.
  if (i < 2 || i > 4) return;
  const ConfirmationChremb& c = kConfirmationsChremb[i - 2];
  message(c.question, 4);
  if (g.msg_reponse != 6) return;
  g.texte_travail = c.reponse;
  unload();
}
