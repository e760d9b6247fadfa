#include "settings/tickets/ggbillet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "common/articles/billlettgg.h"
#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/framework/listes_dossiers.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"
#include "platform/picture/picture.h"
#include "settings/tickets/gesfontpp.h"

namespace tickets {

namespace {

namespace mp = billet_mise_en_page;
using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteGgbillet{"Arial", 8.25, false};
constexpr ui::FontDef kTitreGgbillet{"Arial", 8.25, true};
constexpr const char* kImageBillet = "logobill.jpg";
constexpr int kSwitchBillets = 86;
constexpr int kPasPaveGgbillet = 150;
constexpr double kLargeurMiniGgbillet = 500, kHauteurMiniGgbillet = 200;
constexpr double kTaillesGgbillet[] = {6, 8.25, 9.75, 10, 11, 12, 14, 16, 18, 24, 36, 48};
constexpr const char* kAlignementsGgbillet[] = {"0 - Aligné à Gauche", "1 - Aligné à Droite", "2 - Centré"};

// The preview's origin: the zones stand at the picture's top left plus their place in twips.
constexpr int kApercuGauche = 120, kApercuHaut = 120, kApercuLargeur = 8400, kApercuHauteur = 7920;

const std::vector<ui::ControlDef>& kControlsGgbillet() {
  static const std::vector<ui::ControlDef> table = [] {
    std::vector<ui::ControlDef> t = {
        {"Picture2", 0, Kind::picture_box, kApercuGauche, kApercuHaut, kApercuLargeur, kApercuHauteur, "", {}, "",
         {.back = 0xFFFFFF, .border_style = 1}},
        {"Picture1", 0, Kind::picture_box, kApercuGauche, kApercuHaut, kApercuLargeur, kApercuHauteur, "", {}, "",
         {.back = 0xFFFFFF, .border_style = 0}},
        {"Image5", 0, Kind::image, 8640, 120, 495, 495, "", {}, "", {.stretch = true}},
        {"Image6", 0, Kind::image, 8640, 7545, 495, 495, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 120, 8160, 8400, 255, "Zones tests pour l'impression", kTitreGgbillet},
        {"Label1", 1, Kind::label, 120, 8430, 8400, 450,
         "Ces zones seront remplacées par les zones personnalisées du billet dans la fiche article lors de la vente "
         "du billet.",
         kTexteGgbillet, "", {.word_wrap = true}},
        {"Label1", 2, Kind::label, 120, 8940, 8400, 255,
         "Pensez à valider votre billet pour qu'il soit validé dans la caisse.", kTitreGgbillet},
        {"Label1", 3, Kind::label, 5040, 9480, 10200, 900,
         "Le billet ou autocollant s'imprime obligatoirement sur l'imprimante par défaut. Si vous imprimez sur une "
         "etiqueteuse, vous devez faire tous les reglages de format d'étiquettes directement dans les parametrages de "
         "l'imprimante",
         kTexteGgbillet, "", {.word_wrap = true}},
        {"Frame1", 0, Kind::frame, 9240, 120, 6000, 3720, "Détail de la zone", kTitreGgbillet},
        {"Label1", 4, Kind::label, 9360, 420, 1560, 255, "Zone en cours", kTexteGgbillet},
        {"Label8", 0, Kind::label, 10980, 390, 600, 285, "", kTitreGgbillet, "", {.alignment = ui::vbCenter, .border_style = 1}},
        {"Text1", 0, Kind::text_box, 9360, 780, 5760, 315, "", kTexteGgbillet},
        {"Label1", 5, Kind::label, 9360, 1170, 3600, 255, "Police de caractères", kTexteGgbillet},
        {"lde1", 0, Kind::list_box, 9360, 1440, 3600, 1215, "", kTexteGgbillet},
        {"Label1", 6, Kind::label, 13080, 1170, 2040, 255, "Taille", kTexteGgbillet},
        {"lde2", 0, Kind::list_box, 13080, 1440, 2040, 1215, "", kTexteGgbillet},
        {"Check1", 0, Kind::check_box, 9360, 2760, 1800, 285, "Gras", kTexteGgbillet},
        {"Check2", 0, Kind::check_box, 11220, 2760, 1800, 285, "Italique", kTexteGgbillet},
        {"Check3", 0, Kind::check_box, 13080, 2760, 2040, 285, "Souligné", kTexteGgbillet},
        {"Combo2", 0, Kind::combo_box, 9360, 3180, 5760, 315, "", kTexteGgbillet},
        {"Label1", 7, Kind::label, 9240, 3960, 2940, 255, "Déplacement de la zone en cours", kTexteGgbillet},
        {"Picture4", 0, Kind::picture_box, 9960, 4260, 1500, 1500, "", {}, "", {.border_style = 1, .stretch = true}},
        {"Label1", 8, Kind::label, 12300, 3960, 2940, 255, "Taille de de la zone en cours", kTexteGgbillet},
        {"Picture3", 0, Kind::picture_box, 13020, 4260, 1500, 1500, "", {}, "", {.border_style = 1, .stretch = true}},
        {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.interval = 0}},
        {"Timer2", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.interval = 0}},
        {"Combo1", 0, Kind::combo_box, 9240, 5940, 2940, 315, "", kTexteGgbillet},
        {"Label1", 9, Kind::label, 9240, 6360, 2940, 255, " Décalage horizontal en mm", kTexteGgbillet},
        {"Text2", 0, Kind::text_box, 12300, 6330, 1200, 315, "0", kTexteGgbillet},
        {"Label1", 10, Kind::label, 9240, 6750, 2940, 255, " Décalage vertical en mm", kTexteGgbillet},
        {"Text3", 0, Kind::text_box, 12300, 6720, 1200, 315, "0", kTexteGgbillet},
        {"Drive1", 0, Kind::combo_box, 9240, 7140, 2940, 315, "", kTexteGgbillet},
        {"Dir1", 0, Kind::dir_list, 9240, 7500, 2940, 1185, "", kTexteGgbillet},
        {"File1", 0, Kind::file_list, 12300, 7140, 2940, 1545, "", kTexteGgbillet},
        {"Label3", 0, Kind::label, 9240, 8790, 6000, 285, "", kTexteGgbillet, "", {.border_style = 1}},
    };
    for (int i = 0; i < mp::nombre_zones; ++i)
      t.push_back({"pp1", i, Kind::label, kApercuGauche + 150, kApercuHaut + 150 + 360 * i, 435, 285, "", {}, "",
                   {.border_style = 1, .transparent = true}});
    for (int b = 0; b < 4; ++b) bouton_prog::ajoute_place_bouton(t, b, 120 + 1200 * b, 9480);
    return t;
  }();
  return table;
}

// The designer's place and font of zone i while its record holds none.
mp::enr_billet_zone zone_par_defaut(int i) {
  mp::enr_billet_zone z;
  z.gauche = 150;
  z.haut = 150 + 360 * i;
  z.largeur = 435;
  z.hauteur = 285;
  z.taille = 8.25;
  z.police = "MS Sans Serif";
  return z;
}

std::string deux_decimales(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

int twips(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

ggbillet::ggbillet() : ui::Form("ggbillet") {
  set_caption("Impression de Billets ou Autocollants");
  set_width(gesecra::largeur_ecran);
  set_height(gesecra::hauteur_ecran);
  apply(kControlsGgbillet());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  pp1.on_click = [this](int i) { selectionne_zone(i); };
  Text1.on_change = [this] { zone_modifiee([this](mp::enr_billet_zone& z) { z.texte = Text1.text(); }); };
  lde1.on_click = [this] { zone_modifiee([this](mp::enr_billet_zone& z) { z.police = lde1.text(); }); };
  lde2.on_click = [this] { zone_modifiee([this](mp::enr_billet_zone& z) { z.taille = txt::val(lde2.text()); }); };
  Check1.on_click = [this] { zone_modifiee([this](mp::enr_billet_zone& z) { z.gras = Check1.value() != 0; }); };
  Check2.on_click = [this] { zone_modifiee([this](mp::enr_billet_zone& z) { z.italique = Check2.value() != 0; }); };
  Check3.on_click = [this] { zone_modifiee([this](mp::enr_billet_zone& z) { z.souligne = Check3.value() != 0; }); };
  Combo2.on_click = [this] {
    zone_modifiee([this](mp::enr_billet_zone& z) { z.alignement = static_cast<int>(txt::val(Combo2.text())); });
  };
  Picture4.on_mouse_down = [this](const ui::MouseArgs& m) { appui_pave(m, Timer1); };
  Picture3.on_mouse_down = [this](const ui::MouseArgs& m) { appui_pave(m, Timer2); };
  Picture4.on_mouse_up = [this](const ui::MouseArgs&) { relache_paves(); };
  Picture3.on_mouse_up = [this](const ui::MouseArgs&) { relache_paves(); };
  Timer1.on_timer = [this] { deplace(); };
  Timer2.on_timer = [this] { redimensionne(); };
  Image5.on_click = [this] { decale_apercu(-500); };
  Image6.on_click = [this] { decale_apercu(500); };
  listes_dossiers::relie(Drive1, Dir1, [this](const std::string& d) { listes_dossiers::montre_dossier(Dir1, File1, d); });
  File1.on_dbl_click = [this] { choisit_image(); };
}

void ggbillet::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([] { bbignote::ouvre_editions(); });
  etape([&] { Image5.set_picture(ressources().Image29.picture()); });
  etape([&] { Image6.set_picture(ressources().Image30.picture()); });
  for (const char* b : {"000:108:Fin", "001:099:Imprime", "002:124:Valider", "003:129:Annuler"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    const pic::Picture pave = images::charge_image("kq_img_122.gif");
    Picture4.set_picture(pave);
    Picture3.set_picture(pave);
  });
  if (Combo1.list_count() == 0) prepare_listes();
  lit_donnees();
  selectionne_zone(0);
  ui::do_events();
}

void ggbillet::decale_apercu(int dy) {
  Picture1.set_top(Picture1.top() + dy);
  for (int k = 0; k < mp::nombre_zones; ++k) affiche_zone(k);
}

void ggbillet::prepare_listes() {
  affichage_ = true;
  Combo1.add_item("0 - Portrait");
  Combo1.add_item("1 - Paysage");
  Combo1.set_list_index(0);
  etape([&] {
    pic::Picture p;
    if (!p.load(recfile::resolve(fichier_donnees(kImageBillet)))) p = pic::Picture();
    Picture1.set_picture(p);
    images_ressources::place("ggbil", 0, p);
  });
  etape([] { gesfontpp::actualise_polices(); });
  lde1.clear();
  etape([&] {
    recfile::note_lecture(fichier_programme(gesfontpp::nom_polices));
    std::ifstream f(recfile::resolve(fichier_programme(gesfontpp::nom_polices)), std::ios::binary);
    for (std::string ligne; std::getline(f, ligne);) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      if (!ligne.empty()) lde1.add_item(cp1252::utf8_or_decode(ligne));
    }
  });
  lde1.set_text("Arial");
  lde2.clear();
  for (double t : kTaillesGgbillet) lde2.add_item(deux_decimales(t));
  lde2.set_text("12.00");
  for (const char* a : kAlignementsGgbillet) Combo2.add_item(a);
  Combo2.set_list_index(0);
  affichage_ = false;
  etape([&] {
    File1.set_pattern("*.jpg");
    Drive1.set_list_index(0);
    listes_dossiers::montre_dossier(Dir1, File1, g.chemin_donnees);
  });
}

void ggbillet::lit_donnees() {
  const auto entete = mp::enr_billet_entete::lit(bbignote::lit_edition(mp::fiche_entete).texte);
  if (entete.orientation == 0 || entete.orientation == 1) Combo1.set_list_index(entete.orientation);
  Text2.set_text(entete.decalage_horizontal);
  Text3.set_text(entete.decalage_vertical);
  for (int i = 0; i < mp::nombre_zones; ++i) {
    const auto lue = mp::enr_billet_zone::lit(bbignote::lit_edition(mp::fiche_zone_0 + i).texte);
    mp::enr_billet_zone z = zone_par_defaut(i);
    z.texte = lue.texte;
    z.gras = lue.gras;
    z.italique = lue.italique;
    z.souligne = lue.souligne;
    z.alignement = lue.alignement;
    if (lue.enregistree) {
      z.gauche = lue.gauche;
      z.haut = lue.haut;
      z.largeur = std::max(lue.largeur, 200.0);
      z.hauteur = std::max(lue.hauteur, 200.0);
      z.taille = lue.taille;
      z.police = lue.police;
    }
    zones_[i] = z;
    affiche_zone(i);
  }
}

void ggbillet::affiche_zone(int i) {
  const mp::enr_billet_zone& z = zones_[i];
  ui::Label& l = pp1[i];
  l.set_caption(txt::rtrim(z.texte));
  ui::Font f;
  f.name = z.police;
  f.size = z.taille > 0 ? z.taille : 8.25;
  f.bold = z.gras;
  f.italic = z.italique;
  f.underline = z.souligne;
  l.set_font(f);
  l.set_alignment(z.alignement >= 0 && z.alignement <= 2 ? z.alignement : ui::vbLeftJustify);
  l.move(Picture1.left() + twips(z.gauche), Picture1.top() + twips(z.haut), twips(z.largeur), twips(z.hauteur));
  l.set_visible(true);
  l.zorder(0);
}

void ggbillet::selectionne_zone(int i) {
  if (i < 0 || i >= mp::nombre_zones) return;
  courante_ = i;
  const mp::enr_billet_zone& z = zones_[i];
  affichage_ = true;
  Text1.set_text(txt::trim(z.texte));
  Label8.set_caption(std::to_string(i));
  // A font or size the lists do not hold leaves them without a choice.
  lde1.set_list_index(-1);
  lde1.set_text(z.police);
  lde2.set_list_index(-1);
  lde2.set_text(deux_decimales(z.taille));
  Check1.set_value(z.gras ? ui::vbChecked : ui::vbUnchecked);
  Check2.set_value(z.italique ? ui::vbChecked : ui::vbUnchecked);
  Check3.set_value(z.souligne ? ui::vbChecked : ui::vbUnchecked);
  if (z.alignement >= 0 && z.alignement < Combo2.list_count()) Combo2.set_list_index(z.alignement);
  affichage_ = false;
  for (int k = 0; k < mp::nombre_zones; ++k) affiche_zone(k);
}

void ggbillet::zone_modifiee(const std::function<void(mp::enr_billet_zone&)>& change) {
  if (affichage_) return;
  change(zones_[courante_]);
  affiche_zone(courante_);
}

void ggbillet::appui_pave(const ui::MouseArgs& m, ui::Timer& t) {
  dx_ = static_cast<int>(std::floor((m.x - 750) / 300.0));
  dy_ = static_cast<int>(std::floor((m.y - 750) / 300.0));
  t.set_interval(kPasPaveGgbillet);
}

void ggbillet::relache_paves() {
  Timer1.set_interval(0);
  Timer2.set_interval(0);
}

void ggbillet::deplace() {
  mp::enr_billet_zone& z = zones_[courante_];
  z.gauche += dx_ * mp::twips_par_mm;
  z.haut += dy_ * mp::twips_par_mm;
  affiche_zone(courante_);
}

void ggbillet::redimensionne() {
  mp::enr_billet_zone& z = zones_[courante_];
  z.largeur = std::max(z.largeur + dx_ * mp::twips_par_mm, kLargeurMiniGgbillet);
  z.hauteur = std::max(z.hauteur + dy_ * mp::twips_par_mm, kHauteurMiniGgbillet);
  affiche_zone(courante_);
}

void ggbillet::choisit_image() {
  if (File1.list_index() < 0) return;
  const std::string chemin = (std::filesystem::path(File1.path()) / File1.file_name()).string();
  pic::Picture p;
  // A file that is no picture leaves the previous one; its path is still kept for "Valider".
  if (p.load(chemin)) {
    Picture1.set_picture(p);
    images_ressources::place("ggbil", 0, p);
  }
  Label3.set_caption(chemin);
}

bool ggbillet::ecrit_donnes() {
  bool ok = true;
  enr_memo_long m = bbignote::lit_edition(mp::fiche_entete);
  mp::enr_billet_entete e;
  e.orientation = static_cast<int>(txt::val(txt::left(Combo1.text(), 1)));
  e.decalage_horizontal = Text2.text();
  e.decalage_vertical = Text3.text();
  m.texte = e.ecrit(m.texte);
  ok = bbignote::ecrit_edition(mp::fiche_entete, m) && ok;
  for (int i = 0; i < mp::nombre_zones; ++i) {
    enr_memo_long mz = bbignote::lit_edition(mp::fiche_zone_0 + i);
    mz.texte = zones_[i].ecrit(mz.texte);
    ok = bbignote::ecrit_edition(mp::fiche_zone_0 + i, mz) && ok;
  }
  if (!ok)
    boite_message::message("La mise en page du billet n'a pas pu être enregistrée dans « wdecot61.wdo » : vérifiez "
                           "le dossier des données, puis validez de nouveau.");
  return ok;
}

void ggbillet::termine() {
  if (!ecrit_donnes()) return;
  if (!m_switchi::sauve_switchs())
    boite_message::message("Les options de la caisse n'ont pas pu être enregistrées dans « switch63.wdo ».");
  g.texte_travail.clear();
  unload();
}

void ggbillet::imprime_essai() {
  if (!ecrit_donnes()) return;
  std::string t[mp::nombre_zones];
  for (int i = 0; i < mp::nombre_zones; ++i) t[i] = txt::trim(zones_[i].texte);
  g.texte_travail = t[0] + "|" + t[1] + "|" + t[2] + (t[3].empty() ? "" : "|N° :") + t[3] + "|";
  billlettgg::imprime_billet();
}

void ggbillet::valide_image() {
  const std::string source = Label3.caption();
  if (source.empty()) return;
  const std::string cible = recfile::resolve(fichier_donnees(kImageBillet));
  const std::string provisoire = cible + ".tmp";
  std::error_code ec;
  // Copied beside, then renamed: a copy that fails leaves the former picture whole.
  if (std::filesystem::copy_file(source, provisoire, std::filesystem::copy_options::overwrite_existing, ec))
    std::filesystem::rename(provisoire, cible, ec);
  if (!ec) return;
  std::filesystem::remove(provisoire, ec);
  boite_message::message("L'image « " + source + " » n'a pas pu être copiée sur « " + std::string(kImageBillet) +
                         " » : l'image du billet reste l'ancienne. Vérifiez que le fichier existe et que le dossier "
                         "des données est accessible.");
}

void ggbillet::remet_a_zero() {
  boite_message::message("ON|Confirmez l'annulation de tout le parametrage pour repartir à zero ?", 4);
  if (g.msg_reponse != 6) return;
  boite_message::message("ON|Confirmez la raz du billet ?", 4);
  if (g.msg_reponse != 6) return;
  bool ok = true;
  for (int n = mp::fiche_entete; n <= mp::fiche_derniere; ++n) {
    enr_memo_long m = bbignote::lit_edition(n);
    m.texte = std::string(mp::longueur_texte, ' ');
    ok = bbignote::ecrit_edition(n, m) && ok;
  }
  if (!ok) {
    boite_message::message("La remise à zéro du billet n'a pas pu être enregistrée dans « wdecot61.wdo » : vérifiez "
                           "le dossier des données, puis recommencez.");
    return;
  }
  m_switchi::ecrit_switch(kSwitchBillets, 0);
  if (!m_switchi::sauve_switchs())
    boite_message::message("Les options de la caisse n'ont pas pu être enregistrées dans « switch63.wdo » : les "
                           "billets graphiques restent peut-être actifs en caisse.");
  g.texte_travail = "#RETOUR#";
  unload();
}

void ggbillet::bouton(int i) {
  switch (i) {
    case 0: termine(); break;
    case 1: imprime_essai(); break;
    case 2: valide_image(); break;
    case 3: remet_a_zero(); break;
    default: break;
  }
}

}  // namespace tickets
