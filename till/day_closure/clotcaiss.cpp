/*
 * Runs the checks that come before closing a day, shows them as grid rows and lets the cashier
 * confirm or give up. Opening the form only prepares the screen and arms a timer; the timer's
 * single tick runs the analysis, fills the rows and then sets pret_. Validation does not run the
 * analysis again: it reads the status codes kept in a hidden grid column, together with the totals
 * of the last run. Those totals sit at file level, so the opener can still read them after the
 * form has closed. Nothing here records the closure; the form hands back a text from which the
 * closure is written later.
 */
#include "till/day_closure/clotcaiss.h"

#include "common/integrity/Modclclry.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/session/postes_actifs.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/day_closure/cloture_jour.h"

namespace {

using ui::Kind;

// This column has zero width and keeps each row's status code as text. affiche_statut writes it
// and valide_cloture searches it, so it is the real record of a refusal, while the icon in column
// 3 is for the eye only.
constexpr int colonne_statut = 8;
constexpr const char* kAttenteControlesClotcaiss =
    "Les contrôles de la journée sont en cours : attendez qu'ils soient terminés, puis validez la clôture.";
const ui::Colour orange = ui::rgb(255, 128, 0);

constexpr ui::FontDef kTitreClotcaiss{"Arial", 14.25, true};
constexpr ui::FontDef kTexteClotcaiss{"Arial", 9.75, true};
constexpr ui::FontDef kMontant{"Arial", 12, true};
constexpr ui::Style kFaceClotcaiss{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBoutonClotcaiss{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kDroite{.alignment = ui::vbRightJustify};

constexpr ui::ControlDef kControlsClotcaiss[] = {
    {"Image1", 0, Kind::image, 240, 120, 735, 735, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 1200, 120, 13800, 435, "Edition du 'Z' et clôture de la caisse", kTitreClotcaiss},
    {"Label1", 1, Kind::label, 1200, 600, 13800, 615,
     "Le 'Z' clôture la journée : il imprime au format ticket le résumé officiel de la journée.", kTexteClotcaiss, "",
     {.word_wrap = true}},
    {"Label1", 2, Kind::label, 1200, 1080, 13800, 375, "Vous devez garder le document imprimé pour votre gestion comptable",
     kTexteClotcaiss},
    {"Label1", 3, Kind::label, 1200, 1440, 13800, 615,
     "L'impression du 'Z' ou clôture de la journée, vous bloque définitivement l'accès à votre caisse jusqu'au "
     "lendemain de la date de clôture. Vous pouvez par contre accéder aux outils pour gérer vos fichiers, éditer les "
     "statistiques,..",
     kTexteClotcaiss, "", {.word_wrap = true}},
    {"Label1", 4, Kind::label, 240, 2160, 2400, 375, " Date à clôturer :", kTexteClotcaiss},
    {"Label2", 0, Kind::label, 2640, 2160, 1800, 375, "", kMontant},
    {"Label1", 5, Kind::label, 4680, 2160, 1800, 375, " Utilisateur :", kTexteClotcaiss},
    {"Label3", 0, Kind::label, 6480, 2160, 600, 375, "", kMontant},
    {"Label4", 0, Kind::label, 7200, 2160, 3600, 375, "", kMontant},
    {"Label1", 6, Kind::label, 10920, 2160, 2000, 375, " Dernière cloture", kTexteClotcaiss},
    {"Label5", 0, Kind::label, 12960, 2160, 1800, 375, "", kMontant},
    {"g1", 0, Kind::grid, 240, 2640, 14640, 5000},
    {"Label8", 0, Kind::label, 240, 7800, 9000, 375,
     "Merci, de patienter pendant la préparation des données de clôture.", kTexteClotcaiss},
    {"Label7", 0, Kind::label, 240, 8280, 2400, 375, " Report de Caisse", kTexteClotcaiss},
    {"Label7", 1, Kind::label, 240, 8700, 2400, 375, " Entrées", kTexteClotcaiss},
    {"Label7", 2, Kind::label, 240, 9120, 2400, 375, " Sorties", kTexteClotcaiss},
    {"Label7", 3, Kind::label, 240, 9540, 2400, 375, " Solde de Caisse", kTexteClotcaiss},
    {"Label6", 0, Kind::label, 2640, 8280, 2000, 375, "", kMontant, "", kDroite},
    {"Label6", 1, Kind::label, 2640, 8700, 2000, 375, "", kMontant, "", kDroite},
    {"Label6", 2, Kind::label, 2640, 9120, 2000, 375, "", kMontant, "", kDroite},
    {"Label6", 3, Kind::label, 2640, 9540, 2000, 375, "", kMontant, "", kDroite},
    {"Label1", 7, Kind::label, 6240, 8280, 6600, 615,
     "Valider la clôture, attention aprés la confirmation vous ne pourrez plus saisir d'écritures sue cette date.",
     kTexteClotcaiss, "", {.word_wrap = true}},
    {"Label1", 8, Kind::label, 6240, 9300, 6600, 615, "Annuler la clôture, pour corriger les croix rouges de la liste ",
     kTexteClotcaiss, "", {.word_wrap = true}},
    {"bt_prog", 0, Kind::image, 12960, 8160, 1095, 1095, "", {}, "", kFaceClotcaiss},
    {"bt_prog", 1, Kind::image, 12960, 9360, 1095, 1095, "", {}, "", kFaceClotcaiss},
    {"im_prog", 0, Kind::image, 13260, 8250, 495, 495, "", {}, "", kFaceClotcaiss},
    {"im_prog", 1, Kind::image, 13260, 9450, 495, 495, "", {}, "", kFaceClotcaiss},
    {"li_prog", 0, Kind::label, 12990, 8850, 1035, 255, "", kTexteClotcaiss, "", kLegendeBoutonClotcaiss},
    {"li_prog", 1, Kind::label, 12990, 10050, 1035, 255, "", kTexteClotcaiss, "", kLegendeBoutonClotcaiss},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
};

// One copy serves every instance of the form. resultat() returns a reference to it, so what a
// caller sees through that reference is wiped the next time the form loads.
controle_cloture::Bilan dernier_bilan;

// The trailing space keeps the amount off the right edge of the Label6 boxes, which are
// right-justified.
std::string montant(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)) + " "; }

ui::Font police(double taille, bool gras) {
  ui::Font f;
  f.name = "Arial";
  f.size = taille;
  f.bold = gras;
  return f;
}

}  // namespace

clotcaiss::clotcaiss() : Form("clotcaiss") {
  set_caption("Edition du 'Z' et Clôture de la caisse");
  set_width(15360);
  set_height(11070);
  apply(kControlsClotcaiss);
  Timer1.on_timer = [this] { lance_controles(); };
  // Index 0 validates and index 1 cancels, matching the 000 and 001 given to affiche_bouton_prog
  // in load. Face and caption share the handler because the caption covers part of the face.
  auto bouton = [this](int i) {
    if (i == 0) valide_cloture();
    else if (i == 1) annule_cloture();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

const controle_cloture::Bilan& clotcaiss::resultat() { return dernier_bilan; }

void clotcaiss::load() {
  // Both are reset before anything is shown, so a form opened again cannot validate on the results
  // of an earlier day. sceaux_ needs no reset here: it is read only once pret_ is true, and by
  // then ligne_sceaux has rewritten it.
  pret_ = false;
  dernier_bilan = {};
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  Image1.set_picture(images::charge_image("kq_img_057.gif"));
  Label2.set_caption(g.date_etat);
  Label3.set_caption(txt::pad_left(std::to_string(g.utilisateur_fichier), 2, '0'));
  // The names are stored in consecutive parameters by user number: user 3 is shown as "03" and the
  // name comes from parameter 212.
  Label4.set_caption(txt::trim(CAIS_INI::lit_parametre(209 + g.utilisateur_fichier)));
  bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
  bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  // Row 0 holds the titles and the checks fill rows 1 to 7. Rows 8 and 9 stay empty, with no
  // status code, and so never block a closure.
  g1.set_rows(10);
  g1.set_cols(9);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  // The checks' values are drawn in 16-point type: the ten rows share the grid's height to hold it.
  for (int r = 0; r < g1.rows(); ++r) g1.set_row_height(r, (g1.height() - 90) / g1.rows());
  g1.set_col_width(0, 6000);
  g1.set_col_width(1, 1500);
  g1.set_col_width(3, 1500);
  // The comments take what the three fixed columns leave: 6000 + 1500 + 1500 = 9000, so a grid
  // 14640 wide gives them 5640. The floor of 0 avoids a negative width on a narrower grid.
  g1.set_col_width(2, std::max(0, g1.width() - 9000));
  for (int c = 4; c <= colonne_statut; ++c) g1.set_col_width(c, 0);
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  g1.set_col_alignment(1, ui::flexAlignCenterCenter);
  g1.set_col_alignment(2, ui::flexAlignLeftCenter);
  g1.set_col_alignment(3, ui::flexAlignCenterCenter);
  constexpr const char* titres[] = {"Données Contrôlées", "Valeur", "Commentaires", "Autorisation"};
  for (int c = 0; c < 4; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  // A blind closure hides the cash amounts but does not skip them: lance_controles still fills the
  // labels, and the balance still goes into the text handed back.
  if (g.cloture_aveugle == -1) {
    for (int i = 0; i < 4; ++i) {
      Label6[i].set_visible(false);
      Label7[i].set_visible(false);
    }
  }
  Label8.set_visible(true);
  // The checks start from the timer and not from here, so that load can finish and the waiting
  // text can show before the long scan of the journal.
  Timer1.set_interval(500);
}

// Works on the grid's current row, so the caller must select the row first. The code serves twice:
// as a number it picks the picture in p11, and as text it goes into the hidden column.
void clotcaiss::affiche_statut(const std::string& code) {
  const int r = g1.row();
  g1.set_cell_picture(r, 3, ressources().p11[static_cast<int>(txt::val(code))].picture());
  g1.set_cell_alignment(r, 3, ui::flexAlignCenterCenter);
  g1.set_text_matrix(r, colonne_statut, code);
}

void clotcaiss::remplit_ligne(int ligne, const std::string& libelle, const std::string& valeur,
                              const ui::Font& police_valeur, const std::string& commentaire, bool en_orange,
                              double taille_commentaire, const std::string& statut) {
  g1.set_text_matrix(ligne, 0, libelle);
  g1.set_text_matrix(ligne, 1, valeur);
  g1.set_cell_font(ligne, 1, police_valeur);
  g1.set_text_matrix(ligne, 2, commentaire);
  g1.set_cell_font(ligne, 2, police(taille_commentaire, false));
  if (en_orange) g1.set_cell_fore_colour(ligne, 2, orange);
  // Selecting the row has to come before affiche_statut, or the icon and the code would land on
  // whichever row was current.
  g1.set_row(ligne);
  affiche_statut(statut);
}

void clotcaiss::lance_controles() {
  // Stops the timer before the work begins, so the checks run once for each opening and are not
  // started again by a later tick.
  Timer1.set_interval(0);
  const std::string date = g.date_etat;
  // An empty journal still shows the bar for one step.
  long n = 0;
  // The analysis reports through two callbacks. The first receives the number of journal lines and
  // opens the bar with two steps a line, so 100 lines give 200 steps, and at least one step for an
  // empty journal. The second moves the bar on by one.
  dernier_bilan = controle_cloture::analyse(
      date,
      [&](long lignes) {
        n = lignes;
        Module8::ouvre_barre_temps(std::max(1L, 2 * lignes));
      },
      [] { Module8::avance_barre_temps(); });
  if (n == 0) Module8::avance_barre_temps();
  const controle_cloture::Bilan& b = dernier_bilan;

  // The red crosses are the refusals the Z asks again when lines arrive after the checks.
  const controle_cloture::Attente attente = controle_cloture::attente();
  // Each field of the result is the reason for one refusal, and an empty text means that check
  // passed.
  const controle_cloture::Refus refus = controle_cloture::refus(b, attente);
  // The status is derived from the very text shown as the comment, so a red cross and its reason
  // cannot disagree.
  auto statut = [](const std::string& r) { return r.empty() ? "67" : "68"; };

  std::string commentaire;
  if (b.tickets_zero != 0) commentaire = std::to_string(b.tickets_zero) + " Tickets à zero";
  if (b.avoirs != 0) commentaire += "  -  " + std::to_string(b.avoirs) + " Avoirs";
  // A journal that cannot be read, or whose last ticket is torn, keeps lines out of the count.
  const std::string& journal = refus.lecture.empty() ? refus.coupe : refus.lecture;
  // A read failure is named before a torn last ticket. Either one takes the place of the
  // zero-ticket and credit counts and turns this row into a red cross.
  remplit_ligne(1, " Nb de de tickets pour la journée du " + date, std::to_string(b.tickets), police(16, true),
                journal.empty() ? commentaire : journal, true, 10, statut(journal));
  remplit_ligne(2, " Nb de tickets en attente", std::to_string(attente.nombre), police(16, true), refus.attente, true,
                10, statut(refus.attente));
  remplit_ligne(3, " Tickets Sans Mode de règlement", std::to_string(b.sans_mode), police(16, true), refus.sans_mode,
                true, 10, statut(refus.sans_mode));
  remplit_ligne(4, " Dernière date de clôture", b.derniere_date, police(12, true), refus.non_cloturees, false, 10,
                statut(refus.non_cloturees));
  // For information only: the status is fixed at 67 whatever the count.
  remplit_ligne(5, " Nb de mouvements de caisse", std::to_string(b.mouvements), police(12, true), "", false, 10, "67");
  // Any value other than zero means yes. The row shows 89 either way, and as valide_cloture looks
  // only for 68, the reminder never stops the closure.
  const bool apres_minuit = txt::val(CAIS_INI::lit_parametre(1294)) != 0;
  remplit_ligne(6, " Cloture aprés minuit", apres_minuit ? "OUI" : "NON", police(16, false),
                "Si vous clôturez le matin, vérifiez que vous cloturez la journée de la veille et non pas le journée en "
                "cours",
                true, 10, "89");
  ligne_sceaux(date);

  Label6[0].set_caption(montant(b.report));
  Label6[1].set_caption(montant(b.entrees));
  Label6[2].set_caption(montant(b.sorties));
  Label6[3].set_caption(montant(b.solde()));
  Label5.set_caption(b.derniere_date);

  Label8.set_visible(false);
  Module8::ferme_barre_progression();
  // Set last, once all the rows carry their codes. Set any earlier, a click on the validate button
  // could pass over a grid whose red crosses are not there yet.
  pret_ = true;
}

// Row 7: the seals of the day's lines. A finding is advice: the day can still be closed.
void clotcaiss::ligne_sceaux(const std::string& date) {
  const std::vector<Modclclry::Anomalie> a = Modclclry::verifie_scellement_jour(date);
  // Kept for valide_cloture, which adds it to the confirmation, or to the message for a day
  // without a ticket total. Empty means there is nothing to add.
  sceaux_ = Modclclry::avertissement_sceaux(a);
  std::string commentaire;
  for (const Modclclry::Anomalie& x : a) {
    // The length is tested before a message is added, so the text may run past 200 by one message:
    // at 190 characters a message of 60 still goes in, giving 253 with the separator, and the next
    // one becomes " ...". The count shown in the row still covers every finding.
    if (commentaire.size() > 200) {
      commentaire += " ...";
      break;
    }
    commentaire += (commentaire.empty() ? "" : " / ") + x.message;
  }
  remplit_ligne(7, " Lignes dont le sceau est invalide", std::to_string(a.size()), police(16, true), commentaire, true,
                10, a.empty() ? "67" : "89");
}

// Passes a series of gates, from the cheapest to the final one: checks finished, no red cross, a
// ticket total to record on, the cashier's confirmation, no ticket open on a post. Failing any of
// them leaves the form open and g.texte_travail untouched.
void clotcaiss::valide_cloture() {
  // Until the checks have filled their rows no red cross can stop the closure: the cashier is
  // told to wait rather than left with a click that does nothing.
  if (!pret_) {
    boite_message::message(kAttenteControlesClotcaiss);
    return;
  }
  // Starts at 1 to skip the titles. The first red cross is enough to refuse, while codes 67 and 89
  // and the empty rows pass.
  for (int r = 1; r < g1.rows(); ++r) {
    if (g1.text_matrix(r, colonne_statut) == "68") {
      boite_message::message("Clôture impossible, corrigez les lignes avec des croix rouges ");
      return;
    }
  }
  // A day without ticket total has nothing the closure could be recorded on.
  if (dernier_bilan.premiere == 0) {
    // A total moved out of its day by hand leaves the day without one: the finding is named.
    boite_message::message("Aucun ticket n'est enregistré le " + g.date_etat +
                           " : cette journée ne peut pas être clôturée, aucune clôture n'est enregistrée." +
                           (sceaux_.empty() ? "" : g.crlf + g.crlf + "Attention : " + sceaux_ + "."));
    return;
  }
  // g.msg_texte carries the question into the dialog and the answer out of it, so the whole text
  // has to be built again for each attempt.
  g.msg_texte = "Confirmez la cloture de la journée du " + g.date_etat +
                ", vous ne pourrez plus saisir de ticket sur cette journée ?";
  // A seal finding never blocks the closure; it is named where the closure is confirmed.
  if (!sceaux_.empty()) g.msg_texte += g.crlf + g.crlf + "Attention : " + sceaux_ + ".";
  ui::the<doubleoui>().show_modal();
  // Only the exact answer "OUI" goes on; any other returns to the checks, which stay on the
  // screen.
  if (g.msg_texte != "OUI") return;
  // A post may have opened a ticket while the checks stood on the screen.
  if (const auto ouverts = postes_actifs::tickets_ouverts(); !ouverts.empty()) {
    boite_message::message("Clôture impossible : " + controle_cloture::texte_tickets_ouverts(ouverts));
    return;
  }
  // The layout is relied on later: after the three dashes the date fills characters 4 to 13, where
  // cloture_jour reads it back, and the balance follows. A text that is not empty also tells the
  // opener that the closure was confirmed.
  g.texte_travail = cloture_jour::resultat_controle(g.date_etat, dernier_bilan.solde());
  unload();
}

void clotcaiss::annule_cloture() {
  // The totals of the run are left in place after a cancel, so the opener must test this text
  // before it uses resultat().
  g.texte_travail.clear();
  unload();
}
