// Invoices on a page printer: formats 1 and 5 (A5, drawn frame or background picture), 2 and 3
// (A4, likewise) and 4 (one-third page). Positions are twips from the top left of the printable
// area; texts go through TIROIR::imprime_a_position, which adds the left margin g.valeur_param_87.
// Every copy is one print job on the printer of the role "IMP_FORM_A4" when one is chosen (the
// invoice printer is made current again afterwards); it writes the invoice number at offset 82
// of the ticket's total line (under the journal's lock, seal untouched) and the formatted total
// into the invoice record. A failure drops the job in progress, restores the invoice printer,
// clears the replacement label and shows balloon "3".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct enr_journal_ventes;
struct enr_article;

namespace GES_FACT {

// The three layouts, called by imprime_facture with the invoice record in g.fiche_facture.
void imprime_facture_a4();
void imprime_facture_demi_a4();
void imprime_facture_tiers();

// The blocks the layouts share, on g.ligne_journal, at X given, from g.y_ligne_facture.
// Start of a copy: VAT slots, totals, carried price and quantity at 0, the page not begun,
// g.nb_lignes_journal read again.
void initialise_totaux_facture();
// A zero-amount bracketed line: "(2.50x3)" carries unit price 2.50 and quantity 3 to the next
// line; "(Regl:" prints the credit or deposit payment 300 and 600 below the row, which stays.
void imprime_reglement_credit(int x);
// The note of the article g.article_trouve, one row down per non-blank line; nothing while a
// replacement label is set.
void imprime_note_article(int x);
// The detail zones of the line ("{Cn}=value", closed by "{}}}"), one row down each.
void imprime_details_ligne(int x);
// How the ticket (its total line in g.ligne_journal) was paid, from Y g.compteur_boucle.
void imprime_reglements_facture(int x);

// Per page: the A4 identity block and column heads, the one-third page's fixed part.
void imprime_entete_facture_a4();
void imprime_entete_facture_tiers();
// The criteria rows of a line carrying "#_", one row down each.
void imprime_criteres_ligne(int x);

// Zone `zone` of the customer's address record linked by `lien` (the customer file's free
// zones); set by the program's wiring. Until set, no zone is found.
std::function<std::string(int32_t lien, int zone)>& zone_adresse_client();

// What the three layouts share, for their own files.
namespace page {

// The text at X, Y (the margin added); right-aligned so that it ends at R; centred on C.
void texte(double x, double y, const std::string& t);
void a_droite(double r, double y, const std::string& t);
void centre(double c, double y, const std::string& t);
void police(const std::string& nom, double taille, bool gras = false, bool italique = false);
void taille(double points);
// x written with a format such as "0.00", "0.000", "0" or "00.00".
std::string formate(double x, const std::string& format);
// "" for a text that reads as zero.
std::string sauf_zero(const std::string& t);
// The amount in the amount format, blank when it reads as zero.
std::string montant_page(double x);
// The last n characters of n blanks followed by the text: never cut short.
std::string cadre_droite(const std::string& t, int n);
// The number an invoice shows: its own (offset 278) when set, else the ticket's; the last 6 of
// 10 digits.
std::string numero_imprime();
// The replacement label (g.libelle_sans_detail) is set.
bool remplacement();
// Rate index of the line's kind: its first letter's code minus 65, 0 outside 0 to 19.
int indice_taux(const enr_journal_ventes& l);
// Quantity after "#Q" (else 1) and unit price after "#U" (else the amount) of the line text,
// then the carried values when not 0 (cleared).
void quantite_prix(const enr_journal_ventes& l, double& quantite, double& prix);
// Looks the line's article up (g.article_trouve): when found, its record into `art`, the line's
// quantity and unit price carried to the amounts, and its designation, trimmed, into `libelle`
// unless it is "*". False for a blank reference or an article not found.
bool article_ligne(const enr_journal_ventes& l, enr_article& art, std::string& libelle);
// A line's own reference and label after "#&" in its markers (cut before the first "|"): the
// first 15 characters and those from the 17th. False when the markers hold no "#&".
bool reference_propre(const std::string& marques, std::string& reference, std::string& libelle);
// Each detail zone of a line's details-annex entry d ("{C" + zone + "}=" + value, closed by
// "{}}}"): the zone's name and its value. A text cut before its closing mark is taken whole as
// its last value. False when the annex cannot be opened.
bool pour_chaque_detail(long d, const std::function<void(const std::string& nom, const std::string& valeur)>& f);
// The end lines: records 10 to 13 of the header store tagged "#FINL#", with `f` for each text.
void pour_chaque_ligne_fin(const std::function<void(int numero, const std::string& texte)>& f);
// The end of a printed line: its VAT counted, the row advanced by `avance` (not under a
// replacement label); past `limite`, "Page suivante..." ending at `r` on Y `y`, a new page and
// the page not begun; the carried price and quantity cleared.
void fin_ligne(int avance, long limite, double r, double y);
// The picture fondfact of icc, painted into the rectangle when one is loaded.
void fond_facture(double x, double y, double l, double h);

// The total, formatted, into the invoice record read again (the invoice number goes into the
// ticket's total line through GES_FACT::ecrit_numero_facture).
bool ecrit_total_facture();

// A layout: what a page start, a line and the end of the document print.
class Disposition {
 public:
  virtual ~Disposition() = default;
  virtual int pas() const = 0;
  virtual void debut_page() = 0;
  virtual void ligne() = 0;
  virtual void fin_document() = 0;
};
// The copies of the invoice in that layout.
void imprime_copies(Disposition& d);

}  // namespace page

}  // namespace GES_FACT

namespace X_CAIS_22 {
// The text of one customer data line from its 40-character definition (label, kind "T"/"Z",
// two-digit zone), for the customer in g.fiche_client.
std::string compose_zone_client(const std::string& definition);
}  // namespace X_CAIS_22
