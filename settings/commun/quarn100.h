// Unit quarn100: the routines the settings program's screens share. The operations the till
// already has are called under its names (CAISSE, GES_ART, X_CAIS_22...); what is here is the
// settings program's own: customer field texts of mailings, the free zones, the payment label of
// a journal line, the restart of the till and the inventory files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace ui {
class Form;
}

namespace quarn100 {

// Per-post parameter file "WFICH142.WDO" with its 500 slots (CAISSE::ouvre_fichier_local(501)).
bool ouvre_param_142();

// The free zones of the current customer (g.fiche_client): g.rg_descripteurs cleared, then entry
// 40 + zone for each zone of its address record; g.rg_numero_adresse keeps that record number.
void charge_zones_admin();
// The text of the field whose two-digit code starts g.texte_travail, for the current customer;
// the work string unchanged when it does not start with a digit or the code is not a field. The
// result is also left in g.texte_travail.
std::string texte_champ_client();

// Frames `frame_g` at left 100 and `Frame_d` at the right, both 1550 twips above the bottom.
void place_cadres_plan(ui::Form& f);

// The key of g.texte_travail in the key index (X_CAIS_22::cherche_cle): the work string becomes
// the padded upper-case key; g.rg_resultat_cle the record number, -1 when absent.
int32_t cherche_cle_index();
// "A" + the reference of g.texte_travail: g.article_trouve, -1 for no such article.
int32_t cherche_article();

// The help page `page` of the help site (the till's setting ADRESSE_AIDE_CAISSE, "Caisse/" +
// page) in the browser of "nvgInt55"; false, with a French message shown, when it could not be
// opened (no address set, no browser).
bool affiche_page_web(const std::string& page);
// The help site's root: the setting ADRESSE_AIDE_CAISSE without its "Caisse/", ending in "/";
// "" when the setting is blank. Pages of other programs lie beside "Caisse/".
std::string racine_site_aide();
// The page `page` under that root in the browser; false, with a French message shown, when it
// could not be opened.
bool affiche_page_site(const std::string& page);
// The sales journal and its extension, reopened without the header check.
bool ouvre_journal_ventes();
// The payment label of g.ligne_journal: "CB " or "ESP/CB /", " (ref)" for a "#<ref#" mark.
std::string libelle_ligne_journal();

// Check marks: `oui`(i) shows the picture of `oui`(value of `Checkoui`(i)) of the resource
// window; bascule_coche turns `Checkoui`(i) between 0 and 1. A screen whose boxes bear another
// name gives it.
void affiche_coches(ui::Form& f, const char* nom_cases = "Checkoui");
void bascule_coche(ui::Form& f, int i, const char* nom_cases = "Checkoui");

// Cleans the imported name of g.fiche_article (CAISSE::nettoie_nom_article); g.drapeau_modification
// is -1 when it changed anything.
void nettoie_designation();

// Starts the till (the suite's program named on line 3 of "Qzi-Zip.ini", by name from the bin
// folder, "Brelun_Caisse" by default) unless one runs already, which is told to be restarted for
// the new settings when a setting changed since retient_reglages (always when it was not called);
// tells in French when none can be started, then ends the settings program
// (fin_programme::termine).
void relance_caisse();
// Remembers the settings as they stand (the switches in memory, the files of the data and program
// folders), for relance_caisse to tell whether any of them changed since.
void retient_reglages();
// True when the switches in memory or a file of those folders changed since retient_reglages
// (the event journals and the mailbox, which change nothing a till reads, left out); true when
// nothing was remembered.
bool reglages_modifies();
// The program relance_caisse starts (relance::programme): "" when line 3 names none of the suite.
std::string programme_caisse();

// Writes the switches changed in memory into "switch63.wdo" (m_switchi::sauve_switchs); a refused
// write is told in French, `suite` ending the message (what becomes of the changes).
bool enregistre_switchs(const std::string& suite = "Elles sont perdues à la sortie du paramétrage.");

// Opens or creates the inventory file of g.rg_nom_inventaire ("#STTK#" mode of
// g.rg_mode_inventaire: no date asked, the stock copied unless g.rg_compteur_import is 999);
// a new one takes the cards' stock as it stands (a shop counts its shelf when it counts) and its
// summary is written with it. False when nothing was opened (date chooser cancelled, file not
// opened).
bool ouvre_inventaire();
// The inventory line of card `a`: reference, designation, family, both prices, the zone blank
// but its characters 85 to 101 (second code, stock mode, kind); stock and the rest 0 or blank.
enr_article ligne_inventaire(const enr_article& a);
// The summary of the open inventory, its record 1, made from its lines of families A to T (those
// of the screen's family recap): the quantities, the purchase value and the sale value (each line's values rounded to
// the amount format first), the rest of the record kept. False, with `erreur`, when it cannot be written.
bool ecrit_totaux_inventaire(std::string& erreur);
// The inventory file that ouvre_inventaire leaves open (256-byte records).
recfile::File& fichier_inventaire();

}  // namespace quarn100

namespace DATE2000 {

// "yyyymmdd" from "dd-mm-yyyy" (any separators): CAISSE::date_aaaammjj.
std::string inverse_date(std::string_view date);
// In g.texte_travail, every character other than "-", a digit or a letter a to z (either case)
// becomes "_"; the length in characters does not change.
void nettoie_nom_fichier();

}  // namespace DATE2000
