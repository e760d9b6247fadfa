/*
 * Builds the stored command row by padding and joining its fields, and cuts the code back out by
 * column position.
 */
#include "common/framework/ligne_commande.h"

#include "common/base/text.h"

std::string ligne_commande::texte() const {
  return txt::pad_right(icone, 3) + ":" + txt::pad_right(libelle, 20) + ":" + txt::pad_right(touche, 5) + ":" +
         txt::pad_right(touche_2, 5) + ":" + txt::pad_right(code, 12) + ":" + info_bulle;
}

std::string ligne_commande::code_de(std::string_view l) { return txt::mid(l, 38, 12); }
