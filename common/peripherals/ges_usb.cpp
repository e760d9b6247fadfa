#include "common/peripherals/ges_usb.h"

#include <functional>

#include "common/peripherals/bulle_usb.h"

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/framework/temposer.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/icc.h"
#include "common/peripherals/imp_virtuu.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "platform/sys/tight_wait.h"
#include "platform/usbport/usbport.h"

namespace ges_usb {

namespace {

// The receipt printer's serial control; the serial writer's balloons go to the balloon window.
ControleSerie& port_recu() {
  static const bool branche = [] {
    CAISSE::regle_affiche_bulle(mod_infobiul::affiche_probleme);
    return true;
  }();
  (void)branche;
  return ressources().MSComm1;
}

// The document between debut_impression and fin_impression. Once one of its writes failed, the
// failure has been told in its own words, the rest is not sent, and the end says it did not print.
// A write outside a document is tried and told each time.
struct Document {
  bool ouvert = false;
  bool echec = false;
};
Document& document() {
  static Document d;
  return d;
}
bool document_en_echec() { return document().ouvert && document().echec; }

// A failure: marks the document; `dire` tells it unless the document's first failure was told.
void echoue(const std::function<void()>& dire) {
  if (document_en_echec()) return;
  if (document().ouvert) document().echec = true;
  if (dire) dire();
}

void echec_document(const std::string& texte, const std::string& genre) {
  echoue([&] { mod_infobiul::affiche_probleme(texte, genre); });
}

void probleme_serie(ControleSerie& c) {
  c.set_port_open(false);
  echec_document(" ", "3");
}

// Opens the receipt printer's port unless it is the one kept open with the same number and
// settings: a port left open by another user or with other settings is closed first.
bool ouvre_recu(ControleSerie& c) {
  const bool garde = c.port_open() && g.ticket_garder_port_ouvert != 0 &&
                     c.comm_port() == g.ticket_port_com && c.settings() == g.ticket_parametres_serie;
  if (garde) return true;
  c.set_port_open(false);
  return c.set_comm_port(g.ticket_port_com) && c.set_settings(g.ticket_parametres_serie) &&
         c.set_port_open(true);
}

// The serial writer with the feed; a failing write closes the port (the writer showed "3") and
// fails the document.
void ecrit_serie_converti(const std::string& texte) {
  if (document_en_echec()) return;
  ControleSerie& c = port_recu();
  std::string t = texte;
  if (!CAISSE::envoie_imprimante_serie(t, c.port())) {
    c.set_port_open(false);
    echoue(nullptr);  // the serial writer told it
  }
}

void pause() {
  if (g.ticket_delai != 0) sys::tight_wait_ms(10L * g.ticket_delai);
}

// The byte value of a character of the text (each byte a receipt channel sends is the
// Windows-1252 character of that value).
int octet_commande(char32_t c) {
  const int b = cp1252::byte_of(c);
  return b >= 0 ? b : 0;
}

// How many characters after `s[i]` (ESC, GS, FS or DLE) belong to its command.
size_t longueur_commande(const std::u32string& s, size_t i) {
  const auto at = [&](size_t k) { return i + k < s.size() ? octet_commande(s[i + k]) : 0; };
  const auto nul = [&](size_t depuis) {  // data up to and with a NUL
    size_t k = depuis;
    while (i + k < s.size() && s[i + k] != 0) ++k;
    return k;
  };
  const char32_t c = s[i];
  const int f = at(1);
  if (c == 0x1b) {
    switch (f) {
      case '@': case '2': case 'i': case 'm': case '<': return 1;
      case 'p': return 4;
      case '$': case '\\': case 'c': return 3;
      case 'D': case 'B': return nul(2);
      case '*': {
        const size_t points = static_cast<size_t>(at(3) + 256 * at(4));
        return 4 + points * (at(2) == 32 || at(2) == 33 ? 3 : 1);
      }
      default: return 2;
    }
  }
  if (c == 0x1d) {
    switch (f) {
      case 'V': return at(2) == 65 || at(2) == 66 ? 3 : 2;
      case 'L': case 'W': return 3;
      case 'k': return at(2) <= 6 ? nul(3) : 3 + static_cast<size_t>(at(3));
      case 'v': return 7 + static_cast<size_t>(at(3) + 256 * at(4)) * static_cast<size_t>(at(5) + 256 * at(6));
      case '(': return 4 + static_cast<size_t>(at(3) + 256 * at(4));
      default: return 2;
    }
  }
  if (c == 0x1c) return f == 'p' ? 3 : f == '.' || f == '&' ? 1 : 2;
  return 2;  // DLE and its function
}

}  // namespace

std::string sans_commandes(const std::string& texte) {
  const std::u32string s = txt::to_u32(texte);
  std::u32string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    if (c == 0x1b || c == 0x1d || c == 0x1c || c == 0x10) {
      i += longueur_commande(s, i);
      continue;
    }
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    out += c;
  }
  return txt::from_u32(out);
}

Canal canal() {
  if (g.ticket_virtuelle == -1) return Canal::virtuel;
  if (g.ticket_usb != 0) return Canal::usb;
  if (g.ticket_serie == -1) return Canal::serie;
  return Canal::page;
}

std::ofstream& copie_rapport() {
  static std::ofstream f;
  return f;
}

namespace {
Bulle& bulle_usb() {
  static Bulle b;
  return b;
}
}  // namespace

void regle_bulle_usb(Bulle bulle) { bulle_usb() = std::move(bulle); }

bool ecrit_usb(const std::string& texte) {
  if (document_en_echec()) return false;
  const std::string octets = cp1252::encode(texte);
  const bool t3 = g.ticket_usb_t3 != 0;
  const auto dit = [](const std::string& message, const std::string& genre) {
    echoue([&] {
      if (bulle_usb())
        bulle_usb()(message, genre);
      else
        mod_infobiul::affiche_probleme(message, genre);
    });
  };
  if ((t3 ? usbport::open_usb_por3(2) : usbport::open_usb_port()) != 1) {
    dit(" ", "2");
    return false;
  }
  const int n = static_cast<int>(octets.size());
  const int ecrits = t3 ? usbport::write_us3(octets.data(), n) : usbport::write_usb(octets.data(), n);
  if (t3)
    usbport::close_usb_por3();
  else
    usbport::close_usb_port();
  if (n > 0 && ecrits < n) {
    dit(usbport::error().empty() ? std::string("Erreur d'écriture sur l'imprimante ticket USB.") : usbport::error(),
        "1");
    return false;
  }
  return true;
}

bool ecrit_usb_converti(std::string texte) {
  CAISSE::substitue_accents(texte, g.ticket_mode_accents, g.ticket_table_accents);
  const bool ok = ecrit_usb(texte);
  if (ok) pause();
  return ok;
}

bool ecrit_serie(const std::string& texte) {
  if (document_en_echec()) return false;
  if (port_recu().output(texte)) return true;
  // Outside a document the caller tells it; inside, it is the document's failure.
  if (document().ouvert) echec_document(" ", "3");
  return false;
}

bool ouvre_port_serie(int n) {
  ControleSerie& c = port_recu();
  TIROIR::ouvre_fichier_port_serie(n);
  c.set_port_open(false);
  const bool ok = c.set_comm_port(n) && c.set_settings(txt::trim(TIROIR::lit_fichier_port_serie(1))) &&
                  c.set_port_open(true) && c.output(" \n");
  if (!ok) probleme_serie(c);
  return ok;
}

void debut_impression() {
  document() = {true, false};
  const Canal k = canal();
  if (k == Canal::virtuel) {
    imp_virtuu::efface_ticket();
    return;
  }
  if (g.ticket_taille_police == 0) g.ticket_taille_police = 7;
  if (k == Canal::serie) {
    ControleSerie& c = port_recu();
    if (!ouvre_recu(c) || !c.output(g.ticket_sequence_init + " \n")) probleme_serie(c);
  } else if (k == Canal::page) {
    print::Printer& p = print::current();
    p.set_font_name("Courier New");
    p.set_font_size(g.ticket_taille_police);
    p.set_font_bold(true);
  } else {
    ecrit_usb(g.ticket_sequence_init);
  }
}

void imprime_ligne(const std::string& texte) {
  if (g.copie_texte_rapport == 1 && copie_rapport().is_open())
    copie_rapport() << cp1252::encode(texte) << "\r\n";
  switch (canal()) {
    case Canal::virtuel: imp_virtuu::ajoute_ligne(texte); break;
    case Canal::usb: ecrit_usb_converti(texte + "\n"); break;
    case Canal::serie: ecrit_serie_converti(texte + "\n"); break;
    case Canal::page: {
      print::Printer& p = print::current();
      p.set_font_bold(g.ticket_gras != 0);
      p.print(sans_commandes(texte));
      break;
    }
  }
}

void envoie_brut(const std::string& texte) {
  switch (canal()) {
    case Canal::virtuel: imp_virtuu::ajoute_ligne(texte); break;
    case Canal::usb: ecrit_usb(texte); break;
    case Canal::serie: ecrit_serie(texte); break;
    case Canal::page: {
      // A raw string is mostly printer commands: only its text, if any, is drawn.
      const std::string t = sans_commandes(texte);
      if (t.empty()) break;
      print::Printer& p = print::current();
      p.set_font_bold(g.ticket_gras != 0);
      p.print(t);
      break;
    }
  }
}

bool termine_document_page(print::Printer& p) {
  if (!p.end_doc()) {
    mod_infobiul::affiche_probleme(p.error(), "1");
    return false;
  }
  annonce_fichier_pdf(p);
  return true;
}

void annonce_fichier_pdf(const print::Printer& p) {
  if (p.sent() && p.device_name() == print::kPdfPrinter && !p.output_file().empty())
    mod_infobiul::affiche_bulle("Le document est enregistré dans le fichier « " + p.output_file() + " ».", "1");
}

void coupure_possible() {
  if (canal() == Canal::page) print::current().allow_break();
}

bool fin_impression() {
  bool imprime = true;
  const bool coupe = !g.ticket_sequence_coupe.empty() && g.ticket_sans_coupe != -1;
  switch (canal()) {
    case Canal::virtuel:
      if (g.cloture_aveugle == -1) {
        boite_message::message("Clôture terminée :");
      } else {
        imp_virtuu::affiche_ticket();
      }
      break;
    case Canal::usb:
      if (g.ticket_sauts_avant_coupe > 0) ecrit_usb_converti(std::string(g.ticket_sauts_avant_coupe, '\n'));
      if (coupe) ecrit_usb_converti(g.ticket_sequence_coupe + "\n");
      break;
    case Canal::serie: {
      if (g.ticket_sauts_avant_coupe > 0) ecrit_serie_converti(std::string(g.ticket_sauts_avant_coupe, '\n'));
      if (coupe) ecrit_serie_converti(g.ticket_sequence_coupe + "\n");
      if (g.ticket_garder_port_ouvert == 0) port_recu().set_port_open(false);
      if (g.durees_attente[0] != 0 && !document_en_echec()) {
        g.popup_texte = "Fin Impression";
        g.popup_duree = g.durees_attente[0];
        ui::the<temposer>().show_modal();
      }
      break;
    }
    case Canal::page: {
      print::Printer& p = print::current();
      for (int i = 0; i < g.ticket_sauts_avant_coupe; ++i) p.print(g.ticket_caractere_fin);
      if (g.ticket_sans_coupe != -1 && !termine_document_page(p)) imprime = false;
      p.set_font_bold(false);
      break;
    }
  }
  g.ticket_sans_coupe = 0;
  imprime = imprime && !document_en_echec();
  document() = {};
  return imprime;
}

}  // namespace ges_usb
