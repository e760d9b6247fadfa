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
  bool retour = false;  // a collection: state "F" and the leaving date as well
};
std::vector<EncaissementDepot> encaissements_depot_pressing;

constexpr int delai_depot_pressing_ms = 10000;
constexpr int longueur_texte_depot = 332;
// " #D" and a "dd-mm-yyyy" date, kept free at the end of every item text.
constexpr int place_date_sortie = 13;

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
  std::string fin;
  if (const int r = txt::instr(ligne, "#R"); r > 0) fin = "#R" + txt::pad_right(txt::mid(ligne, r + 2, 15), 15);
  fin += "|";
  if (txt::instr(ligne, "#W") > 0) {
    // Long instructions are cut so that the leaving date always finds its room.
    const int place = longueur_texte_depot - place_date_sortie - txt::len(texte) - txt::len(fin) - 3;
    texte += "#W" + txt::left(segment_depot(ligne, "#W"), std::max(0, place)) + "|";
  }
  texte += fin;
  enr_journal_ventes_ext e;
  e.texte = txt::left(texte, longueur_texte_depot);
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

ArticleDepot lit_article(const std::string& texte) {
  ArticleDepot a;
  a.date = txt::left(texte, 10);
  a.utilisateur = txt::mid(texte, 18, 2);
  a.famille = txt::mid(texte, 24, 1);
  if (const int p = txt::instr(texte, "#T"); p > 0) {
    a.libelle = txt::mid(texte, p + 2, 20);
    a.prix = txt::val(txt::mid(texte, p + 22));
  }
  if (txt::instr(texte, "#N") > 0) a.nom = segment_depot(texte, "#N");
  if (txt::instr(texte, "#P") > 0) a.telephone = segment_depot(texte, "#P");
  if (txt::instr(texte, "#W") > 0) a.consignes = segment_depot(texte, "#W");
  if (txt::instr(texte, "#R") > 0) a.reference = txt::trim(segment_depot(texte, "#R"));
  if (const int d = txt::instr(texte, "#D"); d > 0) a.date_sortie = txt::mid(texte, d + 2, 10);
  return a;
}

std::string texte_sortie(const std::string& texte, bool efface_prix) {
  std::string t = txt::rtrim(texte);
  if (const int p = txt::instr(t, "#T"); efface_prix && p > 0)
    t = txt::left(t, p + 21) + "+    0.00" + txt::mid(t, p + 31);
  return txt::left(t + " #D" + dates::today(), longueur_texte_depot);
}

bool marque_sortie(const std::string& periode, long k, const std::string& etat, bool efface_prix) {
  recfile::File f;
  if (!ouvre_depot_pressing(f, periode)) return false;
  const recfile::File::Lock verrou = f.lock(delai_depot_pressing_ms);
  if (!verrou.owns()) return echec_depot_pressing(f);
  const long nombre = recfile::get_i32(f.read(1), offset_nombre_depots);
  if (k < 1 || k > nombre || k + 1 > f.count()) {
    erreur_depot_pressing = "article " + std::to_string(k) + " absent du fichier " + periode;
    return false;
  }
  enr_journal_ventes_ext e = enr_journal_ventes_ext::read(f, k + 1);
  if (e.drapeau == "F" || e.drapeau == "A") return true;
  e.drapeau = etat;
  e.texte = texte_sortie(e.texte, efface_prix);
  if (!f.write(k + 1, e.encode()) || !f.flush()) return echec_depot_pressing(f);
  return true;
}

void note_encaissement(int32_t ticket, const std::string& chemin, long enregistrement) {
  encaissements_depot_pressing.push_back({ticket, chemin, enregistrement});
}

void note_retour(int32_t ticket, const std::string& periode, long k) {
  encaissements_depot_pressing.push_back({ticket, fichier(periode), k + 1, true});
}

size_t encaissements_en_attente() { return encaissements_depot_pressing.size(); }

void encaisse(int32_t ticket_valide, const std::vector<std::string>& lignes_ticket) {
  std::vector<EncaissementDepot> marques;
  marques.swap(encaissements_depot_pressing);
  // A collection has one ticket line per item: each returned item takes a line of its own, so of
  // two items of one article only one leaves when one of their lines was taken off the ticket.
  std::vector<bool> ligne_prise(lignes_ticket.size(), false);
  for (const EncaissementDepot& m : marques) {
    if (m.ticket != ticket_valide) continue;
    recfile::File f;
    if (!f.open(m.chemin, enr_journal_ventes_ext::size)) continue;
    const recfile::File::Lock verrou = f.lock(delai_depot_pressing_ms);
    if (!verrou.owns()) continue;
    enr_journal_ventes_ext e = enr_journal_ventes_ext::read(f, m.enregistrement);
    const int t = txt::instr(e.texte, "#T");
    const int r = txt::instr(e.texte, "#R");
    // A collected item leaves the deposit even without a label or a reference of its own (its
    // ticket line then ends with an empty "#R"); a cashing at deposit needs both.
    if (!m.retour && (t == 0 || r == 0)) continue;
    // The item must still be on the validated ticket: a line taken off it stays unpaid.
    const std::string reference = r > 0 ? txt::trim(txt::mid(e.texte, r + 2, 15)) : std::string();
    size_t ligne = 0;
    while (ligne < lignes_ticket.size() &&
           ((m.retour && ligne_prise[ligne]) || txt::instr(lignes_ticket[ligne] + " ", "#R" + reference + " ") == 0))
      ++ligne;
    if (ligne == lignes_ticket.size()) continue;
    if (m.retour) {
      if (e.drapeau == "F" || e.drapeau == "A") continue;
      ligne_prise[ligne] = true;
      e.drapeau = "F";
      e.texte = texte_sortie(e.texte, true);
    } else {
      e.texte = txt::left(e.texte, t + 1 + 20) + "+    0.00" + txt::mid(e.texte, t + 2 + 29);
    }
    f.write(m.enregistrement, e.encode());
  }
}

const std::string& erreur() { return erreur_depot_pressing; }

}  // namespace depot_pressing
