#include "till/loyalty/multipas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/attente_records.h"
#include "common/datafiles/datafile_records.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "platform/picture/picture.h"

namespace {

using ui::Kind;
using etapes::etape;

constexpr ui::FontDef kTexteMultipas{"Arial", 9.75, true};
constexpr ui::FontDef kTitreMultipas{"Arial", 18, true};
constexpr ui::FontDef kListeMultipas{"Courier New", 9.75, false};
constexpr ui::Style kBandeMultipas{.border_style = 1};
constexpr ui::Style kFaceMultipas{.visible = false, .stretch = true};
constexpr ui::Style kLegendeMultipas{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr ui::ControlDef kControlsMultipas[] = {
    {"Label10", 0, Kind::label, 240, 120, 4200, 495, "MultiPass", kTitreMultipas, "", {}},
    {"Label7", 0, Kind::label, 4560, 120, 1200, 495, "", kTitreMultipas, "", {.alignment = ui::vbCenter}},
    {"Label2", 0, Kind::label, 240, 840, 1800, 255, " Nom", kTexteMultipas, "", {}},
    {"Label3", 0, Kind::label, 2160, 840, 3600, 315, "", kTexteMultipas, "", kBandeMultipas},
    {"Label2", 1, Kind::label, 240, 1320, 1800, 255, " Date arrivée", kTexteMultipas, "", {}},
    {"Label4", 0, Kind::label, 2160, 1320, 1500, 315, "", kTexteMultipas, "", kBandeMultipas},
    {"Label2", 2, Kind::label, 240, 1800, 1800, 255, " Heure d'arrivée", kTexteMultipas, "", {}},
    {"Label5", 0, Kind::label, 2160, 1800, 1500, 315, "", kTexteMultipas, "", kBandeMultipas},
    {"Label2", 3, Kind::label, 240, 2280, 1800, 255, " Nb de passages", kTexteMultipas, "", {}},
    {"Label6", 0, Kind::label, 2160, 2280, 1500, 315, "", kTexteMultipas, "", kBandeMultipas},
    {"Label2", 4, Kind::label, 240, 2760, 1800, 255, " Départ prévu", kTexteMultipas, "", {}},
    {"Text2", 0, Kind::text_box, 2160, 2760, 1500, 315, "", kTexteMultipas, "", {.max_length = 5}},
    {"Label2", 5, Kind::label, 240, 3240, 1800, 255, " Téléphone", kTexteMultipas, "", {}},
    {"Text3", 0, Kind::text_box, 2160, 3240, 2400, 315, "", kTexteMultipas, "", {.max_length = 15}},
    {"Label2", 6, Kind::label, 240, 3720, 1800, 255, " Divers", kTexteMultipas, "", {}},
    {"Text4", 0, Kind::text_box, 2160, 3720, 3600, 315, "", kTexteMultipas, "", {.max_length = 40}},
    {"Label2", 7, Kind::label, 240, 4200, 1800, 255, " Informations", kTexteMultipas, "", {}},
    {"Text1", 0, Kind::text_box, 240, 4560, 5520, 2160, "", kTexteMultipas, "",
     {.multi_line = true, .scroll_bars = 2, .max_length = 1000}},
    {"Label11", 0, Kind::label, 6000, 840, 4200, 255, " Ticket en cours", kTexteMultipas, "", {}},
    {"List1", 0, Kind::list_box, 6000, 1200, 4200, 5520, "", kListeMultipas, "", {}},
    {"bt_prog", 0, Kind::image, 240, 6960, 1095, 1095, "", {}, "", kFaceMultipas},
    {"im_prog", 0, Kind::image, 540, 7050, 495, 495, "", {}, "", kFaceMultipas},
    {"li_prog", 0, Kind::label, 270, 7650, 1035, 255, "", kTexteMultipas, "", kLegendeMultipas},
    {"Label2", 8, Kind::label, 1440, 6960, 1080, 1095, "Valider cette carte dans la caisse ", kTexteMultipas, "",
     {.word_wrap = true}},
    {"bt_prog", 1, Kind::image, 2640, 6960, 1095, 1095, "", {}, "", kFaceMultipas},
    {"im_prog", 1, Kind::image, 2940, 7050, 495, 495, "", {}, "", kFaceMultipas},
    {"li_prog", 1, Kind::label, 2670, 7650, 1035, 255, "", kTexteMultipas, "", kLegendeMultipas},
    {"Label2", 9, Kind::label, 3840, 6960, 1080, 1095, "Sortie sans valider cette carte", kTexteMultipas, "",
     {.word_wrap = true}},
    {"bt_prog", 2, Kind::image, 5040, 6960, 1095, 1095, "", {}, "", kFaceMultipas},
    {"im_prog", 2, Kind::image, 5340, 7050, 495, 495, "", {}, "", kFaceMultipas},
    {"li_prog", 2, Kind::label, 5070, 7650, 1035, 255, "", kTexteMultipas, "", kLegendeMultipas},
    {"Label2", 10, Kind::label, 6240, 6960, 1560, 1095,
     "Restitution de la carte Multipass et réinitialisation des compteurs", kTexteMultipas, "", {.word_wrap = true}},
    {"bt_prog", 3, Kind::image, 7920, 6960, 1095, 1095, "", {}, "", kFaceMultipas},
    {"im_prog", 3, Kind::image, 8220, 7050, 495, 495, "", {}, "", kFaceMultipas},
    {"li_prog", 3, Kind::label, 7950, 7650, 1035, 255, "", kTexteMultipas, "", kLegendeMultipas},
    {"Label2", 11, Kind::label, 9120, 6960, 1080, 1095, "Attribuer une carte Multipass à un utilisateur ",
     kTexteMultipas, "", {.word_wrap = true}},
    {"Label2", 12, Kind::label, 3840, 2280, 1320, 255, " Prestations", kTexteMultipas, "", {}},
    {"Check1", 0, Kind::check_box, 5280, 2280, 200, 200, "", {}, "", {.visible = false}},
    {"oui", 0, Kind::image, 5280, 2250, 360, 360, "", {}, "", {.stretch = true}},
    {"Image7", 0, Kind::image, 10440, 840, 4305, 3345, "", {}, "", {.border_style = 1, .stretch = true}},
    {"bt_prog", 4, Kind::image, 10440, 6960, 1095, 1095, "", {}, "", kFaceMultipas},
    {"im_prog", 4, Kind::image, 10740, 7050, 495, 495, "", {}, "", kFaceMultipas},
    {"li_prog", 4, Kind::label, 10470, 7650, 1035, 255, "", kTexteMultipas, "", kLegendeMultipas},
};

// Columns (from 1) and widths of the card text.
struct ZoneMultipas {
  int colonne, largeur;
};
constexpr ZoneMultipas kPrestationsMultipas{136, 1};
constexpr ZoneMultipas kNomMultipas{1, 40}, kDateMultipas{100, 10}, kHeureMultipas{110, 5}, kDepartMultipas{115, 5},
    kTelephoneMultipas{120, 15}, kDiversMultipas{140, 40}, kInfosMultipas{1000, 1001};

std::string lit_zone_multipas(const std::string& texte, ZoneMultipas z) { return txt::mid(texte, z.colonne, z.largeur); }
void ecrit_zone_multipas(std::string& texte, ZoneMultipas z, const std::string& valeur) {
  texte = txt::pad_right(texte, 2000);
  texte.replace(static_cast<size_t>(z.colonne - 1), static_cast<size_t>(z.largeur),
                txt::pad_right(txt::left(txt::trim(valeur), z.largeur), z.largeur));
  texte.resize(2000);
}

recfile::File& cartes_multipas() {
  CAIS_INI::ouvre_cartes_passages();
  return CAIS_INI::fichier_cartes_passages();
}

}  // namespace

multipas::multipas() : Form("multipas") {
  set_caption("MultiPass");
  set_width(15000);
  set_height(8640);
  apply(kControlsMultipas);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) {
    if (!Check1.exists(i)) return;
    Check1[i].set_value(Check1[i].value() ? 0 : 1);
    analyse_oui();
  };
}

int multipas::numero() const { return static_cast<int>(txt::val(Label7.caption())); }

void multipas::load() {
  FORM31::centre_fenetre(*this);
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
    bouton_prog::affiche_bouton_prog(*this, "002:133:Effacer");
    bouton_prog::affiche_bouton_prog(*this, "003:131:Créer");
    bouton_prog::affiche_bouton_prog(*this, "004:137:Photo");
  });
  if (!CAIS_INI::code_carte_passage_valide(g.carte_passe_ticket)) {
    boite_message::message("Le code de carte « " + g.carte_passe_ticket +
                           " » n'est pas valable : lettres et chiffres seulement.");
    g.texte_travail.clear();
    unload();
    return;
  }
  Label7.set_caption(txt::mid(g.carte_passe_ticket, 10, 3));
  recfile::File& f = cartes_multipas();
  const int n = numero();
  const enr_memo_long carte = f.is_open() && n + 1 <= f.count() ? enr_memo_long::read(f, n + 1) : enr_memo_long{};
  const std::string& t = carte.texte;
  Label3.set_caption(txt::trim(lit_zone_multipas(t, kNomMultipas)));
  Label4.set_caption(lit_zone_multipas(t, kDateMultipas));
  Label5.set_caption(lit_zone_multipas(t, kHeureMultipas));
  Text2.set_text(txt::trim(lit_zone_multipas(t, kDepartMultipas)));
  Text1.set_text(txt::trim(lit_zone_multipas(t, kInfosMultipas)));
  Text3.set_text(txt::trim(lit_zone_multipas(t, kTelephoneMultipas)));
  Text4.set_text(txt::trim(lit_zone_multipas(t, kDiversMultipas)));
  Label6.set_caption(std::to_string(carte.nombre + 1));
  Check1[0].set_value(txt::val(lit_zone_multipas(t, kPrestationsMultipas)) != 0 ? 1 : 0);
  analyse_oui();
  affiche_photo();

  List1.clear();
  const std::string chemin = recfile::resolve(fichier_donnees("A_Mtp-" + g.carte_passe_ticket + ".wta"));
  if (!recfile::exists_at_least(chemin, enr_ligne_attente::size)) return;
  recfile::File attente(chemin, enr_ligne_attente::size);
  const long compte = static_cast<long>(txt::val(enr_ligne_attente::read(attente, 1).cle));
  bool lignes = false;
  for (long r = 2; r <= std::min(compte, attente.count()); ++r) {
    const std::string texte = enr_ligne_attente::read(attente, r).texte;
    if (txt::starts_with(texte, "#okpli")) lignes = true;
    else if (lignes) List1.add_item(txt::left(texte, 32));
  }
}

void multipas::sauve_donnees() {
  recfile::File& f = cartes_multipas();
  const int n = numero();
  if (!f.is_open() || n < 0) return;
  enr_memo_long carte = n + 1 <= f.count() ? enr_memo_long::read(f, n + 1) : enr_memo_long{};
  ecrit_zone_multipas(carte.texte, kNomMultipas, Label3.caption());
  ecrit_zone_multipas(carte.texte, kDateMultipas, Label4.caption());
  ecrit_zone_multipas(carte.texte, kHeureMultipas, Label5.caption());
  ecrit_zone_multipas(carte.texte, kDepartMultipas, Text2.text());
  ecrit_zone_multipas(carte.texte, kTelephoneMultipas, Text3.text());
  ecrit_zone_multipas(carte.texte, kPrestationsMultipas, Check1[0].value() ? "1" : "0");
  ecrit_zone_multipas(carte.texte, kDiversMultipas, Text4.text());
  ecrit_zone_multipas(carte.texte, kInfosMultipas, Text1.text());
  carte.nombre = static_cast<int32_t>(std::trunc(txt::val(Label6.caption())));
  if (!carte.write(f, n + 1)) boite_message::message("La fiche de la carte n'a pas pu être enregistrée : " + f.error());
}

void multipas::valide_carte() {
  if (txt::trim(Label3.caption()).empty()) {
    boite_message::message("Vous ne pouvez pas valider un nom vide !");
    return;
  }
  sauve_donnees();
  g.texte_travail = txt::trim(Label3.caption());
  unload();
}

void multipas::sort_sans_valider() {
  sauve_donnees();
  g.texte_travail.clear();
  unload();
}

void multipas::restitue_carte() {
  g.msg_texte = "Confirmez la restitutation de la carte ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  recfile::File& f = cartes_multipas();
  const int n = numero();
  if (!f.is_open() || n + 1 > f.count()) return;
  enr_memo_long carte = enr_memo_long::read(f, n + 1);
  carte.texte = std::string(2000, ' ');
  if (!carte.write(f, n + 1)) {
    boite_message::message("La fiche de la carte n'a pas pu être enregistrée : " + f.error());
    return;
  }
  // The card is free: nothing of the former holder stays on screen, so that neither way out
  // writes it back.
  for (ui::Label* l : {&Label3, &Label4, &Label5}) l->set_caption("");
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4}) t->set_text("");
  Check1[0].set_value(0);
  analyse_oui();
  std::error_code ec;
  std::filesystem::remove(recfile::resolve(fichier_donnees(nom_photo() + ".jpg")), ec);
  if (ec) boite_message::message("La photo de la carte n'a pas pu être effacée : " + ec.message());
  Image7.set_picture(pic::Picture());
}

void multipas::attribue_carte() {
  boite_message::message("Entrez le nom ?|" + Label3.caption(), 129);
  Label3.set_caption(g.msg_texte);
  const dates::DateTime maintenant = dates::now();
  Label4.set_caption(txt::replace(dates::format(maintenant.date), "-", "/"));
  Label5.set_caption(dates::hour_minute(maintenant));
  Label6.set_caption("0");
  Check1[0].set_value(0);
  analyse_oui();
}

std::string multipas::nom_photo() const { return "Mulpass" + txt::zeros(numero(), 3); }

void multipas::affiche_photo() {
  pic::Picture photo;
  if (!photo.load(recfile::resolve(fichier_donnees(nom_photo() + ".jpg")))) photo = pic::Picture();
  Image7.set_picture(photo);
}

void multipas::charge_photo() {
  const std::string t = nom_photo();
  g.image_source = "provimag";
  g.image_cible = t;
  g.image_qualite = 75;
  g.image_taille = "04305x03345";
  g.image_recherche = t;
  CAISSE::montre_ecran_enregistre("ins_logo");
  affiche_photo();
}

void multipas::analyse_oui() {
  Check1.each([&](ui::CheckBox& c) {
    if (oui.exists(c.index())) oui[c.index()].set_picture(ressources().oui[c.value() ? 1 : 0].picture());
  });
}

void multipas::bouton(int i) {
  switch (i) {
    case 0: valide_carte(); break;
    case 1: sort_sans_valider(); break;
    case 2: restitue_carte(); break;
    case 3: attribue_carte(); break;
    case 4: charge_photo(); break;
    default: break;
  }
}
