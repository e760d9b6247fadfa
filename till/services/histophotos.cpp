/*
 * Shows a customer's photos as a scrolling strip with one of them enlarged, and lets the user note
 * or delete that one. The list box holds the file names and offset_ says where the strip starts;
 * construit refills both and redraws everything, at opening and after a deletion. The enlarged
 * photo is remembered only in captions: its name in Label2[1] and Label5, its memo number in
 * Label4. vide_grande blanks them, affiche_grande fills them, and the double-click handlers act on
 * what they hold.
 */
#include "till/services/histophotos.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/fiche_client.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "till/services/memo_photos.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kMiniaturesHisto = 10;
// Thumbnail frame g stands at (1100 + (g - 1) x 1315, 8010); a thumbnail fits in 1035 twips.
constexpr int kGaucheCadresHisto = 1100, kPasCadresHisto = 1315, kHautCadresHisto = 8010, kCoteCadreHisto = 1180;
constexpr int kCoteMiniatureHisto = 1035;
// The large view: its size when empty, and the point its photo is centred on.
constexpr int kLargeurVueHisto = 6405, kHauteurVueHisto = 4815, kCentreVueXHisto = 7680, kCentreVueYHisto = 3802;
// Converts picture sizes to the form's twips for the large view.
constexpr int kTwipsParPointHisto = 15;

// The control layout, built on the first call and kept for the following ones.
const std::vector<ControlDef>& table_histophotos() {
  static const std::vector<ControlDef> t = [] {
    const ui::Style cache{.visible = false};
    const ui::Style centre{.alignment = ui::vbCenter, .transparent = true};
    const ui::Style aide{.transparent = true};
    std::vector<ControlDef> v;
    // The grey border: three lines a side, thicker outwards.
    const int xs[] = {150, 90, 30};
    for (int k = 0; k < 3; ++k) {
      const ui::Style trait{.border_colour = 0x808080, .border_width = k + 1};
      v.push_back({"bord", 2 * k, Kind::line, xs[k], 0, xs[k], 11000, "", {}, "", trait});
      v.push_back({"bord", 2 * k + 1, Kind::line, 15270 - xs[k], 0, 15270 - xs[k], 11000, "", {}, "", trait});
    }
    v.push_back({"Image12", 0, Kind::image, 300, 300, 720, 720, "", {}, "", {.stretch = true}});
    v.push_back({"Image1", 0, Kind::image, 14340, 300, 720, 720, "", {}, "", {.stretch = true}});
    v.push_back({"Image2", 1, Kind::image, kCentreVueXHisto - kLargeurVueHisto / 2, kCentreVueYHisto - kHauteurVueHisto / 2, kLargeurVueHisto,
                 kHauteurVueHisto, "", {}, "", {}});
    v.push_back({"Label1", 0, Kind::label, 4478, 6330, 6405, 330, "", {"Arial", 11, true}, "", centre});
    v.push_back({"Label1", 1, Kind::label, 4478, 6690, 6405, 330, "", {"Arial", 9}, "", centre});
    v.push_back({"Label3", 0, Kind::label, 4478, 7080, 6405, 690, "", {"Arial", 9}, "",
                 {.back = 0xFFFFFF, .border_style = 1, .word_wrap = true}});
    // The hidden controls from here to List1 hold working data: the current name and memo number,
    // the picture being measured and the list of names.
    v.push_back({"Label2", 1, Kind::label, 300, 1200, 1500, 270, "", {}, "", cache});
    v.push_back({"Label5", 0, Kind::label, 300, 1500, 1500, 270, "", {}, "", cache});
    v.push_back({"Label4", 0, Kind::label, 300, 1800, 1500, 270, "", {}, "", cache});
    v.push_back({"Picture1", 0, Kind::picture_box, 300, 2100, 1500, 1500, "", {}, "", cache});
    v.push_back({"List1", 0, Kind::list_box, 300, 3700, 1500, 1500, "", {}, "", cache});
    // Only slot 0 of the frames and thumbnails is laid out here and it stays hidden; load() adds
    // slots 1 to 10.
    v.push_back({"Shape2", 0, Kind::shape, kGaucheCadresHisto, kHautCadresHisto, kCoteCadreHisto, kCoteCadreHisto, "", {}, "",
                 {.visible = false, .border_colour = 0x808080}});
    v.push_back({"Image4", 0, Kind::image, kGaucheCadresHisto + 90, kHautCadresHisto + 90, kCoteMiniatureHisto, kCoteMiniatureHisto, "", {},
                 "", {.visible = false, .stretch = true}});
    v.push_back({"gflg", 0, Kind::image, 300, 8300, 600, 600, "", {}, "", {.stretch = true}});
    v.push_back({"gfld", 0, Kind::image, 14460, 8300, 600, 600, "", {}, "", {.stretch = true}});
    v.push_back({"Label7", 0, Kind::label, 1100, 9400, 13000, 300,
                 "Cliquez deux fois sur la photo affichée pour l'effacer aprés confirmation", {"Arial", 9}, "", aide});
    v.push_back({"Label7", 1, Kind::label, 1100, 9720, 13000, 300,
                 "Cliquez sur une miniature pour l'afficher en principale.", {"Arial", 9}, "", aide});
    v.push_back({"Label7", 2, Kind::label, 1100, 10040, 13000, 300,
                 "Cliquez sur les flèches pour faire défiler les miniatures.", {"Arial", 9}, "", aide});
    v.push_back({"Label6", 0, Kind::label, 1100, 10360, 13000, 300,
                 "Cliquez deux fois sur la note pour enregistrer un mémo pour cette photo. ", {"Arial", 9}, "", aide});
    return v;
  }();
  return t;
}

// The file's last change as "dd/mm/yyyy hh:nn", local time; "" when it cannot be read.
std::string date_fichier_histophotos(const std::string& chemin) {
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0) return "";
  std::tm tm {};
  if (!::localtime_r(&st.st_mtime, &tm)) return "";
  char buf[64];
  // tm_mon counts from 0 and tm_year from 1900, hence the two corrections.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour,
                tm.tm_min);
  return buf;
}

}  // namespace

histophotos::histophotos() : Form("histophotos") {
  set_caption("Historique des Photos");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  set_border_style(0);
  apply(table_histophotos());
  gfld.on_click = [this] {
    if (offset_ > List1.list_count() + 1) return;
    ++offset_;
    affiche_photos();
  };
  gflg.on_click = [this] {
    // The offset must not go below 0, because affiche_photos uses it to index the list.
    if (offset_ <= 0) return;
    --offset_;
    affiche_photos();
  };
  Image4.on_click = [this](int i) { clic_miniature(i); };
  Image2.on_dbl_click = [this](int) { efface_photo(); };
  Label3.on_dbl_click = [this] { edite_memo(); };
  Image1.on_click = [this] { unload(); };
}

void histophotos::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    Image12.set_picture(images::charge_image(images::nom_image_numerotee(49)));
    Image1.set_picture(ressources().Image3.picture());
    gflg.set_picture(ressources().gflg.picture());
    gfld.set_picture(ressources().gfld.picture());
  });
  // The frames and thumbnails must exist before construit, which draws into slots 1 to 10. The
  // exists tests keep a slot from being loaded twice should this run again on the same form.
  for (int g = 1; g <= kMiniaturesHisto; ++g) {
    ui::Shape& cadre = Shape2.exists(g) ? Shape2[g] : Shape2.load(g);
    cadre.move(kGaucheCadresHisto + (g - 1) * kPasCadresHisto, kHautCadresHisto);
    cadre.set_visible(true);
    if (!Image4.exists(g)) Image4.load(g);
  }
  construit();
}

// Reads the customer's photo names again and returns the strip to its start, while the last photo
// is the one enlarged: with 14 photos the strip shows 1 to 10 and the large view 14. With no photo
// the large view stays blank.
void histophotos::construit() {
  offset_ = 0;
  List1.clear();
  for (const std::string& nom : fiche_client::photos_client(txt::trim(g.fiche_client.code))) List1.add_item(nom);
  affiche_photos();
  vide_grande();
  const int n = List1.list_count();
  if (n > 0) affiche_grande(List1.list(n - 1), n);
}

void histophotos::affiche_photos() {
  const int n = List1.list_count();
  for (int g = 1; g <= kMiniaturesHisto; ++g) {
    ui::Image& miniature = Image4[g];
    // Hidden first, so that a slot past the end of the list, or whose photo cannot be loaded,
    // shows an empty frame. Such a slot still keeps its place, so clic_miniature's numbering
    // holds.
    miniature.set_visible(false);
    if (offset_ + g > n) continue;
    if (!Picture1.load_picture(fichier_donnees(List1.list(offset_ + g - 1)))) continue;
    const int w = Picture1.picture().width(), h = Picture1.picture().height();
    if (w <= 0 || h <= 0) continue;
    const ui::Shape& cadre = Shape2[g];
    // The longer side gets 1035 twips and the other follows in proportion, centred on 590, half
    // the 1180 frame. A photo of 800 by 600 becomes 1035 by 776, placed 202 below the frame's top;
    // a square one takes the second branch.
    if (w > h) {
      const int hauteur = static_cast<int>(std::lround(1.0 * kCoteMiniatureHisto * h / w));
      miniature.move(cadre.left() + 90, cadre.top() + 590 - hauteur / 2, kCoteMiniatureHisto, hauteur);
    } else {
      const int largeur = static_cast<int>(std::lround(1.0 * kCoteMiniatureHisto * w / h));
      miniature.move(cadre.left() + 590 - largeur / 2, cadre.top() + 90, largeur, kCoteMiniatureHisto);
    }
    miniature.set_picture(Picture1.picture());
    miniature.set_visible(true);
  }
}

// Returns the large view to its empty size and forgets the current photo. With the names blank,
// efface_photo and edite_memo return at once.
void histophotos::vide_grande() {
  ui::Image& vue = Image2[1];
  vue.move(kCentreVueXHisto - kLargeurVueHisto / 2, kCentreVueYHisto - kHauteurVueHisto / 2, kLargeurVueHisto, kHauteurVueHisto);
  vue.set_picture(ressources().vide.picture());
  Label1[1].set_visible(false);
  Label1[0].set_caption("");
  Label2[1].set_caption("");
  Label3.set_caption("");
  Label4.set_caption("");
  Label5.set_caption("");
}

void histophotos::affiche_grande(const std::string& nom, int numero) {
  // Blanking first matters for the memo: recherche_memo writes nothing when the photo has none,
  // and the previous photo's text and number would otherwise remain.
  vide_grande();
  // The names are set before the picture is loaded, so a photo that cannot be displayed can still
  // be deleted.
  Label5.set_caption(nom);
  Label2[1].set_caption(nom);
  const std::string chemin = fichier_donnees(nom);
  ui::Image& vue = Image2[1];
  if (vue.load_picture(chemin)) {
    const int largeur = vue.picture().width() * kTwipsParPointHisto, hauteur = vue.picture().height() * kTwipsParPointHisto;
    // The photo keeps its own size and the view is moved to keep the centre fixed: 320 by 240
    // gives 4800 by 3600 twips at (5280, 2002).
    vue.move(kCentreVueXHisto - largeur / 2, kCentreVueYHisto - hauteur / 2, largeur, hauteur);
  }
  if (const std::string date = date_fichier_histophotos(chemin); !date.empty()) {
    Label1[1].set_caption(" " + txt::left(date, 16) + " ");
    Label1[1].set_visible(true);
  }
  Label1[0].set_caption("  " + std::to_string(numero) + " / " + std::to_string(List1.list_count()) + "  ");
  recherche_memo(nom);
}

void histophotos::recherche_memo(const std::string& nom) {
  memo_photos::Memo memo;
  std::string erreur;
  if (!memo_photos::recherche_memo(nom, memo, erreur)) {
    boite_message::message(erreur);
    return;
  }
  // Number 0 means no memo yet. Label4 stays blank, which makes edite_memo add a memo instead of
  // rewriting one.
  if (memo.numero == 0) return;
  Label4.set_caption(std::to_string(memo.numero));
  Label3.set_caption(memo.texte);
}

void histophotos::clic_miniature(int i) {
  // Ignores slots past the end of the list. Slots count from 1 and the list from 0: with an offset
  // of 4, slot 3 shows entry 6, which is photo number 7.
  if (offset_ + i > List1.list_count()) return;
  affiche_grande(List1.list(offset_ + i - 1), offset_ + i);
}

void histophotos::edite_memo() {
  const std::string photo = Label5.caption();
  if (txt::trim(photo).empty()) return;
  // The current memo follows the bar as the text to edit; the box leaves its answer in
  // g.msg_reponse and the new text in g.msg_texte.
  boite_message::message("Entrez votre mémo ?|" + Label3.caption(), -654);
  if (g.msg_reponse != 6) return;
  Label3.set_caption(g.msg_texte);
  std::string erreur;
  // A blank Label4 reads as 0, which asks for a new memo; any other number rewrites that memo.
  const long numero = memo_photos::ecrit_memo(photo, static_cast<long>(txt::val(Label4.caption())), g.msg_texte, erreur);
  if (numero == 0) {
    boite_message::message(erreur);
    return;
  }
  // Keeping the number makes a second edit of the same photo rewrite this memo instead of adding
  // another.
  Label4.set_caption(std::to_string(numero));
}

void histophotos::efface_photo() {
  const std::string nom = txt::trim(Label2[1].caption());
  if (nom.empty()) return;
  boite_message::message("ON|Confirmez l'effacement définitif de cette photo ?", 4);
  // Any answer other than 6 leaves the photo in place.
  if (g.msg_reponse != 6) return;
  // Only a photo of this customer's list is ever deleted.
  bool listee = false;
  for (int i = 0; i < List1.list_count(); ++i) listee = listee || List1.list(i) == nom;
  if (!listee) return;
  if (std::remove(fichier_donnees(nom).c_str()) != 0)
    boite_message::message("La photo « " + nom + " » n'a pas pu être effacée : " + std::strerror(errno));
  // Runs after a failed deletion too, so the list and both views are rebuilt from the photos found
  // now.
  construit();
}
