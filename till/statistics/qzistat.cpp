/*
 * Reads a period's sales series and draws them as pie, bar or hourly charts, on the form or on a
 * printed page. charge() is the hub: it fills the date boxes and the weekday list, then runs the
 * chart that g.mode_appel picks. The pie and bar charts take values, labels, title and geometry
 * from the shared globals and go through an affiche_ method, which draws on l or, when
 * g.impression_stat is "OUI", on the printer. The hourly chart keeps its slots in a local array
 * and has a printing method of its own.
 */
#include "till/statistics/qzistat.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/choix_printer.h"
#include "common/reports/graphes_stat.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "till/statistics/series_stat.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::Style kCacheQzistat{.visible = false};

const std::vector<ControlDef>& table_qzistat() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        // The surface keeps within the window (15360 twips wide).
        {"l", 0, Kind::picture_box, 0, 0, 15360, 9015, "", {}, "", {.back = ui::rgb(255, 255, 255)}},
        {"Frame1", 0, Kind::frame, 90, 9420, 3345, 1125, "", {}, "", kCacheQzistat},
        {"imgdate", 0, Kind::image, 90, 9420, 3315, 1095, "", {}, "", {.visible = false, .stretch = true}},
        {"Label8", 0, Kind::label, 90, 9420, 2835, 1125, "", {}, "", {.visible = false, .transparent = true}},
        {"Text1", 0, Kind::text_box, 1530, 9540, 1365, 390, "", {"Arial", 12}, "", kCacheQzistat},
        {"Text2", 0, Kind::text_box, 1530, 9990, 1365, 390, "", {"Arial", 12}, "", kCacheQzistat},
        {"Frame2", 0, Kind::frame, 7470, 9510, 3765, 855, "", {}, "", kCacheQzistat},
        {"Combo1", 0, Kind::combo_box, 7590, 9720, 3465, 450, "", {"Arial", 14.25}, "", kCacheQzistat},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 14010, 9420);
    bouton_prog::ajoute_place_bouton(v, 1, 12840, 9420);
    bouton_prog::ajoute_place_bouton(v, 2, 4860, 9420);
    return v;
  }();
  return t;
}

// The order is tied to the numbers of jour_semaine: entry 0 is weekday 1, and list_index() + 1 is
// what series_stat::horaire takes. "Tous les jours" at index 7 thus gives 8, its value for every
// weekday.
constexpr const char* kJoursQzistat[] = {"Dimanche", "Lundi",    "Mardi",  "Mercredi",
                                         "Jeudi",    "Vendredi", "Samedi", "Tous les jours"};

// Rounds to the nearest whole unit, halves away from zero: 2.5 gives 3 and -2.5 gives -3. The
// screen surface passes its coordinates through it; the page surface hands on the doubles as they
// are.
int entier_qzistat(double v) { return static_cast<int>(std::lround(v)); }

// The chart screen's picture box as a chart surface.
class SurfaceEcranQzistat : public graphes_stat::Surface {
 public:
  explicit SurfaceEcranQzistat(ui::PictureBox& l) : l_(l) {}
  void efface() override { l_.cls(); }
  void police(const std::string& face, double taille, bool gras) override {
    // The font is copied, changed and set back whole, so its other attributes are kept; an empty
    // face keeps the current name.
    ui::Font f = l_.font();
    if (!face.empty()) f.name = face;
    f.size = taille;
    f.bold = gras;
    l_.set_font(f);
  }
  double taille_police() const override { return l_.font().size; }
  bool police_grasse() const override { return l_.font().bold; }
  void couleur_texte(graphes_stat::Couleur c) override { l_.set_fore_colour(c); }
  void texte(double x, double y, const std::string& s) override {
    l_.write(entier_qzistat(x), entier_qzistat(y), s);
  }
  double largeur_texte(const std::string& s) const override { return l_.text_width(s); }
  double largeur() const override { return l_.width(); }
  void ligne(double x1, double y1, double x2, double y2, graphes_stat::Couleur c) override {
    l_.line(entier_qzistat(x1), entier_qzistat(y1), entier_qzistat(x2), entier_qzistat(y2), c);
  }
  void ligne_vers(double x, double y, graphes_stat::Couleur c) override {
    l_.line_to(entier_qzistat(x), entier_qzistat(y), c);
  }
  void boite(double x1, double y1, double x2, double y2, graphes_stat::Couleur c, bool pleine) override {
    l_.rectangle(entier_qzistat(x1), entier_qzistat(y1), entier_qzistat(x2), entier_qzistat(y2), c, pleine);
  }
  void remplissage(int style, graphes_stat::Couleur c) override {
    l_.set_fill_style(style);
    l_.set_fill_colour(c);
  }
  void cercle(double x, double y, double rayon, graphes_stat::Couleur c) override {
    l_.circle(entier_qzistat(x), entier_qzistat(y), entier_qzistat(rayon), c);
  }
  void secteur(double x, double y, double rayon, double debut, double fin, graphes_stat::Couleur c) override {
    l_.sector(entier_qzistat(x), entier_qzistat(y), entier_qzistat(rayon), debut, fin, c);
  }
  void epaisseur(int n) override { l_.set_draw_width(n); }

 private:
  ui::PictureBox& l_;
};

// The current printer's page as a chart surface; the page is not cleared.
class SurfacePageQzistat : public graphes_stat::Surface {
 public:
  explicit SurfacePageQzistat(print::Printer& p) : p_(p) {}
  void efface() override {}
  void police(const std::string& face, double taille, bool gras) override {
    if (!face.empty()) p_.set_font_name(face);
    p_.set_font_size(taille);
    p_.set_font_bold(gras);
  }
  double taille_police() const override { return p_.font_size(); }
  bool police_grasse() const override { return p_.font_bold(); }
  void couleur_texte(graphes_stat::Couleur c) override { p_.set_fore_colour(c); }
  void texte(double x, double y, const std::string& s) override {
    p_.set_current_x(x);
    p_.set_current_y(y);
    p_.print(s, false);
  }
  double largeur_texte(const std::string& s) const override { return p_.text_width(s); }
  double largeur() const override { return p_.page_width(); }
  void ligne(double x1, double y1, double x2, double y2, graphes_stat::Couleur c) override {
    p_.line(x1, y1, x2, y2, c);
  }
  void ligne_vers(double x, double y, graphes_stat::Couleur c) override { p_.line_to(x, y, c); }
  void boite(double x1, double y1, double x2, double y2, graphes_stat::Couleur c, bool pleine) override {
    p_.box(x1, y1, x2, y2, c, pleine);
  }
  void remplissage(int style, graphes_stat::Couleur c) override {
    p_.set_fill_style(style);
    p_.set_fill_colour(c);
  }
  void cercle(double x, double y, double rayon, graphes_stat::Couleur c) override { p_.circle(x, y, rayon, c); }
  void secteur(double x, double y, double rayon, double debut, double fin, graphes_stat::Couleur c) override {
    p_.sector(x, y, rayon, debut, fin, c);
  }
  void epaisseur(int n) override { p_.set_draw_width(n); }

 private:
  print::Printer& p_;
};

// One landscape page on the current printer: `dessin` draws it, then the job is ended (a
// failure told in a balloon) and portrait set back.
void page_qzistat(const std::function<void(graphes_stat::Surface&)>& dessin) {
  // The current printer is shared, so the order matters: landscape before the drawing, the job's
  // end after it, and portrait only then, or the next document could come out in landscape.
  print::Printer& p = print::current();
  p.set_orientation(print::Orientation::landscape);
  SurfacePageQzistat page(p);
  etape([&] { dessin(page); });
  ges_usb::termine_document_page(p);
  p.set_orientation(print::Orientation::portrait);
}

// The progress bar of a journal walk, over `ecran`.
series_stat::Avance barre_qzistat(ui::Form& ecran) {
  return {[&ecran](long n) { Module8::ouvre_barre_progression(ecran, n); },
          [] { Module8::avance_barre_progression(); }};
}

// Geometry of the bars of a series of `colonnes` items.
void geometrie_qzistat(int colonnes, int profondeur_x, int taille_libelles) {
  enr_graphique& q = g.graphique;
  q.avec_valeurs = 1;
  q.x_origine = 2500;
  q.largeur = 11000;
  q.y_origine = 7000;
  q.hauteur = 5000;
  q.profondeur_x = profondeur_x;
  q.profondeur_y = 600;
  q.avec_total = 0;
  q.couleur_cadre = 0;
  q.couleur_grille = graphes_stat::gris_clair;
  q.taille_echelle = 10;
  q.taille_libelles = taille_libelles;
  q.taille_titre = 16;
  q.nb_colonnes = colonnes;
  // The width is shared out and rounded: 11000 over 12 columns is 916.67, hence 917, and over 7 it
  // is 1571. colonnes must not be 0.
  q.pas_colonne = static_cast<int32_t>(std::nearbyint(static_cast<double>(q.largeur) / colonnes));
  q.marge_barre = 45;
}

// The month labels and title of both monthly series.
void libelles_mois_qzistat() {
  // Month m is the ten characters from position 10 * m, trimmed: March is cut from 30 to 39.
  // Labels start at index 1, like the averages.
  for (int m = 1; m <= 12; ++m) g.tab_libelles_stat[static_cast<size_t>(m)] = txt::trim(txt::mid(g.mois_noms, 10 * m, 10));
  g.titre_stat = "C.A. moyen mois";
}

void prend_moyennes_qzistat(const series_stat::Moyennes& v, int n) {
  // Cleared in full first, since the table is shared and a longer series may have filled it;
  // without this, a monthly chart after a daily one would leave the days past 12 behind. Value b
  // stays at index b, and index 0 stays 0.
  g.tab_valeurs_stat.fill(0);
  g.cumul_stat = 0;
  g.nb_valeurs_stat = n;
  for (int b = 1; b <= n; ++b) g.tab_valeurs_stat[static_cast<size_t>(b)] = v[static_cast<size_t>(b)];
}

}  // namespace

qzistat::qzistat() : ui::Form("qzistat") {
  set_caption("Affichage Statistiques");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_qzistat());
  set_key_preview(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label8, &Text1, &Text2, &imgdate})
    c->on_click = [this] { choisit_periode(); };
  Combo1.on_click = [this] { Combo1_Click(); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
}

void qzistat::load() { charge(); }

// Runs on opening and again after a change of period or weekday or a request for today, so each
// step must bear repetition: what the boxes and the list already hold is kept, and the chart is
// drawn anew.
void qzistat::charge() {
  etape([&] { gesecra::plein_ecran(*this); });
  // Combo1.pick below may raise the list's click, whose handler calls charge(); the flag keeps
  // that from starting a second run inside this one.
  chargement_ = true;
  etape([&] { init_qzi_couleurs(); });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "001:099:Imprimer");
    bouton_prog::affiche_bouton_prog(*this, "002:023:Date");
  });
  etape([&] { cadre_stat::pose_icone_date(imgdate); });
  etape([&] {
    // A period already in the boxes wins. On the first run parameter 40 supplies it, characters 1
    // to 10 the first day and 11 to 20 the last.
    if (!txt::trim(Text1.text()).empty()) return;
    const std::string periode = CAIS_INI::lit_parametre(parametre_periode);
    Text1.set_text(txt::mid(periode, 1, 10));
    Text2.set_text(txt::mid(periode, 11, 10));
  });
  etape([&] {
    // Filled once; a second pass would double the entries and undo the weekday picked.
    if (Combo1.list_count() > 0) return;
    for (const char* j : kJoursQzistat) Combo1.add_item(j);
    // The hourly chart opens on today's weekday.
    Combo1.pick(series_stat::jour_semaine(dates::today()) - 1);
  });
  // The screen is the default of each run; imprime_graphique raises the flag later and calls the
  // charts without coming through here.
  g.impression_stat = "NON";
  switch (g.mode_appel) {
    case 1: etape([&] { affiche_camembert_prepare(); }); return;
    case 25451: etape([&] { pyramide(); }); return;
    case 25452: etape([&] { moyenne_mois(); }); return;
    case 25453: etape([&] { moyenne_annee(); }); return;
    case 4589: etape([&] { moyenne_jour(); }); break;
    case 4590: etape([&] { repartition_periode(); }); break;
    default: break;
  }
  Label8.zorder(0);
  l.zorder(0);
  chargement_ = false;
  if (g.titre_dialogue == "#AUTOJOUR#") {
    // Cleared before the call, because choisit_aujourdhui comes back into charge(): with the
    // marker still there, the two would call each other without end. chargement_ is already down,
    // so the nested run ends like a normal one.
    g.titre_dialogue.clear();
    etape([&] { choisit_aujourdhui(); });
  }
  ui::do_events();
}

void qzistat::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  ferme_statistiques();
}

void qzistat::init_qzi_couleurs() { graphes_stat::init_couleurs(); }

void qzistat::montre_periode() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &imgdate, &Label8, &Text1, &Text2})
    c->set_visible(true);
}

// Turns the two boxes into the period keys that the journal walks compare, so it has to run before
// a series is read. "05/03/2024" becomes "20240305".
void qzistat::affiche_date() {
  montre_periode();
  g.cle_debut_periode = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text1.text()));
  g.cle_fin_periode = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text2.text()));
}

void qzistat::choisit_periode() {
  if (ch_perio::choisit(Text1, Text2)) charge();
}

void qzistat::Combo1_Click() {
  if (!chargement_) charge();
}

void qzistat::bt_prog_Click(int index) {
  switch (index) {
    case 0: ferme_statistiques(); break;
    case 1: imprime_graphique(); break;
    case 2: choisit_aujourdhui(); break;
    default: break;
  }
}

void qzistat::choisit_aujourdhui() {
  const std::string jour = dates::today();
  Text1.set_text(jour);
  Text2.set_text(jour);
  // The list's own click would chart a second time.
  const bool avant = chargement_;
  chargement_ = true;
  etape([&] { Combo1.pick(series_stat::jour_semaine(jour) - 1); });
  chargement_ = avant;
  charge();
}

// Runs the current mode's chart once more with the flag raised; the affiche_ methods then turn to
// the page. moyenne_jour does not test the flag, hence the separate imprime_moyenne_jour for 4589.
void qzistat::imprime_graphique() {
  boite_message::message("Confirmez l'impression ?", 4);
  if (g.msg_reponse != 6) return;
  // -1 means no redirection. Otherwise the printer is switched for this one job and the invoice
  // printer selected again at the end.
  const bool redirigee = g.imprimante_redir_2 != -1;
  if (redirigee) choix_printer::selectionne_position(g.imprimante_redir_2);
  g.impression_stat = "OUI";
  switch (g.mode_appel) {
    case 1: etape([&] { affiche_camembert_prepare(); }); break;
    case 4589: etape([&] { imprime_moyenne_jour(); }); break;
    case 4590: etape([&] { repartition_periode(); }); break;
    case 25451: etape([&] { pyramide(); }); break;
    case 25452: etape([&] { moyenne_mois(); }); break;
    case 25453: etape([&] { moyenne_annee(); }); break;
    default: break;
  }
  if (redirigee) choix_printer::selectionne_imprimante_factures();
}

void qzistat::ferme_statistiques() {
  g.montant_travail = 0;
  // The family marker would otherwise steer the next monthly chart into moyenne_annee_select.
  if (txt::starts_with(g.titre_dialogue, "#CH#")) g.titre_dialogue.clear();
  unload();
}

// Any mode but 25451 and 25452 counts as monthly. The period keys come first because the walk
// reads them; labels, values and geometry must all be in the globals before the bars are drawn.
void qzistat::moyennes(int mode) {
  const auto r = mode == 25451   ? series_stat::Repartition::jour_semaine
                 : mode == 25452 ? series_stat::Repartition::jour_mois
                                 : series_stat::Repartition::mois;
  const int n = series_stat::nombre_seaux(r);
  affiche_date();
  if (r == series_stat::Repartition::jour_semaine) {
    // Label d stands under bucket d, so g.noms_jours has to follow the numbering of jour_semaine;
    // name d is the eight characters from position 8 * d, the second from 16 to 23.
    for (int d = 1; d <= n; ++d) g.tab_libelles_stat[static_cast<size_t>(d)] = txt::trim(txt::mid(g.noms_jours, 8 * d, 8));
    g.titre_stat = "C.A. moyen par jour";
  } else if (r == series_stat::Repartition::jour_mois) {
    for (int d = 1; d <= n; ++d) g.tab_libelles_stat[static_cast<size_t>(d)] = txt::zeros(d, 2);
    g.titre_stat = "C.A. moyen par jour du mois";
  } else {
    libelles_mois_qzistat();
  }
  series_stat::Moyennes v{};
  etape([&] { v = series_stat::moyennes(r, g.cle_debut_periode, g.cle_fin_periode, barre_qzistat(*this)); });
  prend_moyennes_qzistat(v, n);
  if (r == series_stat::Repartition::jour_semaine) geometrie_qzistat(n, 600, 10);
  else if (r == series_stat::Repartition::jour_mois) geometrie_qzistat(n, 500, 8);
  else geometrie_qzistat(n, 500, 11);
  etape([&] { Module8::ferme_barre_progression_forme(*this); });
  affiche_barres_3d();
}

void qzistat::pyramide() { moyennes(25451); }
void qzistat::moyenne_mois() { moyennes(25452); }

void qzistat::moyenne_annee() {
  if (txt::left(g.titre_dialogue, 4) == "#CH#") {
    moyenne_annee_select();
    return;
  }
  moyennes(25453);
}

// The fifth character of the title is the choice: "#CH#B" gives "B", "#CH#*" all sold lines. A
// blank there trims to "", for which moyennes_famille returns zeros. No progress bar is opened, so
// none is closed.
void qzistat::moyenne_annee_select() {
  const std::string lettre = txt::trim(txt::mid(g.titre_dialogue, 5, 1));
  affiche_date();
  libelles_mois_qzistat();
  series_stat::Moyennes v{};
  etape([&] { v = series_stat::moyennes_famille(lettre, g.cle_debut_periode, g.cle_fin_periode); });
  prend_moyennes_qzistat(v, 12);
  geometrie_qzistat(12, 500, 11);
  affiche_barres_3d();
}

// Unlike the averages, this series starts at index 0: family A is slot 0 and T slot 19, with
// labels from parameters 100 to 119. Family C, for instance, is slot 2 and parameter 102.
void qzistat::repartition_periode() {
  montre_periode();
  g.titre_stat = "Période du " + Text1.text() + " au " + Text2.text();
  g.nb_valeurs_stat = 20;
  g.cle_debut_periode = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text1.text()));
  g.cle_fin_periode = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text2.text()));
  g.tab_valeurs_stat.fill(0);
  // All labels go, not just twenty, since the table is shared with the other charts and may still
  // hold a longer series.
  for (auto& t : g.tab_libelles_stat) t.clear();
  for (int i = 0; i < 20; ++i)
    etape([&] { g.tab_libelles_stat[static_cast<size_t>(i)] = txt::trim(CAIS_INI::lit_parametre(100 + i)); });
  etape([&] {
    const auto v = series_stat::repartition_familles(g.cle_debut_periode, g.cle_fin_periode, barre_qzistat(*this));
    for (size_t f = 0; f < v.size(); ++f) g.tab_valeurs_stat[f] = v[f];
  });
  etape([&] { Module8::ferme_barre_progression_forme(*this); });
  affiche_camemberts();
}

void qzistat::affiche_camemberts() {
  if (g.impression_stat == "OUI") {
    etape([&] { imprime_camemberts(); });
    g.impression_stat.clear();
    return;
  }
  graphes_stat::prepare_camembert();
  SurfaceEcranQzistat s(l);
  graphes_stat::dessine_camembert(s, {});
}

// Expects geometry, values, labels and title to be ready in the globals. In print mode the flag is
// lowered before the page is made, so the order to print serves once.
void qzistat::affiche_barres_3d() {
  if (g.impression_stat == "OUI") {
    g.impression_stat.clear();
    imprime_barres_3D();
    return;
  }
  SurfaceEcranQzistat s(l);
  graphes_stat::dessine_barres(s, {.efface = true, .titre = g.titre_stat});
}

void qzistat::affiche_lignes_3D() {
  if (g.impression_stat == "OUI") {
    g.impression_stat.clear();
    imprime_lignes_3D();
    return;
  }
  SurfaceEcranQzistat s(l);
  graphes_stat::dessine_lignes(s, {.efface = false, .titre = g.titre_stat});
}

void qzistat::moyenne_jour() {
  Frame2.set_visible(true);
  Combo1.set_visible(true);
  affiche_date();
  g.jour_choisi_stat = Combo1.list_index() + 1;
  // A day has 144 ten-minute slots, 6 for each of 24 hours; the 145th entry stays 0.
  std::array<double, 145> tranches{};
  etape([&] {
    tranches = series_stat::horaire(g.cle_debut_periode, g.cle_fin_periode, g.jour_choisi_stat, barre_qzistat(*this));
  });
  SurfaceEcranQzistat s(l);
  const std::string titre =
      "C.A. horaire du " + Text1.text() + " au " + Text2.text() + " (" + txt::trim(Combo1.text()) + ")";
  graphes_stat::dessine_horaire(s, tranches, titre, 3, true);
  etape([&] { Module8::ferme_barre_progression_forme(*this); });
}

void qzistat::imprime_camemberts() {
  page_qzistat([](graphes_stat::Surface& page) {
    page.remplissage(1, 0);
    // Prepared anew here, because affiche_camemberts branches to the printer before its own call.
    graphes_stat::prepare_camembert();
    graphes_stat::dessine_camembert(page, {.efface = false, .y_ombre = 5350, .x_pourcentage = 14700, .contour = 1});
  });
}

void qzistat::imprime_barres_3D() {
  // The period joins the title because the date boxes that show it on screen are not on the page.
  const std::string titre = g.titre_stat + " du " + Text1.text() + " au " + Text2.text();
  page_qzistat([&](graphes_stat::Surface& page) { graphes_stat::dessine_barres(page, {.efface = false, .titre = titre}); });
}

void qzistat::imprime_lignes_3D() {
  page_qzistat([](graphes_stat::Surface& page) {
    graphes_stat::dessine_lignes(
        page, {.efface = false, .titre = g.titre_stat, .taille_lignes = static_cast<double>(g.graphique.taille_echelle)});
  });
}

// Walks the journal again instead of reusing the slots on screen, which moyenne_jour kept only
// locally. The keys are taken afresh from the boxes, so the page's title and figures refer to the
// same period.
void qzistat::imprime_moyenne_jour() {
  montre_periode();
  Frame2.set_visible(true);
  Combo1.set_visible(true);
  g.cle_debut_periode = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text1.text()));
  g.cle_fin_periode = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text2.text()));
  g.jour_choisi_stat = Combo1.list_index() + 1;
  std::array<double, 145> tranches{};
  etape([&] {
    tranches = series_stat::horaire(g.cle_debut_periode, g.cle_fin_periode, g.jour_choisi_stat, barre_qzistat(*this));
  });
  const std::string titre =
      "C.A. horaire du " + Text1.text() + " au " + Text2.text() + " (" + txt::trim(Combo1.text()) + ")";
  page_qzistat([&](graphes_stat::Surface& page) { graphes_stat::dessine_horaire(page, tranches, titre, 5, false); });
  etape([&] { Module8::ferme_barre_progression_forme(*this); });
}
