/*
 * Prints receipt-size tickets, invoices and exchange tickets from the sales journal, and keeps the
 * invoice file of a month and the monthly index of the journal. The ticket is named by
 * g.num_ticket_document and g.date_document; its lines are found in the journal, printed one by
 * one and added into totals held in g, which the totals block then reads. Those totals must
 * therefore be reset before each printout. Inside a printout a failure throws Echec, caught by the
 * public function, which shows balloon "3", ends a started receipt and reopens the journal. With
 * switch 160 on, receipt-size printing goes to replaceable hooks instead.
 */
#include "common/documents/GES_FACT.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>
#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/entete_document.h"
#include "common/documents/facture_page.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/logoimp.h"
#include "common/peripherals/reedit.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/libelles_garantie.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"

namespace GES_FACT {

namespace {

// A failure that ends the printout of a ticket.
struct Echec {};

using rapport::fixe;
using rapport::ligne;
using rapport::marge;
using rapport::montant;
using rapport::R;
using rapport::zeros;

void separateur() { ligne(std::string(32, '-')); }

bool switch_actif(int n) { return m_switchi::lit_switch(n) != 0; }

// A line of the ticket's list in its columns, under the article's whole name when it has one
// longer than the name column.
void imprime_colonnes(const std::string& colonnes, const enr_journal_ventes& l) {
  for (const std::string& morceau : lignes_avec_nom(colonnes, nom_article_ligne(l.reference, l.libelle)))
    ligne(morceau);
}

// A whole number from a decimal value, a half going to the even number.
std::string entier(double v) {
  // Adding 0.0 turns a negative zero into zero, so that -0.3 prints "0" and not "-0". Halves go
  // 2.5 to 2 and 3.5 to 4.
  char b[64];
  std::snprintf(b, sizeof b, "%.0f", std::nearbyint(v) + 0.0);
  return b;
}

std::string devise() { return " " + g.devise_libelle; }

// `texte` in place of the `n` characters of `w` from position `position`.
std::string remplace(const std::string& w, int position, int n, const std::string& texte) {
  // Positions start at 1: replacing 2 characters at position 3 of "ABCDEF" by "xy" gives "ABxyEF".
  // The text must be n characters long, or the columns after it shift.
  return txt::left(w, position - 1) + texte + txt::mid(w, position + n);
}

// ---- Header and footer lines ----

// One header or footer line from its record pair (a, a + 1), centred on 30 columns.
void imprime_ligne_stylee(int a) {
  // Record a holds the first 20 characters of the text and record a + 1 the next 10, followed by
  // two characters for bold and two for italic. The padding keeps these positions fixed when a
  // record is shorter.
  const std::string impair = txt::pad_right(CAIS_INI::lit_parametre(a + 1), 20);
  std::string t = txt::trim(txt::pad_right(CAIS_INI::lit_parametre(a), 20) + txt::left(impair, 10));
  const bool gras = txt::val(txt::mid(impair, 11, 2)) != 0;
  const bool italique = txt::val(txt::mid(impair, 13, 2)) != 0;

  // A text of 10 characters gets (30 - 10) / 2 = 10 blanks, plus the ticket margin, plus 2. A
  // negative margin counts as 0. The length is taken before any style sequence is added, since
  // those bytes print nothing and would push the text off centre.
  double p = (30 - txt::len(t)) / 2.0;
  if (p < 1) p = 0;
  const std::string blancs(static_cast<size_t>(std::nearbyint(p + std::max<int>(0, g.marge_ticket) + 2)), ' ');

  const ges_usb::Canal canal = ges_usb::canal();
  if (canal == ges_usb::Canal::usb || canal == ges_usb::Canal::serie) {
    // Entries 0 and 1 switch bold on and off, 2 and 3 italic. They enclose the text only, so the
    // leading blanks stay unstyled.
    const auto& s = g.ticket_sequences_style;
    if (gras) t = s[0] + t + s[1];
    if (italique) t = s[2] + t + s[3];
    ges_usb::imprime_ligne(blancs + t);
  } else if (canal == ges_usb::Canal::page) {
    print::Printer& imprimante = print::current();
    if (italique) imprimante.set_font_italic(true);
    // The line routine sets the receipt's own bold on every line: the line's bold goes through it.
    const int16_t gras_recu = g.ticket_gras;
    if (gras) g.ticket_gras = -1;
    ges_usb::imprime_ligne(blancs + t);
    g.ticket_gras = gras_recu;
    if (gras) imprimante.set_font_bold(false);
    if (italique) imprimante.set_font_italic(false);
  } else {
    ges_usb::imprime_ligne(blancs + t);
  }
}

// Looks at the first record of a pair only: a line whose text stands entirely in the second record
// counts as empty and is not printed.
bool ligne_vide(int a) { return txt::trim(CAIS_INI::lit_parametre(a)).empty(); }

// ---- The ticket printout ----

bool appartient(const enr_journal_ventes& l) { return ligne_du_ticket(l); }

// Line n is stored in record n + 1, in the journal as in its complement file.
enr_journal_ventes lit_ligne(long n) { return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1); }

// Each `balise` annotation of the working text, on its own line.
void imprime_annotations(const std::string& w, const std::string& balise, bool prefixe) {
  for (const std::string& annotation : segments_texte(w, balise, prefixe))
    if (!txt::trim(annotation).empty()) ligne(annotation);
}

// The totals block of a ticket or an invoice: the replacement label's line when asked, the total,
// the second currency, the discounts and the VAT by rate.
void imprime_bloc_totaux(const enr_journal_ventes& total, bool avec_libelle) {
  if (avec_libelle)
    ligne(txt::pad_right(txt::left(g.libelle_sans_detail, 20), 20) + R(montant(g.montant_travail), 10) + devise());
  separateur();
  // The total printed is the one added up from the lines that were read, not the amount stored in
  // the total line.
  ligne(std::string(g.sans_tva ? "Total H.T.....      " : "Total T.T.C...      ") +
        R(montant(g.montant_travail), 10) + devise());
  if (g.option_devise_2 == 0)
    ligne("**** " + R(montant(g.montant_travail * g.taux_devise_2), 7) + " " + g.devise_2_libelle + " *****");
  separateur();
  // On a total line the unit price field carries the sum of the discounts.
  if (total.prix_unitaire != 0) {
    ligne("(Total des remises : " + R(montant(total.prix_unitaire), 9) + ")");
    separateur();
  }
  // These rates come from what the calls of cumule_tva_ligne_journal gathered, so the lines must
  // have been accumulated before this block is printed.
  for (const CAISSE::LigneTva& l : CAISSE::lignes_tva()) {
    char taux[32];
    // Two digits before the point, with a leading zero: a rate of 5.5 prints as "05.50".
    std::snprintf(taux, sizeof taux, "%05.2f", money::round(l.taux, 2));
    ligne("HT: " + R(montant(l.base), 7) + " (" + taux + "%) " + g.libelle_taxe + ":" + R(montant(l.taxe), 7));
  }
  separateur();
}

// One printout of one ticket. The last line given is taken as its total line and is left out of
// the sale lines. The two article counters grow while printing, so an object serves for a single
// call of imprime.
class Impression {
 public:
  Impression(long premiere, long derniere) : premiere_(premiere), derniere_(derniere) {}

  void imprime() {
    const bool sous_ticket = g.mode_sous_ticket == "#OLS#";
    if (CAISSE::fichier_complement().count() < derniere_ + 1) throw Echec{};
    const enr_journal_ventes total = lit_ligne(derniere_);

    imprime_entete_ticket();
    separateur();
    // On a total line the quantity field holds the customer number, 0 for none. The customer's
    // block is printed with switch 39, or whenever the sale went on the customer's account.
    if (total.quantite != 0 && (switch_actif(39) || sur_compte_client(total))) bloc_client(total);
    ligne(txt::left(total.date, 10) + "  -  " + txt::left(total.heure, 5) + "  N°: " +
          txt::right(zeros(total.num_ticket, 10), 6));
    separateur();

    g.montant_travail = 0;
    for (long i = premiere_; i < derniere_; ++i) {
      // The line goes through g.ligne_journal because cumule_tva_ligne_journal takes it from
      // there.
      g.ligne_journal = lit_ligne(i);
      // A line another post wrote in the middle of the ticket belongs to another ticket.
      if (!appartient(g.ligne_journal)) continue;
      imprime_ligne_vente(g.ligne_journal, enr_journal_ventes_ext::read(CAISSE::fichier_complement(), i + 1));
      cumule_tva_ligne_journal();
    }

    // Counted once the printer took the whole document (imprime_ticket).
    const enr_journal_ventes_ext complement = enr_journal_ventes_ext::read(CAISSE::fichier_complement(), derniere_ + 1);
    imprime_totaux(total);
    imprime_reglement(total, complement);
    imprime_complements(total, complement);

    separateur();
    // A partial ticket gets a notice where a normal one gets its key, made of the number of the
    // total line and the seal from its complement.
    if (sous_ticket) {
      ligne("    Ticket N° " + zeros(total.num_ticket, 5) + " Imprimé");
      ligne("   en plusieurs sous tickets");
    } else {
      ligne("Clé : " + std::to_string(derniere_) + " - " + txt::rtrim(complement.sceau));
    }
    separateur();
    // Cleared only now: until the totals are printed, this label decides whether the lines are
    // shown and whether its own line replaces them.
    g.libelle_sans_detail.clear();
    imprime_pied_ticket();
  }

 private:
  // A blank replacement label means that the sale lines are printed; any other text hides them and
  // stands in the totals block instead.
  bool detail() const { return txt::trim(g.libelle_sans_detail).empty(); }

  void bloc_client(const enr_journal_ventes& total) {
    recfile::File& f = GES_CLI::fichier_clients();
    if (!f.is_open() && !GES_CLI::ouvre_clients()) throw Echec{};
    // The number is stored as a floating value, hence the rounding. Below 1 no record is read and
    // only the separator is printed.
    const long numero = std::lrint(total.quantite);
    if (numero >= 1) {
      const enr_fiche c = enr_fiche::read(f, numero + 1);
      for (const std::string* champ : {&c.nom, &c.adresse_1, &c.adresse_2, &c.adresse_3})
        if (!txt::trim(*champ).empty()) ligne(txt::left(*champ, 32));
      if (!txt::trim(c.telephone).empty()) ligne("Tel : " + txt::pad_right(c.telephone, 15));
      if (!txt::trim(c.zone_06).empty()) ligne(txt::pad_right(c.zone_06, 30));
    }
    separateur();
  }

  void imprime_ligne_vente(const enr_journal_ventes& l, const enr_journal_ventes_ext& e) {
    // The working text has the label on 40 columns, seven blanks, then the complement text with
    // its tagged annotations. The edits that follow count on these columns, the amount standing
    // from column 21 on.
    std::string w = txt::pad_right(l.libelle, 40) + "       " + txt::trim(e.texte);
    if (detail()) imprime_annotations(w, "~A~", true);

    const std::string signe = txt::left(g.devise_libelle, 1);
    // The first character of the currency label goes in column 31, unless column 30 holds a "-",
    // which belongs to the amount.
    if (g.valeur_param_688 != 0 && txt::mid(w, 30, 1) != "-" && !signe.empty()) w = remplace(w, 31, 1, signe);
    const bool commentaire = txt::left(l.libelle, 1) == "-";
    const bool article = !txt::trim(l.reference).empty();
    if (commentaire && l.montant == 0) w = remplace(w, 21, 11, std::string(11, ' '));
    // The replacement is exactly 12 characters long, like the part it covers, so nothing after it
    // moves.
    if (switch_actif(135) && article && l.montant == 0 && !commentaire) w = remplace(w, 21, 12, " (Offert)   ");
    if (article && !commentaire) {
      // The first counter adds quantities, the second counts lines that have an amount: 3 paid
      // pieces on one line and 1 free piece on another give 4 sold and 1 invoiced. Hidden lines
      // are counted too, since this comes before the tests that hide them.
      vendus_ += l.quantite;
      if (l.montant != 0) ++factures_;
    }

    // This mark followed by "|" suppresses the line; followed by a number, it puts that number in
    // place of the line's amount. Both drop the text after column 20, so the "~P~" annotations of
    // the complement are no longer there for the last step. The "~A~" ones have been printed
    // already.
    const int p = txt::instr(l.marques, "\\&");
    if (p > 0) {
      if (txt::mid(l.marques, p + 2, 1) == "|") w.clear();
      else w = txt::left(w, 20) + R(montant(txt::val(txt::mid(l.marques, p + 2))), 9) + " " + signe;
    }
    // With switch 66 a line marked this way loses its columns but keeps its annotations, and its
    // amount still enters the totals.
    const bool composant_cache = txt::instr(l.marques, "#µ") > 0 && switch_actif(66);
    if (detail() && !w.empty() && !composant_cache) {
      // 21 columns, a blank and 10 columns fill the 32 of the receipt.
      const std::string colonnes = txt::mid(w, 1, 21) + " " + txt::mid(w, 22, 10);
      imprime_colonnes(colonnes, l);
    }
    if (detail()) imprime_annotations(w, "~P~", false);
  }

  void imprime_totaux(const enr_journal_ventes& total) { imprime_bloc_totaux(total, !detail()); }

  void imprime_reglement(const enr_journal_ventes& total, const enr_journal_ventes_ext& complement) {
    // The code "#M#", blanks ignored, stands for a payment in several parts. The parts are then
    // read through lit_texte_fica, with the total line placed in g.ligne_journal beforehand, and
    // walked from g.espece_code.
    if (txt::replace(total.code, " ", "") != "#M#") {
      ligne("Réglé par : " + txt::pad_right(total.code, 3));
    } else {
      separateur();
      g.ligne_journal = total;
      if (!IMP_LIST::lit_texte_fica()) throw Echec{};
      rapport::pour_chaque_reglement(g.espece_code, [](const std::string& code, const std::string& somme) {
        const double v = txt::val(somme);
        // A negative part is money handed back: -5 is printed as 5 to return.
        if (v >= 0) ligne(R(somme, 10) + " réglé en " + code);
        else ligne(R(montant(-v), 10) + " à rendre en en " + code);
      });
    }
    // This tag holds the cash received. With 50 received for a total of 32.40, the second line
    // shows 17.60.
    const DeuxNombres especes = lit_balise(complement.texte, "~X=RDM~", "");
    if (especes.present) {
      ligne("Espèces encaissées  " + R(montant(especes.premier), 10) + devise());
      ligne("A rendre            " + R(montant(especes.premier - total.montant), 10) + devise());
    }
  }

  void imprime_complements(const enr_journal_ventes& total, const enr_journal_ventes_ext& complement) {
    if (switch_actif(7)) {
      separateur();
      // The first two characters of the marks give a number u whose name is in parameter 209 + u:
      // 3 reads parameter 212. The lower bound matters because the text may give a negative
      // number.
      const int u = static_cast<int>(txt::val(txt::left(total.marques, 2)));
      const std::string nom = 209 + u >= 1 ? txt::trim(CAIS_INI::lit_parametre(209 + u)) : "";
      ligne("Code : " + zeros(u, 2) + "-" + nom);
    }
    if (const TableTicket t = table_du_ticket(total.marques); t.imprimee)
      ligne("Table N° : " + t.table + "  / " + t.couverts + " couvert(s)");
    if (switch_actif(137)) ligne("Nb d'articles vendus  " + R(montant(vendus_), 10));
    if (switch_actif(138)) ligne("Nb d'articles facturés" + R(montant(factures_), 10));
    imprime_zones_analytiques(total);

    // The first number is what this ticket earned, the second the balance before it: "~X=CAG~5|12"
    // prints 12 carried over, 5 earned and 17 as the new balance.
    const DeuxNombres cagnotte = lit_balise(complement.texte, "~X=CAG~", "|");
    if (switch_actif(198) && cagnotte.present) {
      separateur();
      ligne("Report Cagnotte......." + R(fixe(cagnotte.second, 2), 10));
      ligne("Montant acquis........" + R(fixe(cagnotte.premier, 2), 10));
      ligne("Nouvelle Cagnotte....." + R(fixe(cagnotte.premier + cagnotte.second, 2), 10));
    }
    // Here the order is the reverse of the tag above: the first number is the earlier balance and
    // the second what was earned, so "~X=PTS~120/15" prints 15 earned and 135 in total.
    const DeuxNombres points = lit_balise(complement.texte, "~X=PTS~", "/");
    if (switch_actif(49) && points.present) {
      separateur();
      ligne("Nb de Points acquis : " + entier(points.second));
      ligne("Nb total de Points  : " + entier(points.premier + points.second));
    }
  }

  void imprime_zones_analytiques(const enr_journal_ventes& total) {
    const int p = txt::instr(total.marques, "#;");
    if (p == 0) return;
    // Three codes of two characters each, one for each zone.
    const std::string codes = txt::mid(total.marques, p + 2, 6);
    if (txt::trim(codes).empty()) return;
    separateur();
    if (!Module7::ouvre_boutons_analytiques()) throw Echec{};
    recfile::File& f = Module7::fichier_boutons_analytiques();
    for (int z = 0; z < 3; ++z) {
      // Zone z is described in record 120 * z + 21, so 21, 141 and 261. Character 2 of its
      // settings must be "1" for the zone to be printed; character 4 at "0" prints the bare code,
      // any other value the name of the button.
      const enr_journal_ventes zone = enr_journal_ventes::read(f, 120 * z + 21);
      if (txt::mid(zone.detail_reglement, 2, 1) != "1") continue;
      const std::string code = txt::pad_right(txt::mid(codes, 2 * z + 1, 2), 2);
      std::string texte = txt::pad_right(txt::left(zone.libelle, 12), 12) + ":";
      if (txt::mid(zone.detail_reglement, 4, 1) == "0") {
        texte += code;
      } else {
        // In the second zone (z = 1), code 07 reads record 120 + 25 + 7 = 152.
        const long bouton = 120 * z + 25 + static_cast<long>(txt::val(code));
        texte += txt::pad_right(txt::left(enr_journal_ventes::read(f, bouton).libelle, 18), 18);
      }
      ligne(texte);
    }
  }

  long premiere_;
  long derniere_;
  double vendus_ = 0;
  double factures_ = 0;
};

// ---- The invoice ----

// "dd-mm-yyyy" with digits where digits belong: the only dates whose month names a file.
bool date_facture_valide(const std::string& d) {
  if (d.size() < 10 || d[2] != '-' || d[5] != '-') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(d[static_cast<size_t>(i)]))) return false;
  return true;
}

// Name and last address line together identify the customer when imprime_facture looks for a
// change, so a change in the other address lines is not seen as one.
std::string client_de(const enr_fiche& f) { return txt::trim(txt::trim(f.nom) + " " + txt::trim(f.adresse_3)); }

// The number of the ticket's invoice in the file, found from the last one down; 0 when it has
// none. The caller holds the file's lock.
int32_t facture_du_ticket(recfile::File& f) {
  // The invoice file reuses the customer record layout: record 1 carries the count, invoice k is
  // in record k + 1, credit_max holds the date and nb_fiches the ticket number. Both are compared,
  // because a ticket number alone does not name a ticket.
  const int32_t n = enr_fiche::read(f, 1).nb_fiches;
  const std::string date = txt::left(g.date_document, 10);
  for (int32_t k = n; k >= 1; --k) {
    const enr_fiche e = enr_fiche::read(f, k + 1);
    if (txt::left(e.credit_max, 10) == date && e.nb_fiches == g.num_ticket_document) return k;
  }
  return 0;
}

// Under the invoice file's lock: the number of the ticket's invoice; 0 when it has none, -1 when
// the file fails.
int32_t trouve_facture() {
  recfile::File& f = CAISSE::fichier_factures_periode();
  auto verrou = f.lock();
  if (!verrou.owns()) return -1;
  return facture_du_ticket(f);
}

// A new invoice of the ticket, not written: its date and ticket, the invoiced customer's name and
// address.
enr_fiche facture_neuve() {
  recfile::File& f = CAISSE::fichier_factures_periode();
  // Starts from the content of the record after the last invoice, then blanks or sets the fields
  // that an invoice uses. Nothing is reserved here: the number is decided in ecrit_facture.
  enr_fiche nouvelle = enr_fiche::read(f, enr_fiche::read(f, 1).nb_fiches + 2);
  const std::string date = txt::left(g.date_document, 10);
  nouvelle.code = "00000";
  for (std::string* champ : {&nouvelle.nom, &nouvelle.adresse_1, &nouvelle.adresse_2, &nouvelle.adresse_3,
                             &nouvelle.zone_06, &nouvelle.telephone, &nouvelle.categorie, &nouvelle.remise,
                             &nouvelle.zone_compte, &nouvelle.bloc_notes, &nouvelle.zone_longue})
    champ->clear();
  nouvelle.credit_max = date;
  nouvelle.entier_250 = 0;
  nouvelle.nb_fiches = g.num_ticket_document;
  nouvelle.etat = 9;
  nouvelle.long_270 = nouvelle.long_274 = nouvelle.rang_zones_perso = nouvelle.rang_listes = 0;
  nouvelle.entier_430 = 0;
  if (g.client_facture > 0) {
    recfile::File& clients = GES_CLI::fichier_clients();
    if (clients.is_open() || GES_CLI::ouvre_clients()) {
      const enr_fiche c = enr_fiche::read(clients, g.client_facture + 1);
      nouvelle.nom = c.nom;
      nouvelle.adresse_1 = c.adresse_1;
      nouvelle.adresse_2 = c.adresse_2;
      nouvelle.adresse_3 = c.adresse_3;
      nouvelle.zone_06 = c.zone_06;
    }
    // The customer request serves one invoice; left set, it would fill the next one too.
    g.client_facture = 0;
  }
  return nouvelle;
}

// Under the invoice file's lock: the ticket's invoice written from `fiche`, the one another post
// made meanwhile or one appended after the count of record 1 (then raised); its number, 0 when the
// file fails.
int32_t ecrit_facture(const enr_fiche& fiche) {
  recfile::File& f = CAISSE::fichier_factures_periode();
  auto verrou = f.lock();
  if (!verrou.owns()) return 0;
  // Searched a second time because the lock was released while the customer dialog was open, and
  // another post may have made the invoice in that time. Without this the ticket could get two
  // numbers.
  if (const int32_t k = facture_du_ticket(f); k > 0) return fiche.write(f, k + 1) ? k : 0;
  enr_fiche entete = enr_fiche::read(f, 1);
  const int32_t numero = entete.nb_fiches + 1;
  // The record first, then the count that publishes it: a cut write leaves no numbered hole.
  if (!fiche.write(f, numero + 1)) return 0;
  entete.nb_fiches = numero;
  if (!entete.write(f, 1)) return 0;
  g.nb_factures = numero;
  return numero;
}

// Prints the text form of the invoice. imprime_facture uses one object for all the copies, so each
// copy finds the lines again and starts its totals from zero.
class ImpressionFacture {
 public:
  // One copy: false when the ticket is not in the journal.
  bool imprime_exemplaire() {
    // Without this reset, a second copy would print twice the amounts of the first.
    remet_slots_tva();
    g.montant_travail = 0;
    g.nb_lignes_journal = CAISSE::nombre_lignes_journal();
    cherche_debut_ticket();
    long premiere = 0, derniere = 0;
    // The range goes from the ticket's first line to its "T" line. It may contain lines of other
    // tickets, which are passed over here and again when printing.
    for (long i = g.ligne_debut_ticket; i <= g.nb_lignes_journal; ++i) {
      const enr_journal_ventes l = lit_ligne(i);
      if (!appartient(l)) continue;
      if (premiere == 0) premiere = i;
      derniere = i;
      if (txt::left(l.type, 1) == "T") break;
    }
    if (derniere == 0) return false;
    // Without its total line the ticket is not whole: no line may take the invoice number (a
    // sale line's seal covers that field), and the failure is told as the page layouts tell it.
    if (txt::left(lit_ligne(derniere).type, 1) != "T") throw Echec{};
    const enr_journal_ventes total = lit_ligne(derniere);
    const enr_fiche& fa = g.fiche_facture;

    imprime_entete_ticket();
    separateur();
    // The number shown is the one in rang_zones_perso when it is set, else the ticket number; it
    // is cut to its last six digits.
    const long imprime = fa.rang_zones_perso != 0 ? fa.rang_zones_perso : fa.nb_fiches;
    ligne(txt::left(g.date_document, 10) + "     " + g.libelle_facture + " N°:" + txt::right(zeros(imprime, 10), 6));
    separateur();
    // Trailing blanks dropped: the same record prints the same lines, written or read back.
    for (const std::string* champ : {&fa.nom, &fa.adresse_1, &fa.adresse_2, &fa.adresse_3})
      if (!txt::trim(*champ).empty()) ligne(txt::rtrim(txt::left(*champ, 32)));
    if (!txt::trim(fa.zone_06).empty()) ligne(txt::rtrim(txt::left(fa.zone_06, 30)));
    separateur();

    for (long i = premiere; i < derniere; ++i) {
      g.ligne_journal = lit_ligne(i);
      if (!appartient(g.ligne_journal)) continue;
      imprime_ligne_facture(g.ligne_journal);
      cumule_tva_ligne_journal();
    }

    // Ties the ticket's total line to its invoice. A further copy writes the same number again.
    if (!GES_FACT::ecrit_numero_facture(derniere)) throw Echec{};

    imprime_bloc_totaux(total, !txt::trim(g.libelle_sans_detail).empty());
    if (txt::trim(total.code) != "#M#") {
      ligne("Réglé par : " + txt::pad_right(total.code, 3));
    } else {
      separateur();
      g.ligne_journal = total;
      if (!IMP_LIST::lit_texte_fica()) throw Echec{};
      rapport::pour_chaque_reglement(g.espece_code, [](const std::string& code, const std::string& somme) {
        ligne(R(somme, 10) + " réglé par " + code);
      });
    }

    // In an invoice record the telephone field holds the total as text. It is known only once all
    // the lines have been added, hence this second write of a record that ecrit_facture had
    // already stored.
    g.fiche_facture.telephone = montant(g.montant_travail);
    if (!g.fiche_facture.write(CAISSE::fichier_factures_periode(), g.num_facture + 1)) throw Echec{};
    imprime_pied_ticket();
    return true;
  }

 private:
  void imprime_ligne_facture(const enr_journal_ventes& l) {
    // Only the article columns are hidden under these conditions; the article's criteria, its note
    // and the linked details below are printed all the same.
    const bool cache = !txt::trim(g.libelle_sans_detail).empty() ||
                       (switch_actif(66) && txt::instr(l.marques, "#µ") > 0);
    const std::string w = txt::pad_right(l.libelle, 40);
    const std::string colonnes = txt::mid(w, 1, 21) + " " + txt::mid(w, 22, 10);
    if (!cache) imprime_colonnes(colonnes, l);
    if (!txt::trim(l.reference).empty()) imprime_article(l.reference);
    if (l.lien != 0) imprime_details(l.lien);
  }

  // The article's criteria (switch 87; not those starting "{C") and its note's non-blank
  // 40-character lines cut to 30, shown even under a replacement label.
  void imprime_article(const std::string& reference) {
    const int32_t a = GES_ART::cherche_article(reference);
    if (a < 0) return;
    if (switch_actif(87)) {
      // The criteria are five fields of 30 characters laid end to end.
      const std::string z = enr_article_ext::read(gesart::fichier_articles_ext(), a + 1).zone_complement;
      for (int k = 0; k < 5; ++k) {
        const std::string c = txt::trim(txt::mid(z, 30 * k + 1, 30));
        if (!c.empty() && txt::left(c, 2) != "{C") ligne(c);
      }
    }
    const int32_t note = enr_article::read(gesart::fichier_articles(), a + 1).no_memo_notes;
    if (note <= 0) return;
    recfile::File& notes = bbignote::fichier_notes_articles();
    if (!notes.is_open() && !bbignote::ouvre_notes_articles()) throw Echec{};
    const std::string t = enr_memo_long::read(bbignote::fichier_notes_articles(), note + 1).texte;
    // At most the first 200 characters of the note are used, as five lines of 40.
    for (int k = 0; k < 5; ++k) {
      const std::string l = txt::mid(t, 40 * k + 1, 40);
      if (!txt::trim(l).empty()) ligne(txt::rtrim(txt::left(l, 30)));
    }
  }

  // The details of a line: entries "{C" + zone + "}=" + value, closed by "{}}}". A text cut
  // before its closing mark is taken whole as its last value.
  void imprime_details(long d) {
    const bool lu = page::pour_chaque_detail(d, [](const std::string& nom, const std::string& valeur) {
      const std::string texte = nom + " : " + valeur;
      // Cut in pieces of 21 characters, the last one possibly shorter: a text of 50 gives 21, 21
      // and 8.
      for (int k = 1; k <= txt::len(texte); k += 21) ligne(txt::mid(texte, k, 21));
    });
    if (!lu) throw Echec{};
  }


};

}  // namespace

bool ouvre_fichier_factures(bool lecture) {
  const std::string d = txt::left(g.date_document, 10);
  g.nb_factures = 0;
  // The file is chosen by month and two-digit year: month 03 of a year ending in 31 gives "0331".
  // The date check comes first because the two substr calls need ten characters.
  if (!date_facture_valide(d) || !CAISSE::ouvre_factures_periode(d.substr(3, 2) + d.substr(8, 2), lecture)) {
    mod_infobiul::affiche_bulle(" ", "3");
    return false;
  }
  g.nb_factures = g.fiche_facture.nb_fiches;
  return true;
}

// The customer dialog is plugged in here by assigning to the returned reference. The dialog edits
// g.fiche_facture and cancels by putting "##ANNUL##" in g.texte_travail; the default does nothing,
// which accepts the invoice as it stands.
std::function<void()>& dialogue_client_facture() {
  static std::function<void()> action = [] {};
  return action;
}

// Finds or prepares the ticket's invoice, lets the user edit its customer, stores it, then prints
// it in the form set by g.format_facture. The file is locked for the search and again for the
// write, but not while the dialog waits, so other posts can go on making invoices.
void imprime_facture() {
  // The page layouts read the letterhead; the text invoice goes on without it.
  GESENTE::ouvre_entete_document();
  if (!ouvre_fichier_factures()) return;
  const int32_t existante = trouve_facture();
  if (existante < 0) {
    mod_infobiul::affiche_bulle(" ", "3");
    return;
  }
  recfile::File& factures = CAISSE::fichier_factures_periode();
  // A new invoice is written once its customer dialog is validated: cancelled, it leaves nothing.
  g.num_facture = existante;
  g.fiche_facture = existante > 0 ? enr_fiche::read(factures, existante + 1) : facture_neuve();
  const std::string ancien = client_de(g.fiche_facture);

  if (g.sans_dialogue_client == 0) {
    // Only the dialog's own answer may cancel: a leftover request does not.
    g.texte_travail.clear();
    if (dialogue_client_facture()) dialogue_client_facture()();
    if (g.texte_travail == "##ANNUL##") return;
  }
  // The request to skip the dialog holds for one invoice only.
  g.sans_dialogue_client = 0;

  const std::string nouveau = client_de(g.fiche_facture);
  // Only a change from one customer to another is logged; a customer given to an invoice that had
  // none is not. The names are compared before the placeholder below is put in, so the placeholder
  // never appears as a change.
  if (!ancien.empty() && ancien != nouveau)
    Modclclry::journalise_evenement("B1Facture:" + zeros(g.num_ticket_document, 5) + " du " +
                                    txt::left(g.date_document, 10) + " Nom:" + ancien + " > " + nouveau);
  if (txt::trim(g.fiche_facture.nom).empty()) g.fiche_facture.nom = "(Facture sans nom)";
  g.num_facture = ecrit_facture(g.fiche_facture);
  if (g.num_facture == 0) {
    mod_infobiul::affiche_bulle(" ", "3");
    return;
  }

  switch (g.format_facture) {
    case 1:
    case 5:
      imprime_facture_demi_a4();
      return;
    case 2:
    case 3:
      imprime_facture_a4();
      return;
    case 4:
      imprime_facture_tiers();
      return;
    default:
      break;
  }
  // Switch 160 only chooses the graphic form of the receipt-size invoice.
  if (switch_actif(160)) {
    // Tells the graphic printer, which takes no argument, that an invoice is wanted and not a
    // ticket.
    g.texte_travail = "#SIGFFA#";
    if (ticket_graphique()) ticket_graphique()();
    return;
  }
  // True between the start and the end of a copy. When Echec leaves a copy halfway, the receipt is
  // still ended after the catch.
  bool commence = false;
  try {
    if (!CAISSE::ouvre_journal()) throw Echec{};
    ImpressionFacture impression;
    // A copy count of 0 or less still prints one.
    for (int copie = 1; copie <= std::max(1, g.nb_exemplaires); ++copie) {
      ges_usb::debut_impression();
      commence = true;
      impression.imprime_exemplaire();
      ges_usb::fin_impression();
      commence = false;
    }
  } catch (const Echec&) {
    mod_infobiul::affiche_bulle(" ", "3");
  }
  if (commence) ges_usb::fin_impression();
  g.libelle_sans_detail.clear();
  CAISSE::ouvre_journal();
}

std::function<void()>& ticket_echange_graphique() {
  static std::function<void()> action = [] {};
  return action;
}

// Prints the ticket's articles without their prices, for an exchange or a guarantee. It stops at
// the total line and prints neither totals nor payment, and the print counter is not raised.
void imprime_ticket_echange() {
  if (switch_actif(160)) {
    if (ticket_echange_graphique()) ticket_echange_graphique()();
    return;
  }
  bool commence = false;
  try {
    if (!CAISSE::ouvre_journal()) throw Echec{};
    ges_usb::debut_impression();
    commence = true;
    remet_slots_tva();
    g.nb_lignes_journal = CAISSE::nombre_lignes_journal();
    cherche_debut_ticket();
    long premiere = 0;
    for (long i = g.ligne_debut_ticket; i <= g.nb_lignes_journal && premiere == 0; ++i)
      if (appartient(lit_ligne(i))) premiere = i;
    if (premiere > 0) {
      const std::string cadre = std::string(32, '*');
      imprime_entete_ticket();
      ligne(cadre);
      const auto titre = fic_libelles_garantie::lignes(fic_libelles_garantie::lit());
      if (!titre) {
        ligne("*       Ticket d'échange       *");
        ligne("*        ou de garantie        *");
      } else {
        for (const std::string& t : *titre) {
          if (t.empty()) continue;
          // The title is centred on 28 columns, which with "* " and " *" make 32: a title of 20
          // characters gets 4 blanks before it. A longer one gives a negative number, raised to 0,
          // and is cut to 28.
          const int avant = static_cast<int>(std::nearbyint((28 - txt::len(t)) / 2.0));
          ligne("* " + txt::left(txt::pad_right(std::string(static_cast<size_t>(std::max(0, avant)), ' ') + t, 28), 28) + " *");
        }
      }
      ligne(cadre);
      const enr_journal_ventes f = lit_ligne(premiere);
      ligne(txt::left(f.date, 10) + "  -  " + txt::left(f.heure, 5) + "  N°: " + txt::right(zeros(f.num_ticket, 10), 6));
      separateur();
      for (long i = premiere; i <= g.nb_lignes_journal; ++i) {
        const enr_journal_ventes l = lit_ligne(i);
        // A line another post wrote in the middle of the ticket belongs to another ticket.
        if (!appartient(l)) continue;
        if (txt::left(l.type, 1) == "T") break;
        std::string texte = txt::left(l.libelle, 20);
        // A line with a reference takes the name from the article file, or shows the reference
        // when the article is not found. A line without one keeps the first 20 characters of its
        // label, which leaves the amount out.
        if (!txt::trim(l.reference).empty()) {
          const int32_t a = GES_ART::cherche_article(l.reference);
          texte = a >= 0 ? txt::left(enr_article::read(gesart::fichier_articles(), a + 1).designation, 32)
                         : txt::trim(l.reference);
        }
        ligne(txt::rtrim(texte));
        const std::string w = txt::trim(enr_journal_ventes_ext::read(CAISSE::fichier_complement(), i + 1).texte);
        for (const std::string& note : segments_texte(w, "~P~", false))
          if (!detail_de_prix(note)) ligne(note);
      }
      separateur();
      g.libelle_sans_detail.clear();
      imprime_pied_ticket();
    }
  } catch (const Echec&) {
    mod_infobiul::affiche_bulle(" ", "3");
  }
  if (commence) ges_usb::fin_impression();
  g.libelle_sans_detail.clear();
  CAISSE::ouvre_journal();
}

// Reads the whole journal and writes one index record for each month. The index stays locked
// throughout, so two posts cannot rebuild it together, and a failure at any step is told with its
// reason.
void reconstruit_index_factures() {
  auto echec = [](const std::string& raison) {
    mod_infobiul::affiche_bulle("L'index mensuel du journal des ventes n'a pas pu être reconstruit : " + raison, "1");
  };
  recfile::File index;
  if (!index.open(fichier_donnees(nom_index_factures), enr_index_cle::size)) return echec(index.error());
  auto verrou = index.lock();
  if (!verrou.owns()) return echec("l'index est occupé par un autre poste.");
  if (!CAISSE::ouvre_journal()) return echec(CAISSE::erreur_journal());
  const long n = CAISSE::nombre_lignes_journal();
  // Months in the order they first occur, each with its first and last line.
  std::vector<enr_index_cle> mois;
  for (long k = 1; k <= n; ++k) {
    // Characters 4 to 10 of the date, the month and the year: "mm-yyyy".
    const std::string m = txt::pad_right(txt::mid(lit_ligne(k).date, 4, 7), 7);
    auto it = std::find_if(mois.begin(), mois.end(), [&](const enr_index_cle& e) { return txt::left(e.cle, 7) == m; });
    if (it == mois.end()) {
      enr_index_cle e;
      e.cle = m;
      e.numero = static_cast<int32_t>(k);
      e.type = static_cast<int32_t>(k);
      mois.push_back(e);
    } else {
      it->type = static_cast<int32_t>(k);
    }
  }
  for (size_t c = 0; c < mois.size(); ++c)
    if (!mois[c].write(index, static_cast<long>(c) + 2)) return echec(index.error());
  // Record 1 is written last, so its count covers only month records that are already in place.
  enr_index_cle entete;
  entete.cle = "#INIT#" + dates::stamp_date(dates::now().date);
  entete.numero = static_cast<int32_t>(mois.size());
  entete.type = 0;
  if (!entete.write(index, 1)) return echec(index.error());
}

// Sets in g.bornes_periode the first and last journal lines to read for a period of months. The
// bounds start as the whole journal and are narrowed only by a month found in the index, so a
// missing index or month makes the reading longer but drops no line.
void bornes_factures_mois(long nb_lignes) {
  g.debut_periode_index = txt::right(std::string(10, ' ') + g.debut_periode_index, 7);
  g.fin_periode_index = txt::right(std::string(10, ' ') + g.fin_periode_index, 7);
  g.bornes_periode = {1, static_cast<int32_t>(nb_lignes)};
  if (g.index_factures == 0) return;
  const std::string chemin = fichier_donnees(nom_index_factures);
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) return;
  recfile::File index;
  if (!index.open(chemin, enr_index_cle::size)) return;
  // The count in the header is limited to the records really present in the file.
  const long c = std::min<long>(enr_index_cle::read(index, 1).numero, index.count() - 1);
  for (long i = 2; i <= c + 1; ++i) {
    const enr_index_cle e = enr_index_cle::read(index, i);
    const std::string m = txt::left(e.cle, 7);
    if (m == g.debut_periode_index) g.bornes_periode[0] = e.numero;
    // The last month of the index runs to the end of the journal, because lines may have been
    // added since the index was built.
    if (m == g.fin_periode_index) g.bornes_periode[1] = i == c + 1 ? static_cast<int32_t>(nb_lignes) : e.type;
  }
  const std::string courant = txt::right(dates::stamp_date(dates::now().date), 4);
  // A period ending in the current month also runs to the last line, even when the index does not
  // hold that month or holds it with an earlier end.
  if (g.fin_periode_index == txt::left(dates::stamp_date(dates::now().date), 2) + "-" + courant)
    g.bornes_periode[1] = static_cast<int32_t>(nb_lignes);
}

// The five lines come from parameters 300, 302 and so on to 308, each paired with the next odd
// number. Blank lines are left out and take no room.
void imprime_entete_ticket() {
  try {
    logoimp::imprime_logo();
  } catch (const std::exception&) {
    // The header goes on without its logo.
  }
  for (int k = 1; k <= 5; ++k)
    if (!ligne_vide(298 + 2 * k)) imprime_ligne_stylee(298 + 2 * k);
}

// The five footer lines start at parameters 320 to 328, paired like those of the header. When all
// are blank the frame of asterisks is left out as well.
void imprime_pied_ticket() {
  bool vide = true;
  for (int k = 1; k <= 5; ++k) vide = vide && ligne_vide(318 + 2 * k);
  if (vide) return;
  const std::string cadre = marge() + std::string(32, '*');
  ges_usb::imprime_ligne(cadre);
  for (int k = 1; k <= 5; ++k)
    if (!ligne_vide(318 + 2 * k)) imprime_ligne_stylee(318 + 2 * k);
  ges_usb::imprime_ligne(cadre);
}

// A blank detail also answers true, so the exchange ticket leaves it out along with the price
// details.
bool detail_de_prix(const std::string& detail) {
  const std::string n = txt::trim(detail);
  return n.empty() || txt::left(n, 10) == "(Montant: " || txt::left(n, 10) == "(Remise : " ||
         txt::left(n, 10) == "(Soit   : ";
}

// Collects what follows each tag up to the next "~", or to the end of the text when there is none.
// With `marque`, a prefix such as "?1?" is skipped: "~A~?1?Bonjour~" gives "Bonjour". The search
// resumes after the closing "~", so that character cannot also open the next tag: "~P~a~~P~b~"
// gives both "a" and "b".
std::vector<std::string> segments_texte(const std::string& w, const std::string& balise, bool marque) {
  std::vector<std::string> out;
  int p = txt::instr(w, balise);
  while (p > 0) {
    int debut = p + txt::len(balise);
    if (marque && txt::mid(w, debut, 1) == "?" && txt::mid(w, debut + 2, 1) == "?") debut += 3;
    const int fin = txt::instr(w, "~", debut);
    out.push_back(fin > 0 ? txt::mid(w, debut, fin - debut) : txt::mid(w, debut));
    if (fin == 0) break;
    p = txt::instr(w, balise, fin + 1);
  }
  return out;
}

// Reads one or two numbers after a tag. `present` tells a missing tag from a stored 0. The second
// number is read one character after the separator, which must therefore be a single character;
// when it is not found, `second` keeps its default.
DeuxNombres lit_balise(const std::string& texte, const std::string& balise, const std::string& separateur) {
  DeuxNombres r;
  const int p = txt::instr(texte, balise);
  if (p == 0) return r;
  r.present = true;
  const int debut = p + txt::len(balise);
  r.premier = txt::val(txt::mid(texte, debut));
  if (separateur.empty()) return r;
  const int q = txt::instr(texte, separateur, debut);
  if (q > 0) r.second = txt::val(txt::mid(texte, q + 1));
  return r;
}

bool leve_compteur_impressions(long n, enr_journal_ventes_ext* apres) {
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) return false;
  // The record is read under the write access and only its counter field is replaced, so a count
  // raised by another post is not lost and the other fields keep their bytes.
  std::string r = ecriture.complement().read(n + 1);
  rec::put(r, &enr_journal_ventes_ext::nombre_impressions,
           rec::get(r, &enr_journal_ventes_ext::nombre_impressions) + 1);
  if (!ecriture.complement().write(n + 1, r) || !ecriture.termine()) return false;
  if (apres) *apres = enr_journal_ventes_ext::decode(r);
  return true;
}

bool ecrit_numero_facture(long n) {
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) return false;
  std::string r = ecriture.journal().read(n + 1);
  // The invoice number of a ticket total takes the rate field.
  rec::put(r, &enr_journal_ventes::taux_tva, static_cast<float>(g.num_facture));
  return ecriture.journal().write(n + 1, r) && ecriture.termine();
}

// To be called before the lines of a document are accumulated. g.montant_travail is not among the
// fields reset, so the printouts set it to 0 themselves.
void remet_slots_tva() {
  g.tab_montants_list.fill(0);
  g.taux_presents.fill(0);
  g.nb_taux_presents = 0;
  g.cumul_tva_base.fill(0);
  g.cumul_tva_taxe.fill(0);
}

void cumule_tva_ligne_journal() {
  const std::string& genre = g.ligne_journal.code;
  // The first letter of the line's code picks the slot, "A" being 0 and "T" 19: "C" gives 2. An
  // empty code or any other character falls into slot 0, which keeps the index inside the arrays.
  int f = genre.empty() ? 0 : static_cast<unsigned char>(genre[0]) - 65;
  if (f < 0 || f > 19) f = 0;
  const double m = g.ligne_journal.montant;
  g.tab_montants_list[f] += m;
  g.montant_travail += m;
  // The slot and the amount are passed to cumule_tva through g, so both are set before the call;
  // g.taux_ligne is used after it. At a rate of 20, an amount of 12 adds 10 to the total before
  // tax.
  g.indice_taux_ligne = f;
  g.montant_ttc_ligne = m;
  CAISSE::cumule_tva();
  // The same base as the one the rate's slot received.
  g.total_ht_document += money::round(m / (1 + g.taux_ligne / 100), CAISSE::decimales_format(g.format_montant));
}

bool sur_compte_client(const enr_journal_ventes& total) {
  const std::string code = txt::trim(total.code);
  return txt::trim(total.type) == "T" && (code == "CRE" || code == "RCR");
}

// After "#N" come three characters for the table and three for the covers: "#N012004" gives table
// "012" and covers "004". Padding to 8 keeps this split possible on a shorter text. With
// vide_avec_switch and switch 15 on, a ticket without a table still has its line printed, with
// blanks.
TableTicket table_du_ticket(const std::string& texte, bool vide_avec_switch) {
  TableTicket t;
  const int p = txt::instr(texte, "#N");
  const std::string d = p > 0 ? txt::pad_right(txt::mid(texte, p), 8) : std::string(8, ' ');
  t.table = txt::mid(d, 3, 3);
  t.couverts = txt::mid(d, 6, 3);
  t.presente = p > 0 && !txt::trim(t.table).empty();
  t.imprimee = t.presente || (vide_avec_switch && m_switchi::lit_switch(15) != 0);
  return t;
}

std::string nom_article_ligne(const std::string& reference, const std::string& nom_ligne) {
  const std::string court = txt::trim(txt::left(nom_ligne, 20));
  if (txt::trim(reference).empty()) return court;
  // The printers run inside the sale, whose look-up state stays as it stands.
  const int32_t trouve = g.article_trouve;
  const enr_index_cle entree = g.fiche_index;
  const long position = g.position_cle;
  const int32_t a = GES_ART::cherche_article_seul(reference);
  g.article_trouve = trouve;
  g.fiche_index = entree;
  g.position_cle = position;
  if (a <= 0 || !gesart::article_complet(a)) return court;
  const enr_article fiche = enr_article::read(gesart::fichier_articles(), a + 1);
  const std::string nom = txt::trim(fiche.designation);
  // The long name is used only when the record has this very reference and its first 20 characters
  // match the name on the line. An article renamed since the sale thus keeps the name it was sold
  // under.
  if (txt::trim(fiche.reference) != txt::trim(reference) || txt::trim(txt::left(nom, 20)) != court) return court;
  return nom;
}

// A name of up to 20 characters stays in its columns. A longer one takes a line of its own, cut to
// 32, and the second line puts 20 blanks in place of the short name so that the amount stays in
// its column.
std::vector<std::string> lignes_avec_nom(const std::string& w, const std::string& nom) {
  if (txt::len(nom) <= 20) return {w};
  return {txt::left(nom, 32), std::string(20, ' ') + txt::mid(w, 21)};
}

bool ligne_du_ticket(const enr_journal_ventes& l) {
  return l.num_ticket == g.num_ticket_document && txt::left(l.date, 10) == txt::left(g.date_document, 10);
}

std::pair<long, long> lignes_du_ticket(bool depuis_le_debut) {
  g.nb_lignes_journal = CAISSE::nombre_lignes_journal();
  if (depuis_le_debut) g.ligne_debut_ticket = 1;
  else cherche_debut_ticket();
  long premiere = 0, derniere = 0;
  for (long i = std::max(1L, g.ligne_debut_ticket); i <= g.nb_lignes_journal; ++i) {
    if (!ligne_du_ticket(lit_ligne(i))) continue;
    if (premiere == 0) premiere = i;
    derniere = i;
  }
  return {premiere, derniere};
}

void signale_ticket_absent() {
  mod_infobiul::affiche_bulle("Ticket N° " + zeros(g.num_ticket_document, 6) + " du " +
                                  txt::left(g.date_document, 10) + " introuvable dans le journal des ventes.",
                              "1");
}

void cherche_debut_ticket() {
  const long n = g.nb_lignes_journal;
  long s = std::max(1L, n - 2000);
  // A ticket longer than the step back is followed to its first line.
  while (s > 1 && appartient(lit_ligne(s))) s = std::max(1L, s - 100);
  for (long i = s; i <= n; ++i)
    if (appartient(lit_ligne(i))) {
      g.ligne_debut_ticket = i;
      return;
    }
  for (long i = 1; i < s && i <= n; ++i)
    if (appartient(lit_ligne(i))) {
      g.ligne_debut_ticket = i;
      return;
    }
  g.ligne_debut_ticket = 1;
}

// The default action prints nothing but removes the invoice request, which would otherwise stay in
// g.texte_travail for whoever reads it next.
std::function<void()>& ticket_graphique() {
  static std::function<void()> action = [] {
    if (g.texte_travail == "#SIGFFA#") g.texte_travail.clear();
  };
  return action;
}

void imprime_ticket() {
  if (switch_actif(160)) {
    if (ticket_graphique()) ticket_graphique()();
    return;
  }
  bool commence = false;
  bool entier = false;
  long imprime = 0;
  // This mode prints from the provisional journal, which is read from its first line.
  const bool provisoire = g.mode_sous_ticket == "#OLS#";
  try {
    const bool ouvert = provisoire ? CAISSE::ouvre_journal_provisoire() : CAISSE::ouvre_journal();
    if (!ouvert) throw Echec{};
    remet_slots_tva();
    const auto [premiere, derniere] = lignes_du_ticket(provisoire);
    if (derniere == 0) {
      signale_ticket_absent();
    } else {
      ges_usb::debut_impression();
      commence = true;
      Impression(premiere, derniere).imprime();
      entier = true;
      imprime = derniere;
    }
  } catch (const Echec&) {
    mod_infobiul::affiche_bulle(" ", "3");
  }
  // Whatever happened, the receipt is ended and the real journal is the open one again. Only a
  // receipt the printer took whole is counted as printed.
  const bool sorti = commence && ges_usb::fin_impression() && entier;
  if (sorti && !leve_compteur_impressions(imprime)) mod_infobiul::affiche_bulle(" ", "3");
  g.libelle_sans_detail.clear();
  CAISSE::ouvre_journal();
}

void reimprime_document() {
  ui::the<reedit>().show_modal();
  const std::string choix = txt::trim(g.texte_travail);
  if (choix.empty()) return;
  // Without a date, the reprint takes the newest ticket: the journal is read from its end and
  // lines with the code "SCA" are passed over. The date and number found are placed in g, where
  // the print functions look for them.
  if (txt::trim(g.date_document).empty()) {
    if (!CAISSE::ouvre_journal()) {
      mod_infobiul::affiche_bulle("Le journal des ventes ne peut pas être ouvert.", "1");
      return;
    }
    bool trouve = false;
    for (long i = CAISSE::nombre_lignes_journal(); i >= 1 && !trouve; --i) {
      const enr_journal_ventes l = lit_ligne(i);
      if (txt::trim(l.code) == "SCA") continue;
      g.date_document = l.date;
      g.num_ticket_document = l.num_ticket;
      trouve = true;
    }
    if (!trouve) {
      boite_message::message("Aucun ticket n'est enregistré dans le journal des ventes.");
      return;
    }
  }
  if (choix == "#TIK") {
    imprime_ticket();
    return;
  }
  // Any choice other than "#TIK" and "#CAD" prints the invoice.
  if (choix == "#CAD") imprime_ticket_echange();
  else imprime_facture();
}

}  // namespace GES_FACT
