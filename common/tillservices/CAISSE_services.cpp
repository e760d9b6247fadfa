/*
 * Gathers the till's shared services, from payment modes and VAT split to receipt text, day log,
 * help pages, table display and loyalty points. Most work on the shared state `g`: cumule_tva adds
 * lines to its VAT slots and lignes_tva reads them out. The payment-mode functions share one file
 * object, which ouvre_modes_reglement closes, reopens and leaves open; lit_mode_divers needs it
 * open. Launches and openings answer with a flag and a French message instead of throwing.
 */
#include "common/tillservices/CAISSE_services.h"
#include "common/tillservices/CAISSE_codes_modes.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/inter_logg.h"
#include "common/stores/reparation.h"
#include "platform/serial/serial.h"
#include "platform/sys/sys.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"

// Encoded before it is decoded into fields: "è" takes two bytes in UTF-8 but one in cp1252, and
// the record is cut by bytes.
enr_mode_reglement enr_mode_reglement::de_texte(std::string_view utf8) { return decode(cp1252::encode(utf8)); }

namespace CAISSE {

// ---- Payment modes file ----------------------------------------------------------------------

namespace {

// Slots 1 to 12 are records 2 to 13, record 1 being the header.
constexpr int slots_dans_la_liste = 12;

recfile::File& canal_64() {
  static recfile::File file;
  return file;
}

std::string mode_par_defaut(int slot) {
  static const char* const nommes[] = {"CB :Carte Bleue", "CHQ:Chèque",   "ESP:Espèces",
                                       "MCA:Master Card", "AME:American Express",
                                       "VIR:Virement",    "TIR:Ticket Resto"};
  return slot >= 1 && slot <= 7 ? nommes[slot - 1] : "DIV:Divers";
}

std::string en_tete_modes() {
  dates::DateTime t = dates::now();
  return "#INIT#:" + dates::stamp_date(t.date) + ":" + dates::stamp_time(t);
}

std::string enregistrement(const std::string& utf8) { return enr_mode_reglement::de_texte(utf8).encode(); }

std::string lit_mode(const recfile::File& f, long n) { return enr_mode_reglement::read(f, n).texte(); }

bool ecrit_mode(recfile::File& f, long n, const std::string& utf8) {
  // Each write also leaves its text, padded, in g.mode_reglement, so after a creation that field
  // holds the last default written.
  g.mode_reglement = txt::pad_right(utf8, longueur_mode_reglement);
  return f.write(n, enregistrement(utf8));
}

// A slot that never received a mode: beyond the end of the file, or blank or zero bytes.
bool emplacement_vide(const recfile::File& f, long n) {
  if (n > f.count()) return true;
  return txt::trim(lit_mode(f, n)).empty();
}

}  // namespace

recfile::File& fichier_modes_reglement() { return canal_64(); }

// Reading may write: a blank code is replaced by "DIV" in the file too. The bytes returned carry
// "DIV" even if that write fails.
std::string lit_mode_divers(long enregistrement) {
  recfile::File& f = canal_64();
  std::string octets = f.read(enregistrement);
  if (txt::trim(rec::get(octets, &enr_mode_reglement::code)).empty()) {
    rec::put(octets, &enr_mode_reglement::code, "DIV");
    f.write(enregistrement, octets);
  }
  return octets;
}

std::string codes_douze_modes() {
  if (!canal_64().is_open()) ouvre_modes_reglement();
  // Three filler characters put the first code at character 4: in "xxxCB |CHQ|", mode 1 is at 4 to
  // 6 and mode 2 at 8 to 10.
  std::string codes = "xxx";
  for (long n = 2; n <= 13; ++n) codes += rec::get(lit_mode_divers(n), &enr_mode_reglement::code) + "|";
  return codes;
}

OuvertureModes ouvre_modes_reglement() {
  OuvertureModes r;
  recfile::File& f = canal_64();
  // Closed first, so the function can be called again while the file is open.
  f.close();
  std::string chemin = recfile::resolve(fichier_donnees(nom_fichier_modes));
  if (!f.open(chemin, longueur_mode_reglement)) {
    r.message = "Impossible d'ouvrir le fichier des modes de règlement \"" + std::string(nom_fichier_modes) +
                "\" : " + f.error();
    return r;
  }
  r.ok = true;
  // A good header ends the work here: the slots are not looked at.
  if (txt::starts_with(lit_mode(f, 1), "#INIT#")) return r;

  // A file with content but no header is damaged, not new: its slots are kept, the empty ones
  // get their defaults, and the user is told.
  bool nouveau = f.size_bytes() == 0;
  bool garde = false;
  // The size was tested before this write, which makes even a new file non-empty.
  bool ecrit = ecrit_mode(f, 1, en_tete_modes());
  for (int slot = 1; slot <= nombre_emplacements_modes; ++slot) {
    long n = slot + 1;
    if (!nouveau && !emplacement_vide(f, n)) {
      garde = true;
      continue;
    }
    // The write stands before `ecrit` in the condition, so the remaining slots are still tried
    // after one has failed.
    ecrit = ecrit_mode(f, n, mode_par_defaut(slot)) && ecrit;
  }
  if (!ecrit) {
    r.ok = false;
    r.message = "Impossible d'écrire le fichier des modes de règlement \"" + std::string(nom_fichier_modes) +
                "\" : " + f.error();
    return r;
  }
  // A file with bytes but no filled slot counts as created, not repaired, and nothing is reported.
  r.cree = !garde;
  r.repare = garde;
  if (garde) {
    r.message = "L'en-tête du fichier des modes de règlement \"" + std::string(nom_fichier_modes) +
                "\" était endommagé : il a été réécrit, vos modes de règlement sont conservés.";
    signale_reparation(r.message);
  }
  return r;
}

// Reopens the modes file and builds the list of distinct codes in `g`. The default modes give
// "===CB /CHQ/ESP/MCA/AME/VIR/TIR/DIV/CRE/" and a count of 8: slots 8 to 12 are all "DIV", kept
// once. When the opening fails, the list is "===CRE/" and the count 0.
OuvertureModes charge_codes_reglement() {
  OuvertureModes r = ouvre_modes_reglement();
  recfile::File& f = canal_64();
  std::string liste = "===";
  int nombre = 0;
  for (int slot = 1; r.ok && slot <= slots_dans_la_liste; ++slot) {
    g.mode_reglement = lit_mode(f, slot + 1);
    std::string code = txt::left(g.mode_reglement, 3);
    bool deja = false;
    // Codes stand at characters 4k; comparing code to code keeps a code made of the tail of
    // one code and the "/" from matching.
    for (int k = 1; k <= nombre && !deja; ++k) deja = txt::mid(liste, 4 * k, 3) == code;
    if (deja) continue;
    liste += code + "/";
    ++nombre;
  }
  // "CRE" is added after the loop and is not counted in nombre_codes_reglement.
  g.codes_reglement = liste + "CRE/";
  g.nombre_codes_reglement = nombre;
  return r;
}

// ---- VAT split by rate -----------------------------------------------------------------------

int decimales_format(std::string_view format) {
  // txt::instr counts from 1 and answers 0 when there is no point. "0.00" gives 2 and "0" gives 0.
  int point = txt::instr(format, ".");
  if (point == 0) return 0;
  int n = 0;
  for (char c : txt::mid(format, point + 1))
    if (c == '0' || c == '#') ++n;
  return n;
}

namespace {

// Adds `ttc` at `taux` to the slots: the slot of that rate, or a new one (none past the table).
// Answers the slot's rank, 0 when the table is full.
int ajoute_au_taux(std::array<double, 22>& taux_presents, std::array<double, 22>& bases,
                   std::array<double, 22>& taxes, int& nb, double taux, double ttc) {
  int rang = 0;
  for (int k = 1; k <= nb; ++k) {
    // An exact comparison of doubles is enough here, since both callers take the rate from
    // taux_famille and a family's rate equals itself.
    if (taux_presents[k] == taux) {
      rang = k;
      break;
    }
  }
  if (rang == 0) {
    // Index 0 is not used, so arrays of 22 hold 21 rates. A 22nd rate is not added, and the caller
    // gets 0.
    if (nb + 1 >= int(taux_presents.size())) return 0;
    rang = ++nb;
    taux_presents[rang] = taux;
    // A new entry starts from zero whatever an earlier document left in it.
    bases[rang] = 0;
    taxes[rang] = 0;
  }
  double base = money::round(ttc / (1 + taux / 100), decimales_format(g.format_montant));
  bases[rang] += base;
  // The tax is what remains after rounding the base, so the two add up to the line's amount: 10.00
  // at 5.5 % gives a base of 9.48 and a tax of 0.52.
  taxes[rang] += ttc - base;
  return rang;
}

// A family index outside the table books the line at rate 0 rather than reading past it.
double taux_famille(int indice) {
  return indice >= 0 && indice < int(g.tab_taux_tva.size()) ? g.tab_taux_tva[indice] : 0.0;
}

}  // namespace

void cumule_tva() {
  g.taux_ligne = taux_famille(g.indice_taux_ligne);
  const int rang = ajoute_au_taux(g.taux_presents, g.cumul_tva_base, g.cumul_tva_taxe, g.nb_taux_presents,
                                  g.taux_ligne, g.montant_ttc_ligne);
  // With a full table, the rank of the earlier line stays.
  if (rang != 0) g.rang_taux_ligne = rang;
}

// The same sum in the caller's own slots; the totals in `g` are left alone, but the number of
// decimals still comes from g.format_montant.
void cumule_tva(CumulTva& slots, int indice_taux, double montant_ttc) {
  ajoute_au_taux(slots.taux, slots.base, slots.taxe, slots.nb, taux_famille(indice_taux), montant_ttc);
}

// Gives one line per rate from the totals in `g`, without changing them. When a rate is negative
// but the whole is not, its amount is spread over the positive rates and its own line disappears.
std::vector<LigneTva> lignes_tva() {
  const int decimales = decimales_format(g.format_montant);
  std::vector<LigneTva> lignes;
  std::vector<double> ttc;
  double negatif = 0, positif = 0;
  for (int k = 1; k <= g.nb_taux_presents && k < static_cast<int>(g.taux_presents.size()); ++k) {
    lignes.push_back({g.taux_presents[k], g.cumul_tva_base[k], g.cumul_tva_taxe[k]});
    ttc.push_back(money::round(g.cumul_tva_base[k] + g.cumul_tva_taxe[k], decimales));
    (ttc.back() < 0 ? negatif : positif) += ttc.back();
  }
  // Both conditions together mean that `positif` is above 0, so the division below cannot be by
  // zero. An overall negative total keeps its lines as accumulated.
  if (negatif < 0 && positif + negatif >= 0) {
    // The negative amount shared out over the positive rates; the largest takes the rounding.
    size_t plus_grand = 0;
    double reste = negatif;
    for (size_t k = 0; k < ttc.size(); ++k) {
      if (ttc[k] > ttc[plus_grand]) plus_grand = k;
      if (ttc[k] < 0) ttc[k] = 0;
    }
    std::vector<double> part(ttc.size(), 0);
    for (size_t k = 0; k < ttc.size(); ++k) {
      if (ttc[k] <= 0 || k == plus_grand) continue;
      part[k] = money::round(negatif * ttc[k] / positif, decimales);
      reste -= part[k];
    }
    // The largest rate takes what the rounded shares leave, so the total is kept. With two
    // decimals, totals of 20, 10 and -1 give the second a share of -0.33 and the first -0.67,
    // hence 19.33, 9.67 and 0.
    part[plus_grand] = money::round(reste, decimales);
    for (size_t k = 0; k < ttc.size(); ++k) {
      const double montant = money::round(ttc[k] + part[k], decimales);
      LigneTva& l = lignes[k];
      // Base and tax are worked out again from the reduced amount, the tax once more as the
      // remainder.
      l.base = money::round(montant / (1 + l.taux / 100), decimales);
      l.taxe = money::round(montant - l.base, decimales);
    }
  }
  // Drops the rates brought to zero above, and a rate whose sales and returns cancel out exactly.
  std::erase_if(lignes, [](const LigneTva& l) { return l.base == 0; });
  return lignes;
}

// ---- Accent substitution ---------------------------------------------------------------------

namespace {
// The order matters: the character at place k of a replacement table stands for the accent at
// place k here, so this string and the tables must change together.
const std::u32string accents = U"éèêïîçà°€ûùôöë";
}

const std::string& codes_imprimante_accents() {
  static const std::string codes = [] {
    std::string out;
    // Byte values meant for the printer, held as cp1252 characters: the encoding in
    // envoie_imprimante_serie turns them back into these same bytes.
    for (int b : {130, 138, 136, 139, 140, 135, 133, 248, 238, 150, 151, 147, 148})
      txt::append_utf8(out, cp1252::char_of(static_cast<unsigned char>(b)));
    return out;
  }();
  return codes;
}

std::string codes_table_accents(int n) {
  // For 16 the table is the accents themselves, so the substitution changes nothing.
  if (n == 16) return txt::from_u32(accents.substr(0, 13));
  if (n != 19) return codes_imprimante_accents();
  std::u32string t = txt::to_u32(codes_imprimante_accents());
  // Index 8 is the place of "€", the one character in which table 19 differs from the general one.
  t[8] = cp1252::char_of(0xd5);
  return txt::from_u32(t);
}

// Finds the table chosen by an ESC "t" n sequence. The last one wins, one cut short before n is
// ignored, and -1 means there is none.
int table_caracteres(std::string_view sequence) {
  const std::u32string s = txt::to_u32(sequence);
  int n = -1;
  for (size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i] == 0x1b && s[i + 1] == U't') n = cp1252::byte_of(s[i + 2]);
  return n;
}

void substitue_accents(std::string& texte, int type, std::string_view table_perso) {
  // Type 1 puts plain letters, 2 the printer's table and 3 the caller's own. With another type the
  // text stays as it is.
  if (type < 1 || type > 3) return;
  std::u32string table;
  if (type == 1) table = U"eeeiicaoEuuoo";
  else if (type == 2) table = txt::to_u32(codes_table_accents(g.ticket_table_caracteres));
  else table = txt::to_u32(table_perso);
  // Worked on as whole code points, so that one accent is one place in the table.
  std::u32string s = txt::to_u32(texte);
  for (char32_t& c : s) {
    size_t k = accents.find(c);
    // An accent beyond the end of a short table is kept.
    if (k != std::u32string::npos && k < table.size()) c = table[k];
  }
  texte = txt::from_u32(s);
}

namespace {

AfficheBulle& bulle() {
  static AfficheBulle b;
  return b;
}

void attend_centiemes(int centiemes) {
  // A steady clock keeps the wait right across midnight or a change of the wall clock.
  auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(10L * centiemes);
  while (std::chrono::steady_clock::now() < fin) std::this_thread::sleep_until(fin);
}

}  // namespace

void regle_affiche_bulle(AfficheBulle affiche) { bulle() = std::move(affiche); }

// The accents are replaced in the caller's own string, which keeps the printer's characters
// afterwards. A closed port and a failed write both show the bubble, when one is set, and answer
// false.
bool envoie_imprimante_serie(std::string& texte, serial::Port& port) {
  substitue_accents(texte, g.ticket_mode_accents, g.ticket_table_accents);
  if (!port.is_open() || !port.write(cp1252::encode(texte))) {
    if (bulle()) bulle()("", "3");
    return false;
  }
  // The pause follows a successful write only and holds the calling thread; 50 waits half a
  // second.
  if (g.ticket_delai > 0) attend_centiemes(g.ticket_delai);
  return true;
}

// ---- Text cleaning ---------------------------------------------------------------------------

namespace {

// One pass in a fixed order, dashes, stars, then "/\": "-*-x" becomes "-x", the second dash being
// met after the dashes were done.
void retire_marqueurs(std::string& s) {
  while (txt::starts_with(s, "-")) s.erase(0, 1);
  while (txt::starts_with(s, "*")) s.erase(0, 1);
  while (txt::starts_with(s, "/\\")) s.erase(0, 2);
}

// Overwrites every `mot` with x's of the same length; true when one was found.
bool masque(std::string& s, std::string_view mot) {
  bool trouve = false;
  for (size_t at = s.find(mot); at != std::string::npos; at = s.find(mot, at)) {
    // The same length keeps what follows at its place. The search goes on from the same position
    // and still ends, as the x's no longer match.
    s.replace(at, mot.size(), std::string(mot.size(), 'x'));
    trouve = true;
  }
  return trouve;
}

}  // namespace

std::string nettoie_libelle(std::string& texte) {
  retire_marqueurs(texte);
  masque(texte, "des remises");
  masque(texte, "{NO}");
  return texte;
}

bool nettoie_nom_article(std::string& nom) {
  // Only control characters are below 32; the bytes of a UTF-8 accent are all above 127 and pass
  // untouched.
  for (char& c : nom)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  retire_marqueurs(nom);
  nom = txt::pad_right(nom, 40);
  // From here on the changes count in the answer. Control characters, markers and padding dealt
  // with above do not make it true.
  bool change = masque(nom, "des remises");
  // masque is called first in the condition, so "{NO}" is masked even when the other words were
  // already found.
  change = masque(nom, "{NO}") || change;
  for (char& c : nom) {
    if (c == '"') {
      c = '\'';
      change = true;
    }
  }
  return change;
}

void nettoie_nom_article() {
  // The flag is only raised here; a name left unchanged does not reset it.
  if (nettoie_nom_article(g.fiche_article.designation)) g.drapeau_modification = -1;
}

std::string remplace_separateurs(std::string& texte) {
  for (char& c : texte)
    if (c == ',' || c == ';' || c == '\t') c = '.';
  return texte;
}

void retire_pourcent() {
  for (char& c : g.texte_travail)
    if (c == '%') c = ' ';
}

// ---- Day log ---------------------------------------------------------------------------------

std::string nom_journal_jour() {
  // The date in the name starts a new file each day: workstation 3 on the 5th of March of a year
  // ending in 24 writes to "h_03_050324.log".
  dates::Date d = dates::now().date;
  return "h_" + txt::zeros(g.num_poste, 2) + "_" + txt::zeros(d.day, 2) + txt::zeros(d.month, 2) +
         txt::zeros(d.year % 100, 2) + ".log";
}

bool ecrit_journal_jour(std::string_view texte) {
  dates::DateTime t = dates::now();
  // The text is padded or cut to 50 characters, which keeps the time and user columns aligned.
  std::string ligne = txt::left(std::string(texte) + std::string(50, ' '), 50) + ":" + dates::hour_minute(t) +
                      "-Util:" + txt::zeros(g.utilisateur_courant, 2) + "\r\n";
  // Binary mode leaves the "\r\n" as written, and append mode keeps the day's earlier lines.
  std::ofstream out(recfile::resolve(fichier_donnees(nom_journal_jour())), std::ios::binary | std::ios::app);
  if (!out) return false;
  out << cp1252::encode(ligne);
  // Flushed before the state is tested, as a full disk may show only when the buffer is written
  // out.
  out.flush();
  return bool(out);
}

// ---- Help pages and the settings program --------------------------------------------------

Lancement ouvre_navigateur(const std::string& adresse) {
  if (txt::trim(adresse).empty())
    return {false, "Cette page n'a pas d'adresse pour votre édition : le navigateur n'a pas été ouvert."};
  Lancement r;
  // A browser named in the local settings is started with the address as its argument; without
  // one, the system chooses.
  std::string navigateur = Module1::lit_reglage_local(cle_navigateur);
  if (navigateur.empty()) r.ok = sys::open_address(adresse);
  else r.ok = sys::start_program(navigateur, {adresse}) > 0;
  if (!r.ok) r.message = "Impossible d'ouvrir le navigateur sur « " + adresse + " » : " + sys::error();
  return r;
}

namespace {
Lancement ouvre_aide(std::string_view code, std::string_view extension) {
  std::string base = Module1::lit_reglage(cle_adresse_aide);
  if (base.empty()) {
    return {false, "L'adresse du site d'aide n'est pas renseignée (réglage " + std::string(cle_adresse_aide) + ")."};
  }
  // The slash is added only when missing, so the setting may be typed either way. Code "12" then
  // gives "aide_cai_12.htm" after it.
  if (base.back() != '/') base += '/';
  return ouvre_navigateur(base + "aide_cai_" + std::string(code) + std::string(extension));
}
}  // namespace

Lancement ouvre_aide_en_ligne(std::string_view code) { return ouvre_aide(code, ".htm"); }
Lancement ouvre_aide_pdf(std::string_view code) { return ouvre_aide(code, ".pdf"); }

Lancement lance_parametrage(std::string_view code) {
  // The request is stored before the program is started, which receives just its token, through
  // the environment.
  const std::string jeton = demande_parametrage::ecrit(code);
  if (jeton.empty())
    return {false, "Impossible de transmettre la demande au programme de paramétrage (boîte \"" +
                       std::string(inter_logg::nom_boite) + "\")."};
  if (sys::start_program("Quarnet", {}, "", {demande_parametrage::environnement_jeton(jeton)}) <= 0)
    return {false, "Impossible de lancer le programme de paramétrage : " + sys::error()};
  return {true, ""};
}

Lancement lance_parametrage(int code) { return lance_parametrage(std::to_string(code)); }

// ---- Restaurant table ------------------------------------------------------------------------

std::string table_vide() { return "#N     "; }

TableAffichee table_affichee() {
  // Characters 3 to 5 hold the table and 6 to 7 the covers: "#N12 4 " shows "12" and "4".
  return {txt::trim(txt::mid(g.table_courante, 3, 3)), txt::trim(txt::mid(g.table_courante, 6, 2))};
}

void affiche_table(ui::Label& inforesto, ui::Label& inforesto1) {
  TableAffichee t = table_affichee();
  inforesto.set_caption(t.table);
  inforesto1.set_caption(t.couverts);
}

void affiche_table_client(ui::Label& inforesto, ui::Label& inforesto1, ui::Label& Label10,
                          std::string_view nom_table) {
  affiche_table(inforesto, inforesto1);
  std::string nom = txt::trim(txt::left(nom_table, 30));
  // A blank name leaves the caption already shown.
  if (!nom.empty()) Label10.set_caption(nom);
}

void demande_numero_table(ui::Form& ch_numtab, ui::Label& inforesto, ui::Label& inforesto1) {
  // An empty table is put in place first, so the form opens on a well-formed value. The labels are
  // refreshed once the form has closed.
  if (txt::trim(g.table_courante).empty()) g.table_courante = table_vide();
  ch_numtab.show_modal();
  affiche_table(inforesto, inforesto1);
}

// ---- Waiting ---------------------------------------------------------------------------------

void attend_deux_secondes() {
  const long long debut = ui::host().now_ms();
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // Ends as soon as either clock has counted two seconds, so a host clock that stands still or
  // goes back cannot prolong the wait.
  while (ui::host().now_ms() - debut < 2000 && std::chrono::steady_clock::now() < fin) {
    // Events are handled during the wait, so other handlers may run and change shared state before
    // this returns.
    ui::do_events();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

double points_par_montant(double montant) {
  if (m_switchi::lit_switch(163) == 0) return 0;
  // Characters 1 to 10 hold the amount that earns points, and 11 to 20 the points for each such
  // amount.
  const std::string regle = CAIS_INI::lit_parametre(1962);
  const double pas = txt::val(txt::left(regle, 10));
  // A blank or zero step gives no points and avoids dividing by zero.
  if (pas <= 0) return 0;
  // Only whole steps count: with a step of 10 and 2 points, 47.50 gives 4 steps and 8 points.
  // floor rounds downwards, so a return of -5 takes 2 points back.
  return std::floor(montant / pas) * txt::val(txt::mid(regle, 11, 10));
}

}  // namespace CAISSE
