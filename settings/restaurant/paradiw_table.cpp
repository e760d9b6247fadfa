/*
 * Lays out the controls of the paradiw screen as a list of places: a definition, the sheet it
 * belongs to and whether it sits in a tab. The constructor of paradiw creates the controls from
 * this list, then gives them their holders. One function fills each sheet through the helpers of
 * TableParadiw, after cadre_paradiw has placed the tabs, the sheets and the hidden controls.
 * Option, button and text box numbers must match those paradiw.cpp reads and writes; legend and
 * frame numbers just follow the order of the calls.
 */
#include "settings/restaurant/paradiw_table.h"

#include <string>

#include "common/framework/bouton_prog.h"
#include "settings/restaurant/paradiw.h"

namespace paradiw_table {

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceParadiw{"Arial", 9.75};
constexpr ui::FontDef kPetiteParadiw{"Arial", 8.25};
constexpr ui::FontDef kGrasParadiw{"Arial", 9.75, true};
constexpr ui::Colour kSaisieParadiw = ui::rgb(255, 255, 192);
constexpr ui::Style kTexteParadiw{.transparent = true, .word_wrap = true};
constexpr ui::Style kExpliqueParadiw{.fore = ui::rgb(192, 64, 0), .transparent = true, .word_wrap = true};
// Indexed by tab, like the names and descriptions below: the three arrays must keep the same order
// as the sheets, or a tab would show the name or help of another.
constexpr ui::Colour kCouleursParadiw[paradiw::nombre_onglets] = {
    ui::rgb(255, 128, 128), ui::rgb(128, 255, 128), ui::rgb(128, 255, 255),
    ui::rgb(255, 255, 128), ui::rgb(255, 128, 255), ui::rgb(255, 128, 0)};
constexpr const char* kNomsParadiw[paradiw::nombre_onglets] = {"Mode Commande", "Impression Tickets", "Icones",
                                                              "Livraisons",    "MultiPass",          "Tablettes"};
constexpr const char* kDescriptionsParadiw[paradiw::nombre_onglets] = {
    "Parametrage des commandes", "Option d'impression des tickets de commandes",
    "Choix des icones commandes et livraisons", "Paramétrage des livraisons", "Mode Multi-Pass",
    "Prise de commandes sur Tablettes"};

// Collects the places in call order. The counters live as long as the object, so one instance must
// build the whole table: a second one would number its legends and frames from 0 again.
class TableParadiw {
 public:
  std::vector<Place> t;

  // Page -1 means no sheet: the control stays on the form, or goes into its tab when dans_onglet
  // is true.
  void ajoute(int page, ui::ControlDef d, bool dans_onglet = false) { t.push_back({d, page, dans_onglet}); }
  void texte(int page, int x, int y, int w, int h, const char* caption, ui::FontDef f = kPoliceParadiw,
             ui::Style s = kTexteParadiw) {
    // The index comes from the counter, so a text inserted in the middle renumbers the ones after
    // it; do not address a legend by a fixed number.
    ajoute(page, {"legende", legendes_++, Kind::label, x, y, w, h, caption, f, "", s});
  }
  // Picture k at (x, y), its caption beside it.
  void option(int page, int k, int x, int y, int largeur, int hauteur, const char* caption) {
    ajoute(page, {"oui", k, Kind::image, x, y, 1125, 300});
    // The picture is 1125 wide, so 1260 leaves a gap of 135. An option at x = 360 has its caption
    // at 1620, which is where the explanations below the options are aligned too.
    ajoute(page, {"libelle", k, Kind::label, x + 1260, y, largeur, hauteur, caption, kPoliceParadiw, "", kTexteParadiw});
  }
  // The length is the room the value has in its record: 20 for a whole record, 19 when one column
  // is kept for a flag or a kind letter.
  void saisie(int page, const char* nom, int index, int x, int y, int w, int longueur) {
    ajoute(page, {nom, index, Kind::text_box, x, y, w, 360, "", kPoliceParadiw, "",
                  {.back = kSaisieParadiw, .max_length = longueur}});
  }
  void encadre(int page, int x, int y, int w, int h) {
    ajoute(page, {"cadre", cadres_++, Kind::shape, x, y, w, h, "", {}, "",
                  {.shape = ui::vbShapeRoundedRectangle, .border_colour = ui::rgb(255, 128, 0), .border_width = 2}});
  }
  // The framework gives the controls that make up button i; they all go onto the same sheet, so
  // the button shows and hides with it.
  void bouton(int page, int i, int x, int y) {
    std::vector<ui::ControlDef> b;
    bouton_prog::ajoute_place_bouton(b, i, x, y);
    for (const ui::ControlDef& d : b) ajoute(page, d);
  }
  // Makes a label that is never drawn and only holds a value for the code, such as the icon number
  // kept in Label16.
  void cache(const char* nom) { ajoute(-1, {nom, 0, Kind::label, 0, 0, 300, 255, "", {}, "", {.visible = false}}); }

 private:
  int legendes_ = 0;
  int cadres_ = 0;
};

void cadre_paradiw(TableParadiw& c) {
  for (int i = 0; i < paradiw::nombre_onglets; ++i) {
    c.ajoute(-1, {"onglet", i, Kind::picture_box, i * 2550, 0, 2550, 810, "", {}, "", {.back = kCouleursParadiw[i]}});
    // The name is 2500 wide and set in by 25, which centres it in a tab of 2550. The six tabs take
    // 15300 in all.
    c.ajoute(-1, {"nomlab", i, Kind::label, i * 2550 + 25, 270, 2500, 300, kNomsParadiw[i], kGrasParadiw, "",
                  {.alignment = ui::vbCenter, .transparent = true}},
             true);
    // The sheets lie on top of one another at the same place, with one meant to be in front at a
    // time. They start at 585, over the bottom 225 of the tabs, which are 810 high.
    c.ajoute(-1, {"feuill", i, Kind::frame, 0, 585, 15315, 9825, "", {}, "", {.back = ui::rgb(255, 255, 255)}});
  }
  // The help band begins where the sheets end: 585 + 9825 = 10410. Its first colour is that of tab
  // 0.
  c.ajoute(-1, {"Label11", 0, Kind::label, 0, 10410, 15360, 660, "", {}, "", {.back = kCouleursParadiw[0]}});
  c.ajoute(-1, {"aaide", 0, Kind::label, 90, 10590, 15150, 315, "Gestion des commandes", kPetiteParadiw, "",
                {.transparent = true}});
  // One hidden box per option holds its state. A new option needs nombre_options raised, a call to
  // option on a sheet, and its reading and writing in paradiw.cpp.
  for (int k = 0; k < paradiw::nombre_options; ++k)
    c.ajoute(-1, {"Check1", k, Kind::check_box, 0, 0, 255, 255, "", {}, "", {.visible = false}});
  // Sheet i gets button 2 + i as its "Fin", at the same spot on each: sheet 5 has button 7, the
  // last one that paradiw's handler takes as an exit.
  for (int i = 0; i < paradiw::nombre_onglets; ++i) c.bouton(i, 2 + i, 14040, 9240);
  for (const char* nom : {"Label16", "Label17", "Label26", "Label27"}) c.cache(nom);
}

void mode_commande(TableParadiw& c) {
  c.option(0, 0, 360, 960, 5800, 300, "Valide le mode Commande/Livraison");
  // Each of the two frames on this sheet surrounds one choice of the pair 1 and 2. This one runs
  // from 1440 to 4140 and holds the delay box, used with the choice in minutes.
  c.encadre(0, 240, 1440, 7200, 2700);
  c.option(0, 1, 360, 1560, 5700, 540,
           "Calcul du délai de livraison en Mode 'minutes' pour les restauration rapide");
  c.texte(0, 1620, 2160, 5700, 900,
          "Indiquez ci-dessous le délai moyen pour calculer l'heure de livraison aprés la commande. 'Ce temps pourra "
          "être modifié manuellement lors de la saisie.",
          kPetiteParadiw, kExpliqueParadiw);
  c.texte(0, 1620, 3360, 2000, 300, "Délai en minutes");
  c.saisie(0, "Text1", 0, 3720, 3330, 1200, 20);
  c.encadre(0, 240, 4320, 7200, 1800);
  c.option(0, 2, 360, 4440, 5700, 540,
           "Calcul du délai en jour pour les commandes normales (Livres, objets divers...)");
  c.texte(0, 1620, 5040, 5700, 600,
          "Vous indiquerez la date de livraison probable lors de la commande en fonction du produit", kPetiteParadiw,
          kExpliqueParadiw);
  c.option(0, 3, 8040, 960, 5900, 300, "Créer automatiquement une fiche client pour chaque commande");
  c.option(0, 4, 8040, 1500, 5900, 540,
           "Affiche le bouton 'détail' à la place du bouton outils pour ajouter un commentaire aux commandes");
  c.option(0, 5, 8040, 2280, 5900, 540,
           "Saisie du nom pour la commande apres la saisie des articles (Mode Pizzeria)");
  c.option(0, 7, 8040, 3060, 5900, 540, "Affiche la touche 'Sur Place' pour éviter de saisir le nom du client.");
  c.option(0, 19, 8040, 3840, 5900, 300, "Inverse le tri de la liste des commandes");
  c.option(0, 12, 8040, 4380, 5900, 300, "Purge les commandes déja facturées quand on sort du logiciel");
  c.texte(0, 9300, 4740, 5900, 720,
          "Si vous utilisez un réseau cette fonction ne sera effecive que sur le poste serveur une fois les autres "
          "postes déconnectés",
          kPetiteParadiw, kExpliqueParadiw);
}

void impression(TableParadiw& c) {
  c.texte(1, 360, 900, 14600, 600,
          "Pour imprimer un ou plusieurs document(s) à la validation de la commande il suffit de saisir un libellé "
          "dans les documents de commande ci-dessous. (Exemple, exemplaire cuisine, exemplaire client,...)");
  c.encadre(1, 360, 1560, 14600, 1560);
  c.texte(1, 600, 1680, 3000, 300, "Trés Important !", kGrasParadiw, {.fore = ui::rgb(255, 0, 0), .transparent = true});
  c.texte(1, 600, 2010, 14200, 1020,
          "Le ticket de commande est réservé à la gestion interne du magasin. Si vous effectuez des livraisons, votre "
          "livreur doit partir avec le ticket de caisse numéroté. Envoyer un livreur sans ticket de caisse est une "
          "entorse aux lois fiscales et vous expose à des poursuites en cas de contrôle.");
  // Line j joins Text2(j), option 8 + j and parameter 1290 + j. The tops are 3420, 3930 and 4440,
  // so the last box ends at 4800, above option 6 at 5160; a fourth line would run into it, and its
  // option 11 is already taken.
  for (int j = 0; j < 3; ++j) {
    const int y = 3420 + j * 510;
    c.texte(1, 360, y + 30, 2200, 300, "Libellé à imprimer");
    c.saisie(1, "Text2", j, 2640, y, 4200, 19);
    c.option(1, 8 + j, 7200, y + 30, 4500, 300, "Imprimer sur l'imprimante cuisine");
  }
  c.option(1, 6, 360, 5160, 12000, 300, "Imprime la catégorie de l'article sur le ticket de commande");
  c.option(1, 21, 360, 5640, 8800, 540,
           "Imprime le code tarif sur la commande avec le libellé suivant (20 Caractères max ) ");
  c.saisie(1, "Text7", 0, 10560, 5640, 3000, 20);
  c.option(1, 11, 360, 6420, 13000, 780,
           "Imprime un code barre sur la commande. Permet d'appeler automatiquement ticket lors du retour du livreur "
           "pour la saisie du mode de règlement en utilisant un lecteur de codes barres.");
}

void icones(TableParadiw& c) {
  c.texte(2, 8040, 960, 6000, 300, "Entrez le texte pour le bouton Saisie / Commande", kGrasParadiw);
  c.saisie(2, "Text5", 0, 8040, 1290, 3000, 0);
  // Buttons 0 and 1 are samples: paradiw redraws them with the icon picked in the grid and the
  // caption typed in Text5 or Text6.
  c.bouton(2, 0, 360, 1920);
  c.texte(2, 1560, 1920, 1380, 1095, "Choisissez l'icône pour les commandes dans le tableau", kPetiteParadiw);
  c.bouton(2, 1, 360, 3240);
  c.texte(2, 1560, 3240, 1380, 1095, "Choisissez l'icône pour les livraisons dans le tableau", kPetiteParadiw);
  // Rows, columns and pictures are set by remplit_icones. Its ten columns of 1200 take 12000 of
  // this width, so a wider or an eleventh column would no longer fit.
  c.ajoute(2, {"g1", 0, Kind::grid, 3060, 1920, 12090, 2460, "", kPoliceParadiw});
  c.texte(2, 8040, 4680, 6000, 300, "Entrez le texte pour le bouton Facturation / Livraison", kGrasParadiw);
  c.saisie(2, "Text6", 0, 8040, 5010, 3000, 0);
}

void livraisons(TableParadiw& c) {
  c.option(3, 13, 360, 960, 13000, 540,
           "Demander le code Livreur lors de la validation de commande. Permet de récapituler les livraisons effectués "
           "pour chaque livreur.");
  c.option(3, 14, 360, 1800, 8000, 540,
           "Forfait : Indiquez le montant forfaitaire attribué pour chaque livraison effectuée");
  // Text3 and Text4 both feed parameter 58, and the one whose option is on is saved. Their 19
  // characters are the 20 columns less the "F" or "P".
  c.saisie(3, "Text3", 0, 10000, 1800, 2500, 19);
  c.option(3, 15, 360, 2640, 8000, 540, "Pourcentage : Indiquez le % reversé au livreur pour chaque livraison effectuée");
  c.saisie(3, "Text4", 0, 10000, 2640, 2500, 19);
}

void multipass(TableParadiw& c) {
  c.option(4, 18, 360, 960, 12000, 300, "Activer le mode MultiPass");
  c.texte(4, 1620, 1380, 12000, 600,
          "Le mode multi-pass permet d'attribuer des cartes provisoires aux clients pour qu'ils puissent  consommer "
          "tout au long d'une journée. ( Exemple : Friandises pour parc de jeux).",
          kPetiteParadiw, kExpliqueParadiw);
  c.bouton(4, 10, 360, 8040);
  c.texte(4, 1560, 8400, 3000, 300, "Aide en ligne", kGrasParadiw);
}

void tablettes(TableParadiw& c) {
  c.option(5, 16, 360, 960, 9000, 300, "Activer le module de commande sur tablette Tavlix");
  c.option(5, 20, 360, 1440, 9000, 540,
           "Mettre le module commandes en mode 'test'. Les commandes sont recues dans le logiciel, affichées mais non "
           "validée.");
  // Covers exactly the picture of option 20, at the same place and size, so that a click there
  // goes to bascule_mode_test. Move the two together.
  c.ajoute(5, {"zone_test", 0, Kind::label, 360, 1440, 1125, 300, "", {}, "", {.transparent = true}});
  c.option(5, 17, 360, 2160, 9000, 780,
           "Envoyer la commande sur l'imprimante cuisine dés réception. Sinon laisser le choix en sélectionnant les "
           "plats à envoyer par le plan de table.");
  c.texte(5, 1620, 3060, 9000, 540,
          "Vous devez générer le premier fichier de paramètrage de Tavlix en cliquant sur l'icone 'Réindex'  dans les "
          "outils.",
          kPetiteParadiw, kExpliqueParadiw);
  c.bouton(5, 8, 360, 3840);
  // The folder's name is put in these two notes when the screen opens.
  c.ajoute(5, {"Label20", 0, Kind::label, 1560, 3840, 9200, 540, "", kPoliceParadiw, "", kTexteParadiw});
  c.ajoute(5, {"Label21", 0, Kind::label, 1560, 4440, 9200, 720, "", kPetiteParadiw, "", kExpliqueParadiw});
  c.bouton(5, 9, 360, 5520);
  c.texte(5, 1560, 5520, 9200, 900,
          "Chargez le logiciel Routeur Tavlix PC pemettant la liaison avec la tablette Wifi. Ce logiciel tournera en "
          "tâche de fond pour être l'intermédiaire entre les tablettes et votre logiciel de caisse.");
  c.ajoute(5, {"Image2", 0, Kind::image, 11160, 1200, 3600, 3600, "", {}, "", {.stretch = true}});
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid and later
// calls cost nothing. cadre_paradiw comes first so that the tabs and sheets stand in the list
// before what they hold.
const std::vector<Place>& table() {
  static const std::vector<Place> t = [] {
    TableParadiw c;
    cadre_paradiw(c);
    mode_commande(c);
    impression(c);
    icones(c);
    livraisons(c);
    multipass(c);
    tablettes(c);
    return c.t;
  }();
  return t;
}

// An index that is no tab gives an empty text instead of reading outside the array.
const char* description_onglet(int t) {
  return t >= 0 && t < paradiw::nombre_onglets ? kDescriptionsParadiw[t] : "";
}

}  // namespace paradiw_table
