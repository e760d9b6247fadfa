// The inventory screen in a test: the settings program's wiring over a fresh data folder, article
// cards indexed by reference, an inventory file written line by line, both journals, and the
// double confirmation answered "OUI" or refused.
#pragma once

#include <string>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "settings/commun/quarn100.h"
#include "settings/stock/form19.h"
#include "tests/settings/fixture.h"

class Inventaire : public Quarnet {
 protected:
  void SetUp() override {
    Quarnet::SetUp();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    m_switchi::ecrit_switch(72, 1);  // the backup before the validation counts as made
    g.rg_mode_inventaire.clear();
    g.rg_compteur_import = 0;
    g.compteur_travail = 0;
    g.rg_date_choisie = "15-05-2020";
    g.rg_fichier_inventaire = "w_150520.wiv";
    host->respond("doubleoui", [this](ui::Driver& d) {
      questions.push_back(g.msg_texte);
      g.msg_texte = confirme ? "OUI" : "";
      d.form().unload();
    }, -1);
  }
  void TearDown() override {
    if (ui::the<form19>().loaded()) {
      ui::the<form19>().action_en_cours = false;
      ui::the<form19>().unload();
    }
    quarn100::fichier_inventaire().close();
    CAISSE::ferme_multistock();
    Quarnet::TearDown();
  }

  // A card, indexed: its number.
  int32_t carte(const std::string& ref, const std::string& nom, const std::string& famille, float stock, double achat,
                double vente, const std::string& code = "", int32_t premiere_variante = 0) {
    const int32_t n = GES_ART::cree_article(ref);
    EXPECT_GT(n, 0);
    EXPECT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) {
      a.designation = nom;
      a.code_famille = famille;
      a.stock = stock;
      a.prix_achat = achat;
      a.prix_vente = vente;
      a.zone_infos = std::string(84, ' ') + txt::pad_right(code, 15) + (premiere_variante ? "2" : "0") + "1";
      a.premier_multistock = premiere_variante;
    }));
    return n;
  }
  enr_article lit_carte(int32_t n) { return enr_article::decode(gesart::fichier_articles().read(n + 1)); }

  // An inventory line of the file being written (ouvre_fichier first).
  static enr_article ligne(const std::string& ref, const std::string& nom, const std::string& famille, float quantite,
                           double achat, double vente = 0, const std::string& variante = "") {
    enr_article l;
    l.reference = ref;
    l.designation = nom;
    l.code_famille = famille;
    l.stock = quantite;
    l.prix_achat = achat;
    l.prix_vente = vente;
    l.date_sortie = variante;
    l.no_composition = variante.empty() ? 0 : -1;
    l.zone_infos = std::string(101, ' ');
    return l;
  }
  // The inventory file `nom` of the data folder holding `lignes`, left open as the openers leave it.
  void inventaire(const std::vector<enr_article>& lignes, const std::string& nom = "w_150520.wiv") {
    recfile::File& f = quarn100::fichier_inventaire();
    f.close();
    ASSERT_TRUE(f.open(donnees.file(nom), 256));
    enr_article tete;
    tete.reference = "#INIT#" + g.rg_date_choisie;
    tete.nb_fiches = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(tete.write(f, 1));
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(f, static_cast<long>(i) + 2));
    g.rg_fichier_inventaire = nom;
  }
  enr_article lit_ligne(long k) { return enr_article::decode(quarn100::fichier_inventaire().read(k + 1)); }

  void mouvement(const std::string& date, const std::string& ref, float quantite) {
    ASSERT_TRUE(CAISSE::ouvre_receptions());
    enr_mouvement_stock m;
    m.date_mouvement = date;
    m.reference_article = ref;
    m.quantite_mouvement = quantite;
    ASSERT_GT(CAISSE::fichier_receptions().append_counted(CAISSE::offset_nb_mouvements, m.encode()), 0);
  }
  void vente(const std::string& date, const std::string& ref, float quantite) {
    ASSERT_TRUE(CAISSE::ouvre_journal(false));
    recfile::File& j = CAISSE::fichier_journal();
    const long n = std::max<long>(0, CAISSE::nombre_lignes_journal());
    enr_journal_ventes l;
    l.date = date;
    l.reference = ref;
    l.quantite = quantite;
    l.type = "L";
    ASSERT_TRUE(l.write(j, n + 2));
    enr_journal_ventes tete = enr_journal_ventes::decode(j.read(1));
    tete.num_ticket = static_cast<int32_t>(n + 1);
    ASSERT_TRUE(tete.write(j, 1));
  }

  // Shows the screen; `pilote` acts on it, then "Fin" closes it unless it closed already.
  void ouvre(const std::function<void(form19&, ui::Driver&)>& pilote) {
    host->respond("form19", [&](ui::Driver& d) {
      pilote(ui::the<form19>(), d);
      if (ui::the<form19>().loaded()) d.click("bt_prog", 1);
    });
    ui::the<form19>().show_modal();
  }
  static std::string cellule(const ui::Grid& g, int r, int c) { return g.text_matrix(r, c); }

  // Answers the next export chooser with the folder `sorties`, noting the export's key and
  // proposed name, then closes the file viewer.
  void exporte(std::string& cle, std::string& nom) {
    host->respond("Form7", [this, &cle, &nom](ui::Driver& c) {
      cle = g.format_export_ref;
      nom = g.titre_dialogue;
      static_cast<ui::TextBox&>(c.control("Text1")).set_text(sorties.path());
      c.click("bt_prog", 1);
    });
    host->respond("editxt", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
  }

  std::vector<std::string> questions;
  bool confirme = true;
};
