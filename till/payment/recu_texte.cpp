/*
 * Prints a ticket as a 32-column text receipt, in as many copies as parameter 18 asks for. The
 * lines come from the caller or from the current ticket, and one Recu prints them copy after copy,
 * between a heading and the closing blocks. The rest is read from the `g` globals, the parameters
 * and the data files, so `g` must already describe the journalled ticket. A step that cannot go on
 * throws, which ends the printing with a message bubble and drops the remaining copies. A copy is
 * counted in the journal after the output layer has accepted its end.
 */
#include "till/payment/recu_texte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/Module7.h"
#include "common/display/gesaff.h"
#include "common/documents/CBEAN13.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "till/vouchers/boncadoimp.h"
#include "till/ticket/courant.h"

namespace recu_texte {

namespace {

// A failure that stops the receipt.
struct Echec {};

bool switch_actif(int n) { return m_switchi::lit_switch(n) != 0; }

std::string montant(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }
// Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0, which would otherwise
// print as "-0".
std::string entier(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.0f", std::nearbyint(v) + 0.0);
  return b;
}
// `texte` in place of the `n` characters of `w` from position `position`.
std::string remplace(const std::string& w, int position, int n, const std::string& texte) {
  // Positions count from 1. The line keeps its length only if `texte` has `n` characters: 11
  // characters put at position 21 leave column 32 where it was.
  return txt::left(w, position - 1) + texte + txt::mid(w, position + n);
}

// One receipt, printable several times. The ticket lines are held by reference, so the caller's
// vector must outlive the object. The two article counters fill while the lines print and are read
// after them.
class Recu {
 public:
  explicit Recu(const std::vector<std::string>& lignes) : lignes_(lignes) {}

  static void compte_copie() { leve_compteur(); }

  void copie() {
    // The same object prints each copy, so without this reset the second copy would show doubled
    // article counts.
    vendus_ = factures_ = 0;
    GES_FACT::imprime_entete_ticket();
    separateur();
    bloc_client();
    // The number is cut to its last six digits: ticket 42 prints as "000042".
    ligne(dates::today() + "  -  " + dates::hour_minute(dates::now()) + "  N°: " +
          txt::right(txt::zeros(g.numero_ticket, 10), 6));
    vendeur();
    table();
    zones_analytiques();
    separateur();
    for (const std::string& l : lignes_) ligne_ticket(l);
    ligne("");
    separateur();
    tva();
    ligne("");
    if (switch_actif(137)) ligne("Nb d'articles vendus  " + txt::pad_left(montant(vendus_), 10));
    if (switch_actif(138)) ligne("Nb d'articles facturés" + txt::pad_left(montant(factures_), 10));
    compte_client();
    // Read once for the savings, the points and the seal printed below. A missing record stops the
    // receipt here, after the lines have gone out but before the footer.
    const enr_journal_ventes_ext complement = lit_complement();
    cagnotte(complement.texte);
    points(complement.texte);
    separateur();
    ligne("Clé : " + std::to_string(g.derniere_ligne_journal) + " - " + txt::pad_right(complement.sceau, 27));
    separateur();
    GES_FACT::imprime_pied_ticket();
    code_barre();
  }

 private:
  // A negative margin counts as none; converted to size_t it would ask for an enormous string.
  static std::string marge() { return std::string(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' '); }
  static void ligne(const std::string& texte) { ges_usb::imprime_ligne(marge() + texte); }
  static void separateur() { ligne(std::string(32, '-')); }

  void bloc_client() {
    // A delivery block takes the place of the customer's own address: its parts, split at "|",
    // print one per line and the customer file is not read.
    if (!txt::trim(g.bloc_livraison).empty()) {
      for (const std::string& morceau : txt::split(g.bloc_livraison, "|"))
        if (!txt::trim(morceau).empty()) ligne(txt::pad_right(txt::trim(morceau), 32));
      separateur();
      return;
    }
    // The customer prints when switch 39 is on or the sale went on an account, and in both cases
    // only if the ticket has a customer rank.
    if ((!switch_actif(39) && !GES_FACT::sur_compte_client(g.ligne_journal)) || g.rang_client_ticket == 0) return;
    recfile::File& f = GES_CLI::fichier_clients();
    if (!f.is_open() && !GES_CLI::ouvre_clients()) throw Echec{};
    if (f.count() < g.rang_client_ticket + 1) throw Echec{};
    // Customer rank n is record n + 1. The record stays in g.fiche_client, where compte_client
    // looks for the balance.
    g.fiche_client = enr_fiche::read(f, g.rang_client_ticket + 1);
    const enr_fiche& c = g.fiche_client;
    for (const std::string* champ : {&c.nom, &c.adresse_1, &c.adresse_2, &c.adresse_3})
      if (!txt::trim(*champ).empty()) ligne(txt::left(*champ, 32));
    if (!txt::trim(c.telephone).empty()) ligne("Tel : " + txt::pad_right(c.telephone, 15));
    if (!txt::trim(c.zone_06).empty()) ligne(txt::pad_right(c.zone_06, 30));
    separateur();
  }

  static void vendeur() {
    if (!switch_actif(7) || txt::trim(g.vendeur_ticket).empty()) return;
    separateur();
    const int s = static_cast<int>(txt::val(g.vendeur_ticket));
    // Seller 3 takes the name from parameter 212. The test on 209 + s keeps a negative seller
    // number from asking for a parameter below 1.
    const std::string nom = 209 + s >= 1 ? txt::trim(txt::left(CAIS_INI::lit_parametre(209 + s), 20)) : "";
    ligne("Code : " + txt::zeros(s, 2) + "-" + nom);
  }

  static void table() {
    const GES_FACT::TableTicket t = GES_FACT::table_du_ticket(g.table_courante, true);
    if (t.imprimee) ligne("Table N° : " + t.table + "  / " + t.couverts + " couvert(s)");
  }

  static void zones_analytiques() {
    if (!switch_actif(116) || txt::trim(g.zones_analytiques).empty()) return;
    separateur();
    if (!Module7::ouvre_boutons_analytiques()) throw Echec{};
    recfile::File& f = Module7::fichier_boutons_analytiques();
    // Three codes of two characters each; the padding lets a short text give blank codes instead
    // of running out.
    const std::string codes = txt::pad_right(g.zones_analytiques, 6);
    for (int j = 0; j < 3; ++j) {
      // The zone headings are records 21, 141 and 261. Character 2 of their flags must be "1" for
      // the zone to print, and character 4 chooses between the raw code and its label.
      const enr_journal_ventes zone = enr_journal_ventes::read(f, 21 + 120 * j);
      const std::string drapeaux = txt::pad_right(zone.detail_reglement, 28);
      if (txt::mid(drapeaux, 2, 1) != "1") continue;
      const std::string code = txt::mid(codes, 2 * j + 1, 2);
      std::string texte = txt::pad_right(zone.libelle, 12) + ":";
      if (txt::mid(drapeaux, 4, 1) == "0") {
        texte += code;
      } else {
        // Example: code "03" in the second zone (j = 1) reads its label in record 3 + 25 + 120 =
        // 148.
        const long valeur = static_cast<long>(txt::val(code)) + 25 + 120 * j;
        texte += txt::left(txt::pad_right(enr_journal_ventes::read(f, valeur).libelle, 40), 18);
      }
      ligne(texte);
    }
  }

  // ---- The ticket list ----

  void ligne_ticket(const std::string& l) {
    if (txt::left(l, 9) == "Total à r") ligne_total(l);
    else autre_ligne(l);
  }

  static void ligne_total(const std::string& l) {
    // Fixed columns: the amount stands in 21 to 29 and the payment code in 30 to 34, hence the
    // padding to 34.
    const std::string w = txt::pad_right(l, 34);
    const std::string a = txt::mid(w, 21, 9);
    const std::string c = txt::mid(w, 30, 5);
    const auto& s = g.ticket_sequences_style;
    if (switch_actif(44)) {
      ligne("Total TTC à régler   " + s[0] + txt::pad_left(a, 9) + " " + g.devise_libelle + s[1]);
    } else {
      // The explicit length 3 matters for the closing sequence: it ends in a zero byte, at which a
      // plain C string would stop.
      ligne(std::string("\x1b!\x20", 3) + "Total " + s[0] + txt::pad_left(a, 8) + " " + g.devise_libelle + s[1] +
            std::string("\x1b!\x00", 3));
    }
    // Any code but "#M#" is a single payment, named on one line; "#M#" goes on to list the
    // payments held in g.espece_code.
    if (txt::trim(c) != "#M#") {
      ligne("Réglé par : " + c);
      return;
    }
    separateur();
    if (!IMP_LIST::lit_texte_fica()) throw Echec{};
    rapport::pour_chaque_reglement(txt::trim(g.espece_code), [](const std::string& code, const std::string& t) {
      // The sign tells a payment from change: "-5" prints as 5 to give back, with the sign
      // removed, while a payment prints its text as it stands.
      const double v = txt::val(t);
      if (v >= 0) ligne(txt::pad_left(t, 10) + " réglé en " + code);
      else ligne(txt::pad_left(montant(-v), 10) + " à rendre en en " + code);
    });
  }

  // Each text after `balise` up to the next "~", without its "?x?" tag when asked.
  static void commentaires(const std::string& o, const std::string& balise, bool sans_etiquette) {
    // Example: with `balise` "~A~" and the tag removed, "~A~?1?Bien cuit~" prints "Bien cuit". A
    // text without a closing "~" runs to the end of the line and is the last one.
    for (int p = txt::instr(o, balise); p > 0;) {
      int debut = p + txt::len(balise);
      const int fin = txt::instr(o, "~", debut);
      std::string t = fin > 0 ? txt::mid(o, debut, fin - debut) : txt::mid(o, debut);
      if (sans_etiquette && txt::len(t) >= 3 && txt::left(t, 1) == "?" && txt::mid(t, 3, 1) == "?") t = txt::mid(t, 4);
      if (!txt::trim(t).empty()) ligne(t);
      if (fin == 0) return;
      // The closing "~" is used up, so the search for the next tag starts after it.
      p = txt::instr(o, balise, fin + 1);
    }
  }

  // Takes its own copy of the line, since the columns are rewritten step by step. Texts tagged
  // "~A~" print above the line and those tagged "~P~" below it.
  void autre_ligne(std::string l) {
    if (switch_actif(66) && txt::instr(l, "-NOIMP-") > 0) l.clear();
    // Taken after the "-NOIMP-" test, so a suppressed line loses its comments too, but before
    // switch 89, so a line dropped there still prints its "~A~" texts.
    const std::string o = l;
    commentaires(o, "~A~", true);
    if (switch_actif(89)) {
      const int p = txt::instr(l, "\\&");
      // With switch 89, detail lines such as "(2 x 3.50)" are dropped. Elsewhere the number after
      // "\&" is printed as the line's amount, and a "|" right after that mark drops the line.
      if (txt::left(l, 1) == "(" && txt::instr(l, " x ") > 0) {
        l.clear();
      } else if (p > 0) {
        if (txt::mid(l, p + 2, 1) == "|") l.clear();
        else l = txt::pad_right(l, 20) + " " + txt::pad_left(montant(txt::val(txt::mid(l, p + 2))), 9) + " " + g.devise_libelle;
      }
    }
    // This return also skips the "~P~" texts of a line that has become empty.
    if (txt::left(l, 2) == "/\\" || txt::trim(l).empty()) return;
    // The ticket list's separator (a whole line of dashes) is the receipt's own separator: the
    // rule that blanks the price zone of a comment line would cut it.
    if (const std::string t = txt::trim(l); t.size() >= 32 && t.find_first_not_of('-') == std::string::npos)
      return separateur();

    const bool tiret = txt::left(l, 1) == "-";
    // Counting comes before the columns are rewritten, because it reads the price in 22 to 29. A
    // line with "#Q2" and no price adds 2 to the articles sold and nothing to those invoiced;
    // without "#Q" it adds 0.
    if (!tiret && txt::instr(l, "#R") > 0) {
      const int q = txt::instr(l, "#Q");
      const double quantite = q > 0 ? txt::val(txt::mid(l, q + 2)) : 0;
      vendus_ += quantite;
      if (txt::val(txt::mid(l, 22, 8)) != 0) factures_ += quantite;
    }
    // Keeps the line as it was before the column changes, for the later searches for its "#R" tag.
    const std::string v = l;
    l = txt::pad_right(l, 32);
    // Tested once, before the price zone is overwritten, so that both rules below judge the
    // original price.
    const bool sans_prix = txt::val(txt::mid(l, 22, 8)) == 0;
    if (tiret && sans_prix) l = remplace(l, 21, 11, std::string(11, ' '));
    // The text is exactly 11 characters long and fills columns 21 to 31, so column 32 stays in
    // place.
    if (switch_actif(135) && sans_prix && txt::instr(v, "#R") > 0 && !tiret) l = remplace(l, 21, 11, "  (Offert) ");
    const std::string signe = txt::mid(l, 21, 1);
    // A sign in column 21 moves to column 22, and what follows it shifts right by one.
    if (signe == "+" || signe == "-") l = txt::left(l, 20) + " " + txt::mid(l, 21);
    // Comes after the shift, so that the currency's first character lands in column 32 of the
    // final layout.
    if (g.valeur_param_688 != 0 && txt::mid(l, 31, 1) != "-") l = remplace(l, 32, 1, txt::left(g.devise_libelle, 1));
    if (m_switchi::lit_switch(83) == 1) l = inverse_detail(l);
    // The shift and inverse_detail both change the length, so the width is set again before the
    // article name is worked in.
    l = txt::pad_right(l, 32);
    if (const int r = tiret ? 0 : txt::instr(v, "#R"); r > 0) {
      const std::string nom = GES_FACT::nom_article_ligne(txt::trim(txt::mid(v, r + 2, 15)), l);
      for (const std::string& morceau : GES_FACT::lignes_avec_nom(l, nom)) ligne(morceau);
    } else {
      ligne(l);
    }
    commentaires(o, "~P~", false);
  }

  // "(a x b)" becomes "(b x a)".
  static std::string inverse_detail(const std::string& l) {
    // Example: in "(2 x 3.50)" the " x " is found at 3, giving a = "2" and b = "3.50", hence
    // "(3.50 x 2)". Text that does not fit this form is returned as it came, untrimmed.
    const std::string t = txt::trim(l);
    if (txt::left(t, 1) != "(" || txt::right(t, 1) != ")") return l;
    const int x = txt::instr(t, " x ");
    if (x == 0) return l;
    const std::string a = txt::mid(t, 2, x - 2);
    const std::string b = txt::mid(t, x + 3, txt::len(t) - x - 3);
    return "(" + b + " x " + a + ")";
  }

  // ---- After the lines ----

  static void tva() {
    // More than 20 rates stops the receipt before a VAT line is printed.
    if (g.nb_taux_presents > 20) throw Echec{};
    for (const CAISSE::LigneTva& l : CAISSE::lignes_tva()) {
      char taux[32];
      // The width of 5 includes the point and is filled with zeros: 5.5 prints as "05.50".
      std::snprintf(taux, sizeof taux, "%05.2f", money::round(l.taux, 2));
      ligne("HT:" + txt::pad_left(montant(l.base), 8) + " (" + taux + "%) " + g.libelle_taxe + ":" +
            txt::pad_left(montant(l.taxe), 7));
    }
  }

  static void compte_client() {
    if ((!switch_actif(152) && !GES_FACT::sur_compte_client(g.ligne_journal)) || g.rang_client_ticket == 0) return;
    // The balance is the first 10 characters of the zone, and a zero one prints nothing. The sign
    // is turned for printing: 12.50 shows as "débiteur" with -12.50, and -12.50 as "créditeur"
    // with 12.50.
    const double v = txt::val(txt::left(g.fiche_client.zone_compte, 10));
    if (v == 0) return;
    separateur();
    ligne(std::string(v >= 0 ? "Compte débiteur :   " : "Compte créditeur :  ") + txt::pad_left(montant(-v), 10) + " " +
          g.devise_libelle);
  }

  static recfile::File& complements() {
    if (!CAISSE::fichier_complement().is_open() && !CAISSE::ouvre_journal()) throw Echec{};
    return CAISSE::fichier_complement();
  }

  static enr_journal_ventes_ext lit_complement() {
    // Journal line n has its complement in record n + 1; a line number below 1 means there is no
    // ticket to read.
    const long r = g.derniere_ligne_journal + 1L;
    recfile::File& f = complements();
    if (g.derniere_ligne_journal < 1 || f.count() < r) throw Echec{};
    g.enr_csis = enr_journal_ventes_ext::read(f, r);
    return g.enr_csis;
  }

  static void cagnotte(const std::string& texte) {
    const int p = txt::instr(texte, "~X=CAG~");
    if (!switch_actif(198) || p == 0) return;
    // The 7-character tag is followed by the amount earned, then "|" and the amount carried over:
    // "~X=CAG~5|20" prints 20, 5 and a new total of 25.
    const double a = txt::val(txt::mid(texte, p + 7));
    const int barre = txt::instr(texte, "|", p + 7);
    const double r = barre > 0 ? txt::val(txt::mid(texte, barre + 1)) : 0;
    separateur();
    ligne("Report Cagnotte......." + txt::pad_left(money::text(r, 2), 10));
    ligne("Montant acquis........" + txt::pad_left(money::text(a, 2), 10));
    ligne("Nouvelle Cagnotte....." + txt::pad_left(money::text(a + r, 2), 10));
  }

  static void points(const std::string& texte) {
    const int p = txt::instr(texte, "~X=PTS~");
    if (!switch_actif(49) || p == 0) return;
    // Here the earlier total comes first and the points earned follow the "/": "~X=PTS~120/15"
    // prints 15 earned and 135 in total.
    const double o = txt::val(txt::mid(texte, p + 7));
    const int barre = txt::instr(texte, "/", p + 7);
    const double acquis = barre > 0 ? txt::val(txt::mid(texte, barre + 1)) : 0;
    separateur();
    ligne("Nb de Points acquis : " + entier(acquis));
    ligne("Nb total de Points  : " + entier(o + acquis));
    g.nouveau_total_points.clear();
  }

  // Counts a copy once the printer took it. Another post may reprint this ticket meanwhile: the
  // record is read again and raised under the journal's lock, written directly so that its
  // seal stays as it is.
  static enr_journal_ventes_ext leve_compteur() {
    const long r = g.derniere_ligne_journal + 1L;
    CAISSE::EcritureJournal ecriture;
    if (!ecriture.ok() || ecriture.complement().count() < r) throw Echec{};
    // The counter is changed inside the raw bytes, so the other fields go back exactly as read,
    // without a decode and encode that could alter them.
    std::string octets = ecriture.complement().read(r);
    rec::put(octets, &enr_journal_ventes_ext::nombre_impressions,
             rec::get(octets, &enr_journal_ventes_ext::nombre_impressions) + 1);
    if (!ecriture.complement().write(r, octets) || !ecriture.termine()) throw Echec{};
    // Refreshes the copy in `g`, which would otherwise still hold the count from before this
    // printing.
    g.enr_csis = enr_journal_ventes_ext::decode(octets);
    return g.enr_csis;
  }

  static void code_barre() {
    if (!switch_actif(161)) return;
    // Four characters of prefix and eight digits of journal line make the 12 that an EAN-13 code
    // needs before its check digit.
    const std::string prefixe = txt::mid(txt::pad_right(CAIS_INI::lit_parametre(1983), 7), 4, 4);
    std::string code = prefixe + txt::zeros(g.derniere_ligne_journal, 8);
    // A prefix that cannot be encoded gives a receipt without barcode rather than a false one.
    if (!CBEAN13::calcule_ean13(code)) return;
    // The code to print is picked up from g.texte_travail, so nothing may write to that global
    // between the calculation and this line.
    code = g.texte_travail;
    boncadoimp::imprime_code_barre_bon(code);
  }

  const std::vector<std::string>& lignes_;
  double vendus_ = 0;
  double factures_ = 0;
};

// The end of a receipt cut short: no feeds nor cut, but the serial port opened for it is closed
// and the page document ended, so that the next receipt starts clean.
void abandonne_impression() {
  switch (ges_usb::canal()) {
    case ges_usb::Canal::serie:
      // The port stays open when g.ticket_garder_port_ouvert is not 0.
      if (g.ticket_garder_port_ouvert == 0) ressources().MSComm1.set_port_open(false);
      break;
    case ges_usb::Canal::page: {
      print::Printer& p = print::current();
      p.end_doc();
      // A receipt cut short may have left bold on, and the printer object is shared with later
      // documents.
      p.set_font_bold(false);
      break;
    }
    default: break;
  }
}

}  // namespace

int nombre_copies(std::string_view parametre_18) {
  if (txt::left(parametre_18, 3) != "#T#") return 1;
  // "#T#3" gives 3 copies; "#T#", "#T#0" and "#T#12" fall outside 1 to 9 and give 1.
  const int n = static_cast<int>(txt::val(txt::mid(parametre_18, 4, 2)));
  return n >= 1 && n <= 9 ? n : 1;
}

void imprime(const std::vector<std::string>& lignes) {
  const int copies = nombre_copies(CAIS_INI::lit_parametre(18));
  Recu recu(lignes);
  for (int copie = 1; copie <= copies; ++copie) {
    // True only between a successful start and the end of the copy's content, so a failure closes
    // the output only when it was opened and not yet handed to fin_impression.
    bool commence = false;
    try {
      ges_usb::debut_impression();
      commence = true;
      recu.copie();
      commence = false;
      if (!ges_usb::fin_impression()) return;  // told by the output layer; the copy is not counted
      // A failure here comes after the paper is out: the bubble shows and no further copy is
      // printed, but the output is not closed a second time.
      Recu::compte_copie();
    } catch (const std::exception&) {
      if (commence) abandonne_impression();
      mod_infobiul::affiche_bulle(" ", "3");
      return;
    } catch (const Echec&) {
      // Echec does not derive from std::exception, so it needs this handler of its own with the
      // same clean-up.
      if (commence) abandonne_impression();
      mod_infobiul::affiche_bulle(" ", "3");
      return;
    }
  }
  // Cleared after the last copy, since each copy prints the block; when printing stops early the
  // block is kept.
  g.bloc_livraison.clear();
}

void imprime_ticket_courant() {
  // The lines are copied first, so the list being printed does not change if the current ticket
  // does.
  std::vector<std::string> lignes;
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) lignes.push_back(ticket::courant().ligne(i));
  imprime(lignes);
}

}  // namespace recu_texte
