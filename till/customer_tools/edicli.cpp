#include "till/customer_tools/edicli.h"

#include <cmath>

#include "common/articles/format_etiquettes.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/edicli2.h"
#include "common/customers/edicli_export.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/selection_clients.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/editxt.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/session/CAISSE_session.h"
#include "platform/print/printer.h"
#include "till/customer_tools/edicli_factures.h"
#include "till/customer_tools/edicli_impression.h"

namespace {

using boite_message::message;
using ui::ControlDef;
using ui::Kind;

const std::vector<ControlDef>& table_edicli() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f{"Arial", 9.75, true};
    constexpr int x = 180, y = 3180;  // Frame1: its controls are placed inside it
    std::vector<ControlDef> v = {
        {"Label3", 0, Kind::label, 120, 120, 5805, 315, "Choisissez vos critères de sélection", {"Arial", 12, true}},
        {"Label2", 0, Kind::label, 210, 960, 4155, 825,
         "Cliquez sur l'icone 'Recher.' pour effectuer la sélection des clients en fonction des critères choisis.", f,
         "", {.word_wrap = true}},
        {"Label4", 0, Kind::label, 210, 2100, 5775, 765,
         "Ensuite, utilisez les options ci-dessous, pour imprimer, exporter ou lister les fiches adresses "
         "sélectionnées.",
         f, "", {.word_wrap = true}},
        {"Frame1", 0, Kind::frame, x, y, 5715, 5985, "Paramètres d'exportation", f},
        {"Check2", 0, Kind::check_box, x + 210, y + 360, 5265, 255, "Exporter juste le nom et les zones choisies", f},
        {"Check1", 0, Kind::check_box, x + 210, y + 660, 5265, 255, "Exportation complète (C.A., Tickets,... )", f},
        {"Check3", 0, Kind::check_box, x + 210, y + 990, 5265, 255, "Exportation du bloc-notes", f},
        {"List3", 0, Kind::list_box, x + 240, y + 1380, 5235, 4335, "", f, "", {.multi_select = 1}},
        {"Label10", 0, Kind::label, 3330, 9450, 2115, 1095, "Sélectionnez les zones programmables à exporter",
         {"Arial", 9}, "", {.word_wrap = true}},
        {"Label1", 0, Kind::label, 6360, 120, 8775, 345, "Adresses Sélectionnés", f},
        {"List1", 0, Kind::list_box, 6360, 450, 8745, 8700, "", f, "", {.sorted = true}},
        {"List2", 0, Kind::list_box, 15000, 450, 200, 200, "", f, "", {.visible = false}},
        {"List4", 0, Kind::list_box, 15000, 700, 200, 200, "", f, "", {.visible = false}},
        {"souris_clic", 0, Kind::image, -500, -500, 480, 480, "", {}, "", {.stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0},
    };
    const int places[10][2] = {{14040, 9500}, {12870, 9500}, {11400, 9500}, {9900, 9500}, {8730, 9500},
                               {7560, 9500},  {6390, 9500},  {1380, 9500},  {210, 9500},  {4830, 810}};
    for (int i = 0; i < 10; ++i) bouton_prog::ajoute_place_bouton(v, i, places[i][0], places[i][1]);
    return v;
  }();
  return t;
}

}  // namespace

edicli::edicli() : ui::Form("edicli") {
  set_caption("Edition Fichier Adresses");
  move(left(), top(), 15360, 11070);
  apply(table_edicli());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

void edicli::bouton(int i) {
  switch (i) {
    case 0: enregistre_selection(); break;
    case 1:
      g.decalage_format_etiquettes = format_etiquettes::slot_adresses;
      CAISSE::montre_ecran_enregistre("gesetic");
      break;
    case 2: genere_factures(); break;
    case 3: imprime_liste_notes(); break;
    case 4: imprime_etiquettes(); break;
    case 5: exporte_clients(); break;
    case 6: imprime_listing(); break;
    case 7: decoche_toutes_zones(); break;
    case 8: coche_toutes_zones(); break;
    case 9: recherche_clients(); break;
    default: break;
  }
}

void edicli::load() { charge_ecran(); }

// Each step goes on when an earlier one failed.
void edicli::charge_ecran() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  g.decalage_format_etiquettes = format_etiquettes::slot_adresses;
  for (const char* b : {"000:108:Fin", "001:049:Outils", "002:096:Facture", "003:135:Infos", "004:130:Etiquet.",
                        "005:029:Export", "006:099:Imprime", "007:149:Aucun", "008:150:Tous", "009:127:Recherc"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  List3.clear();
  etapes::etape([&] {
    if (!Module6::ouvre_zones_adresse()) return;
    Module6::ouvre_fiches_adresse();
    const long zones = Module6::lit_zone(1).numero_liste;
    for (long i = 1; i <= zones; ++i) List3.add_item(edicli_export::libelle_zone(i));
  });
  g.mode_appel = 0;
  etapes::etape([&] { charge_liste(); });
  etapes::etape([&] { affiche_selection(); });
  timerr_clic::montre_clic(*this, "9");
}

void edicli::charge_liste() {
  const auto numeros = selection_clients::clients_presents();
  if (!numeros) return;
  List2.clear();
  for (int32_t n : *numeros) List2.add_item(txt::zeros(n, 5));
}

void edicli::affiche_selection() { selection_adresses::affiche_selection(List2, List1, Label1); }

std::vector<int32_t> edicli::clients() const {
  std::vector<int32_t> v;
  for (int i = 0; i < List1.list_count(); ++i) v.push_back(List1.item_data(i));
  return v;
}

void edicli::enregistre_selection() {
  if (!selection_clients::ecrit_numeros(clients()))
    message("La sélection n'a pas pu être enregistrée dans " + std::string(selection_clients::nom_fichier) + " !");
  unload();
}

void edicli::recherche_clients() {
  timerr_clic::cache_clic(*this);
  CAISSE::montre_ecran_enregistre("edicli2");
  charge_ecran();
  timerr_clic::cache_clic(*this);
}

void edicli::coche_toutes_zones() {
  for (int i = 0; i < List3.list_count(); ++i) List3.set_selected(i, true);
}

void edicli::decoche_toutes_zones() {
  for (int i = 0; i < List3.list_count(); ++i) List3.set_selected(i, false);
}

namespace {

void echec_impression_edicli() {
  const std::string erreur = print::current().error();
  message(erreur.empty() ? "L'impression n'a pas pu être envoyée à l'imprimante !" : erreur);
}

}  // namespace

void edicli::imprime_listing() {
  message("ON|Confirmez l'impression de la sélection en listing ?", 4);
  if (g.msg_reponse != 6) return;
  message("ON|Voulez vous imprimer les numéro clients ?", 4);
  const bool numeros = g.msg_reponse == 6;
  if (!edicli_impression::imprime_listing(clients(), numeros)) echec_impression_edicli();
}

void edicli::imprime_liste_notes() {
  message("Confirmez l'impression de la liste de clients ayant une note ?", 4);
  if (g.msg_reponse != 6) return;
  if (!edicli_impression::imprime_liste_notes(clients())) echec_impression_edicli();
}

void edicli::imprime_etiquettes() {
  namespace fe = format_etiquettes;
  if (!fe::texte_stocke(fe::slot_adresses, fe::taille)) {
    message("Première utilisation, configurez votre format d'étiquette !");
    g.decalage_format_etiquettes = fe::slot_adresses;
    CAISSE::montre_ecran_enregistre("gesetic");
  }
  // A format without rows or columns places no label: its sheets would never end.
  if (!edicli_impression::format_etiquettes_complet()) {
    message("Format d'étiquette incomplet, configurez votre format d'étiquette !");
    return;
  }
  message("ON|Confirmez l'impression des clients sélectionnées sur les étiquettes ?", 4);
  if (g.msg_reponse != 6) return;
  set_mouse_pointer(ui::vbHourglass);
  message("Entrez le nb d'étiquettes déja utilisées sur la planche (0 si planche neuve ou étiquetteuse) ?|0", 129);
  const int utilisees = static_cast<int>(std::lround(txt::val(g.msg_texte)));
  const bool ok = edicli_impression::imprime_etiquettes(clients(), utilisees);
  set_mouse_pointer(ui::vbDefault);
  if (!ok) echec_impression_edicli();
}

void edicli::exporte_clients() {
  g.format_export_ref = "REF_EXP_LISCLI";
  g.titre_dialogue = "Export_clients.txt";
  ui::the<Form7>().show_modal();
  const std::string chemin = txt::trim(g.msg_texte);
  if (chemin.empty()) return;
  const edicli_export::Format format = edicli_export::format_choisi(g.format_export_ref);
  Module6::ouvre_zones_adresse();
  Module6::ouvre_fiches_adresse();
  edicli_export::Options o;
  o.nom_seul = Check2.value() == ui::vbChecked;
  o.complete = Check1.value() == ui::vbChecked;
  o.notes = Check3.value() == ui::vbChecked;
  const long zones = Module6::lit_zone(1).numero_liste;
  for (int i = 1; i <= zones && i <= List3.list_count(); ++i)
    if (List3.selected(i - 1)) o.zones.push_back(i);
  if (!edicli_export::ecrit_export(chemin, format, o, clients())) {
    message("Probleme de fichier !");
    return;
  }
  g.titre_dialogue = chemin;
  ui::the<editxt>().show_modal();
}

void edicli::genere_factures() { edicli_factures::genere_factures(); }

std::string edicli::sup_guill(std::string_view valeur) { return edicli_export::sup_guill(valeur); }
