// Credit notes: the record, the numbering and the slip. The customer created with its card code:
// its record, its two key-index entries and the counts. Several posts creating both at once.
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/base/cp1252.h"
#include "common/datafiles/datafile_records.h"
#include "tests/support/evenements.h"
#include "tests/dialogs/fixture.h"
#include "tests/peripherals/fixture.h"
#include "tests/support/postes.h"
#include "till/look_and_setup/Module8.h"
#include "till/loyalty/avoir_mod_avoirs.h"

namespace {

// Checks the creation of credit notes, and of customers with a card, by reading the files back
// through separate handles. The first fixture fixes the clock and the validity, on which codes and
// dates depend; the second opens the customer file and its key index, which a new customer changes
// together. Record 1 of these files holds the counts, and tests rewrite it to place the next
// creation at a chosen number. The last test runs two posts at once and looks for lost or doubled
// numbers.
class Avoirs : public PeripheriquesTest {
 protected:
  LigneSerie com3{"COM3"};
  void SetUp() override {
    PeripheriquesTest::SetUp();
    jour(2026, 12, 16);
    // The validity in days: 16-12-2026 plus 30 gives the 15-01-2027 expected below.
    CAIS_INI::ecrit_parametre(2361, "30");
    g.format_montant = "0.00";
    g.devise_nom = "Eur";
  }
  void TearDown() override {
    Module8::fichier_avoirs().close();
    dates::set_clock(nullptr);
    PeripheriquesTest::TearDown();
  }
  // The lambda copies the day, since the clock is read long after this function has returned.
  // TearDown removes it so that later tests do not inherit the date.
  static void jour(int a, int m, int j) {
    dates::set_clock([=] { return dates::DateTime{{a, m, j}, 10, 0, 0}; });
  }
  recfile::File avoirs() { return recfile::File(data.file(Module8::nom_avoirs), 256); }
  // The header as another post would have left it.
  void entete(int32_t compte, int32_t dernier) {
    recfile::File f = avoirs();
    std::string r = f.read(1);
    recfile::put_i32(r, 105, compte);
    recfile::put_i32(r, 109, dernier);
    ASSERT_TRUE(f.write(1, r));
  }
};

TEST_F(Avoirs, TheFirstNoteOfAnEmptyFileIsRecordTwoWithEveryField) {
  ASSERT_TRUE(avoir_mod::cree_numero_avoir("12.50"));
  recfile::File f = avoirs();
  ASSERT_EQ(f.count(), 2);
  EXPECT_EQ(recfile::get_i32(f.read(1), 105), 1);
  EXPECT_EQ(recfile::get_i32(f.read(1), 109), 1);

  // Starting from 256 zero bytes means that what is not set below must be zero in the file too,
  // such as 75 to 82, 105 to 108 and 214 to 221. The amount stands twice, at 55 and at 63.
  std::string attendu(256, '\0');
  attendu.replace(0, 55, txt::pad_right("9888880000164", 15) + txt::pad_right("AVOIR", 40));
  recfile::put_f64(attendu, 55, 12.5);
  recfile::put_f64(attendu, 63, 12.5);
  recfile::put_f32(attendu, 71, 1);
  attendu.replace(83, 22, "16-12-2026" "15-01-2027" "  ");
  recfile::put_i32(attendu, 109, 30);
  attendu.replace(113, 101, txt::pad_right("8888880000004      20270115", 101));
  recfile::put_i32(attendu, 222, 1);
  EXPECT_EQ(f.read(2), attendu);
  EXPECT_EQ(testsupport::messages_evenements("H3"), std::vector<std::string>{"Emission avoir 9888880000164 12.50"});
}

TEST_F(Avoirs, NumbersCodesValidityAndAmounts) {
  struct Cas {
    int32_t compte, dernier;
    dates::Date jour;
    std::string montant, code, validite;
    double valeur;
  };
  // A code is 988888, the number on five digits, the last digit of the year and the check digit:
  // after 41 in 2026 comes 988888 00042 6 1. The year is that of issue, so the note of 31-12-2026
  // has a 6 though it runs to 30-01-2027. An amount that is not a number counts as 0 and the note
  // is still made.
  const Cas cas[] = {
      {41, 41, {2026, 12, 16}, "12.50", "9888880004261", "15-01-2027", 12.5},
      {7, 99900, {2026, 12, 16}, "3.00", "9888880000065", "15-01-2027", 3},  // after 99900 comes 0
      {7, 0, {2030, 5, 1}, "1", "9888880000102", "31-05-2030", 1},           // year digit 0
      {7, 1, {2026, 12, 31}, "", "9888880000263", "30-01-2027", 0},          // no amount: 0
      {7, 6, {2027, 2, 1}, "abc", "9888880000775", "03-03-2027", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    entete(c.compte, c.dernier);
    jour(c.jour.year, c.jour.month, c.jour.day);
    ASSERT_TRUE(avoir_mod::cree_numero_avoir(c.montant));
    recfile::File f = avoirs();
    // With 41 notes before it, the new one is the 42nd, in record 43. The number in the code plays
    // no part: the note after 99900 is numbered 0 and goes to record 7 + 2 = 9.
    const std::string r = f.read(c.compte + 2);
    EXPECT_EQ(recfile::get_i32(f.read(1), 105), c.compte + 1);
    EXPECT_EQ(recfile::get_text(r, 0, 15), c.code + "  ");
    EXPECT_EQ(recfile::get_text(r, 93, 10), c.validite);
    EXPECT_EQ(recfile::get_text(r, 132, 8), dates::key(c.validite));
    EXPECT_DOUBLE_EQ(recfile::get_f64(r, 63), c.valeur);
    EXPECT_EQ(g.nb_avoirs, c.compte + 1);
  }
}

TEST_F(Avoirs, TheSlipFramesTheNoteAndSendsItsBarcode) {
  imprimante_serie_com3();
  g.marge_ticket = 2;
  // Gives the two line feeds expected before the cut sequence.
  g.ticket_sauts_avant_coupe = 2;
  g.ticket_sequence_coupe = "\x1dV\x01";
  for (int switch_53 : {0, 1}) {
    SCOPED_TRACE(switch_53);
    m_switchi::ecrit_switch(53, switch_53);
    ASSERT_TRUE(avoir_mod::cree_numero_avoir("12.50"));
    // The slip is printed without being told which note, so the code expected is that of the
    // newest one: the header count plus 1 is its record.
    const std::string code = txt::trim(recfile::get_text(avoirs().read(1 + recfile::get_i32(avoirs().read(1), 105)), 0, 15));
    // Drains the line, so that the read after printing returns this pass's slip alone.
    com3.lit();
    // A marker value: printing must leave this shared work text as it found it.
    g.texte_travail = "garde";
    avoir_mod::imprime_avoir();
    const std::string recu = cp1252::decode(com3.lit());
    const std::string etoiles = "  " + std::string(32, '*') + "\n";
    // The GS L values are built with an explicit length of 2 because their second byte is zero and
    // would end the literal. The character 0 is 48 and the byte 0x19 is 25.
    const std::string attendu = etoiles + "  *       AVOIR à déduire        *\n" + etoiles +
                                "  * Montant  : 12.50 Eur         *\n" + "  * Validité : 15-01-2027        *\n" + etoiles +
                                std::string("\x1d" "L", 2) + (switch_53 ? std::string("\x19\0", 2) : std::string("0\0", 2)) +
                                "\x1dh\x50\x1dw\x03\x1dk\x02" + code + std::string(1, '\0') + "  " + code + "\n" +
                                std::string("\x1dL\0\0", 4) + "\n\n" + "\x1dV\x01\n";
    // Whatever is printed above the frame is skipped; from there to the last byte, cut included,
    // the slip must match.
    const size_t debut = recu.find(etoiles);
    ASSERT_NE(debut, std::string::npos) << recu;
    EXPECT_EQ(recu.substr(debut), attendu);
    EXPECT_EQ(g.texte_travail, "garde");
  }
}

// Opens the customer file and the key index together, since creating a customer adds one record to
// the first and two entries to the second.
class CarteClient : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
  }
  void TearDown() override {
    Module8::fichier_avoirs().close();
    X_CAIS_22::ferme_index();
    GES_CLI::fichier_clients().close();
    DialogsTest::TearDown();
  }
  std::string chemin(const char* nom) { return recfile::join(data.path(), nom); }
  // Sets the customer count as another post would have left it.
  void compte_clients(int32_t n) {
    recfile::File f(chemin(GES_CLI::nom_clients), enr_fiche::size);
    std::string entete = f.read(1);
    recfile::put_i32(entete, 254, n);
    ASSERT_TRUE(f.write(1, entete));
  }
  // Reads one integer from a file's header record: the customer count is at 254, the index count
  // at 16.
  int32_t compte(const char* nom, int taille, int offset) {
    recfile::File f(chemin(nom), taille);
    return recfile::get_i32(f.read(1), offset);
  }
  enr_fiche client(int32_t n) {
    recfile::File f(chemin(GES_CLI::nom_clients), enr_fiche::size);
    return enr_fiche::read(f, n + 1);
  }
  // The index entries past the first `avant`, as "key|number|kind".
  std::set<std::string> entrees_depuis(int32_t avant) {
    recfile::File f(chemin(X_CAIS_22::nom_index), enr_index_cle::size);
    std::set<std::string> r;
    for (long i = avant + 2; i <= f.count(); ++i) {
      enr_index_cle e = enr_index_cle::decode(f.read(i));
      r.insert(e.cle + "|" + std::to_string(e.numero) + "|" + std::to_string(e.type));
    }
    return r;
  }
};

TEST_F(CarteClient, ANewCustomerGetsItsCodeCardAndBothIndexEntries) {
  struct Cas {
    int32_t avant;
    std::string demande;   // g.champ_recherche
    std::string code;      // customer code
    std::string carte;     // positions 76-90 of the zone at 744
    std::string cle_a;     // the card entry
  };
  // The customer code is the number on at least four digits: 12 gives 0012, 12345 stays whole.
  // When the card asked for is empty or blank, it is built from 887, the number on nine digits and
  // the EAN-13 check digit: for 12, 16 + 3 x 10 = 46, so 4.
  const Cas cas[] = {
      {11, "", "0012", "8870000000124", "A8870000000124"},
      {12344, "     ", "12345", "8870000123458", "A8870000123458"},
      {11, "2001234567890", "0012", "2001234567890", "A2001234567890"},
      {11, " 123", "0012", " 123", "A123"},  // kept untrimmed in the record
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.demande);
    // Three cases go back to 11 and so write customer 12 again in the same record, while the index
    // keeps growing; that is why its count is read before each call.
    compte_clients(c.avant);
    const int32_t n = c.avant + 1;
    const int32_t index_avant = compte(X_CAIS_22::nom_index, enr_index_cle::size, 16);
    g.champ_recherche = c.demande;
    ASSERT_TRUE(avoir_mod::cree_code_carte_client());

    EXPECT_EQ(g.nb_clients, n);
    EXPECT_EQ(g.champ_recherche, "");
    EXPECT_EQ(compte(GES_CLI::nom_clients, enr_fiche::size, 254), n);
    EXPECT_EQ(compte(X_CAIS_22::nom_index, enr_index_cle::size, 16), index_avant + 2);
    const enr_fiche f = client(n);
    EXPECT_EQ(txt::trim(f.code), c.code);
    EXPECT_EQ(f.zone_longue, std::string(75, ' ') + txt::pad_right(c.carte, 15) + std::string(190, ' '));
    EXPECT_EQ(g.fiche_client.encode(), f.encode());
    const std::string numero = "|" + std::to_string(n);
    // Kind 1 is the card behind an A, trimmed even when the record keeps its leading space; kind 3
    // is the customer code behind a C. Both keys are padded to 16 characters.
    EXPECT_EQ(entrees_depuis(index_avant), (std::set<std::string>{txt::pad_right(c.cle_a, 16) + numero + "|1",
                                                                  txt::pad_right("C" + c.code, 16) + numero + "|3"}));
  }
}

TEST_F(CarteClient, WhatTheRecordHeldBeforeIsBlankedButItsCountField) {
  // A count of 4 makes the next customer number 5, in record 6, which is filled beforehand with
  // old values.
  compte_clients(4);
  recfile::File f(chemin(GES_CLI::nom_clients), enr_fiche::size);
  enr_fiche ancien;
  ancien.code = "XXXX";
  ancien.nom = "Ancien";
  ancien.telephone = "0102030405";
  ancien.etat = 9;
  ancien.long_270 = 7;
  ancien.entier_430 = 3;
  ancien.nb_fiches = 77;
  ancien.zone_compte = "20.00";
  ancien.bloc_notes = "note";
  ASSERT_TRUE(ancien.write(f, 6));

  g.champ_recherche.clear();
  ASSERT_TRUE(avoir_mod::cree_code_carte_client());
  // Only the code, the card and the kept 77 are set; comparing whole encodings reveals an old
  // value left in another field.
  enr_fiche attendu;
  attendu.code = "0005";
  attendu.nb_fiches = 77;
  attendu.zone_longue = std::string(75, ' ') + "8870000000056";
  EXPECT_EQ(client(5).encode(), attendu.encode());
}

constexpr int kPostesAvoirs = 2;
constexpr int kClientsParPoste = 100;

// Gives each step that can fail its own return value, and 0 when all went through. Customers and
// notes are created in turn, so the posts compete for all three files throughout.
int poste_avoirs() {
  // Each post opens its own files, hence holds its own locks.
  if (!GES_CLI::ouvre_clients() || !X_CAIS_22::ouvre_index()) return 1;
  for (int i = 0; i < kClientsParPoste; ++i) {
    g.champ_recherche.clear();
    if (!avoir_mod::cree_code_carte_client()) return 2;
    for (int k = 0; k < 2; ++k)
      if (!avoir_mod::cree_numero_avoir("1.00")) return 3;
  }
  return 0;
}

TEST_F(CarteClient, PostsCreatingAtOnceEachGetTheirOwnNumbersAndRecords) {
  // Read before the posts start, since customers already present shift the numbers expected: avant
  // + 1 to avant + 200.
  const int32_t avant = GES_CLI::nombre_clients();
  testsupport::en_parallele(kPostesAvoirs, [](int) { return poste_avoirs(); });

  // 2 x 100 = 200 customers, with two index entries and two notes for each, hence 400 of both.
  const int32_t total = kPostesAvoirs * kClientsParPoste;
  ASSERT_EQ(compte(GES_CLI::nom_clients, enr_fiche::size, 254), avant + total);
  ASSERT_EQ(compte(X_CAIS_22::nom_index, enr_index_cle::size, 16), 2 * total);
  std::set<std::string> attendues, lues = entrees_depuis(0);
  for (int32_t n = avant + 1; n <= avant + total; ++n) {
    const enr_fiche f = client(n);
    EXPECT_EQ(txt::trim(f.code), txt::zeros(n, 4));
    const std::string carte = avoir_mod::code_carte_automatique(n);
    EXPECT_EQ(lit_sous_champ(f.zone_longue, longue_fiche::code_barre), txt::pad_right(carte, 15));
    attendues.insert(txt::pad_right("A" + carte, 16) + "|" + std::to_string(n) + "|1");
    attendues.insert(txt::pad_right("C" + txt::zeros(n, 4), 16) + "|" + std::to_string(n) + "|3");
  }
  // A set hides doubles, but 400 distinct entries against a header count of 400 leave no room for
  // one.
  EXPECT_EQ(lues, attendues);

  recfile::File avoirs(chemin(Module8::nom_avoirs), 256);
  ASSERT_EQ(recfile::get_i32(avoirs.read(1), 105), 2 * total);
  ASSERT_EQ(recfile::get_i32(avoirs.read(1), 109), 2 * total);
  std::set<std::string> codes;
  for (int k = 1; k <= 2 * total; ++k) codes.insert(recfile::get_text(avoirs.read(k + 1), 0, 15));
  EXPECT_EQ(codes.size(), size_t(2 * total));
  // 400 notes plus the header: no post has written past the end or left a gap.
  EXPECT_EQ(avoirs.count(), 2 * total + 1);
}

}  // namespace
