// The rental page of a rental article: status, current or late rental, next reservation, counts
// and turnover from the article's rental file.
#include <algorithm>
#include <filesystem>

#include "common/base/dates.h"
#include "common/datafiles/mm_ficajo.h"
#include "tests/article_file/commandes_fixture.h"

namespace {

namespace fs = std::filesystem;

// One rental: days relative to today, state, amount as stored, status.
struct Loc {
  int debut, fin;
  // 'L' and 'R' count as valid rentals and a space as a reservation not yet confirmed. Only the
  // amounts of 'R' rentals enter the turnover.
  char etat;
  const char* montant = "";
  // "A" cancels the rental, which then counts nowhere, whatever its dates, state and amount.
  const char* statut = " ";
  const char* nom = "Client";
};

class PageLocation : public CommandesFiche {
 protected:
  // Today of the fixture's clock.
  const long aujourdhui = dates::day_number(dates::Date{2024, 3, 5});

  // Writes the rental file of `reference` with these rentals.
  void ecrit_locations(const std::string& reference, const std::vector<Loc>& locations) {
    recfile::File fichier;
    ASSERT_TRUE(fichier.open(fichier_donnees("P_" + reference + ".wdd"), enr_memo_court::size));
    enr_memo_court tete;
    // Record 1 is a header: the "#INIT#" mark and the number of rentals. The rentals follow from
    // record 2, so rental i of the vector, counted from 0, goes to record i + 2.
    tete.texte = "#INIT#";
    tete.numero = static_cast<int32_t>(locations.size());
    tete.zone_241 = std::string(12, ' ');
    tete.zone_253 = " ";
    tete.zone_254 = "\r\n";
    ASSERT_TRUE(tete.write(fichier, 1));
    for (size_t i = 0; i < locations.size(); ++i) {
      const Loc& l = locations[i];
      enr_memo_court r = tete;
      std::string texte = txt::pad_right(l.nom, 60) + txt::pad_right("0601020304", 15);
      // Fixed columns, counted from 0: name at 0, telephone at 60, amount right-aligned over 139
      // to 145, a space, then the state at 147. A longer amount would push the state out of its
      // column.
      texte = txt::pad_right(texte, 139) + txt::pad_left(l.montant, 7) + " " + std::string(1, l.etat);
      r.texte = texte;
      r.numero = 0;
      // Start and end are day numbers on five digits each, and the last two characters fill the
      // zone's twelve.
      r.zone_241 = txt::zeros(aujourdhui + l.debut, 5) + txt::zeros(aujourdhui + l.fin, 5) + "01";
      r.zone_253 = l.statut;
      ASSERT_TRUE(r.write(fichier, static_cast<long>(i) + 2));
    }
  }
  std::string jour(int decalage) const { return dates::format(dates::from_day_number(aujourdhui + decalage)); }
};

TEST_F(PageLocation, StatusCountsAndTurnoverFollowTheRentalFile) {
  struct Cas {
    const char* nom;
    std::vector<Loc> locations;
    const char* statut;
    ui::Colour couleur;
    std::string sortie, rentree, client;
    const char* valides, *non_concretisees, *futures, *chiffre;
    std::string prochaine;
  };
  // An 'L' rental past its end is late and wins over a current one, so "retard" shows Durand and
  // not Martin. A rental starting today is current, not future, and a returned one still occupies
  // the article until its end date. In "passees" the padded amounts add up to 12.50 + 7 = 19.50.
  // In "prochaine" the earliest start is kept, not the first in the file: 3 days ahead, although
  // the first line says 10.
  const std::vector<Cas> cas = {
      {"vide", {}, " Disponible", Form5::vert_disponible, "", "", "", "0", "0", "0", "0.00 ", ""},
      {"retard", {{-5, -1, 'L', "", " ", "Durand"}, {-1, 2, 'R', "", " ", "Martin"}}, " En Retard", Form5::rouge_retard,
       jour(-5), jour(-1), "Durand", "2", "0", "0", "0.00 ", ""},
      {"reservation", {{0, 3, ' ', "", " ", "Petit"}}, " Location", Form5::orange_loue, jour(0), jour(3), "Petit", "0",
       "1", "0", "0.00 ", ""},
      {"rendue", {{-2, 1, 'R', "9", " ", "Blanc"}}, " Location", Form5::orange_loue, jour(-2), jour(1), "Blanc", "1",
       "0", "0", "9.00 ", ""},
      {"annulee", {{-2, 1, 'L', "30", "A"}}, " Disponible", Form5::vert_disponible, "", "", "", "0", "0", "0", "0.00 ",
       ""},
      {"future", {{4, 6, 'L', "40"}}, " Disponible", Form5::vert_disponible, "", "", "", "1", "0", "1", "0.00 ", jour(4)},
      {"passees", {{-9, -8, 'R', "  12.50"}, {-7, -6, 'R', "      7"}}, " Disponible", Form5::vert_disponible, "", "",
       "", "2", "0", "0", "19.50 ", ""},
      {"prochaine", {{10, 12, ' '}, {3, 4, ' '}, {3, 5, 'L'}}, " Disponible", Form5::vert_disponible, "", "", "", "1",
       "2", "3", "0.00 ", jour(3)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string reference = std::string("LOC") + c.nom;
    // Upper case and a trailing space must not stop the unit from being recognised as a rental.
    const int n = ajoute({.reference = reference, .unite = "LOCATION "});
    // The rental file has to exist before the card is shown, since the display is what reads it.
    ecrit_locations(reference, c.locations);
    carte(n);
    EXPECT_TRUE(f.en_location());
    EXPECT_EQ(f.Label37.caption(), c.statut);
    EXPECT_EQ(f.Label37.back_colour(), c.couleur);
    EXPECT_EQ(f.Label2[56].caption(), c.sortie);
    EXPECT_EQ(f.Label2[59].caption(), c.rentree);
    EXPECT_EQ(f.Label2[61].caption(), c.client);
    // The telephone comes from the same rental as the client's name, so both are blank when no
    // rental is current.
    EXPECT_EQ(f.Label2[63].caption(), c.client.empty() ? "" : "0601020304");
    EXPECT_EQ(f.Label2[55].caption(), c.valides);
    EXPECT_EQ(f.Label2[64].caption(), c.non_concretisees);
    EXPECT_EQ(f.Label2[67].caption(), c.futures);
    EXPECT_EQ(f.Label2[57].caption(), c.chiffre);
    EXPECT_EQ(f.Label2[68].caption(), c.prochaine);
    EXPECT_EQ(f.Combo4.list_index(), 1);
    EXPECT_TRUE(f.bt_prog[3].visible());
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(PageLocation, OtherCardsAndUnsafeReferencesOpenNoFile) {
  // The names are sorted because a directory is listed in no fixed order; two listings can then be
  // compared directly.
  const auto fichiers = [this] {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(donnees.path())) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  };
  struct Cas {
    const char* reference;
    const char* unite;
    bool location;
  };
  // The last two are real rental articles, but their reference holds a slash and would become part
  // of a path, as in "P_../x.wdd". They must show the page of an article without rentals and
  // create nothing.
  for (const Cas& c : {Cas{"KILO", "Kilo", false}, Cas{"../x", "Location", true}, Cas{"a/b", "Location", true}}) {
    SCOPED_TRACE(c.reference);
    const int n = ajoute({.reference = c.reference, .unite = c.unite});
    ouvre();
    messages.clear();
    // The listing is taken after the opening, so files created by the opening do not count and
    // only the display is judged.
    const std::vector<std::string> avant = fichiers();
    montre(n);
    EXPECT_EQ(fichiers(), avant);
    EXPECT_TRUE(messages.empty());
    // The button follows the unit alone: it shows even when the rental file was not opened.
    EXPECT_EQ(f.bt_prog[3].visible(), c.location);
    if (c.location) {
      EXPECT_EQ(f.Label37.caption(), " Disponible");
      EXPECT_EQ(f.Label2[55].caption(), "0");
    }
  }
}

}  // namespace
