// Internal documents of an order or a dry-cleaning deposit on the receipt printer: the notice
// box, the copy label, the lines with their comments and components, the total and the barcode
// that calls the order or deposit back.
#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/held_tickets/impression_commande.h"
#include "till/sales_screen/formcais1.h"
#include "till/vouchers/boncadoimp.h"
#include "till/ticket/courant.h"

namespace impression_commande {

namespace {

// Indexed by avertiss with n - 1; the printing loops run from 1 to 8, so they must change together
// with the number of lines. Each line is 32 characters wide.
constexpr std::array<const char*, 8> kAvisInterneImpression = {
    "********************************", "*   CE DOCUMENT EST INTERNE A  *", "* A L'ETABLISSEMENT ET NE DOIT *",
    "*    EN AUCUN CAS SERVIR A     *", "* L'ENCAISSEMENT QUI DOIT ETRE *", "*   FAIT UNIQUEMENT A PARTIR   *",
    "* DU TICKET DE CAISSE NUMEROTE *", "********************************"};

// Splits one ticket line into printed lines: its first 32 characters, then one " - " line for each
// extra carried behind a mark. The order is fixed: comment ("#?"), components ("#K"), sub-lines
// ("~P~"), wherever the marks stand in the line.
void lignes_article_impression(const std::string& ligne, bool rognes, std::vector<std::string>& out) {
  out.push_back(txt::left(ligne, 32));
  if (const int p = txt::instr(ligne, "#?"); p > 0) {
    std::string commentaire = txt::mid(ligne, p + 2);
    // The comment ends at the first "|", or at the end of the line when there is none.
    if (const int barre = txt::instr(commentaire, "|"); barre > 0) commentaire = txt::left(commentaire, barre - 1);
    out.push_back(" - " + commentaire);
  }
  if (const int p = txt::instr(ligne, "#K"); p > 0) {
    // Both separators become "|", and the added "*" closes the last component, which the loop
    // would otherwise miss. "A**B" becomes "A||B|", then "A |B|", giving "A " and "B"; rognes
    // decides whether the blank after A is kept.
    std::string reste = txt::replace(txt::mid(ligne, p + 2) + "*", "*", "|");
    while (txt::instr(reste, "||") > 0) reste = txt::replace(reste, "||", " |");
    for (int b; (b = txt::instr(reste, "|")) > 0; reste = txt::mid(reste, b + 1)) {
      const std::string element = txt::left(reste, b - 1);
      if (!txt::trim(element).empty()) out.push_back(" - " + (rognes ? txt::trim(element) : element));
    }
  }
  // A sub-line runs to the next "~" or to the end of the line. The search resumes just behind the
  // mark, so the "~" that ends one may open the next: "~P~Sauce~P~Frites" gives "Sauce" and
  // "Frites".
  for (int p = txt::instr(ligne, "~P~"); p > 0; p = txt::instr(ligne, "~P~", p + 3)) {
    const std::string suite = txt::mid(ligne, p + 3);
    const int fin = txt::instr(suite, "~");
    out.push_back(" - " + (fin > 0 ? txt::left(suite, fin - 1) : suite));
  }
}

}  // namespace

// g.compteur_j must be set first: 1 reads parameter 1291. The cut at 19 keeps out character 20,
// which selects the kitchen form.
std::string libelle_document() {
  return txt::trim(txt::left(CAIS_INI::lit_parametre(1290 + g.compteur_j), 19));
}

// Blank ticket lines are dropped; any other gives at least one printed line.
std::vector<std::string> lignes(const std::vector<std::string>& ticket, bool composants_rognes) {
  std::vector<std::string> out;
  for (const std::string& l : ticket)
    if (!txt::trim(l).empty()) lignes_article_impression(l, composants_rognes, out);
  return out;
}

// The amount is right-aligned on 7 places: "12.50" gets two blanks in front.
std::string ligne_total() {
  const std::string montant = money::text(g.total_ticket, CAISSE::decimales_format(g.format_montant));
  return "Total a payer         " + txt::right(txt::pad_left(montant, 7), 7) + " " + g.devise_libelle;
}

// calcule_ean13 delivers its result in g.texte_travail, which dialogs also use for their answers,
// so the old content is put back. An empty result means no code could be made, and the callers
// then print no barcode.
std::string code_ean13(const std::string& chiffres) {
  std::string code = chiffres;
  const std::string garde = g.texte_travail;
  std::string resultat;
  if (CBEAN13::calcule_ean13(code)) resultat = g.texte_travail;
  g.texte_travail = garde;
  return resultat;
}

// Number 123 at character 40 of the legend becomes "0000123"; with a four-character prefix and the
// final "0" that makes 12 digits, the length an EAN-13 has before its check digit.
std::string chiffres_commande(const std::string& caption_label1) {
  return txt::left(g.prefixe_cb_commande, 4) + txt::zeros(static_cast<long>(txt::val(txt::mid(caption_label1, 40))), 7) +
         "0";
}

}  // namespace impression_commande

// An n outside 1 to 8 gives an empty string without margin.
std::string formcais1::avertiss(int n) {
  if (n < 1 || n > 8) return {};
  return std::string(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ') +
         impression_commande::kAvisInterneImpression[static_cast<size_t>(n - 1)];
}

void formcais1::imprime_commande_normale() {
  namespace ic = impression_commande;
  // Negative margins count as 0, as in avertiss, so the notice and the lines below it start in the
  // same column.
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  const auto ligne = [&](const std::string& t) { ges_usb::imprime_ligne(marge + t); };
  // Every line of the document is bold on a page printer; the receipts keep their own setting.
  const int16_t gras = g.ticket_gras;
  g.ticket_gras = -1;
  ges_usb::debut_impression();
  // Covers all the printing between opening and closing the job, so that an exception from a line
  // still reaches fin_impression and the restored bold setting.
  try {
    for (int n = 1; n <= 8; ++n) ges_usb::imprime_ligne(avertiss(n));
    if (m_switchi::lit_switch(207) != 0)
      ligne(txt::trim(CAIS_INI::lit_parametre(2303)) + " - " + g.tarif_courant);
    ligne("Exemplaire : " + ic::libelle_document());
    for (const std::string& l : ic::lignes(ticket::courant().lignes())) ligne(l);
    if (g.option_switch_36 == 0) ligne(std::string(36, '-'));
    ligne(ic::ligne_total());
    // An open dry-cleaning deposit (-1) is coded from its own prefix and from its number read from
    // character 5; otherwise the order's digits are used, as on the kitchen copy.
    if (m_switchi::lit_switch(115) != 0) {
      const std::string chiffres =
          g.depot_pressing_ouvert == -1
              ? txt::left(g.prefixe_cb_pressing, 3) +
                    txt::zeros(static_cast<long>(txt::val(txt::mid(g.numero_depot_pressing, 5))), 8)
              : ic::chiffres_commande(ticket::courant().legende());
      std::string code = ic::code_ean13(chiffres);
      if (!code.empty()) boncadoimp::imprime_code_barre_bon(code);
    }
  } catch (const std::exception&) {
    // The document ends where it failed: the job is closed below all the same.
  }
  ges_usb::fin_impression();
  // Put back only once the job is closed, so the whole document goes out under one setting.
  g.ticket_gras = gras;
}
