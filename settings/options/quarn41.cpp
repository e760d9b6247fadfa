/*
 * Shows and saves the page of invoice settings, in particular the invoice title and five customer
 * lines, each made of a label and a zone. The constructor places a control table that is built
 * once from the page description and this file's own controls. `lit_propres` then fills the
 * controls from numbered parameters, and `sauve_propres` trims and cuts what was typed before
 * writing it to the same numbers. Line i keeps one index throughout: its top, its `Text2`, its
 * `Combo1` and its two parameter offsets. The zone choices are rebuilt from the address files at
 * each reading.
 */
#include "settings/options/quarn41.h"

#include <algorithm>
#include <array>

#include "common/base/etape.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/edicli_export.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceQuarn41{"Arial", 9.75};
constexpr ui::FontDef kPoliceNoteQuarn41{"Arial", 8.25};
constexpr ui::Style kTexteQuarn41{.transparent = true, .word_wrap = true};
constexpr ui::Style kNoteQuarn41{.fore = ui::rgb(192, 64, 0), .transparent = true, .word_wrap = true};
// One top for each customer line. Raising `lignes` without adding a top here still compiles, and
// the new line would then stand at height 0.
constexpr int kHautsLignesQuarn41[quarn41::lignes] = {5970, 6510, 6990, 7470, 7950};
// A zone is selected by two digits on the invoice.
constexpr int kZonesMaxQuarn41 = 99;

constexpr std::array<OptionPage, 5> kOptionsQuarn41 = {{
    {1, "F20:+:01:02:66", false, 3630, "Imprimer une facture à chaque vente.",
     "A chaque ticket enregistré le nom du client vous est demandé pour imprimer une facture. Il n'est pas necessaire "
     "qu'un ticket soit imprimé si vous choisissez ce mode de facture à chaque vente."},
    {2, "SWW:+:xx:xx:33", false, 5100, "Affiche le code alphanumérique sur les factures",
     "Imprime la référence alphanumerique sur les factures et sur les bons de commandes à la place de la reférence "
     "code barre ou numerique."},
    {3, "F20:+:01:02:1904", false, 6330, "Montant TTC sur les factures",
     "Supprime le montant HT sur les lignes de factures pour les remplacer par le prix TTC (Autres que factures "
     "tickets)"},
    {4, "SWW:+:xx:xx:180", false, 7320, "Garder le libellé modifié du ticket sur la facture"},
    {5, "SWW:+:xx:xx:182", false, 7770, "Supprime la liste des factures dans la fenêtre outils"},
}};

constexpr DescriptionPage kDescriptionQuarn41 = {
    "Parametrage des factures",
    "Parametrage de la facture",
    "kq_img_046.gif",
    // The picture left of the title's rectangle, apart from it.
    {"Image2", 0, Kind::image, 330, 330, 1245, 1755},
    3630,
    570,
    kPoliceNoteQuarn41,
    kOptionsQuarn41,
    {"Shape1", 0, Kind::shape, 1800, 900, 5325, 585},
    660,
    9390,
};

// Entries with the same name and rising indexes form one control array, so the index given here is
// the one the other methods use in `Text2[i]` and `Combo1[i]`.
std::vector<ui::ControlDef> propres_quarn41() {
  std::vector<ui::ControlDef> t;
  t.push_back({"Text1", 0, Kind::text_box, 360, 2730, 1155, 390, "", kPoliceQuarn41});
  t.push_back({"Label2", 0, Kind::label, 1680, 2730, 5820, 300, "Texte à imprimer sur la facture.", kPoliceQuarn41,
               "", kTexteQuarn41});
  t.push_back({"Label3", 0, Kind::label, 1680, 3030, 5820, 570,
               "Le texte par défaut est 'Facture' mais vous povuez le remplacer par texte maximum de 7 caracteres. "
               "'Exemple : Ticket, Note, reçu,...)",
               kPoliceNoteQuarn41, "", kNoteQuarn41});
  t.push_back({"Label4", 0, Kind::label, 8130, 690, 6900, 420, "Zones clients spéciales sur la facture",
               {"Arial", 12, true}, "", kTexteQuarn41});
  t.push_back({"Image1", 0, Kind::image, 8490, 1290, 2745, 3705, "", {}, "", {.border_style = 1, .stretch = true}});
  t.push_back({"Label7", 0, Kind::label, 8550, 1680, 255, 300, "1", {"Arial", 12, true}, "",
               {.fore = ui::rgb(255, 0, 0), .transparent = true}});
  t.push_back({"Label7", 1, Kind::label, 10200, 4680, 255, 300, "2", {"Arial", 12, true}, "",
               {.fore = ui::rgb(255, 0, 0), .transparent = true}});
  t.push_back({"Label5", 0, Kind::label, 12000, 1260, 3120, 1200,
               "Permet d'ajouter des zones programmables sur la facture A4 (Exemple N° de tva, ou zone programable)",
               kPoliceQuarn41, "", kNoteQuarn41});
  t.push_back({"Label6", 0, Kind::label, 8490, 5490, 2445, 300, "Texte", kPoliceQuarn41, "", kTexteQuarn41});
  t.push_back({"Label6", 1, Kind::label, 11070, 5490, 4065, 300, "Zone sélectionnée", kPoliceQuarn41, "",
               kTexteQuarn41});
  for (int i = 0; i < quarn41::lignes; ++i) {
    const int y = kHautsLignesQuarn41[i];
    // The first two lines alone carry a red number, matching the two red marks laid over the
    // sample picture.
    if (i < 2)
      t.push_back({"Label8", i, Kind::label, 7980, y, 360, 300, i == 0 ? "1" : "2", {"Arial", 12, true}, "",
                   {.fore = ui::rgb(255, 0, 0), .transparent = true}});
    t.push_back({"Text2", i, Kind::text_box, 8490, y, 2445, 390, "", kPoliceQuarn41});
    t.push_back({"Combo1", i, Kind::combo_box, 11070, y, 4065, 390, "", kPoliceQuarn41});
  }
  return t;
}

// The table is a function-local static: it is built on the first call, and later pages get the
// same one.
const std::vector<ui::ControlDef>& table_quarn41() {
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn41, propres_quarn41());
  return t;
}

}  // namespace

// `pose` runs in the body, when the member controls already exist under the names the table uses.
quarn41::quarn41() : page_options("quarn41", kDescriptionQuarn41) { pose(table_quarn41()); }

// Trimming comes before cutting, so leading blanks do not use up the 7 characters: "  Facture" is
// kept whole as "Facture".
std::string quarn41::titre_enregistre(const std::string& saisi) { return txt::left(txt::trim(saisi), 7); }

// The limit just fits `zone_tva`, which is 20 characters long. A free zone spends 4 characters on
// its "Z07:" part, which leaves 16 for the name; a longer name is cut at its end and the zone
// number survives.
std::string quarn41::ligne_enregistree(const std::string& saisi) { return txt::left(txt::trim(saisi), 20); }

// Zone 7 named "Fax" gives "Z07:Fax". Two digits are enough because `entrees_zones` stops at
// `kZonesMaxQuarn41`.
std::string quarn41::entree_zone(int n, const std::string& nom) { return "Z" + txt::zeros(n, 2) + ":" + nom; }

std::vector<std::string> quarn41::entrees_zones() const {
  std::vector<std::string> r = {" ", zone_tva};
  // Files that cannot be opened leave the two fixed entries.
  if (!Module6::ouvre_zones_adresse() || !Module6::ouvre_fiches_adresse()) return r;
  // A count past the zones the file holds is a damaged header: only the zones there are offered.
  const long tenues = Module6::fichier_zones_adresse().count() - 1;
  // The smallest of the three limits wins: a header announcing 12 zones in a file whose count is 9
  // offers Z01 to Z08. A zero or negative result skips the loop and leaves the two fixed entries.
  const long nombre = std::min<long>({Module6::lit_zone(1).numero_liste, tenues, kZonesMaxQuarn41});
  for (int n = 1; n <= nombre; ++n) r.push_back(entree_zone(n, edicli_export::libelle_zone(n)));
  return r;
}

void quarn41::lit_propres() {
  etapes::etape([this] { Image1[0].set_picture(images::charge_image(description_.image)); });
  etapes::etape([this] { Text1.set_text(txt::trim(CAIS_INI::lit_parametre(parametre_titre))); });
  // The two fixed entries are set before the step, so the lists still offer them if the step ends
  // before its assignment.
  std::vector<std::string> entrees = {" ", zone_tva};
  etapes::etape([this, &entrees] { entrees = entrees_zones(); });
  for (int i = 0; i < lignes; ++i) {
    // Emptied first, since a second reading would otherwise add the same zones again.
    Combo1[i].clear();
    for (const std::string& e : entrees) Combo1[i].add_item(e);
    Text2[i].set_text(txt::trim(CAIS_INI::lit_parametre(premier_libelle + i)));
    // As stored, trailing blanks included; the list stays as it is.
    Combo1[i].set_text(CAIS_INI::lit_parametre(premiere_zone + i));
  }
}

void quarn41::sauve_propres() {
  // Both sides of the comparison are trimmed, so blanks around the title raise no message.
  // "Facturation" is announced and stored as "Factura".
  const std::string titre = titre_enregistre(Text1.text());
  // The title is kept to 7 characters: a longer one is saved cut, and the page says so.
  if (titre != txt::trim(Text1.text()))
    boite_message::message("Le texte à imprimer sur la facture est limité à 7 caractères : « " + txt::trim(Text1.text()) +
                           " » est enregistré « " + titre + " ».");
  ecrit_parametre(parametre_titre, titre);
  for (int i = 0; i < lignes; ++i) {
    ecrit_parametre(premier_libelle + i, ligne_enregistree(Text2[i].text()));
    // The text is stored, not the position in the list, so a zone that the list no longer offers
    // is written back from what the box shows. Choosing the blank entry stores an empty value.
    ecrit_parametre(premiere_zone + i, ligne_enregistree(Combo1[i].text()));
  }
}
