/*
 * Serves one conversion request: reads the two paths, loads the bitmap, saves the JPEG and, last,
 * writes the answer. Each failing step returns false with its own message, so "OK" is reached only
 * after the JPEG has been saved.
 */
#include "companions/jepster/Jepster.h"

#include <filesystem>
#include <fstream>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/picture/picture.h"

namespace Jepster {

namespace {

constexpr int longueur_retour_jepster = 20;

// Its answer, in the program folder of the program that asked.
const recfile::Declaration fichiers_jepster{fichier_retour};

// A line of the request without its line end (the requester writes CR LF).
std::string ligne_jepster(std::istream& in) {
  std::string l;
  std::getline(in, l);
  if (!l.empty() && l.back() == '\r') l.pop_back();
  return l;
}

}  // namespace

bool convertit_demande(const std::string& dossier, std::string& erreur) {
  erreur.clear();
  const std::filesystem::path base(dossier);
  recfile::note_lecture((base / fichier_demande).string());
  std::ifstream demande(recfile::resolve((base / fichier_demande).string()), std::ios::binary);
  if (!demande) {
    erreur = std::string("La demande de conversion ") + fichier_demande + " est introuvable dans " + dossier + ".";
    return false;
  }
  // The calls must keep the file's order, as each consumes one line. A missing line reads as ""
  // and is caught by the test below.
  const std::string source = ligne_jepster(demande);
  const std::string cible = ligne_jepster(demande);
  ligne_jepster(demande);  // the quality asked for: the JPEG is written at ours
  // Trimming serves this test only; the paths are used as they were read.
  if (txt::trim(source).empty() || txt::trim(cible).empty()) {
    erreur = std::string("La demande de conversion ") + fichier_demande + " est incomplète.";
    return false;
  }
  pic::Picture image;
  const std::string bitmap = recfile::resolve((base / (source + ".bmp")).string());
  if (!image.load(bitmap)) {
    erreur = "L'image " + bitmap + " n'a pas pu être lue.";
    return false;
  }
  // `cible` brings its own folder, so `base` is not put in front of it: "photos/logo" is saved as
  // "photos/logo.jpg".
  if (!image.save_jpeg(cible + ".jpg", qualite)) {
    erreur = "L'image " + cible + ".jpg n'a pas pu être écrite.";
    return false;
  }
  recfile::File retour;
  // The three calls stop at the first failure, whose text `retour.error()` then gives. The flush
  // is part of the test, so success is not reported before it has passed. The record is "OK"
  // followed by 18 spaces.
  if (!retour.open(recfile::resolve((base / fichier_retour).string()), longueur_retour_jepster) ||
      !retour.write(1, txt::pad_right("OK", longueur_retour_jepster)) || !retour.flush()) {
    erreur = std::string("Le fichier ") + fichier_retour + " n'a pas pu être écrit : " + retour.error();
    return false;
  }
  return true;
}

}  // namespace Jepster
