/*
 * Takes eight lines of text, four for the head and four for the foot of a ticket, and writes them
 * into three stores. load proposes sample texts, "Suite" collects the boxes in valide_donnees, and
 * enregistre_lignes does the writing. The box number 0 to 7 is the common key: records, parameters
 * and proposed texts are all found from it. The page closes only when every store was written.
 */
#include "till/look_and_setup/bienvenue16.h"

#include <cmath>

#include "common/base/etape.h"
#include "common/base/text.h"
#include "common/documents/entete_document.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "platform/print/printer.h"

namespace bienvenue16_regles {

namespace {

// The X position on which each head and foot line is centred.
constexpr int kCentreBienvenue16 = 2150;

// The left edge that centres the text in Arial at `taille` on the current printer, whose font
// is put back afterwards.
int32_t gauche_centree_bienvenue16(const std::string& texte, float taille) {
  // The printer object is shared, so its font is noted, switched to plain Arial for the
  // measurement and put back before returning. The plain style matches the style flags that
  // enregistre_lignes stores as 0.
  print::Printer& p = print::current();
  const std::string police = p.font_name();
  const double points = p.font_size();
  const bool gras = p.font_bold(), italique = p.font_italic(), souligne = p.font_underline();
  p.set_font_name("Arial");
  p.set_font_size(taille);
  p.set_font_bold(false);
  p.set_font_italic(false);
  p.set_font_underline(false);
  const double largeur = p.text_width(texte);
  p.set_font_name(police);
  p.set_font_size(points);
  p.set_font_bold(gras);
  p.set_font_italic(italique);
  p.set_font_underline(souligne);
  // A text 1300 wide starts at 2150 - 650 = 1500. An empty text has no width and starts on the
  // axis itself.
  return static_cast<int32_t>(std::lround(kCentreBienvenue16 - largeur / 2));
}

// Record of box b in both header stores: 2 to 5 for the header, 10 to 13 for the footer.
long enregistrement_bienvenue16(int b) { return b < 4 ? b + 2 : b + 6; }

}  // namespace

bool exemple_a_remplacer(int boite, const std::string& texte) {
  // Only the boxes for name, town and Siret are tested. The thanks proposed in box 5 is a real
  // footer line and is kept. The whole trimmed text must match, so "N° de Siret" followed by a
  // number is stored.
  return (boite == 0 || boite == 2 || boite == 4) && txt::trim(texte) == textes_proposes[static_cast<size_t>(boite)];
}

bool enregistre_lignes(const std::array<std::string, 8>& saisies, std::string& erreur) {
  // The samples are cleared in a copy, so the caller's texts stay as typed if the writing fails.
  std::array<std::string, 8> boites = saisies;
  for (int b = 0; b < 8; ++b)
    if (exemple_a_remplacer(b, boites[static_cast<size_t>(b)])) boites[static_cast<size_t>(b)].clear();
  const std::string echec = "L'entête des tickets n'a pas pu être enregistré";
  // The three stores are written one after the other, and a failure stops there with the earlier
  // ones already updated. Each write replaces fixed places, so running the whole function again
  // simply writes the same lines over them.
  if (!GESENTE::ouvre_entete_graphique()) {
    erreur = echec + " : " + GESENTE::erreur_entete();
    return false;
  }
  recfile::File& graphique = GESENTE::fichier_entete_graphique();
  for (int b = 0; b < 8; ++b) {
    // Box 3 goes to record 5, box 4 to record 10 and box 7 to record 13; the records between head
    // and foot are not touched.
    const long r = enregistrement_bienvenue16(b);
    const std::string texte = txt::trim(boites[b]);
    // The record is read before it is written, so the fields not set below keep their values.
    enr_entete_document e = enr_entete_document::read(graphique, r);
    e.texte = texte;
    e.police = "Arial";
    // The size is set before the position, because the width is measured at that size.
    e.taille = b == 0 ? 12.0f : 9.0f;
    e.x = gauche_centree_bienvenue16(texte, e.taille);
    e.gras = e.italique = e.souligne = 0;
    if (!e.write(graphique, r)) {
      erreur = echec + " (" + GESENTE::nom_entete_graphique + ").";
      return false;
    }
  }
  // Each line takes two parameter numbers: box 1 starts at 302, box 3 at 306, box 4 at 320 and box
  // 7 at 326.
  for (int b = 0; b < 8; ++b)
    if (!GESENTE::ecrit_ligne_recu(b < 4 ? 300 + 2 * b : 320 + 2 * (b - 4), boites[b])) {
      erreur = echec + " (paramètres du ticket).";
      return false;
    }
  if (!GESENTE::ouvre_entete_document()) {
    erreur = echec + " : " + GESENTE::erreur_entete();
    return false;
  }
  recfile::File& document = GESENTE::fichier_entete_document();
  for (int b = 0; b < 8; ++b) {
    const long r = enregistrement_bienvenue16(b);
    // Only the text changes in this store; the other fields of the record are written back as they
    // were read.
    enr_entete_document e = enr_entete_document::read(document, r);
    e.texte = boites[b];
    if (!e.write(document, r)) {
      erreur = echec + " (" + GESENTE::nom_entete_document + ").";
      return false;
    }
  }
  return true;
}

}  // namespace bienvenue16_regles

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteBienvenue16 = {"Arial", 11, true};
constexpr ui::FontDef kBoiteBienvenue16 = {"Arial", 12};
constexpr ui::Style kLibreBienvenue16{.transparent = true, .word_wrap = true};
constexpr ui::Style kImageBienvenue16{.stretch = true};
constexpr ui::Style kLegendeBienvenue16{.alignment = ui::vbCenter, .transparent = true};

// The index of each Text1 is the box number that enregistre_lignes expects, so boxes can be moved
// on the page but not renumbered.
constexpr auto kEcranBienvenue16 = std::to_array<ControlDef>({
    {"Label1", 0, Kind::label, 840, 600, 13680, 480, "    Entête pour les tickets et factures", {"Arial", 18, true},
     "", kLibreBienvenue16},
    {"Label1", 1, Kind::label, 630, 1320, 13800, 600,
     "Entrez les informations de base, vous pourrez ensuite les modifier (police, taille), ajouter un logo,... dans "
     "la partie outils et paramétrage.",
     kTexteBienvenue16, "", kLibreBienvenue16},
    {"Label1", 2, Kind::label, 630, 2040, 7000, 300, "Lignes d'entête", kTexteBienvenue16, "", kLibreBienvenue16},
    {"Label1", 3, Kind::label, 630, 2520, 2400, 300, " Nom", kTexteBienvenue16, "", kLibreBienvenue16},
    {"Text1", 0, Kind::text_box, 3120, 2460, 6600, 405, "", kBoiteBienvenue16},
    {"Label1", 4, Kind::label, 630, 3000, 2400, 300, " Adresse", kTexteBienvenue16, "", kLibreBienvenue16},
    {"Text1", 1, Kind::text_box, 3120, 2940, 6600, 405, "", kBoiteBienvenue16},
    {"Label1", 5, Kind::label, 630, 3480, 2400, 300, " Code + Ville", kTexteBienvenue16, "", kLibreBienvenue16},
    {"Text1", 2, Kind::text_box, 3120, 3420, 6600, 405, "", kBoiteBienvenue16},
    {"Label1", 6, Kind::label, 630, 3960, 2400, 300, " Téléphone", kTexteBienvenue16, "", kLibreBienvenue16},
    {"Text1", 3, Kind::text_box, 3120, 3900, 6600, 405, "", kBoiteBienvenue16},
    {"Label1", 7, Kind::label, 630, 4680, 7000, 300, "Lignes de fin de ticket", kTexteBienvenue16, "",
     kLibreBienvenue16},
    {"Label1", 8, Kind::label, 630, 5160, 2400, 600, " Lignes de fin de ticket", kTexteBienvenue16, "",
     kLibreBienvenue16},
    {"Text1", 4, Kind::text_box, 3120, 5100, 6600, 405, "", kBoiteBienvenue16},
    {"Text1", 5, Kind::text_box, 3120, 5580, 6600, 405, "", kBoiteBienvenue16},
    {"Text1", 6, Kind::text_box, 3120, 6060, 6600, 405, "", kBoiteBienvenue16},
    {"Text1", 7, Kind::text_box, 3120, 6540, 6600, 405, "", kBoiteBienvenue16},
    {"Label1", 9, Kind::label, 630, 7320, 9100, 600,
     "Vous disposerez de 8 lignes d'entête et de 8 lignes (ou 4 suivant options) de fin de ticket. ",
     kTexteBienvenue16, "", kLibreBienvenue16},
    {"Image1", 0, Kind::image, 10320, 2040, 2010, 2685, "", {}, "", kImageBienvenue16},
    {"Image2", 0, Kind::image, 12600, 2040, 1905, 2610, "", {}, "", kImageBienvenue16},
    {"Label1", 10, Kind::label, 9600, 9780, 3800, 600, "Cliquez pour continuer l'installation", kTexteBienvenue16, "",
     kLibreBienvenue16},
    {"bt_prog", 0, Kind::image, 13500, 9480, 1095, 1095, "", {}, "", kImageBienvenue16},
    {"im_prog", 0, Kind::image, 13800, 9570, 495, 495, "", {}, "", kImageBienvenue16},
    {"li_prog", 0, Kind::label, 13530, 10170, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBienvenue16},
});

}  // namespace

bienvenue16::bienvenue16() : ui::Form("bienvenue16") {
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  // A click selects the whole box so that typing replaces the proposed text.
  Text1.on_click = [this](int i) {
    Text1[i].set_sel_start(0);
    Text1[i].set_sel_length(255);
  };
}

void bienvenue16::load() {
  set_caption("Entête pour les tickets et factures");
  apply(kEcranBienvenue16);
  set_border_style(0);
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // The result is not looked at here: enregistre_lignes opens the store again and reports a
  // failure then.
  etape([] { GESENTE::ouvre_entete_document(); });
  // The boxes start from the proposed texts, not from the stored lines, so validating the page
  // again replaces what was entered before.
  for (int b = 0; b < 8; ++b) Text1[b].set_text(bienvenue16_regles::textes_proposes[b]);
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:128:Suite"); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_025.gif")); });
  etape([&] { Image2.set_picture(images::charge_image("kq_img_026.gif")); });
}

void bienvenue16::bt_prog_Click(int index) {
  if (index == 0) valide_et_ferme();
}

bool bienvenue16::valide_donnees() {
  std::array<std::string, 8> boites;
  for (int b = 0; b < 8; ++b) boites[b] = Text1[b].text();
  std::string erreur;
  if (bienvenue16_regles::enregistre_lignes(boites, erreur)) return true;
  // The message names the store that failed, and returning false keeps the page and its texts on
  // screen for another try.
  boite_message::message(erreur);
  return false;
}

void bienvenue16::valide_et_ferme() {
  if (valide_donnees()) unload();
}
