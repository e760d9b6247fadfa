/*
 * Builds cheque slips from the sales journal and reads them back. Candidates lose those whose date
 * and ticket already begin a slip record, then valide writes the chosen ones as one record each,
 * repeating the slip's key and totals. Listing and rereading scan the records up to the count held
 * in record 1, so that count decides what exists. Each file must first be opened by its own ouvre_
 * function, which also lays down the header record.
 */
#include "till/till_management/remises_cheques.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/mod_infobiul.h"
#include "common/stores/CAIS_INI.h"

namespace remises_cheques {

namespace {

// Three characters of bank code, ten of date and fourteen of number; valide compares keys at this
// full padded width.
constexpr int kLongueurCle = 27;
// Ten characters of date, a colon and six ticket digits, the same text as Candidat::identite
// returns.
constexpr int kLongueurIdentite = 17;
constexpr int kChampBanque = 40;

// Record 1 is the header, so scans run from 2 to count + 1. A negative count is taken as 0, which
// leaves them empty.
long nombre_cheques_remis(const recfile::File& f) {
  return std::max<long>(0, enr_remise_cheque::read(f, 1).zone_6);
}

std::string aujourdhui() { return dates::format(dates::now().date); }

// The 40-character field k (0 to 3) of a bank or heading text.
std::string champ_banque(const std::string& texte, int k) {
  return txt::trim(txt::mid(txt::pad_right(texte, 2000), k * kChampBanque + 1, kChampBanque));
}

// Each field is trimmed, then padded and cut to exactly 40 characters, so the four fill positions
// 1 to 160; the text from 161 on is carried over unchanged.
std::string pose_champs(std::string texte, const std::array<std::string, 4>& champs) {
  texte = txt::pad_right(texte, 2000);
  std::string debut;
  for (const std::string& c : champs) debut += txt::left(txt::pad_right(txt::trim(c), kChampBanque), kChampBanque);
  return debut + txt::mid(texte, 4 * kChampBanque + 1);
}

// The leading digits of a number text ("7", "12b"), 0 without any.
long chiffres_en_tete(const std::string& texte) {
  const std::string t = txt::ltrim(texte);
  long n = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
    // Stops at nine significant digits, so n fits even a 32-bit long.
    if (n > 99999999) break;
  }
  return n;
}

}  // namespace

bool ouvre_bordereaux(recfile::File& f) {
  f.close();
  if (!f.open(recfile::resolve(fichier_donnees(nom_bordereaux)), enr_remise_cheque::size)) return false;
  // A file past this size has its header already; writing record 1 again would reset the count to
  // 0.
  if (f.size_bytes() > 200) return true;
  const dates::Date d = dates::now().date;
  enr_remise_cheque tete;
  tete.texte = "#INIT#" + txt::zeros(d.month, 2) + "-" + txt::zeros(d.day, 2) + "-" + txt::zeros(d.year, 4);
  return tete.write(f, 1);
}

bool ouvre_banques(recfile::File& f) {
  f.close();
  if (!f.open(recfile::resolve(fichier_donnees(nom_banques)), enr_banque::size)) return false;
  if (f.size_bytes() > 100) return true;
  enr_banque tete;
  tete.cle = "#INIT#";
  if (!tete.write(f, 1)) return false;
  const std::string vide = enr_banque{}.encode();
  for (long n = 2; n <= enregistrements_banques; ++n)
    if (!f.write(n, vide)) return false;
  return true;
}

std::string debut_recherche() {
  std::string p = CAIS_INI::lit_parametre(p_debut_recherche);
  if (!txt::starts_with(p, "#I#")) {
    p = "#I#" + aujourdhui();
    // Unstored, today still starts this search; the next opening tries again.
    if (!CAIS_INI::ecrit_parametre(p_debut_recherche, p))
      mod_infobiul::affiche_bulle("La date de début de recherche des chèques n'a pas pu être enregistrée.", "1");
  }
  return txt::mid(p, 4, 10);
}

void ajoute_cheque(std::vector<Candidat>& candidats, const enr_journal_ventes& total, double montant) {
  Candidat c;
  const std::string details = txt::pad_right(total.marques, 56);
  std::string reference;
  // With details beginning "#<AB 12#", p is 1 and fin is 8, so five characters from position 3
  // give "AB 12". Without "#<" the reference stays blank.
  if (const int p = txt::instr(details, "#<"); p > 0) {
    const int fin = txt::instr(details, "#", p + 2);
    reference = fin > 0 ? txt::mid(details, p + 2, fin - p - 2) : txt::mid(details, p + 2);
  }
  c.date = txt::left(total.date, 10);
  c.ticket = txt::zeros(total.num_ticket, 6);
  const std::string m = rapport::montant(montant);
  c.montant = txt::len(m) > 10 ? txt::right(m, 10) : txt::pad_left(m, 10);
  c.banque_reference = txt::left(txt::pad_right(reference, 20), 20);
  // On a total line the quantity field carries the customer number.
  c.client = txt::zeros(std::lround(total.quantite), 5);
  candidats.push_back(c);
}

std::vector<Candidat> cherche_cheques(const std::string& debut) {
  std::vector<Candidat> v;
  const std::string chemin = recfile::resolve(fichier_donnees(CAISSE::nom_journal));
  if (!recfile::exists_at_least(chemin, enr_journal_ventes::size)) return v;
  const std::string cle_debut = CAISSE::date_aaaammjj(debut);
  rapport::LectureBlocs journal(chemin, enr_journal_ventes::size);
  const long n = std::max<long>(0, rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket));
  // The payment list of a "#M#" ticket is read through the journal line buffer.
  const enr_journal_ventes ligne_gardee = g.ligne_journal;
  const std::string liste_gardee = g.espece_code;
  for (long i = 1; i <= n; ++i) {
    enr_journal_ventes l = enr_journal_ventes::decode(journal.enregistrement(i + 1));
    // Older lines are passed one at a time. From a line in range, the inner loop moves i on to the
    // ticket's total line, so the ticket is judged once, there.
    if (CAISSE::date_aaaammjj(l.date) < cle_debut) continue;
    while (l.type != "T" && i < n) l = enr_journal_ventes::decode(journal.enregistrement(++i + 1));
    if (l.type != "T") break;
    if (l.code == "CHQ") {
      ajoute_cheque(v, l, l.montant);
    } else if (l.code == "#M#") {
      g.ligne_journal = l;
      if (!IMP_LIST::lit_texte_fica()) continue;
      const std::string liste = g.espece_code;
      // In a list such as "ESP10|CHQ25|", p is 7 and the amount is read from position 10, giving
      // 25.
      if (const int p = txt::instr(liste, "CHQ"); p > 0) ajoute_cheque(v, l, txt::val(txt::mid(liste, p + 3)));
    }
  }
  // Both continue and break inside the loop lead here, so the caller finds the two globals as it
  // left them.
  g.ligne_journal = ligne_gardee;
  g.espece_code = liste_gardee;
  return v;
}

std::set<std::string> identites_remises(const recfile::File& f) {
  std::set<std::string> s;
  const long n = nombre_cheques_remis(f);
  for (long k = 2; k <= n + 1; ++k) s.insert(txt::left(enr_remise_cheque::read(f, k).texte, kLongueurIdentite));
  return s;
}

std::vector<Candidat> non_remis(const std::vector<Candidat>& candidats, const std::set<std::string>& remises) {
  std::vector<Candidat> v;
  for (const Candidat& c : candidats)
    if (!remises.count(c.identite())) v.push_back(c);
  return v;
}

long numero_propose(int banque) {
  return chiffres_en_tete(CAIS_INI::lit_parametre(p_numero_banque + banque)) + 1;
}

std::string cle_bordereau(const std::string& code, const std::string& date, const std::string& numero) {
  // Code "AB" becomes "AB ", the date fills positions 4 to 13 and the number starts at 14. The 24
  // blanks guarantee a full-width key even for a short number.
  return txt::left(txt::left(txt::left(code, 3) + "   ", 3) + date + numero + std::string(24, ' '), kLongueurCle);
}

std::string ligne_cheque(const Cheque& c, const std::string& nombre, const std::string& total) {
  // The shape is "dd-mm-yyyy:000123:ref|00045|amount:  #TOT#003:total". lit_bordereau and
  // liste_bordereaux cut it up by these positions and separators, so all three must change
  // together.
  return c.date + ":" + c.ticket + ":" + txt::trim(c.banque_reference) + "|" + txt::trim(c.client) + "|" + c.montant +
         ":  #TOT#" + txt::zeros(std::lround(txt::val(nombre)), 3) + ":" + total;
}

Resultat valide(recfile::File& f, int banque, const std::string& code, const std::string& date,
                const std::string& numero, const std::vector<Cheque>& cheques, const std::string& nombre,
                const std::string& total, bool remplace) {
  Resultat r;
  if (cheques.empty()) return {Issue::aucun_cheque, 0, ""};
  if (static_cast<int>(cheques.size()) > cheques_maximum) return {Issue::trop_de_cheques, 0, ""};
  const std::string cle = cle_bordereau(code, date, numero);
  {
    recfile::File::Lock verrou = f.lock();
    if (!verrou.owns()) return {Issue::echec, 0, "Le fichier des remises de chèques est occupé par un autre poste."};
    // Count, identities and key matches are read under the lock, so another validation cannot
    // append records between these checks and the writes below.
    const long compte = nombre_cheques_remis(f);
    std::set<std::string> remises;
    std::vector<long> anciens;
    for (long k = 2; k <= compte + 1; ++k) {
      const enr_remise_cheque e = enr_remise_cheque::read(f, k);
      // Superseded records count too, so a cheque once recorded is dropped from a later slip.
      remises.insert(txt::left(e.texte, kLongueurIdentite));
      if (txt::pad_right(e.sceau, kLongueurCle) == cle) anciens.push_back(k);
    }
    if (!anciens.empty() && !remplace) return {Issue::cle_existante, 0, ""};

    std::vector<Cheque> gardes;
    for (const Cheque& c : cheques)
      if (!remises.count(txt::left(c.date + ":" + c.ticket, kLongueurIdentite))) gardes.push_back(c);
    r.ecartes = static_cast<int>(cheques.size() - gardes.size());
    if (gardes.empty()) return {Issue::deja_remis, r.ecartes, ""};
    std::string nombre_ecrit = nombre, total_ecrit = total;
    // The count and total passed in covered the full selection, so they are recomputed once
    // cheques have been dropped.
    if (r.ecartes > 0) {
      double somme = 0;
      for (const Cheque& c : gardes) somme += txt::val(c.montant);
      nombre_ecrit = std::to_string(gardes.size());
      total_ecrit = rapport::montant(somme);
    }

    // The new records first, past the count; the count publishes them; the earlier records of
    // the key are marked last, so a stop midway never leaves the slip without its records.
    long k = compte + 1;
    // k starts on the last record in use. With a count of 5, records 2 to 6 are taken, two cheques
    // go to 7 and 8, and the new count is k - 1 = 7.
    for (const Cheque& c : gardes) {
      enr_remise_cheque e;
      e.texte = ligne_cheque(c, nombre_ecrit, total_ecrit);
      e.sceau = cle;
      if (!e.write(f, ++k)) return {Issue::echec, r.ecartes, f.error()};
    }
    if (!f.flush()) return {Issue::echec, r.ecartes, f.error()};
    enr_remise_cheque tete = enr_remise_cheque::read(f, 1);
    tete.zone_6 = static_cast<int32_t>(k - 1);
    if (!tete.write(f, 1) || !f.flush()) return {Issue::echec, r.ecartes, f.error()};
    for (long a : anciens) {
      enr_remise_cheque e = enr_remise_cheque::read(f, a);
      // With "#" in front the key no longer matches in valide or lit_bordereau, and
      // liste_bordereaux skips it. The cut keeps it within the 27-character field.
      e.sceau = txt::left("#" + cle, kLongueurCle);
      if (!e.write(f, a)) return {Issue::echec, r.ecartes, f.error()};
    }
    f.flush();
  }
  // The lock is released and the slip is already in the file; echec from here concerns only the
  // bank's stored number.
  if (!CAIS_INI::leve_parametre(p_numero_banque + banque, [&numero](const std::string&) { return numero; }))
    return {Issue::echec, r.ecartes, CAIS_INI::erreur_parametres()};
  r.issue = Issue::ecrit;
  return r;
}

std::vector<Bordereau> liste_bordereaux(const recfile::File& f) {
  std::vector<Bordereau> v;
  std::set<std::string> vues;
  const long n = nombre_cheques_remis(f);
  for (long k = 2; k <= n + 1; ++k) {
    const enr_remise_cheque e = enr_remise_cheque::read(f, k);
    const std::string cle = txt::trim(e.sceau);
    // The first record of a key stands for its whole slip, since valide writes the same totals in
    // each one.
    if (cle.empty() || txt::starts_with(cle, "#") || !vues.insert(cle).second) continue;
    const std::string texte = txt::trim(e.texte);
    std::string totaux;
    // The text from p + 4 starts on the closing "#", as in "#003:75": the count is at 2 to 4 and
    // the total from 6.
    if (const int p = txt::instr(texte, "#TOT#"); p > 0) totaux = txt::trim(txt::mid(texte, p + 4));
    Bordereau b;
    b.cle = cle;
    b.date = txt::mid(cle, 4, 10);
    b.numero = std::to_string(std::lround(txt::val(txt::mid(cle, 14))));
    b.nombre = std::to_string(std::lround(txt::val(txt::mid(totaux, 2, 3))));
    b.total = rapport::montant(txt::val(txt::mid(totaux, 6)));
    v.push_back(b);
  }
  return v;
}

std::vector<Cheque> lit_bordereau(const recfile::File& f, const std::string& cle) {
  std::vector<Cheque> v;
  const std::string cherchee = txt::trim(cle);
  const long n = nombre_cheques_remis(f);
  for (long k = 2; k <= n + 1; ++k) {
    const enr_remise_cheque e = enr_remise_cheque::read(f, k);
    if (txt::trim(e.sceau) != cherchee) continue;
    Cheque c;
    c.date = txt::left(e.texte, 10);
    c.ticket = txt::mid(e.texte, 12, 6);
    // Position 19 follows the date, the ticket and their colons. In "ref|00045|25:", p1 is 4 and
    // p2 is 10, giving "ref", "00045" and 25. A text without bars is taken wholly as bank
    // reference, with no client and a zero amount.
    const std::string reste = txt::mid(e.texte, 19);
    const int p1 = txt::instr(reste, "|");
    const int p2 = p1 > 0 ? txt::instr(reste, "|", p1 + 1) : 0;
    c.banque_reference = p1 > 0 ? txt::left(reste, p1 - 1) : txt::trim(reste);
    c.client = p1 > 0 ? (p2 > 0 ? txt::mid(reste, p1 + 1, p2 - p1 - 1) : txt::mid(reste, p1 + 1)) : "";
    c.montant = rapport::montant(p2 > 0 ? txt::val(txt::mid(reste, p2 + 1)) : 0);
    v.push_back(c);
  }
  return v;
}

Banque lit_banque(const recfile::File& f, int banque) {
  // Bank n is in record n + 1, because record 1 holds the "#INIT#" mark.
  const enr_banque e = enr_banque::read(f, banque + 1);
  return {txt::trim(e.zone_15), champ_banque(e.texte, 0), champ_banque(e.texte, 1), champ_banque(e.texte, 2),
          champ_banque(e.texte, 3)};
}

bool ecrit_banque(recfile::File& f, int banque, const Banque& b) {
  enr_banque e = enr_banque::read(f, banque + 1);
  e.texte = pose_champs(e.texte, {b.nom, b.ville, b.titulaire, b.compte});
  return e.write(f, banque + 1);
}

bool ecrit_code_banque(recfile::File& f, int banque, const std::string& code) {
  // Reading the record first keeps the bank's text fields, just as ecrit_banque keeps the code.
  enr_banque e = enr_banque::read(f, banque + 1);
  e.zone_15 = txt::left(code, 9);
  return e.write(f, banque + 1);
}

std::array<std::string, 4> lit_entete(const recfile::File& f) {
  const enr_banque e = enr_banque::read(f, enregistrement_entete);
  return {champ_banque(e.texte, 0), champ_banque(e.texte, 1), champ_banque(e.texte, 2), champ_banque(e.texte, 3)};
}

bool ecrit_entete(recfile::File& f, const std::array<std::string, 4>& lignes) {
  enr_banque e = enr_banque::read(f, enregistrement_entete);
  e.texte = pose_champs(e.texte, lignes);
  return e.write(f, enregistrement_entete);
}

}  // namespace remises_cheques
