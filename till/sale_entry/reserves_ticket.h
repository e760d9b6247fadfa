// What the ticket in progress took from the shared files before it is journalled: the coupons and
// credit notes it marked used, the vouchers and gift cards it spent, the immediate loyalty pot it
// emptied. Each is noted once its line is on the ticket. A ticket journalled or put on hold keeps
// them (garde); a ticket cancelled or dropped without being journalled gives them back
// (rend_reserves_ticket), and a line deleted from the ticket gives back what it had taken.
// Memory is not enough: each is announced in the post's note (note_reserves) before its record
// changes and the note follows what the ticket holds, so that a till stopped mid-ticket puts the
// records right at its next start (reprend_interrompues, reprend_ticket_offert).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"
#include "common/datafiles/note_reserves.h"

namespace reserves_ticket {

using Sorte = note_reserves::Sorte;

struct Reserve {
  Sorte sorte = Sorte::bon_reduction;
  int32_t index = 0;
  std::string code;    // the 13-digit code; "" for the pot
  double montant = 0;  // the amount taken
  std::string ligne;   // the ticket line it made; "" when it makes none (a free product)
  enr_bon avant;       // a voucher or card as it stood before its use
  // The part of the card it changed (a balance, a pot) before and after, as written: a till
  // stopped before the ticket's end sets it back only when the card still shows `etat_apres`.
  std::string etat_avant, etat_apres;
};

// The pot taken at the payment key: characters 21-28 of the card's long zone, written
// "|" + the amount on 8 + "|" from character 20.
inline constexpr sous_champ zone_cagnotte_reglement{20, 10};
double cagnotte_reglement(const enr_fiche& fiche);
std::string texte_cagnotte_reglement(double montant);

// Noted in this post's note of reservations (note_reserves), flushed, before the record is
// changed (under its lock): false when the note cannot be written, the record is then left alone.
// abandonne() takes it out again when the change is not made after all.
bool annonce(const Reserve& r);
void abandonne(const Reserve& r);
// The message for a note that annonce() could not write.
std::string refus_annonce();

void note(Reserve r);
// A pot (`cagnotte` or `cagnotte_reglement`) emptied as `r` says for the ticket line `ligne`: its
// "H3" "Utilisation" event, then noted.
void note_cagnotte(Reserve r, const std::string& ligne);
const std::vector<Reserve>& en_cours();

// The ticket ended journalled: what it took stays taken, and leaves the note.
void garde();

// The ticket put on hold: what it took leaves this post's note for the held ticket's own
// (note_reserves::ecrit_attente), the ticket's again when it is recalled on any post
// (reprend_ticket_rappele), so that cancelled there it gives it back and journalled there it
// keeps it. A ticket without a number keeps it taken (garde).
void tient();
// What tient() is about to move into the held ticket's note, as the held ticket's file carries it
// ("#NOTE#", the count of moves, then each: kind, card or customer, amount); "" when nothing goes.
std::string marque_tenue();
// Ticket `numero` recalled from hold: what it took, noted on this post or in the held ticket's
// note by the post that held it, is the current ticket's again, in this post's note. `marque`, what
// its file said went with it (marque_tenue): a note gone or unreadable then is told, with its
// event, and what it held is named.
void reprend_ticket_rappele(int32_t numero, const std::string& marque = {});

// What a till stopped before a ticket's end left in its note, put right at the first opening of
// the sales screen. A ticket in the sales journal keeps what it took. One not journalled gives
// back its account moves at once (it is paid anew), and everything else unless it is among
// `a_offrir`, the interrupted tickets about to be offered back; each given back only when the
// record still shows what the ticket left there, with its "H3" "Rendu" event, and told when
// another post changed it since. A ticket of `en_attente`, still on hold, keeps its entries; one
// of `sortis`, held then taken from hold since (another post recalled it), keeps what it took.
// What a ticket failed to give back is given back whatever became of it.
void reprend_interrompues(const std::vector<int32_t>& a_offrir, const std::vector<int32_t>& en_attente = {},
                          const std::vector<int32_t>& sortis = {});
// Ticket `numero` offered back with `lignes`: what its lines had taken is the ticket's again (kept
// when it is journalled, given back when it is cancelled or its line deleted); what it took for
// no line left on it is given back as above. A ticket whose recall stopped before it was whole
// on the screen takes back the booking invoicings and dry-cleaning marks its hold carried.
void reprend_ticket_offert(int32_t numero, const std::vector<std::string>& lignes);

// Gives back everything the current ticket took, each under its file's lock and only when the
// file still holds it as this ticket left it (a coupon used, a card spent, the pot as emptied),
// with an "H3" "Rendu" event; what cannot be given back is told. Called where a ticket is
// cancelled or dropped without being journalled.
void rend_reserves_ticket();

// Gives back what the deleted ticket line `ligne` had taken, when it took something.
void rend_ligne(const std::string& ligne);

// Gives `r` back at once (its line was refused), told when it cannot be.
void rend(const Reserve& r);

// Gives back, and forgets, what the current ticket took of kind `sorte`.
void rend_sorte(Sorte sorte);

// The number of lines of the ticket on the sales screen and line i (from 0, "" past the end),
// to know the line a sale made.
int nombre_lignes_ticket();
std::string ligne_ticket(int i);

}  // namespace reserves_ticket
