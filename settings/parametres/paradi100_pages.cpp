// What each page of `paradi100` reads when the screen loads and writes at "Fin".
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/libelles_garantie.h"
#include "common/stores/m_switchi.h"
#include "settings/parametres/paradi100.h"
#include "settings/parametres/paradi100_regles.h"

namespace {

using etapes::etape;
namespace regles = paradi100_regles;

// Options stored in a switch: picture, switch.
struct OptionSwitch {
  // Index of the hidden check box and its picture, as taken by etat and pose_etat.
  int image;
  int numero;
};
// lit_modes and ecrit_commutateurs both walk this table, so a switch option added here is loaded
// and saved without further code. The other pictures between 1 and 25 are kept in parameters: 1 to
// 5, 14, 17, 22, 24 and 25. An index must not appear in both groups, or two stores would compete
// for one check box.
constexpr OptionSwitch kSwitchsParadi100[] = {
    {16, 87},  {12, 98},  {13, 97}, {15, 115}, {19, 170}, {20, 173}, {21, 174}, {6, 15},
    {7, 47},   {8, 48},   {9, 130}, {10, 86},  {11, 129}, {18, 159}, {23, 192},
};
constexpr int kSwitchLargeurBillet = 53;

constexpr int kParamImpressionCriteres = 76;
constexpr int kParamLibelleZone = 1959;
constexpr int kParamDelaiRetour = 1953;
constexpr int kParamClientAuDepot = 1954;
// First of three consecutive parameters, 1290 to 1292, one for each box of Text42.
constexpr int kParamDocuments = 1290;
constexpr int kParamEmplacement = 3022;
constexpr int kParamEvenements = 3010;
constexpr int kParamBillets = 1946;
constexpr int kParamFamilleExonere = 1947;
constexpr int kParamHeureRupture = 1294;
constexpr int kParamLimite = 3013;
constexpr int kParamNomsDevis = 2367;
// Names and rates of the 20 families run in parallel: family D, index 3, has its name in parameter
// 103 and its rate in 143.
constexpr int kParamFamilles = 100;
constexpr int kParamTaux = 140;
// This 111 numbers a parameter of the post's local file, whereas the 72 below numbers a record of
// the editions file.
constexpr int kFicheImprimanteBillets = 111;
constexpr int kFicheZonesListes = 72;

constexpr const char* kCleCee = "TXLIQUIDTVA";
constexpr const char* kCleHorsCee = "TXLTVAEXPORT";
constexpr const char* kDefautCee = "Autoliquidation de la TVA par le preneur Art 283-2 du CGI";
constexpr const char* kDefautHorsCee = "Exonération de TVA, article 262-ter 1 du Code général des impôts";
constexpr const char* kZonesListesDefaut = " (#ALPHA#)";

constexpr const char* kLigneEvenements =
    "181:Evenements          :     :     :/EVENEMNN/  :Gestion d'evenements";
// The same code stands inside kLigneEvenements: one creates the key and the other removes it, so
// change both together.
constexpr const char* kCodeEvenements = "/EVENEMNN/  ";

constexpr const char* kZonesPressing[] = {
    "{CADRE:xxx}: cadre hauteur xxx points",
    "{LIGNE}    : ligne de séparation",
    "{INTER}    : Interligne",
    "{TAILL:xx} : Taile caractères",
    "{GRAON}    : Ecrire en Gras",
    "{GRAOF}    : Annuler Gras",
    "{ITAON}    : Ecrire en Italique",
    "{ITAOF}    : Annuler Italiques",
    "{SOUON}    : Ecrire en souligné",
    "{SOUOF}    : Annuler souligné",
    "{NUMRO}    : N° de ticket",
    "{BORDE}    : N° de Borderau",
    "{SAUTL}    : Saut de ligne",
    "{DATEJ}    : Date du jour",
    "{UTILI}    : Nom d'utilisateur",
    "{POSTE}    : N° poste réseau",
    "{HEURE}    : Heure",
    "{ARTIC}    : Article",
    "{FAMIL}    : Code famille",
    "{CONSI}    : Commentaire/Consignes",
    "{CATEG}    : Catégorie Articles",
    "{CLIEN}    : Nom du client",
    "{DATER}    : Date de retour",
    "{COMPT}    : Compte Multi-Tickets",
    "{EMPLA}    : Emplacement/Convoyeur",
};

double valeur_parametre(int n) { return txt::val(CAIS_INI::lit_parametre(n)); }

// A list of fixed entries shows entry `i`, or nothing when `i` lies outside it.
void choisit(ui::ComboBox& c, double i) {
  // The range is tested on the double, before the cast, because converting a value too large for
  // an int is undefined. A stored 40 in a list of 16 entries therefore clears the choice.
  const double r = std::nearbyint(i);
  if (r >= 0 && r < c.list_count()) {
    c.set_list_index(static_cast<int>(r));
  } else {
    c.set_list_index(-1);
    c.set_text("");
  }
}

void remplit(ui::ComboBox& c, std::initializer_list<const char*> entrees) {
  // Clearing first keeps a second load from doubling the entries.
  c.clear();
  for (const char* e : entrees) c.add_item(e);
}

}  // namespace

// ---- Loading ----

void paradi100::remplit_listes() {
  // Dry-cleaning slip width and copies.
  Combo4.set_style(0);
  // Index 0 is only a starting choice: lit_pressing later puts the stored width and copies in as
  // text, which may differ from the entries listed.
  remplit(Combo4, {"50 mm", "80 mm"});
  Combo4.set_list_index(0);
  Combo5.set_style(0);
  remplit(Combo5, {"1", "2", "3"});
  Combo5.set_list_index(0);
  // The ticketing printer of this post: its own serial port or port 1 to 15.
  Combo6.set_style(2);
  Combo6.clear();
  // Entry order is the storage format: index 0 is the shared printer and index p is port p, so a
  // stored 4 selects port 4 and sauve_autres writes the index back unchanged. An entry inserted in
  // the middle would shift the ports already stored.
  Combo6.add_item("Même imprimante série que les tickets");
  for (int p = 1; p <= 15; ++p) Combo6.add_item("Imprimante série port " + std::to_string(p));
  etape([this] { choisit(Combo6, txt::val(CAISSE::lit_parametre_local(kFicheImprimanteBillets))); });
}

void paradi100::lit_zones() {
  const std::string imprime = txt::trim(CAIS_INI::lit_parametre(kParamImpressionCriteres));
  // Character i of the parameter belongs to option i: "10100" turns on options 1 and 3 and turns
  // off 2, 4 and 5.
  for (int i = 1; i <= 5; ++i) pose_etat_numerique(i, txt::val(txt::mid(imprime, i, 1)));
  etape([] { bbignote::ouvre_editions(); });
  for (int i = 1; i <= 5; ++i) {
    etape([this, i] {
      const std::string t = bbignote::lit_edition(i).texte;
      // The prefix "#I#" marks a record that has been filled in. Without it, record 3 shows
      // "Critère 3" both as label and as help text, and the next save stores what is shown.
      const bool pose = txt::left(t, 3) == "#I#";
      const std::string defaut = "Critère " + std::to_string(i);
      Text1[i - 1].set_text(pose ? regles::libelle_critere(t) : defaut);
      Text2[i - 1].set_text(pose ? regles::aide_critere(t) : defaut);
    });
  }
  etape([this] {
    const std::string t = bbignote::lit_edition(kFicheZonesListes).texte;
    Text77.set_text(txt::left(t, 3) == "#I#" ? txt::trim(txt::mid(t, 4)) : kZonesListesDefaut);
  });
  pose_etat(16, m_switchi::lit_switch(87) != 0);
  // pose_etat_numerique rounds the absolute value, so -1 counts as on just like 1.
  pose_etat_numerique(17, valeur_parametre(kParamLibelleZone));
  etape([this] {
    // When the file yields no lines, the first two boxes get default wording and the others stay
    // empty.
    const auto lignes = fic_libelles_garantie::lignes(fic_libelles_garantie::lit());
    for (int k = 0; k < fic_libelles_garantie::nombre_lignes; ++k)
      Text7[k].set_text(lignes ? (*lignes)[static_cast<size_t>(k)] : k == 0 ? "Ticket d'échange" : k == 1 ? "ou de garantie" : "");
  });
}

void paradi100::lit_modes() {
  etape([this] {
    const std::string cee = Module1::lit_reglage(kCleCee);
    // The default is only displayed here, but sauve_textes_export stores whatever the box holds. A
    // box emptied by the user is stored empty and shows the default again at the next load.
    Text4.set_text(cee.empty() ? kDefautCee : cee);
    const std::string hors = Module1::lit_reglage(kCleHorsCee);
    Text5.set_text(hors.empty() ? kDefautHorsCee : hors);
  });
  Combo111.set_style(2);
  remplit(Combo111, {"80 mm", "55-60 mm"});
  Combo2.set_style(0);
  remplit(Combo2, {"1", "2", "3"});
  Combo2.set_text(std::to_string(regles::billets_par_vente(valeur_parametre(kParamBillets))));
  for (const OptionSwitch& o : kSwitchsParadi100) pose_etat(o.image, m_switchi::lit_switch(o.numero) != 0);
  pose_etat_numerique(22, valeur_parametre(kParamEvenements));
  // The cut-off hour is picked, never typed: an hour past 11 would date the day's sales the day
  // before.
  Combo1.set_style(2);
  Combo1.clear();
  for (int h = 0; h <= 11; ++h) Combo1.add_item(txt::zeros(h, 2));
  const double heure = std::nearbyint(valeur_parametre(kParamHeureRupture));
  // Entries run from "00" to "11", so the hour is also the index. A stored 14 falls back to "00",
  // and the next save writes that "00".
  choisit(Combo1, heure < 0 || heure > 11 ? 0 : heure);
  Combo3.set_style(2);
  Combo3.clear();
  const std::string separateur = gesecra::separateur_decimal();
  for (int i = 0; i < 20; ++i)
    Combo3.add_item(regles::entree_famille(i, CAIS_INI::lit_parametre(kParamFamilles + i),
                                           valeur_parametre(kParamTaux + i), separateur));
  etape([this] {
    // Shown as family T while unset; stored only once the user picks a family.
    std::string famille = CAIS_INI::lit_parametre(kParamFamilleExonere);
    if (txt::left(famille, 3) != "#I#") famille = "#I#T";
    const std::string lettre = txt::mid(famille, 4, 1);
    // "#I#C" gives index 2. A character outside A to T gives -1, which leaves the list without a
    // choice and makes sauve_autres skip the parameter. The index is remembered so that saving can
    // tell a new choice from the one shown.
    famille_exoneree_lue_ = lettre.size() == 1 && lettre[0] >= 'A' && lettre[0] <= 'T' ? lettre[0] - 'A' : -1;
    choisit(Combo3, famille_exoneree_lue_);
  });
  const int largeur = m_switchi::lit_switch(kSwitchLargeurBillet);
  // Switch values 0 and 1 are the list indexes themselves. Another value shows no choice, so that
  // ecrit_commutateurs does not overwrite it.
  choisit(Combo111, largeur == 0 || largeur == 1 ? largeur : -1);
  // The amount starts at character 4; the three characters before it are not shown.
  Text9.set_text(regles::entier(txt::mid(CAIS_INI::lit_parametre(kParamLimite), 4)));
  for (int k = 0; k < 4; ++k) {
    const std::string nom = txt::trim(CAIS_INI::lit_parametre(kParamNomsDevis + k));
    // Only the first two names fall back to "Devis"; the last two may stay empty.
    Text8[k].set_text(nom.empty() && k < 2 ? "Devis" : nom);
  }
}

void paradi100::lit_pressing() {
  // One parameter holds three values by position: character 1 for option 24, character 3 for
  // option 25, and the highest slot from character 11 on. parametre_emplacement puts them together
  // again when saving.
  const std::string emplacement = CAIS_INI::lit_parametre(kParamEmplacement);
  pose_etat_numerique(24, txt::val(txt::mid(emplacement, 1, 1)));
  pose_etat_numerique(25, txt::val(txt::mid(emplacement, 3, 1)));
  Text10.set_text(regles::entier(txt::mid(emplacement, 11)));
  pose_etat_numerique(14, valeur_parametre(kParamClientAuDepot));
  etape([this] {
    enr_memo_long memo = bbignote::lit_edition(bbignote::fiche_modele_pressing);
    // An unmarked record is filled and written during loading, without waiting for "Fin".
    if (txt::left(memo.texte, 3) != "#I#") {
      // The layout the till's first run writes, with its width and one copy.
      memo.texte = bbignote::modele_depot_pressing();
      memo.nombre_2 = bbignote::largeur_modele_pressing;
      // Only the first character, the number of copies, is replaced. Padding to 16 beforehand
      // ensures that characters 2 to 16 exist and keep their places.
      memo.zone_fin = bbignote::exemplaires_modele_pressing + txt::mid(txt::pad_right(memo.zone_fin, 16), 2);
      bbignote::ecrit_edition(bbignote::fiche_modele_pressing, memo);
    }
    Text3.set_text(txt::trim(txt::mid(memo.texte, 4)));
    Combo4.set_text(std::to_string(memo.nombre_2) + " mm");
    Combo5.set_text(regles::entier(txt::left(memo.zone_fin, 1)));
  });
  Text6.set_text(txt::str(valeur_parametre(kParamDelaiRetour)));
  for (int k = 0; k < 3; ++k) {
    // The whole parameter is kept because the box shows only its first characters;
    // libelle_document needs the original to carry over what the user cannot see.
    documents_lus_[k] = CAIS_INI::lit_parametre(kParamDocuments + k);
    Text42[k].set_text(txt::trim(txt::left(documents_lus_[k], regles::longueur_libelle_document)));
  }
  List1.clear();
  for (const char* z : kZonesPressing) List1.add_item(z);
}

// ---- Saving ----

void paradi100::sauve_textes_export() {
  // The pairs hold addresses of the text boxes, so the controls are not copied. A failed write is
  // noted under its key and the loop goes on to the other text.
  for (auto [cle, texte] : {std::pair{kCleCee, &Text4}, std::pair{kCleHorsCee, &Text5}})
    if (!Module1::ecrit_reglage(cle, txt::trim(texte->text()))) note_echec(std::string("réglage « ") + cle + " »");
}

void paradi100::sauve_zones() {
  // Width and copies are not passed, so ecrit_memo rereads each record and replaces its text
  // alone.
  for (int i = 1; i <= 5; ++i) ecrit_memo(i, regles::texte_critere(Text1[i - 1].text(), Text2[i - 1].text()));
  ecrit_memo(kFicheZonesListes, regles::texte_zones_listes(Text77.text()));
  std::array<bool, 5> imprime{};
  for (int i = 1; i <= 5; ++i) imprime[static_cast<size_t>(i - 1)] = etat(i);
  ecrit_parametre(kParamImpressionCriteres, regles::impression_criteres(imprime));
}

void paradi100::sauve_montant() {
  // An amount that gives no value leaves the parameter as it was. enregistre_et_ferme has already
  // refused unreadable input, but sauve_donnees is public and can be called without that check.
  if (const auto m = regles::montant_limite(Text9.text())) ecrit_parametre(kParamLimite, *m);
}

void paradi100::ecrit_commutateurs() {
  for (const OptionSwitch& o : kSwitchsParadi100) lus_.ecrit_switch(o.numero, etat(o.image) ? 1 : 0);
  // No choice leaves the ticket width as stored.
  if (Combo111.list_index() >= 0) lus_.ecrit_switch(kSwitchLargeurBillet, Combo111.list_index());
  // One disk write follows all the switch changes, so a failure is reported once for the whole
  // set.
  if (!m_switchi::sauve_switchs()) note_echec("commutateurs « switch63.wdo »");
}

void paradi100::sauve_autres() {
  ecrit_parametre(kParamLibelleZone, etat(17) ? "1" : "0");
  ecrit_parametre(kParamDelaiRetour, regles::entier(Text6.text()));
  ecrit_parametre(kParamClientAuDepot, etat(14) ? "1" : "0");
  for (int k = 0; k < 3; ++k) {
    // Character 20 is the kitchen flag of the document: it stays as read.
    ecrit_parametre(kParamDocuments + k, regles::libelle_document(Text42[k].text(), documents_lus_[k]));
  }
  // Index -1 means no family is chosen, and an unchanged index is not written again. With C loaded
  // (2), choosing F (5) stores "#I#F".
  if (Combo3.list_index() >= 0 && Combo3.list_index() != famille_exoneree_lue_)
    ecrit_parametre(kParamFamilleExonere, "#I#" + std::string(1, static_cast<char>('A' + Combo3.list_index())));
  ecrit_parametre(kParamBillets, std::to_string(regles::billets_par_vente(txt::val(Combo2.text()))));
  // The text "07" is read as 7 and padded back to "07", the two-digit form of the list.
  ecrit_parametre(kParamHeureRupture, txt::zeros(std::lround(txt::val(Combo1.text())), 2));
  for (int k = 0; k < 4; ++k) ecrit_parametre(kParamNomsDevis + k, txt::trim(Text8[k].text()));
  // Without a choice the test stops before the write, so a port number outside the list survives
  // the save.
  if (Combo6.list_index() >= 0 &&
      !CAISSE::ecrit_parametre_local(kFicheImprimanteBillets, std::to_string(Combo6.list_index())))
    note_echec("paramètre n° 111 du poste « " + std::string(CAISSE::nom_fichier_local) + " »");
}

void paradi100::sauve_lignes_echange() {
  fic_libelles_garantie::Lignes lignes;
  for (int k = 0; k < fic_libelles_garantie::nombre_lignes; ++k) lignes[static_cast<size_t>(k)] = Text7[k].text();
  // Both files are written by one call, so a failure names the two of them without telling which
  // one refused.
  if (!fic_libelles_garantie::ecrit(fic_libelles_garantie::compose(lignes)))
    note_echec("lignes des tickets d'échange « LIBCADGAR1 » et « LIBCADGAR2 »");
}

void paradi100::sauve_evenements() {
  const bool actif = etat(22);
  ecrit_parametre(kParamEvenements, actif ? "1" : "0");
  // The key is created or removed at each save, even when the option did not change. An exception
  // is turned into a noted failure here; otherwise it would leave enregistre_et_ferme before the
  // dry-cleaning layout is saved, the failures are shown and the screen closes.
  try {
    if (actif) bouton_prog::cree_touche_fonction(kLigneEvenements);
    else bouton_prog::supprime_touche_fonction(kCodeEvenements);
  } catch (const std::exception& e) {
    note_echec(std::string("touche Evenements (") + e.what() + ")");
  }
}

// Also runs alone before the test print, so that the slip uses the layout on screen. A test
// therefore stores this page's layout and slot settings even if "Fin" is never pressed.
void paradi100::sauve_don_pressing() {
  // P1: the layout, its width and copies, in record 71 read again.
  const int32_t largeur = regles::largeur_ticket(Combo4.text());
  const std::string copies = std::to_string(regles::exemplaires(Combo5.text()));
  // The "#I#" prefix is essential: without it lit_pressing would take the record for an empty one
  // and replace the user's layout with the default. ecrit_memo puts the copies in front of
  // characters 2 to 16, so a single digit keeps that field at 16 characters.
  ecrit_memo(bbignote::fiche_modele_pressing, "#I#" + txt::trim(Text3.text()), &largeur, copies.c_str());
  // P2: the slot options and the highest slot.
  ecrit_parametre(kParamEmplacement, regles::parametre_emplacement(etat(24), etat(25), Text10.text()));
}
