// The customer card's field rules: the lock, the name, the telephone, the balance and loyalty
// lines, the photo, the on-screen keyboard and the birth date.
#include "till/customer_file/ccli.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/fiche_client.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/setup/traducc.h"
#include "common/stores/m_switchi.h"

namespace {

constexpr ui::Colour fond_bloque_ccli = 0xC0E0FF;
constexpr ui::Colour fond_libre_ccli = 0xC0FFFF;

}  // namespace

// Any non-zero value locks. Text boxes become read-only while other controls, such as Combo11, are
// disabled, hence the cast inside the loop.
void ccli::bloque_zones(int verrou) {
  const bool bloque = verrou != 0;
  std::vector<ui::Control*> champs = {&Combo11, &Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
                                      &Text8,   &Text9,  &Text10, &Text11, &Text12, &Text13, &Text15, &Text17,
                                      &Text18,  &Text19};
  // The personal zones exist once decod_parametres has loaded them, so a zone created later needs
  // another call to receive the lock state.
  for (int i = 1; i <= nb_zones_; ++i)
    if (tt1.exists(i)) champs.push_back(&tt1[i]);
  // Switch 90 governs the colours alone: when it is not 0 the fields are still locked or freed,
  // but keep their background.
  const bool couleurs = m_switchi::lit_switch(90) == 0;
  for (ui::Control* c : champs) {
    if (auto* t = dynamic_cast<ui::TextBox*>(c)) t->set_locked(bloque);
    else c->set_enabled(!bloque);
    if (couleurs) c->set_back_colour(bloque ? fond_bloque_ccli : fond_libre_ccli);
  }
  for (ui::Control* c : {static_cast<ui::Control*>(&clecle), static_cast<ui::Control*>(&Label31),
                         static_cast<ui::Control*>(&Line4), static_cast<ui::Control*>(&Line5)})
    c->set_visible(bloque);
}

// The state is cleared in the memory copy of the card; this method itself writes nothing to the
// file.
void ccli::ouvre_cle() {
  g.fiche_client.etat = 0;
  bloque_zones(0);
}

void ccli::verifie_nom() {
  // The reply code is not tested, so closing the dialog with a blank name asks again; a non-blank
  // text is what ends the loop.
  while (txt::trim(Text1.text()).empty()) {
    g.msg_reponse = 129;
    g.msg_texte = traducc::traduit(70, "Vous devez impérativement enregistrer un nom pour cette fiche") + " ?|" + Text1.text();
    ui::the<form97>().show_modal();
    Text1.set_text(g.msg_texte);
  }
}

void ccli::formate_telephone() { Text5.set_text(fiche_client::formate_telephone(Text5.text())); }

void ccli::analyse_credit() {
  // The balance is the first ten characters of the account zone, read as a number.
  const fiche_client::LigneSolde l = fiche_client::ligne_solde(txt::val(txt::mid(g.fiche_client.zone_compte, 1, 10)),
                                                               g.format_montant, g.devise_libelle);
  Label26.set_caption(l.titre);
  Label3.set_caption(l.montant);
  // A negative colour means that the label keeps the one it has.
  if (l.couleur >= 0) Label3.set_fore_colour(l.couleur);
}

void ccli::test_fidelite() {
  // Label39's caption holds the state itself: "1" excludes the customer, and any other text, an
  // empty one included, counts as included.
  const bool exclu = Label39.caption() == "1";
  Label38.set_caption(exclu ? "Exclus de la fidélité" : "Inclus dans la fidélité");
  Label38.set_opaque(true);
  Label38.set_back_colour(exclu ? 0x8080FF : 0x80FF80);
}

void ccli::modephoto() {
  const std::vector<std::string> photos = fiche_client::photos_client(txt::trim(g.fiche_client.code));
  photo1.clear_picture();
  // Also called while the panel is closed: the picture is then loaded but neither it nor Label311
  // is shown.
  const bool montre = Frame2.visible();
  Label311.set_visible(montre);
  // The picture stays hidden until a load succeeds, so with no photo, or an unreadable one,
  // Label311 stands in its place.
  photo1.set_visible(false);
  if (!photos.empty() && photo1.load_picture(fichier_donnees(photos.back()))) {
    photo1.set_visible(montre);
    Label311.set_visible(false);
    // Centres the picture 3365 units right of the panel's left edge, using the width it has after
    // the load. With the panel at 600 and a picture 4000 wide, left is 600 + 3365 - 2000 = 1965.
    photo1.set_left(Frame2.left() + 3365 - photo1.width() / 2);
    if (montre) photo1.zorder(0);
  }
}

// In touch-screen mode a click on an open box types it on the on-screen keyboard.
void ccli::clic_clavier(ui::TextBox& boite, const std::string& invite) {
  if (g.mode_tactile == 0 || boite.locked()) return;
  // The dialog receives the prompt and the present text in one string, split by "|", and hands the
  // result back in the same variable.
  g.msg_texte = invite + "|" + boite.text();
  ui::the<clavv>().show_modal();
  boite.set_text(g.msg_texte);
}

void ccli::choisit_naissance() {
  if (Text17.locked()) return;
  g.titre_dialogue = traducc::traduit(66, "Entrez la date de naissance du client");
  g.date_proposee = Text17.text();
  // Cleared so that a chooser closed without a date leaves the birth date unchanged.
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  if (!txt::trim(g.texte_travail).empty()) Text17.set_text(g.texte_travail);
}
