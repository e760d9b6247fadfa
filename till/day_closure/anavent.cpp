/*
 * Lists the tickets of a date range in a grid and lets the user act on one by clicking its cells.
 * load settles the period and the delivery setting, then recharge_liste rebuilds the grid with
 * lit_tableau and fills it from the sales journal with lit_donnees. Two hidden columns tie a row
 * to its source: the journal line of its total, and the key of the invoice found for it. clic
 * relies on that line number to reach assignment, payment change or ticket view. The modal
 * choosers hand their answers back through the shared g.texte_travail, which callers copy and
 * clear at once.
 */
#include "till/day_closure/anavent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/ch_perio.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/ch_utils.h"
#include "till/day_closure/cloture_jour.h"
#include "till/journals/vue_ticket.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteAnavent{"Arial", 9.75, true};
constexpr ui::Style kFaceAnavent{.visible = false, .stretch = true};
constexpr ui::Style kLegendeAnavent{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr int kParametrePeriodeAnavent = 40;
constexpr int kParametreLivraisonsAnavent = 31;
// The header row plus 50 tickets; lit_donnees adds rows ten at a time beyond that.
constexpr int kLignesDepartAnavent = 51;
constexpr int kHauteurLigneAnavent = 540;
// Zero-width column for the invoice key written by client_de_ligne: a ten-character date, a colon,
// then the invoice number on five digits. visu_ecrit cuts it by position, so the two must change
// together.
constexpr int kColonneReferenceAnavent = 13;
// Zero-width column for the journal line of the ticket's total. A blank cell reads as 0, which is
// how clic recognises a row without a ticket.
constexpr int kColonneLigneAnavent = 14;
// Icons of the screens' icon set: the view, the note, and the payments (card, second payment
// code, cash, any other).
constexpr int kIconeVisuAnavent = 51;
constexpr int kIconeNoteAnavent = 65;
constexpr int kIconeAutresReglementsAnavent = 114;  // several or other payments

const ui::Colour kFondEnteteAnavent = ui::rgb(0xFF, 0xE0, 0xC0);
const ui::Colour kFondAttributionAnavent = ui::rgb(0xC0, 0xFF, 0xC0);

// Built on the first call and kept in a local static, so the returned reference stays valid. It is
// a vector because the places of button 0 are added to the fixed controls at run time.
const std::vector<ui::ControlDef>& table_anavent() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"imgdate", 0, Kind::image, 240, 120, 615, 615, "", {}, "", {.stretch = true}},
        {"Text1", 0, Kind::text_box, 1080, 240, 1560, 375, "", kTexteAnavent},
        {"Text2", 0, Kind::text_box, 2760, 240, 1560, 375, "", kTexteAnavent},
        {"Label8", 0, Kind::label, 240, 120, 615, 615, "", {}, "", {.transparent = true}},
        {"g1", 0, Kind::grid, 240, 840, 14040, 8880},
        {"fll", 1, Kind::image, 14400, 840, 615, 615, "", {}, "", {.stretch = true}},
        {"fll", 0, Kind::image, 14400, 9105, 615, 615, "", {}, "", {.stretch = true}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 13920, 9840);
    return v;
  }();
  return t;
}

// The names of users 1 to 20 sit in parameters 210 to 229, so "07" reads parameter 216. A blank or
// out-of-range mark gives an empty name and so an empty cell.
std::string nom_utilisateur_anavent(const std::string& deux_chiffres) {
  const int u = static_cast<int>(txt::val(deux_chiffres));
  if (u < 1 || u > 20) return "";
  return txt::trim(CAIS_INI::lit_parametre(209 + u));
}

std::string client_anavent(const enr_fiche& c) { return txt::trim(c.nom) + " " + txt::trim(c.adresse_3); }

// The details field as it is stored: 56 characters.
std::string marques_anavent(const enr_journal_ventes& l) { return txt::left(txt::pad_right(l.marques, 56), 56); }

// A total line written before the delivery slot existed gets ":  :" at character 12.
std::string avec_creneau_anavent(const std::string& marques) {
  // A colon at character 12 is the sign that the slot is there, so a second pass changes nothing.
  // Otherwise the four characters are inserted, the old text from character 12 moves to 16, and
  // the cut at 56 drops the last four characters.
  if (txt::mid(marques, 12, 1) == ":") return marques;
  return txt::left(txt::left(marques, 11) + ":  :" + txt::mid(marques, 12), 56);
}

// Changes the details field of journal line n as it stands now, under the journal's lock; a
// total line whose seller or customer mark changes is resealed (Modclclry::reecrit_ligne_scellee).
// False, with the reason, when the lock or the write failed.
bool change_marques_anavent(long n, const std::function<std::string(const std::string&)>& change,
                            std::string& erreur) {
  // The lock is taken before the line is read, so the change applies to the current content and
  // not to a copy the caller read earlier.
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) {
    erreur = ecriture.erreur();
    return false;
  }
  if (n < 1 || n > ecriture.nombre_lignes()) {
    erreur = "ligne " + std::to_string(n) + " absente du journal";
    return false;
  }
  enr_journal_ventes l = ecriture.lit_ligne(n);
  const std::string avant = marques_anavent(l);
  const std::string apres = change(avant);
  l.marques = apres;
  // An unchanged field skips the rewrite but still goes through termine, whose failure is reported
  // like a failed write.
  if (apres != avant && !Modclclry::reecrit_ligne_scellee(ecriture, n, l)) {
    erreur = Modclclry::erreur();
    return false;
  }
  if (!ecriture.termine()) {
    erreur = ecriture.erreur();
    return false;
  }
  return true;
}


}  // namespace

std::function<void()> anavent::modifie_reglement_ticket;

anavent::anavent() : Form("anavent") {
  set_caption("Liste des Ventes");
  set_width(15360);
  set_height(11070);
  apply(table_anavent());
  g1.on_click = [this] { clic(g1.row(), g1.col()); };
  Label8.on_click = [this] { choisit_periode(); };
  imgdate.on_click = [this] { choisit_periode(); };
  fll.on_click = [this](int i) {
    if (i == 0) {
      // Both arrows move by 16 rows. Upward the floor is 1, because row 0 is the fixed header.
      if (g1.top_row() < g1.rows() - 16) g1.set_top_row(g1.top_row() + 16);
    } else {
      g1.set_top_row(g1.top_row() > 16 ? g1.top_row() - 16 : 1);
    }
  };
  auto bouton = [this](int i) {
    if (i == 0) ferme_liste();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

int anavent::icone_reglement(const std::string& code) {
  // Codes start at characters 4, 8, 12 and 16, so position / 4 - 1 gives the index: "ESP" at 12
  // gives 2. The leading "xxx" is what puts the first code at 4.
  std::string liste = "xxxCB /CHQ/ESP/AUT";
  const std::string second = txt::mid(g.codes_reglement, 8, 3);
  // The configured second code replaces characters 8 to 10. It is taken only at exactly three
  // characters, since another length would shift the codes after it and break the index.
  if (txt::len(second) == 3) liste = txt::left(liste, 7) + second + txt::mid(liste, 11);
  const int p = txt::instr(liste, txt::left(txt::pad_right(code, 3), 3));
  const int i = static_cast<int>(std::nearbyint(p / 4.0 - 1));
  // A code missing from the list has position 0, hence index -1, and falls back to 3 like the
  // other payments.
  return i < 0 || i > 3 ? 3 : i;
}

// The payment icon of index i (icone_reglement): the card, the cheque, the cash, then any other.
const pic::Picture& anavent::picture_reglement(int i) {
  if (i >= 0 && i < 3) return ressources().icregl[i].picture();
  return ressources().p11[kIconeAutresReglementsAnavent].picture();
}

void anavent::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] {
    imgdate.set_picture(images::charge_image("kq_img_057.gif"));
    fll[0].set_picture(ressources().fll[0].picture());
    fll[1].set_picture(ressources().fll[1].picture());
  });
  set_caption("Attribution des ventes et des règlement des livreurs");
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  // An empty first date means the screen is being opened afresh, and both days start at today.
  // Otherwise the period comes from the parameter: characters 1 to 10 are the first day, 11 to 20
  // the last.
  if (txt::trim(Text1.text()).empty()) {
    Text1.set_text(dates::today());
    Text2.set_text(dates::today());
  } else {
    const std::string periode = CAIS_INI::lit_parametre(kParametrePeriodeAnavent);
    Text1.set_text(txt::left(periode, 10));
    Text2.set_text(txt::mid(periode, 11, 10));
  }
  // Must be set before the list is filled, since lit_donnees tests it for each ticket.
  livraisons_ = txt::val(CAIS_INI::lit_parametre(kParametreLivraisonsAnavent)) == 1;
  recharge_liste();
}

void anavent::recharge_liste() {
  lit_tableau();
  lit_donnees();
}

void anavent::lit_tableau() {
  g1.set_rows(kLignesDepartAnavent);
  g1.clear();
  g1.set_cols(15);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_back_colour_fixed(kFondEnteteAnavent);
  struct Colonne {
    const char* titre;
    int largeur;
    int alignement;
  };
  const Colonne colonnes[] = {
      {"Date", 1300, ui::flexAlignCenterCenter},   {"N°", 1000, ui::flexAlignCenterCenter},
      {"Client", 0, ui::flexAlignLeftCenter},      {"Récapitulatif", 4200, ui::flexAlignLeftCenter},
      {"Vendeur", 1400, ui::flexAlignLeftCenter},  {"Livreur", 1400, ui::flexAlignLeftCenter},
      {"Montant", 1200, ui::flexAlignRightCenter}, {"Regl", 540, ui::flexAlignCenterCenter},
      {"Visu", 540, ui::flexAlignCenterCenter},
  };
  int autres = 0;
  for (int c = 0; c <= 8; ++c) {
    g1.set_text_matrix(0, c, colonnes[c].titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, colonnes[c].alignement);
    // The customer column is skipped here because its width is what the other columns leave. They
    // add up to 11580, so a grid 14040 wide gives it 14040 - 280 - 11580 = 2180.
    if (c != 2) {
      g1.set_col_width(c, colonnes[c].largeur);
      autres += colonnes[c].largeur;
    }
  }
  // Zero width hides these columns while their cells stay readable; 13 and 14 carry the row's
  // keys.
  for (int c = 9; c <= 14; ++c) g1.set_col_width(c, 0);
  g1.set_col_width(2, std::max(0, g1.width() - 280 - autres));
  for (int c : {4, 5}) g1.set_cell_back_colour(0, c, kFondAttributionAnavent);
  for (int c : {7, 8}) g1.set_cell_font(0, c, ui::Font{"Arial", 8, true});
  for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, kHauteurLigneAnavent);
}

void anavent::lit_donnees() {
  set_mouse_pointer(11);
  // Both bounds and the line dates become year-month-day text, so that plain string comparison
  // follows the calendar. Both end days are included.
  const std::string debut = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text1.text()));
  const std::string fin = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text2.text()));
  int r = 0;
  if (!CAISSE::ouvre_journal()) {
    boite_message::message("Le journal des ventes ne peut pas être ouvert : " + CAISSE::erreur_journal(), 0);
  } else {
    const long n = CAISSE::nombre_lignes_journal();
    std::string recapitulatif;
    for (long k = 1; k <= n; ++k) {
      // Journal line k is stored in record k + 1, here as in the other reads of the journal.
      const enr_journal_ventes l = enr_journal_ventes::read(CAISSE::fichier_journal(), k + 1);
      const std::string cle = CAISSE::date_aaaammjj(l.date);
      if (cle < debut || cle > fin || l.code == "SCA") continue;
      // The lines of a ticket come before its "T" line. Their labels pile up in the summary, 20
      // characters each, until the total line takes the text for its row and empties it for the
      // next ticket.
      if (l.type != "T") {
        if (!txt::trim(txt::left(l.libelle, 20)).empty()) recapitulatif += txt::left(txt::pad_right(l.libelle, 20), 20) + " /";
        continue;
      }
      ++r;
      // With the starting 51 rows, ticket 51 is the first to need more: the grid goes to 61 rows
      // and the ten new ones get the common height.
      if (r > g1.rows() - 1) {
        g1.set_rows(g1.rows() + 10);
        for (int i = g1.rows() - 10; i < g1.rows(); ++i) g1.set_row_height(i, kHauteurLigneAnavent);
      }
      g1.set_text_matrix(r, 0, l.date);
      g1.set_text_matrix(r, 1, std::to_string(l.num_ticket));
      g1.set_text_matrix(r, 2, client_de_ligne(l, r));
      std::string marques = marques_anavent(l);
      if (marques.find("§") != std::string::npos) {
        g1.set_cell_picture(r, 2, ressources().p11[kIconeNoteAnavent].picture());
      }
      g1.set_text_matrix(r, 3, recapitulatif);
      g1.set_cell_font(r, 3, ui::Font{"Arial", 7, false});
      recapitulatif.clear();
      g1.set_text_matrix(r, 4, nom_utilisateur_anavent(txt::left(marques, 2)));
      if (livraisons_) {
        // Merely listing a period can therefore write to the journal. The local copy is changed
        // only after the write succeeded; on failure the row is still shown, after a message.
        if (txt::mid(marques, 12, 1) != ":") {
          std::string erreur;
          if (change_marques_anavent(k, avec_creneau_anavent, erreur)) marques = avec_creneau_anavent(marques);
          else boite_message::message("Le ticket " + std::to_string(l.num_ticket) + " n'a pas pu être mis à jour : " + erreur, 0);
        }
        g1.set_text_matrix(r, 5, nom_utilisateur_anavent(txt::mid(marques, 13, 2)));
      }
      g1.set_text_matrix(r, 6, formate_montant(l.montant, g.format_montant));
      g1.set_cell_font(r, 6, ui::Font{"Arial", 12, true});
      g1.set_cell_picture(r, 7, picture_reglement(icone_reglement(l.code)));
      g1.set_cell_alignment(r, 7, ui::flexAlignCenterCenter);
      g1.set_cell_picture(r, 8, ressources().p11[kIconeVisuAnavent].picture());
      g1.set_cell_alignment(r, 8, ui::flexAlignCenterCenter);
      g1.set_text_matrix(r, kColonneLigneAnavent, std::to_string(k));
    }
  }
  // Leaves 19 blank rows under the last ticket, or under the header when nothing was listed or the
  // journal did not open.
  g1.set_rows(r + 20);
  // Opens the list near its end: with 40 tickets the top row is 24.
  g1.set_top_row(r > 18 ? r - 16 : 1);
  set_mouse_pointer(0);
}

std::string anavent::client_de_ligne(const enr_journal_ventes& l, int ligne) {
  // On a total line the quantity field carries the customer number, and 0 means that no customer
  // is attached.
  const int32_t client = static_cast<int32_t>(l.quantite);
  if (client != 0) return client_anavent(GES_CLI::lit_fiche_client(client));
  // The invoice of that ticket in its month's file, looked up from the last invoice down.
  g.date_document = l.date;
  g.num_ticket_document = l.num_ticket;
  if (!GES_FACT::ouvre_fichier_factures(true)) return "Client sans compte";
  recfile::File& f = CAISSE::fichier_factures_periode();
  // The global invoice count is capped by what the file really holds, less one because invoice k
  // is in record k + 1. An empty file gives 0 and the loop does not run.
  const int32_t n = std::min<int32_t>(g.nb_factures, static_cast<int32_t>(std::max<long>(0, f.count() - 1)));
  for (int32_t k = n; k >= 1; --k) {
    const enr_fiche e = enr_fiche::read(f, k + 1);
    // In an invoice record these two fields hold the ticket's date and number. Going downward, the
    // highest-numbered invoice wins if several match.
    if (txt::left(e.credit_max, 10) == l.date && e.nb_fiches == l.num_ticket) {
      // Stored before the name is tested, so visu_ecrit can still find the invoice's address lines
      // when its name is blank.
      g1.set_text_matrix(ligne, kColonneReferenceAnavent, l.date + ":" + txt::zeros(k, 5));
      const std::string nom = txt::trim(e.nom);
      return nom.empty() ? "Client sans compte" : nom;
    }
  }
  return "Client sans compte";
}

void anavent::clic(int ligne, int colonne) {
  if (ligne < 1 || ligne >= g1.rows()) return;
  if (static_cast<long>(txt::val(g1.text_matrix(ligne, kColonneLigneAnavent))) == 0) return;
  switch (colonne) {
    case 8: visu_ecrit(); break;
    case 4: attribue(ligne, false); break;
    case 5: attribue(ligne, true); break;
    case 7: change_reglement(ligne); break;
    default: break;
  }
}

void anavent::attribue(int ligne, bool livreur) {
  const long n = static_cast<long>(txt::val(g1.text_matrix(ligne, kColonneLigneAnavent)));
  if (!CAISSE::ouvre_journal()) return;
  const std::string marques = marques_anavent(enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1));
  g.mode_choix_operateur = 7420;
  // The chooser receives the current two-digit mark after its prefix and answers in the same
  // global; a blank answer leaves the ticket as it is.
  g.texte_travail = "#K#" + (livreur ? txt::mid(marques, 13, 2) : txt::left(marques, 2));
  ui::the<ch_utils>().show_modal();
  const std::string reponse = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(reponse).empty()) return;
  const std::string numero = txt::left(txt::pad_right(reponse, 2), 2);
  std::string erreur;
  const bool ecrit = change_marques_anavent(
      n,
      [&](const std::string& m) {
        // Either form replaces characters in place and keeps the length at 56: the delivery mark
        // rewrites 12 to 15 with its colons, the seller mark rewrites 1 and 2. The field is the
        // one reread under the lock, so other changes made while the chooser was open survive.
        return livreur ? txt::left(m, 11) + ":" + numero + ":" + txt::mid(m, 16) : numero + txt::mid(m, 3);
      },
      erreur);
  if (!ecrit) {
    boite_message::message("L'attribution n'a pas pu être enregistrée : " + erreur, 0);
    return;
  }
  // The answer holds the number in its first two characters and the name from the fifth, so the
  // cell is updated without reading the journal again.
  g1.set_text_matrix(ligne, livreur ? 5 : 4, txt::trim(txt::mid(reponse, 5)));
}

void anavent::change_reglement(int ligne) {
  // A closed day keeps its payments: checked before the question, as the list of tickets does.
  if (cloture_jour::date_cloturee(g1.text_matrix(ligne, 0))) {
    boite_message::message("Vous ne pouvez pas modifier une date cloturée !", 0);
    return;
  }
  boite_message::message("ON|Voulez vous modifier le mode de réglement de ce ticket ?", 4);
  if (g.msg_reponse != 6) return;
  // The handler takes no argument and finds its ticket through this global, which must be set
  // before the call.
  g.ligne_ticket_choisi = static_cast<int32_t>(txt::val(g1.text_matrix(ligne, kColonneLigneAnavent)));
  if (modifie_reglement_ticket) modifie_reglement_ticket();
  else boite_message::message("La modification du règlement n'est pas disponible sur ce poste.", 0);
  load();
}

void anavent::choisit_periode() {
  g.texte_travail.clear();
  ui::the<ch_perio>().show_modal();
  const std::string periode = g.texte_travail;
  g.texte_travail.clear();
  // A cancelled choice keeps the period shown and the one kept for the report screens.
  if (txt::trim(periode).empty()) return;
  // Must be saved before load runs, because load reads the period back from this parameter and
  // overwrites both text boxes.
  CAIS_INI::ecrit_parametre(kParametrePeriodeAnavent, periode);
  Text1.set_text(txt::left(periode, 10));
  Text2.set_text(txt::mid(periode, 11, 10));
  load();
}

void anavent::visu_ecrit() {
  // Works on the grid's current row, not on a row passed by the caller.
  const int r = g1.row();
  const long derniere = static_cast<long>(txt::val(g1.text_matrix(r, kColonneLigneAnavent)));
  if (derniere < 1 || !CAISSE::ouvre_journal() || derniere > CAISSE::nombre_lignes_journal()) return;
  const enr_journal_ventes total = enr_journal_ventes::read(CAISSE::fichier_journal(), derniere + 1);
  std::vector<std::string> lignes;
  std::optional<enr_fiche> adresse;
  const int32_t client = static_cast<int32_t>(total.quantite);
  const std::string reference = g1.text_matrix(r, kColonneReferenceAnavent);
  if (client != 0) {
    adresse = GES_CLI::lit_fiche_client(client);
  } else if (!txt::trim(reference).empty()) {
    // The date tells which month's invoice file to open, so it is set before the call that opens
    // it.
    g.date_document = txt::left(reference, 10);
    const long k = static_cast<long>(txt::val(txt::mid(reference, 12)));
    if (GES_FACT::ouvre_fichier_factures(true) && k >= 1 && k + 1 <= CAISSE::fichier_factures_periode().count())
      adresse = enr_fiche::read(CAISSE::fichier_factures_periode(), k + 1);
  }
  if (adresse)
    for (const std::string* champ : {&adresse->nom, &adresse->adresse_1, &adresse->adresse_2, &adresse->adresse_3})
      if (!txt::trim(*champ).empty()) lignes.push_back(txt::left(*champ, 32));
  // The printed view is built in order: up to four non-blank name and address lines cut to 32
  // characters, the ticket's heading, then its lines from the first one, which is found by going
  // from the total.
  for (const std::string& l : vue_ticket::entete(total)) lignes.push_back(l);
  for (const std::string& l : vue_ticket::corps(vue_ticket::premiere_ligne(derniere), derniere)) lignes.push_back(l);
  vue_ticket::montre(lignes);
}

void anavent::ferme_liste() {
  g.num_ticket_document = 0;
  g.date_document.clear();
  g.ligne_ticket_choisi = 0;
  g.texte_travail.clear();
  set_mouse_pointer(0);
  // Clearing the first date is what makes the next load start on today.
  Text1.set_text("");
  unload();
}
