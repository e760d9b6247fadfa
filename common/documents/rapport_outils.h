// What the day report, the period recap and the free-items report share: amount and column
// formats, the shifted line on the receipt channel, the payment slots of the payment codes and
// the walk of the parts of a ticket paid in several modes ("#M#").
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/text.h"
#include "common/datafiles/journal_records.h"

struct enr_journal_ventes;

namespace rapport {

// A record file read front to back by blocks of records, one system call per block: the
// reports read the whole journal on every run. Reads through its own handle, so that the
// caller's file stays as it is.
class LectureBlocs {
 public:
  LectureBlocs(const std::string& chemin, int longueur);
  ~LectureBlocs();
  LectureBlocs(const LectureBlocs&) = delete;
  LectureBlocs& operator=(const LectureBlocs&) = delete;
  // Record n (from 1); zero bytes past the end of the file or when it cannot be read.
  std::string_view enregistrement(long n);
  // The errno of the opening, 0 when the file is open.
  int erreur() const { return erreur_; }
  // Why a read gave zeros that are not the file's (refused, or cut short of the file's end), as
  // the French text told naming the file; "" while every read was whole.
  const std::string& lecture_impossible() const { return lecture_impossible_; }
  // The whole records the file holds now, 0 when it is not open.
  long nombre_enregistrements() const;

 private:
  std::string chemin_;
  int fd_ = -1;
  int erreur_ = 0;
  std::string lecture_impossible_;
  int longueur_;
  long premier_ = 0;
  long nombre_ = 0;
  std::string bloc_;
  std::string vide_;

  void note_lecture_impossible(long n, const std::string& raison);
};

// The head of a report on the receipt channel: the receipt header and a rule (not on the
// screen-only copy), the analytic group once, the title line and a rule. `ligne` prints a line.
void entete_rapport(const std::function<void(const std::string&)>& ligne);

// x with the decimals of g.format_montant, "." as separator; never "-0.00".
std::string montant(double x);
// x with `decimales` places ("0.00" is 2, "0" is 0).
std::string fixe(double x, int decimales);
// What an amount becomes once printed and read back.
double arrondi(double x);
// x right-aligned in w columns; a wider x is written whole, so that no digit is lost.
std::string R(const std::string& x, int w);
// The label followed by 30 dots, cut to 20 characters.
std::string pointille(const std::string& libelle);
using txt::zeros;
// "dd-mm-yyyy" into its "yyyymmdd" key.
std::string cle(const std::string& date);
// Family index of a kind code: its first character's code minus 65, 0 outside 0 to 19.
int famille(const std::string& genre);
// The kind code blank-padded to three characters.
std::string genre(const enr_journal_ventes& l);
// True when the difference of two amounts is more than 0.01.
bool ecart(double a, double b);
// True for the kind of a depositor's payout to the depositor's account ("ACH" on the total of
// its "(Regl:CREDIT" line): money the shop owes, never a sale nor a ticket.
inline bool paiement_deposant(std::string_view genre) { return genre.substr(0, 3) == "ACH"; }

// True for the line of a customer's credit settlement ("(Regl:CREDIT:" and the amount): money
// received on an earlier sale, never a sale nor a ticket of its own.
inline bool reglement_credit(std::string_view libelle) { return libelle_reglement_credit(libelle); }
// The amount a settlement line names, 0 for any other line.
inline double credit_regle(std::string_view libelle) { return credit_regle_libelle(libelle); }
// True for a line the day's report and the period recap count as a sale: a sold line
// (est_ligne_vendue, so never a credit settlement, whatever its kind) whose kind `genre` begins
// with one of the letters of g.lettres_familles.
bool vente_comptee(const enr_journal_ventes& l, const std::string& genre);

// The receipt shift: g.marge_ticket blanks (never fewer than none).
std::string marge();
// One line on the receipt channel, after the shift.
void ligne(const std::string& texte);
// The line of one blank, without the shift.
void blanc();
// `texte` cut into lines of at most `largeur` characters, between words where it can.
std::vector<std::string> coupe_en_lignes(const std::string& texte, int largeur);

// Payment slots 0 to 20: slot k is the k-th code of g.codes_reglement ("===CB /CHQ/ESP/.../CRE/"),
// slot g.nombre_codes_reglement + 1 customer credit; a code not in the list falls into slot 0,
// which is never printed.
constexpr int nombre_emplacements = 21;
int emplacement(const std::string& code);
// The slot of "ESP", or slot 3 when no payment mode has that code.
int emplacement_especes();
// The 25-character label field of the first payment mode (1 to 12) whose code is the k-th code.
std::vector<std::string> libelles_emplacements();

struct Reglements {
  std::array<double, nombre_emplacements> totaux{};
  std::array<int, nombre_emplacements> nombres{};
  void ajoute(int k, double x);
  // The sum of slots 1 to g.nombre_codes_reglement.
  double encaissements() const;
};

// The payment text of a "#M#" total: its payment field or the payment annex (IMP_LIST.lit_texte_fica),
// trailing blanks removed; a blank text becomes "ESP" + montant(amount) + "|".
std::string texte_reglement(const enr_journal_ventes& total);
// Each part of a payment text that ends with "|" ("ESP10.00|CB 5.00|"): its 3-character code and
// the amount text after it.
void pour_chaque_reglement(const std::string& texte,
                           const std::function<void(const std::string& code, const std::string& somme)>& f);
// The numeric value that follows the first "ESP" of a payment text; `trouve` tells whether
// there is one.
double part_especes(const std::string& texte, bool& trouve);

// Adds each part of the payment text (code + amount, each ended by "|") to its slot; a remainder
// of more than 0.01 between the total's amount and the parts goes to the cash slot. Returns the
// printed form of the parts, "(Regl:" + code + "=" + R(amount, 9) + ")", at most 2000.
std::vector<std::string> ventile_parties(std::string texte, double total, Reglements& r);

// Sections the day report and the recap print alike: the family lines (with their quantities
// when `quantites` is given), the payment-mode lines with the takings, the sellers' takings,
// the discounts and the surcharges.
void imprime_familles(const std::array<double, 20>& totaux, const std::array<double, 20>* quantites);
void imprime_reglements(const Reglements& r);
void imprime_vendeurs(const std::array<double, 21>& vendeurs);
void imprime_remises(double remises, double majorations);

// The archive of the duplicated ticket totals taken out of the sales journal (journal layout).
inline constexpr const char* nom_archive_doublons = "W_CAI028_117.WDO";

// A ticket total recorded twice: line i (`courant`) and line i + 1 (`suivant`) are both totals of
// one date, number and exact amount, and neither is a cash movement ("SCA").
bool est_doublon(const enr_journal_ventes& courant, const enr_journal_ventes& suivant);
// The first copy of such a pair as it stays in the journal: a blank "L" line of kind "A", amount,
// quantity and codes cleared (its marks are set by neutralise_doublon).
enr_journal_ventes doublon_neutre(const enr_journal_ventes& original);
// Under the journal's lock: when line i still reads as `original`, it is archived with its
// correction mark into "W_CAI028_117.WDO" (flushed), then rewritten as doublon_neutre with the
// archive's number and resealed. "" when done or when another post had corrected it already;
// otherwise the French reason, the journal then left as it was.
std::string neutralise_doublon(const enr_journal_ventes& original, long i);

}  // namespace rapport
