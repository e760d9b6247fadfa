/*
 * Keeps graphic voucher designs as fixed-position text in memo records and draws one of them as a
 * printed page. A record is padded to 2000 characters, then cut by position, either by lit_zone
 * for the page or by decode_fiche for the designer's copy. Saving goes the other way: the record
 * is read again, some positions are overwritten and the whole text is written back. The page is
 * drawn from the stored record, not from the working copy, so a test print has to save first. The
 * current printer is shared state, which makes the order of selection, drawing and end of job
 * matter.
 */
#include "till/vouchers/crecado_modele.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "till/graphic_printing/ticketgraf.h"

namespace crecado {

namespace {

// A blank position reads as 0, so a design that was never filled in has these flags off.
bool chiffre_non_nul_crecado(const std::string& texte, sous_champ c) { return txt::val(lit_sous_champ(texte, c)) != 0; }

// The detour through a number drops the zero padding of the stored field: "00250" comes out as
// 250, and a blank field as zero.
std::string nombre_crecado(std::string_view texte) { return txt::str(txt::val(texte)); }

// The voucher role's printer made current when the role names one (an index of the list).
bool imprimante_billets_crecado() {
  // Outside 0 to 20 no selection is tried and the current printer stays as it is.
  const int i = g.imprimante_redir_8;
  if (i < 0 || i > 20) return false;
  return choix_printer::selectionne_position(i);
}

// The data-folder path of a background named in a design; "" for a name that cannot name a file
// of the data folder (blank, a folder part, "..").
std::string chemin_fond_crecado(const std::string& nom) {
  const std::string fichier = GES_ART::nom_fichier_reference("", nom, "");
  return fichier.empty() ? std::string() : recfile::resolve(fichier_donnees(fichier));
}

}  // namespace

// With "A|BB|C" and k = 2, the first bar is found at 1, the search restarts at 2, the next bar is
// at 4 and "BB" is returned. With k = 3 the result is "", because "C" has no bar after it.
std::string champ_liste(const std::string& champs, int k) {
  size_t debut = 0;
  for (int i = 1; i <= k; ++i) {
    const size_t barre = champs.find('|', debut);
    if (barre == std::string::npos) return {};
    if (i == k) return champs.substr(debut, barre - debut);
    debut = barre + 1;
  }
  return {};
}

bool numero_valide(int numero) { return numero >= 1 && numero <= dernier_billet; }

bool initialise_billets() {
  if (txt::starts_with(bbignote::lit_edition(enregistrement_marque).texte, "#INIT#")) return true;
  enr_memo_long marque;
  marque.texte = "#INIT#" + dates::stamp_date(dates::now().date);
  if (!bbignote::ecrit_edition(enregistrement_marque, marque)) return false;
  for (int n = 1; n <= dernier_billet; ++n)
    if (!bbignote::ecrit_edition(enregistrement_marque + n, enr_memo_long{})) return false;
  return true;
}

bool lit_billet(int numero, std::string& texte) {
  if (!numero_valide(numero)) return false;
  // The padding lets a blank or short record be cut at any position of a design; the last zone,
  // 16, covers positions 1600 to 1699.
  texte = txt::pad_right(bbignote::lit_edition(enregistrement_marque + numero).texte, 2000);
  return true;
}

std::string zone_defaut(int k) {
  // The pieces must fall on the zone_billet positions. Zone 3 gives "00100:00750:12 :000:1:", that
  // is x 100, y 750, size 12, no style, visible. Position 25 stays blank and reads as alignment 0,
  // centred.
  std::string z = txt::pad_right("00100:" + txt::zeros(250L * k, 5) + ":12 :000:1:", 100);
  ecrit_sous_champ(z, zone_billet::police, "Arial");
  return z;
}

bool renomme_billet(int numero, const std::string& nom) {
  if (!numero_valide(numero)) return false;
  // The record is read first and written back whole, so the background, zones and flags outlive
  // the new name.
  enr_memo_long enr = bbignote::lit_edition(enregistrement_marque + numero);
  std::string texte = txt::pad_right(enr.texte, 2000);
  ecrit_sous_champ(texte, billet::nom, nom);
  enr.texte = texte;
  return bbignote::ecrit_edition(enregistrement_marque + numero, enr);
}

ZoneLue lit_zone(const std::string& texte_billet, int k) {
  const std::string zone = lit_sous_champ(texte_billet, billet::zone(k));
  ZoneLue z;
  z.visible = txt::val(lit_sous_champ(zone, zone_billet::visible)) == 1;
  z.texte = txt::trim(lit_sous_champ(zone, zone_billet::texte));
  z.police = txt::trim(lit_sous_champ(zone, zone_billet::police));
  z.taille = txt::val(lit_sous_champ(zone, zone_billet::taille_lue));
  const std::string style = lit_sous_champ(zone, zone_billet::style);
  // The style is three digits read one by one: "101" is bold and underlined but not italic.
  z.gras = txt::val(txt::mid(style, 1, 1)) != 0;
  z.italique = txt::val(txt::mid(style, 2, 1)) != 0;
  z.souligne = txt::val(txt::mid(style, 3, 1)) != 0;
  z.alignement = static_cast<int>(txt::val(lit_sous_champ(zone, zone_billet::alignement)));
  z.x = txt::val(lit_sous_champ(zone, zone_billet::x));
  z.y = txt::val(lit_sous_champ(zone, zone_billet::y));
  return z;
}

// For a text 1000 wide around the centre 2030, code 0 gives 1530 and code 2 gives 3950 - 1000 =
// 2950. A centred text wider than twice the centre starts at a negative position.
double gauche_texte(int alignement, double x, double largeur, double centre, double actuel) {
  switch (alignement) {
    case 0: return centre - largeur / 2;
    case 1: return marge_billet;
    case 2: return bord_droit_billet - largeur;
    case 3: return x;
    default: return actuel;
  }
}

std::vector<std::string> liste_graphiques() {
  namespace fs = std::filesystem;
  std::vector<std::string> noms;
  std::error_code ec;
  // Errors come back in ec instead of being thrown: a folder that cannot be opened gives an empty
  // list, and a failure while advancing ends the walk with the names found so far.
  for (fs::directory_iterator it(g.chemin_donnees, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    const std::string bas = txt::lcase(nom);
    // The prefix has 7 characters and the extension 4, so the minimum of 11 keeps them from
    // overlapping; "bc_tic_.jpg" is the shortest name accepted. Case is ignored, but the name is
    // returned as the folder spells it.
    if (it->is_regular_file(ec) && txt::starts_with(bas, "bc_tic_") && bas.size() >= 11 &&
        bas.compare(bas.size() - 4, 4, ".jpg") == 0)
      noms.push_back(nom);
  }
  // Directory iteration has no guaranteed order, hence the sort.
  std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
    return txt::lcase(a) < txt::lcase(b);
  });
  return noms;
}

bool rend_billet(const std::string& numero, const std::string& code, const std::string* champs) {
  std::string texte;
  if (!lit_billet(static_cast<int>(txt::val(numero)), texte)) return false;
  print::Printer& p = print::current();

  if (chiffre_non_nul_crecado(texte, billet::imprime_entete)) {
    // The header must not move the voucher to the invoice printer.
    g.garde_imprimante = -1;
    ticketgraf::imprime_entete_graphique();
    p.set_current_y(g.y_graphique);
  }
  // From here on this is the origin of the voucher: background, zones and bars are placed relative
  // to it, so the layout is the same with or without a header above.
  const double haut = std::round(p.current_y());

  if (!chiffre_non_nul_crecado(texte, billet::sans_fond)) {
    pic::Picture fond;
    const std::string chemin = chemin_fond_crecado(txt::trim(lit_sous_champ(texte, billet::fond)));
    // A background that is missing or cannot be loaded is skipped, and the rest of the voucher is
    // still printed.
    if (!chemin.empty() && fond.load(chemin)) p.paint_picture(fond, 0, haut);
    p.set_current_y(haut);
  }

  for (int k = 1; k <= nb_zones; ++k) {
    const ZoneLue z = lit_zone(texte, k);
    if (!z.visible) continue;
    // When champs is given but has too few fields, the zone prints empty; it does not fall back on
    // the stored sample text.
    const std::string ecrit = champs != nullptr && k <= 8 ? champ_liste(*champs, k) : z.texte;
    if (!z.police.empty()) p.set_font_name(z.police);
    if (z.taille > 0) p.set_font_size(z.taille);
    p.set_font_bold(z.gras);
    p.set_font_italic(z.italique);
    p.set_font_underline(z.souligne);
    // The width depends on the font, so the name, size and style must be set before this
    // measurement.
    p.set_current_x(gauche_texte(z.alignement, z.x, p.text_width(ecrit), centre_billet, p.current_x()));
    p.set_current_y(haut + z.y);
    p.print(ecrit, false);
  }

  // The size and style of the last zone drawn would otherwise carry over to the digits under the
  // bars.
  p.set_font_size(12);
  p.set_font_bold(false);
  p.set_font_italic(false);
  p.set_font_underline(false);
  const double haut_barres = haut + txt::val(lit_sous_champ(texte, billet::valeur_code_barre));
  std::string treize = code;
  CBEAN13::dessine_ean13(treize, gauche_code_barre, haut_barres, hauteur_barres, largeur_code_barre, 0);
  if (lit_sous_champ(texte, billet::imprime_numero) == "1") {
    // Left padding to 13 digits: the 12-digit "990000000000" becomes "0990000000000".
    treize = txt::right(std::string(12, '0') + txt::trim(code), 13);
    p.set_current_x(centre_billet - p.text_width(treize) / 2);
    // The bars are 700 high and the digits start 750 below their top, which leaves a gap of 50.
    p.set_current_y(haut_barres + decalage_chiffres);
    p.print(treize, false);
  }
  p.new_page();
  return true;
}

bool imprime_crecado(const std::string& code, const std::string& numero) {
  // Checked before the printer is touched, so a refused number leaves the current printer
  // unchanged.
  if (!numero_valide(static_cast<int>(txt::val(numero)))) return false;
  // The result is ignored on purpose of the fallback: with no printer for the role, the voucher
  // goes to the current one.
  imprimante_billets_crecado();
  return rend_billet(numero, code, nullptr);
}

double ModeleCrecado::haut_code_barre() const { return txt::val(ligne(ligne_code_barre).haut); }

bool ModeleCrecado::decode_fiche() {
  std::string texte;
  if (!lit_billet(numero, texte)) return false;
  fond = txt::trim(lit_sous_champ(texte, billet::fond));
  if (fond.empty()) fond = fond_standard;
  nom = txt::trim(lit_sous_champ(texte, billet::nom));
  if (nom.empty()) nom = nom_standard;
  imprime_entete = chiffre_non_nul_crecado(texte, billet::imprime_entete);
  sans_fond = chiffre_non_nul_crecado(texte, billet::sans_fond);
  imprime_numero = chiffre_non_nul_crecado(texte, billet::imprime_numero);
  hauteur = txt::trim(lit_sous_champ(texte, billet::chiffres_hauteur));
  // With the initial canvas, 7050 / 56.7 is 124.3, so the height shown is 124.
  if (hauteur.empty()) hauteur = std::to_string(std::lround(hauteur_canevas / twips_par_mm));
  // Depends on fond and sans_fond, so it has to follow their decoding.
  analyse_gafff();

  for (int k = 1; k <= nb_zones; ++k) {
    std::string zone = lit_sous_champ(texte, billet::zone(k));
    // A zone saved by sauve_fiche holds at least its colons, so a hidden or empty one is not
    // mistaken for a blank zone and keeps its own values.
    if (txt::trim(zone).empty()) zone = zone_defaut(k);
    Ligne& l = ligne(k);
    if (k > 8) l.libelle = txt::trim(lit_sous_champ(zone, zone_billet::texte));
    l.police = txt::trim(lit_sous_champ(zone, zone_billet::police));
    if (l.police.empty()) l.police = "Arial";
    l.taille = nombre_crecado(lit_sous_champ(zone, zone_billet::taille_lue));
    l.style = lit_sous_champ(zone, zone_billet::style);
    l.haut = nombre_crecado(lit_sous_champ(zone, zone_billet::y));
    l.gauche = nombre_crecado(lit_sous_champ(zone, zone_billet::x));
    l.alignement = lit_sous_champ(zone, zone_billet::alignement);
    l.visible = lit_sous_champ(zone, zone_billet::visible);
  }

  const double haut = txt::val(lit_sous_champ(texte, billet::valeur_code_barre));
  // A top of 0 means none was stored; the bars then go 1000 above the canvas bottom, at 6050 for
  // the initial height.
  ligne(ligne_code_barre).haut = std::to_string(std::lround(haut != 0 ? haut : hauteur_canevas - 1000));
  return true;
}

bool ModeleCrecado::sauve_fiche() const {
  if (!numero_valide(numero)) return false;
  enr_memo_long enr = bbignote::lit_edition(enregistrement_marque + numero);
  std::string texte = txt::pad_right(enr.texte, 2000);
  ecrit_sous_champ(texte, billet::fond, fond);
  ecrit_sous_champ(texte, billet::nom, nom);
  for (int k = 1; k <= nb_zones; ++k) {
    const Ligne& l = ligne(k);
    // Each zone is rebuilt from this template, with colons at positions 6, 12, 16, 20 and 22,
    // instead of being patched over its stored text.
    std::string zone = txt::pad_right("     :     :   :   : :", 100);
    ecrit_sous_champ(zone, zone_billet::x, l.gauche);
    ecrit_sous_champ(zone, zone_billet::y, l.haut);
    ecrit_sous_champ(zone, zone_billet::taille, l.taille);
    ecrit_sous_champ(zone, zone_billet::style_ecrit, l.style);
    ecrit_sous_champ(zone, zone_billet::visible, txt::left(l.visible, 1));
    ecrit_sous_champ(zone, zone_billet::alignement, txt::left(l.alignement, 1));
    ecrit_sous_champ(zone, zone_billet::police, l.police);
    ecrit_sous_champ(zone, zone_billet::texte, l.libelle);
    ecrit_sous_champ(texte, billet::zone(k), zone);
  }
  // The field starts one position before the value, to hold the opening colon. A top of 6050 is
  // written ":06050:", and the readers take the five digits at 81.
  ecrit_sous_champ(texte, billet::y_code_barre, ":" + txt::zeros(std::lround(haut_code_barre()), 5) + ":");
  ecrit_sous_champ(texte, billet::imprime_entete, imprime_entete ? "1" : "0");
  ecrit_sous_champ(texte, billet::sans_fond, sans_fond ? "1" : "0");
  ecrit_sous_champ(texte, billet::imprime_numero, imprime_numero ? "1" : "0");
  ecrit_sous_champ(texte, billet::hauteur_mm, "|" + txt::zeros(std::lround(txt::val(hauteur)), 4) + "|");
  enr.texte = texte;
  return bbignote::ecrit_edition(enregistrement_marque + numero, enr);
}

void ModeleCrecado::analyse_gafff() {
  if (sans_fond) {
    image_fond = pic::Picture();
    return;
  }
  const std::string chemin = chemin_fond_crecado(fond);
  pic::Picture lue;
  if (!chemin.empty() && lue.load(chemin)) image_fond = lue;
}

bool ModeleCrecado::imprime_bon() {
  boite_message::message(question_essai, 4);
  if (g.msg_reponse != 6) return false;
  // imprime_crecado reads the design back from its record, so without this save the page would
  // show the previously stored version. Accepting the test print therefore also overwrites the
  // stored design.
  if (!sauve_fiche()) {
    boite_message::message("Le billet graphique N° " + std::to_string(numero) +
                           " ne peut pas être enregistré : le bon test n'est pas imprimé.");
    return false;
  }
  imprime_crecado(code_essai, std::to_string(numero));
  // Taken after the rendering, which may have changed the current printer. rend_billet ended the
  // page but not the job, so end_doc is still needed here.
  print::Printer& p = print::current();
  if (!p.end_doc()) mod_infobiul::affiche_probleme(p.error(), "1");
  // Done after the job is closed, and also when it failed, so that later printing does not go to
  // the voucher printer.
  choix_printer::selectionne_imprimante_factures();
  return true;
}

}  // namespace crecado
