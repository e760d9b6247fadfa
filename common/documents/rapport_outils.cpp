/*
 * Gives the reports their shared groundwork: block reads of a record file, text layout for the
 * receipt, the split of payments into slots and the neutralising of doubled ticket totals. The
 * list in g.codes_reglement ties the payment functions together: emplacement turns a code into a
 * slot, Reglements adds up by slot and the printing walks the same slot numbers, so the list must
 * not change between counting and printing. Amounts are printed through montant, which follows
 * g.format_montant. neutralise_doublon is the one function here that writes to the journal, and it
 * archives the line first.
 */
#include "common/documents/rapport_outils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/base/dates.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"

namespace rapport {

namespace {

// Payment modes 1 to 12 sit in records 2 to 13 of their file.
constexpr int modes_listes = 12;
constexpr int parties_max = 2000;

std::string pad(const std::string& s, int w) { return txt::pad_right(s, w); }

}  // namespace

// The initialisers run in the order the members are declared: fd_ has to come before erreur_,
// which reads errno straight after the open.
LectureBlocs::LectureBlocs(const std::string& chemin, int longueur)
    : chemin_(chemin),
      fd_(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC)),
      erreur_(fd_ < 0 ? errno : 0),
      longueur_(longueur),
      vide_(static_cast<size_t>(longueur), '\0') {}

// The first failure is kept and later ones are ignored, so the text names the record where the
// trouble began.
void LectureBlocs::note_lecture_impossible(long n, const std::string& raison) {
  if (lecture_impossible_.empty())
    lecture_impossible_ =
        "Lecture impossible du fichier " + chemin_ + " (enregistrement " + std::to_string(n) + " : " + raison + ")";
}

long LectureBlocs::nombre_enregistrements() const {
  struct stat s {};
  if (fd_ < 0 || ::fstat(fd_, &s) != 0) return 0;
  return static_cast<long>(s.st_size / longueur_);
}

LectureBlocs::~LectureBlocs() {
  if (fd_ >= 0) ::close(fd_);
}

// The view points into bloc_ or vide_, so it holds only until a later call loads another block:
// copy what must outlive that. A block starts at the record asked for, so reading backwards costs
// a new read for almost every record.
std::string_view LectureBlocs::enregistrement(long n) {
  constexpr long par_bloc = 1024;
  if (fd_ < 0 || n < 1) return vide_;
  if (n < premier_ || n >= premier_ + nombre_) {
    // Only the records read whole are used: the block is not cleared between reads.
    bloc_.resize(static_cast<size_t>(par_bloc * longueur_));
    size_t lus = 0;
    const off_t debut = static_cast<off_t>(n - 1) * longueur_;
    // pread may return fewer bytes than asked, so the loop goes on from what it has until the
    // block is full or the file ends; a call interrupted by a signal is simply repeated.
    while (lus < bloc_.size()) {
      const ssize_t r = ::pread(fd_, bloc_.data() + lus, bloc_.size() - lus, debut + static_cast<off_t>(lus));
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) {
        note_lecture_impossible(n, std::strerror(errno));
        // The bytes already read are dropped too, which leaves nombre_ at 0 and makes this call
        // return the zero record.
        lus = 0;
        break;
      }
      if (r == 0) {
        // Zero bytes normally mean the end of the file. If the file is in fact longer than the
        // point reached, the read was cut short, and it is noted as a failure instead of passing
        // for the end.
        struct stat s {};
        if (::fstat(fd_, &s) == 0 && s.st_size > debut + static_cast<off_t>(lus)) {
          note_lecture_impossible(n, "lu en partie");
          lus = 0;
        }
        break;
      }
      lus += static_cast<size_t>(r);
    }
    premier_ = n;
    // The division drops an incomplete last record: 500 bytes of 192-byte records give 2. With 0
    // the block covers nothing, so the next call reads the file again.
    nombre_ = static_cast<long>(lus) / longueur_;
    if (nombre_ == 0) return vide_;
  }
  return std::string_view(bloc_).substr(static_cast<size_t>((n - premier_) * longueur_), static_cast<size_t>(longueur_));
}

std::string fixe(double x, int decimales) { return money::text(x, decimales); }

std::string montant(double x) {
  // The format read again only when it changes: a report formats thousands of amounts.
  thread_local std::string format;
  // The count starts from the empty format because an empty g.format_montant compares equal below
  // and would not set it.
  thread_local int decimales = CAISSE::decimales_format(format);
  if (format != g.format_montant) {
    format = g.format_montant;
    decimales = CAISSE::decimales_format(format);
  }
  return fixe(x, decimales);
}

double arrondi(double x) { return txt::val(montant(x)); }

std::string R(const std::string& x, int w) { return txt::len(x) >= w ? x : txt::pad_left(x, w); }

std::string pointille(const std::string& libelle) { return txt::left(libelle + std::string(30, '.'), 20); }

// Cutting to 10 characters drops anything after the date. The keys sort as text in date order, so
// callers compare them with < and >.
std::string cle(const std::string& date) { return CAISSE::date_aaaammjj(txt::left(date, 10)); }

// "A" gives 0, "C" gives 2 and "T" gives 19, while "U" or "#" falls back to 0. The unsigned cast
// keeps accented bytes from turning negative.
int famille(const std::string& genre) {
  const int f = genre.empty() ? 0 : static_cast<unsigned char>(genre[0]) - 65;
  return f < 0 || f > 19 ? 0 : f;
}

std::string genre(const enr_journal_ventes& l) { return pad(l.code, 3); }

// The kind is passed apart from the line so that a caller can count the line under another kind
// than its own code.
bool vente_comptee(const enr_journal_ventes& l, const std::string& genre) {
  return est_ligne_vendue(l) && txt::instr(g.lettres_familles, txt::left(genre, 1)) > 0;
}

// Rounding to 6 places first removes floating-point noise: a difference of exactly 0.01 is no gap,
// 0.02 is one.
bool ecart(double a, double b) { return money::round(std::fabs(a - b), 6) > 0.01; }

std::string marge() { return std::string(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' '); }

void ligne(const std::string& texte) {
  if (g.marge_ticket <= 0)
    ges_usb::imprime_ligne(texte);
  else
    ges_usb::imprime_ligne(marge() + texte);
}

void blanc() { ges_usb::imprime_ligne(" "); }

// `largeur` must be at least 1, or the remainder would never get shorter. A blank text gives no
// line at all.
std::vector<std::string> coupe_en_lignes(const std::string& texte, int largeur) {
  std::vector<std::string> out;
  std::string reste = txt::trim(texte);
  while (txt::len(reste) > largeur) {
    int coupe = largeur;
    // The search starts one character past the width, so a word ending exactly at the edge stays
    // whole. With width 10, "BON POUR UN CAFE" has its last usable blank at 9: the line is "BON
    // POUR" and "UN CAFE" remains. Without a blank, the word is cut at the width.
    for (int p = largeur + 1; p > 1; --p)
      if (txt::mid(reste, p, 1) == " ") {
        coupe = p - 1;
        break;
      }
    out.push_back(txt::rtrim(txt::left(reste, coupe)));
    reste = txt::trim(txt::mid(reste, coupe + 1));
  }
  if (!reste.empty()) out.push_back(reste);
  return out;
}

// With "===CB /CHQ/ESP/", "ESP" is found at character 12, hence slot 3. The loop goes one past the
// number of codes to reach customer credit, and stays below the size of the slot arrays.
int emplacement(const std::string& code) {
  const std::string c = pad(code, 3);
  // Codes stand at characters 4k: a code is compared with each code, never across a "/".
  for (int k = 1; k <= g.nombre_codes_reglement + 1 && k < nombre_emplacements; ++k)
    if (txt::mid(g.codes_reglement, 4 * k, 3) == c) return k;
  return 0;
}

// A result of 0 or the customer credit slot is refused, since neither belongs to the takings.
int emplacement_especes() {
  const int k = emplacement("ESP");
  return k >= 1 && k <= g.nombre_codes_reglement ? k : 3;
}

std::vector<std::string> libelles_emplacements() {
  std::vector<std::string> libelles(nombre_emplacements, std::string(25, ' '));
  recfile::File& f = CAISSE::fichier_modes_reglement();
  if (!f.is_open() && !CAISSE::ouvre_modes_reglement().ok) return libelles;
  std::vector<std::string> modes;
  // The modes are read once here, then matched in memory for all the slots.
  for (int m = 1; m <= modes_listes; ++m) modes.push_back(enr_mode_reglement::read(f, m + 1).texte());
  for (int k = 1; k <= g.nombre_codes_reglement && k < nombre_emplacements; ++k) {
    const std::string code = txt::mid(g.codes_reglement, 4 * k, 3);
    for (const std::string& mode : modes)
      if (txt::left(mode, 3) == code) {
        libelles[k] = txt::mid(mode, 5, 25);
        break;
      }
  }
  return libelles;
}

// A slot outside the arrays is ignored without a word; the amount is then counted nowhere.
void Reglements::ajoute(int k, double x) {
  if (k < 0 || k >= nombre_emplacements) return;
  totaux[k] += x;
  ++nombres[k];
}

// Slot 0 (unknown codes) and customer credit stay out of the sum.
double Reglements::encaissements() const {
  double s = 0;
  for (int k = 1; k <= g.nombre_codes_reglement && k < nombre_emplacements; ++k) s += totaux[k];
  return s;
}

std::string texte_reglement(const enr_journal_ventes& total) {
  // The line is handed over through g.ligne_journal, which keeps it afterwards, and the text comes
  // back in g.espece_code.
  g.ligne_journal = total;
  std::string texte;
  if (IMP_LIST::lit_texte_fica()) texte = txt::rtrim(g.espece_code);
  // With two decimals, a total of 12.5 without payment text becomes "ESP12.50|", so callers can
  // treat it as paid in cash.
  if (txt::trim(texte).empty()) texte = "ESP" + montant(total.montant) + "|";
  return texte;
}

// For "ESP10.00|CB 5.00|" the bars are at 9 and 17, giving ("ESP", "10.00") then ("CB ", "5.00").
// Text after the last bar is not passed on.
void pour_chaque_reglement(const std::string& texte,
                           const std::function<void(const std::string& code, const std::string& somme)>& f) {
  int debut = 1;
  for (int barre = txt::instr(texte, "|"); barre > 0; barre = txt::instr(texte, "|", debut)) {
    const std::string entree = txt::mid(texte, debut, barre - debut);
    debut = barre + 1;
    f(txt::left(entree, 3), txt::mid(entree, 4));
  }
}

double part_especes(const std::string& texte, bool& trouve) {
  const int q = txt::instr(texte, "ESP");
  trouve = q > 0;
  return trouve ? txt::val(txt::mid(texte, q + 3)) : 0;
}

std::vector<std::string> ventile_parties(std::string texte, double total, Reglements& r) {
  std::vector<std::string> parties;
  // The closing bar lets the last part be read like the others.
  if (txt::right(texte, 1) != "|") texte += "|";
  double somme = 0;
  while (!txt::trim(texte).empty()) {
    const std::string code = txt::left(texte, 3);
    const double v = txt::val(txt::mid(texte, 4));
    // The limit applies to the printed forms alone; the amounts beyond it are still added to their
    // slots.
    if (static_cast<int>(parties.size()) < parties_max) parties.push_back("(Regl:" + code + "=" + R(montant(v), 9) + ")");
    somme += v;
    r.ajoute(emplacement(code), v);
    const int barre = txt::instr(texte, "|");
    texte = barre > 0 ? txt::mid(texte, barre + 1) : "";
  }
  // For a total of 20.00 paid "CB 12.00|ESP5.00|", the parts make 17.00 and cash receives 3.00
  // more. Parts above the total give a negative remainder, which lowers cash. An unknown code
  // counts in the sum, so it leaves no remainder.
  if (ecart(total, somme)) r.ajoute(emplacement_especes(), total - somme);
  return parties;
}

void imprime_familles(const std::array<double, 20>& totaux, const std::array<double, 20>* quantites) {
  ligne("--- Récapitulatif / Familles---");
  for (int f = 0; f < 20; ++f) {
    if (totaux[f] == 0) continue;
    const std::string nom = txt::left(txt::ltrim(txt::mid(g.tab_noms_taux[f], 3, 15)) + std::string(20, '.'), 16);
    if (quantites) ligne(nom + "(" + R(fixe((*quantites)[f], 0), 4) + ") " + R(montant(totaux[f]), 8));
    else ligne(std::string(1, static_cast<char>(65 + f)) + " - " + nom + " - " + R(montant(totaux[f]), 8));
  }
}

void imprime_reglements(const Reglements& r) {
  const std::vector<std::string> libelles = libelles_emplacements();
  for (int k = 1; k <= g.nombre_codes_reglement && k < nombre_emplacements; ++k) {
    // Both must be zero to skip the line: payments that cancel out still show with their count.
    if (r.totaux[k] == 0 && r.nombres[k] == 0) continue;
    ligne(txt::left(R(fixe(r.nombres[k], 0), 3) + " x " + libelles[k] + std::string(30, '.'), 20) + " " +
          R(montant(r.totaux[k]), 10));
  }
  ligne(std::string(21, ' ') + std::string(10, '-'));
  ligne("Total encaissements :" + R(montant(r.encaissements()), 10));
}

void imprime_vendeurs(const std::array<double, 21>& vendeurs) {
  blanc();
  ligne("****** Récap par Vendeur ******");
  // Seller v has his name in parameter 209 + v, so 210 to 229. Index 0 is not printed.
  for (int v = 1; v <= 20; ++v)
    if (vendeurs[v] != 0) ligne(pad(txt::left(CAIS_INI::lit_parametre(209 + v), 20), 20) + ":" + R(montant(vendeurs[v]), 10));
}

void imprime_remises(double remises, double majorations) {
  if (remises != 0) {
    blanc();
    ligne("Remises effectuées  :" + R(montant(remises), 10));
  }
  if (majorations != 0) {
    blanc();
    ligne("Majorations reçues  :" + R(montant(majorations), 10));
  }
}

// The parameter hides rapport::ligne, so the caller decides how the lines of the head are written.
void entete_rapport(const std::function<void(const std::string&)>& ligne) {
  const std::string tirets(31, '-');
  ges_usb::debut_impression();
  if (g.ticket_virtuelle != -1) {
    GES_FACT::imprime_entete_ticket();
    ligne(tirets);
  }
  if (!g.groupe_analytique.empty()) {
    ligne("Analytique : " + g.groupe_analytique);
    // Cleared once printed, so that the next report does not carry this group.
    g.groupe_analytique.clear();
  }
  ligne(g.ligne_titre_etat);
  ligne(tirets);
}

bool est_doublon(const enr_journal_ventes& courant, const enr_journal_ventes& suivant) {
  return courant.type == "T" && suivant.type == "T" && txt::left(courant.date, 10) == txt::left(suivant.date, 10) &&
         courant.num_ticket == suivant.num_ticket && courant.montant == suivant.montant && genre(courant) != "SCA" &&
         genre(suivant) != "SCA";
}

// Starting from a copy keeps the date and ticket number. Type "L" also means that est_doublon no
// longer matches the line on a later run.
enr_journal_ventes doublon_neutre(const enr_journal_ventes& original) {
  enr_journal_ventes neutre = original;
  neutre.libelle.clear();
  neutre.montant = 0;
  neutre.quantite = 0;
  neutre.type = "L";
  neutre.detail_reglement.clear();
  neutre.code = "A";
  return neutre;
}

std::string neutralise_doublon(const enr_journal_ventes& original, long i) {
  // One EcritureJournal spans the comparison, the archiving and the rewrite, so the line compared
  // is the line replaced.
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) return ecriture.erreur();
  // Another post may have corrected it since it was read.
  if (i < 1 || i > ecriture.nombre_lignes() || ecriture.lit_ligne(i).encode() != original.encode()) return "";

  const dates::Date jour = dates::now().date;
  char aujourdhui[16];
  std::snprintf(aujourdhui, sizeof aujourdhui, "%02d/%02d/%04d", jour.day, jour.month, jour.year);
  enr_journal_ventes archive = original;
  archive.marques = "0100:000000:  :Cor:" + std::to_string(i) + "/" + std::to_string(original.num_ticket) + "-" +
                    aujourdhui;
  recfile::File f;
  if (!f.open(recfile::resolve(fichier_donnees(nom_archive_doublons)), 192)) return f.error();
  const std::string octets = archive.encode();
  const long k = f.append_counted(CAISSE::offset_nombre_lignes, octets);
  // The archive is read back and flushed before the journal is touched; on failure the original
  // line is still in place. Archive entry k is record k + 1.
  if (k < 1 || f.read(k + 1) != octets || !f.flush()) return f.error().empty() ? "archive illisible" : f.error();

  enr_journal_ventes neutre = doublon_neutre(original);
  // The counterpart mark leads to the archive: entry 42 gives ":-Cor:000042".
  neutre.marques = "0100:000000:  :-Cor:" + zeros(k, 6);
  if (!Modclclry::reecrit_ligne_scellee(ecriture, i, neutre) || !ecriture.termine()) return Modclclry::erreur();
  return "";
}

}  // namespace rapport
