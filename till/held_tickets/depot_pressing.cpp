#include "till/held_tickets/depot_pressing.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/tillservices/attentes_ticket.h"

namespace depot_pressing {

namespace {

std::string erreur_depot_pressing;

struct EncaissementDepot {
  int32_t ticket = 0;
  std::string periode;  // "yymm" of the deposits file
  long enregistrement = 0;
  bool retour = false;  // a collection: state "F" and the leaving date as well
};
std::vector<EncaissementDepot> encaissements_depot_pressing;

const attentes_ticket::Fichier& fichier_encaissements() {
  static const attentes_ticket::Fichier f(nom_encaissements, "des dépôts de pressing encaissés ou rendus",
                                          "vérifiez les articles encaissés et rendus du pressing");
  return f;
}

// One line of the file: "ticket;C or R;periode;record" (C a cashing at deposit, R a return).
std::string texte_encaissement(const EncaissementDepot& m) {
  return std::to_string(m.ticket) + ";" + (m.retour ? "R" : "C") + ";" + m.periode + ";" +
         std::to_string(m.enregistrement);
}

std::optional<EncaissementDepot> lit_encaissement(const std::string& ligne) {
  const std::vector<std::string> champs = txt::split(ligne, ";");
  if (champs.size() != 4 || (champs[1] != "C" && champs[1] != "R") || champs[2].size() != 4) return std::nullopt;
  const auto chiffres = [](const std::string& t) {
    return !t.empty() && t.size() <= 9 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!chiffres(champs[0]) || !chiffres(champs[2]) || !chiffres(champs[3])) return std::nullopt;
  EncaissementDepot m;
  m.ticket = static_cast<int32_t>(std::stol(champs[0]));
  m.retour = champs[1] == "R";
  m.periode = champs[2];
  m.enregistrement = std::stol(champs[3]);
  if (m.ticket <= 0 || m.enregistrement < 2) return std::nullopt;
  return m;
}

// The marks of held ticket `ticket`, in the data folder while it waits, so that the post that
// recalls it writes them when it is paid there.
attentes_ticket::Fichier fichier_ticket_tenu(int32_t ticket) {
  return attentes_ticket::Fichier("W_pressencA" + std::to_string(ticket) + ".txt",
                                  "des dépôts de pressing d'un ticket en attente",
                                  "vérifiez les articles encaissés et rendus du pressing", true);
}

bool tenu_ailleurs(int32_t ticket) {
  std::error_code ec;
  return ticket > 0 && std::filesystem::exists(fichier_ticket_tenu(ticket).chemin(), ec);
}

bool meme_encaissement(const EncaissementDepot& a, const EncaissementDepot& b) {
  return a.ticket == b.ticket && a.retour == b.retour && a.periode == b.periode && a.enregistrement == b.enregistrement;
}

// The file written again from the marks waiting; removed when none is left.
bool sauve_encaissements() {
  std::vector<std::string> lignes;
  // A ticket without a number cannot come back after a cut: its marks live in memory only.
  for (const EncaissementDepot& m : encaissements_depot_pressing)
    if (m.ticket > 0) lignes.push_back(texte_encaissement(m));
  std::string erreur;
  if (fichier_encaissements().ecrit(lignes, erreur)) return true;
  erreur_depot_pressing = erreur;
  return false;
}

// A new mark kept in memory, then in the post's file.
bool note(EncaissementDepot m) {
  erreur_depot_pressing.clear();
  encaissements_depot_pressing.push_back(std::move(m));
  return sauve_encaissements();
}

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
  const int32_t nombre = std::max<int32_t>(0, rec::get(entete, &enr_journal_ventes_ext::zone_6));
  for (size_t i = 0; i < articles.size(); ++i)
    if (!f.write(nombre + 2 + static_cast<long>(i), articles[i].encode())) return echec_depot_pressing(f);
  rec::put(entete, &enr_journal_ventes_ext::zone_6, nombre + static_cast<int32_t>(articles.size()));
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
  const long nombre = rec::get(f.read(1), &enr_journal_ventes_ext::zone_6);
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

std::string chemin_encaissements() { return fichier_encaissements().chemin(); }

bool note_encaissement(int32_t ticket, const std::string& numero_depot, long enregistrement) {
  return note({ticket, txt::left(numero_depot, 4), enregistrement});
}

bool note_retour(int32_t ticket, const std::string& periode, long k) { return note({ticket, periode, k + 1, true}); }

size_t encaissements_en_attente() { return encaissements_depot_pressing.size(); }

void oublie_encaissements() { encaissements_depot_pressing.clear(); }

namespace {

// Writes the marks of ticket `ticket_valide` found on its lines. False, with erreur(), when an
// item's file could not be written.
bool applique(const std::vector<EncaissementDepot>& marques, int32_t ticket_valide,
              const std::vector<std::string>& lignes_ticket) {
  bool tout = true;
  // A collection has one ticket line per item: each returned item takes a line of its own, so of
  // two items of one article only one leaves when one of their lines was taken off the ticket.
  std::vector<bool> ligne_prise(lignes_ticket.size(), false);
  for (const EncaissementDepot& m : marques) {
    if (m.ticket != ticket_valide) continue;
    recfile::File f;
    if (!f.open(fichier(m.periode), enr_journal_ventes_ext::size)) {
      tout = echec_depot_pressing(f);
      continue;
    }
    const recfile::File::Lock verrou = f.lock(delai_depot_pressing_ms);
    if (!verrou.owns()) {
      tout = echec_depot_pressing(f);
      continue;
    }
    if (m.enregistrement > f.count()) continue;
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
      if (e.drapeau == "A") continue;
      // Returned already (the same payment taken up again after a cut): it keeps its own line.
      ligne_prise[ligne] = true;
      if (e.drapeau == "F") continue;
      e.drapeau = "F";
      e.texte = texte_sortie(e.texte, true);
    } else {
      e.texte = txt::left(e.texte, t + 1 + 20) + "+    0.00" + txt::mid(e.texte, t + 2 + 29);
    }
    if (!f.write(m.enregistrement, e.encode()) || !f.flush()) tout = echec_depot_pressing(f);
  }
  return tout;
}

}  // namespace

bool encaisse(int32_t ticket_valide, const std::vector<std::string>& lignes_ticket) {
  erreur_depot_pressing.clear();
  std::vector<EncaissementDepot> marques;
  // Only this ticket's marks end with it: another ticket's, held or open, wait for their own.
  std::erase_if(encaissements_depot_pressing, [&](const EncaissementDepot& m) {
    if (m.ticket != ticket_valide) return false;
    marques.push_back(m);
    return true;
  });
  if (marques.empty()) return true;
  const bool ecrit = applique(marques, ticket_valide, lignes_ticket);
  const std::string pourquoi = erreur_depot_pressing;
  // A file left behind only makes the next start look at items marked already.
  sauve_encaissements();
  erreur_depot_pressing = pourquoi;
  return ecrit;
}

bool confie_encaissements(int32_t ticket) {
  erreur_depot_pressing.clear();
  std::vector<std::string> lignes;
  for (const EncaissementDepot& m : encaissements_depot_pressing)
    if (m.ticket == ticket && ticket > 0) lignes.push_back(texte_encaissement(m));
  if (lignes.empty()) return true;
  // The held ticket's file first, flushed: a stop before this post's own is written again leaves
  // both, and the next start drops this post's copies of a ticket whose file is there.
  std::string erreur;
  if (!fichier_ticket_tenu(ticket).ecrit(lignes, erreur)) {
    erreur_depot_pressing = erreur;
    return false;
  }
  std::erase_if(encaissements_depot_pressing, [&](const EncaissementDepot& m) { return m.ticket == ticket; });
  return sauve_encaissements();
}

bool reprend_encaissements_ticket(int32_t ticket) {
  erreur_depot_pressing.clear();
  if (!tenu_ailleurs(ticket)) return true;
  std::vector<EncaissementDepot>& v = encaissements_depot_pressing;
  bool sain = true;
  std::string erreur;
  const attentes_ticket::Fichier fichier = fichier_ticket_tenu(ticket);
  const bool lu = fichier.lit(
      [&](const std::string& ligne) {
        const std::optional<EncaissementDepot> m = lit_encaissement(ligne);
        if (!m || m->ticket != ticket) return false;
        if (std::none_of(v.begin(), v.end(), [&](const EncaissementDepot& w) { return meme_encaissement(w, *m); }))
          v.push_back(*m);
        return true;
      },
      sain, erreur);
  if (!lu || !sain) {
    erreur_depot_pressing = erreur;
    return false;
  }
  // Gone from the data folder once this post's own file holds them.
  if (!sauve_encaissements()) return false;
  if (fichier.ecrit({}, erreur)) return true;
  erreur_depot_pressing = erreur;
  return false;
}

bool reprend_encaissements(const attentes_ticket::SuiteTicket& suite,
                           const std::function<std::vector<std::string>(int32_t)>& lignes_ticket, std::string& erreur) {
  erreur.clear();
  std::vector<EncaissementDepot>& v = encaissements_depot_pressing;
  bool sain = true;
  const bool lu = fichier_encaissements().lit(
      [&](const std::string& ligne) {
        const std::optional<EncaissementDepot> m = lit_encaissement(ligne);
        if (!m) return false;
        if (std::none_of(v.begin(), v.end(), [&](const EncaissementDepot& w) { return meme_encaissement(w, *m); }))
          v.push_back(*m);
        return true;
      },
      sain, erreur);
  if (!lu) return false;
  // A hold stopped after the held ticket's file was written: that file holds them now.
  const size_t lues = v.size();
  std::erase_if(v, [](const EncaissementDepot& m) { return tenu_ailleurs(m.ticket); });
  bool ecrit = true;
  std::vector<int32_t> tickets;
  for (const EncaissementDepot& m : v)
    if (std::find(tickets.begin(), tickets.end(), m.ticket) == tickets.end()) tickets.push_back(m.ticket);
  for (const int32_t n : tickets) {
    const attentes_ticket::Suite s = suite(n);
    if (s == attentes_ticket::Suite::attendre) continue;
    if (s == attentes_ticket::Suite::encaisser) {
      std::vector<std::string> lignes;
      try {
        lignes = lignes_ticket(n);
      } catch (const std::exception&) {
        erreur_depot_pressing = "le ticket " + std::to_string(n) + " ne peut pas être relu";
        ecrit = false;
        continue;
      }
      // Kept for the next start when an item could not be written.
      if (!applique(v, n, lignes)) {
        ecrit = false;
        continue;
      }
    }
    std::erase_if(v, [n](const EncaissementDepot& m) { return m.ticket == n; });
  }
  const std::string pourquoi = ecrit ? std::string() : erreur_depot_pressing;
  const bool sauve = (sain && v.size() == lues) || sauve_encaissements();
  for (const std::string& t : {pourquoi, sauve ? std::string() : erreur_depot_pressing})
    if (!t.empty())
      erreur += (erreur.empty() ? "" : g.crlf) + "Les dépôts de pressing n'ont pas pu être marqués : " + t;
  return sain && ecrit && sauve;
}

const std::string& erreur() { return erreur_depot_pressing; }

}  // namespace depot_pressing
