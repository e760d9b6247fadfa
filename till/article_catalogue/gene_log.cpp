/*
 * Redraws a picture at a requested size and saves it as a bitmap from a form kept out of sight.
 * The caller runs prepare(), shows the form, then asks enregistre(); load() draws and starts the
 * timer, whose tick saves and closes.
 */
#include "till/article_catalogue/gene_log.h"

#include <algorithm>
#include <vector>

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kTwipsParPointGeneLog = 15;
constexpr int kDelaiGeneLog = 500;

const std::vector<ControlDef>& table_gene_log() {
  static const std::vector<ControlDef> t = {
      {"Picture1", 0, Kind::picture_box, 0, 0, 15, 15, "", {}, {}, {.border_style = 0}},
      {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, {}, {.enabled = false}},
  };
  return t;
}

}  // namespace

gene_log::gene_log() : Form("gene_log") {
  set_border_style(0);
  set_show_in_taskbar(false);
  apply(table_gene_log());
  Timer1.on_timer = [this] {
    // Stopped first, so one showing saves only once.
    Timer1.set_enabled(false);
    enregistre_ = Picture1.picture().save_bmp(chemin_);
    unload();
  };
  Picture1.on_click = [this] { unload(); };
}

void gene_log::prepare(const pic::Picture& source, int largeur, int hauteur, const std::string& chemin) {
  source_ = source;
  // At least one pixel, which also keeps dessine() from dividing by zero.
  largeur_ = std::max(largeur, kTwipsParPointGeneLog);
  hauteur_ = std::max(hauteur, kTwipsParPointGeneLog);
  chemin_ = chemin;
}

pic::Picture gene_log::dessine(const pic::Picture& source, int largeur, int hauteur) {
  const int l = std::max(1, largeur / kTwipsParPointGeneLog), h = std::max(1, hauteur / kTwipsParPointGeneLog);
  pic::Picture p(l, h);
  const double W = static_cast<double>(source.width()) * kTwipsParPointGeneLog;
  const double H = static_cast<double>(source.height()) * kTwipsParPointGeneLog;
  if (source.empty() || W < 1 || H < 1) return p;
  // Source twips per drawn pixel. A 1280 pixel source is 19200 twips wide; drawn 6405 wide the
  // step is about 44.96, so column 100 reads source column 299.
  const double pas_x = W / largeur * kTwipsParPointGeneLog, pas_y = H / hauteur * kTwipsParPointGeneLog;
  for (int i = 0; i < l && i * pas_x < W; ++i)
    for (int j = 0; j < h && j * pas_y < H; ++j)
      p.set_point(i, j,
                  source.point(static_cast<int>(i * pas_x / kTwipsParPointGeneLog),
                               static_cast<int>(j * pas_y / kTwipsParPointGeneLog)));
  return p;
}

void gene_log::load() {
  // Reset so a showing closed by a click reports no file.
  enregistre_ = false;
  // Out of sight: it only draws.
  hide();
  move(-20000, 0, largeur_, hauteur_);
  Picture1.move(0, 0, largeur_, hauteur_);
  Picture1.set_picture(dessine(source_, largeur_, hauteur_));
  Timer1.set_interval(kDelaiGeneLog);
  Timer1.set_enabled(true);
}
