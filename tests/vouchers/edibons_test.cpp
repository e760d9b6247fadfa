// Voucher barcode sheets: the kinds offered, the choice of a kind and its amount, the background
// pictures, and one sheet issued and printed (places, barcodes, cut marks, printers), with the
// refusals that issue nothing and the print failure that keeps the vouchers issued.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>

#include "common/documents/CBEAN13.h"
#include "common/stores/CAIS_INI.h"
#include "common/vouchers/edibons_planche.h"
#include "tests/support/ean13_lu.h"
#include "tests/support/pdf.h"
#include "tests/vouchers/fixture.h"
#include "tests/vouchers/types_bons.h"
#include "till/vouchers/edibons.h"

namespace {

using Kind = print::Drawn::Kind;

using TypeEdibons = testsupport::TypeBon;

class Edibons : public BonsTest {
 protected:
  void SetUp() override {
    BonsTest::SetUp();
    ASSERT_TRUE(print::set_pdf_paper("A4"));
    g.liste_imprimantes = {"Factures", "Bons", "A4"};
    g.imprimante_redir_1 = 0;
    g.imprimante_redir_2 = 2;
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    g.decalage_format_etiquettes = 0;
    format({13, 0, 54, 10, 85, 14, 5, 2});  // "10 cartes  85 x 54 mm"
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
    ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  }

  // Records 1512 to 1519 of the cards' label format: top, row gap, height, column gap, width, left
  // (millimetres), rows, columns.
  static void format(const std::vector<double>& valeurs) {
    for (size_t k = 0; k < valeurs.size(); ++k)
      ASSERT_TRUE(CAIS_INI::ecrit_parametre(1512 + static_cast<int>(k), "##" + txt::str(valeurs[k])));
  }
  // Kinds 1, 2... in that order, references "99001...", "99002...".
  static void types(const std::vector<TypeEdibons>& liste) { testsupport::ecrit_types_bons(liste); }
  std::vector<enr_bon> bons() const {
    std::vector<enr_bon> v;
    recfile::File f(data.file(boncadomod::nom_bons), enr_bon::size);
    const long n = f.count() == 0 ? 0 : enr_bon::read(f, 1).nb_fiches;
    for (long r = 2; r <= n + 1; ++r) v.push_back(enr_bon::read(f, r));
    return v;
  }
  void montre(const std::function<void(fenetres::edibons&, ui::Driver&)>& actions) {
    host->respond("edibons", [&](ui::Driver& m) {
      actions(ui::the<fenetres::edibons>(), m);
      ui::the<fenetres::edibons>().unload();
    });
    ui::the<fenetres::edibons>().show_modal();
  }
  // One sheet of kind `ligne` of the list, confirmed, with the options ticked.
  void imprime(int ligne, bool code_seul, bool reperes) {
    reponse = 6;
    montre([&](fenetres::edibons& f, ui::Driver& m) {
      f.g2.click_cell(ligne, 1);
      f.Check2.set_value(code_seul ? 1 : 0);
      f.Check1.set_value(reperes ? 1 : 0);
      print::current().set_recording(true);
      m.click("bt_prog", 3);
    });
  }
  // The boxes of one barcode drawn alone with those arguments.
  static std::vector<print::Drawn> barres(std::string code, double x, double y, double h, double w) {
    print::current().set_recording(true);
    EXPECT_TRUE(CBEAN13::dessine_ean13(code, x, y, h, w, 200));
    std::vector<print::Drawn> v;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == Kind::box || d.kind == Kind::text) v.push_back(d);
    print::current().abort_doc();
    return v;
  }
  static void memes_traces(const std::vector<print::Drawn>& attendu, const std::vector<print::Drawn>& vu) {
    ASSERT_EQ(attendu.size(), vu.size());
    for (size_t i = 0; i < vu.size(); ++i) {
      EXPECT_EQ(vu[i].kind, attendu[i].kind) << i;
      EXPECT_EQ(vu[i].text, attendu[i].text) << i;
      EXPECT_NEAR(vu[i].x1, attendu[i].x1, 0.01) << i;
      EXPECT_NEAR(vu[i].y1, attendu[i].y1, 0.01) << i;
      EXPECT_NEAR(vu[i].x2, attendu[i].x2, 0.01) << i;
      EXPECT_NEAR(vu[i].y2, attendu[i].y2, 0.01) << i;
    }
  }
};


TEST_F(Edibons, KindsOfferedAndTheChoiceOfOne) {
  types({{"Carte Cadeau", 30}, {"(NUL)Retiré"}, {"Inactif", 30, 0, 0}, {"Bon d'achat", 5, 1}, {"Carte libre", 0}});
  saisies = {"12,5"};
  montre([&](fenetres::edibons& f, ui::Driver& m) {
    EXPECT_EQ(f.Label3.caption(), "Le format d'étiquette est de \r\n5 lignes\r\n2 Colonnes\r\nsoit une total de 10 bons "
                                  "générés à chaque feuille ");
    const std::vector<std::pair<std::string, std::string>> lignes = {
        {"Carte Cadeau", "1"}, {"Bon d'achat", "4"}, {"Carte libre", "5"}, {"", ""}};
    for (size_t r = 0; r < lignes.size(); ++r) {
      EXPECT_EQ(f.g2.text_matrix(static_cast<int>(r), 1), lignes[r].first) << r;
      EXPECT_EQ(f.g2.text_matrix(static_cast<int>(r), 4), lignes[r].second) << r;
    }
    EXPECT_EQ(f.g2.rows(), 501);

    f.g2.click_cell(0, 1);
    EXPECT_EQ(f.Label8.caption(), "1");
    EXPECT_EQ(f.Label5.caption(), "Carte Cadeau");
    EXPECT_EQ(f.Label7.caption(), "30 €");
    // An empty row is ignored: the choice stays.
    f.g2.click_cell(3, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f.Label8.caption(), "1");
    EXPECT_EQ(f.Label7.caption(), "30 €");
    // A kind usable without validation is chosen as the others.
    f.g2.click_cell(1, 1);
    EXPECT_EQ(f.Label8.caption(), "4");
    EXPECT_EQ(f.Label5.caption(), "Bon d'achat");
    EXPECT_EQ(f.Label7.caption(), "5 €");
    // A kind without value asks for it.
    f.g2.click_cell(2, 1);
    EXPECT_EQ(messages.back(), "Entrez la valeur du bon ou de la carte ?");
    EXPECT_EQ(f.Label8.caption(), "5");
    EXPECT_EQ(f.Label7.caption(), "12.5 €");
    EXPECT_EQ(f.montant_choisi(), 12.5);
    // Its sheet issues vouchers of that amount.
    reponse = 6;
    m.click("bt_prog", 3);
    const std::vector<enr_bon> v = bons();
    ASSERT_EQ(v.size(), 10u);
    for (const enr_bon& b : v) EXPECT_EQ(b.solde, 12.5);
    // Cancelled: no kind left chosen, rather than kind 5 at the former amount.
    f.g2.click_cell(2, 1);
    EXPECT_EQ(f.type_choisi(), 0);
    EXPECT_EQ(f.Label8.caption(), "");
    EXPECT_EQ(f.Label5.caption(), "");
    EXPECT_EQ(f.Label7.caption(), "");
  });
}

TEST_F(Edibons, RefusalsIssueNothing) {
  types({{"Carte Cadeau", 30}, {"Carte chère", 123456.78}});
  struct Cas {
    const char* quoi;
    int ligne;              // -1: no kind chosen
    std::vector<double> format;
    bool fond_illisible;
    int reponse;
    std::string message;
  };
  const std::vector<double> dix = {13, 0, 54, 10, 85, 14, 5, 2};
  const Cas cas[] = {
      {"sans bon", -1, dix, false, 6, "Vous devez choisir un bon dans la liste de droite !"},
      {"montant trop long", 1, dix, false, 6, "Le montant 123456.78 ne tient pas dans les 8 caractères"},
      {"aucune ligne", 0, {13, 0, 54, 10, 85, 14, 0, 2}, false, 6, "Le format d'étiquettes n'a aucune ligne"},
      {"fond illisible", 0, dix, true, 6, "Aucun fond graphique n'est chargé"},
      {"annulé", 0, dix, false, 7, "Confirmez l'impression des code-barres ?"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    format(c.format);
    std::filesystem::remove(data.file("fond_carte_aaa.gif"));
    if (c.fond_illisible) std::ofstream(data.file("fond_carte_aaa.gif")) << "pas une image";
    messages.clear();
    reponse = c.reponse;
    montre([&](fenetres::edibons& f, ui::Driver& m) {
      if (c.ligne >= 0) f.g2.click_cell(c.ligne, 1);
      print::current().set_recording(true);
      m.click("bt_prog", 3);
      EXPECT_EQ(f.List1.list_count(), 0);
    });
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(txt::starts_with(messages.back(), c.message)) << messages.back();
    EXPECT_TRUE(bons().empty());
    EXPECT_TRUE(print::current().recorded().empty());
    EXPECT_TRUE(courantes.empty());
  }
}

// A purchase voucher kind usable without validation, as the kinds screen creates "Bon d'achat":
// its sheet is printed once the owner has been told that each voucher is worth its amount at once,
// and its vouchers are usable without a sale at the till.
TEST_F(Edibons, SheetOfPurchaseVouchersUsableWithoutValidation) {
  types({{"Bon d'achat", 5, 1}});
  imprime(0, true, false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(txt::starts_with(messages[0], "Ces bons sont utilisables sans validation en caisse")) << messages[0];
  const std::vector<enr_bon> v = bons();
  ASSERT_EQ(v.size(), 10u);
  for (const enr_bon& b : v) {
    EXPECT_EQ(b.etat, 1);
    EXPECT_EQ(b.solde, 5);
  }
  EXPECT_FALSE(print::current().recorded().empty());
}

TEST_F(Edibons, SheetOfTenCardsOnTheA4Printer) {
  types({{"Carte Cadeau", 30}});
  imprime(0, false, true);
  const std::vector<print::Drawn> traces = print::current().recorded();
  EXPECT_TRUE(messages.size() == 1 && messages[0] == "Confirmez l'impression des code-barres ?");
  EXPECT_EQ(courantes, (std::vector<std::string>{"A4", "Factures"}));

  // Ten vouchers to validate at the till, in the order of the labels.
  const std::vector<enr_bon> v = bons();
  ASSERT_EQ(v.size(), 10u);
  for (const enr_bon& b : v) {
    EXPECT_EQ(b.etat, 0);
    EXPECT_EQ(b.solde, 30);
    EXPECT_TRUE(txt::starts_with(b.code, "99001")) << b.code;
  }
  EXPECT_EQ(enr_type_bon::read(boncadomod::fichier_types_bons(), 2).compteur, 10);

  // Backgrounds over each label: the first, and row 2 column 2.
  const double w = 85 * 56.7, h = 54 * 56.7;
  std::vector<print::Drawn> fonds;
  std::copy_if(traces.begin(), traces.end(), std::back_inserter(fonds),
               [](const print::Drawn& d) { return d.kind == Kind::picture; });
  ASSERT_EQ(fonds.size(), 10u);
  for (const auto& [i, x, y] : {std::tuple{0, 793.8, 737.1}, std::tuple{3, 6180.3, 3798.9}}) {
    EXPECT_NEAR(fonds[i].x1, x, 0.01);
    EXPECT_NEAR(fonds[i].y1, y, 0.01);
    EXPECT_NEAR(fonds[i].x2 - fonds[i].x1, w, 0.01);
    EXPECT_NEAR(fonds[i].y2 - fonds[i].y1, h, 0.01);
  }
  EXPECT_TRUE(std::all_of(traces.begin(), traces.end(), [](const print::Drawn& d) { return d.page == 1; }));

  // Cut marks: two horizontal ones on each label's top edge, vertical ones above the top row
  // and below the bottom row.
  std::vector<std::array<double, 4>> reperes;
  for (const print::Drawn& d : traces)
    if (d.kind == Kind::line) reperes.push_back({d.x1, d.y1, d.x2, d.y2});
  EXPECT_EQ(reperes.size(), 28u);
  const double x0 = 793.8, y0 = 737.1, x9 = 6180.3, y9 = 737.1 + 4 * h;
  const std::array<double, 4> attendus[] = {
      {x0 - 400, y0, x0 - 200, y0},         {x0 + w + 200, y0, x0 + w + 400, y0},
      {x0, y0 - 400, x0, y0 - 200},         {x9 + w, y0 - 400, x9 + w, y0 - 200},
      {x0, y9 + h + 200, x0, y9 + h + 400}, {x9 + w, y9 + h + 200, x9 + w, y9 + h + 400},
  };
  for (const auto& a : attendus) {
    EXPECT_TRUE(std::any_of(reperes.begin(), reperes.end(), [&](const std::array<double, 4>& r) {
      for (int k = 0; k < 4; ++k)
        if (std::abs(r[k] - a[k]) > 0.01) return false;
      return true;
    })) << a[0] << "," << a[1];
  }
  // No vertical mark between the rows.
  EXPECT_TRUE(std::all_of(reperes.begin(), reperes.end(), [&](const std::array<double, 4>& r) {
    return std::abs(r[0] - r[2]) > 0.01 || r[3] <= y0 || r[1] >= y9 + h;
  }));

  // The first label's barcode: the first voucher, at (x + 2300, y + 2100), bars 700, width 2100
  // (the card's kind and value aside).
  std::vector<print::Drawn> codes;
  std::copy_if(traces.begin(), traces.end(), std::back_inserter(codes), [](const print::Drawn& d) {
    return d.kind == Kind::box || (d.kind == Kind::text && d.text != "Carte Cadeau" && d.text != "30.00 €");
  });
  const std::vector<print::Drawn> premier = barres(v[0].code, 3093.8, 2837.1, 700, 2100);
  ASSERT_GE(codes.size(), 10 * premier.size());
  memes_traces(premier, std::vector<print::Drawn>(codes.begin(), codes.begin() + static_cast<long>(premier.size())));
  const std::vector<print::Drawn> dernier = barres(v[9].code, x9 + 2300, y9 + 2100, 700, 2100);
  memes_traces(dernier, std::vector<print::Drawn>(codes.end() - static_cast<long>(dernier.size()), codes.end()));

  // Barcode only: ten more vouchers, the barcode over the label, no picture.
  courantes.clear();
  imprime(0, true, false);
  const std::vector<print::Drawn> seuls = print::current().recorded();
  EXPECT_TRUE(std::none_of(seuls.begin(), seuls.end(), [](const print::Drawn& d) {
    return d.kind == Kind::picture || d.kind == Kind::line;
  }));
  const std::vector<enr_bon> v2 = bons();
  ASSERT_EQ(v2.size(), 20u);
  const std::vector<print::Drawn> code_seul = barres(v2[10].code, 793.8, 737.1, h - 200, w - 200);
  ASSERT_GE(seuls.size(), code_seul.size());
  memes_traces(code_seul, std::vector<print::Drawn>(seuls.begin(), seuls.begin() + static_cast<long>(code_seul.size())));
  EXPECT_EQ(courantes, (std::vector<std::string>{"A4", "Factures"}));
}

// A new folder: no card background, no sheet format stored. The sheet of gift cards comes out
// on our own card background, 85 x 54 mm, each card saying its kind, its value and its code; a
// barcode-only sheet prints the codes alone.
TEST_F(Edibons, ANewFolderPrintsCardsThatSayTheirKindValueAndCode) {
  for (int k = 1512; k <= 1519; ++k) ASSERT_TRUE(CAIS_INI::ecrit_parametre(k, ""));
  std::filesystem::remove(data.file("kq_img_076.gif"));
  types({{"Carte Cadeau", 30}});
  for (const bool code_seul : {false, true}) {
    SCOPED_TRACE(code_seul);
    std::filesystem::remove(data.file(edibons_planche::fond_par_defaut));
    const size_t avant = bons().size();
    imprime(0, code_seul, false);
    const std::vector<enr_bon> v = bons();
    ASSERT_EQ(v.size(), avant + 10);
    const std::string fichier = print::current().output_file();
    ASSERT_FALSE(fichier.empty());
    const std::string t = testsupport::pdf_text(fichier);
    auto fois = [&t](const std::string& mot) {
      int n = 0;
      for (size_t p = t.find(mot); p != std::string::npos; p = t.find(mot, p + 1)) ++n;
      return n;
    };
    EXPECT_EQ(fois("Carte Cadeau"), code_seul ? 0 : 10) << t;
    EXPECT_EQ(fois("30.00 €"), code_seul ? 0 : 10) << t;
    for (size_t i = avant; i < v.size(); ++i) {
      std::string code = v[i].code;
      code = txt::right(std::string(12, '0') + txt::trim(code), 13);
      EXPECT_EQ(fois(code.substr(7, 6)), 1) << code << "\n" << t;
    }
    EXPECT_EQ(testsupport::pdf_pages(fichier), 1);
    // Cards of 85 x 54 mm.
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == Kind::picture) {
        EXPECT_NEAR(d.x2 - d.x1, 85 * 56.7, 0.01);
        EXPECT_NEAR(d.y2 - d.y1, 54 * 56.7, 0.01);
      }
  }
  // The background is a card, not a square stand-in picture.
  pic::Picture fond;
  ASSERT_TRUE(fond.load(data.file(edibons_planche::fond_par_defaut)));
  EXPECT_NEAR(static_cast<double>(fond.width()) / fond.height(), 85.0 / 54.0, 0.02);
}

TEST_F(Edibons, PrintFailureKeepsTheIssuedVouchersAndSaysSo) {
  types({{"Carte Cadeau", 30}});
  // The PDF printer's folder lies under a file: the sheet cannot be written.
  std::ofstream(pdf.file("fichier")) << "x";
  print::set_pdf_folder(pdf.file("fichier") + "/dessous");
  imprime(0, false, false);
  print::set_pdf_folder(pdf.path());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(txt::starts_with(messages[1], "La planche n'a pas pu être imprimée : ")) << messages[1];
  EXPECT_NE(messages[1].find("Les 10 bons créés restent à valider en caisse."), std::string::npos) << messages[1];
  const std::vector<enr_bon> v = bons();
  ASSERT_EQ(v.size(), 10u);
  for (const enr_bon& b : v) EXPECT_EQ(b.etat, 0);
  EXPECT_EQ(courantes, (std::vector<std::string>{"A4", "Factures"}));
}

TEST_F(Edibons, DefaultBackgroundWhenTheDataFolderHasNone) {
  // The data folder's picture 76 copied as it is; without it, the picture loader's own.
  for (const bool fourni : {true, false}) {
    SCOPED_TRACE(fourni);
    std::filesystem::remove(data.file(edibons_planche::fond_par_defaut));
    std::filesystem::remove(data.file("kq_img_076.gif"));
    if (fourni) {
      ASSERT_TRUE(pic::Picture(33, 21).save_png(data.file("kq_img_076.gif")));
    }
    montre([](fenetres::edibons& f, ui::Driver&) {
      ASSERT_EQ(f.File1.list_count(), 1);
      EXPECT_TRUE(txt::iequals(f.File1.list(0), "fond_carte_cadeaux.gif"));
      EXPECT_FALSE(f.logo().empty());
      EXPECT_FALSE(f.Image2.picture().empty());
    });
    pic::Picture p;
    ASSERT_TRUE(p.load(data.file(edibons_planche::fond_par_defaut)));
    if (fourni) {
      EXPECT_EQ(p.width(), 33);
    }
  }

  // A shop's own backgrounds: none created, the first shown, another chosen by a click.
  std::filesystem::remove(data.file(edibons_planche::fond_par_defaut));
  ASSERT_TRUE(pic::Picture(30, 20).save_png(data.file("fond_carte_a.png")));
  ASSERT_TRUE(pic::Picture(40, 10).save_png(data.file("fond_carte_b.png")));
  montre([](fenetres::edibons& f, ui::Driver&) {
    ASSERT_EQ(f.File1.list_count(), 2);
    EXPECT_EQ(f.logo().width(), 30);
    f.File1.set_list_index(1);
    f.choisit_fond();
    EXPECT_EQ(f.logo().width(), 40);
  });
  EXPECT_FALSE(std::filesystem::exists(data.file(edibons_planche::fond_par_defaut)));
}

// The reader of printed codes that the whole-program card print relies on: a code drawn by our
// barcode drawer, laid on a picture at 300 dots an inch, reads back whole; with one digit's bars
// wiped out, it reads as nothing.
TEST_F(Edibons, TheBarsOfADrawnCodeReadBack) {
  const std::vector<print::Drawn> traces = barres("3760123456784", 200, 200, 1200, 4000);
  const double point = 300.0 / 1440;  // pixels a twip
  testsupport::ImageGrise image;
  image.largeur = static_cast<int>(4600 * point);
  image.hauteur = static_cast<int>(1800 * point);
  image.pixels.assign(static_cast<size_t>(image.largeur) * static_cast<size_t>(image.hauteur), 255);
  for (const print::Drawn& d : traces) {
    if (d.kind != Kind::box) continue;
    for (int y = static_cast<int>(std::lround(d.y1 * point)); y < std::lround(d.y2 * point); ++y)
      for (int x = static_cast<int>(std::lround(d.x1 * point)); x < std::lround(d.x2 * point); ++x)
        if (x >= 0 && y >= 0 && x < image.largeur && y < image.hauteur) image.at(x, y) = 0;
  }
  EXPECT_EQ(testsupport::ean13_de_l_image(image), std::vector<std::string>{"3760123456784"});

  // The bars of the third digit (modules 17 to 23 of 99 from the left edge) wiped out.
  const double module = 4000.0 / 99;
  for (int y = 0; y < image.hauteur; ++y)
    for (int x = static_cast<int>((200 + 17 * module) * point); x < (200 + 24 * module) * point; ++x)
      image.at(x, y) = 255;
  EXPECT_TRUE(testsupport::ean13_de_l_image(image).empty());
}

}  // namespace
