// The till's back office through the real program, headless with a key script: a credit sale
// and its settlements by "Règle.Crédit", then what the customer's card, the credits report, the
// day's X, the quick sales point and the seller statistics say of them; a quick stock exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/du_clients.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "settings/statistiques/statvend.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/programme.h"
#include "tests/support/ean13_lu.h"
#include "tests/support/pdf.h"
#include "tests/support/tempdir.h"
#include "till/till_management/point_rapide.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

std::string deux_decimales(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", v);
  return t;
}

class ArriereBoutique : public e2e::VenteComplete {
 protected:
  // The stock of article `reference` as the data folder holds it.
  float stock(const std::string& reference) {
    g = Globals{};
    g.chemin_donnees = donnees;
    EXPECT_TRUE(X_CAIS_22::ouvre_index());
    EXPECT_TRUE(gesart::ouvre_fichier_articles());
    const int32_t n = GES_ART::cherche_article(reference);
    const float s = n > 0 ? enr_article::read(gesart::fichier_articles(), n + 1).stock : -1000;
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    return s;
  }
  void met_stock(const std::string& reference, float s) {
    g = Globals{};
    g.chemin_donnees = donnees;
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    const int32_t n = GES_ART::cherche_article(reference);
    ASSERT_GT(n, 0);
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.stock = s;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
  }

  double du_martin() {
    g = Globals{};
    g.chemin_donnees = donnees;
    return txt::val(txt::left(GES_CLI::lit_fiche_client(1).zone_compte, 10));
  }

  // The journal's tickets as "code amount" of their total lines, with "(Regl:CREDIT:...)"
  // settlements named by their line.
  std::vector<std::string> totaux() {
    std::vector<std::string> t;
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    const long n = recfile::get_i32(j.read(1), 118);
    for (long i = 2; i <= n + 1; ++i) {
      const enr_journal_ventes l = enr_journal_ventes::decode(j.read(i));
      if (l.type == "T")
        t.push_back(txt::trim(l.code) + " " + deux_decimales(l.montant) + " client " + std::to_string(l.lien));
      else if (txt::starts_with(l.libelle, "(Regl:CREDIT"))
        t.push_back(txt::trim(l.libelle));
    }
    return t;
  }
};

// A credit sale of 3.60 to MARTIN, then two settlements by F6: 1.00 with no customer attached
// (the validation asks which one) and 0.50 with her attached first. Her card, the credits report
// and the X all say she owes 2.10, paid back 1.50 of 3.60.
TEST_F(ArriereBoutique, ACreditSettlementLowersTheRightCustomerOnceAndTheReportsAgree) {
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}, {79, 1}, {205, 1}}));
  ASSERT_NO_FATAL_FAILURE(client_martin());

  const std::string touches = base.file("touches.txt");
  const std::string article = std::string("texte ") + e2e::code_barre + "\ntouche Enter\n";
  const std::string reglement = "fenetre multi_regl clic bt_prog 1\nfenetre multi_regl clic bt_prog 4\n";
  write_all(touches, "fenetre lit_cli clic zlis 1\nfenetre gescred clic bt_prog 0\n" + article + article + article +
                         "touche F5\necran\n"
                         // No customer attached: the settlement's validation asks for her.
                         "texte 1.00\n" +
                         reglement +
                         "fenetre lit_cli clic zlis 1\nfenetre gescred clic bt_prog 0\ntouche F6\nattente 600\necran\n"
                         // Attached first: the dialog shows her and takes her.
                         "fenetre lit_cli clic zlis 1\nfenetre ccli clic bt_prog 5\nalt F5\ntexte 0.50\n" +
                         reglement +
                         "fenetre gescred clic bt_prog 0\ntouche F6\nattente 600\necran\n"
                         "fenetre surtick clic Image8\nfenetre surtick clic bt_prog 0\ntouche F11\n");
  ASSERT_EQ(e2e::execute(prog, {{"CAISSE_TOUCHES", touches}, {"HOME", base.path()}}, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);

  EXPECT_EQ(totaux(), (std::vector<std::string>{"CRE 3.60 client 1", "(Regl:CREDIT:1.00)", "#M# 1.00 client 1",
                                                "(Regl:CREDIT:0.50)", "#M# 0.50 client 1"}))
      << sortie;
  EXPECT_DOUBLE_EQ(du_martin(), 2.10) << sortie;

  g = Globals{};
  g.chemin_donnees = donnees;
  g.format_montant = "0.00";
  const std::vector<du_clients::Compte> comptes = du_clients::analyse("", "", {});
  ASSERT_EQ(comptes.size(), 1u) << sortie;
  EXPECT_EQ(comptes[0].client, 1);
  EXPECT_DOUBLE_EQ(comptes[0].debit, 3.60);
  EXPECT_DOUBLE_EQ(comptes[0].credit, 1.50);

  // The X of the day as printed, the quick sales point and the seller statistics: 3.60 sold in
  // one ticket, the settlements money received.
  const std::string jour = dates::format(dates::now().date);
  const std::string x = cp1252::decode(read_all(base.path() + "Z_du_" + jour + ".txt"));
  for (const char* l : {"Total de la journée.       3.60", "Tickets    1 / Moyenne     3.60",
                        "Crédits accordés....       3.60", "Règlement Crédits...       1.50"})
    EXPECT_NE(x.find(l), std::string::npos) << l << "\n" << x;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_TRUE(CAISSE::charge_codes_reglement().ok);
  const point_rapide::Resume point = point_rapide::analyse(jour);
  EXPECT_EQ(point.tickets, 1);
  EXPECT_DOUBLE_EQ(point.total_jour, 3.60);
  ui::Headless hote;
  ui::set_host(&hote);
  g.rg_date_choisie = txt::mid(jour, 4);
  std::string vendeurs;
  hote.respond("statvend", [&](ui::Driver& d) {
    vendeurs = ui::the<statvend>().g1.text_matrix(statvend::rangee_total, 1);
    d.click("bt_prog", 0);
  });
  ui::the<statvend>().show_modal();
  ui::set_host(nullptr);
  EXPECT_EQ(vendeurs, "3.60");
}

// The quick stock exit (Ctrl+F5) after a sale: the article picked in the list is the one its
// dialog shows and the one whose stock goes down; the article just sold keeps its stock.
TEST_F(ArriereBoutique, AQuickStockExitMovesThePickedArticleOnly) {
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  const std::string croissant = "3760000000024";
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_NO_FATAL_FAILURE(ajoute_article(croissant, "CROISSANT", 0.90, "B"));
  CAIS_INI::ferme_parametres();
  ASSERT_NO_FATAL_FAILURE(met_stock(e2e::code_barre, 10));
  ASSERT_NO_FATAL_FAILURE(met_stock(croissant, 10));

  const std::string touches = base.file("touches.txt");
  write_all(touches,
            std::string("texte ") + e2e::code_barre + "\ntouche Enter\ntouche F3\n" +
                "fenetre lit_art clic zlis 3\nfenetre sortis texte 2\nfenetre sortis clic bt_prog 0\nctrl F5\n");
  ASSERT_EQ(e2e::execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  const size_t dialogue = sortie.find("[sortis]");
  ASSERT_NE(dialogue, std::string::npos) << sortie;
  const std::string texte = sortie.substr(dialogue, sortie.find('\n', dialogue) - dialogue);
  EXPECT_NE(texte.find("CROISSANT"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("BAGUETTE"), std::string::npos) << texte;
  EXPECT_FLOAT_EQ(stock(croissant), 8) << sortie;
  EXPECT_FLOAT_EQ(stock(e2e::code_barre), 9) << sortie;
}

// A barcode label of the baguette printed from the tools menu ("Edition de Codes Barres
// sélectionnés", on the label printer, here the PDF printer), then the code read off the label
// typed at the till as a scanner does: the ticket sells the baguette.
TEST_F(ArriereBoutique, ALabelPrintedAndScannedBackSellsTheArticle) {
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  // A sheet of 3 x 8 labels of 70 x 36 mm, so that the format editor does not open first.
  const std::pair<int, const char*> format[] = {{1500, "##Arial"}, {1501, "##8"}, {1502, "##10"}, {1503, "##0"},
                                                {1504, "##36"},    {1505, "##0"}, {1506, "##70"}, {1507, "##0"},
                                                {1508, "##8"},     {1509, "##3"}};
  for (const auto& [n, v] : format) ASSERT_TRUE(CAIS_INI::ecrit_parametre(n, v));
  CAIS_INI::ferme_parametres();
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(99, "1"));
  ASSERT_TRUE(Module1::ecrit_reglage_local("IMP_ETIQ_DEF", print::kPdfPrinter));
  CAISSE::ferme_fichier_local();

  // The menu's "Articles et stock" group, its second page, the labels screen: the baguette's code
  // typed, one label printed, the screen and the menu closed.
  const std::string touches = base.file("touches.txt");
  write_all(touches,
            "fenetre reindex attente 500\n"
            "fenetre edicb clic Text2\nfenetre edicb texte " +
                std::string(e2e::code_barre) +
                "\nfenetre edicb touche Enter\nfenetre edicb clic bt_prog 1\nfenetre edicb clic bt_prog 0\n"
                "alt F9\nclic menu_groupe 1\nclic entree 17\nclic entree 5\nclic bt_prog 0\n");
  ASSERT_EQ(e2e::execute(prog, {{"CAISSE_TOUCHES", touches}, {"HOME", base.path()}}, erreurs), 0) << read_all(erreurs);
  const std::string sortie = read_all(erreurs);
  ASSERT_NE(sortie.find("[edicb]"), std::string::npos) << sortie;
  std::string pdf;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(e2e::dossier_documents(base.path()), ec))
    if (e.path().extension() == ".pdf") pdf = e.path().string();
  ASSERT_FALSE(pdf.empty()) << sortie;

  // The digits under the bars: one, then two groups of six.
  const std::vector<std::string> ecrits = testsupport::ean13_ecrits(testsupport::pdf_words(pdf, 1));
  const std::string lu = ecrits.empty() ? "" : ecrits.front();
  ASSERT_EQ(lu, e2e::code_barre) << testsupport::pdf_text(pdf);

  write_all(touches, "texte " + lu + "\ntouche Enter\necran\n");
  ASSERT_EQ(e2e::execute(prog, {{"CAISSE_TOUCHES", touches}, {"HOME", base.path()}}, erreurs), 0) << read_all(erreurs);
  const std::string vente = read_all(erreurs);
  const size_t ligne = vente.find("[ticket] ");
  ASSERT_NE(ligne, std::string::npos) << vente;
  EXPECT_NE(vente.substr(ligne, vente.find('\n', ligne) - ligne).find("BAGUETTE"), std::string::npos) << vente;
  EXPECT_EQ(vente.find("Code inconnu"), std::string::npos) << vente;
}

}  // namespace
