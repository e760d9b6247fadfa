/*
 * Prints the latest discount coupon as a framed receipt 32 characters wide, taking the coupon from
 * g.fiche_bon_reduction and the free text from g.fiche_offre, so both must be filled beforehand.
 * The printer channel is read once and decides the styling and how the code is shown.
 * g.texte_travail serves as scratch for centring the name and is not restored afterwards.
 */
#include "till/loyalty/Module9.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/documents/GES_FACT.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/boncadomod.h"
#include "platform/print/printer.h"

namespace Module9 {

namespace {

// Built byte by byte because the printer commands contain zeros, at which a plain C string would
// end.
std::string octets_module9(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

}  // namespace

void imprime_cadeau_fidelite() {
  // A negative margin is taken as 0; cast to size_t it would ask for a huge string.
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  const std::string etoiles = marge + std::string(32, '*');
  const ges_usb::Canal canal = ges_usb::canal();
  const bool direct = canal == ges_usb::Canal::usb || canal == ges_usb::Canal::serie;
  // Bold on and off for the direct printers only.
  const std::string debut = direct ? g.ticket_sequences_style[0] : "";
  const std::string fin = direct ? g.ticket_sequences_style[1] : "";
  const enr_article& bon = g.fiche_bon_reduction;

  ges_usb::debut_impression();
  if (g.fiche_offre.no_memo_notes == 1) GES_FACT::imprime_entete_ticket();
  ges_usb::imprime_ligne(etoiles);
  // Trimmed first: the 40-character field as stored is never short enough to be centred.
  g.texte_travail = txt::trim(bon.designation);
  boncadomod::centre_28();
  ges_usb::imprime_ligne(marge + "* " + debut + g.texte_travail + fin + " *");
  ges_usb::imprime_ligne(etoiles);
  const std::string texte = txt::pad_right(g.fiche_offre.zone_infos, 101);
  // Slots start every 30 characters but 28 are printed, which with the frame's two characters on
  // each side makes the 32 of the star line.
  for (int debut_case : {1, 31, 61}) {
    const std::string ligne = txt::mid(texte, debut_case, 28);
    if (!txt::trim(ligne).empty()) ges_usb::imprime_ligne(marge + "* " + ligne + " *");
  }
  ges_usb::imprime_ligne(etoiles);
  if (bon.prix_vente != 0) {
    const std::string montant = txt::pad_left(formate_montant(bon.prix_vente, g.format_montant), 7) + " " + g.devise_libelle;
    // ESC ! 32 turns double width on for the amount and ESC ! 0 returns to normal.
    ges_usb::imprime_ligne(marge + "* Montant  :" + (direct ? octets_module9({0x1b, '!', 32}) : "") + montant +
                           (direct ? octets_module9({0x1b, '!', 0}) : "") + fin + " *");
    ges_usb::imprime_ligne(etoiles);
  }
  ges_usb::imprime_ligne(marge + "* Validité : " + bon.date_sortie + fin + "        *");
  ges_usb::imprime_ligne(etoiles);
  const std::string code = txt::pad_right(bon.reference, 15);
  if (direct) {
    // Left margin, bar height and bar width are set before GS k 2, which prints an EAN-13 whose
    // digits run up to the closing zero byte; hence the trim of the padded code.
    ges_usb::envoie_brut(octets_module9({0x1d, 'L', m_switchi::lit_switch(53) != 0 ? 50 : 96, 0}) +
                         octets_module9({0x1d, 'h', 80}) + octets_module9({0x1d, 'w', 3}) +
                         octets_module9({0x1d, 'k', 2}) + txt::trim(code) + octets_module9({0}));
    ges_usb::imprime_ligne(marge + code);
    ges_usb::envoie_brut(octets_module9({0x1d, 'L', 50, 0}));
  } else if (canal == ges_usb::Canal::page) {
    print::Printer& p = print::current();
    std::string barres = code;
    CBEAN13::dessine_ean13(barres, 0, p.current_y() + 50, 1000, 3000, 0);
    ges_usb::imprime_ligne(marge + " ");
    ges_usb::imprime_ligne(marge + " ");
    p.set_current_y(p.current_y() + 1200);
  } else {
    // The on-screen printer cannot show bars: the code's digits stand for them.
    ges_usb::imprime_ligne(marge + code);
  }
  ges_usb::fin_impression();
}

}  // namespace Module9
