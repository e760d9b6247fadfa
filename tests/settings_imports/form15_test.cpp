// The article import screen: its stored settings, the run with its report, in-store codes,
// family lines, quantities, corrections, refused files and the preview.

#include <filesystem>

#include "common/base/ean13.h"
#include "common/datafiles/GES_ART.h"
#include "common/posts/fin_programme.h"
#include "common/stores/m_switchi.h"
#include "tests/settings_imports/import_fixture.h"

namespace {

using import_articles::Zones;

// Runs the article import screen on files made for each case and checks what is left behind:
// decoded records, raw bytes of the stored files, parameters, the report and the messages. The
// usual path is fichier for the text, ecran for the screen, zones for the meaning of the columns
// by letter, then importe, or analyse_import for the preview. A completed import closes the screen
// while a declined or refused one leaves it open, so cases call ecran again before another run.
// Article numbers are worked out from a count read during the case, not fixed in advance.
class Form15Test : public ImportFixture {};

// Maps one value against a table where index 1, family B, alone has codes. Index 0 is A, so the
// letter is A plus the index.
std::string famille_test(std::string_view v) {
  import_articles::TableFamilles t;
  t.codes[1] = {"C1", "Vins"};
  return import_articles::famille_importee(v, t);
}

TEST_F(Form15Test, FirstUseShowsTheDefaultsAndStoresFamiliesOptionsAndZones) {
  faux_programme("Brelun_Caisse");
  Form15& f = ecran();
  ASSERT_EQ(f.List2.list_count(), 1);
  EXPECT_EQ(f.List2.list(0), "A - Référence");
  // The two lists share 29 zones: 1 selected and 28 available here, 19 and 10 once the 'ART'
  // layout is applied below.
  ASSERT_EQ(f.List1.list_count(), 28);
  EXPECT_EQ(f.List1.list(0), "B - Désignation");
  EXPECT_EQ(f.List1.list(17), "S - Prix Vente /Kilo");
  EXPECT_EQ(f.List1.list(27), "X - non Utilisé");
  EXPECT_EQ(f.Label33.caption(), "import.txt");
  EXPECT_EQ(f.Check1.value(), ui::vbUnchecked);
  EXPECT_TRUE(f.Option1.value());

  const std::string table = testsupport::read_all(donnees.file("w_co551t.wdo"));
  // One record for the mark, then 40 blank ones, each of 512 bytes.
  ASSERT_EQ(table.size(), 41u * 512);
  // The mark is followed by the date with the month first; the cases run on 14-05-2024.
  EXPECT_EQ(table.substr(0, 15), "#INIT#05-14-202");
  EXPECT_EQ(table.substr(512), std::string(40 * 512, ' '));

  // Two codes for family A, a third cell whose "Valeur ?" is cancelled.
  f.affiche_familles();
  EXPECT_TRUE(f.Frame1.visible());
  f.g5.set_text_matrix(1, 1, "C1");
  f.g5.set_text_matrix(1, 2, "C2");
  f.g5.set_text_matrix(2, 1, "Vins");
  // The escape character is the answer that cancels a question, so the cell has to keep "Vins" and
  // not turn blank.
  reponses = {"\x1b"};
  f.g5.click_cell(2, 1);
  EXPECT_EQ(f.g5.text_matrix(2, 1), "Vins");
  f.Text1[0].set_text(" COEF:C:0.01 ");
  f.sauve_familles();
  EXPECT_FALSE(f.Frame1.visible());
  const std::string apres = testsupport::read_all(donnees.file("w_co551t.wdo"));
  // Record r starts at r * 512 and its text 15 bytes further: grid row 1, family A, is in record
  // 1, family B in record 2, and the first coefficient in record 24. Each code is closed by a bar,
  // while the coefficient is stored trimmed and without one.
  EXPECT_EQ(apres.substr(512 + 15, 7), "C1|C2| ");
  EXPECT_EQ(apres.substr(2 * 512 + 15, 6), "Vins| ");
  EXPECT_EQ(apres.substr(24 * 512 + 15, 12), "COEF:C:0.01 ");
  // A family with two codes gives two entries, each carrying its letter, so a lookup by code needs
  // no knowledge of the grid's rows.
  EXPECT_EQ(import_articles::carte_familles(f.table()), "{A|C1|{A|C2|{B|Vins|");
  EXPECT_EQ(import_articles::texte_coefficients(f.table()), "COEF:C:0.01|||||");

  f.Check1.set_value(ui::vbChecked);
  f.Check3.set_value(ui::vbChecked);
  EXPECT_TRUE(f.Option2.value());
  f.sauve_param();
  // The ticks of Check1 and Check3 show as the 1s of "1010"; the rest of the 33 characters is
  // blank.
  EXPECT_EQ(txt::left(Module1::lit_reglage_brut("IMPART45"), 33), "1010" + std::string(29, ' '));

  // "Tous" then "Fin".
  reponses = {""};
  f.applique_format_art();
  EXPECT_EQ(f.List2.list_count(), 19);
  EXPECT_EQ(f.List1.list_count(), 10);
  f.quitte_import();
  std::string attendu;
  // Available zones come first with the prefix 1, then the selected ones with 2 in their list
  // order, which is the order of the file's columns. The bytes are cp1252, so the expected text is
  // encoded before it is compared.
  for (int i = 0; i < 10; ++i) attendu += "1X - non Utilis\xe9\r\n";
  for (const std::string& z : import_articles::zones_format_art().selectionnees) attendu += "2" + cp1252::encode(z) + "\r\n";
  EXPECT_EQ(testsupport::read_all(prog.file("formexpo.wdo")), attendu);
  // Back to the screen that opened it: the program goes on (the till's request restarts the
  // till once the import is closed).
  EXPECT_FALSE(fin_programme::demande());
  EXPECT_FALSE(f.loaded());
}

TEST_F(Form15Test, AFamilyTableThatLostItsMarkKeepsItsCodesAndIsTold) {
  import_articles::TableFamilles t;
  t.codes[0] = {"C1"};
  std::string erreur, avis;
  ASSERT_TRUE(import_articles::ecrit_familles(t, erreur, avis));
  std::string octets = testsupport::read_all(donnees.file("w_co551t.wdo"));
  octets.replace(0, 6, "XXXXXX");
  testsupport::write_all(donnees.file("w_co551t.wdo"), octets);

  // A lost mark is not taken for a first use, which would blank the codes: the read succeeds,
  // tells it through avis and writes the mark back.
  ASSERT_TRUE(import_articles::lit_familles(t, erreur, avis));
  EXPECT_NE(avis.find("conservés"), std::string::npos);
  EXPECT_EQ(t.codes[0], std::vector<std::string>{"C1"});
  EXPECT_EQ(testsupport::read_all(donnees.file("w_co551t.wdo")).substr(0, 6), "#INIT#");

  // Cut inside a record: told, never rewritten.
  testsupport::write_all(donnees.file("w_co551t.wdo"), octets.substr(0, 700));
  // 700 bytes are one whole record of 512 and 188 bytes of the next. The notice of the earlier
  // read is emptied before this one, which has to fail through erreur.
  avis.clear();
  EXPECT_FALSE(import_articles::lit_familles(t, erreur, avis));
  EXPECT_NE(erreur.find("endommagée"), std::string::npos);
  EXPECT_EQ(testsupport::read_all(donnees.file("w_co551t.wdo")).size(), 700u);
}

TEST_F(Form15Test, ARunCreatesTheArticleItsIndexEntryAndItsReport) {
  // The price is written with a decimal comma; 10,5 has to come out as 10.5.
  fichier("123\tChaise\t10,5\r\n");
  Form15& f = ecran();
  zones(f, "ABC");
  const long avant = nb_articles();
  importe(f);
  const long n = avant + 1;
  ASSERT_EQ(nb_articles(), n);
  const enr_article a = article(n);
  EXPECT_EQ(a.reference, txt::pad_right("123", 15));
  EXPECT_EQ(txt::trim(a.designation), "Chaise");
  EXPECT_DOUBLE_EQ(a.prix_achat, 10.5);
  // No family column was chosen, and such an article goes to family A.
  EXPECT_EQ(txt::trim(a.code_famille), "A");
  // Article n lies in record n + 1. Reading the bytes as well as the decoded fields pins the place
  // of the price in the record, which a matching change to both encode and decode would otherwise
  // hide.
  const std::string octets = gesart::fichier_articles().read(n + 1);
  EXPECT_DOUBLE_EQ(recfile::get_f64(octets, 55), 10.5);
  EXPECT_EQ(octets.substr(212, 2), "01");
  EXPECT_EQ(GES_ART::cherche_article("123"), n);
  EXPECT_EQ(rapport(), "123|Chaise >  <Creation>  Fiche : " + std::to_string(n) + "\r\n");
  EXPECT_EQ(messages.back(), "1 fiche crées, 0 fiches modifiées : Importation terminée ! ");
  EXPECT_EQ(g.texte_travail, "#STOP#");
  EXPECT_FALSE(f.loaded());
}

// A line whose code is a customer card's, or thirteen digits with a wrong check digit, makes no
// article: it is told as the till tells it, counted, and the import goes on with the next line.
TEST_F(Form15Test, LinesWhoseCodeCannotBeAnArticleAreRefusedCountedAndTheImportGoesOn) {
  // The code is put in the index without an article behind it, so it is taken although no article
  // bears it.
  ASSERT_TRUE(GES_ART::ajoute_cle_index("CARTE9", "1", "1"));
  // For 300000000001 the weights 1 and 3 give 3 + 3 = 6, so the check digit is 4: the code ending
  // in 7 is refused and the one ending in 4 accepted. The good line comes last to prove that two
  // refusals do not stop the run.
  fichier("CARTE9\tCarte\t1\r\n3000000000017\tMauvaise cle\t2\r\n3000000000014\tBonne cle\t3\r\n");
  Form15& f = ecran();
  zones(f, "ABC");
  const long avant = nb_articles();
  importe(f);
  ASSERT_EQ(nb_articles(), avant + 1);
  EXPECT_EQ(txt::trim(article(avant + 1).reference), "3000000000014");
  EXPECT_EQ(GES_ART::cherche_article("3000000000017"), -1);
  EXPECT_EQ(messages.back(),
            "1 fiche crées, 0 fiches modifiées : Importation terminée ! \r\n2 lignes non importées :\r\n"
            "Ligne 1 : " +
                std::string(GES_ART::code_autre_fiche) + "\r\nLigne 2 : " + ean13::refus_cle("3000000000017"));
  EXPECT_NE(rapport().find("3000000000017|Mauvaise cle >  <Refus> " + ean13::refus_cle("3000000000017") + "\r\n"),
            std::string::npos);
  EXPECT_FALSE(f.loaded());
}

TEST_F(Form15Test, ACoefficientScalesItsZoneBeforeItIsWritten) {
  import_articles::TableFamilles t;
  // The zone is named by the letter inside the text, not by the slot: from slot 2 the factor still
  // applies to C, so 1050 becomes 10.5 while D keeps its 12.
  t.coefficients[2] = "COEF:C:0.01";
  std::string erreur, avis;
  ASSERT_TRUE(import_articles::ecrit_familles(t, erreur, avis));
  fichier("7\tVase\t1050\t12\r\n");
  Form15& f = ecran();
  zones(f, "ABCD");
  importe(f);
  const enr_article a = article(nb_articles());
  EXPECT_DOUBLE_EQ(a.prix_achat, 10.5);
  EXPECT_DOUBLE_EQ(a.prix_vente, 12);
}

TEST_F(Form15Test, AnAnswerOtherThanOuiWritesNothingButTheCounterCheck) {
  fichier("123\tChaise\r\n");
  // 9 is above any in-store code in use here, so a check that recomputed the counter instead of
  // only raising it would show.
  CAIS_INI::ecrit_parametre(3, "9");
  // The answer is compared with its case: "oui" in small letters declines just as "NON" and a
  // cancel do.
  for (const char* reponse : {"NON", "oui", "\x1b"}) {
    SCOPED_TRACE(reponse);
    Form15& f = ecran();
    zones(f, "AB");
    const long avant = nb_articles();
    importe(f, reponse);
    EXPECT_EQ(nb_articles(), avant);
    // The check raises the counter only: codes handed out already are never handed out again.
    EXPECT_EQ(txt::trim(parametre(3)), "9");
    EXPECT_EQ(rapport(), "");
    EXPECT_FALSE(std::filesystem::exists(prog.file("formexpo.wdo")));
    EXPECT_TRUE(f.loaded());
  }
}

TEST_F(Form15Test, EmptyReferencesReceiveInStoreCodesThatFollowTheHighestInUse) {
  CAIS_INI::ecrit_parametre(3, "0");
  // The empty line between the two articles is skipped: it makes no article and uses up no code.
  fichier("\tChaise\r\n\r\n\tTable\r\n");
  Form15& f = ecran();
  zones(f, "AB");
  const long avant = nb_articles();
  importe(f);
  ASSERT_EQ(nb_articles(), avant + 2);
  // The code is 888, the counter on nine digits and an EAN-13 check digit. For counter 1 the
  // weighted sum is 8 + 24 + 8 + 3 = 43, so the digit is 7; for counter 2 it is 46, so 4. Two
  // spaces fill the reference to 15 characters.
  EXPECT_EQ(article(avant + 1).reference, "8880000000017  ");
  EXPECT_EQ(article(avant + 2).reference, "8880000000024  ");
  EXPECT_EQ(txt::trim(parametre(3)), "2");
  EXPECT_EQ(rapport(), "|Chaise >  Créé : 8880000000017 |  <Creation>  Fiche : " + std::to_string(avant + 1) +
                           "\r\n|Table >  Créé : 8880000000024 |  <Creation>  Fiche : " + std::to_string(avant + 2) + "\r\n");

  // A code of the file above the counter raises it first; the counter goes past 32767.
  fichier("8880000000055\tVase\r\n\tPot\r\n");
  // The file's code 8880000000055 carries the number 5, above the counter's 3, so "Pot" receives 6
  // and not 4. Without the raise, a later code could repeat one that is already on an article.
  CAIS_INI::ecrit_parametre(3, "3");
  // No zones are chosen again: the reopened screen takes up the layout kept by the previous run.
  importe(ecran());
  EXPECT_TRUE(txt::starts_with(article(avant + 4).reference, "888000000006"));
  // This code carries 32767, the largest signed 16-bit value; the next one has to be 32768, not a
  // negative number or a wrap.
  fichier("8880000327671\tBol\r\n\tTasse\r\n");
  importe(ecran());
  EXPECT_TRUE(txt::starts_with(article(avant + 6).reference, "888000032768"));
  EXPECT_EQ(txt::trim(parametre(3)), "32768");
}

TEST_F(Form15Test, FamilyLinesSetTheFamilyParametersAndFamilyCodesAreMapped) {
  fichier("#F#B Boissons#5,5\r\n#F#Z Divers#10\r\n");
  // Parameters for names run from 100 for A, so B is 101 and Z would be 125. Z is not a family
  // that can be set, so its parameter is noted before the run and must come out unchanged.
  const std::string p125 = parametre(125);
  importe(ecran());
  EXPECT_EQ(parametre(101), txt::pad_right("Boissons", 20));
  // The decimal comma of the file is stored as a point with three decimals: 5,5 becomes 5.500.
  EXPECT_EQ(txt::trim(parametre(141)), "5.500");
  EXPECT_EQ(parametre(125), p125);
  EXPECT_EQ(rapport(), "");

  // A letter up to T stands as it is; U, a small letter or a digit falls back to A. A code from
  // the table gives its family's letter after trimming, and BX, two characters without an entry in
  // the table, is kept whole.
  const std::pair<const char*, const char*> cas[] = {
      {"T", "T "}, {"U", "A "}, {"a", "A "}, {"1", "A "}, {"C1", "B "}, {" Vins ", "B "}, {"BX", "BX"},
  };
  for (const auto& [valeur, famille] : cas) EXPECT_EQ(famille_test(valeur), famille) << valeur;
}

TEST_F(Form15Test, QuantitiesAreAddedWithAReceiptOrReplaced) {
  fichier("123\tChaise\r\n");
  Form15& f = ecran();
  zones(f, "AB");
  importe(f);
  const long n = nb_articles();
  // Stock and entries start at 10, so that adding 3 (13) and replacing by 3 cannot be mistaken for
  // each other.
  ASSERT_TRUE(GES_ART::enregistre_article(n, [](enr_article& a, enr_article_ext&) {
    a.stock = 10;
    a.cumul_entrees = 10;
  }));

  fichier("123\t3\r\n");
  Form15& cumul = ecran();
  zones(cumul, "AF");
  // Check1 lets the run change a known article; Check3 decides whether its quantity is added or
  // takes the place of the old one.
  cumul.Check1.set_value(ui::vbChecked);
  cumul.Check3.set_value(ui::vbChecked);
  importe(cumul);
  enr_article a = article(n);
  EXPECT_FLOAT_EQ(a.stock, 13);
  EXPECT_FLOAT_EQ(a.cumul_entrees, 13);
  EXPECT_EQ(a.date_entree, "14-05-2024");
  ASSERT_TRUE(CAISSE::ouvre_receptions());
  recfile::File& mouvements = CAISSE::fichier_receptions();
  // Record 1 holds the number of movements and the movements follow from record 2, so the first
  // one is read there.
  ASSERT_EQ(recfile::get_i32(mouvements.read(1), CAISSE::offset_nb_mouvements), 1);
  const enr_mouvement_stock m = enr_mouvement_stock::read(mouvements, 2);
  EXPECT_EQ(m.date_mouvement, "14-05-2024");
  EXPECT_EQ(m.heure_mouvement, "09:08");
  EXPECT_EQ(txt::trim(m.reference_article), "123");
  EXPECT_FLOAT_EQ(m.quantite_mouvement, 3);
  EXPECT_EQ(m.prix_mouvement, 0);
  EXPECT_EQ(m.poste_ou_suivant, 0);
  EXPECT_EQ(m.utilisateur_mouvement, 0);
  EXPECT_EQ(txt::trim(m.emplacement), "");
  EXPECT_EQ(txt::trim(m.motif), "");

  Form15& remplace = ecran();
  zones(remplace, "AF");
  remplace.Check1.set_value(ui::vbChecked);
  // With Check3 off the 13 becomes 3, not 16, in the stock and in the entries alike. No receipt is
  // written: the movement count read at the end is still 1.
  remplace.Check3.set_value(ui::vbUnchecked);
  importe(remplace);
  a = article(n);
  EXPECT_FLOAT_EQ(a.stock, 3);
  EXPECT_FLOAT_EQ(a.cumul_entrees, 3);
  // The quantity is padded to nine characters and followed by the date, which makes 19 in all.
  EXPECT_EQ(a.zone_infos.substr(0, 19), "3        14-05-2024");
  EXPECT_EQ(recfile::get_i32(mouvements.read(1), CAISSE::offset_nb_mouvements), 1);
}

TEST_F(Form15Test, AKnownReferenceIsLeftOrCorrectedInItsSelectedZonesOnly) {
  fichier("123\tChaise\t10\t20\r\n");
  Form15& f = ecran();
  zones(f, "ABCD");
  importe(f);
  const long n = nb_articles();

  // Replacement off: the entry stays open, the next one follows on its text line.
  fichier("123\tFauteuil\r\n124\tBanc\r\n");
  Form15& sans = ecran();
  zones(sans, "AB");
  // The clock stands still, so each run of the case has the same report name; the first report is
  // removed to leave this run's text alone.
  std::filesystem::remove(prog.file("rapport_import_240514-090807.txt"));
  importe(sans);
  EXPECT_EQ(txt::trim(article(n).designation), "Chaise");
  EXPECT_EQ(rapport(), "123|Fauteuil > 124|Banc >  <Creation>  Fiche : " + std::to_string(n + 1) + "\r\n");

  fichier("123\tFauteuil\t15\r\n");
  Form15& avec = ecran();
  zones(avec, "ABC");
  // With Check1 ticked the known article is rewritten, but only in the zones chosen: D is absent
  // from the layout, so the sale price stays at 20 while name and purchase price change.
  avec.Check1.set_value(ui::vbChecked);
  importe(avec);
  const enr_article a = article(n);
  EXPECT_EQ(a.reference, txt::pad_right("123", 15));
  EXPECT_EQ(txt::trim(a.designation), "Fauteuil");
  EXPECT_DOUBLE_EQ(a.prix_achat, 15);
  EXPECT_DOUBLE_EQ(a.prix_vente, 20);
  EXPECT_EQ(a.zone_infos.substr(99, 2), "01");
  EXPECT_EQ(messages.back(), "0 fiche crées, 1 fiches modifiées : Importation terminée ! ");
}

TEST_F(Form15Test, AMalformedFileIsRefusedBeforeAnythingIsWritten) {
  CAIS_INI::ecrit_parametre(3, "7");
  const std::pair<std::string, std::string> cas[] = {
      {std::string("123\tChaise\t1\r\n12") + '\0' + "\tX\r\n", "Ligne 2"},
      {"#F#B Boissons\r\n123\tChaise\r\n", "Ligne 1"},
      {"123\tChaise\t1\r\n124\tBanc\t2\r\n125\tTable\tabc\r\n", "Ligne 3"},
  };
  for (const auto& [contenu, ligne] : cas) {
    SCOPED_TRACE(ligne);
    fichier(contenu);
    Form15& f = ecran();
    zones(f, "ABC");
    // Taken once the screen is open and its zones chosen, so that the comparison covers the run
    // alone.
    const auto avant = etat_donnees();
    importe(f);
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(txt::starts_with(messages.back(), ligne)) << messages.back();
    EXPECT_EQ(etat_donnees(), avant);
    EXPECT_EQ(txt::trim(parametre(3)), "7");
    EXPECT_FALSE(std::filesystem::exists(prog.file("formexpo.wdo")));
    EXPECT_EQ(rapport(), "");
    EXPECT_TRUE(f.loaded());
  }
  // The last message is still that of the third file, and it names the zone at fault by its letter
  // as well as the line.
  EXPECT_NE(messages.back().find("« C »"), std::string::npos);
}

TEST_F(Form15Test, ThePreviewShowsTheLinesAsTheyWouldBeImportedAndWritesNothing) {
  import_articles::TableFamilles t;
  // Index 1 is family B, so C1 in the file has to appear as B in the grid.
  t.codes[1] = {"C1"};
  std::string erreur, avis;
  ASSERT_TRUE(import_articles::ecrit_familles(t, erreur, avis));
  fichier("#F#B Boissons#5\r\n\tChaise\tC1\r\n123\tTable\tT\r\n");
  Form15& f = ecran();
  zones(f, "ABE");
  const auto avant = etat_donnees();
  reponses = {""};
  f.analyse_import();
  EXPECT_EQ(messages.back(),
            "Voulez vous limiter la visualisation aux 30 premières fiches ?\r\n(Sinon maximum 10000 mais ca peut être trés "
            "long).");
  EXPECT_TRUE(f.Frame2.visible());
  EXPECT_EQ(f.g1.text_matrix(0, 4), "Fam");
  // The family line takes no row, so the first article is in row 1. Its empty reference shows a
  // notice in place of a code, since the preview hands none out and leaves the counter alone.
  EXPECT_EQ(f.g1.text_matrix(1, 0), "(Création C.B.)");
  EXPECT_EQ(f.g1.text_matrix(1, 1), "Chaise");
  EXPECT_EQ(f.g1.text_matrix(1, 4), "B");
  EXPECT_EQ(f.g1.text_matrix(2, 0), "123");
  EXPECT_EQ(f.g1.text_matrix(2, 4), "T");

  f.Check4.set_value(ui::vbChecked);
  zones(f, "ABE");
  reponses = {""};
  f.analyse_import();
  // With Check4 ticked the codes are numbered by the screen and not read from the file: the file's
  // columns move one zone to the right, so "123", a reference before, now stands under B, and the
  // empty first column leaves B blank in row 1.
  EXPECT_EQ(f.g1.text_matrix(1, 0), "999000000000");
  EXPECT_EQ(f.g1.text_matrix(1, 1), "");
  EXPECT_EQ(f.g1.text_matrix(2, 1), "123");
  EXPECT_EQ(etat_donnees(), avant);
  f.ferme_visualisation();
  EXPECT_FALSE(f.Frame2.visible());
}

// The preview names the lines it reads leniently: a column count other than the zones chosen, a
// price that reads as 0; a file without any says nothing more.
TEST_F(Form15Test, ThePreviewNamesLinesWithOtherColumnCountsAndPricesReadAsZero) {
  fichier("1\tChaise\t12\r\n2\tTable\tabc\r\n3\tLampe\r\n4\tBanc\t5\tX\r\n");
  Form15& f = ecran();
  zones(f, "ABD");
  reponses = {""};
  messages.clear();
  f.analyse_import();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "À vérifier avant l'importation : 4 remarques, listées sous le tableau.");
  // The remarks stand in a list under a shorter grid, each line whole, however many they are.
  const std::vector<std::string> attendues = {
      "Ligne 2 : le prix « Px Vente » (colonne 3) « abc » se lit 0 et sera importé à 0.",
      "Ligne 3 : 2 colonnes pour 3 zones choisies (une zone sans colonne reste vide, une colonne sans zone est "
      "ignorée).",
      "Ligne 3 : le prix « Px Vente » (colonne 3) «  » se lit 0 et sera importé à 0.",
      "Ligne 4 : 4 colonnes pour 3 zones choisies (une zone sans colonne reste vide, une colonne sans zone est "
      "ignorée)."};
  std::vector<std::string> listees;
  for (int i = 0; i < f.List4.list_count(); ++i) listees.push_back(f.List4.list(i));
  EXPECT_EQ(listees, attendues);
  EXPECT_TRUE(f.List4.visible());
  // The grid has to end above the list, or its last rows would be hidden behind the remarks.
  EXPECT_LE(f.g1.top() + f.g1.height(), f.List4.top());
  EXPECT_TRUE(f.Frame2.visible());
  f.ferme_visualisation();

  fichier("1\tChaise\t12\r\n");
  zones(f, "ABD");
  reponses = {""};
  messages.clear();
  f.analyse_import();
  // Only the question about the number of lines is left. The list of the earlier preview has to be
  // emptied and hidden, as the form is the same one.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(f.List4.visible());
  EXPECT_EQ(f.List4.list_count(), 0);
}

// The preview's backup button shows its caption and asks the backup at once (switch 72 counts a
// skipped backup as made).
TEST_F(Form15Test, ThePreviewsBackupButtonIsNamedAndAsksTheBackup) {
  fichier("1\tChaise\t12\r\n");
  Form15& f = ecran();
  zones(f, "ABD");
  reponses = {""};
  f.analyse_import();
  EXPECT_EQ(f.li_prog[12].caption(), "Sauveg.");
  EXPECT_TRUE(f.bt_prog[12].shown());
  // Set only now, just before the click, so that the backup counts as made and any message left
  // would come from the button itself.
  m_switchi::ecrit_switch(72, 1);
  messages.clear();
  ui::Driver(f).click("bt_prog", 12);
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
  f.ferme_visualisation();
  // The button belongs to the preview and goes away when it is closed.
  EXPECT_FALSE(f.bt_prog[12].shown());
}

TEST_F(Form15Test, TheFirstLineOfTheFileIsListedAndChosenFilesAreKept) {
  testsupport::write_all(prog.file("autre.txt"), "Ref\tNom\r\n1\tA\r\n");
  Module1::ecrit_reglage("NBBFIIIM", "#F#" + prog.file("autre.txt") + "|");
  Form15& f = ecran();
  EXPECT_EQ(f.Label33.caption(), prog.file("autre.txt"));
  // Eleven rows are listed although the file has two columns; from the third on, the number stands
  // with no text after it.
  ASSERT_EQ(f.List3.list_count(), 11);
  EXPECT_EQ(f.List3.list(0), "Zone 01 : Ref");
  EXPECT_EQ(f.List3.list(1), "Zone 02 : Nom");
  EXPECT_EQ(f.List3.list(2), "Zone 03 : ");
  // This button returns to the default name on the screen only. The stored setting still holds
  // autre.txt, so the screen opened again at the end shows that file.
  ui::Driver(f).click("bt_prog", 2);
  EXPECT_EQ(f.Label33.caption(), "Import.txt");
  f.unload();
  EXPECT_EQ(ecran().Label33.caption(), prog.file("autre.txt"));
}

// The file's name is typed after a double click on it, kept and its first line listed; a cancel
// keeps the name shown.
TEST_F(Form15Test, TheFileNameIsTypedAfterADoubleClick) {
  testsupport::write_all(prog.file("tape.txt"), "Code\tLibellé\r\n");
  Form15& f = ecran();
  // The answer is queued before the double click, because the question is asked and answered
  // within it.
  reponses = {prog.file("tape.txt")};
  ui::Driver(f).dbl_click("Label33");
  EXPECT_EQ(f.Label33.caption(), prog.file("tape.txt"));
  EXPECT_EQ(f.List3.list(0), "Zone 01 : Code");
  // The name is stored between "#F#" and a bar, the form in which the screen reads it back when it
  // opens.
  EXPECT_EQ(txt::trim(Module1::lit_reglage("NBBFIIIM")), "#F#" + prog.file("tape.txt") + "|");
  reponses = {"\x1b"};
  ui::Driver(f).dbl_click("Label33");
  EXPECT_EQ(f.Label33.caption(), prog.file("tape.txt"));
}

// The zones and options chosen on the screen stay as they are when a file is then typed or
// chosen: the reload for the new file's first line takes them back from the screen, not from
// what was last saved (the defaults, "A - Référence" alone, on a first use).
TEST_F(Form15Test, ZonesAndOptionsChosenStayWhenTheFileIsTypedOrChosen) {
  testsupport::write_all(prog.file("tape.txt"), "Code\tNom\tPrix\r\n");
  Form15& f = ecran();
  ui::Driver d(f);
  for (const char* zone : {"B - Désignation", "D - Prix Vente"}) {
    // The zone is looked for by its text on each pass: once B has left the list, the rows below it
    // move up and a fixed index would pick another zone.
    for (int i = 0; i < f.List1.list_count(); ++i)
      if (f.List1.list(i) == zone) f.List1.set_list_index(i);
    d.dbl_click("List1");
  }
  f.Check2.set_value(ui::vbChecked);
  // Both lists are kept from before the reload; comparing the available ones too shows that no
  // zone is lost or listed twice.
  const Zones choisies = f.zones();
  ASSERT_EQ(choisies.selectionnees, (std::vector<std::string>{"A - Référence", "B - Désignation", "D - Prix Vente"}));
  reponses = {prog.file("tape.txt")};
  d.dbl_click("Label33");
  EXPECT_EQ(f.List3.list(0), "Zone 01 : Code");
  EXPECT_EQ(f.zones().selectionnees, choisies.selectionnees);
  EXPECT_EQ(f.zones().disponibles, choisies.disponibles);
  EXPECT_EQ(f.Check2.value(), ui::vbChecked);
  // By the picker too.
  f.prend_fichier_articles(prog.file("tape.txt"));
  // The picker reaches the reload by another way than the typed name, so zones and options are
  // checked again after it.
  EXPECT_EQ(f.zones().selectionnees, choisies.selectionnees);
  EXPECT_EQ(f.Check2.value(), ui::vbChecked);
}

}  // namespace
