// The settings program's common routines: mailing field texts, free zones, the payment label of a
// journal line, imported names, file names, the key search, the inventory files and the restart
// of the till.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "common/customers/Module6.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/peripherals/icc.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "settings/commun/quarn100.h"
#include "tests/settings/fixture.h"

namespace {

using Quarn100 = Quarnet;

// Each case runs the same call, and `texte_champ_client` must both return the text and leave it in
// `g.texte_travail`; callers may read either, so the two are checked together.
TEST_F(Quarn100, CustomerFieldTexts) {
  g.fiche_client = enr_fiche{};
  g.fiche_client.nom = "DUPONT";
  // Fields are cut by position, so the blanks count: characters 1-10 hold the amount, 11-20 the
  // date and 21-30 the "42". Shifting one blank moves every later field.
  g.fiche_client.zone_compte = txt::pad_right("  -12.00  05-03-2024      42  ", 126);
  // Applies to the sum read from the customer line: "12.5" comes out as "12.50".
  g.format_montant = "0.00";
  struct Cas {
    const char* travail;
    const char* ligne_client;
    const char* attendu;
  };
  // Code "30" stands twice because its source depends on the customer line: with no "[Du:" it
  // gives the first ten characters of the notes, otherwise the amount after the mark. Code "28"
  // also turns the dashes of the date into slashes.
  const Cas cas[] = {
      {"15", "", "42"},                  // notes 21-30, trimmed
      {"16", "", "16"},                  // not a field
      {"Bonjour", "", "Bonjour"},        // a literal text of the form
      {"01", "", "DUPONT"},
      {"30", "", "-12.00"},              // notes 1-10
      {"30", "M. X [Du:12.5", "12.50"},  // the sum owed of the customer line
      {"28", "", "05/03/2024"},
  };
  for (const Cas& c : cas) {
    // Both globals are set again for each case, since the call overwrites the working text and a
    // customer line left over would change the result of "30".
    g.texte_travail = c.travail;
    g.rg_ligne_client = c.ligne_client;
    EXPECT_EQ(quarn100::texte_champ_client(), c.attendu) << c.travail;
    EXPECT_EQ(g.texte_travail, c.attendu) << c.travail;
  }
}

TEST_F(Quarn100, FreeZonesOfTheCustomer) {
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  struct Cas {
    const char* texte;
    int entree;
    const char* valeur;
  };
  // A zone numbered nn goes to entry 40 + nn, so "{03}Bleu" fills entry 43. The second text holds
  // no zone, so its expected value is empty and every entry must be blank.
  for (const Cas& c : {Cas{"{03}Bleu{{", 43, "Bleu"}, Cas{"{{", 0, ""}}) {
    enr_adresse a;
    a.texte = c.texte;
    // The record number is one more than the rank kept in the customer's record: number 5 here,
    // rank 4 on the next line.
    ASSERT_TRUE(Module6::ecrit_fiche_adresse(5, a));
    g.fiche_client.rang_zones_perso = 4;
    // A leftover in an entry that neither text fills: loading must blank the whole table first, or
    // one customer's zones would show on the next.
    g.rg_descripteurs[50] = "ancien";
    quarn100::charge_zones_admin();
    EXPECT_EQ(g.rg_numero_adresse, 4);
    for (int i = 0; i < static_cast<int>(g.rg_descripteurs.size()); ++i)
      EXPECT_EQ(g.rg_descripteurs[i], i == c.entree ? c.valeur : "") << c.texte << " " << i;
    // Codes from the free zones read the table just loaded. An empty entry gives an empty text,
    // not the code "43" back as a literal.
    g.texte_travail = "43";
    EXPECT_EQ(quarn100::texte_champ_client(), c.valeur);
  }
}

TEST_F(Quarn100, PaymentLabelOfAJournalLine) {
  ASSERT_TRUE(mm_ficajo::ouvre_annexe_reglements());
  // The same payment detail is stored in the annex, so that the last case can give the journal
  // line a link to it instead of the text; both must yield the same label.
  const long n = mm_ficajo::ajoute_annexe_reglement("T", 1, "ESP 20.00|CB 15.00|");
  ASSERT_GT(n, 0);
  struct Cas {
    const char* code;
    std::string detail;
    const char* marques;
    const char* attendu;
  };
  // Only "#M#" is expanded; a plain code comes back with its trailing blank. Each payment gives
  // its first three characters and a slash, hence "ESP/" then "CB /" with the blank kept. The mark
  // "#<Table 4#" adds the bracketed suffix.
  const Cas cas[] = {
      {"CB ", "", "", "CB "},
      {"#M#", "ESP 20.00|CB 15.00|", "", "ESP/CB /"},
      {"#M#", "ESP 20.00|CB 15.00|", "#<Table 4#", "ESP/CB / (Table 4)"},
      {"#M#", mm_ficajo::lien_annexe(n), "#<Table 4#", "ESP/CB / (Table 4)"},
  };
  for (const Cas& c : cas) {
    g.ligne_journal = enr_journal_ventes{};
    g.ligne_journal.code = c.code;
    g.ligne_journal.detail_reglement = c.detail;
    g.ligne_journal.marques = c.marques;
    EXPECT_EQ(quarn100::libelle_ligne_journal(), c.attendu) << c.detail;
  }
}

TEST_F(Quarn100, ImportedNamesAndFileNames) {
  struct Cas {
    const char* nom;
    const char* attendu;
    bool change;
  };
  // Masking keeps the length: "{NO}" becomes four x and "des remises" eleven, inner blank
  // included. The leading "--*" is dropped without raising the modification flag, while masking
  // and replacing double quotes set it to -1.
  for (const Cas& c : {Cas{"Tarif {NO} des remises", "Tarif xxxx xxxxxxxxxxx", true}, Cas{"--*Café", "Café", false},
                       Cas{"Dit \"bon\"", "Dit 'bon'", true}}) {
    g.fiche_article.designation = txt::pad_right(c.nom, 40);
    g.drapeau_modification = 0;
    quarn100::nettoie_designation();
    EXPECT_EQ(txt::trim(g.fiche_article.designation), c.attendu) << c.nom;
    EXPECT_EQ(g.drapeau_modification == -1, c.change) << c.nom;
  }
  // Each character outside plain letters, digits, "-" and "_" becomes one underscore, accented
  // letters, blanks and slashes alike.
  for (auto [texte, attendu] : {std::pair{"Clôture Mai 2024", "Cl_ture_Mai_2024"}, std::pair{"a-Z_9/é", "a-Z_9__"}}) {
    g.texte_travail = texte;
    DATE2000::nettoie_nom_fichier();
    EXPECT_EQ(g.texte_travail, attendu);
  }
  EXPECT_EQ(DATE2000::inverse_date("05-03-2024"), "20240305");
}

TEST_F(Quarn100, KeySearchFindsATailOnlyKeyAndSaysMinusOneWhenAbsent) {
  X_CAIS_22::ouvre_index();
  recfile::File& index = X_CAIS_22::fichier_index();
  // Sorted entries "AA", "AC", then "AB" added after the last sort.
  const std::pair<const char*, int32_t> entrees[] = {{"AA", 10}, {"AC", 30}, {"AB", 20}};
  // Record 1 is the header, so entry i goes to record i + 2.
  for (int i = 0; i < 3; ++i) {
    enr_index_cle e;
    e.cle = entrees[i].first;
    e.numero = entrees[i].second;
    ASSERT_TRUE(e.write(index, i + 2));
  }
  // The header announces three entries of which two are sorted. "AB" is thus in the unsorted tail,
  // where a search of the sorted part alone would miss it.
  std::string tete = index.read(1);
  recfile::put_i32(tete, X_CAIS_22::offset_nb_entrees, 3);
  recfile::put_i32(tete, X_CAIS_22::offset_nb_triees, 2);
  ASSERT_TRUE(index.write(1, tete));
  // The key is put in capitals and padded to 16 characters in the working text, even when it is
  // absent and the answer is -1.
  for (auto [cle, numero] : {std::pair{"ab", 20}, std::pair{"AC", 30}, std::pair{"AZ", -1}}) {
    g.texte_travail = cle;
    EXPECT_EQ(quarn100::cherche_cle_index(), numero) << cle;
    EXPECT_EQ(g.rg_resultat_cle, numero) << cle;
    EXPECT_EQ(g.texte_travail, txt::pad_right(txt::ucase(cle), 16));
  }
  // The article search reaches the entry "AB" from "B" alone and returns its number, 20.
  g.texte_travail = "B";
  EXPECT_EQ(quarn100::cherche_article(), 20);
}

// A page of option check marks and plan frames, as the settings screens carry them.
class PageCoches : public ui::Form {
 public:
  // The member wrappers below are built before this body runs, so the controls are created after
  // the wrappers that name them.
  PageCoches() : ui::Form("page_coches") { apply(kPageCoches); }
  static constexpr ui::ControlDef kPageCoches[] = {
      {"Checkoui", 0, ui::Kind::check_box, 100, 100, 300, 300}, {"Checkoui", 1, ui::Kind::check_box, 100, 500, 300, 300},
      {"oui", 0, ui::Kind::image, 500, 100, 300, 300},          {"oui", 1, ui::Kind::image, 500, 500, 300, 300},
      {"frame_g", 0, ui::Kind::frame, 0, 0, 2000, 1000},        {"Frame_d", 0, ui::Kind::frame, 0, 0, 3000, 1000},
  };
  ui::ControlArray<ui::CheckBox> Checkoui{*this, "Checkoui"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Frame frame_g{*this, "frame_g"};
  ui::Frame Frame_d{*this, "Frame_d"};
};

TEST_F(Quarn100, CheckMarksAndPlanFrames) {
  PageCoches p;
  p.move(0, 0, 12000, 9000);
  // The resource window's unchecked and checked pictures: a white and a black square.
  for (int v = 0; v < 2; ++v) {
    pic::Picture carre(4, 4, v == 0 ? pic::rgb(255, 255, 255) : pic::rgb(0, 0, 0));
    ressources().oui[v].set_picture(carre);
  }
  // The toggle changes only the value of the box; the picture beside it follows when
  // `affiche_coches` copies the one whose index is that value.
  quarn100::bascule_coche(p, 1);
  EXPECT_EQ(p.Checkoui[1].value(), 1);
  quarn100::affiche_coches(p);
  EXPECT_EQ(p.oui[1].picture().point(1, 1), pic::rgb(0, 0, 0));
  EXPECT_EQ(p.oui[0].picture().point(1, 1), pic::rgb(255, 255, 255));
  quarn100::bascule_coche(p, 1);
  EXPECT_EQ(p.Checkoui[1].value(), 0);

  // Positions come from the page's size: the left frame sits at 100, the right one at 12000 - 150
  // - 3000 = 8850, its own width taken off, and both tops at 9000 - 1550 = 7450.
  quarn100::place_cadres_plan(p);
  EXPECT_EQ(p.frame_g.left(), 100);
  EXPECT_EQ(p.frame_g.top(), 9000 - 1550);
  EXPECT_EQ(p.Frame_d.left(), 12000 - 150 - 3000);
  EXPECT_EQ(p.Frame_d.top(), 9000 - 1550);
}

TEST_F(Quarn100, HelpPagesUnderTheTillsHelpAddress) {
  std::string ouverte;
  sys::set_browser("");
  const std::string navigateur = bin.file("navigateur");
  testsupport::write_all(navigateur, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + sorties.file("navigateur.args") + "\"\n");
  ::chmod(navigateur.c_str(), 0755);
  sys::set_browser(navigateur);
  Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "https://aide.example.org/Caisse");
  EXPECT_TRUE(quarn100::affiche_page_web("reglages.htm"));
  // The browser is a separate process: its start is checked before its argument file is read.
  EXPECT_TRUE(a_demarre("navigateur"));
  EXPECT_EQ(testsupport::read_all(sorties.file("navigateur.args")), "https://aide.example.org/Caisse/reglages.htm\n");
  // No address: told, nothing opened.
  Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "");
  EXPECT_FALSE(quarn100::affiche_page_web("reglages.htm"));
  EXPECT_EQ(messages.size(), 1u);
  sys::set_browser("");
}

class Inventaire : public Quarnet {
 protected:
  void SetUp() override {
    Quarnet::SetUp();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    ASSERT_TRUE(CAISSE::ouvre_multistock());
    // A variant's code "0302" is read in pairs: 03 picks parameter 1613, "Rouge", and 02 picks
    // 1712, "XL". The "#I#" prefix does not appear in the label.
    CAIS_INI::ecrit_parametre(1610 + 3, "#I#Rouge");
    CAIS_INI::ecrit_parametre(1710 + 2, "#I#XL");
    // Articles: plain, deleted, family X, not kept in stock, with two variant lines.
    article(2, "P1", "Pain", "A", 4, '0', '1');
    article(3, "D1", "(NUL)", "A", 4, '0', '1');
    article(4, "X1", "Extra", "X", 4, '0', '1');
    article(5, "N1", "Service", "A", 4, '0', '0');
    article(6, "T1", "Tee", "B", 9, '1', '1', 1);
    // The two variants form a chain: the article points to 1, 1 points to 2, and 0 ends it.
    variante(1, "0302  ", 5, 12.5, 2);
    variante(2, "000000", 3, 10, 0);
    // The header counts five articles, which occupy records 2 to 6.
    enr_article tete;
    tete.nb_fiches = 5;
    tete.write(gesart::fichier_articles(), 1);
  }
  void TearDown() override {
    quarn100::fichier_inventaire().close();
    Quarnet::TearDown();
  }
  void article(long r, const char* ref, const char* nom, const char* famille, float stock, char variantes, char stocke,
               int32_t premiere = 0) {
    enr_article a;
    a.reference = ref;
    a.designation = nom;
    a.code_famille = famille;
    a.stock = stock;
    a.prix_achat = 1.5;
    a.prix_vente = 3;
    // Counting from 1, "ALPHA" starts at 85, the variants flag is at 100 and the kept-in-stock
    // flag at 101. The padding must keep these places.
    a.zone_infos = std::string(84, ' ') + "ALPHA" + std::string(10, ' ') + variantes + stocke;
    a.premier_multistock = premiere;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), r));
  }
  void variante(long r, const char* codes, float quantite, double prix, int32_t suivante) {
    enr_mouvement_stock m;
    m.emplacement = codes;
    m.quantite_mouvement = quantite;
    m.prix_mouvement = prix;
    m.poste_ou_suivant = suivante;
    // Links hold the variant's number r while the record is r + 1.
    ASSERT_TRUE(m.write(CAISSE::fichier_multistock(), r + 1));
  }
  std::vector<enr_article> lignes() {
    recfile::File& f = quarn100::fichier_inventaire();
    std::vector<enr_article> r;
    const long n = enr_article::decode(f.read(1)).nb_fiches;
    for (long i = 1; i <= n; ++i) r.push_back(enr_article::decode(f.read(i + 1)));
    return r;
  }
};

TEST_F(Inventaire, TheStockInventoryWithCode999ListsEveryEligibleArticleAtZero) {
  g.rg_mode_inventaire = "#STTK#";
  g.rg_nom_inventaire = "_prov_";
  g.rg_date_choisie = "05-03-2024";
  g.rg_compteur_import = 999;
  ASSERT_TRUE(quarn100::ouvre_inventaire());
  // The reference keeps 15 characters, so the last digit of the year is cut off.
  EXPECT_EQ(txt::trim(enr_article::decode(quarn100::fichier_inventaire().read(1)).reference), "#INIT#05-03-202");
  const std::vector<enr_article> l = lignes();
  // P1 gives one line and Tee one for each variant; the deleted article, family X and the one not
  // kept in stock give none.
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(txt::trim(l[0].reference), "P1");
  EXPECT_EQ(l[0].stock, 0);
  EXPECT_EQ(l[0].no_composition, 0);
  EXPECT_EQ(txt::trim(l[1].designation), "Tee - Rouge XL");
  // Variant lines take the price of the variant, 12.5, not the article's 3. They are told from
  // plain ones by -1 in `no_composition`, and carry their codes in `date_sortie`.
  EXPECT_EQ(l[1].prix_vente, 12.5);
  EXPECT_EQ(l[1].stock, 0);
  EXPECT_EQ(l[1].prix_achat, 0);
  EXPECT_EQ(l[1].no_composition, -1);
  EXPECT_EQ(txt::left(l[1].date_sortie, 6), "0302  ");
  EXPECT_EQ(txt::trim(l[2].designation), "Tee -");
  EXPECT_EQ(txt::mid(l[2].zone_infos, 85, 5), "ALPHA");
  EXPECT_TRUE(messages.empty());

  // The stock is copied without 999; an existing inventory opens unchanged, with no question.
  quarn100::fichier_inventaire().close();
  // Without this removal the existing file would simply be reopened and its zero stocks kept.
  std::filesystem::remove(donnees.file("w__prov_.wiv"));
  g.rg_compteur_import = 0;
  ASSERT_TRUE(quarn100::ouvre_inventaire());
  EXPECT_EQ(lignes()[0].stock, 4);
  EXPECT_EQ(lignes()[1].stock, 5);
  const std::string avant = testsupport::read_all(donnees.file("w__prov_.wiv"));
  g.rg_mode_inventaire.clear();
  g.rg_nom_inventaire.clear();
  // The date screen answers "xx", yet the file opened is named from `rg_date_choisie`: 05-03-2024
  // gives "050324".
  remplace("ch_date", [] { g.texte_travail = "xx"; });
  std::filesystem::rename(donnees.file("w__prov_.wiv"), donnees.file("w_050324.wiv"));
  ASSERT_TRUE(quarn100::ouvre_inventaire());
  EXPECT_EQ(g.rg_fichier_inventaire, "w_050324.wiv");
  EXPECT_EQ(testsupport::read_all(donnees.file("w_050324.wiv")), avant);
  EXPECT_TRUE(messages.empty());

  // A damaged inventory (its header is no inventory's) is told and left as it is.
  quarn100::fichier_inventaire().close();
  std::string abime = avant;
  abime.replace(0, 6, "XXXXXX");
  testsupport::write_all(donnees.file("w_050324.wiv"), abime);
  EXPECT_FALSE(quarn100::ouvre_inventaire());
  EXPECT_EQ(testsupport::read_all(donnees.file("w_050324.wiv")), abime);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("w_050324.wiv est endommagé"), std::string::npos) << messages[0];
}

TEST_F(Quarn100, RestartStartsTheTillOfTheBackupSettingsThenEnds) {
  struct Cas {
    const char* nom;
    const char* fichier;  // nullptr: no "Qzi-Zip.ini"
    bool existe;          // the till program is there
  };
  const Cas cas[] = {
      {"ligne 3", "C:\\sauve\r\nAUTO\r\n#L#brelun_caisse.exe\r\n", true},
      {"sans fichier", nullptr, true},
      {"démarrage impossible", nullptr, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fin_programme::reinitialise();
    messages.clear();
    std::filesystem::remove(prog.file("Qzi-Zip.ini"));
    std::filesystem::remove(bin.file("Brelun_Caisse"));
    std::filesystem::remove(sorties.file("Brelun_Caisse.args"));
    if (c.fichier) testsupport::write_all(prog.file("Qzi-Zip.ini"), c.fichier);
    if (c.existe) faux_programme("Brelun_Caisse");
    EXPECT_EQ(quarn100::programme_caisse(), "Brelun_Caisse");
    quarn100::relance_caisse();
    // The settings program ends even when the till could not be started; the user then gets one
    // message.
    EXPECT_TRUE(fin_programme::demande());
    EXPECT_EQ(a_demarre("Brelun_Caisse"), c.existe);
    EXPECT_EQ(messages.size(), c.existe ? 0u : 1u);
    if (!c.existe && !messages.empty()) {
      EXPECT_NE(messages[0].find("n'a pas pu être relancée"), std::string::npos);
    }
  }
}

// One till only: a running one is told to be restarted for the new settings; a line 3 that
// names no program of the suite (a path, another program) starts nothing.
TEST_F(Quarn100, RestartStartsNoSecondTillNorAnyOtherProgram) {
  // The program is present in every case, so nothing started means it was refused, not that it was
  // missing.
  faux_programme("Brelun_Caisse");
  struct Cas {
    const char* nom;
    const char* fichier;
    bool caisse_ouverte;
    const char* message;
  } cas[] = {
      {"caisse ouverte", "C:\\sauve\r\nAUTO\r\n#L#brelun_caisse.exe\r\n", true, "La caisse est déjà ouverte"},
      {"chemin", "C:\\sauve\r\nAUTO\r\n#L#..\\Brelun_Caisse\r\n", false, "ne nomme aucun programme"},
      {"autre programme", "C:\\sauve\r\nAUTO\r\n#L#/bin/sh -c x\r\n", false, "ne nomme aucun programme"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fin_programme::reinitialise();
    messages.clear();
    testsupport::write_all(prog.file("Qzi-Zip.ini"), c.fichier);
    // The lock file exists in all cases but is locked only in the first: the lock, not the file,
    // says that a till is running. `flock` belongs to the open file, so a second opening conflicts
    // even within this process.
    const int verrou = ::open(prog.file("brelun_caisse.lock").c_str(), O_RDWR | O_CREAT, 0644);
    if (c.caisse_ouverte) {
      ASSERT_EQ(flock(verrou, LOCK_EX | LOCK_NB), 0);
    }
    quarn100::relance_caisse();
    ::close(verrou);
    EXPECT_TRUE(fin_programme::demande());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
  }
  EXPECT_FALSE(a_demarre("Brelun_Caisse"));  // one bounded wait for all the cases
}

}  // namespace
