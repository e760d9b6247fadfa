// The journal entries export: the fields of sold lines and ticket totals, the lines left out,
// the header and the description, the unattended and interactive runs, the archive read in
// place, and the failures (no remembered file, a path that cannot be written).
#include "till/till_management/contoool.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/base/cp1252.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/stores/Module1.h"
#include "tests/support/journee_genres.h"
#include "tests/till_management/journal_caisse.h"

namespace {

// Fixture for the export tests. A test fills the journal, then either takes the text straight from
// texte_export through lignes(), or runs the whole operation and reads back the written file with
// lit_fichier(). Both results go through decoupe(), so expected values are written as UTF-8 lines.
class Contoool : public JournalCaisse {
 protected:
  void SetUp() override {
    JournalCaisse::SetUp();
    // Family letters index this table from A = 0, so rate 1 belongs to letter B, the default
    // letter of vendu(). Letter A stays at 0.
    g.tab_taux_tva[1] = 20;
    g.libelle_taxe = "Tva";
  }
  static format_export::Format format(const std::string& reglages) { return format_export::lit(reglages); }
  // The exported lines of the journal written by the test, as UTF-8 without their CR LF.
  std::vector<std::string> lignes(const std::string& reglages, bool description = false,
                                  const std::string& debut = "20240101", const std::string& fin = "20241231") {
    recfile::File j(dossier.file(CAISSE::nom_journal), enr_journal_ventes::size);
    long n = 0;
    // The customer name is supplied by the caller, here a stub giving "Client 4" for number 4, so
    // these tests need no customer file.
    const std::string t = contoool::texte_export(j, debut, fin, format(reglages), description,
                                                 [](long c) { return "Client " + std::to_string(c); }, n);
    compte = n;
    return decoupe(t);
  }
  static std::vector<std::string> decoupe(const std::string& octets) {
    std::vector<std::string> out;
    size_t p = 0;
    // Each pass jumps over the two end-of-line bytes: "a\r\nb\r\n" moves p from 0 to 3, then to 6,
    // its size. Text left after the last CR LF would leave p short of the size and fail the check
    // below.
    for (size_t q; (q = octets.find("\r\n", p)) != std::string::npos; p = q + 2)
      out.push_back(cp1252::decode(octets.substr(p, q - p)));
    EXPECT_EQ(p, octets.size()) << "texte non terminé par CR LF";
    return out;
  }
  std::string lit_fichier(const std::string& chemin) {
    // Binary mode keeps the CR LF pairs as written; decoupe() finds no line without them.
    std::ifstream in(chemin, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static Ligne vendu(const std::string& texte, const std::string& code = "B", double montant = 10) {
    Ligne l = vente("05-03-2024", "10:15", code, montant, "BAG", 2);
    l.l.libelle = texte;
    l.l.num_ticket = 12;
    return l;
  }
  // Number of lines reported by the last lignes() call; -1 is a count no export gives.
  long compte = -1;
};

TEST_F(Contoool, ChampsDesLignesEtDesTotaux) {
  Ligne cre = total("05-03-2024", "CRE", 30, 12, "10:15", 0);
  cre.l.libelle = "Total";
  Ligne multiple = total("05-03-2024", "#M#", 32.5, 13, "10:20", 0, "CB 12.50|ESP20.00|");
  multiple.l.libelle = "Total";
  multiple.l.lien = 4;
  // The list of modes is stored in the payment annex and the third total holds just a link to that
  // entry. Its field 8 must still show the list itself, as for the total that carries the list
  // directly.
  const long entree = mm_ficajo::ajoute_annexe_reglement("", 0, "CB 12.50|ESP20.00|");
  ASSERT_GT(entree, 0);
  Ligne fica = total("05-03-2024", "#M#", 32.5, 14, "10:25", 0, "##FICA:" + std::to_string(entree));
  fica.l.libelle = "Total";
  Ligne regl = vendu("(Regl:CREDIT:30.00)", " ", 30);
  Ligne sans_lettre = vendu("Remise", " ", 5);
  Ligne hors = vendu("Ligne hors famille", "Z", 12);
  journal({vendu("Baguette tradition"), cre, multiple, fica, regl, sans_lettre, hors});
  const auto l = lignes("#P#\t 0");
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(compte, 7);
  const std::string t = "\t";
  // Amounts include tax: 10.00 at B's 20 % splits into 10.00 / 1.20 = 8.33 net and 1.67 tax. The
  // line has 16 fields, each followed by the separator, so a split on tabs yields a 17th, empty
  // piece.
  EXPECT_EQ(l[0], "05-03-2024\t10:15\t12\tBAG            \tBaguette tradition  \t2.00\t10.00\t0.00\tB\t20.00\t8.33\t1.67"
                  "\t\t\tL\t\t");
  // A total on credit puts its 30.00 in field 12 and leaves 0.00 in field 7, where the other
  // totals carry their amount. With no linked customer the name stays empty.
  EXPECT_EQ(l[1], "05-03-2024\t10:15\t12\t" + std::string(15, ' ') + "\tTotal" + std::string(15, ' ') +
                      "\t\t0.00\t0.00\tCRE\t\t\t\t30.00\t\tT\t\t");
  EXPECT_EQ(l[2], "05-03-2024\t10:20\t13\t" + std::string(15, ' ') + "\tTotal" + std::string(15, ' ') +
                      "\t\t0.00\t32.50\tCB 12.50|ESP20.00|\t\t\t\t\t\tT\tClient 4\t");
  EXPECT_EQ(txt::split(l[3], t)[8], "CB 12.50|ESP20.00|");
  const auto r = txt::split(l[4], t);
  EXPECT_EQ(r[8], " ");
  // A blank family letter leaves rate, net and tax empty rather than 0.00, which tells these lines
  // from those of a family taxed at zero.
  EXPECT_EQ(r[9] + r[10] + r[11], "");
  EXPECT_EQ(r[13], "30.00");
  // A letter outside A to T takes family A's rate (0 here).
  const auto z = txt::split(l[6], t);
  EXPECT_EQ(z[8] + "|" + z[9] + "|" + z[10] + "|" + z[11], "Z|0.00|12.00|0.00");
}

// The day of every kind of line, each line exported: the amount of a "(Regl:CREDIT" line's text
// in its own field, the payout's as the settlement's; the credit note a sold line of its family.
TEST_F(Contoool, JourneeDeChaqueGenreDeLigne) {
  std::vector<Ligne> jour;
  for (const enr_journal_ventes& l : journee_genres::lignes("05-03-2024")) jour.push_back({l, ""});
  journal(jour);
  std::vector<std::string> vus;
  for (const std::string& l : lignes("#P#\t 0")) {
    const auto c = txt::split(l, "\t");
    // Kept fields, in order: sold amount, total amount, letter or payment mode, amount put on
    // credit, amount of the credit settlement, kind of line (L or T), customer name.
    vus.push_back(c[6] + "|" + c[7] + "|" + c[8] + "|" + c[12] + "|" + c[13] + "|" + c[14] + "|" + c[15]);
  }
  EXPECT_EQ(vus, (std::vector<std::string>{
                     "12.00|0.00|B|||L|",
                     "0.00|12.00|ESP|||T|",
                     "0.00|0.00| ||7.00|L|",
                     "0.00|7.00|ESP|||T|Client 3",
                     "25.00|0.00| ||25.00|L|",
                     "0.00|25.00|ACH|||T|Client 4",
                     "20.00|0.00|B|||L|",
                     "-5.00|0.00|A|||L|",
                     "0.00|15.00|ESP|||T|",
                 }));
}

TEST_F(Contoool, LignesLaisseesDeCote) {
  Ligne sca = caisse("05-03-2024", "Apport", 50);
  // Seven lines, two kept. The cash movement, the blank text and the quantity detail "(3 x 2.00)"
  // are dropped, and the last two lines lie outside 2024. "(Promo)" and "Pain x 3" check that
  // neither a parenthesis nor an "x" alone is enough to drop a line.
  journal({vendu("(3 x 2.00)"), sca, vendu("   "), vendu("(Promo)"), vendu("Pain x 3"),
           vente("05-03-2025", "10:00", "B", 1, "BAG", 1), vente("31-12-2023", "10:00", "B", 1, "BAG", 1)});
  const auto l = lignes("#P#\t 0");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(txt::split(l[0], "\t")[4], "(Promo)" + std::string(13, ' '));
  EXPECT_EQ(txt::split(l[1], "\t")[4], "Pain x 3" + std::string(12, ' '));
  // The bounds of the period are in it.
  journal({vente("01-01-2024", "10:00", "B", 1, "BAG", 1), vente("31-12-2024", "23:59", "B", 1, "BAG", 1)});
  // The bounds are given as year, month, day ("20240101") while the journal holds day-month-year,
  // so a line's date has to be reordered before it is compared.
  EXPECT_EQ(lignes("#P#\t 0").size(), 2u);
}

// A separator, a quote or a line break inside a text stays inside its field, and a text that a
// spreadsheet would run as a formula is written as text; amounts stay numbers.
TEST_F(Contoool, TextesNettoyes) {
  Ligne retour = vendu("Tarte; 6 parts", "B", -10);
  Ligne formule = vendu("=HYPERLINK(\"x\")");
  Ligne guillemets = total("05-03-2024", "CHQ", 8, 15, "11:00");
  guillemets.l.libelle = "Total \"promo\"\tfin";
  journal({retour, formule, guillemets});
  // The three settings cover semicolon with quotes and a heading line, semicolon without quotes,
  // and tab without quotes.
  for (const char* reglages : {"#P#;\"1", "#P#; 0", "#P#\t 0"}) {
    const format_export::Format f = format(reglages);
    const auto l = lignes(reglages);
    // Index of the first journal line: 1 when the format writes a heading line, otherwise 0.
    const size_t d = f.titres ? 1 : 0;
    ASSERT_EQ(l.size(), 3 + d) << reglages;
    for (size_t i = d; i < l.size(); ++i) {
      // Quoted: each field closes with quote, separator; else every field ends with the separator.
      const std::vector<std::string> champs =
          f.guillemet.empty() ? txt::split(l[i], f.separateur)
                              : txt::split(l[i], f.guillemet + f.separateur + f.guillemet);
      // Splitting on quote, separator, quote finds nothing to cut after the last field, hence 16
      // pieces; splitting on the bare separator also counts the empty piece after it, hence 17. A
      // separator left inside a text would raise the count.
      EXPECT_EQ(champs.size(), f.guillemet.empty() ? 17u : 16u) << reglages << " " << l[i];
    }
    // The semicolon becomes a full stop in the tab format too, where it would not have split the
    // field.
    EXPECT_NE(l[d].find("Tarte. 6 parts"), std::string::npos) << reglages;
    EXPECT_NE(l[d].find("-10.00"), std::string::npos) << reglages;
    EXPECT_EQ(l[d].find("'-10.00"), std::string::npos) << reglages;
    EXPECT_NE(l[d + 1].find("'=HYPERLINK('x')"), std::string::npos) << reglages;
  }
}

TEST_F(Contoool, EnteteEtDescription) {
  journal({});
  const auto l = lignes("#P#;\"1", true);
  // 43 lines of description, numbered 0 to 42, then the heading line. The other tests' totals
  // build on this 43.
  ASSERT_EQ(l.size(), 44u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "Format d\u2019exportation : fichier texte séparateur tabulations, une ligne par écriture terminée par "
                  "#13#10");
  EXPECT_EQ(l[41], std::string(150, '-'));
  EXPECT_EQ(l[42], "");
  const auto entetes = txt::split(l[43], ";");
  ASSERT_EQ(entetes.size(), 17u);
  EXPECT_TRUE(txt::starts_with(l[43], "\"Date\";"));
  EXPECT_EQ(txt::right(l[43], 13), "\"Nom client\";");
  // The tax heading is made from g.libelle_taxe, set in SetUp().
  EXPECT_EQ(entetes[11], "\"Dont Tva\"");
  EXPECT_EQ(compte, 0);
  // The apostrophe of the description is byte 0x92 in the file.
  recfile::File j(dossier.file(CAISSE::nom_journal), enr_journal_ventes::size);
  long n = 0;
  // lignes() decodes the text, so the raw byte has to be looked for in the undecoded result. The
  // literal is cut in two because "e" is a hexadecimal digit and would be read as part of the \x92
  // escape.
  EXPECT_NE(contoool::texte_export(j, "", "z", format("#P#\t 0"), true, {}, n).find("d\x92" "exportation"),
            std::string::npos);
}

TEST_F(Contoool, SansQuestionsAvecLeFichierRetenu) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche fiche;
  fiche.nom = "  Dupont \"Jo\" ";
  fiche.adresse_1 = "12 rue Haute";
  fiche.adresse_2 = "Bat. B";
  fiche.adresse_3 = " 75001 Paris";
  // Customer n is stored in record n + 1: record 4 is the customer 3 that the total's lien points
  // to.
  ASSERT_TRUE(fiche.write(GES_CLI::fichier_clients(), 4));
  Ligne client = total("05-03-2024", "CB ", 10, 12, "10:15");
  client.l.libelle = "Total";
  client.l.lien = 3;
  journal({vendu("Baguette tradition"), client, vente("06-03-2024", "10:00", "B", 1, "BAG", 1)});
  const std::string chemin = dossier.file("ecritures.txt");
  ASSERT_TRUE(Module1::ecrit_reglage_local("REF_EXP_COPMPP", chemin));
  // An old value is stored so that the last check of the loop proves the run replaced it with the
  // tab format.
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(20, "vieux"));
  struct Cas {
    int mode;
    size_t lignes;
  };
  // The tab format has no heading line, so the first mode gives 43 description lines + 2 journal
  // lines = 45, and the raw mode the 2 journal lines alone.
  for (const Cas& c : {Cas{contoool::mode_sans_questions, 45}, Cas{contoool::mode_sans_questions_brut, 2}}) {
    messages.clear();
    g.mode_appel = c.mode;
    g.format_export_ref = "REF_EXP_COPMPP";
    // The period is two ten-character dates joined without a separator. Here it covers a single
    // day, which leaves out the sale of 06-03-2024.
    std::string periode = "05-03-202405-03-2024";
    contoool::exporte_historique(periode);
    EXPECT_EQ(messages, std::vector<std::string>{"2 lignes exportées !"});
    const auto l = decoupe(lit_fichier(chemin));
    ASSERT_EQ(l.size(), c.lignes) << c.mode;
    EXPECT_TRUE(txt::starts_with(l[l.size() - 2], "05-03-2024\t10:15\t12\t")) << c.mode;
    // Name and address parts are trimmed, joined by single spaces, and their double quotes turned
    // into apostrophes.
    EXPECT_EQ(txt::split(l.back(), "\t")[15], "Dupont 'Jo' 12 rue Haute Bat. B 75001 Paris") << c.mode;
    EXPECT_EQ(CAISSE::lit_parametre_local(20), txt::pad_right("#P#\t 0", 20));
  }
}

TEST_F(Contoool, EchecsAnnoncesSansCompte) {
  journal({vendu("Baguette tradition")});
  g.mode_appel = contoool::mode_sans_questions;
  g.format_export_ref = "REF_EXP_COPMPP";
  std::string periode;
  contoool::exporte_historique(periode);
  EXPECT_EQ(messages, std::vector<std::string>{contoool::pas_de_fichier});
  // The folder "absent" does not exist and the export does not create it, so the file cannot be
  // opened. The error must be the sole message, with no line count after it.
  const std::string chemin = dossier.file("absent/ecritures.txt");
  ASSERT_TRUE(Module1::ecrit_reglage_local("REF_EXP_COPMPP", chemin));
  messages.clear();
  periode.clear();
  contoool::exporte_historique(periode);
  EXPECT_EQ(messages, std::vector<std::string>{contoool::erreur_export});
  EXPECT_FALSE(std::filesystem::exists(chemin));
}

TEST_F(Contoool, ChoixAnnuleNiFichierNiMessage) {
  journal({vendu("Baguette tradition")});
  int choix = 0;
  host->respond("Form7", [&](ui::Driver& d) {
    ++choix;
    d.key(ui::vbKeyEscape);
  });
  g.mode_appel = 0;
  g.format_export_ref = "REF_EXP_COPMPP";
  std::string periode = "01-01-202431-12-2024";
  contoool::exporte_historique(periode);
  // Proves the chooser did open; without this, an export that stopped earlier would also leave no
  // message and pass.
  EXPECT_EQ(choix, 1);
  EXPECT_TRUE(messages.empty());
}

// The day's export of the tools menu: the day picked in the message box, its option for the
// description, then the remembered file without a question.
TEST_F(Contoool, ExportDUnJour) {
  const std::string hier = dates::format(dates::add_days(dates::now().date, -1));
  Ligne ligne_hier = vendu("Baguette tradition");
  ligne_hier.l.date = hier;
  Ligne ligne_jour = vendu("Pain du jour");
  ligne_jour.l.date = dates::today();
  journal({ligne_hier, ligne_jour});
  const std::string chemin = dossier.file("jour.txt");
  ASSERT_TRUE(Module1::ecrit_reglage_local("REF_EXP_COPMPP", chemin));
  struct Cas {
    int bouton;       // 7 "Ce Jour", 8 "Hier"
    bool explique;    // the tick of the description
    size_t lignes;
    const char* texte;
  };
  // Each case looks for its own day's text in the last line, so a mix-up of the two days fails.
  // With the description the file has 43 + 1 = 44 lines, without it 1.
  for (const Cas& c : {Cas{8, false, 1, "Baguette tradition"}, Cas{7, true, 44, "Pain du jour"}}) {
    messages.clear();
    reponses.push_back([&](ui::Driver& d) {
      // The option is ticked first, since the button click is what answers the box.
      if (c.explique) d.click("oui", 0);
      d.click("bt_prog", c.bouton);
    });
    g.mode_appel = 0;
    contoool::exporte_jour();
    // The export asks nothing about the file, yet the calling mode must be back at 0 afterwards.
    EXPECT_EQ(g.mode_appel, 0);
    // The first message is the day question itself, the second the line count.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "1 lignes exportées !");
    const auto l = decoupe(lit_fichier(chemin));
    ASSERT_EQ(l.size(), c.lignes) << c.bouton;
    EXPECT_NE(l.back().find(c.texte), std::string::npos) << c.bouton;
  }
  // "Annuler" exports nothing.
  messages.clear();
  reponses.push_back([](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  contoool::exporte_jour();
  EXPECT_EQ(messages.size(), 1u);
}

// The archive the caller left on the journal channel is read from 01-01-2000 to today, and stays
// open for it.
TEST_F(Contoool, ArchiveOuverteParLAppelant) {
  // This line sits in the regular journal and must not be exported: the source is the file open on
  // the channel, not the journal's usual path.
  journal({vendu("Dans le journal")});
  const std::string archive = dossier.file("purge.wdo");
  {
    recfile::File a(archive, enr_journal_ventes::size);
    enr_journal_ventes tete;
    tete.num_ticket = 2;
    // Record 1 is the file's head and is not exported; journal lines start at record 2.
    ASSERT_TRUE(tete.write(a, 1));
    ASSERT_TRUE(vendu("Archivee").l.write(a, 2));
    Ligne ancienne = vendu("Avant 2000");
    ancienne.l.date = "31-12-1999";
    // One day before the lower bound, so the expected count is 1 although the archive holds two
    // lines.
    ASSERT_TRUE(ancienne.l.write(a, 3));
  }
  ASSERT_TRUE(CAISSE::fichier_journal().open(archive, enr_journal_ventes::size));
  const std::string chemin = dossier.file("purge.txt");
  ASSERT_TRUE(Module1::ecrit_reglage_local("REF_EXP_PURGE", chemin));
  g.mode_appel = contoool::mode_sans_questions_brut;
  g.format_export_ref = "REF_EXP_PURGE";
  std::string periode = contoool::historique;
  contoool::exporte_historique(periode);
  EXPECT_EQ(messages, std::vector<std::string>{"1 lignes exportées !"});
  const auto l = decoupe(lit_fichier(chemin));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_NE(l[0].find("Archivee"), std::string::npos);
  // The channel belongs to the caller: the export must neither close it nor leave it on another
  // file. The test then closes it itself, as it is shared.
  EXPECT_TRUE(CAISSE::fichier_journal().is_open());
  EXPECT_EQ(CAISSE::fichier_journal().path(), archive);
  CAISSE::fichier_journal().close();
}

}  // namespace
