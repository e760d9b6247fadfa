// Billing the journal's last ticket to the selected customers: the credit sales written through the
// journal's locked, sealed span, the balances, the invoices, and what stops the run.
#include <filesystem>
#include <map>
#include <utility>

#include "common/datafiles/selection_clients.h"
#include "common/keypads/calculatrice.h"
#include "common/maintenance/Module5.h"
#include "common/stores/inter_logg.h"
#include "tests/dialogs/fixture.h"
#include "tests/documents/facture_fixture.h"
#include "tests/support/arret.h"
#include "tests/support/evenements.h"
#include "tests/support/postes.h"
#include "till/customer_tools/edicli_factures.h"

namespace {

class EdicliFactures : public FactureTest {
 protected:
  std::vector<std::string> lances;     // programs asked to start
  std::vector<std::string> questions;  // double confirmations asked
  std::vector<std::string> messages;   // message box texts
  long n = 0;                          // the journal's last line before the run

  void SetUp() override {
    FactureTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    // Customer 6 is deleted, 7 has a blank name; 5's balance holds no number.
    const std::map<int32_t, std::pair<std::string, std::string>> fiches = {
        {3, {"DUPONT Jean", "12.50"}}, {5, {"MARTIN Paul", "néant"}}, {6, {"(NUL) LEROY", ""}},
        {7, {"", ""}},                 {8, {"BERNARD Louise", ""}},
    };
    recfile::File& fichier = GES_CLI::fichier_clients();
    for (const auto& [numero, fiche] : fiches) {
      enr_fiche f;
      f.code = txt::zeros(numero, 4);
      f.nom = fiche.first;
      f.zone_compte = txt::pad_right(fiche.second, 126);
      ASSERT_TRUE(f.write(fichier, numero + 1));
    }
    enr_fiche tete = enr_fiche::read(fichier, 1);
    tete.nb_fiches = 8;
    ASSERT_TRUE(tete.write(fichier, 1));

    // The protected store before the first sale, as a till starts.
    ASSERT_TRUE(Modclclry::ouvre_magasin_cache());
    n = ecrit_journal({vente(41, "Pain", "A", 2), total(41, "ESP", 2), vente(42, "Contrat annuel", "A", 30),
                       total(42, "ESP", 30)});
    ASSERT_EQ(n, 4);
    GES_FACT::dialogue_client_facture() = [] { ADD_FAILURE() << "formulaire de facture non prévu"; };
    Module5::demarreur() = [this](const std::string& p) {
      lances.push_back(p);
      inter_logg::ecrit_message(Module5::cle_sauvegarde_auto, "");
      return true;
    };
    Module5::pause() = [](int) { ADD_FAILURE() << "attente de sauvegarde non prévue"; };
  }
  void TearDown() override {
    Module5::demarreur() = [](const std::string&) { return false; };
    Module5::pause() = [](int) {};
    FactureTest::TearDown();
  }

  static enr_journal_ventes ligne(long k) { return CAISSE::EcritureJournal().lit_ligne(k); }
  static long lignes() { return CAISSE::EcritureJournal().nombre_lignes(); }
  static std::string solde(int32_t client) {
    return txt::trim(lit_sous_champ(GES_CLI::lit_fiche_client(client).zone_compte, compte_fiche::solde));
  }
  std::string journal() const { return testsupport::read_all(data.file(CAISSE::nom_journal)); }
  // The month's invoices: ticket number and name, in file order.
  std::vector<std::pair<int32_t, std::string>> factures() const {
    const std::string f = fichier_mois();
    std::vector<std::pair<int32_t, std::string>> out;
    for (size_t p = 1024; p + 1024 <= f.size(); p += 1024) {
      const enr_fiche e = enr_fiche::decode(std::string_view(f).substr(p, 1024));
      out.emplace_back(e.nb_fiches, txt::trim(e.nom));
    }
    return out;
  }
  // Runs the button with both confirmations given; the end message is kept.
  void genere() {
    answer_double_oui(*host, questions, true);
    answer_double_oui(*host, questions, true);
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      EXPECT_EQ(g.msg_reponse, 0);
      d.form().unload();
    });
    edicli_factures::genere_factures();
    EXPECT_EQ(host->pending_responders("doubleoui"), 0);
  }
};

TEST_F(EdicliFactures, TroisClientsCopiesScelleesSoldesEtFactures) {
  ASSERT_TRUE(selection_clients::ecrit_numeros({3, 5, 8}));
  const std::string avant = journal();
  genere();
  EXPECT_EQ(questions, (std::vector<std::string>{edicli_factures::question_facturation,
                                                 edicli_factures::question_confirmation}));
  EXPECT_EQ(lances, std::vector<std::string>{"tolv07"});
  EXPECT_EQ(messages, std::vector<std::string>{"Génération terminée !"});

  ASSERT_EQ(lignes(), n + 4);
  // The ticket itself: the lines before its last untouched, its last the credit sale to customer 3.
  EXPECT_EQ(journal().substr(192, (n - 1) * 192), avant.substr(192, (n - 1) * 192));
  const enr_journal_ventes t = ligne(n);
  EXPECT_EQ(t.num_ticket, 42);
  EXPECT_EQ(t.lien, 3);
  EXPECT_EQ(t.quantite, 3.0F);
  EXPECT_EQ(t.code, "CRE");
  EXPECT_EQ(txt::mid(t.libelle, 31, 3), "CRE");
  EXPECT_EQ(txt::left(t.libelle, 30), txt::left(total(42, "ESP", 30).l.libelle, 30));

  // Two copies under two consecutive new numbers, each ending on its customer's credit sale.
  const int32_t d1 = ligne(n + 1).num_ticket;
  EXPECT_NE(d1, 42);
  const struct {
    long k;
    int32_t numero, lien;
    std::string code;
  } copies[] = {{n + 1, d1, 0, "A  "}, {n + 2, d1, 5, "CRE"}, {n + 3, d1 + 1, 0, "A  "}, {n + 4, d1 + 1, 8, "CRE"}};
  for (const auto& c : copies) {
    const enr_journal_ventes l = ligne(c.k);
    EXPECT_EQ(l.num_ticket, c.numero) << c.k;
    EXPECT_EQ(l.lien, c.lien) << c.k;
    EXPECT_EQ(l.code, c.code) << c.k;
    EXPECT_EQ(l.date, "05-01-2025") << c.k;
    EXPECT_EQ(l.montant, 30) << c.k;
    const enr_journal_ventes_ext e = CAISSE::EcritureJournal().lit_complement(c.k);
    EXPECT_EQ(txt::trim(e.texte), "") << c.k;
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());

  // Each balance grew by the ticket's amount; one invoice per ticket with its customer's name.
  EXPECT_EQ(solde(3), "42.50");
  EXPECT_EQ(solde(5), "30.00");
  EXPECT_EQ(solde(8), "30.00");
  EXPECT_EQ(factures(), (std::vector<std::pair<int32_t, std::string>>{
                            {42, "DUPONT Jean"}, {d1, "MARTIN Paul"}, {d1 + 1, "BERNARD Louise"}}));
}

TEST_F(EdicliFactures, LaSelectionDitQuiEstFacture) {
  // Each case bills a new last ticket of 30.00; the customers that take it, in order.
  const struct {
    std::vector<int32_t> selection;
    std::vector<int32_t> factures;
  } cas[] = {
      {{3}, {3}},        // the ticket keeps its number and place
      {{3, 3}, {3, 3}},  // listed twice, billed twice
      {{6, 7}, {7}},     // deleted card dropped, blank name billed
      {{}, {}},          // nothing to bill: nothing written
  };
  int32_t ticket = 50;
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::PrintToString(c.selection));
    ++ticket;
    const long debut = ecrit_journal({vente(ticket, "Abonnement", "A", 30), total(ticket, "CB", 30)});
    ASSERT_GT(debut, 0);
    ASSERT_TRUE(selection_clients::ecrit_numeros(c.selection));
    const std::string avant = journal();
    const std::string solde3 = solde(3);
    messages.clear();
    genere();
    EXPECT_EQ(messages, std::vector<std::string>{"Génération terminée !"});
    ASSERT_EQ(lignes(), debut + 2 * static_cast<long>(std::max<size_t>(c.factures.size(), 1) - 1));
    if (c.factures.empty()) {
      EXPECT_EQ(journal(), avant);
      continue;
    }
    // Of the lines before, only the ticket's last one changed, in place.
    const auto octets = static_cast<size_t>(debut - 1) * 192;
    EXPECT_EQ(journal().substr(192, octets), avant.substr(192, octets));
    if (c.factures.size() == 1) {
      EXPECT_EQ(journal().substr(0, 192), avant.substr(0, 192));
    }
    for (size_t i = 0; i < c.factures.size(); ++i) {
      const enr_journal_ventes l = ligne(debut + 2 * static_cast<long>(i));
      EXPECT_EQ(l.lien, c.factures[i]);
      EXPECT_EQ(l.num_ticket == ticket, i == 0);
    }
    if (c.factures.front() == 3) {
      EXPECT_DOUBLE_EQ(txt::val(solde(3)), txt::val(solde3) + 30.0 * static_cast<double>(c.factures.size()));
    }
  }
  EXPECT_EQ(solde(7), "30.00");
  EXPECT_EQ(solde(6), "");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST_F(EdicliFactures, RefusSansRienEcrire) {
  ASSERT_TRUE(selection_clients::ecrit_numeros({3, 5}));
  const std::string avant = journal();
  const std::string compteur = Modclclry::lit_valeur_cachee(9, 2, 8);

  // Either confirmation declined: no backup, nothing written, no message.
  answer_double_oui(*host, questions, false);
  edicli_factures::genere_factures();
  answer_double_oui(*host, questions, true);
  answer_double_oui(*host, questions, false);
  edicli_factures::genere_factures();
  EXPECT_EQ(host->pending_responders("doubleoui"), 0);
  EXPECT_EQ(questions.size(), 3U);
  EXPECT_TRUE(lances.empty());
  EXPECT_EQ(journal(), avant);
  EXPECT_EQ(Modclclry::lit_valeur_cachee(9, 2, 8), compteur);
  EXPECT_EQ(solde(3), "12.50");

  // A last ticket on a closed day: refused before any question.
  questions.clear();
  CAIS_INI::ecrit_parametre(5, "05-01-2025");
  host->respond("doubleoui", [&](ui::Driver& d) {
    questions.push_back(g.msg_texte);
    d.form().unload();
  });
  host->respond("form97", [this](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.form().unload();
  });
  edicli_factures::genere_factures();
  EXPECT_EQ(messages, std::vector<std::string>{"Vous ne pouvez pas modifier une date cloturée !"});
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(lances.empty());
  EXPECT_EQ(journal(), avant);
  EXPECT_TRUE(factures().empty());
}

// A last ticket cut before its total line or already on an account, and a backup not made:
// refused with a message, nothing written.
TEST_F(EdicliFactures, TicketIncompletOuDejaACreditEtSauvegardeNonFaite) {
  ASSERT_TRUE(selection_clients::ecrit_numeros({3, 5}));
  host->respond("doubleoui", [&](ui::Driver& d) {
    questions.push_back(g.msg_texte);
    g.msg_texte = "OUI";
    d.form().unload();
  }, -1);
  host->respond("form97", [this](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.form().unload();
  }, -1);
  LigneJournal credit = total(44, "CRE", 5);
  credit.l.lien = 5;
  struct Cas {
    std::vector<LigneJournal> ticket;
    std::string refus;
  };
  const Cas cas[] = {{{vente(43, "Pain", "A", 2)}, edicli_factures::texte_sans_total},
                     {{vente(44, "Pain", "A", 5), credit}, edicli_factures::texte_deja_credit}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.refus);
    ASSERT_GT(ecrit_journal(c.ticket), 0);
    const std::string avant = journal();
    messages.clear();
    edicli_factures::genere_factures();
    EXPECT_EQ(messages, std::vector<std::string>{c.refus});
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(journal(), avant);
  }

  // A whole ticket, but the backup tool does not start.
  ASSERT_GT(ecrit_journal({vente(45, "Contrat", "A", 30), total(45, "ESP", 30)}), 0);
  const std::string avant = journal();
  Module5::demarreur() = [](const std::string&) { return false; };
  messages.clear();
  edicli_factures::genere_factures();
  EXPECT_EQ(questions.size(), 2U);
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_EQ(messages.back(), edicli_factures::texte_sans_sauvegarde);
  EXPECT_EQ(journal(), avant);
  EXPECT_EQ(solde(3), "12.50");
  EXPECT_TRUE(factures().empty());
}

// A copy is a new ticket: its total line carries neither the first ticket's invoice number nor
// its payment annex link, even when its own invoice cannot be recorded.
TEST_F(EdicliFactures, LaCopieNeGardeNiNumeroDeFactureNiLienDeReglement) {
  LigneJournal t = total(46, "#M#", 30, "##FICA:000003##");
  t.l.taux_tva = 7;  // invoice 7 of the first ticket
  ASSERT_GT(ecrit_journal({vente(46, "Contrat annuel", "A", 30), t}), 0);
  std::filesystem::create_directory(data.file("W_FX0125.wdo"));  // no invoice can be recorded
  const edicli_factures::Bilan b = edicli_factures::facture_clients(edicli_factures::dernier_ticket(), {3, 8});
  ASSERT_EQ(b.factures, 2) << b.erreur;
  const enr_journal_ventes copie = ligne(lignes());
  EXPECT_EQ(copie.lien, 8);
  EXPECT_EQ(copie.taux_tva, 0.0F);
  EXPECT_EQ(txt::trim(copie.detail_reglement), "");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  std::filesystem::remove(data.file("W_FX0125.wdo"));
}

// A copy numbered whose customer's balance cannot be raised is not published: its number is
// voided with its event, and the run stops there.
TEST_F(EdicliFactures, UneCopieNonEcriteAnnuleSonNumero) {
  const std::string stock = Modclclry::lit_valeur_cachee(9, 2, 8);
  const edicli_factures::Bilan b = edicli_factures::facture_clients(edicli_factures::dernier_ticket(), {3, 12});
  EXPECT_EQ(b.factures, 1);
  EXPECT_NE(b.erreur, "");
  EXPECT_EQ(lignes(), n);
  const long numero = std::lround(txt::val(txt::mid(Modclclry::lit_valeur_cachee(9, 2, 8), 3)));
  ASSERT_GT(numero, 0) << stock;
  EXPECT_EQ(testsupport::messages_evenements("G5"),
            std::vector<std::string>{"Ticket n° " + std::to_string(numero) + " annulé : facture non écrite"});
}

TEST_F(EdicliFactures, LeTicketEstCeluiLuAvantLesQuestions) {
  const edicli_factures::DernierTicket t = edicli_factures::dernier_ticket();
  ASSERT_TRUE(t.refus.empty());
  EXPECT_EQ(t.premiere, n - 1);
  ASSERT_EQ(t.lignes.size(), 2U);

  // Another post validates ticket 43 meanwhile: ticket 42 is still the one billed, its copy
  // lands after ticket 43.
  ASSERT_EQ(ecrit_journal({vente(43, "Pain", "A", 2), total(43, "CB", 2)}), n + 2);
  edicli_factures::Bilan b = edicli_factures::facture_clients(t, {3, 8});
  EXPECT_EQ(b.erreur, "");
  EXPECT_EQ(b.factures, 2);
  EXPECT_EQ(ligne(n).lien, 3);
  EXPECT_EQ(ligne(n + 2).lien, 0);
  EXPECT_EQ(ligne(n + 3).libelle, ligne(n - 1).libelle);
  EXPECT_EQ(ligne(n + 4).lien, 8);

  // The same ticket read before its first run: it no longer reads so, nothing more is written.
  const std::string avant = journal();
  b = edicli_factures::facture_clients(t, {5});
  EXPECT_EQ(b.erreur, edicli_factures::texte_ticket_change);
  EXPECT_EQ(b.factures, 0);
  EXPECT_EQ(journal(), avant);
  EXPECT_EQ(solde(5), "néant");
}

TEST_F(EdicliFactures, UnAutreProcessusValideDesTicketsPendantLaFacturation) {
  constexpr int tours = 12;
  const std::vector<int32_t> clients(9, 8);
  const long avant = lignes();
  const edicli_factures::DernierTicket t = edicli_factures::dernier_ticket();
  testsupport::en_parallele(2, [&](int p) {
    if (p == 0) {
      const edicli_factures::Bilan b = edicli_factures::facture_clients(t, clients);
      return b.erreur.empty() && b.factures == 9 ? 0 : 1;
    }
    int echecs = 0;
    for (int i = 0; i < tours; ++i)
      echecs += ecrit_journal({vente(500 + i, "Pain", "A", 2), total(500 + i, "ESP", 2)}) > 0 ? 0 : 1;
    return echecs;
  });
  ASSERT_EQ(lignes(), avant + 8 * 2 + tours * 2);
  // Every ticket, copies included, keeps its two lines together, its total last.
  std::map<int32_t, std::vector<long>> par_numero;
  for (long i = avant - 1; i <= lignes(); ++i) par_numero[ligne(i).num_ticket].push_back(i);
  EXPECT_EQ(par_numero.size(), static_cast<size_t>(9 + tours));
  for (const auto& [numero, k] : par_numero) {
    ASSERT_EQ(k.size(), 2U) << numero;
    EXPECT_EQ(k.back(), k.front() + 1) << numero;
    EXPECT_EQ(ligne(k.back()).type, "T") << numero;
    if (numero < 500) {
      EXPECT_EQ(ligne(k.back()).lien, 8) << numero;
    }
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_EQ(solde(8), "270.00");
}

// A run killed anywhere, then the next start: each customer's balance is the one the journal calls
// for, its starting balance plus 30.00 for each credit sale to it that the journal publishes.
TEST_F(EdicliFactures, UnArretLaisseLesSoldesDAccordAvecLeJournal) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> avant;
  for (const auto& e : fs::directory_iterator(data.path())) avant[e.path().string()] = testsupport::read_all(e.path().string());
  const auto restaure = [&] {
    for (const auto& e : fs::directory_iterator(data.path()))
      if (!avant.count(e.path().string())) fs::remove_all(e.path());
    for (const auto& [chemin, octets] : avant) testsupport::write_all(chemin, octets);
  };
  const edicli_factures::DernierTicket t = edicli_factures::dernier_ticket();
  ASSERT_TRUE(t.refus.empty());
  const auto travail = [&] { edicli_factures::facture_clients(t, {3, 5, 8}); };
  const long duree = testsupport::tue_pendant(travail, -1);
  ASSERT_EQ(solde(8), "30.00");

  const std::map<int32_t, std::pair<double, std::string>> depart = {{3, {12.5, "12.50"}}, {5, {0, "néant"}}, {8, {0, ""}}};
  testsupport::tue_au_hasard(40, 103, 0, duree, restaure, travail, [&] {
    edicli_factures::reprend_facturation_interrompue();
    std::map<int32_t, int> ventes;
    for (long k = 1; k <= lignes(); ++k)
      if (ligne(k).code == "CRE") ++ventes[ligne(k).lien];
    for (const auto& [client, s] : depart) {
      const std::string attendu = ventes[client] == 0 ? s.second : formate_montant(s.first + 30.0 * ventes[client], "0.00");
      ASSERT_EQ(solde(client), attendu) << "client " << client;
    }
  });
  restaure();
}

}  // namespace
