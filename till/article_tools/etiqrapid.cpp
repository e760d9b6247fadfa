#include "till/article_tools/etiqrapid.h"

#include <array>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "till/article_tools/etiquettes_article.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 5> kControlesEtiqrapid{{
    {"Label1", 0, Kind::label, 240, 240, 5520, 900, "", {"Arial", 10, true}, "", {.word_wrap = true}},
    {"Label1", 1, Kind::label, 240, 1320, 3000, 375, "Nombre d'étiquettes :", {"Arial", 10}},
    {"Text1", 0, Kind::text_box, 3360, 1260, 1200, 375, "1", {"Arial", 10}, "", {.max_length = 3}},
    {"Command1", 0, Kind::button, 240, 1980, 2640, 615, "Imprimer", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 3120, 1980, 2640, 615, "Fermer", {"Arial", 10, true}},
}};

}  // namespace

etiqrapid::etiqrapid() : Form("etiqrapid") {
  move(left(), top(), 6120, 3180);
  apply(kControlesEtiqrapid);
  Command1.on_click = [this](int i) {
    if (i == 0) imprime();
    else unload();
  };
}

void etiqrapid::load() {
  FORM31::centre_fenetre(*this);
  set_caption("Etiquettes rapides");
  Text1.set_text("1");
  const auto a = etiquettes_article::lit(g.no_article);
  Label1[0].set_caption(a ? txt::trim(a->reference) + "\r\n" + txt::trim(a->designation) : "Article introuvable");
  Command1[0].set_enabled(a.has_value());
}

void etiqrapid::imprime() {
  const auto a = etiquettes_article::lit(g.no_article);
  if (!a) {
    boite_message::message("Cet article n'existe plus dans le fichier, impression impossible !");
    return;
  }
  const int n = etiquettes_article::nombre_saisi(Text1.text());
  if (n == 0) {
    boite_message::message("Entrez un nombre d'étiquettes entre 1 et 999 !");
    return;
  }
  if (etiquettes_article::imprime(*a, n)) unload();
}
