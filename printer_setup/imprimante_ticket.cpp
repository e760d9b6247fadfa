/*
 * Converts the receipt printer's stored records to screen boxes and back, and composes its test
 * tickets as a list of writes. The lit_ functions cut a record by column or comma; their ecrit_
 * partners rebuild it in the same layout. compose and compose_cuisine collect pieces in a
 * Redaction, which turns code boxes into bytes and sets erreur on the first bad code. The pieces
 * gathered before an error are still returned, so a caller must look at erreur as well as at the
 * list.
 */
#include "printer_setup/imprimante_ticket.h"

#include <algorithm>
#include <cmath>

#include "common/base/text.h"
#include "common/peripherals/TIROIR.h"

namespace printer_setup::imprimante_ticket {

namespace {

constexpr int longueur_fiche = 20;

// The byte of a code box; false outside 0 to 255.
bool octet_boite(std::string_view boite, std::string& octets) {
  // nearbyint rounds before the range test: 255.4 is accepted as 255, while 255.5 becomes 256 and
  // is refused.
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
  // Padding to 20 columns lets a short or empty record be handled like a full one. The five groups
  // fill columns 1 to 20, for example "27" becomes "27 :", and the old text is taken up again at
  // column 21.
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
  // The box is trimmed before it is cut, so " 27" and "27" are stored alike, whereas
  // ecrit_groupes_4 keeps the leading blank. Six groups fill columns 1 to 18.
  for (int i = 0; i < 6; ++i) out += txt::pad_right(txt::left(txt::trim(boites[i]), 3), 3);
  return out + txt::mid(s, 19);
}

std::array<std::string, 4> lit_serie(std::string_view fiche) {
  // The defaults are set first and only a non-empty field replaces one. "9600,,7" therefore reads
  // as 9600, n, 7 and 1.
  std::array<std::string, 4> b = {"9600", "n", "8", "1"};
  const std::string s = txt::trim(fiche);
  size_t debut = 0;
  // debut may equal the size, as after a final comma, which gives an empty field; past the size
  // the loop stops, so substr never gets a start beyond the end.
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
  // A blank box leaves an empty field between commas, which lit_serie reads back as the default.
  for (int i = 0; i < 4; ++i) out += (i ? "," : "") + txt::trim(boites[i]);
  return out;
}

std::string code_tiroir(std::string_view boite) {
  // A blank box stays an empty record, distinct from "0", which becomes "000"; "27" becomes "027".
  if (txt::trim(boite).empty()) return "";
  const long v = std::lround(txt::val(txt::trim(boite)));
  return txt::zeros(v, 3);
}

int port_fiche_70(std::string_view fiche) { return static_cast<int>(txt::val(txt::mid(fiche, 4, 2))); }

std::string port_dans_70(std::string_view fiche, int port) {
  const std::string s = txt::pad_right(fiche, longueur_fiche);
  // Columns 1 to 3 and those from 6 on are kept. Port 12 in "01 3 " gives "01 12" before the
  // padding.
  return txt::left(s, 3) + txt::pad_right(std::to_string(port), 2) + txt::mid(s, 6);
}

std::string fiche_70(bool en_service, int port) {
  // Port 3 in use gives "01 3 ", from which port_fiche_70 reads 3 again.
  return std::string(en_service ? "01" : "00") + " " + txt::pad_right(std::to_string(port), 2);
}

bool octets_rangee(const std::vector<std::string>& boites, std::string& octets) {
  for (const std::string& b : boites) {
    if (txt::trim(b).empty()) continue;
    // Bytes are added to what octets already holds, and those before a bad box remain: "27" then
    // "300" returns false with one byte added.
    if (!octet_boite(b, octets)) return false;
  }
  return true;
}

bool octets_coupe(const std::vector<std::string>& boites, std::vector<std::string>& octets) {
  for (const std::string& b : boites) {
    // The cut to three comes before the blank test, so a box with three leading blanks is skipped
    // whatever follows them.
    const std::string groupe = txt::pad_right(txt::left(b, 3), 3);
    if (groupe == "   ") continue;
    std::string o;
    if (!octet_boite(groupe, o)) return false;
    octets.push_back(o);
  }
  return true;
}

namespace {

// Appends the pieces of a ticket; a code outside 0 to 255 marks it stopped.
struct Redaction {
  Ticket t;
  bool usb = false;
  void ajoute(std::string texte, bool converti, bool pause = false) {
    // For USB each piece is marked for conversion and no piece pauses, whatever the caller asked.
    t.pieces.push_back({std::move(texte), converti || usb, pause && !usb});
  }
  bool codes(const std::vector<std::string>& boites, std::string& octets) {
    if (octets_rangee(boites, octets)) return true;
    t.erreur = true;
    return false;
  }
  // The three init rows, one write each (an empty row writes nothing).
  bool init(const Valeurs& v) {
    for (const auto& rangee : v.init) {
      std::string octets;
      if (!codes(rangee, octets)) return false;
      if (!octets.empty()) ajoute(octets, false);
    }
    return true;
  }
  // The feed lines, then the cut codes one write each and a blank line when the cutter is tried.
  void fin(const Valeurs& v) {
    // The feed lines are added before the cut codes are checked, so they remain when one of these
    // is bad; a count of zero or less adds none.
    for (int i = 0; i < v.sauts; ++i) ajoute(" \n", false, true);
    if (!v.cutter) return;
    std::vector<std::string> coupe;
    if (!octets_coupe(v.coupe, coupe)) {
      t.erreur = true;
      return;
    }
    for (const std::string& o : coupe) ajoute(o, false);
    ajoute(" \n", false);
  }
};

}  // namespace

Ticket compose(const Valeurs& v, bool usb) {
  Redaction r;
  r.usb = usb;
  // A negative shift counts as no margin here, while compose_cuisine refuses it.
  const std::string marge(static_cast<size_t>(std::max(0, v.decalage)), ' ');
  const std::string tirets = marge + txt::repeat(usb ? "*" : "-", 32) + "\n";
  if (!r.init(v)) return r.t;
  r.ajoute(tirets, true);
  r.ajoute(marge + v.lignes[0] + "\n", false);
  r.ajoute(marge + v.lignes[1] + "\n", false);
  std::string on, off;
  // The bold codes are checked only now, so a bad one leaves the init rows, the separator and the
  // first two lines in the ticket.
  if (!r.codes(v.gras_on, on) || !r.codes(v.gras_off, off)) return r.t;
  r.ajoute(marge + on + v.lignes[2] + off + "\n", true);
  // codes appends to its string, so without clearing, the italic line would start with the bold
  // bytes.
  on.clear();
  off.clear();
  if (!r.codes(v.italique_on, on) || !r.codes(v.italique_off, off)) return r.t;
  r.ajoute(marge + on + v.lignes[3] + off + "\n", true);
  r.ajoute(marge + v.lignes[4] + "\n", true);
  r.ajoute(tirets, true);
  r.fin(v);
  return r.t;
}

Ticket compose_cuisine(const Valeurs& v) {
  Redaction r;
  // Tested before the conversion to size_t, which would turn a negative shift into a huge length.
  if (v.decalage < 0) {
    r.t.erreur = true;
    return r.t;
  }
  const std::string marge(static_cast<size_t>(v.decalage), ' ');
  const std::string tirets = marge + txt::repeat("-", 32) + "\n";
  if (!r.init(v)) return r.t;
  std::string gras_on, gras_off, ital_on, ital_off;
  // All four code rows are checked before the first text line, so a bad one leaves only the init
  // pieces.
  if (!r.codes(v.gras_on, gras_on) || !r.codes(v.gras_off, gras_off) || !r.codes(v.italique_on, ital_on) ||
      !r.codes(v.italique_off, ital_off))
    return r.t;
  r.ajoute(tirets, true);
  r.ajoute(marge + v.lignes[0] + "\n", false);
  r.ajoute(marge + v.lignes[1] + "\n", false);
  for (int i = 0; i < 3; ++i) r.ajoute(marge + gras_on + v.lignes[i] + gras_off + "\n", true);
  r.ajoute(marge + ital_on + v.lignes[3] + ital_off + "\n", true);
  r.ajoute(marge + v.lignes[4] + "\n", true);
  r.ajoute(tirets, true);
  r.fin(v);
  return r.t;
}

}  // namespace printer_setup::imprimante_ticket
