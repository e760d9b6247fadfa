// The rental file of an article and its rental card: today's rental found or appended, and
// what the card's validation, cancel and erase leave in the file and for the sale.
#include <gtest/gtest.h>

#include <set>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/keypads/calculatrice.h"
#include "platform/picture/picture.h"
#include "platform/ui/headless.h"
#include "tests/support/postes.h"
#include "tests/support/tempdir.h"
#include "till/rentals/locadetail.h"
#include "till/rentals/locamodu.h"

namespace {

class Locadetail : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  int reponse_message = 6;
  std::string saisie;  // typed into an entry question, when not empty
  long aujourdhui = dates::day_number({2024, 3, 5});

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 9, 0, 0}; });
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (!saisie.empty() && d.visible("Text2")) d.control("Text2").set_text(saisie);
      if (d.visible("bt_prog", 6)) d.click("bt_prog", reponse_message);
      else d.key(ui::vbKeyReturn);
    }, -1);
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    article(1, "ROBE1", 20);
    g.article_trouve = 1;
  }
  void TearDown() override {
    locamodu::fichier_location().close();
    bbignote::ferme_fichiers();
    gesart::ferme_fichier_articles();
    dates::set_clock(nullptr);
  }

  void article(int n, const std::string& reference, double prix, int32_t note = 0) {
    enr_article a;
    a.reference = reference;
    a.designation = "Robe de soirée";
    a.prix_vente = prix;
    a.no_memo_notes = note;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  // A rental of `jours` days from `debut`, in state `statut`, written as rental i.
  void ecrit_location(int i, long debut, int jours, const std::string& statut) {
    enr_memo_court l = locamodu::location_vierge();
    l.zone_241 = txt::zeros(debut, 5) + txt::zeros(debut + jours - 1, 5) + txt::zeros(jours, 2);
    locamodu::ecrit_zone(l, locamodu::zone::statut_location, statut);
    ASSERT_TRUE(l.write(locamodu::fichier_location(), i + 1));
  }
  enr_memo_court location(int i) { return enr_memo_court::read(locamodu::fichier_location(), i + 1); }

  // Opens the card on rental i in `mode`, lets `fait` act on it.
  void carte(int i, const std::string& mode, const std::function<void(ui::Driver&)>& fait) {
    g.num_location = i;
    g.texte_travail = mode;
    host->respond("locadetail", fait);
    ui::the<locadetail>().show_modal();
  }
};

TEST_F(Locadetail, TodaysRentalIsFoundFromTheLastBackOrAppended) {
  bool ajoutee = false;
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 1);
  EXPECT_TRUE(ajoutee);
  EXPECT_TRUE(txt::starts_with(location(0).texte, "#INIT#03-05-2024:"));
  EXPECT_EQ(location(1).zone_241, txt::zeros(aujourdhui, 5) + txt::zeros(aujourdhui, 5) + "01");
  EXPECT_EQ(location(1).couleur, 52479);

  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 1);
  EXPECT_FALSE(ajoutee);

  // Cancelled ("A"), or a period that does not cover today: a new rental.
  enr_memo_court l = location(1);
  l.zone_253 = "A";
  ASSERT_TRUE(l.write(locamodu::fichier_location(), 2));
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 2);
  l = location(2);
  l.zone_241 = txt::zeros(aujourdhui - 5, 5) + txt::zeros(aujourdhui - 1, 5) + "05";
  ASSERT_TRUE(l.write(locamodu::fichier_location(), 3));
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 3);
  EXPECT_EQ(location(0).numero, 3);

  // A reference that cannot name a file of the data folder opens nothing.
  article(2, "../ROBE", 20);
  g.article_trouve = 2;
  messages.clear();
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), -1);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Locadetail, ValidatingAStartLeavesTheTotalForTheSaleAndMarksTheRental) {
  const int i = locamodu::trouve_location_en_cours();
  carte(i, "LOC", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "Validation d'une location");
    EXPECT_EQ(d.caption("Label8"), "05-03-2024");
    EXPECT_EQ(d.caption("Label17"), "20.00 ");
    d.control("Text1").set_text("Martin Anne");
    d.control("Text2").set_text("0601020304");
    d.click("bt_prog", 0);
  });
  EXPECT_TRUE(g.texte_travail.empty());
  EXPECT_DOUBLE_EQ(g.prix_impose, 20);
  const enr_memo_court l = location(i);
  EXPECT_EQ(txt::trim(txt::mid(l.texte, 1, 60)), "Martin Anne");
  EXPECT_EQ(txt::trim(txt::mid(l.texte, 61, 15)), "0601020304");
  EXPECT_EQ(txt::mid(l.texte, 140, 7), "20.00  ");
  EXPECT_EQ(txt::mid(l.texte, 148, 1), "L");
}

// A booking of eight days at 20.00 (160.00) on which instalments were cashed: the card shows what
// was cashed and hands the sale only what is left, which waits for the ticket to join the cashed
// amount; the total stays the rental's.
TEST_F(Locadetail, AStartSellsWhatTheBookingLeftToPay) {
  struct Cas {
    double encaisse;       // cashed before the card opens
    double ailleurs;       // cashed on another post while it is open (0: none)
    const char* prix;      // typed as the total, "" when kept
    const char* vu_reste;  // what the card shows left to pay
    double prix_impose;    // handed to the sale
  };
  const Cas cas[] = {
      {50, 0, "", "110.00 ", 110},
      {160, 0, "", "0.00 ", -999999},   // paid in full: its line sells at 0
      {50, 0, "40", "0.00 ", -999999},  // more cashed than the total asked: nothing to pay back
      {50, 80, "", "110.00 ", 80},      // the amount cashed when it is validated counts
  };
  ASSERT_TRUE(locamodu::ouvre_location());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.encaisse);
    const int i = locamodu::ajoute_location();
    ASSERT_GT(i, 0);
    ecrit_location(i, aujourdhui, 8, " ");
    enr_memo_court l = location(i);
    l.cle = "C042";
    locamodu::ecrit_montant(l, locamodu::zone::montant_encaisse, c.encaisse);
    ASSERT_TRUE(l.write(locamodu::fichier_location(), i + 1));
    locamodu::facturations_en_attente().clear();
    reponse_message = 6;
    carte(i, "LOC", [&](ui::Driver& d) {
      EXPECT_EQ(d.caption("Label17"), "160.00 ");
      EXPECT_EQ(d.caption("Label21"), formate_montant(c.encaisse, "0.00"));
      saisie = c.prix;
      if (!saisie.empty()) d.click("Label17");
      saisie.clear();
      EXPECT_EQ(d.caption("Label23"), c.vu_reste);
      if (c.ailleurs != 0) {
        enr_memo_court autre = location(i);
        locamodu::ecrit_montant(autre, locamodu::zone::montant_encaisse, c.ailleurs);
        ASSERT_TRUE(autre.write(locamodu::fichier_location(), i + 1));
      }
      d.click("bt_prog", 0);
    });
    EXPECT_DOUBLE_EQ(g.prix_impose, c.prix_impose);
    EXPECT_EQ(txt::trim(locamodu::lit_zone(location(i), locamodu::zone::montant_location)),
              *c.prix != 0 ? std::string(c.prix) + ".00" : "160.00");
    const auto& attente = locamodu::facturations_en_attente();
    if (c.prix_impose < 0) {
      EXPECT_TRUE(attente.empty());
      continue;
    }
    ASSERT_EQ(attente.size(), 1u);
    EXPECT_EQ(attente[0].article, 1);
    EXPECT_EQ(attente[0].rang, i);
    EXPECT_EQ(txt::trim(attente[0].cle), "C042");
    EXPECT_DOUBLE_EQ(attente[0].montant, c.prix_impose);
    EXPECT_EQ(attente[0].ticket, 0);
  }
  locamodu::facturations_en_attente().clear();
}

TEST_F(Locadetail, AReturnStampsTheArticleCancelWritesNothingAndEraseMarksTheRental) {
  const int i = locamodu::trouve_location_en_cours();
  carte(i, "RET", [](ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_EQ(txt::mid(location(i).texte, 148, 1), "R");
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);
  EXPECT_EQ(recfile::get_text(gesart::fichier_articles().read(2), 93, 10), "05/03/2024");

  const std::string avant = location(i).encode();
  carte(i, "LOC", [](ui::Driver& d) {
    d.control("Text1").set_text("Personne");
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(g.texte_travail, "#Annuler#");
  EXPECT_EQ(location(i).encode(), avant);

  reponse_message = 4;  // erase refused: the card stays open, then cancelled
  carte(i, "LOC", [](ui::Driver& d) { d.click("bt_prog", 2).click("bt_prog", 1); });
  EXPECT_NE(location(i).zone_253, "A");
  reponse_message = 6;
  carte(i, "LOC", [](ui::Driver& d) { d.click("bt_prog", 2); });
  EXPECT_EQ(location(i).zone_253, "A");
  EXPECT_EQ(g.texte_travail, "LOC");
}

TEST_F(Locadetail, AReturnedRentalIsNotHandedOutAgain) {
  ASSERT_TRUE(locamodu::ouvre_location());
  ASSERT_EQ(locamodu::ajoute_location(), 1);
  ecrit_location(1, aujourdhui - 1, 3, "R");
  bool ajoutee = false;
  // Its renter and amount would be written over by the sale: a new one-day rental instead.
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 2);
  EXPECT_TRUE(ajoutee);
  EXPECT_EQ(location(2).zone_241, txt::zeros(aujourdhui, 5) + txt::zeros(aujourdhui, 5) + "01");
  EXPECT_EQ(txt::mid(location(1).texte, 148, 1), "R");
  // A rental still out is found again.
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 2);
  EXPECT_FALSE(ajoutee);
}

TEST_F(Locadetail, TwoPostsAppendingToOneRentalFileLoseNothing) {
  ASSERT_TRUE(locamodu::ouvre_location());
  locamodu::fichier_location().close();
  testsupport::en_parallele(2, [](int poste) {
    // Each post opens the file for itself, as another program would.
    if (!locamodu::ouvre_location()) return 1;
    for (int k = 0; k < 200; ++k) {
      enr_memo_court l = locamodu::location_vierge();
      l.cle = std::to_string(poste) + ":" + std::to_string(k);
      if (locamodu::ajoute_location(l) < 0) return 2;
    }
    return 0;
  });
  ASSERT_TRUE(locamodu::ouvre_location());
  EXPECT_EQ(location(0).numero, 400);
  std::set<std::string> vues;
  for (int i = 1; i <= 400; ++i) vues.insert(txt::trim(location(i).cle));
  EXPECT_EQ(vues.size(), 400u);
  EXPECT_EQ(locamodu::fichier_location().count(), 401);
}

TEST_F(Locadetail, ButtonTextsFollowTheMode) {
  struct Cas {
    const char* mode;
    const char* titre;
    const char* valider;
    const char* sortir;
  };
  for (const Cas& c : {Cas{"LOC", "Validation d'une location", "Valider la location de cet article",
                           "Annuler la demande de location "},
                       Cas{"RET", "Retour de Location", "Valider le retour de cette location",
                           "Sortir sans valider le retour de location "},
                       Cas{"", " Fiche réservation", "Valider la fiche", "Sortir sans valider "}}) {
    const int i = locamodu::trouve_location_en_cours();
    carte(i, c.mode, [&](ui::Driver& d) {
      EXPECT_EQ(d.caption("Label1"), c.titre) << c.mode;
      EXPECT_EQ(d.caption("Label18"), c.valider) << c.mode;
      EXPECT_EQ(d.caption("Label2"), c.sortir) << c.mode;
      d.click("bt_prog", 1);
    });
  }
}

TEST_F(Locadetail, ALongStoredPeriodIsShownPricedAndWrittenBackAsStored) {
  ASSERT_TRUE(locamodu::ouvre_location());
  ASSERT_EQ(locamodu::ajoute_location(), 1);
  ecrit_location(1, aujourdhui, 75, " ");
  const std::string periode = location(1).zone_241;
  carte(1, "LOC", [&](ui::Driver& d) {
    EXPECT_EQ(d.text("Combo1"), "75");
    EXPECT_EQ(d.caption("Label16"), " x 75 = ");
    EXPECT_EQ(d.caption("Label17"), "1500.00 ");
    EXPECT_EQ(d.caption("Label11"), dates::format(dates::from_day_number(aujourdhui + 75)));
    d.click("bt_prog", 0);
  });
  EXPECT_DOUBLE_EQ(g.prix_impose, 1500);
  EXPECT_EQ(location(1).zone_241, periode);
  EXPECT_EQ(txt::mid(location(1).texte, 140, 7), "1500.00");
}

TEST_F(Locadetail, TheCloseBoxCancelsAsTheCancelButtonDoes) {
  const int i = locamodu::trouve_location_en_cours();
  const std::string avant = location(i).encode();
  carte(i, "LOC", [](ui::Driver& d) {
    d.control("Text1").set_text("Personne");
    d.form().user_close();
  });
  EXPECT_EQ(g.texte_travail, "#Annuler#");
  EXPECT_EQ(location(i).encode(), avant);
}

TEST_F(Locadetail, NoteLinesAndPhotoOfTheArticle) {
  // Note record 2 (note number 1): 40 characters a line.
  ASSERT_TRUE(bbignote::ouvre_notes_articles());
  enr_memo_long note;
  for (int k = 0; k < 6; ++k) note.texte += txt::pad_right("  Ligne " + std::to_string(k + 1), 40);
  ASSERT_TRUE(bbignote::fichier_notes_articles().append_counted(2024, note.encode()) == 1);
  article(1, "ROBE1", 20, 1);
  article(2, "ROBE2", 20, 0);
  article(3, "../ROBE1", 20, 0);
  ASSERT_TRUE(pic::Picture(40, 20, pic::rgb(255, 0, 0)).save_png(donnees.file("ROBE1.gif")));
  ASSERT_TRUE(pic::Picture(600, 100, pic::rgb(0, 0, 255)).save_png(donnees.file("ROBE1.jpg")));
  ASSERT_TRUE(pic::Picture(40, 20, pic::rgb(255, 0, 0)).save_png(donnees.file("ROBE2.gif")));

  const int i = locamodu::trouve_location_en_cours();
  carte(i, "", [](ui::Driver& d) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(d.caption("Label5", k), "Ligne " + std::to_string(k + 1));
    // The ".jpg" wins, stretched to the largest box and centred in the frame.
    auto& f = static_cast<locadetail&>(d.form());
    EXPECT_EQ(f.photo1.width(), 6415);
    EXPECT_EQ(f.photo1.height(), 5700);
    EXPECT_EQ(f.photo1.left() - f.frame_photo.left(), 3450 - 6415 / 2);
    EXPECT_FALSE(d.visible("Label4"));
    d.click("bt_prog", 1);
  });
  g.article_trouve = 2;
  carte(locamodu::trouve_location_en_cours(), "", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label5", 0), "");
    auto& f = static_cast<locadetail&>(d.form());
    EXPECT_EQ(f.photo1.width(), 600);
    EXPECT_EQ(f.photo1.top() - f.frame_photo.top(), 3300 - 150);
    d.click("bt_prog", 1);
  });
  // A reference that cannot name a file: no photo looked for outside the folder.
  ASSERT_TRUE(locamodu::ouvre_location());
  g.article_trouve = 3;
  carte(1, "", [](ui::Driver& d) {
    EXPECT_TRUE(d.visible("Label4"));
    EXPECT_EQ(d.caption("Label4"), "Pas de Photo");
    d.click("bt_prog", 1);
  });
}

}  // namespace
