/*
 * Turns a web shop's article export into the two files the article import reads. ecrit_travail()
 * checks the export and writes a normalised work copy; lit_exemples() and exporte() then read that
 * copy, never the export itself, so the analysis has to come first. The correspondence table links
 * the two sides: its index is the article zone, its text the number of a shop column. The
 * functions keep no state between calls other than these files, and report failure by returning
 * false.
 */
#include "settings/imports/conversion_boutique.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/sys.h"
#include "settings/imports/import_articles.h"

namespace conversion_boutique {

namespace {

// The work files of the program folder note their reading in the openers' journal; the web
// shop's export the user chose is no file of the shop.
enum class Origine { magasin, choisi };

bool lit_tout(const std::string& chemin, std::string& contenu, Origine origine) {
  // Noted before the opening, so an attempt on a missing file is recorded as well.
  if (origine == Origine::magasin) recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return false;
  contenu.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A final line break does not add an empty last line: "a\r\nb\r\n" gives "a" and "b". Blank lines
// in the middle are kept, which keeps positions right for the correspondence table.
std::vector<std::string> lignes_de(const std::string& contenu) {
  std::vector<std::string> r;
  std::istringstream in(contenu);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

std::string chemin(std::string_view nom) { return import_articles::chemin_travail(nom); }

}  // namespace

std::string titre_cible(int c) { return import_articles::titre_colonne(c); }

bool champs(std::string_view ligne, std::vector<std::string>& sortie, std::string& erreur) {
  sortie.clear();
  // The separator is chosen for each line on its own. In a work line a TAB can only stand outside
  // quotes, since ecrit_travail() has replaced the quoted ones, so a TAB inside a text cannot
  // mislead this test.
  const char sep = ligne.find('\t') != std::string_view::npos ? '\t' : ';';
  std::string courant;
  bool guillemets = false;
  for (size_t i = 0; i < ligne.size(); ++i) {
    const char c = ligne[i];
    if (guillemets) {
      // Worked example, cut at ";": the line a;"b;c ""x""";d gives the three fields a, then b;c
      // "x", then d. An empty line gives one empty field.
      if (c != '"') courant += c;
      else if (i + 1 < ligne.size() && ligne[i + 1] == '"') courant += '"', ++i;
      else guillemets = false;
    } else if (c == '"') {
      guillemets = true;
    } else if (c == sep) {
      sortie.push_back(courant);
      courant.clear();
    } else {
      courant += c;
    }
  }
  sortie.push_back(courant);
  // A line ended by its separator holds no field after it.
  if (sortie.size() > static_cast<size_t>(champs_max) && sortie.back().empty()) sortie.pop_back();
  if (sortie.size() > static_cast<size_t>(champs_max)) {
    erreur = "une ligne compte " + std::to_string(sortie.size()) + " zones, plus que les " +
             std::to_string(champs_max) + " que l'importation sait lire";
    return false;
  }
  return true;
}

bool ecrit_travail(const std::string& boutique, std::string& erreur) {
  std::string contenu;
  if (boutique.empty() || !lit_tout(boutique, contenu, Origine::choisi)) {
    erreur = boutique.empty() ? "Aucun fichier n'est sélectionné : choisissez le fichier à importer dans la liste."
                              : "Le fichier « " + boutique + " » n'a pas pu être lu.";
    return false;
  }
  if (contenu.find('\0') != std::string::npos) {
    erreur = "Le fichier « " + boutique + " » contient un caractère nul : ce n'est pas un fichier texte. Rien n'a été analysé.";
    return false;
  }
  std::string travail;
  travail.reserve(contenu.size());
  bool guillemets = false;
  // A doubled quote flips the state twice and so leaves it unchanged. A quoted "rouge, CR, LF,
  // bleu" becomes "rouge||bleu" and stays on one line. The cast to unsigned char matters: where
  // char is signed, accented bytes would be negative, count as below 32 and be replaced too.
  for (const char c : contenu) {
    if (c == '"') guillemets = !guillemets;
    travail += guillemets && static_cast<unsigned char>(c) < 32 ? '|' : c;
  }
  if (guillemets) {
    erreur = "Le fichier « " + boutique + " » ouvre des guillemets qu'il ne referme pas. Rien n'a été analysé.";
    return false;
  }
  const std::vector<std::string> lignes = lignes_de(travail);
  std::vector<std::string> f;
  // Every line is cut once as a trial before the work file is touched, so a refused export leaves
  // the previous work file in place. The number in the message counts records, not line breaks
  // inside quotes.
  for (size_t i = 0; i < lignes.size(); ++i) {
    std::string pourquoi;
    if (!champs(lignes[i], f, pourquoi)) {
      erreur = "Ligne " + std::to_string(i + 1) + " du fichier « " + boutique + " » : " + pourquoi + ". Rien n'a été analysé.";
      return false;
    }
  }
  if (!sys::replace_file_synced(chemin(nom_travail), travail)) {
    erreur = "Le fichier de travail « " + std::string(nom_travail) + " » n'a pas pu être écrit : " + sys::error();
    return false;
  }
  return true;
}

bool lit_exemples(std::vector<std::vector<std::string>>& lignes, std::string& erreur) {
  lignes.clear();
  std::string contenu;
  if (!lit_tout(chemin(nom_travail), contenu, Origine::magasin)) {
    erreur = "Le fichier de travail « " + std::string(nom_travail) + " » n'a pas pu être lu.";
    return false;
  }
  for (const std::string& l : lignes_de(contenu)) {
    if (static_cast<int>(lignes.size()) == lignes_exemple) break;
    std::vector<std::string> f;
    if (!champs(l, f, erreur)) return false;
    // Converted after the cut, field by field; the separators and quotes are plain ASCII, so the
    // cut works on the raw bytes.
    for (std::string& t : f) t = cp1252::utf8_or_decode(t);
    lignes.push_back(f);
  }
  return true;
}

bool lit_correspondances(std::vector<std::string>& table) {
  // The table is given its full 100 entries before the read, so callers may index it even when
  // false is returned. Lines beyond the hundredth are ignored.
  table.assign(entrees, "");
  std::string contenu;
  if (!lit_tout(chemin(nom_correspondances), contenu, Origine::magasin)) return false;
  const std::vector<std::string> l = lignes_de(contenu);
  for (size_t k = 0; k < l.size() && k < static_cast<size_t>(entrees); ++k) table[k] = txt::trim(l[k]);
  return true;
}

bool ecrit_correspondances(const std::vector<std::string>& table, std::string& erreur) {
  std::string texte;
  // A shorter table is padded with blank lines, because an entry is known only by its line
  // position when read back.
  for (int k = 0; k < entrees; ++k) texte += (k < static_cast<int>(table.size()) ? table[k] : "") + "\r\n";
  if (sys::replace_file_synced(chemin(nom_correspondances), texte)) return true;
  erreur = "Les correspondances n'ont pas pu être enregistrées dans « " + std::string(nom_correspondances) +
           " » : " + sys::error();
  return false;
}

std::vector<std::string> lignes_zones(const std::vector<std::string>& table) {
  std::vector<std::string> r;
  // Entry 0 gives "2A -Ref", and an entry without a shop column gives no line. The character
  // simply follows the code order, so index 26 gives "[" after "Z".
  for (int k = 0; k < entrees_exportees && k < static_cast<int>(table.size()); ++k)
    if (!table[k].empty()) r.push_back("2" + std::string(1, static_cast<char>('A' + k)) + " -" + titre_cible(k));
  return r;
}

bool exporte(const std::vector<std::string>& table, int& lignes, std::string& erreur) {
  lignes = 0;
  std::string contenu;
  if (!lit_tout(chemin(nom_travail), contenu, Origine::magasin)) {
    erreur = "Aucun fichier n'a encore été analysé : cliquez sur « Analyse » avant « Export ». Rien n'a été exporté.";
    return false;
  }
  std::string import;
  std::vector<std::string> f;
  for (const std::string& l : lignes_de(contenu)) {
    if (l.empty()) continue;
    if (!champs(l, f, erreur)) {
      erreur = "Ligne " + std::to_string(lignes + 1) + " du fichier de travail : " + erreur + ". Rien n'a été exporté.";
      return false;
    }
    ++lignes;
    // Must skip the same entries as lignes_zones(), so that the nth column written matches the nth
    // zone line. With table[0] = "2" and table[3] = "0", the line A;B;C becomes C, TAB, A, TAB. A
    // column number outside the line leaves an empty field but still its TAB, which keeps later
    // columns aligned.
    for (int k = 0; k < entrees_exportees && k < static_cast<int>(table.size()); ++k) {
      if (table[k].empty()) continue;
      const long j = static_cast<long>(txt::val(table[k]));
      if (j >= 0 && j < static_cast<long>(f.size())) import += f[j];
      import += '\t';
    }
    import += "\r\n";
  }
  if (!sys::replace_file_synced(chemin(nom_import), import)) {
    erreur = "Le fichier « " + std::string(nom_import) + " » n'a pas pu être écrit : " + sys::error();
    return false;
  }
  // Done last, once import.txt is written; if this step fails, import.txt has already been
  // replaced.
  return import_articles::remplace_correspondance(nom_zones, lignes_zones(table), erreur);
}

std::string message_export(int lignes) {
  return std::to_string(lignes) +
         " fiches préparées à ^étre importées dans Brelun_Caisse dans Outils, menu technique et imprts fiches articles ";
}

}  // namespace conversion_boutique
