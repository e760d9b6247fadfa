#include "common/display/HOR_MES.h"

#include <chrono>
#include <optional>
#include <thread>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"
#include "common/framework/mod_infobiul.h"
#include "common/framework/temposer.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/serial/serial.h"
#include "platform/ui/host.h"

namespace HOR_MES {

namespace {

constexpr int longueur = 20;
constexpr int largeur_ligne = 20;

std::string lit(recfile::File& f, int n) { return CAIS_INI::lit_texte(f, n); }

bool ecrit(recfile::File& f, int n, std::string_view texte) { return CAIS_INI::ecrit_texte(f, n, texte); }

int16_t nombre(std::string_view texte) { return static_cast<int16_t>(txt::val(texte)); }

void seme_fichier(recfile::File& f) {
  ecrit(f, 1, "#INIT#" + dates::stamp_date(dates::now().date));
  for (int n = 2; n <= 1000; ++n) ecrit(f, n, CAIS_INI::lit_parametre(n));
}

bool ouvre_seme(recfile::File& f) {
  if (!f.open(fichier_programme(nom_fichier_afficheur), longueur)) return false;
  if (!txt::starts_with(lit(f, 1), "#INIT#")) {
    // Only an empty file is new: a damaged one is copied beside and told before it is seeded.
    if (f.size_bytes() > 0)
      reparation::signale_dommage(f.path(), nom_fichier_afficheur, "son en-tête est illisible",
                                  "Il est réinitialisé avec les messages par défaut.");
    seme_fichier(f);
  }
  return true;
}

// Six fields of three characters, each blank or a byte value; false at the first field that is
// not a byte (the bytes before it in `octets`).
bool lit_sequence(std::string_view enreg, std::string& octets) {
  octets.clear();
  for (int i = 0; i < 6; ++i) {
    std::string champ = txt::mid(enreg, 1 + 3 * i, 3);
    if (txt::trim(champ).empty()) continue;
    unsigned char o = 0;
    if (!octet_sequence(champ, o)) return false;
    octets += static_cast<char>(o);
  }
  return true;
}

// The till passes over a field that is not a byte.
std::string sequence(std::string_view enreg) {
  std::string octets;
  for (int i = 0; i < 6; ++i) {
    std::string champ = txt::mid(enreg, 1 + 3 * i, 3);
    unsigned char o = 0;
    if (!txt::trim(champ).empty() && octet_sequence(champ, o)) octets += static_cast<char>(o);
  }
  return octets;
}

int choix_fin_ligne(std::string_view r686) {
  const int choix = nombre(txt::mid(r686, 1, 2));
  return choix < 0 || choix > 3 ? 0 : choix;
}

// Line end 3 is LF CR on the till's display and CR LF for the set-up program's test, each as
// its own description has it.
std::string fin_de_ligne(int choix, bool cr_lf = false) {
  switch (choix) {
    case 1: return "\n";
    case 2: return "\r";
    case 3: return cr_lf ? "\r\n" : "\n\r";
    default: return "";
  }
}

// Waits `ms` by the steady clock (right across midnight) while the host serves its events.
void attend_en_servant(double ms) {
  const auto fin = std::chrono::steady_clock::now() +
                   std::chrono::microseconds(static_cast<long long>(ms * 1000.0));
  for (;;) {
    ui::do_events();
    const auto maintenant = std::chrono::steady_clock::now();
    if (maintenant >= fin) return;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
        fin - maintenant, std::chrono::milliseconds(1)));
  }
}

// The sequences, then the two lines in Windows-1252, in one write or one character at a time.
bool ecrit_message(serial::Port& port, const std::string& ligne1, const std::string& ligne2) {
  const std::string init = g.afficheur_sequence_1 + g.afficheur_sequence_2;
  if (!init.empty() && !port.write(init)) return false;
  const std::string texte = cp1252::encode(ligne1) + cp1252::encode(ligne2);
  if (g.afficheur_delai == 0) return port.write(texte);
  for (char c : texte) {
    if (!port.is_open() || !port.write(std::string_view(&c, 1))) return false;
    attend_en_servant(g.afficheur_delai);
  }
  return true;
}

void signale_echec() { mod_infobiul::affiche_bulle(" ", "5"); }

// One display from start to end; false when a step failed (the balloon was shown).
bool envoie(std::string ligne1, std::string ligne2, serial::Port& port) {
  if (g.mode_programmeur != 0) {
    CAIS_INI::ecrit_parametre(3019, txt::pad_right(ligne1, largeur_ligne));
    CAIS_INI::ecrit_parametre(3020, txt::pad_right(ligne2, largeur_ligne));
  }
  CAISSE::substitue_accents(ligne1, 1, "");
  CAISSE::substitue_accents(ligne2, 1, "");

  bool ouvert_ici = false;
  auto echec = [&] {
    if (ouvert_ici) port.close();
    signale_echec();
    return false;
  };
  if (!port.is_open() || g.afficheur_garder_port_ouvert == 0) {
    ouvert_ici = true;
    if (!port.open(g.afficheur_port, g.afficheur_parametres_serie)) return echec();
  }
  if (!ecrit_message(port, centre_ligne(ligne1) + g.afficheur_fin_ligne, centre_ligne(ligne2))) return echec();
  if (g.afficheur_garder_port_ouvert == 0) port.close();

  if (g.durees_attente[2] != 0) {
    g.popup_texte = legende_popup;
    g.popup_duree = g.durees_attente[2];
    ui::the<temposer>().show_modal();
  }
  return true;
}

// A display under way, and the lines of a call that came in meanwhile.
struct EnAttente {
  std::string ligne1, ligne2;
  serial::Port* port;
};
bool occupe = false;
std::optional<EnAttente> en_attente;

}  // namespace

std::string centre_ligne(const std::string& ligne) {
  std::string t = txt::trim(ligne);
  const int l = txt::len(t);
  if (l < largeur_ligne) {
    const int reste = largeur_ligne - l;
    int devant = reste / 2;
    if (reste % 2 != 0 && devant % 2 != 0) ++devant;  // x.5 goes to the even neighbour
    t = std::string(devant, ' ') + t;
  }
  return txt::pad_right(t, largeur_ligne);
}

bool octet_sequence(std::string_view champ, unsigned char& octet) {
  const double v = txt::val(champ);
  if (v < 0 || v > 255) return false;
  octet = static_cast<unsigned char>(v);
  return true;
}

bool seme_fichier_afficheur() {
  recfile::File f;
  return ouvre_seme(f);
}

bool charge_reglages_afficheur() {
  recfile::File f;
  if (!ouvre_seme(f)) return false;
  g.afficheur_port = nombre(txt::mid(lit(f, 6), 4, 2));
  CAISSE::ouvre_fichier_local();
  const std::string r41 = CAISSE::lit_parametre_local(41);
  if (txt::starts_with(r41, "#I#")) g.afficheur_port = nombre(txt::mid(r41, 4, 2));
  g.afficheur_garder_port_ouvert = nombre(txt::mid(CAISSE::lit_parametre_local(80), 1, 2)) == 1 ? 1 : 0;
  if (g.afficheur_port == 0) return true;

  const std::string r686 = lit(f, 686);
  g.afficheur_fin_ligne = fin_de_ligne(choix_fin_ligne(r686), true);
  g.afficheur_delai = txt::val(txt::mid(r686, 14));
  g.afficheur_parametres_serie = txt::trim(lit(f, 94));
  return lit_sequence(lit(f, 95), g.afficheur_sequence_1) && lit_sequence(lit(f, 96), g.afficheur_sequence_2);
}

bool envoie_message_afficheur(std::string& ligne1, std::string& ligne2, serial::Port& port,
                              const std::function<void(const std::string&)>& signale) {
  CAISSE::substitue_accents(ligne1, 1, "");
  CAISSE::substitue_accents(ligne2, 1, "");
  ligne1 = centre_ligne(ligne1) + g.afficheur_fin_ligne;
  const bool ouvre = !port.is_open() || g.afficheur_garder_port_ouvert == 0;
  const bool bon = g.afficheur_port != 0 && (!ouvre || port.open(g.afficheur_port, g.afficheur_parametres_serie)) &&
                   ecrit_message(port, ligne1, centre_ligne(ligne2));
  // A port left open after a failure would keep the next test from finding the display.
  if (!bon || g.afficheur_garder_port_ouvert == 0) port.close();
  if (!bon && signale) signale("Erreur d'afficheur de caisse !");
  return bon;
}

void copie_parametres_locaux() {
  recfile::File f;
  if (!ouvre_seme(f)) return;

  const std::string r6 = lit(f, 6);
  g.afficheur_actif = static_cast<int16_t>(-nombre(txt::mid(r6, 1, 2)));
  g.afficheur_port = nombre(txt::mid(r6, 4, 2));
  if (g.afficheur_port == 0) return;

  CAISSE::ouvre_fichier_local();
  const std::string r41 = CAISSE::lit_parametre_local(41);
  if (txt::starts_with(r41, "#I#")) g.afficheur_port = nombre(txt::mid(r41, 4, 2));
  g.afficheur_garder_port_ouvert = nombre(txt::mid(CAISSE::lit_parametre_local(80), 1, 2)) == 1 ? 1 : 0;

  const std::string r686 = lit(f, 686);
  g.afficheur_fin_ligne = fin_de_ligne(choix_fin_ligne(r686));
  g.afficheur_delai = txt::val(txt::mid(r686, 14));

  g.afficheur_parametres_serie = txt::trim(lit(f, 94));
  g.afficheur_sequence_1 = sequence(lit(f, 95));
  g.afficheur_sequence_2 = sequence(lit(f, 96));
  g.afficheur_accueil_1 = txt::trim(CAIS_INI::lit_parametre(29));
  g.afficheur_accueil_2 = txt::trim(CAIS_INI::lit_parametre(30));
}

void affiche_afficheur(std::string ligne1, std::string ligne2, serial::Port& port) {
  // Events served during a send may bring a second display: it must not cut into this one.
  if (occupe) {
    en_attente = EnAttente{std::move(ligne1), std::move(ligne2), &port};
    return;
  }
  occupe = true;
  struct Libere {
    ~Libere() {
      occupe = false;
      en_attente.reset();
    }
  } libere;
  envoie(std::move(ligne1), std::move(ligne2), port);
  while (en_attente) {
    EnAttente suivant = std::move(*en_attente);
    en_attente.reset();
    envoie(std::move(suivant.ligne1), std::move(suivant.ligne2), *suivant.port);
  }
}

}  // namespace HOR_MES
