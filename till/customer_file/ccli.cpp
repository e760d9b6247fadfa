#include "till/customer_file/ccli.h"

#include <string_view>
#include <utility>

#include "common/articles/modiutarffi.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/fiche_client.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/setup/traducc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/loyalty/avoir_mod_avoirs.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef titre_ccli{"Arial", 9, true};
constexpr ui::FontDef champ_ccli{"Arial", 10};
constexpr ui::Style boite_ccli{.border_style = 1};
constexpr ui::Style cache_ccli{.visible = false};
constexpr ui::Style note_ccli{.transparent = true, .word_wrap = true};
constexpr ui::Style cadre_ccli{.visible = false, .border_style = 1};

// Left column: caption at 100, field at 1850; right column: caption at 8600, field at 11900. A box
// takes no more characters than its record field keeps.
#define TITRE_G(nom, haut, texte) \
  ControlDef { nom, 0, Kind::label, 100, (haut), 1700, 330, texte, titre_ccli }
#define CHAMP_G(nom, haut, large, longueur)                                   \
  ControlDef {                                                                \
    nom, 0, Kind::text_box, 1850, (haut), (large), 330, "", champ_ccli, "", { \
      .border_style = 1, .max_length = (longueur)                             \
    }                                                                         \
  }
#define TITRE_D(nom, haut, texte) \
  ControlDef { nom, 0, Kind::label, 8600, (haut), 3200, 330, texte, titre_ccli }
#define CHAMP_D(nom, haut, large, longueur)                                    \
  ControlDef {                                                                 \
    nom, 0, Kind::text_box, 11900, (haut), (large), 330, "", champ_ccli, "", { \
      .border_style = 1, .max_length = (longueur)                              \
    }                                                                          \
  }

constexpr auto champs_ccli = std::to_array<ControlDef>({
    {"Label100", 0, Kind::label, 100, 180, 4000, 360, "", {"Arial", 12, true}},
    {"clecle", 0, Kind::image, 7650, 120, 600, 420},
    TITRE_G("Label19", 600, ""), {"Combo11", 0, Kind::combo_box, 1850, 600, 3000, 330, "", champ_ccli},
    TITRE_G("Label2", 1000, ""), CHAMP_G("Text1", 1000, 6400, 40),
    TITRE_G("Label4", 1400, ""), CHAMP_G("Text2", 1400, 6400, 40),
    TITRE_G("Label5", 1800, ""), CHAMP_G("Text3", 1800, 6400, 40),
    TITRE_G("Label6", 2200, ""), CHAMP_G("Text4", 2200, 6400, 40),
    TITRE_G("Label7", 2600, ""), CHAMP_G("Text5", 2600, 2300, 15),
    {"Label18", 0, Kind::label, 4250, 2600, 1750, 330, "", titre_ccli},
    {"Text17", 0, Kind::text_box, 6050, 2600, 1700, 330, "", champ_ccli, "", {.border_style = 1, .max_length = 10}},
    {"apcateg", 0, Kind::image, 7800, 2600, 420, 330, "", {}, "", {.stretch = true}},
    TITRE_G("Label24", 3000, ""), CHAMP_G("Text18", 3000, 2300, 25),
    {"Label25", 0, Kind::label, 4250, 3000, 1750, 330, "", titre_ccli},
    {"Text19", 0, Kind::text_box, 6050, 3000, 2200, 330, "", champ_ccli, "", {.border_style = 1, .max_length = 15}},
    {"ll1", 0, Kind::label, 100, 3400, 1350, 330, "", titre_ccli, "", cache_ccli},
    {"tt1", 0, Kind::text_box, 1510, 3400, 2700, 330, "", champ_ccli, "", {.visible = false, .border_style = 1}},
    {"Line4", 0, Kind::line, 100, 8230, 8250, 8230},
    {"Label31", 0, Kind::label, 100, 8280, 8150, 400, "", {"Arial", 10, true}, "", {.fore = 0xC0}},
    {"Line5", 0, Kind::line, 100, 8710, 8250, 8710},

    TITRE_D("Label8", 300, ""), CHAMP_D("Text6", 300, 3300, 15),
    TITRE_D("Label9", 700, ""), CHAMP_D("Text7", 700, 3300, 15),
    TITRE_D("Label10", 1100, ""), CHAMP_D("Text8", 1100, 3300, 18),
    {"Label1", 6, Kind::label, 8600, 1450, 3200, 450, "", {"Arial", 8, true}, "", {.word_wrap = true}},
    {"Combo3", 0, Kind::combo_box, 11900, 1500, 3300, 330, "", champ_ccli},
    TITRE_D("Label15", 1950, ""), CHAMP_D("Text9", 1950, 3300, 10),
    TITRE_D("Label14", 2350, ""), CHAMP_D("Text10", 2350, 3300, 10),
    TITRE_D("Label13", 2750, ""), CHAMP_D("Text11", 2750, 1600, 10),
    {"Label33", 0, Kind::label, 13600, 2750, 1600, 330, "", titre_ccli},
    TITRE_D("Label12", 3150, ""), CHAMP_D("Text12", 3150, 3300, 10),
    TITRE_D("Label11", 3550, ""), CHAMP_D("Text13", 3550, 3300, 10),
    TITRE_D("Label17", 3950, ""),
    {"Label40", 0, Kind::label, 11900, 3950, 3300, 330, "", champ_ccli, "", boite_ccli},
    {"Label26", 0, Kind::label, 8600, 4400, 4200, 330, "", titre_ccli},
    {"Label3", 0, Kind::label, 12900, 4400, 2300, 330, "", {"Arial", 10, true}, "", {.alignment = ui::vbRightJustify}},
    {"Label38", 0, Kind::label, 8600, 4800, 6600, 330, "", titre_ccli, "", {.alignment = ui::vbCenter}},
    {"Label39", 0, Kind::label, 8600, 4800, 300, 330, "0", {}, "", cache_ccli},
    {"Label30", 0, Kind::label, 8600, 5200, 3900, 330, "", champ_ccli, "", boite_ccli},
    {"Image5", 0, Kind::image, 12600, 5200, 420, 330, "", {}, "", {.stretch = true}},
    {"Text14", 0, Kind::text_box, 13200, 5200, 2000, 330, "", champ_ccli, "", boite_ccli},
    TITRE_D("Label16", 5600, ""),
    {"Text15", 0, Kind::text_box, 8600, 5950, 6600, 1700, "", champ_ccli, "",
     {.border_style = 1, .multi_line = true, .scroll_bars = 2, .max_length = 250}},
    {"Label20", 0, Kind::label, 8600, 7750, 5900, 330, "", {"Arial", 8, true}},
    {"bt_aide", 0, Kind::image, 14700, 7700, 480, 480, "", {}, "", {.stretch = true}},
    // Two unmarked spots: drawn clear, under the key when the key shows.
    {"Picture5", 0, Kind::picture_box, 7920, 240, 195, 165, "", {}, "", {.transparent = true}},
    {"Picture10", 0, Kind::picture_box, 7920, 450, 195, 165, "", {}, "", {.transparent = true}},

    {"Frame3", 0, Kind::frame, 8490, 210, 6750, 1600, "Outils", titre_ccli, "", cadre_ccli},
    {"Frame2", 0, Kind::frame, 8490, 210, 6750, 8400, "", titre_ccli, "", cadre_ccli},
    {"photo1", 0, Kind::image, 9455, 600, 4800, 5100, "", {}, "", {.visible = false, .stretch = true}},
    {"Label311", 0, Kind::label, 10500, 2900, 2800, 330, "Pas de Photo", titre_ccli, "",
     {.visible = false, .alignment = ui::vbCenter}},
    {"Label21", 0, Kind::label, 8650, 5900, 6450, 500, "", {"Arial", 8, true}, "", {.visible = false, .word_wrap = true}},
    {"Label32", 0, Kind::label, 8650, 6450, 6450, 500, "", {"Arial", 8, true}, "", {.visible = false, .word_wrap = true}},
    {"Frame1", 0, Kind::frame, 8490, 210, 6750, 8400, "", titre_ccli, "", cadre_ccli},
    {"Label28", 0, Kind::label, 8600, 450, 2000, 330, "", titre_ccli, "", cache_ccli},
    {"Labelz2", 0, Kind::label, 10700, 450, 800, 330, "", titre_ccli, "", cache_ccli},
    {"Label1", 0, Kind::label, 8600, 850, 6500, 800, "", {"Arial", 8}, "", {.visible = false, .word_wrap = true}},
    {"Label1", 5, Kind::label, 8600, 1750, 2200, 330, "", titre_ccli, "", cache_ccli},
    {"Textz1", 0, Kind::text_box, 10900, 1750, 4200, 330, "", champ_ccli, "", {.visible = false, .border_style = 1, .max_length = 30}},
    {"Label1", 1, Kind::label, 8600, 2150, 2200, 330, "", titre_ccli, "", cache_ccli},
    {"Combo1", 0, Kind::combo_box, 10900, 2150, 2600, 330, "", champ_ccli, "", cache_ccli},
    {"Label1", 3, Kind::label, 8600, 2550, 2200, 330, "", titre_ccli, "", cache_ccli},
    {"HScroll1", 0, Kind::hscroll, 10900, 2550, 3300, 300, "", {}, "", cache_ccli},
    {"Labelz3", 0, Kind::label, 14300, 2550, 800, 330, "", titre_ccli, "", cache_ccli},
    {"Label1", 4, Kind::label, 8600, 2950, 2200, 330, "", titre_ccli, "", cache_ccli},
    {"HScroll2", 0, Kind::hscroll, 10900, 2950, 3300, 300, "", {}, "", cache_ccli},
    {"Labelz4", 0, Kind::label, 14300, 2950, 800, 330, "", titre_ccli, "", cache_ccli},
    {"Label1", 2, Kind::label, 8600, 3400, 4300, 500, "", {"Arial", 8, true}, "", {.visible = false, .word_wrap = true}},
    {"Combo2", 0, Kind::combo_box, 13300, 3400, 1300, 330, "", champ_ccli, "", cache_ccli},
    {"p11", 0, Kind::image, 9400, 4000, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
    {"p11", 1, Kind::image, 10000, 4000, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
    {"p11", 2, Kind::image, 10600, 4000, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
    {"p11", 3, Kind::image, 11200, 4000, 480, 480, "", {}, "", {.visible = false, .stretch = true}},
    {"Label27", 0, Kind::label, 8600, 4600, 6500, 330, "", titre_ccli, "", cache_ccli},
    {"List1", 0, Kind::list_box, 8600, 4950, 6500, 1800, "", {"Courier New", 9}, "", cache_ccli},
    {"Label29", 0, Kind::label, 8600, 6800, 6500, 450, "", {"Arial", 8}, "", {.visible = false, .word_wrap = true}},
    {"Label23", 0, Kind::label, 8600, 7350, 2900, 900, "", {"Arial", 8, true}, "", {.visible = false, .word_wrap = true}},
    {"menusuiv", 0, Kind::frame, 210, 7740, 7200, 1500, "", titre_ccli, "", cadre_ccli},
    {"Frame4", 0, Kind::frame, 210, 7740, 4200, 900, "Mailing", titre_ccli, "", cadre_ccli},
    {"command1", 0, Kind::button, 300, 8050, 1250, 450, "Précédent", titre_ccli, "", cache_ccli},
    {"Command2888", 0, Kind::button, 1650, 8050, 1250, 450, "Suivant", titre_ccli, "", cache_ccli},
    {"Command1552", 0, Kind::button, 3000, 8050, 1250, 450, "Adresse", titre_ccli, "", cache_ccli},
});

#undef TITRE_G
#undef CHAMP_G
#undef TITRE_D
#undef CHAMP_D

// Button places: the bar in two rows under the card, then the panels' own buttons.
std::vector<ControlDef> table_ccli() {
  std::vector<ControlDef> t(champs_ccli.begin(), champs_ccli.end());
  constexpr int barre[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 26, 32};
  for (int k = 0; k < 18; ++k) bouton_prog::ajoute_place_bouton(t, barre[k], 200 + (k % 12) * 1150, k < 12 ? 8800 : 9930);
  for (int k = 0; k < 3; ++k) bouton_prog::ajoute_place_bouton(t, 16 + k, 8700 + k * 1150, 550);
  for (int k = 0; k < 3; ++k) bouton_prog::ajoute_place_bouton(t, 19 + k, 8700 + k * 1150, 7050);
  for (int k = 0; k < 3; ++k) bouton_prog::ajoute_place_bouton(t, 22 + k, 11700 + k * 1150, 7350);
  constexpr int suivi[] = {25, 27, 28, 29, 30, 31};
  for (int k = 0; k < 6; ++k) bouton_prog::ajoute_place_bouton(t, suivi[k], 300 + k * 1150, 7950);
  return t;
}

const std::vector<ControlDef>& controles_ccli() {
  static const std::vector<ControlDef> t = table_ccli();
  return t;
}

// The members of each panel: controls by name and index, then button places.
struct Panneau {
  std::string_view cadre;
  std::vector<std::pair<std::string_view, int>> controles;
  std::vector<int> boutons;
};

const std::vector<Panneau>& panneaux_ccli() {
  static const std::vector<Panneau> p = {
      {"Frame3", {}, {16, 17, 18}},
      {"Frame2", {{"Label21", 0}, {"Label32", 0}}, {19, 20, 21}},
      {"Frame1",
       {{"Label28", 0}, {"Labelz2", 0}, {"Label1", 0}, {"Label1", 5}, {"Textz1", 0}, {"Label1", 1}, {"Combo1", 0},
        {"Label1", 3}, {"HScroll1", 0}, {"Labelz3", 0}, {"Label1", 4}, {"HScroll2", 0}, {"Labelz4", 0},
        {"Label1", 2}, {"Combo2", 0}, {"p11", 0}, {"p11", 1}, {"p11", 2}, {"p11", 3}, {"Label27", 0}, {"List1", 0},
        {"Label29", 0}, {"Label23", 0}},
       {22, 23, 24}},
      {"menusuiv", {}, {25, 27, 28, 29, 30, 31}},
      {"Frame4", {{"command1", 0}, {"Command2888", 0}, {"Command1552", 0}}, {}},
  };
  return p;
}

}  // namespace

ccli::ccli() : ui::Form("ccli") {
  set_key_preview(true);
  auto bouton = [this](int i) { commande(i); };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
  clecle.on_click = [this] { ouvre_cle(); };
  command1.on_click = [this] { precedent(); };
  Command2888.on_click = [this] { suivant(); };
  Command1552.on_click = [this] { imprime_adresse(); };
  apcateg.on_click = [this] { choisit_naissance(); };
  bt_aide.on_click = [] { CAISSE::ouvre_aide_en_ligne("00001"); };
  Label26.on_click = [this] { commande(8); };
  Label3.on_click = [this] { commande(8); };
  Label21.on_click = [this] { commande(10); };
  Label32.on_click = [this] { commande(26); };
  Label28.on_click = [this] { exporte_zones(); };
  p11.on_click = [this](int k) { deplace_zone(k); };
  List1.on_dbl_click = [this] {
    if (List1.list_index() >= 0) edite_zone(List1.item_data(List1.list_index()));
  };
  ll1.on_dbl_click = [this](int i) { edite_zone(i); };
  tt1.on_key_press = [this](int i, int& k) { touche_zone(i, k); };
  tt1.on_got_focus = [this](int i) { entree_zone(i); };
  tt1.on_lost_focus = [this](int i) { sortie_zone(i); };
  tt1.on_click = [this](int i) {
    if (ui::TextBox* b = boite(i)) clic_clavier(*b, "");
  };
  Textz1.on_change = [this] { remplit_zone(zone_en_cours_); };
  HScroll1.on_change = [this] { place_boite_zone(zone_en_cours_); };
  HScroll2.on_change = [this] { place_boite_zone(zone_en_cours_); };
  Text1.on_key_press = [](int& k) {
    if (k == '"') k = '\'';
  };
  Text1.on_click = [this] { clic_clavier(Text1, traducc::traduit(62, "Entrez le nom") + " ?"); };
  for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text15})
    t->on_click = [this, t] { clic_clavier(*t, ""); };
  Text17.on_click = [this] { choisit_naissance(); };
  Text5.on_lost_focus = [this] {
    if (m_switchi::lit_switch(210) == 1) formate_telephone();
  };
  Text8.on_lost_focus = [this] { Text8.set_text(fiche_client::retire_premier_pourcent(Text8.text())); };
  Text14.on_got_focus = [this] { Text14.set_text(""); };
  Text14.on_key_press = [this](int& k) { scanne_code(k); };
  Image5.on_click = [this] { change_code(); };
  Label30.on_click = [this] { change_code(); };
  Label40.on_click = [this] { corrige_fidelite(); };
  photo1.on_dbl_click = [this] { ouvre_album(); };
  Label19.on_dbl_click = [this] { ecrit_transfert(); };
  Picture5.on_click = [this] { ecrit_fiche_export(); };
  Picture10.on_click = [this] { importe_fiche_export(); };
}

void ccli::load() {
  apply(controles_ccli());
  etapes::etape([this] { gesecra::plein_ecran(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  set_caption(traducc::traduit(71, "Fiche Client"));
  etapes::etape([] { GES_CLI::ouvre_clients(); });
  place_commandes();
  etapes::etape([this] {
    if (Combo3.list_count() != 0 || txt::val(txt::left(CAIS_INI::lit_parametre(207), 2)) == 0) return;
    for (const modiutarffi::Niveau& n : modiutarffi::niveaux_speciaux()) Combo3.add_item(txt::trim(n.nom));
  });
  if (m_switchi::lit_switch(192) != 0) etapes::etape([this] { bouton_prog::affiche_bouton_prog(*this, "032:187:Abonnem."); });
  // The key at its place's height (420 twips, 28 pixels), in front of the spots it stands over.
  etapes::etape([this] {
    clecle.set_picture(images::cle(28));
    clecle.zorder(0);
  });
  Label31.set_caption("Cette fiche est vérrouillée cliquez sur la clé pour faire des modifications");
  Label20.set_caption("Validez ou annuler la sélection du client dans la caisse ");
  const std::pair<ui::Control*, const char*> titres[] = {
      {&Label19, " Titre"}, {&Label2, " Nom"}, {&Label4, " Adresse"}, {&Label5, " Adresse"},
      {&Label6, " CP + Ville"}, {&Label7, " Téléphone"}, {&Label18, " Date Naissance"}, {&Label16, " Bloc Notes"},
      {&Label1[6], " Code tarif automatique pour ce client"}, {&Label24, " Pays"}, {&Label25, " N° de TVA"},
      {&Label9, " Catégorie"}, {&Label15, " Premier ticket le"}, {&Label14, " Nb de tickets"},
      {&Label13, " C.A. Total"}, {&Label11, " Montant"}, {&Label17, " Cumul fidélité"}, {&Label8, " Crédit Max"},
      {&Label10, " Remise"}, {&Label12, " Dernier Ticket"}, {&menusuiv, " Choix du Suivi"},
      {&Frame2, " Gestion des photos"}, {&Label27, " Liste des zones disponibles"},
      {&Label1[0], " Cliquez deux fois dans le libellé de la zone à modifier ou dans la liste ci-dessous pour "
                   "modifier ses options. (Le libellé est affiché en jaune pendant le parametrage)"},
      {&Label1[1], " Type de Zone)"}, {&Label1[2], " Utilisez les flèches pour positionner la zone dans l'écran"},
      {&Label1[3], " Nb de caractères"}, {&Label1[4], " Longueur"}, {&Label1[5], " Nom de la zone"},
      {&Label29, "Pour supprimer une zone que vous ne voulez plus voir, choisissez le type de zone 'I' pour invisible."},
      {&Label28, " Zone en cours"}, {&Label23, " Créer une nouvelle zone personnelle dans la fiche client."},
      {&Label21, "Cliquez pour importer une photo à partir d'une fichier  ou en copier/coller "},
      {&Label32, "Cliquez 2 fois sur la photo affichée pour visualiser l'album"},
  };
  for (const auto& [c, t] : titres) c->set_caption(t);
  etapes::etape([this] { apcateg.set_picture(images::image_ressource("loupe")); });
  etapes::etape([this] {
    const std::string p1912 = txt::pad_right(CAIS_INI::lit_parametre(1912), 20);
    listes_suivi_ = static_cast<int>(txt::val(txt::mid(p1912, 10, 2)));
    liste_unique_ = static_cast<int>(txt::val(txt::mid(p1912, 15)));
    if (listes_suivi_ == 0) {
      bouton_prog::affiche_bouton_prog(*this, "026:071:Stats");
      return;
    }
    bouton_prog::affiche_bouton_prog(*this, "026:014:" + txt::trim(CAIS_INI::lit_parametre(1907 + liste_unique_)));
    if (listes_suivi_ < 2) return;
    for (int i = 0; i <= 4; ++i)
      if (txt::mid(p1912, i + 1, 1) == "1")
        bouton_prog::affiche_bouton_prog(*this, txt::zeros(27 + i, 3) + ":014:" + txt::trim(CAIS_INI::lit_parametre(1907 + i)));
  });
  if (m_switchi::lit_switch(48) == 1)
    etapes::etape([this] {
      bouton_prog::cache_bouton_prog(*this, "010");
      bouton_prog::affiche_bouton_prog(*this, "014:046:Articles");
    });
  if (txt::val(txt::left(CAIS_INI::lit_parametre(89), 2)) == 1)
    etapes::etape([this] { bouton_prog::affiche_bouton_prog(*this, "014:154:Badges"); });
  etapes::etape([this] {
    bt_aide.set_picture(images::icone_bouton(150));
    bt_aide.set_visible(g.indice_edition == 0);
  });
  Combo11.clear();
  Combo11.add_item(traducc::traduit(38, "Monsieur"));
  Combo11.add_item(traducc::traduit(39, "Madame"));
  Combo11.add_item(traducc::traduit(40, "Melle"));
  etapes::etape([] { Module6::ouvre_zones_adresse(); });
  etapes::etape([] { Module6::ouvre_fiches_adresse(); });
  Combo1.clear();
  const std::pair<const char*, std::pair<int, const char*>> types[] = {
      {"T:", {41, "Texte"}}, {"M:", {42, "Majuscules"}}, {"D:", {43, "Date"}},
      {"N:", {44, "Numerique"}}, {"I:", {45, "Invisible"}}, {"E:", {46, "Email"}}};
  for (const auto& [lettre, mot] : types) Combo1.add_item(lettre + traducc::traduit(mot.first, mot.second));
  Combo2.clear();
  for (const char* pas : {" 1 mm", " 2 mm", " 5 mm", "10 mm"}) Combo2.add_item(pas);
  Combo2.set_text(" 2 mm");
  HScroll1.set_range(1, 50);
  HScroll2.set_range(1, 50);
  // The zone editor's arrows: up, down, left, right.
  static constexpr const char* fleches[] = {"fll(1)", "fll(0)", "gflg", "gfld"};
  for (int k = 0; k < 4; ++k) etapes::etape([this, k] { p11[k].set_picture(images::image_ressource(fleches[k])); });
  zone_en_cours_ = 0;
  date_ouverte_ = false;
  etapes::etape([this] { decod_parametres(); });
  mode_fidelite_ = static_cast<int>(txt::val(txt::left(g.regles_fidelite, 1)));

  if (g.nb_clients == 0) g.nb_clients = GES_CLI::nombre_clients();
  const bool creation = txt::starts_with(g.champ_recherche, "#C#");
  if (creation || g.mode_commande == -1 || g.nb_clients == 0) {
    if (creation) g.champ_recherche = txt::mid(g.champ_recherche, 4);
    etapes::etape([] { avoir_mod::cree_code_carte_client(); });
    g.champ_recherche.clear();
    if (creation) {
      affiche_fiche();
      return;
    }
  }
  if (g.mode_location != 0)
    etapes::etape([this] {
      bouton_prog::cache_bouton_prog(*this, "010");
      bouton_prog::affiche_bouton_prog(*this, "000:041:Locations");
    });
  etapes::etape([this] { bouton_prog::affiche_bouton_prog(*this, "001:048:Message"); });
  affiche_fiche();
  etapes::etape([this] {
    if (g.numero_langue != 0) gesecra::efface_infobulles(*this);
  });
  montre_panneau(Frame4, g.mode_programmeur != 0);
}

// The fixed buttons; every place starts hidden, the panels too.
void ccli::place_commandes() {
  bt_prog.each([](ui::Image& b) { b.set_visible(false); });
  im_prog.each([](ui::Image& b) { b.set_visible(false); });
  li_prog.each([](ui::Label& b) { b.set_visible(false); });
  for (std::string_view b : {"002:108:Fin", "003:049:Outils", "004:129:Annuler", "005:124:Valider", "006:131:Créer",
                             "007:127:Recherc.", "008:015:Compte", "009:139:Détail", "010:158:Command",
                             "011:122:Fidélité", "012:148:Formul.", "013:137:Photos", "015:133:Effacer",
                             "016:049:Outils", "017:122:Fidélité", "018:108:Fin", "019:108:Fin", "020:133:Effacer",
                             "021:131:Créer", "022:108:Fin", "023:124:Valider", "024:131:Créer", "025:129:Annuler"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  for (ui::Frame* f : {&Frame1, &Frame2, &Frame3, &menusuiv, &Frame4}) {
    for (ui::Control* c : membres(*f)) c->set_holder(f);
    montre_panneau(*f, false);
  }
  // The photo and its caption stand in the photos panel.
  photo1.set_holder(&Frame2);
  Label311.set_holder(&Frame2);
}

std::vector<ui::Control*> ccli::membres(const ui::Frame& cadre) const {
  std::vector<ui::Control*> m;
  for (const Panneau& p : panneaux_ccli()) {
    if (p.cadre != cadre.name()) continue;
    for (const auto& [nom, i] : p.controles)
      if (ui::Control* c = find(nom, i)) m.push_back(c);
    for (int i : p.boutons)
      for (std::string_view nom : {"bt_prog", "im_prog", "li_prog"})
        if (ui::Control* c = find(nom, i)) m.push_back(c);
  }
  return m;
}

// A panel shows or hides with its members; shown, it stands in front of the card's fields.
void ccli::montre_panneau(ui::Frame& cadre, bool visible) {
  cadre.set_visible(visible);
  if (visible) cadre.zorder(0);
  for (ui::Control* c : membres(cadre)) {
    c->set_visible(visible);
    if (visible) c->zorder(0);
  }
  if (&cadre == &Frame2) {
    photo1.set_visible(visible && photo1.visible());
    Label311.set_visible(visible && Label311.visible());
  }
}

void ccli::form_key_down(int& key_code, int shift) {
  (void)shift;
  const int commande_touche = key_code == ui::vbKeyEscape ? 2 : key_code == ui::vbKeyF1 + 1 ? 6 : key_code == ui::vbKeyF1 + 9 ? 7 : -1;
  if (commande_touche < 0) return;
  key_code = 0;
  commande(commande_touche);
}
