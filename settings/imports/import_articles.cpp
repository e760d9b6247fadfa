/*
 * Imports articles from a TAB-separated text file, where an ordered list of zone letters says what
 * each column means. lit_fichier checks and splits the whole file before any article is written;
 * the preview functions show its lines, and importe writes them one by one with a report beside
 * them. The family table supplies code translations and coefficients to both the preview and the
 * import. verifie_index raises the barcode counter above the codes already in use, so it belongs
 * before importe, which draws new codes.
 */
#include "settings/imports/import_articles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/base/ean13.h"
#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/lignes_texte.h"
#include "common/documents/CBEAN13.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"

namespace import_articles {

namespace {

// The first character of each label is the zone letter that lettres extracts and ecrit_zone
// switches on, so a label may be reworded after it but must keep it.
constexpr const char* kLibellesImport[] = {
    "A - Référence",      "B - Désignation", "C - Prix Achat",  "D - Prix Vente",  "E - Code Famille",
    "F - Quantité",       "G - Cum.Entrées", "H - Cum.Sorties", "I - Fournisseur", "J - Catégorie",
    "K - Critère 1",      "L - Critère 2",   "M - Critère 3",   "N - Critère 4",   "O - Critère 5",
    "P - Code alpha",     "Q - Unité",       "R - Conditionnement", "S - Prix Vente /Kilo",
};
// Indexed by zone letter less 'A', so the order must follow the labels above: 'D' gives index 3,
// "Px Vente".
constexpr const char* kTitresImport[] = {
    "Ref",       "Désignation", "Px Achat",  "Px Vente",  "Fam",       "Quantité",   "Entrées",
    "Sorties",   "Fourniss",    "Catég",     "Critère 1", "Critère 2", "Critère 3",  "Critère 4",
    "Critère 5", "Code Alpha",  "Unité (Kg/Litre)", "Conditionnement", "Prix Vt/Kilo",
};
// Layout of the family table: record 1 carries the "#INIT#" mark, the family codes start at record
// 2 and the coefficients at record 25.
constexpr int kRecordsFamilles = 41;
constexpr int kLongueurFamilles = 512;
constexpr int kPremierCoefficient = 25;
// This text and the code below are display values for the preview, which draws no real barcode.
constexpr const char* kCreationCodeImport = "(Création C.B.)";
constexpr const char* kCodeApercuImport = "999000000000";

// Zones read as numbers.
bool zone_nombre(char z) { return z == 'C' || z == 'D' || z == 'F' || z == 'G' || z == 'H'; }

// The leading-number rule reads something: a digit, after an optional sign and blanks, or a
// point followed by a digit.
bool commence_par_nombre(std::string_view v) {
  // Only the beginning is tested: "- 5", "+.5" and "12abc" pass, while "-", "." and "abc" fail.
  size_t i = 0;
  auto blancs = [&] { while (i < v.size() && v[i] == ' ') ++i; };
  blancs();
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
  blancs();
  if (i < v.size() && v[i] == '.') ++i;
  return i < v.size() && v[i] >= '0' && v[i] <= '9';
}

std::string trois_decimales(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.3f", v);
  return b;
}

std::string entete_familles() {
  const dates::Date d = dates::now().date;
  char b[32];
  // The mark and the day make 16 characters and are cut to 15 below; ouvre_familles tests just the
  // "#INIT#" prefix.
  std::snprintf(b, sizeof b, "#INIT#%02d-%02d-%04d", d.month, d.day, d.year);
  return txt::left(b, 15);
}

// Opens the family table, made or mended as lit_familles says.
bool ouvre_familles(recfile::File& f, std::string& erreur, std::string& avis) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_familles));
  if (!f.open(chemin, kLongueurFamilles)) {
    erreur = "La table des familles « " + std::string(nom_familles) + " » n'a pas pu être ouverte : " + f.error();
    return false;
  }
  // A size that is not a multiple of 512 means the records cannot be relied on to start where
  // expected, so the file is refused before anything is written to it.
  if (f.size_bytes() % kLongueurFamilles != 0) {
    erreur = "La table des familles « " + std::string(nom_familles) +
             " » est endommagée (sa taille n'est pas un nombre entier de fiches) : elle n'est pas modifiée.";
    f.close();
    return false;
  }
  enr_article_ext tete = enr_article_ext::read(f, 1);
  if (f.count() >= 1 && txt::starts_with(tete.reference, "#INIT#")) return true;
  // Taken before the writes below, which make the count grow; it decides whether the user gets the
  // notice about a mended table.
  const bool neuf = f.count() == 0;
  enr_article_ext vide;
  tete = vide;
  tete.reference = entete_familles();
  bool ok = tete.write(f, 1);
  // Blank records are added after the last one present, up to 41. In a mended table the existing
  // records from 2 on are therefore left as they were.
  for (long n = f.count() + 1; ok && n <= kRecordsFamilles; ++n) ok = vide.write(f, n);
  if (!ok) {
    erreur = "La table des familles « " + std::string(nom_familles) + " » n'a pas pu être écrite : " + f.error();
    f.close();
    return false;
  }
  if (!neuf)
    avis = "La table des familles « " + std::string(nom_familles) +
           " » avait perdu sa marque d'initialisation : sa première fiche a été réécrite, les codes familles et "
           "les coefficients sont conservés.";
  return true;
}

int indice_lettre(char z) { return z >= 'A' && z <= 'T' ? z - 'A' : -1; }

std::string champ(const std::vector<std::string>& colonnes, int k) {
  // A column the line does not have reads as empty, so short lines need no special case in the
  // callers.
  return k >= 0 && k < static_cast<int>(colonnes.size()) ? colonnes[k] : std::string();
}

// The columns of an article line, the forced code first when there is one.
std::vector<std::string> colonnes_de(std::string_view texte, const std::string& code) {
  std::vector<std::string> c = txt::split(texte, "\t");
  // The forced code takes position 0 and moves the file's columns one place right, in step with
  // the zone list. The limit is applied afterwards, so the code counts as one of the columns kept.
  if (!code.empty()) c.insert(c.begin(), code);
  if (static_cast<int>(c.size()) > colonnes_lues) c.resize(colonnes_lues);
  return c;
}

// Puts one value into the zone of its letter, in the article or its companion. 'A' has no case
// because importe has already used the reference to find or create the record. `mouvement` and
// `quantite` are handed back so that the caller writes the stock movement after the article is
// saved.
void ecrit_zone(enr_article& a, enr_article_ext& e, char z, const std::string& v, const Reglages& r,
                bool& mouvement, double& quantite) {
  const std::string jour = dates::today();
  switch (z) {
    case 'B':
      a.designation = txt::pad_right(v, 40);
      CAISSE::nettoie_nom_article(a.designation);
      break;
    case 'C': a.prix_achat = txt::val(v); break;
    case 'D': a.prix_vente = txt::val(v); break;
    case 'E': a.code_famille = famille_importee(v, r.table); break;
    case 'F': {
      const double q = txt::val(v);
      // In cumulative mode the quantity is added and a movement requested: stock 10 and quantity 5
      // give 15. Otherwise the stock becomes 5, noted as an inventory of the day, with no
      // movement.
      if (r.options.cumul) {
        a.stock = static_cast<float>(a.stock + q);
        a.cumul_entrees = static_cast<float>(a.cumul_entrees + q);
        mouvement = true;
        quantite += q;
      } else {
        a.stock = static_cast<float>(q);
        a.cumul_entrees = static_cast<float>(q);
        ecrit_sous_champ(a.zone_infos, infos_article::inv_quantite, v);
        ecrit_sous_champ(a.zone_infos, infos_article::inv_date, jour);
      }
      a.date_entree = jour;
      break;
    }
    // 'F' also writes this total, so when both zones are chosen their order in the list matters:
    // 'G' placed after 'F' replaces what 'F' stored.
    case 'G': a.cumul_entrees = static_cast<float>(txt::val(v)); break;
    case 'H': a.cumul_sorties = static_cast<float>(txt::val(v)); break;
    case 'I': ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, v); break;
    case 'J': ecrit_sous_champ(a.zone_infos, infos_article::categorie, v); break;
    case 'K': case 'L': case 'M': case 'N': case 'O':
      // The five criteria lie side by side, 30 characters each: 'K' starts at 1, 'M' at 61 and 'O'
      // at 121, ending at 150.
      ecrit_sous_champ(e.zone_complement, {1 + 30 * (z - 'K'), 30}, v);
      break;
    case 'P': ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, v); break;
    case 'Q': ecrit_sous_champ(e.zone_complement, {201, 9}, v); break;
    case 'R': ecrit_sous_champ(e.zone_complement, {210, 10}, v); break;
    // The price per kilo is kept as text, unlike 'C' and 'D', so it is stored as it was read
    // unless a coefficient has reformatted it.
    case 'S': ecrit_sous_champ(e.zone_complement, {220, 10}, v); break;
    default: break;
  }
}

// The value of selected position k of a line, scaled by its zone's coefficient.
std::string valeur_position(const Ligne& l, const Reglages& r, const std::string& coefs, int k) {
  std::string v = champ(l.colonnes, k);
  double c = 0;
  // With a coefficient of 1.2, "10" becomes "12.000"; without one the text passes through
  // unchanged.
  if (coefficient(coefs, r.zones[k], c)) v = trois_decimales(txt::val(v) * c);
  return v;
}

class Rapport {
 public:
  bool ouvre(const std::string& chemin) {
    // Binary mode keeps the CR LF of fin_ligne from being translated a second time on Windows.
    out_.open(chemin, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out_);
  }
  void ecrit(std::string_view t) { out_ << cp1252::encode(t); }
  void fin_ligne() { out_ << "\r\n"; }
  bool ferme() {
    out_.close();
    // Stream failures stay set and closing writes out what is still buffered, so this one test
    // covers every earlier write.
    return !out_.fail();
  }

 private:
  std::ofstream out_;
};

}  // namespace

// ---- Zone lists ------------------------------------------------------------------------------

// GCC 12 sees the strings' small-buffer copy as out of bounds when it inlines these pushes
// (a known false -Warray-bounds or -Wstringop-overread): silenced here only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
Zones zones_defaut() {
  Zones z;
  // The reference alone starts out selected, since it identifies the article; the other 18 zones
  // are on offer, followed by ten free entries.
  z.selectionnees.push_back(kLibellesImport[0]);
  for (int i = 1; i < 19; ++i) z.disponibles.push_back(kLibellesImport[i]);
  for (int i = 0; i < 10; ++i) z.disponibles.push_back(zone_libre);
  return z;
}

Zones zones_format_art() {
  Zones z;
  for (const char* l : kLibellesImport) z.selectionnees.push_back(l);
  for (int i = 0; i < 10; ++i) z.disponibles.push_back(zone_libre);
  return z;
}
#pragma GCC diagnostic pop

std::string titre_colonne(int c) {
  return c >= 0 && c < static_cast<int>(std::size(kTitresImport)) ? kTitresImport[c] : "";
}

std::string chemin_travail(std::string_view nom) { return recfile::resolve(recfile::join(g.chemin_programme, nom)); }

bool lit_deux_listes(std::string_view nom, std::vector<std::string>& un, std::vector<std::string>& deux) {
  // The lists are cleared after a successful read, so a missing file leaves the caller's lists as
  // they were.
  const auto lignes = lignes_texte::lit(chemin_travail(nom));
  if (!lignes) return false;
  un.clear();
  deux.clear();
  for (const std::string& l : *lignes) {
    // An empty line has no first character to choose a list by. "1A - Référence" puts "A -
    // Référence" in the first list; a line starting with anything but '1' goes to the second.
    if (l.empty()) continue;
    (l[0] == '1' ? un : deux).push_back(txt::mid(l, 2));
  }
  return true;
}

bool ecrit_deux_listes(std::string_view nom, const std::vector<std::string>& un, const std::vector<std::string>& deux,
                       std::string& erreur) {
  std::vector<std::string> lignes;
  for (const std::string& e : un) lignes.push_back("1" + e);
  for (const std::string& e : deux) lignes.push_back("2" + e);
  return remplace_correspondance(nom, lignes, erreur);
}

// Available zones are list 1 and selected zones list 2; ecrit_correspondance passes them in this
// same order, or the two would be swapped on the next read.
bool lit_correspondance(Zones& zones) { return lit_deux_listes(nom_correspondance, zones.disponibles, zones.selectionnees); }

bool remplace_correspondance(std::string_view nom, const std::vector<std::string>& lignes, std::string& erreur) {
  const std::string voulu = recfile::join(g.chemin_programme, nom);
  // The existing spelling is looked up before the write, because afterwards the lookup could find
  // the new file instead.
  const std::string present = recfile::resolve(voulu);
  std::string texte;
  for (const std::string& l : lignes) texte += cp1252::encode(l) + "\r\n";
  if (!sys::replace_file_synced(voulu, texte)) {
    erreur = "Le fichier « " + std::string(nom) + " » n'a pas pu être écrit dans « " + g.chemin_programme +
             " » : " + sys::error();
    return false;
  }
  // One file whatever its case: the other spelling goes once the new one is whole.
  std::error_code ec;
  if (present != voulu) std::filesystem::remove(present, ec);
  return true;
}

bool ecrit_correspondance(const Zones& zones, std::string& erreur) {
  return ecrit_deux_listes(nom_correspondance, zones.disponibles, zones.selectionnees, erreur);
}

// ---- Options and file -----------------------------------------------------------------------

std::string texte_options(const Options& o) {
  // Four switches sit at fixed positions in a text of 33 characters, the rest blank.
  // options_du_texte reads them by the same positions, and takes one missing from a short text as
  // off.
  std::string t(33, ' ');
  t[0] = o.remplace ? '1' : '0';
  t[1] = o.ignore_entete ? '1' : '0';
  t[2] = o.cumul ? '1' : '0';
  t[3] = o.code_force ? '1' : '0';
  return t;
}

Options options_du_texte(std::string_view texte) {
  Options o;
  auto coche = [&](int i) { return static_cast<int>(texte.size()) > i && texte[i] == '1'; };
  o.remplace = coche(0);
  o.ignore_entete = coche(1);
  o.cumul = coche(2);
  o.code_force = coche(3);
  return o;
}

std::string fichier_du_reglage(std::string_view valeur) {
  std::string v = txt::trim(valeur);
  if (v.empty()) v = fichier_defaut;
  // "X|#F#liste.txt|Y" has its mark at 3, so the text from 6 on is kept and cut at the next bar,
  // giving "liste.txt". Without the mark, everything before the first bar is the name.
  const int debut = txt::instr(v, "#F#");
  std::string reste = debut > 0 ? txt::mid(v, debut + 3) : v;
  const int fin = txt::instr(reste, "|");
  return fin > 0 ? txt::left(reste, fin - 1) : reste;
}

std::string chemin_import(std::string_view fichier) {
  const std::filesystem::path p{std::string(fichier)};
  if (p.is_absolute()) return recfile::resolve(p.string());
  return chemin_travail(fichier);
}

std::vector<std::string> zones_premiere_ligne(std::string_view ligne, int tabulations) {
  std::vector<std::string> r;
  // The added TABs close the last column and make further empty zones: "a TAB b" with 2 TABs added
  // gives three entries, the third empty. `tabulations` is used as a string length and must not be
  // negative.
  const std::vector<std::string> pieces = txt::split(std::string(ligne) + std::string(tabulations, '\t'), "\t");
  // The text after the last TAB ends at no TAB: it is no entry.
  for (size_t i = 0; i + 1 < pieces.size(); ++i) r.push_back("Zone " + txt::zeros(static_cast<long>(i) + 1, 2) + " : " + pieces[i]);
  return r;
}

// ---- Family table ---------------------------------------------------------------------------

bool lit_familles(TableFamilles& table, std::string& erreur, std::string& avis) {
  recfile::File f;
  if (!ouvre_familles(f, erreur, avis)) return false;
  // The table is emptied once the file is open, so a failed opening leaves the caller's table
  // intact.
  table = {};
  for (int i = 0; i < familles; ++i) {
    // Family 'A' is index 0 in record 2. Codes are separated by bars: "12|45|" gives two codes,
    // and the empty piece after the last bar is dropped.
    const std::string codes = txt::trim(enr_article_ext::read(f, i + 2).zone_complement);
    for (const std::string& c : txt::split(codes, "|"))
      if (!txt::trim(c).empty()) table.codes[i].push_back(txt::trim(c));
  }
  for (int k = 0; k < boites_coefficients; ++k)
    table.coefficients[k] = txt::trim(enr_article_ext::read(f, kPremierCoefficient + k).zone_complement);
  return true;
}

bool ecrit_familles(const TableFamilles& table, std::string& erreur, std::string& avis) {
  recfile::File f;
  if (!ouvre_familles(f, erreur, avis)) return false;
  bool ok = true;
  for (int i = 0; ok && i < familles; ++i) {
    // The record is read first because just its code list changes; its other zones go back as they
    // were. The coefficient records further down are written from blank ones instead.
    enr_article_ext e = enr_article_ext::read(f, i + 2);
    std::string codes;
    for (const std::string& c : table.codes[i])
      if (!txt::trim(c).empty()) codes += txt::trim(c) + "|";
    // The list has to fit in 450 characters, bars included; what goes beyond is cut.
    e.zone_complement = txt::left(codes, 450);
    ok = e.write(f, i + 2);
  }
  for (int k = 0; ok && k < boites_coefficients; ++k) {
    enr_article_ext e;
    e.zone_complement = txt::trim(table.coefficients[k]);
    ok = e.write(f, kPremierCoefficient + k);
  }
  if (!ok) erreur = "La table des familles « " + std::string(nom_familles) + " » n'a pas pu être écrite : " + f.error();
  return ok;
}

std::string carte_familles(const TableFamilles& table) {
  std::string r;
  for (int i = 0; i < familles; ++i)
    for (const std::string& c : table.codes[i]) r += "{" + std::string(1, static_cast<char>('A' + i)) + "|" + c + "|";
  return r;
}

std::string texte_coefficients(const TableFamilles& table) {
  std::string r;
  for (const std::string& c : table.coefficients) r += txt::trim(c) + "|";
  return r;
}

// The table goes first, on the whole trimmed value: "12" listed under the third family gives "C ".
// Otherwise the first two characters serve as the code, so "C5" stays "C5" and an unlisted "12",
// which sorts before "A", falls back to "A ".
std::string famille_importee(std::string_view valeur, const TableFamilles& table) {
  std::string code = txt::left(valeur, 2);
  if (code < "A" || code > "T") code = "A";
  const std::string cherche = txt::trim(valeur);
  for (int i = 0; i < familles; ++i)
    for (const std::string& c : table.codes[i])
      if (c == cherche) return txt::pad_right(std::string(1, static_cast<char>('A' + i)), 2);
  return txt::pad_right(code, 2);
}

bool coefficient(std::string_view texte, char lettre, double& valeur) {
  const std::string marque = "COEF:" + std::string(1, lettre) + ":";
  // In "COEF:C:1.2|" the mark for 'C' is found at 1 and is 7 long, so the number is read from 8
  // and stops at the bar. When there is no mark, `valeur` is left untouched.
  const int p = txt::instr(texte, marque);
  if (p == 0) return false;
  valeur = txt::val(txt::mid(texte, p + txt::len(marque)));
  return true;
}

// ---- The file -------------------------------------------------------------------------------

std::vector<char> lettres(const std::vector<std::string>& selectionnees) {
  std::vector<char> r;
  // An empty entry becomes 'X', for which ecrit_zone has no case. It keeps its place, so the
  // letters after it stay aligned with their columns.
  for (const std::string& s : selectionnees) r.push_back(s.empty() ? 'X' : s[0]);
  return r;
}

// Stops at the first bad line with its number in the file. On false, `lignes` may already hold the
// lines before it, so callers must go by the result.
bool lit_fichier(const Reglages& r, bool pour_import, std::vector<Ligne>& lignes, std::string& erreur) {
  lignes.clear();
  const auto brutes = lignes_texte::lit_echange(r.fichier);
  if (!brutes) {
    erreur = "Le fichier d'importation « " + r.fichier + " » n'a pas pu être lu : importation annulée.";
    return false;
  }
  const std::string coefs = texte_coefficients(r.table);
  for (size_t i = 0; i < brutes->size(); ++i) {
    const int numero = static_cast<int>(i) + 1;
    const std::string debut = "Ligne " + std::to_string(numero) + " du fichier d'importation : ";
    if ((*brutes)[i].find('\0') != std::string::npos) {
      erreur = debut + "elle contient un caractère nul, ce n'est pas un fichier texte. Rien n'a été importé.";
      return false;
    }
    // The heading is left out for the import but kept for the preview. The NUL test above has
    // already covered it.
    if (pour_import && i == 0 && r.options.ignore_entete) continue;
    // Makes decimal commas readable as numbers, "1,5" becoming "1.5". It works on the whole line,
    // so commas in names become points as well.
    const std::string texte = txt::replace((*brutes)[i], ",", ".");
    if (txt::trim(txt::replace(texte, "\t", "")).empty()) continue;
    Ligne l;
    l.numero = numero;
    if (txt::starts_with(texte, "#F#")) {
      l.famille = true;
      const std::string lettre = txt::mid(texte, 4, 1);
      // In "#F#B#Boissons#5.5" the letter is at 4, the name runs from 6 to the next "#" at 14, and
      // the rate follows. An unknown letter gives -1, and importe passes over that line.
      l.indice_famille = lettre.size() == 1 ? indice_lettre(lettre[0]) : -1;
      const int diese = txt::instr(texte, "#", 6);
      if (diese == 0) {
        erreur = debut + "la ligne de famille « " + texte + " » n'a pas de « # » après le nom de la famille. "
                 "Rien n'a été importé.";
        return false;
      }
      l.nom_famille = txt::mid(texte, 6, diese - 6);
      l.taux = txt::val(txt::mid(texte, diese + 1));
      lignes.push_back(l);
      continue;
    }
    // The blank reserves position 0 for the code that importe will generate, so the checks below
    // already see the final column numbers.
    l.colonnes = colonnes_de(texte, r.options.code_force ? std::string(" ") : std::string());
    if (pour_import) {
      for (size_t k = 0; k < r.zones.size() && k < static_cast<size_t>(colonnes_lues); ++k) {
        const char z = r.zones[k];
        double c = 0;
        // A text zone with a coefficient is multiplied too, so it must hold a number like the
        // numeric zones. An empty value is accepted.
        if (!zone_nombre(z) && !coefficient(coefs, z, c)) continue;
        const std::string v = txt::trim(champ(l.colonnes, static_cast<int>(k)));
        if (v.empty() || commence_par_nombre(v)) continue;
        erreur = debut + "la zone « " + (k < r.zones.size() ? std::string(1, z) : "") + " » (colonne " +
                 std::to_string(k + 1) + ") contient « " + v + " », qui n'est pas un nombre. Rien n'a été importé.";
        return false;
      }
    }
    lignes.push_back(l);
  }
  return true;
}

// ---- Preview --------------------------------------------------------------------------------

std::vector<std::string> remarques_apercu(const std::vector<Ligne>& lignes, const Reglages& r) {
  std::vector<std::string> remarques;
  // Zones beyond the number of columns kept could never find a value, so they are not expected
  // here.
  const size_t attendues = std::min(r.zones.size(), static_cast<size_t>(colonnes_lues));
  for (const Ligne& l : lignes) {
    if (l.famille) continue;
    const std::string debut = "Ligne " + std::to_string(l.numero) + " : ";
    if (l.colonnes.size() != attendues)
      remarques.push_back(debut + std::to_string(l.colonnes.size()) + " colonnes pour " + std::to_string(attendues) +
                   " zones choisies (une zone sans colonne reste vide, une colonne sans zone est ignorée).");
    for (size_t k = 0; k < attendues; ++k) {
      const char z = r.zones[k];
      if (z != 'C' && z != 'D' && z != 'S') continue;
      const std::string v = txt::trim(champ(l.colonnes, static_cast<int>(k)));
      // Empty, non-numeric and true zero prices all end up here. The coefficient can be ignored,
      // as it would leave 0 at 0.
      if (txt::val(v) != 0) continue;
      remarques.push_back(debut + "le prix « " + titre_colonne(z - 'A') + " » (colonne " + std::to_string(k + 1) + ") « " + v +
                   " » se lit 0 et sera importé à 0.");
    }
  }
  return remarques;
}

std::vector<std::string> ligne_apercu(const Ligne& l, const Reglages& r) {
  std::vector<std::string> cellules(colonnes_apercu);
  const std::string coefs = texte_coefficients(r.table);
  for (size_t k = 0; k < r.zones.size(); ++k) {
    const char z = r.zones[k];
    // Cells are placed by letter, not by file order: a 'D' in the first column fills cell 3.
    // Letters outside the grid are skipped.
    const int col = z - 'A';
    if (col < 0 || col >= colonnes_apercu) continue;
    std::string v = k < static_cast<size_t>(colonnes_lues) ? champ(l.colonnes, static_cast<int>(k)) : "";
    if (k == 0 && r.options.code_force) v = kCodeApercuImport;
    if (!v.empty()) {
      double c = 0;
      if (coefficient(coefs, z, c)) v = trois_decimales(txt::val(v) * c);
      // The family is translated after the coefficient, the order in which importe treats the
      // value, so the preview shows the same family.
      if (col == 4) v = txt::trim(famille_importee(v, r.table));
      cellules[col] = v;
    }
    if (z == 'A' && txt::trim(cellules[col]).empty()) cellules[col] = kCreationCodeImport;
  }
  return cellules;
}

// ---- Counter and run ------------------------------------------------------------------------

bool verifie_index(const std::string& fichier, std::string& erreur) {
  long plus_haut = 0;
  recfile::File& articles = gesart::fichier_articles();
  const long nb = rec::get(articles.read(1), &enr_article::nb_fiches);
  // Bounded by both the announced count and the records present, in case the two differ. The
  // articles file must already be open.
  for (long n = 2; n <= nb + 1 && n <= articles.count(); ++n) {
    const enr_article a = enr_article::read(articles, n);
    // Positions 7 to 12 hold the serial number: "8880000001236" gives 123, the last digit being
    // left out.
    if (txt::starts_with(a.reference, "8880") && !txt::starts_with(a.designation, "(NUL)"))
      plus_haut = std::max(plus_haut, static_cast<long>(txt::val(txt::mid(a.reference, 7, 6))));
  }
  // An unreadable file is not an error here; the counter is then raised from the articles alone.
  if (const auto lignes = lignes_texte::lit_echange(fichier)) {
    for (const std::string& l : *lignes) {
      const int tab = txt::instr(l, "\t");
      if (tab == 0) continue;
      const std::string premiere = txt::left(l, tab - 1);
      if (txt::starts_with(premiere, "8880"))
        plus_haut = std::max(plus_haut, static_cast<long>(txt::val(txt::mid(premiere, 7, 6))));
    }
  }
  // Raised only, under the parameter file's lock: a code another post has just handed out for
  // an article not saved yet, or that a deleted article carried, is never handed out again.
  if (CAIS_INI::leve_parametre(3, [plus_haut](const std::string& actuel) {
        // The current value is supplied to this function, so the comparison uses the latest one:
        // 123 found against 150 stored keeps 150.
        return std::to_string(std::max(plus_haut, static_cast<long>(txt::val(actuel))));
      }))
    return true;
  erreur = "Le compteur des codes-barres du magasin (paramètre n° 3) n'a pas pu être mis à jour : " +
           CAIS_INI::erreur_parametres();
  return false;
}

// Works line by line without undoing: a write failure ends the run with an error and leaves the
// earlier lines imported. A refused code costs just its own line. The settings must be those given
// to lit_fichier, since the column positions depend on them.
Bilan importe(const Reglages& r, const std::vector<Ligne>& lignes,
              const std::function<void(int, int)>& progres) {
  Bilan b;
  const dates::DateTime debut = dates::now();
  char nom[64];
  std::snprintf(nom, sizeof nom, "rapport_import_%02d%02d%02d-%02d%02d%02d.txt", debut.date.year % 100,
                debut.date.month, debut.date.day, debut.hour, debut.minute, debut.second);
  b.rapport = recfile::join(g.chemin_programme, nom);
  Rapport rapport;
  // The report is created before anything is written, so no article is changed without one.
  if (!rapport.ouvre(b.rapport)) {
    b.erreur = "Le rapport d'importation « " + std::string(nom) + " » n'a pas pu être créé : importation annulée.";
    return b;
  }
  const std::string coefs = texte_coefficients(r.table);
  int lues = 0;
  for (const Ligne& source : lignes) {
    if (source.famille) {
      if (source.indice_famille < 0) continue;
      // Family 'B', index 1, puts its name in parameter 101 and its rate in parameter 141.
      if (!CAIS_INI::ecrit_parametre(100 + source.indice_famille, txt::pad_right(source.nom_famille, 20)) ||
          !CAIS_INI::ecrit_parametre(140 + source.indice_famille, trois_decimales(source.taux))) {
        b.erreur = "Ligne " + std::to_string(source.numero) + " : la famille n'a pas pu être écrite dans les paramètres.";
        break;
      }
      continue;
    }
    Ligne l = source;
    if (r.options.code_force) {
      l.colonnes[0] = CBEAN13::code_barre_genere();
      if (l.colonnes[0].empty()) {
        b.erreur = "Ligne " + std::to_string(l.numero) + " : " + CAIS_INI::erreur_parametres();
        break;
      }
    }
    if (++lues % 100 == 0 && progres) progres(b.creees, b.modifiees);
    rapport.ecrit(champ(l.colonnes, 0) + "|" + champ(l.colonnes, 1) + " > ");
    // The reference is taken from the first column, whatever letter the zone list gives that
    // position.
    std::string reference = txt::trim(champ(l.colonnes, 0));
    if (reference.empty()) {
      reference = CBEAN13::code_barre_genere();
      if (reference.empty()) {
        b.erreur = "Ligne " + std::to_string(l.numero) + " : aucun code-barre n'a pu être créé. " +
                   CAIS_INI::erreur_parametres();
        break;
      }
      if (l.colonnes.empty()) l.colonnes.push_back("");
      l.colonnes[0] = reference;
      rapport.ecrit(" Créé : " + reference + " | ");
    }
    reference = txt::left(reference, 15);
    bool cree = false;
    int32_t n = -1;
    // Without duplicates wanted, an article is only ever created; otherwise an existing one may be
    // found, and `cree` tells which happened.
    if (r.options.sans_doublons) {
      n = GES_ART::cree_article(reference);
      cree = n > 0;
    } else {
      n = GES_ART::trouve_ou_cree_article(reference, cree);
    }
    // These two results are refusals, collected for the closing message while the run goes on.
    // Another negative number is a file failure and stops it.
    if (n == 0 || n == GES_ART::code_refuse) {
      const std::string refus = n == 0 ? std::string(GES_ART::code_autre_fiche) : ean13::refus_cle(reference);
      b.refusees.push_back("Ligne " + std::to_string(l.numero) + " : " + refus);
      rapport.ecrit(" <Refus> " + refus);
      rapport.fin_ligne();
      continue;
    }
    if (n < 0) {
      b.erreur = "Ligne " + std::to_string(l.numero) + " : l'article « " + reference +
                 " » n'a pas pu être écrit dans le fichier des articles.";
      break;
    }
    // Without the replace option, an article already on file is left untouched and enters neither
    // count.
    if (!cree && !r.options.remplace) continue;
    rapport.ecrit(cree ? " <Creation> " : " <Correction> ");
    bool mouvement = false;
    double quantite = 0;
    const bool ecrit = GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& e) {
      // Gives a new article a family even when no 'E' zone is chosen; an 'E' zone in the loop
      // below overrides it.
      if (cree) a.code_famille = "A ";
      for (size_t k = 0; k < r.zones.size(); ++k)
        ecrit_zone(a, e, r.zones[k], k < static_cast<size_t>(colonnes_lues) ? valeur_position(l, r, coefs, k) : "", r,
                   mouvement, quantite);
      ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, "0");
      ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, "1");
    });
    if (!ecrit) {
      b.erreur = "Ligne " + std::to_string(l.numero) + " : la fiche n° " + std::to_string(n) + " n'a pas pu être écrite.";
      break;
    }
    (cree ? b.creees : b.modifiees) += 1;
    // Written after the article, so a failed save leaves no movement behind. If the movement
    // itself fails, the article is already saved and counted.
    if (mouvement) {
      enr_mouvement_stock m = CAISSE::mouvement_du_poste(reference, quantite, 0);
      m.poste_ou_suivant = 0;
      m.utilisateur_mouvement = 0;
      if (CAISSE::ajoute_mouvement_stock(m) < 0) {
        b.erreur = "Ligne " + std::to_string(l.numero) + " : le mouvement de stock de « " + reference +
                   " » n'a pas pu être écrit dans « " + CAISSE::nom_receptions + " ».";
        break;
      }
    }
    rapport.ecrit(" Fiche : " + std::to_string(n));
    rapport.fin_ligne();
  }
  // The report is closed even after an early stop, and an earlier error takes precedence over a
  // failure to finish the report.
  if (!rapport.ferme() && b.erreur.empty()) b.erreur = "Le rapport d'importation n'a pas pu être écrit entièrement.";
  return b;
}

std::string message_fin(const Bilan& b) {
  std::string t = std::to_string(b.creees) + " fiche crées, " + std::to_string(b.modifiees) +
                  " fiches modifiées : Importation terminée ! ";
  if (b.refusees.empty()) return t;
  t += g.crlf + std::to_string(b.refusees.size()) +
       (b.refusees.size() > 1 ? " lignes non importées :" : " ligne non importée :");
  for (const std::string& r : b.refusees) t += g.crlf + r;
  return t;
}

}  // namespace import_articles
