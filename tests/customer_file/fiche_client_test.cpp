// The customer card's rules without the window: the values text of the personal zones, the
// definition lines, the customer's photos and what a save puts into the stored record.
#include "common/customers/fiche_client.h"

#include <gtest/gtest.h>

#include <map>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"

namespace {

// A value runs from its "{NN}" mark to the next "{", whichever mark that brace opens. In the first
// case DUPONT is closed by the brace of "{03}" and 42 by the first brace of the "{{" end mark.
TEST(ValeursZones, ReadAsTheCardReadsThem) {
  using M = std::map<int, std::string>;
  struct Cas {
    std::string texte;
    M attendu;
  } cas[] = {
      {"{01}DUPONT{03}42{{", {{1, "DUPONT"}, {3, "42"}}},
      {"{{", {}},
      {std::string(2000, ' '), {}},
      {std::string(1, '\0') + "{01}x{{", {}},      // a record never written
      {"{01}A{02}B", {{1, "A"}}},                  // a last value without its "{" is dropped
      {"  {02}x{{   ", {{2, "x"}}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Module6::lit_valeurs(c.texte), c.attendu) << c.texte;
}

TEST(ValeursZones, WrittenWholeEntriesWithinTheRecord) {
  EXPECT_EQ(Module6::texte_valeurs({}), "{{");
  // Entries follow the map's key order, values are trimmed, and zone 2 is left out because its
  // value is blank.
  EXPECT_EQ(Module6::texte_valeurs({{3, " 42 "}, {1, "DUPONT"}, {2, "  "}}), "{01}DUPONT{03}42{{");
  // An entry that would leave no room for the end mark is left out whole, with those after it.
  const std::string long_ = std::string(1990, 'a');
  // The first entry takes 4 + 1990 = 1994 characters. The 8 of "{02}trop" and the 2 of the end
  // mark would make 2004, past the 2000 the record holds.
  const std::string t = Module6::texte_valeurs({{1, long_}, {2, "trop"}});
  EXPECT_EQ(t, "{01}" + long_ + "{{");
  EXPECT_EQ(Module6::lit_valeurs(t), (std::map<int, std::string>{{1, long_}}));
  const std::string juste = std::string(1994, 'b');  // 4 + 1994 + 2 = 2000
  EXPECT_EQ(txt::len(Module6::texte_valeurs({{1, juste}})), 2000);
}

TEST(DefinitionZone, NewZoneLineAndStoredPlace) {
  const std::string l = fiche_client::ligne_nouvelle_zone(3);
  EXPECT_EQ(txt::len(l), 71);
  // Columns 1-2 hold the number 03, 3-7 the left 00100, 8-12 the top 03640, 13 the type, 14-16 the
  // length 020 and 17-19 the title width 010. The name fills columns 41-71.
  EXPECT_EQ(txt::mid(l, 1, 19), "03001000364" "0T020010");
  EXPECT_EQ(txt::trim(txt::mid(l, 41, 31)), "Zone 03");
  fiche_client::DefinitionZone d = fiche_client::lit_definition(l);
  EXPECT_EQ(d.gauche, 100);
  EXPECT_EQ(d.haut, 3640);
  EXPECT_EQ(d.longueur, 20);
  d.haut = 920;
  d.type = "";
  d.largeur_titre = 12;
  d.nom = "  Pointure ";
  const std::string e = fiche_client::ecrit_definition(l, d);
  // The top is padded to 00920 and the empty type is written as T. The name is trimmed, then
  // stored after one blank.
  EXPECT_EQ(txt::left(e, 19), "0300100009" "20T020012");
  EXPECT_EQ(txt::mid(e, 41, 31), txt::pad_right(" Pointure", 31));
  // A stored title width of 000 is read as 10.
  EXPECT_EQ(fiche_client::lit_definition("  0022403384T044000").largeur_titre, 10);
}

TEST(PhotosClient, TheCustomersOwnPhotosOnly) {
  const std::vector<std::string> dossier = {"CH_0012_b.jpg", "ch_0012_a.JPG", "CH_0012.jpg",  "CH_00123_001.jpg",
                                            "CH_0012_x_y.jpg", "CH_0012_c.png", "CH_12340.jpg", "CH_0012_.jpg"};
  // The order ignores letter case; a bytewise sort would put "ch_0012_a.JPG" last. An empty suffix
  // is accepted, a second underscore or another extension is not.
  EXPECT_EQ(fiche_client::photos_client(dossier, "0012"),
            (std::vector<std::string>{"CH_0012.jpg", "CH_0012_.jpg", "ch_0012_a.JPG", "CH_0012_b.jpg"}));
  EXPECT_TRUE(fiche_client::photos_client({"CH_1234.jpg", "CH_12340.jpg"}, "1234").size() == 1);
  // Wildcards are letters like any other; a code that names no file lists nothing.
  EXPECT_TRUE(fiche_client::photos_client({"CH_0012.jpg", "CH_*.jpg"}, "*").size() == 1);
  EXPECT_TRUE(fiche_client::photos_client({"CH_0012.jpg"}, "00?2").empty());
  EXPECT_TRUE(fiche_client::photos_client({"CH_..jpg", "CH_a/b.jpg"}, "../x").empty());
  // Without a check for a blank code, "CH_.jpg" would count as this customer's photo.
  EXPECT_TRUE(fiche_client::photos_client({"CH_.jpg"}, "  ").empty());
}

TEST(ChampsCarte, ASaveWritesTheCardFieldsOnly) {
  enr_fiche stocke;
  stocke.code = "ABC";
  // The runs of 7 and 9 fill the two zones to 126 and 280 characters, so that a byte overwritten
  // outside the card's own columns shows up below.
  stocke.zone_compte = "  40.00   " + std::string(116, '7');
  stocke.zone_longue = "#03#" + std::string(276, '9');
  stocke.rang_zones_perso = 8;
  stocke.entier_250 = 5;
  fiche_client::ChampsCarte c;
  c.nom = "  Dupont ";
  c.remise = "10 ";
  c.titre = "Monsieur le directeur";
  c.date_naissance = "01-02-1990";
  c.exclu_fidelite = true;
  c.tarif_auto = "Tarif Nuit";
  c.code_barre = "8860000000019";
  fiche_client::reporte_champs(stocke, c, 12);
  EXPECT_EQ(stocke.code, "0012");
  EXPECT_EQ(stocke.nom, "Dupont");
  EXPECT_EQ(stocke.remise, "10");
  EXPECT_EQ(stocke.etat, 9);
  EXPECT_EQ(stocke.exclusion_fidelite, "#E#  ");
  EXPECT_EQ(txt::left(stocke.zone_compte, 70), "  40.00   " + std::string(60, '7'));
  // The title has 15 columns, 71 to 85, and is cut to fit them.
  EXPECT_EQ(txt::mid(stocke.zone_compte, 71, 15), "Monsieur le dir");
  EXPECT_EQ(txt::mid(stocke.zone_compte, 86, 41), std::string(41, '7'));
  // The tariff takes columns 5-16 as "[" and a name padded to 11; the "#03#" before it must
  // survive.
  EXPECT_EQ(txt::left(stocke.zone_longue, 16), "#03#[Tarif Nuit ");
  EXPECT_EQ(txt::mid(stocke.zone_longue, 17, 59), std::string(59, '9'));
  EXPECT_EQ(txt::mid(stocke.zone_longue, 76, 15), "8860000000019  ");
  EXPECT_EQ(txt::mid(stocke.zone_longue, 91, 190), std::string(190, '9'));
  EXPECT_EQ(txt::left(stocke.zone_identite, 10), "01-02-1990");
  // The link to the zone values is not a card field. Losing it here would detach the customer from
  // its values record.
  EXPECT_EQ(stocke.rang_zones_perso, 8);
  EXPECT_EQ(stocke.entier_250, 5);
}

TEST(ChampsCarte, TelephoneDiscountAndBalanceLine) {
  EXPECT_EQ(fiche_client::formate_telephone("01 23 45 67 89"), "01.23.45.67.89");
  EXPECT_EQ(fiche_client::formate_telephone("+33 1 23 45 67 89"), "+33 1 23 45 67 89");
  // The sign becomes a blank instead of being removed, and a save then trims "10 " to "10".
  EXPECT_EQ(fiche_client::retire_premier_pourcent("10%"), "10 ");
  EXPECT_EQ(fiche_client::retire_premier_pourcent("5%%"), "5 %");
  const fiche_client::LigneSolde l = fiche_client::ligne_solde(-3, "0.000", "EUR");
  // The amount is shown without its minus sign.
  EXPECT_EQ(l.montant, "3.000 EUR");
  EXPECT_EQ(l.couleur, 0x8000);
}

}  // namespace
