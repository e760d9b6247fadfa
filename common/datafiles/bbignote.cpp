#include "common/datafiles/bbignote.h"

#include <algorithm>

#include "common/framework/bbignote_commandes.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/stores/reparation.h"

namespace bbignote {

namespace {
recfile::File editions;
recfile::File notes_articles;
recfile::File messages_clients;
recfile::File compositions;

constexpr long seuil_editions = 490;
constexpr long derniere_edition = 500;

std::string marque_init(bool avec_heure) {
  const dates::DateTime t = dates::now();
  return "#INIT#" + dates::stamp_date(t.date) + (avec_heure ? ":" + dates::stamp_time(t) : "");
}

bool a_son_entete(recfile::File& f) { return txt::starts_with(enr_memo_long::decode(f.read(1)).texte, "#INIT#"); }

// A header "#INIT#" + date and time in `texte`, counting `nombre` records in use.
bool ecrit_entete(recfile::File& f, int32_t nombre) {
  enr_memo_long entete;
  entete.texte = marque_init(true);
  entete.nombre = nombre;
  return f.write(1, entete.encode());
}

// A counted memo file without its header: a new one gets it with the count 0; one whose records
// are there gets it back with every record present counted, so that the next entry never
// overwrites one in use; that repair is reported.
bool remet_entete(recfile::File& f, const char* nom, const char* contenu) {
  const int32_t presents = static_cast<int32_t>(std::max(0L, f.count() - 1));
  // Only an empty file is new: one with bytes is copied beside and told before its header is written.
  if (f.size_bytes() > 0)
    reparation::signale_dommage(f.path(), nom, "le fichier des " + std::string(contenu) + " a perdu son en-tête",
                                "En-tête réécrit, " + std::to_string(presents) + " enregistrements conservés.");
  return ecrit_entete(f, presents);
}
}  // namespace

bool ouvre_editions() {
  editions.close();
  if (!editions.open(recfile::resolve(fichier_donnees(nom_editions)), enr_memo_long::size)) return false;
  fichier_endommage::verifie_entier(editions, nom_editions, "les éditions manquantes sont remises à blanc.");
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
  if (!compositions.open(recfile::resolve(fichier_donnees(nom_compositions)), enr_memo_long::size)) return false;
  return a_son_entete(compositions) || remet_entete(compositions, nom_compositions, "compositions");
}

enr_memo_long lit_composition(int32_t n) {
  if (!compositions.is_open() && !ouvre_compositions()) return {};
  if (n < 1 || n > compositions.count()) return {};
  return enr_memo_long::decode(compositions.read(n));
}

bool ecrit_composition(int32_t n, const enr_memo_long& memo) {
  if (!compositions.is_open() && !ouvre_compositions()) return false;
  return n > 1 && compositions.write(n, memo.encode());
}

int32_t nouvelle_composition(std::string_view reference) {
  if (!compositions.is_open() && !ouvre_compositions()) return -1;
  enr_memo_long c;
  c.cle = std::string(reference);
  const long k = compositions.append_counted(rec::offset_of(&enr_memo_long::nombre), c.encode());
  return k > 0 ? static_cast<int32_t>(k) : -1;
}

bool ouvre_notes_articles() {
  notes_articles.close();
  if (!notes_articles.open(recfile::resolve(fichier_donnees(nom_notes_articles)), enr_memo_long::size))
    return false;
  if (a_son_entete(notes_articles)) return true;
  const bool avec_notes = notes_articles.count() > 1;
  if (!remet_entete(notes_articles, nom_notes_articles, "notes d'articles")) return false;
  // Notes are there: the articles keep their links.
  if (avec_notes) return true;
  // The notes are new: no article may point into the old file.
  recfile::File& articles = gesart::fichier_articles();
  if (!articles.is_open()) return false;
  // Each article is read and written back under the lock, so another post's change is kept.
  const auto verrou = articles.lock();
  if (!verrou.owns()) return false;
  const long n = rec::get(articles.read(1), &enr_article::nb_fiches);
  for (long r = 2; r <= n + 1 && r <= articles.count(); ++r) {
    std::string a = articles.read(r);
    if (rec::get(a, &enr_article::no_memo_notes) == 0) continue;
    rec::put(a, &enr_article::no_memo_notes, 0);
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
  // Only the header, or nothing yet: one blank message per customer of the customer file.
  if (messages_clients.size_bytes() > enr_memo_long::size) return true;
  const bool entete_seule = messages_clients.size_bytes() == enr_memo_long::size && a_son_entete(messages_clients);
  if (messages_clients.size_bytes() > 0 && !entete_seule)
    reparation::signale_dommage(messages_clients.path(), nom_messages_clients, "il est coupé ou son en-tête est illisible",
                                "Il est réinitialisé : un message vide par client.");
  const int32_t clients = GES_CLI::nombre_clients();
  enr_memo_long entete;
  entete.texte = marque_init(false);
  if (!messages_clients.write(1, entete.encode())) return false;
  const std::string blanc = enr_memo_long{}.encode();
  for (long r = 2; r <= clients + 1; ++r)
    if (!messages_clients.write(r, blanc)) return false;
  return messages_clients.flush();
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
