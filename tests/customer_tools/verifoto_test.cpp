// The presence board: its layouts, clock and answers, the customer's photos, arrivals,
// departures and service keys written to the attendance file (also from two processes at
// once), the correction of a start time, the subscription and debt indicators, and the
// settings kept in parameters 1990 and 1991.
#include "till/customer_tools/verifoto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/startup/CAISSE_demarrage.h"
#include "platform/picture/picture.h"
#include "platform/ui/headless.h"
#include "tests/support/postes.h"
#include "tests/support/tempdir.h"
#include "common/customers/compte_client.h"
#include "till/customer_tools/presence.h"
#include "till/services/etaprese.h"
#include "till/services/verifpassa.h"

namespace {

// Rank of the test customer. Record 1 of the customer file is a header, so rank 7 is stored in
// record 8.
constexpr int32_t kPosition = 7;

// The grid is read directly from the form, because the tests check cell texts and pictures by row
// and column.
ui::Grid& grille() { return ui::the<verifoto>().g1; }

// Fixture for a board opened on one customer, with temporary files, a clock the tests can move and
// scripted answers to the message box. The helpers write records straight to the files, so a test
// can prepare entries without going through the board.
class Verifoto : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.format_montant = "0.00";
    g.utilisateur_fichier = 3;
    // Grants the 60 rights. The settings test later replaces them with zeros to see the tools
    // refused.
    g.droits_utilisateur = std::string(60, '1');
    g.mode_appel = verifoto::plein_ecran;
    horloge = {{2026, 12, 17}, 10, 0, 0};
    // The clock reads `horloge` at each call, so assigning one of its fields moves the time even
    // while the board is open. It captures the fixture, which is why `TearDown` has to detach it.
    dates::set_clock([this] { return horloge; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    client("0001");
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    // The article index needs its header record before `article` can create anything in it.
    enr_index_cle tete;
    ASSERT_TRUE(tete.write(X_CAIS_22::fichier_index(), 1));
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // A zero `msg_reponse` marks a plain message, closed with button 1. Otherwise it is a
      // question, answered with 6 or 4 according to `oui`, after typing `saisie` if there is one.
      if (g.msg_reponse == 0) {
        d.click("bt_prog", 1);
        return;
      }
      if (!saisie.empty()) d.control("Text2").set_text(saisie);
      d.click("bt_prog", oui ? 6 : 4);
    }, -1);
  }
  void TearDown() override {
    verifpassa::ferme_passages();
    CAISSE::ferme_touches_famille();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

  // The board's customer at position 7 with that code and account amount.
  void client(const std::string& code, const std::string& du = "") {
    recfile::File& f = GES_CLI::fichier_clients();
    enr_fiche fiche;
    fiche.code = code;
    fiche.nom = "Durand";
    fiche.zone_compte = txt::pad_right(du, 126);
    ASSERT_TRUE(fiche.write(f, kPosition + 1));
    enr_fiche tete = enr_fiche::read(f, 1);
    // Raises the header's count to cover rank 7 but doesn't lower a count that is already higher.
    tete.nb_fiches = std::max(tete.nb_fiches, kPosition);
    ASSERT_TRUE(tete.write(f, 1));
  }

  // Shows the board for the customer; `agit` acts on it and must close it.
  void montre(const std::function<void(ui::Driver&)>& agit) {
    g.article_trouve = kPosition;
    host->respond("verifoto", agit);
    ui::the<verifoto>().show_modal();
  }
  verifoto& v() { return ui::the<verifoto>(); }

  double maintenant() const { return verifpassa::date_heure(horloge); }
  // The number of entries is kept in the header record, in the field that holds the customer's
  // rank in ordinary entries. An empty file has no header yet and counts as 0.
  long nombre(const char* fichier = verifpassa::nom_passages) {
    recfile::File f(fichier_donnees(fichier), 128);
    return f.count() == 0 ? 0 : enr_presence::read(f, 1).rang_client;
  }
  // Entry k is in record k + 1, after the header.
  enr_presence entree(long k, const char* fichier = verifpassa::nom_passages) {
    recfile::File f(fichier_donnees(fichier), 128);
    return enr_presence::read(f, k + 1);
  }
  void ajoute(const enr_presence& e, const char* fichier) {
    recfile::File f(fichier_donnees(fichier), 128);
    // `append_counted` updates a counter inside the header, so a blank header has to exist before
    // the first entry is added.
    if (f.count() == 0) {
      ASSERT_TRUE(enr_presence{}.write(f, 1));
    }
    ASSERT_GT(f.append_counted(verifpassa::offset_nombre_passages, e.encode()), 0);
  }
  // Times are day numbers with the time of day as the fraction, and the duration is in days too.
  // An end of 0 means the customer is still present, and the duration then stays 0.
  enr_presence passage(double debut, double fin, const std::string& code = "000001") {
    enr_presence e;
    e.code_client = code;
    e.debut = debut;
    e.fin = fin;
    e.duree = fin == 0 ? 0.f : static_cast<float>(fin - debut);
    e.rang_client = kPosition;
    e.designation = "Arrivée";
    return e;
  }
  // Digits after "#I#", as the tests use them: 1st closes the board after an arrival, 2nd makes
  // that closing answer yes, 3rd asks for confirmation, 5th shows the debt, 6th shows the
  // subscription.
  void options(const std::string& chiffres) {
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(presence::p_options, "#I#" + chiffres));
  }
  // Page "z" key record n with a reference and its designation.
  void touche(long n, const std::string& reference, const std::string& nom) {
    const std::string avant = g.famille_touches;
    g.famille_touches = "z";
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    enr_article r;
    r.reference = reference;
    r.designation = nom;
    ASSERT_TRUE(r.write(CAISSE::fichier_touches_famille(), n));
    CAISSE::ferme_touches_famille();
    g.famille_touches = avant;
  }
  // Creates the article in the index and then fills in its name and price. Returns its number,
  // which the callers here don't need.
  int32_t article(const std::string& reference, const std::string& nom, double prix) {
    const int32_t n = GES_ART::cree_article(reference);
    EXPECT_GT(n, 0);
    EXPECT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) {
      a.designation = nom;
      a.prix_vente = prix;
    }));
    return n;
  }

  // The folders are declared before `host`, so they are destroyed after it.
  testsupport::TempDir donnees;
  testsupport::TempDir programme;
  ui::HeadlessScope host;
  dates::DateTime horloge;
  std::vector<std::string> messages;
  bool oui = true;
  std::string saisie;
};

TEST_F(Verifoto, LayoutsClockAndAnswersGiveBackTheBoardsCustomer) {
  std::string largeur, tics;
  montre([&](ui::Driver& d) {
    largeur = std::to_string(d.form().width());
    // The first refresh comes at 200 ms: at 199 the caption is still "00H00", one more millisecond
    // shows 10:05. The next comes 8000 ms later, so at 7999 the board still shows 10:05 although
    // the clock says 10:07.
    d.wait(199);
    tics = d.caption("Label9");
    horloge.minute = 5;
    d.wait(1);
    tics += " " + d.caption("Label9");
    horloge.minute = 7;
    d.wait(7999);
    tics += " " + d.caption("Label9");
    d.wait(1);
    tics += " " + d.caption("Label9");
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(largeur, "15360");
  EXPECT_EQ(tics, "00H00 10:05 10:05 10:07");

  // In mode 0 the board is 9000 wide instead of 15360, keeps only the yes and no buttons, and its
  // clock doesn't run: the caption is unchanged after ten seconds.
  g.mode_appel = 0;
  montre([&](ui::Driver& d) {
    largeur = std::to_string(d.form().width());
    d.wait(10000);
    tics = d.caption("Label9");
    EXPECT_TRUE(d.visible("bt_prog", 0));
    EXPECT_TRUE(d.visible("bt_prog", 1));
    EXPECT_FALSE(d.visible("g1"));
    EXPECT_FALSE(d.visible("bt_prog", 2));
    d.key(ui::vbKeyEscape);
  });
  EXPECT_EQ(largeur, "9000");
  EXPECT_EQ(tics, "00H00");
  EXPECT_EQ(g.texte_travail, "PHNO");

  g.mode_appel = verifoto::plein_ecran;
  article("SAUNA", "Sauna", 12);
  // Record 2 of the page is key 0, the one clicked in the loop below.
  touche(2, "SAUNA", "Sauna");
  // The subscription icon shows with a subscription.
  options("000001");
  const double jour = dates::day_number({2026, 12, 17});
  ajoute(passage(jour, jour + 10), verifpassa::nom_abonnements);
  // Each row closes the board in a different way and gives the answer the caller must find in
  // `g.texte_travail`.
  struct Cas {
    const char* nom;
    std::function<void(ui::Driver&)> ferme;
    const char* reponse;
  } cas[] = {
      {"Enter", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, "PHOK"},
      {"Oui", [](ui::Driver& d) { d.click("bt_prog", 0); }, "PHOK"},
      {"Esc", [](ui::Driver& d) { d.key(ui::vbKeyEscape); }, "PHNO"},
      {"Non", [](ui::Driver& d) { d.click("li_prog", 1); }, "PHNO"},
      {"Image1", [](ui::Driver& d) { d.click("Image1"); }, "PHNO"},
      {"Fiche", [](ui::Driver& d) { d.click("bt_prog", 6); }, "APPFFFIC"},
      {"fermeture", [](ui::Driver& d) { d.form().user_close(); }, "PHNO"},
  };
  for (const Cas& c : cas) {
    montre([&](ui::Driver& d) {
      d.click("btraf", 0);  // a service key moves the article search's position
      // Proves the service key really moved the position; otherwise the check after closing would
      // pass without anything having been put back.
      EXPECT_NE(g.article_trouve, kPosition);
      c.ferme(d);
    });
    EXPECT_EQ(g.texte_travail, c.reponse) << c.nom;
    EXPECT_EQ(g.article_trouve, kPosition) << c.nom;
    EXPECT_EQ(txt::trim(g.fiche_client.nom), "Durand") << c.nom;
  }
}

TEST_F(Verifoto, PhotosAreTheCustomersOwnInNameOrder) {
  // Photo k is 10 + k pixels wide and 20 high; photo 8 is portrait-free landscape 40 x 20.
  for (int k = 1; k <= 8; ++k)
    ASSERT_TRUE(pic::Picture(k == 8 ? 40 : 10 + k, 20).save_jpeg(donnees.file("CH_0042_00" + std::to_string(k) + ".jpg")));
  // Code 00421 begins with 0042. Its 50 x 50 photo would show up in the sizes below if names were
  // matched on the bare code, without the underscore after it.
  ASSERT_TRUE(pic::Picture(50, 50).save_jpeg(donnees.file("CH_00421_001.jpg")));
  client("0042");
  montre([&](ui::Driver& d) {
    const ui::Control& grande = d.control("Image2", 1);
    // The large picture is the last photo by name, number 8, at 15 units per pixel: 40 x 15 = 600.
    // It is centred on a fixed point, and the tolerance of 1 absorbs the halving of odd sizes.
    EXPECT_EQ(grande.width(), 40 * 15);
    EXPECT_NEAR(grande.left() + grande.width() / 2.0, 4462, 1);
    EXPECT_NEAR(grande.top() + grande.height() / 2.0, 4432, 1);
    EXPECT_FALSE(d.visible("Label311"));
    for (int s = 1; s <= 6; ++s) {
      // Eight photos for six places: the two oldest by name are left out, so place s shows photo s
      // + 2.
      EXPECT_EQ(d.caption("Label3", s), donnees.file("CH_0042_00" + std::to_string(s + 2) + ".jpg")) << s;
      EXPECT_TRUE(d.visible("Image4", s)) << s;
    }
    // Landscape: the width filled, centred on the frame's height.
    const ui::Control& v6 = d.control("Image4", 6);
    EXPECT_EQ(v6.width(), 1035);
    // 1035 x 20 / 40 = 517 after dropping the fraction, and half of that, 258, is taken off the
    // frame's centre at 7800 + 590.
    EXPECT_EQ(v6.height(), 517);
    EXPECT_EQ(v6.top(), 7800 + 590 - 258);
    // Portrait: the height filled, centred on the frame's width.
    const ui::Control& v1 = d.control("Image4", 1);
    EXPECT_EQ(v1.height(), 1035);
    // Place 1 shows photo 3, which is 13 x 20: 1035 x 13 / 20 gives 672, so the left edge is 630 +
    // 590 - 336 = 884.
    EXPECT_EQ(v1.width(), 1035 * 13 / 20);
    EXPECT_EQ(v1.left(), 630 + 590 - v1.width() / 2);
    d.click("Image4", 1);
    // Clicking a small photo puts it in the large frame: photo 3, 13 pixels wide, gives 195.
    EXPECT_EQ(d.control("Image2", 1).width(), 13 * 15);
    d.key(ui::vbKeyReturn);
  });

  // Only photos 1 and 2 remain. With fewer than six, the places fill from the first and the others
  // are hidden.
  for (int k = 3; k <= 8; ++k) std::remove(donnees.file("CH_0042_00" + std::to_string(k) + ".jpg").c_str());
  montre([&](ui::Driver& d) {
    EXPECT_TRUE(d.visible("Image4", 1));
    EXPECT_TRUE(d.visible("Image4", 2));
    for (int s = 3; s <= 6; ++s) EXPECT_FALSE(d.visible("Image4", s)) << s;
    d.key(ui::vbKeyReturn);
  });

  client("0043");
  montre([&](ui::Driver& d) {
    // Without a photo, `Label311` takes the place of the pictures.
    EXPECT_TRUE(d.visible("Label311"));
    EXPECT_FALSE(d.visible("Image4", 1));
    d.key(ui::vbKeyReturn);
  });
}

TEST_F(Verifoto, ArrivalRecordAndTheCodeReadAsANumber) {
  montre([](ui::Driver& d) {
    d.click("bt_prog", 2);
    d.key(ui::vbKeyReturn);
  });
  recfile::File f(fichier_donnees(verifpassa::nom_passages), 128);
  // The record is read as raw bytes, so this fixes the file layout itself. A field moved in both
  // the writing and the reading code would still fail here.
  const std::string r = f.read(2);
  // The customer's code "0001" is stored as a number on six digits.
  EXPECT_EQ(r.substr(0, 6), "000001");
  EXPECT_DOUBLE_EQ(recfile::get_f64(r, 6), dates::day_number({2026, 12, 17}) + 10 / 24.0);
  EXPECT_EQ(recfile::get_f64(r, 14), 0);
  EXPECT_EQ(recfile::get_f32(r, 22), 0);
  EXPECT_EQ(r.substr(26, 15), std::string(15, ' '));
  EXPECT_EQ(recfile::get_f64(r, 41), 0);
  EXPECT_EQ(recfile::get_i32(r, 49), kPosition);
  EXPECT_EQ(recfile::get_i16(r, 53), 3);
  EXPECT_EQ(r.substr(55, 23), std::string(23, ' '));
  // The accent is one byte, E9, on file. The literal is cut in two because the following "e" would
  // otherwise be taken as part of the hexadecimal escape.
  EXPECT_EQ(r.substr(78, 8), "Arriv\xE9" "e ");
  // Offset 49 holds the customer's rank in an entry, but the number of entries in the header.
  EXPECT_EQ(recfile::get_i32(f.read(1), 49), 1);

  // The customer's code "1" reads as the same "000001": its row is listed as present.
  client("1");
  montre([](ui::Driver& d) {
    EXPECT_EQ(grille().text_matrix(1, 8), "1");
    EXPECT_EQ(grille().text_matrix(1, 1), " Arrivé(e)\nArrivée");
    // The existing row is still open, so a second arrival gives the message and adds nothing.
    d.click("bt_prog", 2);
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Ce client est déja présent !"});
  EXPECT_EQ(nombre(), 1);
}

TEST_F(Verifoto, GridListsTodayAndOpenEntriesOfThisCustomerOnly) {
  const double hier = dates::day_number({2026, 12, 16});
  const double jour = dates::day_number({2026, 12, 17});
  ajoute(passage(hier + 0.4, hier + 0.5), verifpassa::nom_passages);    // 1: ended yesterday
  ajoute(passage(hier + 0.6, 0), verifpassa::nom_passages);             // 2: open since yesterday
  ajoute(passage(jour + 0.3, jour + 0.35), verifpassa::nom_passages);   // 3: today
  enr_presence autre = passage(jour + 0.36, 0);
  autre.rang_client = 9;  // another customer whose code also reads "000001"
  ajoute(autre, verifpassa::nom_passages);
  // Right rank but wrong code, the reverse of the entry before it. An entry is listed only when
  // both match.
  ajoute(passage(jour + 0.37, 0, "000002"), verifpassa::nom_passages);
  montre([](ui::Driver& d) {
    ui::Grid& g1 = grille();
    // One heading row and two entries, the newer first. Column 8 carries the entry's number in the
    // file.
    ASSERT_EQ(g1.rows(), 3);
    EXPECT_EQ(g1.text_matrix(1, 8), "3");
    // 0.3 of a day is 7.2 hours, so 07:12; 0.35 is 8.4 hours, so 08:24. An open entry leaves the
    // end column empty.
    EXPECT_EQ(g1.text_matrix(1, 0), "17-12\n07:12");
    EXPECT_EQ(g1.text_matrix(1, 3), "17-12\n08:24");
    EXPECT_EQ(g1.text_matrix(1, 9), "A");
    EXPECT_EQ(g1.text_matrix(2, 8), "2");
    EXPECT_EQ(g1.text_matrix(2, 3), "");
    EXPECT_NE(g1.cell_picture(1, 2), nullptr);
    d.key(ui::vbKeyReturn);
  });
}

TEST_F(Verifoto, HistoricListsThisCustomersAttendanceOnly) {
  // The board opens the report by its registered name, so the screen has to be known before button
  // 7 is clicked.
  CAISSE::enregistre_ecran("etaprese", [] { ui::the<etaprese>().show_modal(); });
  const double jour = dates::day_number({2026, 12, 17});
  ajoute(passage(jour + 0.3, jour + 0.35), verifpassa::nom_passages);
  enr_presence autre = passage(jour + 0.36, 0, "000002");
  autre.rang_client = 9;
  ajoute(autre, verifpassa::nom_passages);
  ajoute(passage(jour - 3, jour - 2.9), verifpassa::nom_passages);
  // Starts at a value that isn't the expected rank, so a report that didn't open can't pass the
  // check.
  int32_t filtre = -2;
  std::string travail;
  int lignes = 0;
  host->respond("etaprese", [&](ui::Driver& d) {
    filtre = ui::the<etaprese>().client_filtre();
    travail = g.texte_travail;
    lignes = ui::the<etaprese>().List1.list_count();
    d.click_cell("g1", 1, 0);
    d.dbl_click("g1");  // filtered, a double-click closes the report
  });
  montre([&](ui::Driver& d) {
    d.click("bt_prog", 7);
    // Closing the report must return to the board, which is still loaded and gives its own answer
    // afterwards.
    EXPECT_TRUE(d.form().loaded());
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(filtre, kPosition);
  EXPECT_EQ(travail, "");
  // Two of the three entries belong to the customer. The one from three days ago is included,
  // whereas the board's grid leaves out older finished entries.
  EXPECT_EQ(lignes, 2);
  EXPECT_EQ(g.texte_travail, "PHOK");
}

TEST_F(Verifoto, DepartureStampsTheOpenRowOnly) {
  // No row: Départ does nothing.
  montre([](ui::Driver& d) {
    d.click("bt_prog", 3);
    d.key(ui::vbKeyReturn);
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(nombre(), 0);

  const double jour = dates::day_number({2026, 12, 17});
  ajoute(passage(jour + 0.25, 0), verifpassa::nom_passages);
  montre([&](ui::Driver& d) {
    d.click("bt_prog", 3);
    EXPECT_EQ(grille().text_matrix(1, 3), "17-12\n10:00");
    // The row was closed by the first click, so the second finds nobody present: it gives the
    // message and leaves the stamped end alone.
    d.click("bt_prog", 3);
    d.key(ui::vbKeyReturn);
  });
  const enr_presence e = entree(1);
  EXPECT_DOUBLE_EQ(e.fin, maintenant());
  // From 06:00 to 10:00 is four hours, or about 0.1667 of a day, stored in single precision.
  EXPECT_FLOAT_EQ(e.duree, static_cast<float>(maintenant() - (jour + 0.25)));
  EXPECT_EQ(messages, std::vector<std::string>{"Ce client n'est pas présent !"});

  // After leaving, Arrivée opens a new row on top.
  montre([](ui::Driver& d) {
    d.click("bt_prog", 2);
    EXPECT_EQ(grille().text_matrix(1, 8), "2");
    EXPECT_EQ(grille().text_matrix(2, 8), "1");
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(nombre(), 2);
}

TEST_F(Verifoto, ConfirmationAndClosingOptions) {
  struct Cas {
    const char* options;
    bool oui;
    long entrees;
    const char* reponse;  // "" when the board stays open
  } cas[] = {
      {"001000", false, 0, ""},
      {"001000", true, 1, ""},
      {"100000", true, 1, "PHNO"},
      {"110000", true, 1, "PHOK"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.options);
    // Each case starts without an attendance file, so the count depends on its own options and
    // answer alone.
    std::remove(fichier_donnees(verifpassa::nom_passages).c_str());
    verifpassa::ferme_passages();
    options(c.options);
    oui = c.oui;
    messages.clear();
    bool ouvert = false;
    montre([&](ui::Driver& d) {
      d.click("bt_prog", 2);
      // Tells whether the arrival closed the board by itself. When it didn't, the script has to
      // close it, or `show_modal` would have no end.
      ouvert = d.form().loaded();
      if (ouvert) d.form().user_close();
    });
    EXPECT_EQ(nombre(), c.entrees);
    EXPECT_EQ(ouvert, std::string(c.reponse).empty());
    if (!ouvert) {
      EXPECT_EQ(g.texte_travail, c.reponse);
    }
    // The third digit alone decides whether the question is asked. Without it the arrival is
    // recorded at once and no message appears.
    const bool question = std::string(c.options)[2] == '1';
    EXPECT_EQ(messages, question ? std::vector<std::string>{"Confirmez l'arrivée ?"} : std::vector<std::string>{});
  }
  options("001000");
  oui = true;
  messages.clear();
  // The same digit governs departures. The arrival left open by the last case above is the row
  // being ended here.
  montre([](ui::Driver& d) {
    d.click("bt_prog", 3);
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Confimez le départ ?"});
  EXPECT_NE(entree(1).fin, 0);
}

TEST_F(Verifoto, ServiceKeysRecordTheArticleAndPutBackTheCallersPage) {
  article("MASSAGE", "Massage dos", 25.5);
  // Key k reads record k + 2, plus the page offset: key 0 is record 2, or record 26 with an offset
  // of 24.
  touche(2, "MASSAGE", "Massage");      // key 0, offset 0
  touche(3, "INCONNU", "Inconnu");       // key 1: not in the article index
  touche(6, "MASSAGE", "Caché");         // key 4, never shown
  touche(24 + 2, "MASSAGE", "Massage");  // key 0 with offset 24
  // The sales screen's own page, open on channel 48.
  g.famille_touches = "c";
  // Opened after the last `touche`, which closes the page file. The board has to switch to page
  // "z" and then give this one back.
  ASSERT_TRUE(CAISSE::ouvre_touches_famille());

  const double jour = dates::day_number({2026, 12, 17});
  ajoute(passage(jour + 0.25, 0), verifpassa::nom_passages);
  montre([&](ui::Driver& d) {
    EXPECT_EQ(d.caption("btrap", 0), "Massage");
    EXPECT_FALSE(d.visible("btraf", 4));
    EXPECT_TRUE(d.visible("btraf", 3));
    EXPECT_TRUE(d.visible("btraf", 8));
    EXPECT_EQ(d.control("btraf", 8).left(), 9300 + 1650);
    d.click("btrap", 1);  // unknown: the arrival ends, nothing is added
    // An hour passes between the two keys, so a second stamp on the arrival would show as 11:00
    // instead of 10:00.
    horloge.hour = 11;
    d.click("btraf", 0);
    d.key(ui::vbKeyReturn);
  });
  // The arrival and the massage: the unknown key ended the arrival but added no entry.
  EXPECT_EQ(nombre(), 2);
  EXPECT_DOUBLE_EQ(entree(1).fin, jour + 10 / 24.0);  // not stamped again by the second key
  const enr_presence s = entree(2);
  // Reference, price and name come from the article file: "Massage dos", not the key's own caption
  // "Massage".
  EXPECT_EQ(txt::trim(s.reference), "MASSAGE");
  EXPECT_DOUBLE_EQ(s.montant, 25.5);
  EXPECT_EQ(txt::trim(s.designation), "Massage dos");
  EXPECT_DOUBLE_EQ(s.debut, jour + 11 / 24.0);
  EXPECT_EQ(s.fin, 0);
  EXPECT_EQ(g.famille_touches, "c");
  // The page letter alone wouldn't prove enough, so the file that is open is checked as well.
  EXPECT_TRUE(txt::iequals(txt::right(CAISSE::fichier_touches_famille().path(), 12), "w_caic48.wdo"));

  g.decalage_page_touches = 24;
  montre([](ui::Driver& d) {
    // Key 0 now reads record 26, which holds the same article. The caller's offset must still be
    // 24 when the board closes.
    EXPECT_EQ(d.caption("btrap", 0), "Massage");
    d.click("btraf", 0);
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(nombre(), 3);
  EXPECT_EQ(g.decalage_page_touches, 24);
}

// The board draws its keys by the sales screen's rule: size code, caption font, colour and place,
// the record's own picture or its colour tile, the tooltip.
TEST_F(Verifoto, ServiceKeysAreDrawnFromTheirRecordsAsOnTheSalesScreen) {
  g.taille_police_touches = 9;
  g.couleur_texte_boutons_rapides = 255;
  // Differs from the colour set just above, so the expected 255 shows which of the two settings
  // colours the caption.
  g.couleur_police_touches = 65280;
  icc& res = ressources();
  // The resources outlive this test, so the tile is kept here and put back at the end. Its odd
  // width of 43 makes it recognisable on the keys.
  const pic::Picture tuile = res.bt_coul[3].picture();
  res.bt_coul[3].set_picture(pic::Picture(43, 4, 0x00FFFF));
  ASSERT_TRUE(pic::Picture(7, 5, 0x0000FF).save_png(donnees.file("cafe.png")));
  struct Cas {
    const char* code;
    const char* image;
    int largeur, hauteur;
    double police;
    int largeur_image;
  };
  const Cas cas[] = {
      {"#10:12", "", 3270, 960, 12, 43},
      {"#01:", "", 1635, 1920, 9, 43},
      {"ABC", "cafe.png", 1635, 960, 9, 7},
      {"", "../cafe.png", 1635, 960, 9, -1},  // refused: the place keeps its picture
  };
  g.famille_touches = "z";
  ASSERT_TRUE(CAISSE::ouvre_touches_famille());
  for (int k = 0; k < 4; ++k) {
    enr_article r;
    r.reference = "CAFE";
    r.designation = "  Café crème ";
    r.date_sortie = cas[k].code;
    // The tooltip's 16 characters and 54 blanks make 70, so the picture mark "#G#" starts at the
    // 71st. The tooltip checked below must stop before it.
    r.zone_infos = "Le café du matin" + std::string(54, ' ') + (*cas[k].image ? std::string("#G#") + cas[k].image : "");
    // This number and the one below differ on purpose. Only tile 3 is 43 wide, so finding that
    // width on the key shows that this field chose the tile.
    r.no_memo_notes = 3;
    r.no_composition = 7;  // the family keys' colour field
    ASSERT_TRUE(r.write(CAISSE::fichier_touches_famille(), k + 2));
  }
  CAISSE::ferme_touches_famille();
  g.famille_touches.clear();
  montre([&](ui::Driver& d) {
    for (int k = 0; k < 4; ++k) {
      const Cas& c = cas[k];
      const ui::Control& cle = v().btraf[k];
      const ui::Label& legende = v().btrap[k];
      EXPECT_EQ(std::pair(cle.width(), cle.height()), std::pair(c.largeur, c.hauteur)) << c.code;
      EXPECT_DOUBLE_EQ(legende.font().size, c.police) << c.code;
      if (c.largeur_image > 0) {
        EXPECT_EQ(v().btraf[k].picture().width(), c.largeur_image) << c.image;
      } else {
        const int w = v().btraf[k].picture().width();
        // Neither the picture from outside the folder, 7 wide, nor the colour tile, 43 wide, may
        // have been loaded.
        EXPECT_TRUE(w != 7 && w != 43) << c.image << " " << w;
      }
      EXPECT_EQ(legende.caption(), "Café crème");
      EXPECT_EQ(legende.tooltip(), "Le café du matin");
      EXPECT_EQ(legende.fore_colour(), 255);
      EXPECT_FALSE(legende.opaque());
      // The caption leaves 60 on each side of the key, hence 120 off its width.
      EXPECT_EQ(std::pair(legende.left(), legende.width()), std::pair(cle.left() + 60, c.largeur - 120));
      // Centred on the key's height and then raised by 45, whatever the size of the key.
      EXPECT_EQ(legende.top(), cle.top() + c.hauteur / 2 - legende.height() / 2 - 45) << c.code;
    }
    d.key(ui::vbKeyEscape);
  });
  res.bt_coul[3].set_picture(tuile);
}

TEST_F(Verifoto, AServiceIconComesFromTheDataFolderByItsSafeName) {
  article("SPA", "Spa", 10);
  touche(2, "SPA", "Spa");
  // The file is named after the article's reference. Its width of 5 is what identifies it in the
  // grid's column 2.
  ASSERT_TRUE(pic::Picture(5, 7).save_png(donnees.file("I_SPA.ico")));
  montre([](ui::Driver& d) {
    d.click("btraf", 0);
    const pic::Picture* p = grille().cell_picture(1, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width(), 5);
    d.key(ui::vbKeyReturn);
  });
}

TEST_F(Verifoto, CorrectionReplacesTheStartTimeOfDay) {
  const double jour = dates::day_number({2026, 12, 17});
  ajoute(passage(jour + 8 / 24.0, jour + 0.5), verifpassa::nom_passages);
  // The cases build on each other. 07:30 is accepted, the three refused entries must leave it in
  // place, and "0915" then replaces it, so their order matters.
  struct Cas {
    const char* saisie;
    double debut;
    bool refusee;
  } cas[] = {
      {"07:30", jour + 7.5 / 24.0, false},
      {"25:00", jour + 7.5 / 24.0, true},
      {"abc", jour + 7.5 / 24.0, true},
      {"13:00", jour + 7.5 / 24.0, true},  // after the end
      {"0915", jour + 9.25 / 24.0, false},
  };
  std::string question;
  for (const Cas& c : cas) {
    messages.clear();
    saisie = c.saisie;
    montre([](ui::Driver& d) {
      // The double-click acts on the current cell, so the cell has to be selected first.
      d.click_cell("g1", 1, 1);
      d.dbl_click("g1");
      d.key(ui::vbKeyReturn);
    });
    // Only the first question is kept, as it must offer the start time still on file, 08:00.
    if (question.empty()) question = messages.at(0);
    const enr_presence e = entree(1);
    EXPECT_NEAR(e.debut, c.debut, 1e-9) << c.saisie;
    // The duration follows the corrected start: with the end at 12:00 and a start at 07:30 it
    // becomes 4.5 hours, 0.1875 of a day.
    EXPECT_NEAR(e.duree, jour + 0.5 - c.debut, 1e-6) << c.saisie;
    // A refused entry adds an error message after the question.
    EXPECT_EQ(messages.size(), c.refusee ? 2u : 1u) << c.saisie;
  }
  EXPECT_EQ(question, "Correction ?|08:00");
}

TEST_F(Verifoto, SubscriptionLookByDaysLeft) {
  struct Cas {
    long jours;
    int seuil, grace;
    int icone;
    // The rows sit on the limits. With a threshold of 30, 31 days left is green and 30 is orange,
    // down to 0. At -1 the look is red without grace but still orange with 2 days of it, and at -3
    // it is red again.
    ui::Colour fond;
  } cas[] = {
      {31, 30, 0, 124, ui::rgb(192, 255, 192)}, {30, 30, 0, 183, ui::rgb(255, 192, 128)},
      {0, 30, 0, 183, ui::rgb(255, 192, 128)},  {-1, 30, 0, 129, ui::rgb(255, 192, 192)},
      {-1, 30, 2, 183, ui::rgb(255, 192, 128)}, {-3, 30, 2, 129, ui::rgb(255, 192, 192)},
  };
  for (const Cas& c : cas) {
    const presence::Statut s = presence::statut_abonnement(c.jours, c.seuil, c.grace);
    EXPECT_EQ(s.icone, c.icone) << c.jours << " " << c.grace;
    EXPECT_EQ(s.fond, c.fond) << c.jours << " " << c.grace;
  }

  options("000001");
  montre([](ui::Driver& d) {
    // The option alone isn't enough: without a subscription on file the frame stays hidden.
    EXPECT_FALSE(d.visible("Frame2"));
    d.key(ui::vbKeyReturn);
  });
  const double jour = dates::day_number({2026, 12, 17});
  enr_presence ancien = passage(jour - 400, jour - 35);
  ancien.designation = "Abonnement annuel";
  ajoute(ancien, verifpassa::nom_abonnements);
  enr_presence recent = passage(jour - 5, jour + 31);
  recent.designation = "Abonnement mensuel";
  ajoute(recent, verifpassa::nom_abonnements);
  montre([](ui::Driver& d) {
    EXPECT_TRUE(d.visible("Frame2"));
    EXPECT_EQ(d.control("Frame2").back_colour(), ui::rgb(192, 255, 192));
    EXPECT_EQ(d.caption("Label5"), "Abonnement mensuel");
    // 17/12/2026 plus 31 days. That is one day over the default threshold of 30, hence the green
    // frame. The subscription that ended 35 days ago isn't the one shown.
    EXPECT_EQ(d.caption("Label11"), "17-01-2027");
    d.key(ui::vbKeyReturn);
  });
}

TEST_F(Verifoto, DebtIndicatorBlinksForAnAmountOwed) {
  options("000010");
  for (const auto& [du, clignote] : {std::pair{"12.50", true}, {"0", false}, {"-5", false}}) {
    client("0001", du);
    // The pair's names are captured through new references because lambdas couldn't capture
    // structured bindings directly before C++20.
    montre([&, &du = du, &clignote = clignote](ui::Driver& d) {
      EXPECT_EQ(d.visible("Image3"), clignote) << du;
      d.wait(1000);
      // The indicator toggles every second: shown on opening, hidden after one, shown again after
      // two. For a zero or negative amount it stays hidden throughout.
      EXPECT_FALSE(d.visible("Image3")) << du;
      d.wait(1000);
      EXPECT_EQ(d.visible("Image3"), clignote) << du;
      d.key(ui::vbKeyReturn);
    });
  }
}

// The board and the account statement read the stored balance the same way: the statement
// stores its final balance negated, so a customer who owes money has a positive balance and
// the board shows the debt.
TEST_F(Verifoto, DebtIndicatorAgreesWithTheBalanceTheStatementStores) {
  options("000010");
  for (const auto& [cumul_final, clignote] : {std::pair{-12.5, true}, {5.0, false}}) {
    // A final balance of -12.5 is stored as an amount owed and must light the indicator; 5.0 is a
    // credit and must not.
    client("0001", compte_client::texte_solde_du(cumul_final));
    montre([&, &cumul_final = cumul_final, &clignote = clignote](ui::Driver& d) {
      EXPECT_EQ(d.visible("Image3"), clignote) << cumul_final;
      d.key(ui::vbKeyReturn);
    });
  }
}

TEST_F(Verifoto, SettingsAreKeptInTwoParameters) {
  // Opening the board once is enough to write the default settings, checked just below.
  montre([](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  EXPECT_EQ(CAIS_INI::lit_parametre(presence::p_options), "#I#00000000000000   ");
  // Two numbers of three digits: "030" is the threshold of 30 days and "000" the grace period.
  EXPECT_EQ(CAIS_INI::lit_parametre(presence::p_jours), "#I#03000000000000   ");

  struct Cas {
    const char* seuil;
    const char* grace;
    // Numbers are padded to three digits, so 45 and 7 give "045007". Letters or an empty box count
    // as 0.
    const char* jours;
  } cas[] = {{"45", "7", "#I#045007"}, {"abc", "", "#I#000000"}};
  for (const Cas& c : cas) {
    montre([&](ui::Driver& d) {
      // Still 30 on the second pass, because the end of the loop writes the defaults back.
      EXPECT_EQ(d.text("Text1"), "30") << c.seuil;
      d.click("bt_prog", 4);
      EXPECT_TRUE(d.visible("Frame1"));
      EXPECT_TRUE(d.visible("bt_prog", 5));
      // Each click turns an option from 0 to 1: boxes 0 and 4 are the first and fifth digits of
      // "100010".
      d.click("oui", 0);
      d.click("oui", 4);
      d.control("Text1").set_text(c.seuil);
      d.control("Text2").set_text(c.grace);
      d.click("bt_prog", 5);
      EXPECT_FALSE(d.visible("Frame1"));
      d.key(ui::vbKeyReturn);
    });
    EXPECT_EQ(CAIS_INI::lit_parametre(presence::p_options), txt::pad_right("#I#100010", 20)) << c.seuil;
    EXPECT_EQ(CAIS_INI::lit_parametre(presence::p_jours), txt::pad_right(c.jours, 20)) << c.seuil;
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(presence::p_options, "#I#000000"));
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(presence::p_jours, "#I#030000"));
  }

  // The boxes take three digits at most.
  montre([](ui::Driver& d) {
    d.click("bt_prog", 4);
    d.control("Text1").set_text("");
    // The letter and the dash are dropped, then "1", "2" and "3" fill the box and the "4" is one
    // digit too many.
    d.focus("Text1").type("1a2-34");
    EXPECT_EQ(d.text("Text1"), "123");
    // Enter with the frame open closes the board unsaved.
    d.click("oui", 2);
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(g.texte_travail, "PHOK");
  EXPECT_EQ(CAIS_INI::lit_parametre(presence::p_options), txt::pad_right("#I#000000", 20));

  // With the rights removed, the settings button gives the message and the frame stays closed.
  g.droits_utilisateur = std::string(60, '0');
  montre([](ui::Driver& d) {
    d.click("bt_prog", 4);
    EXPECT_FALSE(d.visible("Frame1"));
    d.key(ui::vbKeyEscape);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas l'autorisation d'accéder aux outils !"});
}

TEST_F(Verifoto, TwoProcessesAppendingArrivalsLoseNothing) {
  constexpr int kArrivees = 40;
  // Closed before the two processes start, so that neither works through a file this one had
  // already opened.
  verifpassa::ferme_passages();
  testsupport::en_parallele(2, [](int poste) {
    // The users are 10 and 11, which lets the entries be counted per process afterwards.
    g.utilisateur_fichier = 10 + poste;
    verifoto& b = ui::the<verifoto>();
    // The board isn't shown here, so the customer's rank it would display is filled in by hand.
    b.Label6.set_caption(std::to_string(kPosition));
    for (int k = 0; k < kArrivees; ++k) b.cree_arrivee(" ", "0", "Arrivée");
    verifpassa::ferme_passages();
    return 0;
  });
  // The header's count must reach 80. It would fall short if both processes read the same value
  // and each wrote back its own increment.
  ASSERT_EQ(nombre(), 2 * kArrivees);
  int par_poste[2] = {0, 0};
  for (long k = 1; k <= 2 * kArrivees; ++k) {
    const enr_presence e = entree(k);
    // A record overwritten by the other process or left blank would carry a wrong user or
    // unbalance the totals of 40 each.
    ASSERT_TRUE(e.utilisateur == 10 || e.utilisateur == 11) << k;
    ++par_poste[e.utilisateur - 10];
  }
  EXPECT_EQ(par_poste[0], kArrivees);
  EXPECT_EQ(par_poste[1], kArrivees);
}

TEST(Presence, TypedTimesOfDay) {
  // The result is in minutes since midnight: 9 x 60 + 30 = 570, and 23:59 gives 1439, the highest
  // value. The hour may have one digit before a separator, but the minutes need two. Blanks around
  // the time are ignored, while a trailing letter makes it -1.
  const std::pair<const char*, int> cas[] = {{"09:30", 570}, {"9:30", 570}, {"0930", 570}, {"9h30", 570},
                                             {" 23:59 ", 1439}, {"24:00", -1}, {"12:60", -1}, {"12:5", -1},
                                             {"", -1},          {"ab:cd", -1}, {"12:30x", -1}};
  for (const auto& [texte, minutes] : cas) EXPECT_EQ(presence::minutes_saisies(texte), minutes) << texte;
}

}  // namespace
