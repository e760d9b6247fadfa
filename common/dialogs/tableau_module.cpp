/*
 * Takes the rows of a screen's grid "g1" out of the program, either to a delimited text file or to
 * the printer. Both ways start at row 1, as row 0 holds the titles, and skip rows whose key cell
 * is blank. The export cleans and joins the cells into lines, then writes them in one go. The
 * print hands its layout to the list engine through globals, which must be filled before the
 * engine's calls. It borrows the engine's column table, saved beforehand and put back at the end.
 */
#include "common/dialogs/tableau_module.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/editxt.h"
#include "common/documents/IMP_LIST.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "platform/ui/ui.h"

namespace tableau_module {

namespace {

constexpr int colonnes_sauvees = 21;
constexpr int largeur_colonne_defaut = 960;  // a grid column whose width was never set
constexpr print::Colour gris = 0x808080;
// One copy for the whole module: a second save before the restore overwrites the first, so prints
// cannot be nested.
std::array<std::string, colonnes_sauvees> sauvegarde;

using boite_message::message;

ui::Grid& grille_de(ui::Form& ecran) {
  ui::Control& c = ecran.control("g1");
  // The kind is checked before the cast, which would otherwise treat another control as a grid.
  if (c.kind() != ui::Kind::grid) throw ui::Error(ecran.name() + ".g1 n'est pas une grille");
  return static_cast<ui::Grid&>(c);
}

// One line of fields: quote, cell, quote and separator for each column, the last one included.
std::string ligne(const ui::Grid& grille, int rang, int derniere, const std::string& guillemet, char separateur,
                  bool rogne) {
  // `derniere` is an index, not a count: 3 collects four cells.
  std::vector<std::string> cellules;
  for (int c = 0; c <= derniere; ++c) cellules.push_back(grille.text_matrix(rang, c));
  return ligne_export(cellules, guillemet, separateur, rogne);
}

int largeur_grille(const ui::Grid& grille, int c) {
  const int w = grille.col_width(c);
  // A width of 0 is kept as it is; only a negative one means unset.
  return w < 0 ? largeur_colonne_defaut : w;
}

// A signed or unsigned decimal number between blanks: "-12.50", "+3".
bool est_nombre(std::string_view texte) {
  const std::string t = txt::trim(texte);
  // The test for an empty text comes first so that t[0] is not read from it. A lone "-" is refused
  // for lack of a digit, "1.2.3" for its second point.
  size_t i = t.empty() || (t[0] != '+' && t[0] != '-') ? 0 : 1;
  bool chiffre = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') chiffre = true;
    else if (t[i] == '.' && !point) point = true;
    else return false;
  }
  return chiffre;
}

}  // namespace

// Replacement comes before the formula test, and the order matters: "-12,50" has become "-12.50"
// and passes as a number, while "=A1" turns into "'=A1". Replacing quotes and line ends keeps a
// cell from closing its field or breaking its line. The unsigned cast stops bytes above 127 from
// comparing as negative and being blanked.
std::string nettoie_cellule(std::string_view texte) {
  std::string out;
  out.reserve(texte.size());
  for (char c : texte) {
    if (c == '"') out += '\'';
    else if (c == ',' || c == ';') out += '.';
    else if (static_cast<unsigned char>(c) < 32) out += ' ';
    else out += c;
  }
  // A spreadsheet would run such a text as a formula; an amount stays a number.
  const size_t debut = out.find_first_not_of(' ');
  if (debut != std::string::npos && std::string_view("=+-@").find(out[debut]) != std::string_view::npos &&
      !est_nombre(out))
    out.insert(0, "'");
  return out;
}

std::string nom_fichier_valide(std::string_view nom) {
  std::string out;
  // Works on whole characters, so an accented letter gives one "_" and not one per byte: "Été
  // 2024.txt" becomes "_t__2024.txt".
  for (char32_t c : txt::to_u32(txt::lcase(txt::trim(nom)))) {
    const bool permis = (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'-' || c == U'.' || c == U'_';
    out += permis ? static_cast<char>(c) : '_';
  }
  return out;
}

void nom_fichier_valide() { g.texte_travail = nom_fichier_valide(g.texte_travail); }

std::string valeur_option(std::string_view options, std::string_view tag) {
  // Positions count from 1, and 0 means absent. In "|TAI|8|COU|" the tag "|TAI|" is at 1, the rest
  // from 6 is "8|COU|", its bar is at 2, and the value is "8".
  const int p = txt::instr(options, tag);
  if (p == 0) return "";
  const std::string reste = txt::mid(options, p + txt::len(tag));
  const int fin = txt::instr(reste, "|");
  return fin > 0 ? txt::left(reste, fin - 1) : reste;
}

void sauve_colonnes() {
  for (int i = 0; i < colonnes_sauvees; ++i) sauvegarde[i] = g.colonnes_impression[i];
}

void restaure_colonnes() {
  for (int i = 0; i < colonnes_sauvees; ++i) g.colonnes_impression[i] = sauvegarde[i];
}

MiseEnPage lit_mise_en_page(std::string_view options) {
  MiseEnPage m;
  m.portrait = txt::instr(options, "|POR|") > 0;
  m.bas = m.portrait ? 15000 : 10500;
  m.echelle = m.portrait ? 0.75 : 1;
  // A missing or blank value leaves the default of MiseEnPage; the same holds for the line step
  // below.
  if (const std::string t = txt::trim(valeur_option(options, "|TAI|")); !t.empty()) m.taille = txt::val(t);
  m.couleurs = txt::instr(options, "|COU|") > 0;
  if (const std::string p = txt::trim(valeur_option(options, "|PAS|")); !p.empty()) m.pas = txt::val(p);
  m.sous_titre = valeur_option(options, "|DEU|");
  return m;
}

// Each entry is the left edge on five digits, five blanks, then the title. With widths of 1200 and
// unset at scale 0.75, the edges are 100, 1000 and 1720, the last closing the table. Entry i
// describes grid column i - 1, and the table needs room up to entry nb_colonnes + 1.
void prepare_colonnes(const ui::Grid& grille, int nb_colonnes, const MiseEnPage& page) {
  g.colonnes_impression[0] = "1" + std::string(18, ' ');
  int bord = 100;
  char cinq[16];
  for (int i = 1; i <= nb_colonnes; ++i) {
    std::snprintf(cinq, sizeof cinq, "%05d", bord);
    g.colonnes_impression[i] = std::string(cinq) + "     " + grille.text_matrix(0, i - 1);
    bord += static_cast<int>(largeur_grille(grille, i - 1) * page.echelle);
  }
  std::snprintf(cinq, sizeof cinq, "%05d", bord);
  g.colonnes_impression[nb_colonnes + 1] = std::string(cinq) + "     fin ligne";
}

void exporte_tableau(ui::Form& ecran, int derniere_colonne, int colonne_cle, std::string_view options,
                     bool entete_toujours) {
  ui::Grid& grille = grille_de(ecran);
  ui::the<Form7>().show_modal();
  const std::string chemin = txt::trim(g.msg_texte);
  if (chemin.empty()) return;

  // Character 4 of the format is the separator, a tab when the text is too short to have one.
  // Character 5 is the quote, blank for none, and a "1" in character 6 asks for the title row.
  const char separateur = txt::mid(g.format_export_ref, 4, 1).empty() ? '\t' : txt::mid(g.format_export_ref, 4, 1)[0];
  const std::string guillemet = txt::trim(txt::mid(g.format_export_ref, 5, 1));
  const bool titres = entete_toujours || txt::mid(g.format_export_ref, 6, 1) == "1";

  const int pointeur = ecran.mouse_pointer();
  ecran.set_mouse_pointer(ui::vbHourglass);
  int compte = 0;
  std::vector<std::string> lignes;
  if (txt::instr(options, "|TIT|") > 0) {
    lignes.push_back(valeur_option(options, "|TIT|"));
    lignes.push_back(" ");
  }
  // Title lines are left out of `compte`, so the number announced is that of the data rows.
  if (titres) lignes.push_back(ligne(grille, 0, derniere_colonne, guillemet, separateur, false));
  for (int r = 1; r < grille.rows(); ++r) {
    if (txt::trim(grille.text_matrix(r, colonne_cle)).empty()) continue;
    lignes.push_back(ligne(grille, r, derniere_colonne, guillemet, separateur, true));
    ++compte;
  }
  const bool ok = ecrit_export(chemin, lignes);
  // Reached after a failed write too, since ecrit_export() reports failure by its result.
  ecran.set_mouse_pointer(pointeur);

  if (!ok) {
    message("Erreur d'exportation, vérifiez le chemin !");
    return;
  }
  annonce_export(compte, chemin);
}

std::string ligne_export(const std::vector<std::string>& champs, const std::string& guillemet, char separateur,
                         bool rogne) {
  std::string out;
  for (const std::string& champ : champs) {
    // Cleaning before trimming lets tabs and line ends at the edges go as well. With a double
    // quote and ";", the fields "a;b" and " 3 " give "a.b";"3"; including the final separator.
    std::string cellule = nettoie_cellule(champ);
    if (rogne) cellule = txt::trim(cellule);
    out += guillemet + cellule + guillemet + separateur;
  }
  return out;
}

bool ecrit_export(const std::string& chemin, const std::vector<std::string>& lignes) {
  try {
    std::string texte;
    // The text is encoded in full before the file is opened, so an exception here leaves an
    // existing file untouched. Binary mode below keeps CR LF as written.
    for (const std::string& l : lignes) texte += cp1252::encode(l) + "\r\n";
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    // Closing flushes the last bytes, so the stream is tested after it: a full disk may show only
    // here.
    out.close();
    if (out) return true;
    // A half-written export would pass for a complete one.
    std::remove(chemin.c_str());
  } catch (const std::exception&) {
  }
  return false;
}

void annonce_export(int lignes, const std::string& chemin) {
  message(std::to_string(lignes) + " lignes exportées !");
  // Hands the path to the window, so it is set before the window opens.
  g.titre_dialogue = chemin;
  ui::the<editxt>().show_modal();
}

void imprime_tableau(ui::Form& ecran, int nb_colonnes, int colonne_cle, std::string_view options,
                     std::string_view titre) {
  ui::Grid& grille = grille_de(ecran);
  sauve_colonnes();
  message("Confirmez l'impression du tableau ?", 4);
  // Any other answer leaves before the printer or the layout globals are touched.
  if (g.msg_reponse != 6) return;

  const bool imprimante_choisie = g.imprimante_redir_2 != -1;
  if (imprimante_choisie && g.imprimante_redir_2 >= 0 && g.imprimante_redir_2 < static_cast<int>(g.liste_imprimantes.size()))
    print::select(g.liste_imprimantes[g.imprimante_redir_2]);
  // Taken after the selection, so that it stands for the printer just chosen.
  print::Printer& p = print::current();

  const MiseEnPage page = lit_mise_en_page(options);
  // Printed columns count from 1 to n, and column c shows grid column c - 1. Asking for 40 on a
  // grid of 12 gives 12.
  const int n = std::clamp(std::min(nb_colonnes, grille.cols()), 1, 29);
  p.set_orientation(page.portrait ? print::Orientation::portrait : print::Orientation::landscape);
  g.imp_nb_colonnes = n;
  p.set_font_name("Arial");
  p.set_font_size(page.taille);
  g.imp_taille_police = page.taille;
  // The font must be set first, because the height of "X" is measured in it.
  g.imp_hauteur_ligne = page.pas != 0 ? page.pas : p.text_height("X") + 50;
  g.imp_y_entete_colonnes = 950;
  g.imp_y_bas_page = page.bas;
  g.imp_sans_totaux = -1;

  prepare_colonnes(grille, n, page);
  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = std::string(titre);
  g.imp_num_page = 1;
  g.sous_titre_etat = page.sous_titre;
  IMP_LIST::imprime_entete_page();
  p.set_font_size(page.taille);

  for (int r = 1; r < grille.rows(); ++r) {
    if (txt::trim(grille.text_matrix(r, colonne_cle)).empty()) continue;
    for (int c = 1; c <= n; ++c) {
      g.imp_colonne = c;
      // Each column prints at its own grid alignment; a column without one prints on the left.
      g.imp_alignement = ui::grid_horizontal(grille.col_alignment(c - 1));
      g.texte_travail = txt::trim(grille.text_matrix(r, c - 1));
      g.imp_largeur_colonne = g.tab_imp_valeurs[c];
      const ui::Colour fond = grille.cell_back_colour(r, c - 1);
      // A background of 0 or less counts as none. The box is drawn before the cell's text so as
      // not to cover it, and stops short of the column edges.
      if (page.couleurs && fond > 0)
        p.box(g.imp_x_colonnes[c] + 30, g.imp_y_ligne, g.imp_x_colonnes[c + 1] - 15,
              g.imp_y_ligne + g.imp_hauteur_ligne - 30, fond, true);
      IMP_LIST::imprime_cellule();
    }
    // With a line step of 300 the rule lies 275 below the top of the row, just under the coloured
    // boxes, which end at 270.
    const double y = g.imp_y_ligne + g.imp_hauteur_ligne - 25;
    p.line(100, y, g.imp_x_colonnes[n + 1], y, gris);
    IMP_LIST::saut_ligne_page();
  }

  // The result and the error text are kept here but shown last, once the globals, the printer and
  // the columns are back in place.
  const bool imprime = p.end_doc();
  const std::string erreur = p.error();
  p.set_orientation(print::Orientation::portrait);
  // The next list of any screen starts from the engine's defaults.
  g.imp_taille_police = 0;
  g.imp_hauteur_ligne = 0;
  g.imp_sans_totaux = 0;
  g.sous_titre_etat.clear();
  if (imprimante_choisie) choix_printer::selectionne_imprimante_factures();
  restaure_colonnes();
  if (!imprime) message(erreur.empty() ? "L'impression du tableau a échoué." : erreur);
}

}  // namespace tableau_module
