// What reaches the page printer: the tags of a dry-cleaning item and the admission tickets
// printed as pages.
#include <gtest/gtest.h>

#include "common/articles/billlettgg.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/orders/pressing_module.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

// Fixture for tests that print to PDF in a temporary folder with recording on. Checks read back
// what was drawn from the current printer, so no test has to parse a PDF. Printer choice, clock
// and globals are shared by the whole process, so SetUp sets them and TearDown puts back those
// that a later test could trip over.
class PagesImprimees : public ::testing::Test {
 protected:
  testsupport::TempDir dossier, donnees;
  ui::HeadlessScope host;

  void SetUp() override {
    // Comes first: the data path and the printer index below are written into the fresh object and
    // would be lost if it were reset after them.
    g = Globals{};
    g.chemin_donnees = donnees.path();
    CAIS_INI::ferme_parametres();
    bbignote::ferme_fichiers();
    g.imprimante_redir_8 = -1;
    // The fixed clock gives the expected texts "05/03/2024" and "05/03/2024 - 14:07".
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 14, 7, 0}; });
    print::ensure_application();
    print::set_pdf_folder(dossier.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    // Recording belongs to the current printer, so it is switched on only after the PDF printer
    // has been selected.
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    bbignote::ferme_fichiers();
    g.imprimante_redir_8 = -1;
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }
  // The texts of each document printed, one string a document ("|" between texts).
  std::vector<std::string> documents() const {
    std::vector<std::string> d;
    for (const auto& x : print::current().recorded()) {
      if (x.kind != print::Drawn::Kind::text) continue;
      // Document numbers start at 1, so document n goes to slot n - 1. A document without any text
      // before a later one stays as an empty string: a first text in document 3 leaves two empty
      // strings ahead of it.
      if (d.size() < size_t(x.document)) d.resize(size_t(x.document));
      d[size_t(x.document - 1)] += (d[size_t(x.document - 1)].empty() ? "" : "|") + x.text;
    }
    return d;
  }
};

// The slip template of record 71: "#I#" and its lines, the paper width, the copies digit.
void pose_modele(const std::vector<std::string>& lignes, int largeur, const std::string& copies,
                 const std::string& fin = "\r\n") {
  enr_memo_long m;
  m.texte = "#I#";
  // Lines are joined by a carriage return and line feed, and `fin` follows the last one. With
  // {"Haut", "Bas"} and an empty `fin` the text is "#I#Haut\r\nBas", whose last line is not ended.
  for (size_t i = 0; i < lignes.size(); ++i) m.texte += lignes[i] + (i + 1 < lignes.size() ? "\r\n" : fin);
  m.nombre_2 = largeur;
  m.zone_fin = copies;
  ASSERT_TRUE(bbignote::ecrit_edition(pressing_module::fiche_modele_pressing, m));
}

// Each tag or literal text is a line of its own. {GRAON} comes before the first text, which is why
// every text of the slip is expected in bold, and each {TAILL} holds until the next one.
const std::vector<std::string> modele_standard = {"{CADRE:900}", "{GRAON}",   "{TAILL:16}", "N°:",
                                                  "{NUMRO}",     "{SAUTL}",   "{TAILL:12}", "Date : ",
                                                  "{DATEJ}",     "{SAUTL}",   " Borderau: ", "{BORDE}",
                                                  "{SAUTL}",     "{CONSI}"};

TEST_F(PagesImprimees, TheDefaultSlipFramesTheItemNumberDateSlipAndInstructions) {
  pose_modele(modele_standard, 50, "1");
  // The item text "12 - Emp.: 5" holds both number and location. {NUMRO} must give "12" alone, and
  // the location stays off the page because this template has no {EMPLA}.
  pressing_module::imprime_modele_pressing("240312", "12 - Emp.: 5", "pas de javel", "1");
  const auto& d = print::current().recorded();
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d[0].kind, print::Drawn::Kind::box);
  EXPECT_DOUBLE_EQ(d[0].x1, 0);
  // Paper width 50 gives a frame 2500 wide, so one unit of width is 50 drawing units. The height
  // of 900 is the figure in {CADRE:900}.
  EXPECT_DOUBLE_EQ(d[0].x2, 2500);
  EXPECT_DOUBLE_EQ(d[0].y2 - d[0].y1, 900);
  EXPECT_EQ(d[0].draw_width, 4);
  struct Attendu {
    std::string texte;
    double taille;
    bool a_la_ligne;  // begins a new line
  };
  // {SAUTL} shows up as a text of one space at the end of its line, and the text after it starts
  // again at x = 0. The instructions are printed with a space in front.
  const Attendu attendus[] = {{"N°:", 16, true},         {"12", 16, false},           {" ", 16, false},
                              {"Date : ", 12, true},     {"05/03/2024", 12, false},   {" ", 12, false},
                              {" Borderau: ", 12, true}, {"240312", 12, false},       {" ", 12, false},
                              {" pas de javel", 12, true}};
  std::vector<print::Drawn> textes;
  for (const auto& x : d)
    if (x.kind == print::Drawn::Kind::text) textes.push_back(x);
  // Fatal on a mismatch, because the loop below uses one index for both arrays.
  ASSERT_EQ(textes.size(), std::size(attendus));
  for (size_t i = 0; i < textes.size(); ++i) {
    SCOPED_TRACE(attendus[i].texte);
    EXPECT_EQ(textes[i].text, attendus[i].texte);
    EXPECT_DOUBLE_EQ(textes[i].size, attendus[i].taille);
    EXPECT_TRUE(textes[i].bold);
    EXPECT_EQ(textes[i].document, 1);
    if (attendus[i].a_la_ligne) EXPECT_DOUBLE_EQ(textes[i].x1, 0);
    else EXPECT_GT(textes[i].x1, 0);
  }
  EXPECT_DOUBLE_EQ(textes[0].y1, d[0].y1);  // the text starts inside the frame, at its top
}

TEST_F(PagesImprimees, SlipTemplatesPrintTheirTagsAndCopies) {
  struct Cas {
    std::vector<std::string> lignes;
    std::string fin;  // after the last line
    std::string copies, texte_article, nombre;
    std::vector<std::string> pages;
  };
  const Cas cas[] = {
      // Copies 2 and count 3: six jobs counted against the count.
      {{"{COMPT"}, "\r\n", "2", "7", "3", {"1 / 3", "2 / 3", "3 / 3", "4 / 3", "5 / 3", "6 / 3"}},
      // A lower-case tag is text; what follows a tag is ignored; an empty line prints nothing.
      {{"{numro}", "", "{NUMRO} et le reste", "{EMPLA}"}, "\r\n", "1", "7", "1", {"{numro}|7"}},
      {{"{EMPLA}", "{SAUTL}", "{NUMRO}"}, "\r\n", "1", "8 - Emp.: B4", "1", {"B4| |8"}},
      // Text after the last carriage return is not a line.
      {{"Haut", "Bas"}, "", "1", "7", "1", {"Haut"}},
      // Never set up, or a count of 0: nothing.
      {{"Haut"}, "\r\n", " ", "7", "1", {}},
      {{"Haut"}, "\r\n", "1", "7", "0", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes.front());
    // Switching recording off and on starts a new record, so documents() holds the pages of this
    // case alone, numbered from 1 again.
    print::current().set_recording(false);
    print::current().set_recording(true);
    pose_modele(c.lignes, 80, c.copies, c.fin);
    pressing_module::imprime_modele_pressing("240312", c.texte_article, "", c.nombre);
    EXPECT_EQ(documents(), c.pages);
  }
}

TEST_F(PagesImprimees, LongInstructionsWrapAtWordsInsideThePaperWidth) {
  pose_modele({"{CONSI}"}, 50, "1");
  const std::string consignes = "ne pas repasser le col ni les manches laver à trente degrés";
  pressing_module::imprime_modele_pressing("240312", "1", consignes, "1");
  std::vector<std::string> lignes;
  for (const auto& x : print::current().recorded()) {
    if (x.kind != print::Drawn::Kind::text) continue;
    // The space at which a line is broken goes to the start of the next line. Joining the lines
    // therefore gives back the instructions with their single leading space, no word lost and no
    // space doubled.
    EXPECT_EQ(x.text[0], ' ');
    EXPECT_LE(print::current().text_width(x.text), 2500) << x.text;
    lignes.push_back(x.text);
  }
  EXPECT_GT(lignes.size(), 1u);
  std::string relu;
  for (const std::string& l : lignes) relu += l;
  EXPECT_EQ(relu, " " + consignes);
}

TEST_F(PagesImprimees, TheSlipPrinterGivesWayToTheInvoicePrinterEvenAfterAnError) {
  std::vector<std::string> choisies;
  // Stands in for the platform call that makes a printer current: it notes the name and reports
  // success, so the order of the choices can be checked without a second real printer.
  choix_printer::plateforme().rend_courante = [&](const std::string& nom) {
    choisies.push_back(nom);
    return true;
  };
  g.liste_imprimantes = {print::kPdfPrinter, "Factures"};
  // These are indexes into liste_imprimantes: slips go to entry 0, the PDF printer, and invoices
  // to entry 1, "Factures".
  g.imprimante_redir_8 = 0;
  g.imprimante_redir_1 = 1;
  pose_modele({"N°:", "{NUMRO}", ""}, 50, "1");
  pressing_module::imprime_modele_pressing("240312", "3", "", "1");
  EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));

  choisies.clear();
  // A plain file where the PDF folder should be makes the print job fail.
  testsupport::write_all(dossier.file("pas_un_dossier"), "x");
  print::set_pdf_folder(dossier.file("pas_un_dossier"));
  EXPECT_THROW(pressing_module::imprime_modele_pressing("240312", "3", "", "1"), std::runtime_error);
  // The same two choices in the same order show that the invoice printer is chosen again even when
  // printing throws.
  EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));
  // The replacement holds a reference to the local `choisies`, so it must be removed before the
  // test returns.
  choix_printer::plateforme_reelle();
}

TEST_F(PagesImprimees, AdmissionTicketsAsPagesTakeTheirCopiesAndDates) {
  struct Cas {
    std::string texte, parametre_1946;
    size_t copies;
    std::string page;
  };
  // With "#*#" the number of copies comes from parameter 1946, where "7" still gives only 3 pages.
  // A digit in the mark wins over the parameter: "#2#" prints 2 although the parameter says 1.
  const Cas cas[] = {
      {"#*#Musée|Adulte|#DATE#|24C00042|", "2", 2, "Musée|Adulte|05/03/2024|24C00042"},
      {"#*#Musée|Adulte|#DATE+HEURE#|24C00043|", "7", 3, "Musée|Adulte|05/03/2024 - 14:07|24C00043"},
      {"#2#Vestiaire|||24C00001|", "1", 2, "Vestiaire|24C00001"},  // blank lines print nothing
  };
  for (const Cas& c : cas) {
    print::current().set_recording(false);
    print::current().set_recording(true);
    CAIS_INI::ecrit_parametre(1946, c.parametre_1946);
    g.texte_travail = c.texte;
    EXPECT_TRUE(billlettgg::imprime_billet());
    // Each copy is a document of its own with the same texts, hence a vector of identical pages.
    EXPECT_EQ(documents(), std::vector<std::string>(c.copies, c.page)) << c.texte;
  }
}

}  // namespace
