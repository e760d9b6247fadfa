/*
 * Feeds literal texts to the functions of registre_parametres.h and compares what they return,
 * without opening a folder or setting a global. The first two tests cover single stored values,
 * where a leading tag such as #T# often decides between the text and a default. The next one
 * parses lines of the pre-settings file, and the last checks the writes prepared for a first start
 * and the record numbers that start has to leave alone.
 */
#include <gtest/gtest.h>

#include "common/session/registre_parametres.h"

using namespace registre;

TEST(Registre, EntierArrondiAuPairEtSur16Bits) {
  struct Cas { const char* texte; std::optional<int16_t> attendu; };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text with no leading number
  // counts as 0, reading stops at the first foreign character, and 32768, one past int16_t, gives
  // no value instead of wrapping.
  for (auto c : {Cas{"2.5", 2}, Cas{"3.5", 4}, Cas{"-2.5", -2}, Cas{"1.6", 2}, Cas{"", 0}, Cas{"#I#5", 0},
                 Cas{"32767", 32767}, Cas{"-32768", -32768}, Cas{"32768", std::nullopt},
                 Cas{"12  :0", 12}}) {
    EXPECT_EQ(entier(std::string_view(c.texte)), c.attendu) << c.texte;
  }
  EXPECT_EQ(entier_long(2147483647.0), 2147483647);
  EXPECT_EQ(entier_long(2147483648.0), std::nullopt);
  EXPECT_EQ(entier_long(0.5), 0);
}

TEST(Registre, DerivationsDesGlobales) {
  struct Cas { const char* p18; int copies; };
  // The count needs the tag and a single digit above 0; anything else here means one copy.
  for (auto c : {Cas{"#T#3", 3}, Cas{"#T#0", 1}, Cas{"#T#12", 1}, Cas{"3", 1}, Cas{"#T#9", 9}, Cas{"", 1}})
    EXPECT_EQ(nb_exemplaires(c.p18), c.copies) << c.p18;

  EXPECT_EQ(libelle_taxe("T.V.A."), "T.V");
  EXPECT_EQ(libelle_taxe("   "), "Tva");
  EXPECT_EQ(libelle_taxe(" IVA"), "IVA");
  EXPECT_EQ(libelle_taxe("Tx"), "Tx ");

  EXPECT_EQ(format_montant(""), "0.00");
  EXPECT_EQ(format_montant("#.#0.000"), "0.000");
  EXPECT_EQ(format_montant("#.#0   "), "0");
  EXPECT_EQ(format_montant("0.000"), "0.00");
  EXPECT_EQ(format_prix_unitaire(1, "0"), "0.000");
  EXPECT_EQ(format_prix_unitaire(0, "0"), "0");
  EXPECT_EQ(montant_zero("0.00"), "0.00");
  EXPECT_EQ(montant_zero("0.000"), "0.000");
  EXPECT_EQ(montant_zero("0"), "0");

  EXPECT_EQ(longueur_code("#L#10"), 10);
  // 12 fits a read of the first three characters, 012, and not of the whole 0121.
  EXPECT_EQ(longueur_code("#L#0121"), 12);
  EXPECT_EQ(devise_symbole("#D#€  "), "€");
  EXPECT_EQ(devise_symbole("#D#"), "");
  EXPECT_EQ(devise_code("#D#Eur"), "Eur");
  EXPECT_EQ(multi_tarif("0201"), 2);
  EXPECT_EQ(style_tarif("0201"), 1);
  EXPECT_EQ(couleur_touches_defaut("#I#7"), 7);
  EXPECT_EQ(impression_cheque("-1"), 1);
  EXPECT_EQ(couleur_multi_reglement("#C#255"), 255);
  EXPECT_EQ(couleur_multi_reglement("255"), 8421504);
  EXPECT_EQ(modele_designation("#I# (#REF#) "), "(#REF#)");
  EXPECT_EQ(modele_designation(""), " (#ALPHA#)");
  EXPECT_TRUE(sans_tva("#NOTVA#"));
  EXPECT_FALSE(sans_tva(" #NOTVA#"));
}

TEST(Registre, LignesDuFichierDePreReglages) {
  auto p = lit_ligne_preset("#S20#0092 1");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->genre, Preset::Genre::parametre);
  EXPECT_EQ(p->numero, 92);
  EXPECT_EQ(p->valeur, "1" + std::string(19, ' '));

  p = lit_ligne_preset("#S20#92");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->numero, 92);
  EXPECT_EQ(p->valeur, std::string(20, ' '));

  p = lit_ligne_preset("#S20# 210 Boulangerie du centre-ville");
  // The number may be padded with a blank, and the value is cut at 20 characters.
  ASSERT_TRUE(p);
  EXPECT_EQ(p->numero, 210);
  EXPECT_EQ(p->valeur, "Boulangerie du centr");

  p = lit_ligne_preset("#SWI#0084 1");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->genre, Preset::Genre::interrupteur);
  EXPECT_EQ(p->numero, 84);
  EXPECT_EQ(p->valeur_switch, 1);

  EXPECT_FALSE(lit_ligne_preset("; commentaire"));
  EXPECT_FALSE(lit_ligne_preset(""));
  EXPECT_FALSE(lit_ligne_preset("#s20#0092 1"));
}

TEST(Registre, DefautsDuPremierLancement) {
  ContexteInstallation c{{{2024, 3, 5}, 9, 0, 0}, "Brelun Caisse", "0.00", 1366};
  auto d = defauts_premier_lancement(c);
  // Holds d by reference, so calls made after the second list is built read that one.
  auto valeur = [&](int n) -> std::string {
    std::string v = "<absent>";
    for (auto& e : d)
      if (e.numero == n) v = e.valeur;  // the last write wins
    return v;
  };
  EXPECT_EQ(d.front(), (Ecriture{2000, "#INIT#03-05-2024"}));
  EXPECT_EQ(valeur(100), "Famille A");
  EXPECT_EQ(valeur(119), "Famille T");
  EXPECT_EQ(valeur(300), "Ici votre entête    ");
  EXPECT_EQ(valeur(301), std::string(10, ' '));
  EXPECT_EQ(valeur(302), "Brelun Caisse       ");
  EXPECT_EQ(valeur(320), "Ici votre message   ");
  EXPECT_EQ(valeur(322), "de fin de ticket    ");
  // Day first here, followed directly by the amount format; the #INIT# mark of the same day puts
  // the month first.
  EXPECT_EQ(valeur(16), "05-03-20240.00");
  EXPECT_EQ(valeur(40), "05-03-202405-03-2024");
  EXPECT_EQ(valeur(269), std::string(20, '1'));
  EXPECT_EQ(valeur(270), "<absent>");
  EXPECT_EQ(valeur(2366), "#II#03-05-2024");
  EXPECT_EQ(valeur(92), "1");
  // 1366 is the first width that turns record 92 on; one pixel less writes nothing.
  c.largeur_ecran = 1365;
  d = defauts_premier_lancement(c);
  EXPECT_EQ(valeur(92), "<absent>");

  for (int n : {12, 67, 699, 1999, 2003, 2017, 2042, 2047, 2371, 2372, 2630})
    EXPECT_TRUE(garde_au_premier_lancement(n)) << n;
  for (int n : {2, 11, 2041, 2048, 2000, 2022, 1970})
    EXPECT_FALSE(garde_au_premier_lancement(n)) << n;
}
