/*
 * Reads, writes and converts the procedures, each a single text of tags made of "#" and a letter,
 * closed by the next "#". Small tag readers serve both the listing functions and the pair that
 * turns an entry into editable fields and back. The same entries live in a record file, with a
 * count in record 1, and in a text exchange file; import rebuilds the first from the second and
 * export does the reverse. Both gather their input before writing and report a failure as text in
 * the returned account.
 */
#include "common/maintenance/bible_base.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/images.h"
#include "platform/sys/sys.h"

namespace bible_base {

namespace {

constexpr const char* kSautBible = "\r\n";

// The lines of a text file, without their ends, as bytes; false when it cannot be read.
bool lignes_brutes(const std::string& chemin, std::vector<std::string>& lignes) {
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return false;
  std::string ligne;
  while (std::getline(in, ligne)) {
    // Binary mode leaves the carriage return of a "\r\n" ending in place, so it is taken off here.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(ligne);
  }
  // Reaching the end of the file is not an error; only a read that broke off makes the result
  // false.
  return !in.bad();
}

bool existe(const std::string& chemin) {
  std::error_code ec;
  return std::filesystem::is_regular_file(chemin, ec);
}

void ajoute_entree(Listes& l, const std::string& travail) {
  // Positions start at 1, so this drops the leading "#B" and keeps the "#" of the next tag.
  l.entrees.push_back(txt::mid(travail, 3));
  for (const std::string& m : mots_cles(travail))
    if (std::find(l.mots.begin(), l.mots.end(), m) == l.mots.end()) l.mots.push_back(m);
}

std::string en_lignes(std::string_view texte) {
  // The pair goes first: replacing the lone "\n" before it would leave a stray "\r" in front of
  // each "|".
  return txt::replace(txt::replace(texte, "\r\n", "|"), "\n", "|");
}

std::string deux_chiffres(int v) { return txt::zeros(v % 100, 2); }

}  // namespace

bool a_tag(std::string_view entree, char lettre) { return txt::instr(entree, std::string("#") + lettre) > 0; }

std::string valeur(std::string_view entree, char lettre) {
  const int p = txt::instr(entree, std::string("#") + lettre);
  if (p == 0) return "";
  // For 'Q' in "#QPain#R", the tag is at 1, the rest is "Pain#R", its "#" is at 5, and the first 4
  // characters are the value. Without a closing mark the value runs to the end.
  const std::string reste = txt::mid(entree, p + 2);
  const int fin = txt::instr(reste, "#");
  return fin == 0 ? reste : txt::left(reste, fin - 1);
}

int numero(std::string_view entree, char lettre) {
  const int p = txt::instr(entree, std::string("#") + lettre);
  if (p == 0) return 0;
  // Three characters at most are read after the tag: "#I021" gives 21. A missing tag also gives 0,
  // so callers that must tell them apart use a_tag.
  return static_cast<int>(txt::val(txt::mid(entree, p + 2, 3)));
}

std::vector<std::string> mots_cles(std::string_view entree) {
  std::vector<std::string> r;
  std::string travail(entree);
  for (int p = txt::instr(travail, "#M"); p > 0; p = txt::instr(travail, "#M")) {
    travail = txt::mid(travail, p + 2);
    const int fin = txt::instr(travail, "#");
    r.push_back(fin == 0 ? travail : txt::left(travail, fin - 1));
    // Cut at the "#" rather than after it, because that mark also opens the next tag:
    // "Vol#MCasse#" yields "Vol" and leaves "#MCasse#" for the next turn.
    travail = fin == 0 ? std::string() : txt::mid(travail, fin);
  }
  return r;
}

std::string nom_illustration(int n) { return "kq_img_" + txt::zeros(n, 3) + ".gif"; }

Saisie decompose(std::string_view entree) {
  std::string texte = txt::trim(entree);
  if (txt::right(texte, 1) != "#") texte += "#";
  Saisie s;
  s.question = valeur(texte, 'Q');
  s.reponse = txt::replace(valeur(texte, 'R'), "|", kSautBible);
  if (a_tag(texte, 'Z')) s.note = txt::replace(valeur(texte, 'Z'), "|", kSautBible);
  const std::vector<std::string> mots = mots_cles(texte);
  for (size_t i = 0; i < mots.size(); ++i) s.mots_cles += (i == 0 ? "" : ",") + mots[i];
  // A missing icon becomes "000", whereas a missing illustration leaves its field as it was
  // created.
  s.icone = txt::zeros(numero(texte, 'I'), 3);
  if (a_tag(texte, 'J')) s.illustration = txt::zeros(numero(texte, 'J'), 3);
  return s;
}

std::string compose(const Saisie& s) {
  std::string texte = "#B#N1#Q" + txt::trim(s.question);
  texte += "#R" + en_lignes(txt::trim(s.reponse));
  texte += "#Z" + en_lignes(txt::trim(s.note));
  std::string mots = s.mots_cles;
  // A final comma lets the loop cut the last word like the others: "Vol,Casse," has commas at 4
  // and 10 and gives "#MVol#MCasse".
  if (txt::right(mots, 1) != ",") mots += ",";
  for (int debut = 1, virgule = txt::instr(mots, ","); virgule > 0; virgule = txt::instr(mots, ",", debut)) {
    texte += "#M" + txt::mid(mots, debut, virgule - debut);
    debut = virgule + 1;
  }
  texte += "#I" + txt::zeros(static_cast<long>(txt::val(s.icone)), 3);
  const long illustration = static_cast<long>(txt::val(s.illustration));
  // Zero means no illustration of its own: the tag is left out and the viewer falls back on its
  // default picture.
  if (illustration != 0) texte += "#J" + txt::zeros(illustration, 3);
  return texte + "#";
}

std::string refus_saisie(const Saisie& s) {
  // A "#" inside a field would be read back as the start of a tag and cut the value short.
  for (const std::string* champ : {&s.question, &s.reponse, &s.note, &s.mots_cles, &s.icone, &s.illustration})
    if (champ->find('#') != std::string::npos)
      return "Le caractère « # » ne peut pas figurer dans une procédure : retirez-le avant d'enregistrer.";
  // Measured on the composed text, since tags and numbers take up room in the record too. An empty
  // result means the entry is accepted.
  const int longueur = txt::len(compose(s));
  if (longueur > longueur_entree)
    return "Cette procédure compte " + std::to_string(longueur) + " caractères pour " +
           std::to_string(longueur_entree) + " au plus : raccourcissez la réponse ou la note avant d'enregistrer.";
  return "";
}

Listes lit_echange(const std::string& chemin) {
  Listes l;
  std::vector<std::string> lignes;
  if (!lignes_brutes(chemin, lignes)) return l;
  for (const std::string& ligne : lignes) {
    // The added mark closes the last tag, so a keyword at the very end of a line is still found by
    // the viewer's "#M...#" search.
    const std::string travail = cp1252::utf8_or_decode(ligne) + "#";
    if (txt::starts_with(travail, "#B")) ajoute_entree(l, travail);
  }
  return l;
}

Listes lit_base(const std::string& chemin) {
  Listes l;
  if (!existe(chemin)) return l;
  recfile::File f;
  if (!f.open(chemin, enr_memo_long::size)) return l;
  const long n = nombre(f);
  // Entry i is record i + 1; the second test stops the loop when the header counts more entries
  // than the file holds.
  for (long i = 1; i <= n && i + 1 <= f.count(); ++i) ajoute_entree(l, txt::trim(enr_memo_long::read(f, i + 1).texte));
  return l;
}

std::string chemin_base() { return recfile::resolve(fichier_programme(nom_base)); }
std::string chemin_echange_lu() { return images::fichier_livre(nom_echange); }
std::string chemin_echange_ecrit() { return recfile::resolve(fichier_programme(nom_echange)); }

bool ouvre(recfile::File& f, const std::string& chemin) {
  f.close();
  if (!f.open(chemin, enr_memo_long::size)) return false;
  // A file of more than 1000 bytes is kept as it is; a smaller one gets a new header bearing the
  // date.
  if (f.size_bytes() > 1000) return true;
  enr_memo_long entete;
  entete.texte = "#INIT#" + dates::stamp_date(dates::now().date);
  return entete.write(f, 1);
}

int nombre(const recfile::File& f) { return enr_memo_long::read(f, 1).nombre; }

Compte importe(const std::string& base, const std::string& echange_lu) {
  Compte c;
  std::vector<std::string> lignes;
  // The exchange file is read whole before the base is opened, so a failure here leaves the base
  // as it was.
  if (!existe(echange_lu) || !lignes_brutes(echange_lu, lignes)) {
    c.erreur = "Le fichier d'échange « " + std::string(nom_echange) +
               " » est introuvable ou illisible : l'importation viderait la bible, elle n'est pas faite.";
    return c;
  }
  if (existe(base)) {
    const dates::DateTime t = dates::now();
    // The suffix goes down to the minute, so a second import within the same minute replaces the
    // first one's copy.
    const std::string copie = base + "." + deux_chiffres(t.date.year) + deux_chiffres(t.date.month) +
                              deux_chiffres(t.date.day) + deux_chiffres(t.hour) + deux_chiffres(t.minute);
    std::error_code ec;
    std::filesystem::copy_file(base, copie, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      c.erreur = "La copie de sauvegarde « " + copie + " » n'a pas pu être faite : l'importation est abandonnée.";
      return c;
    }
  }
  recfile::File f;
  if (!ouvre(f, base)) {
    c.erreur = "La bible « " + base + " » ne peut pas être ouverte : " + f.error();
    return c;
  }
  for (const std::string& ligne : lignes) {
    if (ligne.compare(0, 3, "#B#") != 0) continue;
    enr_memo_long e;
    e.texte = txt::left(cp1252::utf8_or_decode(ligne), longueur_entree);
    // The first entry goes to record 2, after the header. A failed write returns before the count
    // is updated.
    if (!e.write(f, c.entrees + 2)) {
      c.erreur = "L'écriture de la bible a échoué : " + f.error();
      return c;
    }
    ++c.entrees;
  }
  enr_memo_long entete = enr_memo_long::read(f, 1);
  // The count goes in last. When 30 entries replace 40, records 32 to 41 remain in the file but
  // lie past the count, so the readers stop before them.
  entete.nombre = c.entrees;
  if (!entete.write(f, 1)) c.erreur = "L'écriture de la bible a échoué : " + f.error();
  return c;
}

Compte exporte(recfile::File& base, const std::string& echange_lu, const std::string& echange_ecrit) {
  Compte c;
  std::string texte;
  const long n = nombre(base);
  for (long i = 1; i <= n && i + 1 <= base.count(); ++i, ++c.entrees)
    texte += cp1252::encode(txt::trim(enr_memo_long::read(base, i + 1).texte)) + kSautBible;
  std::vector<std::string> anciennes;
  const bool ancien = existe(echange_lu);
  // An existing file that cannot be read stops the export, as its other lines would be lost from
  // the new one.
  if (ancien && !lignes_brutes(echange_lu, anciennes)) {
    c.erreur = "Le fichier d'échange « " + echange_lu + " » est illisible : l'exportation n'est pas faite.";
    return c;
  }
  // Lines that are not entries are carried over byte for byte, after all the entries.
  for (const std::string& ligne : anciennes)
    if (ligne.compare(0, 3, "#B#") != 0) texte += ligne + kSautBible;
  const std::string dossier = std::filesystem::path(echange_ecrit).parent_path().string();
  const std::string travail = recfile::resolve(recfile::join(dossier, nom_travail));
  // The full text is first written under a work name, so a failure at this point leaves the
  // exchange file untouched.
  if (!sys::write_file_synced(travail, texte)) {
    c.erreur = sys::error();
    return c;
  }
  if (ancien) {
    recfile::note_lecture(echange_lu);
    std::ifstream in(echange_lu, std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(in), {}};
    // The previous content is kept under another name before the exchange file is replaced; if
    // that fails, the replacement is not attempted.
    if (!sys::replace_file_synced(recfile::resolve(recfile::join(dossier, nom_ancien_echange)), octets)) {
      c.erreur = sys::error();
      return c;
    }
  }
  if (!sys::replace_file_synced(echange_ecrit, texte)) c.erreur = sys::error();
  return c;
}

}  // namespace bible_base
