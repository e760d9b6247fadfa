// The day closure through the till reports screen: the checks of `clotcaiss`, the Z with its
// records (after a day rung up on the sales screen), the duplicate, the blind closure, the float
// adjustment and the closure tag; the Z whole or not at all under a stop at any write, two posts at
// once, a ticket held meanwhile and a torn journal.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "common/peripherals/ticv.h"
#include "common/session/postes_actifs.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "tests/day_z/fixture.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/evenements.h"
#include "tests/support/postes.h"
#include "tests/support/sous_defauts.h"
#include "till/accounting_export/ecritures_compta.h"
#include "till/day_closure/clotcaiss.h"
#include "till/day_closure/cloture_jour.h"
#include "till/day_closure/controle_cloture.h"
#include "till/day_closure/surtick.h"
#include "till/journals/sorticais.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

const std::string kMarque = "---05-03-2024122.50 |0318:42";

class ZTest : public ClotureTest {
 protected:
  void SetUp() override {
    ClotureTest::SetUp();
    branche_ecran_vente();
    g.tiroir_mode = 1;
    g.tiroir_sequence = "TIROIR";
  }
  void TearDown() override {
    ticket::courant().vide_lignes();
    ui::the<formcais1>().unload();
    ClotureTest::TearDown();
  }
  void sur_ecran(const std::function<void(surtick&, ui::Driver&)>& action) {
    host->respond("surtick", [&](ui::Driver& d) {
      action(ui::the<surtick>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<surtick>().show_modal();
  }
  // The checks answered: after the run, `verifie` looks at the screen, then Valider and the
  // double confirmation.
  void controles(const std::function<void(clotcaiss&, ui::Driver&)>& verifie = {}) {
    host->respond("clotcaiss", [=, this](ui::Driver& d) {
      d.wait(500);
      if (verifie) verifie(ui::the<clotcaiss>(), d);
      confirme_double();
      d.click("bt_prog", 0);
    });
  }
  // The checks answered: after the run, `verifie` looks at the screen; Valider meets the red
  // crosses' refusal, then Annuler.
  void controles_refuses(const std::function<void(clotcaiss&)>& verifie) {
    host->respond("clotcaiss", [=, this](ui::Driver& d) {
      d.wait(500);
      verifie(ui::the<clotcaiss>());
      repond("Clôture impossible, corrigez les lignes avec des croix rouges ");
      d.click("bt_prog", 0);
      d.click("bt_prog", 1);
    });
  }
  // The Z of `jour` asked on the till reports screen.
  void demande_z(const std::string& jour) {
    sur_ecran([&](surtick&, ui::Driver& d) {
      g.date_etat = jour;
      d.click("Image7");
    });
  }
  // A Z of `jour` confirmed through the screens.
  void z(const std::string& jour, const std::function<void(clotcaiss&, ui::Driver&)>& verifie = {}) {
    controles(verifie);
    demande_z(jour);
  }
  // A 40.00 ticket on the 4th of March closed by its Z, then a 30.00 ticket in cash on the 5th
  // (the till restarted): its total line.
  long jour_clos_puis_ticket() {
    g.codes_touches_reglement = "CB :CHQ:ESP:";
    g.longueur_code = 8;  // shorter entries are free amounts
    horloge(4, 19, 0);
    encaisse("40", 2);
    z("04-03-2024");
    horloge(5, 18, 42);
    fin_programme::reinitialise();
    lances.clear();
    return encaisse("30", 2);
  }
  // Every message box from now on is noted in `notes` and closed, answered `reponse`.
  std::vector<std::string> notes;
  void note_messages(int reponse = 0) {
    host->respond(
        "form97",
        [this, reponse](ui::Driver& d) {
          notes.push_back(g.msg_texte);
          g.msg_reponse = reponse;
          d.form().unload();
        },
        -1);
  }
  // The Z of `jour` confirmed through the screens, `apres_controles` run once the checks are
  // confirmed and before the closure is recorded; every message box from then on is noted.
  void z_apres_controles(const std::string& jour, const std::function<void()>& apres_controles) {
    note_messages();
    host->respond("clotcaiss", [=, this](ui::Driver& d) {
      d.wait(500);
      host->respond("doubleoui", [=](ui::Driver& o) {
        apres_controles();
        g.msg_texte = "OUI";
        o.form().unload();
      });
      d.click("bt_prog", 0);
    });
    demande_z(jour);
  }
  static long evenements() {
    Modclclry::ouvre_journal_evenements();
    return Modclclry::nombre_entrees_journal();
  }
  // One ticket through the sales screen: `montant` typed (its "-" on the minus key) and Enter
  // sell a free amount on family A, then payment key `touche` (3: the payment window, where
  // `fenetre` types the split and validates). Returns the ticket's total line.
  long encaisse(const std::string& montant, int touche, const std::function<void(ui::Driver&)>& fenetre = {}) {
    formcais1& f = ui::the<formcais1>();
    for (char c : montant) f.traite_touche_saisie(c == '-' ? 13 : c == '.' ? 11 : c - '0');
    f.traite_touche_saisie(10);
    if (fenetre) host->respond("multi_regl", [=](ui::Driver& m) {
      fenetre(m);
      if (m.form().loaded()) m.form().unload();
    });
    const long avant = lignes_journal();
    f.Command3D2_Click(touche);
    EXPECT_EQ(host->pending_responders("multi_regl"), 0);
    const long n = lignes_journal();
    EXPECT_GT(n, avant) << montant;
    EXPECT_EQ(ligne(n).type, "T") << montant;
    return n;
  }
  void mouvement(int colonne, const std::string& somme) {
    host->respond("sorticais", [=, this](ui::Driver& d) {
      ui::the<sorticais>().g2.click_cell(0, colonne);
      host->respond("form97", [somme](ui::Driver& f) {
        g.msg_texte = somme;
        f.form().unload();
      });
      d.click("Label18");
      confirme_double();
      d.click("bt_prog", 1);
    });
    ui::the<sorticais>().show_modal();
  }
};

// A code found nowhere between two tickets, its "Code inconnu" dialog left by Escape: the
// dialog's ticket shows the next number and takes none, so the journal's tickets follow each
// other and no number is voided.
TEST_F(ZTest, UnCodeInconnuQuitteParEchapNeDepenseAucunNumero) {
  g.codes_touches_reglement = "CB :CHQ:ESP:";
  g.longueur_code = 8;
  horloge(5, 10, 0);
  const int32_t premier = ligne(encaisse("30", 2)).num_ticket;
  std::string montre;
  host->respond("ch_crea", [&](ui::Driver& d) {
    montre = ui::the<formcais1>().Label1.caption();
    d.key(ui::vbKeyEscape);
  });
  for (char c : std::string("4006381333931")) ui::the<formcais1>().traite_touche_saisie(c - '0');
  ui::the<formcais1>().traite_touche_saisie(10);
  EXPECT_EQ(host->pending_responders("ch_crea"), 0);
  EXPECT_EQ(montre, "05-03-2024 - N° : " + txt::zeros(premier + 1, 5));
  EXPECT_EQ(ligne(encaisse("20", 2)).num_ticket, premier + 1);
  Modclclry::ouvre_journal_evenements();
  for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k)
    EXPECT_NE(txt::left(Modclclry::lit_entree_journal(std::to_string(k)), 2), Modclclry::code_numero_annule)
        << Modclclry::lit_entree_journal(std::to_string(k));
}

TEST_F(ZTest, JourneeCompleteJusquauRedemarrage) {
  const long premiere = jour_clos_puis_ticket();
  ASSERT_EQ(txt::left(slot(), 13), "---04-03-2024");
  encaisse("20", 0);
  // The payment window: modes 1 (cash) and 3 (card) are its slots 0 and 2.
  encaisse("20", 3, [](ui::Driver& m) {
    m.click("Text1", 2).type("12.50");
    m.click("Text1", 0).type("7.50");
    m.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(txt::trim(ligne(lignes_journal()).code), "#M#");
  encaisse("-5", 2);
  mouvement(4, "100");
  mouvement(3, "50");
  const long derniere = lignes_journal();
  const long evenements_avant = evenements();
  droits({6});
  lignes_recues();
  z("05-03-2024", [](clotcaiss& c, ui::Driver& d) {
    EXPECT_EQ(c.g1.text_matrix(1, 1), "4");
    EXPECT_EQ(c.g1.text_matrix(1, 2), "  -  1 Avoirs");
    EXPECT_EQ(c.g1.text_matrix(3, 1), "0");
    EXPECT_EQ(c.g1.text_matrix(5, 1), "4");
    EXPECT_EQ(c.g1.text_matrix(7, 1), "0");  // every seal of the day checks
    EXPECT_EQ(c.g1.text_matrix(7, 8), "67");
    EXPECT_EQ(d.caption("Label5"), "04-03-2024");
    const char* attendus[] = {"40.00 ", "137.50 ", "-55.00 ", "122.50 "};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.caption("Label6", i), attendus[i]);
  });
  const auto lignes = lignes_recues();
  EXPECT_TRUE(contient(lignes, "!  'Z' à 18:42 le 05-03-2024  !")) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(contient(lignes, "* Dernier 'Z' le : 04-03-2024 *"));
  EXPECT_TRUE(mentionne(lignes, "Solde Fin...........     122.50"));
  EXPECT_TRUE(mentionne(lignes, "TIROIR"));

  const std::string jour = jour_indexe("05-03-2024");
  ASSERT_FALSE(jour.empty());
  EXPECT_EQ(recfile::get_i32(jour, 332), premiere);
  EXPECT_EQ(recfile::get_i32(jour, 336), derniere);
  EXPECT_EQ(jour.substr(0, 2), "Z ");
  EXPECT_EQ(CAIS_INI::lit_parametre(5), "05-03-2024" + std::string(10, ' '));
  EXPECT_EQ(slot(), kMarque + std::string(7, ' '));
  const std::string etiquette = "~X=SOL05-03-2024122.50 |0318:42~";
  const std::string texte = txt::trim(recfile::get_text(brut_complement(derniere), 0, 332));
  ASSERT_GE(texte.size(), etiquette.size());
  EXPECT_EQ(texte.substr(texte.size() - etiquette.size()), etiquette);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());  // the tag leaves the seals as they are
  EXPECT_EQ(lignes_journal(), derniere);
  // The action log holds the Z, with its day and its lines: from the article line of the day's
  // first ticket (the day index keeps its total line) to the last.
  ASSERT_EQ(evenements(), evenements_avant + 1);
  Modclclry::ouvre_journal_evenements();
  const std::string evenement = Modclclry::lit_entree_journal(std::to_string(evenements_avant + 1));
  EXPECT_EQ(txt::left(evenement, 2), cloture_jour::code_evenement_z);
  EXPECT_EQ(txt::mid(evenement, 15), "Clôture 'Z' du 05-03-2024 à 18:42 : lignes " + std::to_string(premiere - 1) +
                                         " à " + std::to_string(derniere) + " du journal");
  EXPECT_EQ(lances, std::vector<std::string>{"qzilien"});
  EXPECT_TRUE(fin_programme::demande());
  // Started again, the till reads the closure from the slot.
  g.texte_derniere_cloture.clear();
  EXPECT_EQ(cloture_jour::derniere_cloture(), "05-03-2024");
}

// A ticket total and a cash movement whose amounts were changed on disk: row 7 names both lines
// as advice, the confirmation names them, the event journal holds the finding of the checks and
// of the Z, and the day can still be closed.
TEST_F(ZTest, MontantsModifiesNommesEnLigne7) {
  g.codes_touches_reglement = "CB :CHQ:ESP:";
  g.longueur_code = 8;
  horloge(5, 18, 42);
  const long total = encaisse("30", 2);
  encaisse("20", 2);
  mouvement(4, "100");
  const long mvt = lignes_journal();
  for (long n : {total, mvt}) {
    std::string r = brut_journal(n);
    r[80] = static_cast<char>(r[80] ^ 0x01);  // a byte of `montant`
    recfile::File j(recfile::resolve(g.chemin_donnees + "W_CAI028.WDO"), 192);
    ASSERT_TRUE(j.write(n + 1, r));
  }
  const long evenements_avant = evenements();
  droits({6});
  z("05-03-2024", [&](clotcaiss& c, ui::Driver&) {
    EXPECT_EQ(c.g1.text_matrix(7, 1), "2");
    EXPECT_EQ(c.g1.text_matrix(7, 8), "89");
    for (long n : {total, mvt})
      EXPECT_NE(c.g1.text_matrix(7, 2).find("Ligne " + std::to_string(n) + " "), std::string::npos)
          << c.g1.text_matrix(7, 2);
  });
  EXPECT_EQ(txt::left(slot(), 13), "---05-03-2024");
  const std::string lignes = std::to_string(total) + ", " + std::to_string(mvt);
  EXPECT_NE(confirmation.find("Attention : sceaux invalides, 2 ligne(s) : " + lignes), std::string::npos) << confirmation;
  Modclclry::ouvre_journal_evenements();
  ASSERT_GT(evenements(), evenements_avant + 1);
  Modclclry::ouvre_journal_evenements();
  EXPECT_EQ(txt::left(Modclclry::lit_entree_journal(std::to_string(evenements_avant + 1)), 2),
            Modclclry::code_sceau_invalide);
  // The Z's own entry, after the closure's (written when the closure is recorded, before the print).
  std::string z;
  for (long k = evenements_avant + 2; k <= evenements() && z.empty(); ++k) {
    Modclclry::ouvre_journal_evenements();
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if (txt::left(e, 2) == Modclclry::code_sceau_invalide) z = e;
  }
  EXPECT_NE(z.find("Z du 05-03-2024 : sceaux invalides, 2 ligne(s) : " + lignes), std::string::npos) << z;
}

TEST_F(ZTest, ControlesBloquantsEtMarqueXXX) {
  horloge(5, 18, 42);
  CAIS_INI::ecrit_parametre(5, "02-03-2024");
  ASSERT_GT(ecrit_journal({le(total(1, "ESP", 10), "03-03-2024"), le(total(2, "   ", 12), "05-03-2024")}), 0);
  testsupport::write_all(data.file("t1.wta"), txt::pad_right("1", 512));
  host->respond("clotcaiss", [&](ui::Driver& d) {
    auto& c = ui::the<clotcaiss>();
    // Valider before the run has filled the rows: the cashier is told to wait, nothing closes.
    repond("Les contrôles de la journée sont en cours : attendez qu'ils soient terminés, puis validez la clôture.");
    d.click("bt_prog", 0);
    EXPECT_EQ(host->pending_responders("form97"), 0);
    EXPECT_EQ(c.g1.text_matrix(2, 8), "");
    d.wait(500);
    EXPECT_EQ(c.g1.text_matrix(2, 1), "1");
    EXPECT_EQ(c.g1.text_matrix(2, 8), "68");
    EXPECT_EQ(c.g1.text_matrix(3, 1), "1");
    EXPECT_EQ(c.g1.text_matrix(3, 8), "68");
    EXPECT_EQ(c.g1.text_matrix(4, 2), "Dates non cloturées : 03-03-2024");
    EXPECT_EQ(c.g1.text_matrix(4, 8), "68");
    EXPECT_EQ(c.g1.text_matrix(6, 8), "89");
    repond("Clôture impossible, corrigez les lignes avec des croix rouges ");
    d.click("bt_prog", 0);
    d.click("bt_prog", 1);
  });
  sur_ecran([&](surtick&, ui::Driver& d) {
    g.date_etat = "05-03-2024";
    d.click("Image7");
  });
  EXPECT_EQ(host->pending_responders("form97"), 0);
  EXPECT_EQ(ligne(2).code, "XXX");
  EXPECT_EQ(txt::trim(slot()), "");
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(5), 10), "02-03-2024");
  EXPECT_EQ(jour_indexe("05-03-2024"), "");
  EXPECT_TRUE(lances.empty());
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// The checks count the cash as the Z does (a payment text left blank is all cash) and read the
// journal without holding the lock that the sales of other posts need.
TEST_F(ZTest, ControlesCommeLeZSansBloquerLesVentes) {
  horloge(5, 18, 42);
  CAIS_INI::ecrit_parametre(5, "04-03-2024");
  ASSERT_GT(ecrit_journal({le(total(1, "#M#", 25), "05-03-2024"), le(total(2, "ESP", 10), "05-03-2024"),
                           le(total(3, "   ", 4), "05-03-2024")}),
            0);
  long verrou_pris = 0, verrou_libre = 0;
  const controle_cloture::Bilan b = controle_cloture::analyse("05-03-2024", {}, [&] {
    CAISSE::EcritureJournal autre_poste(0);
    ++(autre_poste.ok() ? verrou_libre : verrou_pris);
  });
  EXPECT_EQ(b.entrees, 35);
  EXPECT_EQ(b.solde(), 35);
  EXPECT_EQ(b.sans_mode, 1);
  EXPECT_EQ(verrou_pris, 0);
  EXPECT_EQ(verrou_libre, 6);
  EXPECT_EQ(ligne(3).code, "XXX");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// A read of the journal that the share refuses, at its line count or in the middle of the walk:
// the checks name the file and count nothing from the blanks it gave; read again once the share
// answers, the day is whole.
TEST_F(ZTest, UneLectureRefuseeDuJournalArreteLesControles) {
  if (!testsupport::poursuit_aux_lectures_refusees(CAISSE_ECRITURE_ECHOUEE)) return;
  horloge(5, 18, 42);
  CAIS_INI::ecrit_parametre(5, "04-03-2024");
  ASSERT_GT(ecrit_journal({le(total(1, "ESP", 25), "05-03-2024"), le(total(2, "ESP", 10), "05-03-2024"),
                           le(total(3, "CB ", 4), "05-03-2024")}),
            0);
  const std::string journal = recfile::resolve(data.file("W_CAI028.WDO"));
  for (const int panne_au_pas : {0, 2}) {
    int pas = 0;
    auto arme = [&] {
      if (pas++ == panne_au_pas) ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
    };
    if (panne_au_pas == 0) arme();
    const controle_cloture::Bilan b = controle_cloture::analyse("05-03-2024", {}, arme);
    ::unsetenv("CAISSE_ECHEC_FICHIERS");
    EXPECT_NE(b.erreur.find("Lecture impossible du fichier " + journal), std::string::npos) << panne_au_pas << b.erreur;
    EXPECT_EQ(b.tickets, 0) << panne_au_pas;
    EXPECT_EQ(b.premiere, 0) << panne_au_pas;
    EXPECT_EQ(b.entrees, 0) << panne_au_pas;
  }
  const controle_cloture::Bilan b = controle_cloture::analyse("05-03-2024");
  EXPECT_EQ(b.erreur, "");
  EXPECT_EQ(b.tickets, 3);
  EXPECT_EQ(b.entrees, 35);
}

// The share stops answering past the first block of a long day: the closure, recorded before the
// Z prints, cannot read the day's last line; nothing is recorded or printed and the day stays open.
TEST_F(ZTest, UnZImprimeDUnJournalLuEnPartieNEstPasEnregistre) {
  if (!testsupport::poursuit_aux_lectures_refusees(CAISSE_ECRITURE_ECHOUEE)) return;
  horloge(5, 18, 42);
  CAIS_INI::ecrit_parametre(5, "04-03-2024");
  std::vector<LigneJournal> jour;
  for (int t = 1; t <= 1100; ++t) jour.push_back(le(total(t, "ESP", 1), "05-03-2024"));
  ASSERT_EQ(ecrit_journal(jour), 1100);
  // Lines 1 to 1024 stay readable; the day's last line, which the closure tags, is not.
  const std::string apres_ligne_1024 = std::to_string(1025L * enr_journal_ventes::size - 8);
  std::vector<std::string> textes;
  host->respond(
      "form97",
      [&](ui::Driver& d) {
        textes.push_back(g.msg_texte);
        d.form().unload();
      },
      -1);
  lignes_recues();
  z("05-03-2024", [&](clotcaiss& c, ui::Driver&) {
    EXPECT_EQ(c.g1.text_matrix(1, 1), "1100");
    ::setenv("CAISSE_ECHEC_DES", apres_ligne_1024.c_str(), 1);
    ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
  });
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  const std::string journal = recfile::resolve(data.file("W_CAI028.WDO"));
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(txt::starts_with(textes[0],
                               "La clôture n'est pas enregistrée : Le journal des ventes ne peut pas être lu : "
                               "Lecture impossible du fichier " +
                                   journal + " (enregistrement 1101"))
      << textes[0];
  EXPECT_EQ(txt::trim(slot()), "");
  EXPECT_EQ(jour_indexe("05-03-2024"), "");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(5)), "04-03-2024");
  EXPECT_TRUE(lignes_recues().empty());
  EXPECT_TRUE(lances.empty());
}

TEST_F(ZTest, JourSansTicketRefuseAvantImpression) {
  horloge(5, 18, 42);
  lignes_recues();
  host->respond("clotcaiss", [&](ui::Driver& d) {
    d.wait(500);
    repond("Aucun ticket n'est enregistré le 05-03-2024 : cette journée ne peut pas être clôturée, aucune clôture "
           "n'est enregistrée.");
    d.click("bt_prog", 0);
    d.click("bt_prog", 1);
  });
  sur_ecran([&](surtick&, ui::Driver& d) { d.click("Image7"); });
  EXPECT_TRUE(lignes_recues().empty());
  EXPECT_EQ(jour_indexe("05-03-2024"), "");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(5)), "");
}

TEST_F(ZTest, LanceurAbsentEstDitAvantLaFin) {
  horloge(6, 9, 0);
  ASSERT_GT(ecrit_journal({le(total(1, "ESP", 10), "05-03-2024")}), 0);
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, kMarque));
  Module5::demarreur() = [](const std::string&) { return false; };
  std::vector<std::string> textes;
  host->respond("form97", [&](ui::Driver& d) {
    textes.push_back(g.msg_texte);
    g.msg_reponse = 6;
    d.form().unload();
  }, -1);
  sur_ecran([&](surtick&, ui::Driver& d) {
    g.date_etat = "05-03-2024";
    d.click("Image7");
  });
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes.back(), "Le lanceur qzilien n'a pas pu être démarré : relancez le logiciel vous-même.");
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(ZTest, DuplicataEtDateFuture) {
  horloge(6, 9, 0);
  ASSERT_GT(ecrit_journal({le(total(1, "ESP", 10), "05-03-2024")}), 0);
  // Closed by this version (slot) or by the older one (parameter 5 only): both are closed.
  for (bool par_slot : {true, false}) {
    SCOPED_TRACE(par_slot ? "slot" : "parametre 5");
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, par_slot ? kMarque : ""));
    CAIS_INI::ecrit_parametre(5, par_slot ? "" : "05-03-2024");
    lances.clear();
    lignes_recues();
    const long avant = lignes_journal();
    repond("ON|Cette journée a déja été clôturée, voulez vous imprimer un duplicata du 'Z' ?");
    sur_ecran([&](surtick&, ui::Driver& d) {
      g.date_etat = "05-03-2024";
      d.click("Image7");
    });
    const auto lignes = lignes_recues();
    EXPECT_TRUE(contient(lignes, "!  'Z' à 09:00 le 05-03-2024  !"));
    EXPECT_TRUE(mentionne(lignes, "TIROIR"));
    EXPECT_EQ(lances, std::vector<std::string>{"qzilien"});
    EXPECT_EQ(lignes_journal(), avant);
    EXPECT_EQ(slot(), txt::pad_right(par_slot ? kMarque : "", 35));
    EXPECT_EQ(jour_indexe("05-03-2024"), "");
  }
  repond("Vous ne pouvez pas clôturer une date supérieure à la date du jour !");
  sur_ecran([&](surtick&, ui::Driver& d) {
    g.date_etat = "07-03-2024";
    d.click("Image7");
  });
  EXPECT_EQ(host->pending_responders("form97"), 0);
}

TEST_F(ZTest, ZAEcranEcritLeFichierDuBureau) {
  horloge(5, 18, 42);
  m_switchi::ecrit_switch(200, 1);
  Module5::pause() = [](int) { inter_logg::ecrit_message("SAVAUT56", ""); };
  ASSERT_GT(ecrit_journal({le(total(1, "ESP", 10), "05-03-2024")}), 0);
  controles();
  host->respond("form97", [](ui::Driver& d) {
    EXPECT_EQ(txt::left(g.msg_texte, 36), "Le 'Z' ne peut pas être virtuel, vou");
    d.form().unload();
  });
  host->respond("ticv", [](ui::Driver& v) { v.click("Image1"); });
  sur_ecran([&](surtick&, ui::Driver& d) {
    d.click("Image6");
    d.click("Image7");
  });
  EXPECT_TRUE(std::filesystem::exists(bureau.file("Z_du_05-03-2024.txt")));
  EXPECT_EQ(txt::left(slot(), 13), "---05-03-2024");
  EXPECT_EQ(g.ticket_virtuelle, 0);
  // Switch 200: the backup is asked, and waited for, before the restart.
  EXPECT_EQ(lances, (std::vector<std::string>{"tolv07", "qzilien"}));
}

TEST_F(ZTest, ClotureAveugle) {
  horloge(6, 18, 42);
  ASSERT_GT(ecrit_journal({le(total(1, "ESP", 10), "05-03-2024"), le(total(2, "ESP", 5), "06-03-2024")}), 0);
  droits({21});
  lignes_recues();
  controles([](clotcaiss&, ui::Driver& d) {
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(d.visible("Label6", i));
  });
  repond("Clôture terminée :");
  sur_ecran([&](surtick&, ui::Driver& d) { d.click("Image7"); });
  EXPECT_EQ(slot(), "---05-03-202410.00 |0318:42" + std::string(8, ' '));
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(5), 10), "05-03-2024");
  EXPECT_EQ(jour_indexe("05-03-2024").substr(0, 1), "Z");
  EXPECT_TRUE(lignes_recues().empty());  // neither paper nor drawer
  EXPECT_TRUE(lances.empty());
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_EQ(g.cloture_aveugle, 0);
}

TEST_F(ZTest, AjusteDuFondDeCaisse) {
  horloge(5, 8, 15);
  const long avant = lignes_journal();
  sur_ecran([&](surtick&, ui::Driver& d) {
    EXPECT_EQ(d.caption("li_prog", 2), "Ajuste");
    host->respond("form97", [](ui::Driver& f) {
      g.msg_texte = "74,254";  // typed with a decimal comma
      f.form().unload();
    });
    confirme_double();
    repond("Fond de caisse enregistré, vous pouvez ressortir votre 'X' !");
    d.click("bt_prog", 2);
    // Without the cash right, or on a closed day, nothing is asked: the missing right is named.
    droits({5, 6});
    repond(
        "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 2 : Autorisation de faire des sorties de "
        "caisse");
    d.click("bt_prog", 2);
    droits({2});
    CAIS_INI::ecrit_parametre(5, "05-03-2024");
    repond("Cloture interdite sur cette date !");
    d.click("bt_prog", 2);
    g.date_etat = "06-03-2024";
    repond("Vous ne pouvez pas choisir une date supérieure à la date du jour !");
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(host->pending_responders("form97"), 0);
  ASSERT_EQ(lignes_journal(), avant + 1);
  const enr_journal_ventes l = ligne(avant + 1);
  EXPECT_EQ(l.date, "05-03-2024");
  EXPECT_EQ(l.heure, "08:15");
  EXPECT_EQ(l.reference, txt::pad_right(" -CAISSE-", 15));
  EXPECT_EQ(txt::trim(l.libelle), "Régul-Caisse-V10");
  EXPECT_DOUBLE_EQ(l.montant, 74.25);
  EXPECT_EQ(l.code + l.type, "SCAT");
  EXPECT_EQ(l.num_ticket, 0);
  EXPECT_EQ(txt::trim(l.marques), "++");
  EXPECT_EQ(txt::len(txt::trim(enr_journal_ventes_ext::decode(brut_complement(avant + 1)).sceau)), 10);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST_F(ZTest, EtiquetteDeCloture) {
  const std::string tag = " ~X=SOL05-03-2024122.50 |0318:42~";
  struct Cas {
    std::string avant, apres;
  };
  const Cas cas[] = {
      {"", tag},
      {"~X=CUF~12.00~", "~X=CUF~12.00~" + tag},
      // A credit note copies the tag of its ticket's day: it goes.
      {"~X=CUF~3~ ~X=SOL04-03-202440.00 |0318:00~", "~X=CUF~3~" + tag},
      {"a\tb" + tag, "a b" + tag},
  };
  for (const Cas& c : cas) EXPECT_EQ(cloture_jour::texte_avec_etiquette(c.avant, kMarque), c.apres) << c.avant;
}

// A day rung up on the sales screen and closed by the Z exports as one balanced entry whose
// payment accounts hold the Z's payment lines.
TEST_F(ZTest, UnJourClotureSExporteCommeLeZ) {
  g.codes_touches_reglement = "CB :CHQ:ESP:";
  g.longueur_code = 8;
  horloge(5, 18, 42);
  encaisse("30", 2);
  encaisse("20", 0);
  encaisse("12", 1);
  encaisse("20", 3, [](ui::Driver& m) {
    m.click("Text1", 2).type("12.50");
    m.click("Text1", 0).type("7.50");
    m.key(ui::vbKeyReturn);
  });
  encaisse("-5", 2);
  mouvement(4, "100");
  lignes_recues();
  z("05-03-2024");
  const std::vector<std::string> lignes = lignes_recues();
  ASSERT_EQ(cloture_jour::derniere_cloture(), "05-03-2024");

  const auto e = ecritures_compta::calcule("01-03-2024", "31-03-2024", cloture_jour::derniere_cloture(),
                                           ecritures_compta::lit_reglages());
  ASSERT_EQ(e.ecritures.size(), 1u);
  std::map<std::string, long long> debits;
  long long solde = 0;
  for (const auto& l : e.ecritures[0].lignes) {
    solde += l.montant;
    // The payments, the cash movement's pair standing apart under its own label.
    if (l.montant < 0 && txt::starts_with(l.libelle, "Caisse du")) debits[l.compte] -= l.montant;
  }
  EXPECT_EQ(solde, 0);
  auto z_de = [&](const std::string& mode) {
    for (const std::string& l : lignes)
      if (txt::instr(l, " x " + mode) > 0) return std::llround(txt::val(txt::right(l, 10)) * 100);
    ADD_FAILURE() << mode << " : " << ::testing::PrintToString(lignes);
    return 0LL;
  };
  EXPECT_EQ(debits["530000"], z_de("Esp"));
  EXPECT_EQ(debits["511200"], z_de("Ch"));
  EXPECT_EQ(debits["511000"], z_de("Carte"));
  EXPECT_EQ(debits["580000"], 0);
}

}  // namespace

namespace {

// Every reader of the closed date answers alike over the (slot, parameter 5) states: the journal's
// span, the day's test of the screens, the start's test of today, the Z's duplicate question and
// the float adjustment's refusal.
TEST_F(ZTest, UnSeulJourClosPourChaqueLecteur) {
  struct Etat {
    const char* slot;
    const char* parametre_5;
    bool clos;  // 05-03-2024
  };
  const Etat etats[] = {
      {"", "", false},
      {"---05-03-2024122.50 |0318:42", "", true},
      {"", "05-03-2024", true},
      {"---04-03-2024122.50 |0318:42", "05-03-2024", true},  // a closure cut short after parameter 5
      {"---05-03-2024122.50 |0318:42", "04-03-2024", true},
      {"---04-03-2024122.50 |0318:42", "", false},
      {"---04-03-2024122.50 |0318:42", "03-03-2024", false},
      {"05-03-2024", "04-03-2024", false},  // no closure mark
      {"---xx-03-2024", "", false},
  };
  horloge(5, 18, 42);
  std::vector<std::string> textes;
  host->respond(
      "form97",
      [&](ui::Driver& d) {
        textes.push_back(g.msg_texte);
        g.msg_texte.clear();
        g.msg_reponse = 7;
        d.form().unload();
      },
      -1);
  for (const Etat& e : etats) {
    SCOPED_TRACE(std::string(e.slot) + " / " + e.parametre_5);
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, e.slot));
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, e.parametre_5));
    EXPECT_EQ(CAISSE::date_close("05-03-2024"), e.clos);
    EXPECT_EQ(cloture_jour::date_cloturee("05-03-2024"), e.clos);
    EXPECT_EQ(postes_actifs::jour_clos(), e.clos);
    EXPECT_EQ(cloture_jour::derniere_cloture(), CAISSE::derniere_cloture());
    {
      CAISSE::EcritureJournal span;
      ASSERT_TRUE(span.ok());
      EXPECT_EQ(span.date_ouverte("05-03-2024"), !e.clos);
    }
    textes.clear();
    if (!e.clos) host->respond("clotcaiss", [](ui::Driver& d) { d.click("bt_prog", 1); });
    sur_ecran([](surtick& s, ui::Driver& d) {
      g.date_etat = "05-03-2024";
      d.click("Image7");
      s.valide_ajuste();
    });
    EXPECT_EQ(host->pending_responders("clotcaiss"), 0);
    // Closed: the duplicate question, then the adjustment's refusal; open: the checks, then the
    // adjustment's question for the float.
    ASSERT_EQ(textes.size(), e.clos ? 2u : 1u);
    if (e.clos)
      EXPECT_EQ(textes[0], "ON|Cette journée a déja été clôturée, voulez vous imprimer un duplicata du 'Z' ?");
    EXPECT_EQ(textes.back() == "Cloture interdite sur cette date !", e.clos) << textes.back();
  }
}

// The protected store refuses the closure slot after the checks: nothing of the closure stays, the
// Z is not printed nor the till restarted, the day takes a further ticket, and the Z made again
// covers every ticket of the day.
TEST_F(ZTest, UnZDontLeSlotNEstPasEcritSeRefait) {
  if (!testsupport::sous_defauts()) {
    EXPECT_EQ(testsupport::relance_sous_defauts(CAISSE_ECRITURE_ECHOUEE, {}), 0);
    return;
  }
  const long premiere = jour_clos_puis_ticket();
  ASSERT_EQ(txt::left(slot(), 13), "---04-03-2024");
  const std::string complement_avant = brut_complement(premiere);
  z_apres_controles("05-03-2024", [] { ::setenv("CAISSE_ECHEC_FICHIERS", Modclclry::nom_magasin_cache, 1); });
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(txt::left(notes[0], 35), "La clôture n'est pas enregistrée : ");
  EXPECT_TRUE(lances.empty());
  EXPECT_FALSE(fin_programme::demande());
  EXPECT_EQ(txt::left(slot(), 13), "---04-03-2024");
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(5), 10), "04-03-2024");
  EXPECT_NE(txt::left(jour_indexe("05-03-2024"), 1), "Z");
  EXPECT_EQ(brut_complement(premiere), complement_avant);
  EXPECT_FALSE(CAISSE::date_close("05-03-2024"));

  const long suivante = encaisse("12", 2);
  z("05-03-2024");
  ASSERT_EQ(txt::left(slot(), 13), "---05-03-2024");
  const long couverte = recfile::get_i32(jour_indexe("05-03-2024"), 336);
  EXPECT_EQ(couverte, suivante);
  for (long k = couverte + 1; k <= lignes_journal(); ++k)
    EXPECT_FALSE(ligne(k).type == "T" && ligne(k).date == "05-03-2024") << "ligne " << k << " hors du 'Z'";
  EXPECT_EQ(controle_cloture::analyse("05-03-2024").tickets, 2);
}

// A ticket without payment mode written after the checks meets the checks' refusal: the Z is not
// recorded, the line is marked "XXX" as the checks mark it.
TEST_F(ZTest, UnTicketSansModeApresLesControlesRefuseLeZ) {
  horloge(5, 18, 42);
  ASSERT_GT(ecrit_journal({le(total(1, "ESP", 10), "05-03-2024")}), 0);
  z_apres_controles("05-03-2024", [] { EXPECT_GT(ecrit_journal({le(total(2, "   ", 4), "05-03-2024")}), 0); });
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0],
            "La clôture n'est pas enregistrée : Vous devez préciser le mode de reglement des tickets dans la liste "
            "des tickets\r\nRecommencez le 'Z'.");
  EXPECT_EQ(txt::trim(slot()), "");
  EXPECT_EQ(jour_indexe("05-03-2024"), "");
  EXPECT_EQ(ligne(2).code, "XXX");
  EXPECT_TRUE(lances.empty());
}

}  // namespace

namespace {

// The tag goes last of the closure's records: a closure whose tag a power cut took still closes
// its day for the next checks, with the balance of the slot's mark.
TEST_F(ZTest, UneClotureSansSonEtiquetteResteLaDerniere) {
  horloge(6, 18, 42);
  ASSERT_GT(ecrit_journal({le(total(1, "ESP", 40, "", "", " ~X=SOL04-03-202440.00 |0318:42~"), "04-03-2024"),
                           le(total(2, "ESP", 82.5), "05-03-2024"), le(total(3, "ESP", 10), "06-03-2024")}),
            0);
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---05-03-2024122.50 |0318:42"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "05-03-2024"));
  const controle_cloture::Bilan b = controle_cloture::analyse("06-03-2024");
  EXPECT_EQ(b.derniere_date, "05-03-2024");
  EXPECT_DOUBLE_EQ(b.report, 122.5);
  EXPECT_EQ(b.non_cloturees, "");
  EXPECT_EQ(b.tickets, 1);
}

}  // namespace

namespace {

// The Z whole or not at all: stopped at each of its writes and taken up at the next start, pressed
// on two posts at once, met by a ticket held meanwhile or by a journal whose last ticket is torn.
class ZEntierTest : public ZTest {
 protected:
  using Photo = std::map<std::string, std::string>;
  // The data folder's files, to put back in place (the program's handles stay on them).
  Photo photo() const {
    Photo p;
    for (const auto& e : std::filesystem::directory_iterator(data.path()))
      if (e.is_regular_file()) p[e.path().filename().string()] = testsupport::read_all(e.path().string());
    return p;
  }
  void remet(const Photo& p) {
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    std::vector<std::filesystem::path> en_trop;
    for (const auto& e : std::filesystem::directory_iterator(data.path()))
      if (e.is_regular_file() && !p.contains(e.path().filename().string())) en_trop.push_back(e.path());
    for (const auto& f : en_trop) std::filesystem::remove(f);
    for (const auto& [nom, octets] : p) testsupport::write_all(data.file(nom), octets);
    Modclclry::prepare_cle(false);
    fin_programme::reinitialise();
    lances.clear();
    notes.clear();
  }
  // The events of the Z of `date`.
  static long evenements_z(const std::string& date) {
    long n = 0;
    for (const std::string& e : testsupport::messages_evenements(cloture_jour::code_evenement_z))
      if (txt::starts_with(e, "Clôture 'Z' du " + date)) ++n;
    return n;
  }
  // No ticket total of `date` after the last line its closure covers, and the day index says "Z".
  void tout_le_jour_dans_le_z(const std::string& date) {
    const std::string jour = jour_indexe(date);
    ASSERT_EQ(txt::left(jour, 1), "Z");
    const long couverte = recfile::get_i32(jour, 336);
    for (long k = couverte + 1; k <= lignes_journal(); ++k)
      EXPECT_NE(txt::left(ligne(k).date, 10), date) << "ligne " << k << " hors du 'Z'";
  }
};

// Stopped before each write of the Z (through its screens, to the end of the till), or the power
// cut there, and started again: the day is closed with every record of its closure and one event,
// or open with none of them; the next checks carry over the balance of the day, and a day left
// open closes whole.
TEST_F(ZEntierTest, UnZArreteAChaqueEcritureEstEntierOuAbsentAuRedemarrage) {
  const long premiere = jour_clos_puis_ticket();  // 40.00 closed on the 4th, 30.00 on the 5th
  const long derniere = encaisse("12", 2);
  const std::string complement_avant = brut_complement(derniere);
  const Photo avant = photo();
  long closes = 0, ouvertes = 0;
  const auto verifie = [&](long k) {
    SCOPED_TRACE("arrêt avant l'écriture " + std::to_string(k));
    // The till's start.
    EXPECT_EQ(cloture_jour::reprend_cloture(), "");
    EXPECT_FALSE(std::filesystem::exists(data.file(cloture_jour::nom_cloture_en_cours)));
    if (CAISSE::date_close("05-03-2024")) {
      ++closes;
      EXPECT_EQ(txt::left(slot(), 13), "---05-03-2024");
      EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(5), 10), "05-03-2024");
      EXPECT_EQ(recfile::get_i32(jour_indexe("05-03-2024"), 332), premiere);
      EXPECT_EQ(recfile::get_i32(jour_indexe("05-03-2024"), 336), derniere);
      EXPECT_NE(brut_complement(derniere).find("~X=SOL05-03-202482.00 |"), std::string::npos);
      EXPECT_EQ(evenements_z("05-03-2024"), 1);
    } else {
      ++ouvertes;
      EXPECT_EQ(txt::left(slot(), 13), "---04-03-2024");
      EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(5), 10), "04-03-2024");
      EXPECT_NE(txt::left(jour_indexe("05-03-2024"), 1), "Z");
      EXPECT_EQ(brut_complement(derniere), complement_avant);
      EXPECT_EQ(evenements_z("05-03-2024"), 0);
      z("05-03-2024");
      EXPECT_EQ(evenements_z("05-03-2024"), 1);
    }
    tout_le_jour_dans_le_z("05-03-2024");
    const controle_cloture::Bilan suivant = controle_cloture::analyse("06-03-2024");
    EXPECT_EQ(suivant.derniere_date, "05-03-2024");
    EXPECT_DOUBLE_EQ(suivant.report, 82);
    EXPECT_EQ(suivant.non_cloturees, "");
  };
  const auto prepare = [&] { remet(avant); };
  const auto travail = [&] { z("05-03-2024"); };
  EXPECT_GT(testsupport::tue_a_chaque_ecriture(prepare, travail, verifie), 5);
  for (const testsupport::Coupure mode : {testsupport::Coupure::perd, testsupport::Coupure::dechire}) {
    SCOPED_TRACE(mode == testsupport::Coupure::perd ? "coupure" : "coupure, écritures déchirées");
    EXPECT_GT(testsupport::coupe_a_chaque_ecriture(prepare, travail, verifie, mode), 5);
  }
  EXPECT_GT(closes, 0);
  EXPECT_GT(ouvertes, 0);
}

// A note of a closure under way that cannot be read: the Z names it and records nothing over it.
TEST_F(ZEntierTest, UneNoteDeClotureIllisibleArreteLeZ) {
  jour_clos_puis_ticket();
  const std::string note = data.file(cloture_jour::nom_cloture_en_cours);
  testsupport::write_all(note, "CLOTURE-EN-COURS-1\nzz\n");
  note_messages();
  demande_z("05-03-2024");
  EXPECT_EQ(notes, std::vector<std::string>{"La note de la clôture en cours " + note +
                                            " est illisible : elle est laissée telle quelle, faites vérifier la date "
                                            "de dernière clôture."});
  EXPECT_EQ(testsupport::read_all(note), "CLOTURE-EN-COURS-1\nzz\n");
  EXPECT_EQ(txt::left(slot(), 13), "---04-03-2024");
  EXPECT_TRUE(lances.empty());
}

// Two posts press Z at the same instant, round after round: one Z is recorded and printed as the
// original, the other post is offered the duplicate.
TEST_F(ZEntierTest, DeuxPostesQuiClôturentEnsembleFontUnSeulZ) {
  jour_clos_puis_ticket();
  const Photo avant = photo();
  for (int tour = 0; tour < 20; ++tour) {
    SCOPED_TRACE("tour " + std::to_string(tour));
    remet(avant);
    const std::vector<int> issues = testsupport::au_meme_moment(
        2, [](int p) { g.num_poste = p + 1; },
        [this](int) {
          note_messages(7);
          try {
            z("05-03-2024");
          } catch (...) {
            return 4;
          }
          // 1: the original Z printed and the till ended; 2: the duplicate offered (declined).
          const std::string deja = "ON|Cette journée a déja été clôturée, voulez vous imprimer un duplicata du 'Z' ?";
          if (lances == std::vector<std::string>{"qzilien"} && notes.empty()) return 1;
          if (lances.empty() && notes == std::vector<std::string>{deja}) return 2;
          return 3;
        });
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(std::min(issues[0], issues[1]), 1) << issues[0] << " " << issues[1];
    EXPECT_EQ(std::max(issues[0], issues[1]), 2) << issues[0] << " " << issues[1];
    EXPECT_EQ(evenements_z("05-03-2024"), 1);
  }
}

// A ticket put on hold on another post while the Z waits for its confirmation: the recording
// refuses the closure with the checks' own message, nothing of it is written.
TEST_F(ZEntierTest, UnTicketMisEnAttenteAvantLEnregistrementRefuseLeZ) {
  jour_clos_puis_ticket();
  z_apres_controles("05-03-2024", [this] { testsupport::write_all(data.file("t1.wta"), txt::pad_right("1", 512)); });
  EXPECT_EQ(notes,
            std::vector<std::string>{"La clôture n'est pas enregistrée : Vous ne pouvez pas clôturer votre caisse "
                                     "avec des tickets ou des tables en attente\r\nRecommencez le 'Z'."});
  EXPECT_EQ(txt::left(slot(), 13), "---04-03-2024");
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(5), 10), "04-03-2024");
  EXPECT_NE(txt::left(jour_indexe("05-03-2024"), 1), "Z");
  EXPECT_EQ(evenements_z("05-03-2024"), 0);
  EXPECT_TRUE(lances.empty());
}

// The journal's last ticket torn by a stop and not repaired: the checks refuse the Z and name
// it; repaired, the Z covers every line of the day.
TEST_F(ZEntierTest, UnDernierTicketDechireRefuseLeZJusquaLaReparation) {
  horloge(5, 18, 42);
  ASSERT_EQ(ecrit_journal({le(vente(1, "Coca", "A", 7.2), "05-03-2024"), le(total(1, "ESP", 7.2), "05-03-2024")}), 2);
  ASSERT_EQ(ecrit_journal({le(vente(2, "Pain", "A", 1.2), "05-03-2024"), le(vente(2, "Pain", "A", 2.4), "05-03-2024"),
                           le(total(2, "ESP", 3.6), "05-03-2024")}),
            5);
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::filesystem::resize_file(data.file("W_CAI028.WDO"), 5 * 192 + 50);
  Modclclry::prepare_cle(false);
  controles_refuses([](clotcaiss& c) {
    EXPECT_EQ(c.g1.text_matrix(1, 8), "68");
    EXPECT_EQ(c.g1.text_matrix(1, 2),
              "Ticket n° 2 du 05-03-2024 coupé (lignes 3 à 5) en fin de journal : réparez la dernière ligne du "
              "journal (Menu Outils).");
  });
  demande_z("05-03-2024");
  EXPECT_EQ(host->pending_responders("clotcaiss"), 0);
  EXPECT_EQ(txt::trim(slot()), "");
  EXPECT_EQ(jour_indexe("05-03-2024"), "");

  std::string compte_rendu;
  ASSERT_TRUE(CAISSE::repare_derniere_ligne(compte_rendu)) << compte_rendu;
  z("05-03-2024");
  tout_le_jour_dans_le_z("05-03-2024");
  EXPECT_EQ(evenements_z("05-03-2024"), 1);
}

}  // namespace
