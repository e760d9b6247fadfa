/*
 * Runs the label designer: a list of articles, a preview of the chosen one, and fifteen zones
 * whose text and style are edited in place. `charge` rebuilds the screen from the sheet geometry,
 * the article list and the format file, and runs again after another screen or the format chooser
 * has been used. Edits to a zone stay in the controls until `sauve_valeur` writes them to the open
 * format, so actions that reload, redraw or leave call it first. `g.titre_dialogue` carries the
 * caller's request at opening, then the zone waiting to be placed. `g.no_article` follows the
 * listed article and is given back on unloading.
 */
#include "till/article_tools/gesplaq.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/fic_selection_codes.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/lignes_texte.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/session/CAISSE_session.h"

namespace {

using ui::ControlDef;
using ui::Kind;
namespace fp = formats_plaque;
namespace vp = valeurs_plaque;

constexpr ui::FontDef kPoliceGesplaq{"Arial", 9, true};
constexpr ui::Colour kJauneZoneGesplaq = 255 + 256 * 255 + 65536 * 192;
constexpr ui::Colour kOrangeZoneGesplaq = 255 + 256 * 224 + 65536 * 192;
// Largest size of the preview, in twips; `affiche_bornes` shrinks it to the real label.
constexpr int kApercuLargeurGesplaq = 7560, kApercuHauteurGesplaq = 3240;
constexpr int kApercuGaucheGesplaq = 4440, kApercuHautGesplaq = 600;
// In order: the most labels a caller may ask for, the most copies accepted per entry of the
// selection file, and the number of articles listed when neither source gives any.
constexpr int kMaxEntreesCaisseGesplaq = 999, kMaxEntreesListeGesplaq = 100, kArticlesFichierGesplaq = 21;
constexpr const char* kAppelGesplaq = "#42#";
constexpr const char* kSelectionGesplaq = "derselart.txt";
constexpr const char* kBoutonsGesplaq[] = {"000:134:Sélect", "001:108:Fin",    "002:049:Outils",
                                           "003:099:Imprime", "004:014:Liste",  "005:130:Format",
                                           "006:051:Visu",   "007:108:Fin",    "008:131:Créer"};
constexpr const char* kPhotosGesplaq[] = {"0 - Pas de photo", "1 - Photo 1/2", "2 - Photo 1/3", "3 - Photo 1/4",
                                          "4 - Photo 1/5"};
constexpr const char* kOptionsGesplaq[] = {" Ecriture en : Gras", " Italique", " Souligné",
                                           " Libellé devant la variable (Ex: Prix TTC : xxx.xx €)",
                                           " Imprimer le code barre à la place de la dernière ligne"};

// Built at the first call and kept for the life of the program, so later instances of the form
// share the same table.
const std::vector<ControlDef>& table_gesplaq() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f = kPoliceGesplaq;
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 240, 3960, 300, "Articles selectionnés", f},
        {"List1", 0, Kind::list_box, 240, 600, 3960, 4200, "", {"Arial", 10}, {},
         {.sorted = true, .tooltip = "Cliquez deux fois sur un article pour voir son étiquette"}},
        {"Label2", 0, Kind::label, 240, 4920, 3960, 300, "Liste des Zones du logiciel", f},
        {"List2", 0, Kind::list_box, 240, 5280, 3960, 4080, "", {"Arial", 9}, {},
         {.tooltip = "Cliquez sur une zone puis sur la case de l'étiquette où la placer"}},
        {"Label3", 0, Kind::label, kApercuGaucheGesplaq, 240, 7560, 300, "", {"Arial", 10, true}},
        {"Picture1", 0, Kind::picture_box, kApercuGaucheGesplaq, kApercuHautGesplaq, kApercuLargeurGesplaq,
         kApercuHauteurGesplaq, "", {"Arial", 8}, {}, {.back = 0xFFFFFF, .border_style = 1}},
        {"Image2", 0, Kind::image, kApercuGaucheGesplaq, kApercuHautGesplaq + 2592, kApercuLargeurGesplaq, 648, "",
         {}, {}, {.stretch = true, .tooltip = "Cliquez ici pour remettre les zones standards"}},
        {"Image3", 0, Kind::image, kApercuGaucheGesplaq, kApercuHautGesplaq, 1800, 1350, "", {}, {},
         {.visible = false, .stretch = true}},
        {"Label4", 0, Kind::label, 12240, 600, 2880, 900, "", f, {}, {.word_wrap = true}},
        {"Label5", 0, Kind::label, 12240, 1620, 2880, 300, " Tarif de Vente", f},
        {"Combo3", 0, Kind::combo_box, 12240, 1980, 2880, 360, "", {"Arial", 10}},
        {"Label6", 0, Kind::label, 12240, 2520, 2880, 300, " Photo", f},
        {"Combo2", 0, Kind::combo_box, 12240, 2880, 2880, 360, "", {"Arial", 10}},
        {"Frame2", 0, Kind::frame, kApercuGaucheGesplaq, 4080, 10680, 3240, "Détail de l'Etiquette", f},
        {"Label7", 0, Kind::label, kApercuGaucheGesplaq, 7500, 1860, 300, " Taille du texte", f},
        {"Combo1", 0, Kind::combo_box, 6360, 7440, 1080, 360, "", {"Arial", 10}},
        {"Label9", 0, Kind::label, 15000, 10500, 200, 200, "", {}, {}, {.visible = false}},
        // The format chooser, in front of the top left corner when asked for.
        {"Frame1", 0, Kind::frame, 0, 0, 9240, 3960, "Choix d'un format d'étiquettes", f, {}, {.visible = false}},
        {"Label10", 0, Kind::label, 360, 360, 8520, 600,
         "Cliquez sur 'Créer' pour créer un nouveau format d'étiquettes ou dans le tableau pour sélectionner un "
         "format.",
         f, {}, {.word_wrap = true}},
        {"g1", 0, Kind::grid, 360, 1020, 8520, 1620, "", {"Arial", 10}},
    };
    // Zones run down a column before moving right: k = 7 is column 1, row 2, at left 8040 and top
    // 5520.
    for (int k = 0; k < fp::nb_zones; ++k)
      v.push_back({"Text1", k, Kind::text_box, 4560 + (k / 5) * 3480, 4440 + (k % 5) * 540, 3360, 420, "",
                   {"Arial", 10}, {}, {.back = kJauneZoneGesplaq}});
    for (int i = 0; i < 5; ++i) {
      v.push_back({"oui", i, Kind::image, 7800, 7440 + i * 360, 300, 300, "", {}, {}, {.stretch = true}});
      v.push_back({"Label8", i, Kind::label, 8160, 7440 + i * 360, 6960, 300, kOptionsGesplaq[i], f});
    }
    // Pairs of button index and left position. The order on screen differs from the indexes, which
    // `bouton` relies on.
    const int boutons[][2] = {{0, 240}, {4, 1440}, {2, 2640}, {5, 3840}, {6, 5040}, {3, 12540}, {1, 13800}};
    for (const auto& b : boutons) bouton_prog::ajoute_place_bouton(v, b[0], b[1], 9600);
    // Buttons 7 and 8 lie inside the format chooser, and the constructor attaches them to its
    // frame.
    bouton_prog::ajoute_place_bouton(v, 7, 360, 2760);
    bouton_prog::ajoute_place_bouton(v, 8, 1560, 2760);
    return v;
  }();
  return t;
}

// The preview box as a drawing surface: its font, measured through the host.
class ToileApercu : public dessin_plaque::Toile {
 public:
  explicit ToileApercu(ui::PictureBox& b) : b_(b) {}
  void police(const std::string& nom, double taille, bool gras, bool italique, bool souligne) override {
    // Starts from the box's current font, so an empty name keeps the typeface already in use.
    ui::Font f = b_.font();
    if (!nom.empty()) f.name = nom;
    f.size = taille;
    f.bold = gras;
    f.italic = italique;
    f.underline = souligne;
    b_.set_font(f);
  }
  double largeur(const std::string& texte) override { return ui::text_width(b_.font(), texte); }
  // Line height in twips, from 20 twips to the point and a spacing of 1.2: 10 points give 240. The
  // text itself plays no part.
  double hauteur(const std::string&) override { return b_.font().size * 20 * 1.2; }
  void texte(double x, double y, const std::string& texte) override {
    b_.current_x = static_cast<int>(std::lround(x));
    b_.current_y = static_cast<int>(std::lround(y));
    b_.print(texte);
  }

 private:
  ui::PictureBox& b_;
};

}  // namespace

gesplaq::gesplaq() : Form("gesplaq") {
  set_caption("Gestion des Etiquettes Articles");
  move(left(), top(), 15360, 11070);
  apply(table_gesplaq());
  // The holders are set after `apply`, which places the controls. Hiding Frame1 then takes the
  // chooser's grid and buttons with it.
  for (int k = 0; k < fp::nb_zones; ++k) Text1[k].set_holder(&Frame2);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label10, &g1, &bt_prog[7], &im_prog[7], &li_prog[7],
                                                             &bt_prog[8], &im_prog[8], &li_prog[8]})
    c->set_holder(&Frame1);
  bt_prog.on_click = [this](int i) { bouton(i); };
  // A button is made of a background, a picture and a caption; the three share one handler so that
  // a click anywhere on it works.
  im_prog.on_click = bt_prog.on_click;
  li_prog.on_click = bt_prog.on_click;
  Text1.on_click = [this](int i) { clic_zone(i); };
  List1.on_dbl_click = [this] { apercu_article(); };
  List2.on_click = [this] { choisit_zone_table(); };
  oui.on_click = [this](int i) { bascule_option(i); };
  Label8.on_click = oui.on_click;
  Combo2.on_click = [this] { change_photo(); };
  Image2.on_click = [this] { reinitialise_format(); };
  g1.on_dbl_click = [this] { clic_choix_format(); };
}

void gesplaq::load() {
  // Must be saved before `charge`, because loading the first listed article overwrites
  // `g.no_article`.
  article_appelant_ = g.no_article;
  Label9.set_caption("");
  // An empty name means the standard format, so the designer opens on that one.
  fichier_format.clear();
  Combo3.clear();
  charge();
}

void gesplaq::unload_event(int&) {
  fp::ferme();
  set_mouse_pointer(ui::vbDefault);
  // The article card shows its own article again once the labels are done.
  g.no_article = article_appelant_;
}

void gesplaq::charge() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  // Label9 keeps the caller's request between reloads, since `charge` empties `g.titre_dialogue`
  // further down. Putting it back lets `construit_liste` rebuild the same list.
  if (!Label9.caption().empty()) g.titre_dialogue = Label9.caption();
  Image2.set_picture(images::charge_image("ac_img_000.gif"));
  for (const char* b : kBoutonsGesplaq) etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Filled once per opening, so the price level the user chose survives the reloads.
  if (Combo3.list_count() == 0) {
    Combo3.add_item("Standard");
    for (const modiutarffi::Niveau& n : modiutarffi::niveaux_speciaux()) Combo3.add_item(txt::trim(n.nom));
    Combo3.set_list_index(0);
  }
  planche_ = fp::lit_geometrie();
  Label4.set_caption(fp::texte_dimensions(planche_));
  // The frame must be computed before `affiche_bornes`, which sizes the preview from it, and
  // before the label is drawn.
  cadre_ = dessin_plaque::Cadre::en_mm(planche_.largeur, planche_.hauteur);
  affiche_bornes();
  construit_liste();
  Combo2.clear();
  for (const char* p : kPhotosGesplaq) Combo2.add_item(p);
  List2.clear();
  for (const std::string& z : fp::table_zones()) List2.add_item(z);
  // Cleared once the list is built, so that a caller's request cannot remain where `clic_zone`
  // looks for a zone to place.
  g.titre_dialogue.clear();
  Combo1.clear();
  // Sizes go up by 2 as far as 24, then by 4: 08, 10 ... 22, 24, 28 ... 80.
  for (int t = 8; t <= 82; t += t < 24 ? 2 : 4) Combo1.add_item(txt::zeros(t, 2));
  // With no current zone, the save made inside `dessine_apercu` writes nothing, so the values just
  // loaded are not overwritten by old controls.
  zone_courante = 0;
  for (int k = 0; k < fp::nb_zones; ++k) Text1[k].set_back_colour(kJauneZoneGesplaq);
  std::string alerte;
  const bool ouvert = fp::ouvre(fichier_format, alerte);
  // Shown whatever the result, because a format can open and still carry a warning.
  if (!alerte.empty()) boite_message::message(alerte);
  Label3.set_caption(ouvert ? fp::nom_affiche() : "");
  decod_plaq();
  dessine_apercu();
  ui::do_events();
}

// The index is the leading number in `kBoutonsGesplaq`. Both "Fin" buttons pass here: 1 leaves the
// designer, 7 only the chooser.
void gesplaq::bouton(int i) {
  switch (i) {
    case 0: selection(); break;
    case 1: ferme_designer(); break;
    case 2: regle_planche(); break;
    case 3: imprime_plaque(); break;
    case 4: importe_selection(); break;
    case 5: appel_format(); break;
    case 6: dessine_apercu(); break;
    case 7: ferme_choix_format(); break;
    case 8: cree_format(); break;
    default: break;
  }
}

// ---- The article list

void gesplaq::construit_liste() {
  // The sources are tried in order: the caller's request, or else the selection file, then the
  // first articles of the file if the list is still empty. With nothing at all, the current
  // article is reset.
  List1.clear();
  if (txt::starts_with(g.titre_dialogue, kAppelGesplaq)) {
    Label9.set_caption(g.titre_dialogue);
    liste_appelant(g.titre_dialogue);
  } else {
    liste_selection();
  }
  if (List1.list_count() == 0) liste_fichier_articles();
  if (List1.list_count() == 0) {
    courant_ = vp::ArticlePlaque{};
    return;
  }
  // The list is sorted, so the first row is the first designation in order, not the first one
  // added.
  List1.set_list_index(0);
  charge_article(List1.item_data(0), List1.list(0));
}

void gesplaq::liste_appelant(const std::string& parametre) {
  // The request holds designation, article number and label count: "#42#Pain|12|3" lists "Pain"
  // three times for article 12. Fewer than three fields are ignored without a message.
  const std::vector<std::string> champs = txt::split(txt::mid(parametre, 5), "|");
  if (champs.size() < 3) return;
  const auto numero = static_cast<int32_t>(std::lround(txt::val(champs[1])));
  const std::optional<double> nombre = txt::nombre_saisi(txt::trim(champs[2]));
  // An unusable count is refused with a message here, whereas a count from the selection file
  // falls back to 1.
  if (!nombre || *nombre < 1 || *nombre > kMaxEntreesCaisseGesplaq || *nombre != std::floor(*nombre)) {
    boite_message::message("Le nombre d'étiquettes doit être compris entre 1 et 999 !");
    return;
  }
  // Number 0 is accepted without a lookup: it stands for a label with a text but no article
  // record.
  if (numero != 0 && !vp::lit_article(numero, false)) {
    boite_message::message("L'article des étiquettes n'existe pas dans le fichier !");
    return;
  }
  ajoute_entree(champs[0], numero, static_cast<int>(*nombre));
}

void gesplaq::liste_selection() {
  namespace fsc = fic_selection_codes;
  const auto liste = fsc::lit(fsc::chemin());
  if (!liste) {
    boite_message::message("La liste des étiquettes « " + std::string(fsc::nom) + " » n'a pas pu être lue !");
    return;
  }
  for (const fsc::Entree& e : *liste) {
    long nombre = std::lround(txt::val(e.nombre));
    // Both 0 and 101 become 1, so a bad count still gives the article one label.
    if (nombre < 1 || nombre > kMaxEntreesListeGesplaq) nombre = 1;
    const int32_t n = GES_ART::cherche_article_seul(e.code);
    // Codes that match no article are passed over silently.
    if (n <= 0) continue;
    if (const auto a = vp::lit_article(n, false)) ajoute_entree(a->fiche.designation, n, static_cast<int>(nombre));
  }
}

void gesplaq::liste_fichier_articles() {
  recfile::File& articles = gesart::fichier_articles();
  if (articles.count() == 0) return;
  // Record 1 holds the number of article records, which bounds the scan.
  const int32_t total = enr_article::read(articles, 1).nb_fiches;
  for (int32_t n = 1; n <= total && List1.list_count() < kArticlesFichierGesplaq; ++n) {
    const auto a = vp::lit_article(n, false);
    if (!a) break;
    // Skipped records do not use up any of the 21 places.
    if (txt::starts_with(a->fiche.designation, "(NUL)")) continue;
    ajoute_entree(a->fiche.designation, n, 1);
  }
}

void gesplaq::ajoute_entree(const std::string& designation, int32_t numero, int nombre) {
  for (int k = 0; k < nombre; ++k) {
    List1.add_item(txt::trim(designation));
    // `new_index` is needed because the sorted list may insert the line anywhere; the article
    // number has to follow its own line.
    List1.set_item_data(List1.new_index(), numero);
  }
}

void gesplaq::charge_article(int32_t numero, const std::string& texte) {
  g.no_article = numero;
  // Number 0, or a record that cannot be read, leaves an article made from the list text alone, so
  // the preview still has something to draw.
  const auto a = numero == 0 ? std::nullopt : vp::lit_article(numero, false);
  courant_ = a ? *a : vp::article_sans_fiche(texte);
}

std::string gesplaq::niveau_choisi() const {
  // Row 0 is "Standard"; it and an absent choice both give an empty level name.
  const int i = Combo3.list_index();
  return i > 0 ? Combo3.list(i) : "";
}

void gesplaq::apercu_article() {
  sauve_valeur();
  const int i = List1.list_index();
  if (i < 0 || i >= List1.list_count()) return;
  charge_article(List1.item_data(i), List1.list(i));
  dessine_apercu();
}

// ---- Zones and options

void gesplaq::sauve_valeur() {
  const int z = zone_courante;
  // Does nothing without a current zone or an open format, which lets callers use it at any
  // moment. Zone 7 is box 6 and record 8.
  if (z < 1 || z > fp::nb_zones || !fp::format_ouvert().is_open()) return;
  // Read first so that the fields the screen does not show, such as `reserve`, are written back
  // unchanged.
  enr_format_plaque e = fp::lit(z + 1);
  e.contenu = txt::trim(Text1[z - 1].text());
  e.police = "Arial";
  const long taille = std::lround(txt::val(Combo1.text()));
  // An empty or unreadable size counts as 0 and is stored as 12.
  e.taille = taille < 1 ? 12 : static_cast<int32_t>(taille);
  e.gras = options_[0];
  e.italique = options_[1];
  e.souligne = options_[2];
  e.libelle = options_[3];
  if (!fp::ecrit(z + 1, e)) boite_message::message("La zone " + std::to_string(z) + " n'a pas pu être enregistrée !");
}

void gesplaq::clic_zone(int i) {
  if (i < 0 || i >= fp::nb_zones) return;
  if (zone_courante > 0) {
    // The zone being left is saved before `zone_courante` changes, because the size and options on
    // screen still belong to it.
    sauve_valeur();
    Text1[zone_courante - 1].set_back_colour(kJauneZoneGesplaq);
  }
  Text1[i].set_back_colour(kOrangeZoneGesplaq);
  zone_courante = i + 1;
  const enr_format_plaque e = fp::lit(i + 2);
  // Both the arrow pointer and the "Zone " text are required, and both are cleared here, so a
  // choice in the table fills a single box. The text reaches the file at the next `sauve_valeur`.
  if (mouse_pointer() == ui::vbUpArrow && txt::starts_with(g.titre_dialogue, "Zone ")) {
    Text1[i].set_text(g.titre_dialogue);
    g.titre_dialogue.clear();
    set_mouse_pointer(ui::vbDefault);
  }
  // Size and styles come from the clicked zone's record, even when its text has just been
  // replaced.
  Combo1.set_text(std::to_string(e.taille));
  options_[0] = e.gras != 0;
  options_[1] = e.italique != 0;
  options_[2] = e.souligne != 0;
  options_[3] = e.libelle != 0;
  affiche_oui();
}

void gesplaq::choisit_zone_table() {
  const int i = List2.list_index();
  if (i < 0 || i >= List2.list_count()) return;
  // Entry "008 - Code famille" becomes "Zone 008 - Code famille". The arrow pointer shows that a
  // box is awaited, and `clic_zone` tests it.
  g.titre_dialogue = "Zone " + List2.list(i);
  set_mouse_pointer(ui::vbUpArrow);
}

void gesplaq::bascule_option(int i) {
  if (i < 0 || i > 4) return;
  // Options 0 to 3 belong to the current zone and option 4 to the whole label. The change stays in
  // memory until the zone or the header is saved.
  options_[i] = !options_[i];
  affiche_oui();
}

void gesplaq::decod_plaq() {
  const enr_format_plaque tete = fp::lit(1);
  options_[4] = tete.taille != 0;
  // Clamped so that an out-of-range value in the file still selects one of the five modes.
  Combo2.set_list_index(std::clamp(static_cast<int>(tete.gras), 0, 4));
  change_photo();
  // Zone box k is read from record k + 2, since k starts at 0 and record 1 is the header.
  for (int k = 0; k < fp::nb_zones; ++k) Text1[k].set_text(txt::trim(fp::lit(k + 2).contenu));
  affiche_oui();
}

void gesplaq::affiche_oui() {
  for (int i = 0; i < 5; ++i) oui[i].set_picture(images::coche(options_[i]));
  // The barcode picture covers the last row of the preview, so it appears only with the option
  // that prints the barcode there.
  Image2.set_visible(options_[4]);
}

void gesplaq::affiche_bornes() {
  // Kept between 1 and the room on screen: a larger label is cut to the maximum, and a zero size
  // cannot make an empty box.
  const int w = std::min(kApercuLargeurGesplaq, std::max(1, cadre_.largeur_arrondie()));
  const int h = std::min(kApercuHauteurGesplaq, std::max(1, static_cast<int>(std::lround(cadre_.hauteur))));
  Picture1.move(kApercuGaucheGesplaq, kApercuHautGesplaq, w, h);
  // The bottom fifth is the last of the five rows. With a height of 1000, the band starts at 800
  // and is 200 high.
  Image2.move(kApercuGaucheGesplaq, kApercuHautGesplaq + static_cast<int>(std::lround(0.8 * h)), w,
              std::max(1, static_cast<int>(std::lround(0.2 * h))));
}

void gesplaq::change_photo() {
  const int m = Combo2.list_index();
  // Also keeps the division below away from zero when no mode is selected.
  if (m <= 0) {
    Image3.set_visible(false);
    return;
  }
  // The photo takes the height above the last row divided by the mode: a preview 1000 high in mode
  // 2 gives 400 high and 532 wide.
  const double h = 0.8 * Picture1.height() / m;
  Image3.move(Picture1.left(), Picture1.top(), static_cast<int>(std::lround(1.33 * h)),
              static_cast<int>(std::lround(h)));
  Image3.set_visible(true);
}

void gesplaq::reinitialise_format() {
  boite_message::message("ON|Voulez vous reinitialiser l'etiquette avec les zones standards ?", 4);
  // 6 is the "yes" answer; any other leaves the format untouched.
  if (g.msg_reponse != 6) return;
  if (!fp::reinitialise()) boite_message::message("Les zones standards n'ont pas pu être écrites dans le format !");
  decod_plaq();
}

// ---- Buttons

void gesplaq::ferme_designer() {
  sauve_valeur();
  // The header is read, changed and written while the format is open; after `ferme`, `lit` would
  // return a blank zone. This is where the barcode option and photo mode are stored.
  enr_format_plaque tete = fp::lit(1);
  tete.taille = options_[4] ? 1 : 0;
  tete.gras = std::max(Combo2.list_index(), 0);
  if (fp::format_ouvert().is_open() && !fp::ecrit(1, tete))
    boite_message::message("Les options de l'étiquette n'ont pas pu être enregistrées !");
  set_mouse_pointer(ui::vbDefault);
  fp::ferme();
  unload();
}

void gesplaq::selection() {
  // Forgetting the caller's request makes the reload use the selection file the user has just been
  // working on.
  Label9.set_caption("");
  sauve_valeur();
  etapes::etape([] { CAISSE::montre_ecran_enregistre("edicbchoix"); });
  zone_courante = 0;
  charge();
}

void gesplaq::regle_planche() {
  sauve_valeur();
  g.decalage_format_etiquettes = 0;
  etapes::etape([] { CAISSE::montre_ecran_enregistre("gesetic"); });
  // The reload reads the sheet again, so new dimensions reach the caption, the preview's size and
  // the drawing.
  charge();
}

void gesplaq::importe_selection() {
  // The zone typed last is kept before the list screen and the reload.
  sauve_valeur();
  etapes::etape([] { CAISSE::montre_ecran_enregistre("lisar2"); });
  boite_message::message("ON|Voulez vous importer la liste sélectionnée ?", 4);
  if (g.msg_reponse != 6) return;
  // Without this, a caller's request would still take precedence over the imported list.
  Label9.set_caption("");
  const std::string chemin = recfile::resolve(fichier_programme(kSelectionGesplaq));
  std::error_code ec;
  // A missing selection leaves the current list as it is, without a message.
  if (!std::filesystem::exists(chemin, ec)) return;
  const auto lignes = lignes_texte::lit(chemin);
  if (!lignes) {
    boite_message::message("La sélection « " + std::string(kSelectionGesplaq) + " » n'a pas pu être lue !");
    return;
  }
  std::vector<fic_selection_codes::Entree> liste;
  for (const std::string& l : *lignes) {
    // Each line holds an article number; numbers that give no readable article are left out of the
    // imported list.
    const auto n = static_cast<int32_t>(std::lround(txt::val(l)));
    if (const auto a = vp::lit_article(n, false))
      liste.push_back(fic_selection_codes::entree_fiche(a->fiche.reference, a->fiche.designation));
  }
  std::string erreur;
  // The import replaces the selection file, which `charge` then reads back. After a failed write
  // the message is shown and the screen is still rebuilt.
  if (!fic_selection_codes::ecrit(fic_selection_codes::chemin(), liste, erreur)) boite_message::message(erreur);
  charge();
}

// ---- The format chooser

void gesplaq::appel_format() {
  sauve_valeur();
  // Closed because the chooser may delete the file. `charge` opens a format again when the chooser
  // is left.
  fp::ferme();
  Frame1.move(0, 0);
  const fp::Liste l = fp::liste();
  plus_grand_ = l.plus_grand;
  g1.clear();
  g1.set_cols(5);
  // One heading, one row for the standard format, then the named ones: three named formats make
  // five rows.
  g1.set_rows(2 + static_cast<int>(l.formats.size()));
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_text_matrix(0, 0, "Format de l'étiquette");
  g1.set_col_width(0, g1.width() - 760);
  g1.set_col_width(1, 480);
  // Columns 2 to 4 have no width. Column 4 carries the file name, which `clic_choix_format` reads
  // back from the clicked row.
  for (int c = 2; c < 5; ++c) g1.set_col_width(c, 0);
  for (int c = 0; c < 2; ++c) g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  g1.set_text_matrix(1, 0, "Format Standard");
  g1.set_text_matrix(1, 4, fp::nom_standard);
  int r = 2;
  for (const fp::FormatNomme& f : l.formats) {
    g1.set_text_matrix(r, 0, f.nom);
    g1.set_text_matrix(r, 4, f.fichier);
    // This picture marks the cell that deletes a named format when double-clicked.
    g1.set_cell_picture(r, 1, images::icone_bouton(133));
    g1.set_cell_picture_alignment(r, 1, ui::flexAlignCenterCenter);
    ++r;
  }
  for (int k = 1; k < g1.rows(); ++k)
    for (int c = 0; c < 2; ++c) g1.set_cell_back_colour(k, c, k % 2 ? 0xFFFFFF : kJauneZoneGesplaq);
  Frame1.set_visible(true);
  Frame1.zorder(0);
}

void gesplaq::ferme_choix_format() {
  Frame1.set_visible(false);
  ui::do_events();
  // Opens whatever `fichier_format` holds: the format just chosen or created, or the previous one
  // if the user simply closed the chooser.
  charge();
}

void gesplaq::clic_choix_format() {
  const int r = g1.row();
  if (r < 1 || r >= g1.rows()) return;
  const std::string nom = txt::trim(g1.text_matrix(r, 0));
  if (nom.empty()) {
    boite_message::message("Ligne invalide !");
    return;
  }
  const std::string fichier = g1.text_matrix(r, 4);
  // The name column opens the format, and the narrow column beside it deletes it after
  // confirmation.
  if (g1.col() == 0) {
    fichier_format = fichier;
    ferme_choix_format();
  } else if (g1.col() == 1) {
    g.msg_texte = "Confirmez l'effacement du format " + g.crlf + nom + " ?";
    ui::the<doubleoui>().show_modal();
    // The dialog uses `g.msg_texte` both for its question and for its answer, so anything but
    // "OUI" cancels.
    if (g.msg_texte != "OUI") return;
    std::error_code ec;
    // A file that is already gone sets no error and is treated as deleted.
    std::filesystem::remove(recfile::resolve(fichier_donnees(fichier)), ec);
    if (ec) {
      boite_message::message("Le format « " + nom + " » n'a pas pu être effacé !");
      return;
    }
    // After a deletion the designer returns to the standard format, whichever one was in use
    // before.
    fichier_format.clear();
    ferme_choix_format();
  }
}

void gesplaq::cree_format() {
  boite_message::message("Entrez le nom du nouveau format d'étiquette ?", 129);
  if (g.msg_reponse != 6 || g.msg_texte.empty()) return;
  std::string erreur;
  // `plus_grand_` was set by `appel_format` when the chooser was filled, so the new file takes the
  // next number.
  const std::string fichier = fp::cree(g.msg_texte, plus_grand_, erreur);
  if (fichier.empty()) {
    boite_message::message(erreur);
    return;
  }
  fichier_format = fichier;
  ferme_choix_format();
}

// ---- The preview

void gesplaq::dessine_apercu() {
  g.mode_appel = 0;
  // The zones are drawn from the format file and not from the boxes, so the zone being typed must
  // be written first.
  sauve_valeur();
  Picture1.cls();
  // Tested after the box is wiped, so that without a format or an article the preview is empty
  // rather than out of date.
  if (!fp::format_ouvert().is_open() || List1.list_count() == 0) return;
  const dessin_plaque::Lignes lignes = dessin_plaque::lit_lignes();
  // The article is read again with its notes only if a zone prints them; label texts without a
  // record have number 0 and are skipped.
  if (dessin_plaque::utilise_notes(lignes) && courant_.numero > 0)
    if (const auto a = vp::lit_article(courant_.numero, true)) courant_ = *a;
  ToileApercu toile(Picture1);
  const double prix = vp::prix_etiquette(courant_.fiche, niveau_choisi());
  dessin_plaque::dessine_etiquette(toile, 0, 0, lignes, courant_, prix, vp::reglages_courants(), cadre_);
  // Emptied first so that an article without a photo does not show the previous one's; a failed
  // load ends the same way.
  Image3.clear_picture();
  if (Combo2.list_index() > 0) {
    const std::string photo = dessin_plaque::fichier_photo(courant_.fiche.reference);
    if (!photo.empty() && !Image3.load_picture(photo)) Image3.clear_picture();
  }
}
