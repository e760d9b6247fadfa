/*
 * Turns the tagged lines of a held ticket into dishes, prints the chosen ones for the kitchen and
 * rewrites the lines to record the result. plats reads the tags, route picks the printer and
 * imprime hands the dishes to one of three printing functions, which share the line layouts of
 * entete and lignes_plat. Each returns an Envoi telling how many leading dishes went out.
 * avec_commentaire and marquee_envoyee return changed copies of a line, and reporte carries such
 * changes over to a newer state of the ticket.
 */
#include "till/restaurant/cuisine_table.h"

#include <algorithm>
#include <cmath>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/Module2222.h"
#include "common/printers/choix_printer.h"
#include "common/printers/redirection.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"

namespace cuisine_table {

namespace {

constexpr int kParametreImprimanteCuisine = 2033;
// Both functions that rewrite a line trim it before adding these blanks, so repeated changes do
// not make the padding grow.
constexpr size_t kBlancsFinLigne = 100;
const std::string kRegleCuisine(32, '-');

// The text after the first `tag` of the line, "" without one.
std::string apres(const std::string& ligne, const std::string& tag) {
  const size_t p = ligne.find(tag);
  return p == std::string::npos ? std::string() : ligne.substr(p + tag.size());
}

// The printer must be selected before print::current() is asked for it, and the invoice printer is
// selected again at the end whether or not the page printed.
Envoi imprime_page(const std::vector<std::string>& entete_lignes, const std::vector<Plat>& choisis) {
  if (g.imprimante_redir_4 != -1) choix_printer::selectionne_position(g.imprimante_redir_4);
  print::Printer& p = print::current();
  p.set_font_name("Courier New");
  const std::string fiche = redirection::lit_fiche_options();
  // Characters 4 and 5 of the options are the font size; blank or 0 keeps the printer's own size.
  // Character 10 turns bold off only when it is "0".
  const double taille = txt::val(txt::mid(fiche, 4, 2));
  if (taille > 0) p.set_font_size(taille);
  p.set_font_bold(txt::mid(fiche, 10, 1) != "0");
  for (const std::string& l : entete_lignes) p.print(l);
  for (const Plat& plat : choisis)
    for (const std::string& l : lignes_plat(plat, "", Route::page)) p.print(l);
  // A single character, so at most 9 lines of one dot each follow the last dish.
  const int points = static_cast<int>(txt::val(txt::mid(fiche, 12, 1)));
  for (int i = 0; i < points; ++i) p.print(".");
  p.set_font_bold(false);
  // The result is kept before the printer is switched back, because it alone decides whether the
  // dishes count as sent.
  const bool imprime = p.end_doc();
  choix_printer::selectionne_imprimante_factures();
  // A document that did not print reached no kitchen: none of its dishes went out.
  return imprime ? Envoi{static_cast<int>(choisis.size()), false} : Envoi{0, true};
}

Envoi imprime_serie(const std::string& table, const std::string& heure, const std::vector<Plat>& choisis) {
  Module2222::ouvre_imprimante_cuisine(Module2222::cuisine_1);
  const std::string marge(static_cast<size_t>(Module2222::marge_cuisine()), ' ');
  auto envoie = [](std::string ligne) { return Module2222::envoie_ligne_cuisine_brute(ligne); };
  Envoi e;
  // Once one line fails, the && chain sends nothing more, neither heading nor dish.
  bool ok = envoie(" ");
  for (const std::string& l : entete(table, heure, marge)) ok = ok && envoie(l);
  for (const Plat& plat : choisis) {
    for (const std::string& l : lignes_plat(plat, marge, Route::serie)) ok = ok && envoie(l);
    // Leaving before the count keeps envoyes to complete dishes: if the third of five fails on its
    // second line, envoyes is 2 and erreur is true.
    if (!ok) break;
    ++e.envoyes;
  }
  // Runs after a failure too. Its result has its own variable because writing the call after ||
  // would skip it when ok is false.
  const bool termine = Module2222::termine_impression_cuisine();
  e.erreur = !ok || !termine;
  return e;
}

Envoi imprime_ticket(const std::string& table, const std::string& heure, const std::vector<Plat>& choisis) {
  // A negative margin is raised to 0 first; cast to size_t as it is, it would ask for an enormous
  // string.
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  ges_usb::debut_impression();
  ges_usb::imprime_ligne(" ");
  for (const std::string& l : entete(table, heure, marge)) ges_usb::imprime_ligne(l);
  for (const Plat& plat : choisis)
    for (const std::string& l : lignes_plat(plat, marge, Route::ticket)) ges_usb::imprime_ligne(l);
  // The receipt printer's layer tells its own failures; a page that did not print sent nothing.
  return ges_usb::fin_impression() ? Envoi{static_cast<int>(choisis.size()), false} : Envoi{};
}

}  // namespace

// If several lines hold the tag, the last one wins. "#mmres:#N012004" gives "#N012004", from which
// entete takes table 012 and covers 004.
std::string texte_table(const std::vector<std::string>& lignes) {
  std::string table;
  for (const std::string& l : lignes)
    if (const size_t p = l.find("#mmres:"); p != std::string::npos) table = txt::mid(l, 8);
  return table;
}

std::string designation_article(const std::string& reference) {
  const int32_t n = GES_ART::cherche_article(reference);
  if (n <= 0 || !gesart::article_complet(n)) return "";
  return txt::trim(enr_article::read(gesart::fichier_articles(), n + 1).designation);
}

std::vector<Plat> plats(const std::vector<std::string>& lignes,
                        const std::function<std::string(const std::string&)>& designation) {
  std::vector<Plat> v;
  // The limit counts dishes found, not lines read, so other lines do not use it up.
  for (size_t i = 0; i < lignes.size() && static_cast<int>(v.size()) < plats_max; ++i) {
    const std::string& l = lignes[i];
    if (l.find("#Q") == std::string::npos) continue;
    Plat p;
    // Index among all the lines, not among the dishes, so that a caller can get back to the line
    // to mark or comment it.
    p.position = static_cast<int>(i);
    // Rounded to the nearest whole number, halves away from zero: 1.5 becomes "2" and 0.4 becomes
    // "0".
    p.quantite = std::to_string(std::lround(txt::val(apres(l, "#Q"))));
    p.statut = l.find("#X") != std::string::npos ? envoye : non_envoye;
    p.nom = " " + txt::left(l, 20);
    if (l.find("#R") != std::string::npos) {
      const std::string reference = txt::left(apres(l, "#R"), 15);
      // The reference ends at the first blank within its 15 characters: "#RABC12 #Q2" gives
      // "ABC12". Without a blank, all 15 are kept.
      const std::string code = reference.substr(0, reference.find(' '));
      // An empty function is accepted; then, or when the reference is unknown, the name taken from
      // the line stays.
      if (const std::string d = designation ? designation(code) : std::string(); !d.empty()) p.nom = d;
    }
    p.commentaire = commentaire(l);
    v.push_back(p);
  }
  return v;
}

std::string detail_plat(const Plat& p, const std::string& ligne) {
  // The amount takes the 10 characters after the 20 of the name. A leading "+" is dropped along
  // with the blanks behind it: "+  36.00" shows as "36.00".
  std::string montant = txt::trim(txt::mid(ligne, 21, 10));
  if (txt::starts_with(montant, "+")) montant = txt::trim(txt::mid(montant, 2));
  return p.quantite + " x " + txt::trim(p.nom) + (montant.empty() ? "" : "  " + montant);
}

std::string commentaire(const std::string& ligne) {
  const size_t k = ligne.find("#K");
  if (k == std::string::npos) return "";
  const std::string suite = ligne.substr(k + 2);
  // A comment with no closing "|" runs to the end of the line.
  return suite.substr(0, suite.find('|'));
}

std::string avec_commentaire(const std::string& ligne, const std::string& reponse) {
  const std::string nouveau = txt::trim(reponse);
  if (nouveau.empty()) return ligne;
  std::string reste = ligne;
  if (const size_t k = ligne.find("#K"); k != std::string::npos) {
    const size_t fin = ligne.find('|', k + 2);
    // Cuts out the old comment with its "|", keeping the tags on both sides. The new one goes at
    // the end: "Steak #Kbleu| #Q1" answered "saignant" becomes "Steak  #Q1 #Ksaignant|" and the
    // blanks. An old comment without "|" takes the rest of the line with it.
    reste = ligne.substr(0, k) + (fin == std::string::npos ? std::string() : ligne.substr(fin + 1));
  }
  return txt::trim(reste) + " #K" + nouveau + "|" + std::string(kBlancsFinLigne, ' ');
}

std::string marquee_envoyee(const std::string& ligne) {
  // Marking twice changes nothing, so a dish sent again does not collect a second tag.
  if (ligne.find("#X") != std::string::npos) return ligne;
  return txt::trim(ligne) + " #X" + std::string(kBlancsFinLigne, ' ');
}

// The page printer wins whatever the parameter says; the parameter only decides between the serial
// and the receipt printer.
Route route() {
  const bool page = Module2222::imprime_par_windows();
  if (txt::val(CAIS_INI::lit_parametre(kParametreImprimanteCuisine)) != 0) return page ? Route::page : Route::serie;
  return page ? Route::page : Route::ticket;
}

std::vector<std::string> entete(const std::string& table, const std::string& heure, const std::string& marge) {
  return {marge + kRegleCuisine,
          marge + " Ticket   C U I S I N E   " + txt::left(heure, 5),
          marge + kRegleCuisine,
          marge + " Table: " + txt::mid(table, 3, 3) + " Nb de Couverts: " + txt::mid(table, 6, 3),
          marge + kRegleCuisine};
}

std::vector<std::string> lignes_plat(const Plat& p, const std::string& marge, Route r) {
  std::vector<std::string> v;
  const std::string quantite = txt::left(txt::pad_right(txt::trim(p.quantite), 3), 3);
  // The quantity is padded or cut to 3 characters and "- " takes 2 more, which leaves 27 of the 32
  // for the name.
  v.push_back(marge + txt::left(quantite + "- " + p.nom, 32));
  // The entries, then an empty last piece that the receipt printer leaves out.
  const std::string c = txt::trim(p.commentaire);
  // "*" separates the entries: "bleu*sans sel" prints as two lines. A blank comment skips the
  // split and gives no entry.
  std::vector<std::string> pieces = c.empty() ? std::vector<std::string>{} : txt::split(c, "*");
  if (r != Route::ticket) pieces.emplace_back();
  for (const std::string& piece : pieces) v.push_back(marge + "   " + piece);
  return v;
}

Envoi imprime(Route r, const std::string& table, const std::string& heure, const std::vector<Plat>& choisis) {
  switch (r) {
    // Only the page gets its heading from here, without margin; the other two work out their
    // printer's margin and build their own.
    case Route::page: return imprime_page(entete(table, heure, ""), choisis);
    case Route::serie: return imprime_serie(table, heure, choisis);
    case Route::ticket: break;
  }
  return imprime_ticket(table, heure, choisis);
}

Report reporte(const std::vector<std::string>& ouverture, const std::vector<std::string>& copie,
               const std::vector<std::string>& actuelles) {
  // Starts from the current lines, so whatever was changed elsewhere stays unless one of this
  // panel's changes replaces that very line.
  Report r{actuelles, {}};
  // Keeps identical lines apart: with two equal dishes both marked as sent, the first change takes
  // the first match and the second moves on to the next.
  std::vector<bool> pris(actuelles.size(), false);
  for (size_t i = 0; i < copie.size() && i < ouverture.size(); ++i) {
    if (copie[i] == ouverture[i]) continue;
    size_t j = 0;
    while (j < actuelles.size() && (pris[j] || actuelles[j] != ouverture[i])) ++j;
    // The opening text is no longer there, because the line was altered or removed meanwhile. The
    // change is reported by its position and nothing is overwritten.
    if (j == actuelles.size()) {
      r.perdues.push_back(static_cast<int>(i));
      continue;
    }
    pris[j] = true;
    r.lignes[j] = copie[i];
  }
  return r;
}

}  // namespace cuisine_table
