// The article card's right half and computed fields: the page switch, the card type, the yes/no
// pictures, the tax split and reorder quantity, the boxes left, the call-up by code, the
// categories and the photo.
#include <cmath>
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_file/Form5.h"

namespace {

using etapes::etape;

}  // namespace

void Form5::select_onglet(int page) {
  set_mouse_pointer(ui::vbDefault);
  etape([&] { CAIS_INI::ecrit_parametre(68, txt::str(page)); });
  page_ = page;
  for (ui::Frame* f : {&Frame_stock, &Frame_prest, &Frame_ventes, &frame_detail, &Frame_decompo, &frame_photo,
                       &Frame_tarifs, &Frame_specific, &Frame_location})
    f->set_visible(false);
  ui::Frame* montre = nullptr;
  switch (page) {
    case 1: montre = g.type_fiche != 0 ? &Frame_stock : &Frame_prest; break;
    case 2: montre = &frame_photo; break;
    case 3: montre = txt::lcase(txt::trim(Combo5.text())) == "location" ? &Frame_location : &Frame_ventes; break;
    case 5: montre = &frame_detail; break;
    case 6: montre = &Frame_decompo; break;
    case 7: montre = &Frame_tarifs; break;
    case 8: montre = &Frame_specific; break;
    default: break;
  }
  if (montre) {
    montre->set_visible(true);
    montre->zorder(0);
  }
  applique_cadres();
  if (page == 5) etape([&] { Text1[19].set_focus(); });
  if (page == 7) decode_tarifs_173();
}

void Form5::sel_article(int type) {
  if (type == 0) {
    Label1.set_caption("Fiche Prestation");
    for (int i = 19; i <= 22; ++i) etape([&] { cache_bouton(i); });
    etape([&] { ttart.set_picture(ressources().ica[1].picture()); });
  } else if (type == 1) {
    Label1.set_caption("Fiche Article");
    for (const char* ligne : {"019:091:Stocks", "020:134:Recept", "021:138:Sortie S.", "022:139:Détails"})
      etape([&] { montre_bouton(ligne); });
    etape([&] { ttart.set_picture(ressources().ica[0].picture()); });
  }
  applique_cadres();
}

void Form5::affiche_oui() {
  etape([&] {
    const icc& r = ressources();
    auto montre = [&](int i, bool oui_) { oui[i].set_picture(r.oui[oui_ ? 1 : 0].picture()); };
    for (int i : {0, 3, 6}) montre(i, Check1[i].value() != 0);
    montre(1, Option2[0].value());
    montre(2, !Option2[0].value());
    const bool programmable = txt::val(Label2[73].caption()) != 0;
    montre(5, programmable);
    montre(4, !programmable);
  });
}

void Form5::analyse_taxes() {
  const int f = Combo1.list_index();
  Text1[16].set_text(f >= 0 ? txt::trim(CAIS_INI::lit_parametre(140 + f)) : "");
  Label2[13].set_caption(txt::trim(g.libelle_taxe));
  const double p = txt::valeur_saisie(Text1[3].text());
  const double taux = txt::valeur_saisie(Text1[16].text());
  const double h = money::round(p / (1 + taux / 100), CAISSE::decimales_format(g.format_montant));
  Text1[13].set_text(montant(p - h));
  Text1[18].set_text(montant(h));
  const double d = txt::valeur_saisie(Text1[4].text()) - txt::valeur_saisie(Text1[14].text());
  if (d >= 0) {
    Text1[15].set_text("");
    Text1[15].set_back_colour(blanc);
  } else {
    Text1[15].set_text(montant(-d));
    Text1[15].set_back_colour(rouge_absent);
  }
}

void Form5::verifie_reapp() {
  const double manque = txt::valeur_saisie(Text1[14].text()) - txt::valeur_saisie(Text1[4].text());
  Text1[15].set_text(manque < 0 ? "" : money::text(manque, 2));
  Text1[31].set_text("");
  const double colisage = txt::valeur_saisie(Text1[30].text());
  if (colisage != 0)
    Text1[31].set_text(money::text(std::floor(txt::valeur_saisie(Text1[14].text()) / colisage) + 1, 2));
}

void Form5::quitte_texte(int i) {
  if (!Text1.element(i)) return;
  g.texte_travail = Text1[i].text();
  CAISSE::retire_pourcent();
  Text1[i].set_text(g.texte_travail);
  const double v = txt::valeur_saisie(Text1[i].text());
  if ((i >= 2 && i <= 7) || i == 14) {
    Text1[i].set_text(montant(v));
    analyse_taxes();
  } else if (i == 30) {
    verifie_reapp();
  } else if (i == 33) {
    Text1[i].set_text(montant(v));
  } else if (i == 34) {
    Text1[i].set_text(money::text(v, 2));
  }
}

void Form5::appel_fiche_barre() {
  if (txt::trim(Text2.text()).empty()) return;
  if (!enregistre_fiche()) return;
  g.texte_travail = Text2.text();
  Text2.set_text("");
  const int32_t n = GES_ART::cherche_article_seul(g.texte_travail);
  // Only an article's entry calls up a card, and only one inside the article file.
  const bool trouve = n > 0 && n + 1 < gesart::fichier_articles().count() + 1;
  if (trouve) g.no_article = n;
  const ui::Colour couleur = trouve ? vert_trouve : rouge_absent;
  Text2.set_back_colour(couleur);
  affiche_fiche();
  // The display puts the focus back on the box, which turns it white: the answer stays shown.
  if (loaded()) Text2.set_back_colour(couleur);
}

void Form5::lit_categories() {
  Combo3.clear();
  etape([&] {
    if (!GES_ART::ouvre_categories()) return;
    recfile::File& f = GES_ART::fichier_categories();
    const int32_t n = g.fiche_categorie.nb_fiches;
    for (int32_t i = 1; i <= n && i + 1 <= f.count(); ++i) Combo3.add_item(enr_article::read(f, i + 1).reference);
  });
}

void Form5::modephoto() {
  photo1.set_stretch(true);
  photo1.move(photo1.left(), photo1.top(), largeur_photo, hauteur_photo);
  photo1.clear_picture();
  photoprov.clear_picture();
  lab_photo.set_caption("Pas de Photo");
  photo1.set_border_style(1);
  const pic::Picture image = photo_article::charge(g.fiche_article.reference);
  const int largeur = image.empty() ? 0 : image.width() * photo_article::twips_pixel;
  const int hauteur = image.empty() ? 0 : image.height() * photo_article::twips_pixel;
  const PlacePhoto p = place_photo(largeur, hauteur);
  photo1.set_picture(image);
  photo1.move(frame_photo.left() + p.gauche, frame_photo.top() + p.haut, p.largeur, p.hauteur);
  if (photo1.width() > 30) photo1.set_border_style(0);
  applique_cadres();
}

void Form5::test_multi_stk() {
  etape([&] {
    if (Combo4.list_index() == 2) montre_bouton("018:123:Multi.Stk");
    else cache_bouton(18);
  });
}
