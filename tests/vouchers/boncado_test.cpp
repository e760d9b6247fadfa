// Issuing a voucher (its record, its code, the kind's counter, across posts) and printing it: the
// boxed text voucher, its barcode on each receipt channel and the graphic voucher of a design.

#include <set>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/documents/CBEAN13.h"
#include "common/peripherals/ges_usb.h"
#include "tests/vouchers/fixture.h"
#include "tests/support/evenements.h"
#include "tests/support/postes.h"
#include "till/vouchers/boncadoimp.h"
#include "till/vouchers/crecado_modele.h"

namespace {

using Mark = print::Drawn;

// Adds the article files, their index and freshly opened voucher files to BonsTest. The tests
// write a kind, issue through cree_bon_cadeau and read the raw records back at fixed offsets, so a
// change to a record's layout shows up here. The shared state g carries the kind, the voucher and
// the working text between the calls.
class Bons : public BonsTest {
 protected:
  // The two voucher files are closed after the base set-up, so ouvre_bons_cadeaux starts with
  // neither of them open.
  void SetUp() override {
    BonsTest::SetUp();
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
    ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    g.format_montant = "0.00";
    g.devise_nom = "EUR";
    g.ticket_usb = -1;  // the receipt printer on USB; the page printer for graphic vouchers
  }
  // The article files and the index are closed before the base class tears down what it set up.
  void TearDown() override {
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    BonsTest::TearDown();
  }

  // Kind 1, reference "9900100000003".
  static enr_type_bon type_bon(int16_t compteur, const std::string& nom = "Carte Cadeau", float utilisations = 1) {
    // The kind goes to record 2 and the header to record 1, kind n being held in record n + 1. The
    // writes are checked with EXPECT because ASSERT needs a function returning void.
    enr_type_bon t;
    t.reference = "9900100000003";
    t.nom = nom;
    t.utilisations_max = utilisations;
    t.zone_75 = 1;
    t.jours_validite = 30;
    t.module = "#CP#";
    t.famille = "A";
    t.actif = 1;
    t.compteur = compteur;
    t.zone_type = std::string(101, ' ');
    EXPECT_TRUE(t.write(boncadomod::fichier_types_bons(), 2));
    enr_type_bon tete;
    tete.nb_fiches = 1;
    EXPECT_TRUE(tete.write(boncadomod::fichier_types_bons(), 1));
    // The copy in g matches the file at this point; a test that changes the kind afterwards
    // rewrites record 2 and leaves this copy behind.
    g.type_bon = t;
    return t;
  }
  // Read again from the file, so it shows what was stored and not the copy held in g.type_bon.
  static int16_t compteur() { return enr_type_bon::read(boncadomod::fichier_types_bons(), 2).compteur; }
  // Raw bytes of one record. Record 1 holds the count at offset 105 and voucher n is in record n +
  // 1.
  static std::string record(long r) { return boncadomod::fichier_bons().read(r); }
  // The kind's article with its five condition lines (the fifth may carry the graphic tag).
  static void article_du_type(const std::vector<std::string>& conditions) {
    // Article n has its extension in record n + 1, hence the shift on both the read and the write
    // below.
    const int32_t n = GES_ART::cree_article("9900100000003");
    ASSERT_GT(n, 0);
    enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
    // The conditions are fields of 30 characters counted from position 1, so the fifth starts at 1
    // + 30 * 4 = 121. Blanking the whole zone first clears what an earlier article left in the
    // same record.
    e.zone_complement = std::string(450, ' ');
    for (size_t i = 0; i < conditions.size(); ++i)
      ecrit_sous_champ(e.zone_complement, {static_cast<int>(1 + 30 * i), 30}, conditions[i]);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
  }
  // Voucher 1 issued from kind 1 for 25.00.
  static void emet() {
    // The form is strict: the kind on six digits, a colon, the amount right-aligned on eight
    // characters, a closing colon.
    std::string erreur;
    ASSERT_TRUE(boncadomod::cree_bon_cadeau("000001:   25.00:", erreur)) << erreur;
  }
  // Completes twelve digits with their check digit. calcule_ean13 leaves the thirteen digits in
  // g.texte_travail, so whatever that text held before the call is lost.
  static std::string code_valide(const std::string& douze) {
    std::string c = douze;
    EXPECT_TRUE(CBEAN13::calcule_ean13(c));
    return g.texte_travail;
  }
};

TEST_F(Bons, IssuingTheFirstVoucherOfAnEmptyFile) {
  type_bon(40);
  const dates::DateTime avant = dates::now();
  emet();
  // Two records of 256 bytes: the header, created with the first voucher, then the voucher itself.
  EXPECT_EQ(boncadomod::fichier_bons().size_bytes(), 512);
  EXPECT_EQ(recfile::get_i32(record(1), 105), 1);
  const std::string r = record(2);
  // The first five digits of the reference, 99001, then the counter on five digits after it was
  // raised from 40 to 41.
  EXPECT_EQ(r.substr(0, 10), "9900100041");
  // The two digits after the counter are drawn at random from 00 to 98, so the test can check
  // their range but not their value.
  const int tirage = std::stoi(r.substr(10, 2));
  EXPECT_TRUE(tirage >= 0 && tirage <= 98) << tirage;
  EXPECT_EQ(r.substr(0, 13), code_valide(r.substr(0, 12)));
  EXPECT_EQ(r.substr(13, 2), "  ");
  EXPECT_DOUBLE_EQ(recfile::get_f64(r, 63), 25.0);
  EXPECT_EQ(recfile::get_i32(r, 218), 0);
  EXPECT_EQ(recfile::get_i32(r, 222), 1);
  EXPECT_EQ(recfile::get_i16(r, 228), 0);
  // The offsets into the record count from 0, while txt::mid counts from 1 inside the zone:
  // reference at 1, expiry as yyyymmdd at 20, module at 30.
  const std::string zone = recfile::get_text(r, 113, 101);
  EXPECT_EQ(txt::mid(zone, 1, 15), "9900100000003  ");
  EXPECT_EQ(txt::mid(zone, 20, 8), dates::key(dates::add_days(avant.date, 30)));
  EXPECT_EQ(txt::mid(zone, 30, 4), "#CP#");
  EXPECT_EQ(compteur(), 41);
  EXPECT_EQ(g.num_bon, 1);
  EXPECT_EQ(g.num_type_bon, 1);
  // The new counter has to reach both the file and the copy in memory.
  EXPECT_EQ(g.type_bon.compteur, 41);
  EXPECT_EQ(g.texte_travail, r.substr(0, 13));
  EXPECT_EQ(testsupport::messages_evenements("H3"),
            std::vector<std::string>{"Emission carte " + r.substr(0, 13) + " 25.00"});
}

TEST_F(Bons, ExpiryDatesFarAhead) {
  // The clock is fixed at 5 January 2025 so that the dates can be written out: 30 days later is 4
  // February. The second delay does not fit in 16 bits and crosses 2100 and 2200, which are not
  // leap years.
  dates::set_clock([] { return dates::DateTime{{2025, 1, 5}, 10, 0, 0}; });
  for (const auto& [jours, echeance] : {std::pair{30, "04-02-2025"}, std::pair{77777, "17-12-2237"}}) {
    SCOPED_TRACE(jours);
    enr_type_bon t = type_bon(0);
    t.jours_validite = jours;
    // g.type_bon still says 30 days here, so the 2237 date can only come from the record just
    // written.
    ASSERT_TRUE(t.write(boncadomod::fichier_types_bons(), 2));
    emet();
    EXPECT_EQ(g.bon.date_echeance, echeance);
    EXPECT_EQ(lit_sous_champ(g.bon.zone_bon, zone_bon::echeance_aaaammjj), dates::key(std::string(echeance)));
  }
}

// cadre_28 trims and pads on the right; centre_28 keeps the blanks it is given. Both cut at 28
// characters. The left margin is 14 less half the length, a half being rounded to the even number:
// 3 characters give 14 - 2 = 12, and 1 character gives 14 - 0 = 14.
TEST_F(Bons, BoxedLinesAreTwentyEightCharacters) {
  struct Cas {
    std::string texte;
    std::string cadre, centre;
  };
  const std::string trente = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  const Cas cas[] = {
      {"  AB  ", "AB" + std::string(26, ' '), std::string(11, ' ') + "  AB  " + std::string(11, ' ')},
      {"ABC", "ABC" + std::string(25, ' '), std::string(12, ' ') + "ABC" + std::string(13, ' ')},
      {"é", "é" + std::string(27, ' '), std::string(14, ' ') + "é" + std::string(13, ' ')},
      {trente, trente.substr(0, 28), trente.substr(0, 28)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    g.texte_travail = c.texte;
    boncadomod::cadre_28();
    EXPECT_EQ(g.texte_travail, c.cadre);
    g.texte_travail = c.texte;
    boncadomod::centre_28();
    EXPECT_EQ(g.texte_travail, c.centre);
  }
}

TEST_F(Bons, ARequestWhoseAmountOverflowsIssuesNothing) {
  type_bon(40);
  // Three ways to break the form: an amount of nine characters where eight fit, no closing colon,
  // and fields that are too short.
  for (const char* demande : {"000001:100000.00:", "000001:   25.00", "1:25:"}) {
    SCOPED_TRACE(demande);
    std::string erreur;
    EXPECT_FALSE(boncadomod::cree_bon_cadeau(demande, erreur));
    EXPECT_NE(erreur.find("n'a pas la forme attendue"), std::string::npos) << erreur;
  }
  EXPECT_LE(boncadomod::fichier_bons().count(), 1) << "no voucher: the file holds its blank record 1 at most";
  // A refused request must not use up a counter value.
  EXPECT_EQ(compteur(), 40);
  std::string demande = "inchangée";
  // The request builder refuses the amount as well, since 100000.00 needs nine characters, and
  // leaves the caller's text as it was.
  EXPECT_FALSE(boncadomod::demande_bon(1, 100000, demande));
  EXPECT_EQ(demande, "inchangée");
}

// The counter starts again at 1 past 32767, and the two digits are drawn again while a voucher
// already has the code; a counter whose 99 codes are all taken is passed over.
TEST_F(Bons, CodesStayTwelveDigitsAndAreNeverIssuedTwice) {
  struct Cas {
    const char* nom;
    int16_t compteur;
    std::vector<std::string> pris;  // the 12 digits of vouchers already there
    std::string attendu;            // the 12 digits expected, "" when any two digits will do
    int16_t compteur_apres;
  };
  // tous_1 takes the 99 draws of counter 1. tous_2_sauf_42 takes 98 of counter 2, so 42 is the one
  // draw left and the expected code is known in spite of the random digits.
  std::vector<std::string> tous_1, tous_2_sauf_42;
  for (int d = 0; d <= 98; ++d) {
    tous_1.push_back("9900100001" + txt::zeros(d, 2));
    if (d != 42) tous_2_sauf_42.push_back("9900100002" + txt::zeros(d, 2));
  }
  // 197 vouchers together: from 32767 the counter restarts at 1, finds it full, moves to 2 and
  // must end on 42.
  std::vector<std::string> deux = tous_1;
  deux.insert(deux.end(), tous_2_sauf_42.begin(), tous_2_sauf_42.end());
  const Cas cas[] = {
      {"past 32767", 32767, {}, "", 1},
      {"a damaged negative counter", -3, {}, "", 1},
      {"one code left", 1, tous_2_sauf_42, "990010000242", 2},
      {"a full counter passed over", 32767, deux, "990010000242", 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Emptied for each case, otherwise the codes of the previous case would still count as taken.
    ASSERT_TRUE(boncadomod::fichier_bons().truncate(0));
    for (const std::string& p : c.pris) {
      enr_bon b;
      b.code = code_valide(p);
      // The same header count, at offset 105, that issuing relies on to place the next voucher.
      ASSERT_GT(boncadomod::fichier_bons().append_counted(105, b.encode()), 0);
    }
    type_bon(c.compteur);
    emet();
    // The new voucher follows the header and those already there: record 2 with none, record 199
    // with 197.
    const std::string code = record(static_cast<long>(c.pris.size()) + 2).substr(0, 13);
    if (c.attendu.empty()) EXPECT_EQ(code.substr(0, 10), "9900100001");
    else EXPECT_EQ(code, code_valide(c.attendu));
    EXPECT_EQ(code, code_valide(code.substr(0, 12)));
    EXPECT_EQ(compteur(), c.compteur_apres);
  }
}

TEST_F(Bons, TwoPostsIssuingAtOnceGetDistinctVouchers) {
  constexpr int kParPosteBons = 200;
  type_bon(40);
  // Each post opens the files for itself. A result of 2 means the opening failed, 1 that a voucher
  // was refused.
  testsupport::en_parallele(2, [](int) {
    if (!boncadomod::ouvre_bons_cadeaux()) return 2;
    for (int i = 0; i < kParPosteBons; ++i) {
      std::string erreur;
      if (!boncadomod::cree_bon_cadeau("000001:   10.00:", erreur)) return 1;
    }
    return 0;
  });
  ASSERT_EQ(recfile::get_i32(record(1), 105), 2 * kParPosteBons);
  std::set<std::string> codes;
  // A set drops duplicates, so 400 different codes in records 2 to 401 show that no code was given
  // twice and no record overwritten.
  for (long r = 2; r <= 2 * kParPosteBons + 1; ++r) codes.insert(record(r).substr(0, 13));
  EXPECT_EQ(codes.size(), static_cast<size_t>(2 * kParPosteBons));
  // 40 + 400 = 440: an increment lost between the two posts would leave less.
  EXPECT_EQ(compteur(), 40 + 2 * kParPosteBons);
}

TEST_F(Bons, TextVoucher) {
  // The box is 32 wide: a star and a blank on each side of the 28 characters.
  const std::string bord(32, '*');
  struct Cas {
    const char* nom;
    bool article;
    std::vector<std::string> conditions;
    std::vector<std::string> lignes_conditions;
    std::vector<std::string> messages;
  };
  const Cas cas[] = {
      {"five blank condition lines", true, {"", "", "", "", ""}, {}, {}},
      {"two condition lines", true, {"  Valable en boutique", "", "Non remboursable"},
       {"*     Valable en boutique      *", "*       Non remboursable       *"}, {}},
      {"a missing article", false, {}, {}, {"Fiche bon : 9900100000003 pas trouvée !"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The articles, their extensions and the index are emptied together and reopened, so the last
    // case really finds no article.
    gesart::fichier_articles().truncate(0);
    gesart::fichier_articles_ext().truncate(0);
    X_CAIS_22::fichier_index().truncate(0);
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    if (c.article) article_du_type(c.conditions);
    // What another article left in the shared buffers is never printed.
    g.fiche_note.zone_complement = txt::pad_right("Autre condition", 120) + "#BILGAF#03";
    boncadomod::fichier_bons().truncate(0);
    type_bon(0, "Carte Cadeau", 999);
    emet();
    // Reading the receipt here drops earlier output; the messages are cleared for the same reason,
    // leaving those of the printing alone.
    recu_usb();
    messages.clear();
    boncadoimp::imprime_bon_cadeau();
    EXPECT_EQ(messages, c.messages);
    const std::vector<std::string> lignes = lignes_recues();
    const auto debut = std::find(lignes.begin(), lignes.end(), bord);
    ASSERT_NE(debut, lignes.end());
    std::vector<std::string> attendu = {bord, "*         Carte Cadeau         *", bord};
    // Blank condition lines are left out, not printed as empty rows. The others are trimmed, then
    // centred: 19 characters give a left margin of 14 - 10 = 4.
    attendu.insert(attendu.end(), c.lignes_conditions.begin(), c.lignes_conditions.end());
    attendu.insert(attendu.end(), {bord, "* Montant du Bon : 25.00 EUR   *", "* Utilisable en  : 999 fois    *",
                                   "* Avant le       : " + g.bon.date_echeance + "  *", bord});
    // Strictly greater, because the barcode line read just below must exist after the box.
    ASSERT_GT(lignes.end() - debut, static_cast<long>(attendu.size()));
    EXPECT_EQ(std::vector<std::string>(debut, debut + static_cast<long>(attendu.size())), attendu);
    const std::string barres = *(debut + static_cast<long>(attendu.size()));
    EXPECT_NE(barres.find(std::string("\x1dk\x02", 3) + txt::trim(g.bon.code)), std::string::npos);
    EXPECT_TRUE(marques().empty()) << "no graphic";
  }
}

TEST_F(Bons, BarcodeOnEachReceiptChannel) {
  std::string code = "9900100041123";
  // GS h and GS w set the height and width of the bars; GS k 2 starts an EAN-13 that ends with a
  // NUL. That NUL is added apart, as a plain literal would stop at it.
  const std::string octets_code = std::string("\x1dh\x50\x1dw\x03\x1dk\x02", 9) + code + std::string(1, '\0');
  g.marge_ticket = 2;
  struct Cas {
    int switch_53;
    char marge;
  };
  // Switch 53 chooses the left margin sent on the USB channel: 0x30 when off, 0x19 when on.
  for (const Cas& c : {Cas{0, 0x30}, Cas{1, 0x19}}) {
    SCOPED_TRACE(c.switch_53);
    m_switchi::ecrit_switch(53, c.switch_53);
    recu_usb();
    boncadoimp::imprime_code_barre_bon(code);
    const std::string recu = recu_usb();
    const std::string tete = std::string("\x1dL", 2) + c.marge + std::string(1, '\0') + octets_code + "  " + code;
    EXPECT_EQ(recu.substr(0, tete.size()), tete);
    // The margin must go back to 0 at the end, or the rest of the receipt would be shifted.
    EXPECT_EQ(recu.substr(recu.size() - 4), std::string("\x1dL\0\0", 4));
  }
  m_switchi::ecrit_switch(53, 0);

  LigneSerie com3("COM3");
  g.ticket_usb = 0;
  imprimante_serie_com3();
  g.marge_ticket = 2;
  ASSERT_EQ(ges_usb::canal(), ges_usb::Canal::serie);
  ges_usb::debut_impression();
  // Discards what the start of printing sent, so the next read begins with the barcode.
  com3.lit();
  boncadoimp::imprime_code_barre_bon(code);
  const std::string serie = com3.lit();
  const std::string tete = std::string("\x1dL\x30\0", 4) + octets_code + "  " + code;
  EXPECT_EQ(serie.substr(0, tete.size()), tete);
  EXPECT_EQ(serie.substr(serie.size() - 4), std::string("\x1dL\0\0", 4));
}

TEST_F(Bons, BarcodeOnAPageReceipt) {
  g.ticket_usb = 0;
  ASSERT_EQ(ges_usb::canal(), ges_usb::Canal::page);
  print::current().set_current_y(3000);
  std::string code = "9900100041123";
  boncadoimp::imprime_code_barre_bon(code);
  EXPECT_TRUE(dessins(Mark::Kind::text).empty()) << "no digits, no code line";
  const std::vector<Mark> barres = dessins(Mark::Kind::box);
  ASSERT_FALSE(barres.empty());
  // The bars are laid out in modules of 2500 / 99, about 25.25, and the first one starts after
  // seven of them, near 176.8.
  const double module = 2500.0 / 99;
  EXPECT_NEAR(barres.front().x1, 7 * module, 1e-6);
  for (const Mark& b : barres) {
    // Bars start 50 below the current position of 3000 and are 1000 high.
    EXPECT_DOUBLE_EQ(b.y1, 3050);
    EXPECT_DOUBLE_EQ(b.y2, 4050);
  }
  EXPECT_EQ(g.texte_travail, code);
  EXPECT_DOUBLE_EQ(print::current().current_y(), 4050) << "what follows goes under the bars";
  print::current().abort_doc();
}

TEST_F(Bons, GraphicVoucherOnTheVoucherPrinter) {
  ASSERT_TRUE(crecado::initialise_billets());
  crecado::ModeleCrecado m;
  m.numero = 3;
  ASSERT_TRUE(m.decode_fiche());
  // Zone 4 carries the third condition line, so hiding it must remove "Ligne 3" from the print.
  m.ligne(4).visible = "0";
  ASSERT_TRUE(m.sauve_fiche());
  article_du_type({"Valable en boutique", "Ligne 2", "Ligne 3", "Ligne 4", "#BILGAF#03"});
  // With role 1 the voucher has a printer of its own, made current and then left for "Factures";
  // with -1 the current printer is not changed.
  for (int role : {1, -1}) {
    SCOPED_TRACE(role);
    g.imprimante_redir_8 = role;
    courantes.clear();
    print::current().set_recording(true);
    type_bon(0, "Carte Cadeau", 999);
    emet();
    boncadoimp::imprime_bon_cadeau();
    std::vector<std::pair<double, std::string>> vus;
    for (const Mark& t : dessins(Mark::Kind::text)) vus.emplace_back(t.y1, t.text);
    // Zone k sits at 250 * k: the name, four conditions, the expiry, the uses and the amount. 1000
    // is absent because zone 4 is hidden, and the tag in the fifth condition is not printed.
    EXPECT_EQ(vus, (std::vector<std::pair<double, std::string>>{{250, "Carte Cadeau"},
                                                                {500, "Valable en boutique"},
                                                                {750, "Ligne 2"},
                                                                {1250, "Ligne 4"},
                                                                {1500, g.bon.date_echeance},
                                                                {1750, "999"},
                                                                {2000, "25.00"}}));
    EXPECT_FALSE(dessins(Mark::Kind::box).empty());
    EXPECT_TRUE(print::current().sent()) << "one document a voucher";
    const std::vector<std::string> attendues =
        role == 1 ? std::vector<std::string>{"Bons", "Factures"} : std::vector<std::string>{};
    EXPECT_EQ(courantes, attendues);
  }
  EXPECT_TRUE(messages.empty());

  // A design number outside 1 to 49: told, printed on the receipt.
  gesart::fichier_articles().truncate(0);
  // The article is created again under the same reference, so its old entry must leave the index
  // as well as the file.
  X_CAIS_22::fichier_index().truncate(0);
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  ASSERT_TRUE(X_CAIS_22::ouvre_index());
  article_du_type({"", "", "", "", "#BILGAF#00"});
  print::current().set_recording(true);
  recu_usb();
  // No new voucher is issued: the last one, still in g.bon, is printed again and falls back to the
  // boxed text.
  boncadoimp::imprime_bon_cadeau();
  EXPECT_EQ(messages, std::vector<std::string>{
                          "Le billet graphique N° 00 du bon Carte Cadeau n'existe pas : le bon est imprimé sur le ticket."});
  EXPECT_TRUE(marques().empty());
  EXPECT_NE(recu_usb().find("* Montant du Bon : 25.00 EUR   *"), std::string::npos);
}

}  // namespace
