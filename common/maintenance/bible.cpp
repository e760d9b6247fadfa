/*
 * Shows procedures as keywords, questions and a detail panel, all fed from tagged text entries.
 * Opening the form loads the entries and keywords into two hidden list boxes, and these stay the
 * source for every later choice. A keyword or a free search filters the entries into the question
 * grid, whose zero-width columns carry the answer, note and picture numbers of each row. The
 * detail panel reads only that grid, so the arrows follow the list currently shown, starting from
 * the remembered row.
 */
#include "common/maintenance/bible.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/maintenance/bible_base.h"
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour kBlancBible = 0xFFFFFF;
constexpr ui::Colour kOrangeBible = 0x0080FF;
constexpr ui::Colour kRougeBible = 0x0000C0;
constexpr ui::FontDef kPoliceBible{"Arial", 12};
constexpr ui::FontDef kPetiteBible{"Arial", 9.75, true};
constexpr ui::FontDef kDetailBible{"Arial", 14.25};
constexpr ui::FontDef kTitreDetailBible{"Arial", 14.25, true};
constexpr ui::Style kTexteBible{.transparent = true, .word_wrap = true};
constexpr ui::Style kCacheBible{.visible = false};

constexpr int kHautGrillesBible = 1080, kHauteurGrillesBible = 7920;
// The keyword grid ends at 600 + 4320 = 4920, which leaves 240 before the question grid; that one
// ends at 14760, level with the title and the closing picture.
constexpr int kLargeurMotsBible = 4320, kGaucheQuestionsBible = 5160, kLargeurQuestionsBible = 9600;
// The grids' vertical scroll bar, left out of the visible columns (as the host draws it at the
// smaller screens, wider than its 280 twips of old).
constexpr int kBarreBible = 400;
constexpr int kLargeurIconeBible = 600;
constexpr int kHauteurMotBible = 330, kHauteurQuestionBible = 600;
// The detail panel's texts: where they start and their width.
constexpr int kGaucheTexteBible = 6240, kHautReponseBible = 1800, kLargeurTexteBible = 8400;
constexpr int kEcartNoteBible = 500;
// The illustration's place inside its frame.
constexpr int kGaucheIllustrationBible = 840, kHautIllustrationBible = 2040, kCoteIllustrationBible = 4800;

// The table is built once, on the first opening, and later openings apply the same copy. The
// illustration is inset by 240 on each side of its frame: 600 + 240 = 840 across, 1800 + 240 =
// 2040 down, and 5280 - 480 = 4800 for its side.
const std::vector<ControlDef>& table_bible() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"titre", 0, Kind::label, 600, 420, 14160, 480, "Bible des procédures de base", {"Arial", 14.25, true}, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"grille_mots", 0, Kind::grid, 600, kHautGrillesBible, kLargeurMotsBible, kHauteurGrillesBible, "", kPoliceBible},
        {"Label1", 0, Kind::label, 600, 9120, kLargeurMotsBible, 720,
         "Cliquez deux fois sur un mot clé pour afficher la liste des questions", kPetiteBible, "", kTexteBible},
        {"grille_questions", 0, Kind::grid, kGaucheQuestionsBible, kHautGrillesBible, kLargeurQuestionsBible,
         kHauteurGrillesBible, "", kPoliceBible},
        {"image_aide", 0, Kind::image, 5160, 9240, 720, 720, "", {}, "", {.stretch = true}},
        {"texte_aide", 0, Kind::label, 6000, 9360, 3240, 600, "Consulter la Documentation en ligne ", kPetiteBible, "",
         kTexteBible},
        {"image_recherche", 0, Kind::image, 9480, 9240, 720, 720, "", {}, "", {.stretch = true}},
        {"texte_recherche", 0, Kind::label, 10320, 9300, 3360, 600, "Effectuer une recherche libre dans les questions",
         kPetiteBible, "", kTexteBible},
        {"image_fermer", 0, Kind::image, 14040, 9240, 720, 720, "", {}, "", {.stretch = true}},
        {"detail", 0, Kind::frame, 0, 0, 15360, 11070, "Détail de la procédure", kPoliceBible, "",
         {.visible = false, .back = kBlancBible}},
        {"titre_detail", 0, Kind::label, 840, 600, 12240, 720, "", kTitreDetailBible, "", kTexteBible},
        {"icone_detail", 0, Kind::image, 13440, 480, 960, 960, "", {}, "", {.stretch = true}},
        {"trait_detail", 0, Kind::line, 840, 1500, 14400, 1500, "", {}, "",
         {.border_style = 3, .border_colour = kOrangeBible, .border_width = 2}},
        {"cadre_illustration", 0, Kind::shape, 600, 1800, 5280, 5280, "", {}, "",
         {.transparent = true, .shape = ui::vbShapeRoundedRectangle, .border_colour = kOrangeBible,
          .border_width = 3}},
        {"illustration", 0, Kind::image, kGaucheIllustrationBible, kHautIllustrationBible, kCoteIllustrationBible,
         kCoteIllustrationBible, "", {}, "", {.stretch = true}},
        {"reponse_detail", 0, Kind::label, kGaucheTexteBible, kHautReponseBible, kLargeurTexteBible, 600, "",
         kDetailBible, "", kTexteBible},
        {"note_detail", 0, Kind::label, kGaucheTexteBible, 2900, kLargeurTexteBible, 600, "", kDetailBible, "",
         {.fore = kRougeBible, .transparent = true, .word_wrap = true}},
        {"fleche_precedente", 0, Kind::image, 5520, 9960, 720, 720, "", {}, "", {.stretch = true}},
        {"fermer_detail", 0, Kind::image, 7320, 9960, 720, 720, "", {}, "", {.stretch = true}},
        {"fleche_suivante", 0, Kind::image, 9120, 9960, 720, 720, "", {}, "", {.stretch = true}},
        {"liste_entrees", 0, Kind::list_box, 0, 0, 1200, 600, "", {}, "", kCacheBible},
        {"liste_mots", 0, Kind::list_box, 0, 0, 1200, 600, "", {}, "", {.visible = false, .sorted = true}},
        {"drapeau_test", 0, Kind::label, 0, 0, 1200, 300, "", {}, "", kCacheBible},
    };
    X_CAIS_22::ajoute_places_cadre(v);
    return v;
  }();
  return t;
}

// The height of a text of lines "\r\n" word-wrapped in `largeur` twips.
int hauteur_texte(const ui::Font& police, const std::string& texte, int largeur) {
  int h = 0;
  // Each line is measured on its own and the heights added, so a forced line break and a wrapped
  // line both make the label taller.
  for (const std::string& ligne : txt::split(texte, "\r\n")) h += bouton_prog::hauteur_legende(police, ligne, largeur);
  return h;
}

}  // namespace

pic::Picture bible::icone(int n) {
  // A number outside the icon array gives the blank picture, so a number typed wrongly in an entry
  // cannot index past the array.
  icc& r = ressources();
  return n >= 0 && n < icc::nombre_p11 ? r.p11[n].picture() : r.vide.picture();
}

pic::Picture bible::image_illustration(int n) {
  const std::string nom = bible_base::nom_illustration(n);
  std::error_code ec;
  // The error code form does not throw, so a file that is missing or cannot be examined gives the
  // empty picture, which montre_detail recognises by its size.
  if (!std::filesystem::is_regular_file(recfile::resolve(fichier_programme(nom)), ec)) return {};
  return images::charge_image(nom);
}

bible::bible() : ui::Form("bible") {
  grille_mots.on_dbl_click = [this] { montre_questions(); };
  grille_questions.on_click = [this] { montre_detail(grille_questions.row()); };
  image_aide.on_click = [] {
    const CAISSE::Lancement l = CAISSE::ouvre_aide_en_ligne("00001");
    if (!l.ok) boite_message::message(l.message);
  };
  // The label copies the handler of the picture beside it, so the picture's must be assigned
  // first. The search pair below works the same way.
  texte_aide.on_click = image_aide.on_click;
  image_recherche.on_click = [this] { recherche_libre(); };
  texte_recherche.on_click = image_recherche.on_click;
  image_fermer.on_click = [this] { unload(); };
  // Closing the panel only hides it: the question grid keeps its rows and its current row.
  fermer_detail.on_click = [this] { detail.set_visible(false); };
  fleche_precedente.on_click = [this] { precedent(); };
  fleche_suivante.on_click = [this] { suivant(); };
}

void bible::load() {
  set_caption("Bible des procédures de base");
  set_border_style(0);
  set_back_colour(kBlancBible);
  set_font({"Arial", 12});
  apply(table_bible());
  // With no row remembered, both arrows do nothing until a question has been opened.
  ligne_detail_ = -1;
  // 1. Test mode for this opening only.
  if (g.texte_travail == demande_test) drapeau_test.set_caption("TEST");
  // The work text is shared with other screens, so it is emptied once read, whatever it held; left
  // there, the request would put the next opening in test mode too.
  g.texte_travail.clear();
  // 2. Size, theme, pictures.
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  // The detail panel reads as a page: white whatever the theme gives frames.
  detail.set_back_colour(kBlancBible);
  etape([this] {
    icc& r = ressources();
    image_aide.set_picture(r.aide.picture());
    image_recherche.set_picture(r.loupe.picture());
    image_fermer.set_picture(r.Image3.picture());
    fermer_detail.set_picture(r.Image3.picture());
    fleche_precedente.set_picture(r.fll[2].picture());
    fleche_suivante.set_picture(r.fll[3].picture());
  });
  // The panel is the only thing shown or hidden, so its pieces have to belong to it to appear and
  // disappear with it. The panel sits at 0, 0, so their table positions hold inside it.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&titre_detail, &icone_detail, &trait_detail,
                                                            &cadre_illustration, &illustration, &reponse_detail,
                                                            &note_detail, &fleche_precedente, &fermer_detail,
                                                            &fleche_suivante})
    c->set_holder(&detail);
  // 3. The lists.
  etape([this] { ouvre_bible_99(); });
  // 4. The keyword grid; the row of "Important" remembered.
  int important = 0;
  etape([&] {
    grille_mots.set_cols(3);
    // One row more than the keywords, for the heading, and never fewer than 51: 20 keywords still
    // give 51 rows, 60 give 61.
    grille_mots.set_rows(std::max(lignes_mots, liste_mots.list_count() + 1));
    grille_mots.set_fixed_rows(1);
    grille_mots.set_fixed_cols(0);
    // The two other columns get no width, so the first takes all that the scroll bar leaves.
    grille_mots.set_col_width(0, grille_mots.width() - kBarreBible);
    grille_mots.set_col_width(1, 0);
    grille_mots.set_col_width(2, 0);
    grille_mots.set_col_alignment(0, ui::flexAlignLeftCenter);
    for (int r = 0; r < grille_mots.rows(); ++r) grille_mots.set_row_height(r, kHauteurMotBible);
    grille_mots.set_text_matrix(0, 0, "Mots-Clés");
    grille_mots.set_cell_alignment(0, 0, ui::flexAlignCenterCenter);
    for (int i = 0; i < liste_mots.list_count(); ++i) {
      grille_mots.set_text_matrix(i + 1, 0, liste_mots.list(i));
      // Row 0 is the heading, so list item 6 sits in row 7; a result of 0 therefore means that the
      // keyword was not found.
      if (liste_mots.list(i) == "Important") important = i + 1;
    }
  });
  // 5. The question grid's two visible columns.
  etape([this] {
    // Column 0 holds the icon, 1 the question, 4 the note, 5 the answer, 6 the icon number and 7
    // the illustration number. remplit_ligne writes them and montre_detail reads them back, so the
    // two must agree on the places.
    grille_questions.set_cols(8);
    grille_questions.set_rows(lignes_questions);
    grille_questions.set_fixed_rows(0);
    grille_questions.set_fixed_cols(0);
    grille_questions.set_col_width(0, kLargeurIconeBible);
    grille_questions.set_col_width(1, grille_questions.width() - kBarreBible - kLargeurIconeBible);
    for (int c = 2; c < 8; ++c) grille_questions.set_col_width(c, 0);
    grille_questions.set_col_alignment(1, ui::flexAlignLeftCenter);
    for (int r = 0; r < grille_questions.rows(); ++r) grille_questions.set_row_height(r, kHauteurQuestionBible);
  });
  // 6. "Important" chosen and its questions shown.
  etape([&] {
    // Without that keyword the heading row is current and the question grid stays empty until the
    // user chooses.
    grille_mots.set_row(important);
    if (important > 0) montre_questions();
  });
}

void bible::ouvre_bible_99() {
  liste_entrees.clear();
  liste_mots.clear();
  // The flag was set in load before this call, which is why the test request has to be read before
  // the lists are filled.
  const bible_base::Listes l = drapeau_test.caption() == "TEST" ? bible_base::lit_base(bible_base::chemin_base())
                                                                : bible_base::lit_echange(bible_base::chemin_echange_lu());
  for (const std::string& e : l.entrees) liste_entrees.add_item(e);
  // The list box sorts by its style, so the order found in the file does not matter here;
  // duplicates were already dropped while reading.
  for (const std::string& m : l.mots) liste_mots.add_item(m);
}

// `garde` receives the whole text of an entry and tells whether to keep it. The matches are
// gathered before the grid is touched because their number sets its row count.
template <class Garde>
void bible::remplit_questions(Garde garde) {
  std::vector<std::string> choisies;
  for (int i = 0; i < liste_entrees.list_count(); ++i)
    if (garde(liste_entrees.list(i))) choisies.push_back(liste_entrees.list(i));
  // remplit_ligne leaves columns 4, 6 and 7 alone when an entry has no such tag, so without this
  // clearing a row could show the note or pictures of the question that stood there before.
  grille_questions.clear();
  // As many rows as questions: the grid grows past its 51 rows.
  grille_questions.set_rows(std::max<int>(lignes_questions, static_cast<int>(choisies.size())));
  // Set again on each filling, as rows added for a longer list need the height too.
  for (int r = 0; r < grille_questions.rows(); ++r) grille_questions.set_row_height(r, kHauteurQuestionBible);
  for (size_t r = 0; r < choisies.size(); ++r) remplit_ligne(static_cast<int>(r), choisies[r]);
  // Back to the top, since a grid scrolled down for a long list could otherwise hide the start of
  // a short one.
  grille_questions.set_top_row(0);
}

void bible::montre_questions() {
  const int r = grille_mots.row();
  if (r < 1) return;
  // The closing mark makes the match exact: "#MVol#" finds the keyword "Vol" but not "Volaille".
  // Case counts here, unlike in the free search.
  const std::string motif = "#M" + grille_mots.text_matrix(r, 0) + "#";
  remplit_questions([&](const std::string& e) { return e.find(motif) != std::string::npos; });
}

void bible::recherche_libre() {
  boite_message::message("Entrez un critère de recherche pour afficher la liste de questions correspondants ?|", 129);
  // The answer comes back in the shared message text; an empty one leaves the current questions on
  // screen.
  if (g.msg_texte.empty()) return;
  const std::string critere = txt::lcase(txt::trim(g.msg_texte));
  // The whole entry is searched, so a word found only in the answer, the note or a keyword also
  // brings up its question.
  remplit_questions([&](const std::string& e) { return txt::lcase(e).find(critere) != std::string::npos; });
}

void bible::remplit_ligne(int r, const std::string& entree) {
  // An entry without an icon tag shows icon 0, and its column 6 stays blank.
  int n = 0;
  if (bible_base::a_tag(entree, 'I')) {
    n = bible_base::numero(entree, 'I');
    grille_questions.set_text_matrix(r, 6, std::to_string(n));
  }
  etape([&] {
    grille_questions.set_cell_picture(r, 0, icone(n));
    grille_questions.set_cell_picture_alignment(r, 0, ui::flexAlignLeftCenter);
  });
  if (bible_base::a_tag(entree, 'J'))
    grille_questions.set_text_matrix(r, 7, std::to_string(bible_base::numero(entree, 'J')));
  grille_questions.set_text_matrix(r, 1, bible_base::valeur(entree, 'Q'));
  grille_questions.set_text_matrix(r, 5, bible_base::valeur(entree, 'R'));
  if (bible_base::a_tag(entree, 'Z')) grille_questions.set_text_matrix(r, 4, bible_base::valeur(entree, 'Z'));
}

void bible::montre_detail(int r) {
  if (r < 0 || r >= grille_questions.rows()) return;
  // Remembered for the arrows, while the grid's own row is moved along so that the selection
  // matches the procedure on display.
  ligne_detail_ = r;
  grille_questions.set_row(r);
  detail.move(0, 0);
  titre_detail.set_caption(grille_questions.text_matrix(r, 1));
  etape([&] { icone_detail.set_picture(icone(static_cast<int>(txt::val(grille_questions.text_matrix(r, 6))))); });
  // The illustration: the blank first, then the program folder's file when there is one.
  illustration.move(kGaucheIllustrationBible, kHautIllustrationBible, kCoteIllustrationBible, kCoteIllustrationBible);
  // Place, size and picture are all reset, since the previous illustration may have shrunk and
  // shifted the control and the step below can end without setting one.
  illustration.set_picture(ressources().vide.picture());
  int n = static_cast<int>(txt::val(grille_questions.text_matrix(r, 7)));
  if (n == 0) n = bible_base::illustration_defaut;
  // Noted before the file is looked for, so illustration_montree names it even when the blank is
  // shown.
  nom_illustration_ = bible_base::nom_illustration(n);
  etape([&] {
    const pic::Picture p = image_illustration(n);
    // This leaves only the step, not the method: the texts below are still filled in beside the
    // blank.
    if (p.width() <= 0 || p.height() <= 0) return;
    // Centred in its frame, whole, its proportions kept.
    const double k = std::min(1.0, std::min(static_cast<double>(kCoteIllustrationBible) / (p.width() * 15),
                                            static_cast<double>(kCoteIllustrationBible) / (p.height() * 15)));
    const int w = static_cast<int>(p.width() * 15 * k), h = static_cast<int>(p.height() * 15 * k);
    illustration.move(kGaucheIllustrationBible + (kCoteIllustrationBible - w) / 2,
                      kHautIllustrationBible + (kCoteIllustrationBible - h) / 2, w, h);
    illustration.set_picture(p);
  });
  // Entries are single lines of text, with "|" standing for each line break.
  const std::string reponse = txt::replace(grille_questions.text_matrix(r, 5), "|", "\r\n");
  reponse_detail.set_caption(reponse);
  reponse_detail.set_height(hauteur_texte(reponse_detail.font(), reponse, reponse_detail.width()));
  const std::string note = txt::replace(grille_questions.text_matrix(r, 4), "|", "\r\n");
  // The note follows the answer, so the answer's height must be set first: with a top of 1800 and
  // a height of 900, the note starts at 1800 + 900 + 500 = 3200.
  note_detail.set_top(reponse_detail.top() + reponse_detail.height() + kEcartNoteBible);
  note_detail.set_caption(note);
  note_detail.set_height(hauteur_texte(note_detail.font(), note, note_detail.width()));
  detail.set_visible(true);
  detail.zorder(0);
}

void bible::precedent() {
  // Does nothing on the first row or before any question was opened.
  if (ligne_detail_ > 0) montre_detail(ligne_detail_ - 1);
}

void bible::suivant() {
  const int r = ligne_detail_ + 1;
  // The grid has at least 51 rows, so the row count alone does not mark the end: after three
  // questions, the blank question in row 3 stops the arrow.
  if (ligne_detail_ >= 0 && r < grille_questions.rows() && !txt::trim(grille_questions.text_matrix(r, 1)).empty())
    montre_detail(r);
}
