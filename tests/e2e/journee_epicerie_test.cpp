// The grocery's whole day through the real till in real windows at 1280x1024: the first run with
// the retail style, the shop's articles and a quick key, sales by a scanned code, a quick key
// and a family key, the amount display after a visit to the tools menu, a line deleted in the
// ticket's correction, vouchers created and printed and one used, a whole credit note, the X and
// the Z, then the next day's first sale (the till started with its clock a day ahead). Before every click every window and control lies inside the screen
// and every dialog is centred; the screens are kept as artefacts; the files are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"
#include "common/integrity/Modclclry.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/startup/demarrage.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "tests/e2e/journee_x.h"
#include "tests/support/pdf.h"

namespace {

using testsupport::read_all;

constexpr const char* code_croissant = "3760000000024";

class JourneeEpicerie : public e2e::JourneeX {
 protected:
  JourneeEpicerie() { prefixe = "epicerie_"; }

  // The first-run assistant answered as a new grocery does: the retail style, French VAT.
  void premier_lancement() {
    sys::modes_prives();
    std::filesystem::create_directories(prog);
    lance_caisse({{"CAISSE_DONNEES_DEFAUT", donnees}});
    ASSERT_NO_FATAL_FAILURE(clique_libelle("bienvenu010", "Suite"));
    ASSERT_NO_FATAL_FAILURE(repond("Choisissez le mot de passe technique de cette installation", "Valider"));
    ASSERT_NO_FATAL_FAILURE(repond("Le mot de passe technique de cette installation est : ", "Valider"));
    ASSERT_NO_FATAL_FAILURE(clique_cellule("init_00", "Commerce de détail"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("init_00", "Valider"));
    ASSERT_NO_FATAL_FAILURE(repond("Commerce de détail", "Valider"));
    ASSERT_NO_FATAL_FAILURE(clique("init_1001", "Image2"));
    ASSERT_NO_FATAL_FAILURE(repond("Vérifiez bien les taux de tva", "Valider"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("Form16", "Taxes Françaises par défaut (20 %, 5,5 % ou 10 %)"));
    ASSERT_NO_FATAL_FAILURE(repond("caisse Française", "Oui"));
    ASSERT_NO_FATAL_FAILURE(repond("taux de TVA le plus utilisé", "Valider", "20.00"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("Form16", "Suite"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("esthetic", "Suite"));
    ASSERT_NO_FATAL_FAILURE(clique("bienvenue16", "Text1(0)"));
    ASSERT_TRUE(x.tape("Epicerie du Port"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("bienvenue16", "Suite"));
    ASSERT_NO_FATAL_FAILURE(repond("parametrer votre imprimante maintenant", "Non"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("aide_inst", "Suite"));
    ASSERT_NO_FATAL_FAILURE(repond("Votre logiciel est désormais configuré", "Valider"));
    ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
  }
  // The VAT rate of each of the 20 families, as the first run left them.
  std::vector<double> tva_familles() {
    g = Globals{};
    g.chemin_donnees = donnees;
    std::vector<double> t;
    if (!CAIS_INI::ouvre_parametres()) return t;
    for (int k = 0; k < 20; ++k) t.push_back(txt::val(CAIS_INI::lit_parametre(140 + k)));
    CAIS_INI::ferme_parametres();
    return t;
  }
  // The croissant on quick key 1 of family A, as the keys screen writes it.
  void touche_croissant() { e2e::ecrit_touche_rapide(donnees, "a", 1, code_croissant, "CROISSANT"); }
  std::vector<enr_bon> bons_emis() const {
    std::vector<enr_bon> v;
    recfile::File f(recfile::resolve(donnees + "w_bkd154.wdo"), enr_bon::size);
    const long n = f.count() == 0 ? 0 : enr_bon::read(f, 1).nb_fiches;
    for (long r = 2; r <= n + 1; ++r) v.push_back(enr_bon::read(f, r));
    return v;
  }
  // The figure that ends the printed line beginning with `libelle` (blanks aside).
  static std::string valeur_de(const std::string& imprime, const std::string& libelle) {
    size_t debut = 0;
    while (debut < imprime.size()) {
      const size_t fin = std::min(imprime.find('\n', debut), imprime.size());
      const std::string ligne = txt::trim(imprime.substr(debut, fin - debut));
      if (txt::starts_with(ligne, libelle)) return txt::trim(ligne.substr(ligne.find_last_of(' ') + 1));
      debut = fin + 1;
    }
    return "(absent)";
  }
  // The ticket numbers missing from the sales journal between its first and last ticket that no
  // void event of the event journal accounts for.
  std::vector<int> numeros_sans_trace(const std::vector<enr_journal_ventes>& lignes) {
    std::set<int> vus;
    for (const enr_journal_ventes& l : lignes)
      if (l.num_ticket > 0) vus.insert(l.num_ticket);
    g = Globals{};
    g.chemin_donnees = donnees;
    g.chemin_programme = prog;
    std::set<int> annules;
    if (Modclclry::ouvre_journal_evenements())
      for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
        const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
        const size_t p = e.find(Modclclry::debut_numero_annule);
        if (txt::left(e, 2) == Modclclry::code_numero_annule && p != std::string::npos)
          annules.insert(static_cast<int>(txt::val(e.substr(p + std::string(Modclclry::debut_numero_annule).size()))));
      }
    std::vector<int> trous;
    for (int n = vus.empty() ? 1 : *vus.begin(); !vus.empty() && n < *vus.rbegin(); ++n)
      if (!vus.count(n) && !annules.count(n)) trous.push_back(n);
    return trous;
  }
  // A sale put on the customer's account or a settlement of it: its payment in cash, its
  // customer and the credit dialog, in the order the till asks them.
  void reglement_sur_compte(const std::string& quoi) {
    const auto ouverte = [&] { return montre("multi_regl") || montre("lit_cli") || montre("gescred"); };
    ASSERT_TRUE(e2e::attend_que(ouverte)) << quoi << "\n" << read_all(erreurs);
    for (int etape = 0; etape < 6 && ouverte(); ++etape) {
      calme();
      controle(quoi);
      std::string vu;
      if (montre("gescred")) {
        ASSERT_NO_FATAL_FAILURE(clique_libelle(vu = "gescred", "Valider"));
      } else if (montre("lit_cli")) {
        ASSERT_NO_FATAL_FAILURE(clique(vu = "lit_cli", "zlis(1)", -1, -1, 2));  // a double click chooses
      } else if (montre("multi_regl")) {
        ASSERT_NO_FATAL_FAILURE(clique(vu = "multi_regl", "Text1(2)"));
        ASSERT_NO_FATAL_FAILURE(clique_libelle("multi_regl", "Solde"));
        ASSERT_TRUE(e2e::attend_que([&] { return texte("multi_regl", "reste_du") == "0.00"; }))
            << texte("multi_regl", "reste_du");
        ASSERT_NO_FATAL_FAILURE(clique_libelle("multi_regl", "Valider"));
      }
      ASSERT_TRUE(e2e::attend_que([&] { return !montre(vu); })) << vu << " reste ouverte\n" << read_all(erreurs);
      // The next window of the payment follows on the till's next tick, if there is one.
      e2e::attend_que(ouverte, std::chrono::seconds(3));
    }
  }
  // Paid in cash: F3, then the sum tendered typed in the change window.
  void paie_especes(const std::string& somme) {
    active_vente();
    ASSERT_TRUE(x.touche("F3"));
    ASSERT_NO_FATAL_FAILURE(pret("Form14"));
    ASSERT_TRUE(x.tape(somme));
    ASSERT_TRUE(x.touche("Return"));
  }
  void vend_code(const std::string& code, const std::string& total) {
    active_vente();
    ASSERT_TRUE(x.tape(code));
    ASSERT_TRUE(x.touche("Return"));
    ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == total; })) << texte("formcais1", "ppu2");
  }
};

TEST_F(JourneeEpicerie, FromTheFirstRunToTheNextDaysFirstSale) {
  if (!x.ouvre(base.path() + "ecran", true, 1280, 1024))
    GTEST_SKIP() << "pas de serveur X (Xvfb), de xdotool ou de gestionnaire de fenêtres (openbox) : test non joué";
  ASSERT_NO_FATAL_FAILURE(premier_lancement());
  // The retail style's rates: food, books and press at their reduced rates, the last family exempt.
  const std::vector<double> tva = tva_familles();
  ASSERT_EQ(tva.size(), 20u);
  for (const auto& [famille, taux] : {std::pair{0, 5.5}, {1, 20.0}, {15, 5.5}, {16, 2.1}, {19, 0.0}})
    EXPECT_DOUBLE_EQ(tva[famille], taux) << "famille " << char('A' + famille);
  e2e::arrete(pid);

  // The shop's settings (no change window, the A4 documents to the PDF printer), its articles
  // and its quick key, then the till again.
  ASSERT_NO_FATAL_FAILURE(regle_magasin({{32, "0"}}));
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_NO_FATAL_FAILURE(ajoute_article(code_croissant, "CROISSANT", 0.90, "A"));
  CAIS_INI::ferme_parametres();
  ASSERT_NO_FATAL_FAILURE(touche_croissant());
  g.chemin_programme = prog;
  ASSERT_TRUE(Module1::ecrit_reglage_local("IMP_FORM_A4", print::kPdfPrinter));
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(99, "1"));
  CAISSE::ferme_fichier_local();
  lance_caisse({{"CUPS_SERVER", base.path() + "sans_cups"}});
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); }, std::chrono::seconds(40))) << read_all(erreurs);
  calme();
  controle("vente");

  // The first ticket by every way of entry: the baguette's code scanned, the croissant on its
  // quick key of the food family's page, then 3.00 typed on the food family's key.
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "1.20"));
  ASSERT_EQ(texte("formcais1", "li_fonccc"), "Tch>Familles");
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "btt_rap(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "btrap(0)") == "CROISSANT"; }))
      << texte("formcais1", "btrap(0)");
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "btrap(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "2.10"; })) << texte("formcais1", "ppu2");
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "Label3"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "li_fonccc") == "Tch>Rapides"; }))
      << texte("formcais1", "li_fonccc");
  active_vente();
  ASSERT_TRUE(x.tape("3.00"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "contro") == "3.00"; })) << texte("formcais1", "contro");
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "btt_rap(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "5.10"; })) << texte("formcais1", "ppu2");
  controle("premier_ticket");
  active_vente();
  ASSERT_TRUE(x.touche("F3"));
  std::vector<enr_journal_ventes> lignes = journal(4);
  ASSERT_EQ(lignes.size(), 4u) << read_all(erreurs);
  EXPECT_EQ(txt::trim(lignes[0].reference), e2e::code_barre);
  EXPECT_FLOAT_EQ(lignes[0].taux_tva, 20);
  EXPECT_EQ(txt::trim(lignes[1].reference), code_croissant);
  EXPECT_DOUBLE_EQ(lignes[1].montant, 0.90);
  EXPECT_FLOAT_EQ(lignes[1].taux_tva, 5.5);
  EXPECT_DOUBLE_EQ(lignes[2].montant, 3.00);
  EXPECT_EQ(txt::trim(lignes[2].code), "A");
  EXPECT_FLOAT_EQ(lignes[2].taux_tva, 5.5);
  EXPECT_EQ(lignes[3].type, "T");
  EXPECT_DOUBLE_EQ(lignes[3].montant, 5.10);

  // After the sale, a visit to the tools menu and back: the amount display stays lit on the next
  // ticket.
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  calme();
  controle("apres_paiement");
  ASSERT_NO_FATAL_FAILURE(ouvre("alt+F9", "form2"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  calme();
  controle("apres_outils");
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "1.20"));
  EXPECT_TRUE(e2e::attend_que([&] { return segments_allumes() > 100; })) << "afficheur noir : " << segments_allumes();
  controle("afficheur_apres_outils");

  // A correction: the croissant added on its quick key, then deleted in the ticket's correction,
  // opened from the paper image that a double click on the ticket list shows.
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "btrap(0)"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "2.10"; })) << texte("formcais1", "ppu2");
  {
    controle("correction");
    const auto liste = element("formcais1", "ticket");
    ASSERT_TRUE(liste.has_value());
    ASSERT_TRUE(x.clique(liste->zone.centre_x(), liste->zone.y + 8, 2));  // on its first line
  }
  ASSERT_TRUE(e2e::attend_que([&] {
    return !element("formcais1", "ticket") && texte("formcais1", "Label2").find("CROISSANT") != std::string::npos;
  })) << texte("formcais1", "Label2");
  ASSERT_NO_FATAL_FAILURE(clique("formcais1", "Label2"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("editick"); })) << read_all(erreurs);
  int rang = -1;
  ASSERT_TRUE(e2e::attend_que([&] {
    for (const e2e::ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "cellule" && e.ecran == "editick" && e.nom == "g1" && e.texte.find("CROISSANT") != std::string::npos)
        rang = e.ligne;
    return rang > 0;
  })) << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(clique("editick", "g1", rang, 4));
  ASSERT_NO_FATAL_FAILURE(repond("Confirmez l'effacement de la ligne (CROISSANT", "Valider"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("editick", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1") && texte("formcais1", "ppu2") == "1.20"; }))
      << texte("formcais1", "ppu2") << read_all(erreurs);
  controle("apres_correction");
  active_vente();
  ASSERT_TRUE(x.touche("F3"));
  ASSERT_EQ(journal(6).size(), 6u) << read_all(erreurs);

  // The purchase voucher kind created from its example on the kinds screen, then a sheet of its
  // vouchers printed (here to the PDF printer): the owner is told they are worth 5.00 at once.
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(ouvre("alt+F9", "form2"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Bons et cartes"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Création des Bons / Cartes"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("bonctypf"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique("bonctypf", "bt_prog(3)"));
  ASSERT_NO_FATAL_FAILURE(clique("bonctypf", "carte(2)"));
  ASSERT_NO_FATAL_FAILURE(repond("Confirmez la création d'un type de bon/carte", "Oui"));
  ASSERT_NO_FATAL_FAILURE(repond("Entrez le nom de la carte ou du bon", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("carteprep"); })) << read_all(erreurs);
  ASSERT_EQ(texte("carteprep", "Text1"), "Bon d'achat");
  ASSERT_NO_FATAL_FAILURE(clique_libelle("carteprep", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("carteprep"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("bonctypf", "Fin"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("bonctypf"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Impression des Bons / Cartes"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("edibons"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(clique_cellule("edibons", "Bon d'achat"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("edibons", "Label5") == "Bon d'achat"; }))
      << texte("edibons", "Label5") << texte("form97", "text1");
  ASSERT_NO_FATAL_FAILURE(clique_libelle("edibons", "Imprime"));
  ASSERT_NO_FATAL_FAILURE(repond("Ces bons sont utilisables sans validation en caisse", "Valider"));
  const std::string pdf = nouveau_pdf({});
  ASSERT_FALSE(pdf.empty()) << texte("form97", "text1") << read_all(erreurs);
  controle("bons_imprimes");
  // Ten vouchers of 5.00 usable at once, each printed with its code.
  const std::vector<enr_bon> bons = bons_emis();
  ASSERT_EQ(bons.size(), 10u);
  const std::string imprime = testsupport::pdf_text(pdf);
  std::string sans_blancs;
  for (char c : imprime)
    if (c != ' ' && c != '\n') sans_blancs += c;
  for (const enr_bon& b : bons) {
    EXPECT_EQ(b.etat, 1);
    EXPECT_DOUBLE_EQ(b.solde, 5);
    EXPECT_NE(sans_blancs.find(txt::trim(b.code)), std::string::npos) << b.code << "\n" << imprime;
  }
  ASSERT_NO_FATAL_FAILURE(clique_libelle("edibons", "Fin"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("edibons"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(pret("form2"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Retour"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);

  // The third ticket: five baguettes, the first voucher scanned.
  active_vente();
  ASSERT_TRUE(x.tape("5*"));
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "6.00"));
  active_vente();
  ASSERT_TRUE(x.tape(txt::trim(bons[0].code)));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.00"; })) << texte("formcais1", "ppu2");
  controle("bon_scanne");
  active_vente();
  ASSERT_TRUE(x.touche("F3"));
  lignes = journal(9);
  ASSERT_EQ(lignes.size(), 9u) << read_all(erreurs);
  EXPECT_EQ(txt::trim(lignes[6].reference), e2e::code_barre);
  EXPECT_DOUBLE_EQ(lignes[6].montant, 6.00);
  EXPECT_EQ(txt::trim(lignes[7].libelle).rfind("Bon d'achat", 0), 0u) << lignes[7].libelle;
  EXPECT_DOUBLE_EQ(lignes[7].montant, -5.00);
  EXPECT_DOUBLE_EQ(lignes[8].montant, 1.00);
  // The voucher is spent: it cannot be used twice.
  const enr_bon utilise = bons_emis()[0];
  EXPECT_EQ(utilise.etat, -99);
  EXPECT_DOUBLE_EQ(utilise.solde, 0);

  // A whole credit note on ticket 2 from the latest tickets' list: "Avoir", the ticket's row,
  // the double confirmation.
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(ouvre("alt+F9", "form2"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Ventes et journaux"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Liste des derniers tickets"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("listic"); })) << read_all(erreurs);
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto numero = element("listic", "g1", 2, 2);
    return numero && txt::trim(numero->texte) == "00002";
  })) << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("listic", "Avoir"));
  ASSERT_NO_FATAL_FAILURE(clique("listic", "g1", 2, 3, 2));
  ASSERT_NO_FATAL_FAILURE(repond("Voulez vous un avoir sur la totalité du ticket ?", "Oui"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("doubleoui"); })) << texte("form97", "text1") << read_all(erreurs);
  EXPECT_NE(texte("doubleoui", "Label2").find("Confirmez la génération d'un avoir pour le ticket N° 00002"),
            std::string::npos)
      << texte("doubleoui", "Label2");
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(0)"));
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(1)"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("doubleoui", "Valider"));
  const std::vector<std::string> avant_avoir = pdfs();
  ASSERT_NO_FATAL_FAILURE(repond("1 lignes générée(s), voulez vous imprimer l'avoir ?", "Valider"));
  const std::string avoir = nouveau_pdf(avant_avoir);
  ASSERT_FALSE(avoir.empty()) << texte("form97", "text1") << read_all(erreurs);
  const std::string avoir_texte = testsupport::pdf_text(avoir, 0, 0, true);
  EXPECT_NE(avoir_texte.find("BAGUETTE"), std::string::npos) << avoir_texte;
  EXPECT_NE(avoir_texte.find("-1.20"), std::string::npos) << avoir_texte;
  controle("avoir");
  lignes = journal(11);
  ASSERT_EQ(lignes.size(), 11u) << read_all(erreurs);
  EXPECT_EQ(lignes[9].num_ticket, 4);
  EXPECT_DOUBLE_EQ(lignes[9].montant, -1.20);
  EXPECT_EQ(lignes[10].type, "T");
  EXPECT_DOUBLE_EQ(lignes[10].montant, -1.20);
  calme();
  controle("apres_avoir");
  if (montre("listic")) {
    ASSERT_NO_FATAL_FAILURE(clique_libelle("listic", "Fin"));
  }
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("listic"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(disparue("Liste des derniers tickets"));
  // The credit note itself is no sale: a credit note of it is refused before any question, and
  // nothing is written.
  if (!montre("listic")) {
    if (!montre("form2")) ASSERT_NO_FATAL_FAILURE(ouvre("alt+F9", "form2"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Ventes et journaux"));
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Liste des derniers tickets"));
    ASSERT_TRUE(e2e::attend_que([&] { return montre("listic"); })) << read_all(erreurs);
  }
  int rang_avoir = -1;
  ASSERT_TRUE(e2e::attend_que([&] {
    for (const e2e::ElementPlan& e : e2e::lit_plan(plan))
      if (e.genre == "cellule" && e.ecran == "listic" && e.nom == "g1" && e.colonne == 2 &&
          txt::trim(e.texte) == "00004")
        rang_avoir = e.ligne;
    return rang_avoir > 0;
  })) << read_all(plan);
  ASSERT_NO_FATAL_FAILURE(clique_libelle("listic", "Avoir"));
  ASSERT_NO_FATAL_FAILURE(clique("listic", "g1", rang_avoir, 3, 2));
  ASSERT_NO_FATAL_FAILURE(repond("Vous ne pouvez pas faire un avoir sur un avoir", "Valider"));
  EXPECT_FALSE(montre("doubleoui"));
  EXPECT_EQ(journal(11).size(), 11u) << read_all(erreurs);
  controle("avoir_d_avoir");
  ASSERT_NO_FATAL_FAILURE(clique_libelle("listic", "Fin"));
  ASSERT_TRUE(e2e::attend_que([&] { return !montre("listic"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(disparue("Liste des derniers tickets"));
  if (montre("form2")) {
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Retour"));
  }

  // The X of the day from the closing screen, printed to its file.
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(ouvre("F11", "surtick"));
  ASSERT_NO_FATAL_FAILURE(clique("surtick", "Image8"));
  const std::string jour = dates::format(dates::now().date);
  const std::vector<std::string> avant_x = pdfs();
  ASSERT_NO_FATAL_FAILURE(repond("Confirmez l'impression du 'X' pour la date du " + jour, "Oui"));
  const std::string x_du_jour = nouveau_pdf(avant_x);
  ASSERT_FALSE(x_du_jour.empty()) << read_all(erreurs);
  controle("x");
  const std::string x_texte = testsupport::pdf_text(x_du_jour, 0, 0, true);
  for (const auto& [libelle, valeur] : {std::pair{"Total de la journée.", "6.10"}, {"Tickets    4 / Moyenne", "1.53"},
                                        {"4 x Espèces", "6.10"}, {"B - Boissons", "7.20"},
                                        {"A - Alimentation", "-1.10"}, {"--ESP--N° 00004", "-1.20--"}})
    EXPECT_EQ(valeur_de(x_texte, libelle), valeur) << libelle << "\n" << x_texte;

  // The Z: the day's checks, the double confirmation, the till ends (the launcher, where the
  // build holds it, starts it again on the closed day).
  ASSERT_NO_FATAL_FAILURE(clique("surtick", "Image7"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("clotcaiss"); })) << read_all(erreurs);
  ASSERT_TRUE(e2e::attend_que([&] {
    const auto tickets = element("clotcaiss", "g1", 1, 1);
    return tickets && txt::trim(tickets->texte) == "4";
  })) << read_all(erreurs);
  controle("controles_z");
  ASSERT_NO_FATAL_FAILURE(clique_libelle("clotcaiss", "Valider"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("doubleoui"); })) << texte("form97", "text1") << read_all(erreurs);
  EXPECT_NE(texte("doubleoui", "Label2").find("Confirmez la cloture de la journée du " + jour), std::string::npos)
      << texte("doubleoui", "Label2");
  const std::vector<std::string> avant_z = pdfs();
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(0)"));
  ASSERT_NO_FATAL_FAILURE(clique("doubleoui", "coche(1)"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("doubleoui", "Valider"));
  const std::string z_du_jour = nouveau_pdf(avant_z);
  ASSERT_FALSE(z_du_jour.empty()) << read_all(erreurs);
  const std::string z_texte = testsupport::pdf_text(z_du_jour, 0, 0, true);
  EXPECT_NE(z_texte.find("'Z' à "), std::string::npos) << z_texte;
  EXPECT_NE(z_texte.find(" le " + jour), std::string::npos) << z_texte;
  for (const auto& [libelle, valeur] : {std::pair{"Total de la journée.", "6.10"}, {"Tickets    4 / Moyenne", "1.53"},
                                        {"Total encaissements :", "6.10"}, {"Solde Fin", "6.10"}})
    EXPECT_EQ(valeur_de(z_texte, libelle), valeur) << libelle << "\n" << z_texte;
  // Where the build holds the launcher, it starts the till again on the closed day, which says
  // so and leaves only its tools menu, whose "Quitter" ends it; otherwise the till says it could
  // not be started again.
  const bool lanceur = std::filesystem::exists(e2e::programme("qzilien"));
  const std::string clos = "La caisse a été clôturée à la date du " + jour +
                           ", vous ne pouvez plus utiliser votre caisse avant le lendemain.";
  ASSERT_TRUE(e2e::attend_que(
      [&] { return texte("form97", "text1").find(lanceur ? clos : "Le lanceur qzilien") != std::string::npos; },
      std::chrono::seconds(40)))
      << texte("form97", "text1") << read_all(erreurs);
  calme();
  controle("apres_z");
  ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", "Valider"));
  if (lanceur) {
    // On the closed day the sales screen stands a moment over the menu before it unloads: a
    // click given then would land on it. The menu is alone once the sales screen has come and
    // gone (a sales screen missed between two readings leaves the menu alone all the same).
    bool vente_vue = false;
    e2e::attend_que(
        [&] {
          vente_vue = vente_vue || montre("formcais1");
          return vente_vue && seul("form2");
        },
        std::chrono::seconds(10));
    ASSERT_TRUE(e2e::attend_que([&] { return seul("form2"); })) << read_all(erreurs);
    // The till the launcher started ends too before the next day's start (on a loaded machine a
    // click may come before the menu takes it: it is given again).
    const auto parti = [&] { return x.fenetres_visibles().find("Menu Outils") == std::string::npos; };
    for (int essai = 0; essai < 3 && (essai == 0 || !parti()); ++essai) {
      ASSERT_NO_FATAL_FAILURE(clique_libelle("form2", "Quitter"));
      e2e::attend_que(parti, std::chrono::seconds(20));
    }
    ASSERT_TRUE(parti()) << x.fenetres_visibles() << read_all(erreurs);
  }
  EXPECT_EQ(e2e::attend(pid, std::chrono::seconds(15)), 0) << read_all(erreurs);
  pid = -1;
  ASSERT_TRUE(e2e::attend_que([&] { return x.fenetres_visibles().find("Brelun") == std::string::npos; }))
      << x.fenetres_visibles();
  // A till gone from the screen may still be ending (the one the launcher started among them):
  // the next start would find it running in this folder and refuse to open.
  ASSERT_TRUE(e2e::attend_que([&] { return !sys::instance_running(prog, demarrage::nom_programme); },
                              std::chrono::seconds(60)))
      << "la caisse de la veille tourne encore\n" << read_all(erreurs);

  // The next day: the till started with its clock a day ahead opens a new day; its first sale
  // goes on with the ticket numbers and is journaled on the new date.
  const std::string demain = dates::format(dates::add_days(dates::now().date, 1));
  // From the next day on the cashier types the sum tendered in the change window.
  g = Globals{};
  g.chemin_donnees = donnees;
  g.chemin_programme = prog;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  CAIS_INI::ecrit_parametre(32, "1");
  CAIS_INI::ferme_parametres();
  ASSERT_NO_FATAL_FAILURE(client_martin());
  lance_caisse({{"CUPS_SERVER", base.path() + "sans_cups"}, {"LD_PRELOAD", CAISSE_DECALE_HORLOGE},
                {"CAISSE_DECALAGE_HORLOGE", "86400"}});
  ASSERT_TRUE(
      e2e::attend_que([&] { return x.fenetres_visibles().rfind("Brelun Caisse", 0) == 0; }, std::chrono::seconds(120)))
      << x.fenetres_visibles() << read_all(erreurs);
  // The new day's first start backs the folder up (tolv07, which rewrites the plan as it ends).
  e2e::attend_que([&] { return std::filesystem::exists(prog + "dernqzip.txt"); }, std::chrono::seconds(30));
  EXPECT_TRUE(e2e::attend_que([&] { return !sys::instance_running(prog, "tolv07"); }, std::chrono::seconds(30)))
      << "la sauvegarde du jour tourne encore";
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(plan) << read_all(erreurs);
  calme();
  active_vente();
  ASSERT_TRUE(x.tape(e2e::code_barre));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("formcais1", "ppu2") == "1.20"; }, std::chrono::seconds(40)))
      << texte("formcais1", "ppu2") << read_all(erreurs);
  EXPECT_EQ(texte("formcais1", "Label1"), demain + " - N° : 00005");
  controle("lendemain");
  active_vente();
  ASSERT_TRUE(x.touche("F3"));
  // A seventh digit before the point is more than the tendered box holds: it is refused and the
  // cashier told, never dropped in silence; the sum then typed again is the one taken.
  ASSERT_NO_FATAL_FAILURE(pret("Form14"));
  ASSERT_TRUE(x.tape("1234567"));
  ASSERT_NO_FATAL_FAILURE(repond("La somme versée tient en 6 chiffres avant le point décimal", "Valider"));
  EXPECT_EQ(texte("Form14", "Text4(0)"), "123456");
  controle("rendu_refuse");
  ASSERT_NO_FATAL_FAILURE(pret("Form14"));
  ASSERT_NO_FATAL_FAILURE(clique("Form14", "Text4(0)"));
  ASSERT_TRUE(x.touche("ctrl+a BackSpace"));
  ASSERT_TRUE(x.tape("5"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("Form14", "Text6(0)") == "-3.80"; })) << texte("Form14", "Text6(0)");
  ASSERT_TRUE(x.touche("Return"));
  lignes = journal(13);
  ASSERT_EQ(lignes.size(), 13u) << read_all(erreurs);
  for (size_t k = 11; k < 13; ++k) {
    EXPECT_EQ(lignes[k].date, demain) << k;
    EXPECT_EQ(lignes[k].num_ticket, 5) << k;
  }
  EXPECT_EQ(txt::trim(lignes[11].reference), e2e::code_barre);
  EXPECT_EQ(lignes[12].type, "T");
  EXPECT_DOUBLE_EQ(lignes[12].montant, 1.20);
  for (size_t k = 0; k < 11; ++k) EXPECT_EQ(lignes[k].date, jour) << k;

  // A sale paid by cheque: its reference asked, then the cheque printing, which Escape leaves.
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "1.20"));
  active_vente();
  ASSERT_TRUE(x.touche("F2"));
  ASSERT_NO_FATAL_FAILURE(repond("Entrez la référence du cheque", "Valider", "CHQ 0042"));
  ASSERT_TRUE(e2e::attend_que([&] { return montre("tm6000"); })) << texte("form97", "text1") << read_all(erreurs);
  calme();
  controle("tm6000");
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  lignes = journal(15);
  ASSERT_EQ(lignes.size(), 15u) << read_all(erreurs);
  EXPECT_EQ(lignes[14].type, "T");
  EXPECT_EQ(txt::trim(lignes[14].code), "CHQ");
  EXPECT_DOUBLE_EQ(lignes[14].montant, 1.20);

  // An unknown code, its creation dialog left by Escape, then a sale: the dialog's ticket shows
  // the next number and spends none, so the sale takes it and the numbering has no gap.
  const int32_t cheque = lignes[14].num_ticket;
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  active_vente();
  ASSERT_TRUE(x.tape("4006381333931"));
  ASSERT_TRUE(x.touche("Return"));
  ASSERT_NO_FATAL_FAILURE(pret("ch_crea"));
  EXPECT_EQ(texte("formcais1", "Label1"), demain + " - N° : " + txt::zeros(cheque + 1, 5));
  controle("code_inconnu");
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(disparue("Code inconnu"));
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "1.20"));
  ASSERT_NO_FATAL_FAILURE(paie_especes("2"));
  lignes = journal(17);
  ASSERT_EQ(lignes.size(), 17u) << read_all(erreurs);
  EXPECT_EQ(lignes[16].type, "T");
  EXPECT_EQ(lignes[16].num_ticket, cheque + 1) << "le code inconnu quitté par Echap a dépensé un numéro";
  EXPECT_EQ(numeros_sans_trace(lignes), std::vector<int>{}) << "ticket " << lignes[16].num_ticket;

  // Two baguettes paid in two modes: the ticket list shows the lines' text, not their tags.
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "1.20"));
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "2.40"));
  active_vente();
  ASSERT_TRUE(x.touche("F4"));
  ASSERT_NO_FATAL_FAILURE(pret("multi_regl"));
  for (int essai = 0; essai < 3 && texte("multi_regl", "Text1(0)") != "1"; ++essai) {
    ASSERT_NO_FATAL_FAILURE(clique("multi_regl", "Text1(0)"));
    ASSERT_TRUE(x.touche("ctrl+a BackSpace"));
    ASSERT_TRUE(x.tape("1"));
    e2e::attend_que([&] { return texte("multi_regl", "Text1(0)") == "1"; }, std::chrono::seconds(4));
  }
  ASSERT_TRUE(e2e::attend_que([&] { return texte("multi_regl", "reste_du") == "1.40"; }))
      << texte("multi_regl", "reste_du");
  ASSERT_NO_FATAL_FAILURE(clique("multi_regl", "Text1(2)"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("multi_regl", "Solde"));
  ASSERT_TRUE(e2e::attend_que([&] { return texte("multi_regl", "reste_du") == "0.00"; }))
      << texte("multi_regl", "reste_du");
  ASSERT_NO_FATAL_FAILURE(clique_libelle("multi_regl", "Valider"));
  lignes = journal(20);
  ASSERT_EQ(lignes.size(), 20u) << read_all(erreurs);
  EXPECT_EQ(txt::trim(lignes[19].code), "#M#");
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  EXPECT_EQ(tags_a_l_ecran("Total"), "") << "après un règlement en plusieurs modes";
  controle("apres_multi");

  // The line's comment ("Détail") left by Escape: the line shows as it was sold.
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "1.20"));
  ASSERT_NO_FATAL_FAILURE(clique_libelle("formcais1", "Détail"));
  ASSERT_NO_FATAL_FAILURE(pret("styyl"));
  ASSERT_TRUE(x.touche("Escape"));
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(disparue("Styles"));
  EXPECT_EQ(tags_a_l_ecran("BAGUETTE"), "") << "après le détail quitté par Echap";
  controle("detail_echap");
  ASSERT_NO_FATAL_FAILURE(paie_especes("2"));
  lignes = journal(22);
  ASSERT_EQ(lignes.size(), 22u) << read_all(erreurs);
  EXPECT_EQ(numeros_sans_trace(lignes), std::vector<int>{});

  // A baguette on MARTIN's account, then 1.00 of it settled in cash: the settlement's lines show
  // their text.
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  ASSERT_NO_FATAL_FAILURE(vend_code(e2e::code_barre, "1.20"));
  active_vente();
  ASSERT_TRUE(x.touche("F5"));
  ASSERT_NO_FATAL_FAILURE(reglement_sur_compte("credit"));
  lignes = journal(24);
  ASSERT_EQ(lignes.size(), 24u) << read_all(erreurs);
  EXPECT_EQ(txt::trim(lignes[23].code), "CRE");
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  calme();
  active_vente();
  ASSERT_TRUE(x.tape("1.00"));
  ASSERT_TRUE(x.touche("F6"));
  ASSERT_NO_FATAL_FAILURE(repond("vous allez enregistrer le reglement de 1.00", "Oui"));
  ASSERT_NO_FATAL_FAILURE(reglement_sur_compte("reglement_credit"));
  lignes = journal(26);
  ASSERT_EQ(lignes.size(), 26u) << read_all(erreurs);
  EXPECT_TRUE(txt::starts_with(lignes[24].libelle, "(Regl:CREDIT:1.00")) << lignes[24].libelle;
  EXPECT_EQ(txt::trim(lignes[25].code), "#M#");
  ASSERT_TRUE(e2e::attend_que([&] { return seul("formcais1"); })) << read_all(erreurs);
  EXPECT_EQ(tags_a_l_ecran("Regl"), "") << "après un règlement de crédit";
  controle("apres_reglement_credit");
  EXPECT_EQ(numeros_sans_trace(lignes), std::vector<int>{});
}

}  // namespace
