/*
 * Lets a user tie this post to a data folder and a station number, then ends the run. The constant
 * tables describe the window, the constructor applies them and links the clicks, and loading fills
 * the fields from the globals. A successful folder test fills the list of stations; a pick there
 * is kept in poste_choisi_ until validation writes the folder and the pick. Validation and
 * cancelling both leave through relance_et_termine, which reads the mode kept in a hidden label.
 */
#include "common/startup/gesress.h"

#include <fstream>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/sortie_echap.h"
#include "common/posts/fin_programme.h"
#include "common/posts/ges_ress.h"
#include "common/stores/Module1.h"
#include "common/stores/dossiers.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* mode_stop = "{{STOP}}";
// Its value is the whole text of the picked list entry, not a bare number.
constexpr const char* cle_poste = "NUM_POSTE";
// Shown both when the tested folder gives no count of stations and when its stations table then
// fails to open.
constexpr const char* dossier_refuse =
    "Mauvais repertoire, les fichiers prinicpaux, n'ont pas été trouvés dans ce repertoire !";

constexpr ui::FontDef kTexte{"Arial", 9.75, true};
constexpr ui::FontDef kChamp{"Arial", 11.25};
constexpr ui::Style kEtape{.fore = ui::rgb(0, 0, 128), .transparent = true, .word_wrap = true};
constexpr ui::Style kLegende{.back = ui::rgb(255, 224, 192), .border_style = 1};
// The button faces and their captions start hidden; load passes buttons 0 and 1 to
// affiche_bouton_prog.
constexpr ui::Style kFace{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBouton{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kTexteBouton{.transparent = true, .word_wrap = true};

// Entries of one name are told apart by the second field, the index in the control array of the
// class. The four numbers are left, top, width and height, in the units of the form's 10500 by
// 9000: Text1 starts at 3060 and is 6840 wide, so it ends at 9900, as Label8 does with 600 + 9300.
// Combo1 starts disabled and stays so until a folder test succeeds.
constexpr ControlDef kControles[] = {
    {"Label8", 0, Kind::label, 600, 480, 9300, 495, "Connexion du poste au serveur de Caisse", {"Arial", 14.25, true},
     "", {.alignment = ui::vbCenter, .transparent = true}},
    {"Label3", 0, Kind::label, 600, 1200, 9300, 735,
     "1 ) Indiquez le répertoire réseau ou se trouve votre logiciel de  Caisse serveur et testez la validité du "
     "lien  en cliquant sur le bouton.",
     kTexte, "", kEtape},
    {"Label2", 0, Kind::label, 600, 2040, 2400, 315, " Répertoire Réseau", kTexte, "", kLegende},
    {"Text1", 0, Kind::text_box, 3060, 2010, 6840, 375, "", kChamp},
    {"Command1", 0, Kind::button, 3060, 2460, 4000, 495, "Tester la Validité du lien réseau", kTexte},
    {"Label3", 1, Kind::label, 600, 3180, 9300, 735,
     "2 ) Choisissez le N° de poste défini par le serveur pour votre poste de Caisse. Le numéro est unique pour "
     "chaque poste connecté sur le serveur",
     kTexte, "", kEtape},
    {"Label1", 0, Kind::label, 600, 4020, 2400, 315, " N° du POSTE", kTexte, "", kLegende},
    {"Combo1", 0, Kind::combo_box, 3060, 3990, 6840, 375, "", kChamp, "", {.enabled = false}},
    {"Label2", 1, Kind::label, 600, 4500, 2400, 315, " Nom du Poste", kTexte, "", kLegende},
    {"Text2", 0, Kind::text_box, 3060, 4470, 4000, 375, "", kChamp},
    {"Label2", 2, Kind::label, 600, 4980, 2400, 315, " Spécificité", kTexte, "", kLegende},
    {"Text3", 0, Kind::text_box, 3060, 4950, 4000, 375, "", kChamp},
    {"Label3", 2, Kind::label, 600, 5640, 9300, 495,
     "3 ) Validez les modifications ou sortez en gardant l'ancienne configuration.", kTexte, "", kEtape},
    {"bt_prog", 0, Kind::image, 600, 6300, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 0, Kind::image, 900, 6390, 495, 495, "", {}, "", kFace},
    {"li_prog", 0, Kind::label, 630, 6990, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
    {"Label5", 0, Kind::label, 1860, 6540, 7800, 615, "Valider les nouvelles informations et relancer le logiciel",
     kTexte, "", kTexteBouton},
    {"bt_prog", 1, Kind::image, 600, 7560, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 1, Kind::image, 900, 7650, 495, 495, "", {}, "", kFace},
    {"li_prog", 1, Kind::label, 630, 8250, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
    {"Label4", 0, Kind::label, 1860, 7800, 7800, 615,
     "Ne pas enregistrer les modifications et garder l'anciene configuration ", kTexte, "", kTexteBouton},
    {"Label6", 0, Kind::label, 9000, 8400, 900, 255, "", {}, "", {.visible = false}},
};

// Joined at compile time: the eight "ccb" images, indices 0 to 7, come first, then the 22 entries
// above, 30 in all. The array's size is computed from kControles, so an entry added there needs no
// other change.
constexpr auto table = [] {
  std::array<ControlDef, 8 + std::size(kControles)> t{};
  size_t i = 0;
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, Kind::image, 0, 0, 480, 480};
  for (const auto& d : kControles) t[i++] = d;
  return t;
}();

using etapes::etape;

using boite_message::message;

}  // namespace

gesress::gesress() : ui::Form("gesress") {
  set_caption("Connexion du poste au serveur de Caisse");
  set_border_style(0);
  move(left(), top(), 10500, 9000);
  apply(table);
  // Text2 and Text3 only display parts of a station's text (montre_poste); validation never reads
  // them, so typing there would have no effect.
  Text2.set_locked(true);
  Text3.set_locked(true);
  Command1.on_click = [this] { teste_dossier(); };
  Combo1.on_click = [this] {
    // Without a selected row there is no entry to read, and before a successful test the list
    // holds nothing to choose from.
    if (!Combo1.enabled() || Combo1.list_index() < 0) return;
    // The text is kept, not the row: stations in use are left out of the list, so rows and numbers
    // differ. With stations 1 and 2 taken, row 0 is station 3.
    poste_choisi_ = Combo1.list(Combo1.list_index());
    montre_poste(poste_choisi_);
  };
  // One handler serves the images and the captions, since both arrays give the same index to the
  // same button; any other index does nothing.
  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  // "Annuler" starts the program again: Escape closes the window alone.
  sortie_echap::par_fermeture(*this);
  Label5.on_click = [this] { valide(); };
  Label4.on_click = [this] { annule(); };
}

void gesress::load() {
  // The mode is copied once into the hidden label, so a later change of g.texte_travail does not
  // alter how this window ends.
  Label6.set_caption(g.texte_travail == mode_stop ? mode_stop : "");
  // A pick left from an earlier showing would otherwise be written by "Valider" without a new
  // choice.
  poste_choisi_.clear();
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  Text1.set_text(g.chemin_donnees);
  // Displaying the present station is not picking it: poste_choisi_ stays empty, and validation
  // then leaves the stored number alone.
  if (!txt::trim(g.num_poste_texte).empty()) montre_poste(g.num_poste_texte);
}

bool gesress::mode_arret() const { return Label6.caption() == mode_stop; }

// Positions count from 1: the name is characters 6 to 25 of the station's text, the particulars
// characters 29 to 48. A change in the layout of that text must be followed here.
void gesress::montre_poste(const std::string& texte) {
  Text2.set_text(txt::mid(texte, 6, 20));
  Text3.set_text(txt::mid(texte, 29, 20));
}

// Checks the typed folder, then makes it the current one and offers its free stations. Each
// refusal returns before the list is touched, so the entries of an earlier successful test remain.
void gesress::teste_dossier() {
  std::string saisi = txt::trim(Text1.text());
  // The folder must end with a separator, and the kind follows the form of the typed path. The
  // completed text goes back into the field because validation reads it from there again.
  if (saisi.empty() || (saisi.back() != '\\' && saisi.back() != '/')) {
    saisi += dossiers::forme_windows(saisi) ? "\\" : "/";
    Text1.set_text(saisi);
  }
  const std::string dossier = dossiers::dossier_natif(saisi);
  // No value and zero are different answers: without a value the folder is refused, while a count
  // of 0 asks the user to create the stations table on the server first.
  const std::optional<int> compte = ges_ress::compte_postes_dossier(dossier);
  if (!compte) {
    message(dossier_refuse);
    return;
  }
  if (*compte <= 0) {
    message("Ce dossier n'a pas encore de table des postes : ouvrez « Gestion des Postes Réseau » sur le poste "
            "serveur, puis testez à nouveau.");
    return;
  }
  message("Repertoire Accepté !");
  // Set before the opening below, which takes no folder argument.
  g.chemin_donnees = dossier;
  if (!ges_ress::ouvre_postes_reseau()) {
    message(dossier_refuse);
    return;
  }
  // Emptied first, or a second test would add its stations after those of the previous folder.
  Combo1.clear();
  // A number another running post holds is not offered: two posts would mix their tickets.
  for (int n = 1; n <= ges_ress::nombre_postes; ++n)
    if (!ges_ress::numero_pris_ailleurs(dossier, n)) Combo1.add_item(ges_ress::texte_poste(n, ges_ress::lit_poste(n)));
  if (Combo1.list_count() == 0)
    message("Aucun N° de poste n'est libre sur ce serveur : les " + std::to_string(ges_ress::nombre_postes) +
            " postes sont en fonctionnement.");
  Combo1.set_enabled(true);
  Combo1.set_text(g.num_poste_texte);
  // A pick made before this test came from the previous list, perhaps of another folder, so it
  // must be made again.
  poste_choisi_.clear();
  if (!txt::trim(g.num_poste_texte).empty()) montre_poste(g.num_poste_texte);
}

// Writes the folder, then the station if one was picked, and ends the run. The check of the number
// comes before any change, so its refusal leaves the files as they were and the window open.
void gesress::valide() {
  const std::string dossier = txt::trim(Text1.text());
  // Keeping its number is for a number free on that folder: one another post runs with would
  // refuse every start again.
  if (poste_choisi_.empty() && ges_ress::numero_pris_ailleurs(dossiers::dossier_natif(dossier), g.num_poste)) {
    message("Le N° de poste " + txt::zeros(g.num_poste, 2) +
            " est déjà utilisé sur ce serveur : cliquez sur « Tester », puis choisissez un N° de poste libre dans "
            "la liste avant de valider.");
    return;
  }
  g.chemin_donnees = dossiers::dossier_natif(dossier);
  // The stations table opened by the folder test is released before the program ends.
  ges_ress::ferme_postes_reseau();
  {
    // Binary mode keeps the "\r\n" below as written on any platform. The line holds the folder as
    // typed, while g.chemin_donnees receives its native form.
    std::ofstream out(recfile::resolve(fichier_programme(dossiers::nom_fichier_dossier)), std::ios::binary | std::ios::trunc);
    out << dossier << "\r\n";
    // Closing flushes the buffer, so the test that follows also catches an error that shows only
    // when the bytes reach the disk.
    out.close();
    if (!out)
      message(std::string("Le fichier ") + dossiers::nom_fichier_dossier +
              " n'a pas pu être écrit : le dossier de données reste celui d'avant.");
  }
  // A post that picked no station keeps its number: taking the server's 0 would mix their tickets.
  if (!poste_choisi_.empty() && !Module1::ecrit_reglage_local(cle_poste, poste_choisi_))
    message("Le N° de poste n'a pas pu être enregistré : " + Module1::erreur_reglages());
  relance_et_termine();
}

void gesress::annule() { relance_et_termine(); }

// The launcher is started before this program is told to end, and the window is unloaded last. In
// stop mode the launch alone is skipped.
void gesress::relance_et_termine() {
  if (!mode_arret())
    fin_programme::lance(fin_programme::lanceur,
                         "Le lanceur qzilien n'a pas pu être démarré : relancez le logiciel vous-même.");
  fin_programme::termine();
  unload();
}
