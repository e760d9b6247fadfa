/*
 * Each station shows its open ticket to the others sharing the data folder through a small marker
 * file whose name carries its station number. Writing and removing touch only the marker of
 * g.num_poste, while the listing reads the folder afresh at every call, so no list is kept in
 * memory. The only state held here is the text of the last failed write, cleared when the next
 * write starts. The closure questions are passed on to the CAISSE functions.
 */
#include "common/session/postes_actifs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"

namespace postes_actifs {

namespace {

std::string g_erreur;

constexpr const char* debut_marque = "W_TKO";
constexpr const char* fin_marque = ".wdo";

// The station of a marker's file name, -1 for any other name.
int poste_de(const std::string& nom) {
  // Both sides are upper-cased, so case does not matter: "w_tko07.WDO" gives 7. The length is
  // tested first because n[5] and n[6] are read afterwards.
  const std::string n = txt::ucase(nom);
  if (n.size() != 11 || !txt::starts_with(n, debut_marque) || n.substr(7) != txt::ucase(fin_marque)) return -1;
  if (!std::isdigit(static_cast<unsigned char>(n[5])) || !std::isdigit(static_cast<unsigned char>(n[6]))) return -1;
  return (n[5] - '0') * 10 + (n[6] - '0');
}

}  // namespace

std::string nom_marque(int poste) { return debut_marque + txt::zeros(poste, 2) + fin_marque; }

bool marque_ticket(int32_t numero) {
  g_erreur.clear();
  // Ticket 55 on station 2 is written "00055|02". The listing reads back only the first five
  // characters and takes the station from the file name.
  const std::string texte = txt::zeros(numero, 5) + "|" + txt::zeros(g.num_poste, 2) + "\r\n";
  if (sys::replace_file_synced(fichier_donnees(nom_marque(g.num_poste)), texte)) return true;
  g_erreur = sys::error();
  return false;
}

void libere_ticket() { std::remove(fichier_donnees(nom_marque(g.num_poste)).c_str()); }

std::vector<TicketOuvert> tickets_ouverts(bool moi) {
  std::vector<TicketOuvert> v;
  std::vector<sys::FolderEntry> entrees;
  if (!sys::list_folder(g.chemin_donnees, entrees)) return v;
  for (const sys::FolderEntry& e : entrees) {
    const int poste = poste_de(e.name);
    if (poste < 0 || e.folder || (!moi && poste == g.num_poste)) continue;
    recfile::note_lecture(fichier_donnees(e.name));
    std::ifstream in(fichier_donnees(e.name), std::ios::binary);
    std::string ligne;
    std::getline(in, ligne);
    // A marker being replaced reads empty for an instant: the post is busy all the same.
    const sys::FileInfo info = sys::file_info(fichier_donnees(e.name));
    // The tm fields count years from 1900 and months from 0. An invalid date leaves the day empty
    // but keeps the entry.
    const dates::Date jour{info.modified.tm_year + 1900, info.modified.tm_mon + 1, info.modified.tm_mday};
    v.push_back({poste, static_cast<int32_t>(txt::val(txt::left(ligne, 5))), jour.valid() ? dates::format(jour) : ""});
  }
  std::sort(v.begin(), v.end(), [](const TicketOuvert& a, const TicketOuvert& b) { return a.poste < b.poste; });
  return v;
}

TicketOuvert ticket_du_poste() {
  for (const TicketOuvert& o : tickets_ouverts())
    if (o.poste == g.num_poste) return o;
  // A marker not numbered yet also gives ticket 0; the ticket alone does not tell the two cases
  // apart.
  return {g.num_poste, 0, ""};
}

std::string noms(const std::vector<TicketOuvert>& ouverts) {
  std::string t;
  for (const TicketOuvert& o : ouverts)
    t += (t.empty() ? "" : ", ") + std::string("poste ") + txt::zeros(o.poste, 2) +
         (o.ticket == 0 ? std::string(" (ticket pas encore numéroté)") : " (ticket " + txt::zeros(o.ticket, 5) + ")");
  return t;
}

std::string derniere_cloture() { return CAISSE::derniere_cloture(); }

bool jour_clos() { return CAISSE::date_close(dates::format(dates::now().date)); }

std::string message_jour_clos(const std::string& date) { return CAISSE::message_jour_clos(date); }

const std::string& erreur() { return g_erreur; }

}  // namespace postes_actifs
