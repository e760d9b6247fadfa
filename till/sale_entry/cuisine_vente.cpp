// The kitchen order file of the post: one block of tagged lines per article sold for the
// kitchen (a ticket-item line per unit, or one preparation line), appended in Windows-1252 with
// CR LF, each block under one order number.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/suite_vente.h"
#include "till/ticket/courant.h"

namespace vente {

namespace {

// The next order number: after the one in memory and after every number still in the file, so
// that a restart never reuses the number of an order left pending.
int32_t numero_suivant_cuisine() {
  return std::max(g.compteur_commandes_cuisine, plus_grand_numero_cuisine(lignes_fichier_cuisine())) + 1;
}

void ajoute_au_fichier_cuisine(const std::string& lignes) {
  const std::string nom = fichier_programme(nom_fichier_cuisine);
  std::ofstream sortie(nom, std::ios::binary | std::ios::app);
  sortie << cp1252::encode(lignes);
  sortie.flush();
  if (!sortie) throw std::runtime_error("le fichier des commandes cuisine « " + nom + " » ne peut pas être écrit");
}

// The table and covers of the ticket after the first character; eleven blanks without a table.
std::string table_cuisine() { return txt::mid(g.table_courante + std::string(12, ' '), 2); }

std::string criteres_cuisine() {
  std::string t;
  for (int i = 0; i < 5; ++i)
    t += "#L" + txt::zeros(i, 2) + "#" + txt::trim(txt::mid(g.fiche_note.zone_complement, 30 * i + 1, 30));
  return t;
}

// Copies of a line for printer p: the digit at position p + 1 of parameter 3004, plus one;
// once when that falls outside 1 to 3.
int copies_cuisine(const std::string& imprimante) {
  const std::string c = txt::mid(CAIS_INI::lit_parametre(3004), static_cast<int>(txt::val(imprimante)) + 1, 1);
  if (c.size() != 1 || c[0] < '0' || c[0] > '2') return 1;
  return c[0] - '0' + 1;
}

void bloc_tickets(VenteEnCours& v, int32_t numero) {
  const std::string imprimante = imprimante_cuisine(g.fiche_article.code_famille);
  const std::string designation = txt::trim(g.fiche_article.designation);
  const bool commentaire = m_switchi::lit_switch(94) == 1 || txt::left(v.unite, 6) == "Commen";
  const int unites = v.quantite < 1 ? 0 : static_cast<int>(v.quantite);
  std::string bloc;
  for (int j = 1; j <= unites; ++j) {
    std::string com;
    if (commentaire)
      com = demande_texte("Entrez un nom ou commentaire pour " + designation + " (N°" + std::to_string(j) + ") ?", false);
    const std::string ligne =
        "#TYP#TIC#NUM#" + ticket::courant().legende() + "#UTI#" + std::to_string(g.utilisateur_fichier) + "#TAB#" +
        table_cuisine() + "#SER#" + g.nom_utilisateur + "#REF#" + txt::pad_right(g.fiche_article.reference, 15) +
        "#QUA#1#NOM#" + designation + "#COM#" + com + "#FAM#" + txt::pad_right(g.fiche_article.code_famille, 2) +
        "#IMP#" + imprimante + seconde_imprimante(imprimante) + "#RRR#" + txt::zeros(numero, 5) + " " +
        criteres_cuisine() + "#";
    for (int c = copies_cuisine(imprimante); c > 0; --c) bloc += ligne + "\r\n";
  }
  if (!bloc.empty()) ajoute_au_fichier_cuisine(bloc);
}

void bloc_preparation(VenteEnCours& v, int32_t numero) {
  const std::string imprimante = imprimante_cuisine(g.fiche_article.code_famille);
  std::string ligne = "#TYP#PRE#NUM#" + g.reference_commande + "#UTI#" + std::to_string(g.utilisateur_fichier) +
                      "#TAB#" + table_cuisine() + "#SER#" + g.nom_utilisateur + " #KQC#" + g.reference_commande +
                      "#QUA#" + formate_montant(v.quantite, "0") + "#NOM#" + txt::trim(g.fiche_article.designation) +
                      "#FAM#" + txt::pad_right(g.fiche_article.code_famille, 2) + "#IMP#" + imprimante +
                      seconde_imprimante(imprimante) + "#RRR#" + txt::zeros(numero, 5) + " ";
  if (txt::left(v.unite, 6) == "Choix ") {
    g.texte_travail.clear();
    choisit_styles();
    std::string reste = g.article_ligne_type;
    for (int n = 0;; ++n) {
      const auto p = reste.find('*');
      if (p == std::string::npos) break;
      ligne += "#L" + txt::zeros(n, 2) + "#" + reste.substr(0, p);
      reste.erase(0, p + 1);
    }
    g.article_ligne_type = reste;
  }
  ajoute_au_fichier_cuisine(ligne + "#\r\n");
}

}  // namespace

std::vector<std::string> lignes_fichier_cuisine() {
  std::vector<std::string> lignes;
  recfile::note_lecture(fichier_programme(nom_fichier_cuisine));
  std::ifstream entree(fichier_programme(nom_fichier_cuisine), std::ios::binary);
  for (std::string l; std::getline(entree, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(l);
  }
  return lignes;
}

bool reecrit_fichier_cuisine(const std::vector<std::string>& lignes) {
  const std::string nom = fichier_programme(nom_fichier_cuisine);
  std::string contenu;
  for (const std::string& l : lignes) contenu += l + "\r\n";
  return sys::replace_file_synced(nom, contenu);
}

int32_t plus_grand_numero_cuisine(const std::vector<std::string>& lignes) {
  int32_t plus_grand = 0;
  for (const std::string& l : lignes) {
    const auto p = l.find("#RRR#");
    if (p == std::string::npos) continue;
    plus_grand = std::max(plus_grand, static_cast<int32_t>(txt::val(l.substr(p + 5, 5))));
  }
  return plus_grand;
}

std::string imprimante_cuisine(std::string_view code_famille) {
  int indice = code_famille.empty() ? 0 : static_cast<unsigned char>(code_famille[0]) - 64;
  if (indice < 1 || indice > 20) indice = 1;
  return txt::mid(txt::left(g.routage_familles + std::string(20, '0'), 20), indice, 1);
}

std::string seconde_imprimante(const std::string& imprimante) {
  if (imprimante.size() != 1 || imprimante[0] < '0' || imprimante[0] > '2') return {};
  const int propre = imprimante[0] - '0';
  const int valeur = m_switchi::lit_switch(213 + propre);
  // A value v names printer v - 1; naming the printer itself, or no printer, adds nothing.
  if (valeur < 1 || valeur > 3 || valeur - 1 == propre) return {};
  return "#IMP#" + std::to_string(valeur - 1);
}

bool blocs_cuisine(VenteEnCours& v) {
  const std::string genre = txt::left(v.unite, 6);
  const bool tickets = genre == "Ticket" || genre == "Commen";
  if (!tickets && genre != "Choix " && genre != "Prépa ") return true;
  g.commande_cuisine_ecrite = -1;
  g.compteur_commandes_cuisine = numero_suivant_cuisine();
  v.marque_cuisine = " #X ";
  if (tickets) bloc_tickets(v, g.compteur_commandes_cuisine);
  else bloc_preparation(v, g.compteur_commandes_cuisine);
  return true;
}

}  // namespace vente
