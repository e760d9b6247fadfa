/*
 * Reads and writes the rental file of one article at a time, through a single shared handle, and
 * keeps the list of booking invoicings that wait for their ticket to be paid. An invoicing enters
 * the list unbound (attend_ticket), gets its ticket number and a place in the post's file
 * (lie_ticket), and ends when its amount is added to the booking (encaisse_facturation). A held
 * ticket takes its invoicings to a file of its own and brings them back on recall;
 * reprend_facturations sorts out what a restart finds. The record functions need ouvre_location
 * first, and cashing closes the shared file, so it must be opened again afterwards.
 */
#include "till/rentals/locamodu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/tillservices/attentes_ticket.h"

namespace locamodu {

namespace {

// The one handle for the whole program: opening another article's rentals closes these, and a
// reference got earlier from fichier_location() then reads the other article's records.
recfile::File canal_113;

constexpr const char* kEcritureImpossibleLocamodu =
    "La location n'a pas pu être écrite dans le fichier des locations de cet article !";

// The header: blank but for the "#INIT#" stamp (date month first) and the count 0.
enr_memo_court entete_location() {
  const dates::DateTime m = dates::now();
  enr_memo_court e;
  e.texte = "#INIT#" + dates::stamp_date(m.date) + ":" + dates::stamp_time(m);
  e.zone_241 = std::string(12, ' ');
  e.zone_253 = " ";
  e.zone_254 = "  ";
  return e;
}

}  // namespace

// The period is cut by position, counted from 1: "457004570203" gives first day 45700, last day
// 45702 and 3 days.
long premier_jour(const enr_memo_court& location) { return static_cast<long>(txt::val(txt::mid(location.zone_241, 1, 5))); }
long dernier_jour(const enr_memo_court& location) { return static_cast<long>(txt::val(txt::mid(location.zone_241, 6, 5))); }
int nombre_jours(const enr_memo_court& location) { return static_cast<int>(txt::val(txt::mid(location.zone_241, 11, 2))); }

std::string lit_zone(const enr_memo_court& location, sous_champ z) { return lit_sous_champ(location.texte, z); }

void ecrit_zone(enr_memo_court& location, sous_champ z, std::string_view valeur) {
  // A text shorter than 200 characters would have no place for the later zones, so it is filled
  // out before the zone is overwritten. The value is cut to the zone's length so that it cannot
  // run into the next one.
  std::string texte = txt::pad_right(location.texte, 200);
  ecrit_sous_champ(texte, z, txt::left(valeur, z.longueur));
  location.texte = texte;
}

double lit_montant(const enr_memo_court& location, sous_champ z) { return txt::val(lit_zone(location, z)); }

void ecrit_montant(enr_memo_court& location, sous_champ z, double montant) {
  ecrit_zone(location, z, formate_montant(montant, g.format_montant));
}

// The blank status zone is itself a value: it makes the rental a booking until "L" or "R" is
// written there.
enr_memo_court location_vierge() {
  enr_memo_court l;
  l.texte = std::string(200, ' ');
  l.zone_241 = std::string(12, ' ');
  l.zone_253 = " ";
  l.zone_254 = "\r\n";
  return l;
}

bool ouvre_location() {
  // The previous file is closed before any check, so a refusal for the article or its reference
  // leaves no rental file open rather than another article's.
  canal_113.close();
  if (g.article_trouve < 0) return false;
  const enr_article article = enr_article::read(gesart::fichier_articles(), g.article_trouve + 1);
  const std::string nom = GES_ART::nom_fichier_reference("P_", article.reference, ".wdd");
  if (nom.empty()) {
    boite_message::message("La référence de cet article ne peut pas nommer son fichier de locations : location impossible !");
    return false;
  }
  if (!canal_113.open(fichier_donnees(nom), enr_memo_court::size)) {
    boite_message::message("Le fichier des locations de cet article ne peut pas être ouvert !" + g.crlf + canal_113.error());
    return false;
  }
  // The size is looked at without the lock first, as a file that already has its header needs
  // nothing more.
  if (canal_113.size_bytes() >= enr_memo_court::size) return true;
  auto verrou = canal_113.lock();
  if (!verrou.owns()) return false;
  // Measured again under the lock: another post may have written the header, and even rentals,
  // since the first look, and a second header would put the count back to 0.
  return canal_113.size_bytes() >= enr_memo_court::size || entete_location().write(canal_113, 1);
}

// Only g.article_trouve is put back. The shared handle stays on the file of `article`, so whoever
// needs the former article's rentals must open them again.
bool ouvre_location_article(int32_t article) {
  const int32_t garde = g.article_trouve;
  g.article_trouve = article;
  const bool ouvert = ouvre_location();
  g.article_trouve = garde;
  return ouvert;
}

recfile::File& fichier_location() { return canal_113; }

int32_t ajoute_location(const enr_memo_court& location) {
  // The number given back is the rental's rank, not its record: rental 4 sits at record 5, after
  // the header.
  const long n = canal_113.append_counted(offset_nombre_locations, location.encode());
  if (n < 0) {
    boite_message::message(kEcritureImpossibleLocamodu + g.crlf +
                           canal_113.error());
    return -1;
  }
  return static_cast<int32_t>(n);
}

int32_t trouve_location_en_cours(bool* ajoutee) {
  if (ajoutee) *ajoutee = false;
  if (!ouvre_location()) return -1;
  const long jour = dates::day_number(dates::now().date);
  // The search and the append that follows it hold the file's lock as one span: two posts
  // selling the article at once find or append the same rental.
  {
    auto verrou = canal_113.lock();
    if (!verrou.owns()) {
      boite_message::message("Le fichier des locations de cet article est occupé : réessayez !");
      return -1;
    }
    const enr_memo_court tete = enr_memo_court::read(canal_113, 1);
    // The smaller of the header's count and the records really there, so that nothing is read past
    // the end: a count of 5 in a file of 4 records (header and 3 rentals) starts at 3. Going
    // backwards, the newest rental wins when several cover today.
    for (int32_t i = std::min<long>(tete.numero, canal_113.count() - 1); i >= 1; --i) {
      const enr_memo_court l = enr_memo_court::read(canal_113, i + 1);
      // A returned rental is not handed out again: its renter and amount stay as they were.
      if (premier_jour(l) <= jour && dernier_jour(l) >= jour && l.zone_253 != "A" &&
          lit_zone(l, zone::statut_location) != "R")
        return i;
    }
    enr_memo_court nouvelle = location_vierge();
    // First and last day are both today, then the day count: day 45700 gives "457004570001".
    nouvelle.zone_241 = txt::zeros(jour, 5) + txt::zeros(jour, 5) + "01";
    nouvelle.couleur = couleur_nouvelle_location;
    // The lock is already held by `verrou`, hence the held form of the append and not
    // ajoute_location, which takes the lock for itself.
    const long n = canal_113.append_counted_held(offset_nombre_locations, nouvelle.encode());
    if (n >= 0) {
      if (ajoutee) *ajoutee = true;
      return static_cast<int32_t>(n);
    }
  }
  // Reached only when the append failed; the block has ended, so the file is unlocked before the
  // message is shown.
  boite_message::message(kEcritureImpossibleLocamodu + g.crlf +
                         canal_113.error());
  return -1;
}

namespace {

const attentes_ticket::Fichier& fichier_facturations() {
  static const attentes_ticket::Fichier f(nom_facturations, "des réservations facturées",
                                          "vérifiez les réservations encaissées");
  return f;
}

}  // namespace

std::string chemin_facturations() { return fichier_facturations().chemin(); }

// Built at first use and handed out by reference: the functions below add to and erase from this
// same vector.
std::vector<FacturationReservation>& facturations_en_attente() {
  static std::vector<FacturationReservation> attente;
  return attente;
}

namespace {

std::string texte_facturation(const FacturationReservation& f) {
  // Four fixed decimals, independent of the display format, as lit_facturation reads them back. An
  // `avant` of -1 is written "-1.0000" and still means that no cashed amount was noted.
  char montants[64];
  std::snprintf(montants, sizeof montants, "%.4f;%.4f", f.montant, f.avant);
  return std::to_string(f.ticket) + ";" + std::to_string(f.article) + ";" + std::to_string(f.rang) + ";" + montants +
         ";" + f.cle;
}

// One line of the file; nothing when it is not a whole invoicing.
std::optional<FacturationReservation> lit_facturation(const std::string& ligne) {
  std::vector<std::string> champs;
  size_t debut = 0;
  // Five fields end at a semicolon and the rest of the line is the renter's code, which may
  // therefore hold semicolons or blanks: "1204;37;5;40.0000;-1.0000;C12" is ticket 1204, article
  // 37, booking 5.
  for (int i = 0; i < 5; ++i) {
    const size_t p = ligne.find(';', debut);
    if (p == std::string::npos) return std::nullopt;
    champs.push_back(ligne.substr(debut, p - debut));
    debut = p + 1;
  }
  FacturationReservation f;
  f.cle = ligne.substr(debut);
  try {
    // Characters used by the last conversion. It must equal the field's length, otherwise "12x"
    // would pass for 12.
    size_t lu = 0;
    const auto entier = [&](const std::string& t) {
      const long v = std::stol(t, &lu);
      // A number past 32 bits is damage, never one wrapped round to another.
      if (lu != t.size() || v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument(t);
      return static_cast<int32_t>(v);
    };
    const auto reel = [&](const std::string& t) {
      const double v = std::stod(t, &lu);
      // std::stod also accepts "inf" and "nan", which must not reach a booking's amount.
      if (lu != t.size() || !std::isfinite(v)) throw std::invalid_argument(t);
      return v;
    };
    f.ticket = entier(champs[0]);
    f.article = entier(champs[1]);
    f.rang = entier(champs[2]);
    f.montant = reel(champs[3]);
    f.avant = reel(champs[4]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Unbound invoicings are never written to a file, so a ticket of 0 is as much a sign of damage
  // as a negative rank.
  if (f.ticket <= 0 || f.article < 1 || f.rang < 1) return std::nullopt;
  return f;
}

// The file written again from the invoicings bound to a ticket; removed when none is left.
bool sauve_facturations(std::string& erreur) {
  std::vector<std::string> lignes;
  for (const FacturationReservation& f : facturations_en_attente())
    if (f.ticket != 0) lignes.push_back(texte_facturation(f));
  // The sur_disque flags change only after a successful write, so that they keep describing the
  // file as it stands.
  if (!fichier_facturations().ecrit(lignes, erreur)) return false;
  for (FacturationReservation& f : facturations_en_attente()) f.sur_disque = f.ticket != 0;
  return true;
}

// Amounts and renter are left out: ticket, article and rank name the invoicing, and a line read a
// second time is recognised even if its `avant` has changed since.
bool meme_facturation(const FacturationReservation& a, const FacturationReservation& b) {
  return a.ticket == b.ticket && a.article == b.article && a.rang == b.rang;
}

attentes_ticket::Fichier fichier_ticket_tenu(int32_t ticket) {
  return attentes_ticket::Fichier("W_facresA" + std::to_string(ticket) + ".txt", "des réservations facturées",
                                  "vérifiez les réservations encaissées", true);
}

// An unbound invoicing (ticket 0) has no held file. With the error code given, a path that cannot
// be examined counts as absent and throws nothing.
bool tenue_ailleurs(int32_t ticket) {
  std::error_code ec;
  return ticket != 0 && std::filesystem::exists(fichier_ticket_tenu(ticket).chemin(), ec);
}

}  // namespace

bool confie_facturations(int32_t ticket, std::string& erreur) {
  erreur.clear();
  if (ticket == 0) return true;
  std::vector<std::string> lignes;
  for (const FacturationReservation& f : facturations_en_attente())
    if (f.ticket == ticket) lignes.push_back(texte_facturation(f));
  if (lignes.empty()) return true;
  // The held ticket's file first, flushed: a stop before this post's own is written again leaves
  // both, and the next start drops this post's copies of a ticket whose file is there.
  if (!fichier_ticket_tenu(ticket).ecrit(lignes, erreur)) return false;
  // Forgotten in memory only now that the held file has them; rewriting the post's file then takes
  // them out of it too.
  std::erase_if(facturations_en_attente(), [&](const FacturationReservation& f) { return f.ticket == ticket; });
  return sauve_facturations(erreur);
}

bool reprend_facturations_ticket(int32_t ticket, std::string& erreur) {
  erreur.clear();
  // Most recalled tickets need not have invoiced a booking: no held file means nothing to take
  // back, and that is a success.
  if (!tenue_ailleurs(ticket)) return true;
  std::vector<FacturationReservation>& v = facturations_en_attente();
  bool sain = true;
  const attentes_ticket::Fichier fichier = fichier_ticket_tenu(ticket);
  const bool lu = fichier.lit(
      [&](const std::string& ligne) {
        std::optional<FacturationReservation> f = lit_facturation(ligne);
        // A line bearing another ticket's number is treated like an unreadable one.
        if (!f || f->ticket != ticket) return false;
        if (std::none_of(v.begin(), v.end(), [&](const FacturationReservation& w) { return meme_facturation(w, *f); }))
          v.push_back(*f);
        return true;
      },
      sain, erreur);
  // The held file is left in place when it was not read whole. On success the post's file is
  // written before the held one is emptied, so a stop between the two leaves both copies, never
  // none.
  if (!lu || !sain) return false;
  // Gone from the data folder once this post's own file holds them.
  return sauve_facturations(erreur) && fichier.ecrit({}, erreur);
}

void attend_ticket(const FacturationReservation& facturation) {
  std::vector<FacturationReservation>& v = facturations_en_attente();
  // At most one invoicing is unbound at a time, since lie_ticket gives its number to each one that
  // has ticket 0.
  std::erase_if(v, [](const FacturationReservation& f) { return f.ticket == 0; });
  v.push_back(facturation);
  v.back().ticket = 0;
  v.back().avant = -1;
}

bool lie_ticket(int32_t ticket, std::string& erreur) {
  erreur.clear();
  bool lie = false;
  for (FacturationReservation& f : facturations_en_attente())
    if (f.ticket == 0) {
      f.ticket = ticket;
      lie = true;
    }
  // With nothing to bind the file is not touched. If the write fails the binding stays in memory
  // and sur_disque stays false, which encaisse_une takes into account.
  if (!lie || sauve_facturations(erreur)) return true;
  erreur = "La facturation de la réservation n'a pas pu être notée sur ce poste (" + erreur +
           ") : elle sera marquée encaissée au règlement du ticket, sauf s'il est repris après une coupure.";
  return false;
}

void lie_ticket(int32_t ticket) {
  std::string erreur;
  if (!lie_ticket(ticket, erreur)) boite_message::message(erreur);
}

namespace {

// Adds the invoicing to its booking under the rental file's lock. The cashed amount read first is
// kept in the file before the booking is written: taken up again after a cut, an invoicing whose
// booking no longer shows that amount was written already.
bool encaisse_une(FacturationReservation& fa, std::string& erreur) {
  if (!ouvre_location_article(fa.article)) {
    erreur = "Le fichier des locations de cet article ne peut pas être ouvert.";
    return false;
  }
  recfile::File& f = fichier_location();
  bool ecrit = false;
  std::string pourquoi;
  {
    auto verrou = f.lock();
    // Booking 5 is record 6, so the file must hold at least 6 records.
    if (verrou.owns() && fa.rang >= 1 && fa.rang + 1 <= f.count()) {
      enr_memo_court l = enr_memo_court::read(f, fa.rang + 1);
      // The renter's code must still be the one invoiced; otherwise the amount would go to someone
      // else's booking.
      if (l.cle == fa.cle) {
        const double actuel = lit_montant(l, zone::montant_encaisse);
        // One the file never held cannot be taken up twice: it needs no amount kept first.
        if (fa.avant >= 0 && std::abs(actuel - fa.avant) > 0.004) {
          // The amount was added before a cut: with `avant` 20 and 40 invoiced, a booking that now
          // shows 60 is done and gets nothing more. The 0.004 margin keeps rounding of stored
          // amounts from looking like a change.
          ecrit = true;
        } else if (fa.avant >= 0 || !fa.sur_disque || (fa.avant = actuel, sauve_facturations(pourquoi))) {
          // Reached when the booking still shows the noted amount, when the file never held the
          // invoicing, or when the amount was noted and saved just now. In the example 20 + 40
          // writes 60.
          ecrit_montant(l, zone::montant_encaisse, actuel + fa.montant);
          ecrit = l.write(f, fa.rang + 1);
        } else {
          // The note could not be saved, so it is withdrawn: left set, it would make the next
          // attempt skip the saving and write the booking directly.
          fa.avant = -1;
        }
      }
    }
  }
  if (!ecrit) {
    // The reason is, in order, the failed save of the note, the rental file's own error, or a
    // booking not found under its rank and renter. It is read before the file is closed.
    if (pourquoi.empty()) pourquoi = f.error().empty() ? std::string("elle n'est plus dans son fichier.") : f.error();
    erreur = "La réservation n'a pas pu être marquée encaissée de " + formate_montant(fa.montant, g.format_montant) +
             " : " + pourquoi;
  }
  f.close();
  return ecrit;
}

// Cashes every invoicing that `encaisser` picks; those cashed are forgotten, the others wait on.
bool encaisse_choisies(const std::function<bool(const FacturationReservation&)>& encaisser, std::string& erreur) {
  std::vector<FacturationReservation>& v = facturations_en_attente();
  bool tout = true;
  bool change = false;
  // Erasing brings the next invoicing to index i, so i moves on only when one is kept.
  for (size_t i = 0; i < v.size();) {
    std::string e;
    if (!encaisser(v[i])) {
      ++i;
    } else if (encaisse_une(v[i], e)) {
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      change = true;
    } else {
      erreur = e;
      tout = false;
      ++i;
    }
  }
  // A file left behind only makes the next start look at bookings written already.
  std::string e;
  // A failed save leaves the result true, and its text is given only when no cashing error already
  // fills `erreur`.
  if (change && !sauve_facturations(e) && tout) erreur = e;
  return tout;
}

}  // namespace

bool encaisse_facturation(int32_t ticket, std::string& erreur) {
  erreur.clear();
  // Unbound invoicings carry ticket 0; without this test they would be picked and cashed before
  // having a ticket.
  if (ticket == 0) return true;
  return encaisse_choisies([ticket](const FacturationReservation& f) { return f.ticket == ticket; }, erreur);
}

bool reprend_facturations(const std::function<Suite(int32_t)>& suite, std::string& erreur) {
  erreur.clear();
  std::vector<FacturationReservation>& v = facturations_en_attente();
  bool sain = true;
  const bool lu = fichier_facturations().lit(
      [&](const std::string& ligne) {
        const std::optional<FacturationReservation> f = lit_facturation(ligne);
        if (!f) return false;
        if (std::none_of(v.begin(), v.end(),
                         [&](const FacturationReservation& w) { return meme_facturation(w, *f); })) {
          v.push_back(*f);
          // Marks it as held by the file, which makes encaisse_une save the booking's cashed
          // amount there before adding to it.
          v.back().sur_disque = true;
        }
        return true;
      },
      sain, erreur);
  if (!lu) return false;
  // A hold stopped after the held ticket's file was written: that file holds them now.
  const size_t lues = v.size();
  // Done before any cashing, otherwise a booking could be cashed here and again by the post that
  // recalls the ticket.
  std::erase_if(v, [](const FacturationReservation& f) { return tenue_ailleurs(f.ticket); });
  const bool deplacees = v.size() != lues;
  std::string e;
  const bool encaisse = encaisse_choisies(
      [&](const FacturationReservation& f) { return f.ticket != 0 && suite(f.ticket) == Suite::encaisser; }, e);
  // Counted after the cashing, which saves its own removals: only those forgotten below should ask
  // for another write.
  const size_t avant = v.size();
  std::erase_if(v, [&](const FacturationReservation& f) { return f.ticket != 0 && suite(f.ticket) == Suite::oublier; });
  std::string s;
  // The file is written again only if a line was damaged, copies of held tickets were dropped or
  // invoicings were forgotten; otherwise it already matches the list.
  const bool sauve = (sain && !deplacees && v.size() == avant) || sauve_facturations(s);
  for (const std::string* t : {&e, &s})
    if (!t->empty()) erreur += (erreur.empty() ? "" : g.crlf) + *t;
  return sain && encaisse && sauve;
}

}  // namespace locamodu
