/*
 * Runs the editor of the restaurant floor plan. An object is an image in tabb and a label in nmpp
 * with the same index, plus its shape number in g.plan_images; index 0 is the hidden template and
 * objects run from 1 to objets_. place_ecran sizes the plan, prepare_barres_et_formes uses that
 * size and clears the shape numbers, and dessine_plan then draws the plan and sets objets_. Edits
 * change the controls and shape numbers alone; sauve_tables gathers them and hands them to
 * plan_salle.
 */
#include "settings/restaurant/editeur_plan.h"

#include <algorithm>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/restaurant/plan_mod.h"
#include "platform/ui/host.h"
#include "settings/commun/quarn100.h"

namespace {

constexpr int kCreationEditeurPlan = 500;  // twips from the plan's top left of a new object
constexpr int kBandeEditeurPlan = 2000;    // the band under the plan frame
constexpr int kRemonteeEditeurPlan = 510;  // frame_g stands this much higher than Frame_d
constexpr int kTailleObjetEditeurPlan = 1140;  // a shape without a picture
constexpr ui::FontDef kTexteEditeurPlan{"Arial", 9.75, true};

}  // namespace

editeur_plan::editeur_plan(std::string nom) : ui::Form(std::move(nom)) {
  set_caption("Gestion du plan de la Salle");
  set_border_style(1);
}

// Works in two passes: a holder is looked up as a control, so the whole table is applied before
// the first set_holder. A line without a holder name is left as apply placed it.
void editeur_plan::pose(const std::vector<Ligne>& lignes) {
  for (const Ligne& l : lignes) table_.push_back(l.second);
  apply(table_);
  for (const Ligne& l : lignes)
    if (l.first) control(l.second.name, l.second.index).set_holder(&control(l.first));
}

void editeur_plan::ajoute_bouton(std::vector<Ligne>& t, const char* cadre, int i, int x, int y) {
  std::vector<ui::ControlDef> v;
  bouton_prog::ajoute_place_bouton(v, i, x, y);
  for (const ui::ControlDef& d : v) t.push_back({cadre, d});
}

void editeur_plan::ajoute_plan(std::vector<Ligne>& t) {
  t.push_back({nullptr, {"plaa", 0, ui::Kind::frame, 0, 0, 15270, 9070, "Plan du Restaurant", kTexteEditeurPlan}});
  t.push_back({"plaa", {"fondplan", 0, ui::Kind::image, 120, 240, 0, 0, "", {}, "", {.visible = false}}});
  // The templates' place is the whole plan: an object may stand anywhere on it, under a panel too.
  t.push_back({"plaa", {"tabb", 0, ui::Kind::image, 0, 0, 15270, 9070, "", {}, "", {.visible = false, .stretch = true}}});
  t.push_back({"plaa", {"nmpp", 0, ui::Kind::label, 0, 0, 15270, 9070, "", {"Arial", 18}, "",
                        {.visible = false, .fore = 128, .alignment = ui::vbCenter, .transparent = true,
                         .word_wrap = true}}});
}

void editeur_plan::ajoute_cadre_droit(std::vector<Ligne>& t) {
  t.push_back({nullptr, {"Frame_d", 0, ui::Kind::frame, 12710, 9520, 2500, 1400, "", kTexteEditeurPlan}});
  ajoute_bouton(t, "Frame_d", 0, 12830, 9640);
  ajoute_bouton(t, "Frame_d", 1, 13990, 9640);
}

// Returns true when the number is one of the shared buttons, even if the user then cancels or the
// action fails; false leaves the button to the caller.
bool editeur_plan::bouton_commun(int i) {
  switch (i) {
    case 0: enregistre_et_quitte(); return true;
    case 1: affiche_utilitaires(); return true;
    case 2: cache_utilitaires(); return true;
    case 3: demande_plan_standard(); return true;
    case 4: efface_plan(); return true;
    case 5: change_police_tables(); return true;
    case 6: frame_det.set_visible(false); return true;
    case 7: supprime_objet(); return true;
    default: return false;
  }
}

// Moving a frame alone would leave its contents behind, so each control whose chain of holders
// reaches the frame is shifted by the same distance, nested ones included. The distance is taken
// before anything moves.
void editeur_plan::deplace_cadre(ui::Control& cadre, int gauche, int haut) {
  const int dx = gauche - cadre.left(), dy = haut - cadre.top();
  if (dx == 0 && dy == 0) return;
  for (ui::Control* c : controls())
    for (ui::Control* h = c->holder(); h; h = h->holder())
      if (h == &cadre) {
        c->move(c->left() + dx, c->top() + dy);
        break;
      }
  cadre.move(gauche, haut);
}

void editeur_plan::place_ecran() {
  selection_ = 0;
  objets_ = 0;
  etapes::etape([this] { gesecra::plein_ecran_large(*this); });
  etapes::etape([this] {
    // The shell's routine places the two frames alone: their buttons follow them here.
    const int gx = frame_g.left(), gy = frame_g.top(), dx = Frame_d.left(), dy = Frame_d.top();
    quarn100::place_cadres_plan(*this);
    const int ngx = frame_g.left(), ngy = frame_g.top(), ndx = Frame_d.left(), ndy = Frame_d.top();
    // The frames go back to their old places so that deplace_cadre finds a distance to cover.
    // Without this it would see 0, 0, return at once and leave the buttons behind.
    frame_g.move(gx, gy);
    Frame_d.move(dx, dy);
    deplace_cadre(frame_g, ngx, ngy);
    deplace_cadre(Frame_d, ndx, ndy);
  });
  etapes::etape([this] { plaa.move(0, 0, std::max(0, width() - 90), std::max(0, height() - kBandeEditeurPlan)); });
}

void editeur_plan::prepare_barres_et_formes() {
  // Clears the shape numbers that objet reads, so this must not run after the plan is drawn.
  g.plan_images.fill(0);
  // Counts from the current top, so a second call would raise the frame by another 510.
  deplace_cadre(frame_g, frame_g.left(), frame_g.top() - kRemonteeEditeurPlan);
  hshor.set_range(100, plaa.width() + 2000);
  hsver.set_range(100, plaa.height() + 2000);
  for (int k = 0; k <= 14; ++k)
    etapes::etape([this, k] {
      if (k == 9 || !plll1.exists(k)) return;
      if (const ui::Image* forme = plan_mod::image_table(k)) plll1[k].set_picture(forme->picture());
    });
  Combo1.clear();
  // Fills the list with even sizes padded to two digits: 08, 10, up to 36.
  for (int t = 8; t <= 36; t += 2) Combo1.add_item(txt::zeros(t, 2));
}

void editeur_plan::dessine_plan() {
  plaa.zorder(0);
  etapes::etape([this] { plan_mod::dessine_plan_salle({*this, plaa, fondplan, tabb, nmpp}); });
  objets_ = std::max(0, static_cast<int>(g.plan_nb_tables));
  selection_ = 0;
  ui::do_events();
}

// An index outside 0 to objets_, or one without an image, leaves the current selection as it was.
void editeur_plan::selectionne(int i) {
  if (i < 0 || i > objets_ || !tabb.exists(i)) return;
  selection_ = i;
}

// Place and size come from the image; text, font and colour come from the label. Both controls
// must exist, which sauve_tables checks first.
plan_salle::Objet editeur_plan::objet(int i) const {
  plan_salle::Objet o;
  const ui::Label& l = nmpp[i];
  const ui::Image& p = tabb[i];
  o.libelle = l.caption();
  o.taille_police = l.font().size;
  o.forme = static_cast<int>(g.plan_images[static_cast<size_t>(std::clamp(i, 0, plan_salle::objets_max))]);
  o.couleur = l.fore_colour();
  o.police = l.font().name;
  o.gauche = p.left();
  o.haut = p.top();
  o.largeur = p.width();
  o.hauteur = p.height();
  return o;
}

// Lays the selected label over its image again after the image has moved or changed size.
void editeur_plan::ajuste_tabb() {
  const ui::Image& p = tabb[selection_];
  nmpp[selection_].move(p.left(), p.top(), p.width(), p.height());
}

bool editeur_plan::sauve_tables() {
  std::vector<plan_salle::Objet> objets;
  // Deleted objects are still gathered: they are only hidden, and their caption is
  // plan_salle::libelle_supprime.
  for (int i = 1; i <= objets_; ++i)
    if (tabb.exists(i) && nmpp.exists(i)) objets.push_back(objet(i));
  if (plan_salle::sauve(objets)) return true;
  boite_message::message("Le plan de salle n'a pas pu être enregistré : " + plan_salle::erreur() +
                         ". Vos modifications restent à l'écran : réessayez.");
  return false;
}

void editeur_plan::enregistre_et_quitte() {
  // A failed save keeps the form open, so the edits on screen are not lost.
  if (!sauve_tables()) return;
  g.texte_travail.clear();
  unload();
}

void editeur_plan::affiche_utilitaires() {
  deplace_cadre(Frame1, (width() - Frame1.width()) / 2, 2000);
  Frame1.set_visible(true);
  Frame1.zorder(0);
}

void editeur_plan::cache_utilitaires() { Frame1.set_visible(false); }

void editeur_plan::supprime_objet() {
  if (selection_ <= 0) return;
  boite_message::message("Confirmez la suppression de l'objet ?", 4);
  if (g.msg_reponse != 6) return;
  // Deletion marks and hides the pair without unloading it. objets_ keeps its value, so the other
  // objects keep their indices.
  nmpp[selection_].set_caption(plan_salle::libelle_supprime);
  nmpp[selection_].set_visible(false);
  tabb[selection_].set_visible(false);
}

void editeur_plan::change_police_tables() {
  boite_message::message("Entrez la taille de la police de 10 à 24 ?|18", 129);
  const std::optional<int> taille = plan_salle::taille_police_saisie(g.msg_texte);
  // No value ends quietly, a negative one reports a wrong size, and anything else goes on to the
  // confirmation.
  if (!taille) return;
  if (*taille < 0) {
    boite_message::message("Mauvaise taille !");
    return;
  }
  boite_message::message("ON|Confirmez l'attribution de la taille '" + std::to_string(*taille) +
                             "' pour toutes les tables ?",
                         4);
  if (g.msg_reponse != 6) return;
  nmpp.each([&](ui::Label& l) { l.set_font_size(*taille); });
}

bool editeur_plan::confirme_oui(const std::string& question) {
  boite_message::message(question, 1129);
  // The comparison is exact, so "oui" or an empty text counts as a refusal, as does answer 2.
  return g.msg_reponse != 2 && g.msg_texte == "OUI";
}

void editeur_plan::ferme_pour_reouvrir() {
  g.texte_travail = "RETOUR:FPLA";
  unload();
}

void editeur_plan::efface_plan() {
  if (!confirme_oui("Confirmez l'effacement du plan de table, tapez 'OUI' pour confirmer ?|NON")) return;
  if (!plan_salle::efface()) {
    boite_message::message("Le plan de salle n'a pas été effacé : " + plan_salle::erreur() + ".");
    return;
  }
  // Closes without sauve_tables, which would write the objects still on screen back into the
  // erased plan.
  ferme_pour_reouvrir();
}

void editeur_plan::demande_plan_standard() {
  if (!confirme_oui("Confirmez le remplacement du plan, actuel par un plan standard, tapez 'OUI' pour confirmer ?|NON"))
    return;
  cre_standard();
}

void editeur_plan::cre_standard() {
  etapes::etape([] { plan_salle::efface(); });
  // Starts as false so that the message appears unless cree_plan_standard reports success. The old
  // plan is erased before the new one is written, and the file is closed before the form unloads.
  bool ecrit = false;
  etapes::etape([&] { ecrit = plan_mod::cree_plan_standard(); });
  plan_mod::fichier_plan_salle().close();
  if (!ecrit) boite_message::message("Le plan standard n'a pas pu être écrit dans « W_Fpla076.WDO ».");
  ferme_pour_reouvrir();
}

void editeur_plan::decale_libelle(bool vers_le_bas) {
  if (!nmpp.exists(selection_)) return;
  nmpp[selection_].set_caption(plan_salle::decale_libelle(nmpp[selection_].caption(), vers_le_bas));
}

// Returns the new object's index and selects it, or returns 0 when the plan is full.
int editeur_plan::cree_objet(int forme, const std::string& libelle) {
  if (objets_ >= plan_salle::objets_max) {
    boite_message::message("Le plan compte déjà " + std::to_string(plan_salle::objets_max) +
                           " objets, le plus qu'il puisse tenir : supprimez-en un avant d'en créer un autre.");
    return 0;
  }
  const int i = objets_ + 1;
  // Controls already loaded under this index are reused; load is called only for a missing one.
  ui::Image& p = tabb.exists(i) ? tabb[i] : tabb.load(i);
  ui::Label& l = nmpp.exists(i) ? nmpp[i] : nmpp.load(i);
  objets_ = i;
  change_forme(i, forme);
  const ui::Image* modele = plan_mod::image_table(forme);
  // The object takes its template's size, or a square of 1140 when the shape has no template.
  p.move(kCreationEditeurPlan, kCreationEditeurPlan, modele ? modele->width() : kTailleObjetEditeurPlan,
         modele ? modele->height() : kTailleObjetEditeurPlan);
  p.set_visible(true);
  l.set_caption(txt::trim(libelle));
  l.move(p.left(), p.top(), p.width(), p.height());
  l.set_visible(true);
  l.zorder(0);
  selection_ = i;
  return i;
}

void editeur_plan::change_forme(int i, int forme) {
  if (i < 0 || i > plan_salle::objets_max || !tabb.exists(i)) return;
  // The number is stored even when the shape has no template; the image then keeps its present
  // picture.
  g.plan_images[static_cast<size_t>(i)] = static_cast<float>(forme);
  if (const ui::Image* modele = plan_mod::image_table(forme)) tabb[i].set_picture(modele->picture());
}

void editeur_plan::applique_valeurs(int largeur, int hauteur, int gauche, int haut, const std::string& libelle,
                                     double taille) {
  if (!nmpp.exists(selection_)) return;
  ui::Label& l = nmpp[selection_];
  l.move(gauche, haut, largeur, hauteur);
  l.set_caption(txt::trim(libelle));
  if (taille > 0) l.set_font_size(taille);
  // The image copies the rectangle the label ended up with, so the two stay aligned. A size of 0
  // or less has left the font unchanged.
  tabb[selection_].move(l.left(), l.top(), l.width(), l.height());
}
