#include "till/article_tools/gesplaq.h"

#include <array>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "till/article_tools/etiquettes_article.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 4> kControlesGesplaq{{
    {"Label1", 0, Kind::label, 240, 240, 6480, 375, "", {"Arial", 10, true}},
    {"List1", 0, Kind::list_box, 240, 720, 6480, 3600, "", {"Arial", 10}},
    {"Command1", 0, Kind::button, 240, 4500, 3120, 615, "Imprimer", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 3600, 4500, 3120, 615, "Fermer", {"Arial", 10, true}},
}};

constexpr const char* kDemandeGesplaq = "#42#";

}  // namespace

gesplaq::gesplaq() : Form("gesplaq") {
  move(left(), top(), 7080, 5760);
  apply(kControlesGesplaq);
  Command1.on_click = [this](int i) {
    if (i == 0) imprime();
    else unload();
  };
}

void gesplaq::load() {
  FORM31::centre_fenetre(*this);
  set_caption("Etiquettes de gondole");
  prepare(g.titre_dialogue);
}

void gesplaq::prepare(const std::string& demande) {
  article_.reset();
  nombre_ = 0;
  List1.clear();
  Label1.set_caption("");
  Command1[0].set_enabled(false);
  if (!txt::starts_with(demande, kDemandeGesplaq)) return;
  const std::vector<std::string> champs = txt::split(txt::mid(demande, 5), "|");
  if (champs.size() < 3) return;
  article_ = etiquettes_article::lit(static_cast<long>(txt::val(champs[1])));
  if (!article_) {
    boite_message::message("L'article des étiquettes n'existe pas dans le fichier !");
    return;
  }
  nombre_ = etiquettes_article::nombre_saisi(champs[2]);
  if (nombre_ == 0) {
    boite_message::message("Le nombre d'étiquettes doit être compris entre 1 et 999 !");
    article_.reset();
    return;
  }
  article_->designation = champs[0];
  Label1.set_caption(txt::trim(article_->reference) + "  " + txt::trim(champs[0]));
  for (int i = 0; i < nombre_; ++i) List1.add_item(etiquettes_article::texte(*article_));
  Command1[0].set_enabled(true);
}

void gesplaq::imprime() {
  if (article_ && etiquettes_article::imprime(*article_, nombre_)) unload();
}
