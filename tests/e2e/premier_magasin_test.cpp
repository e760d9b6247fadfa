// A new shop's first day, as its owner lives it, in real windows under a window manager: the
// first-run assistant answered by clicks and typing, an article created on its card with a stock
// receipt and a quantity price, then the article sold by its code in cash and in two payment
// modes. Each control is found in the program's plan of its windows and clicked through the X
// server; what the screen shows is read from the server's frame buffer.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <optional>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/CAIS_INI.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using e2e::ElementPlan;
using e2e::Zone;
using testsupport::read_all;

constexpr const char* code_sardines = "3760001234565";

class PremierMagasin : public ::testing::Test {
 protected:
  testsupport::TempDir base;
  const std::string prog = base.path() + "programme/";
  const std::string donnees = base.path() + "donnees/";
  const std::string erreurs = base.file("stderr.txt");
  const std::string plan = base.file("plan.txt");
  e2e::EcranX x;
  pid_t pid = -1;

  void TearDown() override {
    e2e::arrete(pid);
    x.arrete();
  }

  std::vector<ElementPlan> vue() const { return e2e::lit_plan(plan); }
  // Where the plan shows this screen's control (by name), or nothing.
  std::optional<ElementPlan> element(const std::string& ecran, const std::string& nom) const {
    for (const ElementPlan& e : vue())
      if (e.genre == "controle" && e.ecran == ecran && e.nom == nom) return e;
    return std::nullopt;
  }
  std::string texte(const std::string& ecran, const std::string& nom) const {
    const auto e = element(ecran, nom);
    return e ? txt::trim(e->texte) : "(absent)";
  }
  std::vector<std::string> fenetres() const { return e2e::fenetres(plan); }
  std::string contexte() const {
    std::string f = "fenêtres :";
    for (const std::string& e : fenetres()) f += " " + e;
    return f + "\n" + read_all(plan).substr(0, 3000) + "\n" + read_all(erreurs);
  }

  // Waits for the first element of the plan that `choisit` takes and clicks its centre (twice for
  // a double click).
  void clique_premier(const std::function<bool(const ElementPlan&)>& choisit, const std::string& quoi, int fois = 1) {
    std::optional<ElementPlan> e;
    ASSERT_TRUE(e2e::attend_que([&] {
      for (const ElementPlan& c : vue())
        if (choisit(c)) return (e = c).has_value();
      return false;
    })) << quoi << "\n" << contexte();
    pause();
    // Where the still screens show it now, under the pointer its own window: a window just
    // closed over it may still stand on the X screen a moment, and would take the click.
    for (const ElementPlan& c : vue())
      if (choisit(c)) {
        e = c;
        break;
      }
    std::string titre;
    for (const ElementPlan& f : vue())
      if (f.genre == "fenetre" && f.ecran == e->ecran) titre = f.nom;
    const int cx = e->zone.centre_x(), cy = e->zone.centre_y();
    std::string sous;
    if (!titre.empty()) {
      EXPECT_TRUE(e2e::attend_que([&] { return (sous = e2e::fenetre_sous(x, cx, cy)).rfind(titre, 0) == 0; },
                                  std::chrono::seconds(10)))
          << quoi << " : sous le pointeur « " << sous << " » au lieu de « " << titre << " »\n"
          << x.fenetres_visibles();
    }
    ASSERT_TRUE(x.clique(cx, cy, fois));
  }
  // A person's pace between two acts: the screens drawn after what was done last.
  void pause() const {
    e2e::attend_stable([&] { return e2e::plan_fixe(plan); }, std::chrono::milliseconds(150), std::chrono::seconds(3));
  }
  // The screen's control by its name.
  void clique(const std::string& ecran, const std::string& nom) {
    clique_premier([&](const ElementPlan& c) { return c.genre == "controle" && c.ecran == ecran && c.nom == nom; },
                   ecran + " " + nom);
  }
  // The control of the screen that shows exactly this caption (a button's label).
  void clique_libelle(const std::string& ecran, const std::string& libelle) {
    clique_premier(
        [&](const ElementPlan& c) { return c.genre == "controle" && c.ecran == ecran && txt::trim(c.texte) == libelle; },
        ecran + " \"" + libelle + "\"");
  }
  // Answers the message box that asks `question` (a part of it): typed text first when given.
  void repond(const std::string& question, const std::string& bouton, const std::string& saisie = "") {
    ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find(question) != std::string::npos; }))
        << question << "\n" << contexte();
    if (!saisie.empty()) {
      ASSERT_TRUE(x.touche("ctrl+a"));
      ASSERT_TRUE(x.tape(saisie));
      ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "Text2") == saisie; })) << contexte();
    }
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", bouton));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("form97", "text1").find(question) == std::string::npos; }))
        << question << "\n" << contexte();
  }
  void attend_ecran(const std::string& ecran) {
    ASSERT_TRUE(e2e::attend_que([&] {
      const auto f = fenetres();
      return std::find(f.begin(), f.end(), ecran) != f.end();
    })) << ecran << "\n" << contexte();
  }
  void attend_fermeture(const std::string& ecran) {
    ASSERT_TRUE(e2e::attend_que([&] {
      const auto f = fenetres();
      return std::find(f.begin(), f.end(), ecran) == f.end();
    })) << ecran << "\n" << contexte();
  }
  void attend_texte(const std::string& ecran, const std::string& nom, const std::string& attendu) {
    EXPECT_TRUE(e2e::attend_que([&] { return texte(ecran, nom) == attendu; }, std::chrono::seconds(8)))
        << ecran << " " << nom << " : " << texte(ecran, nom) << " au lieu de " << attendu;
  }
  // The amount display's pixels: lit green segments on its black face.
  struct Afficheur {
    size_t verts = 0, noirs = 0, total = 0;
  };
  Afficheur afficheur() const {
    Afficheur a;
    const auto e = element("formcais1", "affiledd");
    if (!e) return a;
    for (uint32_t p : x.pixels(e->zone)) {
      const int r = p >> 16 & 255, v = p >> 8 & 255, b = p & 255;
      a.verts += v > 170 && r < 180 && b < 180 && v > r + 40;
      a.noirs += r < 50 && v < 50 && b < 50;
      ++a.total;
    }
    return a;
  }
  // The sales screen has the keyboard (the window manager may take a moment under load).
  void active_vente() {
    pause();
    ASSERT_TRUE(x.donne_clavier("Brelun Caisse")) << contexte();
  }
  // A key of the sales screen, once it has the keyboard.
  void touche_vente(const std::string& touche) {
    ASSERT_NO_FATAL_FAILURE(active_vente());
    ASSERT_TRUE(x.touche(touche));
  }
  // Types the article's code on the sales screen and waits for the ticket's sub-total.
  void vend_sardines(const std::string& sous_total) {
    ASSERT_NO_FATAL_FAILURE(active_vente());
    ASSERT_TRUE(x.tape(code_sardines));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == sous_total; })) << contexte();
  }
  // The journal's lines, once it holds `n` of them.
  std::vector<enr_journal_ventes> journal(long n) const {
    std::vector<enr_journal_ventes> out;
    e2e::attend_que([&] {
      recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
      return j.is_open() && j.count() >= n + 1;
    });
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    for (long r = 2; j.is_open() && r <= j.count(); ++r) out.push_back(enr_journal_ventes::decode(j.read(r)));
    return out;
  }
};

TEST_F(PremierMagasin, ANewShopIsSetUpStocksAnArticleAndSellsItInRealWindows) {
  if (!x.ouvre(base.path() + "ecran"))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  fs::create_directories(prog);
  pid = e2e::lance(prog,
                   {{"DISPLAY", x.nom()}, {"QT_QPA_PLATFORM", "xcb"}, {"CAISSE_DONNEES_DEFAUT", donnees},
                    {"CAISSE_PLAN_FENETRES", plan}},
                   erreurs);

  // The first-run assistant: the retail style, its colours, French VAT (20 % where the style sets no rate), the shop's header.
  ASSERT_NO_FATAL_FAILURE(clique_libelle("bienvenu010", "Suite"));
  // The installation's own technical password: left empty, one is drawn and shown once.
  ASSERT_NO_FATAL_FAILURE(repond("Choisissez le mot de passe technique de cette installation", "Valider"));
  ASSERT_NO_FATAL_FAILURE(repond("Le mot de passe technique de cette installation est : ", "Valider"));
  ASSERT_NO_FATAL_FAILURE(clique_premier(
      [](const ElementPlan& e) {
        return e.genre == "cellule" && e.ecran == "init_00" && txt::trim(e.texte) == "Commerce de détail";
      },
      "init_00 Commerce de détail"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("init_00", "Valider"));
  ASSERT_NO_FATAL_FAILURE(repond("Commerce de détail", "Valider"));
  ASSERT_NO_FATAL_FAILURE(clique("init_1001", "Image2"));
  ASSERT_NO_FATAL_FAILURE(repond("Vérifiez bien les taux de tva", "Valider"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form16", "Taxes Françaises par défaut (20 %, 5,5 % ou 10 %)"));
  ASSERT_NO_FATAL_FAILURE(repond("caisse Française", "Oui"));
  ASSERT_NO_FATAL_FAILURE(repond("taux de TVA le plus utilisé", "Valider", "20.00"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form16", "Suite"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("esthetic", "Suite"));
  // A click in a box that holds a sample text selects it: the typed name replaces it.
  for (const auto& [boite, saisie] : {std::pair{"Text1(0)", "Epicerie du Port"}, {"Text1(1)", "3 quai Nord"}, {"Text1(2)", "29200 Brest"}}) {
    ASSERT_NO_FATAL_FAILURE(clique("bienvenue16", boite));
    ASSERT_TRUE(x.tape(saisie));
    attend_texte("bienvenue16", boite, saisie);
  }
  ASSERT_NO_FATAL_FAILURE(clique_libelle("bienvenue16", "Suite"));
  ASSERT_NO_FATAL_FAILURE(repond("parametrer votre imprimante maintenant", "Non"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("aide_inst", "Suite"));
  ASSERT_NO_FATAL_FAILURE(repond("Votre logiciel est désormais configuré", "Valider"));

  // The sales screen stands alone, whole on the screen, its display lit on its black face.
  ASSERT_NO_FATAL_FAILURE(attend_ecran("formcais1"));
  EXPECT_TRUE(e2e::attend_que([&] { return fenetres() == std::vector<std::string>{"formcais1"}; })) << contexte();
  // Under load the X server maps the window and the display paints its figures a little later.
  std::string vues;
  e2e::attend_que([&] {
    vues = x.fenetres_visibles();
    return vues.rfind("Brelun Caisse", 0) == 0 && std::count(vues.begin(), vues.end(), '\n') == 1 &&
           afficheur().verts > 100u;
  });
  EXPECT_EQ(vues.rfind("Brelun Caisse", 0), 0u) << vues;
  EXPECT_EQ(std::count(vues.begin(), vues.end(), '\n'), 1) << vues;
  for (const ElementPlan& e : vue()) {
    if (e.genre != "fenetre") continue;
    EXPECT_TRUE(e.zone.x >= 0 && e.zone.y >= 0 && e.zone.x + e.zone.l <= e2e::EcranX::largeur &&
                e.zone.y + e.zone.h <= e2e::EcranX::hauteur)
        << e.ecran;
  }
  {
    const Afficheur a = afficheur();
    EXPECT_GT(a.noirs, a.total / 2) << "afficheur au repos";
    EXPECT_GT(a.verts, 100u) << "afficheur au repos";
  }

  // The article card from the tools menu: a new card by its barcode, its name, price and family.
  ASSERT_NO_FATAL_FAILURE(touche_vente("F9"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("formcais1", "Outils"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Créer Articles"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form5", "Créer"));
  ASSERT_NO_FATAL_FAILURE(repond("Entrez la référence numérique", "Valider", code_sardines));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("ch_arti", "Valider"));
  attend_texte("Form5", "Text1(0)", code_sardines);
  ASSERT_NO_FATAL_FAILURE(clique("Form5", "Text1(1)"));
  ASSERT_TRUE(x.tape("Sardines du port"));
  ASSERT_NO_FATAL_FAILURE(clique("Form5", "Text1(3)"));
  ASSERT_TRUE(x.touche("ctrl+a"));
  ASSERT_TRUE(x.tape("2.50"));
  ASSERT_TRUE(x.touche("Tab"));
  {
    const auto famille = element("Form5", "Combo1");
    ASSERT_TRUE(famille) << contexte();
    // Its arrow clicked once the pointer's passing has been drawn: the list it opens shows over
    // or around it.
    const int fx = famille->zone.x + famille->zone.l - 8, fy = famille->zone.centre_y();
    const Zone autour{famille->zone.x, famille->zone.y - 80, famille->zone.l, famille->zone.h + 160};
    const auto image_autour = [&] {
      const std::vector<uint32_t> p = x.pixels(autour);
      return std::string(reinterpret_cast<const char*>(p.data()), p.size() * sizeof(uint32_t));
    };
    ASSERT_TRUE(x.xdotool("mousemove " + std::to_string(fx) + " " + std::to_string(fy)));
    e2e::attend_stable(image_autour);
    const std::string avant_liste = image_autour();
    ASSERT_TRUE(x.clique(fx, fy));
    EXPECT_TRUE(e2e::attend_que([&] { return image_autour() != avant_liste; }))
        << "la liste des familles ne s'ouvre pas";
    e2e::attend_stable(image_autour);
    ASSERT_TRUE(x.touche("Return"));  // the first family, A
  }
  attend_texte("Form5", "Combo1", "A : Alimentation");
  attend_texte("Form5", "Text1(16)", "5.500");  // the grocery style's food rate, kept by the VAT preset

  // Its stock page: a receipt of 12 through the entry button.
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form5", "Stocks"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form5", "Recept"));
  ASSERT_NO_FATAL_FAILURE(repond("Entrez la quantité à mouvementer", "Valider", "12"));
  attend_texte("Form5", "Text1(5)", "12.00");

  // Its tariff page: a double click on a cell of the quantity grid makes a price from 6 to 99.
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form5", "Tarifs"));
  ASSERT_NO_FATAL_FAILURE(clique_premier(
      [](const ElementPlan& e) {
        return e.genre == "cellule" && e.ecran == "Form5" && e.nom == "g0" && e.ligne == 1 && e.colonne == 1;
      },
      "Form5 g0 (1, 1)", 2));
  ASSERT_NO_FATAL_FAILURE(repond("créer un nouveau tarif par quantité", "Oui"));
  ASSERT_NO_FATAL_FAILURE(repond("quantité minimum", "Valider", "6"));
  ASSERT_NO_FATAL_FAILURE(repond("quantité maximum", "Valider", "99"));
  ASSERT_NO_FATAL_FAILURE(repond("tarif pour ces quantités", "Valider", "2.20"));
  EXPECT_TRUE(e2e::attend_que([&] {
    std::string ligne;
    for (const ElementPlan& e : vue())
      if (e.genre == "cellule" && e.ecran == "Form5" && e.nom == "g0" && e.ligne == 1) ligne += txt::trim(e.texte) + "|";
    return ligne == "6|99|2.20|";
  })) << contexte();
  ASSERT_NO_FATAL_FAILURE(clique_libelle("Form5", "Fin"));
  ASSERT_NO_FATAL_FAILURE(attend_fermeture("Form5"));
  // The menu takes the input back once the card is gone from the X screen (see clique_premier).
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Retour"));
  ASSERT_TRUE(e2e::attend_que([&] { return fenetres() == std::vector<std::string>{"formcais1"}; })) << contexte();

  // Sold by its code: the display shows the amount in lit segments; paid in cash with 10.00.
  ASSERT_NO_FATAL_FAILURE(vend_sardines("2.50"));
  {
    const Afficheur a = afficheur();
    EXPECT_GT(a.noirs, a.total / 2) << "afficheur pendant le ticket";
    EXPECT_GT(a.verts, 100u) << "afficheur pendant le ticket";
  }
  ASSERT_NO_FATAL_FAILURE(touche_vente("F3"));
  ASSERT_NO_FATAL_FAILURE(attend_ecran("Form14"));
  ASSERT_TRUE(x.tape("10"));
  ASSERT_TRUE(x.touche("Return"));
  std::vector<enr_journal_ventes> lignes = journal(2);
  ASSERT_EQ(lignes.size(), 2u) << contexte();
  EXPECT_EQ(txt::trim(lignes[0].reference), code_sardines);
  EXPECT_DOUBLE_EQ(lignes[0].montant, 2.50);
  EXPECT_EQ(lignes[1].type, "T");
  EXPECT_EQ(txt::trim(lignes[1].code), "ESP");
  EXPECT_DOUBLE_EQ(lignes[1].montant, 2.50);

  // Two more in two modes: 2.00 by card, then "Solde" puts the 3.00 left in cash.
  ASSERT_TRUE(e2e::attend_que([&] { return fenetres() == std::vector<std::string>{"formcais1"}; }, std::chrono::seconds(20)))
      << contexte();
  ASSERT_NO_FATAL_FAILURE(vend_sardines("2.50"));
  ASSERT_NO_FATAL_FAILURE(vend_sardines("5.00"));
  ASSERT_NO_FATAL_FAILURE(touche_vente("F4"));
  ASSERT_NO_FATAL_FAILURE(attend_ecran("multi_regl"));
  // The card's field takes exactly "2": under load the click may land after the field was filled
  // or selected, so its whole text is replaced and checked, once more if need be.
  for (int essai = 0; essai < 3 && texte("multi_regl", "Text1(0)") != "2"; ++essai) {
    ASSERT_NO_FATAL_FAILURE(clique("multi_regl", "Text1(0)"));
    ASSERT_TRUE(x.touche("ctrl+a BackSpace"));
    ASSERT_TRUE(x.tape("2"));
    e2e::attend_que([&] { return texte("multi_regl", "Text1(0)") == "2"; }, std::chrono::seconds(4));
  }
  attend_texte("multi_regl", "reste_du", "3.00");
  ASSERT_NO_FATAL_FAILURE(clique("multi_regl", "Text1(2)"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("multi_regl", "Solde"));
  attend_texte("multi_regl", "Text1(2)", "3.00");
  attend_texte("multi_regl", "reste_du", "0.00");
  ASSERT_NO_FATAL_FAILURE(clique_libelle("multi_regl", "Valider"));
  lignes = journal(5);
  ASSERT_EQ(lignes.size(), 5u) << contexte();
  EXPECT_EQ(lignes[4].type, "T");
  EXPECT_EQ(txt::trim(lignes[4].code), "#M#");
  EXPECT_DOUBLE_EQ(lignes[4].montant, 5.00);
  EXPECT_EQ(lignes[4].num_ticket, lignes[1].num_ticket + 1);

  // A quantity typed on the keyboard: "2*" then the code sells two units.
  ASSERT_TRUE(e2e::attend_que([&] { return fenetres() == std::vector<std::string>{"formcais1"}; }, std::chrono::seconds(20)))
      << contexte();
  ASSERT_NO_FATAL_FAILURE(active_vente());
  ASSERT_TRUE(x.tape("2*"));
  attend_texte("formcais1", "contro11", "2 x");
  // The last ticket's sub-total was 5.00 too: the sale is known by its quantity being used.
  ASSERT_NO_FATAL_FAILURE(vend_sardines("5.00"));
  attend_texte("formcais1", "contro11", "");
  ASSERT_NO_FATAL_FAILURE(touche_vente("F3"));
  ASSERT_NO_FATAL_FAILURE(attend_ecran("Form14"));
  ASSERT_TRUE(x.tape("10"));
  ASSERT_TRUE(x.touche("Return"));
  lignes = journal(7);
  ASSERT_EQ(lignes.size(), 7u) << contexte();
  EXPECT_FLOAT_EQ(lignes[5].quantite, 2);
  EXPECT_DOUBLE_EQ(lignes[5].montant, 5.00);
  EXPECT_DOUBLE_EQ(lignes[6].montant, 5.00);

  kill(pid, SIGTERM);
  e2e::attend(pid, std::chrono::seconds(10));
  pid = -1;

  // What the shop now holds: its header, and the card with 12 received less 5 sold.
  g = Globals{};
  g.chemin_donnees = donnees;
  g.chemin_programme = prog;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(300)), "Epicerie du Port");
  CAIS_INI::ferme_parametres();
  ASSERT_TRUE(X_CAIS_22::ouvre_index());
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t n = GES_ART::cherche_article(code_sardines);
  ASSERT_GT(n, 0);
  const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  EXPECT_EQ(txt::trim(a.designation), "Sardines du port");
  EXPECT_DOUBLE_EQ(a.prix_vente, 2.50);
  EXPECT_EQ(a.code_famille, "A ");
  EXPECT_FLOAT_EQ(a.stock, 7);
  gesart::ferme_fichier_articles();
  X_CAIS_22::ferme_index();
}

}  // namespace
