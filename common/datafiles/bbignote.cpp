#include "common/datafiles/bbignote.h"

#include "common/framework/bbignote_commandes.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "common/stores/reparation.h"

namespace bbignote {

namespace {
recfile::File editions;
recfile::File notes_articles;
recfile::File messages_clients;
recfile::File compositions;

constexpr long seuil_editions = 490;
constexpr long derniere_edition = 500;

std::string entete_init_heure() {
  const dates::DateTime t = dates::now();
  return "#INIT#" + dates::stamp_date(t.date) + ":" + dates::stamp_time(t);
}
}  // namespace

bool ouvre_editions() {
  editions.close();
  if (!editions.open(recfile::resolve(fichier_donnees(nom_editions)), enr_memo_long::size)) return false;
  if (editions.count() > seuil_editions) return true;
  const std::string blanc = enr_memo_long{}.encode();
  for (long n = editions.count() + 1; n <= derniere_edition; ++n)
    if (!editions.write(n, blanc)) return false;
  return true;
}

recfile::File& fichier_editions() {
  if (!editions.is_open()) ouvre_editions();
  return editions;
}

enr_memo_long lit_edition(int n) { return enr_memo_long::decode(fichier_editions().read(n)); }

bool ecrit_edition(int n, const enr_memo_long& memo) { return fichier_editions().write(n, memo.encode()); }

void ferme_editions() { editions.close(); }

bool ouvre_compositions() {
  compositions.close();
  return compositions.open(recfile::resolve(fichier_donnees(nom_compositions)), enr_memo_long::size);
}

enr_memo_long lit_composition(int32_t n) {
  if (!compositions.is_open() && !ouvre_compositions()) return {};
  if (n < 1 || n > compositions.count()) return {};
  return enr_memo_long::decode(compositions.read(n));
}

bool ouvre_notes_articles() {
  notes_articles.close();
  if (!notes_articles.open(recfile::resolve(fichier_donnees(nom_notes_articles)), enr_memo_long::size))
    return false;
  std::string entete = notes_articles.read(1);
  if (txt::starts_with(recfile::get_text(entete, 0, 6), "#INIT#")) return true;
  const std::string marque = entete_init_heure();
  recfile::put_text(entete, 0, static_cast<int>(marque.size()), marque);
  if (!notes_articles.write(1, entete)) return false;
  if (notes_articles.count() > 1) {
    // Notes are there: the articles keep their links, only the header comes back.
    signale_reparation("Le fichier des notes d'articles \"" + std::string(nom_notes_articles) +
                       "\" avait perdu son en-tête : en-tête réécrit, notes conservées.");
    return true;
  }
  // The notes are new: no article may point into the old file.
  recfile::File& articles = gesart::fichier_articles();
  if (!articles.is_open()) return false;
  // Each article is read and written back under the lock, so another post's change is kept.
  const auto verrou = articles.lock();
  if (!verrou.owns()) return false;
  const long n = recfile::get_i32(articles.read(1), gesart::offset_nb_articles);
  for (long r = 2; r <= n + 1 && r <= articles.count(); ++r) {
    std::string a = articles.read(r);
    if (recfile::get_i32(a, 222) == 0) continue;
    recfile::put_i32(a, 222, 0);
    articles.write(r, a);
  }
  return true;
}

recfile::File& fichier_notes_articles() {
  if (!notes_articles.is_open()) ouvre_notes_articles();
  return notes_articles;
}

bool ouvre_messages_clients() {
  messages_clients.close();
  if (!messages_clients.open(recfile::resolve(fichier_donnees(nom_messages_clients)), enr_memo_long::size))
    return false;
  enr_memo_long entete = enr_memo_long::decode(messages_clients.read(1));
  if (txt::starts_with(entete.cle, "#INIT#")) return true;
  entete.cle = "#INIT#";
  return messages_clients.write(1, entete.encode());
}

recfile::File& fichier_messages_clients() {
  if (!messages_clients.is_open()) ouvre_messages_clients();
  return messages_clients;
}

void ferme_fichiers() {
  editions.close();
  notes_articles.close();
  messages_clients.close();
  compositions.close();
  ferme_commandes_programmables();
}

}  // namespace bbignote
