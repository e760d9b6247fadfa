/*
 * Shows the options of the X and Z reports and lets the user name the ZIP file made at the Z. The
 * options are described in a table handed to the base page, while the file name follows its own
 * path: a click on `Label5` asks for it, cleans it, stores it in the mailbox and reads it back.
 * The name is therefore stored at once, which is why the class overrides `lit_propres` but not
 * `sauve_propres`. The dialogs and the cleaning exchange their text through the shared globals
 * `g`, so the order of the steps in the click handler matters.
 */
#include "settings/options/quarn48.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/stores/inter_logg.h"
#include "settings/commun/quarn100.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceQuarn48{"Arial", 9.75};
constexpr int kLongueurValeurQuarn48 = 40;  // a mailbox value

// In screen order: the left column, then the right one; option 2 is read and written, not shown.
constexpr std::array<OptionPage, 11> kOptionsQuarn48 = {{
    {1, "F20:+:01:02:77", false, 3390, "Ne pas détailler le  'X' et le 'Z' format ticket",
     "Supprime le détail des tickets sur l'édition du X et Z format Ticket"},
    {5, "SWW:+:xx:xx:108", false, 4140, "Compte les articles sur les familles",
     "Récapitule le nombre d'articles sur les familles pour le 'X' et le 'Z' non détaillé"},
    {6, "SWW:+:xx:xx:109", false, 5130, "Imprime le nb total d'articles en fin de 'X' et 'Z'"},
    {4, "SWW:+:xx:xx:127", false, 5580, "Détaille les sorties de caisse sur le ticket",
     "Récapitule les différentes sorties de caisse espèces en fin du 'X' et du 'Z'"},
    {7, "SWW:+:xx:xx:176", false, 6570, "Imprime les zones 'détail' des articles",
     "Imprime les zones 'détails' saisies lors des ventes sur le 'X' et le 'Z'"},
    {3, "SWW:+:xx:xx:184", false, 7560, "Détail annulation et retours sur le 'X' et le 'Z'"},
    {8, "SWW:+:xx:xx:188", false, 8010, "Imprime les reversements sur le 'X' et 'Z'",
     "Imprime le montant des reversements à effectuer en fonction des ventes. Zone reversement sur la fiche article. "
     "(Exemple : Fleuristes,...)"},
    {9, "SWW:+:xx:xx:193", false, 9150, "Imprime deux 'Z' à chaque clôture (duplicata)", "", true, 0, 330},
    {10, "SWW:+:xx:xx:200", true, 930, "Genere une sauvegarde sur le Bureau au 'Z'",
     "Génère un fichier ZIP sur le bureau a chaque impression du 'Z' pour lien avec un autre logiciel de sauvegarde "
     "ou une récupération FTP.",
     true, 0, 7950},
    {11, "SWW:+:xx:xx:205", true, 2640, "Génère un Z au format Texte sur le bureau",
     "Génère un fichier 'Z' au format texte sur le bureau pour l'imprimer sur un autre ordinatuer en cas de "
     "probleme imprimante",
     true, 0, 7950},
    {2, "SWW:+:xx:xx:78", true, 7860, "Entête sur le 'X' et le 'Z' format ticket",
     "Imprime l'entête du ticket sur le 'X' et le 'Z'  au format ticket pour l'identification de la caisse  (saisie "
     "comptables, caisse distante )",
     false, 4500, 9540},
}};

constexpr DescriptionPage kDescriptionQuarn48 = {
    "Parametrage des 'X' et 'Z'",
    "Edition des 'X' et 'Z'",
    "kq_img_138.gif",
    // The picture left of the title's rectangle, apart from it.
    {"Image5", 0, Kind::image, 330, 330, 960, 1350},
    3390,
    930,
    {"Arial", 8.25},
    kOptionsQuarn48,
    {"Shape1", 0, Kind::shape, 1800, 930, 5325, 585},
};

// `Label5` has a white ground and a border like an entry box, but it is a label: its text changes
// through the click handler.
std::vector<ui::ControlDef> propres_quarn48() {
  return {
      {"Label4", 0, Kind::label, 9300, 2100, 1800, 345, " Nom du fichier", kPoliceQuarn48, "", {.transparent = true}},
      {"Label5", 0, Kind::label, 11220, 2100, 3405, 345, "", kPoliceQuarn48, "",
       {.back = ui::rgb(255, 255, 255), .border_style = 1}},
  };
}

const std::vector<ui::ControlDef>& table_quarn48() {
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn48, propres_quarn48());
  return t;
}

}  // namespace

quarn48::quarn48() : page_options("quarn48", kDescriptionQuarn48) {
  pose(table_quarn48());
  // The handler captures `this`, so it is valid no longer than the page itself.
  Label5.on_click = [this] { Label5_Click(); };
}

// "ventes{D}" shows as "ventes", and a blank value shows as `nom_defaut`. Whatever follows the
// first mark is dropped with it.
std::string quarn48::nom_montre(const std::string& valeur) {
  std::string n = txt::trim(valeur);
  if (n.empty()) n = nom_defaut;
  if (const size_t d = n.find(marque_date); d != std::string::npos) n = n.substr(0, d);
  return n;
}

std::string quarn48::valeur_enregistree(const std::string& nom, bool date) {
  if (!date) return txt::left(nom, kLongueurValeurQuarn48);
  // The mark takes 3 of the 40 characters, so a dated name keeps at most 37. Cutting after joining
  // could split the mark, and `nom_montre` would then no longer find it.
  const int marque = static_cast<int>(txt::len(marque_date));
  return txt::left(nom, kLongueurValeurQuarn48 - marque) + marque_date;
}

void quarn48::lit_propres() { lit_nom_fic(); }

void quarn48::lit_nom_fic() { Label5.set_caption(nom_montre(inter_logg::lit_message(cle_nom))); }

void quarn48::Label5_Click() {
  boite_message::message("Entrez le nom de fichier zip à générer sur le bureau ?|" + Label5.caption(), 129);
  // A name of blanks is no name.
  const std::string saisi = txt::trim(g.msg_texte);
  // Leaving here keeps the stored name: an empty entry does not bring back the default.
  if (saisi.empty()) return;
  // The cleaning takes no argument and works on `g.texte_travail`, so the name is put there first
  // and copied out before the next dialog opens.
  g.texte_travail = saisi;
  DATE2000::nettoie_nom_fichier();
  const std::string nom = g.texte_travail;
  boite_message::message("ON|Voulez vous indiquez la date a la fin du nom à chaque export ?", 4);
  // `Label5` hides the mark, so the date is asked again with each new name. A reply other than 6
  // stores the name without a mark, even if the previous one had it.
  const bool date = g.msg_reponse == 6;
  if (!inter_logg::ecrit_message(cle_nom, valeur_enregistree(nom, date))) {
    // The box keeps showing the name still stored.
    boite_message::message("Le nom du fichier zip n'a pas pu être enregistré : la boîte aux lettres « W_intlog.wdo » "
                           "refuse l'écriture. Le nom précédent est gardé.");
    return;
  }
  // Reading back shows what the mailbox now holds, including a name cut to fit.
  lit_nom_fic();
}
