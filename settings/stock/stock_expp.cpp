/*
 * Turns the sales of a period into a tab-separated text file for a stock held elsewhere, driven
 * from a small form. The export_depot functions work without the form: one filters and sums the
 * journal, one builds each output line, one builds the file name. The form holds its inputs in
 * label captions and one tick box, and the export reads them back from there. Opening the form
 * restores the name and period from the local settings. An export then opens the journal and
 * article files, sums the sales, looks each reference up, writes the file and shows it.
 */
#include "settings/stock/stock_expp.h"

#include <cctype>
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/dialogs/editxt.h"
#include "common/dialogs/revenddddd.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/Module1.h"
#include "platform/sys/sys.h"
#include "settings/commun/quarn100.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteStockExpp{"Arial", 10, true};
constexpr ui::Colour kFondValeurStockExpp = 12648447;  // light yellow
// Row i stands at 1200 + i * 600, so the fifth row (i = 4) is at 3600 and its tick picture at
// 3570, 30 higher.
constexpr int kHautStockExpp = 1200;
constexpr int kPasStockExpp = 600;

const std::vector<ui::ControlDef>& table_stock_expp() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    const char* const titres[] = {" Nom pour l'exportation", " Date de Départ", " Date de Fin",
                                  " Référence de l'export -max 10 Car)", " Exclure les articles non gérés en Stock"};
    const char* const valeurs[] = {"Label6", "Label3", "Label4", "Label7"};
    // Five captions but four value labels: the last row takes the tick picture instead, and the
    // test on i also keeps the index inside valeurs.
    for (int i = 0; i < 5; ++i) {
      const int y = kHautStockExpp + i * kPasStockExpp;
      v.push_back({"Label1", i, Kind::label, 600, y, 4800, 420, titres[i], kTexteStockExpp, "1"});
      if (i < 4)
        v.push_back({valeurs[i], 0, Kind::label, 5520, y, 4200, 420, "", kTexteStockExpp, "2",
                     {.back = kFondValeurStockExpp}});
    }
    // Only place 1 is used: place 0 stays hidden, as the tick helpers walk the places from 0.
    v.push_back({"Check1", 0, Kind::check_box, 0, 0, 0, 0, "", {}, "", {.visible = false}});
    v.push_back({"Check1", 1, Kind::check_box, 0, 0, 0, 0, "", {}, "", {.visible = false}});
    v.push_back({"oui", 0, Kind::image, 0, 0, 480, 480, "", {}, "", {.visible = false}});
    v.push_back({"oui", 1, Kind::image, 5520, kHautStockExpp + 4 * kPasStockExpp - 30, 480, 480});
    bouton_prog::ajoute_place_bouton(v, 2, 11700, 9600);
    bouton_prog::ajoute_place_bouton(v, 1, 12900, 9600);
    bouton_prog::ajoute_place_bouton(v, 0, 14100, 9600);
    // The button places start hidden; load() then calls affiche_bouton_prog for the ones it needs.
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

std::string quantite_15(double q) { return txt::pad_right(money::text(q, 2), 15); }

}  // namespace

namespace export_depot {

// The filter runs over the whole name, prefix and extension included, and these come out
// unchanged. With dates 01/02/2024 and 29/02/2024 and the name "Café 1" the result is
// "Expt_01_02_2024_29_02_2024_Caf__1.txt". Slashes become "_" too, so the dates cannot add folders
// to the path.
std::string nom_fichier(const std::string& debut, const std::string& fin, const std::string& nom) {
  std::string n = "Expt_" + debut + "_" + fin + "_" + nom + ".txt";
  // Character by character of the text as typed: an accented letter counts once.
  std::u32string u = txt::to_u32(n);
  std::string r;
  for (char32_t c : u) {
    const bool garde = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.';
    r += garde ? static_cast<char>(c) : '_';
  }
  return r;
}

// The journal must already be open; exporte_ventes_periode() sees to that. Journal line k is read
// from record k + 1.
std::vector<Vente> ventes_periode(const std::string& debut, const std::string& fin) {
  std::vector<Vente> v;
  recfile::File& j = CAISSE::fichier_journal();
  const long n = std::max<long>(0, CAISSE::nombre_lignes_journal());
  for (long k = 1; k <= n; ++k) {
    const enr_journal_ventes l = enr_journal_ventes::decode(j.read(k + 1));
    // Only a zero quantity is dropped. Negative lines stay and lower the sum: 5 sold and then -2
    // gives 3, and a reference whose sum falls back to 0 is still returned.
    if (txt::left(l.type, 1) != "L" || txt::trim(l.reference).empty() || l.quantite == 0) continue;
    const std::string cle = CAISSE::date_aaaammjj(l.date);
    // The keys have a fixed width with the year first, so comparing them as text follows the
    // calendar: "20240131" comes before "20240201".
    if (cle < debut || cle > fin) continue;
    const std::string ref = txt::pad_right(txt::left(l.reference, 15), 15);
    // The search compares the padded 15 characters exactly, case included. Appending new
    // references at the end is what keeps the order of first sale.
    auto it = std::find_if(v.begin(), v.end(), [&ref](const Vente& x) { return x.reference == ref; });
    if (it == v.end()) it = v.insert(v.end(), Vente{ref, 0});
    it->quantite += l.quantite;
  }
  return v;
}

// An empty result adds nothing to the file, so articles left out leave no trace there, while an
// unknown reference gives a visible error line with its quantity.
std::string ligne(const Vente& v, const enr_article* article, bool sans_stock_exclus) {
  if (!article)
    return "XX:" + v.reference + "\tErreur-ref-" + v.reference + "\t" + quantite_15(v.quantite) + "\t \r\n";
  // The zone is padded before its sub-fields are read, so a short one gives blanks rather than
  // missing characters.
  const std::string infos = txt::pad_right(article->zone_infos, 101);
  if (lit_sous_champ(infos, infos_article::type_fiche) != "1") return "";
  // Stock mode "1" excludes an article only when the caller asks for it; the product test above
  // applies in both cases.
  if (sans_stock_exclus && lit_sous_champ(infos, infos_article::mode_stock) == "1") return "";
  return "OK:" + txt::pad_right(txt::left(article->reference, 15), 15) + "\t" + txt::trim(article->designation) + "\t" +
         quantite_15(v.quantite) + "\t \r\n";
}

}  // namespace export_depot

stock_expp::stock_expp() : ui::Form("stock_expp") {
  set_caption("Exportation Stock Déporté");
  apply(table_stock_expp());
  // The picture and the caption of a button place lead to the same handler, so a click on either
  // acts alike.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label6.on_click = [this] { saisit_nom_export(); };
  Label7.on_click = [this] { saisit_reference_export(); };
  // The hidden Check1 box holds the state and the picture only shows it, so the box is toggled
  // first and the pictures redrawn after.
  oui.on_click = [this](int i) {
    quarn100::bascule_coche(*this, i, "Check1");
    affiche_oui();
  };
}

void stock_expp::load() {
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  Label7.set_caption("Export");
  // The exclusion is ticked at each opening; the choice is not read from the settings.
  Check1[1].set_value(1);
  const std::string nom = Module1::lit_reglage_local(export_depot::cle_nom);
  if (!txt::trim(nom).empty()) {
    Label6.set_caption(txt::trim(nom));
  } else if (!saisit_nom_export()) {
    // Escape (or "Annuler") on the first question leaves: the screen does not open.
    unload();
    return;
  }
  // The setting holds the start in characters 1 to 10 and the end in 11 to 20. Padding makes an
  // absent setting two blank halves, and each blank half becomes today on its own.
  const std::string periode = txt::pad_right(Module1::lit_reglage_local(export_depot::cle_periode), 20);
  const std::string debut = txt::trim(txt::left(periode, 10)), fin = txt::trim(txt::mid(periode, 11, 10));
  Label3.set_caption(debut.empty() ? dates::today() : debut);
  Label4.set_caption(fin.empty() ? dates::today() : fin);
  // The leading number is the place, which is also the case handled in bouton(): 0 closes, 1
  // exports, 2 asks the period.
  for (const char* b : {"000:108:Fin", "001:003:Analyse", "002:041:Date"})
    etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  affiche_oui();
}

void stock_expp::bouton(int i) {
  switch (i) {
    case 0: ferme_export(); break;
    case 1: exporte_ventes_periode(); break;
    case 2: choisit_periode(); break;
    default: break;
  }
}

void stock_expp::affiche_oui() { quarn100::affiche_coches(*this, "Check1"); }

// Answer 6 is the accepted one; any other leaves the caption and the setting alone and returns
// false, on which load() closes the form. An emptied entry becomes "Export". A failed write only
// warns and still returns true, since the caption already holds the name for this session.
bool stock_expp::saisit_nom_export() {
  const std::string actuel = txt::trim(Label6.caption()).empty() ? "Export" : txt::trim(Label6.caption());
  boite_message::message("Entrez un nom pour cette exportation (maximum 20 caractères) ?|" + actuel, 1129);
  if (g.msg_reponse != 6) return false;
  const std::string nom = txt::trim(g.msg_texte).empty() ? "Export" : g.msg_texte;
  Label6.set_caption(txt::trim(nom));
  if (!Module1::ecrit_reglage_local(export_depot::cle_nom, nom))
    boite_message::message("Le nom de l'exportation n'a pas pu être enregistré : " + Module1::erreur_reglages());
  return true;
}

void stock_expp::saisit_reference_export() {
  boite_message::message("Reference de l'exportation (maximum 10 caractères) ?|" + Label7.caption(), 1129);
  if (g.msg_reponse == 6) Label7.set_caption(txt::trim(g.msg_texte));
}

void stock_expp::choisit_periode() {
  // The period screen answers through this shared text. It is cleared first so that an older value
  // is not taken for a choice; if it is still blank afterwards, the current period stays.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("ch_perio");
  const std::string p = g.texte_travail;
  if (txt::trim(p).empty()) return;
  // The captions change before the setting is written, so a failed write still leaves the new
  // period usable for the next export.
  Label3.set_caption(txt::left(p, 10));
  Label4.set_caption(txt::mid(p, 11));
  if (!Module1::ecrit_reglage_local(export_depot::cle_periode, txt::left(p, 20)))
    boite_message::message("La période n'a pas pu être enregistrée : " + Module1::erreur_reglages());
}

void stock_expp::exporte_ventes_periode() {
  boite_message::message("ON|Confirmez le lancement de l'analyse ?", 4);
  if (g.msg_reponse != 6) return;
  // Both files have to be open before the scan and the lookups below. If the journal fails, the
  // article file is not tried.
  if (!quarn100::ouvre_journal_ventes() || !gesart::ouvre_fichier_articles()) {
    boite_message::message("Le journal des ventes ou le fichier articles n'a pas pu être ouvert : rien n'a été exporté.");
    return;
  }
  set_mouse_pointer(ui::vbHourglass);
  const std::vector<export_depot::Vente> ventes = export_depot::ventes_periode(
      CAISSE::date_aaaammjj(txt::trim(Label3.caption())), CAISSE::date_aaaammjj(txt::trim(Label4.caption())));
  const bool exclus = Check1[1].value() == 1;
  std::string texte;
  for (const export_depot::Vente& v : ventes) {
    // A number above 0 is an article, read from record n + 1. Otherwise ligne() gets a null
    // pointer and writes the "XX:" line.
    const int32_t n = GES_ART::cherche_article(v.reference);
    const enr_article a = n > 0 ? enr_article::decode(gesart::fichier_articles().read(n + 1)) : enr_article{};
    texte += cp1252::encode(export_depot::ligne(v, n > 0 ? &a : nullptr, exclus));
  }
  set_mouse_pointer(ui::vbDefault);
  // The desktop, or the home folder when the post has none.
  const std::string bureau = revenddddd::dossier_special(revenddddd::dossier_bureau);
  // A desktop equal to the profile folder counts as no desktop for the message below, though the
  // file goes to that same folder.
  const bool sans_bureau = bureau.empty() || bureau == revenddddd::dossier_special(revenddddd::dossier_profil);
  const std::string dossier = bureau.empty() ? revenddddd::dossier_export() : bureau;
  const std::string chemin = recfile::join(
      dossier, export_depot::nom_fichier(txt::trim(Label3.caption()), txt::trim(Label4.caption()), txt::trim(Label6.caption())));
  if (!sys::write_file_synced(chemin, texte)) {
    boite_message::message("Le fichier " + chemin + " n'a pas pu être écrit : rien n'a été exporté.");
    return;
  }
  if (sans_bureau) boite_message::message("Pas de dossier Bureau sur ce poste : le fichier est écrit dans votre dossier personnel.");
  // The path is passed through this shared field, so it is set before the modal editor opens.
  g.titre_dialogue = chemin;
  ui::the<editxt>().show_modal();
}
