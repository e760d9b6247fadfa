#include "common/posts/mmaj.h"

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/CAISSE_mise_a_jour.h"
#include "common/posts/historique_versions.h"
#include "common/startup/demarrage.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Product data: where a post without internet asks for the update by USB key.
constexpr const char* adresse_support = "support@brelun-caisse.fr";
constexpr const char* evenement_refus = "E3Refus de mise à jour";
constexpr int debut_banniere = 20;
// The edition picture's box, and the height its line leaves it between the texts and the buttons.
constexpr int kGaucheLogoMmaj = 4800, kLargeurLogoMmaj = 3735, kMilieuLogoMmaj = 4822, kHauteurMaxiLogoMmaj = 1200;

constexpr ui::FontDef kTexteMmaj{"Arial", 11.25, true};
constexpr ui::Style kLibre{.transparent = true, .word_wrap = true};
constexpr ui::Style kCentreMmaj{.alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
constexpr ui::Style kZoneMmaj{.transparent = true};
constexpr ui::Style kFaceMmaj{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBoutonMmaj{.visible = false, .alignment = ui::vbCenter, .transparent = true};

const std::string texte_5 = std::string(
    "Si votre ordinateur n'est pas connecté à Internet, envoyez un e-mail d'un autre poste à l'E-mail : ") +
    adresse_support + " pour obtenri la procédure de mise à jour par clé USB.";

const ControlDef kControlesMmaj[] = {
    {"Label1", 0, Kind::label, 600, 420, 2400, 615, "Important !", {"Arial", 18, true}, "",
     {.fore = ui::rgb(255, 0, 0), .transparent = true}},
    {"Image1", 0, Kind::image, 630, 1410, 1815, 1815, "", {}, "", {.stretch = true}},
    {"Label2", 0, Kind::label, 3180, 420, 11595, 735,
     "Les mises à jour sont garantes du bon fonctionnement de votre logiciel en apportant des évolutions "
     "correctives et les adaptations  aux nouveaux drivers et versions de windows.",
     kTexteMmaj, "", kLibre},
    {"Label3", 0, Kind::label, 3180, 1230, 11595, 615,
     "Les mises à jour sont gratuites et vous pouvez les télécharger et les installer en cliquant tout simplement "
     "sur le lien indiqué ci-dessous.",
     kTexteMmaj, "", kLibre},
    {"Label5", 0, Kind::label, 3180, 1950, 11595, 735, texte_5, kTexteMmaj, "", kLibre},
    {"Label4", 0, Kind::label, 3180, 2820, 11595, 1335,
     "Les mises à jour ne touchent pas à vos données et tout votre parametrages et vos fichiers sont préservés. "
     "Seules les parties 'logiciel' et 'fonctionnement' peuvent être modifiées. Sur la page de mise à jour vous "
     "pourrez consulter les différentes évolutions apportées à votre logiciel et profiter des nouvelles fonctions "
     "et améliorations.",
     kTexteMmaj, "", kLibre},
    {"Label6", 0, Kind::label, 600, 4650, 4080, 375, "Vous utilisez le logiciel", kTexteMmaj, "", kLibre},
    {"command1", 0, Kind::picture_box, 4800, 4530, 3735, 585, "", {}, "", {.border_style = 0, .stretch = true}},
    {"Label7", 0, Kind::label, 8700, 4650, 1740, 375, "N° de version", kTexteMmaj, "", kLibre},
    {"Label8", 0, Kind::label, 10500, 4590, 2400, 495, "", {"Arial", 12, true}, "",
     {.back = ui::rgb(255, 224, 192), .alignment = ui::vbCenter}},
    {"Label9", 0, Kind::label, 13020, 4500, 2040, 615, "N° de version", kTexteMmaj, "", kLibre},
    {"Shape2", 0, Kind::shape, 3270, 5970, 5115, 3855, "", {}, "",
     {.back = ui::rgb(255, 192, 192), .shape = ui::vbShapeRoundedRectangle, .fill_colour = ui::rgb(255, 192, 192),
      .border_colour = ui::rgb(255, 0, 0), .border_width = 2}},
    {"Label14", 0, Kind::label, 3600, 6240, 4455, 735, "Je refuse la mise à jour gratuite du logiciel", kTexteMmaj, "",
     kCentreMmaj},
    {"Label13", 0, Kind::label, 3600, 8520, 4455, 735, "Une inscription sera faite dans le livre des procédures.",
     kTexteMmaj, "", {.visible = false, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    {"Shape1", 0, Kind::shape, 9630, 6030, 5115, 3855, "", {}, "",
     {.back = ui::rgb(192, 255, 192), .shape = ui::vbShapeRoundedRectangle, .fill_colour = ui::rgb(192, 255, 192),
      .border_colour = ui::rgb(0, 160, 0), .border_width = 2}},
    {"Label11", 0, Kind::label, 9960, 6300, 4455, 735,
     "Je vérifie si il existe une mise à jour gratuite de mon logiciel", kTexteMmaj, "", kCentreMmaj},
    {"Label12", 0, Kind::label, 9960, 8580, 4455, 735,
     "Cliquez sur 'Autoriser' si votre pare-feu vous demande l'autorisation", kTexteMmaj, "", kCentreMmaj},
    {"bt_prog", 0, Kind::image, 11640, 7200, 1095, 1095, "", {}, "", kFaceMmaj},
    {"im_prog", 0, Kind::image, 11940, 7290, 495, 495, "", {}, "", kFaceMmaj},
    {"li_prog", 0, Kind::label, 11670, 7890, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBoutonMmaj},
    {"bt_prog", 1, Kind::image, 5280, 7200, 1095, 1095, "", {}, "", kFaceMmaj},
    {"im_prog", 1, Kind::image, 5580, 7290, 495, 495, "", {}, "", kFaceMmaj},
    {"li_prog", 1, Kind::label, 5310, 7890, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBoutonMmaj},
    {"Label15", 0, Kind::label, 9450, 5910, 5625, 4155, "", {}, "", kZoneMmaj},
    {"Label16", 0, Kind::label, 3090, 5820, 5625, 4185, "", {}, "", kZoneMmaj},
    {"Label10", 0, Kind::label, 600, 10200, 900, 255, "", {}, "", {.visible = false}},
};

using etapes::etape;

}  // namespace

mmaj::mmaj() : ui::Form("mmaj") {
  set_caption("Mises à jour");
  set_border_style(0);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(kControlesMmaj);
  Label15.on_click = [this] { verifie(); };
  Label16.on_click = [this] { refuse(); };
  auto bouton = [this](int i) {
    if (i == 0) verifie();
    else if (i == 1) refuse();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void mmaj::load() {
  if (g.texte_travail == "DEMAUTOO") {
    Label10.set_caption("AUTO");
    Label13.set_visible(true);
    g.texte_travail.clear();
    etape([] {
      CAIS_INI::ecrit_parametre(historique_versions::parametre_rappel, historique_versions::rappel_dans_30_jours());
    });
  }
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_057.gif")); });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  etape([&] {
    if (images_ressources::a_image("titre_edition", g.indice_edition))
      command1.set_picture(images_ressources::image("titre_edition", g.indice_edition));
    else if (images::image_message)
      command1.set_picture(images::image_message());
    proportionne_logo();
  });
  // Before any installation is recorded, the version running.
  Label8.set_caption(std::string(demarrage::annee_version) + " " + demarrage::numero_version);
  etape([&] {
    std::string ligne = historique_versions::derniere_ligne();
    if (ligne.empty()) return;
    const int accolade = txt::instr(ligne, "{");
    if (accolade > 0) ligne = txt::left(ligne, accolade - 1);
    g.texte_travail = ligne;
    Label8.set_caption(txt::mid(ligne, debut_banniere));
    Label9.set_caption("Installée le :" + g.crlf + txt::left(ligne, 10));
  });
  Label15.zorder(0);
  Label16.zorder(0);
  ui::do_events();
}

// The edition's picture keeps its proportions in its box: as wide as the box, or as high as the
// box and the room under it let it be, centred on the box's place.
void mmaj::proportionne_logo() {
  const pic::Picture& p = command1.picture();
  if (p.empty() || p.width() <= 0 || p.height() <= 0) return;
  const double rapport = static_cast<double>(p.height()) / p.width();
  int largeur = kLargeurLogoMmaj;
  int hauteur = static_cast<int>(largeur * rapport);
  if (hauteur > kHauteurMaxiLogoMmaj) {
    hauteur = kHauteurMaxiLogoMmaj;
    largeur = static_cast<int>(hauteur / rapport);
  }
  command1.move(kGaucheLogoMmaj + (kLargeurLogoMmaj - largeur) / 2, kMilieuLogoMmaj - hauteur / 2, largeur, hauteur);
}

void mmaj::verifie() {
  g.texte_travail.clear();
  CAISSE::verifie_mise_a_jour();
  unload();
}

void mmaj::refuse() {
  if (Label10.caption() == "AUTO") Modclclry::journalise_evenement(evenement_refus);
  unload();
}
