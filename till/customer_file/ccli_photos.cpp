// The customer card's photo panel: the customer's photos "CH_" + code + "_nnn.jpg" of the data
// folder, the latest shown, one added through the picture import, the one shown deleted, and
// the album.
#include "till/customer_file/ccli.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/fiche_client.h"
#include "common/framework/form97.h"
#include "common/tillservices/CAISSE_services.h"

// The panel must be visible before modephoto runs, because modephoto reads Frame2's visibility to
// decide whether the photo or Label311 may appear.
void ccli::ouvre_photos() {
  montre_panneau(Frame2, true);
  modephoto();
}

// modephoto shows photo1 and Label311 separately from Frame2, so both are hidden here along with
// the panel.
void ccli::ferme_photos() {
  montre_panneau(Frame2, false);
  photo1.set_visible(false);
  Label311.set_visible(false);
}

void ccli::efface_photo() {
  const std::vector<std::string> photos = fiche_client::photos_client(txt::trim(g.fiche_client.code));
  if (photos.empty()) return;
  boite_message::message("ON|Confirmez l'effacement de la photo affichée ?", 4);
  // 6 is the "yes" reply of the message box; any other reply keeps the photo.
  if (g.msg_reponse != 6) return;
  // The last name of the list is the one modephoto displays, so the file removed is the photo the
  // user has just confirmed.
  const std::string chemin = fichier_donnees(photos.back());
  if (std::remove(chemin.c_str()) != 0)
    boite_message::message("La photo « " + photos.back() + " » n'a pas pu être effacée : " + std::strerror(errno));
  // Runs after a failed removal too, so the display again follows what the folder really holds.
  modephoto();
}

void ccli::ajoute_photo() {
  // The card is saved first, and a refused save stops the import before a file name is built from
  // the code.
  if (!enregistre_fiche()) return;
  const std::string code = txt::trim(g.fiche_client.code);
  const std::string cible = fiche_client::photo_suivante(fiche_client::photos_client(code), code);
  if (cible.empty()) {
    boite_message::message("Le code client « " + code + " » ne peut pas nommer un fichier de photo.");
    return;
  }
  // The import screen takes no arguments: source, target and quality are left for it in g and must
  // be set before it opens.
  g.image_source = "provimag";
  g.image_cible = cible;
  g.image_qualite = 75;
  CAISSE::montre_ecran_enregistre("ins_logo");
  modephoto();
}

void ccli::ouvre_album() {
  if (fiche_client::photos_client(txt::trim(g.fiche_client.code)).empty()) {
    boite_message::message("Aucune photo enregistrée !");
    return;
  }
  CAISSE::montre_ecran_enregistre("histophotos");
}
