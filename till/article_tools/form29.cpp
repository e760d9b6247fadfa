#include "till/article_tools/form29.h"

#include <cmath>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/revenddddd.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "till/article_tools/echange_articles.h"

namespace {

using boite_message::message;
using ui::Kind;

constexpr int parametre_echange_touches = 2304;
constexpr int largeur_utile_form29 = 280;  // kept free on the grid's right for its scroll bar
constexpr const char* erreur_export_form29 = "Erreur d'exportation, vérifiez le chemin !";

struct ColonneForm29 {
  const char* titre;
  int largeur;
  int alignement;  // 1 left, 4 centre, 7 right
};
// The standard edition: columns 1 to 8 of the article list.
constexpr ColonneForm29 kColonnesForm29[] = {
    {"Reference", 1000, 1}, {"Libellé", 2000, 1},  {"Code alpha", 1000, 1},   {"Fam", 400, 4},
    {"Categorie", 1000, 1}, {"Px Achat", 900, 7}, {"Px Vente TTC", 900, 7}, {"Fournisseur", 1200, 1},
};

const std::vector<ui::ControlDef>& table_form29() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 120, 9000, 375, "Intervention sur liste d'articles", {"Arial", 14, true}},
        {"g1", 0, Kind::grid, 240, 600, 14880, 8685, "", {"Arial", 9}},
        {"Frame2", 0, Kind::frame, 7770, 9495, 7350, 1440, "", {"Arial", 9.75, true}, "", {.visible = false}},
        {"Label2", 0, Kind::label, 7890, 9615, 5760, 1200,
         "Effectuez la sélection des fiches à exporter au format 'InterSites' et cliquez sur Export pour générer "
         "le fichier ",
         {"Arial", 9.75, true}, "", {.transparent = true, .word_wrap = true}},
    };
    bouton_prog::ajoute_place_bouton(v, 3, 240, 9720);
    bouton_prog::ajoute_place_bouton(v, 1, 1455, 9720);
    bouton_prog::ajoute_place_bouton(v, 15, 13860, 9660);
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

std::string montant_form29(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

int& form29::limite_liste() {
  static int n = 32764;
  return n;
}

form29::form29() : ui::Form("form29") {
  set_caption("Intervention sur liste d'articles");
  set_border_style(0);
  set_width(15360);
  set_height(11070);
  apply(table_form29());
  Label2.set_holder(&Frame2);
  bt_prog[15].set_holder(&Frame2);
  im_prog[15].set_holder(&Frame2);
  li_prog[15].set_holder(&Frame2);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

std::string form29::valeur_colonne(int code, const enr_article& a, const enr_article_ext&) {
  switch (code) {
    case 1: return txt::trim(a.reference);
    case 2: return txt::trim(a.designation);
    case 3: return txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha));
    case 4: return txt::pad_right(txt::left(a.code_famille, 2), 2);
    case 5: return txt::trim(lit_sous_champ(a.zone_infos, infos_article::categorie));
    case 6: return montant_form29(a.prix_achat);
    case 7: return montant_form29(a.prix_vente);
    case 8: return txt::trim(lit_sous_champ(a.zone_infos, infos_article::fournisseur));
    default: return "";
  }
}

void form29::load() {
  echange_ = echange_ || g.mode_appel == mode_echange;
  g.mode_appel = 0;
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  bouton_prog::affiche_bouton_prog(*this, "001:108:Fin");
  Frame2.set_visible(echange_);
  if (echange_) {
    Frame2.zorder(0);
    bouton_prog::affiche_bouton_prog(*this, "015:029:Export");
    bouton_prog::cache_bouton_prog(*this, "003");
  } else {
    bouton_prog::affiche_bouton_prog(*this, "003:029:Export");
  }
  codes_ = {1, 2, 3, 4, 5, 6, 7, 8};
  charge_liste();
}

// The live articles in file order, one row each, the article number in the last column.
void form29::charge_liste() {
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  tronquee_ = false;
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  const long nombre = std::min<long>(recfile::get_i32(articles.read(1), gesart::offset_nb_articles), articles.count() - 1);
  std::vector<long> liste;
  for (long k = 1; k <= nombre; ++k) {
    const enr_article a = enr_article::read(articles, k + 1);
    if (txt::starts_with(a.designation, "(NUL)")) continue;
    if (static_cast<int>(liste.size()) >= limite_liste()) {
      tronquee_ = true;
      break;
    }
    liste.push_back(k);
  }

  const int n = nb_colonnes();
  g1.clear();
  g1.set_cols(n + 2);
  g1.set_rows(std::max<int>(static_cast<int>(liste.size()) + 3, 51));
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  int somme = 0;
  for (int code : codes_) somme += kColonnesForm29[code - 1].largeur;
  const double echelle = static_cast<double>(g1.width() - largeur_utile_form29) / somme;
  int reste = g1.width() - largeur_utile_form29;
  for (int j = 0; j < n; ++j) {
    const ColonneForm29& c = kColonnesForm29[codes_[j] - 1];
    g1.set_text_matrix(0, j, c.titre);
    g1.set_col_alignment(j, c.alignement);
    if (codes_[j] != 2) {
      g1.set_col_width(j, static_cast<int>(std::lround(c.largeur * echelle)));
      reste -= g1.col_width(j);
    }
  }
  for (int j = 0; j < n; ++j)
    if (codes_[j] == 2) g1.set_col_width(j, reste);
  // The empty column and the article number stay out of sight.
  g1.set_col_width(n, 0);
  g1.set_col_width(n + 1, 0);

  lignes_ = static_cast<int>(liste.size());
  for (int i = 0; i < lignes_; ++i) {
    const long k = liste[static_cast<size_t>(i)];
    const enr_article a = enr_article::read(articles, k + 1);
    const enr_article_ext e = enr_article_ext::read(complements, k + 1);
    for (int j = 0; j < n; ++j) g1.set_text_matrix(i + 1, j, valeur_colonne(codes_[j], a, e));
    g1.set_text_matrix(i + 1, n + 1, std::to_string(k));
  }
  set_mouse_pointer(pointeur);
  if (tronquee_) message("Fichier trop important pour le tableau veuillez effectuer une sélection !");
}

void form29::unload_event(int&) {
  echange_ = false;
  tronquee_ = false;
}

void form29::bouton(int i) {
  if (i == 1) unload();
  else if (i == 3 || i == 15) exporte_liste();
}

void form29::exporte_liste() {
  if (echange_) {
    export_echange();
    return;
  }
  if (tronquee_) {
    message("ON|La liste affichée est tronquée, voulez vous exporter la liste complète des article ?", 4);
    if (g.msg_reponse == 6) {
      exporte_articles_complet();
      return;
    }
  }
  g.format_export_ref = "REF_EXP_ARTICLES";
  g.titre_dialogue = "Export_articles.txt";
  tableau_module::exporte_tableau(*this, nb_colonnes(), 0, "");
}

void form29::exporte_articles_complet() {
  g.format_export_ref = "REF_EXP_ARTICLES";
  g.titre_dialogue = "Export_articles.txt";
  ui::the<Form7>().show_modal();
  const std::string chemin = txt::trim(g.msg_texte);
  if (chemin.empty()) return;
  const std::string separateur = txt::mid(g.format_export_ref, 4, 1);
  const std::string guillemet = txt::trim(txt::mid(g.format_export_ref, 5, 1));
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);

  std::string texte;
  auto ecrit = [&](const std::vector<std::string>& valeurs) {
    std::string l;
    for (const std::string& v : valeurs) l += guillemet + v + guillemet + separateur;
    texte += cp1252::encode(l) + "\r\n";
  };
  if (txt::mid(g.format_export_ref, 6, 1) == "1") {
    std::vector<std::string> titres;
    for (int j = 0; j < nb_colonnes(); ++j) titres.push_back(txt::trim(g1.text_matrix(0, j)));
    ecrit(titres);
  }
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  const long nombre = std::min<long>(recfile::get_i32(articles.read(1), gesart::offset_nb_articles), articles.count() - 1);
  int lignes = 0;
  for (long k = 1; k <= nombre; ++k) {
    const enr_article a = enr_article::read(articles, k + 1);
    if (txt::starts_with(a.designation, "(NUL)")) continue;
    const enr_article_ext e = enr_article_ext::read(complements, k + 1);
    std::vector<std::string> valeurs;
    for (int code : codes_) {
      std::string v = valeur_colonne(code, a, e);
      valeurs.push_back(CAISSE::remplace_separateurs(v));
    }
    ecrit(valeurs);
    ++lignes;
  }
  const bool ok = sys::write_file_synced(chemin, texte);
  set_mouse_pointer(pointeur);
  message(ok ? std::to_string(lignes) + " fiches exportées !" : erreur_export_form29);
}

std::vector<std::string> form29::references() const {
  std::vector<std::string> r;
  for (int i = 1; i <= lignes_; ++i) r.push_back(g1.text_matrix(i, 0));
  return r;
}

void form29::export_echange() {
  message("Confirmez la génération du fichier 'InterSites' ?\r\n\r\n >  Bureau : Sur le bureau\r\n"
          " >  Clé USB : Sur une clé ou un disque externe.\r\n\r\n"
          "Le nom du fichier sera : Export_articles_echanges.dax#MKM#016:Bureau>0|058:Clé Usb>1|",
          -4);
  const std::string choix = txt::trim(g.msg_texte);
  std::string chemin;
  if (choix == "0") {
    chemin = revenddddd::dossier_special(revenddddd::dossier_bureau) + "/" + echange_articles::nom_fichier;
  } else if (choix == "1") {
    g.format_export_ref = "REF_EXP_ECHANG";
    g.titre_dialogue = echange_articles::nom_fichier;
    ui::the<Form7>().show_modal();
    chemin = txt::trim(g.msg_texte);
    if (chemin.empty()) return;
    const std::string fin = txt::lcase(txt::right(chemin, 4));
    if (fin == ".txt" || fin == ".xls") chemin = txt::left(chemin, txt::len(chemin) - 4);
    if (txt::lcase(txt::right(chemin, 4)) != ".dax") chemin += ".dax";
  } else {
    return;
  }

  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  int fiches = 0;
  bool ok = echange_articles::ecrit_articles(chemin, references(), fiches);
  if (ok && txt::val(CAIS_INI::lit_parametre(parametre_echange_touches)) != 0) {
    // The quick keys and categories go beside the article file, where the import looks for them.
    const int p = txt::instr_rev(chemin, "/");
    const std::string dossier = p > 0 ? txt::left(chemin, p) : "";
    ok = echange_articles::ecrit_touches(dossier + echange_articles::nom_touches) &&
         echange_articles::ecrit_categories(dossier + echange_articles::nom_categories);
  }
  set_mouse_pointer(pointeur);
  if (!ok) {
    message(erreur_export_form29);
    return;
  }
  message(std::to_string(fiches) + " fiches exportées, copiez le fichier\r\n\r\n'Export_articles_echange'\r\n\r\n"
                                   "sur une clé ou envoyez le par e-mail à votre correspondant !");
  unload();
}
