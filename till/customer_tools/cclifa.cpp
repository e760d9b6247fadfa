#include "till/customer_tools/cclifa.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using boite_message::message;
using etapes::etape;

constexpr int longueur_libelle_cclifa = 30;
constexpr int saisie_max_cclifa = 30;
constexpr int saisie_libre_cclifa = 18;

constexpr ui::FontDef legende_cclifa = {"Arial", 9.75, true};
constexpr ui::FontDef saisie_cclifa = {"Arial", 11};
constexpr ui::Style texte_cclifa{.transparent = true};
constexpr ui::Style boite_cclifa{.border_style = 1, .max_length = saisie_max_cclifa};
constexpr ui::Style boite_libre_cclifa{.border_style = 1, .max_length = saisie_libre_cclifa};
constexpr int touche_f4_cclifa = ui::vbKeyF1 + 3, touche_f11_cclifa = ui::vbKeyF1 + 10;

#define LIGNE_CCLIFA(legende, libelle, texte, y, largeur, style)                                          \
  ControlDef{legende, 0, Kind::label, 360, y, 2040, 345, libelle, legende_cclifa, "", texte_cclifa},            \
      ControlDef{texte, 0, Kind::text_box, 2460, y - 30, largeur, 375, "", saisie_cclifa, "", style}
#define BOUTON_CCLIFA(i, x, y)                                                                     \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095},                                          \
      ControlDef{"im_prog", i, Kind::image, x + 300, y + 90, 495, 495},                             \
      ControlDef{"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "", \
                 {.alignment = ui::vbCenter, .transparent = true}}

constexpr auto ecran_cclifa = std::to_array<ControlDef>({
    {"Label3", 0, Kind::label, 360, 300, 8400, 420, "", {"Arial", 12, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    LIGNE_CCLIFA("Label2", " NOM", "Text1", 900, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label4", " Adresse", "Text2", 1350, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label5", " Adresse", "Text3", 1800, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label6", " Code + Ville", "Text4", 2250, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label7", " Informations", "Text5", 2700, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label10", " Divers", "Text6", 3150, 2520, boite_libre_cclifa),
    LIGNE_CCLIFA("Label11", " Téléphone ", "Text7", 3600, 2520, boite_cclifa),
    {"Label16", 0, Kind::label, 360, 4080, 8400, 300, "", {"Arial", 8.25}, "", texte_cclifa},
    BOUTON_CCLIFA(2, 360, 4560),
    BOUTON_CCLIFA(1, 6300, 4560),
    BOUTON_CCLIFA(0, 7560, 4560),
});

#undef LIGNE_CCLIFA
#undef BOUTON_CCLIFA

constexpr auto table_cclifa = pave_tactile::table_ecran(ecran_cclifa, std::array<ControlDef, 0>{});


}  // namespace

cclifa::cclifa() : ui::Form("cclifa") {
  set_key_preview(true);
  auto bouton = [this](int i) {
    if (i == 0) valide_saisie();
    else if (i == 1) annule_saisie();
    else if (i == 2) saisit_libelle_detail();
  };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void cclifa::load() {
  move(left(), top(), 9120, 6120);
  apply(table_cclifa);
  etape([this] { gesecra::place_cadre_fin(*this); });
  etape([this] { gesecra::centre_premier_plan(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler", "002:139:Détail"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  ferme_ = false;
  if (txt::trim(g.fiche_facture.nom).empty() && g.rang_client_ticket != 0) remplit_depuis_client();
  else remplit_depuis_facture();
  const std::string titre = g.libelle_facture + " N° " + txt::zeros(g.num_ticket_document, 5) + " du " +
                            txt::left(g.date_document, 10);
  set_caption(titre);
  Label3.set_caption(titre);
  Text1.set_focus();
}

void cclifa::remplit_depuis_client() {
  recfile::File& clients = GES_CLI::fichier_clients();
  // A customer the file does not hold leaves the invoice's own fields.
  if (!clients.is_open() || g.rang_client_ticket < 1 || clients.count() < g.rang_client_ticket + 1) {
    remplit_depuis_facture();
    return;
  }
  const enr_fiche c = enr_fiche::read(clients, g.rang_client_ticket + 1);
  Text1.set_text(txt::trim(c.nom));
  Text2.set_text(txt::trim(c.adresse_1));
  Text3.set_text(txt::trim(c.adresse_2));
  Text4.set_text(txt::trim(c.adresse_3));
  Text5.set_text(txt::trim(c.zone_06));
  Text6.set_text(txt::trim(g.fiche_facture.remise));
  Text7.set_text(txt::trim(c.telephone));
  Label16.set_caption(txt::rtrim(c.zone_identite));
  g.fiche_facture.code = c.code;
}

void cclifa::remplit_depuis_facture() {
  const enr_fiche& f = g.fiche_facture;
  Text1.set_text(txt::trim(f.nom));
  Text2.set_text(txt::trim(f.adresse_1));
  Text3.set_text(txt::trim(f.adresse_2));
  Text4.set_text(txt::trim(f.adresse_3));
  Text5.set_text(txt::trim(f.zone_06));
  Text6.set_text(txt::trim(f.remise));
  // The invoice's telephone field holds its total once printed: not shown, kept as it is.
  Text7.set_text(f.telephone);
  Text7.set_visible(false);
  Label11.set_visible(false);
  Label16.set_caption(txt::rtrim(f.zone_identite));
}

void cclifa::recopie(bool telephone) {
  enr_fiche& f = g.fiche_facture;
  f.nom = Text1.text();
  f.adresse_1 = Text2.text();
  f.adresse_2 = Text3.text();
  f.adresse_3 = Text4.text();
  f.zone_06 = Text5.text();
  f.remise = Text6.text();
  if (telephone) f.telephone = Text7.text();
  f.zone_identite = Label16.caption();
}

void cclifa::valide_saisie() {
  recopie(true);
  ferme_ = true;
  unload();
}

void cclifa::annule_saisie() {
  recopie(false);
  g.texte_travail = "##ANNUL##";
  ferme_ = true;
  unload();
}

void cclifa::saisit_libelle_detail() {
  message("Entrez le libellé à inscrire sur la facture pour remplacer le détail (EX: 1 repas complet) ?|(Libellé)",
          129);
  const std::string libelle = txt::trim(g.msg_texte);
  if (g.msg_reponse != 6 || libelle.empty()) return;
  g.libelle_sans_detail = txt::pad_right(txt::left(libelle, longueur_libelle_cclifa), longueur_libelle_cclifa);
  valide_saisie();
}

void cclifa::form_key_down(int& key_code, int shift) {
  (void)shift;
  switch (key_code) {
    case ui::vbKeyEscape:
    case touche_f11_cclifa:
    case ui::vbKeyF12:
      key_code = 0;
      valide_saisie();
      break;
    case touche_f4_cclifa:
      key_code = 0;
      saisit_libelle_detail();
      break;
    default: break;
  }
}

void cclifa::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Closed by its window's close box: nothing is printed, as with "Annuler".
  if (mode == ui::vbFormControlMenu && !ferme_) {
    recopie(false);
    g.texte_travail = "##ANNUL##";
  }
}
