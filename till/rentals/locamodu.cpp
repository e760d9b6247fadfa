#include "till/rentals/locamodu.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"

namespace locamodu {

namespace {

recfile::File canal_113;
constexpr int32_t kCouleurNouvelleLocation = 52479;

enr_memo_court entete_location() {
  const dates::DateTime m = dates::now();
  enr_memo_court e;
  e.texte = "#INIT#" + dates::format(m.date) + ":" + dates::stamp_time(m);
  e.zone_241 = std::string(12, ' ');
  e.zone_253 = " ";
  e.zone_254 = "\r\n";
  return e;
}

}  // namespace

long premier_jour(const enr_memo_court& location) { return static_cast<long>(txt::val(txt::mid(location.zone_241, 1, 5))); }
long dernier_jour(const enr_memo_court& location) { return static_cast<long>(txt::val(txt::mid(location.zone_241, 6, 5))); }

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

recfile::File& fichier_location() { return canal_113; }

int32_t trouve_location_en_cours(bool* ajoutee) {
  if (ajoutee) *ajoutee = false;
  if (!ouvre_location()) return -1;
  auto verrou = canal_113.lock();
  if (!verrou.owns()) {
    boite_message::message("Le fichier des locations de cet article est occupé : réessayez !");
    return -1;
  }
  const long jour = dates::day_number(dates::now().date);
  enr_memo_court tete = enr_memo_court::read(canal_113, 1);
  for (int32_t i = tete.numero; i >= 1; --i) {
    const enr_memo_court l = enr_memo_court::read(canal_113, i + 1);
    if (premier_jour(l) <= jour && dernier_jour(l) >= jour && l.zone_253 != "A") return i;
  }
  enr_memo_court nouvelle;
  nouvelle.texte = " ";
  nouvelle.zone_241 = txt::zeros(jour, 5) + txt::zeros(jour, 5) + "01";
  nouvelle.couleur = kCouleurNouvelleLocation;
  nouvelle.zone_253 = " ";
  nouvelle.zone_254 = "\r\n";
  const int32_t n = tete.numero + 1;
  // The rental first: stopped before the header, it is not counted.
  tete.numero = n;
  if (!nouvelle.write(canal_113, n + 1) || !tete.write(canal_113, 1)) {
    boite_message::message("La location n'a pas pu être écrite dans le fichier des locations de cet article !");
    return -1;
  }
  if (ajoutee) *ajoutee = true;
  return n;
}

}  // namespace locamodu
