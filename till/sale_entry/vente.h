// The sale entry as the sales screen calls it: the analysis of the entry buffer, the sale of one
// article into a priced ticket line, the ticket lines on the screen (list and paper image), the
// totals of the ticket, the customer's loyalty check and the quick-key page.
//
// The kinds of codes and articles that later steps handle (vouchers, coupons, the till's own
// barcodes, press, produce, composed articles, services, kitchen orders, admission tickets,
// stock, rentals...) are reached through `relais()` at their fixed steps; until those steps
// land, their relays do nothing. Customer cards, codes and user badges have their own steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vente {

// ---- Entry points of the sales screen ----

// Analyses the code in g.saisie: refusals, ticket opening, "X" references, the barcode length
// threshold g.longueur_code, the key index, a code not found, a free amount.
void analyse_code_saisi();
// Writes the amount lines that are not item lines (free amount, TOTAL separator and total line,
// payment and special amounts) from g.montant_affiche and the line inputs, with the tax of a
// family line; empties its inputs. Leaves g.total_ticket to its callers.
void calcule_totaux();
// Loyalty check of customer g.client_fidelite's card read from the file into a record of its
// own (the "$" look-up), else of the ticket's card in g.fiche_client: the points in Label11 with
// Image3, the gift offer that takes points off the card in the file, and the stamp card with
// switch 27.
void verifie_fidelite();
// Fills the current quick-key page of the sales screen (touches_rapides.h has the panel).
void charge_mt();
// The sale settings that the sales screen's preparation reads: parameter 86, the rental and
// kitchen-order modes, restaurant mode, no ticket discount.
void prepare_vente();

// ---- Selling one article ----

// Sells article g.rang_article (record g.rang_article + 1 of the article files) with
// g.quantite_saisie (0 = 1), then up to four linked articles. Returns when the lines are on the
// ticket, or earlier without a line when a step ends the sale.
void vend_article();

// What one sale carries from step to step; the relays of the later steps read and fill it.
struct VenteEnCours {
  double quantite = 1;           // working quantity (the weight of a weighed article)
  double quantite_tapee = 0;     // g.quantite_saisie at the start of this article
  double prix_standard = 0;      // sale price of the record as read, before any tariff; the
                                 // unit price charged is g.fiche_article.prix_vente, set step by step
  std::string unite;             // characters 201-209 of the extension: the article's kind
  bool cuisine = false;          // the kitchen-order condition held for this article
  std::string marque_cuisine;    // " #X " once a kitchen block was written
  std::string texte_pesee;       // scale text of a weighed article, "" otherwise
  std::string texte_services;    // "#é" + work order, "" when none
  std::string texte_depot;       // deposit text of a dry-cleaning item, "" when none
  long fin_abonnement = 0;       // subscription asked: day number of its last day, 0 when none
  double montant_abonnement = 0; // ... and the unit price shown to the cashier
  std::string reponses_criteres; // "   {{{" ... "{}}}", "" when none
  int nb_lies = 0;               // linked articles sold after the typed one
  // The ticket discount of this line as printed with switch 77: amount, rate, discount; "" when none.
  std::string texte_remise_montant, texte_remise_taux, texte_remise_soit;
};

// ---- Ticket lines on the sales screen ----

// Appends a line: a new item of `ticket`, then on the paper image each "~A~" text, the line's
// first 31 characters and each "~P~" text; hands the line to relais().journal_coupure. Its
// failure is thrown once the line shows, the first time for a ticket until the journal takes a
// line again: the next refusals of that outage are silent.
void ajoute_ligne_ticket_1_2(const std::string& ligne);
// The first 31 characters of the text, padded to 31, as the paper image's new last line;
// the same 31 characters go to relais().second_ecran while g.second_ecran_actif is -1.
void ajoute_ticket22(const std::string& texte);

// ---- Customers and user badges at the till ----

// Attaches customer n to the ticket: its card into g.fiche_client, g.rang_client_ticket, its
// discount and name, then relais().valide_le_client. Nothing for a number outside the file.
void attache_client(int32_t n);
// The steps of the analysis for them (the default relays): key-index kinds -99, 1 and 6, "<" +
// a customer code, a card code "887000" and a user badge "889000".
bool carte_ou_badge(int32_t type);
bool code_client();
bool carte_client();
bool badge_utilisateur();

// ---- Relays to the neighbours and to the later steps ----

// Steps of the analysis answer true when they took the entry (the analysis ends). Steps of the
// sale that may end it answer false to end it; the others answer true.
struct Relais {
  using Etape = std::function<bool()>;
  using EtapeVente = std::function<bool(VenteEnCours&)>;

  // Neighbours (their least until their owners provide them).
  std::function<void()> ouvre_ticket;         // formcais1::ouvre_ticket
  std::function<void()> valide_le_client;     // attaches g.rang_client_ticket
  std::function<void()> valide_vente_depot;   // sells consignment item g.rang_depot
  std::function<void()> annul_remise_auto;    // cancels the automatic discount
  std::function<void()> affiche_remise;       // discount label and g.coef_remise
  std::function<void()> bip;                  // the till's beep
  // What a line does besides the list and the paper image: the power-cut journal (under
  // the number "00000", kind "L", unless suspended) and the customer's second screen.
  std::function<void(const std::string& ligne)> journal_coupure;
  std::function<void(const std::string& ligne31)> second_ecran;

  // Code analysis, in its order of tests.
  Etape etiquette_rayon;                      // may rewrite g.saisie; the analysis goes on
  Etape ticket_attente;
  Etape carte_passe;
  std::function<bool(int32_t type)> cle_carte_ou_badge;  // key-index kinds 1, 6 and -99
  Etape code_client;                          // "<" + customer code
  Etape carte_client;                         // "887000..."
  // "889000...": a badge is a credential; its step takes it only through the keyed check of
  // the user number (characters 7 to 10), and no step writes its code into a line, log or message.
  Etape badge_utilisateur;
  Etape commande;
  Etape ticket;
  Etape bon_ou_carte;                         // 13 characters "99...", switch 23 off
  Etape action_carte;                         // pending card action left by the voucher step
  Etape depot_vente;                          // "XDP" + item number
  Etape code_special;                         // the special-barcode table (Cb_speciaux)
  std::function<void()> ajoute_legumes;       // sells the weighed goods of the table entry in g.texte_travail
  Etape presse;
  Etape coupon;
  Etape avoir;
  std::function<void()> article_compose;      // family "XX"
  std::function<void()> menu_libre;           // free menu ("#MENU#" in the extension zone)

  // Selling one article: questions that may end the sale, all asked before any write.
  EtapeVente prestation;                      // unit "Prestat."
  EtapeVente abonnement;                      // unit "Abonnem." with switch 192: the questions
  EtapeVente pesee;                           // weighed article, outside order mode
  EtapeVente choix_stock;                     // stock by location, outside order mode
  EtapeVente tarifs;                          // after the article's own rows (tarifs_article)
  EtapeVente location;                        // unit "location" in rental mode
  EtapeVente detail;                          // unit "Détail"
  EtapeVente nom_article;                     // designation beginning "*"
  EtapeVente prix_et_remise;                  // price typed, free product, ticket discount
                                              // (default: prix_et_remise_par_defaut)
  // ... then the writes, once the sale is sure to give its line.
  EtapeVente enregistre_abonnement;
  EtapeVente blocs_cuisine;
  EtapeVente billets;                         // admission tickets, switch 47, outside order mode
  EtapeVente mise_a_jour_stock;               // outside order mode
  // The line's extras and what follows it.
  EtapeVente criteres;                        // questions whose answers go into the line
  EtapeVente depot_pressing;                  // deposit number, tags, information line
  EtapeVente textes_imprimes;                 // switch 87 criteria (switch 77: textes_remise after it)
  EtapeVente lignes_stock;                    // switch 124: one line per stock part
  EtapeVente style_ligne;                     // restaurant style of the last article
  EtapeVente options_choix;                   // unit "Choix" outside kitchen-order mode
};
// The free product ("Produit GRATUIT" shown) and the ticket discount on the unit price of
// g.fiche_article: discount tag, g.total_remises and the three discount texts of `v`.
bool prix_et_remise_par_defaut(VenteEnCours& v);
// The relays in use; tests and later steps put their own in place.
Relais& relais();
// The relays as this step leaves them (the least of the neighbours, nothing for later steps).
Relais relais_par_defaut();

// ---- The post's kitchen order file "ppvvco99.txt" ----

// Its lines as stored (single-byte), without their line ends; none when the file is missing or
// unreadable.
std::vector<std::string> lignes_fichier_cuisine();
// The file rewritten whole with `lignes` (as stored, each ended by CR LF): written under a
// temporary name and forced to disk, then renamed over it, so that a cut leaves the former file
// or the new one, never a part. False with sys::error() telling why.
bool reecrit_fichier_cuisine(const std::vector<std::string>& lignes);

}  // namespace vente
