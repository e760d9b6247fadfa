#include "common/datafiles/CAISSE_journal.h"

#include <cmath>
#include <cstdio>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"

namespace CAISSE {

namespace {

recfile::File canal_8;    // journal
recfile::File canal_118;  // extension
bool provisoire = false;
std::string derniere_erreur;

bool echec_ouverture(const recfile::File& f) {
  derniere_erreur = f.error();
  return false;
}

// "#I#" + installation + "|" + mm-dd-yyyy + hh:mm:ss + ":" + version.
std::string estampille() {
  dates::DateTime t = dates::now();
  return std::string("#I#") + identification_installation + "|" + dates::stamp_date(t.date) +
         dates::stamp_time(t) + ":" + texte_version;
}

enr_journal_ventes_ext complement_vide() {
  enr_journal_ventes_ext e;
  e.sceau = "#OK#";
  return e;
}

// Fills the extension under the journal's lock. A new folder gets its stamp alone; records
// filled beside journal lines carry "#RB#", which the seal check reports, and the fill is
// reported once.
void complete_extension() {
  long necessaires = Modclclry::derniere_ligne_scellee() + 1;
  auto a_completer = [&](long lignes, const recfile::File& ext) {
    return ext.size_bytes() <= 300 || (lignes > 0 && ext.count() < necessaires);
  };
  if (!a_completer(nombre_lignes_journal(), canal_118)) return;

  EcritureJournal span;
  if (!span.ok()) {
    derniere_erreur = span.erreur();
    return;
  }
  long lignes = span.nombre_lignes();
  recfile::File& ext = span.complement();
  if (!a_completer(lignes, ext)) return;

  bool entier = ext.size_bytes() <= 300;
  long premiere = entier ? 2 : ext.count() + 1;
  enr_journal_ventes_ext marque = complement_vide();
  marque.sceau = "#RB#";
  for (long r = premiere; r <= lignes + 1; ++r) span.ecrit_complement(r - 1, marque);
  if (entier) {
    enr_journal_ventes_ext tete = complement_vide();
    tete.texte = estampille();
    tete.write(ext, 1);
  }
  span.termine();
  g.enr_csis = enr_journal_ventes_ext::read(canal_118, 1);
  if (lignes + 1 >= premiere) {
    std::string plage = std::to_string(premiere - 1) + " à " + std::to_string(lignes);
    Modclclry::signale(std::string(Modclclry::code_complement_reconstruit) +
                           "Complément du journal reconstruit, lignes " + plage + " sans sceau",
                       "Le complément du journal des ventes (" + std::string(nom_complement) +
                           ") manquait ou était trop court : les lignes " + plage +
                           " ont été reconstruites sans sceau.");
  }
}

std::string format_montant(double montant) {
  std::string f = g.format_montant.empty() ? "0.00" : g.format_montant;
  int p = txt::instr(f, ".");
  int decimales = p == 0 ? 0 : txt::len(f) - p;
  return money::text(montant, decimales);
}

// The payment list of a "#M#" line: its detail field, or the payment-annex entry it links to.
std::string liste_reglements(const enr_journal_ventes& l) {
  if (txt::starts_with(l.detail_reglement, "##FICA:"))
    return txt::trim(mm_ficajo::lit_annexe_reglement(mm_ficajo::numero_lien(l.detail_reglement)).texte);
  return txt::trim(l.detail_reglement);
}

std::vector<std::string> elements(const std::string& liste) {
  std::vector<std::string> out;
  for (auto& e : txt::split(liste, "|"))
    if (!e.empty()) out.push_back(e);
  return out;
}

}  // namespace

recfile::File& fichier_journal() { return canal_8; }
recfile::File& fichier_complement() { return canal_118; }
const std::string& erreur_journal() { return derniere_erreur; }
bool journal_provisoire_ouvert() { return provisoire; }

long nombre_lignes_journal() {
  return recfile::get_i32(canal_8.read(1), offset_nombre_lignes);
}

bool ouvre_journal(bool reconstruit) {
  provisoire = false;
  canal_8.close();
  if (!canal_8.open(fichier_donnees(nom_journal), enr_journal_ventes::size))
    return echec_ouverture(canal_8);
  canal_118.close();
  if (!canal_118.open(fichier_donnees(nom_complement), enr_journal_ventes_ext::size))
    return echec_ouverture(canal_118);
  g.enr_csis = enr_journal_ventes_ext::read(canal_118, 1);
  if (reconstruit) complete_extension();
  return true;
}

bool ouvre_journal_provisoire() {
  canal_8.close();
  if (!canal_8.open(fichier_programme(nom_journal_provisoire), enr_journal_ventes::size))
    return echec_ouverture(canal_8);
  canal_118.close();
  if (!canal_118.open(fichier_programme(nom_complement_provisoire), enr_journal_ventes_ext::size))
    return echec_ouverture(canal_118);
  provisoire = true;
  return true;
}

void vide_complement() { g.enr_csis = complement_vide(); }

std::string codes_reglement_ecriture() {
  const enr_journal_ventes& l = g.ligne_journal;
  std::string r;
  if (txt::trim(l.code) != "#M#") {
    r = txt::pad_right(l.code, 3);
  } else {
    for (auto& e : elements(liste_reglements(l))) r += txt::left(e, 3) + "/";
  }
  int p = txt::instr(l.marques, "#<");
  if (p > 0) {
    std::string suite = txt::mid(l.marques, p + 2);
    int fin = txt::instr(suite, "#");
    std::string ref = txt::trim(fin > 0 ? txt::left(suite, fin - 1) : suite);
    r = txt::trim(r) + " (" + ref + ")";
  }
  return r;
}

std::string detail_reglement_ecriture() {
  const enr_journal_ventes& l = g.ligne_journal;
  if (txt::trim(l.code) != "#M#")
    return txt::pad_right(l.code, 3) + ":" + format_montant(l.montant) + "/";
  std::string r;
  for (auto& e : elements(liste_reglements(l))) r += txt::left(e, 3) + ":" + txt::mid(e, 4) + "/";
  return r;
}

void nettoie_texte_complement() {
  for (char& c : g.enr_csis.texte)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
}

std::string date_aaaammjj(std::string_view date) {
  return txt::mid(date, 7, 4) + txt::mid(date, 4, 2) + txt::left(date, 2);
}

// ---- The journal's span ----------------------------------------------------------------------

EcritureJournal::EcritureJournal(int delai_ms) {
  if (!canal_8.is_open() || !canal_118.is_open()) {
    if (!ouvre_journal()) {
      erreur_ = derniere_erreur;
      return;
    }
  }
  reelle_ = !provisoire;
  if (!journal_.open(canal_8.path(), enr_journal_ventes::size)) {
    erreur_ = journal_.error();
    return;
  }
  if (!complement_.open(canal_118.path(), enr_journal_ventes_ext::size)) {
    erreur_ = complement_.error();
    return;
  }
  verrou_ = journal_.lock(delai_ms);
  if (!verrou_.owns()) erreur_ = journal_.error();
}

// A span left without termine() notes nothing: its lines may not be on disk.
EcritureJournal::~EcritureJournal() = default;

bool EcritureJournal::echec(const std::string& texte) {
  erreur_ = texte;
  return false;
}

long EcritureJournal::nombre_lignes() const {
  return recfile::get_i32(journal_.read(1), offset_nombre_lignes);
}

long EcritureJournal::reserve_ligne() {
  if (!ok()) return -1;
  // Only the count changes in record 1; a new journal gets a blank header.
  std::string tete = journal_.size_bytes() >= enr_journal_ventes::size ? journal_.read(1)
                                                                       : enr_journal_ventes{}.encode();
  long n = recfile::get_i32(tete, offset_nombre_lignes) + 1L;
  recfile::put_i32(tete, offset_nombre_lignes, static_cast<int32_t>(n));
  if (!journal_.write(1, tete)) {
    echec(journal_.error());
    return -1;
  }
  return n;
}

enr_journal_ventes EcritureJournal::lit_ligne(long n) const {
  return enr_journal_ventes::read(journal_, n + 1);
}

bool EcritureJournal::ecrit_ligne(long n, const enr_journal_ventes& ligne) {
  if (!ok()) return false;
  if (n < 1) return echec("Numéro de ligne du journal invalide : " + std::to_string(n));
  if (!ligne.write(journal_, n + 1)) return echec(journal_.error());
  return true;
}

enr_journal_ventes_ext EcritureJournal::lit_complement(long n) const {
  return enr_journal_ventes_ext::read(complement_, n + 1);
}

bool EcritureJournal::ecrit_complement(long n, const enr_journal_ventes_ext& complement) {
  if (!ok()) return false;
  if (n < 1) return echec("Numéro de ligne du journal invalide : " + std::to_string(n));
  if (!complement.write(complement_, n + 1)) return echec(complement_.error());
  std::string s = txt::trim(complement.sceau);
  if (s.size() == 10 && s[0] != '#' && n > derniere_scellee_) derniere_scellee_ = n;
  return true;
}

void EcritureJournal::note_scellement() {
  if (reelle_ && derniere_scellee_ > 0) Modclclry::note_ligne_scellee(derniere_scellee_);
  derniere_scellee_ = 0;
}

bool EcritureJournal::termine() {
  if (!ok()) return false;
  bool ok = journal_.flush() && complement_.flush();
  if (!ok) erreur_ = !journal_.error().empty() ? journal_.error() : complement_.error();
  // Noted once the lines are on disk, so that a power cut never leaves it ahead of them.
  if (ok) note_scellement();
  verrou_ = recfile::File::Lock();
  return ok;
}

}  // namespace CAISSE
