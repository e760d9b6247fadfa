// `formcais1`, the sales screen: the till's main window, loaded once after start-up. Its
// loading refuses a closed day, reads the screen's settings, builds the first bar, the function
// keys of the rows of "w_tcppr96.wdo", the quick keys, the letter keys and the payment bar; every
// key, keypad touch, quick key and function-key text reaches the one entry dispatcher
// `traite_touche_saisie`, which builds the entry buffer g.saisie.
//
// The layer has no containers: the controls drawn "inside" the frames `etadd2` and `etadd1`
// take the frame's place plus their own, and `montre_menu_fonctions` shows or hides them
// with the frames.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/serial/serial.h"
#include "platform/ui/ui.h"

class formcais1 : public ui::Form {
 public:
  formcais1();
  ~formcais1() override;

  // Entry and amount.
  ui::Label contro{*this, "contro"};          // echo of g.saisie
  ui::Label contro11{*this, "contro11"};      // quantity " x "
  ui::PictureBox Picture1{*this, "Picture1"}; // keeps the keyboard focus
  ui::Label affiledd{*this, "affiledd"};      // big amount
  // Totals.
  ui::Label Label9{*this, "Label9"};
  ui::Label ppu2{*this, "ppu2"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label15{*this, "Label15"};
  ui::Label Label16{*this, "Label16"};
  ui::Label devise2{*this, "devise2"};
  // Ticket.
  ui::Label Label1fond{*this, "Label1fond"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label1date{*this, "Label1date"};
  ui::ListBox ticket{*this, "ticket"};
  ui::Image ticket2{*this, "ticket2"};
  ui::Label Label2{*this, "Label2"};
  ui::Label lab_no_ticket{*this, "lab_no_ticket"};
  ui::Label Label7{*this, "Label7"};
  // Markers.
  ui::Label Label6{*this, "Label6"};
  ui::Label Label6_inv{*this, "Label6_inv"};
  ui::Label sig_attente{*this, "sig_attente"};
  ui::Label sig_fidelite{*this, "sig_fidelite"};
  ui::Label sig_fidelite1{*this, "sig_fidelite1"};
  ui::Label prdgratuit{*this, "prdgratuit"};
  ui::Label no_acces{*this, "no_acces"};
  ui::Label cuisino{*this, "cuisino"};
  ui::Image sig_cado{*this, "sig_cado"};
  ui::Label Label4{*this, "Label4"};
  ui::Label libattend{*this, "libattend"};
  ui::Image siginter{*this, "siginter"};
  ui::Label chtarif{*this, "chtarif"};
  // Customer and user panel.
  ui::PictureBox panel3D9{*this, "panel3D9"};
  ui::ControlArray<ui::Line> Line1{*this, "Line1"};
  ui::Line Line4{*this, "Line4"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label11{*this, "Label11"};
  ui::Label afficafet{*this, "afficafet"};
  ui::Label afficafet1{*this, "afficafet1"};
  ui::Label inforesto{*this, "inforesto"};
  ui::Label inforesto1{*this, "inforesto1"};
  ui::Image numtabb{*this, "numtabb"};
  ui::Label Label19{*this, "Label19"};
  ui::Image Image3{*this, "Image3"};
  ui::Label afff_nom{*this, "afff_nom"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Label Label21{*this, "Label21"};
  ui::Image Image4{*this, "Image4"};
  ui::Label Label18{*this, "Label18"};
  // Photo frame.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Image Image2{*this, "Image2"};
  ui::Label Label20{*this, "Label20"};
  // Keypad.
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  // First bar.
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  // Function menu and function keys.
  ui::Frame menu_fonction{*this, "menu_fonction"};
  ui::Frame etadd2{*this, "etadd2"};
  ui::Frame etadd1{*this, "etadd1"};
  ui::Label Label13{*this, "Label13"};
  ui::Line Line5{*this, "Line5"};
  ui::Image Image27{*this, "Image27"};
  ui::Image Image31{*this, "Image31"};
  ui::ControlArray<ui::Image> bt_prog2{*this, "bt_prog2"};
  ui::ControlArray<ui::Image> ic_prog2{*this, "ic_prog2"};
  ui::ControlArray<ui::Label> li_prog2{*this, "li_prog2"};
  ui::ControlArray<ui::Label> lj_prog2{*this, "lj_prog2"};
  ui::Image command1{*this, "command1"};
  ui::Image Image25{*this, "Image25"};
  ui::Label Label14{*this, "Label14"};
  ui::Image Image23{*this, "Image23"};
  // Quick keys and letter keys.
  ui::Image Image_fonc{*this, "Image_fonc"};
  ui::Label li_fonccc{*this, "li_fonccc"};
  ui::Label lj_fonccc{*this, "lj_fonccc"};
  ui::ControlArray<ui::Image> btraf{*this, "btraf"};
  ui::ControlArray<ui::Label> btrap{*this, "btrap"};
  ui::ControlArray<ui::Image> btb{*this, "btb"};
  ui::ControlArray<ui::Label> btt_rap{*this, "btt_rap"};
  ui::Label Label3{*this, "Label3"};
  ui::Image Image1{*this, "Image1"};
  ui::ControlArray<ui::Button> Command2{*this, "Command2"};
  // Payment.
  ui::ControlArray<ui::Image> bt_regl{*this, "bt_regl"};
  ui::ControlArray<ui::Button> Command3D2{*this, "Command3D2"};
  // Multi-user panel.
  ui::Frame multiccca{*this, "multiccca"};
  ui::ControlArray<ui::Label> Label12{*this, "Label12"};
  ui::ControlArray<ui::Image> Image24{*this, "Image24"};
  ui::ControlArray<ui::Shape> Shape1{*this, "Shape1"};
  // Timers and hidden work controls.
  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};
  ui::Timer Timer3{*this, "Timer3"};
  ui::Timer Timer4{*this, "Timer4"};
  ui::Timer Timer5{*this, "Timer5"};
  ui::FileListBox File1{*this, "File1"};
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List2{*this, "List2"};
  ui::Button Command3{*this, "Command3"};
  ui::Button Command4{*this, "Command4"};
  ui::Button Command6{*this, "Command6"};
  ui::Image Image16{*this, "Image16"};
  ui::Image Image26{*this, "Image26"};
  ui::ControlArray<ui::Label> ord_spe{*this, "ord_spe"};

  // The customer pole display's port.
  serial::Port MSCommaff;

  // Flags of the screen (-1 = set).
  int saisie_au_reglement = 0;  // the TOTAL key runs the analysis with a payment code pending
  int client_par_carte = 0;
  int plusieurs_cartes = 0;
  int composant_menu = 0;
  int reprise_depot = 0;

  // The entry dispatcher: key codes 0-9 digits, 10 Enter, 11 decimal, 12 correction, 13 minus,
  // 14 total, 15 quantity, 16 price; any other code only moves the focus.
  void traite_touche_saisie(int code);
  // Echo of g.saisie on `contro` (and on the amount display when parameter 687 asks for it).
  void affiche_saisie();
  // A keypad touch (also `ifondc`): key 10 gives "00", or the touch keyboard with switch 1.
  void Label17_Click(int index);
  // The access-refused balloon.
  void signal_no();
  // Shows or hides the function menu with its two pages and the keys drawn on them.
  void montre_menu_fonctions(bool visible);

  // What the screen asks of the sale entry and the payment (their units by default); tests
  // put their own in place to watch the dispatcher.
  struct Services {
    std::function<void()> analyse_code_saisi;
    std::function<void()> calcule_totaux;
    std::function<void()> valide_ticket;
    std::function<void()> verifie_fidelite;
    std::function<void()> affiche_afficheur;
  };
  static Services& services();

  // --- The ticket's life and its validation (defined in till/payment) ---
  int16_t garde_validation = 0;                   // 99 while a validation runs
  ui::ControlArray<ui::Line> Line9{*this, "Line9"};  // seven-segment amount, drawn at first use
  void ouvre_ticket();
  void cre_numero_ticket();
  void initialise_ticket();
  void raz_donnees_ticket();
  void vide_ticket();
  void valide_ticket();
  // The large amount, `ppu2`, `devise2` and the second screen from the current data
  // (formcais1_afficheur.cpp).
  void affiche_afficheur();
  // --- end of the ticket's life ---

  // --- Text receipt (formcais1_recu.cpp) ---
  // The receipt of the ticket just validated, from the list `ticket`, in its copies.
  void imprime_ticket_generic();
  // Echoes a text on the paper image (and first on the second screen); leaves its first 31
  // characters in g.texte_travail.
  void ajoute_ticket_texte(std::string& texte);
  // --- end of the text receipt ---

  // --- Held tickets, correction hand-over, table tickets (defined in till/held_tickets) ---
  // Puts the ticket in progress on hold (named, per seller or per pass card); a cancelled or
  // failed hold leaves "#ANUATTENTE" in g.msg_texte and the ticket on screen.
  void ajoute_liste_attente();
  // Rebuilds the held ticket whose lines a recall left in `List1` (refused with a ticket open).
  void recupere_ticket_attente();
  // Quick multi-user mode: the current seller's open ticket parked in the seller's file, the
  // seller g.multi_utilisateur_choisi made current and that seller's parked ticket brought back.
  void transfert_multi_utilisateur();
  // Pass cards: the current card's open ticket parked in the card's file, then the card just
  // read (g.carte_passe_courante) made current and its parked ticket brought back.
  void transfert_multi_passe();
  // The user button of the function bar ("05 Nom" in g.texte_travail): that user made current,
  // after the user's code when there is one; the ticket is not touched.
  void change_util_rapide();
  // The correction of the ticket in progress: right 3, hand-over to `editick`, reload on "OK".
  void lance_correction_ticket();
  void trans_en_correction();     // ticket -> hand-over list of `icc`
  void recupere_en_correction();  // hand-over list of `icc` -> ticket
  // Hold on the table, and recall of the table, named in g.texte_travail.
  void ajoute_attente_resto();
  void recupere_resto();
  // --- end of held tickets ---

  // --- Customer orders (defined in till/sales_screen/formcais1_commande.cpp) ---
  // Opens a new order: the customer dialog unless switch 36, the order payment bar, the next
  // order number and the header lines. An empty customer name opens nothing.
  void ouvre_commande();
  // Appends a ready-made text line to the ticket.
  void envoi_sur_ticket(const std::string& texte);
  // The text cut or blank-padded to 33 characters, then "  {NO}" (a line that is no sale).
  static std::string formno(const std::string& texte);
  // (till/sales_screen/formcais1_enregistre_commande.cpp) Records the order on screen in the
  // station's order file and prints its documents; true once every text is written. A zero total
  // or a failed write says so and keeps the order on screen (what was written is withdrawn).
  bool ajoute_liste_commande();
  // Leaves order mode: customer, totals, taxes, lines and order zones cleared, the reopened
  // order's key forgotten, the normal payment bar back.
  void fin_de_commande();
  // The orders list, then its answer: "OK" takes the order to the till, "OK-MODIFS" reopens it
  // and opens its correction.
  void appel_liste_commandes();
  // The order of `List1` taken to the till as a numbered ticket (stock booked out), or reopened
  // in order mode (no stock, no number).
  void reprend_commande();
  void modification_commande();
  // The order on screen handed to `edit_com`; reloaded when it answers "OK".
  void lance_correction_commande();
  // --- end of customer orders ---

  // --- Free menus and the ticket note (formcais1_menu_libre.cpp) ---
  // Sells the free menu g.rang_article: the components chosen in `menufor` (handed back in
  // g.colonnes_impression), then the menu at its price and each component at price 0 marked as
  // a component, or a component's text as a text line. A reference not found adds nothing.
  void ajoute_article_menu_libre();
  // The ticket's note (`saisinot99`), refused on a ticket whose total is 0.
  void saisie_note_99();

  // --- Ticket-in-progress guard (formcais1_ticket_en_cours.cpp) ---
  // 0 when the total is 0 and no ticket is open; otherwise shows the refusal and answers -1.
  int affiche_ticket_en_cours();

  // --- Macro keys, key dressing, shortcuts and timers (formcais1_macros.cpp,
  // formcais1_raccourcis.cpp) ---
  // Plays the macro of the quick key in g.fiche_article through the key handler.
  void decode_touches_fonctions();
  // Dresses quick key `index` from the key record in g.fiche_article: span, font, picture.
  void verifie_taille_bout(const std::string& index);
  // The quotes menu (allowed with a ticket in progress); "OK-TRANS" restores the quote.
  void appel_menu_devis();
  // Events and subscriptions: refused with a ticket in progress.
  void appel_evenement();
  void appel_abon();
  void appel_ephemeride();
  // The appointment book: "lien_agenda.txt" of the program folder lists the named users, then
  // `tolv01` starts without the till waiting for it.
  void appel_agenda();
  // Sets the control's font name, bold and size from g.texte_travail, g.compteur_travail and
  // g.entier_travail, in that order.
  void change_afficc(ui::Control& c);
  // Cancels the ticket's discount and redraws its label; nothing when there is none.
  void annul_remise_auto();
  // The tablet test order "Test_cde.txt" shown in `List2` while no ticket is open.
  void Timer2_Timer();
  // The kitchen print spool: at most one "*.txz" file of the program folder printed per tick
  // (kitchen printer with switch 112, else the receipt printer), then deleted; none while a
  // ticket is in progress. A file changed in the last 2 seconds waits; one that cannot be read
  // or printed is renamed ".txz.err".
  void Timer3_Timer();
  // The kitchen copy of the order in `ticket` for document g.compteur_j (0 to 2): on the page
  // printers through imprime_cuis_norm when the kitchen output takes them, else on the serial
  // kitchen printer.
  void imprime_commande_cuisine();
  void imprime_cuis_norm();
  // The order or deposit on the screen printed on the receipt printer as an internal document
  // (notice box, copy label, lines, total, barcode) for document g.compteur_j.
  void imprime_commande_normale();
  // The left margin followed by line n (1 to 8) of the internal-document notice box.
  std::string avertiss(int n);
  // The provisional recap of the ticket in progress on the receipt printer; nothing recorded.
  void imprime_ticket_prov();
  // Dry-cleaning deposits (till/sales_screen/formcais1_pressing.cpp). Opening: order mode, the
  // deposit number from the shared counter, its header lines. Recording: the customer lines, the
  // items into the month's deposits file, the slips; false, said in French, when the items
  // could not be written (the deposit stays on screen). Immediate cashing: the items of the
  // deposit just recorded sold again on a new ticket.
  void ouvre_tic_pressing();
  bool ajoute_liste_pressing();
  void imprime_pressing_auto();
  // One shot: blanks and hides the customer frame.
  void Timer5_Timer();

  // --- Payment keys, function-bar commands, layout options (formcais1_reglement.cpp,
  // formcais1_commandes.cpp, formcais1_options.cpp) ---
  void bt_regl_Click(int index);
  void Command3D2_Click(int index);
  void Image3_Click();
  void Image4_Click();
  bool calcule_rendu_monnaie();
  void Timer1_reglement();   // the payment branch of Timer1
  void bt_prog2_Click(int index);
  void bt_prog_Click(int index);
  void bt_prog2_DblClick();   // also li_prog2 and lj_prog2: the command already ran once
  // The loading's options and layout for the shop's business (after the preparation).
  void applique_options();
  // Loyalty pot and loyalty credit of the attached customer, offered before a payment; the pot
  // answers true when a deduction line lowered the ticket.
  bool offre_cagnotte();
  void offre_credit_fidelite();
  void touche_commande(int index);      // the keys in order mode: record or cancel the order
  void debute_reglement_credit();
  void choisit_client_recherche();      // "/RECHCLI/"
  // Loading steps of the options.
  void couleurs();
  void disposition_inversee();
  void niveau_tarif();
  void place_cadre_fonctions();
  void reconstruit_index();
  // What the payment keys and commands ask of screens and units built elsewhere; each default
  // is its owner's entry (or the least of it); tests put their own to watch the calls.
  struct Voisins {
    std::function<void()> verifie_si_fidelite_immediate;
    std::function<void()> multi_regl;
    std::function<bool()> ajoute_liste_pressing;   // false: not recorded, kept on screen
    std::function<void()> imprime_pressing_auto;
    std::function<bool()> ajoute_liste_commande;  // true once the order is recorded
    std::function<void()> fin_de_commande;
    std::function<void()> annulation_commande_annulation;
    std::function<void()> imprime_spool_cuisine;
    std::function<void()> appel_liste_commandes;
    std::function<void()> apelle_autres_modules;
    std::function<void()> apelle_autres_modules_libres;
    std::function<void()> change_util_rapide;
    std::function<void()> affiche_remise;
    std::function<void()> annule_le_client;
    std::function<void()> valide_le_client;
    std::function<void()> choisit_client;
    std::function<void()> imprime_ticket_prov;
    std::function<void()> imprime_x_caisse;
    std::function<void()> saisie_note_99;
    std::function<void()> appel_agenda;
    std::function<void()> appel_abon;
    std::function<void()> appel_ephemeride;
    std::function<void()> appel_evenement;
    std::function<void()> appel_menu_devis;
    std::function<void()> ouvre_tic_pressing;
    std::function<void()> pressing;                  // deposits list, modal
    std::function<void()> recupere_ticket_attente;
    std::function<void()> demande_sauvegarde_cloture;
    std::function<void()> monica2;
    std::function<void()> aide_en_ligne;             // help page of g.texte_travail
    std::function<void()> lit_cli;                   // customer picker, modal
    std::function<void()> gere_tables_resto;
    std::function<void()> gere_bouton_remises;
    std::function<void()> detail_ligne_commande;
    std::function<void()> affiche_multiccc;
    // Article index rebuild screen, modal; false when the index could not be written (told).
    std::function<bool()> reindex;
    std::function<bool(const std::string& programme, bool maximise)> lance_programme;
    std::function<void()> imprime_utilisation_bcdo = [] {};  // slip of one voucher use (g.bon)
    // The payment change of the journal's ticket total g.ligne_ticket_choisi.
    std::function<void()> modifie_reglement_ticket = [] { modifie_reglement_journal(); };
    // The table and covers asked in the table dialog, then shown; empty: nothing is asked.
    std::function<void()> demande_numero_table = nullptr;
  };
  static Voisins& voisins();
  static void modifie_reglement_journal();
  // Journal line of the most recent total of ticket `numero` (of `date` "dd-mm-yyyy" when
  // given), stepped back to the ticket's first total record (the one that carries the payment
  // annex link); 0 when none. The journal is open.
  static long ligne_total_ticket(int32_t numero, std::string_view date = {});

  // --- Module codes and the payment change of a past ticket (formcais1_modules.cpp) ---
  // The main set of g.texte_travail: refused with a ticket in progress, then each code under
  // its right (g.appel_menu_articles -1 waives the right of the codes it covers, for this call
  // only); codes the screen does not run itself go to the tools menu (g.code_module_outils).
  void apelle_autres_modules();
  // "/PROTCH/" and the tools menu's "Modules accessibles de la caisse": once the restart is
  // accepted, the keys designer is asked of the settings program (request 6061) and the till
  // ends when that program is on its way, so that the restart never meets a running till.
  void programme_touches();
  // Codes beginning with "=", allowed during a ticket: quick stock exit, help, paper-ticket
  // click, stock receipts (right 9), depositors' accounts (right 2); any other does nothing.
  void apelle_autres_modules_libres();
  // Asks a ticket number, finds its latest total in the journal, refuses a closed day, asks for
  // confirmation and hands the ticket to the payment change.
  void appel_ticket_num_regl();
  // The day report command: right 5, no held ticket shown, no ticket in progress; the day
  // chooser then opens the till reports ("Edition") or prints the day's A4 recap ("Imprimer").
  void imprime_x_caisse();

  // --- Screen actions, quick keys, leaving the till (formcais1_actions.cpp) ---
  void Timer1_Timer();
  void met_en_attente();
  void rappelle_ticket_attente();
  void lab_no_ticket_Click();
  void imprime_ticket_sans_reglement();
  void select_fonction();
  // The day's automatic backup, made by the first exit of the day on the server from whichever
  // screen the till is left.
  static void sauvegarde_quotidienne();
  void quitte_caisse();
  void bascule_mode_facture();
  // Shows or hides a marker of the row along the ticket's foot; the markers shown stand one
  // after another from the left in their table's order (none behind another) and in front of
  // the keys, so that each reads.
  void montre_marque(ui::Label& marque, bool visible);
  void menu_articles_stock();
  void ouvre_boite_outils();
  void lance_sauvegarde();
  void consulte_x_jour();
  void ouvre_tiroir();
  void change_utilisateur();
  void ouvre_gestion_remises();
  void chtarif_Click();
  void appel_carnet_loca();
  void appel_loca_carn();
  void appel_loca_rese();
  void choisit_article_liste();
  void ouvre_sorties_caisse();
  void regle_en_credit();
  void test_lab_no_ticket();
  void affiche_nom_utilisateur();
  // An invoiced booking's ticket just loaded: numbered and written to the power-cut journal like
  // any other, and the booking's invoicing bound to that number.
  void numerote_reservation();
  // The ticket rebuilt from the deposit dialog's file, its lines replacing the former ones in
  // the power-cut journal and its VAT slots following them.
  void reconstruit_depot_pressing();
  void Label2_Click();
  void Image23_Click();
  void Image25_Click();
  void Image27_Click();
  void Image31_Click();
  void sig_cado_Click();
  // What the actions ask of the held tickets, orders, stock and rental units built elsewhere;
  // an empty entry does nothing. Screens of other subsystems are shown by name through
  // CAISSE::montre_ecran_enregistre (a name nobody registered is skipped).
  struct VoisinsActions {
    std::function<void()> ajoute_liste_attente;
    std::function<void()> transfert_multi_utilisateur;
    std::function<void()> transfert_multi_passe;
    std::function<void()> sorti_stock_rap;
    std::function<void()> sorti_rap_barre;
    std::function<void()> lance_correction_ticket;
    std::function<void()> lance_correction_commande;
    std::function<void()> recupere_en_correction;
    std::function<void()> reimprime_document;            // last ticket when none is chosen
    std::function<void()> reconstruit_index_factures;
    std::function<void()> compacte_journal_coupure;
    // Starts the daily backup tool from the program folder without waiting; false when it
    // could not be started.
    std::function<bool()> lance_sauvegarde_quotidienne;
  };
  static VoisinsActions& voisins_actions();
  bool echange_attente_rapide();
  // --- end of the screen actions ---

  // --- Card payment (formcais1_paiement_carte.cpp) ---
  // Books each card of g.cartes_paiement_utilisees left by the payment window: debit, movement,
  // "Carte:" line and, with switch 175, the balance lines; leaves the list empty.
  void valide_paiement_par_carte();
  // The ticket line of the card use being booked (price g.prix_impose, quantity 1).
  void ajoute_ligne_carte();
  std::string libelle_carte;   // "Carte:" + code + " " of the card use being booked
  std::string texte_solde_carte;  // its balance lines, each ended by "|"
  // --- end of card payment ---

  // Text of the error report of an operation: "Problème (mod" + code + ") : " + the number
  // with a leading blank + " - " + the text.
  static std::string texte_probleme(const std::string& operation, int numero, const std::string& texte);

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void form_key_press(int& key_ascii) override;
  // The window's close box leaves as the exit key does (an open ticket keeps the screen).
  void query_unload(int& cancel, int mode) override;

 private:
  // Loading steps.
  void date_et_titre();
  void images_personnelles();
  void verifie_jour_cloture();
  void preparation_unique();
  void lit_seuils();
  void cree_touches_rapides();
  void cree_touches_lettres();
  void cree_touches_fonction();
  void dessine_rangees();
  void dessine_touche(int i, int enregistrement, const std::string& rangee);
  void premiere_barre();
  void avis_avoirs();
  void fin_chargement();
  bool jour_force();
  void termine_programme();
  // Key steps.
  void recherche_fidelite();
  void touche_entree();
  void touche_correction();
  void touche_total();
  void touche_quantite();
  void afficheur_client(const std::string& ligne1, const std::string& ligne2);
  // Runs one step; an error shows the dispatcher's report and the caller goes on.
  void pas(const std::function<void()>& f);

  // The ticket in progress drawn from the till's ticket: its list, its header, the work list
  // (all three when `quoi` is negative), or the part that changed: the amounts, a mark.
  void dessine_ticket(int quoi);
  // One of the amounts or marks from the till's ticket; the amount display in
  // formcais1_afficheur.cpp.
  void dessine_affichage(int quoi);
  // The amounts and marks the ticket holds, on controls that show none.
  void dessine_affichage_tenu();
  void dessine_montants();

  // Keys of the menu pages made visible by their rows, hidden and shown with the menu.
  std::set<std::pair<std::string, int>> visibles_menu_;
  bool fin_programme_ = false;
  int abonnement_ticket_ = 0;
};
