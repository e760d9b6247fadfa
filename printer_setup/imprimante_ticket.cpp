#include "printer_setup/imprimante_ticket.h"

#include <cmath>

#include "common/base/text.h"
#include "common/peripherals/TIROIR.h"

namespace printer_setup::imprimante_ticket {

namespace {

constexpr int longueur_fiche = 20;

// The byte of a code box; false outside 0 to 255.
bool octet_boite(std::string_view boite, std::string& octets) {
  const double v = std::nearbyint(txt::val(txt::trim(boite)));
  if (v < 0 || v > 255) return false;
  octets += TIROIR::octet(static_cast<int>(v));
  return true;
}

}  // namespace

std::array<std::string, 5> lit_groupes_4(std::string_view fiche) {
  std::array<std::string, 5> b;
  for (int i = 0; i < 5; ++i) b[i] = txt::trim(txt::mid(fiche, 1 + 4 * i, 3));
  return b;
}

std::string ecrit_groupes_4(std::string_view fiche, const std::array<std::string, 5>& boites) {
  std::string s = txt::pad_right(fiche, longueur_fiche);
  std::string out;
  for (int i = 0; i < 5; ++i) out += txt::pad_right(txt::left(boites[i], 3), 3) + ":";
  return out + txt::mid(s, 21);
}

std::array<std::string, 6> lit_groupes_3(std::string_view fiche) {
  std::array<std::string, 6> b;
  for (int i = 0; i < 6; ++i) b[i] = txt::trim(txt::mid(fiche, 1 + 3 * i, 3));
  return b;
}

std::string ecrit_groupes_3(std::string_view fiche, const std::array<std::string, 6>& boites) {
  std::string s = txt::pad_right(fiche, longueur_fiche);
  std::string out;
  for (int i = 0; i < 6; ++i) out += txt::pad_right(txt::left(txt::trim(boites[i]), 3), 3);
  return out + txt::mid(s, 19);
}

std::array<std::string, 4> lit_serie(std::string_view fiche) {
  std::array<std::string, 4> b = {"9600", "n", "8", "1"};
  const std::string s = txt::trim(fiche);
  size_t debut = 0;
  for (int i = 0; i < 4 && debut <= s.size(); ++i) {
    size_t fin = s.find(',', debut);
    if (fin == std::string::npos) fin = s.size();
    const std::string champ = txt::trim(s.substr(debut, fin - debut));
    if (!champ.empty()) b[i] = champ;
    debut = fin + 1;
  }
  return b;
}

std::string ecrit_serie(const std::array<std::string, 4>& boites) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += (i ? "," : "") + txt::trim(boites[i]);
  return out;
}

std::string code_tiroir(std::string_view boite) {
  if (txt::trim(boite).empty()) return "";
  const long v = std::lround(txt::val(txt::trim(boite)));
  return txt::zeros(v, 3);
}

int port_fiche_70(std::string_view fiche) { return static_cast<int>(txt::val(txt::mid(fiche, 4, 2))); }

std::string port_dans_70(std::string_view fiche, int port) {
  const std::string s = txt::pad_right(fiche, longueur_fiche);
  return txt::left(s, 3) + txt::pad_right(std::to_string(port), 2) + txt::mid(s, 6);
}

std::string fiche_70(bool en_service, int port) {
  return std::string(en_service ? "01" : "00") + " " + txt::pad_right(std::to_string(port), 2);
}

bool octets_rangee(const std::vector<std::string>& boites, std::string& octets) {
  for (const std::string& b : boites) {
    if (txt::trim(b).empty()) continue;
    if (!octet_boite(b, octets)) return false;
  }
  return true;
}

bool octets_coupe(const std::vector<std::string>& boites, std::vector<std::string>& octets) {
  for (const std::string& b : boites) {
    const std::string groupe = txt::pad_right(txt::left(b, 3), 3);
    if (groupe == "   ") continue;
    std::string o;
    if (!octet_boite(groupe, o)) return false;
    octets.push_back(o);
  }
  return true;
}

Ticket compose(const Valeurs& v, bool usb) {
  Ticket t;
  const std::string marge(static_cast<size_t>(std::max(0, v.decalage)), ' ');
  const std::string tirets = txt::repeat(usb ? "*" : "-", 32);
  auto ajoute = [&](std::string texte, bool converti, bool pause = false) {
    t.pieces.push_back({std::move(texte), converti || usb, pause});
  };
  auto codes = [&](const std::vector<std::string>& boites, std::string& octets) {
    if (octets_rangee(boites, octets)) return true;
    t.erreur = true;
    return false;
  };

  for (const auto& rangee : v.init) {
    std::string octets;
    if (!codes(rangee, octets)) return t;
    if (!octets.empty()) ajoute(octets, false);
  }
  ajoute(marge + tirets + "\n", true);
  ajoute(marge + v.lignes[0] + "\n", false);
  ajoute(marge + v.lignes[1] + "\n", false);
  std::string on, off;
  if (!codes(v.gras_on, on) || !codes(v.gras_off, off)) return t;
  ajoute(marge + on + v.lignes[2] + off + "\n", true);
  on.clear();
  off.clear();
  if (!codes(v.italique_on, on) || !codes(v.italique_off, off)) return t;
  ajoute(marge + on + v.lignes[3] + off + "\n", true);
  ajoute(marge + v.lignes[4] + "\n", true);
  ajoute(marge + tirets + "\n", true);
  for (int i = 0; i < v.sauts; ++i) ajoute(" \n", false, !usb);
  if (v.cutter) {
    std::vector<std::string> coupe;
    if (!octets_coupe(v.coupe, coupe)) {
      t.erreur = true;
      return t;
    }
    for (const std::string& o : coupe) ajoute(o, false);
    ajoute(" \n", false);
  }
  return t;
}

Ticket compose_cuisine(const Valeurs& v) {
  Ticket t;
  if (v.decalage < 0) {
    t.erreur = true;
    return t;
  }
  const std::string marge(static_cast<size_t>(v.decalage), ' ');
  const std::string tirets = marge + txt::repeat("-", 32) + "\n";
  auto ajoute = [&](std::string texte, bool converti, bool pause = false) {
    t.pieces.push_back({std::move(texte), converti, pause});
  };
  for (const auto& rangee : v.init) {
    std::string octets;
    if (!octets_rangee(rangee, octets)) {
      t.erreur = true;
      return t;
    }
    if (!octets.empty()) ajoute(octets, false);
  }
  std::string gras_on, gras_off, ital_on, ital_off;
  if (!octets_rangee(v.gras_on, gras_on) || !octets_rangee(v.gras_off, gras_off) ||
      !octets_rangee(v.italique_on, ital_on) || !octets_rangee(v.italique_off, ital_off)) {
    t.erreur = true;
    return t;
  }
  ajoute(tirets, true);
  ajoute(marge + v.lignes[0] + "\n", false);
  ajoute(marge + v.lignes[1] + "\n", false);
  for (int i = 0; i < 3; ++i) ajoute(marge + gras_on + v.lignes[i] + gras_off + "\n", true);
  ajoute(marge + ital_on + v.lignes[3] + ital_off + "\n", true);
  ajoute(marge + v.lignes[4] + "\n", true);
  ajoute(tirets, true);
  for (int i = 0; i < v.sauts; ++i) ajoute(" \n", false, true);
  if (v.cutter) {
    std::vector<std::string> coupe;
    if (!octets_coupe(v.coupe, coupe)) {
      t.erreur = true;
      return t;
    }
    for (const std::string& o : coupe) ajoute(o, false);
    ajoute(" \n", false);
  }
  return t;
}

}  // namespace printer_setup::imprimante_ticket
