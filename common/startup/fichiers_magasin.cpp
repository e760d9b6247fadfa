#include "common/startup/fichiers_magasin.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/articles/Cb_speciaux.h"
#include "common/customers/Module6.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/anneau_journal.h"
#include "common/datafiles/enr_bon.h"
#include "common/datafiles/index_jour.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/posts/conversion_jpeg.h"
#include "common/posts/ges_ress.h"
#include "common/posts/modures.h"
#include "common/vouchers/boncadomod.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/gesart.h"
#include "common/display/HOR_MES.h"
#include "common/documents/entete_document.h"
#include "common/framework/bbignote_commandes.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/logoimp.h"
#include "common/integrity/protection.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/startup/sell_version.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/dossiers.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"
#include "common/stores/spec_ind.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"

namespace fichiers_magasin {

namespace {

constexpr const char* nom_cartes_base = "WFICH015.WDO";  // the per-post slots of the program folder
// The till's power-cut journal of the program folder (till/held_tickets), checked by its reader:
// emptied after a clean stop it held no ticket the sales journal lacks and is made anew; a ticket
// it held open is told at the next start by the post's open-ticket mark, its number voided.
constexpr const char* nom_journal_coupure = "W_seco99se.wdo";
// The credit notes and the discount coupons (the till's loyalty and look units).
constexpr const char* nom_avoirs = "w_bav145.wdo";
constexpr const char* nom_bons_reduction = "w_bav146.wdo";

// The key index as its search needs it: a count of sorted entries within the count of entries,
// the sorted part in the order the bisection follows, every entry of a known kind. A byte changed
// in a sorted key would hide the entries beyond it ("Code inconnu").
std::string forme_index(const recfile::File& f) {
  const std::string tete = f.read(1);
  const long entrees = recfile::get_i32(tete, X_CAIS_22::offset_nb_entrees);
  const long triees = recfile::get_i32(tete, X_CAIS_22::offset_nb_triees);
  if (triees < 0 || triees > entrees)
    return "son en-tête compte " + std::to_string(triees) + " clés triées pour " + std::to_string(entrees) + " clés";
  const long n = std::min(entrees, f.count() - 1);
  const std::string tout = f.read_records(2, n);
  if (f.read_failed()) return {};
  auto entree = [&](long i) {
    return enr_index_cle::decode(tout.substr(static_cast<size_t>((i - 1) * f.record_length()), f.record_length()));
  };
  std::string precedente;
  for (long i = 1; i <= n; ++i) {
    const enr_index_cle e = entree(i);
    const int32_t t = e.type;
    if (t != X_CAIS_22::type_article && t != X_CAIS_22::type_carte_client && t != X_CAIS_22::type_article_depot &&
        t != X_CAIS_22::type_code_client && t != X_CAIS_22::type_badge_utilisateur &&
        t != X_CAIS_22::type_carte_retiree)
      return "sa clé " + std::to_string(i) + " est d'une sorte inconnue (" + std::to_string(t) + ")";
    const std::string cle = e.cle;
    if (i <= triees && i > 1 && X_CAIS_22::compare_cles(precedente, cle) > 0)
      return "ses clés triées ne sont plus dans l'ordre à la clé " + std::to_string(i) +
             " : les articles qui suivent ne "
             "seraient plus trouvés";
    precedente = cle;
  }
  return {};
}

// The editions memo file has no header to judge: its records are texts the programs write (the
// saved editions, templates, layouts, fonts), blank when unused. Every text field holds printable
// characters, line ends and tabs (NUL bytes are read as blanks). Random bytes put control
// characters in every record.
std::string forme_editions(const recfile::File& f) {
  // Judged on the stored bytes of the text fields, as their reading gives them: a NUL is read as a
  // blank, and a byte of 128 or more is a letter of the code page.
  auto illisible = [](char o) {
    const auto c = static_cast<unsigned char>(o);
    return c != 0 && c < 0x20 && c != '\t' && c != '\n' && c != '\r';
  };
  // The two numbers between the long text and the last field are no text.
  constexpr auto nombres = static_cast<size_t>(rec::offset_of(&enr_memo_long::nombre));
  constexpr auto fin = static_cast<size_t>(rec::offset_of(&enr_memo_long::zone_fin));
  constexpr long par_lecture = 64;
  for (long premier = 1; premier <= f.count(); premier += par_lecture) {
    const long n = std::min(par_lecture, f.count() - premier + 1);
    const std::string bloc = f.read_records(premier, n);
    if (f.read_failed()) return "ses enregistrements ne peuvent pas être lus : " + f.error();
    for (long i = 0; i < n; ++i) {
      const std::string_view r = std::string_view(bloc).substr(static_cast<size_t>(i * f.record_length()),
                                                               static_cast<size_t>(f.record_length()));
      if (std::any_of(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(std::min(nombres, r.size())), illisible) ||
          (r.size() > fin && std::any_of(r.begin() + static_cast<std::ptrdiff_t>(fin), r.end(), illisible)))
        return "son enregistrement " + std::to_string(premier + i) + " ne contient pas du texte";
    }
  }
  return {};
}

// A row the programs rebuild whole, with how.
Fichier refait(Fichier f, const char* comment) {
  f.refait = comment;
  return f;
}

// This post among those of the shop: its machine's name and its program folder, as a digest.
std::string ce_poste() {
  std::string dossier = std::filesystem::path(g.chemin_programme).lexically_normal().string();
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (const unsigned char c : sys::host_name() + ":" + dossier) h = (h ^ c) * 1099511628211ULL;
  static const char* const chiffres = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<size_t>(i)] = chiffres[h & 15];
  return out;
}

// The text of the event that tells `f` damaged for `raison`, its code aside.
std::string evenement_dommage(const Fichier& f, const std::string& raison) {
  return "Fichier " + f.nom + " endommagé : " + raison;
}

// Why a file of the post (Tenue::du_poste) found without a record is lost.
std::string raison_perte() { return "il est vide ou absent, ce poste (" + ce_poste() + ") le tenait"; }

// Whether the event journal notes `f` held on this post (evenement_tenu) since its loss was last told.
bool tenu_sans_perte(const Fichier& f) {
  const std::string tenu = evenement_tenu(f);
  const std::string perte = std::string(Modclclry::code_magasin_endommage) + evenement_dommage(f, raison_perte());
  if (!Modclclry::evenement_journalise({tenu})) return false;
  // A loss told once: the whole journal read only then, for which came last.
  return !Modclclry::evenement_journalise({perte}) || Modclclry::dernier_evenement_parmi({tenu, perte}) == tenu;
}

std::vector<Fichier> construit_table() {
  using D = Dossier;
  using T = Tenue;
  const int article = enr_article::size, memo = enr_memo_long::size, liste = enr_liste_parametres::size;
  const int marque_memo = rec::offset_of(&enr_memo_long::texte);
  const int nb_articles = rec::offset_of(&enr_article::nb_fiches);
  std::vector<Fichier> t = {
      {reparation::nom_journal_ventes, D::donnees, enr_journal_ventes::size, T::controle_propre},
      {CAISSE::nom_complement, D::donnees, enr_journal_ventes_ext::size, T::controle_propre},
      {anneau_journal::nom_anneau, D::donnees, 0, T::controle_propre},
      {CAIS_INI::nom_fichier_parametres, D::donnees, 20, T::controle_propre},
      {m_switchi::nom_fichier_switchs, D::donnees, 1024, T::controle_propre},
      {protection::nom_fichier_cle, D::donnees, 0, T::controle_propre},
      {Modclclry::nom_magasin_cache, D::donnees, Modclclry::longueur_entree, T::controle_propre},
      {Modclclry::nom_journal_evenements, D::donnees, Modclclry::longueur_entree, T::controle_propre},
      {sell_version::nom_fichier_edition, D::donnees, 20, T::tenu},
      {GES_CLI::nom_clients, D::donnees, enr_fiche::size, T::tenu, 2, -1, rec::offset_of(&enr_fiche::nb_fiches)},
      {CAISSE::nom_fichier_modes, D::donnees, CAISSE::longueur_mode_reglement, T::tenu,
       CAISSE::nombre_emplacements_modes + 1, 0},
      {gesart::nom_articles, D::donnees, article, T::tenu, 2, -1, rec::offset_of(&enr_article::nb_fiches)},
      {gesart::nom_articles_ext, D::donnees, enr_article_ext::size, T::tenu, 2, 0, -1, gesart::nom_articles,
       rec::offset_of(&enr_article::nb_fiches)},
      {X_CAIS_22::nom_index,
       D::donnees,
       enr_index_cle::size,
       T::tenu,
       1,
       -1,
       X_CAIS_22::offset_nb_entrees,
       {},
       -1,
       forme_index},
      {bbignote::nom_notes_articles, D::donnees, memo, T::tenu, 1, marque_memo},
      // Made once with a record for each customer of that day; a customer created later has one once a
      // message is written for them: shorter than the customer file, it is whole.
      {bbignote::nom_messages_clients, D::donnees, memo, T::tenu, 1, marque_memo},
      {bbignote::nom_editions, D::donnees, memo, T::tenu, 500, -1, -1, {}, -1, forme_editions},
      {bbignote::nom_commandes_programmables, D::donnees, article, T::tenu, 200},
      {CAIS_INI::nom_touches_rapides, D::donnees, article, T::tenu, 201, 0},
      {Cb_speciaux::nom_fichier, D::donnees, liste, T::tenu, 1001},
      {Module6::nom_zones_adresse, D::donnees, liste, T::tenu, 2},
      {GESENTE::nom_entete_document, D::donnees, 256, T::tenu, 102},
      {GESENTE::nom_entete_graphique, D::donnees, 256, T::tenu, 102},
      {Module7::nom_offres, D::donnees, article, T::premier_usage},
      // What the shop is owed or owes, and its stock: made with their record 1 at their first use.
      {boncadomod::nom_bons, D::donnees, enr_bon::size, T::avec_entete, 1, -1, rec::offset_of(&enr_bon::nb_fiches)},
      {boncadomod::nom_types_bons, D::donnees, enr_type_bon::size, T::avec_entete, 1, -1,
       rec::offset_of(&enr_type_bon::nb_fiches)},
      {nom_avoirs, D::donnees, article, T::avec_entete, 1, -1, nb_articles},
      {nom_bons_reduction, D::donnees, article, T::avec_entete, 1, -1, nb_articles},
      {CAISSE::nom_receptions, D::donnees, enr_mouvement_stock::size, T::avec_entete, 1, -1,
       CAISSE::offset_nb_mouvements},
      {CAISSE::nom_multistock, D::donnees, enr_mouvement_stock::size, T::avec_entete, 1, -1,
       CAISSE::offset_nb_mouvements},
      // Made at their first use by the screens and units that keep them.
      {GES_CLI::nom_fournisseurs, D::donnees, enr_fiche::size, T::premier_usage},
      {GES_ART::nom_categories, D::donnees, article, T::premier_usage},
      {mm_ficajo::nom_annexe_reglements, D::donnees, article, T::premier_usage},
      {index_jour::nom_index_jours, D::donnees, 384, T::premier_usage},
      {Module6::nom_fiches_adresse, D::donnees, memo, T::premier_usage},
      {Module7::nom_boutons_analytiques, D::donnees, 192, T::premier_usage},
      {bbignote::nom_commandes_favorites, D::donnees, article, T::premier_usage},
      {ges_ress::nom_postes_reseau, D::donnees, 1024, T::premier_usage},
      {modures::nom_postes_moniteur, D::donnees, 512, T::premier_usage},
      {Modclclry::nom_journal_mensuel, D::donnees, Modclclry::longueur_entree, T::premier_usage},
      {Module1::nom_reglages, D::donnees, 144, T::premier_usage},
      {logoimp::nom_fichier_logo, D::donnees, 512, T::premier_usage},
      {"tcfpp6599.wdo", D::donnees, article, T::premier_usage},  // qzcoo: the macros
      {"w_ep74oo.wdo", D::donnees, article, T::premier_usage},   // depocc: the consignment sales
      {"W_Fpla076.WDO", D::donnees, 316, T::premier_usage},      // plan_mod: the room plans
      {"W_mta73z.WDO", D::donnees, 64, T::premier_usage},        // modiutarffi: the articles' prices
      {"Wntari71.WDO", D::donnees, 64, T::premier_usage},        // modiutarffi: the price levels
      {"W_PARAPL.wdo", D::donnees, 128, T::premier_usage},       // W_PARADI: the parameter lists
      {"w_styl72.wdo", D::donnees, 128, T::premier_usage},       // styyl: the styles
      {"WBCOH111.WDO", D::donnees, 64, T::premier_usage},        // avoir_mod: the payment cards
      {"rrmchq99.wdo", D::donnees, 384, T::premier_usage},       // the cheque remittances
      {"WFIFIBN2.WDO", D::donnees, memo, T::premier_usage},      // the remittances' banks
      {"W_tr6hcp.wdo", D::donnees, 384, T::premier_usage},       // the till's card journal
      {"Wplaq51p.wdo", D::donnees, 384, T::premier_usage},       // the label sheet formats
      {"wprst3T3.wdo", D::donnees, 1024, T::premier_usage},      // the services
      {"xpas9mouv.wdo", D::donnees, 128, T::premier_usage},      // the card passages
      {"xpax8mouv.wdo", D::donnees, 128, T::premier_usage},      // the subscriptions
      {"W_BUD018.WDO", D::donnees, 192, T::premier_usage},       // the settings program's budget
      {"w_co551t.wdo", D::donnees, 512, T::premier_usage},       // its article import's families
      {"Wdon102dz.wdo", D::donnees, article, T::premier_usage},  // its sounds
      {"W_CAI059.WDO", D::donnees, 1024, T::premier_usage},      // its staff
      {"W_pedet0.wdo", D::donnees, 512, T::premier_usage},       // its staff's weeks
      {"W_pepar9.wdo", D::donnees, 20, T::premier_usage},        // its staff planning's settings
      {"W_CAI028_117.WDO", D::donnees, 192, T::premier_usage},   // rapport_outils: the journal's doubles
      {"W_CAIC58.WDO", D::donnees, 192, T::premier_usage},       // the movements of the other payment modes
      {"W_FIJI53.WDO", D::donnees, 256, T::premier_usage},       // mm_ficajo: the lines' long texts
      {"W_Ind943.WDO", D::donnees, 24, T::premier_usage},        // GES_FACT: the invoices' index
      {"WgtdtaE28.wdo", D::donnees, 128, T::premier_usage},      // Modclclry: the yearly journal
      {"Wmempjo99.wdo", D::donnees, 256, T::premier_usage},      // memo_photos: the customer photos' memos
      {"w_ep74oo_arc.wdo", D::donnees, 256, T::premier_usage},   // the consignment sales archived
      {"w_grop99.wdo", D::donnees, 512, T::premier_usage},       // plan_mod: the planning board's cards
      {"w_mulc93.wdo", D::donnees, 256, T::premier_usage},       // the multiple keys
      {"w_sav_art4.wd1", D::donnees, 256, T::premier_usage},     // archives_articles: the articles kept
      {"w_sav_aru4.wd1", D::donnees, 512, T::premier_usage},     // and their extensions
      {"w_trak41igg.wdo", D::donnees, 384, T::premier_usage},    // cclifa: the customers' name changes
      {"wdecom65.wdo", D::donnees, 2048, T::premier_usage},      // bbignote: the articles' compositions
      {"wenfo77d.wdo", D::donnees, 384, T::premier_usage},       // the child cards' field templates
      {"W_badg23.WDO", D::donnees, 32, T::premier_usage},        // the badge brake, a record per post
      {"wmultipas99.wdo", D::donnees, 2048, T::premier_usage},   // the multi-pass cards
      {CAISSE::nom_fichier_local, D::programme, 20, T::controle_propre},
      {dossiers::nom_fichier_dossier, D::programme, 0, T::controle_propre},
      refait({sell_version::nom_fichier_edition, D::programme, 20, T::premier_usage},
             "read before the data folder is known and written by that start from what the program folder holds "
             "(the standard edition, or the reseller's when its logo is there): the data folder's is the shop's"),
      {nom_journal_coupure, D::programme, 0, T::controle_propre},
      {nom_cartes_base, D::programme, 20, T::tenu, 200},
      {HOR_MES::nom_fichier_afficheur, D::programme, 20, T::tenu, 1000, 0},
      {spec_ind::nom_reglages_poste, D::programme, 128, T::tenu, 1000},
      // What was set up on the post or what it keeps between runs: told once lost.
      {Module1::nom_reglages_locaux, D::programme, 144, T::du_poste},      // its settings, its number
      {inter_logg::nom_boite, D::programme, 0, T::du_poste},               // the programs' messages
      {CAISSE::nom_fichier_evenements, D::programme, 20, T::du_poste},     // its rentals' last event
      {TIROIR::nom_fichier_peripheriques, D::programme, 20, T::du_poste},  // its drawer and printer
      {conversion_jpeg::fichier_retour, D::programme, 20, T::du_poste},    // the picture converter's reply
      {"Bible_99.wdo", D::programme, 2048, T::du_poste},                   // bible: the help texts
      {"w_imprc5.wdo", D::programme, 20, T::du_poste},                     // Module2222: the kitchen printer
      {"provchq.wdo", D::programme, 20, T::du_poste},                      // demande_cheque: the cheque printer
      {"w_impti1.dlx", D::programme, 80, T::du_poste},                     // sell_version: the reseller's texts
      {"w_llg01T.wdo", D::programme, 384, T::du_poste},                    // traducc: the texts of language 1
      {"w_prenda.wdo", D::programme, 20, T::du_poste},                     // gesaff: the first names
      // The journal pair's copies while a repair writes it, judged by the repair.
      {CAISSE::nom_journal_provisoire, D::programme, enr_journal_ventes::size, T::controle_propre},
      {CAISSE::nom_complement_provisoire, D::programme, enr_journal_ventes_ext::size, T::controle_propre},
  };
  // The twenty families' quick keys, made by the first run.
  for (char f = 'a'; f <= 't'; ++f)
    t.push_back({CAISSE::nom_touches_famille(std::string(1, f)), D::donnees, article, T::tenu, 201, 0});
  return t;
}

}  // namespace

const std::vector<Fichier>& table() {
  static const std::vector<Fichier> t = construit_table();
  return t;
}

const std::vector<Motif>& motifs() {
  static const std::vector<Motif> m = {
      {"W_FX????.wdo", Dossier::donnees},    // the invoices of a month
      {"W_FS????.WDO", Dossier::donnees},    // the split tickets of a month
      {"wdev????.wdo", Dossier::donnees},    // the quotes of a month
      {"hitan8??.wdo", Dossier::donnees},    // the almanac of a year
      {"W_pers64.W??", Dossier::donnees},    // the staff planning of a year
      {"w_form??.wx8", Dossier::donnees},    // the monthly tables' formats
      {"w_*.wiv", Dossier::donnees},         // the stock counts
      {"A_*.wta", Dossier::donnees},         // the cards' and sellers' key lists
      {"A_*.wta.*.rap", Dossier::donnees},   // their reports
      {"*.wfv", Dossier::donnees},           // the rentals' events
      {"pro9999?.wdo", Dossier::programme},  // the stock movement sheets

      {"*.wta", Dossier::donnees},          // the held tickets: the start opens every one of the folder
      {"A_*.wta.*.tmp", Dossier::donnees},  // a held ticket being published
      {"B_*.wd3", Dossier::donnees},        // an article's admission tickets, by its reference
      {"P_*.wdd", Dossier::donnees},        // an article's rentals, by its reference
      {"m_*.wmo", Dossier::donnees},        // an article's menu, by its reference
      {"K_comm??.wco", Dossier::donnees},   // a post's orders
      {"prss????.wdo", Dossier::donnees},   // the pressing deposits of a month
      {"w_cai*48.wdo", Dossier::donnees},   // the quick-key pages of a family or of a name
      {"w_caix*.wdo", Dossier::donnees},    // the quick-key pages an exchange of articles brings
      {"W_a*.wza", Dossier::donnees},       // the copies of a clean start, by day
      {"W_b*.wza", Dossier::donnees},
      // the label formats, by number
      {"Wplaq5x1p_???.wdo", Dossier::donnees},
      {"n_no????.wd9", Dossier::programme},  // the ticket notes of a month
      {"Souvprt*.wdo", Dossier::programme},  // the serial ports' profiles, by number
      // Notes of text lines, each read and checked by its own reader (recfile::note_lecture):
      {"W_RESTA*.wdo", Dossier::donnees},      // what a held ticket took, by its number
      {"W_RESTK??.wdo", Dossier::donnees},     // what a post's ticket in progress took, by the post
      {"W_facresA*.txt", Dossier::donnees},    // a held ticket's invoiced bookings, by its number
      {"W_facres.txt", Dossier::programme},    // the post's invoiced bookings waiting for their ticket
      {"W_pressenc.txt", Dossier::programme},  // the post's dry-cleaning items cashed or returned
      {"W_pressencA*.txt", Dossier::donnees},  // a held ticket's dry-cleaning items, by its number
      // the note of a day's closure under way, which decides how a restart completes it: one
      // that cannot be read is told and left as it is, never taken as none
      {"W_CLOTENC.TXT", Dossier::donnees},
      {"W_LIGCOUP.TXT", Dossier::donnees},       // the journal's lines a cut took out, for the next X and Z
      {"W_FACLI??.wdo", Dossier::donnees},       // a post's customer balance under an invoice's change
      {"W_AT_*.xxx", Dossier::donnees},          // the tickets of the tables held, by the table
      {"W_AT_*.xxx.??.rap", Dossier::donnees},   // a held table's ticket taken by a post
      {"W_TKO??.wdo", Dossier::donnees},         // the mark of a post's ticket in progress
      {"ppvvco99.txt", Dossier::programme},      // the kitchen's lines of the post's ticket
      {"W_RETSTK??.txt", Dossier::programme},    // the returns to stock a post's ticket edit noted
      {"Qzi-Zip.ini", Dossier::programme},       // the backup's settings and the till to start again
      {"tolv02.ini", Dossier::programme},        // the restore asked of the backup program
      {"Jepster.ini", Dossier::programme},       // the picture conversion asked of the companion
      {"cinibase.txt", Dossier::programme},      // the presets a first run applies
      {"lis-prog_dos.txt", Dossier::programme},  // the programs and folders of the posts' list
      {"preprov.txt", Dossier::programme},       // the dry-cleaning dialog's ticket
      {"Lisfonts.txt", Dossier::programme},      // the fonts of the system, listed for the screens
      {"fontprin.wdo", Dossier::programme},      // the printers' fonts, listed for the tickets
      {"hisvers7.wdo", Dossier::programme},      // the versions the post ran, by their start
      {"dernqzip.txt", Dossier::programme},      // the backup program's report of its last backup
      {"wlisprom.wdo", Dossier::programme},      // the customer display's promotions, when it has no folder of its own
      {"W_AT_*.xxx.??.tmp", Dossier::donnees},   // a held table's ticket being published
      {"W_AO_???.xxx", Dossier::donnees},        // a free table claimed by the post that opened it
      {"*.we9", Dossier::donnees},               // a label sheet's own format, by its name
      {"kq_img_100.gif", Dossier::donnees},      // the notices and article proposals the maintenance viewer reads
      {"kq_img_100.gif", Dossier::programme},    // the same, shipped with the program or put beside it
      {"liscdb.txt", Dossier::programme},        // the articles' codes chosen for labels, kept between uses
      {"liscdbcli.txt", Dossier::programme},     // the customers chosen for cards, kept between uses
      {"derselart.txt", Dossier::programme},     // the article list screen's last selection
      {"derlisart.wdo", Dossier::programme},     // the article grid's last list
      {"savetiq.txt", Dossier::programme},       // the label formats' reset values
      {"formexpo.wdo", Dossier::programme},      // the zones an article import or export maps, kept between uses
      {"formexcl.wdo", Dossier::programme},      // the zones a customer import maps, kept between uses
      {"tolv07.cles", Dossier::programme},       // the backup requests already served, by their key
      {"Vaultra.ini", Dossier::programme},       // a backup asked of the backup program by another program
      {"qzliscll.wdo", Dossier::programme},      // the customers a screen chose, for the screens that work on them
      {"stylepar.txt", Dossier::programme},      // the screens' styles, shipped with the program or put beside it
      {"W_ZZ_*.zXz", Dossier::donnees},          // a table waiting for its payment, by the table
      {"Test_cde.txt", Dossier::donnees},        // the orders of the tablets the sales screen shows
      {"ppvvco*.txt", Dossier::programme},       // the kitchen's orders of the posts, by post
      {"prvstkmb.txt", Dossier::programme},      // the stock movements of a period the classified stock lists
      {"*.txz", Dossier::programme},             // a kitchen ticket another program left for the sales screen to print
      {"*.wtt", Dossier::programme},             // a receipt another program left for the toolbox to print
      {"Kcde????.wdo", Dossier::donnees},        // the journal of the orders cancelled in a month
      {"*.wdu", Dossier::donnees},               // a mailing form, by the name the user gave it
      {"fictemp.txt", Dossier::programme},       // a web shop's export being converted, one record a line
      {"prestaimp.wdo", Dossier::programme},     // the web shop's column of each article zone, kept between uses
      {"resulta.txt", Dossier::programme},       // the report of a restore from a removable medium, shown once written
  };
  return m;
}

bool liste(const std::string& nom, Dossier dossier) {
  const std::string n = txt::lcase(nom);
  for (const Fichier& f : table())
    if (f.dossier == dossier && txt::lcase(f.nom) == n) return true;
  for (const Motif& m : motifs())
    if (m.dossier == dossier && recfile::matches_pattern(nom, m.motif)) return true;
  return false;
}

std::string chemin(const Fichier& f) {
  return recfile::resolve(f.dossier == Dossier::donnees ? fichier_donnees(f.nom) : fichier_programme(f.nom));
}

std::string dommage(const Fichier& f, long lignes) {
  if (f.tenue == Tenue::controle_propre) return {};
  const std::string c = chemin(f);
  if (!recfile::exists_at_least(c, 1)) {
    // Its opener never leaves it without its record 1, and notes its making: absent since, it is lost.
    if (f.tenue == Tenue::avec_entete)
      return recfile::exists_at_least(c, 0)
                 ? (lignes > 0
                        ? "il est vide alors que le journal des ventes contient " + std::to_string(lignes) + " ligne(s)"
                        : "")
                 : fichier_endommage::absence_perte(f.nom, lignes);
    // Noted by a start as held on this post: found without a record since, what it held is lost.
    // Told once: after its loss is in the event journal, the file made anew is the post's again.
    if (f.tenue == Tenue::du_poste) return lignes > 0 && tenu_sans_perte(f) ? raison_perte() : "";
    if (f.tenue == Tenue::premier_usage || lignes <= 0) return {};
    return "il est absent ou vide alors que le journal des ventes contient " + std::to_string(lignes) + " ligne(s)";
  }
  if (f.longueur <= 0) return {};
  recfile::File fichier;
  if (!fichier.open(c, f.longueur)) return "il ne peut pas être ouvert : " + fichier.error();
  if (std::string r = fichier_endommage::taille_non_entiere(fichier); !r.empty()) return r;
  // A first run leaves its whole length: a shop that sold holds it.
  if (lignes > 0 && f.tenue == Tenue::tenu && fichier.count() < f.minimum)
    return "il ne contient que " + std::to_string(fichier.count()) + " enregistrement(s) sur les " +
           std::to_string(f.minimum) + " qu'il a dès son installation";
  const std::string tete = fichier.read(1);
  if (fichier.read_failed()) return "son premier enregistrement ne peut pas être lu";
  if (f.marque >= 0 && tete.compare(static_cast<size_t>(f.marque), 6, "#INIT#") != 0)
    return "son premier enregistrement ne porte pas sa marque \"#INIT#\"";
  if (f.compte >= 0) {
    if (std::string r = fichier_endommage::compte_impossible(fichier, recfile::get_i32(tete, f.compte)); !r.empty())
      return r;
  }
  if (f.forme) {
    if (std::string r = f.forme(fichier); !r.empty()) return r;
  }
  if (!f.suit.empty() && lignes > 0) {
    const auto s = std::find_if(table().begin(), table().end(), [&](const Fichier& t) { return t.nom == f.suit; });
    recfile::File suivi;
    const std::string cs = recfile::resolve(fichier_donnees(f.suit));
    if (s != table().end() && recfile::exists_at_least(cs, 1) && suivi.open(cs, s->longueur)) {
      // A count past the followed file's own records is that file's damage, told under its name.
      const long comptes = std::min<long>(recfile::get_i32(suivi.read(1), f.compte_suivi), suivi.count() - 1);
      if (!suivi.read_failed() && comptes > 0 && fichier.count() < comptes + 1)
        return "il ne contient que " + std::to_string(fichier.count() - 1) + " fiche(s) pour les " +
               std::to_string(comptes) + " de " + f.suit;
    }
  }
  return {};
}

std::string evenement_tenu(const Fichier& f) {
  return "M9Fichier " + txt::lcase(f.nom) + " tenu par le poste " + ce_poste();
}

bool poste_neuf() {
  if (recfile::exists_at_least(recfile::resolve(fichier_programme(nom_journal_coupure)), 0)) return false;
  // Without it, the post's own kept files tell a post that ran: one of them holds more than blanks.
  for (const Fichier& f : table()) {
    if (f.dossier != Dossier::programme || f.tenue != Tenue::tenu || f.longueur <= 0) continue;
    const std::string c = chemin(f);
    recfile::File fichier;
    if (!recfile::exists_at_least(c, 1) || !fichier.open(c, f.longueur)) continue;
    const std::string tout = fichier.read_records(1, fichier.count());
    if (fichier.read_failed() || std::any_of(tout.begin(), tout.end(), [](char o) { return o != '\0' && o != ' '; }))
      return false;
  }
  return true;
}

std::string perte_fichier_local() {
  if (!CAISSE::fichier_local_cree() || poste_neuf()) return {};
  const long lignes = reparation::lignes_journal_ventes();
  if (lignes <= 0) return {};
  const std::string raison = "il était absent ou vide alors que le journal des ventes du dossier de données contient " +
                             std::to_string(lignes) + " ligne(s)";
  Modclclry::journalise_evenement(std::string(Modclclry::code_magasin_endommage) + "Fichier " +
                                  CAISSE::nom_fichier_local + " endommagé : " + raison);
  return "Le fichier du poste " + std::string(CAISSE::nom_fichier_local) + " " + raison.substr(3) +
         " : il a été recréé avec les réglages du poste à blanc. Restaurez-le de la dernière sauvegarde ou vérifiez "
         "les réglages de ce poste.";
}

void note_fichiers_du_poste() {
  for (const Fichier& f : table())
    if (f.tenue == Tenue::du_poste && recfile::exists_at_least(chemin(f), std::max(f.longueur, 1)) &&
        !tenu_sans_perte(f))
      Modclclry::journalise_evenement(evenement_tenu(f));
}

namespace {

// Judges the files of the table that `juge` takes, telling each damage once for its bytes.
std::vector<std::string> controle_de(const std::function<bool(const Fichier&)>& juge) {
  std::vector<std::string> rapports;
  const long lignes = reparation::lignes_journal_ventes();
  const bool neuf = poste_neuf();
  static std::set<std::string> signales;
  for (const Fichier& f : table()) {
    if (!juge(f)) continue;
    recfile::note_jugement(chemin(f));
    const std::string raison = dommage(f, neuf && f.dossier == Dossier::programme ? 0 : lignes);
    if (raison.empty()) continue;
    const std::string c = chemin(f);
    std::error_code ec;
    const auto taille = std::filesystem::file_size(c, ec);
    if (!signales.insert(c + ":" + std::to_string(ec ? 0 : taille) + ":" + raison).second) continue;
    const std::string copie = recfile::exists_at_least(c, 1) ? reparation::copie_a_cote(c, 0, "endommage") : "";
    Modclclry::journalise_evenement(std::string(Modclclry::code_magasin_endommage) + evenement_dommage(f, raison));
    const std::string texte =
        "Le fichier " + f.nom + (f.dossier == Dossier::programme ? " du dossier du programme" : "") +
        " est endommagé : " + raison + "." + (copie.empty() ? std::string() : " Copie : " + copie + ".") +
        " Faites-le restaurer de la dernière sauvegarde ; d'ici là, le logiciel le reprend tel qu'il "
        "est ou le refait comme à son premier usage.";
    signale_reparation(texte);
    rapports.push_back(texte);
  }
  return rapports;
}

}  // namespace

std::vector<std::string> controle() {
  std::vector<std::string> rapports;
  if (std::string r = Modclclry::controle_journal_evenements(); !r.empty()) {
    signale_reparation(r);
    rapports.push_back(r);
  }
  for (std::string& r : controle_de([](const Fichier&) { return true; })) rapports.push_back(std::move(r));
  return rapports;
}

std::vector<std::string> controle(const std::vector<std::string>& noms) {
  return controle_de([&noms](const Fichier& f) {
    return std::any_of(noms.begin(), noms.end(),
                       [&f](const std::string& n) { return txt::lcase(n) == txt::lcase(f.nom); });
  });
}

std::vector<std::string> controle_declares() { return controle(recfile::fichiers_declares()); }

}  // namespace fichiers_magasin
