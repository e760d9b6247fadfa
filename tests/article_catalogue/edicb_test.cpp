// The barcode labels of a selection of articles: the list and its file "liscdb.txt", the typed
// codes, the imports, and the print on the label sheets.
#include "till/article_catalogue/edicb.h"

#include <cctype>
#include <filesystem>

#include "common/articles/format_etiquettes.h"
#include "common/base/cp1252.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/fic_selection_codes.h"
#include "common/datafiles/gesart.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "tests/article_file/etiquettes_fixture.h"
#include "till/article_catalogue/etiquettes_codes.h"

namespace {

// Opens the label screen on a list file in the test folder and reads back its grid, its messages
// and the file. The format editor and the article selection are replaced by counters, so a test
// supplies itself the files a selection would leave.
class Edicb : public DossierEtiquettes {
 protected:
  edicb& f = ui::the<edicb>();
  int gesetic_montre = 0, lisar2_montre = 0;

  void SetUp() override {
    DossierEtiquettes::SetUp();
    CAISSE::enregistre_ecran("gesetic", [this] { ++gesetic_montre; });
    CAISSE::enregistre_ecran("lisar2", [this] { ++lisar2_montre; });
    g.devise_libelle = "€";
    // This format gives 13 rows of 5 labels, 65 to a sheet. The printing tests compute their
    // positions from its numbers, so changing one moves all of them.
    format({"Arial", "8", "10.7", "0", "21.2", "0", "38.1", "9.7", "13", "5"});
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("gesetic", nullptr);
    CAISSE::enregistre_ecran("lisar2", nullptr);
    // A test may have installed printer functions that refer to its own local variables; they must
    // be gone before another test uses a printer.
    choix_printer::plateforme_reelle();
    // The index and the article file are closed before the base class's TearDown runs.
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    DossierEtiquettes::TearDown();
  }
  static void format(const std::array<std::string, 10>& t, bool paysage = false) {
    ASSERT_TRUE(format_etiquettes::ecrit(0, t, paysage));
  }
  // Creates the article under its reference, then fills it in. `change` runs last and can
  // therefore override the name and price. The checks are EXPECT because gtest's ASSERT needs a
  // function returning void.
  int32_t article(const std::string& reference, const std::string& nom, double prix = 1,
                  const std::function<void(enr_article&, enr_article_ext&)>& change = {}) {
    const int32_t n = GES_ART::cree_article(reference);
    EXPECT_GT(n, 0);
    EXPECT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& x) {
      a.designation = nom;
      a.prix_vente = prix;
      if (change) change(a, x);
    }));
    return n;
  }
  // Unloads the form instead of pressing button 0, which would write the grid to the list file:
  // rows typed by a test are dropped unless it saves them itself. The `loaded` check covers
  // actions that have already closed the form.
  void ouvre(const std::function<void(edicb&)>& actions) {
    host->respond("edicb", [&](ui::Driver&) {
      actions(f);
      if (f.loaded()) f.unload();
    });
    f.show_modal();
  }
  std::string liste() const { return testsupport::read_all(programme.file("liscdb.txt")); }
  // Rows in use as "code|designation|count|number", codes and designations trimmed.
  static std::vector<std::string> lignes(const edicb& e) {
    std::vector<std::string> v;
    // Row 0 is the heading, and the grid may keep spare empty rows below the list, so rows without
    // a code are skipped.
    for (int r = 1; r < e.g1.rows(); ++r) {
      if (txt::trim(e.g1.text_matrix(r, 0)).empty()) continue;
      v.push_back(txt::trim(e.g1.text_matrix(r, 0)) + "|" + e.g1.text_matrix(r, 1) + "|" + e.g1.text_matrix(r, 2) +
                  "|" + e.g1.text_matrix(r, 3));
    }
    return v;
  }
  // Types a code as a user would: the text alone adds nothing, the Enter key does.
  static void tape(edicb& e, const std::string& code) {
    e.Text2.set_text(code);
    int k = ui::vbKeyReturn;
    e.Text2.on_key_press(k);
  }
};

TEST_F(Edicb, TypedAndChosenCodes) {
  article("2000000000022", "Pain complet", 2.5);
  article("ABC1", "Baguette");
  struct Cas {
    std::string saisie;
    std::string ligne;  // the row added; "" for none
    std::string message;
  } cas[] = {
      {"200000000001", "2000000000015|(Non référencé)|1|0", ""},
      {"2000000000019", "2000000000015|(Non référencé)|1|0", ""},  // check digit recomputed
      {"2000000000022", "2000000000022|Pain complet|1|1", ""},
      {"20000000000", "", "La longueur doit etre egale au minimum a 12 caractères !"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    messages.clear();
    // A message box consumes one queued answer, so one is queued just for the case that shows a
    // message.
    if (!c.message.empty()) repond({""});
    std::vector<std::string> v;
    std::string reste;
    ouvre([&](edicb& e) {
      tape(e, c.saisie);
      v = lignes(e);
      reste = e.Text2.text();
      e.init_tableau();
    });
    EXPECT_EQ(v, c.ligne.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ligne});
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    // An accepted code empties the box; a refused one stays there to be corrected.
    EXPECT_EQ(reste, c.ligne.empty() ? c.saisie : "");
  }

  // The list shows the designations; an article whose code has a letter is refused.
  repond({""});
  messages.clear();
  std::vector<std::string> articles, v;
  ouvre([&](edicb& e) {
    for (int i = 0; i < e.List1.list_count(); ++i) articles.push_back(e.List1.list(i));
    e.Label1[6].on_click();  // "10"
    // The list is sorted by designation, not by creation order, so index 0 is Baguette, whose code
    // ABC1 is refused, and index 1 is Pain complet, which takes the count of 10 just chosen.
    e.List1.set_list_index(0);
    e.List1.on_dbl_click();
    e.List1.set_list_index(1);
    e.List1.on_dbl_click();
    v = lignes(e);
    e.init_tableau();
  });
  EXPECT_EQ(articles, (std::vector<std::string>{"Baguette", "Pain complet"}));
  EXPECT_EQ(v, std::vector<std::string>{"2000000000022|Pain complet|10|1"});
  EXPECT_EQ(messages, std::vector<std::string>{
                          "Le code de cet article n'est pas numérique (ABC1) et ne peut etre imprimé en code barre !"});
}

TEST_F(Edicb, TheListFile) {
  // Second lines without "|" load with column 3 empty and are saved with "|" and nothing.
  const std::string ancien = txt::pad_right("3000000000015", 15) + "\r\n" + txt::pad_right("Bon 1", 40) +
                             "\r\n1\r\n2000000000015\r\nCafé|7\r\n3\r\n";
  testsupport::write_all(programme.file("liscdb.txt"), cp1252::encode(ancien));
  std::vector<std::string> v;
  ouvre([&](edicb& e) {
    v = lignes(e);
    e.bt_prog[0].user_click();
  });
  EXPECT_EQ(v, (std::vector<std::string>{"3000000000015|" + txt::pad_right("Bon 1", 40) + "|1|", "2000000000015|Café|3|7"}));
  // Saving trims the designation but not the code: "Bon 1" loses its padding while 3000000000015
  // keeps its 15 characters.
  EXPECT_EQ(liste(), cp1252::encode(txt::pad_right("3000000000015", 15) + "\r\nBon 1|\r\n1\r\n2000000000015\r\nCafé|7\r\n3\r\n"));

  // An empty list writes an empty file, and the next opening shows nothing.
  repond({"oui"});
  // "oui" answers the question asked by button 2, which empties the grid; button 0 then saves it
  // and closes.
  ouvre([&](edicb& e) {
    e.bt_prog[2].user_click();
    e.bt_prog[0].user_click();
  });
  EXPECT_EQ(liste(), "");
  ouvre([&](edicb& e) { EXPECT_TRUE(lignes(e).empty()); });

  // A list that cannot be written is said and stays on screen.
  std::filesystem::remove(programme.file("liscdb.txt"));
  // A directory bearing the file's name makes the write fail whatever rights the test runs with.
  std::filesystem::create_directory(programme.file("liscdb.txt"));
  messages.clear();
  repond({"", ""});
  bool ouvert = false;
  ouvre([&](edicb& e) {
    tape(e, "200000000001");
    e.bt_prog[0].user_click();
    ouvert = e.loaded();
  });
  // The form must still be loaded after the failed save, otherwise the typed row would be lost.
  EXPECT_TRUE(ouvert);
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("La liste reste affichée."), std::string::npos);
}

TEST_F(Edicb, TheGridGrowsAndRemovesRows) {
  std::string groupes;
  // The last two digits are just a running number, not a real check digit. Codes read from the
  // file are kept as they are, unlike typed ones.
  for (int k = 1; k <= 60; ++k) groupes += "20000000000" + txt::zeros(k, 2) + "\r\nCode " + std::to_string(k) + "|0\r\n1\r\n";
  testsupport::write_all(programme.file("liscdb.txt"), groupes);
  int lignes_chargees = 0;
  ouvre([&](edicb& e) { lignes_chargees = e.g1.rows(); });
  // One heading row and 60 labels, with no spare row.
  EXPECT_EQ(lignes_chargees, 61);

  groupes.clear();
  // 49 labels and the heading fill the 50 rows, so the next code has no free row.
  for (int k = 1; k <= 49; ++k) groupes += "20000000000" + txt::zeros(k, 2) + "\r\nCode|0\r\n1\r\n";
  testsupport::write_all(programme.file("liscdb.txt"), groupes);
  repond({"oui"});
  int avant = 0, apres = 0, apres_effacement = 0;
  std::string ligne_50, premiere;
  ouvre([&](edicb& e) {
    avant = e.g1.rows();
    // The new code goes into row 50 and the grid grows by five rows, from 50 to 55. Its check
    // digit is 4, since 3 + 3 x 1 = 6.
    tape(e, "300000000001");
    apres = e.g1.rows();
    ligne_50 = txt::trim(e.g1.text_matrix(50, 0));
    e.g1.set_row(1);
    e.g1.set_col(0);
    // In column 0 a double-click offers to remove the row. The rows below move up, so the second
    // code becomes the first, but the grid keeps its 55 rows.
    e.g1.on_dbl_click();
    apres_effacement = e.g1.rows();
    premiere = e.g1.text_matrix(1, 0);
  });
  EXPECT_EQ(avant, 50);
  EXPECT_EQ(apres, 55);
  EXPECT_EQ(ligne_50, "3000000000014");
  EXPECT_EQ(messages, std::vector<std::string>{"Effacer la reference 2000000000001 ?"});
  EXPECT_EQ(apres_effacement, 55);
  EXPECT_EQ(premiere, "2000000000002");
}

TEST_F(Edicb, QuantityIsTypedInTheCountColumn) {
  testsupport::write_all(programme.file("liscdb.txt"), "2000000000015\r\nCode|0\r\n1\r\n");
  repond({"12"});
  host->respond("form97", [](ui::Driver& d) { d.click("bt_prog", 5); });  // Annuler
  std::vector<std::string> change, annule;
  ouvre([&](edicb& e) {
    e.g1.set_row(1);
    // The column decides what a double-click does: here, in the count column, it asks for a
    // quantity and proposes the current one.
    e.g1.set_col(2);
    e.g1.on_dbl_click();
    change = lignes(e);
    // The second question is cancelled, and the count must stay at 12 rather than become empty or
    // zero.
    e.g1.on_dbl_click();
    annule = lignes(e);
  });
  EXPECT_EQ(messages[0], "Entrez la quantité ?|1");
  EXPECT_EQ(change, std::vector<std::string>{"2000000000015|Code|12|0"});
  EXPECT_EQ(annule, change);
}

TEST_F(Edicb, ImportsFromTheArticleLists) {
  // Two of these four can be imported: a code must have 13 characters, which excludes the second,
  // and all of them digits, which excludes the third.
  const int32_t a1 = article("2000000000022", "Pain complet");
  const int32_t a2 = article("200000000003", "Douze chiffres");
  const int32_t a3 = article("20000000000AB", "Treize avec lettres");
  const int32_t a4 = article("3000000000014", "Croissant");
  // This file holds article numbers, not codes. The line "0" names no article and adds no row.
  testsupport::write_all(programme.file("derselart.txt"),
                         std::to_string(a1) + "\r\n0\r\n" + std::to_string(a2) + "\r\n" + std::to_string(a3) + "\r\n" +
                             std::to_string(a4) + "\r\n");
  testsupport::write_all(programme.file("liscdb.txt"), "2000000000015\r\nCode|0\r\n1\r\n");

  // "Oui" replaces the list with the printable codes; "Non" only refills the article list.
  repond({"oui", "", "non"});
  std::vector<std::string> importe, garde, articles;
  ouvre([&](edicb& e) {
    e.bt_prog[4].user_click();
    importe = lignes(e);
    e.init_tableau();
    e.bt_prog[3].user_click();
    // A row typed after clearing shows whether "non" leaves the grid alone: it must still be there
    // after the second import.
    tape(e, "2000000000015");
    e.bt_prog[4].user_click();
    garde = lignes(e);
    for (int i = 0; i < e.List1.list_count(); ++i) articles.push_back(e.List1.list(i));
  });
  // The selection screen is shown for both answers, so the question does not decide whether it
  // opens.
  EXPECT_EQ(lisar2_montre, 2);
  EXPECT_EQ(messages[1], "2 Etiquettes importées.");
  EXPECT_EQ(importe, (std::vector<std::string>{"2000000000022|Pain complet|1|" + std::to_string(a1),
                                               "3000000000014|Croissant|1|" + std::to_string(a4)}));
  EXPECT_EQ(garde, std::vector<std::string>{"2000000000015|(Non référencé)|1|0"});
  // The article list takes all four articles, including the two that cannot become labels, and
  // sorts them by designation.
  EXPECT_EQ(articles, (std::vector<std::string>{"Croissant", "Douze chiffres", "Pain complet", "Treize avec lettres"}));

  // Button 7: without the last list, said; with it, the file rewritten from the found references.
  messages.clear();
  // The first two answers go to the click made without a selection, the question then the message;
  // the last one goes to the second click.
  repond({"oui", "", "oui"});
  std::vector<std::string> sans, avec;
  ouvre([&](edicb& e) {
    e.bt_prog[5].user_click();
    e.bt_prog[7].user_click();
    sans = lignes(e);
    // Unlike "derselart.txt", this file holds references. INCONNU matches no article and is
    // skipped, leaving two labels.
    testsupport::write_all(programme.file("derlisart.wdo"), "3000000000014\r\nINCONNU\r\n2000000000022\r\n");
    e.bt_prog[7].user_click();
    avec = lignes(e);
    EXPECT_FALSE(e.Frame2.visible());
  });
  EXPECT_EQ(messages[1], "Pas de sélection en cours !");
  EXPECT_EQ(sans, std::vector<std::string>{"2000000000015|Code|1|0"});
  // This route writes the padded designation without "|" or article number, whereas saving with
  // button 0 writes the "|".
  const std::string attendu = txt::pad_right("3000000000014", 15) + "\r\n" + txt::pad_right("Croissant", 40) +
                              "\r\n1\r\n" + txt::pad_right("2000000000022", 15) + "\r\n" +
                              txt::pad_right("Pain complet", 40) + "\r\n1\r\n";
  EXPECT_EQ(liste(), attendu);
  EXPECT_EQ(avec.size(), 2u);

  // Button 8: the format editor, then the grid read again from the file.
  std::vector<std::string> recharge;
  ouvre([&](edicb& e) {
    // The typed code is a third row that was never saved. Reading the file again drops it, hence
    // two rows below.
    tape(e, "200000000001");
    e.bt_prog[8].user_click();
    recharge = lignes(e);
  });
  EXPECT_EQ(gesetic_montre, 1);
  EXPECT_EQ(recharge.size(), 2u);
}

TEST_F(Edicb, OpeningAsksForAFormatFirst) {
  // SetUp has stored a format, so the parameter is blanked to make the opening find none and call
  // the format editor.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1500, ""));
  host->respond("edicb", [](ui::Driver&) { ui::the<edicb>().unload(); });
  // A non-zero offset left over from elsewhere must be back to 0 after the opening.
  g.decalage_format_etiquettes = 30;
  edicb::ouvre();
  EXPECT_EQ(gesetic_montre, 1);
  EXPECT_EQ(g.decalage_format_etiquettes, 0);
}

TEST_F(Edicb, AVoucherListLoads) {
  const std::string bons = txt::pad_right("4000000000014", 15) + "\r\n" + txt::pad_right("Bon cadeau", 40) + "\r\n1\r\n";
  testsupport::write_all(programme.file("liscdb.txt"), bons);
  auto l = fic_selection_codes::lit(programme.file("liscdb.txt"));
  ASSERT_TRUE(l);
  ASSERT_EQ(l->size(), 1u);
  EXPECT_EQ((*l)[0].code, txt::pad_right("4000000000014", 15));
  // Without "|" on the second line the article number is absent, which is distinct from the 0
  // given to an unknown article.
  EXPECT_FALSE((*l)[0].numero);
  std::string erreur;
  EXPECT_TRUE(fic_selection_codes::ecrit(programme.file("liscdb.txt"),
                                         {fic_selection_codes::entree_fiche("4000000000014", "Bon cadeau")}, erreur));
  // Writing the same voucher gives back identical bytes, so the writer pads the code to 15 and the
  // designation to 40 itself.
  EXPECT_EQ(liste(), bons);
  // A file that cannot be written is said, and the old one is kept.
  std::filesystem::create_directory(programme.file("dossier"));
  EXPECT_FALSE(fic_selection_codes::ecrit(programme.file("dossier"), {}, erreur));
  // The message names "liscdb.txt" even though the path given here ends in "dossier".
  EXPECT_NE(erreur.find("liscdb.txt"), std::string::npos);
}

// Prints lists through the form and checks what was recorded as drawn: text, place, page, font and
// orientation.
class ImpressionCodes : public Edicb {
 protected:
  // Prints the list of the file with the given answers after "Oui".
  void imprime(const std::string& fichier, const std::string& utilisees, const std::function<void(edicb&)>& avant = {}) {
    testsupport::write_all(programme.file("liscdb.txt"), fichier);
    repond({"oui", utilisees});
    ouvre([&](edicb& e) {
      if (avant) avant(e);
      e.bt_prog[1].user_click();
    });
  }
  static std::vector<print::Drawn> textes(const std::string& debut) {
    std::vector<print::Drawn> v;
    for (const print::Drawn& d : dessins(print::Drawn::Kind::text))
      if (txt::starts_with(d.text, debut)) v.push_back(d);
    return v;
  }
  // Builds one label group with article number 0, so it prints as an unknown article with a price
  // of 0.00.
  static std::string groupe(const std::string& code, int n) { return code + "\r\nx|0\r\n" + std::to_string(n) + "\r\n"; }
};

TEST_F(ImpressionCodes, LabelPlaceAndBarcode) {
  imprime(groupe("2000000000015", 1), "7");
  // Seven used labels leave the eighth cell, row 2, column 3. X = (9.7 + 2 x 38.1) x 56.7 =
  // 4870.53 and Y = (10.7 + 21.2) x 56.7 = 1808.73, from the format's millimetres at 56.7 units
  // each.
  const double X = 4870.53, Y = 1808.73;
  const auto d = textes("Code Barre");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(d[0].x1, X + 20, 1e-6);
  const auto prix = textes("0.00 €");
  ASSERT_EQ(prix.size(), 1u);
  EXPECT_NEAR(prix[0].y1, Y + 20, 1e-6);
  EXPECT_EQ(prix[0].size, 11);
  EXPECT_TRUE(prix[0].bold);
  double haut = 0, gauche = 1e9;
  // The bars are recorded as boxes: the tallest gives the height of the barcode, the leftmost its
  // start.
  for (const print::Drawn& b : dessins(print::Drawn::Kind::box)) {
    haut = std::max(haut, b.y2 - b.y1);
    gauche = std::min(gauche, b.x1);
  }
  EXPECT_NEAR(haut, 705.3668, 1e-6);
  // The digits under the bars, in their three groups.
  std::string chiffres;
  // Size 7 and a leading digit pick out the digits under the bars; the price is left out because
  // it is in size 11.
  for (const print::Drawn& t : dessins(print::Drawn::Kind::text))
    if (t.size == 7 && !t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0]))) chiffres += t.text;
  EXPECT_EQ(chiffres, "2000000000015");
  // The code spans nine tenths of the label, 0.9 x 2160.27 = 1944.243, divided into 99 parts; the
  // first bar starts after seven of them.
  EXPECT_NEAR(gauche, X + 20 + 7 * 1944.243 / 99, 1e-6);
  EXPECT_EQ(messages[0], "Confirmez l'impression des code-barres ?");
  EXPECT_EQ(messages[1],
            "Entrez le nb d'étiquettes déja utilisées sur la planche (0 si planche neuve ou étiquetteuse) ?|0");
}

TEST_F(ImpressionCodes, UsedCellsAndCounts) {
  const double pas_x = 2160.27, pas_y = 1202.04, x0 = 549.99, y0 = 606.69;
  struct Cas {
    std::string fichier, utilisees;
    int etiquettes, page, ligne, colonne;  // how many, and where the first one lands
  } cas[] = {
      {groupe("2000000000015", 1), "3", 1, 1, 1, 4},
      {groupe("2000000000015", 1), "70", 1, 2, 2, 1},
      {groupe("2000000000015", 2) + groupe("3000000000012", 0) + groupe("4000000000019", 1), "0", 3, 1, 1, 1},
      {groupe("2000000000015", 1), "", 1, 1, 1, 1},
      {"", "0", 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.utilisees + " " + std::to_string(c.etiquettes));
    // Recording is switched on again for each case so that the labels counted are those of this
    // case alone.
    print::current().set_recording(true);
    messages.clear();
    imprime(c.fichier, c.utilisees);
    const auto d = textes("Code Barre");
    ASSERT_EQ(d.size(), static_cast<size_t>(c.etiquettes));
    // Both questions are asked even for the empty list.
    EXPECT_EQ(messages.size(), 2u);
    if (d.empty()) continue;
    EXPECT_EQ(d[0].page, c.page);
    EXPECT_NEAR(d[0].x1, x0 + (c.colonne - 1) * pas_x + 20, 1e-6);
    // The height is checked loosely, within the bounds of the expected row, while the column is
    // checked exactly.
    EXPECT_GT(d[0].y1, y0 + (c.ligne - 1) * pas_y);
    EXPECT_LT(d[0].y1, y0 + c.ligne * pas_y);
  }
}

TEST_F(ImpressionCodes, AFormatWithoutCellsPrintsNothing) {
  // Zero rows with five columns leaves no cell to print in. The screen says so right after the
  // confirmation and does not ask how many labels are used.
  format({"Arial", "8", "10", "0", "20", "0", "30", "5", "0", "5"});
  imprime(groupe("2000000000015", 1), "0");
  EXPECT_TRUE(print::current().recorded().empty());
  EXPECT_EQ(messages, (std::vector<std::string>{"Confirmez l'impression des code-barres ?",
                                                 format_etiquettes::message_sans_cellules}));
}

TEST_F(ImpressionCodes, ZonesPriceAndDesignation) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(101, "Boissons   "));
  // The price suits both checks below: 3.125 / 12.50 gives 0.250 kg, and 3.125 itself is printed
  // rounded up as 3.13.
  article("2000000000022", std::string(40, 'W'), 3.125, [](enr_article& a, enr_article_ext& x) {
    a.code_famille = "B ";
    ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, "ALPHA-1");
    ecrit_sous_champ(x.zone_complement, complement_article::unite, "kg");
    ecrit_sous_champ(x.zone_complement, complement_article::prix_unitaire, "12.50");
  });
  struct Cas {
    int zone_1, zone_2;
    // Choice 0 prints the family, code and name joined without their padding, and the alpha code.
    // Choice 1 prints the unit price and the quantity worked out from it.
    std::string texte_1, texte_2;
  } cas[] = {{0, 0, "B-Boissons", "ALPHA-1"}, {1, 1, "12.50 € / kg", "0.250 kg"}};
  // Two labels: the second one's texts are in the format's font again, not the barcode's Arial.
  format({"Times New Roman", "8", "10.7", "0", "21.2", "0", "38.1", "9.7", "13", "5"});
  for (const Cas& c : cas) {
    print::current().set_recording(true);
    imprime(groupe("2000000000022", 2), "0", [&](edicb& e) {
      e.Combo1.set_list_index(c.zone_1);
      e.Combo2.set_list_index(c.zone_2);
      e.Combo3.set_list_index(3);
    });
    const auto z1 = textes(c.texte_1);
    const auto z2 = textes(c.texte_2);
    ASSERT_EQ(z1.size(), 2u) << c.texte_1;
    ASSERT_EQ(z2.size(), 2u) << c.texte_2;
    // The second zone is printed 130 units below the first.
    EXPECT_NEAR(z2[0].y1 - z1[0].y1, 130, 1e-6);
    EXPECT_EQ(z1[0].size, 9);
    EXPECT_EQ(z1[1].font, "Times New Roman");
    EXPECT_EQ(z2[1].font, "Times New Roman");
    ASSERT_EQ(textes("3.13 €").size(), 2u);
  }
  // The setting keeps the three list choices as one digit each: 1, 1 and 3 from the last case.
  EXPECT_EQ(Module1::lit_reglage("EDITCBFOR"), "113");
  // The designation is cut until it fits the label, less 100.
  const auto d = textes("WWW");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_LT(d[0].text.size(), 40u);
  // `text_width` measures in the current font, so the designation's font must be set before
  // comparing widths.
  print::current().set_font_name("Times New Roman");
  print::current().set_font_size(7);
  print::current().set_font_bold(false);
  EXPECT_LE(print::current().text_width(d[0].text), 38.1 * 56.7 - 100);
  // One more W would pass the limit of 2160.27 - 100 = 2060.27, so the text was not cut shorter
  // than needed.
  EXPECT_GT(print::current().text_width(d[0].text + "W"), 38.1 * 56.7 - 100);

  // The next opening selects the saved choices.
  int choix[3] = {};
  ouvre([&](edicb& e) {
    choix[0] = e.Combo1.list_index();
    choix[1] = e.Combo2.list_index();
    choix[2] = e.Combo3.list_index();
  });
  EXPECT_EQ(choix[0], 1);
  EXPECT_EQ(choix[1], 1);
  EXPECT_EQ(choix[2], 3);
}

TEST_F(ImpressionCodes, LabelPrinterAndLandscape) {
  std::vector<std::string> courantes;
  // Replaces the system's printers: the third function notes each printer made current and reports
  // success.
  choix_printer::plateforme() = {[] { return std::vector<std::string>{}; }, [] { return std::string(); },
                                 [&](const std::string& nom) {
                                   courantes.push_back(nom);
                                   return true;
                                 }};
  g.liste_imprimantes = {"Factures", "Etiquettes"};
  g.imprimante_redir_1 = 0;
  g.imprimante_redir_3 = 1;
  format({"Arial", "8", "10.7", "0", "21.2", "0", "38.1", "9.7", "13", "5"}, true);
  // 65 used labels are exactly one full sheet, so the label goes to the first cell of page 2.
  imprime(groupe("2000000000015", 1), "65");
  // The label printer is made current for the job and the invoice printer is put back afterwards;
  // the orientation is likewise back to portrait.
  EXPECT_EQ(courantes, (std::vector<std::string>{"Etiquettes", "Factures"}));
  const auto d = textes("Code Barre");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].page, 2);
  EXPECT_EQ(d[0].orientation, print::Orientation::landscape);
  EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);
  EXPECT_EQ(f.Check1.value(), ui::vbChecked);
}

TEST(EtiquettesCodes, NumericCodes) {
  struct Cas {
    const char* reference;
    bool numerique;
  } cas[] = {{"2000000000015  ", true}, {"12 34", true}, {"ABC1", false}, {"2000000000-15", false}};
  for (const Cas& c : cas) EXPECT_EQ(etiquettes_codes::code_numerique(c.reference), c.numerique) << c.reference;
}

}  // namespace
