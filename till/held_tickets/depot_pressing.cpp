#include "till/held_tickets/depot_pressing.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"

namespace depot_pressing {

namespace {

std::string erreur_depot_pressing;

struct EncaissementDepot {
  int32_t ticket;
  std::string chemin;
  long enregistrement;
};
std::vector<EncaissementDepot> encaissements_depot_pressing;

constexpr int delai_depot_pressing_ms = 10000;

bool echec_depot_pressing(const recfile::File& f) {
  erreur_depot_pressing = f.error().empty() ? "écriture impossible" : f.error();
  return false;
}

// The text after `balise` up to the next "|" (the whole rest when there is none).
std::string segment_depot(const std::string& ligne, const std::string& balise) {
  const int p = txt::instr(ligne, balise);
  if (p == 0) return {};
  const std::string reste = txt::mid(ligne, p + txt::len(balise));
  const int barre = txt::instr(reste, "|");
  return barre > 0 ? txt::left(reste, barre - 1) : reste;
}

}  // namespace

std::string fichier(const std::string& numero_depot) {
  return recfile::resolve(fichier_donnees("prss" + txt::left(numero_depot, 4) + ".wdo"));
}

bool ouvre_depot_pressing(recfile::File& f, const std::string& numero_depot) {
  erreur_depot_pressing.clear();
  if (!f.open(fichier(numero_depot), enr_journal_ventes_ext::size)) return echec_depot_pressing(f);
  const recfile::File::Lock verrou = f.lock(delai_depot_pressing_ms);
  if (!verrou.owns()) return echec_depot_pressing(f);
  if (f.size_bytes() >= 100) return true;
  enr_journal_ventes_ext entete;
  const dates::DateTime maintenant = dates::now();
  entete.texte = dates::stamp_date(maintenant.date) + "-" + dates::stamp_time(maintenant);
  if (!f.write(1, entete.encode())) return echec_depot_pressing(f);
  return true;
}

bool est_article_depot(const std::string& ligne) {
  return !txt::trim(ligne).empty() && txt::instr(ligne, "{NO}") == 0 && !txt::starts_with(ligne, "-----");
}

enr_journal_ventes_ext article_depot(const std::string& ligne, const std::string& numero_depot, int32_t client,
                                     const std::string& nom, const std::string& telephone) {
  const dates::DateTime maintenant = dates::now();
  std::string texte = txt::replace(dates::format(maintenant.date), "-", "/") + ":" + dates::hour_minute(maintenant) +
                      ":" + txt::zeros(g.utilisateur_fichier, 2) + ":" + txt::zeros(g.num_poste, 2) + ":" +
                      txt::mid(ligne, 31, 1) + ":" + " #T" + txt::left(ligne, 30) + "|" + " #N" +
                      txt::ucase(txt::trim(nom)) + "|" + " #P" + txt::trim(telephone) + "|" + " ";
  if (txt::instr(ligne, "#W") > 0) texte += "#W" + segment_depot(ligne, "#W") + "|";
  if (const int r = txt::instr(ligne, "#R"); r > 0) texte += "#R" + txt::pad_right(txt::mid(ligne, r + 2, 15), 15);
  texte += "|";
  enr_journal_ventes_ext e;
  e.texte = txt::left(texte, 332);
  e.zone_1 = txt::instr(ligne, "#Y") > 0 ? static_cast<int32_t>(txt::val(segment_depot(ligne, "#Y"))) : 0;
  e.zone_2 = client;
  e.zone_6 = static_cast<int32_t>(txt::val(txt::mid(numero_depot, 5)));
  e.drapeau = " ";
  return e;
}

bool enregistre(const std::string& numero_depot, const std::vector<enr_journal_ventes_ext>& articles) {
  recfile::File f;
  if (!ouvre_depot_pressing(f, numero_depot)) return false;
  const recfile::File::Lock verrou = f.lock(delai_depot_pressing_ms);
  if (!verrou.owns()) return echec_depot_pressing(f);
  std::string entete = f.read(1);
  const int32_t nombre = std::max<int32_t>(0, recfile::get_i32(entete, offset_nombre_depots));
  for (size_t i = 0; i < articles.size(); ++i)
    if (!f.write(nombre + 2 + static_cast<long>(i), articles[i].encode())) return echec_depot_pressing(f);
  recfile::put_i32(entete, offset_nombre_depots, nombre + static_cast<int32_t>(articles.size()));
  if (!f.write(1, entete) || !f.flush()) return echec_depot_pressing(f);
  return true;
}

void note_encaissement(int32_t ticket, const std::string& chemin, long enregistrement) {
  encaissements_depot_pressing.push_back({ticket, chemin, enregistrement});
}

size_t encaissements_en_attente() { return encaissements_depot_pressing.size(); }

void encaisse(int32_t ticket_valide, const std::vector<std::string>& lignes_ticket) {
  std::vector<EncaissementDepot> marques;
  marques.swap(encaissements_depot_pressing);
  for (const EncaissementDepot& m : marques) {
    if (m.ticket != ticket_valide) continue;
    recfile::File f;
    if (!f.open(m.chemin, enr_journal_ventes_ext::size)) continue;
    const recfile::File::Lock verrou = f.lock(delai_depot_pressing_ms);
    if (!verrou.owns()) continue;
    enr_journal_ventes_ext e = enr_journal_ventes_ext::read(f, m.enregistrement);
    const int t = txt::instr(e.texte, "#T");
    const int r = txt::instr(e.texte, "#R");
    if (t == 0 || r == 0) continue;
    // The item must still be on the validated ticket: a line taken off it stays unpaid.
    const std::string reference = txt::trim(txt::mid(e.texte, r + 2, 15));
    const bool vendu = std::any_of(lignes_ticket.begin(), lignes_ticket.end(), [&](const std::string& l) {
      return txt::instr(l + " ", "#R" + reference + " ") > 0;
    });
    if (!vendu) continue;
    e.texte = txt::left(e.texte, t + 1 + 20) + "+    0.00" + txt::mid(e.texte, t + 2 + 29);
    f.write(m.enregistrement, e.encode());
  }
}

const std::string& erreur() { return erreur_depot_pressing; }

}  // namespace depot_pressing
