#include "till/loyalty/gescred.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/note_reserves.h"
#include "common/datafiles/note_solde.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/session/CAISSE_session.h"
#include "common/vouchers/places_boutons.h"
#include "platform/sys/sys.h"
#include "till/loyalty/avoir_mod_avoirs.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* kAidesGescred[] = {
    "Recherche un client dans la liste",
    "Si le client possède une carte à code barre, utilisez le lecteur",
    "Créer une nouvelle fiche client si elle n'est pas dans la liste",
    "Cliquez sur Corriger pour modifier la fiche client",
    "Annuler la demande de crédit, vous devrez choisir un mode de règlement",
};

constexpr ui::Style kTexteGescred{.transparent = true, .word_wrap = true};
constexpr ui::Style kMontantGescred{.alignment = ui::vbRightJustify, .border_style = 1};
constexpr ui::Style kMarqueGescred{.visible = false};

constexpr auto kControlesGescred = [] {
  std::array<ControlDef, 8 + 1 + 12 + 5 + 6 + 1 + 1 + 1 + 15> t{};
  size_t i = 0;
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, Kind::image, 0, 0, 180, 180};
  t[i++] = {"Label1", 0, Kind::label, 360, 300, 8880, 615,
            "Vérifiez que le compte client est correct, vous pouvez rechercher un autre compte client dans la "
            "liste ou créer la fiche client si elle n'existe pas.",
            {"Arial", 9.75, true}, "", kTexteGescred};
  constexpr const char* legendes[] = {" NOM ", " Adresse ", " Adresse ", " CP + Ville ", " Télephone ", " Titre "};
  constexpr const char* etiquettes[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
  constexpr const char* boites[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
  for (int k = 0; k < 6; ++k) {
    const int haut = 1080 + 420 * k;
    t[i++] = {etiquettes[k], 0, Kind::label, 360, haut, 1440, 315, legendes[k], {"Arial", 9.75, true}, "",
              kTexteGescred};
    if (k < 5) t[i++] = {boites[k], 0, Kind::text_box, 1920, haut, k < 4 ? 4320 : 2160, 315, "", {"Arial", 9.75}};
    else t[i++] = {"Combo11", 0, Kind::combo_box, 1920, haut, 2160, 315, "", {"Arial", 9.75}};
  }
  t[i++] = {"Image1", 0, Kind::image, 7440, 1200, 720, 720, "", {}, "", {.stretch = true}};
  for (int k = 0; k < 5; ++k)
    t[i++] = {"Label10", k, Kind::label, 6480, 3480 + 480 * k, 2880, 465, kAidesGescred[k], {"Arial", 8}, "",
              kTexteGescred};
  t[i++] = {"Label19", 0, Kind::label, 360, 3780, 3480, 315, " Solde actuel avant l'opération", {"Arial", 9.75, true},
            "", kTexteGescred};
  t[i++] = {"Label15", 0, Kind::label, 3960, 3780, 1800, 315, "", {"Arial", 9.75, true}, "", kMontantGescred};
  t[i++] = {"Label17", 0, Kind::label, 360, 4200, 3480, 315, "", {"Arial", 9.75, true}, "", kTexteGescred};
  t[i++] = {"Label16", 0, Kind::label, 3960, 4200, 1800, 315, "", {"Arial", 9.75, true}, "", kMontantGescred};
  t[i++] = {"Label20", 0, Kind::label, 360, 4620, 3480, 315, " Solde final aprés validation", {"Arial", 9.75, true},
            "", kTexteGescred};
  t[i++] = {"Label18", 0, Kind::label, 3960, 4620, 1800, 315, "", {"Arial", 9.75, true}, "", kMontantGescred};
  t[i++] = {"Label9", 0, Kind::label, 360, 5160, 5880, 675, "", {"Arial", 9.75, true}, "", kTexteGescred};
  t[i++] = {"Label21", 0, Kind::label, 8880, 1080, 360, 255, "", {}, "", kMarqueGescred};
  for (int k = 0; k < 5; ++k)
    for (const auto& d : places_boutons::place(k, 600 + 1800 * k, 6180)) t[i++] = d;
  return t;
}();

bool debit_gescred() { return txt::trim(g.code_reglement_ticket) == "CRE"; }

}  // namespace

namespace compte_client {

double montant_du(const enr_fiche& fiche) { return txt::val(lit_sous_champ(fiche.zone_compte, compte_fiche::solde)); }

Soldes soldes(double du, double total, bool debit) {
  Soldes s;
  s.avant = 0.0 - du;  // 0 - 0 stays +0: no "-0.00"
  s.somme = debit ? 0.0 - total : total;
  s.apres = s.avant + s.somme;
  return s;
}

std::string nouveau_du(double du, double total, bool debit) {
  const std::string texte = formate_montant(0.0 - soldes(du, total, debit).apres, g.format_montant);
  return txt::len(texte) > compte_fiche::solde.longueur ? std::string() : texte;
}

Mouvement& dernier_mouvement() {
  static Mouvement m;
  return m;
}

note_reserves::Entree entree_credit(int32_t client, const std::string& avant, const std::string& apres) {
  note_reserves::Entree e;
  e.ticket = ecran_vente::numero_ticket();
  e.sorte = note_reserves::Sorte::credit;
  e.index = client;
  e.avant = avant;
  e.apres = apres;
  return e;
}

}  // namespace compte_client

gescred::gescred() : ui::Form("gescred") {}

void gescred::load() {
  sans_client = false;
  set_caption("Gestion des Crédits / Acomptes");
  move(left(), top(), 9600, 7800);
  apply(kControlesGescred);
  gesecra::place_cadre_fin(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler", "002:147:Corriger", "003:127:Recherc.", "004:131:Créer"})
    bouton_prog::affiche_bouton_prog(*this, b);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  charge();
}

// The loading steps, run again after a pick or a creation.
void gescred::charge() {
  const bool debit = debit_gescred();
  Label9.set_caption(debit ? "Vous allez mettre une somme en débit sur ce client, vérifiez les informations avant "
                             "de valider"
                           : "Vous allez encaisser un règlement de crédit ou un acompte sur ce client, vérifiez les "
                             "informations avant de valider");
  Label17.set_caption(debit ? " Somme à débiter " : " Somme à créditer");
  if (g.rang_client_ticket != 0) {
    g.fiche_client = GES_CLI::lit_fiche_client(g.rang_client_ticket);
    const enr_fiche& f = g.fiche_client;
    Text1.set_text(txt::trim(f.nom));
    Text2.set_text(txt::trim(f.adresse_1));
    Text3.set_text(txt::trim(f.adresse_2));
    Text4.set_text(txt::trim(f.adresse_3));
    Text5.set_text(txt::trim(f.telephone));
    Combo11.set_text(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::titre)));
    const compte_client::Soldes s = compte_client::soldes(compte_client::montant_du(f), g.total_ticket, debit);
    Label15.set_caption(formate_montant(s.avant, g.format_montant));
    Label16.set_caption(formate_montant(s.somme, g.format_montant));
    Label18.set_caption(formate_montant(s.apres, g.format_montant));
    g.valeur_travail = 1;
    validet();
  }
  Image1.set_picture(images::charge_image("kq_img_079.gif"));
  if (g.rang_client_ticket == 0 && Label21.caption().empty()) {
    recherche();
    if (g.rang_client_ticket != 0) return;
    sans_client = true;
    g.texte_travail = "#ANNUCRED#";
    unload();
  }
}

void gescred::validet() {
  const bool verrou = g.valeur_travail != 0;
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5}) t->set_locked(verrou);
  Combo11.set_enabled(!verrou);
}

void gescred::copie_champs(enr_fiche& f) const {
  f.nom = txt::trim(Text1.text());
  f.adresse_1 = txt::trim(Text2.text());
  f.adresse_2 = txt::trim(Text3.text());
  f.adresse_3 = txt::trim(Text4.text());
  f.telephone = txt::trim(Text5.text());
  ecrit_sous_champ(f.zone_compte, compte_fiche::titre, txt::trim(Combo11.text()));
}

void gescred::sauve_don() {
  if (g.rang_client_ticket < 1) return;
  GES_CLI::modifie_fiche_client(g.rang_client_ticket, [this](enr_fiche& f) {
    copie_champs(f);
    return true;
  });
}

void gescred::bouton(int i) {
  switch (i) {
    case 0: valide(); break;
    case 1: annule(); break;
    case 2: corrige(); break;
    case 3: recherche(); break;
    case 4: cree(); break;
    default: break;
  }
}

void gescred::valide() {
  if (g.rang_client_ticket < 1) {
    boite_message::message("Vous devez sélectionner un client !");
    return;
  }
  // The amount owed is read again under the file's lock: a payment booked meanwhile on another
  // post is kept. The boxes go in the same write.
  bool trop_long = false;
  bool note = true;
  note_reserves::Entree annonce;
  enr_fiche apres;
  double avant = 0;
  const auto fait = GES_CLI::modifie_fiche_client(g.rang_client_ticket, [&](enr_fiche& f) {
    avant = compte_client::montant_du(f);
    const std::string du = compte_client::nouveau_du(avant, g.total_ticket, debit_gescred());
    if (du.empty()) {
      trop_long = true;
      return false;
    }
    annonce = compte_client::entree_credit(g.rang_client_ticket, note_solde::solde(f), du);
    note = note_reserves::ajoute(annonce);
    if (!note) annonce = {};
    if (!note) return false;
    copie_champs(f);
    ecrit_sous_champ(f.zone_compte, compte_fiche::solde, du);
    return true;
  }, &apres);
  if (trop_long) {
    boite_message::message("Montant trop élevé pour le compte client !");
    return;
  }
  if (!note) {
    boite_message::message("La note de reprise du crédit ne peut pas être écrite : " + sys::error());
    return;
  }
  if (fait != GES_CLI::Modification::ecrite && annonce.index != 0) note_reserves::retire(annonce);
  if (fait == GES_CLI::Modification::absente) {
    boite_message::message("Vous devez sélectionner un client !");
    return;
  }
  if (fait != GES_CLI::Modification::ecrite) return;  // told by the locked update
  compte_client::dernier_mouvement() = {g.rang_client_ticket, compte_client::montant_du(apres) - avant, annonce.avant,
                                        annonce.apres};
  g.nb_clients = g.rang_client_ticket;
  g.fiche_client = apres;
  g.texte_travail.clear();
  unload();
}

void gescred::annule() {
  sauve_don();
  g.texte_travail = "#ANNUCRED#";
  unload();
}

void gescred::query_unload(int& cancel, int mode) {
  (void)cancel;
  if (mode != ui::vbFormControlMenu) return;
  sauve_don();
  g.texte_travail = "#ANNUCRED#";
}

void gescred::corrige() {
  if (g.rang_client_ticket < 1) {
    boite_message::message("Vous devez sélectionner une fiche !");
    return;
  }
  g.valeur_travail = 0;
  validet();
}

void gescred::recherche() {
  g.choix_client_caisse = 0;
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  const std::string choix = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(choix).empty()) return;
  const auto n = static_cast<int32_t>(txt::val(txt::mid(choix, 82)));
  g.nb_clients = n;
  ticket::courant().attache_client(n);
  Label21.set_caption("deja");
  charge();
}

void gescred::cree() {
  const int32_t suivant = GES_CLI::nombre_clients() + 1;
  const std::string propose = avoir_mod::code_carte_automatique(suivant);
  g.champ_recherche = "Si vous recherchez les fiches client seulement par leur nom, laissez la référence proposée.";
  boite_message::message("Confirmez la création d'une nouvelle fiche client, avec la référence code barre proposée "
                         "ou enregistrez la carte client fidélité pré-imprimée ?|" + propose,
                         10129);
  const std::string reponse = g.msg_reponse == 6 ? g.msg_texte : std::string();
  if (txt::trim(reponse).empty()) return;
  // The proposed code names the number proposed; when another post created a customer meanwhile
  // the automatic code of the number given is used instead.
  g.champ_recherche = txt::trim(reponse) == propose ? std::string() : reponse;
  if (!avoir_mod::cree_code_carte_client()) return;
  ticket::courant().attache_client(g.nb_clients);

  boite_message::message("Entrez le nom du client ?", 129);
  const std::string nom = g.msg_reponse == 6 ? txt::trim(g.msg_texte) : std::string();
  Text1.set_text(nom);
  if (!nom.empty()) {
    GES_CLI::modifie_fiche_client(g.rang_client_ticket, [&](enr_fiche& f) {
      f.nom = nom;
      return true;
    });
  }
  g.valeur_travail = 0;
  validet();
  charge();
}
