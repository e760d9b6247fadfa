#include "till/held_tickets/secoupure.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/reparation.h"
#include "platform/sys/sys.h"
#include "till/held_tickets/correction.h"

namespace secoupure {

namespace {

recfile::File journal;

const std::string crlf = "\r\n";

bool journal_existe() { return recfile::exists_at_least(chemin_journal(), 0); }

// Puts `compte` in the ticket field of the record image `entete` and CR LF at its end; its other
// bytes stay.
void marque_entete(std::string& entete, const std::string& compte) {
  rec::put(entete, &enr_coupure::ticket, compte);
  rec::put(entete, &enr_coupure::fin, crlf);
}

// Frees the entry image `e`: its ticket becomes "-----", the rest stays.
void libere_entree(std::string& e) { rec::put(e, &enr_coupure::ticket, std::string("-----")); }

// Record 1 with `compte` in its first 5 characters and CR LF at its end; its other bytes stay.
void ecrit_entete(recfile::File& f, const std::string& compte) {
  std::string entete = f.count() >= 1 ? f.read(1) : std::string(enr_coupure::size, ' ');
  marque_entete(entete, compte);
  if (!f.write(1, entete)) throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + f.error());
}

constexpr size_t taille_entree = enr_coupure::size;

// What a restart reads to give a cut ticket back reaches the disk before the step it records is
// done: once per step, after its last write.
void rend_durable(recfile::File& f) {
  if (f.flush()) return;
  const std::string erreur = f.error();
  ferme_journal_coupure();
  throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + erreur);
}

bool chiffres(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

bool blanc(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// An amount as the amount format writes it, blank-padded on the left.
bool montant_ecrit(std::string_view s) {
  const size_t debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return false;
  const std::string_view m = s.substr(debut);
  return m.find_first_not_of("0123456789.,-") == std::string_view::npos &&
         m.find_first_of("0123456789") != std::string_view::npos;
}

// What a line adds to its ticket's total, as the correction screen and the recovery count it.
double montant_ligne(const std::string& texte) {
  return correction::compte_dans_total(texte) ? txt::val(txt::mid(texte, 21, 9)) : 0;
}

std::string cumul_ecrit(double cumul) { return txt::pad_left(formate_montant(cumul, g.format_montant), 12); }

// The lines rung on the ticket last written, whether the journal took them or not: a line whose
// entry could not be written keeps its rank, so that the next one written shows the gap. It holds
// while the journal still counts `entrees` entries; any other write makes it read again.
struct Sonnees {
  std::string chemin, ticket;
  long entrees = -1;
  long rang = 0;
  double cumul = 0;
  long entete = 0;  // the record of the ticket's header entry, 0 when unknown
};
Sonnees sonnees;

// The rank and total of the last line of ticket `numero` among the `n` entries of `f`.
Sonnees lit_sonnees(recfile::File& f, const std::string& numero, long n) {
  Sonnees s{chemin_journal(), numero, n};
  long sans_rang = 0;
  double total_sans_rang = 0;
  for (long r = 2; r <= n + 1 && r <= f.count(); ++r) {
    const enr_coupure e = enr_coupure::read(f, r);
    if (e.ticket == numero && e.type == "E") s.entete = r;
    if (e.ticket != numero || e.type != "L") continue;
    if (chiffres(e.rang) && txt::val(e.rang) > s.rang) {
      s.rang = static_cast<long>(txt::val(e.rang));
      s.cumul = montant_ecrit(e.cumul) ? txt::val(txt::trim(e.cumul)) : 0;
    } else if (!chiffres(e.rang)) {
      ++sans_rang;
      total_sans_rang += montant_ligne(e.texte);
    }
  }
  // Lines written by an earlier version: counted in their order.
  if (s.rang == 0) {
    s.rang = sans_rang;
    s.cumul = total_sans_rang;
  }
  return s;
}

// The lines rung on the ticket, noted in place in its header entry when a line's own entry could not
// be written: a full disk still rewrites the records a file holds, so that the recovery knows the
// lines rung after the last one written. Nothing more when that fails too.
void note_sonnees(recfile::File& f) {
  if (sonnees.entete < 2 || sonnees.entete > f.count()) return;
  enr_coupure e = enr_coupure::read(f, sonnees.entete);
  if (e.ticket != sonnees.ticket || e.type != "E") return;
  e.rang = numero_coupure(static_cast<int32_t>(sonnees.rang));
  e.cumul = cumul_ecrit(sonnees.cumul);
  if (e.write(f, sonnees.entete)) f.flush();
}

// The count of record 1 as its writers leave it: digits, blank-padded on the right; -1 otherwise.
long compte_entete(std::string_view entete) {
  const std::string compte = txt::rtrim(std::string(rec::span(entete, &enr_coupure::ticket)));
  if (!chiffres(compte) || rec::span(entete, &enr_coupure::fin) != crlf) return -1;
  return static_cast<long>(txt::val(compte));
}

// An entry as its writers leave it: five digits or "-----", "E" or "L", a known status, a blank
// reserve and CR LF.
bool entree_saine(std::string_view e) {
  const std::string_view ticket = rec::span(e, &enr_coupure::ticket);
  const std::string_view type = rec::span(e, &enr_coupure::type);
  const std::string_view etat = rec::span(e, &enr_coupure::etat);
  const std::string_view rang = rec::span(e, &enr_coupure::rang);
  const std::string_view cumul = rec::span(e, &enr_coupure::cumul);
  return (ticket == "-----" || chiffres(ticket)) && (type == "E" || type == "L") &&
         (etat == " " || etat == "A" || etat == "V") && (blanc(rang) || chiffres(rang)) &&
         (blanc(cumul) || montant_ecrit(cumul)) && blanc(rec::span(e, &enr_coupure::reserve)) &&
         rec::span(e, &enr_coupure::fin) == crlf;
}

std::string lit_octets(const std::string& chemin) {
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The journal made of the sound entries of `octets` that still hold a ticket, in their order.
std::string entrees_saines(std::string_view octets) {
  std::string sain;
  long n = 0;
  for (size_t debut = taille_entree; debut + taille_entree <= octets.size() && n < entrees_max;
       debut += taille_entree) {
    const std::string_view e = octets.substr(debut, taille_entree);
    if (!entree_saine(e) || rec::span(e, &enr_coupure::ticket) == "-----") continue;
    sain += e;
    ++n;
  }
  return txt::pad_right(numero_coupure(static_cast<int32_t>(n)), static_cast<int>(taille_entree) - 2) + crlf + sain;
}

// True when the journal holds a line entry of ticket `numero`.
bool a_des_lignes(const std::string& numero) {
  recfile::File& f = ouvre_journal_coupure();
  bool trouve = false;
  if (f.is_open()) {
    const long n = nombre_entrees(f);
    for (long r = 2; r <= n + 1 && r <= f.count() && !trouve; ++r) {
      const enr_coupure e = enr_coupure::read(f, r);
      trouve = e.ticket == numero && e.type == "L";
    }
  }
  ferme_journal_coupure();
  return trouve;
}

}  // namespace

std::string dommage_journal(std::string_view octets) {
  if (octets.empty()) return {};
  if (octets.size() % taille_entree != 0)
    return "sa taille (" + std::to_string(octets.size()) + " octets) n'est pas un nombre entier d'entrées de " +
           std::to_string(taille_entree) + " octets";
  const long presentes = static_cast<long>(octets.size() / taille_entree) - 1;
  // A first append stopped before the header of a file made by an earlier version: one entry past
  // a count of 0.
  if (presentes == 1 && octets.substr(0, taille_entree).find_first_not_of('\0') == std::string_view::npos) return {};
  const long n = compte_entete(octets.substr(0, taille_entree));
  if (n < 0) return "son en-tête ne donne pas le nombre de ses entrées";
  if (n > presentes)
    return "son en-tête compte " + std::to_string(n) + " entrées, le fichier n'en contient que " +
           std::to_string(presentes);
  for (long r = 2; r <= n + 1; ++r)
    if (!entree_saine(octets.substr(static_cast<size_t>(r - 1) * taille_entree, taille_entree)))
      return "son entrée " + std::to_string(r - 1) + " (enregistrement " + std::to_string(r) + ") est illisible";
  // Past the count lie freed entries ("-----") and at most the one entry an append stopped
  // before its count was written.
  long au_dela = 0;
  for (long r = n + 2; r <= presentes + 1; ++r)
    if (rec::span(octets.substr(static_cast<size_t>(r - 1) * taille_entree, taille_entree), &enr_coupure::ticket) !=
        "-----")
      ++au_dela;
  if (au_dela > 1)
    return "son en-tête compte " + std::to_string(n) + " entrées, le fichier en tient " + std::to_string(au_dela) +
           " de plus";
  return {};
}

bool controle_journal_coupure() {
  if (!journal_existe()) return true;
  ferme_journal_coupure();
  const std::string chemin = chemin_journal();
  const std::string octets = lit_octets(chemin);
  const std::string raison = dommage_journal(octets);
  if (raison.empty()) return true;
  const std::string copie = reparation::copie_a_cote(chemin, 0, "endommage");
  if (copie.empty()) {
    signale_reparation("Le journal de coupure " + std::string(nom_journal) + " est endommagé : " + raison +
                       ". Sa copie est impossible : il est conservé tel quel.");
    return false;
  }
  sonnees = {};
  const bool reecrit = sys::replace_file_synced(chemin, entrees_saines(octets));
  signale_reparation(
      "Le journal de coupure " + std::string(nom_journal) + " est endommagé : " + raison + ". Copie : " + copie + ". " +
      (reecrit ? "Seuls ses tickets lisibles sont repris." : "Il n'a pas pu être réécrit : " + sys::error() + "."));
  return reecrit;
}

std::string chemin_journal() { return recfile::resolve(fichier_programme(nom_journal)); }

recfile::File& ouvre_journal_coupure() {
  journal.close();
  journal.open(chemin_journal(), enr_coupure::size);
  return journal;
}

void ferme_journal_coupure() { journal.close(); }

long nombre_entrees(const recfile::File& f) {
  const long n = static_cast<long>(txt::val(enr_coupure::read(f, 1).ticket));
  return n < 0 ? 0 : n;
}

long plus_haut_numero() {
  if (!journal_existe()) return 0;
  ferme_journal_coupure();
  const std::string octets = lit_octets(chemin_journal());
  long plus_haut = 0;
  for (size_t debut = taille_entree; debut + taille_entree <= octets.size(); debut += taille_entree) {
    const std::string_view ticket =
        rec::span(std::string_view(octets).substr(debut, taille_entree), &enr_coupure::ticket);
    if (chiffres(ticket)) plus_haut = std::max(plus_haut, static_cast<long>(txt::val(std::string(ticket))));
  }
  return plus_haut;
}

std::string numero_coupure(int32_t numero) {
  char b[16];
  std::snprintf(b, sizeof b, "%05d", static_cast<int>(numero));
  return b;
}

void ajoute_ligne_coupure(const std::string& numero, const std::string& type, const std::string& texte,
                          const std::string& etat) {
  if (g.suspend_coupure == 1) return;
  // A line the journal cannot take still takes its rank.
  const auto saute_rang = [&] {
    if (type != "L" || sonnees.chemin != chemin_journal() || sonnees.ticket != numero) return;
    ++sonnees.rang;
    sonnees.cumul += montant_ligne(texte);
  };
  recfile::File* f = &ouvre_journal_coupure();
  if (!f->is_open()) {
    saute_rang();
    throw std::runtime_error("Ouverture impossible du journal de coupure : " + f->error());
  }
  long n = nombre_entrees(*f) + 1;
  if (n > entrees_max) {
    compacte_journal_coupure();
    f = &ouvre_journal_coupure();
    n = nombre_entrees(*f) + 1;
    if (n > entrees_max) {
      ferme_journal_coupure();
      saute_rang();
      throw std::runtime_error("Le journal de coupure est plein, la ligne n'y est pas enregistrée !");
    }
  }
  enr_coupure e;
  e.ticket = numero;
  e.type = type;
  e.etat = etat;
  e.texte = texte;
  e.fin = crlf;
  if (type == "L") {
    if (sonnees.chemin != chemin_journal() || sonnees.ticket != numero || sonnees.entrees != n - 1)
      sonnees = lit_sonnees(*f, numero, n - 1);
    // The rank is taken before the write: a line the journal could not take keeps it.
    ++sonnees.rang;
    sonnees.cumul += montant_ligne(texte);
    e.rang = numero_coupure(static_cast<int32_t>(sonnees.rang));
    e.cumul = cumul_ecrit(sonnees.cumul);
  }
  // An empty file gets its header first: an entry stopped short of its count then lies past a
  // count of 0, never beside a header of no bytes.
  if (f->count() < 1) ecrit_entete(*f, numero_coupure(0));
  // The entry first: a count never announces a record that is not written.
  if (!e.write(*f, n + 1)) {
    const std::string erreur = f->error();
    if (type == "L") note_sonnees(*f);
    ferme_journal_coupure();
    throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + erreur);
  }
  ecrit_entete(*f, numero_coupure(static_cast<int32_t>(n)));
  rend_durable(*f);
  ferme_journal_coupure();
  if (type == "E")
    sonnees = Sonnees{chemin_journal(), numero, n, 0, 0, n + 1};
  else
    sonnees.entrees = n;
}

void marque_ticket_coupure(const std::string& numero, const std::string& etat) {
  if (!journal_existe()) return;
  recfile::File& f = ouvre_journal_coupure();
  if (!f.is_open()) throw std::runtime_error("Ouverture impossible du journal de coupure : " + f.error());
  const long n = nombre_entrees(f);
  bool marque = false;
  for (long r = 2; r <= n + 1; ++r) {
    enr_coupure e = enr_coupure::read(f, r);
    if (e.ticket != numero) continue;
    marque = true;
    e.etat = etat;
    if (!e.write(f, r)) {
      const std::string erreur = f.error();
      ferme_journal_coupure();
      throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + erreur);
    }
  }
  if (marque) rend_durable(f);
  ferme_journal_coupure();
}

void remplace_lignes_coupure(const std::string& numero, const std::vector<std::string>& lignes) {
  if (g.suspend_coupure == 1 || !journal_existe()) return;
  ferme_journal_coupure();
  std::string octets;
  long n = 0;
  const auto lit = [&] {
    recfile::File f(chemin_journal(), enr_coupure::size);
    if (!f.is_open()) throw std::runtime_error("Ouverture impossible du journal de coupure : " + f.error());
    n = nombre_entrees(f);
    // A count beyond the records the file holds is a damaged journal: it is told, never rewritten.
    if (n + 1 > f.count()) throw std::runtime_error("Le journal de coupure est endommagé : " + chemin_journal());
    octets.clear();
    for (long r = 1; r <= n + 1; ++r) octets += f.read(r);
  };
  lit();
  if (n + static_cast<long>(lignes.size()) > entrees_max) {
    compacte_journal_coupure();
    lit();
    if (n + static_cast<long>(lignes.size()) > entrees_max)
      throw std::runtime_error("Le journal de coupure est plein, la ligne n'y est pas enregistrée !");
  }
  // The former lines are freed and the new ones appended in one image of the file, which then
  // replaces it whole: a stop or a failed write leaves one set of lines, never both nor neither.
  long rec_entete = 0;
  for (long r = 2; r <= n + 1; ++r) {
    const size_t debut = static_cast<size_t>(r - 1) * taille_entree;
    const enr_coupure e = enr_coupure::decode(std::string_view(octets).substr(debut, taille_entree));
    if (e.ticket == numero && e.type == "E") {
      // The lines it noted rung are these ones now.
      rec_entete = r;
      std::string t = octets.substr(debut, taille_entree);
      rec::put(t, &enr_coupure::rang, std::string(5, ' '));
      rec::put(t, &enr_coupure::cumul, std::string(12, ' '));
      octets.replace(debut, taille_entree, t);
      continue;
    }
    if (e.ticket != numero || e.type != "L") continue;
    std::string libre = octets.substr(debut, taille_entree);
    libere_entree(libre);
    rec::put(libre, &enr_coupure::etat, std::string("V"));
    octets.replace(debut, taille_entree, libre);
  }
  Sonnees apres{chemin_journal(), numero, n + static_cast<long>(lignes.size()), 0, 0, rec_entete};
  for (const std::string& l : lignes) {
    enr_coupure e;
    e.ticket = numero;
    e.type = "L";
    e.etat = " ";
    e.texte = l;
    e.rang = numero_coupure(static_cast<int32_t>(++apres.rang));
    apres.cumul += montant_ligne(l);
    e.cumul = cumul_ecrit(apres.cumul);
    e.fin = crlf;
    octets += e.encode();
  }
  std::string entete = octets.substr(0, taille_entree);
  marque_entete(entete, numero_coupure(static_cast<int32_t>(apres.entrees)));
  octets.replace(0, taille_entree, entete);
  sonnees = {};
  if (!sys::replace_file_synced(chemin_journal(), octets))
    throw std::runtime_error("Ecriture impossible dans le journal de coupure : " + sys::error());
  // The ticket's lines are these ones now, ranked from 1.
  sonnees = apres;
}

void compacte_journal_coupure() {
  sonnees = {};
  if (!journal_existe()) return;
  recfile::File& f = ouvre_journal_coupure();
  if (!f.is_open()) return;
  const long n = nombre_entrees(f);
  long gardees = 0;
  for (long r = 2; r <= n + 1; ++r) {
    const std::string octets = f.read(r);
    if (enr_coupure::decode(octets).etat == "V") continue;
    ++gardees;
    if (gardees + 1 != r) f.write(gardees + 1, octets);
  }
  for (long r = gardees + 2; r <= n + 1; ++r) {
    std::string octets = f.read(r);
    libere_entree(octets);
    f.write(r, octets);
  }
  try {
    ecrit_entete(f, std::to_string(gardees));
    rend_durable(f);
  } catch (const std::exception&) {
  }
  ferme_journal_coupure();
}

std::string etat_ticket(const std::string& numero) {
  if (!journal_existe()) return {};
  recfile::File& f = ouvre_journal_coupure();
  std::string etat;
  if (f.is_open()) {
    const long n = nombre_entrees(f);
    for (long r = 2; r <= n + 1 && r <= f.count() && etat.empty(); ++r) {
      const enr_coupure e = enr_coupure::read(f, r);
      if (e.ticket == numero && e.type == "E") etat = e.etat.empty() ? " " : e.etat;
    }
  }
  ferme_journal_coupure();
  return etat;
}

void inscrit_ticket_absent(const std::string& numero, const std::string& entete, const std::vector<std::string>& lignes) {
  if (g.suspend_coupure == 1) return;
  const std::string etat = etat_ticket(numero);
  if (etat.empty()) {
    ajoute_ligne_coupure(numero, "E", entete, "A");
    for (const std::string& l : lignes) ajoute_ligne_coupure(numero, "L", l, "A");
    return;
  }
  // A number taken for a ticket handed over (a dry-cleaning collection, a quote) has its open
  // header only: its lines go in, in one step.
  if (etat == " " && !lignes.empty() && !a_des_lignes(numero)) remplace_lignes_coupure(numero, lignes);
}

LignesManquantes lignes_manquantes(const std::string& numero) {
  LignesManquantes manque;
  if (!journal_existe()) return manque;
  recfile::File& f = ouvre_journal_coupure();
  std::vector<bool> presents;
  double total_presents = 0, cumul_dernier = 0;
  bool cumul_connu = false;
  // The header's note of the lines rung when the last of them could not be written.
  std::optional<enr_coupure> entete;
  if (f.is_open()) {
    const long n = nombre_entrees(f);
    size_t precedent = 0;
    for (long r = 2; r <= n + 1 && r <= f.count(); ++r) {
      const enr_coupure e = enr_coupure::read(f, r);
      if (e.ticket == numero && e.type == "E" && chiffres(e.rang)) entete = e;
      if (e.ticket != numero || e.type != "L") continue;
      // A line of an earlier version, without rank, follows the one before it.
      const size_t rang = chiffres(e.rang) ? static_cast<size_t>(txt::val(e.rang)) : precedent + 1;
      if (rang == 0) continue;
      precedent = rang;
      if (rang > presents.size()) {
        presents.resize(rang, false);
        cumul_connu = montant_ecrit(e.cumul);
        cumul_dernier = cumul_connu ? txt::val(txt::trim(e.cumul)) : 0;
      }
      if (!presents[rang - 1]) total_presents += montant_ligne(e.texte);
      presents[rang - 1] = true;
    }
  }
  ferme_journal_coupure();
  if (entete && static_cast<size_t>(txt::val(entete->rang)) > presents.size()) {
    presents.resize(static_cast<size_t>(txt::val(entete->rang)), false);
    cumul_connu = montant_ecrit(entete->cumul);
    cumul_dernier = cumul_connu ? txt::val(txt::trim(entete->cumul)) : 0;
  }
  for (size_t i = 0; i < presents.size(); ++i)
    if (!presents[i]) manque.rangs.push_back(static_cast<long>(i + 1));
  manque.montant_connu = cumul_connu && !manque.rangs.empty();
  if (manque.montant_connu) manque.montant = cumul_dernier - total_presents;
  return manque;
}

std::string texte_lignes_manquantes(const LignesManquantes& manque) {
  if (manque.rangs.empty()) return {};
  // The ranks as runs: "3, 7 à 12 et 15".
  std::vector<std::string> suites;
  for (size_t i = 0; i < manque.rangs.size();) {
    size_t j = i;
    while (j + 1 < manque.rangs.size() && manque.rangs[j + 1] == manque.rangs[j] + 1) ++j;
    suites.push_back(std::to_string(manque.rangs[i]) + (j > i ? " à " + std::to_string(manque.rangs[j]) : ""));
    i = j + 1;
  }
  std::string rangs = suites.front();
  for (size_t k = 1; k < suites.size(); ++k) rangs += (k + 1 == suites.size() ? " et " : ", ") + suites[k];
  const bool une = manque.rangs.size() == 1;
  std::string detail = std::to_string(manque.rangs.size()) + (une ? " ligne" : " lignes");
  if (manque.montant_connu) detail += ", " + formate_montant(manque.montant, g.format_montant) + " en tout";
  if (une)
    return "La ligne " + rangs + " de ce ticket n'a pas pu être enregistrée dans le journal de coupure (" + detail +
           ") : elle manque au ticket récupéré, ressaisissez-la avant de le valider.";
  return "Les lignes " + rangs + " de ce ticket n'ont pas pu être enregistrées dans le journal de coupure (" + detail +
         ") : elles manquent au ticket récupéré, ressaisissez-les avant de le valider.";
}

Suspension::Suspension() : avant_(g.suspend_coupure) { g.suspend_coupure = 1; }
Suspension::~Suspension() { g.suspend_coupure = avant_; }

void marque_attente(int32_t numero) { marque_ticket_coupure(numero_coupure(numero), "A"); }
void marque_rappel(int32_t numero) { marque_ticket_coupure(numero_coupure(numero), " "); }

}  // namespace secoupure
