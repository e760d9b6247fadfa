#include "till/article_tools/entsto.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "till/article_tools/feuille_mouvements.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLibelleFamilleEntsto = entsto::nombre_zones;
constexpr int kLibelleFournisseurEntsto = entsto::nombre_zones + 1;
constexpr int kQuantiteImportanteEntsto = 1000;
constexpr int kFamillesEntsto = 20;
constexpr int kLongueurFournisseurEntsto = 40;
constexpr const char* kEchecEntsto = "La réception n'a pas pu être enregistrée : ";

struct PlaceZoneEntsto {
  int zone;
  const char* libelle;
  int gauche, haut;
};
// Captions 3000 twips wide, the zone after them; the family and supplier lists take their row.
constexpr PlaceZoneEntsto kPlacesEntsto[] = {
    {entsto::date, " Date du mouvement", 600, 1200},
    {entsto::reference, " Référence", 600, 1680},
    {entsto::designation, " Désignation", 600, 2160},
    {entsto::stock, " Quantité en stock", 600, 2640},
    {entsto::derniere_entree, " Dernière entrée", 600, 3120},
    {entsto::dernier_prix, " Dernier prix d'achat", 600, 3600},
    {kLibelleFamilleEntsto, " Code Famille", 600, 4080},
    {kLibelleFournisseurEntsto, " Fournisseur", 600, 4560},
    {entsto::ref_livraison, " Ref Livraison (Max 10 car.)", 600, 5040},
    {entsto::stock_mini, " Stock mini souhaité", 600, 5520},
    {entsto::conditionnement, " Conditionnement", 600, 6000},
    {entsto::prix_unite, " Prix de Vente à l'unité", 600, 6480},
    {entsto::quantite, " Quantité Réceptionnée", 7800, 1200},
    {entsto::prix_achat, " Prix d'Achat", 7800, 1680},
    {entsto::coefficient, " Coefficient", 7800, 2160},
    {entsto::prix_ttc, " Prix de Vente TTC", 7800, 2640},
    {entsto::prix_ht, " Prix de vente H.T.", 7800, 3120},
};

const std::vector<ControlDef>& table_entsto() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 600, 360, 14160, 600, "Réception de Marchandises  /  Incrémentation des stocks",
         {"Arial", 18, true}, {}, {.alignment = ui::vbCenter, .transparent = true}},
    };
    for (const PlaceZoneEntsto& p : kPlacesEntsto) {
      v.push_back({"Label7", p.zone, Kind::label, p.gauche, p.haut + 15, 3000, 375, p.libelle, {"Arial", 10, true}, {},
                   {.transparent = true}});
      const int x = p.gauche + 3060, largeur = p.gauche < 7000 ? 3600 : 3900;
      if (p.zone == kLibelleFamilleEntsto)
        v.push_back({"Combo1", 0, Kind::combo_box, x, p.haut, largeur, 405, "", {"Arial", 10, true}});
      else if (p.zone == kLibelleFournisseurEntsto)
        v.push_back({"Combo2", 0, Kind::combo_box, x, p.haut, largeur, 405, "", {"Arial", 10, true}});
      else
        v.push_back({"Text1", p.zone, Kind::text_box, x, p.haut, largeur, 405, "",
                     {"Arial", p.zone == entsto::quantite ? 12.0 : 10.0, true}});
    }
    const std::vector<ControlDef> suite = {
        {"Command1", 0, Kind::button, 7800, 3660, 3360, 495, "Calcul prix H.T. avec coef", {"Arial", 9, true}},
        {"Command1", 1, Kind::button, 11400, 3660, 3360, 495, "Calcul prix TTC avec coef", {"Arial", 9, true}},
        {"Label2", 0, Kind::label, 7800, 4320, 6960, 405, "", {"Arial", 10, true}, {}, {.border_style = 1}},
        {"Label3", 0, Kind::label, 7800, 4800, 6960, 405, "", {"Arial", 10, true}, {}, {.border_style = 1}},
        {"Label4", 0, Kind::label, 7800, 5280, 6960, 300, "Historique des Réceptions que vous venez de valider",
         {"Arial", 9, true}, {}, {.transparent = true}},
        {"List1", 0, Kind::list_box, 7800, 5640, 6960, 3000, "", {"Arial", 9}},
        {"Label5", 0, Kind::label, 600, 7080, 6660, 900,
         "Cliquez sur 'Valider' pour enregistrer, puis saisissez l'article suivant ou cliquez sur 'Fin' si vous avez "
         "terminé",
         {"Arial", 9, true}, {}, {.transparent = true, .word_wrap = true}},
        {"Label6", 0, Kind::label, 3060, 9540, 3600, 780, "Appeler le dernier article reçu pour une saisie multi-stock",
         {"Arial", 9, true}, {}, {.transparent = true, .word_wrap = true}},
    };
    v.insert(v.end(), suite.begin(), suite.end());
    bouton_prog::ajoute_place_bouton(v, 1, 600, 9420);
    bouton_prog::ajoute_place_bouton(v, 2, 1860, 9420);
    bouton_prog::ajoute_place_bouton(v, 3, 12420, 9420);
    bouton_prog::ajoute_place_bouton(v, 0, 13680, 9420);
    return v;
  }();
  return t;
}

std::string montant_entsto(double v) { return formate_montant(v, g.format_montant); }

std::string aujourdhui_entsto() { return dates::format(dates::now().date); }

}  // namespace

entsto::entsto() : Form("entsto") {
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  set_caption("RECEPTION");
  set_key_preview(true);
  apply(table_entsto());
  Combo1.set_style(2);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label7.on_click = [this](int i) {
    if (i == designation) valide_entree();
  };
  Label5.on_click = [this] { unload(); };
  Label6.on_click = [this] { rappelle_dernier_article(); };
  Command1.on_click = [this](int i) { calcule_prix(i == 0); };
  Text1.on_key_press = [this](int i, int& k) {
    if (k != 13) return;
    if (i == reference) {
      k = 0;
      recherche_fiche();
    } else if (i == quantite) {
      k = 0;
      valide_entree();
    }
  };
  Text1.on_got_focus = [this](int i) {
    if (i != prix_achat) return;
    Text1[i].set_sel_start(0);
    Text1[i].set_sel_length(15);
  };
  Text1.on_click = [this](int i) {
    if (i == date) choisit_date();
  };
}

void entsto::form_key_press(int& key_ascii) {
  if (key_ascii != 27) return;
  key_ascii = 0;
  unload();
}

void entsto::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  g.no_article = 0;
  for (const char* b : {"000:108:Fin", "001:127:Recherc", "002:123:Multi.S", "003:124:Valider"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { remplit_familles(); });
  etape([&] { remplit_fournisseurs(); });
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  Text1[date].set_text(aujourdhui_entsto());
  Text1[ref_livraison].set_text("");
  Label3.set_caption("");
  List1.clear();
  code_detail_ = std::string(6, ' ');
  efface_zones();
  Text1[reference].set_focus();
}

void entsto::bouton(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: choisit_article_liste(); break;
    case 2: rappelle_dernier_article(); break;
    case 3: valide_entree(); break;
    default: break;
  }
}

void entsto::remplit_familles() {
  Combo1.clear();
  for (int k = 0; k < kFamillesEntsto; ++k)
    Combo1.add_item(std::string(1, static_cast<char>('A' + k)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + k)));
}

void entsto::remplit_fournisseurs() {
  Combo2.clear();
  Combo2.add_item(std::string(kLongueurFournisseurEntsto, ' '));
  if (!GES_CLI::ouvre_fournisseurs()) return;
  recfile::File& f = GES_CLI::fichier_fournisseurs();
  const long n = std::min<long>(enr_fiche::read(f, 1).nb_fiches, f.count() - 1);
  for (long k = 1; k <= n; ++k) {
    const enr_fiche fiche = enr_fiche::read(f, k + 1);
    if (txt::left(fiche.nom, 5) != "(NUL)") Combo2.add_item(txt::pad_right(txt::left(fiche.nom, 40), 40));
  }
}

void entsto::efface_zones() {
  for (Zone z : {reference, designation, stock, derniere_entree, dernier_prix, quantite, prix_achat, prix_ttc, prix_ht,
                 coefficient, stock_mini, conditionnement, prix_unite})
    Text1[z].set_text("");
  Combo2.set_text("");
  Label2.set_caption("");
}

void entsto::vide_article() {
  for (Zone z : {designation, stock, derniere_entree, dernier_prix, prix_achat, prix_ttc, prix_ht, coefficient,
                 stock_mini, conditionnement, prix_unite})
    Text1[z].set_text("");
  Combo2.set_text("");
  Label2.set_caption("");
  g.no_article = 0;
  code_detail_ = std::string(6, ' ');
}

double entsto::nombre(Zone z) const { return feuille_mouvements::nombre_tape(Text1[z].text()); }

double entsto::taux_famille() const {
  const int k = Combo1.list_index();
  return k >= 0 && k < kFamillesEntsto ? g.tab_taux_tva[static_cast<size_t>(k)] : 0;
}

void entsto::recherche_fiche() {
  g.colonnes_impression[498].clear();
  g.colonnes_impression[499].clear();
  g.texte_travail = Text1[reference].text();
  const int32_t n = GES_ART::cherche_article_seul(txt::trim(Text1[reference].text()));
  recfile::File& articles = gesart::fichier_articles();
  if (n < 1 || n + 1 > articles.count()) {
    // Nothing found: no article stays in force behind the typed reference, and the screen says so
    // (a customer's card or a code of another kind read here names no article).
    vide_article();
    if (const std::string code = txt::trim(Text1[reference].text()); !code.empty())
      message("Aucun article n'a la référence « " + code + " » : la réception attend le code d'un article.");
    return;
  }
  g.no_article = n;
  g.fiche_article = enr_article::read(articles, n + 1);
  g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
  const enr_article& a = g.fiche_article;
  code_detail_ = std::string(6, ' ');
  Label2.set_caption("");
  Text1[designation].set_text(txt::trim(a.designation));
  Text1[stock].set_text(montant_entsto(a.stock));
  Text1[derniere_entree].set_text(a.date_entree);
  Text1[dernier_prix].set_text(montant_entsto(a.prix_achat));
  Text1[prix_achat].set_text(montant_entsto(a.prix_achat));
  Text1[prix_ttc].set_text(montant_entsto(a.prix_vente));
  Text1[coefficient].set_text(a.coefficient == 0 ? "1.000" : formate_montant(a.coefficient, "0.000"));
  const int famille = a.code_famille.empty() ? -1 : static_cast<unsigned char>(a.code_famille[0]) - 'A';
  if (famille >= 0 && famille < kFamillesEntsto) Combo1.set_list_index(famille);
  Text1[prix_ht].set_text(montant_entsto(a.prix_vente / (1 + taux_famille() / 100)));
  Combo2.set_text(txt::trim(lit_sous_champ(a.zone_infos, infos_article::fournisseur)));
  Text1[stock_mini].set_text(montant_entsto(txt::val(lit_sous_champ(a.zone_infos, infos_article::stock_mini))));
  Text1[conditionnement].set_text(txt::trim(lit_sous_champ(g.fiche_note.zone_complement, complement_article::colisage)));
  Text1[prix_unite].set_text(txt::trim(lit_sous_champ(g.fiche_note.zone_complement, complement_article::prix_unitaire)));
  Label3.set_caption(txt::trim(a.reference));

  if (lit_sous_champ(a.zone_infos, infos_article::mode_stock) == "2") {
    std::string demande = "ENT:" + std::string(50, ' ');
    demande.replace(9, 10, txt::pad_right(txt::left(montant_entsto(a.prix_vente) + "|", 10), 10));
    g.choix_stock = demande;
    CAISSE::montre_ecran_enregistre("multiss");
    const std::string r = g.choix_stock;
    g.choix_stock.clear();
    if (!txt::trim(r).empty() && r != demande) {
      code_detail_ = txt::pad_right(txt::left(r, 6), 6);
      Label2.set_caption(g.colonnes_impression[498]);
      Text1[quantite].set_text(montant_entsto(feuille_mouvements::nombre_tape(txt::mid(r, 20, 10))));
    }
  }
  Text1[quantite].set_focus();
}

void entsto::choisit_article_liste() {
  g.lettre_liste_articles.clear();
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_art");
  if (txt::trim(g.texte_travail).empty()) return;
  const auto n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
  recfile::File& articles = gesart::fichier_articles();
  if (n < 1 || n + 1 > articles.count()) return;
  Text1[reference].set_text(txt::trim(enr_article::read(articles, n + 1).reference));
  recherche_fiche();
}

void entsto::rappelle_dernier_article() {
  if (txt::trim(Label3.caption()).empty()) return;
  Text1[reference].set_text(Label3.caption());
  recherche_fiche();
}

void entsto::calcule_prix(bool avec_tva) {
  const double taux = taux_famille();
  const double ttc = nombre(prix_achat) * nombre(coefficient) * (avec_tva ? 1 + taux / 100 : 1);
  Text1[prix_ttc].set_text(montant_entsto(ttc));
  Text1[prix_ht].set_text(montant_entsto(ttc / (1 + taux / 100)));
}

void entsto::choisit_date() {
  g.date_proposee = Text1[date].text();
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  if (!txt::trim(g.texte_travail).empty()) Text1[date].set_text(g.texte_travail);
}

void entsto::valide_entree() {
  if (txt::trim(Text1[reference].text()).empty() || txt::trim(Text1[designation].text()).empty() || g.no_article == 0) {
    message("Article non valide !");
    return;
  }
  const double q = nombre(quantite);
  if (q == 0) {
    message("Quantité nulle !");
    return;
  }
  if (std::fabs(q) > kQuantiteImportanteEntsto) {
    message("ON|Attention vous avez entré une quantité importante (" + Text1[quantite].text() +
                "), confirmez cette quantité ?",
            4);
    if (g.msg_reponse != 6) {
      efface_zones();
      Text1[reference].set_focus();
      return;
    }
  }
  // The movements journal is opened first: a file that cannot be written stops the receipt
  // before anything is booked.
  if (!CAISSE::ouvre_receptions()) {
    message(std::string(kEchecEntsto) + "le fichier des mouvements de stock ne peut pas être ouvert.");
    return;
  }
  const int32_t n = g.no_article;
  const std::string jour = txt::left(Text1[date].text(), 10);
  const double achat = nombre(prix_achat);
  const bool ecrit = GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& e) {
    a.stock = static_cast<float>(a.stock + q);
    a.cumul_entrees = static_cast<float>(a.cumul_entrees + q);
    a.date_entree = jour;
    a.prix_achat = achat;
    a.coefficient = nombre(coefficient);
    a.prix_vente = nombre(prix_ttc);
    ecrit_sous_champ(a.zone_infos, infos_article::fournisseur,
                     txt::pad_right(txt::left(Combo2.text(), kLongueurFournisseurEntsto), kLongueurFournisseurEntsto));
    ecrit_sous_champ(a.zone_infos, infos_article::stock_mini, txt::pad_right(montant_entsto(nombre(stock_mini)), 10));
    ecrit_sous_champ(e.zone_complement, complement_article::colisage,
                     txt::pad_right(txt::left(txt::trim(Text1[conditionnement].text()), 10), 10));
    ecrit_sous_champ(e.zone_complement, complement_article::prix_unitaire,
                     txt::pad_right(txt::left(txt::trim(Text1[prix_unite].text()), 10), 10));
  });
  if (!ecrit) {
    CAISSE::ferme_receptions();
    message(std::string(kEchecEntsto) + "la fiche article est occupée ou ne peut pas être écrite.");
    return;
  }
  const enr_article apres = enr_article::read(gesart::fichier_articles(), n + 1);
  g.fiche_article = apres;
  enr_mouvement_stock m = CAISSE::mouvement_du_poste(apres.reference, q, achat, {},
                                                     txt::left(txt::trim(Text1[ref_livraison].text()), 10));
  m.date_mouvement = jour;
  // The stock is booked: whatever fails now is told, and the zones are cleared so that the
  // same receipt is not booked twice.
  std::string reste;
  if (CAISSE::ajoute_mouvement_stock(m) < 0)
    reste = "le stock est entré mais la ligne du fichier des mouvements de stock n'a pas pu être écrite.";
  if (lit_sous_champ(apres.zone_infos, infos_article::mode_stock) == "2") {
    g.emplacement_stock = txt::left(code_detail_, 6);
    if (!GES_ART::ajoute_stock_multi(q, n))
      reste = "le stock est entré mais celui du détail n'a pas pu être modifié (fichier des multi-stocks occupé ou "
              "impossible à écrire).";
  }
  CAISSE::ferme_receptions();
  std::string ligne = txt::trim(apres.designation);
  if (!txt::trim(g.colonnes_impression[499]).empty()) ligne += " (" + g.colonnes_impression[499] + ")";
  List1.add_item(txt::pad_right(txt::left(ligne, 40), 40) + "Nb : " + txt::pad_left(money::text(q, 0), 5));
  if (!reste.empty()) message("Réception incomplète : " + reste);
  efface_zones();
  Text1[reference].set_focus();
}
