/*
 * Opens the two function key tables and fills a new one with blank records and, for the commands,
 * default rows. Each table is a single file object shared by its callers: the opening functions
 * close and reopen it, the accessors open it on first use, and the closing functions release it.
 * Opening the command table first creates it when it is shorter than one record, then completes
 * its second bar when the mark is absent, so a new table passes through both stages.
 */
#include "common/framework/bbignote_commandes.h"

#include <array>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/ligne_commande.h"
#include "common/stores/reparation.h"

namespace bbignote {

namespace {

// Shared by the callers, who receive references: closing a table here closes it for whoever still
// holds one.
recfile::File table_commandes;
recfile::File table_favoris;

// Blank records written to a new favourites file, whereas the command table gets 200.
constexpr long nombre_favoris_initial = 500;
constexpr long taille_favoris_neuve = 250;

// Enough for every default row: the highest, key 70, goes to record 71.
constexpr long nombre_initial = 200;
// This record would belong to key 48, which lies outside both ranges of default keys, so the mark
// overwrites no command.
constexpr long record_marque = 49;

// The key is stored beside its row because these defaults are not consecutive: key 6 is followed
// by key 20.
struct Defaut {
  int touche;
  ligne_commande ligne;
};

// Keys 0 to 6 and 20: written once, when the table is created.
const std::array<Defaut, 8>& defauts_creation() {
  // Key numbers, not record numbers: cree adds 1, so the row of key 20 goes to record 21.
  static const std::array<Defaut, 8> d = {{
      {0, {"165", "Modif.Articles", "", "", "/ARTILIST/", "Articles en liste"}},
      {1, {"014", "Etat détaillé", "", "", "/ETADT/", "Etat détaillé des ventes"}},
      {2, {"003", "Etat Rapide", "", "", "/ETARA/", "Etat rapide des ventes"}},
      {3, {"070", "CA Vendeurs", "", "", "/CAVEN/", "C.A. par vendeurs"}},
      {4, {"071", "CA Période", "", "", "/CACOMP/", "Comparaison de C.A."}},
      {5, {"072", "Articles Dépôt", "", "", "=ACCDEP74/", "Liste des articles en dépôt"}},
      {6, {"069", "Infos Article", "", "", "/INFOAA/", "Infos sur un article"}},
      {20, {"010", "Prog Touches", "", "", "/PROTCH/", "Programmation des touches de fonctions"}},
  }};
  return d;
}

// Keys 50 to 70: written when record 49 lacks its mark.
const std::array<ligne_commande, 21>& defauts_seconde_barre() {
  // The position gives the key: the first row is key 50 in record 51, the last is key 70 in record
  // 71. Inserting a row in the middle moves all the following commands to other keys.
  static const std::array<ligne_commande, 21> d = {{
      {"096", "Facture", "F10", "", "/NVDEMFAC/", "Demande de facture"},
      {"046", "Articles", "Alt+", "F4", "/NVLSFACT/", "Liste des Articles"},
      {"097", "Menu Articles", "Ctrl+", "F8", "/NVMEARTI/", "Menu Articles Articles"},
      {"098", "Edition X/Z", "Alt+", "F2", "/NVEDIXZZ/", "Edition X / Z"},
      {"099", "Dernier Ticket", "F12", "", "/NVDERTIC/", "Reimprime dernier Ticket"},
      {"100", "Crédit Client", "F5", "", "/NVCLICRE/", "Met un ticket en crédit"},
      {"102", "Règle.Crédit", "F6", "", "/NVCLIREG/", "Règlement d'un crédit"},
      {"103", "Clients", "Alt+", "F5", "/NVACLIEN/", "Accés fiche clients"},
      {"049", "Outils", "Alt+", "F9", "/NVOUTILS/", "Accés aux outils"},
      {"065", "Commentaires", "Ctrl+", "F3", "/NVCOMMNN/", "Saisie commentaire"},
      {"041", "Agenda", "Ctrl+", "F12", "/NVAGENDA/", "Agenda"},
      {"104", "Sauvegarde", "Ctrl+", "S", "/NVSAUVEG/", "Sauvegarde"},
      {"045", "Edition Caisse", "F11", "", "/NVEDICAI/", "Editions de caisse"},
      {"106", "Ouvrir tiroir", "Ctrl+", "F7", "/NVOUVTIR/", "Ouverture Tiroir"},
      {"035", "En Attente", "Alt+", "F10", "/ATTMISE/", "Mise en attente du ticket"},
      {"134", "Récup Attente", "Alt+", "F11", "/ATTRECP/", "Récupère ticke en attente"},
      {"066", "Mouv. Caisse", "Alt+", "F7", "/SCAIS/", "Effectuer une sortie de caisse"},
      {"107", "Utilisateurs", "Alt+", "F12", "/NVCHUTIL/", "Changement d'utilisateur"},
      {"047", "Aide en Ligne", "", "", "/NVAIDLIG/", "Aide en ligne"},
      {"083", "Remise", "F7", "", "/NVREEMIS/", "Remises et Cadeaux"},
      {"105", "Liste Tickets", "Ctrl+", "F4", "/NVLISTIK/", "Liste des Tickets"},
  }};
  return d;
}

// The family code is emptied before encoding. The result is also the reference lignes_vides
// compares with, so changing it makes records already written as blank count as filled.
std::string record_vide() {
  enr_article r;
  r.code_famille.clear();
  return r.encode();
}

// Puts a row into the text field of record n, the other fields as read.
bool ecrit_ligne(recfile::File& f, long n, const std::string& ligne) {
  // The record is read first because the whole of it is written back; the other fields, such as
  // the key's picture name, survive.
  enr_article r = enr_article::read(f, n);
  r.zone_infos = ligne;
  return r.write(f, n);
}

// The blank records come first, since ecrit_ligne reads a record before putting a row into it.
// Stops at the first failed write.
bool cree(recfile::File& f) {
  const std::string vide = record_vide();
  for (long n = 1; n <= nombre_initial; ++n)
    if (!f.write(n, vide)) return false;
  for (const Defaut& d : defauts_creation())
    if (!ecrit_ligne(f, d.touche + 1, d.ligne.texte())) return false;
  return true;
}

// True when rows `premiere` to `derniere` hold nothing but their blank records.
bool lignes_vides(const recfile::File& f, long premiere, long derniere) {
  // Records past the end of the file count as blank, so a short table is not taken for a damaged
  // one.
  const std::string vide = record_vide();
  for (long n = premiere; n <= derniere && n <= f.count(); ++n)
    if (f.read(n) != vide) return false;
  return true;
}

// Runs at each opening of the command table and ends at once when the mark is present, so rows
// changed since then are not overwritten.
bool complete_seconde_barre(recfile::File& f) {
  enr_article marque = enr_article::read(f, record_marque);
  if (txt::starts_with(marque.reference, "#INIT#")) return true;
  // A table that lost its mark keeps what its second bar held: copied beside before its defaults.
  const long derniere = 50 + static_cast<long>(defauts_seconde_barre().size());
  // The range runs from the mark in record 49 to key 70 in record 71. A table just made by cree is
  // blank there and raises no damage report.
  if (!lignes_vides(f, record_marque, derniere))
    reparation::signale_dommage(f.path(), nom_commandes_programmables, "sa marque d'initialisation est perdue",
                                "la seconde barre de commandes reprend ses commandes par défaut.");
  // The mark first, so that the check above finds it next time; the date is cut to the field.
  marque.reference = txt::left("#INIT#" + dates::stamp_date(dates::now().date), 15);
  if (!marque.write(f, record_marque)) return false;
  const auto& lignes = defauts_seconde_barre();
  for (int i = 0; i < static_cast<int>(lignes.size()); ++i)
    if (!ecrit_ligne(f, 50 + i + 1, lignes[i].texte())) return false;
  return true;
}

}  // namespace

// Closing first makes the size test and the checks work on the file as it is now on disk.
bool ouvre_commandes_programmables() {
  table_commandes.close();
  if (!table_commandes.open(recfile::resolve(fichier_donnees(nom_commandes_programmables)), enr_article::size))
    return false;
  if (table_commandes.size_bytes() < enr_article::size) {
    // Only a table holding nothing is new: a cut one is kept beside before it is made again.
    if (reparation::tient_quelque_chose(table_commandes.read(1)))
      reparation::signale_dommage(table_commandes.path(), nom_commandes_programmables,
                                  "il ne contient pas un enregistrement entier",
                                  "la table des commandes programmables est refaite avec ses commandes par défaut.");
    if (!cree(table_commandes)) return false;
  }
  // Reached for new and existing tables alike, as cree writes neither the mark nor the second bar.
  return complete_seconde_barre(table_commandes);
}

// Does not pass on a failed opening; a caller that must know calls ouvre_commandes_programmables
// first, as ouvre_table does in bouton_prog.
recfile::File& commandes_programmables() {
  if (!table_commandes.is_open()) ouvre_commandes_programmables();
  return table_commandes;
}

void ferme_commandes_programmables() { table_commandes.close(); }

// Unlike the command table, this one receives no default rows and no mark: its size alone tells
// whether it is new.
bool ouvre_commandes_favorites() {
  table_favoris.close();
  if (!table_favoris.open(recfile::resolve(fichier_donnees(nom_commandes_favorites)), enr_article::size)) return false;
  // Only a file of 250 bytes or less is new; anything longer is kept as it is.
  if (table_favoris.size_bytes() > taille_favoris_neuve) return true;
  const std::string vide = record_vide();
  for (long n = 1; n <= nombre_favoris_initial; ++n)
    if (!table_favoris.write(n, vide)) return false;
  return true;
}

recfile::File& commandes_favorites() {
  if (!table_favoris.is_open()) ouvre_commandes_favorites();
  return table_favoris;
}

void ferme_commandes_favorites() { table_favoris.close(); }

}  // namespace bbignote
