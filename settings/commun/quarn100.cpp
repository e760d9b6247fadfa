/*
 * Gathers the shared routines of the settings screens, which pass most of their data through the
 * global `g`: a caller fills g.texte_travail or the current customer, calls, then reads the result
 * there or from the return value. Two things live here instead: the snapshot of the settings that
 * retient_reglages takes and relance_caisse later compares, and the one inventory file that
 * ouvre_inventaire opens and ecrit_totaux_inventaire sums up. The snapshot has to be taken before
 * the settings are edited, and the inventory opened before its totals are written.
 */
#include "settings/commun/quarn100.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/DATE2000.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/maintenance/reparations_expert.h"
#include "common/peripherals/icc.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "companions/formulaires/relance.h"
#include "platform/sys/sys.h"
#include "platform/ui/controls.h"

namespace quarn100 {

namespace {

std::string notes(int debut, int longueur) { return txt::trim(txt::mid(g.fiche_client.zone_compte, debut, longueur)); }
std::string identite(int debut, int longueur) {
  return txt::trim(txt::mid(g.fiche_client.zone_identite, debut, longueur));
}

// Field 30: the sum owed, from the customer line of the mailing when it carries "[Du:".
std::string somme_due() {
  // The mark is four characters long, so the amount is read from p + 4. Without a mark the first
  // ten characters of the account zone are given as they stand, not reformatted.
  const int p = txt::instr(g.rg_ligne_client, "[Du:");
  if (p == 0) return notes(1, 10);
  return money::text(txt::val(txt::mid(g.rg_ligne_client, p + 4)), CAISSE::decimales_format(g.format_montant));
}

std::string date_en_lettres(const dates::Date& d) {
  // Month names sit in slots of ten characters, the first starting at position 10: January is read
  // from 10 to 19, December from 120 to 129.
  return txt::zeros(d.day, 2) + " " + txt::trim(txt::mid(g.mois_noms, 10 * d.month, 10)) + " " + std::to_string(d.year);
}

}  // namespace

bool ouvre_param_142() { return CAISSE::ouvre_fichier_local(501); }

void charge_zones_admin() {
  for (std::string& d : g.rg_descripteurs) d.clear();
  g.rg_numero_adresse = g.fiche_client.rang_zones_perso;
  Module6::ouvre_fiches_adresse();
  const std::string texte = txt::trim(Module6::lit_fiche_adresse(g.rg_numero_adresse + 1).texte);
  // Zone 1 goes to entry 41, the code texte_champ_client reads it by. A zone number below 1 or
  // past the end of the array is dropped.
  for (const auto& [zone, valeur] : Module6::lit_valeurs(texte))
    if (zone >= 1 && 40 + zone < static_cast<int>(g.rg_descripteurs.size())) g.rg_descripteurs[40 + zone] = valeur;
}

std::string texte_champ_client() {
  const std::string travail = g.texte_travail;
  // This return leaves g.texte_travail as it was, empty included.
  if (travail.empty() || travail[0] < '0' || travail[0] > '9') return travail;
  // Only two characters count: "05 rue" is taken as code 5 and the whole text is replaced by the
  // telephone number.
  const int code = static_cast<int>(txt::val(txt::left(travail, 2)));
  const enr_fiche& f = g.fiche_client;
  const dates::Date jour = dates::now().date;
  std::string r;
  switch (code) {
    case 0: r = notes(71, 15); break;
    case 1: r = txt::trim(f.nom); break;
    case 2: r = txt::trim(f.adresse_1); break;
    case 3: r = txt::trim(f.adresse_2); break;
    case 4: r = txt::trim(f.adresse_3); break;
    case 5: r = txt::trim(f.telephone); break;
    case 6: r = identite(1, 10); break;
    case 10: r = txt::trim(f.code); break;
    case 12: r = txt::trim(txt::mid(f.zone_longue, 76, 15)); break;
    case 13: r = txt::trim(f.categorie); break;
    case 14: r = notes(11, 10); break;
    case 15: r = notes(21, 10); break;
    case 17: r = notes(31, 10); break;
    case 18: r = notes(41, 10); break;
    case 19: r = notes(51, 10); break;
    case 20: r = notes(61, 10); break;
    case 21: r = txt::trim(f.credit_max); break;
    case 22: r = txt::trim(f.remise); break;
    case 23: r = notes(86, 8); break;
    case 24: r = notes(1, 10); break;
    case 25: r = identite(11, 25); break;
    case 26: r = identite(36, 15); break;
    case 27: r = txt::trim(f.bloc_notes); break;
    case 28: r = txt::zeros(jour.day, 2) + "/" + txt::zeros(jour.month, 2) + "/" + std::to_string(jour.year); break;
    case 29: r = date_en_lettres(jour); break;
    case 30: r = somme_due(); break;
    default:
      // Codes 41 to 90 are zones 1 to 50 as charge_zones_admin left them, so it must have run for
      // this same customer first.
      if (code >= 41 && code <= 90) r = txt::trim(g.rg_descripteurs[code]);
      else r = travail;
  }
  g.texte_travail = r;
  return r;
}

void place_cadres_plan(ui::Form& f) {
  ui::Control& gauche = f.control("frame_g");
  ui::Control& droite = f.control("Frame_d");
  gauche.move(100, f.height() - 1550);
  // The right frame is placed by its own width, 150 short of the form's right side: a form 10000
  // wide and a frame 3000 wide give a left of 6850.
  droite.move(f.width() - 150 - droite.width(), f.height() - 1550);
}

int32_t cherche_cle_index() {
  X_CAIS_22::ouvre_index();
  g.texte_travail = X_CAIS_22::cle_normalisee(g.texte_travail);
  g.rg_resultat_cle = X_CAIS_22::cherche_cle(g.texte_travail);
  return g.rg_resultat_cle;
}

int32_t cherche_article() {
  X_CAIS_22::ouvre_index();
  // The search takes the bare reference; the "A" prefix is added only afterwards, to leave the
  // index key in the work string. The other way round, the prefixed key would be searched as a
  // reference.
  GES_ART::cherche_article(g.texte_travail);
  g.texte_travail = X_CAIS_22::cle_normalisee("A" + txt::trim(g.texte_travail));
  return g.article_trouve;
}

std::string racine_site_aide() {
  // The setting holds the base address of the till's pages, "Caisse/" included.
  std::string adresse = Module1::lit_reglage(CAISSE::cle_adresse_aide);
  // The slash is added first so that an address ending in "Caisse" and one ending in "Caisse/"
  // both lose the folder; 7 is the length of "Caisse/".
  if (!adresse.empty() && adresse.back() != '/') adresse += '/';
  if (adresse.ends_with("Caisse/")) adresse.resize(adresse.size() - 7);
  return adresse;
}

bool affiche_page_site(const std::string& page) {
  // A blank base opens nothing and is told (CAISSE::ouvre_navigateur).
  const std::string racine = racine_site_aide();
  const CAISSE::Lancement l = CAISSE::ouvre_navigateur(racine.empty() ? "" : racine + page);
  if (!l.ok) boite_message::message(l.message);
  return l.ok;
}

bool affiche_page_web(const std::string& page) { return affiche_page_site("Caisse/" + page); }

bool ouvre_journal_ventes() { return CAISSE::ouvre_journal(false); }

std::string libelle_ligne_journal() { return CAISSE::codes_reglement_ecriture(); }

void affiche_coches(ui::Form& f, const char* nom_cases) {
  // Both arrays must exist on the form with these control types: a cast to another type throws
  // std::bad_cast.
  auto& cases = dynamic_cast<ui::ControlArray<ui::CheckBox>&>(*f.array(nom_cases));
  auto& images = dynamic_cast<ui::ControlArray<ui::Image>&>(*f.array("oui"));
  for (int i = 0; i < cases.count(); ++i) {
    // Only 1 counts as ticked; any other value of the box shows the unticked picture.
    const int v = cases[i].value() == 1 ? 1 : 0;
    if (images.exists(i)) images[i].set_picture(ressources().oui[v].picture());
  }
}

void bascule_coche(ui::Form& f, int i, const char* nom_cases) {
  auto& cases = dynamic_cast<ui::ControlArray<ui::CheckBox>&>(*f.array(nom_cases));
  // The picture is not redrawn here; affiche_coches has to follow for the change to be seen.
  cases[i].set_value(cases[i].value() == 1 ? 0 : 1);
}

void nettoie_designation() { CAISSE::nettoie_nom_article(); }

std::string programme_caisse() { return relance::programme(g.chemin_programme); }

namespace {

// A file as the comparison sees it: a settings-sized file by its bytes' digest (a file written
// again with the same bytes is unchanged; a change within the file system's clock tick keeps the
// time), a larger one by its size and time.
struct EtatFichier {
  std::uintmax_t taille = 0;
  std::filesystem::file_time_type date;
  size_t empreinte = 0;
  // The fields not used for a file's size class keep their default, so comparing all three works
  // for both kinds: a small file has no date, a large one no digest.
  bool operator==(const EtatFichier&) const = default;
};
struct EtatReglages {
  std::string switchs;
  std::map<std::string, EtatFichier> fichiers;
};
// One snapshot for the whole program, empty until retient_reglages fills it; reglages_modifies
// takes empty as changed.
std::optional<EtatReglages>& reglages_retenus() {
  static std::optional<EtatReglages> e;
  return e;
}

EtatReglages etat_reglages() {
  EtatReglages e{m_switchi::switchs(), {}};
  // Written on every run whatever is changed: a refusal's event, a procedure's line, a request.
  const std::set<std::string> sans_effet = {txt::lcase(Modclclry::nom_journal_evenements), "w_proc88.txt",
                                            "w_evn20.wdo", txt::lcase(inter_logg::nom_boite)};
  for (const std::string& dossier : {g.chemin_donnees, g.chemin_programme}) {
    std::error_code ec;
    // Subfolders are not entered. A folder that can't be listed adds no files and raises no
    // exception, since each step reports through `ec`.
    for (auto it = std::filesystem::directory_iterator(dossier, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file(ec) || sans_effet.count(txt::lcase(it->path().filename().string()))) continue;
      EtatFichier f{it->file_size(ec), {}, 0};
      // The limit is 4 MiB, 4194304 bytes, and up to it the whole file is read into memory. A size
      // that can't be read comes back as the largest value and so falls on the date side.
      if (f.taille <= (std::uintmax_t{4} << 20)) {
        std::ifstream in(it->path(), std::ios::binary);
        f.empreinte = std::hash<std::string>{}(std::string(std::istreambuf_iterator<char>(in), {}));
      } else {
        f.date = it->last_write_time(ec);
      }
      // The full path is the key, so a file added, removed or renamed makes the two maps differ
      // just as a changed content does.
      e.fichiers[it->path().string()] = f;
    }
  }
  return e;
}

}  // namespace

void retient_reglages() { reglages_retenus() = etat_reglages(); }

bool reglages_modifies() {
  if (!reglages_retenus()) return true;
  const EtatReglages maintenant = etat_reglages();
  return maintenant.switchs != reglages_retenus()->switchs || maintenant.fichiers != reglages_retenus()->fichiers;
}

void relance_caisse() {
  const std::string programme = programme_caisse();
  // An empty name has to be caught before looking for a running instance or launching, as both
  // need a program name.
  if (programme.empty()) {
    boite_message::message("La ligne 3 de Qzi-Zip.ini ne nomme aucun programme de la suite : démarrez la caisse "
                           "vous-même.");
  } else if (sys::instance_running(g.chemin_programme, programme)) {
    // One till only: the running one reads the new settings when it starts again; with nothing
    // changed there is nothing to restart it for.
    if (reglages_modifies())
      boite_message::message(
          "La caisse est déjà ouverte : fermez-la puis relancez-la pour que les nouveaux "
          "réglages s'appliquent.");
  } else {
    fin_programme::lance(programme, "La caisse « " + programme + " » n'a pas pu être relancée : démarrez-la vous-même.");
  }
  // Reached from all three branches, so the settings program ends even when the till could not be
  // started.
  fin_programme::termine();
}

bool enregistre_switchs(const std::string& suite) {
  if (m_switchi::sauve_switchs()) return true;
  boite_message::message("Les options n'ont pas pu être enregistrées : le fichier des switchs « " +
                         std::string(m_switchi::nom_fichier_switchs) + " » refuse l'écriture. " + suite);
  return false;
}

// The handle is created at the first call and shared by all callers: opening another inventory
// replaces the one they were using.
recfile::File& fichier_inventaire() {
  static recfile::File f;
  return f;
}

namespace {

// The label of criterion k (0 to 2) of code c: parameter 1610 + 100 k + c from character 4.
std::string libelle_critere(int k, int c) {
  if (c <= 0) return "";
  // Criterion 1 with code 5 reads parameter 1610 + 100 + 5 = 1715. Code 0 means no criterion and
  // gives an empty label.
  return txt::trim(txt::mid(CAIS_INI::lit_parametre(1610 + 100 * k + c), 4));
}

}  // namespace

enr_article ligne_inventaire(const enr_article& a) {
  enr_article l;
  l.reference = a.reference;
  l.designation = a.designation;
  l.prix_achat = a.prix_achat;
  l.prix_vente = a.prix_vente;
  l.code_famille = a.code_famille;
  std::string infos(101, ' ');
  const std::string source = txt::pad_right(a.zone_infos, 101);
  infos = txt::left(infos, 84) + txt::mid(source, 85, 16);
  l.zone_infos = infos;
  l.date_entree.clear();
  l.date_sortie.clear();
  return l;
}

bool ouvre_inventaire() {
  // In "#STTK#" mode nothing is asked: the caller must have set g.rg_nom_inventaire and
  // g.rg_date_choisie beforehand.
  if (g.rg_mode_inventaire != "#STTK#") {
    g.titre_dialogue = "Saisissez la date d'inventaire, si le fichier n'existe pas il sera créé";
    // Emptied before the chooser so that a blank text afterwards means no date was chosen, and an
    // older text can't pass for one.
    g.texte_travail.clear();
    CAISSE::montre_ecran_enregistre("ch_date");
    if (txt::trim(g.texte_travail).empty()) return false;
    g.rg_date_choisie = DATE2000::normalise_date(g.texte_travail);
    g.rg_nom_inventaire = g.date_ddmmyy;
  }
  g.rg_fichier_inventaire = "w_" + g.rg_nom_inventaire + ".wiv";
  recfile::File& inv = fichier_inventaire();
  // The shared handle may still hold the inventory opened before.
  inv.close();
  if (!inv.open(fichier_donnees(g.rg_fichier_inventaire), 256)) return false;
  // Record 1 carries the mark "#INIT#": such a file is an existing inventory and is opened as it
  // stands, without importing again.
  if (txt::left(enr_article::decode(inv.read(1)).reference, 6) == "#INIT#") return true;
  if (inv.size_bytes() > 0) {
    // Counts may be in it: it is told, not rebuilt over.
    boite_message::message("L'inventaire " + g.rg_fichier_inventaire +
                           " est endommagé (son en-tête n'est pas celui d'un inventaire) : il n'est pas modifié.");
    inv.close();
    return false;
  }

  enr_article tete;
  tete.reference = txt::left("#INIT#" + g.rg_date_choisie, 15);
  // The header takes record 1 before any line is written; it is written again after the loop, once
  // the number of lines is known.
  tete.write(inv, 1);
  bool copie = g.rg_compteur_import != 999;
  if (g.rg_mode_inventaire != "#STTK#") {
    boite_message::message("ON|Voulez-vous importer le stock disponible actuel des fiches articles ?", 4);
    // 6 is the Yes answer of a message box; any other answer lists the articles with a stock of 0.
    copie = g.msg_reponse == 6;
  }

  CAISSE::ouvre_multistock();
  recfile::File& variantes = CAISSE::fichier_multistock();
  recfile::File& articles = gesart::fichier_articles();
  // Record 1 of the article file holds the number of cards, and card i is in record i + 1.
  const long n = enr_article::decode(articles.read(1)).nb_fiches;
  long lignes = 0;
  for (long i = 1; i <= n; ++i) {
    const enr_article a = enr_article::decode(articles.read(i + 1));
    const std::string infos = txt::pad_right(a.zone_infos, 101);
    // A card is left out when its name begins with "(NUL)", its family with "X", or character 101
    // of its zone is not "1". The zone was padded to 101 so that a short one is simply refused.
    if (txt::left(a.designation, 5) == "(NUL)" || txt::left(a.code_famille, 1) == "X" || txt::mid(infos, 101, 1) != "1")
      continue;
    // Character 100 at zero means one line for the card; otherwise the card gets one line for each
    // declination of its chain.
    if (txt::val(txt::mid(infos, 100, 1)) == 0) {
      enr_article l = ligne_inventaire(a);
      l.stock = copie ? a.stock : 0;
      // Lines follow the header: the first makes lignes 1 and goes to record 2.
      l.write(inv, ++lignes + 1);
      continue;
    }
    // Remembers the declinations already visited, so a chain that comes back on itself ends
    // instead of writing lines forever.
    std::set<long> vus;
    // Declination k of the chain is record k + 1, as the article card writes it.
    for (long v = a.premier_multistock; v >= 1 && vus.insert(v).second && v + 1 <= variantes.count();) {
      const enr_mouvement_stock m = enr_mouvement_stock::decode(variantes.read(v + 1));
      // Three codes of two characters: "030012" gives codes 3, 0 and 12 for criteria 0, 1 and 2,
      // and the 0 adds nothing to the name.
      const std::string codes = txt::pad_right(m.emplacement, 6);
      std::string nom = txt::trim(a.designation) + " -";
      for (int k = 0; k < 3; ++k) {
        const std::string libelle = libelle_critere(k, static_cast<int>(txt::val(txt::mid(codes, 2 * k + 1, 2))));
        if (!libelle.empty()) nom += " " + libelle;
      }
      enr_article l = ligne_inventaire(a);
      l.designation = txt::left(nom, 40);
      l.prix_achat = copie ? a.prix_achat : 0;
      l.prix_vente = m.prix_mouvement;
      l.stock = copie ? m.quantite_mouvement : 0;
      // On declination lines the exit date field, blank on the others, carries the six characters
      // of the criterion codes.
      l.date_sortie = codes;
      l.no_composition = -1;
      l.write(inv, ++lignes + 1);
      // Next declination of the chain; a value below 1 ends it.
      v = m.poste_ou_suivant;
    }
  }
  tete.nb_fiches = static_cast<int32_t>(lignes);
  // Must come before the totals, which read the line count back from record 1.
  tete.write(inv, 1);
  CAISSE::ferme_multistock();
  // A failure here is told, but the lines are written and the file stays open, so the inventory
  // still counts as opened.
  if (std::string erreur; !ecrit_totaux_inventaire(erreur))
    boite_message::message("Les totaux de l'inventaire n'ont pas pu être enregistrés : " + erreur);
  return true;
}

bool ecrit_totaux_inventaire(std::string& erreur) {
  recfile::File& inv = fichier_inventaire();
  enr_article tete = enr_article::decode(inv.read(1));
  // The announced count is held to the records present, header excluded: 120 announced in a file
  // of 101 records reads 100 lines.
  const long n = std::min<long>(std::max<long>(0, tete.nb_fiches), inv.count() - 1);
  const int decimales = CAISSE::decimales_format(g.format_montant);
  double quantite = 0, achat = 0, vente = 0;
  for (long k = 1; k <= n; ++k) {
    const enr_article l = enr_article::decode(inv.read(k + 1));
    // The lines the family recap of the inventory screen counts: families A to T.
    const char f = txt::left(l.code_famille, 1).empty() ? ' ' : l.code_famille[0];
    if (f < 'A' || f > 'T') continue;
    quantite += l.stock;
    // Rounded line by line: two lines of 0.3 at 1.18 are worth 0.35 each, 0.70 in all, where
    // rounding the sum would give 0.71.
    achat += money::round(l.stock * l.prix_achat, decimales);
    vente += money::round(l.stock * l.prix_vente, decimales);
  }
  tete.stock = static_cast<float>(money::round(quantite, 2));
  tete.prix_achat = money::round(achat, decimales);
  tete.prix_vente = money::round(vente, decimales);
  // The flush belongs to the test so that a refused write shows up here and not after success was
  // returned.
  if (!tete.write(inv, 1) || !inv.flush()) {
    erreur = inv.error();
    return false;
  }
  return true;
}

}  // namespace quarn100

namespace DATE2000 {

std::string inverse_date(std::string_view date) { return CAISSE::date_aaaammjj(date); }

void nettoie_nom_fichier() {
  // Worked on whole characters, not bytes, so an accented letter becomes a single "_": "Noël 24"
  // gives "No_l_24".
  std::u32string t = txt::to_u32(g.texte_travail);
  for (char32_t& c : t) {
    const bool garde = c == U'-' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    if (!garde) c = U'_';
  }
  g.texte_travail = txt::from_u32(t);
}

}  // namespace DATE2000
