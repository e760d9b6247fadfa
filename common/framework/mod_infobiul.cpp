/*
 * Fills the one balloon window and shows it without blocking the caller. Both public functions go
 * through montre, which notes whether a problem is still on display, has remplit_bulle reset and
 * refill the window for the kind, then joins the earlier problem to the new one. The problem text
 * is kept between calls, so a notice of another sort must clear it.
 */
#include "common/framework/mod_infobiul.h"

#include "common/base/globals.h"
#include "common/framework/images.h"
#include "common/framework/infoobulle.h"

namespace mod_infobiul {

namespace {

void image(infoobulle& b, const char* nom) {
  pic::Picture p = images::charge_image(nom);
  // A missing picture leaves the one shown.
  if (!p.empty()) b.Image1.set_picture(p);
}

void attente(infoobulle& b, const std::string& message, int pas_roue_ms, bool pas_immediat) {
  g.bulle_compte = 0;
  b.Label4.set_caption("1");
  b.change_message(message);
  b.Image1.clear_picture();
  b.Label2.set_caption("Traitement en cours");
  // Takes the first step by hand, as the timer would only fire after a full interval.
  if (pas_immediat) b.Timer2_Timer();
  b.Timer2.set_interval(pas_roue_ms);
  b.montre_roue(true);
}

void remplit_bulle(const std::string& texte, const std::string& genre) {
  infoobulle& b = ui::the<infoobulle>();
  b.load_form();

  // Undoes what an earlier kind left, such as the wheel and its timer from "6" or "7". An empty
  // Label4 means no wait is shown, which affiche_probleme relies on.
  b.Label4.set_caption("");
  b.Label2.set_caption("Cliquez pour fermer");
  b.Timer2.set_interval(0);
  b.montre_roue(false);
  b.tppp.set_caption("10");
  b.tem_no.set_caption("");

  if (genre == "0") {
    b.Shape1.set_fill_colour(infoobulle::fond_repos);
    b.Shape1.set_border_colour(infoobulle::bord_repos);
    b.hide();
    g.bulle_compte = 0;
  } else if (genre == "1") {
    b.change_message(texte);
    image(b, "kq_img_057.gif");
  } else if (genre == "2") {
    b.change_message("Problème avec l'imprimante ticket usb, vérifiez qu'elle est en allumée !");
    image(b, "kq_img_008.gif");
  } else if (genre == "3") {
    b.change_message(
        "Probleme d'impression sur l'imprimante ticket série vérifiez les parametres (N° Port,...) !");
    image(b, "kq_img_008.gif");
  } else if (genre == "4") {
    b.change_message("Probleme d'ouverture du tiroir, vérifiez les parametres (N° Port,...) !");
    image(b, "kq_img_010.gif");
  } else if (genre == "5") {
    b.change_message("Probleme avec l'afficheur de caisse, vérifiez qu'il est allumé et bien configuré !");
    image(b, "kq_img_009.gif");
  } else if (genre == "6") {
    attente(b, "Veuillez patienter pendant l'exécution de votre demande", 1000, false);
  } else if (genre == "7") {
    attente(b, texte, 500, true);
  } else if (genre == "8") {
    b.tppp.set_caption("3");
    b.Shape1.set_fill_colour(8454016);
    b.Shape1.set_border_colour(49152);
    b.change_message(texte);
    image(b, "kq_img_072.gif");
  } else if (genre == "9") {
    b.tppp.set_caption("10");
    b.tem_no.set_caption("1");
    image(b, "kq_img_170.gif");
    b.change_message("Vous n'avez pas l'autorisation d'accéder à cette option");
  }

  if (genre != "0") {
    b.show();
    b.zorder(0);
  } else {
    b.hide();
  }
  // Lets the window paint before the caller's next work; other event handlers can run inside this
  // call too.
  ui::do_events();
}

// The problem the balloon shows, "" once it shows anything else.
std::string& probleme_montre() {
  static std::string texte;
  return texte;
}

// A problem told while another one is still shown is added under it: neither hides the other.
void montre(const std::string& texte, const std::string& genre, bool probleme) {
  infoobulle& b = ui::the<infoobulle>();
  // Comparing the label with the remembered text tells whether the balloon was refilled by
  // something else. It is decided before remplit_bulle replaces the caption.
  const bool encore =
      b.loaded() && b.visible() && !probleme_montre().empty() && b.Label1.caption() == probleme_montre();
  const std::string avant = probleme && encore ? probleme_montre() : "";
  remplit_bulle(texte, genre);
  if (!probleme) {
    probleme_montre().clear();
    return;
  }
  // Read from the label, because kinds "2" to "5" ignore `texte`. With "A" on display, "B" gives
  // "A", a line break, "B"; "B" told again is found inside and adds nothing.
  const std::string nouveau = b.Label1.caption();
  if (!avant.empty()) b.change_message(avant.find(nouveau) == std::string::npos ? avant + "\n" + nouveau : avant);
  probleme_montre() = b.Label1.caption();
}

}  // namespace

void affiche_bulle(const std::string& texte, const std::string& genre) {
  montre(texte, genre, genre == "2" || genre == "3" || genre == "4" || genre == "5");
}

void affiche_probleme(const std::string& texte, const std::string& genre) {
  montre(texte, genre, true);
  infoobulle& b = ui::the<infoobulle>();
  // A hidden balloon or a wait notice (Label4 "1") gets no countdown.
  if (!b.visible() || !b.Label4.caption().empty()) return;
  g.bulle_compte = 10;
  b.Timer1.set_interval(300);
}

}  // namespace mod_infobiul
