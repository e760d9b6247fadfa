#include "common/datafiles/photo_article.h"

#include <string>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_ART.h"

namespace photo_article {

pic::Picture charge(std::string_view reference) {
  pic::Picture image;
  // The ".jpg" is read last, so it wins over a ".gif" of the same name.
  for (const char* extension : {".gif", ".jpg"}) {
    const std::string nom = GES_ART::nom_fichier_reference("", reference, extension);
    pic::Picture p;
    if (!nom.empty() && p.load(recfile::resolve(fichier_donnees(nom)))) image = p;
  }
  return image;
}

Place place(int largeur, int hauteur) {
  Place p{largeur, hauteur, false};
  if (largeur > largeur_max || hauteur > hauteur_max) p = {largeur_max, hauteur_max, true};
  p.gauche = centre_x - p.largeur / 2;
  p.haut = centre_y - p.hauteur / 2;
  return p;
}

}  // namespace photo_article
