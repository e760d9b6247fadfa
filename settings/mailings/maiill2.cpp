/*
 * Prints a mailing form for one customer of List2 or for a range of them. ouverture fills the form
 * list and the customer list, on load and again after a customer search. Both print paths read the
 * chosen form into modele_ with lit_wdu, send pages through imprime_fiche and then close the
 * document themselves with end_doc. The designer finds its form through g.rg_nom_formulaire, which
 * must be set before it opens. Answers to message come back in g.msg_reponse and g.msg_texte, so
 * they are read before the next question.
 */
#include "settings/mailings/maiill2.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/selection_clients.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "settings/mailings/mailll1.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace fm = formulaire_mailing;

constexpr int kHautBoutonsMaiill2 = 9600;
constexpr int kHautCompteursMaiill2 = 6900;

const std::vector<ControlDef>& table_maiill2() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    v.push_back({"Label1", 0, Kind::label, 240, 240, 4000, 255, "Formulaires", {"Arial", 9.75, true}});
    v.push_back({"List1", 0, Kind::list_box, 240, 510, 4000, 6150, "", {"Arial", 9.75}});
    v.push_back({"Label2", 0, Kind::label, 4560, 240, 10560, 255,
                 "Liste des clients sélectionnés, pour créer cette liste cliquez sur 'Recher.'", {"Arial", 9.75, true}});
    v.push_back({"List2", 0, Kind::list_box, 4560, 510, 10560, 6150, "", {"Arial", 9.75}});
    const char* compteurs[] = {" Première fiche à imprimer", " Dernière fiche à imprimer",
                               " Prochaine fiche à l'impression"};
    for (int i = 0; i < 3; ++i) {
      static constexpr std::string_view libelles[] = {"Label4", "Label5", "Label6"};
      static constexpr std::string_view textes[] = {"Text1", "Text2", "Text3"};
      const int haut = kHautCompteursMaiill2 + 420 * i;
      v.push_back({libelles[i], 0, Kind::label, 240, haut + 30, 3000, 255, compteurs[i], {"Arial", 9.75, true}});
      v.push_back({textes[i], 0, Kind::text_box, 3300, haut, 940, 330, "", {"Arial", 9.75, true}, "",
                   {.alignment = ui::vbRightJustify}});
    }
    v.push_back({"Check1", 0, Kind::check_box, 240, kHautCompteursMaiill2 + 1380, 14880, 450,
                 "Si cette case est cochée vous devrez appuyer sur une touche à chaque nouvelle impression (Exemple "
                 "introduction d'enveloppe, certificat...)",
                 {"Arial", 8.25}});
    v.push_back({"Label3", 0, Kind::label, 1500, 4000, 2280, 1095,
                 "Choisissez le formulaire à imprimer et cliquez sur l'icone 'Imprime'", {"Arial", 8.25, true}, "",
                 {.visible = false, .fore = ui::rgb(0, 0, 160), .alignment = ui::vbCenter, .word_wrap = true}});
    for (int i = 6; i >= 1; --i) bouton_prog::ajoute_place_bouton(v, i, 240 + 1260 * (6 - i), kHautBoutonsMaiill2);
    bouton_prog::ajoute_place_bouton(v, 0, 14025, kHautBoutonsMaiill2);
    return v;
  }();
  return t;
}

int entier_saisi(const ui::TextBox& t) { return static_cast<int>(txt::val(t.text())); }

}  // namespace

// The picture and the caption of a button lead to the same handler, and leaving any counter box
// checks all three, since the limits of one depend on the others.
maiill2::maiill2() : Form("maiill2") {
  set_caption("Impression de mailings sur formulaire");
  set_border_style(0);
  move(0, 0, 15360, 11070);
  apply(table_maiill2());
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Text1.on_lost_focus = [this] { verif_compteur(); };
  Text2.on_lost_focus = Text1.on_lost_focus;
  Text3.on_lost_focus = Text1.on_lost_focus;
}

void maiill2::load() {
  compacte_ = static_cast<int>(txt::val(g.rg_demande)) == 11;
  Check1.set_value(0);
  ouverture();
}

void maiill2::ouverture() {
  for (const char* b : {"000:108:Fin", "001:103:Clients", "002:099:Imprime", "003:133:Effacer", "004:147:Corriger",
                        "005:131:Créer", "006:127:Recherc."})
    etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([] { Module6::ouvre_zones_adresse(); });
  etape([] { Module6::ouvre_fiches_adresse(); });
  // Compact window: the counters and the customer list are hidden but still filled, because
  // imprime_client takes its customer from List2.
  if (compacte_) {
    List2.set_visible(false);
    Label2.set_visible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label4, &Text1, &Label5, &Text2, &Label6, &Text3, &Check1})
      c->set_visible(false);
    Label1.move(210, 240);
    List1.move(210, 510, 4800, 3300);
    for (int i = 2; i <= 6; ++i) etape([this, i] { bouton_prog::cache_bouton_prog(*this, txt::zeros(i, 3)); });
    etape([this] {
      // Button 1 prints one customer, so in this window it takes the printing caption.
      bouton_prog::affiche_bouton_prog(*this, "001:099:Imprime");
      const int l[] = {3930, 210};
      for (int i = 0; i <= 1; ++i) {
        bt_prog[i].move(l[i], 4000);
        im_prog[i].move(l[i] + 300, 4090);
        li_prog[i].move(l[i] + 30, 4690);
      }
    });
    Label3.set_visible(true);
    move(left(), top(), largeur_compacte, hauteur_compacte);
    etape([this] { FORM31::centre_fenetre(*this); });
  } else {
    etape([this] { gesecra::plein_ecran(*this); });
  }
  etape([this] { gesecra::applique_couleurs(*this); });
  affiche_formulaires();
  affiche_clients();
}

void maiill2::affiche_formulaires() {
  List1.clear();
  for (const std::string& nom : fm::liste()) List1.add_item(nom);
  if (List1.list_count() > 0) List1.set_list_index(0);
}

// The item data keeps the customer number. The line text is more than display: imprime_fiche
// passes it on as the customer's list entry, so a change to its layout reaches the printed field
// that reads it.
void maiill2::ajoute_client(int32_t client, const std::string& montant, bool avec_montant) {
  const enr_fiche f = GES_CLI::lit_fiche_client(client);
  std::string texte = txt::trim(f.nom) + " " + txt::trim(f.adresse_1) + " " + txt::trim(f.adresse_3);
  if (avec_montant) texte += "     [Du:" + montant + "]";
  List2.add_item(texte);
  List2.set_item_data(List2.list_count() - 1, client);
}

void maiill2::affiche_clients() {
  GES_CLI::ouvre_clients();
  List2.clear();
  if (compacte_) {
    // The number starts after the four characters of "011:", so "011:42" gives 42; the added
    // spaces lengthen a request that stops short of it.
    ajoute_client(static_cast<int32_t>(txt::val(txt::mid(g.rg_demande + std::string(7, ' '), 5))), "", false);
  } else {
    const auto lignes = selection_clients::lit();
    // No selection yet: the list stays empty and the counters as they are.
    if (!lignes) return;
    for (const selection_clients::Ligne& l : *lignes) ajoute_client(l.client, l.montant, l.avec_montant);
  }
  Text1.set_text("1");
  Text3.set_text("1");
  Text2.set_text(std::to_string(List2.list_count()));
}

// Settles the counters in the order first, last, next, each limited by the ones before it or by
// the list. With 10 customers, entries of 0, 15 and 12 become 1, 10 and 1. A next counter past the
// last one but still within the list is kept, for imprime_serie to refuse. With an empty list the
// boxes show 1, 0 and 1.
void maiill2::verif_compteur() {
  const int n = List2.list_count();
  int premiere = entier_saisi(Text1);
  if (premiere <= 0 || premiere > n) premiere = 1;
  Text1.set_text(std::to_string(premiere));
  int derniere = entier_saisi(Text2);
  if (derniere < premiere) derniere = premiere;
  if (derniere > n) derniere = n;
  Text2.set_text(std::to_string(derniere));
  int prochaine = entier_saisi(Text3);
  if (prochaine < premiere) prochaine = premiere;
  if (prochaine > n) prochaine = premiere;
  Text3.set_text(std::to_string(prochaine));
}

bool maiill2::liste_vide() {
  if (List2.list_count() > 0) return false;
  message("Aucun client dans la liste : cliquez sur 'Recherc.' pour sélectionner les clients, rien n'est imprimé.");
  return true;
}

// modele_ is replaced even when the reading stops early, so callers must not print after false.
bool maiill2::lit_wdu() {
  if (List1.list_index() < 0) {
    message("Aucun formulaire n'est choisi : créez-en un avec 'Créer'.");
    return false;
  }
  g.rg_nom_formulaire = List1.list(List1.list_index()) + fm::extension;
  const fm::Lecture l = fm::lit(g.rg_nom_formulaire);
  modele_ = l.page;
  if (l.entier) return true;
  message(fm::message_illisible(g.rg_nom_formulaire) + " Corrigez-le avant de l'imprimer.");
  return false;
}

// entree is a position in the list, while the customer number comes from its item data. The page
// is ended here but the document stays open, so the caller must call end_doc.
void maiill2::imprime_fiche(int entree) {
  if (entree < 0 || entree >= List2.list_count()) return;
  if (Check1.value() == 1)
    message("Insérez le document dans l'imprimante et appuyez sur (Entrée) ou cliquez sur OK");
  print::Printer& p = print::current();
  fm::imprime_page(p, modele_, List2.item_data(entree), List2.list(entree));
  p.new_page();
}

void maiill2::imprime_serie() {
  verif_compteur();
  if (liste_vide()) return;
  const int derniere = entier_saisi(Text2);
  int prochaine = entier_saisi(Text3);
  // With 10 customers, a last counter of 5 and a next counter of 6 left by a finished run,
  // verif_compteur keeps the 6 and the run stops here.
  if (prochaine > derniere) {
    message("Aucune fiche à imprimer : la prochaine fiche (" + std::to_string(prochaine) +
            ") est après la dernière fiche à imprimer (" + std::to_string(derniere) + ").");
    return;
  }
  message("ON|Confirmez le lancement de l'impression des formulaires avec les " + std::to_string(List2.list_count()) +
              " adresses sélectionnées ?",
          4);
  if (g.msg_reponse != 6) return;
  if (!lit_wdu()) return;
  // The run starts at the next counter, not the first one, and moves it on after each page: from 3
  // to 5 it prints entries 2, 3 and 4 and leaves 6 in Text3. All pages form one document.
  for (; prochaine <= derniere; ++prochaine) {
    imprime_fiche(prochaine - 1);
    Text3.set_text(std::to_string(prochaine + 1));
  }
  print::Printer& p = print::current();
  if (!p.end_doc()) message("Les formulaires n'ont pas été imprimés : " + p.error());
}

// Ignores the three counters; with nothing selected it takes the first customer, which is how the
// compact window finds its only one.
void maiill2::imprime_client() {
  if (liste_vide()) return;
  if (List2.list_index() < 0) List2.set_list_index(0);
  if (!lit_wdu()) return;
  imprime_fiche(List2.list_index());
  print::Printer& p = print::current();
  if (!p.end_doc()) message("Le formulaire n'a pas été imprimé : " + p.error());
}

// The list is filled again because the designer may have written a new file; this puts the
// selection back on the first form.
void maiill2::ouvre_designer() {
  ui::the<mailll1>().show_modal();
  affiche_formulaires();
}

// No file is written here: the designer opens a missing file as an empty page and writes it on
// closing, and a name already in use opens the existing form. Empty input leaves without a word,
// input of spaces only is told.
void maiill2::cree_formulaire() {
  message("Entrez le nom du nouveau formulaire à créer ?", 129);
  if (g.msg_reponse != 6 || g.msg_texte.empty()) return;
  if (txt::trim(g.msg_texte).empty()) {
    message("Le nom du formulaire ne peut pas être fait que d'espaces : aucun formulaire n'est créé.");
    return;
  }
  g.rg_nom_formulaire = Module1::normalise_nom(g.msg_texte) + fm::extension;
  ouvre_designer();
}

void maiill2::corrige_formulaire() {
  if (List1.list_index() < 0) {
    message("Aucun formulaire à corriger : créez-en un avec 'Créer'.");
    return;
  }
  g.rg_nom_formulaire = List1.list(List1.list_index()) + fm::extension;
  ouvre_designer();
}

void maiill2::efface_formulaire() {
  if (List1.list_index() < 0) {
    message("Aucun formulaire à effacer.");
    return;
  }
  const std::string nom = List1.list(List1.list_index());
  message("ON|Confirmez l'effacement du formulaire '" + nom + "' ?", 4);
  if (g.msg_reponse != 6) return;
  g.rg_nom_formulaire = nom + fm::extension;
  std::error_code ec;
  const std::string c = fm::chemin(g.rg_nom_formulaire);
  // An empty path is refused before remove is reached. With an error code, remove returns false
  // both for a missing file and for a failure, hence one message for both.
  if (c.empty() || !std::filesystem::remove(c, ec))
    message("Le formulaire '" + nom + "' n'a pas pu être effacé : il n'existe plus ou le fichier est protégé.");
  affiche_formulaires();
}

void maiill2::recherche_clients() {
  CAISSE::montre_ecran_enregistre("edicli2");
  // The opening runs again so that List2 and the counters follow the new selection.
  ouverture();
}

void maiill2::bt_prog_Click(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: imprime_client(); break;
    case 2: imprime_serie(); break;
    case 3: efface_formulaire(); break;
    case 4: corrige_formulaire(); break;
    case 5: cree_formulaire(); break;
    case 6: recherche_clients(); break;
    default: break;
  }
}
