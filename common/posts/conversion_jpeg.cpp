/*
 * Has a bitmap converted to JPEG by a separate program, with two small files as the only link
 * between them. convertit blanks the flag, writes the request, starts the program and polls the
 * flag until "OK" or the deadline. Since every request uses the same two files, conversions must
 * run one at a time.
 */
#include "common/posts/conversion_jpeg.h"

#include <chrono>
#include <fstream>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/picture/picture.h"
#include "platform/sys/sys.h"
#include "platform/ui/host.h"

namespace conversion_jpeg {

namespace {

// The text is padded to the full record, so a blank write covers an earlier "OK" entirely.
constexpr int longueur_retour = 20;

bool ecrit_retour(recfile::File& f, const std::string& texte) { return f.write(1, txt::pad_right(texte, longueur_retour)); }

bool ecrit_demande(const std::string& source, const std::string& cible, int qualite) {
  std::ofstream out(recfile::resolve(fichier_programme(fichier_demande)), std::ios::binary | std::ios::trunc);
  out << source << "\r\n" << cible << "\r\n" << qualite << "\r\n";
  // Closed before the result is read, so that an error on the final flush counts as a failure.
  out.close();
  return static_cast<bool>(out);
}

// What the converter does, done here when it cannot be started: a target without a folder lands
// in the program folder, the converter's current folder.
bool convertit_ici(const std::string& source, const std::string& cible, int qualite) {
  pic::Picture p;
  const std::string jpeg = cible + ".jpg";
  const bool sans_dossier = jpeg.find('/') == std::string::npos;
  return p.load(recfile::resolve(fichier_programme(source + ".bmp"))) &&
         p.save_jpeg(sans_dossier ? recfile::resolve(fichier_programme(jpeg)) : jpeg, qualite);
}

}  // namespace

// convertit does not read this value: a caller passes it as delai_ms, otherwise 30000 applies.
int& attente_ms() {
  static int ms = 20000;
  return ms;
}

std::function<bool()>& lanceur() {
  static std::function<bool()> l = [] { return sys::start_program(convertisseur, {}, g.chemin_programme) >= 0; };
  return l;
}

bool convertit(const std::string& source, const std::string& cible, int qualite, std::string& erreur,
               int delai_ms) {
  erreur.clear();
  recfile::File retour;
  // The flag is blanked before the start; a leftover "OK" would end the wait at once.
  if (!retour.open(recfile::resolve(fichier_programme(fichier_retour)), longueur_retour) ||
      !ecrit_retour(retour, "") || !ecrit_demande(source, cible, qualite)) {
    erreur = "La demande de conversion d'image n'a pas pu être écrite dans le dossier du programme.";
    return false;
  }
  // An empty launcher counts as a failed start and also leads to the conversion done here.
  if (!lanceur() || !lanceur()()) {
    if (convertit_ici(source, cible, qualite)) return true;
    erreur = "L'image " + source + " n'a pas pu être convertie.";
    return false;
  }
  // A steady clock keeps the delay right even if the system time is changed.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(delai_ms);
  while (txt::trim(retour.read(1)) != "OK") {
    if (std::chrono::steady_clock::now() >= limite) {
      // The flag back to blank, so that a late answer is not taken for the next request's.
      ecrit_retour(retour, "");
      erreur = "Le convertisseur d'images (Jepster) n'a pas répondu dans le délai prévu.";
      return false;
    }
    ui::do_events();
  }
  ecrit_retour(retour, "");
  return true;
}

}  // namespace conversion_jpeg
