// Gift cards printed through the real till in real windows, after another document chose another
// label format: the address labels set to "21 etiquettes" from the customers' print, then a
// sheet of gift cards from the vouchers' print. The cards keep their own "10 cartes" format (one
// page of ten cards) and every card's code is an EAN-13 read back from its printed bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/articles/format_etiquettes.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/enr_bon.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/vouchers/boncadomod.h"
#include "platform/print/printer.h"
#include "tests/e2e/journee_x.h"
#include "tests/support/ean13_lu.h"
#include "tests/support/pdf.h"
#include "tests/support/tempdir.h"
#include "tests/vouchers/types_bons.h"

namespace {

using testsupport::read_all;

class CartesCadeaux : public e2e::JourneeX {
 protected:
  CartesCadeaux() { prefixe = "cartes_"; }

  // The PDF the printer wrote in the home folder's documents, once there.
  std::string pdf_ecrit() const {
    std::string pdf;
    e2e::attend_que(
        [&] {
          std::error_code ec;
          for (const auto& e : std::filesystem::directory_iterator(e2e::dossier_documents(base.path()), ec))
            if (e.path().extension() == ".pdf") pdf = e.path().string();
          return !pdf.empty() && testsupport::pdf_pages(pdf) > 0;
        },
        std::chrono::seconds(20));
    return pdf;
  }
  // The tools menu's entry of that caption in group `groupe`, the menu opened first if need be.
  void entree_menu(int groupe, const std::string& libelle) {
    if (!montre("form2")) {
      active_vente();
      ASSERT_TRUE(x.touche("alt+F9"));
      ASSERT_TRUE(e2e::attend_que([&] { return montre("form2"); })) << read_all(erreurs);
    }
    ASSERT_NO_FATAL_FAILURE(clique("form2", "menu_groupe(" + std::to_string(groupe) + ")"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", libelle));
  }
};

TEST_F(CartesCadeaux, PrintedAfterTheAddressLabelsChoseAnotherFormatEveryCodeDecodes) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}}));
  ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  ASSERT_NO_FATAL_FAILURE(testsupport::ecrit_types_bons({{"Carte Cadeau", 30}}));
  boncadomod::fichier_bons().close();
  boncadomod::fichier_types_bons().close();
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(99, "1"));
  ASSERT_TRUE(Module1::ecrit_reglage_local("IMP_FORM_A4", print::kPdfPrinter));
  CAISSE::ferme_fichier_local();
  lance_caisse({{"CUPS_SERVER", base.path() + "sans_cups"}});
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);

  // The address labels' format: "21 etiquettes 63.5 x 38.1", validated.
  ASSERT_NO_FATAL_FAILURE(entree_menu(2, "Exportation - Impression - Etiquettes"));
  ASSERT_NO_FATAL_FAILURE(clique("edicli", "bt_prog(1)"));
  ASSERT_NO_FATAL_FAILURE(clique("gesetic", "Command1(5)"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("gesetic", "Text7") == "7" && texte("gesetic", "Text8") == "3"; }))
      << texte("gesetic", "Text7");
  ASSERT_NO_FATAL_FAILURE(clique("gesetic", "bt_prog(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("gesetic"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique("edicli", "bt_prog(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("edicli"); })) << read_all(erreurs);

  // A sheet of gift cards: the kind chosen, printed, confirmed.
  ASSERT_NO_FATAL_FAILURE(entree_menu(3, "Impression des Bons / Cartes"));
  ASSERT_NO_FATAL_FAILURE(clique_cellule("edibons", "Carte Cadeau"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("edibons", "Label5") == "Carte Cadeau"; }))
      << texte("edibons", "Label5");
  ASSERT_NO_FATAL_FAILURE(clique("edibons", "bt_prog(3)"));
  ASSERT_NO_FATAL_FAILURE(repond("Confirmez l'impression des code-barres", "Valider"));
  const std::string pdf = pdf_ecrit();
  ASSERT_FALSE(pdf.empty()) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique("edibons", "bt_prog(1)"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("edibons"); })) << read_all(erreurs);
  e2e::arrete(pid);

  // The address labels kept their choice.
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  EXPECT_EQ(format_etiquettes::valeur(format_etiquettes::slot_adresses, format_etiquettes::lignes), 7);
  EXPECT_EQ(format_etiquettes::valeur(format_etiquettes::slot_adresses, format_etiquettes::colonnes), 3);
  CAIS_INI::ferme_parametres();

  // Ten cards on one page, as the cards' format holds them.
  EXPECT_EQ(testsupport::pdf_pages(pdf), 1);
  std::vector<std::string> emis;
  {
    recfile::File f(donnees + boncadomod::nom_bons, enr_bon::size);
    const long n = f.count() == 0 ? 0 : enr_bon::read(f, 1).nb_fiches;
    for (long r = 2; r <= n + 1; ++r) emis.push_back(txt::trim(enr_bon::read(f, r).code));
  }
  EXPECT_EQ(emis.size(), 10u);
  std::sort(emis.begin(), emis.end());

  // Each voucher's code printed under its bars (one digit, then two groups of six), its check
  // digit right.
  std::vector<std::string> imprimes = testsupport::ean13_ecrits(testsupport::pdf_words(pdf, 1));
  for (const std::string& c : imprimes) EXPECT_TRUE(testsupport::cle_ean13_juste(c)) << c;
  std::sort(imprimes.begin(), imprimes.end());
  EXPECT_EQ(imprimes, emis) << testsupport::pdf_text(pdf);

  // Every code from the bars themselves, the page seen at 300 dots an inch.
  const auto page = testsupport::page_pdf_grise(pdf, 1, base.path());
  ASSERT_TRUE(page.has_value());
  std::vector<std::string> lus = testsupport::ean13_de_l_image(*page);
  std::sort(lus.begin(), lus.end());
  EXPECT_EQ(lus, emis);
}

}  // namespace
