/*
 * Shows the accounting export screen and runs the export from it. load fills the fields from the
 * stored period, folder and settings, and affiche turns the settings into text boxes and a list of
 * accounts. Edits of the list stay in comptes_, whose order matches the rows of List1, until
 * exporte gathers everything through reglages, stores it, computes the entries and writes the
 * files. The flag affichage_ separates text set by the code from text typed by the user, so it
 * must be raised around such updates.
 */
#include "till/accounting_export/ccompta.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/revenddddd.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "till/accounting_export/fichiers_compta.h"
#include "till/day_closure/cloture_jour.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kPeriodeCcompta = 40;  // the period chosen last, two dates
constexpr ui::FontDef kTexteCcompta{"Arial", 9, true};
constexpr ui::Style kLibreCcompta{.transparent = true, .word_wrap = true};

// Indexed like Text4, the Champ enumeration and kValeursCcompta below: adding or moving a setting
// means changing them all together.
constexpr const char* kChampsCcompta[ccompta::nombre_champs] = {
    "N° SIREN",           "Code journal",        "Libellé du journal", "Libellé des écritures",
    "Longueur des comptes", "Compte clients",    "Compte avoirs",      "Compte cartes de paiement",
    "Compte mouvements caisse", "Compte d'attente", "Compte trop perçus",
};

// The table is built once, at the first call, and the same vector serves later openings.
const std::vector<ControlDef>& table_ccompta() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 120, 9960, 375, "Export des écritures comptables", {"Arial", 14, true}, "",
         kLibreCcompta},
        {"Label2", 0, Kind::label, 240, 660, 1500, 255, "Période du", kTexteCcompta, "", kLibreCcompta},
        {"Text1", 0, Kind::text_box, 1860, 630, 1500, 315, "", kTexteCcompta},
        {"Label3", 0, Kind::label, 3480, 660, 420, 255, "au", kTexteCcompta, "", kLibreCcompta},
        {"Text2", 0, Kind::text_box, 3960, 630, 1500, 315, "", kTexteCcompta},
        {"Label4", 0, Kind::label, 240, 1110, 1500, 255, "Dossier d'export", kTexteCcompta, "", kLibreCcompta},
        {"Text3", 0, Kind::text_box, 1860, 1080, 8340, 315, "", kTexteCcompta},
        {"Label6", 0, Kind::label, 240, 4200, 6600, 255, "Comptes par famille, taux de TVA et mode de règlement",
         kTexteCcompta, "", kLibreCcompta},
        {"List1", 0, Kind::list_box, 240, 4500, 6600, 2340, "", {"Arial", 9}},
        {"Label7", 0, Kind::label, 7080, 4500, 3120, 495, "Compte de la ligne choisie", kTexteCcompta, "",
         kLibreCcompta},
        {"Text5", 0, Kind::text_box, 7080, 5040, 2160, 315, "", kTexteCcompta},
        {"Label8", 0, Kind::label, 240, 6960, 6120, 1320, "", {"Arial", 9}, "", kLibreCcompta},
    };
    for (int i = 0; i < ccompta::nombre_champs; ++i) {
      // The first six fields go in the left column, the others in the right one. Field 7, for
      // example, gets column 1 and row 1, so x = 5280 and y = 1980, with its text box at x = 7980.
      const int colonne = i < 6 ? 0 : 1, rang = i < 6 ? i : i - 6;
      const int x = 240 + 5040 * colonne, y = 1560 + 420 * rang;
      v.push_back({"Label5", i, Kind::label, x, y + 30, 2640, 255, kChampsCcompta[i], kTexteCcompta, "", kLibreCcompta});
      v.push_back({"Text4", i, Kind::text_box, x + 2700, y, 2160, 315, "", kTexteCcompta});
    }
    bouton_prog::ajoute_place_bouton(v, 1, 6600, 7200);
    bouton_prog::ajoute_place_bouton(v, 2, 7800, 7200);
    bouton_prog::ajoute_place_bouton(v, 0, 9000, 7200);
    return v;
  }();
  return t;
}

// The text settings in the order of Text4 (the account length, an integer, stands apart).
constexpr std::string ecritures_compta::Reglages::*kValeursCcompta[ccompta::nombre_champs] = {
    &ecritures_compta::Reglages::siren,           &ecritures_compta::Reglages::journal_code,
    &ecritures_compta::Reglages::journal_libelle, &ecritures_compta::Reglages::libelle_ecriture,
    nullptr,                                      &ecritures_compta::Reglages::compte_clients,
    &ecritures_compta::Reglages::compte_avoirs,   &ecritures_compta::Reglages::compte_cartes,
    &ecritures_compta::Reglages::compte_mouvements, &ecritures_compta::Reglages::compte_attente,
    &ecritures_compta::Reglages::compte_trop_percus,
};

// The length is tested as well as the date, so the full jj-mm-aaaa form is required. An empty
// stored period fails here too, which sends load to its default dates.
bool date_ccompta(const std::string& texte) {
  dates::Date d;
  return txt::len(texte) == 10 && dates::parse(texte, d);
}

}  // namespace

ccompta::ccompta() : Form("ccompta") {
  // Key preview lets the form receive Escape in form_key_down whichever control has the focus.
  set_key_preview(true);
  apply(table_ccompta());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  List1.on_click = [this] { choisit_compte(); };
  Text5.on_change = [this] { change_compte(); };
}

void ccompta::load() {
  set_caption("Export des écritures comptables");
  move(left(), top(), 10560, 8820);
  etapes::etape([&] { gesecra::centre_premier_plan(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  // The leading number of each text is the button's index, the one that bouton receives.
  for (const char* b : {"000:108:Fin", "001:023:Période", "002:029:Export"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });

  const std::string periode = CAIS_INI::lit_parametre(kPeriodeCcompta);
  std::string debut = txt::left(periode, 10), fin = txt::mid(periode, 11, 10);
  // One bad date replaces both: the period then runs from the first of the current month to today.
  // With today at 16-01-2024, "01" is joined to "-01-2024".
  if (!date_ccompta(debut) || !date_ccompta(fin)) {
    fin = dates::today();
    debut = "01" + txt::mid(fin, 3);
  }
  Text1.set_text(debut);
  Text2.set_text(fin);
  const std::string dossier = Module1::lit_reglage_local(ecritures_compta::cle_dossier);
  Text3.set_text(dossier.empty() ? revenddddd::dossier_export() : dossier);
  affiche(ecritures_compta::lit_reglages());
  const std::string cloture = cloture_jour::derniere_cloture();
  Label8.set_caption(cloture.empty() ? "Aucune journée n'est encore clôturée."
                                     : "Dernière journée clôturée : " + cloture + ".");
}

void ccompta::affiche(const ecritures_compta::Reglages& r) {
  // The null entry of kValeursCcompta marks the account length, an integer that has to be
  // converted to text.
  for (int i = 0; i < nombre_champs; ++i)
    Text4[i].set_text(kValeursCcompta[i] ? r.*kValeursCcompta[i] : std::to_string(r.longueur_comptes));
  // The rows are rebuilt in a fixed order, families, then rates, then payment codes. The list
  // index is used directly as an index into comptes_, so List1 must be filled in this same order
  // and never sorted.
  comptes_.clear();
  for (int f = 0; f < 20; ++f) {
    const std::string nom = txt::trim(txt::mid(g.tab_noms_taux[f], 3));
    comptes_.push_back({std::string("Famille ") + static_cast<char>('A' + f) + (nom.empty() ? "" : " " + nom), 'F',
                        std::to_string(f), r.familles[f]});
  }
  std::vector<std::string> taux;
  for (int f = 0; f < 20; ++f) {
    // Several families may share a rate, so a rate gets one row, at its first appearance. The key
    // keeps its decimal point for storage, and only the label shows a comma.
    const std::string cle = ecritures_compta::cle_taux(g.tab_taux_tva[f]);
    if (std::find(taux.begin(), taux.end(), cle) != taux.end()) continue;
    taux.push_back(cle);
    comptes_.push_back({"TVA " + txt::replace(cle, ".", ",") + " %", 'T', cle, r.compte_taux(g.tab_taux_tva[f])});
  }
  const std::vector<std::string> libelles = rapport::libelles_emplacements();
  for (int k = 1; k <= g.nombre_codes_reglement && k < rapport::nombre_emplacements; ++k) {
    // Codes sit four characters apart, three of them read: code 1 starts at position 4, code 2 at
    // position 8. The loop's second bound keeps k below the number of payment slots whatever the
    // count of codes.
    const std::string code = txt::trim(txt::mid(g.codes_reglement, 4 * k, 3));
    const std::string libelle = txt::trim(libelles[k]);
    comptes_.push_back({"Règlement " + code + (libelle.empty() ? "" : " " + libelle), 'R', code, r.compte_reglement(code)});
  }
  // Without the flag, emptying Text5 could be taken for typing and erase the account of a row
  // still selected.
  affichage_ = true;
  List1.clear();
  for (const Compte& c : comptes_) List1.add_item(ligne_liste(c));
  Text5.set_text("");
  affichage_ = false;
}

std::string ccompta::ligne_liste(const Compte& c) const { return c.libelle + " : " + c.compte; }

void ccompta::choisit_compte() {
  const int i = List1.list_index();
  // The list index is negative while no row is chosen.
  if (i < 0 || i >= static_cast<int>(comptes_.size())) return;
  affichage_ = true;
  Text5.set_text(comptes_[i].compte);
  affichage_ = false;
}

// Runs at each change of Text5: the trimmed account goes into comptes_ and the row is redrawn at
// once. Nothing is stored on disk before exporte.
void ccompta::change_compte() {
  const int i = List1.list_index();
  if (affichage_ || i < 0 || i >= static_cast<int>(comptes_.size())) return;
  comptes_[i].compte = txt::trim(Text5.text());
  affichage_ = true;
  List1.set_list(i, ligne_liste(comptes_[i]));
  affichage_ = false;
}

// The reverse of affiche: it reads the screen back into a fresh Reglages and stores nothing
// itself.
ecritures_compta::Reglages ccompta::reglages() const {
  ecritures_compta::Reglages r;
  for (int i = 0; i < nombre_champs; ++i) {
    const std::string v = txt::trim(Text4[i].text());
    // The length takes one or two digits; anything else is out of range, which the settings check refuses.
    if (kValeursCcompta[i]) r.*kValeursCcompta[i] = v;
    else if (v.size() <= 2 && v.find_first_not_of("0123456789") == std::string::npos)
      r.longueur_comptes = static_cast<int>(txt::val(v));
    else
      r.longueur_comptes = -1;
  }
  for (const Compte& c : comptes_) {
    // The key is converted back to an index for families only, where affiche wrote it from 0 to
    // 19; rates and payment codes use their key as it is.
    if (c.genre == 'F') r.familles[std::stoi(c.cle)] = c.compte;
    else if (c.genre == 'T') r.taux[c.cle] = c.compte;
    else r.reglements[c.cle] = c.compte;
  }
  return r;
}

void ccompta::bouton(int i) {
  if (i == 0) unload();
  else if (i == 1) choisit_periode();
  else if (i == 2) exporte();
}

void ccompta::choisit_periode() { ch_perio::choisit(Text1, Text2); }

bool ccompta::exporte() {
  const std::string debut = txt::trim(Text1.text()), fin = txt::trim(Text2.text());
  // The dates are compared by key because jj-mm-aaaa does not sort as text: "02-01-2024" comes
  // after "01-02-2024" although it is earlier. Equal dates pass, so a single day can be exported.
  // Both dates are checked first, so the keys are made from valid ones.
  if (!date_ccompta(debut) || !date_ccompta(fin) || rapport::cle(debut) > rapport::cle(fin)) {
    boite_message::message("La période n'est pas valable : saisissez deux dates jj-mm-aaaa, la première avant la seconde.");
    return false;
  }
  const std::string dossier = txt::trim(Text3.text());
  std::error_code ec;
  // With the error code argument, a path that cannot be examined gives false and the message below
  // instead of an exception.
  if (dossier.empty() || !std::filesystem::is_directory(dossier, ec)) {
    boite_message::message("Le dossier d'export « " + dossier + " » n'existe pas.");
    return false;
  }
  const ecritures_compta::Reglages r = reglages();
  // An empty text means that the settings were accepted. They are stored before the computation,
  // so they stay stored even when the period turns out to have nothing to export.
  if (const std::string pourquoi = ecritures_compta::enregistre_reglages(r); !pourquoi.empty()) {
    boite_message::message(pourquoi);
    return false;
  }
  Module1::ecrit_reglage_local(ecritures_compta::cle_dossier, dossier);

  // The last closed day is passed along with the period, and the summary below names
  // e.dernier_jour as its end, not the date typed.
  const ecritures_compta::Export e = ecritures_compta::calcule(debut, fin, cloture_jour::derniere_cloture(), r);
  std::string compte_rendu;
  // The messages of the computation are shown in both outcomes, after the refusal or after the
  // list of files.
  for (const std::string& m : e.messages) compte_rendu += g.crlf + m;
  if (e.ecritures.empty()) {
    Label8.set_caption("Rien n'est exporté.");
    boite_message::message("Aucune journée clôturée avec des ventes sur cette période : rien n'est exporté." + compte_rendu);
    return false;
  }
  const fichiers_compta::Ecrits w = fichiers_compta::ecrit(dossier, debut, e, r);
  std::string fichiers;
  for (const std::string& f : w.fichiers) fichiers += g.crlf + f;
  for (const std::string& m : w.erreurs) compte_rendu += g.crlf + m;
  const std::string bilan = "Export du " + debut + " au " + e.dernier_jour + " : " + std::to_string(e.ecritures.size()) +
                            " écriture(s) journalière(s).";
  if (e.avoirs_emis != 0)
    compte_rendu += g.crlf + "Avoirs émis : " + fichiers_compta::montant_point(e.avoirs_emis) + " " + g.devise_libelle +
                    ", portés au compte " + r.compte_avoirs +
                    " comme une dette envers les clients ; le Z les compte dans les ventes de la journée.";
  Label8.set_caption(bilan);
  boite_message::message(bilan + g.crlf + "Fichiers écrits dans " + dossier + " :" + fichiers + compte_rendu);
  // One written file is enough for true; errors on other files are told in the message only.
  return !w.fichiers.empty();
}

void ccompta::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  // Clearing the code consumes the key, so it is not handled again once the form is unloading.
  key_code = 0;
  unload();
}
