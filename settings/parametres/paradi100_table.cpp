// The controls of `paradi100` as data, page by page, with the page (or frame) each one stands in.
#include "settings/parametres/paradi100_table.h"

#include "common/framework/bouton_prog.h"
#include "settings/parametres/paradi100.h"

namespace paradi100_table {

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceTable{"Arial", 9.75};
constexpr ui::FontDef kPetiteTable{"Arial", 8.25};
constexpr ui::FontDef kGrasTable{"Arial", 9.75, true};
constexpr ui::Colour kBlancTable = ui::rgb(255, 255, 255);
constexpr ui::Colour kSaisieTable = ui::rgb(255, 255, 192);
constexpr ui::Colour kExplicationTable = ui::rgb(192, 64, 0);
constexpr ui::Style kTexteTable{.transparent = true, .word_wrap = true};
// Repeats the settings of kTexteTable and adds the text colour, so a change to wrapping or
// transparency has to be made in both.
constexpr ui::Style kExpliqueTable{.fore = kExplicationTable, .transparent = true, .word_wrap = true};

// Tab colours, 0 to 5.
constexpr ui::Colour kCouleursTable[paradi100::nombre_onglets] = {
    ui::rgb(255, 128, 128), ui::rgb(128, 255, 128), ui::rgb(128, 255, 255),
    ui::rgb(255, 255, 128), ui::rgb(255, 128, 255), ui::rgb(255, 128, 0),
};
constexpr const char* kNomsTable[paradi100::nombre_onglets] = {"Zones Articles", "Billeterie", "Spécifique",
                                                               "Pressing",       "Devis",      "Tva Export"};

constexpr int kGaucheImageTable = 360;
constexpr int kGaucheLibelleTable = 1620;
constexpr int kLargeurLigneTable = 13300;
// Each page's "Fin", bottom right.
constexpr int kGaucheFinTable = 14040;
constexpr int kHautFinTable = 9240;

class Constructeur {
 public:
  Table t;

  // The two vectors are matched by position: entry k of tenants tells where entry k of controles
  // stands. Pushing both here keeps them the same length; a push to only one would shift the place
  // of each control after it.
  void ajoute(int tenu_par, const char* cadre, ui::ControlDef d) {
    t.controles.push_back(d);
    t.tenants.push_back({tenu_par, cadre});
  }
  void texte(int page, int x, int y, int w, int h, const char* caption, ui::FontDef f = kPoliceTable,
             ui::Style s = kTexteTable, const char* cadre = nullptr) {
    // Captions share one name and take the next index, counted across all pages. Inserting a
    // caption therefore renumbers those created after it.
    ajoute(page, cadre, {"legende", legendes_++, Kind::label, x, y, w, h, caption, f, "", s});
  }
  // Picture i, its label beside it.
  void option(int page, int i, int y, const char* caption, int largeur = kLargeurLigneTable, int hauteur = 480,
              ui::FontDef f = kPoliceTable) {
    // Picture and label carry the same index i, chosen by the caller. It identifies the option and
    // need not follow the order on the page.
    ajoute(page, nullptr, {"oui", i, Kind::image, kGaucheImageTable, y, 1125, 300});
    ajoute(page, nullptr, {"libelle", i, Kind::label, kGaucheLibelleTable, y, largeur, hauteur, caption, f, "", kTexteTable});
  }
  void saisie(int page, const char* nom, int index, int x, int y, int w, int longueur = 0, const char* cadre = nullptr) {
    ajoute(page, cadre, {nom, index, Kind::text_box, x, y, w, 360, "", kPoliceTable, "",
                         {.back = kSaisieTable, .max_length = longueur}});
  }
  // The index is fixed at 0, so each list needs a name of its own.
  void liste(int page, const char* nom, int x, int y, int w, const char* cadre = nullptr) {
    ajoute(page, cadre, {nom, 0, Kind::combo_box, x, y, w, 315, "", kPoliceTable});
  }
  void bouton(int page, int i, int x, int y) {
    std::vector<ui::ControlDef> b;
    // The button's controls arrive in a plain vector without places; passing them on one by one
    // gives each its tenants entry on this page.
    bouton_prog::ajoute_place_bouton(b, i, x, y);
    for (const ui::ControlDef& d : b) ajoute(page, nullptr, d);
  }

 private:
  int legendes_ = 0;
};

// Builds what surrounds the page contents: tabs, page frames, the bottom strip, the hidden check
// boxes and one button per page. It runs first, so the feuill frames precede in the table the
// controls that stand in them.
void cadre(Constructeur& c) {
  for (int i = 0; i < paradi100::nombre_onglets; ++i) {
    // Tabs are 2550 wide and touch: tab 2 runs from 5100 to 7650, and the six together span 15300,
    // the width of Label11.
    c.ajoute(-1, nullptr, {"onglet", i, Kind::picture_box, i * 2550, 0, 2550, 810, "", {}, "",
                           {.back = kCouleursTable[i]}});
    // The caption is held by its tab, but its x counts from the same origin as the tab's own,
    // hence i * 2550 again: for tab 2 it runs from 5125 to 7625, 25 inside each edge.
    c.ajoute(-1, "onglet", {"nomlab", i, Kind::label, i * 2550 + 25, 270, 2500, 300, kNomsTable[i], kGrasTable, "",
                            {.alignment = ui::vbCenter, .transparent = true}});
    // The page frames all have the same place and cover one another. Their top at 585 lies above
    // the tabs' bottom at 810, so tabs and pages overlap by 225.
    c.ajoute(-1, nullptr, {"feuill", i, Kind::frame, 0, 585, 15315, 9945, "", {}, "", {.back = kBlancTable}});
  }
  c.ajoute(-1, nullptr, {"Label11", 0, Kind::label, 0, 10410, 15300, 585, "", {}, "", {.back = kCouleursTable[0]}});
  c.ajoute(-1, nullptr, {"aaide", 0, Kind::label, 90, 10590, 15150, 315, ".", kPetiteTable, "", {.transparent = true}});
  // Created invisible and stacked at 0, 0, since they take no part in the layout; what the pages
  // show for an option is an oui picture.
  for (int i = 0; i < paradi100::nombre_options; ++i)
    c.ajoute(-1, nullptr, {"Check1", i, Kind::check_box, 0, 0, 255, 255, "", {}, "", {.visible = false}});
  // Picture 0 is bound to nothing.
  c.ajoute(0, nullptr, {"oui", 0, Kind::image, 0, 0, 1125, 300, "", {}, "", {.visible = false}});
  // Buttons 0 to 5 have the number of their page. Numbers 6 to 8 are taken by billetterie and
  // pressing, so one more tab would collide with button 6.
  for (int i = 0; i < paradi100::nombre_onglets; ++i) c.bouton(i, i, kGaucheFinTable, kHautFinTable);
}

void zones_articles(Constructeur& c) {
  c.texte(0, 360, 840, 3900, 300, "Critères de la zone Articles", kGrasTable);
  c.texte(0, 4440, 840, 1500, 300, "Impression ", kGrasTable);
  c.texte(0, 6120, 840, 8900, 300, "Texte d'explication à afficher dans les bulles d'aides et lors de la saisie",
          kGrasTable);
  constexpr const char* lignes[] = {" Libellé 1", " Libellé 2", " Libellé 3", " Libellé 4", " Libellé 5"};
  // Counts from 1 because the criteria use pictures 1 to 5, picture 0 being the hidden one; the
  // captions and text boxes count from 0, hence i - 1.
  for (int i = 1; i <= 5; ++i) {
    // Rows are 450 apart: row 3 stands at 1200 + 450 * 2 = 2100, and row 5 ends at 3360, above
    // option 16 at 3660.
    const int y = 1200 + 450 * (i - 1);
    c.texte(0, 360, y, 1200, 360, lignes[i - 1]);
    // The lengths of Text1 and Text2, 20 and 250, equal the label and help fields laid out by
    // paradi100_regles::texte_critere and have to change together with them.
    c.saisie(0, "Text1", i - 1, 1620, y, 2700, 20);
    // The 30 centres the 300 high picture on the 360 high fields of its row.
    c.ajoute(0, nullptr, {"oui", i, Kind::image, 4560, y + 30, 1125, 300});
    c.saisie(0, "Text2", i - 1, 6120, y, 8900, 250);
  }
  c.option(0, 16, 3660, "Imprimer les lignes sur le ticket de caisse", 6000, 300);
  c.option(0, 17, 4080, "Ajouter le libellé de la zone devant la valeur sur le ticket ", 6000, 300);
  c.texte(0, 360, 4620, 6900, 300, "Zones à ajouter aprés le nom de l'article dans les listes");
  c.saisie(0, "Text77", 0, 360, 4920, 5000, 28);
  c.texte(0, 360, 5400, 7000, 720,
          "Zones disponbles #ALPHA# code alphanumerique, #PXVEN# prix de vente, #CONTE#  conditionnement, #UNITE# "
          "unité, #CATEG# Catégorie, #ZONEx# zones programmables de la fiche article ou x = de 1 à 5.   #DISPO# Stock "
          "disponible.",
          kPetiteTable, kExpliqueTable);
  c.texte(0, 360, 6180, 7000, 480,
          "Le texte en dehors de ces zones sera affiché tel quel. N'hésitez pas à demander une aide par mail pour vous "
          "aider à créer cette zone.",
          kPetiteTable, kExpliqueTable);
  c.texte(0, 360, 6720, 7000, 480,
          "Sans paramètrage particulier l'affichage dans les listes d'articles comprendra le nom de l'article et la "
          "référence alphanumérique entre parenthèses.",
          kPetiteTable, kExpliqueTable);
  c.texte(0, 8040, 4620, 6900, 540,
          "Libellé à imprimer sur les tickets sans prix pour retour en garantie ou bons d'échanges. (6 lignes de 28 "
          "caractères).");
  // Six fields of 28 characters, as the caption above tells the user; the last stands at 5220 +
  // 420 * 5 = 7320. A new count or length must be carried into that caption.
  for (int k = 0; k < 6; ++k) c.saisie(0, "Text7", k, 8040, 5220 + 420 * k, 4200, 28);
}

void billetterie(Constructeur& c) {
  // Option numbers are shared by all pages: 7, 9 and 10 are here, while 8 stands on the page built
  // by specifique. A new option needs a number that no page uses.
  c.option(1, 7, 900,
           "Activer le mode Billetterie avec impression de billets numérotés sur imprimante de caisse ou imprimante de "
           "billets");
  c.option(1, 9, 1500,
           "Activer le mode Billetterie aussi sur les articles (Sinon juste pour les prestations style ticket de musée)");
  c.option(1, 10, 2100, "Utiliser une imprimante billet usb ou réseau (Autre qu'une imprimante série)");
  c.texte(1, 360, 2700, 4800, 300, "Imprimante billetterie en mode série");
  c.liste(1, "Combo6", 5280, 2670, 4500);
  c.texte(1, 360, 3180, 4800, 480, "Si j'utilise une imprimante ticket, la largeur des tickets est de  :");
  c.liste(1, "Combo111", 5280, 3180, 1800);
  c.texte(1, 360, 3780, 4800, 480, "Nb de billets à imprimer a chaque vente (meme numéro)");
  c.liste(1, "Combo2", 5280, 3780, 900);
  c.texte(1, 360, 4500, 14600, 720,
          "La billetterie permet d'imprimer un billet à chaque vente de l'article ou de la prestation. La fiche article "
          "devra être déclarée en 'Billet' et vous pourrez indiquer différentes zones statiques à imprimer sur le "
          "billet, mais aussi des zones variables. (Date, heure, N° de ticket).",
          kPoliceTable, kExpliqueTable);
  c.texte(1, 360, 5280, 14600, 480,
          "Le logiciel envoi les billets sur l'imprimante billet et ensuite le ticket de caisse. (L'imprimante peut-être "
          "la même). A chaque fois qu'une billet est vendu son numéro est incrémenté.",
          kPoliceTable, kExpliqueTable);
  c.texte(1, 360, 5820, 14600, 480,
          "Application : Billetterie de musée ou d'exposition, ventes de forfaits, Tickets de pressing, ventes de "
          "prestations et de bons pour evenements (Exemple: Bons pour une boisson,...)",
          kPoliceTable, kExpliqueTable);
  // The captions of buttons 6 and 7 are separate labels, 1200 to the right and 390 lower, and have
  // to be moved along with them.
  c.bouton(1, 6, 360, 6480);
  c.texte(1, 1560, 6870, 3600, 300, "Aide en ligne Billeterie");
  c.bouton(1, 7, 5400, 6480);
  c.texte(1, 6600, 6870, 4800, 300, "Parametrer les billets graphiques pour USB");
}

void specifique(Constructeur& c) {
  c.option(2, 6, 900,
           "Valider le mode restaurant demande le N° Table + Nb de couverts a chaque ouverture de ticket");
  c.option(2, 8, 1500,
           "Activer le mode 'Depot Ventes' avec gestion des depots de clients. Ajout de la touche articles sur la fiche "
           "client");
  // The narrower width ends the label at 1620 + 12300 = 13920, before the help picture at 14160;
  // the default 13300 would run to 14920 and overlap it.
  c.option(2, 18, 2100,
           "Activer le mode 'Locations', ajout des touches 'Carnet et Locations' sur les modules, caisse, articles, "
           "clients,..",
           12300);
  c.ajoute(2, nullptr, {"Image25", 0, Kind::image, 14160, 2040, 675, 510, "", {}, "",
                        {.stretch = true, .tooltip = "Aide à l'utilisation"}});
  c.option(2, 22, 2760,
           "Activer le mode 'Evenement' avec liste de réservations (Dégustation, Visites, seminaires,...). Ajout de la "
           "touche évenements dans les fonctions");
  c.option(2, 23, 3360,
           "Activer le mode 'Horaires et Abonnements', avec suivi des arrivées et départs des clients, historique et "
           "facturation possible au temps passé, autorisation d'accès...");
  // The hour list stands in the gap of its sentence.
  c.texte(2, 360, 4080, 7400, 300,
          "Heure de rupture (Bar, Disco,...)  les tickets enregistrés jusqu'à la fermeture à", kPetiteTable);
  // Takes 7860 to 8760, between the first caption's end at 7760 and the next one's start at 8880.
  // A longer sentence or a wider list means moving all three.
  c.liste(2, "Combo1", 7860, 4050, 900);
  c.texte(2, 8880, 4080, 5000, 300, "heures sont comptabilisés sur la date de la veille.", kPetiteTable);
  c.texte(2, 360, 4620, 8400, 480,
          "Limite de montant au dela duquel le logiciel vous demandera une confirmation de la vente pour éviter les "
          "erreurs de saisie.");
  c.saisie(2, "Text9", 0, 8880, 4620, 1800);
}

void pressing(Constructeur& c) {
  struct Ligne {
    int i;
    const char* texte;
  };
  // The numbers are written out because they have gaps (15 to 19, 21 to 24). The order in this
  // array is the order on the page and can change without touching them.
  constexpr Ligne options[] = {
      {12, "Valider le mode Pressing"},
      {13, "Saisie d'une consigne au dépôt d'un article."},
      {14, "Saisie du nom ou compte client au début du dépôt (tarifs spéciaux)"},
      {15, "Imprimer un code-barre sur le coupon de dépôt du client"},
      {19, "Imprimer le nom du client sur le ticket pressing du client"},
      {20, "Encaissement immédiat au depot des articles"},
      {21, "Choix de l'encaissement différé ou immédiat à la validation du dépot"},
      {24, "Ajoute une zone N° convoyeur ou Emplacement"},
      {25, "N° Automatique incrémenté (voir compteur ci dessous) sinon saisie manuelle du N°"},
  };
  // Each row takes 510, so the nine options start at 900 to 4980 and the last label ends at 5430.
  // A tenth would start at 5490 and run into the field at 5550, so the rows beneath would have to
  // move down.
  int y = 900;
  for (const Ligne& o : options) {
    c.option(3, o.i, y, o.texte, 6000, 450, kPetiteTable);
    y += 510;
  }
  c.texte(3, 360, 5580, 5100, 300, " Valeur maximum de l'emplacement avant retour a 1", kPetiteTable);
  c.saisie(3, "Text10", 0, 5580, 5550, 1500);
  c.texte(3, 360, 6030, 5100, 300, " Nombre de jours estimé pour le retour des dépôts", kPetiteTable);
  c.saisie(3, "Text6", 0, 5580, 6000, 1500);
  c.texte(3, 360, 6480, 6900, 720,
          "Pour imprimer un ou plusieurs document(s) à la validation du dépôt, il suffit de saisir un libellé dans les "
          "lignes ci-dessous. (Exemple: exemplaire client, exemplaire atelier,..) max 20 caractères ",
          kPetiteTable);
  // The limit of 19 matches longueur_libelle_document: libelle_document takes character 20 from
  // the stored text, not from the typed one.
  for (int k = 0; k < 3; ++k) c.saisie(3, "Text42", k, 360, 7260 + 420 * k, 3300, 19);
  c.texte(3, 7800, 900, 5100, 300, " Largeur du ticket d'imprimante pour les billets/Tickets", kPetiteTable);
  c.liste(3, "Combo4", 13020, 870, 1500);
  c.texte(3, 7800, 1290, 5100, 300, " Nombre d'exemplaires du billet/Ticket", kPetiteTable);
  c.liste(3, "Combo5", 13020, 1260, 1500);
  c.texte(3, 7800, 1740, 3600, 270, "Parametrage du ticket (Manuel)", kGrasTable);
  // Added directly because saisie has no argument for several lines or scroll bars. Text3 and
  // List1 share top 2010 and height 5400, so both end at 7410, above the test button at 7560.
  c.ajoute(3, nullptr, {"Text3", 0, Kind::text_box, 7800, 2010, 3660, 5400, "", kPoliceTable, "",
                        {.back = kSaisieTable, .multi_line = true, .scroll_bars = 2}});
  c.texte(3, 11640, 1740, 3540, 270, "Zones à utiliser", kGrasTable);
  c.ajoute(3, nullptr, {"List1", 0, Kind::list_box, 11640, 2010, 3540, 5400, "", kPetiteTable});
  c.bouton(3, 8, 7800, 7560);
  c.texte(3, 9000, 7560, 4900, 900,
          "Tester l'impression du ticket, vous pourrez rediriger l'impression vers une autre imprimante avec l'option  "
          "'Sel.Impr' dans les outils de la caisse. ",
          kPetiteTable);
}

void devis(Constructeur& c) {
  c.option(4, 11, 900,
           "Activer le mode 'Devis' : Préparation des devis, textes libres, avec envoi en facturation. Le mode devis "
           "utilisable qu'en format A4.");
  constexpr const char* noms[] = {" Nom général", " Nom sur l'icone (Attention max  9 caractères)", " Nom au pluriel",
                                  "  "};
  // Captions start 30 lower than their fields, which centres 300 in 360. Rows are 480 apart, so
  // the fourth field stands at 1710 + 480 * 3 = 3150.
  for (int k = 0; k < 4; ++k) {
    c.texte(4, 360, 1740 + 480 * k, 5000, 300, noms[k]);
    c.saisie(4, "Text8", k, 5460, 1710 + 480 * k, 3300, 20);
  }
}

void tva_export(Constructeur& c) {
  c.ajoute(5, nullptr, {"Frame1", 0, Kind::frame, 240, 840, 14820, 4440, "Tva à l'export", kGrasTable, "",
                        {.back = kBlancTable}});
  // Given to the calls below as holder. Their positions do not count from the frame's corner: the
  // list at 4650 ends at 4965, inside the frame's span of 840 to 5280 but beyond its height of
  // 4440.
  const char* f = "Frame1";
  c.texte(5, 480, 1200, 14300, 300,
          "N'oubliez pas de reaffecter les articles dans la famille exonéré de tva pour les factures Exports.",
          kPoliceTable, kExpliqueTable, f);
  c.texte(5, 480, 1620, 14300, 480,
          "La ligne ci dessous est imprimée sur la facture A4 lorsque la zone information de la facture commence par "
          "Tva: suivi du numero de tva intracommunaitaire du client.",
          kPoliceTable, kTexteTable, f);
  c.texte(5, 480, 2100, 14300, 300, " ( Exemple : Tva: FR 12 345678901 )", kPoliceTable, kTexteTable, f);
  c.texte(5, 480, 2520, 1500, 360, " Export CEE", kPoliceTable, kTexteTable, f);
  c.saisie(5, "Text4", 0, 2100, 2520, 12680, 0, f);
  c.texte(5, 480, 3060, 14300, 480,
          "La ligne ci dessous est imprimée sur la facture A4 lorsque la zone information de la facture commence par "
          "Export:xxxx (exemple Export: Canada)",
          kPoliceTable, kTexteTable, f);
  c.texte(5, 480, 3600, 1500, 360, " Hors CEE", kPoliceTable, kTexteTable, f);
  c.saisie(5, "Text5", 0, 2100, 3600, 12680, 0, f);
  c.texte(5, 480, 4140, 14300, 480,
          "Famille dans laquelle seront enregistrées les lignes exonérées de tva. Cette famille devra avoir une tva a "
          "zero.",
          kPoliceTable, kTexteTable, f);
  c.texte(5, 480, 4680, 1500, 300, " Famille", kPoliceTable, kTexteTable, f);
  c.liste(5, "Combo3", 2100, 4650, 6000, f);
}

}  // namespace

// Builds the table on the first call and returns the same object afterwards. The reference stays
// valid until the program ends, and the language runs the initialisation once even when several
// threads call it.
const Table& table() {
  static const Table t = [] {
    Constructeur c;
    // The order of these calls is the order of the table and also sets the legende indices, so
    // swapping two pages renumbers their captions.
    cadre(c);
    zones_articles(c);
    billetterie(c);
    specifique(c);
    pressing(c);
    devis(c);
    tva_export(c);
    return c.t;
  }();
  return t;
}

}  // namespace paradi100_table
