/*
 * Runs a menu window with two panels laid over it, one for an article's details and one for the
 * search of special zones. Static tables describe the layout; the constructor turns them into
 * controls and wires the events, and load adds pictures and hides the panels. The globals carry
 * the state: g.texte_travail is both the code being looked up and the menu's result on closing,
 * while g.entier_travail and g.compteur_travail hold the position and count of the search results.
 * A lookup ends by arming a timer that makes the reference box ready for the next scan.
 */
#include "till/article_tools/chmodar.h"

#include <array>
#include <vector>

#include "common/articles/depocc.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "till/article_tools/zones_speciales.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Window size; both panels take it less the margin on each side, so 14880 - 2 * 480 = 13920 wide
// and 10560 - 2 * 480 = 9600 high.
constexpr int kLargeurChmodar = 14880;
constexpr int kHauteurChmodar = 10560;
constexpr int kMargePanneauChmodar = 480;

constexpr ui::FontDef kTitreChmodar{"Arial", 14, true};
constexpr ui::FontDef kSectionChmodar{"Arial", 9, true};
constexpr ui::FontDef kTexteChmodar{"Arial", 8};
constexpr ui::FontDef kLegendeChmodar{"Arial", 10, true};
constexpr ui::FontDef kValeurChmodar{"Arial", 11, true};
constexpr ui::FontDef kSaisieChmodar{"Arial", 16, true};
constexpr ui::Style kEnrouleChmodar{.word_wrap = true};
constexpr ui::Style kZoneChmodar{.transparent = true};
constexpr ui::Style kCacheChmodar{.visible = false};
constexpr ui::Style kValeurStyleChmodar{.border_style = 1};

// One menu entry. The zone is the number handed back to the caller and the index of the entry's
// controls, so it is independent of the order in the table.
struct EntreeMenu {
  int zone;
  int gauche, haut;
  const char* section;
  const char* texte;
  const char* image;
};

// Listed column by column. Columns are 4560 apart and rows 1440, exactly the size of a click area,
// so neighbouring areas touch without overlapping; moving an entry means keeping that spacing. An
// empty section, as for zone 8, drops the heading and gives its room to the text.
constexpr std::array<EntreeMenu, 9> kEntreesChmodar = {{
    {0, 720, 1560, "Fiches Détaillées",
     "Toutes les options de la fiche articles, multi-tarifs, stocks, photos, multi-stocks, conditions "
     "particulières,...",
     "kq_img_061.gif"},
    {2, 720, 3000, "Création rapide d'articles en liste",
     "Création rapide d'articles juste avec les zones de base (Ref, prix, désignation, famille, stock,...)",
     "ac_img_000.gif"},
    {4, 720, 4440, "Création rapide", "Création d'une fiche rapide en mode caisse, avec quantité réceptionnée",
     "kq_img_052.gif"},
    {1, 5280, 1560, "Sortie de Stocks", "Choix dans la  Liste des articles", "kq_img_062.gif"},
    {5, 5280, 3000, "Sortie de Stocks", "Saisie ou Lecture Code barre ", "kq_img_062.gif"},
    {6, 5280, 4440, "Sortie de Stocks", "Sortie en liste avec bordereau", "kq_img_062.gif"},
    {3, 9840, 1560, "Réception de marchandises", "Saisie ou Lecture Code barre ", "kq_img_063.gif"},
    {7, 9840, 3000, "Réception de marchandises", "Entrée en liste avec bordereau", "kq_img_063.gif"},
    {8, 9840, 4440, "", "Rechercher une zone spéciale dans les fiches articles. ( Garantie, N° de série,...)",
     "kq_img_132.gif"},
}};

// The order is that of the enum Info, whose values index both captions and values; article_depot
// also takes the tax caption back from here.
constexpr std::array<const char*, 8> kLegendesInfosChmodar = {
    " Reference", " Ref. Alpha", " Désignation", " Fournisseur", " T.T.C.", " Dont T.V.A.", " Montant H.T.",
    " Stock disponible"};

struct PaireVente {
  const char* legende;
  int gauche, haut;
};
// The order is that of the enum Vente: the position here becomes the Label6 index, and the Label5
// index of the caption is two more. Entry 3, the amount, gives Label6(3) and Label5(5).
constexpr std::array<PaireVente, 6> kVentesChmodar = {{{" Date", 960, 2940},
                                                       {" Ticket", 960, 3480},
                                                       {" Vendeur", 960, 4020},
                                                       {" Montant", 6840, 2940},
                                                       {" Code Article", 6840, 3480},
                                                       {" Désignation", 6840, 4020}}};

// Fallback names, kept for each zone that has no title of its own when ouvre_recherche reads them.
constexpr std::array<const char*, 5> kZonesChmodar = {"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5"};

// Builds the control list once, on first use. Control names and indexes must match the members
// declared in the class, and the constructor relies on them when it moves controls into the
// panels.
const std::vector<ControlDef>& table_chmodar() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    X_CAIS_22::ajoute_places_cadre(v);
    // The menu.
    v.push_back({"Label1", 0, Kind::label, 720, 540, 13440, 480,
                 "Accès aux modules articles, que voulez-vous faire ?", kTitreChmodar});
    v.push_back({"Label1", 1, Kind::label, 5280, 1020, 4200, 480,
                 "Sortie d'un article du stock avec raison de la sortie (Utilisation, périmés, Casse, Vol, ...)",
                 kTexteChmodar, "", kEnrouleChmodar});
    v.push_back({"Label1", 2, Kind::label, 9840, 1020, 4200, 480,
                 "Réception de marchandises, entrées en stock, réapprovisionnement", kTexteChmodar, "",
                 kEnrouleChmodar});
    // Label1 is shared by several uses: 0 to 4 for fixed texts, 10 + zone for headings, 20 + zone
    // for descriptions, so a zone must stay below 10. Zone 5 at (5280, 3000) gets its heading
    // Label1(15) at (6360, 3000), its text Label1(25) at 3300 and its click area Label7(5) at
    // (5220, 2940).
    for (const EntreeMenu& e : kEntreesChmodar) {
      const int x = e.gauche + 1080;
      v.push_back({"Image1", e.zone, Kind::image, e.gauche, e.haut, 960, 960, "", {}, "", {.stretch = true}});
      if (*e.section) v.push_back({"Label1", 10 + e.zone, Kind::label, x, e.haut, 3360, 300, e.section, kSectionChmodar});
      v.push_back({"Label1", 20 + e.zone, Kind::label, x, *e.section ? e.haut + 300 : e.haut, 3360,
                   *e.section ? 1020 : 1320, e.texte, kTexteChmodar, "", kEnrouleChmodar});
      // Transparent area covering the picture and both texts. It is the one control of the entry
      // with a click handler, so it has to reach around all of them.
      v.push_back({"Label7", e.zone, Kind::label, e.gauche - 60, e.haut - 60, 4560, 1440, "", {}, "", kZoneChmodar});
    }
    v.push_back({"Label1", 3, Kind::label, 720, 6000, 6000, 420, "Informations", kTitreChmodar});
    v.push_back({"Label1", 4, Kind::label, 720, 6480, 8400, 600,
                 "Saisissez ou lisez la référence code barre ou alphanumérique pour avoir les infos sur l'article",
                 {"Arial", 9}, "", kEnrouleChmodar});
    v.push_back({"Text1", 0, Kind::text_box, 720, 7200, 6000, 600, "", kSaisieChmodar});
    bouton_prog::ajoute_place_bouton(v, 0, 13200, 8940);

    // The information panel, over the menu.
    const int m = kMargePanneauChmodar;
    v.push_back({"Frame1", 0, Kind::frame, m, m, kLargeurChmodar - 2 * m, kHauteurChmodar - 2 * m,
                 "Information sur l'article", kLegendeChmodar, "", kCacheChmodar});
    for (int i = 0; i < 8; ++i) {
      const int haut = 1200 + i * 660;
      v.push_back({"Label2", i, Kind::label, 960, haut, 2520, 480, kLegendesInfosChmodar[static_cast<size_t>(i)],
                   kLegendeChmodar});
      // Index 4 is the price including tax, which starts at "0.00" where the other values start
      // blank.
      v.push_back({"Label3", i, Kind::label, 3600, haut, 5520, 480, i == 4 ? "0.00" : "", kValeurChmodar, "",
                   kValeurStyleChmodar});
    }
    v.push_back({"photo1", 0, Kind::image, 9360, 1200, 4560, 4200, "", {}, "",
                 {.visible = false, .border_style = 1, .stretch = true}});
    v.push_back({"lab_photo", 0, Kind::label, 10440, 3060, 2400, 480, "Pas de Photo", kLegendeChmodar, "",
                 {.visible = false, .alignment = ui::vbCenter, .transparent = true}});
    v.push_back({"lab_depot", 0, Kind::label, 9360, 5580, 4560, 480, "Article en Dépôt", kTitreChmodar, "",
                 {.visible = false, .fore = ui::rgb(0xC0, 0, 0), .alignment = ui::vbCenter}});
    v.push_back({"Label4", 0, Kind::label, 960, 6600, 8160, 720,
                 "Lisez un code barre pour appeler une nouvelle fiche. Appuyez sur (Fin) ou la touche <Echap> pour "
                 "sortir.",
                 {"Arial", 9, true}, "", kEnrouleChmodar});
    v.push_back({"Text2", 0, Kind::text_box, 960, 7500, 300, 300, "", {}});
    // Starts disabled; attend_scan arms it after a lookup.
    v.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 1000}});
    bouton_prog::ajoute_place_bouton(v, 3, 12840, 8640);

    // The special-zone search, over the menu.
    v.push_back({"Frame2", 0, Kind::frame, m, m, kLargeurChmodar - 2 * m, kHauteurChmodar - 2 * m,
                 "Recherche Zones spéciales", kLegendeChmodar, "", kCacheChmodar});
    v.push_back({"Label5", 0, Kind::label, 960, 960, 12960, 720,
                 "Entrez un critère de recherche (Mini:3 caractères) sur les zones spéciales de la fiche articles "
                 "(Garantie, N° Séries,...) le détail des ventes sera affiché dans le cadre ci-dessus",
                 {"Arial", 9}, "", kEnrouleChmodar});
    v.push_back({"Label5", 1, Kind::label, 960, 1800, 3600, 300, " Critère de recherche", kLegendeChmodar});
    v.push_back({"Text3", 0, Kind::text_box, 960, 2100, 5400, 540, "", {"Arial", 14, true}});
    v.push_back({"Label39", 0, Kind::label, 6600, 2100, 1800, 540, "0/0", {"Arial", 12, true}, "",
                 {.alignment = ui::vbCenter}});
    v.push_back({"bt_retour", 0, Kind::image, 8640, 1980, 780, 780, "", {}, "", {.stretch = true}});
    v.push_back({"bt_suite", 0, Kind::image, 9600, 1980, 780, 780, "", {}, "", {.stretch = true}});
    for (size_t i = 0; i < kVentesChmodar.size(); ++i) {
      const PaireVente& p = kVentesChmodar[i];
      v.push_back({"Label5", static_cast<int>(2 + i), Kind::label, p.gauche, p.haut, 1800, 420, p.legende,
                   kLegendeChmodar});
      // The left column's values stop at 6600, before the right column's captions at 6840; the
      // right column has room for 4800, ending at 13560 inside the 13920 wide panel.
      v.push_back({"Label6", static_cast<int>(i), Kind::label, p.gauche + 1920, p.haut, p.gauche < 6000 ? 3720 : 4800,
                   420, "", kValeurChmodar, "", kValeurStyleChmodar});
    }
    // Zones count from 1 for values and from 0 for captions: zone 3 is Label222(2) and Label38(3),
    // both at 4620 + 2 * 480 = 5580.
    for (int k = 1; k <= 5; ++k) {
      const int haut = 4620 + (k - 1) * 480;
      v.push_back({"Label222", k - 1, Kind::label, 960, haut, 3600, 420, kZonesChmodar[static_cast<size_t>(k - 1)],
                   kLegendeChmodar});
      v.push_back({"Label38", k, Kind::label, 4680, haut, 8880, 420, "", kValeurChmodar, "", kValeurStyleChmodar});
    }
    v.push_back({"Label5", 8, Kind::label, 960, 7140, 3000, 300, " Commentaire", kLegendeChmodar});
    v.push_back({"lab_note", 0, Kind::label, 960, 7440, 6960, 1200, "", {"Arial", 9}, "",
                 {.border_style = 1, .word_wrap = true}});
    v.push_back({"Label5", 9, Kind::label, 8160, 7140, 3000, 300, "Nom", kLegendeChmodar});
    v.push_back({"lab_client", 0, Kind::label, 8160, 7440, 3120, 1440, "", {"Arial", 9}, "",
                 {.border_style = 1, .word_wrap = true}});
    bouton_prog::ajoute_place_bouton(v, 1, 11520, 8640);
    bouton_prog::ajoute_place_bouton(v, 2, 12840, 8640);
    return v;
  }();
  return t;
}

// Amounts follow the till's configured format, unlike stock and tax rate, which are given a fixed
// "0.00".
std::string montant_chmodar(double v) { return formate_montant(v, g.format_montant); }

}  // namespace

// Creates the controls first, since holders and handlers need them to exist. Each control of a
// panel is then attached to its frame, so that it appears and disappears with it; a control added
// to a panel's part of the table must be added here too.
chmodar::chmodar() : Form("chmodar") {
  set_caption("Choix module articles");
  set_border_style(0);
  set_key_preview(true);  // Escape closes from anywhere on the window
  move(left(), top(), kLargeurChmodar, kHauteurChmodar);
  apply(table_chmodar());
  const std::vector<ui::Control*> infos = {&photo1, &lab_photo, &lab_depot, &Label4, &Text2};
  const std::vector<ui::Control*> recherche = {&Text3, &Label39, &bt_retour, &bt_suite, &lab_note, &lab_client};
  for (ui::Control* c : infos) c->set_holder(&Frame1);
  for (ui::Control* c : recherche) c->set_holder(&Frame2);
  for (int i = 0; i < 8; ++i) {
    Label2[i].set_holder(&Frame1);
    Label3[i].set_holder(&Frame1);
  }
  // The table creates Label5 in pieces: 0 and 1 for the heading texts, 2 to 7 for the sale
  // captions, 8 and 9 for note and customer.
  for (int i = 0; i < 10; ++i)
    if (Label5.exists(i)) Label5[i].set_holder(&Frame2);
  for (int i = 0; i < 6; ++i) Label6[i].set_holder(&Frame2);
  for (int k = 1; k <= 5; ++k) {
    Label222[k - 1].set_holder(&Frame2);
    Label38[k].set_holder(&Frame2);
  }
  // Buttons 1 and 2 belong to the search and 3 to the information panel. Button 0 is left on the
  // window itself, as the menu's own "Fin".
  for (int i = 1; i <= 3; ++i) {
    ui::Frame* cadre = i == 3 ? &Frame1 : &Frame2;
    bt_prog[i].set_holder(cadre);
    im_prog[i].set_holder(cadre);
    li_prog[i].set_holder(cadre);
  }

  Label7.on_click = [this](int i) { Label7_Click(i); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // Return starts the lookup; setting the key to 0 consumes it, so the box does not also handle
  // it.
  Text1.on_key_press = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    k = 0;
    cherche_reference();
  };
  Text3.on_key_press = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    k = 0;
    recherche_zones();
  };
  Timer1.on_timer = [this] { tick(); };
  // The position stops at 1 here and at the result count in the other arrow, so stepping past an
  // end shows the same sale again instead of wrapping round.
  bt_retour.on_click = [this] {
    if (g.entier_travail > 1) --g.entier_travail;
    affiche_para();
  };
  bt_suite.on_click = [this] {
    if (g.entier_travail < g.compteur_travail) ++g.entier_travail;
    affiche_para();
  };
}

void chmodar::load() {
  etape([&] { gesecra::centre_premier_plan(*this); });
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    bt_retour.set_picture(images_ressources::bt_retour());
    bt_suite.set_picture(images_ressources::bt_suite());
  });
  for (const EntreeMenu& e : kEntreesChmodar)
    etape([&] { Image1[e.zone].set_picture(images::charge_image(e.image)); });
  // The first three digits are the button index, which must agree with the cases in bouton: "002"
  // is the search button and runs recherche_zones.
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "001:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "002:127:Recherc.");
    bouton_prog::affiche_bouton_prog(*this, "003:108:Fin");
  });
  Frame1.set_visible(false);
  Frame2.set_visible(false);
  Timer1.set_enabled(false);
}

// Escape closes the whole window even when a panel is open, whereas the panels' own "Fin" buttons
// return to the menu.
void chmodar::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  ferme_choix();
}

void chmodar::bouton(int i) {
  switch (i) {
    case 0: ferme_choix(); break;
    case 1: ferme_recherche(); break;
    case 2: recherche_zones(); break;
    case 3: ferme_infos(); break;
    default: break;
  }
}

// The result is written before unload(), so it is in place when the window closes: zone 5 leaves
// "5". Zone 8 is handled inside this window and leaves it open.
void chmodar::Label7_Click(int i) {
  if (i >= 0 && i <= 7) {
    g.texte_travail = std::to_string(i);
    unload();
  } else if (i == 8) {
    ouvre_recherche();
  }
}

// Clearing is needed because a lookup leaves its reference in g.texte_travail, and a caller would
// otherwise take that for a menu choice.
void chmodar::ferme_choix() {
  g.texte_travail.clear();
  unload();
}

void chmodar::ferme_infos() {
  g.texte_travail.clear();
  Frame1.set_visible(false);
}

void chmodar::ferme_recherche() { Frame2.set_visible(false); }

// ---- Information panel --------------------------------------------------------------------

void chmodar::affiche_infos() {
  Frame1.move(kMargePanneauChmodar, kMargePanneauChmodar);
  Frame1.set_visible(true);
  Frame1.zorder(0);
  lab_depot.set_visible(false);
}

// Tries the code as a consignment code first, then as an ordinary article. The recognised
// consignment code replaces the typed text in g.texte_travail because article_depot reads it from
// there.
void chmodar::cherche_reference() {
  g.texte_travail = txt::trim(Text1.text());
  const std::string depot = depocc::code_depot_saisi(g.texte_travail);
  if (!depot.empty()) {
    g.texte_travail = depot;
    article_depot();
    return;
  }
  // The wait is armed whether or not an article was found, so an unknown reference is also cleared
  // from the box.
  etape([&] { infos_article(); });
  attend_scan();
}

// An article of the key index: its price and tax split, its stock and its photo. Anything else
// (unknown, a customer card, a consignment entry) shows nothing.
void chmodar::infos_article() {
  const int32_t n = GES_ART::cherche_article_seul(g.texte_travail);
  if (n <= 0) return;
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  recfile::File& articles = gesart::fichier_articles();
  // Index number n is kept in record n + 1, so n = 12 reads record 13. An index that points past
  // the end of the file shows nothing.
  if (n + 1 > articles.count()) return;
  const enr_article a = enr_article::read(articles, n + 1);
  affiche_infos();
  const std::string devise = " " + g.devise_libelle + " ";
  Label3[reference].set_caption(txt::pad_right(a.reference, 15));
  Label3[ref_alpha].set_caption("");
  Label3[designation].set_caption(txt::pad_right(a.designation, 40));
  // In infos_article::fournisseur the name before :: is not this method, since C++ ignores
  // functions when looking up such a name; the plain fournisseur in the brackets is the enum Info
  // value.
  Label3[fournisseur].set_caption(txt::trim(lit_sous_champ(a.zone_infos, infos_article::fournisseur)));
  Label3[ttc].set_caption(montant_chmodar(a.prix_vente) + devise);
  // The first letter of the family selects the tax rate: A to T give 0 to 19, read from parameters
  // 140 to 159, so "C" is 67 - 65 = 2 and reads 142. An empty family or another first character
  // means a rate of 0, and the net amount equals the price.
  const int famille = a.code_famille.empty() ? -1 : static_cast<unsigned char>(a.code_famille[0]) - 65;
  const double taux = famille >= 0 && famille < 20 ? txt::val(CAIS_INI::lit_parametre(140 + famille)) : 0;
  // The net amount is rounded by formatting it and reading it back, and the tax is the remainder,
  // so the two figures shown add up to the price. With two decimals, 10.00 at 20 % gives 8.33 net
  // and 1.67 tax.
  const double hors_taxe = txt::val(montant_chmodar(a.prix_vente / (taux / 100 + 1)));
  Label3[ht].set_caption(montant_chmodar(hors_taxe) + devise);
  Label3[tva].set_caption(montant_chmodar(a.prix_vente - hors_taxe) + devise);
  Label2[tva].set_caption(" Dont " + g.libelle_taxe + " " + formate_montant(taux, "0.00") + " %");
  // Tested after rounding, so that a stock of 0.004 shows " - " like zero or a negative stock, not
  // "0.00".
  const std::string stock_texte = formate_montant(a.stock, "0.00");
  Label3[stock].set_caption(txt::val(stock_texte) > 0 ? stock_texte + " " : " - ");

  // The photo kept with the article card in the data folder; a ".jpg" wins over a ".gif".
  photo1.clear_picture();
  photo1.set_visible(true);
  bool trouvee = false;
  // Both extensions are tried without stopping at the first success, which is how the later one
  // prevails. A missing or unreadable picture is passed over, and the "no photo" label appears if
  // neither loads.
  for (const char* extension : {".gif", ".jpg"}) {
    const std::string nom = GES_ART::nom_fichier_reference("", a.reference, extension);
    pic::Picture p;
    if (nom.empty() || !p.load(recfile::resolve(fichier_donnees(nom)))) continue;
    photo1.set_picture(p);
    trouvee = true;
  }
  lab_photo.set_visible(!trouvee);
}

// Fills the same panel from a consignment entry, whose code must already be in g.texte_travail. An
// unknown code gives a message and leaves the panel as it was; g.article_trouve receives the
// lookup's result in both cases.
void chmodar::article_depot() {
  const std::string code = g.texte_travail;
  const int32_t k = depocc::cherche_code_rapide(code);
  g.article_trouve = k;
  if (k < 1) {
    boite_message::message("Article inconnu !");
    return;
  }
  const enr_article_depot a = depocc::lit_article_depot(k);
  // Blanks all eight values first because tax, net amount and stock are not filled here and would
  // still show the previous article's. The tax caption is reset for the same reason: infos_article
  // writes a rate into it.
  for (int i = 0; i < 8; ++i) Label3[i].set_caption("");
  Label2[tva].set_caption(kLegendesInfosChmodar[tva]);
  Label3[reference].set_caption(txt::trim(a.reference));
  Label3[ref_alpha].set_caption(code);
  Label3[designation].set_caption(txt::trim(a.designation));
  Label3[ttc].set_caption(montant_chmodar(a.prix_vente));
  etape([&] {
    // The customer's code is the fifteen characters from position 11 of the text zone. The name
    // goes in the supplier's place on the panel; a blank or unknown code leaves that place empty.
    const std::string client = txt::trim(txt::mid(a.zone_texte, 11, 15));
    const int32_t n = client.empty() ? -1 : GES_ART::cherche_client_code(client);
    if (n <= 0) return;
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    Label3[fournisseur].set_caption(txt::trim(f.nom) + " " + txt::trim(f.adresse_3));
  });
  photo1.clear_picture();
  affiche_infos();
  lab_depot.set_visible(true);
  lab_photo.set_visible(true);
  attend_scan();
}

// Parks the focus in Text2 for one second, so that keys still arriving do not land in the
// reference box. tick then gives the focus back.
void chmodar::attend_scan() {
  etape([&] { Text2.set_focus(); });
  Timer1.set_interval(1000);
  Timer1.set_enabled(true);
}

// Stops the timer first, so it fires once per lookup. Text1 takes the focus even though the panel
// covers it, which lets the next scan replace the article shown without closing the panel.
void chmodar::tick() {
  Timer1.set_enabled(false);
  etape([&] { Text1.set_focus(); });
  Text1.set_text("");
}

// ---- Special-zone search ------------------------------------------------------------------

void chmodar::ouvre_recherche() {
  etape([&] {
    for (int k = 1; k <= 5; ++k) {
      // Note k names zone k when its text starts with "#I#"; the title is the twenty characters
      // from position 21. Without the mark the caption stays as it is.
      const enr_memo_long r = bbignote::lit_edition(k);
      if (txt::left(r.texte, 3) == "#I#") Label222[k - 1].set_caption(txt::trim(txt::mid(r.texte, 21, 20)) + " ");
    }
  });
  Frame2.move(kMargePanneauChmodar, kMargePanneauChmodar);
  Frame2.set_visible(true);
  Frame2.zorder(0);
  etape([&] { Text3.set_focus(); });
}

// A positive count shows the current result. An empty or blank criterion that finds nothing passes
// without a message, so pressing Return in an empty box does not disturb the user.
void chmodar::recherche_zones() {
  if (zones_speciales::recherche(Text3.text()) > 0) affiche_para();
  else if (!txt::trim(Text3.text()).empty()) boite_message::message("Référence non trouvée !");
}

void chmodar::affiche_para() {
  const int p = g.entier_travail;
  const int c = g.compteur_travail;
  // Results are numbered from 1. The last test keeps the index within what the search can store,
  // even if the count were larger.
  if (p < 1 || p > c || p > zones_speciales::nombre_maxi) return;
  Label39.set_caption(std::to_string(p) + "  /  " + std::to_string(c));
  const std::string& entree = g.colonnes_impression[static_cast<size_t>(p)];
  const enr_journal_ventes l = zones_speciales::ligne_journal(static_cast<long>(txt::val(txt::left(entree, 8))));
  Label6[date].set_caption(l.date + " à " + l.heure);
  Label6[ticket].set_caption(std::to_string(l.num_ticket));
  Label6[montant].set_caption(formate_montant(l.montant, "0.00"));
  Label6[vendeur].set_caption(txt::left(l.marques, 2));
  // Values are indexed from 1 to 5 like Label38, and each may be absent, so it is tested before
  // being read.
  const auto valeurs = zones_speciales::valeurs(txt::mid(entree, 20));
  for (int k = 1; k <= 5; ++k)
    if (valeurs[static_cast<size_t>(k)]) Label38[k].set_caption(*valeurs[static_cast<size_t>(k)]);
  // The journal line gives the reference; code and name come from the article file, opened here if
  // needed. As in infos_article, the record is the index number plus one.
  etape([&] {
    const int32_t n = GES_ART::cherche_article_seul(l.reference);
    if (n <= 0) return;
    if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
    if (n + 1 > gesart::fichier_articles().count()) return;
    const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    Label6[code_article].set_caption(a.reference);
    Label6[designation_vente].set_caption(a.designation);
  });
  // A sale whose ticket has no total line in the journal has neither note nor customer.
  const long t = static_cast<long>(txt::val(txt::mid(entree, 10, 8)));
  const enr_journal_ventes total = t > 0 ? zones_speciales::ligne_journal(t) : enr_journal_ventes{};
  // Emptied before the early return, so a sale without a total line does not keep the note and
  // customer of the sale shown before it.
  lab_note.set_caption("");
  lab_client.set_caption("");
  if (t <= 0) return;
  etape([&] { lab_note.set_caption(zones_speciales::note_ticket(total)); });
  etape([&] { lab_client.set_caption(zones_speciales::client_ticket(total)); });
}
