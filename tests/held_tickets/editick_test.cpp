// The correction screen on the headless host: the hand-over in `icc.List1`, edits through the
// message box, and what "Valider", "Annuler" and a deletion leave in the hand-over.
#include "till/held_tickets/editick.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "fixture.h"
#include "tests/payment/lignes.h"
#include "tests/support/arret.h"
#include "tests/support/arret_ecriture.h"
#include "till/ticket/courant.h"

namespace {

std::string ligne_editick(const std::string& libelle, const std::string& montant, char famille, const std::string& jetons) {
  return txt::pad_right(libelle, 20) + montant + " " + std::string(1, famille) + std::string(10, ' ') + jetons;
}

class EcranCorrection : public ::testing::Test {
 protected:
  lignes::Dossier d{{{2026, 12, 15}, 10, 0, 0}};
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<std::string> saisies;  // answers typed in the input boxes, in turn
  int reponse = 6;

  void SetUp() override {
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      if (g.msg_reponse == 4) {
        m.click("bt_prog", reponse == 6 ? 6 : 4);
      } else if (!saisies.empty()) {  // an input box
        m.type(saisies.front()).click("bt_prog", 6);
        saisies.pop_front();
      } else {
        m.key(ui::vbKeyReturn);
      }
    }, -1);
    g.format_montant = "0.00";
    g.tab_taux_tva.fill(0);
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 20;
    g.tab_taux_tva[2] = 5.5;
    ui::ListBox& l = ressources().List1;
    l.clear();
    for (const std::string& t : remise_initiale()) l.add_item(t);
  }

  static std::vector<std::string> remise_initiale() {
    return {"#numti:Ticket en cours - N° : 00042", "#carte:000000", "#utili:000003", "#total:28.55",
            "#rectv:     20.00     15.00      3.00", "#okpli:Ok pour les lignes",
            ligne_editick("Pizza", "+   12.00", 'A', "#Q1"), ligne_editick("Salade", "+    6.00", 'B', "#Q1"),
            ligne_editick("Livre", "+   10.55", 'C', ""), ligne_editick("Bon", "+   20.00", 'A', "#R99000001")};
  }
  static std::vector<std::string> remise() {
    std::vector<std::string> v;
    for (int i = 0; i < ressources().List1.list_count(); ++i) v.push_back(ressources().List1.list(i));
    return v;
  }
  // Opens the screen, runs `actions` on it, then presses button `fin`.
  void corrige(const std::function<void(ui::Driver&)>& actions, int fin) {
    g.texte_travail.clear();
    host->respond("editick", [&](ui::Driver& m) {
      actions(m);
      m.click("bt_prog", fin);
    });
    ui::the<editick>().show_modal();
  }
  // The power-cut journal of a ticket 00042 in progress as the sales screen wrote it, with an
  // entry of ticket 00041 between its lines; the hand-over carries the ticket's own caption.
  static void journal_initial() {
    ui::ListBox& l = ressources().List1;
    l.remove_item(0);
    l.add_item("#numti:15-12-2026 - N° : 00042", 0);
    secoupure::ajoute_ligne_coupure("00042", "E", "15-12-2026 - N° : 00042: #U:03 #P:00 #R:");
    const std::vector<std::string> v = remise_initiale();
    for (size_t i = 6; i < v.size(); ++i) {
      secoupure::ajoute_ligne_coupure("00042", "L", v[i]);
      if (i == 7) secoupure::ajoute_ligne_coupure("00041", "L", "autre ticket");
    }
  }
  // Each entry of the journal as ticket, kind, status and trimmed text.
  static std::vector<std::string> entrees_journal() {
    std::vector<std::string> s;
    recfile::File& j = secoupure::ouvre_journal_coupure();
    for (long r = 2; r <= secoupure::nombre_entrees(j) + 1; ++r) {
      const enr_coupure e = enr_coupure::read(j, r);
      s.push_back(e.ticket + e.type + e.etat + txt::rtrim(e.texte));
    }
    secoupure::ferme_journal_coupure();
    return s;
  }
};

TEST_F(EcranCorrection, ValiderReecritMontantEtRecapitulatif) {
  saisies = {"8"};
  corrige([](ui::Driver& m) { m.click_cell("g1", 1, 1); }, 1);
  EXPECT_EQ(g.texte_travail, "OK");
  const std::vector<std::string> v = remise();
  ASSERT_EQ(v.size(), 11u);
  EXPECT_EQ(v[0], "#rectv:     20.00     28.34      5.66");  // 8.00, 6.00 and the voucher's 20.00
  EXPECT_EQ(v[1], "#rectv:     05.50     10.00      0.55");
  EXPECT_EQ(v[2], "#numti:Ticket en cours - N° : 00042");
  EXPECT_EQ(v[5], "#total:44.55");
  EXPECT_EQ(txt::mid(v[7], 21, 9), "+    8.00");
}

TEST_F(EcranCorrection, ValiderRemplaceLesLignesDuJournalDeCoupure) {
  g.suspend_coupure = 0;
  journal_initial();
  const std::vector<std::string> avant = entrees_journal();
  ASSERT_EQ(avant.size(), 6u);
  saisies = {"8"};
  corrige([](ui::Driver& m) { m.click_cell("g1", 1, 1); }, 1);
  ASSERT_EQ(g.texte_travail, "OK");

  const std::vector<std::string> v = entrees_journal();
  const std::vector<std::string> initiale = remise_initiale();
  const std::vector<std::string> lignes(initiale.begin() + 6, initiale.end());
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[0], avant[0]);  // the header keeps its ticket and status
  for (size_t r : {1u, 2u, 4u, 5u}) EXPECT_EQ(v[r], "-----LV" + txt::rtrim(lignes[r < 3 ? r - 1 : r - 2])) << r;
  EXPECT_EQ(v[3], "00041L autre ticket");
  // The corrected lines follow, as the hand-over gives them back.
  const std::vector<std::string> rendue = remise();
  const auto okpli = std::find(rendue.begin(), rendue.end(), "#okpli:Ok pour les lignes");
  ASSERT_EQ(rendue.end() - okpli, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v[6 + i], "00042L " + txt::rtrim(okpli[1 + i])) << i;
  EXPECT_EQ(txt::mid(v[6], 28, 9), "+    8.00");
  // A ticket cut short now comes back corrected, counted once.
  const std::vector<std::string> recupere = coupure::ticket_recupere("00042");
  EXPECT_NE(std::find(recupere.begin(), recupere.end(), "#total:44.55"), recupere.end());
  EXPECT_EQ(std::count_if(recupere.begin(), recupere.end(),
                          [](const std::string& l) { return txt::starts_with(l, "Pizza"); }), 1);
}

TEST_F(EcranCorrection, ValiderSansEcritureQuandLeJournalEstSuspendu) {
  g.suspend_coupure = 0;
  journal_initial();
  const std::string avant = testsupport::read_all(secoupure::chemin_journal());
  g.suspend_coupure = 1;
  saisies = {"8"};
  corrige([](ui::Driver& m) { m.click_cell("g1", 1, 1); }, 1);
  g.suspend_coupure = 0;
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(txt::mid(remise()[7], 21, 9), "+    8.00");
  EXPECT_EQ(testsupport::read_all(secoupure::chemin_journal()), avant);
}

TEST_F(EcranCorrection, AnnulerLaisseLaRemiseIntacte) {
  saisies = {"8"};
  corrige([](ui::Driver& m) {
    m.click_cell("g1", 1, 1);
    m.click_cell("g1", 2, 4);
  }, 2);
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(remise(), remise_initiale());
}

TEST_F(EcranCorrection, SuppressionEtBonCadeau) {
  corrige([](ui::Driver& m) {
    m.click_cell("g1", 4, 0);  // the voucher line: refused
    m.click_cell("g1", 2, 4);  // "Salade"
  }, 1);
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "Vous ne pouvez pas intervenir sur une vente concernant un bon cadeau ou une carte de paiement, "
                      "vous devez faire un avoir sur cette ligne !"),
            messages.end());
  const std::vector<std::string> v = remise();
  for (const std::string& l : v) EXPECT_EQ(l.find("Salade"), std::string::npos) << l;
  EXPECT_NE(std::find(v.begin(), v.end(), "#total:42.55"), v.end());
}

TEST_F(EcranCorrection, RemiseUneFoisParOuverture) {
  saisies = {"10%"};
  corrige([](ui::Driver& m) {
    m.click("bt_prog", 4);
    m.click("bt_prog", 4);  // second press
  }, 1);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Remise deja effectuée !"), 1);
  const std::vector<std::string> v = remise();
  EXPECT_EQ(txt::mid(v[7], 21, 9), "+   10.80");
  EXPECT_EQ(txt::right(v[7], 7), "#(1.20X");

  // A ticket arriving with a line discount refuses the global one.
  messages.clear();
  corrige([](ui::Driver& m) { m.click("bt_prog", 4); }, 2);
  EXPECT_EQ(messages, std::vector<std::string>{"Remise deja effectuée !"});
}

TEST_F(EcranCorrection, ExonerationVersLaFamilleDuParametre) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1947, "#I#3"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(143, "5.5"));
  corrige([](ui::Driver& m) { m.click("bt_prog", 0); }, 1);
  EXPECT_EQ(messages.back(), "Le taux de " + g.libelle_taxe +
                                 " de cette famille est différent de 0, elle ne peut être éxonérée !");
  EXPECT_EQ(txt::mid(remise()[7], 21, 11), "+   12.00 A");

  ASSERT_TRUE(CAIS_INI::ecrit_parametre(143, "0"));
  corrige([](ui::Driver& m) { m.click("bt_prog", 0); }, 1);
  const std::vector<std::string> v = remise();
  EXPECT_EQ(v[0], "#rectv:     00.00     41.67      0.00");  // every taxed line now in family "D"
  const auto ligne = [&v](const std::string& libelle) {
    for (const std::string& l : v)
      if (txt::starts_with(l, libelle)) return txt::mid(l, 21, 11);
    return std::string();
  };
  EXPECT_EQ(ligne("Pizza"), "+   10.00 D");
  EXPECT_EQ(ligne("Livre"), "+   10.00 D");
}

// The family chooser answers in the message text: a family picked for a line sets its letter; the
// exemption's chooser left without a family, or with "Tous", stores nothing in parameter 1947.
TEST_F(EcranCorrection, LeChoixDeFamilleSeLitDansLeTexteDuMessage) {
  std::string reponse_famille = "2";
  std::vector<std::string> demandes;
  CAISSE::enregistre_ecran("ch_fam", [&] {
    demandes.push_back(g.texte_travail);
    g.texte_travail.clear();
    g.msg_texte = reponse_famille;
  });
  const auto ligne = [](const std::string& libelle) {
    for (const std::string& l : remise())
      if (txt::starts_with(l, libelle)) return txt::mid(l, 21, 11);
    return std::string();
  };
  corrige([](ui::Driver& m) { m.click_cell("g1", 1, 2); }, 1);
  EXPECT_EQ(ligne("Pizza"), "+   12.00 C");

  for (const char* r : {"", "*"}) {
    SCOPED_TRACE(r);
    reponse_famille = r;
    corrige([](ui::Driver& m) { m.click("bt_prog", 0); }, 1);
    EXPECT_EQ(demandes.back(), "#AVTVV");
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1947)), "");
    EXPECT_EQ(ligne("Pizza"), "+   12.00 C");
    EXPECT_EQ(ligne("Salade"), "+    6.00 B");
  }
  // The family chosen is stored by its letter, the one the settings page writes, and exempted.
  reponse_famille = "3";
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(143, "0"));
  corrige([](ui::Driver& m) { m.click("bt_prog", 0); }, 1);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1947)), "#I#D");
  EXPECT_EQ(ligne("Pizza"), "+   11.37 D");  // 12.00 at 5.5 %
  CAISSE::enregistre_ecran("ch_fam", nullptr);
}

// Article files of their own for the deletion's stock return: a ticketing article "CONCERT"
// (stock 10, exits 5, sale price 25.00) and a plain "PAIN".
class SuppressionCorrection : public EcranCorrection {
 protected:
  int32_t concert = 0, pain = 0;
  void SetUp() override {
    EcranCorrection::SetUp();
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    concert = GES_ART::cree_article("CONCERT");
    ASSERT_GT(concert, 0);
    g.fiche_article.prix_vente = 25;
    g.fiche_article.stock = 10;
    g.fiche_article.cumul_sorties = 5;
    ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), concert + 1));
    g.fiche_note.zone_complement.replace(120, 8, "#BILLET#");
    ASSERT_TRUE(g.fiche_note.write(gesart::fichier_articles_ext(), concert + 1));
    pain = GES_ART::cree_article("PAIN");
    ASSERT_GT(pain, 0);
    g.utilisateur_fichier = 3;
    g.num_poste = 2;
    ui::ListBox& l = ressources().List1;
    l.clear();
    for (const std::string& t : remise_suppression()) l.add_item(t);
  }
  void TearDown() override {
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
  }
  static std::vector<std::string> remise_suppression() {
    return {"#numti:15-12-2026 - N° : 00042", "#utili:000003", "#total:83.00", "#okpli:Ok pour les lignes",
            ligne_editick("Concert", "+   75.00", 'A', "#U25.00 #Q3 #RCONCERT         "),
            ligne_editick("Salade", "+    8.00", 'C', "#U8.00 #Q1 #RPAIN             #ù00007")};
  }
  static enr_article article(int32_t n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
  std::string billets() const { return testsupport::read_all(d.fichier("B_CONCERT.wd3")); }
  static std::vector<std::string> evenements_f2() {
    std::vector<std::string> out;
    if (!Modclclry::ouvre_journal_evenements()) return out;
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
      const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
      if (txt::left(e, 2) == "F2") out.push_back(txt::left(e, 2) + txt::mid(e, 15));
    }
    return out;
  }
};

// Deleting, then "Annuler", or "Ticket" then "Valider": the line comes back and nothing is
// written anywhere.
TEST_F(SuppressionCorrection, RienNEstEcritSansValider) {
  const std::string cuisine = "a\r\nb #RRR#00007\r\n";
  testsupport::write_all(d.programme.file("ppvvco99.txt"), cuisine);
  for (int restaure : {0, 1}) {
    corrige([&](ui::Driver& m) {
      m.click_cell("g1", 2, 4);
      m.click_cell("g1", 1, 4);
      if (restaure) m.click("bt_prog", 3);
    }, restaure ? 1 : 2);
    const std::vector<std::string> v = remise();
    if (!restaure) {
      EXPECT_EQ(v, remise_suppression());
    }
    EXPECT_NE(std::find(v.begin(), v.end(), remise_suppression()[4]), v.end()) << restaure;
    EXPECT_EQ(article(concert).stock, 10) << restaure;
    EXPECT_TRUE(billets().empty()) << restaure;
    EXPECT_TRUE(evenements_f2().empty()) << restaure;
    EXPECT_EQ(testsupport::read_all(d.programme.file("ppvvco99.txt")), cuisine) << restaure;
  }
}

// "Valider" journals the "F2" entry, returns the ticketing article's 3 places to stock and
// appends the cancelling movement to its ticketing file; a plain article only gets its stock back.
TEST_F(SuppressionCorrection, ValiderRendLeStockEtAnnuleLesBillets) {
  // A first movement already in the file: the deletion's goes after it.
  enr_mouvement_stock vente = CAISSE::mouvement_du_poste("CONCERT", 2, 25);
  ASSERT_EQ(GES_ART::ajoute_mouvement_billets("CONCERT", vente), 1);
  // The kitchen order of "Salade": its two lines go, the five others stay in order.
  const std::string cuisine = "a\r\nb #RRR#00007\r\nc\r\nd #RRR#00008\r\ne #RRR#00007\r\nf\r\ng\r\n";
  testsupport::write_all(d.programme.file("ppvvco99.txt"), cuisine);
  corrige([](ui::Driver& m) {
    m.click_cell("g1", 1, 4);
    m.click_cell("g1", 1, 4);  // "Salade", now on row 1
  }, 1);
  ASSERT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(evenements_f2(),
            (std::vector<std::string>{
                "F2Annulation ligne: 'Concert             ' Montant:+   75.00-A Ticket en cours N°00042",
                "F2Annulation ligne: 'Salade              ' Montant:+    8.00-C Ticket en cours N°00042"}));
  EXPECT_EQ(article(concert).stock, 13);
  EXPECT_EQ(article(concert).cumul_sorties, 2);
  EXPECT_EQ(article(pain).stock, 1);
  EXPECT_EQ(article(pain).cumul_sorties, -1);

  const std::string b = billets();
  ASSERT_EQ(b.size(), 3u * 64);
  EXPECT_EQ(recfile::get_i32(b.substr(0, 64), 48), 2);
  const enr_mouvement_stock m = enr_mouvement_stock::decode(b.substr(128, 64));
  EXPECT_EQ(m.date_mouvement, "15-12-2026");
  EXPECT_EQ(m.heure_mouvement, "10:00");
  EXPECT_EQ(txt::trim(m.reference_article), "CONCERT");
  EXPECT_EQ(txt::trim(m.emplacement), "00000");
  EXPECT_EQ(m.quantite_mouvement, -3);
  EXPECT_EQ(m.prix_mouvement, 25);
  EXPECT_EQ(m.poste_ou_suivant, 0);
  EXPECT_EQ(m.utilisateur_mouvement, 3);
  EXPECT_EQ(txt::trim(m.motif), "02:(ANNU)");
  EXPECT_EQ(testsupport::read_all(d.programme.file("ppvvco99.txt")), "a\r\nc\r\nd #RRR#00008\r\nf\r\ng\r\n");
  EXPECT_EQ(messages.size(), 2u);  // the two confirmations, no failure
}

// A deleted line gets its stock back only where its sale took it: not for a mode that keeps no
// stock, and at its location ("#_") too for mode 2.
TEST_F(SuppressionCorrection, LeStockRevientSelonLeModeDeStock) {
  struct Cas {
    char mode;
    float stock;        // PAIN's stock after the deletion of 3
    bool emplacement;   // 3 back at location CAVE01
  };
  for (const Cas& c : {Cas{'0', 3, false}, Cas{' ', 3, false}, Cas{'1', 0, false}, Cas{'5', 0, false}, Cas{'2', 3, true}}) {
    SCOPED_TRACE(std::string("mode ") + c.mode);
    std::filesystem::remove(d.fichier(CAISSE::nom_multistock));
    enr_article a = article(pain);
    a.stock = 0;
    a.cumul_sorties = 0;
    a.zone_infos = txt::pad_right(a.zone_infos, 101);
    a.zone_infos[99] = c.mode;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), pain + 1));
    ui::ListBox& l = ressources().List1;
    l.clear();
    for (const std::string& t : {std::string("#numti:15-12-2026 - N° : 00042"), std::string("#total:3.60"),
                                 std::string("#okpli:Ok pour les lignes"),
                                 ligne_editick("Pain", "+    3.60", 'A', "#U1.20 #Q3 #RPAIN  #_CAVE01")})
      l.add_item(t);
    corrige([](ui::Driver& m) { m.click_cell("g1", 1, 4); }, 1);
    EXPECT_EQ(article(pain).stock, c.stock);
    const std::string multi = testsupport::read_all(d.fichier(CAISSE::nom_multistock));
    if (c.emplacement) {
      ASSERT_GE(multi.size(), 128u);
      EXPECT_EQ(multi.substr(64 + 30, 6), "CAVE01");
      EXPECT_EQ(recfile::get_f32(multi, 64 + 36), 3.0f);
    } else {
      EXPECT_LT(multi.size(), 128u);
    }
  }
}

// "Valider" killed anywhere: once the deleted line's stock is back, the power-cut journal no
// longer holds the line, so a ticket rebuilt at the next start never sells it again; and once the
// journal no longer holds it, the next start returns its stock.
TEST_F(SuppressionCorrection, UnArretNeRendJamaisLeStockDUneLigneEncoreAuJournal) {
  const auto prepare = [&] {
    std::filesystem::remove(secoupure::chemin_journal());
    enr_article a = article(concert);
    a.stock = 10;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), concert + 1));
    g.suspend_coupure = 0;
    secoupure::ajoute_ligne_coupure("00042", "E", "15-12-2026 - N° : 00042: #U:03 #P:00 #R:");
    for (size_t i = 4; i < remise_suppression().size(); ++i) secoupure::ajoute_ligne_coupure("00042", "L", remise_suppression()[i]);
    ui::ListBox& l = ressources().List1;
    l.clear();
    for (const std::string& t : remise_suppression()) l.add_item(t);
  };
  const auto travail = [&] { corrige([](ui::Driver& m) { m.click_cell("g1", 1, 4); }, 1); };
  const auto concert_au_journal = [] {
    for (const std::string& e : entrees_journal())
      if (txt::starts_with(e, "00042L") && txt::instr(e, "Concert") > 0 && txt::instr(e, "+   75.00") > 0) return true;
    return false;
  };
  prepare();
  const long duree = testsupport::tue_pendant(travail, -1);
  ASSERT_EQ(article(concert).stock, 13);
  ASSERT_FALSE(concert_au_journal());
  // The ticket the journal gives back: the former one or the corrected one, never both sets.
  const auto total_recupere = [] {
    for (const std::string& l : coupure::ticket_recupere("00042"))
      if (txt::starts_with(l, "#total:")) return txt::mid(l, 8);
    return std::string();
  };
  ASSERT_EQ(total_recupere(), "8.00");
  // After the next start's recovery, both ways: the corrected ticket with the stock back, or the
  // former one with its stock still out.
  const auto verifie = [&] {
    retours_editick::reprend();
    const std::string total = total_recupere();
    EXPECT_TRUE(total == "83.00" || total == "8.00") << total;
    EXPECT_EQ(article(concert).stock, total == "8.00" ? 13 : 10) << total;
    if (article(concert).stock == 13) {
      ASSERT_FALSE(concert_au_journal());
    }
  };
  testsupport::tue_au_hasard(200, 107, duree / 2, duree, prepare, travail, verifie);
  EXPECT_GT(testsupport::tue_a_chaque_ecriture(prepare, travail, [&](long) { verifie(); }), 0);
}

// "Valider" whose journal cannot be written says so, keeps the screen and moves nothing: the
// journal, the stock and the procedures journal stay as they were until the correction is kept.
TEST_F(SuppressionCorrection, UneCorrectionNonEnregistreeNeRendPasLeStock) {
  g.suspend_coupure = 0;
  secoupure::ajoute_ligne_coupure("00042", "E", "15-12-2026 - N° : 00042: #U:03 #P:00 #R:");
  for (size_t i = 4; i < remise_suppression().size(); ++i) secoupure::ajoute_ligne_coupure("00042", "L", remise_suppression()[i]);
  const std::vector<std::string> avant = entrees_journal();
  const std::string copie = secoupure::chemin_journal() + "." + std::to_string(::getpid()) + ".part";
  std::filesystem::create_directories(copie + "/plein");
  bool ouvert = false;
  corrige([&](ui::Driver& m) {
    m.click_cell("g1", 1, 4);
    m.click("bt_prog", 1);
    ouvert = ui::the<editick>().loaded();
  }, 2);
  std::filesystem::remove_all(copie);
  EXPECT_TRUE(ouvert);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(txt::starts_with(messages.back(), "La correction n'est pas enregistrée")) << messages.back();
  EXPECT_EQ(entrees_journal(), avant);
  EXPECT_EQ(article(concert).stock, 10);
  EXPECT_TRUE(evenements_f2().empty());
}

// The kitchen order file rewritten by a deletion and killed anywhere is the former file or the
// new one, never a part of either.
TEST_F(SuppressionCorrection, LeFichierCuisineResteEntierSousUnArret) {
  std::string ancien;
  for (int i = 0; i < 3000; ++i) ancien += "commande " + std::to_string(i) + (i % 3 ? " #RRR#00007" : "") + "\r\n";
  std::string nouveau;
  for (int i = 0; i < 3000; i += 3) nouveau += "commande " + std::to_string(i) + "\r\n";
  const std::string nom = d.programme.file("ppvvco99.txt");
  const auto travail = [&] { corrige([](ui::Driver& m) { m.click_cell("g1", 2, 4); }, 1); };
  testsupport::write_all(nom, ancien);
  const long duree = testsupport::tue_pendant(travail, -1);
  ASSERT_EQ(testsupport::read_all(nom), nouveau);
  testsupport::tue_au_hasard(
      40, 105, duree / 2, duree, [&] { testsupport::write_all(nom, ancien); }, travail, [&] {
        const std::string lu = testsupport::read_all(nom);
        ASSERT_TRUE(lu == ancien || lu == nouveau) << lu.size() << " octets";
      });
}

// A ticket rebuilt at start reaches the correction before the sales screen has its total: the
// screen shows the total its text carries.
TEST_F(EcranCorrection, LeTotalAfficheEstCeluiDuTicket) {
  g.total_ticket = 0;
  std::string total;
  corrige([&](ui::Driver&) { total = ui::the<editick>().Label12.caption(); }, 2);
  EXPECT_EQ(total, "28.55");
}

// A reference that would name a file outside the data folder gets no ticketing file.
TEST(NomFichierBillets, ReferencesRefusees) {
  const std::pair<const char*, const char*> cas[] = {
      {"CONCERT", "B_CONCERT.wd3"}, {"  PASS 2  ", "B_PASS 2.wd3"}, {"../x", ""}, {"a/b", ""},
      {"a\\b", ""}, {"..", ""}, {"ab\tc", ""}, {"   ", ""}};
  for (const auto& [reference, nom] : cas) EXPECT_EQ(GES_ART::nom_fichier_billets(reference), nom) << reference;
}

}  // namespace

namespace {

// The sales screen hands its ticket to the correction and takes the corrected one back.
class CorrectionDepuisLaCaisse : public EcranCaisse {
 protected:
  formcais1::Services services_avant = formcais1::services();
  void SetUp() override {
    EcranCaisse::SetUp();
    vente::relais().second_ecran = [](const std::string&) {};
    formcais1::services() = {[] {}, [] {}, [] {}, [] {}, [] {}};
    CAISSE::enregistre_ecran("editick", [] { ui::the<editick>().show_modal(); });
    g.droits_utilisateur = std::string(60, '1');
    g.format_montant = "0.00";
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("editick", nullptr);
    formcais1::services() = services_avant;
    EcranCaisse::TearDown();
  }
};

TEST_F(CorrectionDepuisLaCaisse, TheCorrectedTicketComesBack) {
  g.numero_ticket = 42;
  ticket::courant().reprend_legende("15-12-2026 - N° : 00042");
  g.ticket_vide = 0;
  ticket::courant().ajoute_ligne(lignes::article("Pizza", "12.00", "B", "PIZZA"));
  ticket::courant().ajoute_ligne(lignes::article("Salade", "6.00", "B", "SALADE"));
  g.total_ticket = 18;
  host->respond("editick", [](ui::Driver& m) {
    EXPECT_EQ(ui::the<editick>().Label10.caption(), "00042");
    EXPECT_EQ(ui::the<editick>().g1.text_matrix(2, 0), "Salade              ");
    m.click_cell("g1", 1, 4);  // "Pizza" deleted, confirmed
    m.click("bt_prog", 1);
  });
  f.lance_correction_ticket();
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::mid(f.ticket.list(0), 1, 29), "Salade              +    6.00");
  EXPECT_EQ(g.total_ticket, 6);
  EXPECT_EQ(g.numero_ticket, 42);
  ticket::courant().ajoute_ligne(lignes::article("Pain", "1.20", "B", "PAIN"));
  g.total_ticket = 7.2;

  // "Annuler": the ticket as it was.
  const std::vector<std::string> avant = {f.ticket.list(0), f.ticket.list(1)};
  host->respond("editick", [](ui::Driver& m) {
    m.click_cell("g1", 2, 4);
    m.click("bt_prog", 2);
  });
  f.lance_correction_ticket();
  ASSERT_EQ(f.ticket.list_count(), 2);
  EXPECT_EQ((std::vector<std::string>{f.ticket.list(0), f.ticket.list(1)}), avant);
  EXPECT_DOUBLE_EQ(g.total_ticket, 7.2);
}

}  // namespace
