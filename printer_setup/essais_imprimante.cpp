/*
 * Builds the bytes of the test prints without touching a port, so the results can be compared as
 * plain strings. In the vectors each element is one write, and their order is the order of
 * sending. cheque_test begins with the first four elements of cheque::entete_page, then its switch
 * adds the commands, rulers and text of the chosen print. octets_essai supplies the command bytes
 * and regle the ruler lines.
 */
#include "printer_setup/essais_imprimante.h"

#include "common/base/cp1252.h"
#include "common/base/text.h"

namespace printer_setup::essais_imprimante {

namespace {

// Appending one character at a time keeps zero bytes, which a plain C string would end on. Values
// above 127, such as 180, become the char with the same eight bits.
std::string octets_essai(std::initializer_list<int> l) {
  std::string s;
  for (int b : l) s += static_cast<char>(b);
  return s;
}

// Forty characters, the common start of the two longer rulers. regle fills up the rest: 40 + 28 +
// 11 = 79, and 40 + 5 + 23 + 11 + 24 + 11 = 114.
constexpr const char* debut_regle = "....5....1....5....2....5....3....5....6";
constexpr const char* regle_55 = "....5....1....5....2....5....3....5....4....5....5....6";
constexpr const char* exemple_lettres = "Cent soixante quinze Euros et quatre vingt quinze centimes";

// The common start of the cheque prints: initialise, slip paper, emphasised, page mode.
void debut_cheque(std::vector<std::string>& v) {
  // Copies the first four header elements; the default case of cheque_test later adds those from
  // index 4 on, which completes the header without repeating any.
  const auto& e = cheque::entete_page();
  v.insert(v.end(), e.begin(), e.begin() + 4);
}

// Ruler lines "01" to the count, each one write.
void regles(std::vector<std::string>& v, int nombre, int longueur, const std::string& fin) {
  // The two-digit number stands before the ruler, so a line is two characters longer than the
  // ruler: "07" and 55 characters make 57.
  for (int i = 1; i <= nombre; ++i) v.push_back(txt::zeros(i, 2) + regle(longueur) + fin);
}

}  // namespace

std::vector<std::string> code_ean13() {
  // The final NUL is added as a char because it has to be sent with the data; written inside the
  // literal it would be lost in the conversion to std::string.
  return {octets_essai({0x1D, 0x68, 80}), octets_essai({0x1D, 0x77, 3}), octets_essai({0x1D, 0x6B, 2}),
          std::string("3270241140224") + '\0'};
}

std::string code39() {
  // The 12 that ends the command bytes is the number of digits that follow, so it must change with
  // the data. No NUL is added here, unlike in code_ean13.
  return octets_essai({0x1D, 0x66, 48, 0x1D, 0x68, 162, 0x1D, 0x77, 3, 0x1D, 0x6B, 69, 12}) + "123456789123";
}

// One bit climbs from 1 to 128 and comes back down to 2. Stopping at 2 lets copies follow each
// other without a doubled 1; five copies of 14 bytes fill the 70 columns announced by
// image_binaire.
std::string motif() { return octets_essai({1, 2, 4, 8, 16, 32, 64, 128, 64, 32, 16, 8, 4, 2}); }

std::string image_binaire(char commande) { return octets_essai({0x1B, commande, 0, 70, 0}); }

std::string regle(int longueur) {
  if (longueur == 55) return regle_55;
  if (longueur == 79) return std::string(debut_regle) + std::string(28, 'x') + "01234567890";
  // Any length other than 55 and 79 gives the 114-character ruler.
  return std::string(debut_regle) + "-----" + std::string(23, 'x') + "01234567890" + std::string(24, 'y') +
         std::string(11, 'Z');
}

cheque::Contenu cheque_exemple(std::string_view montant, std::string_view lettres, std::string_view ordre,
                               std::string_view ville, std::string_view date, std::string_view agence,
                               std::string_view compte) {
  cheque::Contenu c;
  c.montant = txt::trim(montant);
  // The words are kept as given, while amount, payee, town and date are trimmed.
  c.lettres = std::string(lettres);
  c.ordre = txt::trim(ordre);
  c.lieu = txt::trim(ville);
  c.date = txt::trim(date);
  c.nom_compte = "Banque : " + std::string(agence);
  c.numero_compte = "N° Compte : " + std::string(compte);
  c.cadre_ligne_vide = true;
  return c;
}

std::vector<std::string> cheque_test(int numero, std::string_view date) {
  std::vector<std::string> v;
  debut_cheque(v);
  const auto& e = cheque::entete_page();
  const std::string lf = "\n", ff = "\f";
  switch (numero) {
    case 13:  // "Cheque"
      v.push_back(octets_essai({0x1D, 0x50, 180, 180, 48}));
      v.push_back(octets_essai({0x1B, 0x54, 1}));
      regles(v, 15, 55, "\n\r");
      v.push_back(std::string(40, ' ') + "125.25 Eur\n");
      v.push_back("\tChaine caracteres 1\n");
      v.push_back("\n\n");
      v.push_back("\tOrvane\n");
      v.push_back("\n\n");
      v.push_back("\t\t\t" + std::string(ville_exemple) + " Le " + std::string(date) + " ");
      v.push_back(" \f");
      break;
    case 14:  // "cheque ii"
      v.push_back(octets_essai({0x1B, 0x57, 185, 0, 0, 0, 255, 0, 200, 2}));
      v.push_back(octets_essai({0x1B, 0x54, 1}));
      regles(v, 15, 55, "\r");
      v.push_back(" \f");
      break;
    case 15:  // "CHQ III"
      // This case reads header element 5 directly, so cheque::entete_page must hold at least six
      // elements.
      v.push_back(e[5]);
      v.push_back(octets_essai({0x1B, 0x57, 0, 0, 0, 0, 28, 2, 128, 8}));
      regles(v, 14, 79, lf);
      v.push_back(ff);
      v.push_back(octets_essai({0x1B, 0x54, 51}));
      for (const char* s : {"\tChaine caracteres 1\n", "\n\n", "\tOrvane\n", "\n\n", "\f"}) v.push_back(s);
      break;
    default: {  // 16 "cheque 4" and 17 "Cheque 5": the page header, three feeds
      // Number 17, like any number other than 13 to 16, takes the sample cheque branch below.
      v.insert(v.end(), e.begin() + 4, e.end());
      for (int i = 0; i < 3; ++i) v.push_back(lf);
      if (numero == 16) {
        regles(v, 16, 114, lf);
      } else {
        const cheque::Contenu c =
            cheque_exemple("175.95", exemple_lettres, "Orvane", ville_exemple, date, agence_exemple, compte_exemple);
        // The page text has letters outside ASCII, such as the degree sign of the account label,
        // so each line is encoded before it becomes a write. The line feed is added after the
        // encoding.
        for (const std::string& ligne : cheque::page(c)) v.push_back(cp1252::encode(ligne) + lf);
      }
      v.push_back(ff);
      v.push_back(ff);
      break;
    }
  }
  return v;
}

}  // namespace printer_setup::essais_imprimante
