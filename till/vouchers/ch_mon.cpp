/*
 * Asks what to do when a payment exceeds the amount due, and leaves the answer in
 * g.choix_trop_percu: empty to return to the payments, "ES" for cash, "TP" for an overpayment
 * kept, "AV" for a credit note. The caller puts the excess in g.montant_travail before the window
 * loads. Every click ends in choix, which closes the window once a choice is accepted; a refused
 * one returns early and leaves it open.
 */
#include "till/vouchers/ch_mon.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* options[] = {
    "Retourner à la saisie des règlement pour modifier la répartition",
    "Rendre la monnaie en espèce",
    "Enregistrer un Trop perçu sur le ticket. Cette somme sera perdue pour le client",
    "Générer un avoir sur le ticket, cette somme pourra être déduite d'un prochain achat.",
};

constexpr const char* pas_de_trop_percu =
    "Le mode 'Trop Perçu' n'est pas initialisé, vous devez le configurer dans 'outils', 'menu client' et "
    "'Gestion des Avoirs / trop percu'";
constexpr const char* pas_d_avoir =
    "Le mode 'Avoir' n'est pas initialisé, vous devez le configurer dans 'outils', 'menu client' et "
    "'Gestion des Avoirs / trop percu'";

constexpr ui::Style kOption{.transparent = true, .word_wrap = true};
constexpr ui::Style kZone{.transparent = true};

constexpr auto table = [] {
  // The size must cover what the lambda fills: 8 frame images, 2 labels, 4 label and zone pairs, 2
  // check boxes, and 3 controls for each of the 4 buttons.
  std::array<ControlDef, 8 + 2 + 8 + 2 + 12> t{};
  size_t i = 0;
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, Kind::image, 0, 0, 180, 180};
  // The run of blanks in the caption is the place where Label2 shows the amount.
  t[i++] = {"Label1", 0, Kind::label, 480, 360, 8760, 735,
            "Votre règlement est supérieur de                          € par rapport à la somme due, voulez vous ?",
            {"Arial", 12, true}, "", kOption};
  t[i++] = {"Label2", 0, Kind::label, 4080, 360, 1200, 375, "", {"Arial", 12, true}, "", kZone};
  for (int k = 0; k < 4; ++k) {
    t[i++] = {"Label3", k, Kind::label, 1080, 1320 + 900 * k, 7200, 615, options[k], {"Arial", 11}, "", kOption};
    t[i++] = {"zone", k, Kind::label, 960, 1260 + 900 * k, 7440, 735, "", {}, "", kZone};
  }
  // Check1 stands beside the credit note option and Check2 beside the overpayment option, the
  // reverse of the options' order.
  t[i++] = {"Check1", 0, Kind::check_box, 8520, 4020, 255, 255};
  t[i++] = {"Check2", 0, Kind::check_box, 8520, 3120, 255, 255};
  for (int k = 0; k < 4; ++k)
    for (const auto& d : places_boutons::place(k, 1200 + 1900 * k, 5100)) t[i++] = d;
  return t;
}();

using boite_message::message;

}  // namespace

ch_mon::ch_mon() : ui::Form("ch_mon") {}

// The hook that records a numbered credit note. It is returned by reference so that another unit
// can assign it, and is empty until then, so it must be tested before it is called.
std::function<bool(const std::string&)>& ch_mon::avoir_numerote() {
  static std::function<bool(const std::string&)> f;
  return f;
}

void ch_mon::load() {
  set_caption("Règlement supérieur au ticket");
  move(left(), top(), 9480, 6600);
  apply(table);
  gesecra::place_cadre_fin(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  for (std::string_view b : {"000:124:Valider", "001:115:Espèces", "002:117:Trop P.", "003:011:Avoir"})
    bouton_prog::affiche_bouton_prog(*this, b);
  for (int k : {3, 1, 2}) zone[k].zorder(0);
  Label2.set_caption(" " + formate_montant(g.montant_travail, g.format_montant));
  // The boxes show whether the article each mode relies on exists; choix reads them to refuse a
  // mode that is not set up.
  Check1.set_value(GES_ART::cherche_article("8888880000004") > 0 ? 1 : 0);
  Check2.set_value(GES_ART::cherche_article("8888880000006") > 0 ? 1 : 0);
  // Until a choice is accepted, the result reads the same as option 0.
  g.choix_trop_percu.clear();

  // Button, caption and zone share the option number as index, so all three lead to the same
  // choice.
  bt_prog.on_click = [this](int i) { choix(i); };
  li_prog.on_click = [this](int i) { choix(i); };
  zone.on_click = [this](int i) { choix(i); };
}

void ch_mon::choix(int option) {
  switch (option) {
    case 0: g.choix_trop_percu.clear(); break;
    case 1: g.choix_trop_percu = "ES"; break;
    case 2:
      if (Check2.value() == 0) {
        message(pas_de_trop_percu);
        return;
      }
      g.choix_trop_percu = "TP";
      break;
    case 3:
      if (Check1.value() == 0) {
        message(pas_d_avoir);
        return;
      }
      // Read back from the screen, so the credit note carries the amount shown even if the shared
      // variable has changed since loading.
      g.montant_travail = txt::val(Label2.caption());
      if (m_switchi::lit_switch(55) == 1) {
        // A credit note that could not be recorded is not handed to the customer: another choice.
        if (!avoir_numerote()) {
          message("Le ticket avoir numéroté n'est pas disponible sur ce poste.");
          return;
        }
        // On failure the window stays open with the choice still empty; "AV" is set only once the
        // note has been issued.
        if (!avoir_numerote()(formate_montant(g.montant_travail, "0.00"))) return;
      } else {
        imprime_avoir();
      }
      g.choix_trop_percu = "AV";
      break;
    default: return;
  }
  unload();
}

// The framed "AVOIR à déduire" slip; what is printed next follows on the same paper.
void ch_mon::imprime_avoir() {
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  auto encadre = [&](const std::string& texte) {
    g.texte_travail = texte;
    boncadomod::centre_28();
    ges_usb::imprime_ligne(marge + "* " + g.texte_travail + " *");
  };
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();
  ges_usb::imprime_ligne(marge + std::string(32, '*'));
  encadre("AVOIR à déduire");
  encadre("Montant: " + formate_montant(g.montant_travail, g.format_montant) + " " + g.devise_libelle);
  ges_usb::imprime_ligne(marge + std::string(32, '*'));
  g.ticket_sans_coupe = -1;
  ges_usb::fin_impression();
  // The framing left its last line in this shared text.
  g.texte_travail.clear();
}
