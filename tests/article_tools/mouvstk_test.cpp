// The stock movement sheets: lines from a scan, the picker, a category or a supplier, the
// quantity entry, the sheet kept between openings, the reasons, the docket printed on the
// receipt printer, the booking into stock and the movement file between two shops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "common/base/cp1252.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/doubleoui.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_catalogue/ficateg.h"
#include "till/article_tools/feuille_mouvements.h"
#include "common/articles/lit_fou.h"
#include "till/article_tools/mouvstk.h"
#include "common/maintenance/W_PARADI.h"
#include "platform/usbport/usbport.h"

namespace {

namespace fm = feuille_mouvements;

class Mouvstk : public VenteTest {
 protected:
  // The same window object serves each opening, so this reference stays usable after an unload and
  // a new show.
  mouvstk& m = ui::the<mouvstk>();
  // Answers of the message box in turn: "=text" types and validates, "oui", "non", "annule",
  // "" and none left: Enter.
  std::deque<std::string> reponses;
  // Taken one for each question; when the queue is empty the answer is no, so a test that expects
  // a booking must put true here.
  std::deque<bool> confirmations;  // answers of the double confirmation
  std::vector<std::string> doubles;  // its questions
  std::string choix_stock;           // what multiss answers
  std::string reponse_ecran;         // what lit_art, ficateg, lit_fou and selfict answer
  std::vector<std::string> montres;
  // Becomes HOME for the test, so exports to the desktop land here and not in the account running
  // the tests. The former value is put back in TearDown.
  testsupport::TempDir maison;
  std::optional<std::string> home_;

  void SetUp() override {
    VenteTest::SetUp();
    if (const char* h = std::getenv("HOME")) home_ = h;
    setenv("HOME", maison.path().c_str(), 1);
    g.num_poste = 2;
    g.utilisateur_courant = 3;
    g.date_du_jour_2 = "05-03-2024";
    reponse = [this](ui::Driver& d) {
      if (reponses.empty()) {
        d.key(ui::vbKeyReturn);
        return;
      }
      // The answer is taken off the queue before it is used, because the click may open the next
      // box, which then reads its own answer. Besides the words listed above, "tue" kills the
      // process on the spot, to stop a validation halfway.
      const std::string r = reponses.front();
      reponses.pop_front();
      if (r.empty()) d.key(ui::vbKeyReturn);
      else if (r == "oui") d.click("bt_prog", 6);
      else if (r == "non") d.click("bt_prog", 4);
      else if (r == "annule") d.click("bt_prog", 5);
      else if (r == "tue") ::kill(::getpid(), SIGKILL);
      else {
        d.control("Text2").set_text(r.substr(1));
        d.click("bt_prog", 6);
      }
    };
    host->respond("doubleoui", [this](ui::Driver& d) {
      // The question and the answer share g.msg_texte, so the question has to be saved before the
      // answer is written over it.
      doubles.push_back(g.msg_texte);
      const bool oui = !confirmations.empty() && confirmations.front();
      if (!confirmations.empty()) confirmations.pop_front();
      g.msg_texte = oui ? "OUI" : "";
      d.form().unload();
    }, -1);
    for (const char* nom : {"lit_art", "ficateg", "lit_fou", "selfict"})
      CAISSE::enregistre_ecran(nom, [this, n = std::string(nom)] {
        // Logged first, because the next line replaces the request in g.texte_travail with the
        // answer.
        montres.push_back(n + ":" + g.texte_travail + ":" + std::to_string(g.mode_appel));
        g.texte_travail = reponse_ecran;
        if (n == "selfict") g.nom_fichier_choisi = std::filesystem::path(reponse_ecran).filename().string();
      });
    // g.choix_stock also carries both the request and the answer; an empty answer means the detail
    // was cancelled. The two labels take 17 places each and end up in the designation of the line.
    CAISSE::enregistre_ecran("multiss", [this] {
      montres.push_back("multiss:" + g.choix_stock + ":" + txt::trim(g.fiche_article.reference));
      g.choix_stock = choix_stock;
      g.libelle_detail = txt::pad_right("Rouge", 17) + txt::pad_right("XL", 17);
    });
    CAISSE::ferme_receptions();
    W_PARADI::fichier_listes_parametres().close();
  }
  void TearDown() override {
    if (m.loaded()) m.unload();
    for (const char* nom : {"lit_art", "ficateg", "lit_fou", "selfict", "multiss"}) CAISSE::enregistre_ecran(nom, nullptr);
    CAISSE::ferme_receptions();
    CAISSE::ferme_multistock();
    W_PARADI::fichier_listes_parametres().close();
    usbport::set_device("");
    if (home_) setenv("HOME", home_->c_str(), 1);
    VenteTest::TearDown();
  }

  // The sheet of `mode` opened (modeless: the test drives it).
  void ouvre(const std::string& mode) {
    // An open sheet is unloaded so that show loads it afresh: the grid is then filled from the
    // stored sheet of the requested direction.
    if (m.loaded()) m.unload();
    // The direction, "E" for entry or "S" for exit, is handed over in the dialog title. The window
    // keeps its own copy, so later changes of the title do not turn the sheet round.
    g.titre_dialogue = mode;
    m.show();
  }
  // Creates an article and returns its number n, stored at record n + 1. The count in the head
  // record is set by hand to n, so that code going through the file by that count reaches the new
  // card.
  int article(const std::string& ref, float stock = 0, double achat = 0, const std::string& famille = "A",
              const std::string& mode = "") {
    const int n = ajoute({.reference = ref, .designation = "Article " + ref, .prix = 5, .famille = famille,
                          .stock = stock, .mode_stock = mode});
    enr_article a = fiche(n);
    a.prix_achat = achat;
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    tete.nb_fiches = n;
    EXPECT_TRUE(tete.write(gesart::fichier_articles(), 1));
    return n;
  }
  enr_article fiche(int n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
  // The quantity must be queued before the entry starts: saisie_reference asks for it before it
  // returns.
  void scan(const std::string& ref, const std::string& quantite) {
    reponses.push_back("=" + quantite);
    m.Text1.set_text(ref);
    m.saisie_reference();
  }
  std::string cellule(int r, int c) { return m.g1.text_matrix(r, c); }
  // Empties the log as it reads it, so each check sees only the messages since the previous call.
  // A bare textes() in a test discards what the preparation produced.
  std::vector<std::string> textes() {
    std::vector<std::string> t;
    for (const Message& x : messages) t.push_back(x.texte);
    messages.clear();
    return t;
  }
  // Each direction has its own file, so an entry sheet and an exit sheet can be pending at the
  // same time.
  std::string feuille(char mode) { return prog.path() + "pro9999" + std::string(1, mode) + ".wdo"; }
  // Reads a raw record through a separate handle, to check the stored bytes without going through
  // the code under test. Records are numbered from 1 and record 1 is the head.
  std::string enregistrement(const std::string& chemin, int longueur, long n) {
    recfile::File f;
    EXPECT_TRUE(f.open(chemin, longueur));
    return f.read(n);
  }
};

TEST_F(Mouvstk, QuantitiesTypedOnAScannedLine) {
  article("A1");
  ouvre("E");
  struct Cas {
    std::string tape, confirmation, colonne;  // confirmation: "" when not asked
  };
  // The limit itself passes: 1000 is taken at once while 1000.01 is questioned, and the sign does
  // not matter since -1001 is questioned too. A refused quantity still leaves its line, at 0.00,
  // and "3abc" counts as 3.
  const Cas cas[] = {{"12,5", "", "12.50"},   {"1000", "", "1000.00"}, {"1000.01", "non", "0.00"},
                     {"-1001", "oui", "-1001.00"}, {"3abc", "", "3.00"}};
  int r = 0;
  for (const Cas& c : cas) {
    ++r;
    reponses = {"=" + c.tape};
    // The confirmation box opens after the quantity box, so its answer comes second in the queue.
    if (!c.confirmation.empty()) reponses.push_back(c.confirmation);
    // Typed in lower case on purpose: the reference is found all the same. Scanning the same
    // article again adds a new row, so the row number and the counter grow with each case.
    m.Text1.set_text("a1");
    m.saisie_reference();
    std::vector<std::string> attendus = {"Entrez la quantité ?"};
    if (!c.confirmation.empty())
      attendus.push_back("ON|Attention vous avez entré une quantité importante (" + c.tape +
                         "), confirmez cette quantité ?");
    EXPECT_EQ(textes(), attendus) << c.tape;
    EXPECT_EQ(cellule(r, mouvstk::quantite), c.colonne) << c.tape;
    EXPECT_EQ(cellule(r, mouvstk::reference), txt::pad_right("A1", 15));
    EXPECT_EQ(m.Label2.caption(), std::to_string(r));
  }
  // "Annuler" gives 0.00; an unknown code adds nothing and says nothing.
  reponses = {"annule"};
  m.Text1.set_text("A1");
  m.saisie_reference();
  // Five cases fill rows 1 to 5, so the cancelled quantity is on row 6 and the unknown code would
  // have been on row 7.
  EXPECT_EQ(cellule(r + 1, mouvstk::quantite), "0.00");
  textes();
  m.Text1.set_text("INCONNU");
  m.saisie_reference();
  EXPECT_EQ(cellule(r + 2, mouvstk::reference), "");
  EXPECT_TRUE(textes().empty());
  // A click on a line asks its quantity again from the present one; the cancel column asks nothing.
  reponses = {"=7"};
  m.g1.click_cell(1, mouvstk::designation);
  // The text after the bar is the value proposed in the box, here the 12.50 entered by the first
  // case.
  EXPECT_EQ(textes(), std::vector<std::string>{"Entrez la quantité ?|12.50"});
  EXPECT_EQ(cellule(1, mouvstk::quantite), "7.00");
  m.g1.click_cell(1, mouvstk::annule);
  EXPECT_TRUE(textes().empty());
}

TEST_F(Mouvstk, MultiStockDetailPickerAndFullGrid) {
  // Stock mode "2" makes this a multi-stock article, for which the location is asked before the
  // quantity.
  const int veste = article("VESTE", 0, 0, "A", "2");
  const int a1 = article("A1");
  ouvre("S");
  EXPECT_FALSE(m.bt_prog[6].visible()) << "no import on an exit sheet";
  choix_stock = "";
  m.Text1.set_text("VESTE");
  m.saisie_reference();
  EXPECT_EQ(cellule(1, mouvstk::reference), "") << "a cancelled detail adds no line";
  EXPECT_EQ(m.Label2.caption(), "0");
  // Only the first six characters are the location; the line keeps them between braces, with their
  // blanks, as "{0302  }".
  choix_stock = "0302  " + std::string(20, ' ');
  scan("VESTE", "2");
  // On an exit sheet the detail screen is opened with "SAS", and the article card is already in
  // the session for it to read.
  EXPECT_EQ(montres.back(), "multiss:SAS:VESTE");
  EXPECT_EQ(cellule(1, mouvstk::detail), "{0302  }");
  // "Article VESTE - " takes 16 places and "Rouge" 17, so the cut at 40 leaves 7 places for the
  // size, enough for "XL".
  EXPECT_EQ(cellule(1, mouvstk::designation), txt::left("Article VESTE - " + txt::pad_right("Rouge", 17) + txt::pad_right("XL", 17), 40));
  EXPECT_EQ(cellule(1, mouvstk::numero), std::to_string(veste));
  // The picker's answer: the number from character 82.
  reponse_ecran = std::string(81, ' ') + std::to_string(a1);
  reponses = {"=4"};
  m.bouton(2);
  EXPECT_EQ(cellule(2, mouvstk::reference), txt::pad_right("A1", 15));
  EXPECT_EQ(cellule(2, mouvstk::quantite), "4.00");
  // Every row taken.
  for (int r = 3; r < m.g1.rows(); ++r) m.g1.set_text_matrix(r, mouvstk::reference, "X");
  textes();
  m.Text1.set_text("A1");
  m.saisie_reference();
  EXPECT_EQ(textes(), std::vector<std::string>{"Plus de lignes disponibles !"});

  ouvre("E");
  EXPECT_TRUE(m.bt_prog[6].visible());
  EXPECT_EQ(m.li_prog[6].caption(), "Importer");
  EXPECT_EQ(m.caption(), "Entrée en stocks en liste");
}

TEST_F(Mouvstk, CategoryAndSupplierSelections) {
  // 60 articles of category "EPICERIE" named in reverse order, one deleted, one elsewhere.
  auto zone = [this](int n, const std::string& categorie, const std::string& fournisseur) {
    enr_article a = fiche(n);
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, categorie);
    ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, fournisseur);
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  };
  // Created from E60 down to E01, so the order of the file is the reverse of the order of the
  // names: the grid can only match if the selection sorts.
  for (int i = 60; i >= 1; --i) zone(article("E" + txt::zeros(i, 2)), "EPICERIE", "");
  const int nul = article("NUL1");
  enr_article x = fiche(nul);
  // A designation that begins with "(NUL)" marks a deleted card, which the selection must leave
  // out although its category matches.
  x.designation = "(NUL) supprimé";
  ASSERT_TRUE(x.write(gesart::fichier_articles(), nul + 1));
  zone(nul, "EPICERIE", "");
  zone(article("B1"), "BOISSONS", "Dupont");
  zone(article("B2"), "BOISSONS", "Dupont");
  ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());
  enr_fiche f;
  f.code = "0002";
  f.nom = "Dupont";
  // Supplier number 2 goes to record 3, after the head record, whose count is raised to 2 just
  // below.
  ASSERT_TRUE(f.write(GES_CLI::fichier_fournisseurs(), 3));
  enr_fiche tete = enr_fiche::read(GES_CLI::fichier_fournisseurs(), 1);
  tete.nb_fiches = 2;
  ASSERT_TRUE(tete.write(GES_CLI::fichier_fournisseurs(), 1));

  ouvre("S");
  reponse_ecran = "EPICERIE";
  m.bouton(4);
  // The category window is opened as a chooser by mode 5552 with an empty text. The sheet puts the
  // mode back to 0 afterwards, because the chooser itself leaves it set.
  EXPECT_EQ(montres.back(), "ficateg::5552");
  EXPECT_EQ(g.mode_appel, 0);
  // The grid is resized to the selection with spare rows for later scans: 60 lines give 65 rows,
  // while the two lines of the supplier below give 50.
  EXPECT_EQ(m.g1.rows(), 65);
  for (int r = 1; r <= 60; ++r) {
    EXPECT_EQ(txt::trim(cellule(r, mouvstk::designation)), "Article E" + txt::zeros(r, 2));
    EXPECT_EQ(cellule(r, mouvstk::quantite), "0.00");
  }
  EXPECT_EQ(cellule(61, mouvstk::reference), "");
  EXPECT_EQ(m.Label2.caption(), "60");
  // With lines on the sheet both selections are refused, each with its own message, since filling
  // the grid again would lose them.
  for (int bouton : {4, 3}) m.bouton(bouton);
  EXPECT_EQ(textes(), (std::vector<std::string>{
                          "Vous devez d'abord vider ou valider les données déja enregistrées avant de sélectionner une "
                          "categorie !",
                          "Vous devez d'abord vider ou valider les données déja enregistrées avant de sélectionner un "
                          "fournisseur !"}));
  // Cancelling the second line: the rest moves up, the count of rows and the counter stay.
  reponses = {"oui"};
  m.g1.click_cell(2, mouvstk::annule);
  // The one "oui" queued is enough: the click on the cancel column asks nothing and the question
  // comes from this call.
  m.annule_ligne(2);
  EXPECT_EQ(textes(), std::vector<std::string>{"Confirmez l'annulation de la ligne ?"});
  EXPECT_EQ(txt::trim(cellule(2, mouvstk::designation)), "Article E03");
  EXPECT_EQ(m.g1.rows(), 65);
  EXPECT_EQ(cellule(64, mouvstk::reference), "");
  EXPECT_EQ(m.Label2.caption(), "60");

  ouvre("E");
  // The supplier picker answers like the article picker, with the number from character 82. The
  // articles are then matched on the supplier's name, which is what their cards hold.
  reponse_ecran = std::string(81, ' ') + "2";
  m.bouton(3);
  EXPECT_EQ(m.g1.rows(), 50);
  EXPECT_EQ(txt::trim(cellule(1, mouvstk::designation)), "Article B1");
  EXPECT_EQ(txt::trim(cellule(2, mouvstk::designation)), "Article B2");
  EXPECT_EQ(txt::trim(cellule(1, mouvstk::fournisseur)), "Dupont");
  EXPECT_EQ(m.Label2.caption(), "2");
}

// The choosers the selections open: the category window as a chooser, the supplier picker.
TEST_F(Mouvstk, TheChoosersOfTheSelections) {
  ASSERT_TRUE(GES_ART::ouvre_categories());
  for (const char* c : {"EPICERIE", "BOISSONS"}) {
    enr_article cat;
    cat.reference = c;
    cat.zone_infos = std::string(101, ' ');
    ASSERT_GT(GES_ART::fichier_categories().append_counted(gesart::offset_nb_articles, cat.encode()), 0);
  }
  // The first pass picks a line, the second closes the window without a choice, which must give an
  // empty text and not the "avant" left by the caller.
  for (const bool choisit : {true, false}) {
    g.mode_appel = 5552;
    g.texte_travail = "avant";
    host->respond("ficateg", [choisit](ui::Driver& d) {
      EXPECT_FALSE(d.visible("Text1")) << "no adding in a chooser";
      if (choisit) d.click_cell("g1", 1, 0);  // sorted: BOISSONS first
      else d.click("bt_prog", 0);
    });
    ui::the<ficateg>().show_modal();
    // The category comes back padded to 15 places, as it is stored, and not trimmed.
    EXPECT_EQ(g.texte_travail, choisit ? txt::pad_right("BOISSONS", 15) : "") << choisit;
    EXPECT_EQ(g.mode_appel, 5552);  // left as the caller set it
  }

  ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());
  recfile::File& f = GES_CLI::fichier_fournisseurs();
  // Number 2 is deleted and number 3 is live, at records 3 and 4.
  for (const auto& [n, nom] : {std::pair{2, "(NUL) Ancien"}, std::pair{3, "Dupont"}}) {
    enr_fiche x;
    x.code = "000" + std::to_string(n);
    x.nom = nom;
    ASSERT_TRUE(x.write(f, n + 1));
  }
  enr_fiche tete = enr_fiche::read(f, 1);
  tete.nb_fiches = 3;
  ASSERT_TRUE(tete.write(f, 1));
  g.titre_dialogue = "Choisissez un fournisseur";
  host->respond("lit_fou", [](ui::Driver& d) {
    // Three numbers are counted and the deleted one is left out, so Dupont, number 3, is at
    // position 1 of the list. The answer must carry the number and not the position.
    EXPECT_EQ(ui::the<lit_fou>().liste().size(), 2u);
    d.dbl_click("zlis", 1);
  });
  ui::the<lit_fou>().show_modal();
  // 80 places of text and a colon put the number at character 82, where the sheet looks for it.
  EXPECT_EQ(g.texte_travail, txt::pad_right("Dupont  ()", 80) + ":3");
}

TEST_F(Mouvstk, TheSheetIsKeptBetweenOpenings) {
  const int a1 = article("A1"), a2 = article("A2"), a3 = article("A3", 0, 0, "A", "2");
  ouvre("S");
  scan("A1", "1");
  scan("A2", "2,5");
  choix_stock = "01    ";
  scan("A3", "3");
  // Moves the third line to row 4 and blanks row 3, to leave a hole in the middle of the grid.
  m.g1.set_text_matrix(4, mouvstk::reference, cellule(3, mouvstk::reference));
  m.g1.set_text_matrix(4, mouvstk::quantite, "3.00");
  m.g1.set_text_matrix(4, mouvstk::detail, "{01    }");
  for (int c = 0; c < 11; ++c) m.g1.set_text_matrix(3, c, "");
  m.bouton(0);
  EXPECT_FALSE(m.loaded());
  const std::string tete = enregistrement(feuille('S'), 64, 1);
  // The hole is not stored: three lines are counted, and A3 from row 4 becomes the third line, at
  // record 4 after the head.
  EXPECT_EQ(recfile::get_i32(tete, 48), 3);
  const std::string r4 = enregistrement(feuille('S'), 64, 4);
  EXPECT_EQ(r4.substr(15, 15), txt::pad_right("A3", 15));
  EXPECT_FLOAT_EQ(recfile::get_f32(r4, 36), 3);
  // The detail field is 10 characters wide, so the 8 of "{01    }" come back with two blanks, also
  // in the grid after reopening.
  EXPECT_EQ(r4.substr(54, 10), "{01    }  ");
  EXPECT_FLOAT_EQ(recfile::get_f32(enregistrement(feuille('S'), 64, 3), 36), 2.5f);

  ouvre("S");
  EXPECT_EQ(m.Label2.caption(), "3");
  EXPECT_EQ(cellule(1, mouvstk::numero), std::to_string(a1));
  EXPECT_EQ(cellule(2, mouvstk::numero), std::to_string(a2));
  EXPECT_EQ(cellule(3, mouvstk::numero), std::to_string(a3));
  EXPECT_EQ(cellule(2, mouvstk::quantite), "2.50");
  EXPECT_EQ(cellule(3, mouvstk::detail), "{01    }  ");
  // The labels of the detail screen are not stored, so the designation is rebuilt from the
  // location code.
  EXPECT_EQ(cellule(3, mouvstk::designation), txt::left("Article A3 - Multi stock : {01    }  ", 40));
  // A loaded sheet gets the full grid: 3000 lines and the heading.
  EXPECT_EQ(m.g1.rows(), 3001);

  // Ten lines then four: the file keeps the old records past the count, four come back.
  for (int r = 4; r <= 10; ++r) {
    m.g1.set_text_matrix(r, mouvstk::reference, cellule(1, mouvstk::reference));
    m.g1.set_text_matrix(r, mouvstk::quantite, "1.00");
  }
  m.termine();
  ouvre("S");
  // Rows 1 to 4 keep their reference, so four lines are stored over the ten of the previous save.
  for (int r = 5; r <= 10; ++r) m.g1.set_text_matrix(r, mouvstk::reference, "");
  m.termine();
  ouvre("S");
  EXPECT_EQ(m.Label2.caption(), "4");
  EXPECT_EQ(cellule(5, mouvstk::reference), "");
  recfile::File f;
  ASSERT_TRUE(f.open(feuille('S'), 64));
  // The head and ten lines: the file does not shrink, so the count in the head alone tells which
  // records belong to the sheet.
  EXPECT_EQ(f.count(), 11);
  f.close();
  m.unload();

  // Missing, empty, counting 0: an empty sheet; a count beyond the records: told, read as far as it goes.
  struct Cas {
    std::string contenu;
    std::string compteur;
    std::vector<std::string> messages;
  };
  std::string zero(64, ' '), trop = enregistrement(feuille('S'), 64, 1) + enregistrement(feuille('S'), 64, 2);
  recfile::put_i32(zero, 48, 0);
  // Nine lines are announced but only one follows the head: that one is loaded and the user is
  // told that the rest is absent.
  recfile::put_i32(trop, 48, 9);
  const Cas cas[] = {{"#absent", "0", {}},
                     {"", "0", {}},
                     {zero, "0", {}},
                     {trop, "1", {"Le bordereau enregistré « pro9999S.wdo » est incomplet : seules les lignes "
                                  "présentes sont reprises."}}};
  for (const Cas& c : cas) {
    // Each case starts without a file; "#absent" leaves it so, while an empty content creates a
    // file of zero bytes.
    std::filesystem::remove(feuille('S'));
    if (c.contenu != "#absent") testsupport::write_all(feuille('S'), c.contenu);
    textes();
    ouvre("S");
    EXPECT_EQ(m.Label2.caption(), c.compteur);
    EXPECT_EQ(textes(), c.messages);
    m.unload();
  }
}

TEST_F(Mouvstk, ASheetThatCannotBeKeptStaysOnScreen) {
  article("A1");
  ouvre("E");
  scan("A1", "2");
  // A directory under the name of the sheet makes the write fail whatever the rights of the
  // account running the tests.
  ASSERT_EQ(mkdir(feuille('E').c_str(), 0755), 0);
  textes();
  m.bouton(0);
  const std::vector<std::string> vus = textes();
  ASSERT_EQ(vus.size(), 1u);
  // Only the beginning of the message is compared; what follows the path is not fixed by this
  // test.
  EXPECT_EQ(vus[0].rfind("Le bordereau n'a pas pu être enregistré dans « " + feuille('E') + " »", 0), 0u) << vus[0];
  // Closing must give way here, because the grid now holds the only copy of the lines.
  EXPECT_TRUE(m.loaded());
  EXPECT_EQ(cellule(1, mouvstk::quantite), "2.00");
}

TEST_F(Mouvstk, ReasonsOfEachDirection) {
  // A lists file of 7 entries, none of them a stock reason.
  ASSERT_TRUE(W_PARADI::ouvre_listes_parametres());
  for (int i = 0; i < 7; ++i) ASSERT_GT(W_PARADI::ajoute_entree(8412, "Texte " + std::to_string(i)), 0);
  W_PARADI::fichier_listes_parametres().close();
  const std::string chemin = recfile::resolve(fichier_donnees("W_PARAPL.wdo"));
  ouvre("E");
  // The seven entries are at records 2 to 8. Opening the entry sheet adds five, at records 9 to
  // 13, which brings the count to 12.
  EXPECT_EQ(recfile::get_i32(enregistrement(chemin, 128, 1), 72), 12);
  for (const auto& [n, texte] : std::vector<std::pair<long, std::string>>{{9, ""}, {10, ""}, {11, "Livraison"}, {12, "Recept"}}) {
    const std::string r = enregistrement(chemin, 128, n);
    // The text is stored in Windows-1252 in the first 71 bytes and the number of its list at
    // offset 72, so the text is decoded before the comparison.
    EXPECT_EQ(txt::trim(cp1252::decode(r.substr(0, 71))), texte) << n;
    EXPECT_EQ(recfile::get_i32(r, 72), 50148) << n;
  }
  EXPECT_EQ(recfile::get_i32(enregistrement(chemin, 128, 13), 72), 0) << "written blank, in no list";
  std::vector<std::string> lignes;
  for (int r = 0; r < 5; ++r) lignes.push_back(m.g2.text_matrix(r, 0));
  // "Divers" heads the grid although no record holds it; the four records of the list follow in
  // file order, blank ones included.
  EXPECT_EQ(lignes, (std::vector<std::string>{"Divers", "", "", "Livraison", "Recept"}));
  EXPECT_EQ(m.Text2.text(), "Divers");
  m.g2.click_cell(1, 0);
  // A blank reason can be chosen too and replaces the default with nothing.
  EXPECT_EQ(m.Text2.text(), "");
  m.g2.click_cell(3, 0);
  EXPECT_EQ(m.Text2.text(), "Livraison");
  m.unload();

  ouvre("S");
  lignes.clear();
  for (int r = 0; r < 6; ++r) lignes.push_back(m.g2.text_matrix(r, 0));
  EXPECT_EQ(lignes, (std::vector<std::string>{"Divers", "Rebus", "Casse", "Périmé", "Vol", ""}));
  // The exit reasons form another group of five, added at the first opening of an exit sheet: 12 +
  // 5 = 17.
  EXPECT_EQ(recfile::get_i32(enregistrement(chemin, 128, 1), 72), 17);
  m.unload();
  ouvre("S");
  EXPECT_EQ(recfile::get_i32(enregistrement(chemin, 128, 1), 72), 17) << "the defaults are made once";
}

TEST_F(Mouvstk, EraseNeedsTheDoubleConfirmation) {
  article("A1");
  ouvre("S");
  scan("A1", "2");
  m.termine();
  ouvre("S");
  // Refused first, so the second pass still finds a sheet to erase; the file, the rows and the
  // counter must agree after each answer.
  for (const bool oui : {false, true}) {
    confirmations = {oui};
    g.titre_dialogue = "Liste des Articles";  // left by a picker meanwhile
    m.bouton(1);
    // The direction is read back from the label and not from the title just overwritten; with the
    // wrong one, another file would be deleted.
    EXPECT_EQ(m.Label1.caption(), "S");
    EXPECT_EQ(doubles.back(), "Attention vous allez effacer le bordereau en cours ?");
    EXPECT_EQ(std::filesystem::exists(feuille('S')), !oui) << oui;
    EXPECT_EQ(cellule(1, mouvstk::reference).empty(), oui) << oui;
    EXPECT_EQ(m.Label2.caption(), oui ? "0" : "1");
  }
}

TEST_F(Mouvstk, DocketText) {
  // The family letter of a line picks the rate by its place: "A" is entry 0, 20 %, and "B" is
  // entry 1, 5.5 %.
  g.tab_taux_tva[0] = 20;
  g.tab_taux_tva[1] = 5.5;
  fm::EnteteBordereau e;
  e.marge = 2;
  e.titre = "Sortie de Stock";
  e.date = "15/03/2026";
  e.explication = "Casse";
  e.prix_vente = false;
  // The left margin of two blanks comes before each line of the docket, on top of the width of 31.
  const std::string m2 = "  ";
  const std::string d = m2 + std::string(31, '-');
  const std::vector<std::string> entete = {d, m2 + " Sortie de Stock du 15/03/2026", d, m2 + " Explication : Casse", d,
                                           m2 + "   Valorisation prix d'Achat", d};
  // Adds the expected lines of one case to the seven heading lines common to all dockets.
  auto avec = [&](std::vector<std::string> suite) {
    std::vector<std::string> v = entete;
    v.insert(v.end(), suite.begin(), suite.end());
    return v;
  };
  // Purchase valuation of 3 at 10.00 taxed 20 %: 36.00, of which 30.00 and 6.00.
  EXPECT_EQ(fm::texte_bordereau(e, {{"3.00", "A1", "Article A1", 3, 5, 10, "A "}}),
            avec({m2 + "3.00 x A1", m2 + "Article A1            :   36.00", d, m2 + "Nb total d'articles   :    3.00",
                  m2 + "Valeur totale TTC     :   36.00", m2 + "HT:   30.00 Tva:20.00 =    6.00"}));
  // Sale valuation, rates in order of first appearance, one line per rate, a family outside
  // the table at 0, a value wider than its 8 places whole.
  e.prix_vente = true;
  const std::vector<std::string> v = fm::texte_bordereau(
      e, {{"1.00", "B1", "Un nom de plus de vingt-deux", 1, 10.55, 0, "B "},
          {"2.00", "A1", "Article A1", 2, 6, 0, "A "},
          {"1.00", "B2", "Article B2", 1, 10.55, 0, "B "},
          {"1.00", "Z1", "Article Z1", 1, 123456.5, 0, "00"}});
  // Seven heading lines, two for each of the four articles, three for the rule and the totals, and
  // one for each of the three rates.
  ASSERT_EQ(v.size(), 7u + 8 + 3 + 3);
  EXPECT_EQ(v[5], m2 + "  Valorisation prix de vente");
  // The name is cut to 22 places so that the amounts stay in one column.
  EXPECT_EQ(v[8], m2 + "Un nom de plus de ving:   10.55");
  EXPECT_EQ(v[14], m2 + "Article Z1            :123456.50");
  EXPECT_EQ(v[16], m2 + "Nb total d'articles   :    5.00");
  // 10.55 + 12.00 + 10.55 + 123456.50 = 123489.60; the amounts at sale price already include the
  // tax.
  EXPECT_EQ(v[17], m2 + "Valeur totale TTC     :123489.60");
  // The two lines of family B are added before the tax is taken out: 21.10 / 1.055 = 20.00, which
  // leaves 1.10. B comes first because its article does.
  EXPECT_EQ(v[18], m2 + "HT:   20.00 Tva:05.50 =    1.10");
  EXPECT_EQ(v[19], m2 + "HT:   10.00 Tva:20.00 =    2.00");
  // Family "00" has no letter of the table, so its whole amount counts as untaxed.
  EXPECT_EQ(v[20], m2 + "HT:123456.50 Tva:00.00 =    0.00");
  // An empty sheet: zero totals, no rate line.
  EXPECT_EQ(fm::texte_bordereau(e, {}).size(), 10u);
  EXPECT_EQ(fm::texte_bordereau(e, {})[8], m2 + "Nb total d'articles   :    0.00");
}

// Adds a receipt printer that writes to a plain file, and articles whose running totals are known,
// to follow a validation from the docket to the stock.
class MouvstkValidation : public Mouvstk {
 protected:
  void SetUp() override {
    Mouvstk::SetUp();
    g.ticket_usb = -1;
    g.ticket_escpos = -1;
    g.marge_ticket = 1;
    // The file must exist before the port is pointed at it. It starts empty, so whatever it holds
    // afterwards was printed by the test.
    testsupport::write_all(usb(), "");
    usbport::set_device(usb());
  }
  std::string usb() const { return prog.file("usb_lp0"); }
  // The printer receives Windows-1252 bytes; they are decoded so that accented titles can be
  // searched as written in the source.
  std::string imprime() { return cp1252::decode(testsupport::read_all(usb())); }
  // Starts from a coherent card: 15 in and 5 out give the stock of 10, at a purchase price of
  // 4.50.
  int article_stock(const std::string& ref, const std::string& mode = "") {
    const int n = article(ref, 10, 4.5, "A", mode);
    enr_article a = fiche(n);
    a.cumul_entrees = 15;
    a.cumul_sorties = 5;
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    return n;
  }
  // Reads the count of movements from the head record of the movements file, at the same offset as
  // the line count of a sheet.
  long nb_mouvements() {
    return recfile::get_i32(enregistrement(fichier_donnees(CAISSE::nom_receptions), 64, 1), 48);
  }
};

TEST_F(MouvstkValidation, RefusalsKeepEverything) {
  const int a1 = article_stock("A1");
  ouvre("S");
  scan("A1", "2");
  // Closed and reopened so that the sheet exists on disk as well; the refusals must leave that
  // copy and the grid alone.
  m.termine();
  ouvre("S");
  textes();
  // Refusing the print ends the validation there: no docket and no question about the stock.
  reponses = {"non"};
  m.bouton(5);
  EXPECT_EQ(textes(), std::vector<std::string>{"Confirmez l'impression du bordereau ?"});
  EXPECT_EQ(imprime(), "") << "nothing printed";
  EXPECT_TRUE(doubles.empty());

  reponses = {"oui"};
  // The print goes through and only the booking is refused, so paper comes out but no stock moves.
  confirmations = {false};
  m.bouton(5);
  const std::string papier = imprime();
  EXPECT_NE(papier.find(" -------------------------------\n  Sortie de Stock du 05/03/2024\n"), std::string::npos)
      << papier;
  // 2 at the sale price of 5.00 make 10.00: without any choice by the user, the docket is valued
  // at sale prices. The single leading blank is the margin set for the ticket.
  EXPECT_NE(papier.find(" 2.00 x A1             \n Article A1            :   10.00\n"), std::string::npos) << papier;
  EXPECT_EQ(doubles, std::vector<std::string>{"Votre bordereau s'est-il imprimé correctement ?, voulez vous valider "
                                              "les mouvements dans les stocks ?"});
  EXPECT_FLOAT_EQ(fiche(a1).stock, 10);
  EXPECT_EQ(nb_mouvements(), 0);
  EXPECT_TRUE(std::filesystem::exists(feuille('S')));
  EXPECT_EQ(cellule(1, mouvstk::quantite), "2.00");
}

TEST_F(MouvstkValidation, ExitsAndEntriesBooked) {
  struct Cas {
    std::string mode;
    float stock, entrees, sorties, quantite;
    std::vector<std::string> messages;
  };
  // From a stock of 10 with 15 in and 5 out, an exit of 2 gives 8 and raises the exits to 7; an
  // entry of 2 gives 12 and raises the entries to 17. The export is offered for the exit only.
  const Cas cas[] = {
      {"S", 8, 15, 7, -2,
       {"Confirmez l'impression du bordereau ?",
        "Mouvements enregistrés, voulez vous générer un fichier d'exportation pour l'importer sur un autre site ?"}},
      {"E", 12, 17, 5, 2, {"Confirmez l'impression du bordereau ?"}},
  };
  long n = 0;
  for (const Cas& c : cas) {
    const int k = article_stock("R" + c.mode);
    const int multi = article_stock("M" + c.mode, "2");
    ouvre(c.mode);
    m.Text2.set_text("Inventaire annuel");
    scan("R" + c.mode, "2");
    choix_stock = "0102  ";
    scan("M" + c.mode, "3");
    textes();
    // The "non" answers the export question of an exit. An entry does not ask it, and the queue is
    // set anew for each case.
    reponses = {"oui", "non"};
    confirmations = {true};
    m.bouton(5);
    EXPECT_EQ(textes(), c.messages) << c.mode;
    const enr_article a = fiche(k);
    EXPECT_FLOAT_EQ(a.stock, c.stock) << c.mode;
    EXPECT_FLOAT_EQ(a.cumul_entrees, c.entrees);
    EXPECT_FLOAT_EQ(a.cumul_sorties, c.sorties);
    EXPECT_EQ(c.mode == "S" ? a.date_sortie : a.date_entree, "05-03-2024");
    // Each case books two movements in the same file, so n keeps the running total over both
    // cases.
    n += 2;
    ASSERT_EQ(nb_mouvements(), n);
    // With the head at record 1, the two movements of a case are at records n and n + 1. The plain
    // article was scanned first, so it is at n: 2 for the exit, 4 for the entry.
    const enr_mouvement_stock mv =
        enr_mouvement_stock::decode(enregistrement(fichier_donnees(CAISSE::nom_receptions), 64, n));
    EXPECT_EQ(mv.date_mouvement, "05-03-2024");
    EXPECT_EQ(mv.heure_mouvement, "10:20");
    EXPECT_EQ(mv.reference_article, txt::pad_right("R" + c.mode, 15));
    EXPECT_EQ(mv.emplacement, "      ");
    // The movement carries the sign of the direction, whereas the quantity typed on an exit sheet
    // is positive.
    EXPECT_FLOAT_EQ(mv.quantite_mouvement, c.quantite);
    EXPECT_DOUBLE_EQ(mv.prix_mouvement, 4.5);
    EXPECT_EQ(mv.poste_ou_suivant, 2);
    EXPECT_EQ(mv.utilisateur_mouvement, 3);
    // The reason field holds 10 characters, so "Inventaire annuel" loses its second word.
    EXPECT_EQ(mv.motif, "Inventaire");
    // The multi-stock line: the article and its location, by the signed quantity.
    EXPECT_FLOAT_EQ(fiche(multi).stock, 10 + (c.quantite > 0 ? 3 : -3));
    // The card points to its first location by number, and number k is at record k + 1, as for
    // articles. A zero would mean that no location was created.
    ASSERT_GT(fiche(multi).premier_multistock, 0);
    const enr_mouvement_stock detail = enr_mouvement_stock::decode(
        enregistrement(fichier_donnees(CAISSE::nom_multistock), 64, fiche(multi).premier_multistock + 1));
    EXPECT_EQ(detail.emplacement, "0102  ");
    EXPECT_FLOAT_EQ(detail.quantite_mouvement, c.quantite > 0 ? 3 : -3);
    EXPECT_FALSE(std::filesystem::exists(feuille(c.mode[0]))) << "the validated sheet is gone";
    EXPECT_EQ(cellule(1, mouvstk::reference), "");
    EXPECT_EQ(m.Label2.caption(), "0");
    m.unload();
    CAISSE::ferme_multistock();
  }
}

TEST_F(MouvstkValidation, AFailedWriteStopsWhatFollows) {
  const int a1 = article_stock("A1"), a2 = article_stock("A2");
  ouvre("S");
  scan("A1", "1");
  scan("A2", "2");
  // The movements file cannot be opened.
  CAISSE::ferme_receptions();
  // The handle was closed just above, so the validation has to open the file again and meets this
  // directory instead.
  ASSERT_EQ(mkdir(fichier_donnees(CAISSE::nom_receptions).c_str(), 0755), 0);
  textes();
  reponses = {"oui"};
  confirmations = {true};
  m.bouton(5);
  EXPECT_EQ(textes(), (std::vector<std::string>{
                          "Confirmez l'impression du bordereau ?",
                          "Le stock de A1 est modifié mais le fichier des mouvements de stock est occupé ou ne peut "
                          "pas être écrit. Les lignes suivantes restent sur le bordereau."}));
  // The stock of A1 is written before its movement, so it has already gone from 10 to 9 when the
  // movement fails. The message names A1 for that reason.
  EXPECT_FLOAT_EQ(fiche(a1).stock, 9);
  EXPECT_FLOAT_EQ(fiche(a2).stock, 10) << "nothing after the failure";
  // The booked line left the sheet and its store; the other stays in both.
  EXPECT_EQ(cellule(1, mouvstk::reference), txt::pad_right("A2", 15));
  EXPECT_EQ(cellule(2, mouvstk::reference), "");
  // A1 must be off the stored sheet too: a second validation would otherwise take it out of stock
  // twice.
  const fm::FeuilleLue f = fm::lit_feuille(feuille('S'));
  ASSERT_EQ(f.lignes.size(), 1u);
  EXPECT_EQ(f.lignes[0].reference, txt::pad_right("A2", 15));
}

// Killed once the stock is booked, before the sheet is deleted: reopened, the sheet is known
// booked and is not booked again.
TEST_F(MouvstkValidation, ASheetStoppedBeforeItsDeletionIsBookedOnce) {
  const int a1 = article_stock("A1");
  ouvre("S");
  scan("A1", "2");
  textes();
  // The child inherits the open sheet and runs the validation until it is killed; the parent
  // survives to examine the files left behind.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The export question comes between the stock writes and the deletion.
    reponses = {"oui", "tue"};
    confirmations = {true};
    m.bouton(5);
    ::_exit(0);
  }
  int etat = 0;
  ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
  // Proves that the child died at the export question: had the validation returned, it would have
  // left by _exit and the test would show nothing.
  ASSERT_TRUE(WIFSIGNALED(etat));
  EXPECT_FLOAT_EQ(fiche(a1).stock, 8);
  ASSERT_TRUE(std::filesystem::exists(feuille('S')));

  // The parent's window still shows the line from before the fork; opening again replaces it with
  // what the child left on disk.
  ouvre("S");
  EXPECT_EQ(textes(), std::vector<std::string>{"Le bordereau enregistré « pro9999S.wdo » avait déjà été validé dans "
                                               "les stocks : il est effacé."});
  EXPECT_EQ(cellule(1, mouvstk::reference), "");
  EXPECT_FALSE(std::filesystem::exists(feuille('S')));
  // Validates once more on the emptied sheet: the stock must stay at 10 - 2 = 8, with a single
  // movement in the file.
  reponses = {"oui", "non"};
  confirmations = {true};
  m.bouton(5);
  EXPECT_FLOAT_EQ(fiche(a1).stock, 8) << "moved once";
  EXPECT_FLOAT_EQ(fiche(a1).cumul_sorties, 7);
  EXPECT_EQ(nb_mouvements(), 1);
}

// The index holds cards, consignment items and badges under "A" as well: none of them is an
// article of the sheet, whatever number it points at.
TEST_F(MouvstkValidation, OnlyArticleCodesMakeLines) {
  const int a2 = [this] {
    article_stock("A1");
    return article_stock("A2");
  }();
  const std::string n = std::to_string(a2);
  const std::pair<const char*, const char*> codes[] = {
      {"2990000000017", "1"}, {"DEP01", "2"}, {"BADGE5", "6"}, {"2990000000024", "-99"}};
  // Each code is given the number of A2, a real article. If the type of the key were ignored, A2
  // would appear on the sheet and the checks below would fail.
  for (const auto& [code, type] : codes) ASSERT_TRUE(GES_ART::ajoute_cle_index(code, n, type));
  ouvre("S");
  for (const auto& [code, type] : codes) {
    m.Text1.set_text(code);
    m.saisie_reference();
    EXPECT_EQ(cellule(1, mouvstk::reference), "") << code;
  }
  // The same article under its own reference does make a line, so the refusals above come from the
  // type of the key and not from the card.
  scan("A2", "1");
  EXPECT_EQ(cellule(1, mouvstk::reference), txt::pad_right("A2", 15));
  // A stored sheet or a movement file naming them keeps them off the sheet too.
  m.unload();
  fm::LigneStockee carte{txt::pad_right("2990000000017", 15), 2, ""};
  std::string erreur;
  // Written straight to the store to get round the scan: loading has to apply the same test to the
  // references it reads.
  ASSERT_TRUE(fm::ecrit_feuille(feuille('S'), {carte}, erreur));
  ouvre("S");
  EXPECT_EQ(cellule(1, mouvstk::reference), "");
  textes();
  reponses = {"oui", "non"};
  confirmations = {true};
  m.bouton(5);
  EXPECT_FLOAT_EQ(fiche(a2).stock, 10);
  EXPECT_EQ(nb_mouvements(), 0);
}

TEST_F(MouvstkValidation, MovementFileFromOneShopToTheOther) {
  // The docket and the proposed file name take their date from this clock: they show 15 March 2026
  // while g.date_du_jour_2 still holds the date set in SetUp.
  dates::set_clock([] { return dates::DateTime{dates::Date{2026, 3, 15}, 9, 0, 0}; });
  article_stock("A1");
  article_stock("B2");
  article_stock("C3");
  ouvre("S");
  scan("A1", "3");
  // A quantity of zero keeps its line on the sheet but is left out of the exported file.
  scan("B2", "0");
  scan("C3", "1.5");
  textes();
  const std::string bureau = txt::left(maison.path(), static_cast<int>(maison.path().size()) - 1);
  // In lower case, as the export writes its names: the proposed "Mouvement_15-03-2026" therefore
  // meets this file and triggers the replacement question.
  testsupport::write_all(recfile::join(bureau, "mouvement_15-03-2026.txt"), "ancien");
  // Yes to the print, to the export; the proposal; no to the replacement; another name.
  reponses = {"oui", "oui", "=Mouvement_15-03-2026", "non", "=Dépôt"};
  confirmations = {true};
  m.bouton(5);
  const std::vector<std::string> vus = textes();
  EXPECT_EQ(vus[2], "Entrez le nom du fichier qui sera déposé sur le bureau ?|Mouvement_15-03-2026");
  EXPECT_EQ(vus[3], "ON|Ce fichier existe deja, il sera remplacé, confirmez ?");
  // Refusing the replacement leads back to the name question with the same proposal, and the older
  // file keeps its content.
  EXPECT_EQ(vus[4], vus[2]);
  EXPECT_EQ(vus.back(), "Le fichier a été exporté sur le bureau !");
  EXPECT_EQ(testsupport::read_all(recfile::join(bureau, "mouvement_15-03-2026.txt")), "ancien");
  // One line for each article, ended by CR LF: the reference on 15 places, the quantity with two
  // decimals and the name on 40, separated by tabs.
  const std::string attendu = cp1252::encode(txt::pad_right("A1", 15) + "\t3.00\t" + txt::pad_right("Article A1", 40) +
                                             "\r\n" + txt::pad_right("C3", 15) + "\t1.50\t" +
                                             txt::pad_right("Article C3", 40) + "\r\n");
  // "Dépôt" becomes "d_p_t": letters are put in lower case and the accented ones replaced by an
  // underscore, as is the space in the next check.
  EXPECT_EQ(testsupport::read_all(recfile::join(bureau, "d_p_t.txt")), attendu);
  EXPECT_EQ(fm::nom_fichier_export("Depot 2"), "depot_2.txt");

  // The receiving shop: an unknown reference, a line without Tab.
  const std::string fichier = recfile::join(bureau, "Mouvement_recu.txt");
  const std::string recu = attendu + cp1252::encode("INCONNU\t4.00\tX\r\nB2\r\n");
  testsupport::write_all(fichier, recu);
  ouvre("E");
  reponse_ecran = fichier;
  reponses = {"oui"};
  m.bouton(6);
  EXPECT_EQ(montres.back(), "selfict:#F#Mouve*.txt{B}:0");
  EXPECT_EQ(cellule(1, mouvstk::quantite), "3.00");
  EXPECT_EQ(txt::trim(cellule(2, mouvstk::designation)), "Article C3");
  // An unknown reference is kept in parentheses so that the user sees it, and the code read is
  // repeated in the designation.
  EXPECT_EQ(cellule(3, mouvstk::reference), "(INCONNU)");
  EXPECT_EQ(cellule(3, mouvstk::designation), "INCONNU x Référence inconnue");
  EXPECT_EQ(cellule(4, mouvstk::reference), txt::pad_right("B2", 15));
  // The line without a tab still finds its article, but its quantity stays empty instead of
  // becoming 0.00.
  EXPECT_EQ(cellule(4, mouvstk::quantite), "");
  EXPECT_EQ(m.Label2.caption(), "4") << "a later selection must not write over the imported lines";
  EXPECT_EQ(textes().back(), "ON|Le fichier a été importé, voulez vous l'archiver ?");
  EXPECT_FALSE(std::filesystem::exists(fichier));
  // Archiving moves the file: the copy in arc_import has the same content and the original is
  // gone.
  EXPECT_EQ(testsupport::read_all(prog.path() + "arc_import/Mouvement_recu.txt"), recu);
  // A second import is refused while the sheet holds lines.
  m.bouton(6);
  EXPECT_EQ(textes(), std::vector<std::string>{"Vous devez d'abord vider ou valider les données déja enregistrées "
                                               "avant de sélectionner un fournisseur !"});
  // The docket skips the unknown line and the one without quantity.
  reponses = {"oui"};
  confirmations = {false};
  m.bouton(5);
  const std::string papier = imprime();
  EXPECT_NE(papier.find(" Entrée en Stock du 15/03/2026"), std::string::npos);
  EXPECT_EQ(papier.find("INCONNU"), std::string::npos);
  EXPECT_EQ(papier.find("x B2"), std::string::npos);
  // Only A1 and C3 count: 3.00 + 1.50 = 4.50.
  EXPECT_NE(papier.find("Nb total d'articles   :    4.50"), std::string::npos);
}

TEST_F(MouvstkValidation, AFileLongerThanTheSheet) {
  article_stock("A1");
  std::string contenu;
  // Two lines more than the 3000 the grid can hold.
  for (int i = 0; i < 3002; ++i) contenu += "A1\t1.00\tA\r\n";
  const std::string fichier = maison.path() + "Mouvement_long.txt";
  testsupport::write_all(fichier, contenu);
  ouvre("E");
  reponse_ecran = fichier;
  // Enter dismisses the warning, then the archive is refused; without the first answer, "non"
  // would go to the warning.
  reponses = {"", "non"};
  m.bouton(6);
  EXPECT_EQ(textes(), (std::vector<std::string>{"Fichier trop important, les dernières lignes sont ignorées !",
                                                "ON|Le fichier a été importé, voulez vous l'archiver ?"}));
  EXPECT_EQ(cellule(3000, mouvstk::quantite), "1.00");
  EXPECT_EQ(m.Label2.caption(), "3000");
  EXPECT_TRUE(std::filesystem::exists(fichier)) << "not archived";
}

TEST_F(MouvstkValidation, AnArchiveThatCannotBeCopiedKeepsTheFile) {
  const std::string fichier = maison.path() + "Mouvement_x.txt";
  testsupport::write_all(fichier, "A1\t1.00\tA\r\n");
  // A plain file where the archive folder should be prevents the folder from being created, so the
  // copy cannot succeed.
  testsupport::write_all(prog.path() + "arc_import", "un fichier, pas un dossier");
  article_stock("A1");
  ouvre("E");
  reponse_ecran = fichier;
  reponses = {"oui"};
  m.bouton(6);
  // The imported file may be removed only once its copy exists; here it must stay, since it is the
  // only one.
  EXPECT_TRUE(std::filesystem::exists(fichier));
  EXPECT_NE(textes().back().find("Le fichier n'a pas pu être archivé dans « " + prog.path() + "arc_import »"),
            std::string::npos);
}

}  // namespace
