#include "common/startup/CAISSE_demarrage.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/attente_records.h"
#include "common/datafiles/datafile_init.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/images_ressources.h"
#include "common/startup/demarrage.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"

namespace fs = std::filesystem;

namespace CAISSE {

namespace {

recfile::File canal_48;

constexpr long derniere_touche = 201;

// A blank key: every text blank, every number 0, the colour field holding the default colour;
// the number at 105 is what the header read holds (part of the record buffer kept as it is).
enr_article touche_vierge(const enr_article& entete) {
  enr_article t;
  t.code_famille.clear();
  t.nb_fiches = entete.nb_fiches;
  t.no_memo_notes = g.couleur_touches_defaut;
  return t;
}

// The folder that "*.wta" and the table files live in.
fs::path dossier_donnees() { return g.chemin_donnees.empty() ? fs::path(".") : fs::path(g.chemin_donnees); }

bool nom_correspond(const std::string& nom, std::string_view debut, std::string_view fin) {
  const std::string n = txt::lcase(nom);
  return n.size() >= debut.size() + fin.size() && n.starts_with(debut) && n.ends_with(fin);
}

std::vector<fs::path> liste(std::string_view debut, std::string_view fin) {
  std::vector<fs::path> v;
  std::error_code ec;
  for (fs::directory_iterator it(dossier_donnees(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    if (it->is_regular_file(e2) && nom_correspond(it->path().filename().string(), debut, fin))
      v.push_back(it->path());
  }
  return v;
}

// True when the file has not changed for the delay (a file being written is younger).
bool ancien(const fs::path& p) {
  std::error_code ec;
  const auto t = fs::last_write_time(p, ec);
  if (ec) return false;
  return fs::file_time_type::clock::now() - t >= std::chrono::seconds(delai_ticket_incomplet_s);
}

// The number of lines of a held ticket (first 10 characters of record 1); 0 for an empty file.
double lignes_ticket(const fs::path& p) {
  recfile::File f;
  if (!f.open(p.string(), enr_ligne_attente::size) || f.count() == 0) return 0;
  return txt::val(enr_ligne_attente::read(f, 1).cle);
}

pic::Picture charge_fichier(const std::string& chemin, bool& ok) {
  pic::Picture p;
  ok = p.load(recfile::resolve(chemin));
  return p;
}

}  // namespace

// ---- Family quick keys

std::string nom_touches_famille(std::string_view famille) { return "w_cai" + std::string(famille) + "48.wdo"; }

bool ouvre_touches_famille() {
  canal_48.close();
  const std::string nom = nom_touches_famille(g.famille_touches);
  if (!canal_48.open(recfile::resolve(fichier_donnees(nom)), enr_article::size)) return false;
  g.fiche_article = enr_article::read(canal_48, 1);
  if (txt::starts_with(g.fiche_article.reference, "#INIT#")) return true;

  enr_article entete = g.fiche_article;
  entete.reference = init_fichier::entete_init(15);
  const std::string image_entete = entete.encode();
  const std::string image_touche = touche_vierge(entete).encode();
  return init_fichier::initialise(canal_48, nom, derniere_touche,
                                  [&](long n) { return n == 1 ? image_entete : image_touche; });
}

recfile::File& fichier_touches_famille() { return canal_48; }

void ferme_touches_famille() { canal_48.close(); }

// ---- Held tickets

std::string message_tables_attente(int nombre, const std::string& adresse) {
  const std::string avis = "ATTENTION ! vous avez des " + std::to_string(nombre) +
                           " table(s) en attente, vous devez cloturer les tables dans la journée ou elles sont ouvertes.";
  // Without a support address there is no one to write to: the advice stops at the warning.
  if (txt::trim(adresse).empty()) return avis;
  return avis + g.crlf + "Si vous ne savez pas comment valider ces tables, Envoyez un e-mail à  " + adresse +
         "  pour vérifier la procédure de validation.";
}

EnAttente compte_attente() {
  EnAttente a;
  for (const fs::path& p : liste("", ".wta")) {
    try {
      if (lignes_ticket(p) > 0) ++a.tickets;
    } catch (...) {
      ++a.tickets;  // a ticket in use by another post is waiting all the same
    }
  }
  a.tables = static_cast<int>(liste("w_at_", ".xxx").size());
  return a;
}

void verifie_tables_attente() {
  int valides = 0;
  for (const fs::path& p : liste("", ".wta")) {
    try {
      if (lignes_ticket(p) > 0) {
        ++valides;
      } else if (ancien(p)) {
        std::error_code ec;
        fs::remove(p, ec);
      }
    } catch (...) {
      // A ticket that cannot be read (in use by another post) is not counted in this run.
    }
  }
  g.texte_travail = std::to_string(valides);

  const auto tables = liste("w_at_", ".xxx");
  if (tables.empty() || g.mode_programmeur != 0) return;
  const std::string adresse = Module1::lit_reglage(cle_adresse_support);
  demarrage::message(0, message_tables_attente(static_cast<int>(tables.size()), adresse));
}

// ---- Pictures, colours, logo and fonts

void charge_images_boutons() {
  const std::string tags = CAIS_INI::lit_parametre(8);
  static constexpr std::array<const char*, 3> attendus = {"#B#", "#C#", "#D#"};
  for (int groupe = 0; groupe < 3; ++groupe) {
    if (txt::mid(tags, groupe * 3 + 1, 3) != attendus[groupe]) continue;
    for (int i = 0; i < 10; ++i) {
      const int n = groupe * 10 + i;
      const std::string nom = "ww_bt_000_" + txt::pad_left(std::to_string(n), 2, '0') + ".jpg";
      bool ok = false;
      pic::Picture p = charge_fichier(fichier_programme(nom), ok);
      if (ok) images_ressources::place("bt_coul", n, p);
    }
  }
}

void charge_logo_ticket() {
  std::string v = CAIS_INI::lit_parametre(2630);
  if (!txt::starts_with(v, "#I#")) {
    CAIS_INI::ecrit_parametre(2630, "#I#0");
    v = "#I#0";
  }
  if (txt::mid(v, 4, 1) == "1") {
    g.logo_document[0] = 1;
    // The shared parameter names a picture of the data folder and nothing else.
    const auto logo = bouton_prog::image_touche(txt::trim(CAIS_INI::lit_parametre(2631)));
    images_ressources::place("logof", 0, logo.value_or(pic::Picture()));
    const std::string place = CAIS_INI::lit_parametre(2632);
    for (int i = 0; i < 4; ++i) g.logo_document[i + 1] = static_cast<int16_t>(txt::val(txt::mid(place, i * 5 + 1, 5)));
  } else {
    g.logo_document[0] = 0;
  }
  if (txt::starts_with(CAIS_INI::lit_parametre(2640), "#I#")) {
    bool ok = false;
    pic::Picture logo = charge_fichier(fichier_donnees("logtcgrf.bmp"), ok);
    if (ok) images_ressources::place("plogo", 0, logo);
  } else {
    images_ressources::place("plogo", 0, pic::Picture());
  }
}

int32_t couleur_texte(int numero) {
  static constexpr std::array<int32_t, 16> palette = {0,        8388608, 32768,    8421376, 128,   8388736,
                                                       32896,    12632256, 8421504, 16711680, 65280, 16776960,
                                                       255,      16711935, 65535,   16777215};
  return numero >= 0 && numero < 16 ? palette[numero] : 0;
}

void liste_polices(const std::vector<std::string>& polices) {
  const std::string attendu = "#I#" + std::to_string(polices.size());
  const std::string chemin = recfile::resolve(fichier_programme("Lisfonts.txt"));
  std::error_code ec;
  if (txt::trim(lit_parametre_local(47)) == attendu && fs::exists(chemin, ec)) return;
  std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
  if (!out) return;
  for (const std::string& p : polices) out << cp1252::encode(txt::trim(p)) << "\r\n";
  out.close();
  if (out) ecrit_parametre_local(47, attendu);
}

void liste_polices() { liste_polices(print::current().fonts()); }

void place_imprimante(double x, double y) {
  print::Printer& p = print::current();
  p.set_current_x(static_cast<float>(x));
  p.set_current_y(static_cast<float>(y));
}

}  // namespace CAISSE
