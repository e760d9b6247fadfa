#include "till/services/smsmod002.h"

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/stores/Module1.h"

namespace smsmod002 {

namespace {

constexpr int kLongueurFile = enr_message_sms::size;
constexpr int kLongueurReglages = 20;
constexpr int kDerniereFicheReglages = 2001;
constexpr const char* kDossierSmsDefaut = "Smarvo/";
// Day 0 of the day numbering, 30 December 1899, at midnight: a send time long past.
constexpr const char* kEnvoiImmediat = "189912300000";
constexpr const char* kJourZeroCourt = "991230";

recfile::File& file_sms() {
  static recfile::File f;
  return f;
}

// Starts the settings file unless its record 1 carries "#INIT#".
void prepare_reglages() {
  recfile::File r;
  if (!r.open(dossier_sms() + nom_reglages_sms, kLongueurReglages)) return;
  if (txt::starts_with(r.read(1), "#INIT#")) return;
  const dates::Date j = dates::now().date;
  const std::string entete = "#INIT#" + txt::zeros(j.month, 2) + "-" + txt::zeros(j.day, 2) + "-" + txt::zeros(j.year, 4);
  if (!r.write(1, entete)) return;
  for (int n = 2; n <= kDerniereFicheReglages; ++n)
    if (!r.write(n, std::string(kLongueurReglages, ' '))) return;
  r.write(5, "60");
}

std::string heure_minute_sms(const dates::DateTime& t) { return txt::zeros(t.hour, 2) + txt::zeros(t.minute, 2); }

std::string date_slash(const dates::Date& d) {
  return txt::zeros(d.day, 2) + "/" + txt::zeros(d.month, 2) + "/" + txt::zeros(d.year, 4);
}

}  // namespace

std::string dossier_sms() {
  std::string d = txt::trim(Module1::lit_reglage_local(cle_dossier_sms));
  if (d.empty()) d = kDossierSmsDefaut;
  if (d.back() != '/') d += '/';
  return d.front() == '/' ? d : fichier_programme(d);
}

bool ouvre_file_sms() {
  recfile::File& f = file_sms();
  f.close();
  if (!f.open(dossier_sms() + nom_file_sms, kLongueurFile)) return false;
  prepare_reglages();
  return true;
}

bool ajoute_sms(const std::string& corps) {
  if (!ouvre_file_sms()) return false;
  recfile::File& f = file_sms();
  bool ok = false;
  {
    auto verrou = f.lock();
    if (verrou.owns()) {
      std::string entete = f.read(1);
      const int32_t n = rec::get(entete, &enr_message_sms::nombre) + 1;
      enr_message_sms message;
      message.texte = txt::pad_right(txt::left(corps, longueur_corps), longueur_corps) + "  ";
      rec::put(entete, &enr_message_sms::nombre, n);
      ok = message.write(f, n + 1) && f.write(1, entete);
    }
  }
  f.close();
  return ok;
}

std::string chiffres(const std::string& telephone) {
  std::string c;
  for (char x : telephone)
    if (x >= '0' && x <= '9') c += x;
  return c;
}

std::string corps_sms(const Sms& s) {
  auto zone = [](const std::string& v, int largeur) { return txt::pad_right(txt::left(v, largeur), largeur); };
  const std::string minutes = std::to_string(s.quand.hour * 60 + s.quand.minute);
  std::string c = zone(s.envoi, 12) + std::string(7, ' ') + zone(chiffres(s.telephone), 15) + std::string(15, ' ') +
                  zone(s.tampon, 20) + zone(minutes, 5) + std::string(5, ' ') + zone(s.affichage, 18) + "  " +
                  zone(s.texte, longueur_texte_sms);
  return txt::pad_right(c, longueur_corps);
}

Sms sms_immediat(const std::string& telephone, const std::string& texte) {
  Sms s;
  s.quand = dates::now();
  s.envoi = kEnvoiImmediat;
  s.telephone = telephone;
  s.affichage = date_slash(s.quand.date) + "   " + txt::zeros(s.quand.hour, 2) + ":" + txt::zeros(s.quand.minute, 2);
  s.texte = txt::trim(texte);
  return s;
}

Sms sms_anniversaire(const std::string& telephone, const std::string& texte) {
  Sms s;
  s.quand = dates::now();
  s.envoi = dates::key(s.quand.date) + "1000";
  s.telephone = telephone;
  s.tampon = std::string(10, ' ') + kJourZeroCourt + heure_minute_sms(s.quand);
  s.affichage = date_slash(s.quand.date) + "   10:00";
  s.texte = texte;
  return s;
}

std::string texte_memo(int r) {
  if (!bbignote::ouvre_editions()) return "";
  return txt::trim(txt::mid(txt::pad_right(bbignote::lit_edition(r).texte, 160), 11, longueur_texte_sms));
}

}  // namespace smsmod002
