// The special zones of a sold line: the line shown with its zones, the customer's or the
// invoice's address and the ticket's note; the correction by right 3 written back to the annex.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "common/session/CAISSE_session.h"
#include "till/customer_accounts/histocli.h"
#include "till/sale_entry/gesnote.h"
#include "till/sales_companions/deta_zones.h"

namespace {

// Runs the deta_zones screen on real data files written to temporary folders. The fixture's SetUp
// seeds a journal, an annex entry, zone titles, an article, a customer, invoices and notes; ouvre
// then passes a line reference through g.texte_travail and shows the screen modally while a script
// acts on it. Captions are checked while the screen is open, and writes are checked by comparing
// the raw annex record before and after. All tests share the global g and the single screen
// instance, so both are reset around each test. The text below fills zones 1 and 3 only, so 2, 4
// and 5 must come out empty.
constexpr const char* kZones = "{C1}=Rouge{C3}=XL{}}}";

class DetaZones : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  deta_zones& z = ui::the<deta_zones>();
  long annexe = 0;

  // The paths in g must be set before the first fichier_donnees or resolve, since every file below
  // is created under them.
  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    // Sixty zeros leave every right off; a test that needs one switches on its own character.
    g.droits_utilisateur = std::string(60, '0');
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 20, 30}; });
    // Records the text of each message box and closes it with Return, so a test can count the
    // refusals and compare their wording.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
    // Journal: line 1 of customer 2 with a note mark, line 2 of the walk-in customer.
    recfile::File j(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), enr_journal_ventes::size);
    // Record 1 is a header holding the number of lines, here 2, so line n of the journal sits in
    // record n + 1.
    enr_journal_ventes entete;
    entete.num_ticket = 2;
    ASSERT_TRUE(entete.write(j, 1));
    ASSERT_TRUE(ligne_journal(12, "03§", 23.5).write(j, 2));
    ASSERT_TRUE(ligne_journal(14, "07", 8).write(j, 3));
    // The entry number returned is 1, the one the references below carry; the raw record is read
    // at annexe + 1.
    annexe = mm_ficajo::ajoute_annexe_ligne("ROBE", 4, kZones);
    ASSERT_EQ(annexe, 1);
    enr_memo_long titre;
    // The title starts after 20 characters, and the #I# prefix decides whether it is shown: title
    // 1 appears as "Couleur ", while title 3, without the prefix, stays blank.
    titre.texte = "#I#" + std::string(17, ' ') + "Couleur";
    ASSERT_TRUE(bbignote::ecrit_edition(1, titre));
    titre.texte = "Sans marque         Taille";
    ASSERT_TRUE(bbignote::ecrit_edition(3, titre));
    X_CAIS_22::ouvre_index();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    const int32_t n = GES_ART::cree_article("ROBE");
    ASSERT_GT(n, 0);
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.designation = "Robe d'été";
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche c;
    c.nom = "Martin Anne";
    c.adresse_1 = "3 rue des Lilas";
    c.adresse_3 = "75011 Paris";
    // Customer 2 lives in record 3, behind the header, whose nb_fiches must then be raised to
    // cover it.
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 3));
    enr_fiche h = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    h.nb_fiches = 2;
    ASSERT_TRUE(h.write(GES_CLI::fichier_clients(), 1));
    // Invoices of March: ticket 14 of another day, then ticket 14 of that day.
    recfile::File fx(recfile::resolve(fichier_donnees("W_FX0324.wdo")), enr_fiche::size);
    enr_fiche fe;
    fe.nb_fiches = 2;
    ASSERT_TRUE(fe.write(fx, 1));
    // The invoice of the wrong day comes first, so a search by ticket number alone would stop on
    // "Autre jour" and fail the test.
    ASSERT_TRUE(facture(14, "04-03-2024", "Autre jour").write(fx, 2));
    ASSERT_TRUE(facture(14, "05-03-2024", "Durand SA").write(fx, 3));
    // Notes of both tickets; only the marked line shows its own.
    for (const auto& [ticket, note] : {std::pair{12, "Retouche ourlet"}, std::pair{14, "Note cachée"}}) {
      // lit_ecrit_note gets the ticket from g.ligne_journal and the text from g.note_ticket, so
      // both are set before each write. Ticket 14 has a note too, which proves that the § mark on
      // the line decides the display, not the existence of a note.
      g.ligne_journal = ligne_journal(ticket, "", 0);
      g.note_ticket = note;
      gesnote::lit_ecrit_note("ECRIT");
    }
  }

  // The fixed clock is removed at the end, otherwise it would stay in force for the tests that
  // follow.
  void TearDown() override {
    z.unload();
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    dates::set_clock(nullptr);
  }

  static enr_journal_ventes ligne_journal(int32_t ticket, const std::string& marques, double montant) {
    enr_journal_ventes l;
    l.date = "05-03-2024";
    l.heure = "10:15";
    l.reference = "ROBE";
    l.num_ticket = ticket;
    l.marques = marques;
    l.montant = montant;
    return l;
  }
  // An invoice reuses the customer record: credit_max carries its date and nb_fiches its ticket
  // number, the two values that tie it to a journal line.
  static enr_fiche facture(int32_t ticket, const std::string& date, const std::string& nom) {
    enr_fiche f;
    f.nom = nom;
    f.adresse_1 = "1 place du Marché";
    f.adresse_3 = "69001 Lyon";
    f.credit_max = date;
    f.nb_fiches = ticket;
    return f;
  }
  static std::string reference(int client, int ligne, int annexe_no) {
    return histocli::reference_ligne(client, ligne, annexe_no, "ROBE");
  }
  // Opens the file again at each call and returns the whole record, so a comparison also catches a
  // change outside the text field.
  std::string annexe_brute() const {
    recfile::File a(recfile::resolve(fichier_donnees(mm_ficajo::nom_annexe_lignes)), enr_memo_court::size);
    return a.read(annexe + 1);
  }
  // Opens the screen on a line; `dans` acts while it is shown (the screen closes after it when
  // it is still open).
  void ouvre(const std::string& ref, std::function<void(ui::Driver&)> dans = {}) {
    // The reference has to be in place before show_modal. The handler captures dans by reference,
    // so it must run before this method returns.
    g.texte_travail = ref;
    host->respond("deta_zones", [&](ui::Driver& d) {
      if (dans) dans(d);
      if (z.loaded()) z.unload();
    });
    z.show_modal();
  }
};

TEST_F(DetaZones, ShowsTheSoldLineWithItsZonesNoteAndAddress) {
  ouvre(reference(2, 1, 1), [&](ui::Driver&) {
    EXPECT_EQ(z.valeur[deta_zones::date].caption(), "05-03-2024 à 10:15");
    EXPECT_EQ(z.valeur[deta_zones::ticket].caption(), "12");
    EXPECT_EQ(z.valeur[deta_zones::montant].caption(), "23.50");
    EXPECT_EQ(z.valeur[deta_zones::vendeur].caption(), "03");
    EXPECT_EQ(z.valeur[deta_zones::reference].caption(), "ROBE");
    EXPECT_EQ(z.valeur[deta_zones::designation].caption(), "Robe d'été");
    EXPECT_EQ(z.valeur[deta_zones::commentaire].caption(), "Retouche ourlet");
    EXPECT_EQ(z.valeur[deta_zones::nom].caption(), "Martin Anne\r\n3 rue des Lilas\r\n\r\n75011 Paris");
    // Index 0 is a filler, so that k matches the screen's own zone numbers, 1 to 5.
    const std::string attendus[] = {"", "Rouge", "", "XL", "", ""};
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(z.Text1[k].text(), attendus[k]) << k;
      EXPECT_TRUE(z.Text1[k].locked());
    }
    EXPECT_EQ(z.titre[1].caption(), "Couleur ");
    EXPECT_EQ(z.titre[3].caption(), "");
  });
  // The walk-in customer's line: the invoice of that ticket and day; no note mark, no note.
  ouvre(reference(0, 2, 0), [&](ui::Driver&) {
    EXPECT_EQ(z.valeur[deta_zones::nom].caption(), "Durand SA\r\n1 place du Marché\r\n\r\n69001 Lyon");
    EXPECT_EQ(z.valeur[deta_zones::commentaire].caption(), "");
    EXPECT_EQ(z.valeur[deta_zones::vendeur].caption(), "07");
  });
}

TEST_F(DetaZones, TheHistoryOpensTheScreenOnARowWithAReference) {
  EXPECT_EQ(histocli::reference_ligne(12, 345, 6, "ROBE"), "000012:00000345:000006:ROBE           ");
  std::vector<std::string> ouverts;
  // Registers a callback in place of the real screen to capture the reference handed over. It
  // holds a local variable by reference, hence the empty registration that ends the test.
  CAISSE::enregistre_ecran("deta_zones", [&] { ouverts.push_back(g.texte_travail); });
  g.texte_travail = "avant";
  // A blank reference opens nothing and must also leave g.texte_travail as it was.
  histocli::ouvre_zones("   ");
  EXPECT_TRUE(ouverts.empty());
  EXPECT_EQ(g.texte_travail, "avant");
  histocli::ouvre_zones(reference(2, 1, 1));
  EXPECT_EQ(ouverts, std::vector<std::string>{reference(2, 1, 1)});
  CAISSE::enregistre_ecran("deta_zones", {});
}

TEST_F(DetaZones, AZoneNumberOutsideOneToFiveEndsTheReading) {
  std::string valeurs[6];
  // Zone 7 stops the reading with false: zone 2, read before it, is kept, and zone 4, after it, is
  // never reached.
  EXPECT_FALSE(deta_zones::lit_zones("{C2}=Bleu{C7}=X{C4}=Y{}}}", valeurs));
  EXPECT_EQ(valeurs[2], "Bleu");
  EXPECT_EQ(valeurs[4], "");
  std::string sans_fin[6];
  // A text without the closing {}}} is still accepted, and the blanks that pad its last value are
  // trimmed.
  EXPECT_TRUE(deta_zones::lit_zones("{C5}=Lin     ", sans_fin));
  EXPECT_EQ(sans_fin[5], "Lin");
}

TEST_F(DetaZones, RightThreeUnlocksAndFinWritesOnlyTheText) {
  const std::string avant = annexe_brute();
  // Locked: "Fin" writes nothing.
  ouvre(reference(2, 1, 1), [&](ui::Driver& d) {
    // Code can change a locked box where the user cannot; the text now differs from the annex, so
    // an unchanged record shows that the lock itself prevents the write.
    z.Text1[1].set_text("Vert");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(annexe_brute(), avant);

  // Without right 3 "Corriger" unlocks nothing.
  ouvre(reference(2, 1, 1), [&](ui::Driver& d) {
    d.click("bt_prog", 1);
    EXPECT_TRUE(z.Text1[1].locked());
    EXPECT_NE(z.etat.caption(), "MODIF");
    EXPECT_FALSE(z.siginter.visible());
  });

  // Rights are numbered from 1 and the string from 0, so right 3 is character 2.
  g.droits_utilisateur[2] = '1';
  ouvre(reference(2, 1, 1), [&](ui::Driver& d) {
    d.click("li_prog", 1);
    EXPECT_EQ(z.etat.caption(), "MODIF");
    for (int k = 1; k <= 5; ++k) {
      EXPECT_FALSE(z.Text1[k].locked());
      EXPECT_EQ(z.Text1[k].back_colour(), deta_zones::couleur_modif);
    }
    // A zone holding only blanks is dropped from the text: {C1}=Rouge disappears and {C3}=XL
    // remains.
    z.Text1[1].set_text("   ");
    d.click("bt_prog", 0);
    EXPECT_FALSE(z.loaded());
  });
  std::string attendu = avant;
  // Only the 200 characters from position 15 may differ from the old record; the rest is compared
  // byte for byte.
  recfile::put_text(attendu, 15, 200, "{C3}=XL{}}}");
  EXPECT_EQ(annexe_brute(), attendu);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DetaZones, AValueThatWouldBreakTheTextIsRefusedAndTheScreenStays) {
  g.droits_utilisateur[2] = '1';
  const std::string avant = annexe_brute();
  const std::string longue(60, 'x');
  // Braces delimit the zones in the stored text, so the first value would read back as a second
  // {C2} and the other would leave a stray closing brace.
  const std::string refuses[] = {"Rouge{C2}=Bleu", "Rou}ge"};
  for (const std::string& v : refuses) {
    ouvre(reference(2, 1, 1), [&](ui::Driver& d) {
      d.click("bt_prog", 1);
      z.Text1[2].set_text(v);
      d.click("bt_prog", 0);
      EXPECT_TRUE(z.loaded());
      EXPECT_FALSE(z.Text1[2].locked());
    });
    EXPECT_EQ(annexe_brute(), avant) << v;
  }
  ouvre(reference(2, 1, 1), [&](ui::Driver& d) {
    d.click("bt_prog", 1);
    // Four zones of 60 characters, each with a 5-character {Cn}= prefix, plus the 4-character
    // ending make 4 x 65 + 4 = 264, above the limit of 200.
    for (int k = 1; k <= 4; ++k) z.Text1[k].set_text(longue);
    d.click("bt_prog", 0);
    EXPECT_TRUE(z.loaded());
  });
  EXPECT_EQ(annexe_brute(), avant);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "La zone 2 ne peut pas contenir les caractères { ou }. Corrigez-la avant d'enregistrer.");
  EXPECT_EQ(messages[2],
            "Les zones spéciales sont trop longues (264 caractères pour 200 au plus). Raccourcissez-les avant "
            "d'enregistrer.");

  // A line without an annex entry can be unlocked; nothing is written.
  messages.clear();
  ouvre(reference(2, 1, 0), [&](ui::Driver& d) {
    d.click("bt_prog", 1);
    z.Text1[1].set_text("Vert");
    d.click("bt_prog", 0);
    EXPECT_FALSE(z.loaded());
  });
  EXPECT_EQ(annexe_brute(), avant);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
