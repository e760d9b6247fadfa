/*
 * Stores service orders in one file of fixed-size records and prints them as slips. Record 1 holds
 * the last order number, records from 2 on hold the printed lines, and order n stands at
 * premier_bon + n, number -1 meaning the trial record. All calls share the handle from fichier():
 * ouvre_fichier_prestations must run before any reading or printing, and only ecrit_bon opens the
 * file itself. Each write takes the file's lock for its read and rewrite. zone_tete changes
 * meaning with the record: a counter, a font size or a customer code.
 */
#include "till/services/prestata.h"

#include <algorithm>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/keypads/calculatrice.h"
#include "common/printers/choix_printer.h"
#include "common/session/registre_parametres.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "till/graphic_printing/ticketgraf.h"
#include "till/ticket/ecran_vente.h"

namespace prestata {

namespace {

// The record's end: 20 zero bytes then CR LF (built in place: GCC 12 warns falsely on the sum).
std::string fin_prestata() {
  std::string fin(22, '\0');
  fin[20] = '\r';
  fin[21] = '\n';
  return fin;
}

// A blank record's head is "0", so a new file's counter starts at 0 and the first order gets
// number 1.
enr_prestation vierge_prestata() {
  enr_prestation e;
  e.zone_tete = "0";
  e.zone_fin = fin_prestata();
  return e;
}

// Records from..to written blank, then the printed lines' defaults.
bool prepare_prestata(recfile::File& f, int de) {
  // With de = 2 the header in record 1, and so the order counter, is kept. Orders are not touched
  // either, as the first one stands at premier_bon + 1.
  const enr_prestation vierge = vierge_prestata();
  for (int n = de; n <= premier_bon; ++n)
    if (!vierge.write(f, n)) return false;
  // In the printed lines zone_tete is the font size: 16 for the title in record 2, 12 for records
  // 3 to 6. These writes must follow the blanking loop, which would erase them.
  enr_prestation titre = vierge;
  titre.zone_tete = "16";
  titre.zone_texte = "Nom de la Prestation";
  if (!titre.write(f, 2)) return false;
  enr_prestation ligne = vierge;
  ligne.zone_tete = "12";
  for (int n = 3; n <= 6; ++n)
    if (!ligne.write(f, n)) return false;
  return true;
}

std::string erreur_fichier_prestata(const recfile::File& f) {
  return "Le fichier des bons de prestation n'a pas pu être écrit : " + f.error();
}

// Splits at the first "~": the text before it, and the rest after it.
bool coupe_tilde(const std::string& texte, std::string& avant, std::string& reste) {
  const int p = txt::instr(texte, "~");
  if (p == 0) return false;
  // Callers pass the same string as texte and reste, so avant must be taken before reste is
  // assigned. "R1~Pose~Note" gives "R1" and "Pose~Note"; without a "~" nothing is changed.
  avant = txt::left(texte, p - 1);
  reste = txt::mid(texte, p + 1);
  return true;
}

}  // namespace

recfile::File& fichier() {
  static recfile::File f;
  return f;
}

bool ouvre_fichier_prestations(std::string& erreur) {
  recfile::File& f = fichier();
  // Closing first lets this be called again on the shared handle.
  f.close();
  if (!f.open(fichier_donnees(nom_fichier_prestations), enr_prestation::size)) {
    erreur = "Le fichier des bons de prestation n'a pas pu être ouvert : " + f.error();
    return false;
  }
  // The lock is held before the size is looked at, so that two tills cannot both lay out a new
  // file.
  auto verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des bons de prestation est occupé par un autre poste, réessayez.";
    return false;
  }
  const long taille = f.size_bytes();
  bool ok = true;
  // A file this short is laid out whole, header included.
  if (taille <= 500) {
    ok = prepare_prestata(f, 1);
  } else if (f.count() >= 2 && f.read(2).front() == '\0') {
    // Orders written before the printed lines were ever set up: their header and orders stay.
    ok = prepare_prestata(f, 2);
  }
  if (!ok) erreur = erreur_fichier_prestata(f);
  return ok;
}

// Writes an order: numero 0 creates one under the next number, -1 writes the trial record, and any
// other number rewrites that order. Returns the number used, or nothing with a message in erreur.
std::optional<int32_t> ecrit_bon(int32_t numero, const Bon& bon, std::string& erreur) {
  recfile::File& f = fichier();
  if (!f.is_open() && !ouvre_fichier_prestations(erreur)) return std::nullopt;
  auto verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des bons de prestation est occupé par un autre poste, réessayez.";
    return std::nullopt;
  }
  if (numero == 0) {
    enr_prestation tete = enr_prestation::read(f, 1);
    // The counter is read and raised under the lock, so two tills cannot draw the same number. A
    // header of "41" gives order 42, and "42" is written back.
    numero = static_cast<int32_t>(txt::val(tete.zone_tete)) + 1;
    tete.zone_tete = std::to_string(numero);
    if (tete.zone_fin.find_first_not_of('\0') == std::string::npos) tete.zone_fin = fin_prestata();
    enr_prestation neuf = vierge_prestata();
    // The ticket number is set only at creation; later rewrites read the record first and so keep
    // it.
    neuf.numero_ticket = ecran_vente::numero_ticket();
    // The header goes first and the order is written only if that succeeded: a failure between the
    // two leaves a gap in the numbers, not a number given twice.
    if (!tete.write(f, 1) || !neuf.write(f, premier_bon + numero)) {
      erreur = erreur_fichier_prestata(f);
      return std::nullopt;
    }
  }
  const long n = numero == -1 ? enregistrement_essai : premier_bon + numero;
  // Read back even when just created, so that new and existing orders share the same path and
  // fields not set below are kept.
  enr_prestation e = enr_prestation::read(f, n);
  if (e.zone_fin.find_first_not_of('\0') == std::string::npos) e.zone_fin = fin_prestata();
  // The first two "~" are the separators, so the description may contain others. Being last, it is
  // what the cut at 938 characters shortens first.
  e.zone_texte = txt::left(txt::trim(bon.reference) + "~" + txt::trim(bon.designation) + "~" + bon.description, 938);
  e.zone_tete = bon.client;
  // Fixed positions that lit_bon and the printout rely on: seller at 1, first date at 4, due date
  // at 15, amount from 26 up to the bar, as in "03:dd/mm/yyyy:dd/mm/yyyy:45.50|".
  e.zone_details = txt::zeros(bon.vendeur, 2) + ":" + txt::pad_right(txt::left(bon.date_enregistrement, 10), 10) + ":" +
                   txt::pad_right(txt::left(bon.date_echeance, 10), 10) + ":" + bon.montant + "|";
  if (!e.write(f, n)) {
    erreur = erreur_fichier_prestata(f);
    return std::nullopt;
  }
  return numero;
}

// Reads an order over a copy of avant. The reference and the designation keep avant's values when
// their "~" is missing; the other fields read here are replaced.
Bon lit_bon(int32_t numero, const Bon& avant) {
  Bon b = avant;
  recfile::File& f = fichier();
  const enr_prestation e = enr_prestation::read(f, numero == -1 ? enregistrement_essai : premier_bon + numero);
  std::string reste = txt::rtrim(e.zone_texte);
  std::string partie;
  if (coupe_tilde(reste, partie, reste)) b.reference = partie;
  if (coupe_tilde(reste, partie, reste)) b.designation = partie;
  b.description = txt::trim(reste);
  b.vendeur = static_cast<int>(txt::val(txt::left(e.zone_details, 2)));
  b.date_enregistrement = txt::mid(e.zone_details, 4, 10);
  b.date_echeance = txt::mid(e.zone_details, 15, 10);
  const std::string montant = txt::mid(e.zone_details, 26);
  const int barre = txt::instr(montant, "|");
  // The bar marks the end of the amount; a record without one gives the whole remainder, less its
  // trailing blanks.
  b.montant = barre > 0 ? txt::left(montant, barre - 1) : txt::rtrim(montant);
  b.client = txt::trim(e.zone_tete);
  b.numero_ticket = e.numero_ticket;
  return b;
}

Ligne lit_ligne(int i) {
  const enr_prestation e = enr_prestation::read(fichier(), 2 + i);
  return {txt::trim(txt::left(e.zone_texte, 50)), static_cast<int>(txt::val(e.zone_tete))};
}

bool ecrit_ligne(int i, const Ligne& l) {
  recfile::File& f = fichier();
  auto verrou = f.lock();
  if (!verrou.owns()) return false;
  enr_prestation e = enr_prestation::read(f, 2 + i);
  // The text is padded to 50 so that a shorter one fully covers the old one, and characters 51 to
  // 938 of the record are put back as they were.
  e.zone_texte = txt::pad_right(txt::left(txt::trim(l.texte), 50), 50) + txt::mid(txt::pad_right(e.zone_texte, 938), 51);
  e.zone_tete = std::to_string(l.taille);
  if (e.zone_fin.find_first_not_of('\0') == std::string::npos) e.zone_fin = fin_prestata();
  return e.write(f, 2 + i);
}

std::string lit_texte(int k) {
  return txt::trim(txt::left(enr_prestation::read(fichier(), premier_texte + k).zone_texte, 150));
}

bool ecrit_texte(int k, const std::string& texte) {
  recfile::File& f = fichier();
  auto verrou = f.lock();
  if (!verrou.owns()) return false;
  enr_prestation e = enr_prestation::read(f, premier_texte + k);
  // Same method as ecrit_ligne with 150 characters: the rest of the text zone is kept.
  e.zone_texte = txt::pad_right(txt::left(texte, 150), 150) + txt::mid(txt::pad_right(e.zone_texte, 938), 151);
  if (e.zone_fin.find_first_not_of('\0') == std::string::npos) e.zone_fin = fin_prestata();
  return e.write(f, premier_texte + k);
}

// ---- Printout

namespace {

constexpr double kGaucheBordereau = 100;
constexpr double kDroiteBordereau = 3900;
constexpr double kCentreBordereau = 2000;
constexpr double kLargeurBordereau = 4000;
// From the left margin at 100, a line of 3800 ends at 3900, the right edge used by a_droite.
constexpr double kLimiteLigneBordereau = 3800;

// Drawing helpers for one slip. y is the running position; only lignes and paragraphe move it, and
// the others draw at the height they are given.
struct Page {
  print::Printer& p;
  double y = 0;

  void taille(double points) { p.set_font_size(points > 0 ? points : 11); }
  void ecrit(double x, double haut, const std::string& texte) {
    p.set_current_x(x);
    p.set_current_y(haut);
    p.print(texte, false);
  }
  // Width is measured in the current font, so the size must be set before this or centre is
  // called.
  void a_droite(double haut, const std::string& texte) { ecrit(kDroiteBordereau - p.text_width(texte), haut, texte); }
  void centre(double haut, const std::string& texte) { ecrit(kCentreBordereau - p.text_width(texte) / 2, haut, texte); }
  void trait(double haut) { p.line(0, haut, kLargeurBordereau, haut); }
  void cadre(double haut, double bas) { p.box(0, haut, kLargeurBordereau, bas, 0, false); }

  // Lines of records a to b, centred, each in its size; an empty one takes no room. The size of
  // the last one printed, or 0 when none was.
  double lignes(int a, int b) {
    double derniere = 0;
    for (int i = a; i <= b; ++i) {
      const Ligne l = lit_ligne(i);
      if (l.texte.empty()) continue;
      taille(l.taille);
      centre(y, l.texte);
      y += p.text_height(l.texte);
      derniere = l.taille > 0 ? l.taille : 11;
    }
    return derniere;
  }

  // One paragraph wrapped at the width limit, word by word (each word keeps its blank).
  void paragraphe(std::string texte) {
    // The added blank guarantees that find meets one after the last word, so blanc is always a
    // valid position.
    texte += ' ';
    std::string ligne;
    size_t i = 0;
    // Stops once only blanks remain. An empty paragraph therefore prints nothing and takes no
    // height.
    while (!txt::trim(texte.substr(i)).empty()) {
      const size_t blanc = texte.find(' ', i);
      const std::string mot = texte.substr(i, blanc - i + 1);
      i = blanc + 1;
      if (ligne.empty() || p.text_width(ligne + mot) < kLimiteLigneBordereau) {
        // A word wider than the limit starts its own line, without an empty one before it.
        ligne += mot;
      } else {
        ecrit(kGaucheBordereau, y, ligne);
        y += p.text_height(ligne);
        ligne = mot;
      }
    }
    if (!txt::trim(ligne).empty()) {
      ecrit(kGaucheBordereau, y, ligne);
      y += p.text_height(ligne);
    }
  }
};

// Character `position` of the print options is "1".
bool option_prestata(const std::string& options, int position) { return txt::mid(options, position, 1) == "1"; }

// Prints one copy from the top down. Characters 2, 3 and 4 of options switch on the amount, the
// signature space and the seller.
bool imprime_copie(int32_t n, const std::string& options) {
  print::Printer& p = print::current();
  g.garde_imprimante = -1;
  ticketgraf::imprime_entete_graphique();
  Page page{p};
  // Below the header's last line (the header keeps its running position in g.y_graphique).
  page.y = std::max(p.current_y(), static_cast<double>(g.y_graphique)) + 280;
  const long enregistrement = n == -1 ? enregistrement_essai : premier_bon + n;
  enr_prestation e = enr_prestation::read(fichier(), enregistrement);
  page.taille(11);
  page.ecrit(kGaucheBordereau, page.y, "N° Bordereau : " + std::to_string(n));
  const std::string le = "le : " + txt::mid(e.zone_details, 4, 10);
  page.a_droite(page.y, le);
  page.y += p.text_height(le);
  page.ecrit(kGaucheBordereau, page.y, "Date d'échéance :");
  const std::string echeance = "le : " + txt::mid(e.zone_details, 15, 10);
  page.a_droite(page.y, echeance);
  page.y += p.text_height(echeance);

  page.taille(lit_ligne(0).taille);
  page.cadre(page.y, page.y + p.text_height("X"));
  page.lignes(0, 2);

  page.taille(12);
  const int32_t client = static_cast<int32_t>(txt::val(e.zone_tete));
  // Code 0 means no customer, and the whole block is left out.
  if (client != 0) {
    page.trait(page.y);
    const enr_fiche fiche = GES_CLI::lit_fiche_client(client);
    const std::string nom = txt::trim(fiche.nom);
    page.ecrit(kGaucheBordereau, page.y + 50, nom);
    const double h = p.text_height(nom);
    page.y += 50 + h;
    for (const std::string& a : {fiche.adresse_1, fiche.adresse_2, fiche.adresse_3}) {
      if (txt::trim(a).empty()) continue;
      page.ecrit(kGaucheBordereau, page.y, txt::trim(a));
      page.y += h;
    }
    if (!txt::trim(fiche.telephone).empty()) {
      page.ecrit(kGaucheBordereau, page.y + 120, "Téléphone : " + txt::trim(fiche.telephone));
      page.y += h;
    }
    page.y += 150;
  }
  page.cadre(page.y, page.y + 300);
  page.taille(10);
  // The designation between the first two "~", the description after the second.
  std::string designation, description = txt::rtrim(e.zone_texte), reference;
  // If either "~" is missing there is no designation, and whatever is left unsplit prints as the
  // description.
  if (!coupe_tilde(description, reference, description) || !coupe_tilde(description, designation, description))
    designation.clear();
  page.centre(page.y, designation);
  // Trailing line ends are removed and exactly one is put back: the loop below prints only text
  // followed by a line end, so the last line needs one and blank lines at the end are dropped.
  while (description.size() >= 2 && description.compare(description.size() - 2, 2, "\r\n") == 0)
    description.resize(description.size() - 2);
  description += "\r\n";
  page.y += 280;
  for (size_t debut = 0, fin; (fin = description.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    page.paragraphe(description.substr(debut, fin - debut));

  page.trait(page.y + 50);
  page.y += 100;
  const double derniere = page.lignes(3, 5);
  page.taille(derniere > 0 ? derniere : 10);
  // From here c is the running position, and page.y stays under the printed lines.
  double c = page.y + 100;
  if (option_prestata(options, 4)) {
    page.trait(c);
    const int vendeur = static_cast<int>(txt::val(txt::left(e.zone_details, 2)));
    // The range test protects the index into the names; a seller outside 1 to 20 prints with an
    // empty name.
    const std::string nom = vendeur >= 1 && vendeur <= 20 ? txt::trim(g.noms_utilisateurs[vendeur]) : "";
    const std::string texte = txt::trim(CAIS_INI::lit_parametre(p_terme_vendeur)) + " : " + nom;
    page.ecrit(kGaucheBordereau, page.y + 150, texte);
    c = page.y + 150 + p.text_height(texte) + 30;
  }
  if (option_prestata(options, 2)) {
    page.cadre(c, c + 250);
    const double montant = txt::val(txt::mid(e.zone_details, 26));
    page.ecrit(kGaucheBordereau, c, "Montant indicatif : " + formate_montant(montant, g.format_montant) + " " + g.devise_libelle);
    c += 300;
  } else {
    page.trait(c);
  }
  if (option_prestata(options, 3)) {
    page.ecrit(kGaucheBordereau, c, "Signature : ");
    // Leaves room to sign before the closing line.
    c += 1000;
  }
  page.trait(c);
  page.taille(8);
  const std::string avis1 = "Ce bordereau ne peut donner lieu à encaissement";
  page.centre(c + 50, avis1);
  const double haut2 = c + 50 + p.text_height(avis1);
  page.centre(haut2, "réservé au seul ticket de caisse numéroté");
  page.centre(haut2 + 500, "- - -");
  return p.end_doc();
}

}  // namespace

// Prints the order's slip in as many copies as the options ask, stopping at the first failure. The
// orders file must already be open.
bool imprime_bordereau(const std::string& numero, std::string& erreur) {
  const std::string options = CAIS_INI::lit_parametre(p_options_impression);
  const int role = g.imprimante_redir_8;
  // change is true only when a printer is assigned and could be selected; only then is the invoice
  // printer selected again at the end, even after a failed copy.
  const bool change = role >= 0 && choix_printer::selectionne_position(role);
  // The first character counts the extra copies: "0" prints 1 and "2" prints 3. The loop's clamp
  // keeps the total between 1 and 4, so "9" prints 4.
  const int copies = static_cast<int>(txt::val(txt::left(options, 1))) + 1;
  const auto n = static_cast<int32_t>(txt::val(numero));
  bool ok = true;
  for (int k = 0; k < std::clamp(copies, 1, 4) && ok; ++k) {
    ok = imprime_copie(n, options);
    if (!ok) erreur = "Le bordereau n'a pas pu être imprimé : " + print::current().error();
  }
  // The shared copy count is set again from its parameter whether or not printing succeeded.
  g.nb_exemplaires = registre::nb_exemplaires(CAIS_INI::lit_parametre(18));
  if (change) choix_printer::selectionne_imprimante_factures();
  return ok;
}

}  // namespace prestata
