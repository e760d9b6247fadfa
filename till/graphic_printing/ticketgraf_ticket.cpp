// The graphic sales ticket and the receipt-size invoice: heading, lines, totals and closing
// blocks of one copy, each copy its own document.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/datafiles/journal_records.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/Module7.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/mod_infobiul.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "till/graphic_printing/code_cle.h"
#include "till/graphic_printing/page_graphique.h"
#include "till/graphic_printing/ticketgraf.h"

namespace ticketgraf {

namespace {

using page::gras;
using page::regle;
using page::taille;
using page::texte_a;
using page::texte_fin;
using rapport::fixe;
using rapport::montant;

bool option_ticket(int n) { return m_switchi::lit_switch(n) != 0; }

constexpr double kLargeurLibelle = 2600;

// Line n of the journal is record n + 1, and its complement has the same number in the second
// file.
enr_journal_ventes ligne_numero(long n) { return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1); }
enr_journal_ventes_ext complement_numero(long n) {
  return enr_journal_ventes_ext::read(CAISSE::fichier_complement(), n + 1);
}

// Draws the copies of one ticket. trouve must have succeeded first: it sets the line numbers that
// every copy uses. The counters, the customer's balance and the tax slots belong to a single copy
// and are reset by entete, so that the same object can print the next one.
class TicketGraphique {
 public:
  TicketGraphique(bool facture, bool sous_ticket) : facture_(facture), sous_ticket_(sous_ticket) {}

  // The ticket's first and last lines from the line the search starts at; false when absent.
  bool trouve() {
    // The last line is the ticket's total line; the lines before it are its articles and comments.
    std::tie(premiere_, derniere_) = GES_FACT::lignes_du_ticket(sous_ticket_);
    return derniere_ > 0;
  }

  // One copy, from its header to the end of its document. False when the printer did not
  // send it (told by a balloon).
  bool imprime_exemplaire() {
    // The order matters: entete resets the sums that lignes fills, and apres_lignes loads the
    // total line and its complement, which totaux prints from.
    etapes::etape([this] { entete(); });
    etapes::etape([this] { lignes(); });
    etapes::etape([this] { apres_lignes(); });
    // Not a step itself, because each of its blocks is one: a block that fails does not keep the
    // others from printing or the document from being ended.
    totaux();
    return termine_document_graphique();
  }

  // The copy counted on the ticket's total line; false when it could not be written.
  bool compte_impression() const { return GES_FACT::leve_compteur_impressions(derniere_); }

 private:
  // ---- Heading ----

  void entete() {
    imprime_entete_graphique();
    print::Printer& p = page::imprimante();
    p.set_font_name("Arial");
    taille(11);
    // Measured from the printer's own position after the header lines, not from g.y_graphique.
    g.y_graphique = page::y_imprimante() + 250;
    p.set_draw_width(3);
    regle();
    g.y_graphique += 180;

    // Without this reset a second copy would add its taxes and counts to those of the first.
    GES_FACT::remet_slots_tva();
    nb_lignes_ = 0;
    somme_quantites_ = 0;
    lignes_facturees_ = 0;
    compte_client_ = 0;
    sur_compte_ = false;

    g.ligne_journal = ligne_numero(derniere_);
    const enr_journal_ventes total = g.ligne_journal;
    // An invoice skips the customer block, so sur_compte_ stays false and compte_client_ 0, and
    // the account balance is not printed on it either.
    if (!facture_) etapes::etape([&] { bloc_client(total); });
    if (facture_) etapes::etape([] { bloc_facture(); });
    etapes::etape([&] { table(total); });
    texte_a(marge_gauche, txt::left(total.date, 10) + "  -  " + txt::left(total.heure, 5));
    // Keeps the last five digits: 1234 prints as 01234 and 123456 as 23456.
    texte_fin(bord_droit, "N° : " + txt::right(txt::zeros(total.num_ticket, 6), 5));
    fin_de_bloc(150);
  }

  // 320 lower, a rule, then `apres` lower.
  static void fin_de_bloc(int apres) {
    // The line above was printed without moving down, so the 320 covers its own height as well as
    // the gap before the rule.
    g.y_graphique += 320;
    regle();
    g.y_graphique += apres;
  }

  void bloc_client(const enr_journal_ventes& total) {
    // Set before the early return, because complements reads it later to decide on the account
    // balance.
    sur_compte_ = GES_FACT::sur_compte_client(total);
    // The total line keeps the customer's number in its quantity, 0 meaning none. Customer 57 is
    // read from record 58.
    if ((!option_ticket(39) && !sur_compte_) || total.quantite == 0) return;
    recfile::File& f = GES_CLI::fichier_clients();
    if (!f.is_open()) GES_CLI::ouvre_clients();
    const enr_fiche c = enr_fiche::read(f, std::lround(total.quantite) + 1);
    for (const std::string* champ : {&c.nom, &c.adresse_1, &c.adresse_2, &c.adresse_3, &c.zone_06})
      imprime_ligne_graphique(txt::rtrim(*champ));
    imprime_ligne_graphique("Tel : " + c.telephone);
    // The balance is kept for complements, which prints it near the foot of the ticket.
    compte_client_ = txt::val(txt::left(c.zone_compte, 10));
    g.y_graphique += 100;
    regle();
    g.y_graphique += 120;
  }

  static void bloc_facture() {
    const enr_fiche& fa = g.fiche_facture;
    for (const std::string* champ : {&fa.nom, &fa.adresse_1, &fa.adresse_2, &fa.adresse_3})
      imprime_ligne_graphique(txt::rtrim(*champ));
    // This field gets a rule of its own above it, and neither rule nor room when blank.
    if (!txt::trim(fa.zone_06).empty()) {
      g.y_graphique += 100;
      regle();
      g.y_graphique += 100;
      imprime_ligne_graphique(txt::rtrim(fa.zone_06));
    }
    g.y_graphique += 100;
    regle();
    g.y_graphique += 30;
    page::texte_centre(txt::ucase(txt::trim(g.libelle_facture)));
    g.y_graphique += 265;
    regle();
    g.y_graphique += 100;
  }

  static void table(const enr_journal_ventes& total) {
    const GES_FACT::TableTicket t = GES_FACT::table_du_ticket(total.marques);
    // Without a table to print, the block takes no room.
    if (!t.imprimee) return;
    texte_a(marge_gauche, "Table N° : " + t.table);
    texte_fin(bord_droit, "Nb de couverts : " + fixe(txt::val(txt::left(t.couverts, 2)), 0));
    fin_de_bloc(150);
  }

  // ---- Lines ----

  bool detail() const { return g.libelle_sans_detail.empty(); }

  void lignes() {
    taille(9);
    // cumule_tva_ligne adds each line to this sum, and total_ticket converts it to the second
    // currency; it restarts at 0 for each copy.
    g.montant_travail = 0;
    // Room is taken from the label for the quantity (switch 153) and the unit price (switch 155):
    // 2600 - 500 - 600 = 1500 with both.
    largeur_ = kLargeurLibelle - (option_ticket(153) ? 500 : 0) - (option_ticket(155) ? 600 : 0);
    // Lines another post wrote between the ticket's own belong to other tickets.
    for (long i = premiere_; i < derniere_; ++i) {
      const enr_journal_ventes l = ligne_numero(i);
      if (!GES_FACT::ligne_du_ticket(l)) continue;
      ++nb_lignes_;
      // Has to be set before cumule_tva_ligne, which works on this global record.
      g.ligne_journal = l;
      if (detail()) etapes::etape([&] { imprime_ligne(l, complement_numero(i).texte); });
      // Outside the step and the test above, so that taxes and sum stay complete when the line is
      // not printed or its drawing fails.
      cumule_tva_ligne();
    }
  }

  void imprime_ligne(const enr_journal_ventes& l, const std::string& balises) {
    // The "~A~" texts of the complement print above the article, the "~P~" texts below it.
    for (const std::string& a : GES_FACT::segments_texte(balises, "~A~", true)) {
      if (txt::trim(a).empty()) continue;
      texte_a(marge_gauche, echange_termes(a));
      g.y_graphique += 200;
    }

    // A label starting with "-" is a comment: it keeps the journal's wording and is left out of
    // the article counts, even with a reference.
    const bool commentaire = txt::left(l.libelle, 1) == "-";
    const bool article = !txt::trim(l.reference).empty();
    // The column is cut to its printed width below, not to the journal's 20 characters.
    std::string libelle =
        article && !commentaire ? GES_FACT::nom_article_ligne(l.reference, l.libelle) : txt::left(l.libelle, 20);
    // A free article shows its quantity in the label, for instance "(Offert) 2.00 x " before the
    // name, and the label gets the full width.
    if (option_ticket(135) && article && l.montant == 0 && !commentaire) {
      libelle = "(Offert) " + fixe(l.quantite, 2) + " x " + libelle;
      largeur_ = kLargeurLibelle;
    }
    // An account movement is told in three lines instead of an article label. Its amount is read
    // from character 14 of the label; above 0 the account is credited, otherwise debited.
    if (genre_sur_compte(genre_ligne(l))) {
      largeur_ = kLargeurLibelle;
      const double credit = txt::val(txt::mid(libelle, 14));
      taille(11);
      texte_a(marge_gauche, "**** Gestion des Crédit ****");
      g.y_graphique += 250;
      texte_a(marge_gauche, "La somme de " + montant(credit) + " " + g.devise_libelle + " sera");
      g.y_graphique += 250;
      texte_a(marge_gauche, credit > 0 ? "créditée sur votre compte" : "Débitée de votre compte");
      g.y_graphique += 220;
      // Emptied so that ligne_normale prints no label under the three lines; an amount on the
      // journal line still prints.
      libelle.clear();
    }

    // Position of the two-character mark, counted from 1, or 0 when absent; what follows it is
    // either "|" or an amount.
    const int p = txt::instr(l.marques, "\\&");
    if (option_ticket(89) && p > 0) {
      if (txt::mid(l.marques, p + 2, 1) == "|") {
        // Cancels the 220 added at the end, so the line itself takes no room: from 5000 up to
        // 4780, then back to 5000.
        g.y_graphique -= 220;
      } else {
        texte_a(marge_gauche, txt::left(l.libelle, 20));
        // The amount comes from the marks and not from l.montant. Such a line does not go through
        // ligne_normale, so it is not counted among the articles.
        texte_fin(3800, montant(txt::val(txt::mid(l.marques, p + 2))));
        texte_fin(bord_droit, g.devise_libelle);
      }
    } else {
      ligne_normale(l, libelle, article && !commentaire);
    }

    for (const std::string& d : GES_FACT::segments_texte(balises, "~P~", false)) {
      if (txt::trim(d).empty()) continue;
      // Moves down before printing, because g.y_graphique is still on the article's own line.
      g.y_graphique += 200;
      texte_a(marge_gauche, d);
    }
    g.y_graphique += 220;
  }

  // "(2 x 1.50)" becomes "(1.50 x 2)" when switch 83 is exactly 1.
  static std::string echange_termes(const std::string& detail) {
    const std::string t = txt::trim(detail);
    // A text not wholly enclosed in parentheses comes back unchanged, with its spaces.
    if (m_switchi::lit_switch(83) != 1 || txt::left(t, 1) != "(" || txt::right(t, 1) != ")") return detail;
    const std::string dedans = txt::mid(t, 2, txt::len(t) - 2);
    // In "2 x 1.50" the separator is found at 2: the text from character 5 is "1.50" and the first
    // character is "2", which gives "(1.50 x 2)".
    const int x = txt::instr(dedans, " x ");
    if (x == 0) return detail;
    return "(" + txt::mid(dedans, x + 3) + " x " + txt::left(dedans, x - 1) + ")";
  }

  // Draws label, quantity and amount on one line without moving down for good; the caller does
  // that. `compte` tells whether the line counts as an article.
  void ligne_normale(const enr_journal_ventes& l, const std::string& libelle, bool compte) {
    if (!txt::trim(libelle).empty()) texte_a(marge_gauche, page::coupe_a_largeur(libelle, largeur_));
    // A label given the full width runs over the quantity column, so the quantity is left out
    // then, as it is when it is 0 or 1.
    if (option_ticket(153) && largeur_ != kLargeurLibelle && l.quantite != 0 && l.quantite != 1) {
      taille(7);
      double droite = 3000;
      std::string quantite = "x " + fixe(l.quantite, 2);
      // Lowers the small figures slightly against the label; taken back below so that the amount
      // stays level with the label.
      g.y_graphique += 20;
      if (option_ticket(155)) {
        // With the unit price, that price ends at 3000 and "2.00 x " before it at 2500; without
        // it, "x 2.00" ends at 3000.
        texte_fin(droite, montant(l.prix_unitaire));
        droite = 2500;
        quantite = fixe(l.quantite, 2) + " x ";
      }
      texte_fin(droite, quantite);
      g.y_graphique -= 20;
    }
    // Also restores the size after the account text in 11, so that the next line's label is in 9
    // again.
    taille(9);
    if (l.montant != 0) {
      texte_fin(3800, montant(l.montant));
      texte_fin(bord_droit, option_ticket(154) ? txt::left(l.code, 1) : g.devise_libelle);
    }
    if (compte) {
      // Free articles count in the quantities but not in the billed lines: 3 pieces at no amount
      // and 2 pieces for 5.00 give 5 and 1.
      somme_quantites_ += l.quantite;
      if (l.montant != 0) ++lignes_facturees_;
    }
  }

  void apres_lignes() {
    // Written before the total line is read again, so that the totals work from the record as it
    // now stands. A failure is told by a balloon and the copy goes on.
    if (facture_ && !GES_FACT::ecrit_numero_facture(derniere_)) mod_infobiul::affiche_bulle(" ", "3");
    // The loop left the last article in this global; the blocks that follow need the total line.
    g.ligne_journal = ligne_numero(derniere_);
    complement_ = complement_numero(derniere_);
    // The rest stands in for the article lines when a replacement label is set, with the whole
    // ticket's amount beside it.
    if (detail()) return;
    taille(12);
    g.y_graphique += 100;
    texte_a(marge_gauche, page::coupe_a_largeur(g.libelle_sans_detail, largeur_));
    if (g.ligne_journal.montant != 0) texte_fin(3800, montant(g.ligne_journal.montant));
    texte_fin(bord_droit, g.devise_libelle);
    g.y_graphique += 600;
  }

  // ---- Totals and closing blocks ----

  void totaux() {
    // The blocks share this copy, so they do not depend on the global record staying unchanged
    // while they run.
    const enr_journal_ventes total = g.ligne_journal;
    etapes::etape([&] { total_ticket(total); });
    etapes::etape([] { tva(); });
    etapes::etape([&] { reglements(total); });
    etapes::etape([&] { complements(total); });
    etapes::etape([&] { cle(total); });
    etapes::etape([] { imprime_pied_graphique(); });
    etapes::etape([this] {
      if (option_ticket(161)) code_cle::dessine(derniere_);
    });
  }

  static void total_ticket(const enr_journal_ventes& total) {
    g.y_graphique += 50;
    regle();
    g.y_graphique += 100;
    taille(12);
    texte_fin(2900, g.sans_tva ? "Total : " : "Total TTC : ");
    gras(true);
    texte_fin(3800, montant(total.montant));
    gras(false);
    texte_fin(bord_droit, g.devise_libelle);
    fin_de_bloc(120);
    // The second currency is printed only when this option is 0.
    if (g.option_devise_2 != 0) return;
    taille(8);
    // The whole amount, however many digits it has.
    texte_fin(bord_droit, "**** " + rapport::R(montant(g.montant_travail * g.taux_devise_2), 7) + " " +
                              g.devise_2_libelle + " *****");
    fin_de_bloc(120);
  }

  static void tva() {
    taille(8);
    bool imprime = false;
    // One line for each rate gathered from this copy's lines: base, rate and tax.
    for (const CAISSE::LigneTva& l : CAISSE::lignes_tva()) {
      texte_a(marge_gauche, "HT:");
      texte_fin(1200, montant(l.base));
      texte_a(1400, "(" + fixe(l.taux, 2) + "%)");
      texte_a(2200, g.libelle_taxe + ":");
      texte_fin(3000, montant(l.taxe));
      g.y_graphique += 180;
      imprime = true;
    }
    // Without any rate the block leaves neither rule nor gap.
    if (!imprime) return;
    g.y_graphique += 100;
    regle(marge_gauche, 3000);
    g.y_graphique += 100;
  }

  void reglements(const enr_journal_ventes& total) {
    taille(10);
    // This code on the total line means several payments, whose detail is not in the line itself.
    const bool plusieurs = txt::trim(total.code) == "#M#";
    std::string liste;
    if (!plusieurs) {
      // A single payment is put in the form of the list, code padded to three characters, amount
      // and bar, as in "CB 12.50|", so that one loop prints both cases.
      liste = txt::pad_right(total.code, 3) + montant(total.montant) + "|";
    } else {
      g.ligne_journal = total;
      // The total line is put back in the global before this call, and the list is then taken from
      // g.espece_code. If the call fails the list stays empty.
      if (IMP_LIST::lit_texte_fica()) liste = txt::trim(g.espece_code);
    }
    rapport::pour_chaque_reglement(liste, [](const std::string& code, const std::string& somme) {
      const double v = txt::val(somme);
      // A negative entry is change given back; it keeps its sign in the amount.
      texte_a(marge_gauche, (v >= 0 ? "Règlement - " : "A rendre - ") + code);
      texte_fin(3000, montant(v));
      g.y_graphique += 220;
    });
    const GES_FACT::DeuxNombres especes = GES_FACT::lit_balise(complement_.texte, "~X=RDM~", "");
    // Cash handed over, shown only with a single payment: 50.00 for a total of 42.30 prints 7.70
    // to give back.
    if (especes.present && !plusieurs) {
      texte_a(marge_gauche, "Espèces encaissées");
      texte_fin(3000, montant(especes.premier));
      g.y_graphique += 200;
      texte_a(marge_gauche, "A rendre");
      texte_fin(3000, montant(especes.premier - total.montant));
      g.y_graphique += 200;
    }
    g.y_graphique += 100;
    regle();
    g.y_graphique += 100;
  }

  // A label at X 300 and its value ending at X 3800.
  static void ligne_valeur(const std::string& libelle, const std::string& valeur) {
    texte_a(marge_gauche, libelle);
    texte_fin(3800, valeur);
  }

  void complements(const enr_journal_ventes& total) {
    // In the total line the unit price field holds the ticket's discounts.
    if (total.prix_unitaire != 0) {
      ligne_valeur("Total des remises effectuées : ", montant(total.prix_unitaire));
      texte_fin(bord_droit, g.devise_libelle);
      trace_separateur();
    }
    if (option_ticket(7)) {
      // The operator's number is in the first two characters of the marks, and the name in
      // parameter 209 + number: 3 reads parameter 212.
      const int u = static_cast<int>(txt::val(txt::left(total.marques, 2)));
      texte_a(marge_gauche, "Code : " + txt::zeros(u, 2) + " - " + txt::trim(CAIS_INI::lit_parametre(209 + u)));
      trace_separateur();
    }
    etapes::etape([&] { zones_analytiques(total); });
    comptes();

    const std::string& balises = complement_.texte;
    const GES_FACT::DeuxNombres points = GES_FACT::lit_balise(balises, "~X=PTS~", "/");
    // The first number is the balance before this ticket, the second the points earned: 120 and 15
    // print 15 earned and 135 in total.
    if (option_ticket(49) && points.present) {
      texte_a(marge_gauche, "Points acquis : " + fixe(points.second, 0));
      texte_fin(bord_droit, "Total Points : " + fixe(points.premier + points.second, 0));
      trace_separateur();
    }
    const GES_FACT::DeuxNombres cagnotte = GES_FACT::lit_balise(balises, "~X=CAG~", "|");
    // Here the order is the reverse of the points: the first number is earned on this ticket, the
    // second carried over. 2 and 10 print 10.00, 2.00 and 12.00.
    if (option_ticket(198) && cagnotte.present) {
      taille(9);
      ligne_valeur("Report de votre cagnotte :", fixe(cagnotte.second, 2));
      g.y_graphique += 220;
      ligne_valeur("Montant acquis sur ce ticket :", fixe(cagnotte.premier, 2));
      g.y_graphique += 220;
      ligne_valeur("Nouveau solde de votre cagnotte :", fixe(cagnotte.premier + cagnotte.second, 2));
      trace_separateur();
    }
    // A negative balance is in the customer's favour and prints with its sign turned: -12 gives
    // "Compte créditeur" and 12.00, while 12 gives "Compte débiteur" and -12.00.
    if ((option_ticket(152) || sur_compte_) && compte_client_ != 0) {
      texte_a(marge_gauche, compte_client_ < 0 ? "Compte créditeur :  " : "Compte débiteur :   ");
      gras(true);
      texte_fin(3800, montant(-compte_client_));
      gras(false);
      texte_fin(bord_droit, g.devise_libelle);
      trace_separateur();
    }
  }

  static void zones_analytiques(const enr_journal_ventes& total) {
    const int p = txt::instr(total.marques, "#;");
    // Six characters after the "#;" mark, two for each of the three zones.
    const std::string valeurs = p > 0 ? txt::mid(total.marques, p + 2, 6) : "";
    if (!option_ticket(116) || txt::trim(valeurs).empty()) return;
    if (!Module7::ouvre_boutons_analytiques()) return;
    recfile::File& f = Module7::fichier_boutons_analytiques();
    bool imprime = false;
    for (int z = 0; z < 3; ++z) {
      // Each zone has a span of 120 records, its heading in record 21, 141 or 261. The second flag
      // must be "1" for the zone to print.
      const enr_journal_ventes section = enr_journal_ventes::read(f, 120 * z + 21);
      const std::string& drapeaux = section.detail_reglement;
      if (txt::mid(drapeaux, 2, 1) != "1") continue;
      texte_a(marge_gauche, txt::left(section.libelle, 12));
      texte_a(1500, " : ");
      gras(true);
      const std::string code = txt::mid(valeurs, 2 * z + 1, 2);
      // With "0" as the fourth flag the code itself is printed, otherwise the label of its button:
      // code 03 of the second zone is read from record 120 + 25 + 3 = 148.
      const std::string valeur =
          txt::mid(drapeaux, 4, 1) == "0"
              ? code
              : txt::left(enr_journal_ventes::read(f, 120 * z + 25 + static_cast<long>(txt::val(code))).libelle, 18);
      // Follows the " : " directly, from where the printer's X was left.
      texte_a(page::imprimante().current_x(), valeur);
      gras(false);
      g.y_graphique += 220;
      imprime = true;
    }
    if (!imprime) return;
    g.y_graphique += 100;
    regle();
    g.y_graphique += 100;
  }

  void comptes() const {
    taille(9);
    bool imprime = false;
    auto compte = [&](const std::string& libelle, double valeur) {
      ligne_valeur(libelle, fixe(valeur, 2));
      g.y_graphique += 220;
      imprime = true;
    };
    // Counts every line of the ticket, comments included, whereas the two counts below take only
    // articles drawn by ligne_normale and so stay 0 when a replacement label hides the detail.
    if (option_ticket(156) && nb_lignes_ > 0) compte("Nb de lignes :", nb_lignes_);
    if (option_ticket(137) && somme_quantites_ != 0) compte("Nb d'articles référéncés vendus :", somme_quantites_);
    if (option_ticket(138) && lignes_facturees_ != 0) compte("Nb d'articles référencés facturés :", lignes_facturees_);
    if (!imprime) return;
    g.y_graphique += 100;
    regle();
    g.y_graphique += 100;
  }

  void cle(const enr_journal_ventes& total) const {
    taille(8);
    std::string texte = "Clé d'enregistrement : ";
    // A sub-ticket comes from the provisional journal, so its line number there is left out of the
    // key and a mention of the split is printed instead.
    if (sous_ticket_) {
      texte_fin(3900, "Ticket N° " + txt::zeros(total.num_ticket, 5) + " imprimé en plusieurs sous tickets");
      g.y_graphique += 220;
    } else {
      texte += std::to_string(derniere_) + " - ";
    }
    // The seal is padded to 27 characters; it comes from the complement of the total line.
    texte_a(marge_gauche, texte + txt::pad_right(complement_.sceau, 27));
    fin_de_bloc(120);
  }

  bool facture_;
  bool sous_ticket_;
  long premiere_ = 0;
  long derniere_ = 0;
  int nb_lignes_ = 0;
  double somme_quantites_ = 0;
  int lignes_facturees_ = 0;
  // Balance read from the customer's record by bloc_client; 0 leaves the balance block out.
  double compte_client_ = 0;
  bool sur_compte_ = false;  // a ticket on the customer's account: customer and balance printed
  double largeur_ = kLargeurLibelle;
  // Complement of the total line, loaded by apres_lignes; it holds the tags for cash, points and
  // loyalty balance, and the seal.
  enr_journal_ventes_ext complement_;
};

}  // namespace

void imprime_ticket_graphique() {
  page::rend_courante_imprimante_tickets();
  // The request is noted and removed before anything can fail, so that it does not turn the next
  // ticket into an invoice.
  const bool facture = g.texte_travail == "#SIGFFA#";
  if (facture) g.texte_travail.clear();
  const bool sous_ticket = g.mode_sous_ticket == "#OLS#";
  const bool ouvert = sous_ticket ? CAISSE::ouvre_journal_provisoire() : CAISSE::ouvre_journal();

  TicketGraphique ticket(facture, sous_ticket);
  if (!ouvert) {
    mod_infobiul::affiche_bulle(" ", "3");
  } else if (!ticket.trouve()) {
    GES_FACT::signale_ticket_absent();
  } else {
    // A number of copies of 0 or less still prints one.
    for (int copie = 1; copie <= std::max(1, g.nb_exemplaires); ++copie) {
      // A copy the printer did not send is not counted.
      if (ticket.imprime_exemplaire() && !ticket.compte_impression()) mod_infobiul::affiche_bulle(" ", "3");
    }
  }
  // Cleared on every path, also when the journal did not open or the ticket was absent, so that no
  // part of the request reaches the next document.
  g.libelle_sans_detail.clear();
  g.date_document.clear();
  g.num_ticket_document = 0;
  if (sous_ticket) CAISSE::ouvre_journal();
}

}  // namespace ticketgraf
