// The address file edition: the selection as loaded, shown and saved; the listing, the notes
// list and the labels as printed; the export file as written.
#include "till/customer_tools/edicli.h"

#include <filesystem>
#include <functional>
#include <map>

#include "common/articles/format_etiquettes.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/edicli_export.h"
#include "common/session/CAISSE_session.h"
#include "tests/article_file/etiquettes_fixture.h"
#include "till/customer_tools/edicli_impression.h"

namespace {

namespace fe = format_etiquettes;

// Fixture for the tests that drive the address screen. `montres` and `ecrans_montres` stand in for
// the two screens it can show by name: each showing is logged, then runs the action a test has put
// under that name. The helpers build the customer file, the selection file and the zone
// definitions on disk, and `ouvre` then runs the form over them, so data has to be in place before
// `ouvre` is called.
class Edicli : public DossierEtiquettes {
 protected:
  edicli& e = ui::the<edicli>();
  std::vector<std::string> montres;                             // screens shown by name, in order
  std::map<std::string, std::function<void()>> ecrans_montres;  // what each of them does

  void SetUp() override {
    DossierEtiquettes::SetUp();
    // The zone and card files are closed before and after each test, so that no test starts on a
    // file an earlier one left open.
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    for (const char* nom : {"gesetic", "edicli2"})
      CAISSE::enregistre_ecran(nom, [this, nom] {
        // `nom` is captured by value because the loop variable is gone by the time the screen is
        // shown. Indexing the map with a name that has no action creates an empty function, which
        // tests false, so that showing is just logged.
        montres.push_back(nom);
        if (ecrans_montres[nom]) ecrans_montres[nom]();
      });
  }
  void TearDown() override {
    // The registered callbacks hold `this`, so they must be withdrawn before the fixture is
    // destroyed.
    for (const char* nom : {"gesetic", "edicli2"}) CAISSE::enregistre_ecran(nom, nullptr);
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    DossierEtiquettes::TearDown();
  }

  // Customers 1 to n: "Client n" of "7500n Paris" unless `change` says otherwise.
  void clients(int n, const std::function<void(int, enr_fiche&)>& change = {}) {
    // Record 1 is the head of the file and customer i lives in record i + 1. The head is read
    // before it is written back, so that its other fields survive the change of count.
    recfile::File& f = GES_CLI::fichier_clients();
    enr_fiche tete = enr_fiche::read(f, 1);
    tete.nb_fiches = n;
    ASSERT_TRUE(tete.write(f, 1));
    for (int i = 1; i <= n; ++i) {
      enr_fiche c;
      c.code = txt::zeros(i, 4);
      c.nom = "Client " + txt::zeros(i, 2);
      // The town cycles on the last digit of the number: customers 2, 12 and 42 all get "75002
      // Paris".
      c.adresse_3 = "7500" + std::to_string(i % 10) + " Paris";
      c.zone_compte = std::string(126, ' ');
      c.zone_longue = std::string(280, ' ');
      // Runs after the defaults are set and before the write, so a test overrides just the fields
      // it cares about.
      if (change) change(i, c);
      ASSERT_TRUE(c.write(f, i + 1));
    }
  }
  void selection(const std::string& contenu) { testsupport::write_all(programme.file("qzliscll.wdo"), contenu); }
  // A zone definition whose label is `libelle` at zone `zone` (1 is the file's default zone).
  static void zone(long numero, const std::string& libelle) {
    ASSERT_TRUE(Module6::ouvre_zones_adresse());
    enr_liste_parametres z;
    // The definition fills the first 40 characters, padded with blanks, and the label starts right
    // after them.
    z.texte = txt::pad_right("  0022403384T044010", 40) + libelle;
    ASSERT_TRUE(Module6::ecrit_zone(numero + 1, z));
    enr_liste_parametres tete = Module6::lit_zone(1);
    // The head keeps the highest zone number in use, and taking the maximum means that redefining
    // a low zone never hides a higher one.
    tete.numero_liste = std::max<int32_t>(tete.numero_liste, static_cast<int32_t>(numero));
    ASSERT_TRUE(Module6::ecrit_zone(1, tete));
  }
  // Gives customer n the zones text `texte`.
  static int32_t zones_client(const std::string& texte) {
    // EXPECT and not ASSERT, because the fatal googletest macros can be used only in functions
    // returning void.
    EXPECT_TRUE(Module6::ouvre_fiches_adresse());
    // The link returned is what goes into the customer's `rang_zones_perso`; the card itself sits
    // one record further, at link + 1.
    const long lien = Module6::ajoute_fiche_adresse(0);
    enr_adresse a;
    a.texte = texte;
    EXPECT_TRUE(Module6::ecrit_fiche_adresse(lien + 1, a));
    return static_cast<int32_t>(lien);
  }
  void ouvre(const std::function<void(edicli&)>& actions) {
    // `show_modal` runs this responder while the form is up, so `actions` sees it loaded. The form
    // is unloaded here only if the actions have not already closed it, as a click on a closing
    // button would.
    host->respond("edicli", [&](ui::Driver&) {
      actions(e);
      if (e.loaded()) e.unload();
    });
    e.show_modal();
  }
  static std::vector<std::string> elements(const ui::ListBox& l) {
    std::vector<std::string> v;
    // Text and item data are joined so that one comparison checks both: customer 3 gives "Client
    // 03 75003 Paris#3".
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i) + "#" + std::to_string(l.item_data(i)));
    return v;
  }
  static std::vector<bool> choisies(const ui::ListBox& l) {
    std::vector<bool> v;
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.selected(i));
    return v;
  }
  static std::vector<print::Drawn> textes() { return dessins(print::Drawn::Kind::text); }
  // Finds the first text drawn that matches exactly, or null. The pointer leads into the recording
  // and not to a copy, so use it before the recording is restarted.
  static const print::Drawn* texte(const std::string& t) {
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && d.text == t) return &d;
    return nullptr;
  }
};

TEST_F(Edicli, LoadsShowsInNameOrderAndSaves) {
  // Each customer plays one case: 2 is marked deleted, 3 has a blank name, 5 and 6 share a name so
  // that the town must decide their order, and 8 has no town. Customers 1 and 7 are left out of
  // the selection and must not appear.
  clients(8, [](int i, enr_fiche& c) {
    if (i == 2) c.nom = "(NUL) Ancien";
    if (i == 3) c.nom = "   ";
    // The comma operator keeps both assignments under the `if`; a semicolon in its place would
    // change the town of all the customers.
    if (i == 4) c.nom = "Zoé", c.adresse_3 = "13000 Marseille";
    if (i == 5) c.nom = "Martin", c.adresse_3 = "75001 Paris";
    if (i == 6) c.nom = "Martin", c.adresse_3 = "69000 Lyon";
    if (i == 8) c.nom = "Dupont", c.adresse_3 = "";
  });
  // Deliberately out of name order, so that the sorted list and the list in loading order can be
  // told apart.
  selection("5\r\n2\r\n3\r\n8\r\n6\r\n4\r\n99\r\n");
  // Both globals start at values other than the ones expected below, so the 30 and the 0 can come
  // only from the screen.
  g.decalage_format_etiquettes = 0;
  g.mode_appel = 7;
  std::vector<std::string> liste, liste2;
  std::string compte;
  int gauche_main = 0, intervalle = 0;
  bool clignote = false;
  ouvre([&](edicli& f) {
    liste = elements(f.List1);
    liste2 = {};
    for (int i = 0; i < f.List2.list_count(); ++i) liste2.push_back(f.List2.list(i));
    compte = f.Label1.caption();
    gauche_main = f.souris_clic.left();
    intervalle = f.Timer_clic.interval();
    const bool avant = f.souris_clic.visible();
    // One full timer interval passes, so the marker must have changed its visibility exactly once.
    host->advance(750);
    clignote = f.souris_clic.visible() != avant;
    f.bt_prog[0].user_click();
  });
  // The deleted customer leaves at loading, the blank name at display; 99 is past the file.
  EXPECT_EQ(liste2, (std::vector<std::string>{"00005", "00003", "00008", "00006", "00004"}));
  // The item data carries the customer number through the sort. The two Martins are ordered by
  // town, 69000 before 75001, and Dupont keeps the space that separates the name from an empty
  // town.
  EXPECT_EQ(liste, (std::vector<std::string>{"Dupont #8", "Martin 69000 Lyon#6", "Martin 75001 Paris#5",
                                             "Zoé 13000 Marseille#4"}));
  EXPECT_EQ(compte, "4 adresses sélectionnées");
  EXPECT_EQ(g.decalage_format_etiquettes, 30);
  EXPECT_EQ(g.mode_appel, 0);
  EXPECT_EQ(gauche_main, 4830 - 100);
  EXPECT_EQ(intervalle, 750);
  EXPECT_TRUE(clignote);
  // The file is rewritten in the displayed order, 8, 6, 5, 4, and not in the order loaded.
  // Customer 3, still present in List2, is dropped because it never reached List1.
  EXPECT_EQ(testsupport::read_all(programme.file("qzliscll.wdo")), "8\r\n6\r\n5\r\n4\r\n");

  // An empty selection file is valid input: the screen opens and counts 0.
  selection("");
  ouvre([&](edicli& f) { compte = f.Label1.caption(); });
  EXPECT_EQ(compte, "0 adresses sélectionnées");
}

TEST_F(Edicli, ZonesAllNoneAndSearchReloads) {
  clients(4);
  // Zone 1 exists by default with the label "E-Mail", so adding zone 2 gives a list of two entries
  // to select.
  zone(2, "Info");
  selection("1\r\n");
  // Plays the search screen, which hands its result back through the selection file. It is written
  // as 4 then 3 to show that the reloaded list is sorted again.
  ecrans_montres["edicli2"] = [this] { selection("4\r\n3\r\n"); };
  std::vector<std::string> zones, apres;
  std::vector<bool> tous, aucun, apres_recherche;
  int gauche_main = 0, intervalle = -1;
  ouvre([&](edicli& f) {
    for (int i = 0; i < f.List3.list_count(); ++i) zones.push_back(f.List3.list(i));
    f.li_prog[8].user_click();  // a caption acts as its button
    tous = choisies(f.List3);
    f.bt_prog[7].user_click();
    aucun = choisies(f.List3);
    // Selects everything again before the search, otherwise the unselected zones found afterwards
    // would prove nothing about the reload.
    f.bt_prog[8].user_click();
    f.bt_prog[9].user_click();
    apres_recherche = choisies(f.List3);
    apres = elements(f.List1);
    gauche_main = f.souris_clic.left();
    intervalle = f.Timer_clic.interval();
  });
  EXPECT_EQ(zones, (std::vector<std::string>{"E-Mail", "Info"}));
  EXPECT_EQ(tous, (std::vector<bool>{true, true}));
  EXPECT_EQ(aucun, (std::vector<bool>{false, false}));
  EXPECT_EQ(montres, std::vector<std::string>{"edicli2"});
  EXPECT_EQ(apres_recherche, (std::vector<bool>{false, false}));
  EXPECT_EQ(apres, (std::vector<std::string>{"Client 03 75003 Paris#3", "Client 04 75004 Paris#4"}));
  // After the search the marker is parked outside the form on the left, and an interval of 0 means
  // its timer no longer runs.
  EXPECT_EQ(gauche_main, -500);
  EXPECT_EQ(intervalle, 0);
}

TEST_F(Edicli, ListingColumnsAndCustomerNumber) {
  // 42 customers are needed so that the selected one has a two-digit number, which shows the
  // padding to five digits: "00042", where the customer code has four.
  clients(42, [](int i, enr_fiche& c) {
    // The trailing blanks must go before the two address lines are joined by one space, as in "1
    // rue Haute Bât B".
    c.adresse_1 = "1 rue Haute   ";
    c.adresse_2 = "Bât B";
    c.telephone = "0102030405";
    c.categorie = "VIP";
    if (i == 42) c.nom = "Dupont";
  });
  selection("42\r\n");
  // The answer to the second question decides what the last column holds: the customer number or
  // the category.
  struct Cas {
    const char* reponse;
    const char* titre;
    const char* cellule;
  };
  for (const Cas& c : {Cas{"oui", "N° Carte", "00042"}, Cas{"non", "Catégorie", "VIP"}}) {
    SCOPED_TRACE(c.reponse);
    // Restarting the recording drops what the previous case drew; without it a text from the first
    // case could satisfy the second.
    print::current().set_recording(true);
    messages.clear();
    repond({"oui", c.reponse});
    ouvre([](edicli& f) { f.bt_prog[6].user_click(); });
    EXPECT_EQ(messages, (std::vector<std::string>{"ON|Confirmez l'impression de la sélection en listing ?",
                                                  "ON|Voulez vous imprimer les numéro clients ?"}));
    for (const char* t : {"Nom Client", "Adresse", "Code + Ville", "Téléphone", c.titre, "Liste des ADRESSES",
                          "Dupont", "1 rue Haute Bât B", "75002 Paris", "0102030405", c.cellule})
      EXPECT_NE(texte(t), nullptr) << t;
    const print::Drawn* titre = texte(c.titre);
    const print::Drawn* cellule = texte(c.cellule);
    ASSERT_TRUE(titre && cellule);
    // The number is centred under its title, so the middles are compared, with a tolerance of 2
    // twips for the text widths.
    const double centre_titre = (titre->x1 + titre->x2) / 2, centre_cellule = (cellule->x1 + cellule->x2) / 2;
    if (std::string(c.reponse) == "oui") EXPECT_NEAR(centre_cellule, centre_titre, 2);
    else EXPECT_LT(cellule->x1, titre->x1);  // left aligned
    // These globals are shared with other printouts, so they must be back to neutral values once
    // the listing is done.
    EXPECT_EQ(g.imp_sans_totaux, 0);
    EXPECT_EQ(g.sous_titre_etat, "");
  }

  // Declining the first question must end the job before anything is drawn. The caption is clicked
  // here in place of the button.
  print::current().set_recording(true);
  repond({"non"});
  ouvre([](edicli& f) { f.li_prog[6].user_click(); });
  EXPECT_TRUE(print::current().recorded().empty());
}

TEST_F(Edicli, NoteLines) {
  struct Cas {
    const char* note;
    std::vector<std::string> lignes;
  };
  // Line breaks split the note, and blank lines at the end are dropped along with outer spaces. A
  // blank line between two texts is kept, so "Un", blank, "Trois" gives three lines.
  for (const Cas& c : {Cas{"Un\r\nDeux\r\nTrois", {"Un", "Deux", "Trois"}}, Cas{"  Un\r\n\r\n\r\n  ", {"Un"}},
                       Cas{"Un\r\n\r\nTrois\r\n", {"Un", "", "Trois"}}, Cas{"Seul", {"Seul"}}})
    EXPECT_EQ(edicli_impression::lignes_note(c.note), c.lignes) << c.note;
}

TEST_F(Edicli, NotesListLeavesOutCustomersWithoutNote) {
  clients(3, [](int i, enr_fiche& c) {
    c.adresse_1 = "Rue " + std::to_string(i);
    c.telephone = "010203040" + std::to_string(i);
    // The note ends in a blank line, which must not be printed or push the rule further down.
    // Customer 2 has no note and must be absent from the list.
    if (i == 1) c.bloc_notes = "Ligne 1\r\nLigne 2\r\nLigne 3\r\n\r\n";
    if (i == 3) c.bloc_notes = "Seule";
  });
  selection("1\r\n2\r\n3\r\n");
  repond({"oui"});
  ouvre([](edicli& f) { f.bt_prog[3].user_click(); });
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'impression de la liste de clients ayant une note ?"});
  std::vector<std::string> lignes;
  std::vector<double> hauts;
  // Keeps the body of the page: texts from 1400 twips down that start near the left edge. The
  // title and headings are checked or ignored separately.
  for (const print::Drawn& d : textes())
    if (d.y1 >= 1400 && d.x1 < 1000) {
      lignes.push_back(d.text);
      hauts.push_back(d.y1);
    }
  // Two spaces follow the street where the second address line is empty. Each line of a note is
  // printed behind ">  ".
  EXPECT_EQ(lignes, (std::vector<std::string>{"Client 01 Rue 1  75001 Paris (0102030401)", ">  Ligne 1", ">  Ligne 2",
                                              ">  Ligne 3", "Client 03 Rue 3  75003 Paris (0102030403)", ">  Seule"}));
  // Fatal on purpose, since the entries up to `hauts[5]` are read below.
  ASSERT_EQ(hauts.size(), 6u);
  // One rule under each note, 20 twips above the next line.
  std::vector<double> regles;
  // Horizontal rules across the full width, and only those below the first customer, which leaves
  // out rules belonging to the page heading.
  for (const print::Drawn& d : dessins(print::Drawn::Kind::line))
    if (d.x1 == 100 && d.x2 == 11000 && d.y1 == d.y2 && d.y1 > hauts[0]) regles.push_back(d.y1);
  // The line step is measured from the first two lines and not fixed in the test. The notes end at
  // entries 3 and 5, so each rule is expected one step lower, less 20 twips.
  const double pas = hauts[1] - hauts[0];
  EXPECT_EQ(regles, (std::vector<double>{hauts[3] + pas - 20, hauts[5] + pas - 20}));
  EXPECT_NE(texte("Liste des ADRESSES avec Notes"), nullptr);
}

// Adds a label format to the address fixture and picks the printed names out of the recording.
class Etiquettes : public Edicli {
 protected:
  // The values between the font and the counts are, in order: size 9, top margin 10, vertical gap
  // 2, label height 36, horizontal gap 3, label width 70 and left margin 5, the lengths in
  // millimetres. The tests vary only the rows and columns.
  static void format(const std::string& lignes, const std::string& colonnes) {
    ASSERT_TRUE(fe::ecrit(fe::slot_adresses, {"Arial", "9", "10", "2", "36", "3", "70", "5", lignes, colonnes}, false));
  }
  // The names printed, in order.
  static std::vector<print::Drawn> noms() {
    // One name is drawn per label, so the size of this list is the number of labels. The items are
    // copied, so they stay valid when the recording restarts.
    std::vector<print::Drawn> v;
    for (const print::Drawn& d : textes())
      if (txt::starts_with(d.text, "Client")) v.push_back(d);
    return v;
  }
};

TEST_F(Etiquettes, FirstUseAndIncompleteFormat) {
  clients(2);
  selection("1\r\n2\r\n");
  // `avant` prepares the stored format before the form opens, while `editeur` is what the format
  // editor does if it is shown. An empty entry in `messages` accepts whatever text appears at that
  // place.
  struct Cas {
    const char* nom;
    std::function<void()> avant, editeur;
    std::vector<std::string> messages, reponses;
    size_t noms;
  };
  // The format is looked at again after the editor closes: if it saved nothing, the "incomplete"
  // notice follows and printing stops. A format that exists but has 0 columns goes straight to
  // that notice, without the editor.
  const std::string premiere = "Première utilisation, configurez votre format d'étiquette !";
  const std::string incomplet = "Format d'étiquette incomplet, configurez votre format d'étiquette !";
  const std::string confirme = "ON|Confirmez l'impression des clients sélectionnées sur les étiquettes ?";
  const std::vector<Cas> cas = {
      {"jamais enregistré", [] {}, [] {}, {premiere, incomplet}, {"", ""}, 0},
      {"enregistré par l'éditeur", [] {}, [] { format("2", "5"); }, {premiere, confirme, ""}, {"", "oui", "0"}, 2},
      {"sans colonnes", [] { format("2", "0"); }, [] {}, {incomplet}, {""}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Blanks the stored format values, otherwise the format saved by one case would still be there
    // for the next.
    for (int k = 0; k < fe::nb_valeurs; ++k) ASSERT_TRUE(CAIS_INI::ecrit_parametre(1530 + k, ""));
    c.avant();
    ecrans_montres["gesetic"] = c.editeur;
    montres.clear();
    messages.clear();
    print::current().set_recording(true);
    repond(c.reponses);
    ouvre([](edicli& f) { f.bt_prog[4].user_click(); });
    // Checked first and fatal, because the loop below indexes `messages` by the expected count.
    ASSERT_GE(messages.size(), c.messages.size());
    for (size_t k = 0; k < c.messages.size(); ++k)
      if (!c.messages[k].empty()) {
        EXPECT_EQ(messages[k], c.messages[k]);
      }
    // The editor must open once on first use and not at all when a format is already stored.
    EXPECT_EQ(montres.size(), c.messages[0] == premiere ? 1u : 0u);
    EXPECT_EQ(noms().size(), c.noms);
  }
}

TEST_F(Etiquettes, SheetsPlacesAndLines) {
  clients(12, [](int i, enr_fiche& c) {
    // The leading blanks must be trimmed: the last label is expected to read "Rue 12".
    c.adresse_1 = "  Rue " + std::to_string(i);
    c.adresse_2 = "Bât " + std::to_string(i);
    c.zone_06 = "France";
  });
  std::string s;
  for (int i = 1; i <= 12; ++i) s += std::to_string(i) + "\r\n";
  selection(s);
  // Two rows of five make sheets of ten labels, so twelve customers always spill onto another
  // sheet.
  format("2", "5");
  // One millimetre is 56.7 twips, so a label 70 mm wide measures 3969 twips.
  const double l = 70 * 56.7, h = 36 * 56.7, hs = 3 * 56.7, vs = 2 * 56.7, gauche = 5 * 56.7, haut = 10 * 56.7;
  // `utilisees` is the number of labels already used. With 3, printing starts in column 4 and ends
  // at place 15, leaving 5 on page 2. "2.6" is rounded to 3. With 13, a whole sheet is skipped:
  // the first label is on page 2, column 4, and the last is at place 25, the fifth on page 3.
  struct Cas {
    const char* utilisees;
    int page, ligne, colonne;  // of the first label
    int derniere_page, sur_derniere;
  };
  for (const Cas& c : {Cas{"0", 1, 1, 1, 2, 2}, Cas{"3", 1, 1, 4, 2, 5}, Cas{"2.6", 1, 1, 4, 2, 5},
                       Cas{"13", 2, 1, 4, 3, 5}}) {
    SCOPED_TRACE(c.utilisees);
    print::current().set_recording(true);
    repond({"oui", c.utilisees});
    ouvre([](edicli& f) { f.bt_prog[4].user_click(); });
    const auto n = noms();
    ASSERT_EQ(n.size(), 12u);
    // Each place is the margin plus whole steps of label and gap. For column 4 this is 283.5 + 3 ×
    // (3969 + 170.1) = 12700.8, and the text starts 20 twips inside it.
    const double x = gauche + (c.colonne - 1) * (l + hs), y = haut + (c.ligne - 1) * (h + vs);
    EXPECT_EQ(n[0].page, c.page);
    EXPECT_NEAR(n[0].x1, x + 20, 1e-6);
    EXPECT_NEAR(n[0].y1, y + 20, 1e-6);
    EXPECT_EQ(n[0].font, "Arial");
    EXPECT_EQ(n[0].size, 9);
    EXPECT_EQ(n.back().page, c.derniere_page);
    EXPECT_EQ(std::count_if(n.begin(), n.end(), [&](const print::Drawn& d) { return d.page == c.derniere_page; }),
              c.sur_derniere);
  }
  // The five lines of the last label: name, both address lines, town, the address field.
  const auto t = textes();
  ASSERT_GE(t.size(), 5u);
  std::vector<std::string> lignes;
  // `t.size() - 5` is the first line of the last label. The lines are one sixth of the label
  // height apart, here 2041.2 / 6 = 340.2 twips, and share the same left edge.
  for (size_t k = t.size() - 5; k < t.size(); ++k) {
    lignes.push_back(t[k].text);
    EXPECT_NEAR(t[k].y1, t[t.size() - 5].y1 + static_cast<double>(k - (t.size() - 5)) * h / 6, 1e-6);
    EXPECT_NEAR(t[k].x1, t[t.size() - 5].x1, 1e-6);
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"Client 12", "Rue 12", "Bât 12", "75002 Paris", "France"}));
}

// Works on a record in memory, with no screen or file, so it needs no fixture.
TEST(EdicliExport, FieldsOfEachLine) {
  using edicli_export::Format;
  using edicli_export::Options;
  enr_fiche f;
  f.code = "0042";
  f.nom = "Du\"pont";
  f.adresse_1 = "1; rue";
  f.adresse_3 = "75001 Paris";
  // Fixed columns inside one text: ten blanks, the date in 11 to 20, the count in 21 to 30, and
  // the title from 71. They come out as `_PREM.TIC`, `_NB.TIC` and `_TIT`.
  f.zone_compte = txt::pad_right(txt::pad_right("", 10) + "01-02-2026" + txt::pad_right("7", 10), 70) + "M.";
  f.zone_identite = "03-04-1980";
  f.bloc_notes = "Ligne 1;\r\nLigne 2";
  // Without quotes a separator inside a value would split the field, so it becomes a space. In
  // "Ligne 1;\r\nLigne 2" the semicolon, the carriage return and the line feed each become one,
  // which gives three spaces. Inside quotes the semicolon of "1; rue" is kept.
  const Format q{";", "\""}, nu{";", ""};
  struct Cas {
    const char* nom;
    Format format;
    Options options;
    std::string zones;
    std::string entete, ligne;
  };
  // A zone's value runs from its tag to the next "{". In "{01}A{02}B" zone 1 gives "A", while zone
  // 2 has no closing brace and gives a blank field, so the columns stay aligned with the header.
  const std::vector<Cas> cas = {
      {"nom seul, guillemet retiré", q, {.nom_seul = true, .zones = {1}}, "{01}VIP{{", "\"_NOM \";\"_Info\";",
       "3 - \"Du'pont \";\"VIP\";"},
      {"bloc standard", q, {}, "", "\"_TIT\";\"_NOM \";\"_ADR \";\"_ADS \";\"_VIL \";\"_PAY \";\"_TEL \";\"_CREDIT \";\"_CAT \";\"_CODE \";",
       "3 - \"M. \";\"Du'pont \";\"1; rue \";\" \";\"75001 Paris \";\" \";\" \";\" \";\" \";\"0042 \";"},
      {"sans guillemets, séparateur dans une valeur", nu, {.nom_seul = true, .notes = true, .zones = {}}, "",
       "_NOM ;_NOTES ;", "3 - Du'pont ;Ligne 1   Ligne 2;"},
      {"statistiques", q, {.nom_seul = true, .complete = true, .zones = {}}, "",
       "\"_NOM \";\"_D.NAISS \";\"_PREM.TIC \";\"_NB.TIC \";\"_CA.TOTAL \";\"_DERN.TIC \";\"_MONTANT \";\"_FIDELITE \";"
       "\"_REMISE \";\"_C_BARRE \";",
       "3 - \"Du'pont \";\"03-04-1980\";\"01-02-2026\";\"7\";\"\";\"\";\"\";\"\";\"\";\"\";"},
      {"zone absente ou sans fin", q, {.nom_seul = true, .zones = {1, 2}}, "{01}A{02}B", "\"_NOM \";\"_Info\";\"_Info\";",
       "3 - \"Du'pont \";\"A\";\" \";"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // One label per requested zone, since the header takes its zone titles from this list.
    const std::vector<std::string> libelles(c.options.zones.size(), "Info");
    EXPECT_EQ(edicli_export::ligne_entete(c.format, c.options, libelles), c.entete);
    // The 3 is the row number written in front of the fields, not the customer code.
    EXPECT_EQ(edicli_export::ligne_client(3, f, c.zones, c.format, c.options), c.ligne);
  }
  EXPECT_EQ(edicli::sup_guill("  a \"b\"  "), "a 'b'");
  // The separator is the character right after "#P#", and the quote is the one after that.
  EXPECT_EQ(edicli_export::format_choisi("#P#\t 0").separateur, "\t");
  EXPECT_EQ(edicli_export::format_choisi("#P#;\"1").guillemet, "\"");
}

TEST_F(Edicli, ExportFileChosenWrittenAndShown) {
  clients(2, [](int i, enr_fiche& c) {
    if (i == 2) {
      c.nom = "Dupont";
      // Links the customer to a card whose zone 1 holds "VIP", the value expected in the second
      // exported column.
      c.rang_zones_perso = zones_client("{01}VIP{{");
    }
  });
  // Replaces the label of the default zone, which is why the header reads "_Info".
  zone(1, "Info");
  selection("2\r\n");
  testsupport::TempDir sortie;
  struct Cas {
    const char* nom;
    std::string dossier;  // "" cancels the chooser
    bool ecrit;
  };
  for (const Cas& c : {Cas{"écrit", sortie.path(), true}, Cas{"annulé", "", false},
                       Cas{"dossier absent", sortie.file("absent"), false}}) {
    SCOPED_TRACE(c.nom);
    messages.clear();
    // One answer is enough: the only notice expected is the one for the missing folder.
    repond({""});
    bool vu = false;
    std::string propose;
    // Plays the file chooser: it notes the proposed name, then cancels or fills in the folder and
    // confirms.
    host->respond("Form7", [&](ui::Driver& d) {
      propose = d.text("Text2");
      if (c.dossier.empty()) {
        d.click("bt_prog", 2);
        return;
      }
      static_cast<ui::TextBox&>(d.control("Text1")).set_text(c.dossier);
      static_cast<ui::ComboBox&>(d.control("Combo1")).pick(2);
      // The box is clicked only when it is not already ticked, so the outcome does not depend on
      // its initial state.
      if (static_cast<ui::CheckBox&>(d.control("Check1")).value() != ui::vbChecked) d.click("oui", 0);
      d.click("bt_prog", 1);
    });
    // The viewer opens on the finished file. `vu` therefore also shows that it stays closed after
    // a cancel or a failed write.
    host->respond("editxt", [&](ui::Driver& d) {
      vu = true;
      d.key(ui::vbKeyEscape);
    });
    ouvre([](edicli& f) {
      // With this box ticked and one zone selected, the export comes down to the name and that
      // zone.
      f.Check2.set_value(ui::vbChecked);
      f.List3.set_selected(0, true);
      f.bt_prog[5].user_click();
    });
    EXPECT_EQ(txt::lcase(propose), "export_clients.txt");
    EXPECT_EQ(vu, c.ecrit);
    if (c.ecrit) {
      // The leading 1 counts the rows of the export; the customer itself is number 2.
      EXPECT_EQ(testsupport::read_all(sortie.file("export_clients.txt")),
                "\"_NOM \";\"_Info\";\r\n1 - \"Dupont \";\"VIP\";\r\n");
      EXPECT_TRUE(messages.empty());
      // The next cases check that no file exists in this same folder, so this one must go first.
      std::filesystem::remove(sortie.file("export_clients.txt"));
    } else {
      EXPECT_FALSE(std::filesystem::exists(sortie.file("export_clients.txt")));
      // Cancelling is silent, whereas a folder that does not exist is reported.
      EXPECT_EQ(messages, c.dossier.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Probleme de fichier !"});
    }
  }
}

}  // namespace
