// The editions of the article list: the record layout kept byte for byte around the name and the
// zones, and the screen's gestures (call, move, create, reinitialise, delete, hand back).
#include "till/statistics/parame.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/statistics/editions_liste.h"

namespace {

namespace el = editions_liste;

// A record whose every byte outside the name and the zones is marked, to see it kept.
enr_memo_long marque_editions() {
  enr_memo_long r;
  r.cle = "CLE-GARDEE";
  r.zone_15 = "NEUFCARS9";
  r.nombre_2 = 77;
  r.zone_fin = "FIN-GARDEE-16car";
  std::string t;
  // Letters cycle from a to z, so neighbouring characters differ and a write that lands one
  // position off shows up: character 1 is 'a', character 26 'z', character 27 'a' again. The 2000
  // characters are the full text length that the tests below expect to stay unchanged.
  for (int i = 0; i < 2000; ++i) t += static_cast<char>('a' + i % 26);
  r.texte = t;
  return r;
}

TEST(EditionsListe, SavingFiftyZonesTouchesOnlyNameZonesAndCount) {
  const enr_memo_long avant = marque_editions();
  enr_memo_long r = avant;
  std::vector<int> zones;
  // Zones go in descending, 50 down to 1, so a zone number never equals its rank by accident in
  // the end slots: rank 1 holds 50 and rank 50 holds 1, stored as "01" at character 100 + 49 * 10
  // = 590.
  for (int z = 1; z <= 50; ++z) zones.push_back(51 - z);
  // The name has 35 characters for a field of 30. The five X must be cut off, since character 34,
  // right after the marker "#I#" and the 30 of the name, belongs to the bytes that are kept.
  el::ecrit(r, std::string(30, 'N') + "XXXXX", zones);
  EXPECT_EQ(txt::mid(r.texte, 1, 33), "#I#" + std::string(30, 'N'));
  EXPECT_EQ(txt::mid(r.texte, 100, 2), "50");
  EXPECT_EQ(txt::mid(r.texte, 590, 2), "01");
  EXPECT_EQ(r.nombre, 50);
  for (int c = 34; c <= 2000; ++c) {
    // Zone slots start at character 100 and repeat every 10, with two digits used in each.
    // Character 101 is still a zone, 102 to 109 are filler to be kept, and 591 is the last digit
    // of slot 50.
    const bool zone = c >= 100 && c <= 591 && (c - 100) % 10 < 2;
    if (!zone) {
      // ASSERT rather than EXPECT: the first altered character ends the test and names its
      // position, where a shifted text would otherwise report hundreds of failures.
      ASSERT_EQ(txt::mid(r.texte, c, 1), txt::mid(avant.texte, c, 1)) << c;
    }
  }
  EXPECT_EQ(r.cle, avant.cle);
  EXPECT_EQ(r.zone_15, avant.zone_15);
  EXPECT_EQ(r.nombre_2, avant.nombre_2);
  EXPECT_EQ(r.zone_fin, avant.zone_fin);
  EXPECT_EQ(el::zones(r), zones);
  EXPECT_EQ(el::nom_stocke(r), std::string(30, 'N'));
}

TEST(EditionsListe, CreateReinitialiseDelete) {
  struct Cas {
    const char* quoi;
    std::function<void(enr_memo_long&)> fait;
    std::string debut;  // characters 1 to 33
    std::string zones;  // characters 100 to 211
    int nombre;
  };
  const std::string marque = marque_editions().texte;
  // Creating and reinitialising blank the filler between the zones too, which ecrit leaves as it
  // was: 12 characters for zones 1 and 2, then 100 blanks, make up the 112 compared.
  // Reinitialising expects the marked letters at the start because it leaves the name field alone.
  const std::vector<Cas> cas = {
      {"création", [](enr_memo_long& r) { el::cree(r, "  Ventes  "); }, "#I#" + txt::pad_right("Ventes", 30),
       "01        02" + std::string(100, ' '), 2},
      {"réinitialisation", [](enr_memo_long& r) { el::reinitialise(r); }, txt::left(marque, 33),
       "01        02" + std::string(100, ' '), 2},
      {"effacement", [](enr_memo_long& r) { el::efface(r); }, "#I#" + std::string(30, ' '), std::string(112, ' '), 0},
  };
  for (const Cas& c : cas) {
    enr_memo_long r = marque_editions();
    // A count of 5 matches none of the expected results, 2 or 0, so a gesture that forgets to
    // update it is caught.
    r.nombre = 5;
    c.fait(r);
    EXPECT_EQ(txt::left(r.texte, 33), c.debut) << c.quoi;
    EXPECT_EQ(txt::mid(r.texte, 100, 112), c.zones) << c.quoi;
    EXPECT_EQ(r.nombre, c.nombre) << c.quoi;
    EXPECT_EQ(txt::len(r.texte), 2000) << c.quoi;
    EXPECT_EQ(r.cle, "CLE-GARDEE") << c.quoi;
    // The label doubles as the condition here: the slot must be free after "effacement" and taken
    // after the other two. Renaming that case in the table without changing this line breaks the
    // check.
    EXPECT_EQ(el::libre(r), std::string(c.quoi) == "effacement") << c.quoi;
  }
}

class Parame : public ::testing::Test {
 protected:
  // Declared before the other members, so destroyed after them; TearDown has closed the edition
  // and parameter files by the time the folder goes.
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // The next answers of the message box: a text typed then Enter, or nullopt for Escape.
  std::deque<std::optional<std::string>> reponses;

  void SetUp() override {
    // The globals are shared by the tests of the process, so they start afresh here, before the
    // two folders are set and before a file is opened in them.
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    // Zone 7 has an empty label and gets no descriptor. That is why 7 is absent from the lists of
    // available zones expected below, which hold 1 to 6, 8 and 45 less those already in the
    // edition.
    const char* libelles[] = {"Reference", "Libellé", "Code alpha", "Fam", "Categorie", "Px Achat", "", "Fournisseur"};
    for (int z = 1; z <= 8; ++z)
      if (*libelles[z - 1]) g.descripteurs_colonnes[static_cast<size_t>(z)] = txt::pad_right(libelles[z - 1], 20) + ":0" + txt::zeros(z, 2);
    g.descripteurs_colonnes[45] = txt::pad_right("Zone 45", 20) + ":045";
    // One registration serves repeated boxes. With the queue of answers empty, the box gets an
    // empty text and Enter, which counts as a yes to a question; the text is typed just when the
    // box shows its input field.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      std::optional<std::string> r = std::string();
      if (!reponses.empty()) {
        r = reponses.front();
        reponses.pop_front();
      }
      if (!r) {
        d.key(ui::vbKeyEscape);
        return;
      }
      if (d.visible("Text2")) d.control("Text2").set_text(*r);
      d.key(ui::vbKeyReturn);
    }, -1);
    ASSERT_TRUE(bbignote::ouvre_editions());
    // Four situations for the list: two named editions (1 and 4), a free slot (2) and a slot with
    // zones but a blank name (3). The screen lists 1 and 4, and a creation goes into 2.
    edition(1, "Edition de stock", {1, 2, 5});
    edition(2, "", {});
    edition(3, "   ", {4});
    edition(4, "Edition de Tarifs", {3, 45});
  }
  void TearDown() override {
    bbignote::ferme_editions();
    CAIS_INI::ferme_parametres();
  }

  // Edition s lives in record 9 + s, so edition 1 is record 10 and edition 50 is record 59. The
  // empty string frees the slot, while a name made of blanks goes through ecrit like a real one.
  static void edition(int s, const std::string& nom, const std::vector<int>& zones) {
    enr_memo_long r = marque_editions();
    if (nom.empty()) el::efface(r);
    else el::ecrit(r, nom, zones);
    ASSERT_TRUE(bbignote::ecrit_edition(9 + s, r));
  }
  static enr_memo_long lu(int s) { return bbignote::lit_edition(9 + s); }

  // Shows the screen and runs `geste` on it; closes it by the window frame when still open.
  void ecran(const std::function<void(parame&, ui::Driver&)>& geste) {
    // show_modal returns when the screen has closed, so the gesture has to run from inside, as a
    // responder. Capturing geste by reference works because the call ends before this function
    // does.
    host->respond("parame", [&](ui::Driver& d) {
      geste(ui::the<parame>(), d);
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<parame>().show_modal();
    // A responder still pending would mean the screen never came up and the checks inside the
    // gesture never ran; without this line such a test would pass.
    EXPECT_EQ(host->pending_responders("parame"), 0);
  }
  static std::vector<std::string> items(const ui::ListBox& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.list_count(); ++i) v.push_back(txt::trim(l.list(i)));
    return v;
  }
  // The item data carry the zone or edition number, which lets the tests compare contents and
  // order without depending on the labels.
  static std::vector<int> donnees(const ui::ListBox& l) {
    std::vector<int> v;
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.item_data(i));
    return v;
  }
  // The selection has to be set before the event: the screen acts on the selected row, and a
  // double click with nothing selected does nothing.
  static void double_clic(ui::Driver& d, ui::ListBox& l, int i) {
    l.set_list_index(i);
    d.dbl_click(l.name());
  }
};

using Zones = std::vector<int>;
using Textes = std::vector<std::string>;

TEST_F(Parame, LoadingShowsTheFirstEditionAndTheOtherZones) {
  ecran([](parame& p, ui::Driver&) {
    EXPECT_EQ(p.List1.list(0), txt::pad_right("Edition de stock", 30));
    EXPECT_EQ(donnees(p.List1), (Zones{1, 4}));
    EXPECT_EQ(p.Text1.text(), "Edition de stock");
    EXPECT_EQ(p.Label5.caption(), "1");
    EXPECT_EQ(items(p.List3), (Textes{"Reference", "Libellé", "Categorie"}));
    EXPECT_EQ(p.List3.list_index(), 0);
    EXPECT_EQ(donnees(p.List2), (Zones{3, 4, 6, 8, 45}));
  });
}

TEST_F(Parame, CallingAnotherEditionSavesTheCurrentOneFirst) {
  ecran([](parame& p, ui::Driver& d) {
    p.Text1.set_text(std::string(30, 'A') + "BCDEF");
    // The available zones are 3, 4, 6, 8 and 45, so row 4 is zone 45; it joins edition 1 after 1,
    // 2 and 5. Row 1 of the edition list is edition 4, as 2 and 3 are not listed.
    double_clic(d, p.List2, 4);  // zone 45
    double_clic(d, p.List1, 1);
    EXPECT_EQ(p.Text1.text(), "Edition de Tarifs");
    EXPECT_EQ(donnees(p.List3), (Zones{3, 45}));
    EXPECT_EQ(donnees(p.List2), (Zones{1, 2, 4, 5, 6, 8}));
  });
  const enr_memo_long a = lu(1);
  EXPECT_EQ(el::nom_stocke(a), std::string(30, 'A'));
  EXPECT_EQ(el::zones(a), (Zones{1, 2, 5, 45}));
  EXPECT_EQ(txt::trim(a.cle), "CLE-GARDEE");
  // Characters 34 to 99, the 66 between the name and the first zone, must survive a save made from
  // the screen as well as a direct call to ecrit.
  EXPECT_EQ(txt::mid(a.texte, 34, 66), txt::mid(marque_editions().texte, 34, 66));
}

TEST_F(Parame, ZonesMoveBetweenTheListsAndInsideTheEdition) {
  ecran([](parame& p, ui::Driver& d) {
    double_clic(d, p.List2, 0);  // zone 3 to the end, selected
    EXPECT_EQ(donnees(p.List3), (Zones{1, 2, 5, 3}));
    EXPECT_EQ(p.List3.list_index(), 3);
    EXPECT_EQ(items(p.List3).back(), "Code alpha");
    double_clic(d, p.List3, 0);  // zone 1 back to the end of the available zones
    EXPECT_EQ(donnees(p.List2), (Zones{4, 6, 8, 45, 1}));
    EXPECT_EQ(donnees(p.List3), (Zones{2, 5, 3}));

    struct Cas {
      int choisi;
      bool monte;
      Zones apres;
      int selection;
    };
    // The cases chain: each starts from the order the previous one left. Up from the top and down
    // from the bottom change nothing; then row 2 up turns 2, 5, 3 into 2, 3, 5, and row 0 down
    // gives 3, 2, 5. The selection follows the moved zone.
    for (const Cas& c : {Cas{0, true, {2, 5, 3}, 0}, Cas{2, false, {2, 5, 3}, 2}, Cas{2, true, {2, 3, 5}, 1},
                         Cas{0, false, {3, 2, 5}, 1}}) {
      p.List3.set_list_index(c.choisi);
      d.click(c.monte ? "Command2" : "command1");
      EXPECT_EQ(donnees(p.List3), c.apres) << c.choisi << c.monte;
      EXPECT_EQ(p.List3.list_index(), c.selection) << c.choisi << c.monte;
    }
    EXPECT_EQ(items(p.List3), (Textes{"Code alpha", "Libellé", "Categorie"}));

    // Nothing chosen: no gesture acts.
    p.List3.set_list_index(-1);
    p.List2.set_list_index(-1);
    p.List1.set_list_index(-1);
    for (const char* c : {"Command2", "command1"}) d.click(c);
    for (const char* l : {"List1", "List2", "List3"}) d.dbl_click(l);
    EXPECT_EQ(donnees(p.List3), (Zones{3, 2, 5}));
    EXPECT_EQ(donnees(p.List2), (Zones{4, 6, 8, 45, 1}));
    EXPECT_EQ(p.Label5.caption(), "1");
  });
  EXPECT_EQ(el::zones(lu(1)), (Zones{1, 2, 5}));  // closed by the frame: nothing saved
}

TEST_F(Parame, CreatingTakesTheFirstFreeSlotWithoutSavingTheCurrentEdition) {
  reponses = {std::string("  Nouvelle  ")};
  ecran([](parame& p, ui::Driver& d) {
    // This typed name has to be lost: the last check of the test reads edition 1 back under its
    // old name, which tells a creation apart from calling another edition, where the current one
    // is saved first.
    p.Text1.set_text("Renommée");
    d.click("bt_prog", 3);
    EXPECT_EQ(p.Label5.caption(), "2");
    EXPECT_EQ(p.Text1.text(), "Nouvelle");
    EXPECT_EQ(donnees(p.List1), (Zones{1, 2, 4}));
    EXPECT_EQ(items(p.List3), (Textes{"Reference", "Libellé"}));
    EXPECT_EQ(donnees(p.List2), (Zones{3, 4, 5, 6, 8, 45}));
  });
  EXPECT_EQ(messages, (Textes{"Entrez un nom pour l'édition ?|Edition du " + dates::today()}));
  const enr_memo_long n = lu(2);
  EXPECT_EQ(txt::left(n.texte, 33), "#I#" + txt::pad_right("Nouvelle", 30));
  EXPECT_EQ(txt::mid(n.texte, 100, 12), "01        02");
  EXPECT_EQ(n.nombre, 2);
  EXPECT_EQ(el::nom_stocke(lu(1)), txt::pad_right("Edition de stock", 30));
}

TEST_F(Parame, CreatingNothing) {
  struct Cas {
    const char* quoi;
    std::optional<std::string> reponse;
    bool plein;
    Textes attendus;
  };
  const std::string question = "Entrez un nom pour l'édition ?|Edition du " + dates::today();
  for (const Cas& c : {Cas{"annulé", std::nullopt, false, {question}}, Cas{"vide", std::string("   "), false, {question}},
                       Cas{"plein", std::string("X"), true,
                           {"Vous n'avez plus d'éditions disponibles, effacer une édition que vous n'utilisez pas !"}}}) {
    // Filling the free slots among the 50 cannot be undone within the test, so the full case has
    // to stay last; the two before it need a free slot in order to be asked for a name.
    if (c.plein)
      for (int s = 1; s <= 50; ++s)
        if (el::libre(lu(s))) edition(s, "E" + std::to_string(s), {1});
    // Read after the filling above, so that the comparison covers just what the screen does to
    // slot 2.
    const enr_memo_long avant = lu(2);
    messages.clear();
    reponses = {c.reponse};
    ecran([](parame& p, ui::Driver& d) {
      const int n = p.List1.list_count();
      d.click("bt_prog", 3);
      EXPECT_EQ(p.List1.list_count(), n);
      EXPECT_EQ(p.Label5.caption(), "1");
    });
    EXPECT_EQ(messages, c.attendus) << c.quoi;
    EXPECT_EQ(lu(2).texte, avant.texte) << c.quoi;
  }
}

TEST_F(Parame, ReinitialisingKeepsTheStoredName) {
  reponses = {std::nullopt, std::string()};
  ecran([](parame& p, ui::Driver& d) {
    // Neither answer may store this text: after the yes, the box shows the stored name again and
    // the record still holds it.
    p.Text1.set_text("Nom tapé");
    d.click("bt_prog", 2);  // no
    EXPECT_EQ(p.List3.list_count(), 3);
    d.click("bt_prog", 2);  // yes
    EXPECT_EQ(p.Text1.text(), "Edition de stock");
    EXPECT_EQ(items(p.List3), (Textes{"Reference", "Libellé"}));
  });
  EXPECT_EQ(messages, Textes(2, "ON|Voulez vous réinitialiser l'édition en cours pour reparametrer les zones ?"));
  const enr_memo_long r = lu(1);
  EXPECT_EQ(el::nom_stocke(r), txt::pad_right("Edition de stock", 30));
  EXPECT_EQ(txt::mid(r.texte, 100, 112), "01        02" + std::string(100, ' '));
  EXPECT_EQ(r.nombre, 2);
}

TEST_F(Parame, DeletingReloadsUntilNoEditionIsLeftThenValiderHandsBackNothing) {
  // No, yes, yes: edition 1 survives the first click, goes at the second, and edition 4, loaded in
  // its place, goes at the third. The fourth click finds no current edition, hence three questions
  // for four clicks.
  reponses = {std::nullopt, std::string(), std::string()};
  // Values left by an earlier choice, so that the empty name and the 0 columns checked at the end
  // are known to come from Valider.
  g.nom_edition = "Grille";
  g.nb_colonnes = 3;
  ecran([](parame& p, ui::Driver& d) {
    d.click("bt_prog", 1);  // no
    EXPECT_EQ(p.List1.list_count(), 2);
    d.click("bt_prog", 1);
    EXPECT_EQ(p.Label5.caption(), "4");
    EXPECT_EQ(items(p.List1), (Textes{"Edition de Tarifs"}));
    d.click("bt_prog", 1);
    EXPECT_EQ(p.List1.list_count(), 0);
    EXPECT_EQ(p.Label5.caption(), "");
    EXPECT_EQ(p.Text1.text(), "");
    EXPECT_EQ(p.List3.list_count(), 0);
    EXPECT_EQ(donnees(p.List2), (Zones{1, 2, 3, 4, 5, 6, 8, 45}));
    // Without a current edition both actions ask nothing.
    d.click("bt_prog", 1);
    d.click("bt_prog", 2);
    d.click("bt_prog", 0);
    EXPECT_FALSE(p.loaded());
  });
  EXPECT_EQ(messages, Textes(3, "ON|Voulez vous supprimer l'édition en cours ?"));
  for (int s : {1, 4}) {
    EXPECT_TRUE(el::libre(lu(s)));
    EXPECT_EQ(lu(s).nombre, 0);
    EXPECT_EQ(txt::left(lu(s).texte, 3), "#I#");
  }
  EXPECT_EQ(g.nom_edition, "");
  EXPECT_EQ(g.nb_colonnes, 0);
}

TEST_F(Parame, ValiderSavesAndHandsTheEditionBack) {
  ecran([](parame& p, ui::Driver& d) {
    double_clic(d, p.List1, 1);
    // Edition 4 holds 3 and 45, so the first available zone is 1 and it goes to the end: 3, 45, 1,
    // an order that sorting would change.
    double_clic(d, p.List2, 0);  // zone 1
    p.Text1.set_text("Tarifs du jour");
    d.click("bt_prog", 0);
    EXPECT_FALSE(p.loaded());
  });
  EXPECT_EQ(g.nom_edition, "Tarifs du jour");
  EXPECT_EQ(g.nb_colonnes, 3);
  // The columns handed back count from 1, and the name comes back without its padding although the
  // record stores it on 30 characters.
  EXPECT_EQ((Zones{g.colonnes_edition[1], g.colonnes_edition[2], g.colonnes_edition[3]}), (Zones{3, 45, 1}));
  EXPECT_EQ(el::nom_stocke(lu(4)), txt::pad_right("Tarifs du jour", 30));
  EXPECT_EQ(el::zones(lu(4)), (Zones{3, 45, 1}));
}

TEST_F(Parame, ClosedByTheFrameTheGridKeepsItsOwnEdition) {
  g.nom_edition = "Grille";
  g.nb_colonnes = 2;
  // Columns 7 and 8 appear in none of the test editions, so a column copied from one of the two
  // called below would be seen.
  g.colonnes_edition[1] = 7;
  g.colonnes_edition[2] = 8;
  ecran([](parame& p, ui::Driver& d) {
    double_clic(d, p.List1, 1);
    double_clic(d, p.List1, 0);
  });
  EXPECT_EQ(g.nom_edition, "Grille");
  EXPECT_EQ(g.nb_colonnes, 2);
  EXPECT_EQ((Zones{g.colonnes_edition[1], g.colonnes_edition[2]}), (Zones{7, 8}));
}

// The file refuses the write (its size limit lowered under the slot's offset): Valider says so,
// hands nothing back and keeps the screen open with its changes.
TEST_F(Parame, AFailedSaveIsSaidAndKeepsTheScreen) {
  g.nom_edition = "Grille";
  ecran([this](parame& p, ui::Driver& d) {
    p.Text1.set_text("Perdue ?");
    rlimit avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write return an error, which is the path under test.
    const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
    rlimit bas = avant;
    // Lowering the soft limit alone leaves the hard one in place, so the process may raise the
    // limit again afterwards without special rights.
    bas.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &bas);
    d.click("bt_prog", 0);
    // The limit covers the whole process, so it is put back before the checks, and the signal
    // handler after it, when no write can hit the low limit any more.
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signal_avant);
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(p.Text1.text(), "Perdue ?");
    EXPECT_EQ(messages, (Textes{"L'édition n'a pas pu être enregistrée !"}));
  });
  EXPECT_EQ(g.nom_edition, "Grille");
  EXPECT_EQ(el::nom_stocke(lu(1)), txt::pad_right("Edition de stock", 30));
}

}  // namespace
