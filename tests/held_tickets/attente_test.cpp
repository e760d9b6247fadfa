// Held tickets, table tickets and the correction hand-over: the files as written byte for byte,
// the names, the recall that one post only gets, the rebuilt ticket with its number, rates,
// customer and power-cut marks, and a data folder that cannot be written.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <unistd.h>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/note_reserves.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/tillservices/CAISSE_services.h"
#include "fixture.h"
#include "tests/support/arret.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/evenements.h"
#include "tests/support/postes.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/ouverture_ticket.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/ticket/courant.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

const std::string kLigne1 = lignes::article("Jambon", "12.00", "B", "JAMBON");
const std::string kLigne2 = lignes::article("Pain", "6.00", "B", "PAIN");
const std::string kLegende = "15-03-2024 - N° : 00042";
const std::string kRefusEnCours =
    "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !";

class Attente : public EcranCaisse {
 protected:
  std::string nom_tape = "Jean Dupont (2)";  // the answer to the name question
  int questions_nom = 0;
  std::string question;
  std::vector<std::string> montants;  // amounts shown on the amount display
  formcais1::Services services_avant = formcais1::services();

  void SetUp() override {
    lignes::Dossier::regle_heure({{2024, 3, 15}, 14, 5, 30});
    host->respond("form97", [this](ui::Driver& m) {
      if (txt::starts_with(g.msg_texte, attente::question_nom)) {
        ++questions_nom;
        question = g.msg_texte;
        g.msg_texte = nom_tape;
        g.msg_reponse = 6;
        m.form().unload();
        return;
      }
      messages.push_back(g.msg_texte);
      m.key(ui::vbKeyReturn);
    }, -1);
    EcranCaisse::SetUp();
    vente::relais().second_ecran = [](const std::string&) {};
    formcais1::services() = {[] {}, [] {}, [] {}, [] {}, [this] { montants.push_back(g.montant_affiche); }};
    g.droits_utilisateur = std::string(60, '1');
    ticket::courant().vide_rappel();
    ticket::courant().signale_attente(false);
    f.libattend.set_caption("");
    f.Label10.set_caption("");
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("editick", nullptr);
    GES_CLI::fichier_clients().close();
    formcais1::services() = services_avant;
    EcranCaisse::TearDown();
  }

  // Ticket 00042 of 15-03-2024 on screen: its power-cut header, the two lines, one rate.
  void ticket_42() {
    g.numero_ticket = 42;
    ticket::courant().reprend_legende("15-03-2024 - N° : 00042");
    secoupure::ajoute_ligne_coupure("00042", "E", "entete");
    g.ticket_vide = 0;
    ticket::courant().ajoute_ligne(kLigne1);
    ticket::courant().ajoute_ligne("   ");
    ticket::courant().ajoute_ligne(kLigne2);
    g.total_ticket = 18;
    g.nb_taux_presents = 1;
    g.taux_presents[1] = 20;
    g.cumul_tva_base[1] = 15;
    g.cumul_tva_taxe[1] = 3;
  }
  // Customer 1 of the customer file, with a discount rate.
  void client_remise(const std::string& remise) {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche c = enr_fiche::read(GES_CLI::fichier_clients(), 2);
    c.nom = "MARTIN";
    c.remise = remise;
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 2));
  }
  // Ticket 42 of customer 1 (no post's note left), with the 18.00 move of a sale on account noted
  // and the customer's balance at 18.00, then held.
  void tient_ticket_42_a_credit() {
    std::error_code ec;
    std::filesystem::remove(note_reserves::chemin(), ec);
    client_remise("");
    enr_fiche fiche = enr_fiche::read(GES_CLI::fichier_clients(), 2);
    fiche.zone_compte = txt::pad_right("18.00", 126);
    ASSERT_TRUE(fiche.write(GES_CLI::fichier_clients(), 2));
    ticket_42();
    g.rang_client_ticket = 1;
    reserves_ticket::Reserve credit;
    credit.sorte = reserves_ticket::Sorte::credit;
    credit.index = 1;
    credit.montant = 18;
    credit.etat_avant = "";
    credit.etat_apres = "18.00";
    reserves_ticket::note(credit);
    f.ajoute_liste_attente();
  }
  std::vector<std::string> liste(const ui::ListBox& l) const {
    std::vector<std::string> v;
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i));
    return v;
  }
  std::string etats_coupure() const {
    const std::string j = journal();
    std::string etats;
    for (size_t r = 2; r * 256 <= j.size(); ++r)
      if (j.substr((r - 1) * 256, 5) == "00042") etats += j[(r - 1) * 256 + 6];
    return etats;
  }
  static bool existe(const std::string& chemin) { return std::filesystem::exists(chemin); }
  std::vector<std::string> fichiers_donnees() const {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(d.donnees.path())) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(Attente, ANamedHoldWritesTheFileByteForByte) {
  ticket_42();
  f.ajoute_liste_attente();
  EXPECT_EQ(question, "Entrez un nom pour mettre ce ticket en attente ?|Attente - 14H05");

  const std::string o = read_all(d.fichier("A_00240315140530.wta"));
  ASSERT_EQ(o.size(), 12u * 512);
  const std::string r1 = enr(o, 1, 512);
  EXPECT_EQ(r1.substr(0, 10), "12        ");
  EXPECT_EQ(r1.substr(10, 450), std::string(450, ' '));
  EXPECT_EQ(r1.substr(460, 50), txt::pad_right("Jean_Dupont__2_", 50));
  EXPECT_EQ(r1.substr(510, 2), "\r\n");
  const std::vector<std::string> attendu = {
      "#numti:15-03-2024 - N° : 00042", "#carte:000000", "#utili:000003", "#total:18.00", "#mmres:", "#noten:",
      "#gabon:", "#rectv:     20.00     15.00      3.00", "#okpli:Ok pour les lignes", kLigne1, kLigne2};
  for (size_t i = 0; i < attendu.size(); ++i) {
    const std::string r = enr(o, static_cast<long>(i) + 2, 512);
    EXPECT_EQ(r.substr(0, 10), std::string(10, ' ')) << i;
    EXPECT_EQ(cp1252::decode(r.substr(10, 450)), txt::pad_right(attendu[i], 450)) << i;
    EXPECT_EQ(r.substr(460, 52), txt::pad_right("Jean_Dupont__2_", 50) + "\r\n") << i;
  }
  // Held in the power-cut journal, the screen emptied; only the held file is left in the folder.
  EXPECT_EQ(etats_coupure(), "A");
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(g.ticket_vide, -1);
  EXPECT_EQ(g.total_ticket, 0);
  for (const std::string& nom : fichiers_donnees()) EXPECT_EQ(nom.find(".tmp"), std::string::npos) << nom;
}

TEST_F(Attente, TheProposedAndStoredNames) {
  const dates::DateTime t{{2024, 3, 15}, 14, 5, 30};
  struct Cas {
    std::string table, rappele, client, libelle, attendu;
  };
  for (const Cas& c : {Cas{"", "", "", "", "Attente - 14H05"},
                       Cas{"#N0124 ", "", "", "", "Table = 012 - Couverts = 4 "},
                       Cas{"#N0124 ", "Chez Paul", "", "", "Chez Paul"},
                       Cas{"#N0124 ", "Chez Paul", "MARTIN", "", "MARTIN"},
                       Cas{"#N0124 ", "Chez Paul", "MARTIN", "Terrasse", "Terrasse"},
                       Cas{"", "", "   ", "  ", "Attente - 14H05"}})
    EXPECT_EQ(attente::nom_propose(t, c.table, c.rappele, c.client, c.libelle), c.attendu) << c.attendu;

  for (const auto& [tape, stocke] : std::vector<std::pair<std::string, std::string>>{
           {"Jean Dupont (2)", "Jean_Dupont__2_"}, {"Éric", "_ric"}, {"  a-Z9  ", "a-Z9"}, {std::string(60, 'x'), std::string(50, 'x')}})
    EXPECT_EQ(attente::nettoie_nom(tape), txt::left(txt::pad_right(stocke, 50), 50)) << tape;

  // The recalled name is proposed once, and `libattend` is emptied by its use.
  ticket_42();
  g.nom_attente_rappele = "Chez Paul";
  f.libattend.set_caption("Terrasse");
  nom_tape = "";
  f.ajoute_liste_attente();
  EXPECT_EQ(question, std::string(attente::question_nom) + "Terrasse");
  EXPECT_EQ(g.nom_attente_rappele, "");
  EXPECT_EQ(f.libattend.caption(), "");
}

TEST_F(Attente, WhatAHoldWritesOrNot) {
  // An empty answer: "#ANUATTENTE", nothing written, the ticket kept.
  ticket_42();
  nom_tape = "  ";
  f.ajoute_liste_attente();
  EXPECT_EQ(g.msg_texte, "#ANUATTENTE");
  EXPECT_FALSE(existe(d.fichier("A_00240315140530.wta")));
  EXPECT_EQ(f.ticket.list_count(), 3);
  EXPECT_EQ(etats_coupure(), " ");

  // A named hold of total 0 writes nothing and asks nothing.
  questions_nom = 0;
  g.total_ticket = 0;
  f.ajoute_liste_attente();
  EXPECT_EQ(questions_nom, 0);
  EXPECT_EQ(f.ticket.list_count(), 3);

  // A seller's hold writes the open ticket at total 0, unasked, into the seller's file.
  g.nb_multi_utilisateurs = 2;
  f.ajoute_liste_attente();
  EXPECT_EQ(questions_nom, 0);
  const std::string o = read_all(d.fichier("A_Vd-03.wta"));
  ASSERT_EQ(o.size(), 12u * 512);
  EXPECT_EQ(cp1252::decode(enr(o, 5, 512).substr(10, 12)), "#total:0.00 ");
  EXPECT_EQ(enr(o, 1, 512).substr(460, 50), std::string(50, ' '));
  EXPECT_EQ(f.ticket.list_count(), 0);

  // No ticket open: a seller's hold writes nothing (the file above stays as it was).
  std::filesystem::remove(d.fichier("A_Vd-03.wta"));
  f.ajoute_liste_attente();
  EXPECT_FALSE(existe(d.fichier("A_Vd-03.wta")));

  // A pass card's code names its file only when made of letters and digits.
  ticket_42();
  g.nb_multi_utilisateurs = 0;
  g.carte_passe_ticket = "../../x";
  f.ajoute_liste_attente();
  EXPECT_EQ(g.msg_texte, "#ANUATTENTE");
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("Il reste à l'écran."), std::string::npos);
  EXPECT_EQ(f.ticket.list_count(), 3);
  g.carte_passe_ticket = "9000000001234";
  f.ajoute_liste_attente();
  EXPECT_TRUE(existe(d.fichier("A_Mtp-9000000001234.wta")));
  EXPECT_TRUE(attente::code_carte_valide("AB12"));
  EXPECT_FALSE(attente::code_carte_valide(""));
  EXPECT_FALSE(attente::code_carte_valide("a.b"));
}

// A kitchen print that fails before the hold is told as the validation tells it; the ticket is
// held all the same.
TEST_F(Attente, AFailedKitchenPrintIsToldAndTheTicketIsHeld) {
  auto& cuisine = formcais1::voisins().imprime_spool_cuisine;
  const auto avant = cuisine;
  cuisine = [] { throw std::runtime_error("Imprimante cuisine absente"); };
  g.mode_vente_rapide = 1;
  ticket_42();
  f.met_en_attente();
  cuisine = avant;
  g.mode_vente_rapide = 0;
  EXPECT_TRUE(std::count(messages.begin(), messages.end(), "Problème (mod1056) : 5 - Imprimante cuisine absente"));
  EXPECT_TRUE(existe(d.fichier("A_00240315140530.wta")));
  EXPECT_EQ(f.ticket.list_count(), 0);
}

TEST_F(Attente, TwoHoldsInOneSecondGetTwoNames) {
  ticket_42();
  f.ajoute_liste_attente();
  ticket_42();
  nom_tape = "Deux";
  f.ajoute_liste_attente();
  EXPECT_TRUE(existe(d.fichier("A_00240315140530.wta")));
  const std::string o = read_all(d.fichier("A_00240315140531.wta"));
  ASSERT_EQ(o.size(), 12u * 512);
  EXPECT_EQ(o.substr(460, 4), "Deux");
}

TEST_F(Attente, AFolderThatCannotBeWrittenKeepsTheTicket) {
  ticket_42();
  const std::string dossier = g.chemin_donnees;
  g.chemin_donnees = dossier + "absent/";
  f.ajoute_liste_attente();
  EXPECT_EQ(g.msg_texte, "#ANUATTENTE");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().rfind("Le ticket n'a pas pu être mis en attente : ", 0), 0u);
  EXPECT_EQ(f.ticket.list_count(), 3);
  EXPECT_EQ(g.total_ticket, 18);
  EXPECT_EQ(etats_coupure(), " ");

  g.texte_travail = "12";
  messages.clear();
  f.ajoute_attente_resto();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(f.ticket.list_count(), 3);
  g.chemin_donnees = dossier;
}

TEST_F(Attente, ARecalledTicketComesBackWhole) {
  ticket_42();
  g.nb_taux_presents = 3;
  g.taux_presents[1] = 20, g.cumul_tva_base[1] = 15, g.cumul_tva_taxe[1] = 3;
  g.taux_presents[2] = 5.5, g.cumul_tva_base[2] = 10, g.cumul_tva_taxe[2] = 0.55;
  g.taux_presents[3] = 10, g.cumul_tva_base[3] = 1, g.cumul_tva_taxe[3] = 0.1;
  g.rang_client_ticket = 1;
  client_remise("10");
  m_switchi::ecrit_switch(50, 1);
  f.ajoute_liste_attente();
  EXPECT_EQ(etats_coupure(), "A");
  const size_t taille_journal = journal().size();

  const attente::ResultatRappel r = attente::rappelle_fichier("A_00240315140530.wta");
  ASSERT_EQ(r.etat, attente::Rappel::restaure);
  EXPECT_EQ(r.nom, "Jean_Dupont__2_");
  EXPECT_FALSE(existe(d.fichier("A_00240315140530.wta")));
  EXPECT_TRUE(f.sig_attente.visible());
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(f.List1.list_count(), 13);

  // A second recall of the same file finds nothing and says nothing.
  messages.clear();
  EXPECT_EQ(attente::rappelle_fichier("A_00240315140530.wta").etat, attente::Rappel::absent);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(f.List1.list_count(), 13);

  int suspendu_pendant = -1;
  vente::relais().journal_coupure = [&](const std::string& l) {
    suspendu_pendant = g.suspend_coupure;
    secoupure::ajoute_ligne_coupure(secoupure::numero_coupure(g.numero_ticket), "L", l);
  };
  // Recalled later: the ticket's hour is that of its recall.
  dates::set_clock([] { return dates::DateTime{{2024, 3, 15}, 16, 45, 0}; });
  f.recupere_ticket_attente();
  EXPECT_EQ(f.Label1date.caption(), "Heure: 16:45");
  EXPECT_EQ(suspendu_pendant, 1);
  EXPECT_EQ(g.suspend_coupure, 0);
  EXPECT_EQ(journal().size(), taille_journal);
  EXPECT_EQ(etats_coupure(), " ");
  EXPECT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(txt::mid(f.Label1.caption(), 19, 5), "00042");
  EXPECT_EQ(liste(f.ticket), (std::vector<std::string>{txt::trim(kLigne1), txt::trim(kLigne2)}));
  EXPECT_EQ(g.total_ticket, 18);
  ASSERT_EQ(g.nb_taux_presents, 3);
  EXPECT_EQ(g.taux_presents[1], 20);
  EXPECT_EQ(g.taux_presents[2], 5.5);
  EXPECT_DOUBLE_EQ(g.cumul_tva_taxe[2], 0.55);
  EXPECT_EQ(g.taux_presents[3], 10);
  EXPECT_EQ(g.rang_client_ticket, 1);
  EXPECT_EQ(f.Label10.caption(), "MARTIN");
  EXPECT_EQ(f.Label7.caption(), "CPT:00001");
  EXPECT_EQ(g.remise_client, 10);
  EXPECT_EQ(f.Label4.caption(), "Remise:10%");
  EXPECT_EQ(g.ticket_vide, 0);
  EXPECT_EQ(f.List1.list_count(), 0);
  EXPECT_FALSE(f.sig_attente.visible());
  EXPECT_EQ(montants.back(), "18.00");
}

// A ticket held with the account move of a credit that failed at its validation: the move waits
// in the post's note with it (a restart meanwhile leaves it), and recalled, then paid another way
// or cancelled, the ticket gives it back.
// A held ticket's account move goes with it: recalled on the post that held it or on another,
// paid in cash or cancelled there it is given back, journalled there (paid on account) it stays
// taken once; the holding post's next start then changes nothing.
TEST_F(Attente, AHeldTicketKeepsItsAccountMoveUntilItIsRecalledOnAnyPost) {
  struct Cas {
    const char* nom;
    int poste_rappel;  // 0: the post that held it
    std::function<void()> fin;
    const char* solde;
  };
  const int poste = g.num_poste;
  const Cas cas[] = {
      {"payé en espèces", 0, [] { reserves_ticket::rend_sorte(reserves_ticket::Sorte::credit); }, "0.00"},
      {"annulé", 0, [] { reserves_ticket::rend_reserves_ticket(); }, "0.00"},
      {"annulé sur un autre poste", poste + 1, [] { reserves_ticket::rend_reserves_ticket(); }, "0.00"},
      {"payé en espèces sur un autre poste", poste + 1,
       [] { reserves_ticket::rend_sorte(reserves_ticket::Sorte::credit); }, "0.00"},
      {"payé à crédit sur un autre poste", poste + 1, [] { reserves_ticket::garde(); }, "18.00"},
  };
  auto solde = [] {
    return txt::trim(lit_sous_champ(enr_fiche::read(GES_CLI::fichier_clients(), 2).zone_compte, compte_fiche::solde));
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    g.num_poste = poste;
    std::error_code ec;
    ASSERT_NO_FATAL_FAILURE(tient_ticket_42_a_credit());
    ASSERT_EQ(etats_coupure(), "A");
    EXPECT_TRUE(reserves_ticket::en_cours().empty());
    // Held, the move waits in the ticket's own note, through a start of the post that holds it.
    reserves_ticket::reprend_interrompues({}, {42});
    const auto note = note_reserves::lit_attente(42);
    ASSERT_TRUE(note);
    ASSERT_EQ(note->size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
    EXPECT_EQ(solde(), "18.00");

    if (c.poste_rappel != 0) g.num_poste = c.poste_rappel;
    ASSERT_EQ(attente::rappelle_fichier("A_00240315140530.wta").etat, attente::Rappel::restaure);
    f.recupere_ticket_attente();
    // What a payment on account asks first: the move this ticket made already.
    ASSERT_EQ(reserves_ticket::en_cours().size(), 1u);
    EXPECT_EQ(reserves_ticket::en_cours()[0].sorte, reserves_ticket::Sorte::credit);
    EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin_attente(42)));
    c.fin();
    EXPECT_EQ(solde(), c.solde);
    EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
    // The next start of the post that held it: the ticket left hold, nothing is given twice.
    g.num_poste = poste;
    reserves_ticket::reprend_interrompues({}, {}, {42});
    EXPECT_EQ(solde(), c.solde);
    g.ticket_vide = -1;
    ticket::courant().vide_lignes();
    secoupure::ferme_journal_coupure();
    std::filesystem::remove(secoupure::chemin_journal(), ec);
  }
  g.num_poste = poste;
}

// The held ticket's note lost while the ticket waits (deleted by hand), then the ticket recalled
// and cancelled on another post: its file said a note went with it, so the loss is told, with its
// event, and the move it held is named, where it read as "nothing taken" and left the customer
// charged in silence.
TEST_F(Attente, AHeldTicketsNoteGoneIsToldAndItsMoveNamedAtTheRecall) {
  const int poste = g.num_poste;
  std::error_code ec;
  ASSERT_NO_FATAL_FAILURE(tient_ticket_42_a_credit());
  ASSERT_TRUE(note_reserves::lit_attente(42) && note_reserves::lit_attente(42)->size() == 1u);
  std::filesystem::remove(note_reserves::chemin_attente(42));

  g.num_poste = poste + 1;
  messages.clear();
  ASSERT_EQ(attente::rappelle_fichier("A_00240315140530.wta").etat, attente::Rappel::restaure);
  f.recupere_ticket_attente();
  ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
  EXPECT_NE(messages[0].find("W_RESTA42.wdo » est absente (le ticket en annonçait 1 mouvement(s) : crédit client 1 "
                             "18.00)"),
            std::string::npos)
      << messages[0];
  const std::vector<std::string> g9 = testsupport::messages_evenements("G9");
  ASSERT_FALSE(g9.empty());
  EXPECT_NE(g9.back().find("Note W_RESTA42.wdo du ticket 42 absente"), std::string::npos) << g9.back();
  reserves_ticket::rend_reserves_ticket();
  g.num_poste = poste;
  g.ticket_vide = -1;
  ticket::courant().vide_lignes();
  secoupure::ferme_journal_coupure();
  std::filesystem::remove(secoupure::chemin_journal(), ec);
}

TEST_F(Attente, ARestoreWaitsForAnEmptyScreen) {
  ticket::courant().ajoute_rappel("#total:5.00");
  ticket::courant().signale_attente(true);
  g.ticket_vide = 0;
  g.total_ticket = 3;
  f.recupere_ticket_attente();
  EXPECT_EQ(messages, std::vector<std::string>{kRefusEnCours});
  EXPECT_EQ(f.List1.list_count(), 1);
  EXPECT_TRUE(f.sig_attente.visible());
  EXPECT_EQ(g.total_ticket, 3);
}

TEST_F(Attente, AFileWithoutLinesIsAlreadyValidated) {
  write_all(d.fichier("A_00240315140000.wta"), txt::pad_right("0", 510) + "\r\n" + std::string(512, ' '));
  ticket::courant().ajoute_rappel("avant");
  EXPECT_EQ(attente::rappelle_fichier("A_00240315140000.wta").etat, attente::Rappel::invalide);
  EXPECT_EQ(messages, std::vector<std::string>{"Ticket déja validé !"});
  EXPECT_FALSE(existe(d.fichier("A_00240315140000.wta")));
  EXPECT_EQ(liste(f.List1), std::vector<std::string>{"avant"});
  EXPECT_FALSE(f.sig_attente.visible());

  // A file shorter than its count is reported and kept under its name.
  messages.clear();
  write_all(d.fichier("A_00240315140001.wta"), txt::pad_right("5", 510) + "\r\n" + std::string(512, ' '));
  EXPECT_EQ(attente::rappelle_fichier("A_00240315140001.wta").etat, attente::Rappel::erreur);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(read_all(d.fichier("A_00240315140001.wta")).size(), 1024u);
}

class Correction : public Attente {
 protected:
  // Ticket 00042 with two lines at 5.5 and 20 and customer 1.
  void ticket_deux_taux() {
    ticket_42();
    g.nb_taux_presents = 2;
    g.taux_presents[1] = 5.5, g.cumul_tva_base[1] = 10, g.cumul_tva_taxe[1] = 0.55;
    g.taux_presents[2] = 20, g.cumul_tva_base[2] = 6.04, g.cumul_tva_taxe[2] = 1.21;
    g.rang_client_ticket = 1;
    client_remise("10");
  }
};

TEST_F(Correction, TheHandOverAndItsThreeAnswers) {
  ticket_deux_taux();
  ui::ListBox& remise = ressources().List1;
  std::vector<std::string> vu;
  std::function<void()> editick = [] {};
  CAISSE::enregistre_ecran("editick", [&] {
    vu = liste(remise);
    editick();
  });

  // No "OK": nothing changes.
  f.lance_correction_ticket();
  EXPECT_EQ(vu, (std::vector<std::string>{"#numti:15-03-2024 - N° : 00042", "#carte:000001", "#utili:000003",
                                           "#total:18.00", "#rectv:      5.50     10.00      0.55",
                                           "#rectv:     20.00      6.04      1.21", "#okpli:Ok pour les lignes",
                                           kLigne1, kLigne2}));
  EXPECT_EQ(f.ticket.list_count(), 3);

  // "OK" unchanged: same lines, total and customer; the number kept, the discount not applied.
  editick = [] { g.texte_travail = "OK"; };
  g.afficheur_actif = -1;
  g.devise_nom = "Eur";
  f.lance_correction_ticket();
  EXPECT_EQ(liste(f.ticket), (std::vector<std::string>{kLigne1, kLigne2}));
  EXPECT_EQ(g.total_ticket, 18);
  EXPECT_EQ(g.rang_client_ticket, 1);
  EXPECT_EQ(f.Label10.caption(), "MARTIN");
  EXPECT_EQ(g.remise_client, 0);
  EXPECT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(g.nb_taux_presents, 2);
  EXPECT_EQ(g.afficheur_ligne_1, "Total TTC à Payer");
  EXPECT_EQ(g.afficheur_ligne_2, "18.00 Eur");

  // One line taken out: one line less, same number, the header from the ticket opening.
  editick = [&] {
    remise.remove_item(remise.list_count() - 1);
    g.texte_travail = "OK";
  };
  f.lance_correction_ticket();
  EXPECT_EQ(liste(f.ticket), std::vector<std::string>{kLigne1});
  EXPECT_EQ(txt::mid(f.Label1.caption(), 19, 5), "00042");
  EXPECT_NE(g.ligne_papier.find("Ticket N° : 00042"), std::string::npos);
}

TEST_F(Correction, WithoutRightThreeOnlyTheRefusal) {
  ticket_deux_taux();
  g.droits_utilisateur[2] = '0';
  bool montre = false;
  CAISSE::enregistre_ecran("editick", [&] { montre = true; });
  ressources().List1.clear();
  f.lance_correction_ticket();
  EXPECT_FALSE(montre);
  EXPECT_EQ(ressources().List1.list_count(), 0);
  EXPECT_EQ(f.ticket.list_count(), 3);
}

TEST_F(Attente, ATableTicketGoesToItsFileAndComesBack) {
  ticket_42();
  g.journal_tables_resto = 1;
  g.table_courante = "#N0124 ";
  g.note_ticket = "sans sel";
  g.zones_analytiques = "AABBCC";
  write_all(d.fichier("W_AT_012.xxx"), "ancien\r\n");
  g.texte_travail = "12";
  f.ajoute_attente_resto();
  EXPECT_EQ(read_all(d.fichier("W_AT_012.xxx")),
            cp1252::encode("#numti:15-03-2024 - N° : 00042\r\n#carte:000000\r\n#utili:000003\r\n#total:18.00\r\n"
                           "#mmres:#N0124 \r\n#gabon:AABBCC\r\n#noten:sans sel\r\n#rectv:     20.00     15.00      3.00\r\n"
                           "#okpli:Ok pour les lignes\r\n" +
                           kLigne1 + "\r\n" + kLigne2 + "\r\n"));
  EXPECT_EQ(etats_coupure(), "A");
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(ticket::courant().table(), "");
  EXPECT_EQ(ticket::courant().etat(), ticket::Etat::ferme);

  // Recalled as "012" with a customer whose discount is not applied.
  std::string texte = read_all(d.fichier("W_AT_012.xxx"));
  texte.replace(texte.find("#carte:000000"), 13, "#carte:000001");
  write_all(d.fichier("W_AT_012.xxx"), texte);
  client_remise("10");
  m_switchi::ecrit_switch(50, 1);
  g.texte_travail = "012";
  f.recupere_resto();
  EXPECT_FALSE(existe(d.fichier("W_AT_012.xxx")));
  EXPECT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(liste(f.ticket), (std::vector<std::string>{kLigne1, kLigne2}));
  EXPECT_EQ(g.note_ticket, "sans sel");
  EXPECT_EQ(g.table_courante, "#N0124 ");
  EXPECT_EQ(ticket::courant().table(), "#N0124 ");
  EXPECT_EQ(ticket::courant().rang_client(), 1);
  EXPECT_EQ(ticket::courant().nom_client(), "MARTIN");
  EXPECT_EQ(ticket::courant().etat(), ticket::Etat::ouvert);
  EXPECT_EQ(g.remise_client, 0);
  EXPECT_EQ(etats_coupure(), " ");
  EXPECT_EQ(f.inforesto.caption(), "012");
  EXPECT_EQ(f.inforesto1.caption(), "4");
  EXPECT_EQ(f.Label10.caption(), "MARTIN");
  const std::string log = read_all(d.fichier(CAISSE::nom_journal_jour()));
  EXPECT_NE(log.find("012 - Mise en Attente sur le Plan"), std::string::npos);
  EXPECT_NE(log.find("012 - Rappel table en caisse"), std::string::npos);

  // A second recall finds the table gone: told, nothing restored.
  messages.clear();
  f.vide_ticket();
  f.recupere_resto();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(f.ticket.list_count(), 0);
}

TEST_F(Attente, ATableTicketWithoutNumberTakesTheNextOne) {
  write_all(d.fichier("W_AT_007.xxx"),
            "#numti:15-03-2024 - N° : 00000\r\n#total:6.00\r\n#okpli:Ok pour les lignes\r\n" + cp1252::encode(kLigne2) + "\r\n");
  g.texte_travail = "7";
  f.recupere_resto();
  ASSERT_NE(g.numero_ticket, 0);
  EXPECT_EQ(txt::mid(f.Label1.caption(), 19, 5), txt::zeros(g.numero_ticket, 5));
  EXPECT_EQ(txt::left(f.Label1.caption(), 18), "15-03-2024 - N° : ");
  // Its lines reach the power-cut journal under the new number, after its header.
  const std::string j = journal();
  const std::string numero = txt::zeros(g.numero_ticket, 5);
  ASSERT_GE(j.size(), 3u * 256);
  EXPECT_EQ(j.substr(256, 6), numero + "E");
  EXPECT_EQ(j.substr(512, 6), numero + "L");
}

// A table ticket without number numbered under a power cut at any of its writes: a number given
// is in the power-cut journal.
TEST_F(Attente, ATableTicketNumberedUnderAPowerCutLeavesItsNumberInThePowerCutJournal) {
  const auto dernier = [] { return static_cast<long>(txt::val(txt::mid(Modclclry::lit_valeur_cachee(9, 2, 8), 3))); };
  long avant = 0;
  const auto prepare = [&] {
    write_all(d.fichier("W_AT_007.xxx"),
              "#numti:15-03-2024 - N° : 00000\r\n#total:6.00\r\n#okpli:Ok pour les lignes\r\n" +
                  cp1252::encode(kLigne2) + "\r\n");
    std::filesystem::remove(secoupure::chemin_journal());
    avant = dernier();
  };
  const auto travail = [&] {
    g.texte_travail = "7";
    f.recupere_resto();
  };
  const auto verifie = [&](long) {
    // Held ("A") until the recall is done, open (" ") after.
    if (dernier() > avant) {
      EXPECT_NE(secoupure::etat_ticket(secoupure::numero_coupure(static_cast<int32_t>(dernier()))), "");
    }
  };
  EXPECT_GT(testsupport::coupe_a_chaque_ecriture(prepare, travail, verifie, testsupport::Coupure::perd), 0);
}

// The same recall cut at each write, then the next start: every number the recall took is
// accounted for, carried by the table's file, offered back with the bill, or voided; the bill
// comes back once.
TEST_F(Attente, ATableTicketNumberedUnderAPowerCutHasItsNumberAccountedForAtTheNextStart) {
  const auto dernier = [] { return static_cast<long>(txt::val(txt::mid(Modclclry::lit_valeur_cachee(9, 2, 8), 3))); };
  long avant = 0;
  bool utf8 = false;
  std::vector<std::string> offerts;  // the captions of the tickets offered back
  CAISSE::enregistre_ecran("editick", [&] {
    offerts.push_back(txt::mid(ressources().List1.list(0), 8));
    g.texte_travail.clear();
  });
  const auto prepare = [&] {
    for (const std::string& nom : fichiers_donnees())
      if (txt::starts_with(txt::ucase(nom), "W_AT_")) std::filesystem::remove(d.fichier(nom));
    const std::string texte =
        "#numti:15-03-2024 - N° : 00000\r\n#total:6.00\r\n#mmres:#N0072 \r\n#okpli:Ok pour les "
        "lignes\r\n" +
        kLigne2 + "\r\n";
    write_all(d.fichier("W_AT_007.xxx"), utf8 ? texte : cp1252::encode(texte));
    std::filesystem::remove(secoupure::chemin_journal());
    avant = dernier();
  };
  const auto travail = [&] {
    g.texte_travail = "7";
    f.recupere_resto();
  };
  const auto verifie = [&](long k) {
    SCOPED_TRACE(std::string(utf8 ? "UTF-8, " : "") + "coupure " + std::to_string(k));
    offerts.clear();
    messages.clear();
    attente::reprend_fichiers_du_poste();
    ressources().label_coupure.set_caption("");
    coupure::verifie_si_coupure();
    const std::string table = read_all(d.fichier("W_AT_007.xxx"));
    const std::vector<std::string> annules = testsupport::messages_evenements("G5");
    EXPECT_EQ(offerts.size() + (table.empty() ? 0 : 1), 1u) << ::testing::PrintToString(offerts);
    for (long n = avant + 1; n <= dernier(); ++n) {
      const std::string legende = "15-03-2024 - N° : " + txt::zeros(n, 5);
      const bool porte =
          table.find(utf8 ? "#numti:" + legende : cp1252::encode("#numti:" + legende)) != std::string::npos;
      const bool offert = std::find(offerts.begin(), offerts.end(), legende) != offerts.end();
      const bool annule = std::any_of(annules.begin(), annules.end(), [&](const std::string& e) {
        return e.find("Ticket n° " + std::to_string(n) + " annulé") != std::string::npos;
      });
      EXPECT_EQ(porte + offert + annule, 1)
          << "ticket " << n << " porté " << porte << " offert " << offert << " annulé " << annule << "\n"
          << ::testing::PrintToString(annules);
    }
  };
  // The table's file in the till's code, then in UTF-8 as a file copied from elsewhere may be.
  for (const bool code : {false, true}) {
    utf8 = code;
    EXPECT_GT(testsupport::coupe_a_chaque_ecriture(prepare, travail, verifie, testsupport::Coupure::perd), 0);
    EXPECT_GT(testsupport::tue_a_chaque_ecriture(prepare, travail, verifie), 0);
  }
  CAISSE::enregistre_ecran("editick", nullptr);
}

// Held and table tickets under a kill, and the files a post left taken or half published, put
// right at its next start by the power-cut journal.
class RepriseAttente : public Attente {
 protected:
  void SetUp() override {
    Attente::SetUp();
    nom_tape = "Dupont";
    vente::relais().journal_coupure = [](const std::string& l) {
      secoupure::ajoute_ligne_coupure(secoupure::numero_coupure(g.numero_ticket), "L", l);
    };
  }
  // The header's status in the power-cut journal ("" without one).
  static std::string etat() { return secoupure::etat_ticket("00042"); }
  // The held and table files of the data folder that carry ticket 42.
  int fichiers_du_ticket() const {
    int n = 0;
    for (const std::string& nom : fichiers_donnees()) {
      const std::string u = txt::ucase(nom);
      const bool attente = txt::right(u, 4) == ".WTA" || (txt::starts_with(u, "W_AT_") && txt::right(u, 4) == ".XXX");
      if (attente && read_all(d.fichier(nom)).find(cp1252::encode("#numti:" + kLegende)) != std::string::npos) ++n;
    }
    return n;
  }
  std::vector<std::string> autres_fichiers() const {
    std::vector<std::string> v;
    for (const std::string& nom : fichiers_donnees())
      if (txt::right(nom, 4) == ".rap" || txt::right(nom, 4) == ".tmp") v.push_back(nom);
    return v;
  }
  void efface_attentes() {
    for (const std::string& nom : fichiers_donnees()) {
      const std::string u = txt::ucase(nom);
      if (txt::right(u, 4) == ".WTA" || txt::starts_with(u, "W_AT_") || txt::right(u, 4) == ".RAP" ||
          txt::right(u, 4) == ".TMP")
        std::filesystem::remove(d.fichier(nom));
    }
    std::filesystem::remove(secoupure::chemin_journal());
  }
  void recommence() {
    efface_attentes();
    ticket::courant().vide_lignes();
    ticket_42();
  }
};

// Hold, recall and hold again, named or on table 5, killed or cut anywhere: after the next start's
// repair the ticket is held once, or open in the power-cut journal with no file, never both or
// neither.
TEST_F(RepriseAttente, AKillAnywhereInHoldAndRecallNeitherLosesNorDoublesTheTicket) {
  for (const bool table : {false, true}) {
    SCOPED_TRACE(table ? "table" : "nommé");
    const auto met_de_cote = [&] {
      g.texte_travail = "5";
      if (table) f.ajoute_attente_resto();
      else f.ajoute_liste_attente();
    };
    const auto travail = [&] {
      for (int tour = 0; tour < 2; ++tour) {
        met_de_cote();
        if (table) {
          g.texte_travail = "5";
          f.recupere_resto();
        } else {
          std::string nom;
          for (const std::string& n : attente::fichiers_en_attente()) nom = n;
          if (attente::rappelle_fichier(nom).etat == attente::Rappel::restaure) f.recupere_ticket_attente();
        }
      }
      met_de_cote();
    };
    recommence();
    const long duree = testsupport::tue_pendant(travail, -1);
    ASSERT_EQ(fichiers_du_ticket(), 1);
    ASSERT_EQ(etat(), "A");

    const auto verifie = [&] {
      attente::reprend_fichiers_du_poste();
      const int fichiers = fichiers_du_ticket();
      ASSERT_EQ(fichiers + (etat() == " " ? 1 : 0), 1) << fichiers << " fichier(s), état « " << etat() << " »";
      ASSERT_TRUE(autres_fichiers().empty()) << testing::PrintToString(autres_fichiers());
    };
    testsupport::tue_au_hasard(
        60, 93, 0, duree, [&] { recommence(); }, travail, verifie);
    EXPECT_GT(testsupport::tue_a_chaque_ecriture([&] { recommence(); }, travail, [&](long) { verifie(); }), 0);
    for (const testsupport::Coupure mode : {testsupport::Coupure::perd, testsupport::Coupure::dechire})
      EXPECT_GT(testsupport::coupe_a_chaque_ecriture([&] { recommence(); }, travail, [&](long) { verifie(); }, mode),
                0);
  }
}

// The files a post left, by the status of their ticket in its power-cut journal.
TEST_F(RepriseAttente, TheFilesAPostLeftArePutRightByThePowerCutJournal) {
  struct Cas {
    const char* etat;      // status of ticket 42, "" without entries
    const char* suffixe;   // ".rap" taken, ".tmp" being published
    bool sous_son_nom;     // the held file back under its name
  };
  const Cas cas[] = {
      {"A", ".rap", true}, {" ", ".rap", false}, {"V", ".rap", false}, {"", ".rap", true},
      {"A", ".tmp", true}, {" ", ".tmp", false}, {"", ".tmp", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.suffixe) + " « " + c.etat + " »");
    recommence();
    if (*c.etat) secoupure::marque_ticket_coupure("00042", c.etat);
    else std::filesystem::remove(secoupure::chemin_journal());
    const std::string image = attente::image_fichier_attente(
        attente::texte_ticket(kLegende, ticket::courant().lignes(), attente::Forme::attente), "Dupont");
    const std::string laisse = d.fichier("A_00240315140530.wta") + "." + txt::zeros(g.num_poste, 2) + c.suffixe;
    write_all(laisse, image);
    // Another post's taken file is its own business.
    const std::string autre_poste = d.fichier("A_00240315140531.wta") + "." + txt::zeros(g.num_poste + 1, 2) + ".rap";
    write_all(autre_poste, image);
    attente::reprend_fichiers_du_poste();
    EXPECT_EQ(std::filesystem::exists(d.fichier("A_00240315140530.wta")), c.sous_son_nom);
    if (c.sous_son_nom) {
      EXPECT_EQ(read_all(d.fichier("A_00240315140530.wta")), image);
    }
    EXPECT_FALSE(std::filesystem::exists(laisse));
    EXPECT_TRUE(std::filesystem::exists(autre_poste));
  }
}

// A hold killed while writing its temporary file leaves a piece of it: nothing is published from
// it at the next start, the power-cut journal keeping the ticket open.
TEST_F(RepriseAttente, ATemporaryFileCutShortIsNotPublished) {
  recommence();
  ASSERT_EQ(etat(), " ");
  const std::string image = attente::image_fichier_attente(
      attente::texte_ticket(kLegende, ticket::courant().lignes(), attente::Forme::attente), "Dupont");
  const std::string laisse = d.fichier("A_00240315140530.wta") + "." + txt::zeros(g.num_poste, 2) + ".tmp";
  write_all(laisse, image.substr(0, image.size() - enr_ligne_attente::size / 2));  // cut inside its last line
  attente::reprend_fichiers_du_poste();
  EXPECT_FALSE(std::filesystem::exists(d.fichier("A_00240315140530.wta")));
  EXPECT_FALSE(std::filesystem::exists(laisse));
  EXPECT_EQ(fichiers_du_ticket(), 0);
  EXPECT_EQ(etat(), " ");
}

// A table hold stopped between the file's name given and its temporary name removed: both names
// are one file; the next start keeps the table's and drops the temporary.
TEST_F(RepriseAttente, AHoldStoppedBetweenItsTwoNamesKeepsTheTableOnly) {
  recommence();
  secoupure::marque_ticket_coupure("00042", "A");
  const std::string table = d.fichier("W_AT_005.xxx");
  write_all(table, attente::image_fichier_table(
                       attente::texte_ticket(kLegende, ticket::courant().lignes(), attente::Forme::table)));
  const std::string laisse = table + "." + txt::zeros(g.num_poste, 2) + ".tmp";
  ASSERT_EQ(::link(table.c_str(), laisse.c_str()), 0);
  attente::reprend_fichiers_du_poste();
  EXPECT_TRUE(autres_fichiers().empty()) << testing::PrintToString(autres_fichiers());
  EXPECT_EQ(fichiers_du_ticket(), 1);
  EXPECT_EQ(etat(), "A");
  EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
}

// A recall is undone by a later recall before its restore: the first file goes back.
TEST_F(RepriseAttente, ARecallNotRestoredGivesItsFileBack) {
  ticket_42();
  f.ajoute_liste_attente();
  ASSERT_EQ(attente::fichiers_en_attente().size(), 1u);
  const std::string premier = attente::fichiers_en_attente()[0];
  ASSERT_EQ(attente::rappelle_fichier(premier).etat, attente::Rappel::restaure);
  EXPECT_TRUE(attente::fichiers_en_attente().empty());
  write_all(d.fichier("A_00240315150000.wta"),
            attente::image_fichier_attente({"#numti:15-03-2024 - N° : 00043", attente::marqueur_lignes}, "Autre"));
  ASSERT_EQ(attente::rappelle_fichier("A_00240315150000.wta").etat, attente::Rappel::restaure);
  EXPECT_EQ(attente::fichiers_en_attente(), std::vector<std::string>{premier});
  EXPECT_EQ(etat(), "A");
}

// A table's file is replaced by the same ticket only; another ticket is refused and stays on the
// screen, the table's file intact.
TEST_F(RepriseAttente, ATableKeepsTheTicketItHolds) {
  const std::string autre = cp1252::encode("#numti:15-03-2024 - N° : 00041\r\n#okpli:Ok pour les lignes\r\nx\r\n");
  write_all(d.fichier("W_AT_005.xxx"), autre);
  ticket_42();
  g.texte_travail = "5";
  f.ajoute_attente_resto();
  EXPECT_EQ(read_all(d.fichier("W_AT_005.xxx")), autre);
  EXPECT_EQ(g.msg_texte, attente::annulation);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("La table 005 a déjà un ticket en attente (15-03-2024 - N° : 00041).", 0), 0u);
  EXPECT_EQ(f.ticket.list_count(), 3);
  EXPECT_EQ(etat(), " ");

  // The same ticket held again replaces its own file.
  std::filesystem::remove(d.fichier("W_AT_005.xxx"));
  g.texte_travail = "5";
  f.ajoute_attente_resto();
  ticket_42();
  ticket::courant().ajoute_ligne(kLigne1);
  g.texte_travail = "5";
  g.msg_texte.clear();
  f.ajoute_attente_resto();
  EXPECT_NE(g.msg_texte, attente::annulation);
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(txt::split(read_all(d.fichier("W_AT_005.xxx")), cp1252::encode(kLigne1)).size(), 3u);
}

// The power-cut header of a new ticket that cannot be written is told, and the ticket takes no
// number: none is given that the journal would not know.
TEST_F(RepriseAttente, AHeaderTheJournalRefusesIsTold) {
  std::filesystem::create_directory(secoupure::chemin_journal());
  f.cre_numero_ticket();
  std::filesystem::remove(secoupure::chemin_journal());
  EXPECT_EQ(g.numero_ticket, 0);
  ASSERT_EQ(messages.size(), 1u);
  const std::string modele = ouverture_ticket::texte_sans_coupure("@");
  const std::string debut = modele.substr(0, modele.find('@')) + "Ouverture impossible du journal de coupure";
  EXPECT_EQ(messages[0].rfind(debut, 0), 0u) << messages[0];
}

// Two posts holding their tickets on free table 5 at the same moment: one ticket takes the
// table, the other stays on its post's screen, told; neither is overwritten. Then the same with
// one post killed at a moment drawn from the seed: after its restart's repair each ticket is on
// the table or open in its post's power-cut journal, exactly one of the two.
TEST_F(RepriseAttente, TwoPostsHoldingOnOneTableAtOnceNeverOverwriteEachOther) {
  testsupport::TempDir programme_2;
  const unsigned graine = 2054;
  SCOPED_TRACE("graine " + std::to_string(graine));
  std::mt19937 hasard(graine);
  const std::string programmes[2] = {g.chemin_programme, programme_2.path()};
  const int num_poste_1 = g.num_poste;
  const auto etat_poste = [&](int poste, const std::string& numero) {
    const std::string avant = g.chemin_programme;
    g.chemin_programme = programmes[poste];
    const std::string e = secoupure::etat_ticket(numero);
    g.chemin_programme = avant;
    return e;
  };
  // The killed post starts again: its files are put right by its power-cut journal; then each
  // ticket is on the table or open in its post's power-cut journal, exactly one of the two.
  const auto repare_et_verifie = [&](int victime, const std::vector<int>& issues) {
    const std::string avant = g.chemin_programme;
    g.chemin_programme = programmes[victime];
    g.num_poste = victime == 1 ? 2 : num_poste_1;
    attente::reprend_fichiers_du_poste();
    g.chemin_programme = avant;
    g.num_poste = num_poste_1;
    const std::string sur_table = attente::legende_fichier_table("W_AT_005.xxx");
    for (int poste = 0; poste < 2; ++poste) {
      const std::string numero = poste == 0 ? "00042" : "00043";
      const bool sur_la_table = sur_table == "15-03-2024 - N° : " + numero;
      const bool ouvert = etat_poste(poste, numero) == " ";
      EXPECT_NE(sur_la_table, ouvert) << "poste " << poste << ", victime " << victime << ", issues " << issues[0]
                                      << issues[1] << ", table « " << sur_table << " », état « "
                                      << etat_poste(poste, numero) << " »";
    }
    for (const std::string& nom : fichiers_donnees())
      EXPECT_TRUE(txt::right(nom, 4) != ".tmp" && txt::right(nom, 4) != ".rap") << nom;
  };
  const auto prepare = [&](int poste) {
    if (poste == 1) {
      g.chemin_programme = programme_2.path();
      g.num_poste = 2;
    }
    ticket::courant().vide_lignes();
    ticket_42();
    if (poste == 1) {
      g.numero_ticket = 43;
      ticket::courant().reprend_legende("15-03-2024 - N° : 00043");
      secoupure::ajoute_ligne_coupure("00043", "E", "entete");
    }
  };
  // 0: held on the table; 1: still on screen, told the table is taken.
  const auto met_sur_la_table = [&](int) {
    g.texte_travail = "5";
    f.ajoute_attente_resto();
    // Told that the table holds a ticket, or that the other post has it while it holds one there.
    const bool gardee = f.ticket.list_count() == 3 && !messages.empty() &&
                        (messages.back().rfind("La table 005 a déjà un ticket en attente", 0) == 0 ||
                         messages.back().rfind("La table 005 est ouverte sur un autre poste.", 0) == 0 ||
                         messages.back().rfind("La table 005 est déjà ouverte sur un autre poste !", 0) == 0);
    return f.ticket.list_count() == 0 ? 0 : gardee ? 1 : 2;
  };
  long duree = 0;
  for (int tour = 0; tour < 40 && !HasFailure(); ++tour) {
    SCOPED_TRACE("tour " + std::to_string(tour));
    const bool tue = tour >= 10;
    const int victime = static_cast<int>(hasard() % 2);
    const long attente_us = tue ? static_cast<long>(hasard() % static_cast<unsigned long>(duree + 1)) : -1;
    efface_attentes();
    for (const std::string& p : programmes) std::filesystem::remove(p + "/W_seco99se.wdo");
    long ecoule = 0;
    const std::vector<int> issues =
        testsupport::au_meme_moment(2, prepare, met_sur_la_table, tue ? victime : -1, attente_us, &ecoule);
    ASSERT_EQ(issues.size(), 2u);
    if (!tue) {
      duree = std::max(duree, ecoule);
      EXPECT_EQ(issues[0] + issues[1], 1) << issues[0] << " " << issues[1] << " « "
                                          << attente::legende_fichier_table("W_AT_005.xxx") << " » "
                                          << testing::PrintToString(fichiers_donnees());
      const std::string sur_table = attente::legende_fichier_table("W_AT_005.xxx");
      EXPECT_EQ(sur_table, issues[0] == 0 ? "15-03-2024 - N° : 00042" : "15-03-2024 - N° : 00043");
      continue;
    }
    repare_et_verifie(victime, issues);
  }
  // The same, one post killed before each of its write points in turn while the other holds.
  for (int victime = 0; victime < 2 && !HasFatalFailure(); ++victime) {
    SCOPED_TRACE("victime " + std::to_string(victime));
    const std::string compte = programme_2.file("points");
    const auto tour = [&](long arret) {
      efface_attentes();
      for (const std::string& p : programmes) std::filesystem::remove(p + "/W_seco99se.wdo");
      return testsupport::au_meme_moment(2, prepare, [&](int poste) {
        if (poste != victime) return met_sur_la_table(poste);
        testsupport::arme_arret_ecriture(arret);
        const int issue = met_sur_la_table(poste);
        const long n = testsupport::points_ecriture();
        testsupport::arme_arret_ecriture(-1);
        write_all(compte, std::to_string(n));
        return issue;
      });
    };
    // The write points are counted on a round the victim wins: a victim that finds the table
    // already taken writes nothing.
    long points = 0;
    for (int essai = 0; essai < 20 && points == 0; ++essai) {
      ASSERT_EQ(tour(0).size(), 2u);
      points = static_cast<long>(txt::val(read_all(compte)));
    }
    ASSERT_GT(points, 0);
    for (long k = 1; k <= points && !HasFatalFailure(); ++k) {
      SCOPED_TRACE("arrêt avant l'écriture " + std::to_string(k) + " sur " + std::to_string(points));
      const std::vector<int> issues = tour(k);
      ASSERT_EQ(issues.size(), 2u);
      repare_et_verifie(victime, issues);
    }
  }
}

}  // namespace
