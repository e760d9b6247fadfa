/*
 * Writes the entries of an Export as up to four files: totals per day and per period in CSV, a
 * fixed-width journal, and the FEC when the SIREN is valid. ecrit builds each content in memory
 * through the function for its format, then saves them one by one and reports names and errors.
 * The formats share the cleaning of text in champ and the amounts of sans_signe, where the sign is
 * dropped because the side, debit or credit, is shown by column or letter. Text is encoded as ISO
 * 8859-15 for the FEC and cp1252 for the others.
 */
#include "till/accounting_export/fichiers_compta.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/base/cp1252.h"
#include "common/base/text.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "platform/sys/sys.h"

namespace fichiers_compta {

namespace {

using ecritures_compta::Ecriture;
using ecritures_compta::Export;
using ecritures_compta::Ligne;
using ecritures_compta::Reglages;

constexpr const char* fin_ligne_compta = "\r\n";
// Wide enough for the longest label the entries make ("Caisse du dd/mm/yyyy - " and a role).
constexpr int largeur_libelle_journal = 80;

std::string cellule(std::string_view texte) { return cp1252::encode(tableau_module::nettoie_cellule(champ(texte))); }

// Whole part, then the remainder filled with zeros to the number of decimals: 1205 units give
// "12.05", where a bare remainder would read "12.5". A format without decimals gets no point.
std::string sans_signe(long long unites) {
  const long long u = ecritures_compta::unites_par_euro();
  const long long a = unites < 0 ? -unites : unites;
  std::string t = std::to_string(a / u);
  if (const int d = ecritures_compta::decimales(); d > 0) t += "." + txt::zeros(static_cast<long>(a % u), d);
  return t;
}

// The debit and credit totals of each account and label (a family's sales, a rate's VAT), in
// the order they first come.
struct TotauxCompte {
  std::string compte, libelle;
  long long debit = 0, credit = 0;
};
// Debits and credits add up separately and aren't netted, so an account used on both sides shows
// both totals. The label is part of the key: two families on one account keep a row each.
void cumule(std::vector<TotauxCompte>& v, const Ligne& l) {
  auto it = std::find_if(v.begin(), v.end(),
                         [&](const TotauxCompte& t) { return t.compte == l.compte && t.libelle == l.compte_libelle; });
  if (it == v.end()) it = v.insert(v.end(), {l.compte, l.compte_libelle});
  (l.montant < 0 ? it->debit : it->credit) += l.montant < 0 ? -l.montant : l.montant;
}

}  // namespace

// One byte per character, with '?' for what the character set lacks.
std::string iso8859_15(std::string_view utf8) {
  std::string out;
  for (char32_t c : txt::to_u32(utf8)) {
    int b = -1;
    switch (c) {
      case U'€': b = 0xA4; break;
      case U'Š': b = 0xA6; break;
      case U'š': b = 0xA8; break;
      case U'Ž': b = 0xB4; break;
      case U'ž': b = 0xB8; break;
      case U'Œ': b = 0xBC; break;
      case U'œ': b = 0xBD; break;
      case U'Ÿ': b = 0xBE; break;
      // In these eight positions ISO 8859-15 replaces the Latin-1 character with one of those
      // above, so the Latin-1 one has no byte left and becomes '?'. Passing it through would turn
      // '¤' into '€'.
      case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE: break;
      default: if (c < 0x100) b = static_cast<int>(c);
    }
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

// A '|' or a line break inside a text would shift the FEC's fields or split its line, so both
// become spaces. The unsigned cast keeps the bytes of accented UTF-8 letters, negative as plain
// char, from being taken for control characters.
std::string champ(std::string_view texte) {
  std::string s(texte);
  for (char& c : s)
    if (c == '|' || (static_cast<unsigned char>(c) < 32)) c = ' ';
  return txt::trim(s);
}

// Without sign and with a comma: -1205 units give "12,05". fec shows the side by the column it
// fills.
std::string montant_fec(long long unites) { return txt::replace(sans_signe(unites), ".", ","); }

std::string montant_point(long long unites) { return (unites < 0 ? "-" : "") + sans_signe(unites); }

std::string nom_fec(const std::string& siren, const std::string& dernier_jour) {
  return txt::trim(siren) + "FEC" + rapport::cle(dernier_jour) + ".txt";
}

namespace {

// One label per account over the whole file, as the FEC wants (CompteLib): the account's own
// label, or the words its lines' labels share when a family or a rate shares the account; each
// line keeps its family or rate in its EcritureLib.
std::map<std::string, std::string> libelles_fec(const Export& e) {
  std::map<std::string, std::string> libelles;
  for (const Ecriture& ec : e.ecritures)
    for (const Ligne& l : ec.lignes) {
      const std::string lib = champ(l.compte_libelle);
      auto [it, nouveau] = libelles.emplace(l.compte, lib);
      if (nouveau || it->second == lib) continue;
      // Two labels for one account ("Ventes Livres", "Ventes Epicerie"): the words they share.
      const std::vector<std::string> a = txt::split(it->second, " "), b = txt::split(lib, " ");
      std::string commun;
      // Keeps the leading words that agree: "TVA collectée 20,00 %" and "TVA collectée 5,50 %"
      // leave "TVA collectée". Later labels can only shorten the result further.
      for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) commun += (i ? " " : "") + a[i];
      it->second = commun;
    }
  // Labels with no first word in common leave nothing, so the account number stands in.
  for (auto& [compte, lib] : libelles)
    if (txt::trim(lib).empty()) lib = "Compte " + compte;
  return libelles;
}

}  // namespace

std::string fec(const Export& e, const Reglages& r) {
  static constexpr const char* noms[] = {"JournalCode", "JournalLib", "EcritureNum", "EcritureDate", "CompteNum",
                                         "CompteLib",   "CompAuxNum", "CompAuxLib",  "PieceRef",     "PieceDate",
                                         "EcritureLib", "Debit",      "Credit",      "EcritureLet",  "DateLet",
                                         "ValidDate",   "Montantdevise", "Idevise"};
  std::string out;
  auto ligne = [&](const std::vector<std::string>& champs) {
    std::string t;
    // Each field is cleaned before the '|' separators go in; cleaning the joined line would erase
    // them.
    for (size_t i = 0; i < champs.size(); ++i) t += (i ? "|" : "") + champ(champs[i]);
    out += iso8859_15(t) + fin_ligne_compta;
  };
  ligne(std::vector<std::string>(std::begin(noms), std::end(noms)));
  const std::map<std::string, std::string> libelles = libelles_fec(e);
  long numero = 0;
  for (const Ecriture& ec : e.ecritures) {
    // One number per day's entry, shared by its lines, invoices included.
    ++numero;
    const std::string date = rapport::cle(ec.jour);
    // A line fills one side and writes zero on the other. at() finds each account because the
    // labels were gathered from the same export.
    for (const Ligne& l : ec.lignes)
      ligne({r.journal_code, r.journal_libelle, std::to_string(numero), date, l.compte, libelles.at(l.compte),
             l.aux_num, l.aux_libelle, l.piece, date, l.libelle, montant_fec(l.montant < 0 ? l.montant : 0),
             montant_fec(l.montant > 0 ? l.montant : 0), "", "", date, "", ""});
  }
  return out;
}

std::string csv_detail(const Export& e, const Reglages& r) {
  std::string out = cp1252::encode("Date,Journal,Compte,Libellé du compte,Débit,Crédit") + fin_ligne_compta;
  for (const Ecriture& ec : e.ecritures) {
    std::vector<TotauxCompte> v;
    // Invoice lines merge here with the rest of the day under the same account and label. Amounts
    // keep the point, since the comma separates the columns.
    for (const Ligne& l : ec.lignes) cumule(v, l);
    for (const TotauxCompte& t : v)
      out += cellule(ec.jour) + "," + cellule(r.journal_code) + "," + cellule(t.compte) + "," + cellule(t.libelle) + "," +
             sans_signe(t.debit) + "," + sans_signe(t.credit) + fin_ligne_compta;
  }
  return out;
}

std::string csv_resume(const Export& e) {
  std::vector<TotauxCompte> v;
  for (const Ecriture& ec : e.ecritures)
    for (const Ligne& l : ec.lignes) cumule(v, l);
  // Sorted by account as text; the stable sort leaves the labels of one account in the order they
  // first came.
  std::stable_sort(v.begin(), v.end(), [](const TotauxCompte& a, const TotauxCompte& b) { return a.compte < b.compte; });
  std::string out = cp1252::encode("Compte,Libellé du compte,Débit,Crédit") + fin_ligne_compta;
  for (const TotauxCompte& t : v)
    out += cellule(t.compte) + "," + cellule(t.libelle) + "," + sans_signe(t.debit) + "," + sans_signe(t.credit) +
           fin_ligne_compta;
  return out;
}

std::string journal(const Export& e, const Reglages& r) {
  std::string out;
  // Padded, then cut, so a text has exactly its column's width. Columns are found by position: one
  // width changed here moves everything after it.
  auto colonne = [](std::string_view texte, int largeur) { return txt::left(txt::pad_right(champ(texte), largeur), largeur); };
  for (const Ecriture& ec : e.ecritures) {
    const std::string date = txt::replace(ec.jour, "-", "");
    for (const Ligne& l : ec.lignes)
      out += cp1252::encode(colonne(r.journal_code, 3) + colonne(date, 8) + colonne(l.compte, 20) + colonne(l.aux_num, 20) +
                            colonne(l.piece, 12) + colonne(l.libelle, largeur_libelle_journal) + (l.montant < 0 ? "D" : "C") +
                            txt::pad_left(sans_signe(l.montant), 15)) +
             fin_ligne_compta;
  }
  return out;
}

Ecrits ecrit(const std::string& dossier, const std::string& debut, const Export& e, const Reglages& r) {
  Ecrits res;
  // Names run from the first day asked to the last day covered, which can be earlier than the end
  // asked for.
  const std::string periode = rapport::cle(debut) + "_" + rapport::cle(e.dernier_jour);
  std::vector<std::pair<std::string, std::string>> fichiers = {
      {"Compta_detail_" + periode + ".csv", csv_detail(e, r)},
      {"Compta_resume_" + periode + ".csv", csv_resume(e)},
      {"Compta_journal_" + periode + ".txt", journal(e, r)},
  };
  // Without a valid SIREN the FEC can't be named, so its reason joins the errors and the other
  // three files are still written.
  if (const std::string pourquoi = ecritures_compta::controle_siren(r.siren); pourquoi.empty())
    fichiers.emplace_back(nom_fec(r.siren, e.dernier_jour), fec(e, r));
  else
    res.erreurs.push_back(pourquoi);
  std::string d = dossier;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  // A failed write is reported and the loop goes on, so a result can hold both files and errors.
  for (const auto& [nom, contenu] : fichiers) {
    if (sys::replace_file_synced(d + "/" + nom, contenu)) res.fichiers.push_back(nom);
    else res.erreurs.push_back("Le fichier « " + nom + " » n'a pas pu être écrit dans " + d + " (" + sys::error() + ").");
  }
  return res;
}

}  // namespace fichiers_compta
