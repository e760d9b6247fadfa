#include "common/peripherals/icc.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/framework/images.h"
#include "common/framework/images_ressources.h"

namespace {

using ui::ControlDef;
using ui::Kind;

pic::Picture uni(int w, int h, pic::Colour c) { return pic::Picture(w, h, c); }

// A square tick box of `cote` pixels, black edged, with a green tick when ticked.
pic::Picture case_a_cocher_icc(int cote, bool cochee) {
  pic::Picture p(cote, cote, pic::rgb(255, 255, 255));
  p.rectangle(1, 1, cote - 2, cote - 2, pic::rgb(0, 0, 0), false, 2);
  if (cochee) {
    const int trait = cote >= 20 ? 3 : 2;
    p.line(cote / 4, cote / 2, cote * 2 / 5, cote * 3 / 4, pic::rgb(0, 128, 0), trait);
    p.line(cote * 2 / 5, cote * 3 / 4, cote * 4 / 5, cote / 5, pic::rgb(0, 128, 0), trait);
  }
  return p;
}

// The states of a criterion row, drawn on 16 x 16: a small calendar, a grey dash, "=", a
// bracketed range, a crossed "=".
pic::Picture etat_critere_icc(int k) {
  const pic::Colour blanc = pic::rgb(255, 255, 255);
  pic::Picture p(16, 16, blanc);
  switch (k) {
    case 0:
      p.rectangle(2, 3, 12, 11, pic::rgb(0, 90, 180), true);
      p.rectangle(3, 6, 10, 7, blanc, true);
      break;
    case 1: p.line(4, 8, 11, 8, pic::rgb(160, 160, 160), 2); break;
    case 2:
      p.line(3, 5, 12, 5, pic::rgb(0, 140, 0), 2);
      p.line(3, 10, 12, 10, pic::rgb(0, 140, 0), 2);
      break;
    case 3:
      p.line(3, 3, 3, 12, pic::rgb(220, 120, 0), 2);
      p.line(12, 3, 12, 12, pic::rgb(220, 120, 0), 2);
      p.line(5, 8, 10, 8, pic::rgb(220, 120, 0), 2);
      break;
    case 4:
      p.line(3, 5, 12, 5, pic::rgb(200, 0, 0), 2);
      p.line(3, 10, 12, 10, pic::rgb(200, 0, 0), 2);
      p.line(10, 2, 5, 13, pic::rgb(200, 0, 0), 2);
      break;
    default: break;
  }
  return p;
}

// The progress track (white between pale green edges) and the full bar (a green tube, lighter
// in its middle), 540 x 30.
pic::Picture piste_progression() {
  pic::Picture p(540, 30, pic::rgb(255, 255, 255));
  for (int y : {0, 1, 28, 29}) p.line(0, y, 539, y, pic::rgb(190, 230, 190));
  return p;
}

pic::Picture barre_progression() {
  pic::Picture p(540, 30, pic::rgb(0, 150, 0));
  for (int y = 0; y < 30; ++y) {
    const int d = y < 11 ? 11 - y : y - 11;  // distance from the light line of the tube
    const int v = std::max(0, 120 - d * 6);
    p.line(0, y, 539, y, pic::rgb(20 + v / 2, 110 + v, 20 + v / 2));
  }
  return p;
}

// Bands of 4 pixels (60 twips), band d for day d of a month: pale tints that turn from blue at
// the month's start through green to amber at its end, so the recap's day row reads the month.
pic::Picture bande_jours() {
  pic::Picture p(132, 4, pic::rgb(255, 255, 255));
  for (int d = 1; d <= 31; ++d) {
    const int t = (d - 1) * 255 / 30;
    const pic::Colour c = pic::rgb(200 + t / 5, 225 + (t < 128 ? t / 8 : (255 - t) / 8), 255 - t / 4);
    p.rectangle(4 * d, 0, 4, 4, c, true);
  }
  return p;
}

// The theme editor's palette, 161 x 51 on light grey: 40 swatches of 9 x 9 at a pitch of 10 from
// (1, 1), then five gradient strips across x 81 to 159 (8, 10, 10, 10 and 11 high from y 1).
pic::Picture palette_theme_icc() {
  constexpr pic::Colour nuancier[5][8] = {
      {0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333},
      {0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080},
      {0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x969696},
      {0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0},
      {0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF},
  };
  pic::Picture p(161, 51, pic::rgb(192, 192, 192));
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 8; ++c) p.rectangle(1 + 10 * c, 1 + 10 * r, 9, 9, nuancier[r][c], true);
  struct Rgb {
    double r, g, b;
  };
  // Colour at t (0 to 1) along stops spread evenly.
  auto le_long = [](std::initializer_list<Rgb> arrets, double t) {
    const std::vector<Rgb> a(arrets);
    const double pos = t * static_cast<double>(a.size() - 1);
    const size_t k = std::min(static_cast<size_t>(pos), a.size() - 2);
    const double f = pos - static_cast<double>(k);
    auto mele = [f](double u, double v) { return static_cast<int>(u + (v - u) * f + 0.5); };
    return pic::rgb(mele(a[k].r, a[k + 1].r), mele(a[k].g, a[k + 1].g), mele(a[k].b, a[k + 1].b));
  };
  constexpr int gauche = 81, droite = 159;
  const int hauteurs[5] = {8, 10, 10, 10, 11};
  int haut = 1;
  for (int bande = 0; bande < 5; ++bande) {
    for (int x = gauche; x <= droite; ++x) {
      const double t = static_cast<double>(x - gauche) / (droite - gauche);
      pic::Colour c = 0;
      switch (bande) {
        case 0:
          c = le_long({{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}},
                      t);
          break;
        case 1: c = le_long({{255, 255, 0}, {0, 255, 255}}, t); break;
        case 2: c = le_long({{255, 255, 0}, {255, 0, 0}}, t); break;
        case 3: c = le_long({{0, 0, 0}, {255, 0, 255}, {255, 255, 255}}, t); break;
        default: c = le_long({{0, 0, 0}, {255, 255, 255}}, t); break;
      }
      p.line(x, haut, x, haut + hauteurs[bande] - 1, c);
    }
    haut += hauteurs[bande];
  }
  return p;
}

// A small red disc with a white cross, 16 x 16: the mark of a grid row.
pic::Picture marque_ligne_icc() {
  pic::Picture p(16, 16, pic::rgb(255, 255, 255));
  p.circle(8, 8, 6, pic::rgb(200, 40, 40), true);
  p.line(5, 5, 11, 11, pic::rgb(255, 255, 255), 2);
  p.line(11, 5, 5, 11, pic::rgb(255, 255, 255), 2);
  return p;
}

std::vector<ControlDef> table() {
  std::vector<ControlDef> t = {
      {"listvirt", 0, Kind::list_box, 0, 0, 3000, 2000},
      {"List1", 0, Kind::list_box, 0, 0, 3000, 2000},
      {"List2", 0, Kind::list_box, 0, 0, 3000, 2000},
      {"Listriprov", 0, Kind::list_box, 0, 0, 3000, 2000},
      {"Listfont", 0, Kind::list_box, 0, 0, 3000, 2000},
      {"CbPrinters", 0, Kind::combo_box, 0, 0, 3000, 315},
      {"fileimgcli", 0, Kind::file_list, 0, 0, 3000, 2000},
      {"Fileattt", 0, Kind::file_list, 0, 0, 3000, 2000},
      {"tikenkour", 0, Kind::file_list, 0, 0, 3000, 2000},
      {"File2", 0, Kind::file_list, 0, 0, 3000, 2000},
      {"ticket", 0, Kind::picture_box, 0, 0, 4500, 2250},
      {"logoimp", 0, Kind::picture_box, 0, 0, 4500, 1500},
      {"logo_prov", 0, Kind::picture_box, 0, 0, 4500, 1500},
      {"logo_prov2", 0, Kind::picture_box, 0, 0, 4500, 1500},
      {"pic", 0, Kind::picture_box, 0, 0, 15360, 11070},
      {"fondfact", 0, Kind::picture_box, 0, 0, 12000, 17000},
      {"Picture3", 0, Kind::picture_box, 0, 0, 1980, 60},
      {"Picture1", 0, Kind::picture_box, 0, 0, 2415, 765},
      {"logof", 0, Kind::image, 0, 0, 1500, 1500},
      {"gfld", 0, Kind::image, 0, 0, 720, 720},
      {"gflg", 0, Kind::image, 0, 0, 720, 720},
      {"vide", 0, Kind::image, 0, 0, 720, 720},
      {"Image3", 0, Kind::image, 0, 0, 720, 720},
      {"Image9", 0, Kind::image, 0, 0, 720, 720},
      {"loupe", 0, Kind::image, 0, 0, 720, 720},
      {"tclavv", 0, Kind::image, 0, 0, 1095, 1095},
      {"ticket2", 0, Kind::image, 0, 0, 5400, 9000},
      {"Image12", 0, Kind::image, 0, 0, 720, 720},
      {"mini_bloc", 0, Kind::image, 0, 0, 240, 240},
      {"mini_choix", 0, Kind::image, 0, 0, 1200, 600},
      {"Image4", 0, Kind::image, 0, 0, 240, 240},
      {"p2", 1, Kind::image, 0, 0, 240, 240},
      {"Image5", 3, Kind::image, 0, 0, 480, 480},
      {"imgdate", 0, Kind::image, 0, 0, 2865, 1095},
      {"bt_retour", 0, Kind::image, 0, 0, 720, 720},
      {"bt_suite", 0, Kind::image, 0, 0, 720, 720},
      {"Image29", 0, Kind::image, 0, 0, 480, 480},
      {"Image30", 0, Kind::image, 0, 0, 480, 480},
      {"qzibb1", 0, Kind::image, 0, 0, 8100, 450},
      {"qzibb2", 0, Kind::image, 0, 0, 8100, 450},
      {"onglet", 0, Kind::image, 0, 0, 2550, 90},
      {"Image25", 0, Kind::image, 0, 0, 675, 510},
      {"label_coupure", 0, Kind::label, 0, 0, 3000, 315},
      // Reference width of the function keys' captions (Arial bold, "Bouton").
      {"long_prog2", 0, Kind::label, 0, 0, 705, 315, "Bouton"},
      {"provi", 0, Kind::label, 0, 0, 3000, 315},
      {"trans_mess", 0, Kind::label, 0, 0, 3000, 315},
      {"li_prog", 0, Kind::label, 0, 0, 3000, 315},
  };
  for (int i = 0; i < icc::nombre_p11; ++i) t.push_back({"p11", i, Kind::picture_box, 0, 0, 720, 720});
  for (int i = 0; i < 30; ++i) t.push_back({"bt_coul", i, Kind::image, 0, 0, 720, 720});
  for (int i = 0; i < 4; ++i) t.push_back({"oui", i, Kind::image, 0, 0, 1125, 300});
  for (int i = 0; i < 5; ++i) t.push_back({"ppxx", i, Kind::image, 0, 0, 240, 240});
  for (int i = 0; i < 2; ++i) t.push_back({"ica", i, Kind::image, 0, 0, 720, 720});
  for (int i = 0; i < 3; ++i) t.push_back({"icregl", i, Kind::image, 0, 0, 1500, 930});
  t.push_back({"aide", 0, Kind::image, 0, 0, 480, 480});
  for (int i : {0, 1, 2, 3, 4, 5, 9}) t.push_back({"lisbar", i, Kind::image, 0, 0, 4500, 300});
  t.push_back({"lisbar", 6, Kind::image, 0, 0, 300, 300});
  for (int i = 0; i < 4; ++i) t.push_back({"fll", i, Kind::image, 0, 0, 720, 720});
  for (int i = 0; i < 2; ++i) t.push_back({"bt_ok", i, Kind::image, 0, 0, 360, 360});
  for (int i = 0; i < 2; ++i) t.push_back({"mini_ok", i, Kind::image, 0, 0, 240, 240});
  t.push_back({"minii", 2, Kind::image, 0, 0, 240, 240});
  for (int i = 0; i < 2; ++i) t.push_back({"bt_valid", i, Kind::image, 0, 0, 300, 300});
  for (int i = 0; i < 8; ++i) t.push_back({"ccb", i, Kind::image, 0, 0, 480, 480});
  for (int i = 0; i < 8; ++i) t.push_back({"ccbm", i, Kind::image, 0, 0, 180, 180});
  // Element 5: the face of the tools screens' choices; 71 the skin's button face.
  t.push_back({"btc", 5, Kind::image, 0, 0, 1095, 1095});
  t.push_back({"btc", 71, Kind::image, 0, 0, 1095, 1095});
  t.push_back({"btc", 75, Kind::image, 0, 0, 600, 510});
  t.push_back({"bt_fonc", 46, Kind::image, 0, 0, 1095, 1095});
  for (int i = 0; i < 2; ++i) t.push_back({"Image_fonc", i, Kind::image, 0, 0, 1635, 975});
  return t;
}

}  // namespace

icc::icc() : ui::Form("icc") {}

void icc::load() {
  set_caption("Form3");
  static const std::vector<ControlDef> controles = table();
  apply(controles);

  // Drawn when a screen first asks: the start shows few of them.
  for (int i = 0; i < nombre_p11; ++i) p11[i].set_picture_later([i] { return images::icone_bouton(i); });
  // Two pairs of ticks, off then on: 0 and 1, 2 and 3.
  for (int k = 0; k < 4; ++k) oui[k].set_picture(images::coche(k % 2 == 1));
  for (int k = 0; k < 5; ++k) ppxx[k].set_picture(etat_critere_icc(k));
  // The article card's kinds: an article (its stock icon), a service (its help icon).
  ica[0].set_picture(images::charge_image("ac_img_000.gif"));  // the icon set's article and service
  ica[1].set_picture(images::charge_image("ac_img_001.gif"));
  aide.set_picture(images::icone_bouton(47));
  lisbar[0].set_picture(uni(300, 20, pic::rgb(255, 255, 255)));
  lisbar[1].set_picture(uni(300, 20, pic::rgb(232, 240, 255)));
  // The chosen row of a list.
  lisbar[2].set_picture(uni(300, 20, pic::rgb(120, 170, 255)));
  // The kind bars of the voucher lists: cards paid before use, purchase vouchers, and (5, also
  // the mark of a list) prepaid payment cards.
  lisbar[3].set_picture(uni(300, 20, pic::rgb(140, 210, 140)));
  lisbar[4].set_picture(uni(300, 20, pic::rgb(120, 170, 240)));
  lisbar[5].set_picture(uni(300, 20, pic::rgb(255, 200, 120)));
  // The chosen cell of a choice grid, and a day that has an event: an orange disc.
  {
    pic::Picture marque(20, 20, pic::rgb(255, 255, 255));
    marque.circle(10, 10, 8, pic::rgb(240, 130, 30), true);
    lisbar[6].set_picture(marque);
  }
  // The mark of a proposed article whose designation is already a card's.
  lisbar[9].set_picture(uni(300, 20, pic::rgb(255, 190, 190)));
  fll[0].set_picture(images::image_ressource("fll(0)"));
  fll[1].set_picture(images::image_ressource("fll(1)"));
  fll[2].set_picture(images::image_ressource("fll(2)"));
  fll[3].set_picture(images::image_ressource("fll(3)"));
  bt_ok[0].set_picture(images::image_ressource("bt_ok(0)"));
  bt_ok[1].set_picture(images::image_ressource("bt_ok(1)"));
  for (int k = 0; k < 2; ++k) bt_valid[k].set_picture(case_a_cocher_icc(20, k == 0));
  for (int k = 0; k < 8; ++k) {
    ccb[k].set_picture(images::piece_cadre(false, k));
    ccbm[k].set_picture(images::piece_cadre(true, k));
  }
  btc[5].set_picture(images::fond_bouton());
  btc[71].set_picture(images::fond_bouton());
  btc[75].set_picture(images::case_couverts());
  bt_fonc[46].set_picture(images::fond_bouton());
  for (int i = 0; i < 2; ++i) Image_fonc[i].set_picture(images::face_mode_touches(i == 1));
  tclavv.set_picture(images::fond_bouton());
  gflg.set_picture(images::image_ressource("gflg"));
  gfld.set_picture(images::image_ressource("gfld"));
  Image3.set_picture(images::image_ressource("Image3"));
  Image9.set_picture(images::image_ressource("Image9"));
  loupe.set_picture(images::image_ressource("loupe"));
  ticket2.set_picture(uni(360, 600, pic::rgb(255, 255, 250)));
  Image12.set_picture(images::image_ressource("Image12"));
  pic::Picture bloc(16, 16, pic::rgb(255, 255, 255));
  bloc.rectangle(2, 2, 12, 12, pic::rgb(192, 0, 0), true);
  bloc.rectangle(2, 2, 12, 12, pic::rgb(96, 0, 0));
  mini_bloc.set_picture(bloc);
  {
    pic::Picture onglet(80, 40, pic::rgb(236, 236, 236));
    onglet.rectangle(0, 0, 80, 40, pic::rgb(128, 128, 128));
    onglet.rectangle(1, 1, 78, 6, pic::rgb(255, 255, 255), true);
    mini_choix.set_picture(onglet);
  }
  for (int k = 0; k < 2; ++k) mini_ok[k].set_picture(case_a_cocher_icc(16, k == 1));
  Image4.set_picture(case_a_cocher_icc(16, true));
  minii[2].set_picture(marque_ligne_icc());
  p2[1].set_picture(images::image_ressource("p2(1)").scaled(16, 16));
  Image5[3].set_picture(images::cadenas());
  imgdate.set_picture(images::image_ressource("imgdate"));
  for (int k = 0; k < 3; ++k) icregl[k].set_picture(images::image_ressource("icregl(" + std::to_string(k) + ")"));
  bt_retour.set_picture(images_ressources::bt_retour());
  bt_suite.set_picture(images_ressources::bt_suite());
  Image29.set_picture(images::image_ressource("Image29"));
  Image30.set_picture(images::image_ressource("Image30"));
  qzibb1.set_picture(piste_progression());
  qzibb2.set_picture(barre_progression());
  // The tab's top edge: the tab's own back colour shows under it.
  {
    pic::Picture bord(170, 6, pic::rgb(255, 255, 255));
    bord.line(0, 0, 169, 0, pic::rgb(128, 128, 128));
    bord.line(0, 5, 169, 5, pic::rgb(224, 224, 224));
    onglet.set_picture(bord);
  }
  Image25.set_picture(images::image_ressource("Image25"));
  Picture3.set_picture(bande_jours());
  Picture1.set_picture(palette_theme_icc());
  // Until generated key pictures replace a group, key colour n of each group is skin face n.
  for (int k = 0; k < 30; ++k) bt_coul[k].set_picture(images::face_touche_fonction(k % 10));
  // Loaded by the start-up before this window exists; later loads reach the controls directly.
  fondfact.set_picture(images_ressources::image("fondfact"));
  logof.set_picture(images_ressources::image("logof"));
}

icc& ressources() {
  icc& f = ui::the<icc>();
  f.load_form();
  return f;
}
