// The loyalty unit: the one-time upgrade of older loyalty data, and the discount coupons (their
// record, their code, and two posts making coupons at once).
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <set>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"
#include "common/datafiles/datafile_records.h"
#include "tests/dialogs/fixture.h"
#include "tests/support/postes.h"
#include "tests/support/evenements.h"
#include "till/loyalty/Module7.h"

namespace {

// Drives Module7 on the files of a data folder and checks the outcome through those files and the
// globals in g. The customer, coupon and offer files share one layout: record 1 is a header
// holding the count, and item n is record n + 1. The customer file is opened before each test,
// then closed with the coupon file before the base class finishes. Message boxes are answered by
// replies registered before the call that shows them, and their texts are kept for the checks.
class FideliteModule7 : public DialogsTest {
 protected:
  std::vector<std::string> messages;
  void SetUp() override {
    DialogsTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
  }
  void TearDown() override {
    GES_CLI::fichier_clients().close();
    Module7::fichier_bons_reduction().close();
    DialogsTest::TearDown();
  }
  // The replies must be registered before the call under test, since form97 is answered while that
  // call runs. The text is copied from g.msg_texte at that moment, so messages keeps one entry per
  // box even if a later box overwrites the global.
  void attend_messages(int n) {
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, n);
  }
  // Writes customer n at record n + 1, then raises the header count only when it is lower, so the
  // order of writing is free: customer 2 after customer 6 leaves the count at 6.
  static void client(int32_t n, const std::string& zone_longue) {
    recfile::File& f = GES_CLI::fichier_clients();
    enr_fiche fiche;
    fiche.code = txt::zeros(n, 4);
    fiche.nom = "Client " + std::to_string(n);
    fiche.zone_longue = zone_longue;
    ASSERT_TRUE(fiche.write(f, n + 1));
    enr_fiche tete = enr_fiche::read(f, 1);
    tete.nb_fiches = std::max(tete.nb_fiches, n);
    ASSERT_TRUE(tete.write(f, 1));
  }
  static std::string zone(int32_t n) { return GES_CLI::lit_fiche_client(n).zone_longue; }
  static std::string parametre(int n) { return txt::trim(CAIS_INI::lit_parametre(n)); }
  std::string coupons() const { return data.file(Module7::nom_bons_reduction); }
};

TEST_F(FideliteModule7, UpgradeRunsOnceOverCustomersAndParameters) {
  // 15 + 190 = 205 characters, exactly positions 76 to 280. The upgrade rewrites only the 75
  // before them, so this tail must come back unchanged.
  const std::string fin = "9999000000015  " + std::string(190, ' ');  // characters 76 to 280
  const std::string douze = "xx xx xx xx " + std::string(63, ' ');  // trims to 11: 3 boxes
  // The new head is a box count written #nn#: the trimmed length divided by 3, remainder dropped.
  // 12 characters give #04#, 11 give #03#, 75 give #25# and blanks give #00#. Spaces inside count,
  // those at the ends do not. The 4 characters plus 71 spaces keep the width at 75, and a head
  // already in that form is kept whole.
  struct Cas {
    int32_t client;
    std::string avant;   // characters 1 to 75
    std::string apres;   // characters 1 to 75 after the upgrade
  } cas[] = {
      {2, "abcdefghijkl" + std::string(63, ' '), "#04#" + std::string(71, ' ')},
      {3, "  " + douze.substr(0, 73), "#03#" + std::string(71, ' ')},
      {4, "#12#" + std::string(71, 'z'), "#12#" + std::string(71, 'z')},  // already upgraded
      {5, std::string(75, ' '), "#00#" + std::string(71, ' ')},
      {6, std::string(75, 'x'), "#25#" + std::string(71, ' ')},
  };
  for (const Cas& c : cas) client(c.client, c.avant + fin);
  // A bare number becomes the last of four fields: 5 turns into 4:010:0:5.
  CAIS_INI::ecrit_parametre(43, "5");
  // An empty parameter 2022 lets the upgrade run; its stamp is written there afterwards.
  CAIS_INI::ecrit_parametre(2022, "");
  attend_messages(1);
  Module7::met_a_jour_module_fidelite();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.client);
    EXPECT_EQ(zone(c.client), c.apres + fin);
  }
  EXPECT_EQ(parametre(43), "4:010:0:5");
  EXPECT_EQ(txt::trim(g.regles_fidelite), "4:010:0:5");
  EXPECT_EQ(parametre(2022), "#NFID#01-17-2024");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Le module de fidélité a été mis a jour, merci de vérifiez les données, et la famille d'attribution !");

  // The stamp keeps it from running again: nothing changes, nothing is said.
  client(7, "abc" + std::string(72, ' ') + fin);
  CAIS_INI::ecrit_parametre(43, "7");
  // The first run used up the only reply registered, so messages staying at 1 shows that no second
  // box came up.
  Module7::met_a_jour_module_fidelite();
  EXPECT_EQ(txt::left(zone(7), 3), "abc");
  EXPECT_EQ(parametre(43), "7");
  EXPECT_EQ(messages.size(), 1u);
}

// A value already in four fields separated by colons is kept, where a bare number would be
// rebuilt. It is still loaded into g.regles_fidelite.
TEST_F(FideliteModule7, UpgradeKeepsAParameter43InItsForm) {
  CAIS_INI::ecrit_parametre(43, "3:020:1:10");
  attend_messages(1);
  Module7::met_a_jour_module_fidelite();
  EXPECT_EQ(parametre(43), "3:020:1:10");
  EXPECT_EQ(txt::trim(g.regles_fidelite), "3:020:1:10");
}

TEST_F(FideliteModule7, UpgradeThatCannotReachTheCustomersIsNotStamped) {
  // The customer file cannot be opened (a folder stands in its place).
  GES_CLI::fichier_clients().close();
  // The folder takes the exact path the till resolves, so the next open fails. Parameter 2022 must
  // then stay empty, because a stamp would stop the next start from trying again.
  const std::string clients = recfile::resolve(fichier_donnees(GES_CLI::nom_clients));
  ASSERT_TRUE(std::filesystem::remove(clients));
  ASSERT_TRUE(std::filesystem::create_directory(clients));
  attend_messages(1);
  Module7::met_a_jour_module_fidelite();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("sera reprise au prochain démarrage"), std::string::npos) << messages[0];
  EXPECT_EQ(parametre(2022), "");
}

TEST_F(FideliteModule7, FirstCouponOfAnEmptyFile) {
  today(2026, 3, 15);
  g.format_montant = "0.00";
  std::string erreur;
  g.texte_travail.clear();
  // The request reads description|days{marker, then } and an amount when there is one. 0 days is
  // taken as 365, hence the expiry on 15-03-2027.
  ASSERT_TRUE(Module7::cree_bon_reduction("Bon d'achat|0{***B.ACHAT***  }12.50", erreur)) << erreur;
  recfile::File f(coupons(), 256);
  ASSERT_EQ(f.count(), 2);
  const std::string tete = f.read(1);
  // The header holds two numbers: the count of coupons at 105 and the last sequence number at 109.
  // They differ once the sequence has started again, so one cannot stand in for the other.
  EXPECT_EQ(recfile::get_i32(tete, 105), 1);
  EXPECT_EQ(recfile::get_i32(tete, 109), 1);
  const std::string r = f.read(2);
  // The code is 988887, the sequence on five digits (00001), a 6 for 2026 and the EAN-13 check
  // digit: 26 + 3 x 29 = 113, so 7 to reach 120.
  EXPECT_EQ(r.substr(0, 15), "9888870000167  ");
  EXPECT_EQ(txt::rtrim(recfile::get_text(r, 15, 40)), "Bon d'achat");
  EXPECT_DOUBLE_EQ(recfile::get_f64(r, 55), 0);
  EXPECT_DOUBLE_EQ(recfile::get_f64(r, 63), 12.5);
  EXPECT_FLOAT_EQ(recfile::get_f32(r, 71), 1);
  EXPECT_EQ(r.substr(83, 10), "15-03-2026");
  EXPECT_EQ(r.substr(93, 10), "15-03-2027");
  EXPECT_EQ(r.substr(103, 2), "  ");
  EXPECT_EQ(recfile::get_i32(r, 105), 0);
  EXPECT_EQ(recfile::get_i32(r, 109), 365);
  // The marker takes 19 characters with its spaces; the expiry follows as yyyymmdd at 113 + 19 =
  // 132, and spaces fill the rest of the 101.
  EXPECT_EQ(r.substr(113, 101), "***B.ACHAT***      20270315" + std::string(101 - 27, ' '));
  EXPECT_EQ(recfile::get_i32(r, 214), 0);
  EXPECT_EQ(recfile::get_i32(r, 218), 0);
  EXPECT_EQ(recfile::get_i32(r, 222), 1);
  EXPECT_EQ(r.substr(226, 30), std::string(30, '\0'));
  EXPECT_EQ(txt::trim(g.fiche_bon_reduction.reference), r.substr(0, 13));
  EXPECT_EQ(testsupport::messages_evenements("H3"),
            std::vector<std::string>{"Emission bon de réduction 9888870000167 12.50"});
}

TEST_F(FideliteModule7, CouponValidityAmountAndSequence) {
  today(2026, 3, 15);
  // Days that are zero, negative or not a number fall back to 365; 30 and 1 are used as given, so
  // 15-03 plus 30 is 14-04. A missing amount is 0. The sequence rises by one, 41 giving 00042, up
  // to 99900, after which it starts again at 0.
  struct Cas {
    const char* description;
    int32_t sequence_avant;
    double montant;
    const char* echeance;
    int32_t validite;
    const char* code;  // 12 first digits
  } cas[] = {
      {"Cadeau|30{**B.GRATUIT**  ", 0, 0, "14-04-2026", 30, "988887000016"},
      {"Bon|0{***B.ACHAT***  }12.50", 41, 12.5, "15-03-2027", 365, "988887000426"},
      {"Bon|abc{***B.ACHAT***  }3", 7, 3, "15-03-2027", 365, "988887000086"},
      {"Cadeau|-4{**B.GRATUIT**  ", 99899, 0, "15-03-2027", 365, "988887999006"},
      {"Cadeau|1{**B.GRATUIT**  ", 99900, 0, "16-03-2026", 1, "988887000006"},
  };
  recfile::File f(coupons(), 256);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.description);
    std::string tete = f.read(1);
    // Only the sequence is replaced. The count at 105 is left alone, so each pass adds a record
    // after the previous one.
    recfile::put_i32(tete, 109, c.sequence_avant);
    ASSERT_TRUE(f.write(1, tete));
    std::string erreur;
    ASSERT_TRUE(Module7::cree_bon_reduction(c.description, erreur)) << erreur;
    // The new coupon is found by the count: the one made after 99900 carries sequence 0 yet is
    // still the last record.
    const long n = recfile::get_i32(f.read(1), 105);
    const std::string r = f.read(n + 1);
    EXPECT_EQ(r.substr(0, 12), c.code);
    EXPECT_DOUBLE_EQ(recfile::get_f64(r, 63), c.montant);
    EXPECT_EQ(r.substr(93, 10), c.echeance);
    EXPECT_EQ(recfile::get_i32(r, 109), c.validite);
    EXPECT_EQ(r.substr(113 + 19, 8), dates::key(std::string(c.echeance)));
  }
}

// Reading the header, writing the coupon and raising the counts must act as one step between
// posts. Two posts reading the same header would take the same number and record: the count would
// end below 400, and so would the set, where equal codes merge.
TEST_F(FideliteModule7, TwoPostsMakingCouponsLoseNone) {
  constexpr int par_poste = 200;
  testsupport::en_parallele(2, [&](int p) {
    for (int i = 0; i < par_poste; ++i) {
      std::string erreur;
      if (!Module7::cree_bon_reduction("Poste " + std::to_string(p) + "|10{**B.GRATUIT**  ", erreur)) return 1;
    }
    return 0;
  });
  recfile::File f(coupons(), 256);
  ASSERT_EQ(recfile::get_i32(f.read(1), 105), 2 * par_poste);
  ASSERT_EQ(f.count(), 2 * par_poste + 1);
  std::set<std::string> codes;
  for (long n = 2; n <= f.count(); ++n) codes.insert(f.read(n).substr(0, 13));
  EXPECT_EQ(codes.size(), size_t(2 * par_poste));
}

// The offer's flags read from the bytes of its record: the automatic flag at 228 puts it in the
// automatic list, the all-points flag at 230 makes a purchase voucher convert every point; a
// named condition (16 at 226) is neither.
TEST_F(FideliteModule7, OfferFlagsReadAtTheirOffsets) {
  struct Cas {
    const char* nom;
    int16_t o226, o228, o230;
    bool automatique;
    double bon;  // the purchase voucher of a customer holding 150 points, 100 a time at 0.10
  };
  // 100 points at 0.10 give a voucher of 10 and leave 50; with the flag at 230, all 150 give 15
  // and leave 0.
  const Cas cas[] = {
      {"condition nommée", 16, 0, 0, false, 10},
      {"automatique", 0, 1, 0, true, 10},
      {"automatique, tous les points", 0, 1, 1, true, 15},
      {"tous les points seulement", 0, 0, 1, false, 15},
  };
  CAIS_INI::ecrit_parametre(2024, "A        0.10");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(Module7::ouvre_offres_fidelite());
    enr_article offre;
    offre.reference = Module7::code_bon_achat;
    offre.designation = "Bon fidélité";
    offre.stock = 100;
    offre.no_composition = 30;
    // The flags are put into the encoded bytes rather than through fields, so the test pins the
    // offsets themselves and not just an agreement between encode and decode.
    std::string octets = offre.encode();
    recfile::put_i16(octets, 226, c.o226);
    recfile::put_i16(octets, 228, c.o228);
    recfile::put_i16(octets, 230, c.o230);
    enr_article tete;
    tete.nb_fiches = 1;
    ASSERT_TRUE(Module7::fichier_offres().write(1, tete.encode()));
    ASSERT_TRUE(Module7::fichier_offres().write(2, octets));
    Module7::charge_offres_fidelite();
    // An entry is the points needed on nine digits, a colon, the offer number on five and a bar:
    // 100 points for offer 1, which is record 2.
    EXPECT_EQ(g.offres_auto, c.automatique ? "000000100:00001|" : "");

    enr_fiche fiche;
    fiche.code = "0001";
    fiche.zone_compte = std::string(126, ' ');
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::points_client, "150");
    // Written again on each pass, so each case starts from 150 points whatever the one before it
    // did.
    ASSERT_TRUE(fiche.write(GES_CLI::fichier_clients(), 2));
    enr_fiche entete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    entete.nb_fiches = 1;
    ASSERT_TRUE(entete.write(GES_CLI::fichier_clients(), 1));
    ASSERT_TRUE(Module7::ouvre_offres_fidelite());
    const enr_article lue = enr_article::read(Module7::fichier_offres(), 2);
    std::string erreur;
    // No case expects -1, so a remainder left unset would fail the check below.
    double reste = -1;
    ASSERT_EQ(Module7::bon_contre_points(1, lue, lue.stock, 0, erreur, reste), Module7::CadeauPoints::cree) << erreur;
    EXPECT_DOUBLE_EQ(g.fiche_bon_reduction.prix_vente, c.bon);
    EXPECT_DOUBLE_EQ(reste, c.bon == 15 ? 0 : 50);
  }
}

// An offers file whose header counts past its end: the start reads the offers present, at once,
// and tells the damage with a copy beside; the file is kept as it is.
TEST_F(FideliteModule7, AnOffersCountPastTheEndReadsTheOffersPresent) {
  std::vector<std::string> rapports;
  regle_signale_reparation([&](const std::string& t) { rapports.push_back(t); });
  ASSERT_TRUE(Module7::ouvre_offres_fidelite());
  enr_article offre;
  offre.reference = Module7::code_bon_achat;
  offre.stock = 100;
  std::string octets = offre.encode();
  recfile::put_i16(octets, 228, 1);
  enr_article tete;
  // The largest 32-bit count, against a single offer in the file: a loop relying on it would ask
  // for over two billion records, and adding 1 to it would overflow.
  tete.nb_fiches = INT32_MAX;
  ASSERT_TRUE(Module7::fichier_offres().write(1, tete.encode()));
  ASSERT_TRUE(Module7::fichier_offres().write(2, octets));
  const std::string chemin = Module7::fichier_offres().path();
  // The bytes are taken before loading, so the comparison at the end shows that reading a damaged
  // file does not rewrite it.
  const std::string avant = testsupport::read_all(chemin);
  Module7::charge_offres_fidelite();
  EXPECT_EQ(g.offres_auto, "000000100:00001|");
  ASSERT_EQ(rapports.size(), 1u);
  EXPECT_NE(rapports[0].find("Le fichier w_offd98.wdo est endommagé"), std::string::npos) << rapports[0];
  EXPECT_TRUE(testsupport::read_all(chemin) == avant);
  regle_signale_reparation(nullptr);
}

}  // namespace
