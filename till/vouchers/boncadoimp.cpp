/*
 * Prints one voucher, either as a graphic bill on a page printer or as a boxed text receipt ending
 * in an EAN-13 barcode. The voucher is read again from its file into g.bon, and the extension text
 * of its kind's article then decides which form is used. A graphic voucher whose design number is
 * refused falls through to the text form. On the text path each line travels through
 * g.texte_travail, which the framing helpers rewrite in place, so what it held before is lost.
 */
#include "till/vouchers/boncadoimp.h"

#include <algorithm>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/documents/CBEAN13.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/choix_printer.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/boncadomod.h"
#include "till/vouchers/crecado_modele.h"
#include "platform/print/printer.h"

namespace boncadoimp {

namespace {

// Built byte by byte because the printer commands contain zero bytes, at which a string made from
// a C literal would stop: {0x1d, 'L', 0, 0} must give four bytes.
std::string octets(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

// A negative margin counts as 0; cast to size_t it would become a huge length.
std::string marge_boncadoimp() { return std::string(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' '); }

// A boxed line: "* " + the 28 characters left in g.texte_travail + " *".
void ligne_encadree_boncadoimp(bool centre) {
  if (centre) boncadomod::centre_28();
  else boncadomod::cadre_28();
  // 2 + 28 + 2 characters make 32, the width of the star borders; change both together.
  ges_usb::imprime_ligne(marge_boncadoimp() + "* " + g.texte_travail + " *");
}

// The extension text of the kind's article: its condition lines and its graphic tag. Blank, after
// the message, when the article is missing, so that nothing of another article is printed.
std::string complement_boncadoimp(const std::string& reference) {
  const int32_t n = GES_ART::cherche_article(txt::trim(reference));
  if (n < 1) {
    boite_message::message("Fiche bon : " + txt::trim(g.type_bon.reference) + " pas trouvée !");
    // Blanks of the full length keep the fixed positions readable: the caller finds no graphic tag
    // and skips the condition lines as empty.
    return std::string(450, ' ');
  }
  return txt::pad_right(enr_article_ext::read(gesart::fichier_articles_ext(), n + 1).zone_complement, 450);
}

// The graphic voucher on the "IMP_BILL_AUT" printer when the role has one: one document a
// voucher, then the invoice printer current again.
void imprime_graphique_boncadoimp(const std::string& complement) {
  const int role = g.imprimante_redir_8;
  // The range is tested before the selection is tried; when either fails, the voucher goes to the
  // printer already current.
  const bool imprimante_bons = role >= 0 && role <= 20 && choix_printer::selectionne_position(role);
  // Each value is closed by "|" even when blank, so an empty condition line keeps its zone and the
  // later ones do not shift.
  std::string champs = txt::trim(g.bon.nom) + "|";
  for (sous_champ c : {complement_article::critere_1, complement_article::critere_2, complement_article::critere_3,
                       complement_article::critere_4})
    champs += txt::trim(lit_sous_champ(complement, c)) + "|";
  champs += g.bon.date_echeance + "|" + formate_montant(g.bon.utilisations_restantes, "0") + "|" +
            formate_montant(g.bon.solde, g.format_montant) + "|";
  std::string code = g.bon.code;
  std::string numero = txt::mid(complement, 129, 2);
  imprime_bon_graphique(champs, code, numero);
  print::Printer& p = print::current();
  // Rendering leaves the job open, so it is ended here; an error is shown, and the invoice printer
  // is still restored afterwards.
  if (!p.end_doc()) mod_infobiul::affiche_probleme(p.error(), "1");
  if (imprimante_bons) choix_printer::selectionne_imprimante_factures();
}

}  // namespace

void imprime_code_barre_bon(std::string& code) {
  const std::string marge = marge_boncadoimp();
  const ges_usb::Canal canal = ges_usb::canal();
  if (canal == ges_usb::Canal::page) {
    print::Printer& p = print::current();
    const double haut = p.current_y() + 50;
    g.texte_travail = code;
    // The drawing gets a copy, so the caller's code stays as it was.
    std::string dessine = code;
    CBEAN13::dessine_ean13(dessine, 0, haut, 1000, 2500, 0);
    // What follows on the receipt goes under the bars.
    p.set_current_x(0);
    p.set_current_y(haut + 1000);
    return;
  }
  if (canal != ges_usb::Canal::serie && canal != ges_usb::Canal::usb) {
    ges_usb::imprime_ligne(marge + code);
    return;
  }
  // The margin goes out as a low and a high byte: 48 + 0 * 256 = 48 dots.
  const int points = m_switchi::lit_switch(53) != 0 ? 25 : 48;
  // This form of GS k has no length byte: the printer reads digits until the closing zero, which
  // must therefore be sent.
  ges_usb::envoie_brut(octets({0x1d, 'L', points, 0}) + octets({0x1d, 'h', 80}) + octets({0x1d, 'w', 3}) +
                       octets({0x1d, 'k', 2}) + code + octets({0}));
  ges_usb::imprime_ligne(marge + code);
  // Reset only after the digits line; left out, the margin would still apply to the lines that
  // follow.
  ges_usb::envoie_brut(octets({0x1d, 'L', 0, 0}));
}

void imprime_bon_graphique(std::string& champs, std::string& code, std::string& numero_dessin) {
  crecado::rend_billet(numero_dessin, code, &champs);
}

void imprime_bon_cadeau() {
  if (!boncadomod::ouvre_bons_cadeaux()) return;
  // Must follow the opening, which leaves the file's header record in g.bon.
  g.bon = enr_bon::read(boncadomod::fichier_bons(), g.num_bon + 1);
  const std::string complement = complement_boncadoimp(lit_sous_champ(g.bon.zone_bon, zone_bon::reference_type));
  // The tag fills characters 121 to 128 and the design number the next two: "#BILGAF#07" gives
  // design 7.
  if (txt::mid(complement, 121, 8) == "#BILGAF#") {
    const std::string numero = txt::mid(complement, 129, 2);
    if (crecado::numero_valide(static_cast<int>(txt::val(numero)))) {
      imprime_graphique_boncadoimp(complement);
      return;
    }
    boite_message::message("Le billet graphique N° " + numero + " du bon " + txt::trim(g.bon.nom) +
                           " n'existe pas : le bon est imprimé sur le ticket.");
  }
  const std::string bordure = marge_boncadoimp() + std::string(32, '*');
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();
  ges_usb::imprime_ligne(bordure);
  g.texte_travail = txt::trim(g.bon.nom);
  ligne_encadree_boncadoimp(true);
  ges_usb::imprime_ligne(bordure);
  for (sous_champ c : {complement_article::critere_1, complement_article::critere_2, complement_article::critere_3,
                       complement_article::critere_4, complement_article::critere_5}) {
    const std::string ligne = txt::trim(lit_sous_champ(complement, c));
    // The tag is still in the fifth line when its design number was refused, and must not appear
    // on the customer's paper.
    if (ligne.empty() || txt::starts_with(ligne, "#BILGAF#")) continue;
    g.texte_travail = ligne;
    ligne_encadree_boncadoimp(true);
  }
  ges_usb::imprime_ligne(bordure);
  // The three labels are padded to 17 characters so that their values line up, which centring
  // would undo; 11 of the 28 characters remain for the value.
  g.texte_travail = "Montant du Bon : " + formate_montant(g.bon.solde, g.format_montant) + " " + g.devise_nom;
  ligne_encadree_boncadoimp(false);
  g.texte_travail = "Utilisable en  : " + formate_montant(g.bon.utilisations_restantes, "0") + " fois";
  ligne_encadree_boncadoimp(false);
  g.texte_travail = "Avant le       : " + g.bon.date_echeance;
  ligne_encadree_boncadoimp(false);
  ges_usb::imprime_ligne(bordure);
  std::string code = txt::trim(g.bon.code);
  g.texte_travail = code;
  imprime_code_barre_bon(code);
  ges_usb::fin_impression();
}

}  // namespace boncadoimp
