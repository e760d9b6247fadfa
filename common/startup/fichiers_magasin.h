// The record files a start of the till or of the settings program reads, declared once: where
// each lies, its record length, whether a shop with sales holds it or it is made at its first
// use, and what its record 1 carries. The start judges each against it before an opener can make
// it anew: a damaged file is told in French with its name, copied beside and written to the event
// journal, then the program goes on and the opener does as it always did.
#pragma once

#include <string>
#include <vector>

#include "common/base/recfile.h"

namespace fichiers_magasin {

enum class Dossier { donnees, programme };

enum class Tenue {
  tenu,            // a shop with sales holds it: found absent, empty or cut, it is damaged
  premier_usage,   // made at its first use (and may be empty until then): judged once it holds records
  avec_entete,     // made at its first use with its record 1, in one step (fichier_endommage::ouvre_avec_entete:
                   // what the shop is owed or owes, the stock), its making noted in the event journal:
                   // absent it is new unless so noted, found empty beside sales it is damaged
  du_poste,        // a file of the program folder made at its first use on the post, holding what was set up
                   // there or what it keeps between runs (its settings, printers, texts): a start of the till
                   // that finds it holding records notes so in the event journal under this post
                   // (note_fichiers_du_poste); found absent or empty after that on a post that ran, it is
                   // lost, not new, and told once
  controle_propre  // judged by a check of its own (the journal pair, the parameters, the switches, the
                   // protected files, the per-post file): named here so that nothing reads it unlisted
};

struct Fichier {
  std::string nom;
  Dossier dossier = Dossier::donnees;
  int longueur = 0;  // record length; 0 for a file of text lines
  Tenue tenue = Tenue::tenu;
  long minimum = 1;  // records a first run leaves
  int marque = -1;   // offset in record 1 of its "#INIT#" mark, -1 when it has none
  int compte = -1;   // offset in record 1 of the int32 count of records in use, -1 when none
  // A file whose record n + 1 pairs record n + 1 of the counted file `suit` (its count at `compte_suivi`
  // of record 1): it holds a record for each one counted there.
  std::string suit = {};
  int compte_suivi = -1;
  // The form of its records, where the file has one to check: why they are not in it, "" when they are.
  std::string (*forme)(const recfile::File&) = nullptr;
  // Why emptying it loses nothing: how the programs rebuild it whole, from the data folder or from
  // files shipped with the program, as it was; nullptr for a file whose loss is a loss.
  const char* refait = nullptr;
};

// Every record file of the table, in the order a start meets them.
const std::vector<Fichier>& table();
// The record files named by a date, a number or a choice (patterns of "*" and "?", without
// regard to case), each judged by its own opener: with the table, every record file the programs
// open in the data folder (`dossier` donnees) or in their program folder.
struct Motif {
  const char* motif;
  Dossier dossier;
};
const std::vector<Motif>& motifs();
// Whether a record file named `nom` of that folder is in the table or matches one of the patterns.
bool liste(const std::string& nom, Dossier dossier);
// The file's path in its folder (g.chemin_donnees or g.chemin_programme), resolved without regard
// to case.
std::string chemin(const Fichier& f);
// Why `f` is damaged beside a sales journal that counts `lignes` lines (-1 when it cannot be
// read: then an empty file may be new); "" when it is not, or when it is left to its own check.
std::string dommage(const Fichier& f, long lignes);
// A program folder where no till ran on a shop yet: it has no power-cut journal, which every start
// of the till makes, and its post's own kept files are not there yet or blank (a post that ran
// and lost its power-cut journal still has them), so they are no loss.
bool poste_neuf();
// The post's file (CAISSE::nom_fichier_local), opened before the data folder is known, made anew
// blank by this run's opening beside a data folder (g.chemin_donnees) that has sales, on a post that
// ran: its settings were lost, not new. The French report, its event written; "" when it is new.
std::string perte_fichier_local();
// The event a start writes once it finds the post's file `f` (Tenue::du_poste) holding records: its
// name and this post (the machine and its program folder, as a digest, since every post of the shop
// writes to the one event journal).
std::string evenement_tenu(const Fichier& f);
// Notes in the event journal (evenement_tenu) each of the post's files (Tenue::du_poste) found
// holding records and not noted since its loss was last told: asked by the till at its start, after
// the check, so that a later loss is told. The settings program and the tools only judge.
void note_fichiers_du_poste();
// Judges every file of the table (those of the program folder of a new post, poste_neuf, absent or
// empty, are new): each damage is told once for its bytes (signale_reparation),
// the file copied beside itself and the damage written to the event journal; each file judged is
// noted in the openers' journal (recfile::note_jugement). The reports made.
std::vector<std::string> controle();
// The same check of the table's files named `noms` alone (without regard to case), told the same
// way: asked by a program before it writes them. The reports made.
std::vector<std::string> controle(const std::vector<std::string>& noms);
// The same check of the table's files that this program's own units open (recfile::Declaration):
// asked at the start of a program that writes the shop's files and is not the till.
std::vector<std::string> controle_declares();

}  // namespace fichiers_magasin
