// The kitchen order files printed as preparation tickets, group by group.
#include "till/graphic_printing/imp_cuisine.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/imp_cuisine.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "common/printers/Module2222.h"

namespace imp_cuisine {

namespace {

constexpr int switch_serveur_cuisine = 110;
constexpr int switch_table_cuisine = 111;
constexpr int switch_imprimantes_cuisine = 112;
constexpr int switch_regroupe_cuisine = 132;
constexpr int parametre_exemplaires_cuisine = 3004;
// Slots 1 to 2000 of g.colonnes_impression carry one ticket to the printer layer; a group
// whose lines need more goes on as further tickets.
constexpr size_t places_ticket_cuisine = 2000;
constexpr const char* codes_imprimantes_cuisine[3] = {" ", "IP2", "IP3"};

bool option_cuisine(int n) { return m_switchi::lit_switch(n) != 0; }

std::string cle_groupe_cuisine(int k) { return "#IMP#" + std::to_string(k); }

// One kitchen order file: its lines as written (bytes, line ends kept) and the non-blank ones
// decoded, each with the index of its written line.
struct FichierCuisine {
  std::string chemin;
  std::string contenu;
  std::vector<std::string> brutes;
  struct Ligne {
    size_t brute;
    std::string texte;
  };
  std::vector<Ligne> lignes;
};

bool lit_fichier_cuisine(FichierCuisine& f) {
  recfile::note_lecture(f.chemin);
  std::ifstream in(f.chemin, std::ios::binary);
  if (!in) return false;
  f.contenu.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return false;
  size_t debut = 0;
  while (debut < f.contenu.size()) {
    const size_t fin = f.contenu.find('\n', debut);
    const size_t n = fin == std::string::npos ? f.contenu.size() - debut : fin - debut + 1;
    f.brutes.push_back(f.contenu.substr(debut, n));
    debut += n;
  }
  for (size_t i = 0; i < f.brutes.size(); ++i) {
    std::string l = f.brutes[i];
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    l = cp1252::utf8_or_decode(l);
    if (!txt::trim(l).empty()) f.lignes.push_back({i, l});
  }
  return true;
}

// The order files of the program folder ("ppvvco*.txt", case ignored), in name order.
std::vector<std::string> fichiers_cuisine() {
  std::vector<std::pair<std::string, std::string>> trouves;  // name in lower case, path
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_programme, ec)) {
    const std::string nom = txt::lcase(e.path().filename().string());
    if (nom.size() >= 10 && nom.starts_with("ppvvco") && nom.ends_with(".txt") && e.is_regular_file(ec))
      trouves.emplace_back(nom, e.path().string());
  }
  std::sort(trouves.begin(), trouves.end());
  std::vector<std::string> noms;
  for (auto& t : trouves) noms.push_back(std::move(t.second));
  return noms;
}

// The head of a ticket from its first line: the shop's header lines, a dashed line, the server
// and the table.
std::vector<std::string> entete_cuisine(const std::string& ligne) {
  std::vector<std::string> t;
  for (int j = 0; j < 4; ++j) {
    const std::string l = txt::trim(CAIS_INI::lit_parametre(2700 + j) + CAIS_INI::lit_parametre(2710 + j));
    if (!l.empty()) t.push_back(l);
  }
  t.push_back(std::string(32, '-'));
  if (option_cuisine(switch_serveur_cuisine)) t.push_back("Serveur  : " + lit_balise(ligne, "SER"));
  const std::string table = lit_balise(ligne, "TAB");
  if (option_cuisine(switch_table_cuisine) && (txt::val(txt::mid(table, 2, 3)) != 0 || txt::val(txt::mid(table, 5, 3)) != 0))
    t.push_back("Table N° : " + txt::mid(table, 2, 3) + "  /  " + txt::mid(table, 5, 3) + "Couvert(s)");
  return t;
}

// The ticket's number, table and server for the kitchen printer layer.
void libelles_cuisine(const std::string& ligne) {
  for (std::string& s : g.tab_libelles_stat) s.clear();
  g.tab_libelles_stat[1] = lit_balise(ligne, "NUM");
  g.tab_libelles_stat[2] = lit_balise(ligne, "TAB");
  g.tab_libelles_stat[3] = lit_balise(ligne, "SER");
}

// The printed lines of one kitchen line: the article, its comment and its details.
std::vector<std::string> corps_cuisine(const std::string& ligne) {
  std::vector<std::string> c;
  const std::string nom = lit_balise(ligne, "NOM");
  const std::string quantite = lit_balise(ligne, "QUA");
  c.push_back(txt::val(quantite) > 0 ? quantite + " x " + nom : nom);
  const std::string commentaire = lit_balise(ligne, "COM");
  if (!txt::trim(commentaire).empty()) c.push_back(" > " + commentaire);
  for (int j = 0; j <= 19; ++j) {
    const std::string detail = lit_balise(ligne, "L" + txt::zeros(j, 2));
    if (!txt::trim(detail).empty()) c.push_back(" > " + detail);
  }
  return c;
}

int exemplaires_cuisine(int k) {
  const std::string chiffre = txt::mid(CAIS_INI::lit_parametre(parametre_exemplaires_cuisine), k + 1, 1);
  return 1 + (chiffre.size() == 1 && chiffre[0] >= '0' && chiffre[0] <= '9' ? chiffre[0] - '0' : 0);
}

// Prints group k of the file; the written lines whose tickets were printed lose the group's
// mark (`modifie` then set). False when a ticket could not be printed.
bool imprime_groupe_cuisine(FichierCuisine& f, int k, bool& modifie) {
  const std::string cle = cle_groupe_cuisine(k);
  std::vector<const FichierCuisine::Ligne*> reste;
  for (const auto& l : f.lignes)
    if (l.texte.find(cle) != std::string::npos) reste.push_back(&l);
  const bool regroupe = option_cuisine(switch_regroupe_cuisine);
  const int copies = exemplaires_cuisine(k);
  bool tout = true;
  while (!reste.empty()) {
    std::vector<std::string> ticket = entete_cuisine(reste.front()->texte);
    size_t pris = 0;
    while (pris < reste.size()) {
      const std::vector<std::string> corps = corps_cuisine(reste[pris]->texte);
      if (pris > 0 && ticket.size() + corps.size() > places_ticket_cuisine) break;
      ticket.insert(ticket.end(), corps.begin(), corps.end());
      ++pris;
      if (!regroupe) break;
    }
    ticket.resize(std::min(ticket.size(), places_ticket_cuisine));
    bool imprime = true;
    for (int c = 0; c < copies; ++c) {
      // The printer layer empties the head lines it turns into its own head: each copy starts
      // from the whole ticket.
      std::fill(g.colonnes_impression.begin(), g.colonnes_impression.end(), std::string());
      std::copy(ticket.begin(), ticket.end(), g.colonnes_impression.begin() + 1);
      g.compteur_travail = static_cast<int>(ticket.size());
      libelles_cuisine(reste.front()->texte);
      imprime = imprime_bon_cuisine(k) && imprime;
    }
    if (imprime) {
      modifie = modifie || pris > 0;
      for (size_t i = 0; i < pris; ++i) f.brutes[reste[i]->brute] = txt::replace(f.brutes[reste[i]->brute], cle, "");
    }
    tout = tout && imprime;
    reste.erase(reste.begin(), reste.begin() + static_cast<long>(pris));
  }
  return tout;
}

// The file is replaced whole: a stop or a full disk leaves the former file, never a part of it.
bool reecrit_fichier_cuisine(const FichierCuisine& f) {
  std::string octets;
  for (const std::string& b : f.brutes) octets += b;
  return sys::replace_file_synced(f.chemin, octets);
}

}  // namespace

std::string lit_balise(const std::string& texte, const std::string& cle) {
  const std::string balise = "#" + cle + "#";
  const size_t p = texte.find(balise);
  if (p == std::string::npos) return "";
  const size_t debut = p + balise.size();
  const size_t fin = texte.find('#', debut);
  return texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

bool imprime_bon_cuisine(int groupe) {
  if (!option_cuisine(switch_imprimantes_cuisine)) {
    ges_usb::debut_impression();
    for (int i = 1; i <= g.compteur_travail; ++i) ges_usb::imprime_ligne(g.colonnes_impression[size_t(i)]);
    return ges_usb::fin_impression();
  }
  g.texte_travail = codes_imprimantes_cuisine[std::clamp(groupe, 0, 2)];
  Module2222::ouvre_imprimante_cuisine(g.texte_travail);
  const int n = std::min<int>(g.compteur_travail, static_cast<int>(places_ticket_cuisine));
  for (int i = 1; i <= n; ++i) {
    const std::string& l = g.colonnes_impression[size_t(i)];
    if (saisie_de_commande(l) || txt::trim(l).empty()) continue;
    g.texte_travail = l;
    Module2222::imprime_ligne_cuisine();
  }
  return Module2222::termine_impression_cuisine();
}

void imprime_spool_cuisine() {
  std::fill(g.colonnes_impression.begin(), g.colonnes_impression.end(), std::string());
  std::vector<std::string> vus;
  std::string echec;
  for (;;) {
    std::string chemin;
    for (const std::string& c : fichiers_cuisine())
      if (std::find(vus.begin(), vus.end(), c) == vus.end()) {
        chemin = c;
        break;
      }
    if (chemin.empty()) break;
    vus.push_back(chemin);

    FichierCuisine f;
    f.chemin = chemin;
    if (!lit_fichier_cuisine(f))
      throw std::runtime_error("Le fichier de commande cuisine « " + std::filesystem::path(chemin).filename().string() +
                               " » ne peut pas être lu.");
    const std::string nom = std::filesystem::path(chemin).filename().string();
    bool tout = true;
    for (int k = 0; k < 3; ++k) {
      bool modifie = false;
      const bool groupe = imprime_groupe_cuisine(f, k, modifie);
      tout = tout && groupe;
      if (modifie && !reecrit_fichier_cuisine(f))
        throw std::runtime_error("Le fichier de commande cuisine « " + nom + " » ne peut pas être réécrit : " +
                                 sys::error());
    }
    if (!tout) {
      echec = "Des bons de préparation n'ont pas pu être imprimés : ils le seront au prochain envoi.";
      continue;
    }
    if (!sys::write_file_synced(fichier_programme("prov.txt"), f.contenu))
      throw std::runtime_error("La copie « prov.txt » ne peut pas être écrite : " + sys::error());
    std::error_code ec;
    std::filesystem::remove(chemin, ec);
    if (ec)
      throw std::runtime_error("Le fichier de commande cuisine « " + nom + " » ne peut pas être effacé : " +
                               sys::error_text(ec.value()));
  }
  if (!echec.empty()) throw std::runtime_error(echec);
}

}  // namespace imp_cuisine
