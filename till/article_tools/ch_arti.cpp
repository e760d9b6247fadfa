/*
 * Asks for the main reference of a new card and hands the answer back through the globals in g.
 * The controls come from tables, then load reads the caller's request, fills the box and looks the
 * reference up. A reference proposed by a button goes through remplace_reference, which refreshes
 * the hidden Label4 that choisit_type consults. The window is left by cancelling, by "Valider" or
 * by a click on one of the two type pictures; each sets repondu_ before unload, because
 * query_unload wipes the answers when it is still false.
 */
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
// The leading number of each entry is the index that bouton receives, so it must stay in step with
// the cases there.
constexpr const char* kBoutonsChArti[] = {"000:129:Annuler", "001:097:C.Barre", "002:124:Valider",
                                          "003:062:Corriger", "004:046:Libre"};

// The explanations, each with its place: the rule of the main reference, the two cases of a
// product, the way to create the card, the ticket option and what each button does.
constexpr int kHautAideBoutonsChArti = 9180;
// Place, size and wording of one explanation; gras chooses bold. The height kHautAideBoutonsChArti
// also serves as a mark: table_ch_arti centres the texts placed at that height, as they stand
// under the buttons.
struct TexteChArti {
  int gauche, haut, largeur, hauteur;
  const char* texte;
  bool gras;
};
// These eleven entries become Label11 indexes 0 to 10. Adding or removing one shifts the ticket
// texts that follow, and kPremierBilletChArti must move with them.
constexpr TexteChArti kTextesChArti[] = {
    {240, 720, 11520, 600,
     "La référence principale permet de rechercher la fiche avec la lecture du code barre ou en la tapant au "
     "clavier. Elle doit être obligatoirement numérique et d'un maximum de 15 caractères.",
     false},
    {240, 2460, 11520, 330, "-  Votre produit possè déja un code barre sur l'emballage.", true},
    {600, 2790, 11160, 330, "Passez le lecteur sur le code barre et il sera enregistré comme référence principale.",
     false},
    {240, 3240, 11520, 330, "-  Votre produit ne possède pas de code barre.", true},
    {600, 3570, 11160, 540,
     "Si vous avez cliqué sur le bouton C.barre acceptez le code barre normalisé proposé. Il pourra être lu par les "
     "lecteurs de code barre et devienda la référence principale de votre fiche.",
     false},
    {600, 4140, 11160, 540,
     "Vous pouvez aussi créer une référence numérique personnelle que vous devez saisir au clavier ou qui sera "
     "utilisée sur les touches familles rapides.",
     false},
    {240, 4980, 5400, 900,
     "Pour créer la fiche, cliquez sur le bouton Article ou Prestation et remplissez ensuite les zones "
     "complémentaires, prix, famille,...",
     true},
    {240, kHautAideBoutonsChArti, 2160, 600, "Sortir sans créer de nouvelle fiche", false},
    {2540, kHautAideBoutonsChArti, 2160, 600, "Générer un autre code barre normalisé", false},
    {7140, kHautAideBoutonsChArti, 2160, 600, "Modifier la référence proposée", false},
    {9440, kHautAideBoutonsChArti, 2160, 600, "Créer un code barre avec votre référence", false},
};
// The ticket frame's two explanations, indexes 11 and 12 of the same array.
constexpr TexteChArti kTextesBilletChArti[] = {
    {3960, 6540, 7800, 540,
     "Vous disposez d'un module de billetterie avec code barre (avec contrôle de passage) dans le module bons "
     "cadeaux/Abonnements.",
     false},
    {3960, 7080, 7800, 720,
     "Validez l'option si cette fiche concerne un BILLET simple. Un compteur sera initialisé et ne pourra plus être "
     "modifié. Une fiche initialisée en Billet ne peut plus changer de statut.",
     false},
};
// Equals the number of entries in kTextesChArti; load uses it to show or hide the two ticket
// texts.
constexpr int kPremierBilletChArti = 11;
// Left edges of five columns 2300 apart. The help texts repeat 240, 2540, 7140 and 9440; the
// column at 4840, "Valider", has no text under it.
constexpr int kBoutonsXChArti[] = {240, 2540, 4840, 7140, 9440};

// Label4 and Label7 have no size and stay hidden: they hold state, the number of the article found
// and the ticket option. The ticket frame, the duplication text and the warning also start hidden,
// and are shown by load or verifie_reference when they apply.
std::vector<ControlDef> table_ch_arti() {
  std::vector<ControlDef> t = {
      {"Label1", 0, Kind::label, 240, 180, 11520, 480, kTitreChArti, {"Arial", 14, true}, "",
       {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
      {"Label2", 0, Kind::label, 240, 1500, 3000, 375, " Réf. numérique principale", kTexteChArti, "",
       kTransparentChArti},
      {"Text1", 0, Kind::text_box, 3300, 1440, 3600, 480, "", {"Arial", 14, true}, "",
       {.back = 0xFFFFFF, .border_style = 1}},
      {"Image2", 0, Kind::image, 7080, 1380, 600, 600, "", {}, "", {.visible = false, .stretch = true}},
      {"Label3", 0, Kind::label, 7800, 1500, 3960, 375, "Cette référence numérique existe déja ", kTexteChArti, "",
       kCacheTransparentChArti},
      {"Label4", 0, Kind::label, 0, 0, 0, 0, "0", {}, "", kCacheChArti},
      {"Label8", 0, Kind::label, 750, 7380, 10500, 540,
       "En cliquant sur 'Valider' une nouvelle fiche sera créée en recopiant les zones principales de la fiche en "
       "cours. Vous pourrez ensuite modifier les zones choisies (Prix, ...)",
       kTexteChArti, "", kCacheTransparentChArti},
      {"Label5", 0, Kind::label, 240, 6540, 3600, 375, "Mode Billetterie activé", kTexteChArti, "",
       kCacheTransparentChArti},
      {"coche", 0, Kind::image, 240, 6960, 420, 420, "", {}, "", {.visible = false, .stretch = true}},
      {"Label6", 0, Kind::label, 780, 6990, 3000, 375, "Cette fiche est un BILLET", kTexteChArti, "",
       kCacheTransparentChArti},
      {"Label7", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheChArti},
      {"ica_article", 0, Kind::image, 6300, 4860, 1200, 1200, "", {}, "", {.stretch = true}},
      {"Label9", 0, Kind::label, 6060, 6090, 1680, 375, "Article", kTexteChArti, "",
       {.alignment = ui::vbCenter, .transparent = true}},
      {"ica_prestation", 0, Kind::image, 8700, 4860, 1200, 1200, "", {}, "", {.stretch = true}},
      {"Label10", 0, Kind::label, 8460, 6090, 1680, 375, "Prestation", kTexteChArti, "",
       {.alignment = ui::vbCenter, .transparent = true}},
  };
  // One counter runs through both loops, so the first ticket text gets index 11 right after the
  // last general text at 10.
  int i = 0;
  // What a button does is written under it, centred.
  constexpr ui::Style sous_bouton{.alignment = ui::vbCenter, .transparent = true, .word_wrap = true};
  for (const TexteChArti& x : kTextesChArti)
    t.push_back({"Label11", i++, Kind::label, x.gauche, x.haut, x.largeur, x.hauteur, x.texte,
                 {"Arial", 9, x.gras}, "", x.haut == kHautAideBoutonsChArti ? sous_bouton : kTransparentChArti});
  for (const TexteChArti& x : kTextesBilletChArti)
    t.push_back({"Label11", i++, Kind::label, x.gauche, x.haut, x.largeur, x.hauteur, x.texte,
                 {"Arial", 9, x.gras}, "", kCacheTransparentChArti});
  // The offset of 532 sets each button inside its 2160-wide help column: button 0 stands at 240 +
  // 532 = 772.
  for (int b = 0; b < 5; ++b) bouton_prog::ajoute_place_bouton(t, b, kBoutonsXChArti[b] + 532, 8040);
  return t;
}

}  // namespace

ch_arti::ch_arti() : Form("ch_arti") {
  move(left(), top(), 12000, 10200);
  set_key_preview(true);
  apply(table_ch_arti());
  // A button answers on its face and on its caption, with the same index.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // Picture and caption act alike here too; "1" asks for an article, "0" for a service.
  ica_article.on_click = [this] { choisit_type("1"); };
  Label9.on_click = [this] { choisit_type("1"); };
  ica_prestation.on_click = [this] { choisit_type("0"); };
  Label10.on_click = [this] { choisit_type("0"); };
  // The warning picture is visible only while the reference belongs to an existing article, and
  // clicking it gives up the creation.
  Image2.on_click = [this] { annule(); };
  coche.on_click = [this] { bascule_billet(); };
  Label6.on_click = [this] { bascule_billet(); };
}

// Comparing with '0' and '9' directly keeps the test to plain digits, whatever the locale, and
// refuses accented bytes, signs and inner blanks. "0045" passes with its zeros; an empty text or
// 16 digits fail.
bool ch_arti::reference_valide(std::string_view reference) {
  if (reference.empty() || reference.size() > static_cast<size_t>(longueur_reference)) return false;
  for (char c : reference)
    if (c < '0' || c > '9') return false;
  return true;
}

void ch_arti::load() {
  // Showing the same window object again must not inherit the previous answer, or query_unload
  // would leave old values in g.
  repondu_ = false;
  // Read before the marker is cleared further down; the layout and the titles both depend on it.
  const bool duplication = g.texte_travail == "#XXb#";
  // Duplication rules out the ticket frame, and the switch is then not even read.
  const bool billetterie = !duplication && m_switchi::lit_switch(47) != 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label5, &coche, &Label6, &Label11[kPremierBilletChArti],
                                                           &Label11[kPremierBilletChArti + 1]})
    c->set_visible(billetterie);
  Label8.set_visible(duplication);
  set_caption(duplication ? kDuplicationChArti : kTitreChArti);
  Label1.set_caption(duplication ? kDuplicationChArti : kTitreChArti);
  // The marker is used up here, so that it cannot be taken for an answer, since g.texte_travail is
  // also an output.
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
  // Whatever precedes the first bar is ignored: "|4567" puts 4567 in the box and locks it, while a
  // text without a bar leaves the box empty and open to typing. The value must be taken now,
  // because the buttons reuse g.msg_texte for their own questions.
  const size_t barre = g.msg_texte.find('|');
  Text1.set_text(barre == std::string::npos ? "" : txt::trim(g.msg_texte.substr(barre + 1)));
  Text1.set_enabled(barre == std::string::npos);
  // The option is reset before affiche_oui, which picks the tick picture from this caption.
  Label7.set_caption("");
  affiche_oui();
  // Comes after the box is filled, so that a proposed reference already in use shows its warning
  // at once.
  verifie_reference();
}

// Only digits and the backspace reach the reference box; Escape leaves as "Annuler" does.
void ch_arti::form_key_press(int& key_ascii) {
  if ((key_ascii >= '0' && key_ascii <= '9') || key_ascii == 8 || key_ascii == ui::vbKeyEscape) return;
  // A zero drops the key, so letters and signs do not get into the box.
  key_ascii = 0;
}

void ch_arti::query_unload(int& cancel, int mode) {
  (void)cancel;
  (void)mode;
  // Reached with repondu_ false when the window closes by another way than its own exits. The
  // three globals are then emptied, so the caller sees a cancel rather than its own request. After
  // a real answer they must be left alone.
  if (!repondu_) {
    g.msg_texte.clear();
    g.type_nouvelle_fiche.clear();
    g.texte_travail.clear();
  }
}

// Picture 1 shows the option on, picture 0 off; call it after each change of Label7.
void ch_arti::affiche_oui() {
  etape([&] { coche.set_picture(ressources().oui[Label7.caption() == "1" ? 1 : 0].picture()); });
}

// Flips Label7 between "" and "1". Nothing goes to g until choisit_type turns it into "#CREBIL#".
void ch_arti::bascule_billet() {
  Label7.set_caption(Label7.caption() == "1" ? "" : "1");
  affiche_oui();
}

// Starts from the "nothing found" state, so an empty box or an unknown reference ends with "0" and
// no warning. When an article is found, its number goes into Label4, and a value above 0 there
// makes choisit_type refuse the creation.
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

// Setting the text alone would leave Label4 and the warning describing the previous reference, so
// the two steps belong together.
void ch_arti::remplace_reference(const std::string& reference) {
  Text1.set_text(reference);
  verifie_reference();
}

// The reference handed back must fit the article record.
// An EAN-13 with a wrong check digit would print a barcode that scans to another code.
bool ch_arti::acceptable() {
  const std::string reference = txt::trim(Text1.text());
  // The form is tested first, so the check digit test only receives 1 to 15 digits.
  if (!reference_valide(reference)) {
    boite_message::message(kFormeChArti);
    return false;
  }
  // An empty result means no objection; otherwise the text is itself the message to show.
  const std::string refus = CBEAN13::refus_cle_ean13(reference);
  if (refus.empty()) return true;
  boite_message::message(refus);
  return false;
}

// Gives the same empty answers as query_unload, but marks the window as answered first. Serves
// button 0 and the warning picture.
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
      // An empty code means the barcode counter could not be raised; the box then keeps what it
      // had.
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
      // "Valider" on an empty box draws a barcode first, as button 1 would. If the box is still
      // empty afterwards, the generation failed and has already shown its message, so the window
      // just stays open.
      if (txt::trim(Text1.text()).empty()) {
        bouton(1);
        if (txt::trim(Text1.text()).empty()) break;
      }
      if (!acceptable()) break;
      repondu_ = true;
      // g.type_nouvelle_fiche is deliberately not written on this path: the caller's value goes
      // back unchanged.
      g.msg_texte = txt::trim(Text1.text());
      g.texte_travail.clear();
      unload();
      break;
    }
    case 3: {
      g.msg_reponse = 10129;
      // The question and the present reference travel in one string separated by a bar, and form97
      // returns its answer in the same variable. That is why the answer is read only after
      // show_modal.
      g.msg_texte = "Entrez le référence choisi en la saisissant ou avec le lecteur de code barre ?|" + Text1.text();
      ui::the<form97>().show_modal();
      const std::string saisie = txt::trim(g.msg_texte);
      // An empty answer keeps the present reference.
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
      // The typed text is converted first and the result is what gets tested, so the digits rule
      // applies to the barcode and not to the entry.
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

// Accepts the card with its type, unless verifie_reference has recorded an existing article. On a
// refusal the window stays open and g is not written.
void ch_arti::choisit_type(const std::string& type) {
  if (txt::val(Label4.caption()) > 0) {
    boite_message::message(kExisteChArti);
    return;
  }
  const std::string reference = txt::trim(Text1.text());
  // An empty box skips the form test: the type is then returned with an empty g.msg_texte.
  if (!reference.empty() && !acceptable()) return;
  repondu_ = true;
  g.type_nouvelle_fiche = type;
  g.msg_texte = reference;
  // An unticked option writes an empty text, so no earlier marker reaches the caller.
  g.texte_travail = Label7.caption() == "1" ? "#CREBIL#" : "";
  unload();
}
