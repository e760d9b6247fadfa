// The article card's screen: its control table, loading, keyboard and command bar.
#include "till/article_file/Form5.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/rec.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/setup/traducc.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/rentals/locamodu.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kLegendeForm5{"Arial", 9, true};
constexpr ui::FontDef kChampForm5{"Arial", 10, true};
constexpr ui::Style kTransparentForm5{.transparent = true};
constexpr ui::Style kCacheForm5{.visible = false};
constexpr ui::Style kValeurForm5{.back = 0xFFFFFF, .border_style = 1};
constexpr ui::Style kEteintForm5{.enabled = false};

// Right half: every page frame stands here.
constexpr int kGauchePageForm5 = 8160;
constexpr int kHautPageForm5 = 1410;
constexpr int kLargeurPageForm5 = 6960;
constexpr int kHauteurPageForm5 = 7350;
constexpr int kHautBarreForm5 = 8850;

// The position in this table is the unit's number. Combo5, Label21 and the help texts in
// kAidesUnitesForm5 all follow the same order, and the loops on the units page run to 18, so both
// tables must keep 18 entries in step. The text matters as well: the Combo5 handler compares it
// with "Ticket".
constexpr const char* kUnitesForm5[] = {"Unité",  "Kilo",     "Mètre",   "Ticket",    "Détail", "Choix",
                                        "Prépa",  "Dépôt",    "Dépôt M", "Comment",   "Location",
                                        "Vestiaire", "Litre", "Rembourse", "Abonnem.", "Heure", "Minute",
                                        "Prestat."};
constexpr const char* kNeutreForm5 = "Unité neutre sans fonction particulière";
constexpr const char* kAidesUnitesForm5[] = {
    kNeutreForm5,
    kNeutreForm5,
    kNeutreForm5,
    "Envoi un ticket sur l'imprimante préparation. Chaque article déclenche son propre ticket.",
    "Permet d'ajouter des lignes de détails (max: 3 x 20 caractères ) à chaque vente",
    "Saisie du détail (complèments) et envoir le ticket détaillé sur l'imprimante cuisine ou standard.",
    "Envoi un bon de préparation non détaillé sur l\"imprimante cuisine ou standard",
    "Imprime un billet/Ticket en mode dépôt. (Pressing, réparations,...)",
    "Imprime plusieurs billets pour les dépôts composés 'Ex:costumes)",
    "Identique à Ticket avec la possibilité d'ajouter un commentaire (Exemple un nom de client)",
    "Indique un article en location, déclenche l'historique des location et le planning",
    "Billet en mode Vestiaire avec impression de 2 tickets avec le même numéro",
    kNeutreForm5,
    "Remboursement de Jeux (Loto, PMU, Tickets à gratter,...) INFO ! Somme  convertie en négatif dans la caisse.",
    "Article Abonnement avec date d'échéance et inscription dans le registre des abonnements.",
    "Facturation à l'heure, utilisable avec le module horaire.",
    "Facturation à la minute, utilisable avec le module horaire.",
    "Imprime un billet de prestation, echeance, travail a faire, ...",
};

// The first three digits are the button's place, read back by montre_bouton and used as the case
// number in bouton: "023:115:Tarifs" is place 23. Places that are not listed, such as 2 or 5, stay
// hidden until montre_bouton is called for them.
constexpr const char* kBoutonsChargementForm5[] = {
    "000:087:Historic", "001:010:Spécific", "006:094:Unités",  "007:108:Fin",      "008:131:Créer",
    "009:127:Recherc.", "010:097:C.Barre",  "011:014:Liste",   "012:130:Etiquettes", "014:133:Effacer",
    "015:109:Dupliquer", "016:135:Infos",   "017:137:Photos",  "023:115:Tarifs",   "024:139:Détails",
    "025:140:Historic", "026:047:Aide",     "027:137:Photos",  "028:133:Effacer",  "029:124:Validser",
    "030:146:Params",   "031:012:Rapide",   "032:069:Rech.CB"};

constexpr const char* kChiffresForm5[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The command bar: two rows under the card, in this order.
constexpr int kBarreForm5[2][10] = {{16, 17, 19, 3, 24, 18, 23, 1, 6, 0}, {8, 10, 15, 14, 9, 11, 32, 31, 12, 7}};

// Gathers two things in one pass: the flat list of controls for apply, and for each frame the
// names and indexes of its children. The order of calls carries meaning. A call to `cadre` opens a
// frame, and whatever is added next belongs to it until the following `cadre`, so controls outside
// every frame have to be added first.
struct TableForm5 {
  std::vector<ControlDef> controles;
  std::vector<std::pair<const char*, std::vector<std::pair<std::string, int>>>> cadres;

  // A control of a frame starts hidden with it; the frame shows it (Form5::applique_cadres).
  void ajoute(ControlDef d) {
    // The list of frames is empty until the first call to `cadre`, which is how the fields of the
    // left half keep their own visibility and get no holder.
    if (!cadres.empty()) {
      d.style.visible = false;
      cadres.back().second.emplace_back(std::string(d.name), d.index);
    }
    controles.push_back(d);
  }
  void cadre(const char* nom, int gauche, int haut, int largeur, int hauteur, const char* legende) {
    ui::Style s = kCacheForm5;
    s.visible = std::string_view(nom) == "Frame1";  // the criteria show unless the card is a ticket
    // The frame goes straight into `controles`. Passed through `ajoute`, it would be recorded as a
    // child of the frame before it and would hide with that one.
    controles.push_back({nom, 0, Kind::frame, gauche, haut, largeur, hauteur, legende, kLegendeForm5, "", s});
    cadres.push_back({nom, {}});
  }
  void bouton(int i, int gauche, int haut) {
    // One button place is made of several controls. They are collected in a temporary list so that
    // each also passes through `ajoute` and joins the current frame. They start hidden even
    // outside a frame, until montre_bouton reveals the place.
    std::vector<ControlDef> t;
    bouton_prog::ajoute_place_bouton(t, i, gauche, haut);
    for (ControlDef& d : t) {
      d.style.visible = false;
      ajoute(d);
    }
  }
  // A caption and its box on one row.
  void champ(int i, const char* legende, int gauche, int haut, int largeur_legende, int largeur, bool saisi) {
    // Caption and box share index i, so the Label2 entries added on their own elsewhere in the
    // table must avoid the indexes passed here. With a left edge of 180 and a caption 2100 wide,
    // the box starts at 180 + 2100 + 60 = 2340, the column where the combo boxes of the left half
    // begin.
    ajoute({"Label2", i, Kind::label, gauche, haut, largeur_legende, 375, legende, kLegendeForm5, "", kTransparentForm5});
    ui::Style s = kValeurForm5;
    s.enabled = saisi;
    ajoute({"Text1", i, Kind::text_box, gauche + largeur_legende + 60, haut, largeur, 375, "", kChampForm5, "", s});
  }
};

TableForm5 construit_table_form5() {
  TableForm5 t;
  // Left half: the record's main fields, outside every frame.
  t.ajoute({"Label1", 0, Kind::label, 180, 120, 3600, 480, "Fiche Article", {"Arial", 14, true}, "", kTransparentForm5});
  t.ajoute({"ttart", 0, Kind::image, 3900, 60, 600, 600, "", {}, "", {.stretch = true}});
  t.ajoute({"Image3", 0, Kind::image, 4620, 60, 600, 600, "", {}, "", {.stretch = true}});
  t.ajoute({"Label2", 40, Kind::label, 5340, 165, 1100, 375, "Réf.ou Code barre", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Text2", 0, Kind::text_box, 6480, 120, 1560, 420, "", kChampForm5, "", kValeurForm5});
  t.ajoute({"bt_aide", 0, Kind::image, 14700, 120, 480, 480, "", {}, "", {.visible = false, .stretch = true}});
  t.champ(0, "Référence", 180, 780, 2100, 2880, false);
  t.ajoute({"bt_corrig", 0, Kind::button, 5280, 780, 420, 375, "", kLegendeForm5});
  t.ajoute({"Label2", 41, Kind::label, 5820, 780, 600, 375, "Code", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Label7", 0, Kind::label, 6480, 780, 1560, 375, "", kChampForm5, "", kValeurForm5});
  t.champ(1, "Désignation", 180, 1260, 2100, 5700, true);
  t.champ(3, "Prix de vente TTC", 180, 1740, 2100, 1500, true);
  t.champ(18, "Prix H.T.", 3900, 1740, 1200, 1500, false);
  t.champ(16, "Taux", 180, 2220, 2100, 1500, false);
  t.champ(13, "Tva", 3900, 2220, 1200, 1500, false);
  // The caption is left empty because Label46, placed on the same spot by the next line, carries
  // the text for this box.
  t.champ(2, "", 180, 2700, 2100, 1500, false);
  t.ajoute({"Label46", 0, Kind::label, 180, 2700, 2100, 375, "Prix d'achat H.T.", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Label2", 42, Kind::label, 3900, 2700, 1200, 375, "Coefficient", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Text3", 0, Kind::text_box, 5160, 2700, 1500, 375, "", kChampForm5, "", kValeurForm5});
  t.ajoute({"Image15", 0, Kind::image, 6720, 2700, 375, 375, "", {}, "", {.stretch = true}});
  t.ajoute({"Image16", 0, Kind::image, 7200, 2700, 375, 375, "", {}, "", {.stretch = true}});
  t.ajoute({"Label2", 43, Kind::label, 180, 3180, 2100, 375, "Famille", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Combo1", 0, Kind::combo_box, 2340, 3180, 3360, 375, "", kChampForm5});
  t.ajoute({"Label2", 44, Kind::label, 180, 3660, 2100, 375, "Catégorie", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Combo3", 0, Kind::combo_box, 2340, 3660, 3360, 375, "", kChampForm5});
  t.ajoute({"apcateg", 0, Kind::button, 5760, 3660, 420, 375, "...", kLegendeForm5});
  t.ajoute({"Label2", 45, Kind::label, 180, 4140, 2100, 375, "Fournisseur", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Combo2", 0, Kind::combo_box, 2340, 4140, 5700, 375, "", kChampForm5});
  t.ajoute({"Label2", 46, Kind::label, 180, 4620, 2100, 375, "Unité", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Combo5", 0, Kind::combo_box, 2340, 4620, 1800, 375, "", kChampForm5});
  t.champ(11, "Points fidélité", 4260, 4620, 1800, 1080, true);
  t.ajoute({"Label2", 47, Kind::label, 180, 5100, 2100, 375, "Stock", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Combo4", 0, Kind::combo_box, 2340, 5100, 5700, 375, "", kChampForm5});
  t.ajoute({"Label2", 48, Kind::label, 180, 5580, 2100, 375, "Couleur touche", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"bt_coul", 0, Kind::image, 2340, 5580, 420, 375, "", {}, "", {.stretch = true}});
  t.ajoute({"Label16", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheForm5});
  // Zero-sized and hidden, this label serves as storage: load puts the first character of
  // parameter 1989 in it.
  t.ajoute({"Label2", 73, Kind::label, 0, 0, 0, 0, "0", {}, "", kCacheForm5});
  t.ajoute({"Label12", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheForm5});
  t.ajoute({"Label20", 0, Kind::label, 2880, 5580, 5160, 420,
            "Entrez les différentes informations qui seront imprimées sur le bon de préparation. (Max 30 "
            "caractères par ligne)",
            {"Arial", 7, false}, "", {.visible = false, .transparent = true, .word_wrap = true}});
  t.ajoute({"Label8", 0, Kind::label, 15180, 1410, 150, 375, "'", kLegendeForm5, "", kTransparentForm5});
  // Slots are 1110 apart in both directions, and the slot does not follow from the button number.
  // kBarreForm5[1][2], button 15, stands at left 180 + 2 * 1110 = 2400 and top 8850 + 1110 = 9960.
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 10; ++j) t.bouton(kBarreForm5[k][j], 180 + j * 1110, kHautBarreForm5 + k * 1110);

  // The preparation-note criteria, and the ticket that replaces them on a ticketing card.
  t.cadre("Frame1", 180, 6060, 7860, 2700, "Critères");
  // Criterion i uses Label2[20 + i], bt_critere[i] and Text1[23 + i]. Criterion 1 is thus
  // Label2[21] with Text1[24], and criterion 5 is Label2[25] with Text1[28]. load and the Text5
  // handler rely on the same offsets.
  for (int i = 1; i <= 5; ++i) {
    const int haut = 6360 + (i - 1) * 460;
    t.ajoute({"Label2", 20 + i, Kind::label, 300, haut, 2040, 375, "", kLegendeForm5, "", kTransparentForm5});
    t.ajoute({"bt_critere", i, Kind::button, 2400, haut, 375, 375, "?", kLegendeForm5});
    t.ajoute({"Text1", 23 + i, Kind::text_box, 2880, haut, 5040, 375, "", kChampForm5, "", kValeurForm5});
  }
  // Takes exactly the rectangle of Frame1, so only one of the two may be visible at a time.
  t.cadre("Frame_billet", 180, 6060, 7860, 2700, "Billetterie");
  t.ajoute({"ticket", 0, Kind::image, 300, 6300, 3900, 2340, "", {}, "", {.stretch = true}});
  for (int i = 0; i < 4; ++i)
    t.ajoute({"Text5", i, Kind::text_box, 420, 6420 + i * 480, 3630, 315, "", {"Arial", 12, false}, "", kValeurForm5});
  t.bouton(5, 5400, 6600);

  // Page 1: article information, or the quick help of a service card.
  const int g0 = kGauchePageForm5 + 180;
  // Top of row r on a page, with a pitch of 440: rang(0) is 1410 + 300 = 1710 and rang(5) is 3910.
  auto rang = [](int r) { return kHautPageForm5 + 300 + r * 440; };
  t.cadre("Frame_stock", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5, "Informations Articles");
  // Indexed by control number, not by row. The null entries stand for options 1, 2, 4 and 5, whose
  // captions are given further down, so the loop below must keep to 0, 3 and 6.
  const char* options[] = {" Implique une saisie de valeur a la vente (Kg, Mètres)", nullptr, nullptr,
                           " Interdire les remises automatiques sur cette fiche", nullptr, nullptr,
                           " Alerte : Confirmation à la vente de cet article"};
  for (int i : {0, 3, 6}) {
    const int r = i / 3;
    t.ajoute({"oui", i, Kind::image, g0, rang(r), 360, 300, "", {}, "", {.stretch = true}});
    t.ajoute({"Label3", i, Kind::label, g0 + 420, rang(r), 6240, 375, options[i], kLegendeForm5, "", kTransparentForm5});
    // This box never shows, since applique_cadres hides it even on a visible page. The `oui`
    // picture and the caption of the same index are what the user sees.
    t.ajoute({"Check1", i, Kind::check_box, 0, 0, 0, 0, "", {}, "", kCacheForm5});
  }
  t.ajoute({"Label2", 29, Kind::label, g0, rang(3), 1500, 375, "Bon d'achat", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"oui", 1, Kind::image, g0 + 1560, rang(3), 360, 300, "", {}, "", {.stretch = true}});
  t.ajoute({"Label3", 1, Kind::label, g0 + 1980, rang(3), 1260, 375, " en Montant", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"oui", 2, Kind::image, g0 + 3300, rang(3), 360, 300, "", {}, "", {.stretch = true}});
  t.ajoute({"Label3", 2, Kind::label, g0 + 3720, rang(3), 1680, 375, " en Pourcentage", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Text1", 29, Kind::text_box, g0 + 5460, rang(3), 1200, 375, "", kChampForm5, "", kValeurForm5});
  t.ajoute({"Option2", 0, Kind::option_button, 0, 0, 0, 0, "", {}, "", kCacheForm5});
  t.ajoute({"Option2", 1, Kind::option_button, 0, 0, 0, 0, "", {}, "", kCacheForm5});
  t.ajoute({"Label2", 49, Kind::label, g0, rang(4), 1500, 375, "Autres codes", kLegendeForm5, "", kTransparentForm5});
  for (int i = 0; i < 3; ++i)
    t.ajoute({"Label6", i, Kind::label, g0 + 1560 + i * 1720, rang(4), 1660, 375, "", kChampForm5, "", kValeurForm5});
  t.champ(33, "Redevance %", g0, rang(5), 1500, 1200, true);
  t.champ(34, "Redevance", g0 + 3000, rang(5), 1500, 1200, true);
  t.ajoute({"Label2", 62, Kind::label, g0, rang(6), 1500, 375, "Réf. liée", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Label61", 0, Kind::label, g0 + 1560, rang(6), 1700, 375, "", kChampForm5, "", kValeurForm5});
  t.ajoute({"Label35", 0, Kind::label, g0 + 3320, rang(6), 3340, 375, "", kChampForm5, "", kTransparentForm5});
  t.ajoute({"Combo6", 0, Kind::combo_box, g0, rang(7), 5160, 375, "", kChampForm5});
  t.ajoute({"Text4", 0, Kind::text_box, g0 + 5460, rang(7), 1200, 375, "", kChampForm5, "", kValeurForm5});
  t.ajoute({"oui", 4, Kind::image, g0, rang(8), 360, 300, "", {}, "", {.stretch = true}});
  t.ajoute({"Label3", 4, Kind::label, g0 + 420, rang(8), 2400, 375, " Format Standard", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"oui", 5, Kind::image, g0 + 3000, rang(8), 360, 300, "", {}, "", {.stretch = true}});
  t.ajoute({"Label3", 5, Kind::label, g0 + 3420, rang(8), 2400, 375, "Format Programmable ", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Label2", 50, Kind::label, g0, rang(9), 1500, 375, "Couleur touche", kLegendeForm5, "", kTransparentForm5});
  for (int i = 0; i < 10; ++i)
    t.ajoute({"Label17", i, Kind::label, g0 + 1560 + i * 480, rang(9), 420, 375, kChiffresForm5[i],
              kLegendeForm5, "", {.alignment = ui::vbCenter, .border_style = 1}});

  t.cadre("Frame_prest", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5, "Aide rapide");
  t.ajoute({"Image1", 0, Kind::image, g0, rang(0), 720, 720, "", {}, "", {.stretch = true}});
  t.ajoute({"Label3", 7, Kind::label, g0 + 900, rang(0), 5700, 1500,
            "Une fiche prestation n'a pas de stock : elle se vend comme un article.", kLegendeForm5, "",
            {.transparent = true, .word_wrap = true}});
  t.bouton(26, g0, rang(4));

  // Page 2: the photo.
  t.cadre("frame_photo", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5, "Photographie");
  // Placed from its centre, so a change to the size constants in Form5 keeps the photo centred on
  // the same point.
  t.ajoute({"photo1", 0, Kind::image, kGauchePageForm5 + Form5::centre_photo_x - Form5::largeur_photo / 2,
            kHautPageForm5 + Form5::centre_photo_y - Form5::hauteur_photo / 2, Form5::largeur_photo,
            Form5::hauteur_photo, "", {}, "", {.border_style = 1}});
  t.ajoute({"lab_photo", 0, Kind::label, kGauchePageForm5 + 2400, kHautPageForm5 + 3150, 2100, 375, "Pas de Photo",
            kLegendeForm5, "", {.alignment = ui::vbCenter, .transparent = true}});
  t.ajoute({"photoprov", 0, Kind::image, 0, 0, 0, 0, "", {}, "", kCacheForm5});
  t.bouton(27, g0, 7620);
  t.bouton(28, g0 + 1200, 7620);

  // Page 3: stock figures, or the rental page of a rental article.
  t.cadre("Frame_ventes", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5, "Gestion des Stocks");
  t.ajoute({"Label40", 0, Kind::label, g0, rang(0), 6600, 375, "", kLegendeForm5, "", kTransparentForm5});
  const std::pair<int, const char*> stocks[] = {
      {4, "Stock"},          {5, "Entrées"},         {6, "Sorties"},           {7, "Date dernière entrée"},
      {8, "Date dernière sortie"}, {9, "Quantité inventaire"}, {10, "Date inventaire"}, {14, "Stock minimum"},
      {15, "A commander"},   {30, "Colisage"},       {31, "Colis à commander"}, {32, "Prix unitaire"}};
  // Row 0 holds Label40, so the twelve figures take rows 1 to 12. The last one starts at 1710 + 12
  // * 440 = 6990 and ends at 7365, just above the buttons at 7620: there is no room for a
  // thirteenth.
  int r = 1;
  for (const auto& [i, legende] : stocks) {
    // Minimum stock, pack size and unit price can be typed. The other figures are for display, and
    // their boxes are disabled.
    const bool saisi = i == 14 || i == 30 || i == 32;
    t.champ(i, legende, g0, rang(r++), 2700, 1800, saisi);
  }
  t.bouton(20, g0, 7620);
  t.bouton(21, g0 + 1200, 7620);
  t.bouton(22, g0 + 2400, 7620);

  t.cadre("Frame_location", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5, "Article en Location");
  t.ajoute({"Label2", 80, Kind::label, g0, rang(0), 2700, 375, "Statut actuel", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Image18", 0, Kind::image, g0 + 2760, rang(0), 375, 375, "", {}, "", {.stretch = true}});
  t.ajoute({"Label37", 0, Kind::label, g0 + 3240, rang(0), 3360, 375, "", kChampForm5, "", kValeurForm5});
  const std::pair<int, const char*> locations[] = {
      {55, " Nb de locations deja validées"}, {64, " Nb de réservations non concrétisées"},
      {67, " Réservations futures enregistrées"}, {57, " Chiffre d'affaire déja réalisé"},
      {56, " Date de Sortie"}, {59, " Rentrée prévue"}, {61, " Client"}, {63, " Client"},
      {68, " Prochaine réservation le"}};
  // The bound is the length of `locations` and must follow it. Captions take Label2[81] to
  // Label2[89] in order, while values keep the index given in the pair: k = 4 puts the caption in
  // Label2[85] and the exit date in Label2[56].
  for (int k = 0; k < 9; ++k) {
    const auto& [i, legende] = locations[k];
    t.ajoute({"Label2", 81 + k, Kind::label, g0, rang(k + 1), 3300, 375, legende, kLegendeForm5, "", kTransparentForm5});
    t.ajoute({"Label2", i, Kind::label, g0 + 3360, rang(k + 1), 3240, 375, "", kChampForm5, "", kValeurForm5});
  }
  t.bouton(2, g0, 7620);
  t.bouton(4, g0 + 1200, 7620);
  t.bouton(25, g0 + 2400, 7620);

  // Page 5: invoice lines and the personal memo.
  t.cadre("frame_detail", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5, "Détail de l'article");
  for (int i = 19; i <= 23; ++i)
    t.ajoute({"Text1", i, Kind::text_box, g0, rang(i - 19), 6600, 375, "", kChampForm5, "", kValeurForm5});
  t.ajoute({"textmm", 0, Kind::text_box, g0, rang(5), 6600, 4200, "", {"Arial", 10, false}, "",
            {.back = 0xFFFFFF, .border_style = 1, .multi_line = true, .scroll_bars = 2}});

  // Pages 6 to 8.
  t.cadre("Frame_decompo", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5, "Multi-Stock Décomposé");
  t.ajoute({"g5", 0, Kind::grid, g0, rang(0), 6600, 6600, "", {"Arial", 9, false}});
  t.cadre("Frame_tarifs", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5,
          "Tarif en fonction des quantité et des multi-tarifs");
  t.ajoute({"g0", 0, Kind::grid, g0, rang(0), 6600, 3150, "", {"Arial", 9, false}});
  t.ajoute({"g9", 0, Kind::grid, g0, rang(8), 6600, 3150, "", {"Arial", 9, false}});
  t.cadre("Frame_specific", kGauchePageForm5, kHautPageForm5, kLargeurPageForm5, kHauteurPageForm5, "Données Spécifiques");
  // Added as an ordinary child and not through `cadre`, so Frame_specific remains the current
  // frame and button 13 below still belongs to it.
  t.ajoute({"Frame2", 0, Kind::frame, g0, rang(0), 6600, 3000, "Complément Mode resto", kLegendeForm5});
  t.bouton(13, g0 + 5100, rang(0) + 600);

  // The units page, laid over the whole card by "Unités".
  t.cadre("Frame_unite", 0, 0, 15360, kHautBarreForm5 + 2200, "Unités spécifiques");
  for (int i = 0; i < 18; ++i) {
    const int haut = 420 + i * 440;
    t.ajoute({"Label21", i, Kind::label, 300, haut, 1500, 375, "", kLegendeForm5, "", kValeurForm5});
    t.ajoute({"Label22", i, Kind::label, 1920, haut, 11200, 375, kAidesUnitesForm5[i], {"Arial", 8, false}, "",
              kTransparentForm5});
  }
  t.bouton(29, 13500, 600);
  t.bouton(30, 13500, 1800);
  t.ajoute({"Label2", 51, Kind::label, 13200, 3120, 1800, 375, " Unité sélectionnée ", kLegendeForm5, "", kTransparentForm5});
  t.ajoute({"Text6", 0, Kind::text_box, 13200, 3540, 1800, 375, "", kChampForm5, "", kValeurForm5});
  return t;
}

const TableForm5& table_form5() {
  static const TableForm5 t = construit_table_form5();
  return t;
}

}  // namespace

Form5::Form5() : Form("Form5") {
  move(0, 0, 15360, 11070);
  set_key_preview(true);
  // Has to come before the loop below, which looks controls up by name and index to attach each
  // one to its frame.
  apply(table_form5().controles);
  for (const Cadre& c : cadres())
    for (const auto& [nom, i] : c.enfants) control(nom, i).set_holder(&control(c.nom));

  // Both parts of a button lead to bouton(i), which Escape and F2 also call, so the switch there
  // is the one place to change what a button does.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  bt_corrig.on_click = [this] { corrige_reference(); };
  bt_aide.on_click = [] { CAISSE::ouvre_aide_en_ligne("00001"); };
  Image1.on_click = [] { CAISSE::ouvre_aide_en_ligne("00001"); };
  apcateg.on_click = [this] {
    // The card is saved before the other screen opens, and a refused save cancels the visit. On
    // return the categories are read again before the card is redrawn, because that screen may
    // have changed them.
    if (!enregistre_fiche()) return;
    g.mode_appel = 0;
    CAISSE::montre_ecran_enregistre("ficateg");
    lit_categories();
    affiche_fiche();
  };
  // This lone apostrophe at the right edge is a way into tab 4, which no case of bouton selects.
  Label8.on_click = [this] { select_onglet(4); };
  ttart.on_click = [this] {
    // Proposes the opposite of the current type, and the answer comes back in the same variable.
    // Anything other than 0 or 1 leaves the card as it is.
    g.valeur_travail = g.type_fiche != 0 ? 0 : 1;
    CAISSE::montre_ecran_enregistre("change_typ");
    const int reponse = static_cast<int>(g.valeur_travail);
    if (reponse != 0 && reponse != 1) return;
    g.type_fiche = static_cast<int16_t>(reponse);
    sel_article(reponse);
    select_onglet(1);
  };
  // A tick picture answers as its caption does.
  oui.on_click = [this](int i) { clique_option(i); };
  Combo1.on_click = [this] { analyse_taxes(); };
  Combo4.on_click = [this] { test_multi_stk(); };
  g5.on_dbl_click = [this] { modifie_detail(); };
  g0.on_dbl_click = [this] { modifie_tarif_quantite(); };
  g9.on_dbl_click = [this] { modifie_multi_tarif(); };
  Combo5.on_click = [this] { Label20.set_visible(txt::trim(Combo5.text()) == "Ticket"); };
  // Entry 2 takes the price from the linked card, so there is no amount to type. applique_cadres
  // repeats this test and must agree with it, or the box would come back on the next page change.
  Combo6.on_click = [this] { Text4.set_visible(Combo6.list_index() != 2); };
  Text1.on_lost_focus = [this](int i) { quitte_texte(i); };
  Text2.on_got_focus = [this] { Text2.set_back_colour(blanc); };
  Text2.on_key_press = [this](int& k) {
    if (k != 13) return;
    k = 0;
    // Emptied before the search so that characters already gathered by form_key_press do not end
    // up in front of the next code.
    tampon_.clear();
    appel_fiche_barre();
  };
  Text3.on_key_press = [](int& k) {
    // The percent sign is swallowed, which keeps the coefficient a plain number. Leaving the box
    // then rewrites it in the standard number form.
    if (k == '%') k = 0;
  };
  Text3.on_lost_focus = [this] { Text3.set_text(money::text(txt::valeur_saisie(Text3.text()), 3)); };
  Text5.on_change = [this](int i) {
    if (i >= 0 && i <= 3) Text1[24 + i].set_text(Text5[i].text());
  };
  branche_commandes();
}

const std::vector<Form5::Cadre>& Form5::cadres() {
  // Copies the frame lists once into the class's own type, because TableForm5 is local to this
  // source and cannot appear in the class.
  static const std::vector<Cadre> c = [] {
    std::vector<Cadre> v;
    for (const auto& [nom, enfants] : table_form5().cadres) v.push_back({nom, enfants});
    return v;
  }();
  return c;
}

// A frame's controls show with it; a button place of a frame shows only once its row was shown.
void Form5::applique_cadres() {
  for (const Cadre& c : cadres()) {
    // The frame's own visibility is the input here. A page change has to set the frames first and
    // call this afterwards, otherwise the children keep the state of the page before. Controls
    // outside the frames, the command bar among them, are not touched.
    const bool visible = control(c.nom).visible();
    for (const auto& [nom, i] : c.enfants) {
      const bool bouton = nom == "bt_prog" || nom == "im_prog" || nom == "li_prog";
      bool montre = visible && (!bouton || boutons_montres_.count(i) != 0);
      // These controls hold state and must stay hidden even when their frame shows, so this line
      // overrides the general rule above it.
      if (nom == "Check1" || nom == "Option2" || nom == "photoprov") montre = false;
      // A photo1 no wider than 30 counts as having no photo, and the "Pas de Photo" label then
      // takes its place.
      if (nom == "lab_photo") montre = visible && photo1.width() <= 30;
      if (nom == "Text4") montre = visible && Combo6.list_index() != 2;
      control(nom, i).set_visible(montre);
    }
  }
}

void Form5::montre_bouton(const std::string& ligne) {
  // "013:132:Détail" gives place 13. Recording it in boutons_montres_ is essential for a button
  // inside a frame: shown by affiche_bouton_prog alone, it would disappear at the next
  // applique_cadres.
  const int i = static_cast<int>(txt::val(txt::left(ligne, 3)));
  bouton_prog::affiche_bouton_prog(*this, ligne);
  boutons_montres_.insert(i);
}

void Form5::cache_bouton(int i) {
  // Expects the same three-digit form that starts the button lines, so place 7 is passed as "007".
  bouton_prog::cache_bouton_prog(*this, txt::zeros(i, 3));
  boutons_montres_.erase(i);
}

void Form5::load() {
  // Reset at each load and not just at construction, so that loading the same object again does
  // not inherit the page, the typed characters or the shown buttons of the previous use.
  page_ = 0;
  tampon_.clear();
  location_ = false;
  boutons_montres_.clear();
  reference_modifiee_ = false;
  prix_achat_modifie_ = false;
  // Hides all 33 places, 0 to 32, before the startup list shows its share. A button numbered above
  // 32 would need this bound raised.
  for (int i = 0; i <= 32; ++i) etape([&] { cache_bouton(i); });
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  set_caption(traducc::traduit(72, "Fichier Articles/Prestations"));
  etape([&] {
    icc& r = ressources();
    bt_aide.set_picture(r.aide.picture());
    bt_aide.set_visible(g.indice_edition == 0);
    Image1.set_picture(r.p11[188].picture());
    Image15.set_picture(r.p11[212].picture());
    Image16.set_picture(r.p11[213].picture());
    bt_corrig.set_picture(r.p11[30].picture());
  });
  etape([&] {
    // The starting value is written only when the "#I#" mark is missing, so a setting already
    // stored is kept.
    if (!txt::starts_with(CAIS_INI::lit_parametre(67), "#I#")) CAIS_INI::ecrit_parametre(67, "#I#00:01");
  });
  etape([&] { Label2[73].set_caption(txt::left(CAIS_INI::lit_parametre(1989), 1)); });
  etape([&] {
    bbignote::ouvre_editions();
    for (int i = 1; i <= 5; ++i) {
      // Records 1 to 5 describe the five criteria. One that lacks the "#I#" mark leaves the
      // caption as built, empty, and gives a numbered tooltip such as "Critère N° 3".
      const enr_memo_long m = bbignote::lit_edition(i);
      if (txt::starts_with(m.texte, "#I#")) {
        // Positions count from 1: the caption is characters 21 to 40 of the text and the tooltip
        // characters 100 to 349.
        Label2[20 + i].set_caption(" " + txt::trim(txt::mid(m.texte, 21, 20)));
        bt_critere[i].set_tooltip(txt::trim(txt::mid(m.texte, 100, 250)));
      } else {
        bt_critere[i].set_tooltip("Critère N° " + std::to_string(i));
      }
    }
  });
  remplit_listes();
  for (const char* ligne : kBoutonsChargementForm5) etape([&] { montre_bouton(ligne); });
  for (int i = 0; i < 18; ++i) Label21[i].set_caption(kUnitesForm5[i]);
  etape([&] {
    g0.set_cols(3);
    g0.set_col_width(0, 2000);
    g0.set_col_width(1, 2000);
    // The last column takes what the first two leave, less a margin of 300: on a grid 6600 wide
    // that is 2300.
    g0.set_col_width(2, g0.width() - 4300);
    for (int c = 0; c < 3; ++c) g0.set_col_alignment(c, ui::flexAlignCenterCenter);
    g5.set_cols(7);
    const int largeurs[] = {1170, 1170, 1170, 600, 600, 800, 800};
    for (int c = 0; c < 7; ++c) {
      g5.set_col_width(c, largeurs[c]);
      g5.set_col_alignment(c, c < 3 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
    }
    libelle_detail();
  });
  etape([&] {
    Label40.set_caption(m_switchi::lit_switch(164) == 0 ? "Cumuls depuis le dernier inventaire"
                                                         : "Cumule depuis le début d'activité");
  });
  // Sets g.nb_articles and g.no_article, on which the step back below and affiche_fiche depend, so
  // it has to run before them.
  premiere_fiche();
  etape([&] {
    Frame2.set_visible(true);
    montre_bouton("013:132:Détail");
  });
  lit_categories();
  // Article n is record n + 1, because record 1 is the header. The walk stops at article 1
  // whatever its family code, so it can never reach the header or a negative number.
  etape([&] {
    // Composed articles are not shown on the card: step back to the nearest one that is not.
    recfile::File& articles = gesart::fichier_articles();
    while (g.no_article > 1 && enr_article::read(articles, g.no_article + 1).code_famille == "XX") --g.no_article;
  });
  etape([&] {
    g9.set_cols(6);
    g9.set_col_width(0, 2000);
    g9.set_col_width(1, g9.width() - 4280);
    g9.set_col_width(2, 2000);
    g9.set_col_alignment(0, ui::flexAlignLeftCenter);
    g9.set_col_alignment(1, ui::flexAlignLeftCenter);
    g9.set_col_alignment(2, ui::flexAlignRightCenter);
    // Columns 3 to 5 get no width: they are part of each row without being seen, so code that
    // fills or reads this grid still has to count six columns.
    for (int c = 3; c < 6; ++c) g9.set_col_width(c, 0);
  });
  affiche_fiche();
  // An empty article file shows an empty card: its frames still show only what they hold.
  if (page_ == 0) applique_cadres();
  // Placed last so that it also reaches the criteria tooltips set earlier in this method.
  etape([&] {
    if (g.numero_langue != 0) gesecra::efface_infobulles(*this);
  });
}

void Form5::remplit_listes() {
  Combo6.clear();
  // The order of the three entries is a code: list index 2 is what hides Text4, here and in
  // applique_cadres. An entry inserted in front would shift that meaning.
  Combo6.add_item("Valeur fixe en devise" + std::string(52, ' ') + g.devise_libelle);
  Combo6.add_item("% sur le prix de vente" + std::string(50, ' ') + "%");
  Combo6.add_item("Prix de vente indiqué sur la fiche liée");
  Combo4.clear();
  for (const char* m : {"0 - Gestion de stock Standard", "1 - Pas de gestion de Stocks sur cet article",
                        "2 - Gestion Multi-Stocks"})
    Combo4.add_item(m);
  Combo5.clear();
  for (const char* u : kUnitesForm5) Combo5.add_item(u);
  etape([&] {
    Combo2.clear();
    // The blank first entry lets an article have no supplier. It has the same 40 characters as the
    // padded names that follow.
    Combo2.add_item(std::string(40, ' '));
    // Leaves only the lambda: without a supplier file, Combo2 keeps its blank entry and Combo1 is
    // still filled below.
    if (!GES_CLI::ouvre_fournisseurs()) return;
    recfile::File& fournisseurs = GES_CLI::fichier_fournisseurs();
    const int32_t n = enr_fiche::read(fournisseurs, 1).nb_fiches;
    // Bounded by the header's count and by the real size of the file, so a count that is too high
    // does not read past the end. With a count of 10 and 8 records, the loop stops after i = 7,
    // which is record 8.
    for (int32_t i = 1; i <= n && i + 1 <= fournisseurs.count(); ++i) {
      const std::string nom = enr_fiche::read(fournisseurs, i + 1).nom;
      // Entries marked "(NUL)" are skipped, so a position in this list cannot be used as a
      // supplier number.
      if (!txt::starts_with(nom, "(NUL)")) Combo2.add_item(txt::pad_right(nom, 40));
    }
  });
  Combo1.clear();
  // Index i is letter 'A' + i and parameter 100 + i, ending at "T" with parameter 119. The index
  // is the family number, so the order must not change.
  for (int i = 0; i < 20; ++i)
    Combo1.add_item(std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i)));
}

// The article saved last on this post, else the last article.
void Form5::premiere_fiche() {
  // Set to 0 first, so that a header read that does not complete leaves no stale count behind.
  g.nb_articles = 0;
  etape([&] { g.nb_articles = enr_article::read(gesart::fichier_articles(), 1).nb_fiches; });
  g.no_article = g.nb_articles;
  if (m_switchi::lit_switch(165) != 0) return;
  const std::string memoire = CAISSE::lit_parametre_local(257);
  if (!txt::starts_with(memoire, "#F#")) return;
  // "#F#25" gives 25. The number is accepted only above 1 and up to the current count, since
  // articles may have been removed since it was stored. Otherwise the last article, chosen above,
  // stays.
  const double n = txt::val(txt::mid(memoire, 4));
  if (n > 1 && n <= g.nb_articles) g.no_article = static_cast<int32_t>(n);
}

void Form5::form_key_down(int& key_code, int shift) {
  (void)shift;
  if (key_code == ui::vbKeyEscape) {
    key_code = 0;
    bouton(7);
  } else if (key_code == ui::vbKeyF1 + 1) {
    // vbKeyF1 + 1 is F2, which does the same as the search button, place 8.
    key_code = 0;
    bouton(8);
  }
}

void Form5::form_key_press(int& key_ascii) {
  if (key_ascii == 13) {
    // Enter turns the gathered characters into a search wherever the focus is, so a code can be
    // entered without first clicking in Text2. Only Enter is consumed here: other characters are
    // copied to the buffer and left in key_ascii for the focused control.
    key_ascii = 0;
    Text2.set_text(tampon_);
    tampon_.clear();
    appel_fiche_barre();
  } else if (key_ascii >= 32) {
    std::string c;
    // The buffer holds UTF-8 while the key arrives as a character code: 233, an "é", becomes two
    // bytes.
    txt::append_utf8(c, static_cast<char32_t>(key_ascii));
    tampon_ += c;
  }
}

void Form5::bouton(int i) {
  // The case numbers are the button places of the table. Cases 0, 2 and 4, which leave for another
  // screen, first save the card, stop if that is refused, and redraw it on return because the
  // article may have changed in the meantime.
  switch (i) {
    case 0:
      if (!enregistre_fiche()) break;
      CAISSE::montre_ecran_enregistre("histoart");
      affiche_fiche();
      break;
    case 1: select_onglet(8); break;
    case 2:
      if (!enregistre_fiche()) break;
      g.texte_travail = "#NOFFF";
      CAISSE::montre_ecran_enregistre("recacon");
      affiche_fiche();
      break;
    case 3: select_onglet(3); break;
    case 4: {
      // For a rental article this field serves as the number of the current rental, not as a
      // quantity: 42 opens rental 42, and a value below 1 means nothing is out. It is read before
      // the save so that the number tested is also the one used.
      const double sorties = g.fiche_article.cumul_sorties;
      if (sorties < 1) {
        g.msg_reponse = 0;
        boite_message::message("Article déja restitué !");
        break;
      }
      if (!enregistre_fiche()) break;
      g.article_trouve = g.no_article;
      g.num_location = static_cast<int32_t>(std::nearbyint(sorties));
      g.texte_travail = "RET";
      // The rental file is open just for the duration of the detail screen. If it cannot be
      // opened, the screen is skipped and the card is still redrawn.
      if (locamodu::ouvre_location()) {
        CAISSE::montre_ecran_enregistre("locadetail");
        locamodu::fichier_location().close();
      }
      affiche_fiche();
      break;
    }
    case 5: imprime_billet_test(); break;
    case 6:
      // Type 0 is a service card, which has no unit to choose.
      if (g.type_fiche != 0) {
        montre_unites();
      } else {
        boite_message::message("Les unités ne sont pas gérées pour les fiches prestations !");
      }
      break;
    case 7: ferme_fiche(); break;
    case 8: demande_reference(); break;
    case 9: choisit_article_liste(); break;
    case 10: cree_fiche_reference(); break;
    case 11: choisit_article_grille(); break;
    case 12: imprime_etiquettes(); break;
    case 13: choix_resto(); break;
    case 14: supprime_fiche(); break;
    case 15: duplique_fiche(); break;
    case 16: select_onglet(1); break;
    case 17: select_onglet(2); break;
    case 18: select_onglet(6); break;
    case 19:
      select_onglet(3);
      Text2.set_focus();
      break;
    case 20: recoit_stock(); break;
    case 21: sorti_stock(); break;
    case 22:
      CAISSE::montre_ecran_enregistre("detamouv");
      break;
    case 23: affiche_onglet_tarifs(); break;
    case 24: select_onglet(5); break;
    case 25: historique_locations(); break;
    case 26: CAISSE::ouvre_aide_en_ligne("00001"); break;
    case 27: ajoute_photo(); break;
    case 28: efface_photo(); break;
    case 29: valide_unite(); break;
    case 30: parametre_lignes_detail(); break;
    case 31: place_touche_rapide(); break;
    case 32:
      if (g.mode_tactile != 0) {
        // Emptied before the on-screen keyboard opens, so that an entry given up comes back blank
        // and Text2 keeps its text. The search runs in both cases, on whatever Text2 then holds.
        g.msg_texte.clear();
        CAISSE::montre_ecran_enregistre("clavv");
        if (!txt::trim(g.msg_texte).empty()) Text2.set_text(g.msg_texte);
        appel_fiche_barre();
      } else {
        Text2.set_text("");
        Text2.set_focus();
      }
      break;
    default: break;
  }
}

void Form5::choisit_article_liste() {
  if (!enregistre_fiche()) return;
  g.titre_dialogue = "Liste des Articles";
  g.lettre_liste_articles = "";
  // Asks the list to leave out composed articles, which this card does not show. It is put back to
  // 0 straight after, so the request does not carry over to other uses of the list.
  g.sans_composes = -1;
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_art");
  g.sans_composes = 0;
  // The list answers with a whole line whose characters from the 82nd on hold the article number.
  // A blank answer means nothing was chosen, and the current article stays.
  if (!txt::trim(g.texte_travail).empty()) g.no_article = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
  affiche_fiche();
}

void Form5::choisit_article_grille() {
  if (!enregistre_fiche()) return;
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lisar2");
  // Here the answer is the bare number. An empty answer reads as 0 and keeps the current article.
  const double n = txt::val(g.texte_travail);
  if (n != 0) g.no_article = static_cast<int32_t>(n);
  affiche_fiche();
}

void Form5::corrige_reference() {
  // Text1[28] is the fifth criterion's box, and "#BILLET#" in it marks a ticket card, whose
  // reference must not change.
  if (txt::trim(Text1[28].text()) == "#BILLET#") {
    boite_message::message("La référence d'un billet ne peut être corrigée !");
    return;
  }
  change_reference();
}

void Form5::ferme_fiche() {
  // A refused save returns before any file is closed, so the card stays open and usable with what
  // was typed.
  if (!enregistre_fiche()) return;
  set_mouse_pointer(ui::vbHourglass);
  // Compacting is done only when the flag is -1. It comes after the save, so the article file
  // already holds the last changes to the card.
  if (g.compactage_articles == -1) etape([&] { compacte_fichier_articles(); });
  bbignote::ferme_editions();
  CAISSE::ferme_multistock();
  set_mouse_pointer(ui::vbDefault);
  unload();
}
