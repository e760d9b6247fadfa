/*
 * Keeps and checks the users' codes, the technical passwords, the badges and the developer mode of
 * a post. Codes and passwords are stored as a random salt followed by a PBKDF2 hash, so checking
 * one means hashing the typed text again under the stored salt. Badges get a keyed fingerprint
 * without a salt, which lets one scanned code be compared with all twenty users. Clear records are
 * replaced by their hashed form when they are met. est_mot_passe_technique looks only at
 * g.mots_passe_techniques, so charge_mots_passe_techniques must have filled that list first.
 */
#include "common/users/codes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/form97.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/integrity/Modclclry.h"
#include "common/integrity/protection.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"
#include "common/stores/Module1.h"
#include "common/users/utilisateurs.h"

namespace codes {

namespace {

// Characters of salts and hashes: six bits each, never a blank nor "|".
constexpr std::string_view alphabet = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// The count is not stored in the records: changing it makes every code and password already hashed
// fail its check.
constexpr int iterations = 100000;
constexpr int taille_hache = 11;       // 66 bits
// A code record fills its 20 characters exactly: "U", 8 of salt and 11 of hash. Lengthening one
// part means shortening another.
constexpr int taille_sel_code = 8;     // characters 2 to 9 of a code record
constexpr int taille_sel_technique = 6;
// 6 + 11 = 17 characters, which with the three-character tag in front also makes 20.
constexpr int taille_entree = taille_sel_technique + taille_hache;  // characters 4 to 20 of 1993

bool dans_alphabet(std::string_view s) {
  for (char c : s)
    if (alphabet.find(c) == std::string_view::npos) return false;
  // An empty string is refused, so that a missing entry does not pass for a well-formed one.
  return !s.empty();
}

std::string sel_aleatoire(int n) {
  std::vector<unsigned char> octets(static_cast<size_t>(n));
  // Without random bytes the salt is empty, and entree then returns nothing, so no record is
  // written under a predictable salt.
  if (RAND_bytes(octets.data(), n) != 1) return {};
  std::string s;
  for (unsigned char o : octets) s += alphabet[o & 63];  // 256 is a multiple of 64: uniform
  return s;
}

std::string hache(std::string_view texte, std::string_view sel) {
  std::array<unsigned char, 9> sortie{};
  if (PKCS5_PBKDF2_HMAC(texte.data(), static_cast<int>(texte.size()),
                        reinterpret_cast<const unsigned char*>(sel.data()), static_cast<int>(sel.size()),
                        iterations, EVP_sha256(), static_cast<int>(sortie.size()), sortie.data()) != 1)
    return {};
  std::string s;
  unsigned bits = 0, reserve = 0;
  for (unsigned char o : sortie) {
    reserve = (reserve << 8) | o;
    bits += 8;
    // The 9 bytes give 72 bits, or 12 groups of six; the length test stops at 11 and drops the
    // last group. The first byte yields one character and leaves 2 bits waiting for the next. Bits
    // shifted out of the top of reserve have already been used.
    while (bits >= 6 && static_cast<int>(s.size()) < taille_hache) {
      bits -= 6;
      s += alphabet[(reserve >> bits) & 63];
    }
  }
  return s;
}

bool egal(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp needs equal lengths, hence the size test first; its duration does not reveal
  // where the first difference lies.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A salt followed by the hash of `texte` under it; "" when no random salt can be had.
std::string entree(std::string_view texte, int taille_sel) {
  std::string sel = sel_aleatoire(taille_sel);
  if (sel.empty()) return {};
  std::string h = hache(texte, sel);
  return h.empty() ? std::string() : sel + h;
}

bool verifie_entree(std::string_view texte, std::string_view e, int taille_sel) {
  // The shape is tested before the slow hash, so a damaged record is refused at once.
  if (static_cast<int>(e.size()) != taille_sel + taille_hache || !dans_alphabet(e)) return false;
  std::string h = hache(texte, e.substr(0, static_cast<size_t>(taille_sel)));
  return !h.empty() && egal(h, e.substr(static_cast<size_t>(taille_sel)));
}

bool entree_technique_valide(std::string_view e) {
  // Tests the shape only: a well-formed entry may still match no known password.
  return static_cast<int>(e.size()) == taille_entree && dans_alphabet(e);
}

// The entries of a list "|e1|e2|", well-formed ones only.
std::vector<std::string> entrees(std::string_view liste) {
  std::vector<std::string> out;
  for (auto& e : txt::split(liste, "|"))
    if (entree_technique_valide(e)) out.push_back(e);
  return out;
}

std::string liste(const std::vector<std::string>& es) {
  // An empty list is "" and not "|", so callers can test it with empty().
  if (es.empty()) return {};
  std::string s = "|";
  for (auto& e : es) s += e + "|";
  return s;
}

bool enregistrement_hache(std::string_view r) {
  // Tells the two "U" records apart: a hashed one has its salt in characters 2 to 9, and salts
  // hold no blank, while an old clear one is blank there and has the code in characters 10 to 17.
  return txt::left(r, 1) == "U" && !txt::trim(txt::mid(r, 2, taille_sel_code)).empty();
}

bool utilisateur_valide(int u) { return u >= 1 && u <= 20; }

// The keyed check of a printed badge: four digits 0001 to 9999 (never the 0000 of a bare code).
std::string cle_badge(int u) {
  std::string sceau = Modclclry::signe_ecriture(txt::zeros(u, 2), "BADGE UTILISATEUR");
  // Without a seal there is no key: printing then gives no badge and reading accepts none.
  if (sceau.empty()) return {};
  unsigned long long v = 0;
  // An overflow of v wraps, which is defined for unsigned numbers, so the same seal gives the same
  // key on each run. Any change here makes the badges already printed unreadable.
  for (char c : sceau) v = v * 62 + static_cast<unsigned char>(c);
  char n[8];
  // The remainder runs from 0 to 9998, so adding 1 gives "0001" to "9999".
  std::snprintf(n, sizeof n, "%04llu", v % 9999 + 1);
  return n;
}

std::string sceau_mode_programmeur(std::string_view etat) {
  // The post's number is part of what is sealed, so a setting copied to a post with another number
  // is not recognised there.
  return Modclclry::signe_ecriture(std::string(etat) + "|" + std::to_string(g.num_poste), "MODE PROGRAMMEUR");
}

}  // namespace

// ---- Users' codes ----

std::string code_normalise(std::string_view code) {
  // " ab12 " becomes "AB12" and four blanks. Only the first eight characters count, and the
  // padding is hashed too, so storing and checking must both pass through here.
  return txt::left(txt::pad_right(txt::trim(txt::ucase(code)), 8), 8);
}

std::string enregistrement_code(std::string_view code) {
  const std::string c = code_normalise(code);
  // An empty code is a valid request for "no code" and gives the "E" record; an empty return value
  // means that hashing failed.
  if (txt::trim(c).empty()) return txt::pad_right("E", 20);
  std::string e = entree(c, taille_sel_code);
  return e.empty() ? std::string() : "U" + e;
}

bool a_un_code(std::string_view enregistrement) {
  // Characters 10 to 17 answer for both forms: they hold the code in a clear record and part of
  // the hash, never blank, in a hashed one.
  return txt::left(enregistrement, 1) == "U" && !txt::trim(txt::mid(enregistrement, 10, 8)).empty();
}

bool utilisateur_a_un_code(int u) {
  return utilisateur_valide(u) && a_un_code(CAIS_INI::lit_parametre(utilisateurs::p_code + u));
}

bool ecrit_code_utilisateur(int u, std::string_view code) {
  if (!utilisateur_valide(u)) return false;
  std::string r = enregistrement_code(code);
  // When hashing fails nothing is written and the former code stays in force.
  return !r.empty() && CAIS_INI::ecrit_parametre(utilisateurs::p_code + u, r);
}

bool efface_code_utilisateur(int u) {
  return utilisateur_valide(u) && CAIS_INI::ecrit_parametre(utilisateurs::p_code + u, txt::pad_right("E", 20));
}

bool verifie_code_utilisateur(int u, std::string_view code) {
  if (!utilisateur_valide(u)) return false;
  const std::string c = code_normalise(code);
  if (txt::trim(c).empty()) return false;
  const std::string r = txt::pad_right(CAIS_INI::lit_parametre(utilisateurs::p_code + u), 20);
  if (!a_un_code(r)) return false;
  if (enregistrement_hache(r)) return verifie_entree(c, txt::mid(r, 2, 19), taille_sel_code);
  // Old clear record: compared once, then kept only as its hash.
  if (!egal(c, txt::mid(r, 10, 8))) return false;
  // The result is not tested: the code typed was right, and if the write fails the clear record is
  // simply converted at the next check.
  ecrit_code_utilisateur(u, c);
  return true;
}

// ---- Technical passwords ----

bool hache_mot_passe_1993() {
  // A damaged entry is no clear password of an older installation: nothing is made of it.
  if (!dommage_mot_passe_technique().empty()) return true;
  const std::string r = txt::pad_right(CAIS_INI::lit_parametre(utilisateurs::p_mots_passe_techniques), 20);
  // Nothing to do when the parameter lacks the tag or already holds a hashed entry; both count as
  // success.
  if (!CAIS_INI::a_tag(r, CAIS_INI::tag_codes) || entree_technique_valide(txt::mid(r, 4, taille_entree)))
    return true;
  const std::string clair = txt::trim(txt::mid(r, 4, 10));
  if (clair.empty()) return true;
  return ecrit_mot_passe_technique(clair);
}

std::string charge_mots_passe_techniques() {
  if (!dommage_mot_passe_technique().empty()) {
    // With a damaged parameter the list is emptied and the post's default passwords are not used
    // either, so no technical password is accepted.
    g.mots_passe_techniques.clear();
    return {};
  }
  // Runs before the parameter is read, so that the entry loaded below is normally the hashed one.
  hache_mot_passe_1993();
  const std::string r = txt::pad_right(CAIS_INI::lit_parametre(utilisateurs::p_mots_passe_techniques), 20);
  std::vector<std::string> es;
  if (CAIS_INI::a_tag(r, CAIS_INI::tag_codes)) {
    std::string e = txt::mid(r, 4, taille_entree);
    if (!entree_technique_valide(e)) {
      // The clear password could not be rewritten: hashed in memory all the same.
      const std::string clair = mot_technique_normalise(txt::mid(r, 4, 10));
      e = clair.empty() ? std::string() : entree(clair, taille_sel_technique);
    }
    if (!e.empty()) es.push_back(e);
  } else {
    // The post's own default list serves only when the parameter carries no tag.
    es = entrees(Module1::lit_reglage_local(cle_mots_passe_defaut));
  }
  g.mots_passe_techniques = liste(es);
  // A password in place with no event yet gets one. dommage_mot_passe_technique relies on that
  // trace to notice later that the password has disappeared.
  if (mot_passe_technique_enregistre() && !mot_passe_technique_journalise())
    Modclclry::journalise_evenement(evenement_mot_passe_en_place);
  return g.mots_passe_techniques;
}

std::string mot_technique_normalise(std::string_view texte) { return txt::ucase(txt::trim(texte)); }

bool est_mot_passe_technique(std::string_view texte) {
  const std::string t = mot_technique_normalise(texte);
  // Empty, or holding the list's separator: never a password.
  if (t.empty() || t.find('|') != std::string::npos) return false;
  bool trouve = false;
  // Every entry is tried, so the time taken does not tell which one matched.
  for (auto& e : entrees(g.mots_passe_techniques))
    if (verifie_entree(t, e, taille_sel_technique)) trouve = true;
  return trouve;
}

bool ecrit_mot_passe_technique(std::string_view mot) {
  const std::string m = mot_technique_normalise(mot);
  if (m.empty()) return false;
  std::string e = entree(m, taille_sel_technique);
  // Only the stored parameter changes; g.mots_passe_techniques keeps the former list until
  // charge_mots_passe_techniques runs again.
  return !e.empty() && CAIS_INI::ecrit_parametre(utilisateurs::p_mots_passe_techniques, std::string(CAIS_INI::tag_codes) + e);
}

std::string liste_hachee(std::string_view texte) {
  std::vector<std::string> es;
  for (auto& m : txt::split(texte, "|")) {
    std::string t = mot_technique_normalise(m);
    if (t.empty()) continue;
    std::string e = entree(t, taille_sel_technique);
    // One failed hash gives up the whole list, so that a list lacking some of its passwords is not
    // installed.
    if (e.empty()) return {};
    es.push_back(e);
  }
  return liste(es);
}

bool installe_liste_hachee(std::string_view liste_entrees) {
  const std::string l = liste(entrees(liste_entrees));
  // A list of n entries takes 18 * n + 1 characters: five make 91 and fit, six make 109 and are
  // refused.
  if (l.empty() || txt::len(l) > 106) return false;
  return Module1::ecrit_reglage_local(cle_mots_passe_defaut, l);
}

bool installe_mots_passe_defaut(std::string_view texte) { return installe_liste_hachee(liste_hachee(texte)); }

bool ecrit_preset_code(int numero, const std::string& valeur) {
  // Padded to the full record, so that the cuts by position below work on short values. Hashed
  // values are written as they are; clear ones are hashed on the way in.
  const std::string v = txt::pad_right(valeur, 20);
  if (numero == utilisateurs::p_mots_passe_techniques) {
    if (txt::trim(v).empty()) return CAIS_INI::ecrit_parametre(numero, v);
    if (!CAIS_INI::a_tag(v, CAIS_INI::tag_codes)) return false;
    if (entree_technique_valide(txt::mid(v, 4, taille_entree))) return CAIS_INI::ecrit_parametre(numero, v);
    const std::string clair = txt::trim(txt::mid(v, 4, 10));
    if (clair.empty()) return CAIS_INI::ecrit_parametre(numero, CAIS_INI::tag_codes);
    return ecrit_mot_passe_technique(clair);
  }
  const int u = numero - utilisateurs::p_code;
  // Besides the technical password, only the code parameters of users 1 to 20 are accepted; any
  // other number writes nothing.
  if (!utilisateur_valide(u)) return false;
  const std::string t = txt::trim(v);
  if (t.empty() || t == "E") return efface_code_utilisateur(u);
  if (txt::left(v, 1) != "U") return false;
  if (enregistrement_hache(v))
    return dans_alphabet(txt::mid(v, 2, 19)) && CAIS_INI::ecrit_parametre(numero, v);
  // An old clear record has its code in characters 10 to 17; if they are blank,
  // ecrit_code_utilisateur stores the "E" record.
  return ecrit_code_utilisateur(u, txt::mid(v, 10, 8));
}

// ---- Badges ----

std::string empreinte_badge(std::string_view code, bool creer) {
  const std::string c = txt::trim(code);
  if (c.empty() || txt::len(c) > longueur_max_badge) return {};
  // The key is prepared on first need. Without it no fingerprint can be made, and the empty result
  // matches no badge.
  if (!protection::chargee() && !Modclclry::prepare_cle(creer)) return {};
  const std::string sceau = protection::sceau(c, "BADGE");
  // Upper case is required: est_empreinte_badge accepts only A to Z and digits after the tag.
  return sceau.empty() ? std::string() : tag_badge + txt::ucase(sceau);
}

bool est_empreinte_badge(std::string_view texte) {
  const std::string t = txt::trim(texte);
  // Three characters of tag and ten of seal. The length alone would not do, since a printed EAN-13
  // badge also has 13.
  if (txt::len(t) != 13 || !txt::starts_with(t, tag_badge)) return false;
  for (char c : t.substr(3))
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string badge_stocke(int u) {
  if (!utilisateur_valide(u)) return {};
  const std::string b = txt::trim(CAIS_INI::lit_parametre(utilisateurs::p_badge + u));
  if (b.empty() || est_empreinte_badge(b)) return b;
  const std::string e = empreinte_badge(b, true);
  // Without a key the clear badge stays stored but is not returned, so it cannot be matched until
  // it can be converted.
  if (e.empty()) return {};
  // If the write fails the fingerprint is still returned and usable; the next read tries the
  // conversion again.
  if (CAIS_INI::ecrit_parametre(utilisateurs::p_badge + u, e))
    Modclclry::journalise_evenement("C7Badge de l'utilisateur " + txt::zeros(u, 2) +
                                    " converti en empreinte (il n'est plus gardé en clair)");
  return e;
}

void convertit_badges() {
  bool en_clair = false;
  // Stops at the first clear badge. When there is none, the function ends without writing
  // anything, so it can be called at each start.
  for (int u = 1; u <= 20 && !en_clair; ++u) {
    const std::string b = txt::trim(CAIS_INI::lit_parametre(utilisateurs::p_badge + u));
    en_clair = !b.empty() && !est_empreinte_badge(b);
  }
  if (!en_clair) return;
  // The index's rebuild is asked first: a kill before the badges are converted leaves clear ones
  // the next start converts again; after, a rebuild that drops their clear keys from the index.
  if (!CAIS_INI::ecrit_parametre(X_CAIS_22::parametre_index_construit, "")) return;
  for (int u = 1; u <= 20; ++u) badge_stocke(u);
}

bool badge_enregistre(int u, std::string_view code) {
  // The stored badge comes first: converting it may prepare the key that the fingerprint of `code`
  // then needs.
  const std::string b = badge_stocke(u);
  const std::string e = b.empty() ? std::string() : empreinte_badge(code);
  return !e.empty() && egal(b, e);
}

int utilisateur_du_badge(std::string_view code) {
  if (txt::trim(code).empty()) return 0;
  std::string e;
  for (int u = 1; u <= 20; ++u) {
    // Read (and so converted) before the scanned code's fingerprint is made.
    const std::string b = badge_stocke(u);
    if (b.empty()) continue;
    // Computed at the first user who has a badge, then reused for the others. Registered badges
    // are tried before the printed form below.
    if (e.empty()) e = empreinte_badge(code);
    if (!e.empty() && egal(b, e)) return u;
  }
  const std::string p = txt::pad_right(code, 13);
  if (txt::left(p, 6) != "889000") return 0;
  // A printed badge is "889000", four digits of key, two of user number less one, then the check
  // digit. "06" in characters 11 and 12 therefore means user 7.
  const int u = static_cast<int>(txt::val(txt::mid(p, 11, 2))) + 1;
  if (!utilisateur_valide(u)) return 0;
  const std::string cle = cle_badge(u);
  return !cle.empty() && egal(txt::mid(p, 7, 4), cle) ? u : 0;
}

std::string code_badge_imprime(int u) {
  if (!utilisateur_valide(u)) return {};
  const std::string cle = cle_badge(u);
  if (cle.empty()) return {};
  // Twelve digits, which calcule_ean13 completes with the thirteenth. The result is taken from
  // g.texte_travail, whose former content is lost.
  std::string code = "889000" + cle + txt::zeros(u - 1, 2);
  if (!CBEAN13::calcule_ean13(code)) return {};
  return g.texte_travail;
}

// ---- Developer mode ----

bool mode_programmeur_enregistre() {
  const std::string v = Module1::lit_reglage_local(cle_mode_programmeur);
  if (txt::left(v, 2) != "1:") return false;
  const std::string sceau = sceau_mode_programmeur("1");
  // The empty seal is ruled out first; otherwise a setting of just "1:" would equal it and switch
  // the mode on.
  return !sceau.empty() && egal(txt::mid(v, 3), sceau);
}

bool active_mode_programmeur(std::string_view mot) {
  if (!est_mot_passe_technique(mot)) return false;
  const std::string sceau = sceau_mode_programmeur("1");
  // The setting is stored before the event and the flag, so a failed write leaves the mode off and
  // nothing journalled.
  if (sceau.empty() || !Module1::ecrit_reglage_local(cle_mode_programmeur, "1:" + sceau)) return false;
  Modclclry::journalise_evenement("C5Activation du mode programmeur du poste : " +
                                  txt::zeros(g.num_poste, 2));
  g.mode_programmeur = -1;
  return true;
}

bool desactive_mode_programmeur() {
  // Cleared before the write, so the mode ends for this run even if the setting cannot be saved.
  g.mode_programmeur = 0;
  return Module1::ecrit_reglage_local(cle_mode_programmeur, "0");
}

bool mot_passe_technique_enregistre() {
  const std::string r = txt::pad_right(CAIS_INI::lit_parametre(utilisateurs::p_mots_passe_techniques), 20);
  // Only the hashed form counts: a password still in clear gives false here.
  return CAIS_INI::a_tag(r, CAIS_INI::tag_codes) && entree_technique_valide(txt::mid(r, 4, taille_entree));
}

bool mot_passe_technique_journalise() {
  return Modclclry::evenement_journalise(
      {evenement_mot_passe_choisi, evenement_mot_passe_modifie, evenement_mot_passe_en_place});
}

std::string dommage_mot_passe_technique() {
  // A well-formed entry ends the question. Otherwise an empty result means a new folder, with
  // neither a password event nor a line of sales.
  if (mot_passe_technique_enregistre()) return {};
  // A folder with sales had its password, whatever its event journal (deleted or emptied) says.
  if (!mot_passe_technique_journalise() && reparation::lignes_journal_ventes() == 0) return {};
  return txt::trim(CAIS_INI::lit_parametre(utilisateurs::p_mots_passe_techniques)).empty()
             ? "le mot de passe technique de ce dossier (paramètre 1993) a été effacé"
             : "le mot de passe technique de ce dossier (paramètre 1993) est endommagé";
}

std::string mot_passe_technique_genere() {
  constexpr std::string_view lisibles = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";  // 32 signs
  std::array<unsigned char, 10> octets{};
  if (RAND_bytes(octets.data(), static_cast<int>(octets.size())) != 1) return {};
  std::string s;
  for (unsigned char o : octets) s += lisibles[o & 31];  // 256 is a multiple of 32: uniform
  return s;
}

namespace {

// The hidden entry of the message box; "" when cancelled. Nothing typed stays in g.msg_texte.
std::string saisie_cachee(const std::string& question) {
  boite_message::message(question, 100129);
  const bool valide = g.msg_reponse == 6 || g.msg_reponse == 1;
  std::string tape = valide ? g.msg_texte : std::string();
  g.msg_texte.clear();
  // Normalised here, so the two entries compared by mot_passe_choisi may differ in case or in
  // outer blanks.
  return mot_technique_normalise(tape);
}

}  // namespace

std::string refus_mot_passe_technique(std::string_view mot) {
  const std::string m = mot_technique_normalise(mot);
  // The length is counted after trimming, so outer blanks do not help to reach the minimum.
  if (txt::len(m) < longueur_min_mot_passe_technique)
    return "Le mot de passe technique doit compter au moins 8 caractères.";
  // est_mot_passe_technique refuses any text with this separator, so such a password could be
  // stored but never used.
  if (m.find('|') != std::string::npos) return "Le mot de passe technique ne peut pas contenir le caractère | .";
  return {};
}

namespace {

// The password typed twice by the owner; "" when the owner left the entry empty (a generated
// one is wanted) or gave up after a few tries.
std::string mot_passe_choisi() {
  // A refused password and a mismatch each use up one try; after five the result is empty and
  // choisit_mot_passe_technique generates one.
  for (int essai = 0; essai < 5; ++essai) {
    const std::string mot = saisie_cachee(
        "Choisissez le mot de passe technique de cette installation (8 caractères au moins) : il force les "
        "autorisations et ouvre le menu expert. Validez sans rien taper pour qu'il soit créé pour vous.");
    if (mot.empty()) return {};
    if (const std::string refus = refus_mot_passe_technique(mot); !refus.empty()) {
      boite_message::message(refus);
      continue;
    }
    if (saisie_cachee(texte_seconde_saisie_technique) != mot) {
      boite_message::message(texte_saisies_techniques_differentes);
      continue;
    }
    return mot;
  }
  return {};
}

}  // namespace

bool choisit_mot_passe_technique() {
  if (mot_passe_technique_enregistre()) {
    // An existing password is loaded and not asked again, so calling this twice is harmless.
    charge_mots_passe_techniques();
    return true;
  }
  std::string mot = mot_passe_choisi();
  const bool genere = mot.empty();
  if (genere) mot = mot_passe_technique_genere();
  if (mot.empty() || !ecrit_mot_passe_technique(mot)) {
    boite_message::message("Le mot de passe technique de cette installation n'a pas pu être enregistré : "
                           "choisissez-le dans le menu expert (modification du mot de passe technique).");
    return false;
  }
  // Journalled before the reload: charge_mots_passe_techniques would otherwise find no password
  // event and add evenement_mot_passe_en_place as well.
  Modclclry::journalise_evenement(evenement_mot_passe_choisi);
  charge_mots_passe_techniques();
  // Shown after the save succeeded, and only for a generated password; the record keeps just its
  // hash, so it cannot be shown again.
  if (genere)
    boite_message::message("Le mot de passe technique de cette installation est : " + mot + g.crlf + g.crlf +
                           "Notez-le et gardez-le en lieu sûr : il ne sera plus jamais affiché.");
  // Resets the answer left by the boxes above, so that the caller does not take it for its own.
  g.msg_reponse = 0;
  return true;
}

bool demande_mot_passe_technique() {
  boite_message::message("Entrez le mot de passe technique pour forcer l'autorisation ?", 100129);
  // The box validates its entry with 6 (Enter or "Valider"), 1 in the older entry modes.
  const bool valide = g.msg_reponse == 6 || g.msg_reponse == 1;
  // Copied and wiped before the check, so the typed password does not stay in the shared global,
  // whether it is right, wrong or cancelled.
  const std::string tape = g.msg_texte;
  g.msg_texte.clear();
  return valide && est_mot_passe_technique(tape);
}

}  // namespace codes
