// Unit ticket: the ticket being rung up at the till, one for the whole program. It holds the
// ticket's number and the caption its header shows, its lines in the sale-line format, the work
// list a held ticket, an order or a table is read back into, the attached customer, the table,
// the payments chosen and the ticket's state. Every change tells the subscribers (the sales
// screen draws its list, its header and its markers from here); nothing is read back from a
// screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ticket {

enum class Etat {
  ferme,          // no ticket open: the next line opens one
  ouvert,         // lines are being rung up
  en_attente,     // put on hold (held file, table or seller), no longer on the till
  en_validation,  // being written to the journal
  echoue,         // the validation failed: the ticket stays on screen, payable
};

// What changed, for the subscribers that draw only part of the ticket.
enum class Changement {
  legende,
  lignes,
  rappel,
  client,
  table,
  reglements,
  etat,
  // What the screen shows beside the lines: the amounts and each mark.
  montants,
  facture,
  attente,
  gratuit,
  carte,
  remise,
  papier,
};

struct Reglement {
  std::string code;  // payment code ("ESP", "CRE"...)
  double montant = 0;
};

class Courant {
 public:
  // --- Number and header caption ---
  // The number of the ticket (0 when it has none yet).
  int32_t numero() const { return numero_; }
  // The caption of the ticket's header, exactly as the screen shows it.
  const std::string& legende() const { return legende_; }
  // The date alone "dd-mm-yyyy": no ticket numbered yet.
  void montre_date(std::string_view date);
  // "dd-mm-yyyy - N° : 00042": ticket `numero` of `date`.
  void numerote(std::string_view date, int32_t numero);
  // A ticket of `date` that takes its number at its first use: its caption carries 00000 (so no
  // reader takes the number for its own) and the screen shows `prevu`, the number it should get,
  // until it is numbered.
  void prevoit(std::string_view date, int32_t prevu);
  // The caption as the screen shows it: legende(), with the number foreseen while there is none.
  std::string legende_affichee() const;
  // The number that caption shows: the ticket's own, or the one foreseen while it has none.
  int32_t numero_affiche() const { return numero_ != 0 ? numero_ : std::max<int32_t>(prevu_, 0); }
  // The order-entry caption: "Saisie de Commande" padded to 39 characters, then `compteur`.
  void saisie_commande(long compteur);
  // A caption kept with a held ticket, an order or a table, brought back as it was; its number is
  // the one its characters 19-23 carry.
  void reprend_legende(std::string_view legende);
  // The number changed, the caption's other characters kept: its first 18 characters (padded),
  // the number in 5 digits, then what followed character 23.
  void renumerote(int32_t numero);
  // The date of the caption: its first 10 characters.
  std::string date() const;
  // The number as the caption carries it: characters 19-23 ("00042"), for the card texts.
  std::string numero_texte() const;
  // The order counter of an order-entry caption: the value of its characters from 40 on.
  long compteur_commande() const;

  // --- Lines, in the sale-line format ---
  const std::vector<std::string>& lignes() const { return lignes_; }
  int nombre_lignes() const { return static_cast<int>(lignes_.size()); }
  // Line `i` (from 0), "" past the end.
  std::string ligne(int i) const;
  void ajoute_ligne(std::string_view texte);
  // Line `i` replaced or removed; an index past the end throws std::out_of_range.
  void remplace_ligne(int i, std::string_view texte);
  void retire_ligne(int i);
  void vide_lignes();
  void remplace_lignes(std::vector<std::string> lignes);

  // --- The work list a recalled ticket, order or table is read into ---
  const std::vector<std::string>& rappel() const { return rappel_; }
  void ajoute_rappel(std::string_view texte);
  void vide_rappel();
  void remplace_rappel(std::vector<std::string> lignes);

  // --- Customer, table, payments, state ---
  // The attached customer: its index (record index + 1 of the customer file; 0 = none), its name.
  // Both live in the till's globals (g.rang_client_ticket, g.nom_client_ticket), read and written
  // here in place, so that no copy can lag behind the one the journal and the documents read.
  int32_t rang_client() const;
  const std::string& nom_client() const;
  void attache_client(int32_t rang, std::string_view nom);
  // The customer's index alone, its name left as it is.
  void attache_client(int32_t rang);
  // The restaurant table ("#N" then its number), "" when none: g.table_courante, in place.
  const std::string& table() const;
  void choisit_table(std::string_view table);
  const std::vector<Reglement>& reglements() const { return reglements_; }
  void ajoute_reglement(std::string_view code, double montant);
  void vide_reglements();
  Etat etat() const { return etat_; }
  void passe(Etat etat);
  // The check of every opening of a ticket, whatever opens it (a code, a quick key, a credit
  // settlement, a recall, an order, a dry-cleaning deposit, a booking, a quote): on a day the Z of
  // any post has closed (read from the data folder) the opening is refused, refus_ouverture() tells
  // the cashier and false is returned. An opener with work to do before the ticket opens (a file
  // to take, a screen to show) asks it first.
  bool peut_ouvrir();
  // peut_ouvrir(), then the ticket is open; false when refused, nothing changed.
  bool ouvre();

  // --- Amounts and marks, as the screen shows them ---
  // Each amount written with the amount format: the ticket's total (`ppu2`), the amount on
  // display, its value in the second currency and the big display's text.
  struct Montants {
    std::string total, affiche, devise, grand;
  };
  // The texts of these amounts, each with the amount format g.format_montant.
  static Montants montants_de(double total, double affiche, double devise);
  const Montants& montants() const { return montants_; }
  void montre_montants(Montants montants);
  // The total as a number, 0 while none is shown: the sum due.
  double total() const;
  // The mark "FACTURE": the ticket asks for its invoice.
  bool facture() const { return facture_; }
  void demande_facture(bool oui);
  // The mark "ATTENTE": a ticket waits in the recall list.
  bool attente() const { return attente_; }
  void signale_attente(bool oui);
  // The mark "Produit GRATUIT": the next article is sold free.
  bool gratuit() const { return gratuit_; }
  void marque_gratuit(bool oui);
  // The "FIDELITE" sign of a full stamp card and the text of its rate or value (kept when the sign
  // goes).
  bool carte_pleine() const { return carte_pleine_; }
  const std::string& texte_carte() const { return texte_carte_; }
  void marque_carte(bool pleine, std::string_view texte);
  void retire_carte();
  // The customer's discount mark ("Remise:10%"), "" when none.
  const std::string& remise() const { return remise_; }
  void marque_remise(std::string_view texte);

  // --- The paper image: the receipt's last lines as the screen shows them ---
  // Its text, each line ended by CR LF, and how many lines it came up since it was set.
  const std::string& papier() const { return papier_; }
  int montee_papier() const { return montee_papier_; }
  // Set whole: emptied, or put back as it was kept with its rise.
  void pose_papier(std::string_view texte, int montee = 0);
  // `texte`, the image with one more line, comes up one line.
  void avance_papier(std::string_view texte);

  // --- Notification ---
  using Abonne = std::function<void(Changement)>;
  // Calls `abonne` after each change; the answer unsubscribes.
  int abonne(Abonne abonne);
  void desabonne(int jeton);

 private:
  void signale(Changement c);
  // Once the ticket is closed and its list empty, its amounts read 0: no old subtotal stays over
  // an empty ticket, whatever ended it (a sale, a deposit recorded or cancelled, a reload).
  void solde_si_vide();

  int32_t numero_ = 0;
  int32_t prevu_ = 0;
  std::string legende_;
  std::vector<std::string> lignes_;
  std::vector<std::string> rappel_;
  std::vector<Reglement> reglements_;
  Etat etat_ = Etat::ferme;
  Montants montants_;
  bool facture_ = false, attente_ = false, gratuit_ = false, carte_pleine_ = false;
  std::string texte_carte_, remise_;
  std::string papier_;
  int montee_papier_ = 0;
  struct Inscrit {
    int jeton;
    Abonne appel;
  };
  std::vector<Inscrit> abonnes_;
  int prochain_jeton_ = 1;
};

// The till's ticket.
Courant& courant();

// Tells the cashier why a ticket may not open (g.jour_cloture is -1); the sales screen sets it,
// nothing is shown while it is empty.
std::function<void(const std::string&)>& refus_ouverture();

// The 9-character large amount: two decimals whatever the amount format ("0.000" shows the
// amount times 10, "0" the amount divided by 100), right-aligned, the rightmost 9 kept.
std::string texte_grand_montant(double montant, const std::string& format);

// "dd-mm-yyyy - N° : 00042": the header caption of ticket `numero` of `date`; characters 19-23
// are the number.
std::string legende_numero(std::string_view date, int32_t numero);

}  // namespace ticket
