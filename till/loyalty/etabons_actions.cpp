// The changes made from the voucher report: the dates of one voucher in edit mode, the customer
// link through the card detail window, and the actions on the marked rows and the maintenance.
// Every write holds the lock of "w_bkd154.wdo" (the one the issuing and the card uses take) and
// re-reads the voucher just before changing its own fields.
#include <filesystem>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/fic_selection_codes.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/posts/fin_programme.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/vouchers/boncadomod.h"
#include "till/loyalty/detacartep.h"
#include "till/loyalty/etabons.h"

namespace {

constexpr int kPointeurEditionEtabonsActions = 10;  // the up arrow: edit mode on
// The mark exists only as this text in column 7 of the table, compared whole, so rebuilding the
// table loses it and nothing about it reaches the file.
constexpr const char* kMarqueEtabonsActions = "[Action]";
// Six characters long: compacte_etabons_actions compares the first six of the name, so another
// length here must be followed there.
constexpr const char* kEffaceEtabonsActions = "(AEFF)";
constexpr const char* kSansSauvegardeEtabonsActions =
    "La sauvegarde des données n'a pas été faite : rien n'a été modifié.";
constexpr const char* kOccupeEtabonsActions =
    "Le fichier des bons et cartes est utilisé par un autre poste : rien n'a été modifié, recommencez dans un "
    "instant.";

// Voucher i changed by `change` under the file's lock, read again just before. False, after a
// French message, when the lock could not be had or the write failed.
bool modifie_bon_etabons_actions(int32_t i, const std::function<void(enr_bon&)>& change) {
  // Voucher i sits in record i + 1, since record 1 is the header; a number outside the header's
  // count or past the end of the file returns false with no message.
  recfile::File& bons = boncadomod::fichier_bons();
  const recfile::File::Lock verrou = bons.lock();
  if (!verrou.owns()) {
    boite_message::message(kOccupeEtabonsActions);
    return false;
  }
  if (i < 1 || i > etabons_fichier::nombre_bons(bons) || i + 1 > bons.count()) return false;
  // The record is read only once the lock is held, so what another post wrote since the table was
  // filled is kept and only the fields touched by `change` differ.
  enr_bon b = enr_bon::read(bons, i + 1);
  change(b);
  if (!b.write(bons, i + 1) || !bons.flush()) {
    boite_message::message("Le bon ou la carte n'a pas pu être enregistré : " + bons.error());
    return false;
  }
  return true;
}

// Drops the records named "(AEFF)": the others follow each other from record 2, the count last.
// Called under the file's lock.
bool compacte_etabons_actions(recfile::File& bons) {
  // k counts the vouchers kept. With four vouchers and the second erased, voucher 1 stays put, 3
  // goes to record 3, 4 goes to record 4 and the header count becomes 3; record 5 keeps its old
  // content but is no longer counted.
  const int32_t n = etabons_fichier::nombre_bons(bons);
  int32_t k = 0;
  for (int32_t i = 1; i <= n && i + 1 <= bons.count(); ++i) {
    // The raw image is what gets moved; decoding serves only to test the name, so the record is
    // copied byte for byte.
    const std::string image = bons.read(i + 1);
    if (txt::left(enr_bon::decode(image).nom, 6) == kEffaceEtabonsActions) continue;
    ++k;
    // k never exceeds i, so a move only overwrites a record already read. A failed move returns
    // before the header is touched, leaving the old count.
    if (k != i && !bons.write(k + 1, image)) return false;
  }
  enr_bon entete = enr_bon::read(bons, 1);
  entete.nb_fiches = k;
  return entete.write(bons, 1) && bons.flush();
}

// A date typed in the edit mode: "" when left unchanged, the normalised date otherwise; a text
// that is no date is told and keeps the old value.
std::string date_saisie_etabons_actions(const std::string& question, const std::string& actuelle) {
  boite_message::message(question + "|" + actuelle, 129);
  if (g.msg_reponse == 2) return "";
  const std::string texte = txt::trim(g.msg_texte);
  // An emptied answer counts as unchanged, so a date cannot be blanked from here.
  if (texte.empty()) return "";
  // A text without a digit would be read as today: it is refused as any other non-date.
  const bool chiffre = texte.find_first_of("0123456789") != std::string::npos;
  const std::string date = chiffre ? DATE2000::normalise_date(texte) : std::string();
  if (!chiffre || !DATE2000::date_valide(date)) {
    boite_message::message("« " + texte + " » n'est pas une date (jj-mm-aaaa) : la date reste " + actuelle + ".");
    return "";
  }
  return date;
}

void journalise_etabons_actions(const enr_bon& b, const std::string& champ, const std::string& avant,
                                const std::string& apres) {
  Modclclry::journalise_evenement("H2Change bon/carte " + txt::trim(b.code) + " : " + champ + " " + avant + " > " +
                                  apres);
}

}  // namespace

// The pointer is the only memory of the mode: any code that sets another pointer on this form also
// leaves edit mode.
bool etabons::mode_outils() const { return mouse_pointer() == kPointeurEditionEtabonsActions; }

// Leaving the mode needs no right; only entering it goes through the check of right 8.
void etabons::bascule_mode_outils() {
  if (mode_outils()) {
    set_mouse_pointer(0);
    return;
  }
  if (!CAISSE::droit_ou_refus(8, "Modification des dates des bons")) {
    boite_message::message("Vous n'avez pas accès à ce module !");
    return;
  }
  boite_message::message(
      "Pour votre information, toute modification de données est enregistrées dans le journal des événements "
      "pour un contrôle technique !\n\nCliquez deux fois sur la carte concernée !");
  set_mouse_pointer(kPointeurEditionEtabonsActions);
}

void etabons::double_clic(int r, int c) {
  const int32_t i = numero_ligne(r);
  if (i < 1) return;
  recfile::File& bons = boncadomod::fichier_bons();
  if (i + 1 > bons.count()) return;
  if (mode_outils()) {
    // Edit mode lasts for one double-click: it ends before the questions are asked, even if both
    // are then cancelled.
    set_mouse_pointer(0);
    g.bon = enr_bon::read(bons, i + 1);
    const std::string emission = date_saisie_etabons_actions("Entrez la date de validation ?", g.bon.date_emission);
    const std::string echeance = date_saisie_etabons_actions("Entrez la date d'échéance ?", g.bon.date_echeance);
    if (emission.empty() && echeance.empty()) return;
    // The old dates and the written record are captured inside the lock, so the log shows what was
    // really replaced rather than what g.bon held while the questions were open.
    enr_bon ecrit;
    std::string avant_emission, avant_echeance;
    if (!modifie_bon_etabons_actions(i, [&](enr_bon& b) {
          avant_emission = b.date_emission;
          avant_echeance = b.date_echeance;
          if (!emission.empty()) b.date_emission = emission;
          if (!echeance.empty()) b.date_echeance = echeance;
          ecrit = b;
        }))
      return;
    if (!emission.empty()) journalise_etabons_actions(ecrit, "Validation", avant_emission, emission);
    if (!echeance.empty()) journalise_etabons_actions(ecrit, "Echéance", avant_echeance, echeance);
    load();
    return;
  }
  // Outside edit mode, column 7 only toggles the mark and its colour; any other column opens the
  // card window.
  if (c == 7) {
    const bool marque = g1.text_matrix(r, c) == kMarqueEtabonsActions;
    g1.set_text_matrix(r, c, marque ? "" : kMarqueEtabonsActions);
    g1.set_cell_back_colour(r, c, marque ? ui::rgb(255, 255, 255) : ui::rgb(255, 128, 128));
    return;
  }
  g.bon = enr_bon::read(bons, i + 1);
  ui::the<detacartep>().show_modal();
  // The card window answers through g.texte_travail. The prefix takes nine characters, so the
  // number starts at the tenth: "#CCCDERT:125" links customer 125. Any other text changes nothing.
  const std::string reponse = g.texte_travail;
  if (!reponse.starts_with("#CCCDERT:")) return;
  g.texte_travail.clear();
  // The grid's current row is preferred to the row clicked, which serves only when the grid has no
  // current row below the titles.
  const int32_t j = numero_ligne(g1.row() >= 1 ? g1.row() : r);
  const auto client = static_cast<int16_t>(txt::val(txt::mid(reponse, 10)));
  enr_bon ecrit;
  int16_t avant = 0;
  if (!modifie_bon_etabons_actions(j, [&](enr_bon& b) {
        avant = b.numero_client;
        b.numero_client = client;
        ecrit = b;
      }))
    return;
  g.bon = ecrit;
  journalise_etabons_actions(ecrit, "Client", std::to_string(avant), std::to_string(client));
  load();
}

void etabons::affiche_actions() {
  // This caption is also the count that agit_sur_marquees puts in the procedure log, so it must be
  // set before an action starts.
  Label9.set_caption(std::to_string(nb_marquees()));
  Frame2.move(0, 0);
  panneau(Frame2, true);
  ui::do_events();
}

void etabons::ferme_actions() {
  panneau(Frame2, false);
  ui::do_events();
  load();
}

namespace {

// The marked rows' voucher numbers, in table order.
std::vector<int32_t> marques_etabons_actions(const ui::Grid& g1) {
  // Row 0 holds the titles. Column 12 carries the voucher number, which is a position in the file
  // and is only good until the next compaction.
  std::vector<int32_t> v;
  for (int r = 1; r < g1.rows(); ++r) {
    if (g1.text_matrix(r, 7) != kMarqueEtabonsActions) continue;
    const auto i = static_cast<int32_t>(txt::val(g1.text_matrix(r, 12)));
    if (i > 0) v.push_back(i);
  }
  return v;
}

// Question and answer share g.msg_texte: unless the dialog replaces the question with exactly
// "OUI", the action is refused.
bool confirme_etabons_actions(const std::string& question) {
  g.msg_texte = question;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

}  // namespace

void etabons::agit_sur_marquees(const std::string& question, const std::string& action,
                                const std::function<void(enr_bon&)>& change, bool compacte) {
  if (!confirme_etabons_actions(question)) return;
  // The log line comes before the backup and the lock, so it records a confirmed request, not a
  // finished action.
  if (journal_procedure()) journal_procedure()(action + " de " + Label9.caption() + " cartes/bons");
  // With no backup function wired the action goes on; a wired one that returns false stops it
  // before any write.
  if (sauvegarde() && !sauvegarde()()) {
    boite_message::message(kSansSauvegardeEtabonsActions);
    return;
  }
  recfile::File& bons = boncadomod::fichier_bons();
  set_mouse_pointer(11);
  bool ok = true;
  {
    // One lock covers all the marked rows and the compaction. If it were released in between,
    // another post could compact the file and the remaining numbers would name other vouchers.
    const recfile::File::Lock verrou = bons.lock();
    if (!verrou.owns()) {
      set_mouse_pointer(0);
      boite_message::message(kOccupeEtabonsActions);
      return;
    }
    const int32_t n = etabons_fichier::nombre_bons(bons);
    for (int32_t i : marques_etabons_actions(g1)) {
      if (i > n || i + 1 > bons.count()) continue;
      enr_bon b = enr_bon::read(bons, i + 1);
      change(b);
      // After a first failed write the later rows are no longer written and the compaction or
      // flush is skipped; rows already written stay changed.
      ok = ok && b.write(bons, i + 1);
    }
    ok = ok && (compacte ? compacte_etabons_actions(bons) : bons.flush());
  }
  set_mouse_pointer(0);
  if (compacte) {
    g.nb_bons = etabons_fichier::nombre_bons(bons);
    // The table's numbers name other vouchers now: it is rebuilt, marks cleared.
    raz_tableau();
    Label9.set_caption("0");
  }
  if (!ok) boite_message::message("Le fichier des bons et cartes n'a pas pu être écrit : " + bons.error());
  else boite_message::message("Action terminée !");
}

void etabons::dissocie_cartes() {
  agit_sur_marquees("Confirmez la dissociation des Bons/Cartes en tapant ?", "Dissociation",
                    [](enr_bon& b) { b.numero_client = 0; }, false);
}

void etabons::efface_cartes() {
  // Erasing only renames the voucher; the compaction, under the same lock, then removes it along
  // with any other record already bearing that name.
  agit_sur_marquees("Confirmez l'effacement des Bons/Cartes sélectionnés ?", "Effacement",
                    [](enr_bon& b) {
                      b.numero_client = 0;
                      b.nom = kEffaceEtabonsActions;
                    },
                    true);
}

void etabons::exporte_codes() {
  recfile::File& bons = boncadomod::fichier_bons();
  std::vector<fic_selection_codes::Entree> liste;
  // The list follows table order and is read without the lock, as nothing is changed. With no
  // marked row, an empty list is still handed to the writer.
  for (int32_t i : marques_etabons_actions(g1)) {
    if (i + 1 > bons.count()) continue;
    const enr_bon b = enr_bon::read(bons, i + 1);
    liste.push_back(fic_selection_codes::entree_fiche(b.code, b.nom));
  }
  std::string erreur;
  if (!fic_selection_codes::ecrit((std::filesystem::current_path() / fic_selection_codes::nom).string(), liste, erreur))
    boite_message::message(erreur);
}

void etabons::demande_code() {
  boite_message::message("Code ?", 1129);
  if (g.msg_reponse == 2) return;
  // Case and outer spaces of the typed code are ignored. A wrong code gives no message, and the
  // right one only reveals the button.
  if (txt::ucase(txt::trim(g.msg_texte)) == etabons_fichier::code_maintenance()) Command1.set_visible(true);
}

// Of several vouchers with one code, the last in the file survives. For the same code at 1, 3 and
// 5, the pairs 1-3, 1-5 and 3-5 are listed, 1 and 3 are erased and 5 remains.
void etabons::supprime_doublons() {
  List1.clear();
  List1.set_visible(true);
  List1.zorder(0);
  recfile::File& bons = boncadomod::fichier_bons();
  {
    const recfile::File::Lock verrou = bons.lock();
    if (!verrou.owns()) {
      boite_message::message(kOccupeEtabonsActions);
      return;
    }
    // The smaller of the header's count and the records present is taken; an empty file gives -1
    // and the loops do not run.
    const int32_t n = std::min<int32_t>(etabons_fichier::nombre_bons(bons), static_cast<int32_t>(bons.count() - 1));
    // Comparing copies in memory avoids a file read per pair: 1000 vouchers make 499,500 pairs.
    std::vector<enr_bon> v;
    for (int32_t i = 1; i <= n; ++i) v.push_back(enr_bon::read(bons, i + 1));
    bool ok = true;
    for (int32_t i = 1; i <= n; ++i) {
      for (int32_t j = i + 1; j <= n; ++j) {
        const enr_bon& a = v[i - 1];
        const enr_bon& b = v[j - 1];
        // Both codes are padded to 15 characters so that trailing spaces do not tell them apart;
        // two empty codes count as equal.
        if (txt::pad_right(a.code, 15) != txt::pad_right(b.code, 15)) continue;
        List1.add_item(txt::pad_right(a.code, 15) + " : " + txt::zeros(i, 6) + "-" + txt::pad_right(a.nom, 40) + " (" +
                       std::to_string(a.etat) + " (Cli:" + txt::zeros(a.numero_client, 4) + ")    /   " +
                       txt::zeros(j, 6) + " (" + std::to_string(b.etat) + ") " + " (Cli:" +
                       txt::zeros(b.numero_client, 4) + ") " + txt::pad_right(b.nom, 40));
        enr_bon efface = enr_bon::read(bons, i + 1);
        efface.nom = kEffaceEtabonsActions;
        ok = ok && efface.write(bons, i + 1);
      }
    }
    ok = ok && compacte_etabons_actions(bons);
    if (!ok) {
      boite_message::message("Le fichier des bons et cartes n'a pas pu être écrit : " + bons.error());
      return;
    }
  }
  // Reached only after a successful compaction and with the lock released. The table still holds
  // the old numbers, which may now name other vouchers, so the program must not go on with it.
  fin_programme::termine();
}
