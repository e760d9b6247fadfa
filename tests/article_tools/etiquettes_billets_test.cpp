// What the quick barcode labels and the graphic admission tickets put on the page printer, and
// the answers of the card-type switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "common/articles/billlettgg.h"
#include "common/articles/format_etiquettes.h"
#include "common/datafiles/bbignote.h"
#include "common/printers/choix_printer.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "tests/article_tools/echange_fixture.h"
#include "till/article_tools/change_typ.h"
#include "till/article_tools/etiqrapid.h"

namespace {

using print::Drawn;

// Runs against the PDF printer with recording on, so tests read back the items drawn, with
// position, font and document number, and need no paper or picture. Printer changes and the label
// format editor are replaced by handlers that note the call.
class EtiquettesBillets : public EchangeTest {
 protected:
  testsupport::TempDir pdf;
  std::vector<std::string> choisies;  // printers made current, in order
  // Raised by the replacement editor below; shows whether printing stopped to ask for a sheet
  // format.
  int formats_ouverts = 0;

  void SetUp() override {
    EchangeTest::SetUp();
    // The currency sign expected after the prices, as in "2.50 €".
    g.devise_libelle = "€";
    // The order matters: the application must exist before a printer is used, and the PDF printer
    // must be selected before the settings are applied to the current one.
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    // A known starting orientation, so the ticket test can tell that a landscape job put it back.
    print::current().set_orientation(print::Orientation::portrait);
    print::current().set_recording(true);
    // Answers yes to any printer name, so tests can use "Factures" without such a printer being
    // installed.
    choix_printer::plateforme().rend_courante = [this](const std::string& nom) {
      choisies.push_back(nom);
      return true;
    };
    // Plays the part of a user who saves a sheet of 13 rows of 5 labels. The offset must be 0 at
    // that moment.
    CAISSE::enregistre_ecran("gesetic", [this] {
      ++formats_ouverts;
      EXPECT_EQ(g.decalage_format_etiquettes, 0);
      planche(13, 5);
    });
    bbignote::ferme_fichiers();
  }
  // The handlers set above capture this fixture, so they have to be removed before it is
  // destroyed.
  void TearDown() override {
    ui::the<etiqrapid>().unload();
    CAISSE::enregistre_ecran("gesetic", nullptr);
    print::current().set_recording(false);
    choix_printer::plateforme_reelle();
    bbignote::ferme_fichiers();
    EchangeTest::TearDown();
  }

  // A saved sheet of 38.1 x 21.2 mm labels.
  static void planche(int lignes, int colonnes) {
    // A failed assertion here ends this helper and marks the test as failed, but the calling test
    // goes on.
    ASSERT_TRUE(format_etiquettes::ecrit(format_etiquettes::slot_articles,
                                         {"Arial", "5", "10.7", "0", "21.2", "0", "38.1", "9.7",
                                          std::to_string(lignes), std::to_string(colonnes)},
                                         false));
  }
  // The article number is set before loading, and the form is unloaded first, so saved choices are
  // read again and not carried over from the previous use.
  etiqrapid& ouvre(int32_t n) {
    g.no_article = n;
    etiqrapid& e = ui::the<etiqrapid>();
    e.unload();
    e.load_form();
    return e;
  }
  // Document numbers start at 1, which leaves 0 free to mean the items of the whole recording.
  static std::vector<Drawn> textes(int document = 0) {
    std::vector<Drawn> v;
    for (const Drawn& d : print::current().recorded())
      if (d.kind == Drawn::Kind::text && (document == 0 || d.document == document)) v.push_back(d);
    return v;
  }
  // The highest document number seen, hence 0 when nothing was printed.
  static int documents() {
    int n = 0;
    for (const Drawn& d : print::current().recorded()) n = std::max(n, d.document);
    return n;
  }
  // The designations drawn: one a label.
  static std::vector<Drawn> designations(const std::string& nom, int document = 0) {
    std::vector<Drawn> v;
    for (const Drawn& d : textes(document))
      if (txt::trim(d.text) == nom) v.push_back(d);
    return v;
  }
};

TEST_F(EtiquettesBillets, LabelChoicesStartAtTheFirstEntriesAndAreKeptByFin) {
  const int32_t n = article("3560070048502", "Savon", 2.5);
  etiqrapid& e = ouvre(n);
  EXPECT_EQ(e.Combo1.text(), "Code Famille");
  EXPECT_EQ(e.Combo2.text(), "Référence Alphanumérique");
  EXPECT_EQ(e.Combo3.text(), "6 points");
  e.Combo1.set_list_index(2);
  e.Combo2.set_list_index(1);
  e.Combo3.set_list_index(5);
  EXPECT_EQ(e.Combo3.text(), "12 points");
  e.bouton(0);
  // The three list positions written one after the other: 2, 1 and 5.
  EXPECT_EQ(Module1::lit_reglage(etiqrapid::cle_choix), "215");
  EXPECT_FALSE(e.loaded());
  // Reopening proves the saved text is read back into the right lists: position 2 in the first, 1
  // in the second.
  etiqrapid& f = ouvre(n);
  EXPECT_EQ(f.Combo1.text(), "Ne rien imprimer");
  EXPECT_EQ(f.Combo2.text(), "Unité calculée (Ex : Prix / prix au kilo)");
}

TEST_F(EtiquettesBillets, LabelsFillTheSheetFromTheFirstFreePositionOneJobASheet) {
  const int32_t n = article("3560070048502", "Savon", 2.5);
  struct Cas {
    std::string nombre, premiere;
    int lignes, colonnes;
    std::vector<size_t> par_document;
    std::string message;
  };
  // A sheet holds 13 x 5 = 65 labels, so 70 from position 1 makes jobs of 65 and 5, and 100 makes
  // 65 and 35. A blank first position counts as 1. Above 100 nothing is printed and the message is
  // shown.
  const Cas cas[] = {
      {"7", "3", 13, 5, {7}, ""},
      {"70", "1", 13, 5, {65, 5}, ""},
      {"100", "", 13, 5, {65, 35}, ""},
      {"101", "1", 13, 5, {}, "100 etiquettes maximum !"},
      {"0", "1", 13, 5, {}, ""},
      {"5", "1", 0, 5, {}, ""},  // a sheet without rows prints nothing
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nombre + " from " + c.premiere);
    planche(c.lignes, c.colonnes);
    etiqrapid& e = ouvre(n);
    e.Text1.set_text(c.nombre);
    e.Text2.set_text(c.premiere);
    // Switching the recording on again starts it empty; otherwise the labels of the previous case
    // would be counted here.
    print::current().set_recording(true);
    messages.clear();
    e.imprime_etiquettes();
    std::vector<size_t> par_document;
    for (int d = 1; d <= documents(); ++d) par_document.push_back(designations("Savon", d).size());
    EXPECT_EQ(par_document, c.par_document);
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
  // Positions 3 to 9 of a sheet of 13 rows of 5, row by row.
  planche(13, 5);
  etiqrapid& e = ouvre(n);
  e.Text1.set_text("7");
  e.Text2.set_text("3");
  print::current().set_recording(true);
  e.imprime_etiquettes();
  const format_etiquettes::Planche p = format_etiquettes::planche_slot(format_etiquettes::slot_articles);
  std::vector<std::pair<double, double>> places, attendues;
  // The text is drawn 20 twips inside the label, so taking 20 off gives the label's left edge.
  for (const Drawn& d : designations("Savon")) places.push_back({d.x1 - 20, d.y1});
  // The height of the text inside its label is measured on the first one, which lies in row 1. The
  // comparison below then checks the step from row to row without fixing that height.
  const double dy = places.empty() ? 0 : places[0].second - p.y(1);
  // Position to column and row, both from 1: 3 gives column 3 of row 1, 6 gives column 1 of row 2,
  // and 9 gives column 4 of row 2.
  for (int k = 3; k <= 9; ++k) attendues.push_back({p.x((k - 1) % 5 + 1), p.y((k - 1) / 5 + 1) + dy});
  ASSERT_EQ(places.size(), attendues.size());
  for (size_t k = 0; k < places.size(); ++k) {
    EXPECT_NEAR(places[k].first, attendues[k].first, 0.5) << k;
    EXPECT_NEAR(places[k].second, attendues[k].second, 0.5) << k;
  }
}

TEST_F(EtiquettesBillets, ALabelShowsFamilyUnitPriceDesignationAndBarcode) {
  planche(13, 5);
  // Parameter 102 supplies the name printed for family C.
  CAIS_INI::ecrit_parametre(102, "Fruits");
  const int32_t n = article("3560070048502", "Pommes golden de la vallee de la Loire", 2.5);
  ASSERT_TRUE(GES_ART::enregistre_article(n, [](enr_article& a, enr_article_ext& x) {
    a.code_famille = "C ";
    ecrit_sous_champ(x.zone_complement, complement_article::unite, "kg");
    // With a sale price of 2.50 and 5.00 per kg, the quantity worked out for the label is 2.50 /
    // 5.00 = 0.500 kg.
    ecrit_sous_champ(x.zone_complement, complement_article::prix_unitaire, "5.00");
  }));
  const format_etiquettes::Planche p = format_etiquettes::planche_slot(format_etiquettes::slot_articles);
  struct Cas {
    int zone1, zone2;
    bool sans_lettre;
    std::string gauche1, gauche2;
  };
  // The cases cover the family with and without its letter, the price per unit, and an empty
  // second zone when its list is at position 2.
  for (const Cas& c : {Cas{0, 1, false, "C-Fruits", "0.500 kg"}, Cas{0, 2, true, "Fruits", ""},
                       Cas{1, 2, false, "5.00 € / kg", ""}}) {
    SCOPED_TRACE(c.gauche1);
    etiqrapid& e = ouvre(n);
    e.Combo1.set_list_index(c.zone1);
    e.Combo2.set_list_index(c.zone2);
    e.Check1.set_value(c.sans_lettre ? 1 : 0);
    print::current().set_recording(true);
    e.imprime_etiquettes();
    const std::vector<Drawn> t = textes();
    ASSERT_FALSE(t.empty());
    const double x = p.x(1), y = p.y(1);
    std::string zone1, zone2, prix, designation;
    for (const Drawn& d : t) {
      // Drawn items carry no name, so they are told apart by place and style: 20 and 150 twips
      // down for the two zones, bold for the price, and size 6 lower down for the designation.
      if (d.x1 == x + 20 && d.y1 == y + 20) zone1 = d.text;
      else if (d.x1 == x + 20 && d.y1 == y + 150) zone2 = d.text;
      else if (d.bold) {
        prix = d.text;
        EXPECT_NEAR(d.x2, x + p.largeur - 100, 1);  // right-aligned 100 twips inside the label
        // The price is set at 9 points while the designation uses the 6 points chosen by default.
        EXPECT_DOUBLE_EQ(d.size, 9);
      } else if (d.size == 6 && d.y1 > y + 20) {
        designation = d.text;
        EXPECT_LE(d.x2 - d.x1, p.largeur - 100);
      }
    }
    EXPECT_EQ(zone1, c.gauche1);
    EXPECT_EQ(zone2, c.gauche2);
    EXPECT_EQ(prix, "2.50 €");
    // Cut from its end until it fits the label.
    EXPECT_TRUE(txt::starts_with("Pommes golden de la vallee de la Loire", txt::rtrim(designation))) << designation;
    // The full designation has 38 characters, so a shorter text proves that something was really
    // cut.
    EXPECT_LT(txt::len(txt::rtrim(designation)), 38);
    // Anything drawn that is not text counts as the barcode's bars.
    const bool barres = std::any_of(print::current().recorded().begin(), print::current().recorded().end(),
                                    [](const Drawn& d) { return d.kind != Drawn::Kind::text; });
    EXPECT_TRUE(barres);
  }
}

TEST_F(EtiquettesBillets, ASheetNeverSavedOpensTheFormatEditorFirst) {
  const int32_t n = article("3560070048502", "Savon", 2.5);
  etiqrapid& e = ouvre(n);
  e.Text1.set_text("2");
  print::current().set_recording(true);
  e.imprime_etiquettes();
  // No sheet was saved beforehand, so the first print goes through the editor and then carries on
  // with its two labels.
  EXPECT_EQ(formats_ouverts, 1);
  EXPECT_EQ(designations("Savon").size(), 2u);
  e.imprime_etiquettes();
  // The format saved by the first print is found again, so the count stays at 1.
  EXPECT_EQ(formats_ouverts, 1);
}

TEST_F(EtiquettesBillets, ATicketPrintsItsZonesByTheLayoutEachCopyItsOwnJob) {
  enr_memo_long r80, r81;
  // Gives the first zone its place in millimetres, 10 across and 20 down. Record 81 adds the
  // offsets in twips, the size and the font.
  r80.texte = "1 10    20";
  r81.texte = txt::pad_right("Titre", 31) + "100  " + "  100 " + "  200" + std::string(32, ' ') + "14      " + "  " +
              "Courier New";
  // The layout is read by fixed column, counted from 1. These checks make a miscounted blank in
  // the text above fail here and not as a puzzling print position.
  ASSERT_EQ(txt::mid(r81.texte, 37, 5), "  100");
  ASSERT_EQ(txt::mid(r81.texte, 43, 5), "  200");
  ASSERT_EQ(txt::mid(r81.texte, 80, 8), "14      ");
  ASSERT_EQ(txt::mid(r81.texte, 90, 11), "Courier New");
  ASSERT_TRUE(bbignote::ecrit_edition(80, r80));
  ASSERT_TRUE(bbignote::ecrit_edition(81, r81));
  // The two redirections are positions in this list: 0 is the PDF printer used for the ticket, 1
  // is the printer made current again afterwards.
  g.liste_imprimantes = {print::kPdfPrinter, "Factures"};
  g.imprimante_redir_8 = 0;
  g.imprimante_redir_1 = 1;
  // The number between the signs is the count of copies; the zones follow, each closed by a bar.
  g.texte_travail = "#2#Concert|Adulte|";
  EXPECT_TRUE(billlettgg::imprime_billet());
  EXPECT_EQ(documents(), 2);
  for (int d = 1; d <= 2; ++d) {
    const std::vector<Drawn> t = textes(d);
    ASSERT_EQ(t.size(), 2u) << d;  // two zones given, two printed
    EXPECT_EQ(t[0].text, "Concert");
    // 10 mm is 567 twips (1440 to the inch), plus the 100 of the layout; 20 mm is 1134, plus 200.
    EXPECT_DOUBLE_EQ(t[0].x1, 567 + 100);  // 10 mm
    EXPECT_DOUBLE_EQ(t[0].y1, 1134 + 200);  // 20 mm
    EXPECT_TRUE(t[0].bold);
    EXPECT_FALSE(t[0].italic);
    EXPECT_DOUBLE_EQ(t[0].size, 14);
    EXPECT_EQ(t[0].font, "Courier New");
    EXPECT_EQ(t[0].orientation, print::Orientation::landscape);
    EXPECT_EQ(t[1].text, "Adulte");
    EXPECT_FALSE(t[1].bold);
  }
  // The ticket was printed in landscape, so this shows that the former orientation was restored.
  EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);
  EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(EtiquettesBillets, ACopyThatCannotBePrintedIsToldSoItCanBePrintedAgain) {
  // A plain file stands where the PDF folder should be, so no document can be created in it.
  testsupport::write_all(pdf.file("pas_un_dossier"), "x");
  print::set_pdf_folder(pdf.file("pas_un_dossier"));
  // With "*" in place of a number, the count of copies comes from parameter 1946, here 2.
  CAIS_INI::ecrit_parametre(1946, "2");
  g.texte_travail = "#*#Musée|Adulte|24C00042|";
  EXPECT_FALSE(billlettgg::imprime_billet());
  // Both failed copies are reported in one message, which names the ticket by its zones joined
  // with blanks.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(txt::starts_with(messages[0], "Les exemplaires 1 et 2 sur 2 du billet « Musée Adulte 24C00042 » n'ont pas "
                                            "pu être imprimés"))
      << messages[0];
}

TEST_F(EtiquettesBillets, TheCardTypeSwitchAnswersByItsPictures) {
  change_typ& c = ui::the<change_typ>();
  struct Cas {
    int present;
    std::string question;
    int clic;  // 0 service picture, 1 article picture, -1 exit picture
    int reponse;
  };
  // Each starting value is tried with two different clicks, so the answer must come from the
  // picture and not from the value passed in. The exit picture gives -1.
  for (const Cas& k : {Cas{0, "Article en fiche Prestations ?", 0, 0}, Cas{1, "Prestation en fiche article ?", 1, 1},
                       Cas{0, "Article en fiche Prestations ?", 1, 1}, Cas{1, "Prestation en fiche article ?", -1, -1}}) {
    // The same global carries the question in and the answer out, so it is set again for each case
    // and read after the form has closed.
    g.valeur_travail = k.present;
    host->respond("change_typ", [&](ui::Driver& d) {
      EXPECT_EQ(c.Label2.caption(), k.question);
      if (k.clic < 0) d.click("Image2");
      else d.click("Image1", k.clic);
    });
    c.show_modal();
    EXPECT_EQ(g.valeur_travail, k.reponse);
  }
}

}  // namespace
