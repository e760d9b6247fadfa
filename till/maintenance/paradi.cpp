#include "till/maintenance/paradi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/maintenance/W_PARADI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/pointers.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurParadi = 10320, kHauteurParadi = 7860, kLargeurPurgesParadi = 15360;
constexpr int kGaucheParadi = 480, kHautListeParadi = 1020;
constexpr int kLargeurGrilleParadi = 8295, kHauteurGrilleParadi = 5100;
constexpr int kLargeurPurgeListeParadi = 12900;
constexpr int kGaucheFinParadi = 13650;
constexpr int kLignesMiniParadi = 100;
constexpr int kLargeurTexteParadi = 71;
constexpr int kLargeurLigneListeParadi = 50;
constexpr long kDelaiClicParadi = 500;
constexpr ui::Colour kJauneParadi = 0xC0FFFF, kBlancParadi = 0xFFFFFF;

const char* const kBoutonsParadi[] = {"000:124:Valider", "001:129:Annuler", "002:131:Créer", "003:147:Corriger",
                                      "004:133:Effacer"};

const std::vector<ControlDef>& table_paradi() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, kGaucheParadi, 540, kLargeurGrilleParadi, 375, "", {"Arial", 12, true}, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"g1", 0, Kind::grid, kGaucheParadi, kHautListeParadi, kLargeurGrilleParadi, kHauteurGrilleParadi, "",
         {"Arial", 10, true}},
        {"List1", 0, Kind::list_box, kGaucheParadi, kHautListeParadi, kLargeurGrilleParadi, kHauteurGrilleParadi,
         "", {"Courier New", 10, false}, "", {.visible = false}},
        {"List2", 0, Kind::list_box, kGaucheParadi, kHautListeParadi, kLargeurPurgeListeParadi,
         kHauteurGrilleParadi, "", {"Courier New", 9, false}, "", {.visible = false}},
        {"Label3", 0, Kind::label, kGaucheParadi, 6240, kLargeurGrilleParadi, 735, "", {"Arial", 9.75, true}, "",
         {.transparent = true, .word_wrap = true}},
        {"File1", 0, Kind::file_list, 0, 0, 1500, 600, "", {}, "", {.visible = false}},
    };
    for (int i = 0; i < 5; ++i) bouton_prog::ajoute_place_bouton(v, i, 8940, kHautListeParadi + 1200 * i);
    X_CAIS_22::ajoute_places_cadre(v);
    return v;
  }();
  return t;
}

struct ListeConnue {
  int32_t type;
  const char* nom;  // "" = the title received
  const char* colonne;
  bool titre_en_entete;
};

constexpr ListeConnue kListesParadi[] = {
    {20, "", "0010401A                xxxx  ", true},
    {21, "Détail ou marque", "0010401A                xxxx  ", true},
    {22, "Sexe", "0010401A                xxxx  ", true},
    {23, "Colori", "0010401A                xxxx  ", true},
    {24, "Taille", "0010401A                xxxx  ", true},
    {125, "Categorie Evenements", "0010150A                xxxx  Code", false},
    {126, "Type d'Evenements", "0010150A                xxxx  Code", false},
    {127, "Prestataire Evenements", "0010150A                xxxx  Code", false},
    {8412, "Texte Mouvements", "0010201A                xxxx  ", true},
};

const ListeConnue* liste_connue(int32_t type) {
  for (const ListeConnue& l : kListesParadi)
    if (l.type == type) return &l;
  return nullptr;
}

int debut_colonne(const std::string& d) { return static_cast<int>(txt::val(txt::left(d, 3))); }
int longueur_colonne(const std::string& d) { return static_cast<int>(txt::val(txt::mid(d, 4, 3))); }

std::string texte_entier(const enr_liste_parametres& e) { return txt::pad_right(txt::left(e.texte, 71), 71); }

std::string tranche(const enr_liste_parametres& e, int debut, int longueur) {
  return txt::mid(texte_entier(e), debut, longueur);
}

std::string date_du_jour(long jour) { return dates::format(dates::from_day_number(jour)); }

}  // namespace

paradi::paradi() : ui::Form("paradi") {
  set_caption("Listes");
  move(left(), top(), kLargeurParadi, kHauteurParadi);
  set_key_preview(true);
  apply(table_paradi());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { clique_grille(); };
  g1.on_dbl_click = [this] { double_clic_grille(); };
  // The keyboard moves the current row: the selected entry follows it.
  g1.on_key_up = [this](int&, int) {
    if (!g1.visible() || g1.row() < 1) return;
    entree_ = entree_de_ligne(g1.row());
  };
  List1.on_dbl_click = [this] { double_clic_liste(); };
  List2.on_dbl_click = [this] { double_clic_purge(); };
}

void paradi::load() {
  dernier_clic_ = -1000000;
  ligne_signalee_ = -1;
  attente_ = Attente::aucune;
  // A one-time mode, whichever way the window closes: the next opening is the list editor.
  purges_ = g.mode_appel == mode_purges;
  if (purges_) {
    g.mode_appel = 0;
    charge_purges();
    return;
  }
  charge();
}

// ---- The list editor --------------------------------------------------------------------------

void paradi::charge() {
  move(left(), top(), kLargeurParadi, kHauteurParadi);
  etape([&] {
    FORM31::centre_fenetre(*this);
    X_CAIS_22::place_cadre_habillage(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] { W_PARADI::ouvre_listes_parametres(); });
  etape([&] {
    for (const char* b : kBoutonsParadi) bouton_prog::affiche_bouton_prog(*this, b);
  });
  List1.clear();
  List2.set_visible(false);
  entree_ = 0;
  colonnes_.clear();
  longueurs_.clear();
  nom_liste_ = g.titre_dialogue;
  if (const ListeConnue* l = liste_connue(g.type_liste)) {
    if (*l->nom) nom_liste_ = l->nom;
    if (g.type_liste >= 125 && g.type_liste <= 127) g.titre_dialogue = nom_liste_;
    colonnes_.push_back(std::string(l->colonne) + (l->titre_en_entete ? g.titre_dialogue : ""));
  }
  Label1.set_caption(g.titre_dialogue);
  Label3.set_caption(g.aide_liste);
  if (colonnes_.empty()) {
    g1.set_visible(false);
    List1.set_visible(true);
    remplit_liste();
    if (List1.list_count() > 0) List1.set_list_index(0);
  } else {
    etape([&] { remplit_grille(); });
    List1.set_visible(false);
    g1.set_visible(true);
  }
  ui::do_events();
}

void paradi::remplit_grille() {
  const std::vector<W_PARADI::Entree> entrees = W_PARADI::entrees_liste(g.type_liste);
  const int n = static_cast<int>(colonnes_.size());
  g1.clear();
  g1.set_fixed_cols(0);
  g1.set_cols(n + 1);
  // Every entry of the list has its row, however many were created.
  g1.set_rows(std::max(kLignesMiniParadi, static_cast<int>(entrees.size())) + 1);
  g1.set_fixed_rows(1);
  for (int r = 1; r < g1.rows(); ++r)
    for (int c = 0; c < g1.cols(); ++c) g1.set_cell_back_colour(r, c, -1);
  int somme = 0, reste = -1;
  for (int i = 0; i < n; ++i) {
    const std::string& d = colonnes_[static_cast<size_t>(i)];
    longueurs_.push_back(longueur_colonne(d));
    g1.set_text_matrix(0, i, txt::trim(txt::mid(d, 31)));
    g1.set_cell_alignment(0, i, ui::flexAlignCenterCenter);
    g1.set_cell_font(0, i, ui::Font{"Arial", 11, true});
    g1.set_col_alignment(i, static_cast<int>(txt::val(txt::mid(d, 7, 1))));
    const int largeur = static_cast<int>(txt::val(txt::mid(d, 25, 5)));
    if (largeur == 0) {
      reste = i;
    } else {
      g1.set_col_width(i, largeur);
      somme += largeur;
    }
  }
  if (reste >= 0) g1.set_col_width(reste, kLargeurGrilleParadi - somme - 300);
  g1.set_col_width(n, 0);  // the entry number, read by the handlers only

  const std::string& cle = g.cle_recherche_liste;
  const int debut = static_cast<int>(txt::val(txt::left(cle, 3)));
  const int longueur = static_cast<int>(txt::val(txt::mid(cle, 5, 3)));
  const std::string voulu = txt::mid(cle, 9);
  int trouvee = 0;
  int r = 0;
  for (const W_PARADI::Entree& e : entrees) {
    ++r;
    if (debut > 0 && longueur > 0 && tranche(e.enr, debut, longueur) == voulu) {
      trouvee = r;
      entree_ = e.numero;
    }
    for (int i = 0; i < n; ++i) {
      const std::string& d = colonnes_[static_cast<size_t>(i)];
      g1.set_text_matrix(r, i, txt::trim(tranche(e.enr, debut_colonne(d), longueur_colonne(d))));
    }
    g1.set_text_matrix(r, n, std::to_string(e.numero));
  }
  g1.set_row(1);
  g1.set_col(0);
  g1.set_top_row(1);
  if (trouvee > 0) {
    g1.set_row(trouvee);
    signal_ligne();
  }
}

void paradi::signal_ligne() {
  const int ligne = g1.row(), colonne = g1.col();
  if (ligne_signalee_ >= 1 && ligne_signalee_ < g1.rows())
    for (int c = 0; c < g1.cols(); ++c) g1.set_cell_back_colour(ligne_signalee_, c, kBlancParadi);
  if (ligne < 1 || ligne >= g1.rows()) return;
  for (int c = 0; c < g1.cols(); ++c) g1.set_cell_back_colour(ligne, c, kJauneParadi);
  ligne_signalee_ = ligne;
  g1.set_col(colonne);
}

long paradi::entree_de_ligne(int row) const {
  if (row < 1 || row >= g1.rows() || g1.cols() < 1) return 0;
  return static_cast<long>(txt::val(g1.text_matrix(row, g1.cols() - 1)));
}

void paradi::remplit_liste() {
  List1.clear();
  for (const W_PARADI::Entree& e : W_PARADI::entrees_liste(g.type_liste))
    List1.add_item(txt::left(texte_entier(e.enr), kLargeurLigneListeParadi) + " " + std::to_string(e.numero));
}

void paradi::bouton(int i) {
  if (purges_) {
    if (i == 0) ferme("");
    return;
  }
  switch (i) {
    case 0: valide(); break;
    case 1: ferme(""); break;
    case 2: cree_entree(); break;
    case 3: demande_attente(Attente::correction); break;
    case 4: demande_attente(Attente::effacement); break;
    default: break;
  }
}

void paradi::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn) {
    key_ascii = 0;
    if (purges_) ferme("");
    else valide();
  } else if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    ferme("");
  }
}

void paradi::demande_attente(Attente a) { pose_attente(attente_ == a ? Attente::aucune : a); }

void paradi::pose_attente(Attente a) {
  attente_ = a;
  switch (a) {
    case Attente::correction:
      ui::set_screen_pointer(ui::vbSizePointer);
      Label3.set_caption(
          "Cliquez deux fois sur la ligne à corriger ou sur le bouton Corriger pour annuler la demande");
      break;
    case Attente::effacement:
      ui::set_screen_pointer(ui::vbArrowQuestion);
      Label3.set_caption("Cliquez deux fois sur la ligne à Annuler ou sur le bouton Effacer pour annuler la demande");
      break;
    case Attente::aucune:
      ui::set_screen_pointer(ui::vbDefault);
      Label3.set_caption("");
      break;
  }
}

void paradi::clique_grille() {
  const long long maintenant = ui::host().now_ms();
  if (maintenant - dernier_clic_ <= kDelaiClicParadi) {
    ui::set_screen_pointer(ui::vbHourglass);
    CAISSE::attend_deux_secondes();
    pose_attente(Attente::aucune);
    return;
  }
  dernier_clic_ = maintenant;
  entree_ = entree_de_ligne(g1.row());
  if (entree_ == 0) return;
  Label3.set_caption("");
  signal_ligne();
  if (attente_ == Attente::correction) {
    pose_attente(Attente::aucune);
    corrige_entree();
    charge();
  } else if (attente_ == Attente::effacement) {
    message("Confirmez l'effacement de la ligne ?", 4);
    if (g.msg_reponse != 6) return;
    W_PARADI::efface_entree(entree_, true);
    pose_attente(Attente::aucune);
    charge();
  }
}

void paradi::corrige_entree() {
  if (entree_ < 1 || colonnes_.empty()) return;
  enr_liste_parametres e = W_PARADI::lit_entree(entree_);
  g1.set_col(0);
  Label3.set_caption(g.titre_dialogue);
  const int debut = debut_colonne(colonnes_[0]), longueur = longueur_colonne(colonnes_[0]);
  const std::string actuel = txt::trim(tranche(e, debut, longueur));
  message("Créez ou modifiez le Code pour : " + nom_liste_ + " ?|" + actuel, 129);
  const std::string reponse = g.msg_reponse == 6 ? g.msg_texte : std::string();
  if (!txt::trim(reponse).empty()) {
    const std::string texte = texte_entier(e);
    e.texte = txt::left(texte, debut - 1) + txt::pad_right(txt::left(reponse, longueur), longueur) +
              txt::mid(texte, debut + longueur);
    g1.set_text(reponse);
  }
  W_PARADI::ecrit_entree(entree_, e);
}

void paradi::cree_entree() {
  if (purges_) return;
  const long k = W_PARADI::ajoute_entree(g.type_liste, "");
  if (k < 0) {
    message("La nouvelle ligne n'a pas pu être ajoutée : le fichier des listes est occupé ou ne peut pas être "
            "écrit.");
    return;
  }
  entree_ = k;
  if (colonnes_.empty()) {
    message("Entrez la donnée à ajouter à la liste ?", 129);
    if (g.msg_reponse == 6 && !g.msg_texte.empty()) {
      enr_liste_parametres e = W_PARADI::lit_entree(k);
      e.texte = txt::left(g.msg_texte, kLargeurTexteParadi);
      W_PARADI::ecrit_entree(k, e);
    }
    charge();
    return;
  }
  etape([&] { g1.set_focus(); });
  g1.set_col(0);
  for (int r = 1; r < g1.rows(); ++r)
    if (txt::trim(g1.text_matrix(r, 0)).empty()) {
      if (r > 11) g1.set_top_row(r - 11);
      break;
    }
  corrige_entree();
  charge();
}

void paradi::valide() {
  if (colonnes_.empty()) {
    const int i = List1.list_index();
    if (i < 0 || List1.list_count() == 0) return ferme("");
    const long k = static_cast<long>(txt::val(txt::mid(List1.list(i), kLargeurLigneListeParadi + 2)));
    return ferme(txt::trim(W_PARADI::lit_entree(k).texte));
  }
  ferme(entree_ > 0 ? txt::trim(W_PARADI::lit_entree(entree_).texte) : std::string());
}

void paradi::double_clic_grille() {
  entree_ = entree_de_ligne(g1.row());
  if (entree_ == 0) return;
  ferme(texte_entier(W_PARADI::lit_entree(entree_)));
}

void paradi::double_clic_liste() {
  const int i = List1.list_index();
  if (i < 0) return;
  const std::string ligne = List1.list(i);
  if (attente_ == Attente::effacement) {
    W_PARADI::efface_entree(static_cast<long>(txt::val(txt::mid(ligne, kLargeurLigneListeParadi + 2))), false);
    remplit_liste();
    pose_attente(Attente::aucune);
    return;
  }
  ferme(txt::trim(txt::left(ligne, kLargeurLigneListeParadi)));
}

void paradi::ferme(const std::string& resultat) {
  pose_attente(Attente::aucune);
  ligne_signalee_ = -1;
  W_PARADI::fichier_listes_parametres().close();
  g.texte_travail = resultat;
  unload();
}

// ---- The purge copies -------------------------------------------------------------------------

std::string paradi::ligne_purge(const std::string& chemin, long jour) {
  long c = 0;
  enr_journal_ventes premiere, derniere;
  premiere.date.clear();
  derniere.date.clear();
  recfile::File f;
  if (f.open(chemin, enr_journal_ventes::size) && f.count() >= 1) {
    c = std::max<long>(0, enr_journal_ventes::read(f, 1).num_ticket);
    if (c >= 1 && f.count() >= 2) premiere = enr_journal_ventes::read(f, 2);
    if (c >= 1 && f.count() >= c + 1) derniere = enr_journal_ventes::read(f, c + 1);
  }
  auto ticket = [](const enr_journal_ventes& l) {
    return "Ticket N° " + txt::zeros(l.num_ticket, 5) + " du " + txt::trim(txt::left(l.date, 10));
  };
  return "Purge aprés tests le " + date_du_jour(jour) + " - du " + ticket(premiere) + " au " + ticket(derniere) +
         " = " + std::to_string(c) + " lignes";
}

void paradi::charge_purges() {
  move(left(), top(), kLargeurPurgesParadi, height());
  List2.move(g1.left(), g1.top(), kLargeurPurgeListeParadi, g1.height());
  for (ui::Label* l : {&Label1, &Label3}) l->move(List2.left(), l->top(), List2.width(), l->height());
  Label1.set_caption("Liste des purges effectuées avant démarrage");
  Label3.set_caption("Cliquez deux fois sur une ligne pour exporter les écritures");
  bt_prog[0].move(kGaucheFinParadi, bt_prog[0].top());
  g1.set_visible(false);
  List1.set_visible(false);
  List2.set_visible(true);
  etape([&] {
    FORM31::centre_fenetre(*this);
    X_CAIS_22::place_cadre_habillage(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] { W_PARADI::ouvre_listes_parametres(); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:129:Fin"); });
  List2.clear();
  copies_.clear();
  File1.set_pattern("w_a*.wza");
  File1.set_path(g.chemin_donnees);
  File1.refresh();
  for (int i = 0; i < File1.list_count(); ++i) {
    const std::string nom = File1.list(i);
    const std::string chemin = recfile::join(File1.path(), nom);
    List2.add_item(ligne_purge(chemin, static_cast<long>(txt::val(txt::mid(nom, 4, 5)))));
    copies_.push_back(chemin);
  }
  ui::do_events();
}

void paradi::double_clic_purge() {
  const int i = List2.list_index();
  if (i < 0 || i >= static_cast<int>(copies_.size())) return;
  const std::string date = txt::mid(List2.list(i), 22, 10);
  message("ON|Confirmez l'exportation des ecritures avant la purge du " + date + " ?", 4);
  if (g.msg_reponse != 6) return;
  if (!exporte_historique) {
    message("L'exportation des écritures n'est pas disponible sur ce poste.");
    return;
  }
  g.format_export_ref = "REF_EXP_PURGE";
  g.titre_dialogue = "Ecriture_purge_" + date + ".txt";
  // The export reads the copy on the journal channel; the sales journal is given back after it.
  recfile::File& canal_8 = CAISSE::fichier_journal();
  const bool journal_ouvert = canal_8.is_open();
  canal_8.close();
  if (canal_8.open(copies_[static_cast<size_t>(i)], enr_journal_ventes::size)) {
    exporte_historique("HISTOH");
  } else {
    message("La copie " + copies_[static_cast<size_t>(i)] + " ne peut pas être lue : " + canal_8.error());
  }
  canal_8.close();
  if (journal_ouvert && !CAISSE::ouvre_journal())
    message("Le journal des ventes ne peut pas être rouvert : " + CAISSE::erreur_journal());
}
