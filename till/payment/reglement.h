// Payment and ticket validation as the sales screen calls them: the amount display, the
// validation of the ticket, the payment bar and the screen's keyboard. These are the least the
// sales screen needs until the payment step completes them.
#pragma once

namespace reglement {

// Shows g.montant_affiche, written with g.format_montant, on the sales screen's `affiledd`.
void affiche_afficheur();
// Validates the ticket on screen after a payment key. Does nothing yet.
void valide_ticket();
// The normal payment bar: function keys 110 to 113 "Carte", "Chèque" (or "Ticket Resto" with
// switch 3 at 1), "Espèces", "Autres règlem." with their codes "/FCREGCA0/" to "/FCREGCA3/";
// g.codes_touches_reglement "CB :CHQ:ESP:" (or "CB :TIR:ESP:") and g.mode_commande 0.
void affiche_boutons_reglements();

// The sales screen's keyboard. Key down: nothing yet (the function keys come with payment).
void Form_KeyDown(int& key_code, int shift);
// Typed characters: Backspace 12, Enter 10, "*" 15, "," and "." 11, "-" 13, "/" 16, digits,
// "=" 14 go to the entry dispatcher; a letter goes into the entry in upper case when the entry
// starts with "X". Every character is consumed.
void Form_KeyPress(int& key_ascii);

}  // namespace reglement
