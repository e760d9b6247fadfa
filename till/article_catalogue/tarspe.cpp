#include "till/article_catalogue/tarspe.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "till/article_catalogue/modiutarffi.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kPoliceTarspe{"Arial", 10, true};
constexpr std::array<ControlDef, 10> kControlesTarspe{{
    {"Label1", 0, Kind::label, 240, 120, 6600, 720, "", {"Arial", 11, true}, "", {.word_wrap = true}},
    {"Label2", 0, Kind::label, 240, 1020, 2100, 375, "Famille", kPoliceTarspe},
    {"Combo1", 0, Kind::combo_box, 2400, 1020, 4440, 375, "", kPoliceTarspe},
    {"Label3", 0, Kind::label, 240, 1560, 2100, 375, "Tarif spécial", kPoliceTarspe},
    {"Combo2", 0, Kind::combo_box, 2400, 1560, 4440, 375, "", kPoliceTarspe},
    {"Label4", 0, Kind::label, 240, 2100, 2100, 375, "Prix TTC", kPoliceTarspe},
    {"Text1", 0, Kind::text_box, 2400, 2100, 1800, 375, "", kPoliceTarspe, "", {.back = 0xFFFFFF, .border_style = 1}},
    {"Command1", 0, Kind::button, 240, 2760, 2100, 495, "Valider", kPoliceTarspe},
    {"Command1", 1, Kind::button, 2490, 2760, 2100, 495, "Effacer", kPoliceTarspe},
    {"Command1", 2, Kind::button, 4740, 2760, 2100, 495, "Annuler", kPoliceTarspe},
}};

// Re-reads the line under the tariff file's lock, changes it and writes it back; false after a
// French message when the file is busy or cannot be written.
bool change_ligne_tarspe(const std::function<void(enr_tarif_article&)>& change) {
  if (!modiutarffi::fichier_tarifs_articles().is_open() && !modiutarffi::ouvre_tarifs_articles()) return false;
  const bool ecrit = modiutarffi::change_ligne(g.index_tarif, change);
  if (!ecrit)
    boite_message::message("Le tarif n'a pas pu être enregistré : le fichier des tarifs est occupé ou ne peut pas être écrit.");
  return ecrit;
}

}  // namespace

tarspe::tarspe() : Form("tarspe") {
  set_caption("Tarif spécial");
  move(left(), top(), 7200, 3720);
  apply(kControlesTarspe);
  Command1.on_click = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) efface();
    else unload();
  };
}

void tarspe::load() {
  FORM31::centre_fenetre(*this);
  const enr_article& a = g.fiche_article;
  Label1.set_caption(txt::trim(a.reference) + "  " + txt::trim(a.designation) + "  " +
                     money::text(a.prix_vente, 2) + " " + g.devise_libelle);
  modiutarffi::ouvre_tarifs_articles();
  recfile::File& f = modiutarffi::fichier_tarifs_articles();
  enr_tarif_article t;
  if (g.index_tarif > 0 && g.index_tarif + 1 <= f.count()) t = enr_tarif_article::read(f, g.index_tarif + 1);
  Combo1.clear();
  for (int i = 0; i < 20; ++i)
    Combo1.add_item(std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i)));
  Combo1.set_list_index(t.famille >= 0 && t.famille < 20 ? t.famille : 0);
  Combo2.clear();
  for (const modiutarffi::Niveau& n : modiutarffi::niveaux_speciaux())
    if (!txt::trim(n.nom).empty()) Combo2.add_item(txt::trim(n.nom));
  Combo2.set_text(txt::trim(t.nom_tarif));
  Text1.set_text(money::text(t.prix, 2));
}

void tarspe::valide() {
  const std::string nom = txt::trim(Combo2.text());
  if (nom.empty()) {
    boite_message::message("Choisissez le tarif spécial de cette ligne !");
    return;
  }
  const auto prix = txt::nombre_saisi(Text1.text());
  if (!prix) {
    boite_message::message("Le prix '" + txt::trim(Text1.text()) + "' n'est pas un nombre : entrez par exemple 12.50 !");
    return;
  }
  const int famille = std::max(0, Combo1.list_index());
  if (change_ligne_tarspe([&](enr_tarif_article& t) {
        t.famille = static_cast<int16_t>(famille);
        t.prix = *prix;
        t.nom_tarif = txt::left(nom, 15);
      }))
    unload();
}

void tarspe::efface() {
  boite_message::message("Confirmez l'effacement de ce tarif ?", 4);
  if (g.msg_reponse != 6) return;
  if (change_ligne_tarspe([](enr_tarif_article& t) { t.nom_tarif.clear(); })) unload();
}
