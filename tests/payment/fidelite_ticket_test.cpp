// What a validated ticket gives its customer (kitty, counters, loyalty voucher, offer coupons),
// the automatic purchase voucher, the issue of a voucher and the voucher-use slip.
#include <gtest/gtest.h>

#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/CBEAN13.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/ticv.h"
#include "common/vouchers/boncadomod.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "till/loyalty/Module7.h"
#include "till/payment/fidelite_ticket.h"
#include "till/payment/journal_ticket.h"

namespace {

// Fixture shared by the tests below. The dates they expect follow from a current day of
// 15-03-2026: a validity of 30 days ends on 14-04-2026. The folder `d` is declared first, so it is
// built before the headless host and destroyed after it.
class FideliteTicket : public ::testing::Test {
 protected:
  lignes::Dossier d;
  ui::HeadlessScope host;
  // Text of each message form answered. Tests that expect a silent run check that it is empty, or
  // use autres_messages() where voucher kinds have no article.
  std::vector<std::string> messages;
  std::vector<std::vector<std::string>> imprimes;  // one entry per document printed

  void SetUp() override {
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    g.devise_nom = "EUR";
    g.ticket_virtuelle = -1;
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
    // The handler notes the message and then presses Return, so a test can check the text after
    // the call has come back.
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      m.key(ui::vbKeyReturn);
    }, -1);
    host->respond("ticv", [this](ui::Driver& v) {
      auto& t = static_cast<ticv&>(v.form());
      imprimes.emplace_back();
      // The lines are copied out before the click on Image1, while the form still holds them.
      for (int i = 0; i < t.List1.list_count(); ++i) imprimes.back().push_back(t.List1.list(i));
      v.click("Image1");
    }, -1);
    // The list is a global, so offers left by an earlier test would otherwise be granted to the
    // customers of this one.
    g.offres_auto.clear();
  }
  void TearDown() override {
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
    Module7::fichier_offres().close();
  }

  // Writes customer n to record n + 1, because record 1 is the header that holds the count.
  // Calling it again with the same n replaces the whole record, which the table test uses to start
  // each case afresh.
  void client(int32_t n, const std::string& cumul, const std::string& points, const std::string& marque = "") {
    recfile::File& f = GES_CLI::fichier_clients();
    enr_fiche fiche;
    fiche.code = txt::zeros(n, 4);
    fiche.nom = "Client " + std::to_string(n);
    fiche.exclusion_fidelite = marque;
    fiche.zone_compte = std::string(126, ' ');
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::cumul_fidelite, cumul);
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::points_client, points);
    fiche.zone_longue = std::string(280, ' ');
    ASSERT_TRUE(fiche.write(f, n + 1));
    enr_fiche tete = enr_fiche::read(f, 1);
    // The maximum keeps the count right when a lower number is written after a higher one.
    tete.nb_fiches = std::max(tete.nb_fiches, n);
    ASSERT_TRUE(tete.write(f, 1));
  }
  static enr_fiche fiche(int32_t n) { return GES_CLI::lit_fiche_client(n); }

  // Voucher kind k: reference "99" + k on 3 digits + 7 zeros unless given.
  void type_bon(int32_t k, double valeur, const std::string& nom = "Bon", int32_t actif = 1, int16_t compteur = 0,
                const std::string& reference = "") {
    // As for customers, kind k goes to record k + 1 and the header keeps the highest number.
    // `compteur` is the last number used: 40 here makes the next voucher number 41.
    recfile::File& f = boncadomod::fichier_types_bons();
    enr_type_bon t;
    t.reference = reference.empty() ? "99" + txt::zeros(k, 3) + "0000000" : reference;
    t.nom = nom;
    t.valeur = valeur;
    t.utilisations_max = 1;
    t.jours_validite = 30;
    t.actif = actif;
    t.compteur = compteur;
    ASSERT_TRUE(t.write(f, k + 1));
    enr_type_bon tete = enr_type_bon::read(f, 1);
    tete.nb_fiches = std::max(tete.nb_fiches, k);
    ASSERT_TRUE(tete.write(f, 1));
  }
  // The vouchers issued: their balances, in order.
  static std::vector<double> soldes_bons() {
    // The loop bound is g.nb_bons, so the file is opened again before the count is used. Voucher n
    // is in record n + 1.
    boncadomod::ouvre_bons_cadeaux();
    std::vector<double> s;
    for (int32_t n = 1; n <= g.nb_bons; ++n) s.push_back(enr_bon::read(boncadomod::fichier_bons(), n + 1).solde);
    return s;
  }
  // The messages other than the missing article of a voucher kind (no kind article here).
  std::vector<std::string> autres_messages() const {
    std::vector<std::string> m;
    for (const std::string& t : messages)
      if (!txt::starts_with(t, "Fiche bon : ")) m.push_back(t);
    return m;
  }
  static bool contient(const std::vector<std::string>& lignes, const std::string& texte) {
    for (const std::string& l : lignes)
      if (l.find(texte) != std::string::npos) return true;
    return false;
  }
};

TEST_F(FideliteTicket, KittyGoesToTheCardAndTheTicketReadsItBefore) {
  client(12, "", "120");
  {
    enr_fiche f = fiche(12);
    // The kitty takes characters 20 to 29 of the long zone: 8 characters left-aligned between two
    // bars.
    ecrit_sous_champ(f.zone_longue, {20, 10}, "|10.00   |");
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), 13));
  }
  g.rang_client_ticket = 12;
  // The ticket is built before the credit, so it holds 10 while the card ends at 12. Swapping the
  // two calls would change the expected kitty.
  const journal_ticket::Ticket t = journal_ticket::depuis_globaux(1, {}, false);
  EXPECT_DOUBLE_EQ(t.cagnotte_client, 10);
  EXPECT_EQ(t.points_client, 120);
  ASSERT_TRUE(fidelite_ticket::credite_cagnotte(12, 2));
  EXPECT_EQ(txt::mid(fiche(12).zone_longue, 20, 10), "|12.00   |");
  g.points_ticket = 6;
  // 120 points on the card plus 6 on the ticket give 126. This total goes to a global as text, and
  // customer 0, meaning no customer, empties it.
  fidelite_ticket::points_client();
  EXPECT_EQ(g.nouveau_total_points, "126");
  g.rang_client_ticket = 0;
  fidelite_ticket::points_client();
  EXPECT_EQ(g.nouveau_total_points, "");
}

TEST_F(FideliteTicket, VisitAndLoyaltyCounters) {
  client(3, "", "10");
  client(4, "", "10", "#E#  ");
  g.rang_client_ticket = 3;
  // The order is points, amount counting for loyalty, amount purchased. Points go from 10 to 15,
  // the loyalty total to 20.00 and the purchases to 30.00.
  fidelite_ticket::sommes() = {5, 20, 30};
  fidelite_ticket::fidelite_client();
  enr_fiche f = fiche(3);
  EXPECT_EQ(txt::mid(f.zone_compte, 11, 60), "15-03-2026" + txt::pad_right("1", 10) + txt::pad_right("30.00", 10) +
                                                 "15-03-2026" + txt::pad_right("30.00", 10) + txt::pad_right("20.00", 10));
  EXPECT_EQ(txt::rtrim(lit_sous_champ(f.zone_compte, compte_fiche::points_client)), "15");
  EXPECT_EQ(txt::left(f.zone_longue, 4), "#01#");
  // With the loyalty credit used, the loyalty columns stay; no points, none added.
  g.credit_fidelite_utilise = -1;
  // Purchases go from 30.00 to 40.00 and visits from 1 to 2, but the loyalty total stays at 20.00
  // instead of reaching 40.00. The credit flag serves for one ticket: the call puts it back to 0.
  fidelite_ticket::sommes() = {0, 20, 10};
  fidelite_ticket::fidelite_client();
  f = fiche(3);
  EXPECT_EQ(g.credit_fidelite_utilise, 0);
  EXPECT_EQ(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::nb_visites)), "2");
  EXPECT_EQ(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::cumul_achats)), "40.00");
  EXPECT_EQ(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite)), "20.00");
  EXPECT_EQ(txt::left(f.zone_longue, 4), "#01#");
  EXPECT_EQ(txt::rtrim(lit_sous_champ(f.zone_compte, compte_fiche::points_client)), "15");
  // A customer kept out of loyalty is left as it was.
  const std::string avant = fiche(4).encode();
  // The sums still hold 20 and 10 from the previous ticket, so a customer who was not excluded
  // would get a changed record. Comparing the encoded records covers every stored field.
  g.rang_client_ticket = 4;
  fidelite_ticket::fidelite_client();
  EXPECT_EQ(fiche(4).encode(), avant);
  EXPECT_TRUE(messages.empty());
}

TEST_F(FideliteTicket, LoyaltyVoucherOnTheLoyaltyTotal) {
  struct Cas {
    const char* nom;
    std::string regle;     // parameter 1948
    std::string cumul;     // loyalty total before the ticket's 0.00
    std::vector<double> bons;
    std::string reste;     // characters 61-70 after
  };
  // In the rule, character 1 switches it on, character 3 is the kind, character 5 keeps the
  // remainder and the threshold starts at character 10. With parameter 1949 at 5, kind 0 gives 5
  // per whole threshold: 250 holds 100 twice, so 10, with 50.00 left if kept. Kind 1 gives 5 % of
  // the whole 250, so 12.50.
  const std::vector<Cas> cas = {
      {"kind 0, keep the remainder", "1 0 1    100", "250", {10}, "50.00     "},
      {"exactly the threshold", "1 0 0    100", "100", {5}, "0.00      "},
      {"below the threshold", "1 0 0    100", "99.99", {}, "99.99     "},
      {"kind 1: a percentage", "1 1 0    100", "250", {12.5}, "0.00      "},
      {"a threshold of 0 is the rule off", "1 0 1    0", "250", {}, "250.00    "},
      {"the rule off", "0 0 1    100", "250", {}, "250.00    "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Emptying the file for each case means soldes_bons() sees the vouchers of that case alone.
    boncadomod::fichier_bons().truncate(0);
    boncadomod::ouvre_bons_cadeaux();
    // The kind has a value of 0, so the amount on the voucher can come only from the rule.
    type_bon(3, 0, "Bon fidélité");
    CAIS_INI::ecrit_parametre(1948, c.regle);
    CAIS_INI::ecrit_parametre(1949, "5");
    CAIS_INI::ecrit_parametre(1950, txt::pad_right("", 15) + "3");
    client(7, c.cumul, "");
    g.rang_client_ticket = 7;
    fidelite_ticket::sommes() = {0, 0, 10};
    imprimes.clear();
    fidelite_ticket::fidelite_client();
    EXPECT_EQ(soldes_bons(), c.bons);
    EXPECT_EQ(imprimes.size(), c.bons.size());
    if (!c.bons.empty()) {
      EXPECT_TRUE(contient(imprimes[0], "Montant du Bon : " + formate_montant(c.bons[0], "0.00") + " EUR"));
    }
    EXPECT_EQ(lit_sous_champ(fiche(7).zone_compte, compte_fiche::cumul_fidelite), c.reste);
  }
  EXPECT_TRUE(autres_messages().empty()) << ::testing::PrintToString(messages);
}

TEST_F(FideliteTicket, OffersGrantedAgainstPoints) {
  ASSERT_TRUE(Module7::ouvre_offres_fidelite());
  // Offers are stored in article records whose fields take another meaning: `stock` is the cost in
  // points and `no_composition` the days of validity, 30 here.
  auto offre = [](int32_t k, const std::string& code, float cout, int16_t tous_points = 0, int16_t automatique = 1) {
    recfile::File& f = Module7::fichier_offres();
    enr_article o;
    o.reference = code;
    o.designation = "Offre " + std::to_string(k);
    o.stock = cout;
    o.no_composition = 30;
    o.points_fidelite = automatique;  // the automatic flag, offset 228
    o.unite_speciale = tous_points;  // the all-points flag, offset 230
    ASSERT_TRUE(o.write(f, k + 1));
    enr_article tete = enr_article::read(f, 1);
    tete.nb_fiches = std::max(tete.nb_fiches, k);
    ASSERT_TRUE(tete.write(f, 1));
  };
  offre(1, Module7::code_article_gratuit, 0);     // costs nothing: never granted
  offre(2, Module7::code_article_gratuit, 100);
  offre(3, Module7::code_article_gratuit, -5);    // a negative cost would never end the passes
  offre(4, Module7::code_article_gratuit, 10, 0, 0);  // not automatic
  offre(5, Module7::code_article_gratuit, 50);
  offre(6, Module7::code_bon_achat, 100, 1);
  Module7::charge_offres_fidelite();
  // Each entry is the cost on 9 digits, then the offer number on 5, with the highest number first.
  // Offers 1, 3 and 4 are left out.
  EXPECT_EQ(g.offres_auto, "000000100:00006|000000050:00005|000000100:00002|");

  // Free articles: offer 2 (the lower number) first, then offer 5; no points left.
  client(8, "", "150");
  g.rang_client_ticket = 8;
  // The ticket brings no points, so any change in the balance comes from the offers. The 150
  // points pay 100 for offer 2 and the remaining 50 for offer 5, which leaves offer 6 nothing to
  // convert.
  fidelite_ticket::sommes() = {};
  fidelite_ticket::fidelite_client();
  ASSERT_TRUE(Module7::ouvre_offres_fidelite());
  recfile::File coupons;
  ASSERT_TRUE(coupons.open(fichier_donnees(Module7::nom_bons_reduction), 256));
  ASSERT_EQ(enr_article::read(coupons, 1).nb_fiches, 2);
  const enr_article premier = enr_article::read(coupons, 2);
  EXPECT_EQ(txt::trim(premier.designation), "Offre 2");
  // The first twelve digits, 988887000016, weigh 26 + 3 × 29 = 113, hence the check digit 7.
  EXPECT_EQ(txt::left(premier.reference, 13), "9888870000167");  // sequence 1, year digit 6, check digit
  EXPECT_EQ(txt::left(premier.zone_infos, 15), Module7::code_article_gratuit);
  EXPECT_EQ(premier.date_sortie, "14-04-2026");
  EXPECT_EQ(txt::trim(enr_article::read(coupons, 3).designation), "Offre 5");
  EXPECT_EQ(txt::trim(lit_sous_champ(fiche(8).zone_compte, compte_fiche::points_client)), "0");
  ASSERT_EQ(imprimes.size(), 2u);
  EXPECT_TRUE(contient(imprimes[0], "Offre 2"));
  EXPECT_TRUE(contient(imprimes[0], "* Validité : 14-04-2026"));

  // A purchase voucher converting all the points: 120 points at 0.10.
  g.offres_auto = "000000100:00006|";
  CAIS_INI::ecrit_parametre(2024, "A        0.10");
  client(9, "", "120");
  g.rang_client_ticket = 9;
  fidelite_ticket::fidelite_client();
  // The two coupons of customer 8 are still in the file, so the new one is number 3, in record 4.
  ASSERT_EQ(enr_article::read(coupons, 1).nb_fiches, 3);
  EXPECT_DOUBLE_EQ(enr_article::read(coupons, 4).prix_vente, 12);
  EXPECT_EQ(lit_sous_champ(fiche(9).zone_compte, compte_fiche::points_client), "0       ");
  EXPECT_TRUE(contient(imprimes.back(), "12.00 €"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(FideliteTicket, AutomaticPurchaseVoucher) {
  struct Cas {
    const char* nom;
    std::string code;  // parameter 2026
    double total;
    std::vector<double> bons;
  };
  const std::string code = "99002" + std::string(8, '0');
  // The value of the kind acts as a percentage of the ticket: 10 % of 84.50 is 8.45. The threshold
  // of 50 is inclusive, so a ticket of exactly 50 still earns 5.
  const std::vector<Cas> cas = {
      {"a tenth of 84.50", code, 84.50, {8.45}},
      {"exactly the threshold", code, 50, {5}},
      {"below the threshold", code, 49.99, {}},
      {"no kind code", "", 500, {}},
      {"a withdrawn or inactive kind only", "99003" + std::string(8, '0'), 500, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    boncadomod::fichier_bons().truncate(0);
    boncadomod::fichier_types_bons().truncate(0);
    boncadomod::ouvre_bons_cadeaux();
    // The kinds have different values so that the balance shows which was used: on 84.50, kind 1
    // would give 42.25 and kind 5 would give 25.35.
    type_bon(1, 50, "Autre");
    type_bon(2, 10, "Achat", 1, 0, code);
    type_bon(3, 20, "(NUL)Achat", 1, 0, "99003" + std::string(8, '0'));
    type_bon(4, 20, "Achat inactif", 0, 0, "99003" + std::string(8, '0'));
    type_bon(5, 30, "Achat bis", 1, 0, code);  // same code: the lower number is used
    CAIS_INI::ecrit_parametre(2026, c.code);
    CAIS_INI::ecrit_parametre(2027, "50");
    g.total_ticket = c.total;
    fidelite_ticket::cre_bon_achat_auto();
    EXPECT_EQ(soldes_bons(), c.bons);
    if (!c.bons.empty()) {
      // The name prefix would also fit "Achat bis"; it is the balance checked above that separates
      // kind 2 from kind 5.
      EXPECT_EQ(enr_bon::read(boncadomod::fichier_bons(), 2).nom.substr(0, 5), "Achat");
    }
  }
  EXPECT_TRUE(autres_messages().empty()) << ::testing::PrintToString(messages);
}

TEST_F(FideliteTicket, IssuingAVoucher) {
  type_bon(3, 0, "Bon cadeau", 1, 40);
  std::string demande;
  ASSERT_TRUE(boncadomod::demande_bon(3, 25, demande));
  // The request carries the kind on 6 digits and the amount right-aligned on 8 characters.
  // cree_bon_cadeau() takes this text back, so both functions must keep the same widths.
  EXPECT_EQ(demande, "000003:   25.00:");
  std::string erreur;
  ASSERT_TRUE(boncadomod::cree_bon_cadeau(demande, erreur)) << erreur;
  EXPECT_EQ(g.num_bon, 1);
  EXPECT_EQ(g.num_type_bon, 3);
  const enr_bon bon = enr_bon::read(boncadomod::fichier_bons(), 2);
  EXPECT_EQ(enr_bon::read(boncadomod::fichier_bons(), 1).nb_fiches, 1);
  EXPECT_EQ(enr_type_bon::read(boncadomod::fichier_types_bons(), 4).compteur, 41);
  // The code starts with the first 5 characters of the kind's reference, 99003, followed by the
  // new counter on 5 digits, 00041.
  EXPECT_EQ(txt::left(bon.code, 10), "9900300041");
  // The check digit is computed again from the first 12 characters, and calcule_ean13() leaves the
  // full code in g.texte_travail.
  std::string douze = txt::left(bon.code, 12);
  CBEAN13::calcule_ean13(douze);
  EXPECT_EQ(txt::trim(bon.code), g.texte_travail);
  EXPECT_DOUBLE_EQ(bon.solde, 25);
  EXPECT_EQ(bon.date_echeance, "14-04-2026");
  // The 12 characters of the kind's reference and 7 blanks put the expiry date at character 20,
  // written year first.
  EXPECT_EQ(txt::left(bon.zone_bon, 27), "990030000000" + std::string(7, ' ') + "20260414");
  // An amount of more than 8 characters and an unknown kind issue nothing.
  EXPECT_FALSE(boncadomod::demande_bon(3, 123456.5, demande));
  // 123456.50 takes 9 characters, one too many for the request. Kind 9 was not created, and the
  // header count still at 1 shows that neither attempt added a voucher.
  EXPECT_FALSE(boncadomod::cree_bon_cadeau("000009:   10.00:", erreur));
  EXPECT_EQ(erreur, "le type de bon 9 n'existe pas");
  EXPECT_EQ(enr_bon::read(boncadomod::fichier_bons(), 1).nb_fiches, 1);
}

TEST_F(FideliteTicket, VoucherUseSlip) {
  for (int signature : {0, 1}) {
    SCOPED_TRACE(signature);
    m_switchi::ecrit_switch(80, signature);
    g.bon = enr_bon{};
    g.bon.code = "9900300041123";
    // The name is longer than the slip allows: the expected line stops after its first 30
    // characters.
    g.bon.nom = "Bon cadeau de fin d'année pour toute la famille";
    g.bon.utilisations_restantes = 2;
    g.bon.date_echeance = "14-04-2026";
    imprimes.clear();
    fidelite_ticket::imprime_utilisation_bcdo();
    ASSERT_EQ(imprimes.size(), 1u);
    // After the shop header; the viewer shows each line after a blank.
    const std::string sep(32, '-');
    std::vector<std::string> attendu = {sep, "Date : 15/03/2026  Heure : 14:05", sep, "N° Bon  : 9900300041123  ",
                                        "Bon cadeau de fin d'année pour", "Utilisé : 1 / Reste 2", sep,
                                        "A utiliser avant le : 14-04-2026", sep};
    // With switch 80 on, the signature block comes between the last separator and the closing
    // blank line.
    if (signature) attendu.insert(attendu.end(), {"", "Signature :", "", ""});
    attendu.push_back(" ");
    for (std::string& l : attendu) l = " " + l;
    const std::vector<std::string>& vu = imprimes[0];
    ASSERT_GE(vu.size(), attendu.size());
    // Only the end of the slip is compared, since the shop header comes first. The size check
    // above must stay an ASSERT: on a shorter slip, the subtraction would go before the start of
    // the vector.
    EXPECT_EQ(std::vector<std::string>(vu.end() - static_cast<long>(attendu.size()), vu.end()), attendu);
  }
}

}  // namespace
