// The voucher and card codes for an outside printer: the kinds listed, the amount chosen or asked,
// the count taken or refused, the vouchers created through the locked creation, and the export
// file on the desktop, with the refusals that create nothing and the export that cannot be written.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "common/datafiles/enr_bon.h"
#include "common/vouchers/boncadomod.h"
#include "settings/tickets/edibons.h"
#include "tests/settings/fixture.h"
#include "tests/vouchers/types_bons.h"

namespace {

namespace fs = std::filesystem;
using tickets::edibons;

using Sorte = testsupport::TypeBon;

// Fixture that sends HOME to a temporary folder, so that an export lands where the test can read
// it, and that closes the voucher files before and after each test. Those files are reached
// through shared accessors, so a handle left open could still serve the folder of an earlier test.
class CodesBons : public Quarnet {
 protected:
  testsupport::TempDir maison;
  std::optional<std::string> home_;

  void SetUp() override {
    Quarnet::SetUp();
    if (const char* h = std::getenv("HOME")) home_ = h;
    setenv("HOME", maison.path().c_str(), 1);  // the desktop: the home folder of this test
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
  }
  void TearDown() override {
    // The form is a shared instance: it is unloaded while its folders and files still stand,
    // before the base class takes them down.
    if (ui::the<edibons>().loaded()) ui::the<edibons>().unload();
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
    if (home_) setenv("HOME", home_->c_str(), 1);
    Quarnet::TearDown();
  }
  void sortes(const std::vector<Sorte>& liste) {
    ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
    testsupport::ecrit_types_bons(liste);
  }
  // The vouchers file: its count and its records from 2 on.
  std::vector<enr_bon> bons(int32_t* compte = nullptr) const {
    // Reads the file through its own handle. The vector comes from the records present and the
    // count from the header in record 1, so a test can compare the two; a file with no record
    // gives 0 and an empty vector.
    std::vector<enr_bon> v;
    recfile::File f(donnees.file(boncadomod::nom_bons), enr_bon::size);
    const long n = f.count() == 0 ? 0 : enr_bon::read(f, 1).nb_fiches;
    if (compte) *compte = static_cast<int32_t>(n);
    for (long r = 2; r <= f.count(); ++r) v.push_back(enr_bon::read(f, r));
    return v;
  }
  // Unloads a form still open from an earlier call, so that the kinds are read again from what
  // sortes has just written.
  edibons& ouvre() {
    edibons& e = ui::the<edibons>();
    if (e.loaded()) e.unload();
    e.load_form();
    return e;
  }
  // Goes by the extension alone, without looking into subfolders; a folder named like an export
  // would be listed too.
  std::vector<std::string> exports() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(maison.path()))
      if (e.path().extension() == ".txt") v.push_back(e.path().filename().string());
    return v;
  }
};

TEST_F(CodesBons, OnlyActiveKindsAreListedWithoutGaps) {
  // Of four kinds, the second and the "(NUL)" one are left out. Column 4 keeps the place in the
  // file, counted from 1: "Carte 20" stands on row 1 but carries 4, so a row index must not be
  // taken for the number of the kind.
  sortes({{"Bon 10"}, {"Inactif", 5, 0, 0}, {"(NUL)Retiré"}, {"  Carte 20  "}});
  edibons& e = ouvre();
  EXPECT_EQ(e.g2.text_matrix(0, 1), "Bon 10");
  EXPECT_EQ(e.g2.text_matrix(0, 4), "1");
  EXPECT_EQ(e.g2.text_matrix(1, 1), "Carte 20");
  EXPECT_EQ(e.g2.text_matrix(1, 4), "4");
  EXPECT_EQ(e.g2.text_matrix(2, 1), "");
  e.choisit_bon(2);
  EXPECT_EQ(e.Label5.caption(), "") << "an empty row chooses nothing";
}

TEST_F(CodesBons, AKindOfValueZeroAsksItsAmountAndAnotherKindNeverKeepsTheFormerAmount) {
  sortes({{"Bon 30"}, {"Libre", 0}, {"Libre bis", 0}});
  edibons& e = ouvre();
  e.choisit_bon(0);
  EXPECT_EQ(e.Label7.caption(), "30 €");
  reponses = {"25"};
  e.choisit_bon(1);
  EXPECT_EQ(messages.back(), "Entrez la valeur du bon ou de la carte ?");
  EXPECT_EQ(e.Label8.caption(), "2");
  EXPECT_EQ(e.Label7.caption(), "25 €");
  // A typed comma is a decimal separator; a text that is no amount is told and chooses none.
  reponses = {"25,50"};
  e.choisit_bon(1);
  EXPECT_EQ(e.montant_choisi(), 25.5);
  // The former 25.5 must fall back to 0, otherwise vouchers could be created with an amount nobody
  // confirmed.
  reponses = {"douze"};
  e.choisit_bon(1);
  EXPECT_EQ(messages.back(), "La valeur « douze » n'est pas un montant.");
  EXPECT_EQ(e.montant_choisi(), 0);

  // Escape on the amount leaves the kind chosen but without an amount, and the generation then
  // refuses as if no kind had been chosen.
  reponses = {"\x1b"};
  e.choisit_bon(2);
  EXPECT_EQ(e.Label5.caption(), "Libre bis");
  EXPECT_EQ(e.Label7.caption(), "");
  EXPECT_EQ(e.montant_choisi(), 0);
  messages.clear();
  e.genere_codes();
  EXPECT_EQ(messages, std::vector<std::string>{"Vous devez choisir un bon dans la liste de droite !"});
  EXPECT_TRUE(bons().empty());
}

TEST_F(CodesBons, TheCountIsOneToFiveHundredAndConfirmed) {
  sortes({{"Bon 30"}});
  struct Cas {
    const char* compte;
    std::vector<std::string> messages_attendus;  // after the count's question
  };
  // 499.5 is rounded before the range check and is confirmed as 500; 501 and -2 are refused with a
  // message; 0 and an empty answer leave without one.
  const Cas cas[] = {
      {"500", {"ON|Confirmez la création de 500 Codes-Barres ?"}},
      {"499.5", {"ON|Confirmez la création de 500 Codes-Barres ?"}},
      {"501", {"Vous devez entrer une valeur entre 1 et 500 !"}},
      {"-2", {"Vous devez entrer une valeur entre 1 et 500 !"}},
      {"0", {}},
      {"", {}},
  };
  edibons& e = ouvre();
  e.choisit_bon(0);
  for (const Cas& c : cas) {
    messages.clear();
    // The counts that reach the confirmation are answered "#NON#", so that no case creates a
    // voucher and the file stays empty for the next one.
    const bool confirme = !c.messages_attendus.empty() && txt::starts_with(c.messages_attendus[0], "ON|");
    reponses = {c.compte, confirme ? "#NON#" : ""};
    e.genere_codes();
    ASSERT_FALSE(messages.empty());
    // The first message is the question of the count, the same for each case, so the comparison
    // starts at the second.
    EXPECT_EQ(std::vector<std::string>(messages.begin() + 1, messages.end()), c.messages_attendus) << c.compte;
    EXPECT_TRUE(bons().empty()) << c.compte;
    EXPECT_TRUE(exports().empty());
  }
}

TEST_F(CodesBons, ARunCreatesItsVouchersAndWritesTheirCodesOnTheDesktop) {
  // The value 0 makes the form ask the amount, and the last field, 40, is the number already
  // reached: the two new vouchers take 41 and 42.
  sortes({{"Carte €20", 0, 0, 1, 40}});
  ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  {
    // Three blank vouchers fill records 2 to 4 under a header that counts 3. The new ones must go
    // after them, to records 5 and 6, which are v[3] and v[4] below, and bring the count to 5.
    enr_bon tete;
    tete.nb_fiches = 3;
    ASSERT_TRUE(tete.write(boncadomod::fichier_bons(), 1));
    for (long r = 2; r <= 4; ++r) ASSERT_TRUE(enr_bon{}.write(boncadomod::fichier_bons(), r));
  }
  edibons& e = ouvre();
  reponses = {"20"};
  e.choisit_bon(0);
  reponses = {"2", ""};
  e.genere_codes();
  // The request holds the kind on six digits, then the amount right-aligned on 8 characters.
  EXPECT_EQ(g.demande_bon, "000001:   20.00:");
  int32_t c = 0;
  const std::vector<enr_bon> v = bons(&c);
  EXPECT_EQ(c, 5);
  ASSERT_EQ(v.size(), 5u);
  ASSERT_EQ(e.List1.list_count(), 2);
  for (int i = 0; i < 2; ++i) {
    const std::string& code = v[3 + static_cast<size_t>(i)].code;
    EXPECT_EQ(txt::len(txt::trim(code)), 13);
    // Characters 6 to 10 of the 13 carry the voucher number, 00041 then 00042; the file name takes
    // its two bounds from them.
    EXPECT_EQ(txt::mid(code, 6, 5), txt::zeros(41 + i, 5));
    EXPECT_EQ(e.List1.list(i), txt::pad_right(txt::trim(code), 15));
  }
  EXPECT_EQ(e.Label9.caption(), "Carte__20_00041-00042.txt");
  const std::string fichier = testsupport::read_all(maison.file("Carte__20_00041-00042.txt"));
  // Two lines of 15 padded characters and a CR LF each: 2 x 17 = 34.
  EXPECT_EQ(fichier.size(), 34u);
  EXPECT_EQ(fichier, e.List1.list(0) + "\r\n" + e.List1.list(1) + "\r\n");
  EXPECT_EQ(messages.back(), "Export terminé !");
}

TEST_F(CodesBons, AnAmountTheCreationRefusesStopsTheRunAndWritesNoFile) {
  // With two decimals this value needs 12 characters where the request has room for 8, so the
  // first creation fails and the run ends there.
  sortes({{"Gros", 123456789}});
  edibons& e = ouvre();
  e.choisit_bon(0);
  reponses = {"3", ""};
  e.genere_codes();
  EXPECT_NE(messages.back().find("ne tient pas dans les 8 caractères"), std::string::npos) << messages.back();
  EXPECT_TRUE(bons().empty());
  EXPECT_EQ(e.List1.list_count(), 0);
  EXPECT_TRUE(exports().empty());
}

TEST_F(CodesBons, AnExportThatCannotBeWrittenKeepsTheCodesAndOffersAnotherFolder) {
  sortes({{"Cadeau"}});
  // A folder bearing the export's name makes the write fail after the vouchers have been created.
  fs::create_directory(maison.file("Cadeau_00001-00002.txt"));  // in the file's way
  testsupport::TempDir autre;
  edibons& e = ouvre();
  e.choisit_bon(0);
  // The third answer goes to the failure message and names the folder for the second attempt.
  reponses = {"2", "", autre.path()};
  e.genere_codes();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_NE(messages[2].find("n'a pas pu être écrit"), std::string::npos) << messages[2];
  EXPECT_NE(messages[2].find("Les 2 codes créés restent dans la liste"), std::string::npos);
  EXPECT_EQ(messages[3], "Export terminé !");
  EXPECT_EQ(testsupport::read_all(autre.file("Cadeau_00001-00002.txt")).size(), 34u);
  EXPECT_EQ(bons().size(), 2u);

  // Abandoned: the codes stay listed, nothing is said to be exported.
  fs::create_directory(maison.file("Cadeau_00003-00003.txt"));
  messages.clear();
  reponses = {"1", "", "\x1b"};
  e.genere_codes();
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_NE(messages.back().find("n'a pas pu être écrit"), std::string::npos) << messages.back();
  // The list shows the codes of the last run, here one, while the file holds the three vouchers of
  // both runs.
  EXPECT_EQ(e.List1.list_count(), 1);
  EXPECT_EQ(bons().size(), 3u);
}

TEST(NomExportCodes, EverySignButDashesDigitsAndLettersBecomesAnUnderscore) {
  struct Cas {
    const char* nom;
    const char* attendu;
  };
  // The name is trimmed first, so " Bon-Noël " gets no underscore at its ends. The replacement
  // counts characters, not bytes: "€" gives one underscore. The six signs of "../../" give six,
  // which leaves no path in the name.
  const Cas cas[] = {
      {"Carte €20", "Carte__20_00041-00045"},
      {" Bon-Noël ", "Bon-No_l_00041-00045"},
      {"../../etc/x", "______etc_x_00041-00045"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(tickets::nom_export_codes(c.nom, "9900100041331", "9900100045333"), c.attendu) << c.nom;
}

}  // namespace
