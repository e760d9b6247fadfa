// The article card with its stock neighbours answered: the message box from a list of answers,
// the location chooser, the exit dialog and the tariff line editor replaced by stubs.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/framework/form97.h"
#include "tests/article_file/fixture.h"

class FicheStock : public FicheArticle {
 protected:
  // Answers of the message box in order: "" presses Enter (yes, or the shown value), "<non>"
  // presses Esc, any other text is typed in the field then Enter. When empty: Enter.
  std::deque<std::string> reponses;
  std::string reponse_multiss;                // what the location chooser answers
  std::string reponse_sortis = std::string(20, ' ');
  std::vector<std::string> demandes_multiss;  // its requests
  std::function<void()> editeur_tarif;        // run as the tariff line editor
  std::vector<int32_t> lignes_tarspe;

  void SetUp() override {
    FicheArticle::SetUp();
    g.num_poste = 2;
    g.utilisateur_courant = 3;
    g.date_du_jour_2 = "05-03-2024";
    CAISSE::ferme_receptions();
    CAISSE::ferme_multistock();
    modiutarffi::fichier_tarifs_articles().close();
    repond_message = [this](ui::Driver& d) {
      if (reponses.empty()) return false;
      const std::string r = reponses.front();
      reponses.pop_front();
      if (r == "<non>") {
        d.key(ui::vbKeyEscape);
        return true;
      }
      if (!r.empty()) d.control("Text2").set_text(r);
      return false;
    };
    CAISSE::enregistre_ecran("multiss", [this] {
      demandes_multiss.push_back(g.choix_stock);
      g.choix_stock = reponse_multiss;
    });
    CAISSE::enregistre_ecran("sortis", [this] { g.texte_travail = reponse_sortis; });
    CAISSE::enregistre_ecran("tarspe", [this] {
      lignes_tarspe.push_back(g.index_tarif);
      if (editeur_tarif) editeur_tarif();
    });
  }
  void TearDown() override {
    for (const char* n : {"multiss", "sortis", "tarspe"}) CAISSE::enregistre_ecran(n, nullptr);
    CAISSE::ferme_receptions();
    CAISSE::ferme_multistock();
    modiutarffi::fichier_tarifs_articles().close();
    FicheArticle::TearDown();
  }

  // An answer of the location chooser: code, then sale price, quantity and purchase price.
  static std::string reponse_detail(const std::string& code, const std::string& pv, const std::string& qte,
                                    const std::string& pa) {
    auto zone = [](const std::string& v) { return txt::pad_right(v + "|", 10); };
    return txt::pad_right(code, 6) + "   " + zone(pv) + zone(qte) + zone(pa) + std::string(17, ' ');
  }
  static std::string reponse_sortie(const std::string& motif, const std::string& qte) {
    return txt::pad_right(motif, 10) + qte;
  }

  void change_article(int n, const std::function<void(enr_article&)>& change) {
    enr_article a = article(n);
    change(a);
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }

  // The 64-byte files of the data folder, record by record.
  std::string octets_fichier(const char* nom, long rang) const {
    recfile::File f(fichier_donnees(nom), 64);
    return f.read(rang);
  }
  long rangs_fichier(const char* nom) const {
    recfile::File f(fichier_donnees(nom), 64);
    return f.count();
  }
  // Writes record `rang` of a 64-byte file.
  void ecrit_rang(const char* nom, long rang, const std::string& octets) {
    recfile::File f(fichier_donnees(nom), 64);
    ASSERT_TRUE(f.write(rang, octets));
  }
  void ecrit_compte(const char* nom, int32_t compte) {
    std::string h(64, ' ');
    recfile::put_i32(h, 48, compte);
    ecrit_rang(nom, 1, h);
  }
  static int32_t compte(const std::string& rang) { return recfile::get_i32(rang, 48); }
};
