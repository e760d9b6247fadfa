/*
 * Builds the import and export window from a table of entries and sends a click on an entry's
 * picture or caption to one numbered switch. The switch hands the work to the settings program,
 * opens another registered screen, or runs the exchange import here. Requests and answers travel
 * through shared `g` fields, so each answer is read before the next dialog can overwrite it. The
 * exchange import keeps a fixed order: choose the file, check its header, confirm, back up, apply
 * the lines, then do the keys and categories, and last the reports and the reindex screen.
 */
#include "till/article_tools/imporexpor.h"

#include <filesystem>
#include <vector>

#include "common/base/ean13.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/dialogs/doubleoui.h"
#include "common/dialogs/revenddddd.h"
#include "common/framework/Module8.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/maintenance/Module5.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_tools/echange_articles.h"
#include "till/article_tools/form29.h"

namespace {

using boite_message::message;
using ui::Kind;

constexpr int parametre_echange_touches_imp = 2304;
constexpr const char* demande_fichier_imp = "#F#Export_articles_echanges.dax";
// The file the settings program's address import reads, in the program folder.
constexpr const char* fichier_adresses_imp = "impcli.txt";

constexpr ui::FontDef kTitreImp{"Arial", 14, true};
constexpr ui::FontDef kEntreeImp{"Arial", 11, true};
constexpr ui::FontDef kInfoImp{"Arial", 9.75};
constexpr ui::Style kEnveloppeImp{.transparent = true, .word_wrap = true};

// One entry of the window: the position of its picture, the picture file and the caption. The
// caption label is derived from the same position, 900 to the right.
struct EntreeImp {
  int gauche, haut;
  const char* image;
  const char* texte;
};
// The rank in this table is the index given to both `img` and `entree`, and it is also the case
// number in `choisit`. Inserting or moving an entry means renumbering that switch: "Exportation du
// stock Actuel" comes sixth, so it is case 5.
constexpr EntreeImp kEntreesImp[] = {
    {600, 1320, "kq_img_079.gif",
     "Importation de fiches adresses, permet de récupérer un fichier provenant de votre ancien logiciel."},
    {600, 2400, "ac_img_000.gif",
     "Importation paramètrable d'un fichier article extérieur, provenant d'un fournisseur ou de votre ancien "
     "logiciel."},
    {600, 3480, "kq_img_119.gif", "Importer les articles au format standard 'Intersite' **"},
    {8160, 1320, "kq_img_118.gif", "Exporter les articles au format standard 'Intersite' **"},
    {8160, 2400, "kq_img_080.gif", "Exportation des écritures comptables"},
    {8160, 3480, "kq_img_033.gif", "Exportation du stock Actuel"},
    {8160, 4560, "kq_img_103.gif",
     "Exportation paramètrable du fichier clients pour mailings, étiquettes, envoi de sms,..."},
    {8160, 5640, "kq_img_047.gif", "Exportation des ventes sur une période choisie"},
};

const std::vector<ui::ControlDef>& table_imporexpor() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Image1", 0, Kind::image, 14520, 120, 600, 600, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 600, 600, 6600, 420, "Imports de données", kTitreImp},
        {"Label1", 1, Kind::label, 8160, 600, 6600, 420, "Exports de données", kTitreImp},
        {"Label4", 0, Kind::label, 600, 4680, 6600, 360, "", kEntreeImp, "", {.transparent = true}},
        {"Label3", 0, Kind::label, 600, 7080, 14160, 480,
         "** Le format 'intersite' permet de transférer les articles d'un magasin principal sur des magasins "
         "secondaires. ",
         kInfoImp, "", kEnveloppeImp},
        {"Label3", 1, Kind::label, 600, 7620, 14160, 480,
         "Le format ne transfert que les données d'informations (Nom, tarifs,..) mais ne transfert aucunes données "
         "de stocks déja existantes sur le poste destination.",
         kInfoImp, "", kEnveloppeImp},
        {"Label3", 2, Kind::label, 600, 8400, 14160, 480,
         "Info : Ces modules sont les plus utilisés, vous trouverez de nombreux autres exportations dans la barre "
         "de menu de la boite à outils.",
         kInfoImp, "", kEnveloppeImp},
    };
    int i = 0;
    for (const EntreeImp& e : kEntreesImp) {
      v.push_back({"img", i, Kind::image, e.gauche, e.haut, 720, 720, "", {}, "", {.stretch = true}});
      v.push_back({"entree", i, Kind::label, e.gauche + 900, e.haut, 5700, 720, e.texte, kEntreeImp, "", kEnveloppeImp});
      ++i;
    }
    return v;
  }();
  return t;
}

// Keeps the final slash so that a file name can be appended directly: "/data/x.dax" gives
// "/data/". A path without a slash gives "", and the names appended to it are then relative.
std::string dossier_de(const std::string& chemin) {
  const int p = txt::instr_rev(chemin, "/");
  return p > 0 ? txt::left(chemin, p) : "";
}

}  // namespace

imporexpor::imporexpor() : ui::Form("imporexpor") {
  set_caption("Imports / Exports");
  set_border_style(0);
  set_width(15360);
  set_height(11070);
  apply(table_imporexpor());
  Image1.on_click = [this] { unload(); };
  entree.on_click = [this](int i) { choisit(i); };
  img.on_click = [this](int i) { choisit(i); };
}

void imporexpor::load() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  Image1.set_picture(images::image_ressource("Image3"));
  int i = 0;
  for (const EntreeImp& e : kEntreesImp) img[i++].set_picture(images::charge_image(e.image));
  Label4.set_caption("");
}

// The till is ended only after a successful launch. When the launch fails, its message is shown
// and the till goes on running, whatever `termine` says.
void imporexpor::demande_parametrage(const char* code, bool termine) {
  const CAISSE::Lancement l = CAISSE::lance_parametrage(code);
  if (!l.ok) {
    message(l.message);
    return;
  }
  if (termine) fin_programme::termine();
}

void imporexpor::choisit(int i) {
  switch (i) {
    case 0:
      // The till closes for the import: a missing file is told while it still runs.
      if (!std::filesystem::is_regular_file(
              recfile::resolve(recfile::join(g.chemin_programme, fichier_adresses_imp)))) {
        message(std::string("Erreur fichier d'import non trouvé ! Placez le fichier ") + fichier_adresses_imp +
                " dans le dossier du programme avant de lancer l'importation des fiches adresses.");
        break;
      }
      demande_parametrage("4921", true);
      break;
    case 1: demande_parametrage("4920", true); break;
    case 2: Label13_Click(); break;
    case 3:
      // The screen is opened by its name and takes no argument, so the mode has to be in place
      // before the call.
      g.mode_appel = form29::mode_echange;
      CAISSE::montre_ecran_enregistre("form29");
      break;
    case 4: CAISSE::montre_ecran_enregistre("ccompta"); break;
    case 5: demande_parametrage("8112", false); break;
    case 6: CAISSE::montre_ecran_enregistre("edicli"); break;
    case 7:
      g.texte_travail = "#EXPV#";
      unload();
      break;
    default: break;
  }
}

// The file of the desktop when the user takes it, else the one chosen in the file chooser; ""
// when none.
std::string imporexpor::choisit_fichier() {
  const std::string bureau = recfile::resolve(revenddddd::dossier_special(revenddddd::dossier_bureau) + "/" +
                                              echange_articles::nom_fichier);
  // An empty header means there is no exchange file to offer on the desktop; the question is then
  // skipped and the file chooser opens at once.
  const std::string tete = echange_articles::entete_du_fichier(bureau);
  if (!tete.empty()) {
    message("ON|Voulez vous importer le fichier \r\n\r\ndu " + echange_articles::jour_entete(tete) + " à " +
                txt::mid(tete, 19, 5) + "\r\n\r\nprésent sur le bureau ?",
            4);
    // 6 is the Yes answer of a message box. Any other answer leads to the file chooser and does
    // not give up the import.
    if (g.msg_reponse == 6) return bureau;
  }
  // The same field carries the request to the chooser and brings the chosen path back, so it must
  // be set just before the screen opens and read just after.
  g.texte_travail = demande_fichier_imp;
  CAISSE::montre_ecran_enregistre("selfict");
  const std::string choix = txt::trim(g.texte_travail);
  // A chooser that did not answer leaves the request where it was.
  return choix == demande_fichier_imp ? "" : choix;
}

// The checks that can turn the import down all come before the first line is applied, so a wrong
// file, a refusal or a failed backup ends the method with no article line imported.
void imporexpor::Label13_Click() {
  const std::string chemin = choisit_fichier();
  if (chemin.empty()) return;
  if (echange_articles::entete_du_fichier(chemin).empty()) {
    message("Fichier incompatible avec le format échange !");
    return;
  }
  g.msg_texte = "Confirmez l'importation du fichier d'échange ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // The backup comes after the confirmation and before the first line is applied, so that it holds
  // the state before the import. With g.mode_programmeur other than 0 the test stops at its first
  // half and no backup is asked.
  if (g.mode_programmeur == 0 && !Module5::demande_sauvegarde_auto()) {
    message("La sauvegarde n'a pas pu être faite : le fichier d'échange n'est pas importé.");
    return;
  }

  const std::vector<std::string> lignes = echange_articles::lignes_du_fichier(chemin);
  Module8::ouvre_barre_progression_simple(lignes.empty() ? 0 : static_cast<long>(lignes.size()) - 1);
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  echange_articles::Bilan bilan;
  size_t arret = 0;
  for (size_t i = 1; i < lignes.size(); ++i) {
    Module8::avance_barre_progression_simple();
    if (!echange_articles::importe_ligne(lignes[i], bilan)) {
      arret = i + 1;
      break;
    }
    Label4.set_caption(std::to_string(bilan.creations) + " Créations / " + std::to_string(bilan.modifications) +
                       " Modifications");
  }
  // The pointer and the bar are put back before any message, whether the loop finished or stopped
  // early.
  set_mouse_pointer(pointeur);
  Module8::ferme_barre_progression();
  if (arret > 0) {
    message("L'importation s'est arrêtée à la ligne " + std::to_string(arret) +
            " : la fiche n'a pas pu être enregistrée (fichier des articles ou des tarifs occupé ou protégé). Les " +
            std::to_string(bilan.creations + bilan.modifications) + " fiches qui la précèdent sont importées.");
    // A stopped import leaves here with the window still open. The quick keys, the categories and
    // the reindex screen belong to a complete import and are not reached.
    return;
  }

  if (txt::val(CAIS_INI::lit_parametre(parametre_echange_touches_imp)) != 0) {
    std::vector<std::string> refusees;
    const std::string dossier = dossier_de(chemin);
    // Both companion files are looked for in the folder of the chosen file. The categories are
    // tried only if the keys succeeded, because the && stops at the first failure.
    const bool ok = echange_articles::importe_touches(dossier + echange_articles::nom_touches, refusees) &&
                    echange_articles::importe_categories(dossier + echange_articles::nom_categories);
    if (!refusees.empty()) {
      std::string noms;
      for (const std::string& n : refusees) noms += "\r\n" + n;
      message("Pages de touches refusées (nom de fichier non admis), leurs touches ne sont pas importées :" + noms);
    }
    if (!ok) message("Les touches ou les catégories n'ont pas pu être importées : fichier illisible, incomplet ou protégé.");
  }
  // Getting here means that `importe_ligne` returned true for each line, so the refused lines
  // gathered in `bilan` did not stop the loop. The two kinds of refusal are told apart because
  // their explanations differ.
  if (!bilan.refusees.empty()) {
    std::string codes;
    for (const std::string& r : bilan.refusees) codes += "\r\n" + r;
    message(std::string("Lignes non importées. ") + GES_ART::code_autre_fiche + codes);
  }
  if (!bilan.cles_refusees.empty()) {
    std::string refus;
    for (const std::string& r : bilan.cles_refusees) refus += "\r\n" + ean13::refus_cle(r);
    message("Lignes non importées." + refus);
  }
  message(std::to_string(bilan.creations) + " fiche crées, " + std::to_string(bilan.modifications) +
          " fiches modifiées : Importation terminée ! ");
  CAISSE::montre_ecran_enregistre("reindex");
  unload();
}
