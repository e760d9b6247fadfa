#include "till/article_tools/ch_arti.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteChArti{"Arial", 9, true};
constexpr ui::Style kTransparentChArti{.transparent = true, .word_wrap = true};
constexpr ui::Style kCacheChArti{.visible = false};
constexpr ui::Style kCacheTransparentChArti{.visible = false, .transparent = true, .word_wrap = true};

constexpr const char* kTitreChArti = "Créer une nouvelle fiche article / Prestation";
constexpr const char* kDuplicationChArti = "Dupliquer la fiche en cours";
constexpr const char* kExisteChArti = "Cette référence existe déja, création impossible !";
constexpr const char* kFormeChArti =
    "La référence principale doit être numérique et d'un maximum de 15 caractères !";
constexpr const char* kBoutonsChArti[] = {"000:129:Annuler", "001:097:C.Barre", "002:124:Valider",
                                          "003:062:Corriger", "004:046:Libre"};

std::vector<ControlDef> table_ch_arti() {
  std::vector<ControlDef> t = {
      {"Label1", 0, Kind::label, 240, 180, 8520, 480, kTitreChArti, {"Arial", 14, true}, "", kTransparentChArti},
      {"Label2", 0, Kind::label, 240, 900, 3000, 375, " Réf. numérique principale", kTexteChArti, "",
       kTransparentChArti},
      {"Text1", 0, Kind::text_box, 3300, 840, 3600, 480, "", {"Arial", 14, true}, "",
       {.back = 0xFFFFFF, .border_style = 1}},
      {"Image2", 0, Kind::image, 7080, 780, 600, 600, "", {}, "", {.visible = false, .stretch = true}},
      {"Label3", 0, Kind::label, 3300, 1380, 5400, 375, "Cette référence numérique existe déja ", kTexteChArti, "",
       kCacheTransparentChArti},
      {"Label4", 0, Kind::label, 0, 0, 0, 0, "0", {}, "", kCacheChArti},
      {"Label8", 0, Kind::label, 240, 1920, 8520, 900,
       "En cliquant sur 'Valider' une nouvelle fiche sera créée en recopiant les zones principales de la fiche en "
       "cours. Vous pourrez ensuite modifier les zones choisies (Prix, ...)",
       kTexteChArti, "", kCacheTransparentChArti},
      {"Label5", 0, Kind::label, 240, 1920, 8520, 375, "Mode Billetterie activé", kTexteChArti, "",
       kCacheTransparentChArti},
      {"coche", 0, Kind::image, 240, 2400, 420, 420, "", {}, "", {.visible = false, .stretch = true}},
      {"Label6", 0, Kind::label, 780, 2430, 4200, 375, "Cette fiche est un BILLET", kTexteChArti, "",
       kCacheTransparentChArti},
      {"Label7", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheChArti},
      {"ica_article", 0, Kind::image, 1800, 3000, 1200, 1200, "", {}, "", {.stretch = true}},
      {"Label9", 0, Kind::label, 1800, 4260, 1200, 375, "Article", kTexteChArti, "",
       {.alignment = ui::vbCenter, .transparent = true}},
      {"ica_prestation", 0, Kind::image, 5400, 3000, 1200, 1200, "", {}, "", {.stretch = true}},
      {"Label10", 0, Kind::label, 5400, 4260, 1200, 375, "Prestation", kTexteChArti, "",
       {.alignment = ui::vbCenter, .transparent = true}},
  };
  for (int i = 0; i < 5; ++i) bouton_prog::ajoute_place_bouton(t, i, 240 + i * 1740, 4920);
  return t;
}

}  // namespace

ch_arti::ch_arti() : Form("ch_arti") {
  move(left(), top(), 9000, 6420);
  set_key_preview(true);
  apply(table_ch_arti());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  ica_article.on_click = [this] { choisit_type("1"); };
  Label9.on_click = [this] { choisit_type("1"); };
  ica_prestation.on_click = [this] { choisit_type("0"); };
  Label10.on_click = [this] { choisit_type("0"); };
  Image2.on_click = [this] { annule(); };
  coche.on_click = [this] { bascule_billet(); };
  Label6.on_click = [this] { bascule_billet(); };
}

bool ch_arti::reference_valide(std::string_view reference) {
  if (reference.empty() || reference.size() > static_cast<size_t>(longueur_reference)) return false;
  for (char c : reference)
    if (c < '0' || c > '9') return false;
  return true;
}

void ch_arti::load() {
  repondu_ = false;
  const bool duplication = g.texte_travail == "#XXb#";
  const bool billetterie = !duplication && m_switchi::lit_switch(47) != 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label5, &coche, &Label6}) c->set_visible(billetterie);
  Label8.set_visible(duplication);
  set_caption(duplication ? kDuplicationChArti : kTitreChArti);
  Label1.set_caption(duplication ? kDuplicationChArti : kTitreChArti);
  if (duplication) g.texte_travail.clear();
  etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : kBoutonsChArti) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    icc& r = ressources();
    ica_article.set_picture(r.ica[0].picture());
    ica_prestation.set_picture(r.ica[1].picture());
  });
  const size_t barre = g.msg_texte.find('|');
  Text1.set_text(barre == std::string::npos ? "" : txt::trim(g.msg_texte.substr(barre + 1)));
  Text1.set_enabled(barre == std::string::npos);
  Label7.set_caption("");
  affiche_oui();
  verifie_reference();
}

// Only digits and the backspace reach the reference box.
void ch_arti::form_key_press(int& key_ascii) {
  if ((key_ascii >= '0' && key_ascii <= '9') || key_ascii == 8) return;
  key_ascii = 0;
}

void ch_arti::query_unload(int& cancel, int mode) {
  (void)cancel;
  (void)mode;
  if (!repondu_) {
    g.msg_texte.clear();
    g.type_nouvelle_fiche.clear();
    g.texte_travail.clear();
  }
}

void ch_arti::affiche_oui() {
  etape([&] { coche.set_picture(ressources().oui[Label7.caption() == "1" ? 1 : 0].picture()); });
}

void ch_arti::bascule_billet() {
  Label7.set_caption(Label7.caption() == "1" ? "" : "1");
  affiche_oui();
}

void ch_arti::verifie_reference() {
  Label4.set_caption("0");
  Label3.set_visible(false);
  Image2.set_visible(false);
  const std::string reference = txt::trim(Text1.text());
  if (reference.empty()) return;
  const int32_t n = GES_ART::cherche_article(reference);
  if (n <= 0) return;
  Label4.set_caption(std::to_string(n));
  Label3.set_visible(true);
  etape([&] { Image2.set_picture(images::charge_image("kq_img_057.gif")); });
  Image2.set_visible(true);
}

void ch_arti::remplace_reference(const std::string& reference) {
  Text1.set_text(reference);
  verifie_reference();
}

// The reference handed back must fit the article record.
bool ch_arti::acceptable() {
  if (reference_valide(txt::trim(Text1.text()))) return true;
  boite_message::message(kFormeChArti);
  return false;
}

void ch_arti::annule() {
  repondu_ = true;
  g.msg_texte.clear();
  g.type_nouvelle_fiche.clear();
  g.texte_travail.clear();
  unload();
}

void ch_arti::bouton(int i) {
  switch (i) {
    case 0: annule(); break;
    case 1: {
      const std::string reference = CBEAN13::code_barre_genere();
      if (reference.empty()) {
        boite_message::message("Le compteur des codes barres n'a pas pu être augmenté : " +
                               CAIS_INI::erreur_parametres());
        break;
      }
      remplace_reference(reference);
      break;
    }
    case 2: {
      if (txt::trim(Text1.text()).empty()) {
        bouton(1);
        if (txt::trim(Text1.text()).empty()) break;
      }
      if (!acceptable()) break;
      repondu_ = true;
      g.msg_texte = txt::trim(Text1.text());
      g.texte_travail.clear();
      unload();
      break;
    }
    case 3: {
      g.msg_reponse = 10129;
      g.msg_texte = "Entrez le référence choisi en la saisissant ou avec le lecteur de code barre ?|" + Text1.text();
      ui::the<form97>().show_modal();
      const std::string saisie = txt::trim(g.msg_texte);
      if (saisie.empty()) break;
      if (!reference_valide(saisie)) {
        boite_message::message(kFormeChArti);
        break;
      }
      remplace_reference(saisie);
      break;
    }
    case 4: {
      g.msg_reponse = 10129;
      g.msg_texte = "Entrez une référence de moins de 12 caractères elle sera convertie au format code barre ?";
      ui::the<form97>().show_modal();
      const std::string saisie = txt::trim(g.msg_texte);
      if (saisie.empty()) break;
      const std::string reference = CBEAN13::code_barre_libre(saisie);
      if (!reference_valide(reference)) {
        boite_message::message(kFormeChArti);
        break;
      }
      remplace_reference(reference);
      break;
    }
    default: break;
  }
}

void ch_arti::choisit_type(const std::string& type) {
  if (txt::val(Label4.caption()) > 0) {
    boite_message::message(kExisteChArti);
    return;
  }
  const std::string reference = txt::trim(Text1.text());
  if (!reference.empty() && !acceptable()) return;
  repondu_ = true;
  g.type_nouvelle_fiche = type;
  g.msg_texte = reference;
  g.texte_travail = Label7.caption() == "1" ? "#CREBIL#" : "";
  unload();
}
