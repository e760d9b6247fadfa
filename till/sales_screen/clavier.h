// The sales screen's keyboard: the function keys with their modifiers, the typed characters,
// the sale by family key and the two mouse shortcuts of the entry labels.
#pragma once

namespace reglement {

// Key down: the function keys F1 to F12 alone, with Ctrl or with Alt (Shift alone counts as
// none), End (the ticket total on the display), Ctrl+S, Ctrl+T and Alt with the letters A to T.
// A key it handles is consumed (set to 0).
void Form_KeyDown(int& key_code, int shift);
// Typed characters: Backspace 12, Enter 10, "*" 15, "," and "." 11, "-" 13, "/" 16, digits,
// "=" 14 go to the entry dispatcher; Escape leaves the till while parameter 39 is 0; a letter
// sells on its family (vend_article_liste) unless the entry starts with "X", which takes it in
// upper case; "x", "$" and "<" are appended. Every character is consumed.
void Form_KeyPress(int& key_ascii);
// The family key of index 0 to 19 (A to T): with an empty entry the article list at that
// letter, its article sold; otherwise the typed amount (times the typed quantity) sold as a
// free line of the family, asked first when above g.seuil_montant_ligne. Other indexes do
// nothing.
void vend_article_liste(int index);
// Click on the quantity label: its clearing, once confirmed.
void contro11_Click();
// Relays of the function keys: the agenda link and the print without payment.
void lance_agenda();
void relais_impression_sans_reglement();

}  // namespace reglement
