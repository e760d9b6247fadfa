/*
 * Runs an invoice print job from the sales journal and holds the blocks and text helpers that page
 * layouts share. imprime_copies opens the journal, then for each copy imprime_copie finds the
 * ticket and drives the layout: a page start when none is begun, a call per line, then the end of
 * the document, after which the invoice number and total are stored and the job is ended. State
 * passes through g: the current line, the row, the page-begun flag, and a price and quantity
 * carried between lines. A failure stops the remaining copies and drops the open job.
 */
#include "common/documents/facture_page.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/entete_document.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"

namespace GES_FACT {

namespace {

// A failure that ends the invoice job.
struct EchecPage {};

enr_journal_ventes ligne_page(long n) { return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1); }

// The day is compared as well, so a line bearing the same ticket number on another date is passed
// over.
bool du_document(const enr_journal_ventes& l) {
  return l.num_ticket == g.num_ticket_document && txt::left(l.date, 10) == txt::left(g.date_document, 10);
}

void ligne_bloc(int x, const std::string& t) {
  g.y_ligne_facture += g.pas_ligne_facture;
  page::texte(x, g.y_ligne_facture, t);
}

void ligne_reglement(int x, const std::string& t) {
  page::texte(x, g.compteur_boucle, t);
  g.compteur_boucle += g.pas_ligne_facture;
}

// One copy; false when the ticket is not in the journal (nothing printed or written).
bool imprime_copie(page::Disposition& d) {
  initialise_totaux_facture();
  g.pas_ligne_facture = d.pas();
  cherche_debut_ticket();
  long premiere = 0, derniere = 0;
  // This first pass only finds the ticket's first line and its total line, so that nothing is
  // printed before the ticket is known to be whole. Lines of other tickets in between are skipped
  // here and again in the second pass.
  for (long i = std::max(1L, g.ligne_debut_ticket); i <= g.nb_lignes_journal; ++i) {
    const enr_journal_ventes l = ligne_page(i);
    if (!du_document(l)) continue;
    if (premiere == 0) premiere = i;
    if (txt::left(l.type, 1) == "T") {
      derniere = i;
      break;
    }
  }
  if (premiere == 0) return false;
  // A ticket without its total line is not whole: nothing is printed and no line takes the
  // invoice number (a sale line's seal covers that field).
  if (derniere == 0) throw EchecPage{};
  for (long i = premiere; i < derniere; ++i) {
    g.ligne_journal = ligne_page(i);
    if (!du_document(g.ligne_journal)) continue;
    g.ligne_journal_courante = i;
    // g.ligne_journal is set before this because debut_page may read it. page::fin_ligne clears
    // the flag after a page break, so the next page is drawn only once a line or the totals need
    // it.
    if (g.page_facture_commencee == 0) {
      g.page_facture_commencee = -1;
      d.debut_page();
    }
    d.ligne();
  }
  g.ligne_journal = ligne_page(derniere);
  g.ligne_journal_courante = derniere;
  // The totals never land on a bare page: a page broken by the last line is drawn first.
  if (g.page_facture_commencee == 0) {
    g.page_facture_commencee = -1;
    d.debut_page();
  }
  d.fin_document();
  // Both records are written before the job ends, so a copy whose number or total cannot be stored
  // is aborted rather than printed.
  if (!GES_FACT::ecrit_numero_facture(derniere) || !page::ecrit_total_facture()) throw EchecPage{};
  if (!print::current().end_doc()) throw EchecPage{};
  ges_usb::annonce_fichier_pdf(print::current());
  return true;
}

}  // namespace

std::function<std::string(int32_t, int)>& zone_adresse_client() {
  static std::function<std::string(int32_t, int)> f;
  return f;
}

// Runs for each copy, since the lines are read and their VAT counted anew each time; without it a
// second copy would add to the first.
void initialise_totaux_facture() {
  remet_slots_tva();
  g.total_ht_document = 0;
  g.page_facture_commencee = 0;
  g.nb_lignes_journal = CAISSE::nombre_lignes_journal();
  g.montant_travail = 0;
  g.quantite_ligne_suivante = 0;
  g.prix_unitaire_ligne_suivante = 0;
}

void imprime_reglement_credit(int x) {
  const std::string t = txt::ltrim(g.ligne_journal.libelle);
  const int p = txt::instr(t, "x");
  if (p > 0) {
    // For "(2.50x3)" the x is at position 5: reading from character 2 gives 2.50, and from
    // character 6 gives 3.
    g.prix_unitaire_ligne_suivante = txt::val(txt::mid(t, 2));
    g.quantite_ligne_suivante = txt::val(txt::mid(t, p + 1));
  }
  if (txt::starts_with(t, "(Regl:")) {
    page::texte(x, g.y_ligne_facture + 300, "Règlement d'un crédit ou d'un acompte");
    page::texte(x, g.y_ligne_facture + 600, "Pour la somme de : " + page::formate(txt::val(txt::mid(t, 14)), g.format_montant) +
                                                " " + g.devise_libelle);
  }
}

void imprime_note_article(int x) {
  if (g.article_trouve < 0) return;
  const int32_t note = enr_article::read(gesart::fichier_articles(), g.article_trouve + 1L).no_memo_notes;
  if (note <= 0) return;
  if (!bbignote::fichier_notes_articles().is_open() && !bbignote::ouvre_notes_articles()) throw EchecPage{};
  const std::string t = enr_memo_long::read(bbignote::fichier_notes_articles(), note + 1L).texte;
  // Five slices of 40 characters, from 1 to 40 up to 161 to 200; a blank slice takes no row, and
  // text past 200 is not printed.
  for (int k = 0; k < 5; ++k) {
    const std::string l = txt::trim(txt::mid(t, 40 * k + 1, 40));
    if (!l.empty() && !page::remplacement()) ligne_bloc(x, l);
  }
}

void imprime_details_ligne(int x) {
  if (!page::pour_chaque_detail(g.ligne_journal.lien,
                                [x](const std::string& nom, const std::string& valeur) { ligne_bloc(x, nom + " : " + valeur); }))
    throw EchecPage{};
}

void imprime_reglements_facture(int x) {
  const enr_journal_ventes& total = g.ligne_journal;
  const std::string code = txt::pad_right(total.code, 3);
  if (txt::trim(code) != "#M#") {
    if (txt::trim(code) == "CRE" && m_switchi::lit_switch(82) == 1) {
      const std::string libelle = txt::trim(Module1::lit_reglage("CREDLIB"));
      ligne_reglement(x, libelle.empty() ? "Règé par.... " + code : libelle);
    } else {
      ligne_reglement(x, "Réglé par... " + code);
    }
    return;
  }
  if (!IMP_LIST::lit_texte_fica()) throw EchecPage{};
  const std::string liste = txt::trim(g.espece_code);
  if (g.format_facture != 4) {
    rapport::pour_chaque_reglement(liste, [x](const std::string& c, const std::string& somme) {
      ligne_reglement(x, somme + " " + g.devise_libelle + " réglés par " + c);
    });
    return;
  }
  std::string resume = "Régl: ";
  rapport::pour_chaque_reglement(liste, [&resume](const std::string& c, const std::string& somme) {
    resume += c + ":" + somme + " " + g.devise_libelle + " /";
  });
  ligne_reglement(x, resume);
}

namespace page {

void texte(double x, double y, const std::string& t) {
  if (!t.empty()) TIROIR::imprime_a_position(x, y, t);
}

void a_droite(double r, double y, const std::string& t) {
  // The width is measured in the current font, so police or taille must be set before the call.
  if (!t.empty()) texte(r - print::current().text_width(t), y, t);
}

void centre(double c, double y, const std::string& t) {
  if (!t.empty()) texte(c - print::current().text_width(t) / 2, y, t);
}

void police(const std::string& nom, double points, bool gras, bool italique) {
  print::Printer& p = print::current();
  p.set_font_name(nom);
  p.set_font_size(points);
  p.set_font_bold(gras);
  p.set_font_italic(italique);
  p.set_font_underline(false);
}

void taille(double points) { print::current().set_font_size(points); }

std::string formate(double x, const std::string& format) {
  // For "00.00" the point is at 3, giving 2 decimals and at least 2 digits before them: 5.5
  // becomes "05.50". The sign is set aside while zeros are added, so -5.5 becomes "-05.50".
  const int point = txt::instr(format, ".");
  const int decimales = point > 0 ? txt::len(format) - point : 0;
  const int chiffres = point > 0 ? point - 1 : txt::len(format);
  std::string s = money::text(x, decimales);
  const bool negatif = !s.empty() && s[0] == '-';
  if (negatif) s.erase(0, 1);
  const size_t entiers = s.find('.') == std::string::npos ? s.size() : s.find('.');
  if (static_cast<int>(entiers) < chiffres) s.insert(0, static_cast<size_t>(chiffres) - entiers, '0');
  return negatif ? "-" + s : s;
}

// Tests the written text, not the amount: 0.004 in the format "0.00" reads as zero and is left
// blank.
std::string sauf_zero(const std::string& t) { return txt::val(t) == 0 ? "" : t; }

std::string montant_page(double x) { return sauf_zero(formate(x, g.format_montant)); }

std::string cadre_droite(const std::string& t, int n) { return txt::len(t) >= n ? t : txt::pad_left(t, n); }

std::string numero_imprime() {
  const long n = g.fiche_facture.rang_zones_perso != 0 ? g.fiche_facture.rang_zones_perso : g.ligne_journal.num_ticket;
  return txt::right(txt::zeros(n, 10), 6);
}

bool remplacement() { return !txt::trim(g.libelle_sans_detail).empty(); }

int indice_taux(const enr_journal_ventes& l) { return rapport::famille(l.code); }

// The number right after a marker, up to the first character that cannot belong to it: the
// amount zone further along the label is not read into it.
double nombre_apres_marque(const std::string& texte, int position) {
  std::string n;
  for (const char c : txt::mid(texte, position)) {
    // Stops at the next marker: "2#U1.50" gives 2. A sign counts only in first place. The cast
    // keeps isdigit defined for accented characters, which may be negative as char.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || ((c == '-' || c == '+') && n.empty())) n += c;
    else break;
  }
  return txt::val(n);
}

void quantite_prix(const enr_journal_ventes& l, double& quantite, double& prix) {
  const int q = txt::instr(l.libelle, "#Q");
  quantite = q > 0 ? nombre_apres_marque(l.libelle, q + 2) : 1;
  const int u = txt::instr(l.libelle, "#U");
  prix = u > 0 ? nombre_apres_marque(l.libelle, u + 2) : l.montant;
  // Carried values win over the label's, and 0 means none was carried. They are cleared at once,
  // so a second call for the same line would fall back on the label.
  if (g.quantite_ligne_suivante != 0) quantite = g.quantite_ligne_suivante;
  if (g.prix_unitaire_ligne_suivante != 0) prix = g.prix_unitaire_ligne_suivante;
  g.quantite_ligne_suivante = 0;
  g.prix_unitaire_ligne_suivante = 0;
}

bool article_ligne(const enr_journal_ventes& l, enr_article& art, std::string& libelle) {
  // Reset first, so a blank or unknown reference cannot leave the previous line's article in place
  // for the note. On false, art and libelle are untouched.
  g.article_trouve = -1;
  if (txt::trim(l.reference).empty()) return false;
  const int32_t a = GES_ART::cherche_article(txt::pad_right(l.reference, 15));
  if (a < 0) return false;
  art = enr_article::read(gesart::fichier_articles(), a + 1L);
  g.quantite_ligne_suivante = l.quantite;
  g.prix_unitaire_ligne_suivante = l.prix_unitaire;
  const std::string designation = txt::trim(art.designation);
  if (designation != "*") libelle = designation;
  return true;
}

bool reference_propre(const std::string& marques, std::string& reference, std::string& libelle) {
  const int e = txt::instr(marques, "#&");
  if (e == 0) return false;
  std::string propre = txt::mid(marques, e + 2);
  const int barre = txt::instr(propre, "|");
  if (barre > 0) propre = txt::left(propre, barre - 1);
  reference = txt::rtrim(txt::left(propre, 15));
  libelle = txt::rtrim(txt::mid(propre, 17));
  return true;
}

bool pour_chaque_detail(long d, const std::function<void(const std::string&, const std::string&)>& f) {
  if (!mm_ficajo::ouvre_annexe_lignes()) return false;
  std::string t = txt::trim(mm_ficajo::lit_annexe_ligne(d).texte);
  const int fin = txt::instr(t, "{}}}");
  // Keeps the opening brace of the closing mark, because it ends the last value.
  // "{C1}=Red{C2}=Large{}}}" becomes "{C1}=Red{C2}=Large{", and the loop yields Red for zone 1,
  // then Large for zone 2.
  if (fin > 0) t = txt::left(t, fin);
  for (int p = txt::instr(t, "{C"); p > 0; p = txt::instr(t, "{C")) {
    const int zone = static_cast<int>(txt::val(txt::mid(t, p + 2, 1)));
    t = txt::mid(t, p + 5);
    const int q = txt::instr(t, "{");
    const std::string valeur = q > 0 ? txt::left(t, q - 1) : t;
    f(zone >= 1 ? txt::trim(txt::mid(bbignote::lit_edition(zone).texte, 21, 20)) : "", valeur);
    t = q > 0 ? txt::mid(t, q) : "";
  }
  return true;
}

void pour_chaque_ligne_fin(const std::function<void(int, const std::string&)>& f) {
  recfile::File& entete = GESENTE::fichier_entete_document();
  for (int n = 10; n <= 13; ++n) {
    const enr_entete_document e = enr_entete_document::read(entete, n);
    if (txt::starts_with(e.police, "#FINL#")) f(n, txt::trim(e.texte));
  }
}

void fin_ligne(int avance, long limite, double r, double y) {
  // The VAT is counted before any page break, under a replacement label too. After new_page the
  // cleared flag makes imprime_copie call debut_page for whatever prints next, and debut_page must
  // set the row back to the top, since nothing here does.
  cumule_tva_ligne_journal();
  if (!remplacement()) g.y_ligne_facture += avance;
  if (g.y_ligne_facture > limite) {
    a_droite(r, y, "Page suivante...");
    print::current().new_page();
    g.page_facture_commencee = 0;
  }
  // Needed although quantite_prix clears them too: a masked A5 line never calls it, and its values
  // would pass to the next line.
  g.quantite_ligne_suivante = 0;
  g.prix_unitaire_ligne_suivante = 0;
}

void fond_facture(double x, double y, double l, double h) {
  const pic::Picture& fond = ressources().fondfact.picture();
  if (!fond.empty()) print::current().paint_picture(fond, x, y, l, h);
}

bool ecrit_total_facture() {
  recfile::File& factures = CAISSE::fichier_factures_periode();
  // Read again so that only the telephone field, which holds the formatted total here, changes in
  // the stored record.
  enr_fiche f = enr_fiche::read(factures, g.num_facture + 1L);
  f.telephone = formate(g.montant_travail, g.format_montant);
  g.fiche_facture.telephone = f.telephone;
  return f.write(factures, g.num_facture + 1L);
}

void imprime_copies(Disposition& d) {
  const bool redirige = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  bool echec = false;
  try {
    if (!CAISSE::ouvre_journal()) throw EchecPage{};
    GESENTE::ouvre_entete_document();
    // Invoice pages are upright, whatever a list printed before them left.
    print::current().set_orientation(print::Orientation::portrait);
    for (int copie = 1; copie <= std::max(1, g.nb_exemplaires); ++copie) imprime_copie(d);
  } catch (const EchecPage&) {
    // EchecPage does not derive from std::exception, so each needs its own handler. Either one
    // skips the copies left; those already ended are not undone.
    echec = true;
  } catch (const std::exception&) {
    echec = true;
  }
  // Comes before the printer is switched back, because abort_doc must reach the printer whose job
  // is open.
  if (echec) print::current().abort_doc();
  if (redirige) choix_printer::selectionne_imprimante_factures();
  // Cleared on success as well, so the label serves all copies of this invoice and not the next
  // one.
  g.libelle_sans_detail.clear();
  if (echec) mod_infobiul::affiche_bulle(" ", "3");
}

}  // namespace page

}  // namespace GES_FACT

namespace X_CAIS_22 {

std::string compose_zone_client(const std::string& definition) {
  // Padding lets a short definition be cut by position: 1 to 20 for the label, 21 for the kind, 22
  // and 23 for the zone. An unhandled kind, or a "Z" zone without a value, leaves the label alone.
  const std::string d = txt::pad_right(definition, 40);
  std::string r = txt::trim(txt::left(d, 20));
  const std::string genre = txt::mid(d, 21, 1);
  const std::string zone = txt::mid(d, 22, 2);
  if (genre == "T" && zone == "01") {
    r += " " + txt::trim(txt::mid(g.fiche_client.zone_identite, 36, 15));
  } else if (genre == "Z" && g.fiche_client.rang_zones_perso != 0 && GES_FACT::zone_adresse_client()) {
    const std::string valeur = GES_FACT::zone_adresse_client()(g.fiche_client.rang_zones_perso, static_cast<int>(txt::val(zone)));
    if (!valeur.empty()) r += " " + valeur;
  }
  return r;
}

}  // namespace X_CAIS_22
