#include "till/rentals/locamodu.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"

namespace locamodu {

namespace {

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

long premier_jour(const enr_memo_court& location) { return static_cast<long>(txt::val(txt::mid(location.zone_241, 1, 5))); }
long dernier_jour(const enr_memo_court& location) { return static_cast<long>(txt::val(txt::mid(location.zone_241, 6, 5))); }
int nombre_jours(const enr_memo_court& location) { return static_cast<int>(txt::val(txt::mid(location.zone_241, 11, 2))); }

std::string lit_zone(const enr_memo_court& location, sous_champ z) { return lit_sous_champ(location.texte, z); }

void ecrit_zone(enr_memo_court& location, sous_champ z, std::string_view valeur) {
  std::string texte = txt::pad_right(location.texte, 200);
  ecrit_sous_champ(texte, z, txt::left(valeur, z.longueur));
  location.texte = texte;
}

double lit_montant(const enr_memo_court& location, sous_champ z) { return txt::val(lit_zone(location, z)); }

void ecrit_montant(enr_memo_court& location, sous_champ z, double montant) {
  ecrit_zone(location, z, formate_montant(montant, g.format_montant));
}

enr_memo_court location_vierge() {
  enr_memo_court l;
  l.texte = std::string(200, ' ');
  l.zone_241 = std::string(12, ' ');
  l.zone_253 = " ";
  l.zone_254 = "\r\n";
  return l;
}

bool ouvre_location() {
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
  if (canal_113.size_bytes() >= enr_memo_court::size) return true;
  auto verrou = canal_113.lock();
  if (!verrou.owns()) return false;
  return canal_113.size_bytes() >= enr_memo_court::size || entete_location().write(canal_113, 1);
}

bool ouvre_location_article(int32_t article) {
  const int32_t garde = g.article_trouve;
  g.article_trouve = article;
  const bool ouvert = ouvre_location();
  g.article_trouve = garde;
  return ouvert;
}

recfile::File& fichier_location() { return canal_113; }

int32_t ajoute_location(const enr_memo_court& location) {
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
    for (int32_t i = std::min<long>(tete.numero, canal_113.count() - 1); i >= 1; --i) {
      const enr_memo_court l = enr_memo_court::read(canal_113, i + 1);
      // A returned rental is not handed out again: its renter and amount stay as they were.
      if (premier_jour(l) <= jour && dernier_jour(l) >= jour && l.zone_253 != "A" &&
          lit_zone(l, zone::statut_location) != "R")
        return i;
    }
    enr_memo_court nouvelle = location_vierge();
    nouvelle.zone_241 = txt::zeros(jour, 5) + txt::zeros(jour, 5) + "01";
    nouvelle.couleur = couleur_nouvelle_location;
    const long n = canal_113.append_counted_held(offset_nombre_locations, nouvelle.encode());
    if (n >= 0) {
      if (ajoutee) *ajoutee = true;
      return static_cast<int32_t>(n);
    }
  }
  boite_message::message(kEcritureImpossibleLocamodu + g.crlf +
                         canal_113.error());
  return -1;
}

std::vector<FacturationReservation>& facturations_en_attente() {
  static std::vector<FacturationReservation> attente;
  return attente;
}

void attend_ticket(const FacturationReservation& facturation) {
  std::vector<FacturationReservation>& v = facturations_en_attente();
  std::erase_if(v, [](const FacturationReservation& f) { return f.ticket == 0; });
  v.push_back(facturation);
  v.back().ticket = 0;
}

void lie_ticket(int32_t ticket) {
  for (FacturationReservation& f : facturations_en_attente())
    if (f.ticket == 0) f.ticket = ticket;
}

namespace {

bool encaisse_une(const FacturationReservation& fa, std::string& erreur) {
  if (!ouvre_location_article(fa.article)) {
    erreur = "Le fichier des locations de cet article ne peut pas être ouvert.";
    return false;
  }
  recfile::File& f = fichier_location();
  bool ecrit = false;
  {
    auto verrou = f.lock();
    if (verrou.owns() && fa.rang >= 1 && fa.rang + 1 <= f.count()) {
      enr_memo_court l = enr_memo_court::read(f, fa.rang + 1);
      if (l.cle == fa.cle) {
        ecrit_montant(l, zone::montant_encaisse, lit_montant(l, zone::montant_encaisse) + fa.montant);
        ecrit = l.write(f, fa.rang + 1);
      }
    }
  }
  if (!ecrit)
    erreur = "La réservation n'a pas pu être marquée encaissée de " + formate_montant(fa.montant, g.format_montant) +
             " : " + (f.error().empty() ? std::string("elle n'est plus dans son fichier.") : f.error());
  f.close();
  return ecrit;
}

}  // namespace

bool encaisse_facturation(int32_t ticket, std::string& erreur) {
  erreur.clear();
  if (ticket == 0) return true;
  std::vector<FacturationReservation>& v = facturations_en_attente();
  bool tout = true;
  for (auto it = v.begin(); it != v.end();) {
    if (it->ticket != ticket) {
      ++it;
    } else if (encaisse_une(*it, erreur)) {
      it = v.erase(it);
    } else {
      tout = false;
      ++it;
    }
  }
  return tout;
}

}  // namespace locamodu
