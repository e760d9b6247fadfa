// The journal's write-ahead ring: tickets made durable by one flush of their slot, the pair
// written in place; after a stop, a power cut (the pair's unflushed writes lost) or a failed write
// of the ring, the opening leaves the pair whole and paired, each ticket there once.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/anneau_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/dossiers.h"
#include "tests/journal/ticket_ecrit.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/evenements.h"
#include "tests/support/sous_defauts.h"

using testjournal::Dossier;
using testjournal::ecrit_ticket;
using testsupport::read_all;
using testsupport::write_all;

namespace {

constexpr long kLigne = 192, kComplement = 384;

// A process's first ticket into the pair goes straight to disk (flushed), the ring serving from the
// next: the tickets before a scenario's own, `kDirect` lines.
constexpr long kDirect = 2;
void premier_ticket() { ASSERT_EQ(ecrit_ticket(99, {"Sel"}).size(), 2u); }

struct AnneauActif {
  const bool avant = anneau_journal::actif();
  AnneauActif() { anneau_journal::regle_actif(true); }
  ~AnneauActif() { anneau_journal::regle_actif(avant); }
};

void verifie_paire(const Dossier& d, long lignes) {
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), lignes);
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), static_cast<size_t>((lignes + 1) * kLigne));
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).size(), static_cast<size_t>((lignes + 1) * kComplement));
  for (const auto& a : Modclclry::verifie_scellement()) ADD_FAILURE() << a.enregistrement << " " << a.message;
}

// The machine restarted after a power cut: the slots written before are of another boot.
struct Coupure {
  Coupure() { anneau_journal::regle_demarrage("après la coupure"); }
  ~Coupure() { anneau_journal::regle_demarrage(""); }
};

// The files of the data folder but the pair and the ring, as they stand.
std::map<std::string, std::string> autres_fichiers(const Dossier& d) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(d.donnees.path())) {
    const std::string nom = e.path().filename().string();
    if (nom != "W_CAI028.WDO" && nom != "W_CSIS28.WDO" && nom != anneau_journal::nom_anneau)
      out[nom] = read_all(e.path().string());
  }
  return out;
}

// `travail` done by another program of this machine (a child process), which must end well.
void dans_un_autre_programme(const std::function<bool()>& travail) {
  const pid_t pid = fork();
  if (pid == 0) _exit(travail() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The 64-bit number at `o` of `octets`, as the ring stores it.
uint64_t lit_u64(const std::string& octets, size_t o) {
  uint64_t v = 0;
  std::memcpy(&v, octets.data() + o, sizeof v);
  return v;
}

// The ring `anneau` as an earlier version made it: nombre_cases_avant slots, its headers saying so.
// Its slots of sequences below nombre_cases_avant stand where that ring has them.
std::string anneau_d_avant(const std::string& anneau) {
  std::string vieux =
      anneau.substr(0, static_cast<size_t>(anneau_journal::cases_entete + anneau_journal::nombre_cases_avant) *
                           anneau_journal::taille_case);
  for (int copie = 0; copie < anneau_journal::cases_entete; ++copie) {
    const int o = copie * anneau_journal::taille_case;
    if (vieux.compare(static_cast<size_t>(o) + 4, 8, "CAISANTI") != 0) continue;
    recfile::put_i32(vieux, o + 16, anneau_journal::nombre_cases_avant);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(vieux.data() + o + 4), 60);
    recfile::put_i32(vieux, o, static_cast<int32_t>(static_cast<uint32_t>(crc)));
  }
  return vieux;
}

}  // namespace

// The slots' checksum is zlib's CRC-32 whatever the length and the alignment of the bytes, so that
// a ring written by any version, on any processor, is read by every other.
TEST(WriteAheadRing, TheChecksumIsZlibsCrc32) {
  std::string octets(4200 + 16, '\0');
  uint32_t x = 2463534242u;
  for (char& c : octets) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  for (const size_t debut : {size_t{0}, size_t{1}, size_t{3}, size_t{8}, size_t{15}})
    for (size_t n = 0; n <= 4200; ++n) {
      const std::string_view v(octets.data() + debut, n);
      const auto attendu =
          static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(v.data()), static_cast<uInt>(n)));
      ASSERT_EQ(anneau_journal::somme_controle(v), attendu) << "longueur " << n << ", décalage " << debut;
    }
}

// A mark is the tag and three numbers of sixteen hexadecimal digits each, read in either case; a
// byte that is no such digit, even beside the digits' ranges, makes it no mark.
TEST(WriteAheadRing, AMarkIsReadFromHexadecimalDigitsOfEitherCaseAndNothingElse) {
  const std::string voulue =
      "#ANTI#0123456789abcdef"
      "00000000fedcba98"
      "a0b1c2d3e4f50617";
  std::string majuscules = voulue;
  std::transform(majuscules.begin() + 6, majuscules.end(), majuscules.begin() + 6,
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  const std::string sans_anneau = "#ANTI#0000000000000000" + voulue.substr(22);
  EXPECT_TRUE(anneau_journal::marque_couvre(voulue, voulue));
  EXPECT_TRUE(anneau_journal::marque_couvre(majuscules, voulue));
  EXPECT_TRUE(anneau_journal::marque_couvre(voulue, majuscules));
  EXPECT_TRUE(anneau_journal::marque_couvre(sans_anneau, voulue));
  EXPECT_TRUE(anneau_journal::marque_couvre(voulue + "   ", voulue));
  EXPECT_FALSE(anneau_journal::marque_couvre(voulue.substr(0, 53), voulue));
  EXPECT_FALSE(anneau_journal::marque_couvre("#ANTJ#" + voulue.substr(6), voulue));
  // Another pair, another boot.
  for (const size_t place : {size_t{25}, size_t{45}}) {
    std::string autre = voulue;
    autre[place] = autre[place] == '1' ? '2' : '1';
    EXPECT_FALSE(anneau_journal::marque_couvre(autre, voulue)) << place;
  }
  // Every byte at every place of the digits: the same mark for a digit of the same value in either
  // case, another for another digit (none of the three numbers then is what is wanted), none for a
  // byte that is no digit.
  for (size_t place = 6; place < voulue.size(); ++place)
    for (int b = 0; b < 256; ++b) {
      std::string lue = voulue;
      lue[place] = static_cast<char>(b);
      const bool chiffre = std::isxdigit(b) != 0;
      ASSERT_EQ(anneau_journal::marque_couvre(lue, voulue), chiffre && std::tolower(b) == voulue[place])
          << "octet " << b << " en " << place;
      ASSERT_EQ(anneau_journal::marque_couvre(lue, lue), chiffre) << "octet " << b << " en " << place;
    }
}

// Tickets through the ring, past the pair's periodic flush and round the ring more than once; a
// ticket longer than a slot goes straight to disk; the ring keeps its size.
TEST(WriteAheadRing, TicketsGoThroughTheRingAndThePairStaysWhole) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  long lignes = 0;
  for (int t = 1; t <= anneau_journal::nombre_cases + anneau_journal::tickets_entre_vidages + 3; ++t) {
    ASSERT_EQ(ecrit_ticket(t, {"Pain"}).size(), 2u) << t;
    lignes += 2;
  }
  const std::vector<std::string> long_ticket(static_cast<size_t>(anneau_journal::lignes_par_case()), "Article");
  ASSERT_EQ(ecrit_ticket(500, long_ticket).size(), long_ticket.size() + 1);
  lignes += static_cast<long>(long_ticket.size()) + 1;
  ASSERT_EQ(ecrit_ticket(501, {"Lait"}).size(), 2u);
  lignes += 2;
  EXPECT_EQ(std::filesystem::file_size(d.fichier(anneau_journal::nom_anneau)),
            static_cast<uintmax_t>(anneau_journal::taille_anneau));
  verifie_paire(d, lignes);
  EXPECT_TRUE(d.avertissements.empty()) << d.avertissements[0];
}

// A power cut after the slots reached the disk and before the pair's in-place writes did: the pair
// on disk lacks lines, its count or both; the opening writes the tickets back from the ring, the
// bytes as they were written, and a second opening finds nothing more to do.
TEST(WriteAheadRing, APowerCutLosingThePairsWritesIsReplayedAtTheOpening) {
  struct Cas {
    const char* nom;
    long lignes_gardees;  // whole records of the pair left on disk after the header
    int32_t compte;       // the count on disk
    bool zeros;           // the lost records read as zero bytes rather than cut off
  };
  for (const Cas& c : {Cas{"lignes perdues, compte écrit", 2, 7, false}, Cas{"compte perdu", 7, 2, false},
                       Cas{"tout perdu après le premier ticket", 2, 2, true}, Cas{"rien d'écrit", 0, 0, false}}) {
    SCOPED_TRACE(c.nom);
    Dossier d;
    AnneauActif actif;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    premier_ticket();
    ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
    ASSERT_EQ(ecrit_ticket(2, {"Lait", "Beurre"}).size(), 3u);
    ASSERT_EQ(ecrit_ticket(3, {"Café"}).size(), 2u);
    const std::string journal = read_all(d.fichier("W_CAI028.WDO"));
    const std::string complement = read_all(d.fichier("W_CSIS28.WDO"));
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    std::string j = journal.substr(0, static_cast<size_t>((kDirect + c.lignes_gardees + 1) * kLigne));
    std::string e = complement.substr(0, static_cast<size_t>((kDirect + c.lignes_gardees + 1) * kComplement));
    if (c.zeros) {
      j.resize(journal.size(), '\0');
      e.resize(complement.size(), '\0');
    }
    recfile::put_i32(j, 118, static_cast<int32_t>(kDirect) + c.compte);
    write_all(d.fichier("W_CAI028.WDO"), j);
    write_all(d.fichier("W_CSIS28.WDO"), e);

    const Coupure coupure;
    verifie_paire(d, kDirect + 7);
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), journal);
    EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")), complement);
    const std::string anneau = read_all(d.fichier(anneau_journal::nom_anneau));
    verifie_paire(d, kDirect + 7);
    EXPECT_EQ(read_all(d.fichier(anneau_journal::nom_anneau)), anneau);
    EXPECT_TRUE(d.avertissements.empty()) << d.avertissements[0];
  }
}

// The data folder restored over the one the ring served (new files at the pair's paths), then a
// power cut: the ring's slots were written for the other pair and none is replayed into the pair
// found, which reads as it was restored.
TEST(WriteAheadRing, TheSlotsOfAReplacedPairAreNeverReplayedIntoIt) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  premier_ticket();
  std::map<std::string, std::string> sauvegarde = autres_fichiers(d);
  for (const char* nom : {"W_CAI028.WDO", "W_CSIS28.WDO"}) sauvegarde[nom] = read_all(d.fichier(nom));
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  ASSERT_EQ(ecrit_ticket(2, {"Lait", "Beurre"}).size(), 3u);
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  for (const auto& [nom, octets] : sauvegarde) {
    write_all(d.fichier(nom + ".restaure"), octets);
    std::filesystem::rename(d.fichier(nom + ".restaure"), d.fichier(nom));
  }
  const Coupure coupure;
  verifie_paire(d, kDirect);
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), sauvegarde["W_CAI028.WDO"]);
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")), sauvegarde["W_CSIS28.WDO"]);
}

// Without a power cut the pair in the page cache is the pair: a line changed or cut by hand since
// its ticket is left as it is for the checks to find, never put back from the ring.
TEST(WriteAheadRing, WithinOneBootTheRingNeverPutsBackWhatWasChangedByHand) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  ASSERT_EQ(ecrit_ticket(2, {"Lait"}).size(), 2u);
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::string j = read_all(d.fichier("W_CAI028.WDO"));
  j[2 * kLigne + 80] ^= 0x10;
  write_all(d.fichier("W_CAI028.WDO"), j);
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), j);
  EXPECT_EQ(Modclclry::verifie_scellement().size(), 1u);
}

// A power cut while the last ticket's slot was being written: its slot is torn (its ticket was
// never told done) and the pair lost the in-place writes of the two last tickets: the one before
// comes back from its slot, the torn one stays out.
TEST(WriteAheadRing, ATornSlotIsIgnoredAndTheTicketsBeforeItComeBack) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  premier_ticket();
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  ASSERT_EQ(ecrit_ticket(2, {"Lait", "Beurre"}).size(), 3u);
  const auto avant_le_dernier = autres_fichiers(d);
  const std::string journal = read_all(d.fichier("W_CAI028.WDO"));
  const std::string complement = read_all(d.fichier("W_CSIS28.WDO"));
  ASSERT_EQ(ecrit_ticket(3, {"Café"}).size(), 2u);
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  // The last slot written is the third: one byte of its lines turned.
  std::string anneau = read_all(d.fichier(anneau_journal::nom_anneau));
  anneau[static_cast<size_t>((anneau_journal::cases_entete + 3) * anneau_journal::taille_case + 100)] ^= 0x20;
  write_all(d.fichier(anneau_journal::nom_anneau), anneau);
  for (const auto& [nom, octets] : avant_le_dernier) write_all(d.fichier(nom), octets);
  std::string j = journal.substr(0, (kDirect + 3) * kLigne);
  recfile::put_i32(j, 118, static_cast<int32_t>(kDirect) + 2);
  write_all(d.fichier("W_CAI028.WDO"), j);
  write_all(d.fichier("W_CSIS28.WDO"), complement.substr(0, (kDirect + 3) * kComplement));

  const Coupure coupure;
  verifie_paire(d, kDirect + 5);
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), journal);
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")), complement);
}

// A power cut, then a slot in the middle lost (emptied): the tickets before it and after it come
// back, the lines it held stay a hole told once with the ticket number it held and the tickets after
// it (numbers and amounts), the ring copied beside; the seals' check finds the hole's lines alone
// and the next ticket follows.
TEST(WriteAheadRing, ASlotLostInTheMiddleIsToldAndTheTicketsAfterItComeBack) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Sel"}).size(), 2u);  // straight to disk, the ring serving from the next
  const std::string journal_direct = read_all(d.fichier("W_CAI028.WDO"));
  const std::string complement_direct = read_all(d.fichier("W_CSIS28.WDO"));
  ASSERT_EQ(ecrit_ticket(2, {"Pain"}).size(), 2u);
  ASSERT_EQ(ecrit_ticket(3, {"Lait", "Beurre"}).size(), 3u);
  ASSERT_EQ(ecrit_ticket(4, {"Café"}).size(), 2u);
  ASSERT_EQ(ecrit_ticket(5, {"Thé", "Sucre"}).size(), 3u);
  const std::string journal = read_all(d.fichier("W_CAI028.WDO"));
  const std::string complement = read_all(d.fichier("W_CSIS28.WDO"));
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::string anneau = read_all(d.fichier(anneau_journal::nom_anneau));
  anneau.replace(static_cast<size_t>((anneau_journal::cases_entete + 2) * anneau_journal::taille_case),
                 anneau_journal::taille_case, std::string(anneau_journal::taille_case, '\0'));
  write_all(d.fichier(anneau_journal::nom_anneau), anneau);
  write_all(d.fichier("W_CAI028.WDO"), journal_direct);
  write_all(d.fichier("W_CSIS28.WDO"), complement_direct);

  const auto trous = [&] {
    std::vector<std::string> v;
    for (const std::string& a : d.avertissements)
      if (a.find("a perdu un ticket") != std::string::npos) v.push_back(a);
    return v;
  };
  const Coupure coupure;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), kDirect + 10);
  // Every line but the hole's as written, the hole's read as nothing.
  const std::string j = read_all(d.fichier("W_CAI028.WDO"));
  ASSERT_EQ(j.size(), journal.size());
  EXPECT_EQ(j.substr(0, 5 * kLigne), journal.substr(0, 5 * kLigne));
  EXPECT_EQ(j.substr(5 * kLigne, 3 * kLigne), std::string(3 * kLigne, '\0'));
  EXPECT_EQ(j.substr(8 * kLigne), journal.substr(8 * kLigne));
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).substr(8 * kComplement), complement.substr(8 * kComplement));
  ASSERT_EQ(trous().size(), 1u) << testing::PrintToString(d.avertissements);
  const std::string a = trous()[0];
  EXPECT_NE(a.find("les lignes 5 à 7 du journal des ventes manquent"), std::string::npos) << a;
  EXPECT_NE(a.find("(tickets n° 3)"), std::string::npos) << a;
  EXPECT_NE(a.find("sont repris dans le journal : n° 4 (2.50 €), n° 5 (5.00 €)"), std::string::npos) << a;
  bool copie = false;
  for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
    copie = copie || (txt::starts_with(e.path().filename().string(), std::string(anneau_journal::nom_anneau) + ".") &&
                      read_all(e.path().string()) == anneau);
  EXPECT_TRUE(copie) << "the ring is copied beside as it was";
  const auto evenements = testsupport::messages_evenements(Modclclry::code_ecriture_interrompue);
  EXPECT_TRUE(std::any_of(evenements.begin(), evenements.end(), [](const std::string& e) {
    return e.find("Anneau du journal incomplet : lignes 5 à 7 perdues, tickets perdus : n° 3") != std::string::npos;
  })) << testing::PrintToString(evenements);
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), kDirect + 10);
  EXPECT_EQ(trous().size(), 1u);
  // The seals' check names the hole's lines, and those alone.
  std::set<long> constats;
  for (const auto& c : Modclclry::verifie_scellement()) constats.insert(c.enregistrement);
  EXPECT_EQ(constats, (std::set<long>{6, 7, 8}));
  ASSERT_EQ(ecrit_ticket(6, {"Sel"}).size(), 2u);
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), kDirect + 12);
}

// A power cut, then the ring deleted or replaced: the pair's mark names the ring that served it, so
// the restart tells that the tickets since the pair's last flush may be missing, with the numbers
// given after the journal's last ticket, writes the event and copies the pair beside; once told it
// tells nothing more and the next ticket follows. Within the boot that wrote the mark the page
// cache held every ticket: a ring deleted then is no loss.
TEST(WriteAheadRing, ARingLostInAPowerCutIsToldWithTheNumbersItMayHaveHeld) {
  struct Cas {
    const char* nom;
    bool supprime;  // deleted, else replaced by a ring of its own
    bool coupure;   // the machine restarted
    // Replayed where a start learns its data folder: the data folder not yet its own (a post's
    // program folder in its place), the replay tells from the counter and journals in its folder.
    bool au_demarrage = false;
  };
  for (const Cas& c : {Cas{"supprimé", true, true}, Cas{"remplacé", false, true}, Cas{"même démarrage", true, false},
                       Cas{"supprimé, au démarrage", true, true, true}}) {
    SCOPED_TRACE(c.nom);
    Dossier d;
    AnneauActif actif;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
    ASSERT_EQ(ecrit_ticket(2, {"Lait"}).size(), 2u);
    const auto avant = autres_fichiers(d);
    // A program's first ticket goes straight to disk with the mark naming the ring, made by now.
    dans_un_autre_programme([] {
      return ecrit_ticket(3, {"Café"}).size() == 2 && ecrit_ticket(4, {"Thé"}).size() == 2 &&
             ecrit_ticket(5, {"Sel", "Sucre"}).size() == 3;
    });
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    // The disk holds the pair as ticket 3 flushed it: the ring's tickets 4 and 5 are lost with it,
    // and the other files are as before the program's tickets.
    for (const auto& [nom, octets] : avant) write_all(d.fichier(nom), octets);
    std::string j = read_all(d.fichier("W_CAI028.WDO")).substr(0, 7 * kLigne);
    recfile::put_i32(j, 118, 6);
    write_all(d.fichier("W_CAI028.WDO"), j);
    write_all(d.fichier("W_CSIS28.WDO"), read_all(d.fichier("W_CSIS28.WDO")).substr(0, 7 * kComplement));
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(9, 2, 8, "--00006"));
    const std::string pair_coupee = j;
    // Replaced: another file, its headers as they were, its slots empty.
    std::string neuf = read_all(d.fichier(anneau_journal::nom_anneau));
    neuf.replace(anneau_journal::cases_entete * anneau_journal::taille_case, std::string::npos,
                 static_cast<size_t>(anneau_journal::nombre_cases * anneau_journal::taille_case), '\0');
    std::filesystem::remove(d.fichier(anneau_journal::nom_anneau));
    if (!c.supprime) write_all(d.fichier(anneau_journal::nom_anneau), neuf);
    const auto perdus = [&] {
      std::vector<std::string> v;
      for (const std::string& a : d.avertissements)
        if (a.find("des tickets en cours d'écriture") != std::string::npos) v.push_back(a);
      return v;
    };
    std::unique_ptr<Coupure> coupure;
    if (c.coupure) coupure = std::make_unique<Coupure>();
    // The start of a program, as after the reboot.
    std::string erreur;
    if (c.au_demarrage) g.chemin_donnees = d.programme.path();
    EXPECT_EQ(CAISSE::rejoue_anneau_dossier(d.donnees.path(), erreur), 0) << erreur;
    if (c.au_demarrage) {
      EXPECT_EQ(g.chemin_donnees, d.programme.path());
      g.chemin_donnees = d.donnees.path();
    }
    ASSERT_TRUE(CAISSE::ouvre_journal());
    EXPECT_EQ(CAISSE::nombre_lignes_journal(), 6);
    if (!c.coupure) {
      EXPECT_TRUE(perdus().empty()) << perdus()[0];
      continue;
    }
    ASSERT_EQ(perdus().size(), 1u) << testing::PrintToString(d.avertissements);
    const std::string a = perdus()[0];
    EXPECT_NE(a.find(c.supprime ? "manque" : "a été remplacé"), std::string::npos) << a;
    EXPECT_NE(a.find("(n° 3) sont les n° 4 à 6"), std::string::npos) << a;
    const auto evenements = testsupport::messages_evenements(Modclclry::code_ecriture_interrompue);
    EXPECT_TRUE(std::any_of(evenements.begin(), evenements.end(), [](const std::string& e) {
      return e.find("après une coupure de courant, tickets peut-être manquants : n° 4 à 6") != std::string::npos;
    })) << testing::PrintToString(evenements);
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
      copies += e.path().filename().string().find("endommage") != std::string::npos ? 1 : 0;
    EXPECT_EQ(copies, 2) << "the pair is copied beside";
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    ASSERT_TRUE(CAISSE::ouvre_journal());
    EXPECT_EQ(perdus().size(), 1u);
    ASSERT_EQ(ecrit_ticket(7, {"Pain"}).size(), 2u);
    ASSERT_EQ(ecrit_ticket(8, {"Lait"}).size(), 2u);
    verifie_paire(d, 10);
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).substr(kLigne, 6 * kLigne), pair_coupee.substr(kLigne, 6 * kLigne));
  }
}

// A line rewritten in place closes the ring first: a power cut afterwards never puts the slots
// written before back over it, while the ticket written after it comes back.
TEST(WriteAheadRing, ALineRewrittenInPlaceIsNeverOverwrittenByAnOlderSlot) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  ASSERT_EQ(ecrit_ticket(2, {"Lait"}).size(), 2u);
  {
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok());
    enr_journal_ventes l = span.lit_ligne(1);
    l.libelle = "Pain corrigé";
    ASSERT_TRUE(span.ecrit_ligne(1, l));
    ASSERT_TRUE(span.termine());
  }
  const std::string ligne_corrigee = read_all(d.fichier("W_CAI028.WDO")).substr(2 * kLigne, kLigne);
  ASSERT_EQ(ecrit_ticket(3, {"Café"}).size(), 2u);
  const std::string journal = read_all(d.fichier("W_CAI028.WDO"));
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::string j = journal.substr(0, 5 * kLigne);
  recfile::put_i32(j, 118, 4);
  write_all(d.fichier("W_CAI028.WDO"), j);

  const Coupure coupure;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 6);
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), journal);
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).substr(2 * kLigne, kLigne), ligne_corrigee);
}

// Two tickets through the ring, stopped before each of their writes and flushes (the ring's made,
// the slot, its flush, the count, the pair's flushes): the next opening leaves the pair whole and
// paired with the tickets written or slotted before the stop, none twice, every seal checking.
TEST(WriteAheadRing, TicketsStoppedAtEachWriteOfTheRingLeaveThePairWholeAndPaired) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  const auto prepare = testjournal::remet_le_dossier(d);
  const auto travail = [] {
    if (ecrit_ticket(1, {"Pain"}).size() != 2 || ecrit_ticket(2, {"Lait", "Beurre"}).size() != 3) _exit(1);
  };
  std::set<long> vues;
  const long points = testsupport::tue_a_chaque_ecriture(prepare, travail, [&](long) {
    // What the whole slots hold is there after the opening, even when the count was not written.
    const long slottees = anneau_journal::compte_a_rejouer(d.donnees.path());
    ASSERT_TRUE(CAISSE::ouvre_journal());
    const long lignes = CAISSE::nombre_lignes_journal();
    vues.insert(lignes);
    EXPECT_TRUE(lignes == 0 || lignes == 2 || lignes == 5) << lignes;
    EXPECT_GE(lignes, slottees);
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")).size(), static_cast<size_t>(lignes + 1) * kLigne);
    EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")).size(), static_cast<size_t>(lignes + 1) * kComplement);
    for (const auto& a : Modclclry::verifie_scellement()) ADD_FAILURE() << a.enregistrement << " " << a.message;
    // A ticket written after the stop follows, once.
    ASSERT_EQ(ecrit_ticket(9, {"Café"}).size(), 2u);
    verifie_paire(d, lignes + 2);
  });
  EXPECT_GT(points, 10);
  EXPECT_EQ(vues, (std::set<long>{0, 2, 5}));
}

// A power cut at any write or flush of a process's tickets, its first one (flushed straight to
// disk) and those around the pair's periodic flush: the opening after it finds every ticket told
// done before the cut, at most the one being written besides, no hole, every seal checking.
TEST(WriteAheadRing, APowerCutAtAnyWriteOfTheTicketsLosesNoTicketToldDone) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  premier_ticket();
  for (int t = 1; t < anneau_journal::tickets_entre_vidages; ++t) ASSERT_EQ(ecrit_ticket(t, {"Pain"}).size(), 2u);
  const long lignes_avant = kDirect + 2 * (anneau_journal::tickets_entre_vidages - 1);
  // Past the next periodic flush of the pair, which the child's third ticket makes (its first goes
  // straight to disk, its second is the last one the ring takes before the flush is due).
  const int tickets = 36;
  // The tickets the child was told done, seen by the parent after the cut.
  auto* faits =
      static_cast<int*>(::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(faits, MAP_FAILED);
  const auto remet = testjournal::remet_le_dossier(d);
  const auto prepare = [&] {
    remet();
    *faits = 0;
  };
  const auto travail = [&] {
    for (int t = 0; t < tickets; ++t) {
      if (ecrit_ticket(100 + t, {"Café"}).size() != 2) _exit(1);
      *faits = t + 1;
    }
  };
  long coupures = 0;
  const long points = testsupport::coupe_a_chaque_ecriture(
      prepare, travail,
      [&](long k) {
        d.avertissements.clear();
        anneau_journal::regle_demarrage("après la coupure " + std::to_string(k));
        ASSERT_TRUE(CAISSE::ouvre_journal());
        const long lignes = CAISSE::nombre_lignes_journal();
        EXPECT_GE(lignes, lignes_avant + 2L * *faits) << *faits << " tickets told done";
        EXPECT_LE(lignes, lignes_avant + 2L * (*faits + 1));
        for (const std::string& a : d.avertissements) ADD_FAILURE() << a;
        verifie_paire(d, lignes);
        anneau_journal::regle_demarrage("");
        ++coupures;
      },
      testsupport::Coupure::perd);
  ::munmap(faits, sizeof(int));
  EXPECT_GT(points, 2L * tickets);
  EXPECT_EQ(coupures, points);
}

// A writer of this machine stopped between its ticket's slot and its count: the next ticket of a
// program already running counts that ticket first and follows it, never over its lines.
TEST(WriteAheadRing, ATicketLeftUncountedByAnotherProgramIsCountedBeforeTheNextOne) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  premier_ticket();
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  dans_un_autre_programme([] {
    return ecrit_ticket(2, {"Lait"}).size() == 2 && ecrit_ticket(3, {"Café", "Thé"}).size() == 3;
  });
  {
    // The count as before the other program's last ticket, its slot written.
    recfile::File j(d.fichier("W_CAI028.WDO"), kLigne);
    std::string tete = j.read(1);
    ASSERT_EQ(recfile::get_i32(tete, 118), kDirect + 7);
    recfile::put_i32(tete, 118, static_cast<int32_t>(kDirect) + 4);
    ASSERT_TRUE(j.write(1, tete));
  }
  EXPECT_EQ(ecrit_ticket(4, {"Sel"}), (std::vector<long>{kDirect + 8, kDirect + 9}));
  verifie_paire(d, kDirect + 9);
  EXPECT_TRUE(d.avertissements.empty()) << d.avertissements[0];
}

// Another program of this machine writes a ticket through the ring, or closes it, between two
// tickets of this one: this program's next slot follows what the other wrote (a later sequence, the
// new epoch), so that after a power cut losing the pair's writes since its last flush the opening
// brings back every ticket of both.
TEST(WriteAheadRing, WhatAnotherProgramWroteInTheRingIsFollowedByTheNextTicket) {
  struct Cas {
    const char* quoi;
    bool ferme;          // the other program closes the ring after its tickets (the pair flushed)
    long lignes_disque;  // the pair's lines on disk at the cut, past the first program's first ticket
  };
  // The other program's first ticket goes straight to disk, its second through the ring.
  for (const Cas& c : {Cas{"un ticket de l'autre", false, 4}, Cas{"anneau fermé par l'autre", true, 6}}) {
    SCOPED_TRACE(c.quoi);
    Dossier d;
    AnneauActif actif;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    premier_ticket();
    ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
    dans_un_autre_programme([&c] {
      if (ecrit_ticket(2, {"Lait"}).size() != 2 || ecrit_ticket(3, {"Thé"}).size() != 2) return false;
      if (!c.ferme) return true;
      CAISSE::EcritureJournal span;
      return span.ok() && span.ferme_anneau() && span.termine();
    });
    ASSERT_EQ(ecrit_ticket(4, {"Café"}), (std::vector<long>{kDirect + 7, kDirect + 8}));
    {
      // Its slot is the ring's latest, of the epoch the ring's headers hold now.
      const std::string anneau = read_all(d.fichier(anneau_journal::nom_anneau));
      uint64_t epoque = 0, sequence = 0, epoque_derniere = 0;
      for (int copie = 0; copie < anneau_journal::cases_entete; ++copie)
        epoque = std::max(epoque, lit_u64(anneau, copie * anneau_journal::taille_case + 24));
      for (size_t o = anneau_journal::cases_entete * anneau_journal::taille_case; o < anneau.size();
           o += anneau_journal::taille_case)
        if (lit_u64(anneau, o + 24) > sequence) {
          sequence = lit_u64(anneau, o + 24);
          epoque_derniere = lit_u64(anneau, o + 16);
        }
      EXPECT_EQ(epoque_derniere, epoque);
    }
    const std::string journal = read_all(d.fichier("W_CAI028.WDO"));
    const std::string complement = read_all(d.fichier("W_CSIS28.WDO"));
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    std::string j = journal.substr(0, static_cast<size_t>((kDirect + c.lignes_disque + 1) * kLigne));
    recfile::put_i32(j, 118, static_cast<int32_t>(kDirect + c.lignes_disque));
    write_all(d.fichier("W_CAI028.WDO"), j);
    write_all(d.fichier("W_CSIS28.WDO"),
              complement.substr(0, static_cast<size_t>((kDirect + c.lignes_disque + 1) * kComplement)));

    const Coupure coupure;
    verifie_paire(d, kDirect + 8);
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), journal);
    EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")), complement);
    EXPECT_TRUE(d.avertissements.empty()) << d.avertissements[0];
  }
}

// A ring made by an earlier version, with fewer slots, holding tickets the pair on disk lacks (a
// power cut) or that the pair holds in the page cache alone (the same boot): the program's opening
// writes them back, closes the ring and makes it anew with nombre_cases. The program stopped or
// the power cut at any write of that and of its two next tickets: the next opening finds every
// ticket the ring held and every one told done, tells nothing (no ring lost nor replaced) and the
// ring is either the old one or the new one, never damaged.
TEST(WriteAheadRing, ARingOfTheEarlierSizeIsWrittenBackThenMadeAnewAtAnyStop) {
  for (const bool coupure : {true, false}) {
    SCOPED_TRACE(coupure ? "coupure" : "même démarrage");
    Dossier d;
    AnneauActif actif;
    ASSERT_TRUE(CAISSE::ouvre_journal());
    premier_ticket();
    ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
    // Another program's first ticket goes straight to disk with the mark naming the ring, its next
    // one through the ring.
    dans_un_autre_programme([] {
      return ecrit_ticket(2, {"Lait", "Beurre"}).size() == 3 && ecrit_ticket(3, {"Café"}).size() == 2;
    });
    const long lignes_anneau = kDirect + 7;
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    const std::string vieux = anneau_d_avant(read_all(d.fichier(anneau_journal::nom_anneau)));
    write_all(d.fichier(anneau_journal::nom_anneau), vieux);
    if (coupure) {
      // The disk holds the pair as the other program's first ticket flushed it.
      std::string j = read_all(d.fichier("W_CAI028.WDO")).substr(0, (kDirect + 6) * kLigne);
      recfile::put_i32(j, 118, static_cast<int32_t>(kDirect) + 5);
      write_all(d.fichier("W_CAI028.WDO"), j);
      write_all(d.fichier("W_CSIS28.WDO"), read_all(d.fichier("W_CSIS28.WDO")).substr(0, (kDirect + 6) * kComplement));
    }
    const auto marque = [&d] {
      recfile::File j(d.fichier("W_CAI028.WDO"), kLigne);
      return txt::rtrim(rec::get(j.read(1), &enr_journal_ventes::marques));
    };
    ASSERT_EQ(marque().substr(0, 6), "#ANTI#");
    ASSERT_NE(marque().substr(6, 16), std::string(16, '0')) << "the mark names the ring file";
    const auto restaure = testjournal::remet_le_dossier(d);
    // The folder as above, its ring the file made anew by a run before, if any: the pair's mark names
    // that file.
    const auto prepare = [&] {
      restaure();
      recfile::File j(d.fichier("W_CAI028.WDO"), kLigne), c(d.fichier("W_CSIS28.WDO"), kComplement);
      // Under the journal's lock, as every writer asks the ring.
      recfile::File::Lock verrou = j.lock(10000);
      ASSERT_TRUE(verrou.owns());
      anneau_journal::verrou_change();
      std::string tete = j.read(1);
      const std::string m = anneau_journal::marque(j, c);
      anneau_journal::verrou_change();
      if (m.empty()) ADD_FAILURE() << "ring unusable";
      rec::put(tete, &enr_journal_ventes::marques, m);
      if (!j.write(1, tete)) ADD_FAILURE() << j.error();
    };
    const std::string boot = coupure ? "après la coupure" : "";
    // The tickets the child was told done, seen by the parent after its stop.
    auto* faits =
        static_cast<int*>(::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(faits, MAP_FAILED);
    const auto remet = [&] {
      prepare();
      *faits = 0;
    };
    const auto travail = [&] {
      anneau_journal::regle_demarrage(boot);
      // Every program's start, then the till's opening.
      std::string erreur;
      if (CAISSE::rejoue_anneau_dossier(d.donnees.path(), erreur) < 0 || !CAISSE::ouvre_journal()) _exit(1);
      for (int t = 0; t < 2; ++t) {
        if (ecrit_ticket(10 + t, {"Thé"}).size() != 2) _exit(1);
        *faits = t + 1;
      }
    };
    std::set<size_t> tailles;
    const auto verifie = [&](const std::string& quand) {
      SCOPED_TRACE(quand);
      // The ring as the stop left it, before the opening makes it anew.
      const size_t taille = read_all(d.fichier(anneau_journal::nom_anneau)).size();
      EXPECT_TRUE(taille == vieux.size() || taille == static_cast<size_t>(anneau_journal::taille_anneau)) << taille;
      tailles.insert(taille);
      const long slottees = anneau_journal::compte_a_rejouer(d.donnees.path());
      d.avertissements.clear();
      ASSERT_TRUE(CAISSE::ouvre_journal());
      const long lignes = CAISSE::nombre_lignes_journal();
      EXPECT_GE(lignes, slottees);
      EXPECT_GE(lignes, lignes_anneau + 2L * *faits) << *faits << " tickets told done";
      EXPECT_LE(lignes, lignes_anneau + 2L * (*faits + 1));
      for (const std::string& a : d.avertissements) ADD_FAILURE() << a;
      verifie_paire(d, lignes);
    };
    const long arrets = testsupport::tue_a_chaque_ecriture(remet, travail, [&](long k) {
      anneau_journal::regle_demarrage(boot);
      verifie("arrêt " + std::to_string(k));
      anneau_journal::regle_demarrage("");
    });
    EXPECT_GT(arrets, 4L);
    const long coupures = testsupport::coupe_a_chaque_ecriture(
        remet, travail,
        [&](long k) {
          anneau_journal::regle_demarrage("après la coupure " + std::to_string(k));
          verifie("coupure " + std::to_string(k));
          anneau_journal::regle_demarrage("");
        },
        testsupport::Coupure::perd);
    EXPECT_GT(coupures, 4L);
    EXPECT_EQ(tailles, (std::set<size_t>{vieux.size(), static_cast<size_t>(anneau_journal::taille_anneau)}));
    // Run whole, then a power cut losing the pair's write of the last ticket: the new ring served it
    // (the process's first ticket went straight to disk), the restart writes it back and tells nothing.
    remet();
    dans_un_autre_programme([&] {
      travail();
      return true;
    });
    EXPECT_EQ(read_all(d.fichier(anneau_journal::nom_anneau)).size(),
              static_cast<size_t>(anneau_journal::taille_anneau));
    const std::string journal = read_all(d.fichier("W_CAI028.WDO"));
    std::string j = journal.substr(0, static_cast<size_t>(lignes_anneau + 3) * kLigne);
    recfile::put_i32(j, 118, static_cast<int32_t>(lignes_anneau + 2));
    write_all(d.fichier("W_CAI028.WDO"), j);
    anneau_journal::regle_demarrage("après une autre coupure");
    verifie("entier");
    anneau_journal::regle_demarrage("");
    EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), journal);
    ::munmap(faits, sizeof(int));
  }
}

// A ring made by an earlier version whose pair cannot be flushed: it stays as it is, its slots
// pending, and is made anew at a later opening once the pair reaches the disk.
TEST(WriteAheadRing, ARingOfTheEarlierSizeStaysWhileThePairCannotBeFlushed) {
  if (!testsupport::sous_defauts()) {
    EXPECT_EQ(testsupport::relance_sous_defauts(CAISSE_ECRITURE_ECHOUEE,
                                                {{"CAISSE_ECHEC_APPELS", "vidage"}, {"CAISSE_ECHEC_ERREUR", "EIO"}}),
              0);
    return;
  }
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  premier_ticket();
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  const std::string vieux = anneau_d_avant(read_all(d.fichier(anneau_journal::nom_anneau)));
  write_all(d.fichier(anneau_journal::nom_anneau), vieux);
  const auto ouvre_dans_un_programme = [](bool refuse) {
    dans_un_autre_programme([refuse] {
      if (refuse) ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
      CAISSE::ouvre_journal();
      return true;
    });
  };
  ouvre_dans_un_programme(true);
  EXPECT_EQ(read_all(d.fichier(anneau_journal::nom_anneau)), vieux);
  ouvre_dans_un_programme(false);
  EXPECT_EQ(read_all(d.fichier(anneau_journal::nom_anneau)).size(), static_cast<size_t>(anneau_journal::taille_anneau));
  const Coupure coupure;
  d.avertissements.clear();
  verifie_paire(d, kDirect + 2);
  for (const std::string& a : d.avertissements) ADD_FAILURE() << a;
  if (::testing::Test::HasFailure()) _exit(1);
}

// The file checks count the whole sealed tickets a stopped writer left past the count, its records
// still in the page cache: a power cut at any write or flush of that leaves the count over records
// both files hold, or the count as it was.
TEST(WriteAheadRing, APowerCutWhileTheChecksCountLeftTicketsLeavesNoCountOverLostRecords) {
  Dossier d;
  const bool actif = anneau_journal::actif();
  anneau_journal::regle_actif(false);
  ASSERT_TRUE(CAISSE::ouvre_journal());
  for (int32_t t = 1; t <= 2; ++t) ASSERT_EQ(ecrit_ticket(t, {"Pain", "Lait"}).size(), 3u);
  const auto prepare = testjournal::remet_le_dossier(d);
  // The third ticket's lines 7 to 9 as its writer made them, then the folder as before it.
  ASSERT_EQ(ecrit_ticket(3, {"Pain", "Lait"}).size(), 3u);
  std::string lignes, complements;
  {
    recfile::File j(d.fichier("W_CAI028.WDO"), kLigne), c(d.fichier("W_CSIS28.WDO"), kComplement);
    lignes = j.read_records(8, 3);
    complements = c.read_records(8, 3);
  }
  ASSERT_EQ(lignes.size(), 3u * kLigne);
  ASSERT_EQ(complements.size(), 3u * kComplement);
  prepare();
  const auto travail = [&] {
    // The stopped writer's records, never flushed, then the checks that count them.
    {
      recfile::File j(d.fichier("W_CAI028.WDO"), kLigne), c(d.fichier("W_CSIS28.WDO"), kComplement);
      for (long i = 0; i < 3; ++i)
        if (!j.write(8 + i, std::string_view(lignes).substr(i * kLigne, kLigne)) ||
            !c.write(8 + i, std::string_view(complements).substr(i * kComplement, kComplement)))
          _exit(1);
    }
    std::string compte_rendu;
    if (!CAISSE::ouvre_journal(false) || CAISSE::publie_tickets_entiers(compte_rendu) != 9) _exit(1);
  };
  long coupures = 0;
  const long points = testsupport::coupe_a_chaque_ecriture(
      prepare, travail,
      [&](long k) {
        SCOPED_TRACE("coupure " + std::to_string(k));
        d.avertissements.clear();
        ASSERT_TRUE(CAISSE::ouvre_journal());
        const long compte = CAISSE::nombre_lignes_journal();
        EXPECT_TRUE(compte == 6 || compte == 9) << compte;
        for (const std::string& a : d.avertissements) ADD_FAILURE() << a;
        verifie_paire(d, compte);
        ++coupures;
      },
      testsupport::Coupure::perd);
  EXPECT_GT(points, 3L);
  EXPECT_EQ(coupures, points);
  anneau_journal::regle_actif(actif);
}

// The ring's writes or flush refused (a full disk, a failing device): the ticket goes straight to
// the pair's disk and the fault is told; with the pair refused too the sale stays to be validated,
// told so, and the ticket validated again counts once.
TEST(WriteAheadRing, ARingThatCannotBeWrittenKeepsTheSalePayable) {
  struct Cas {
    const char* fichiers;
    const char* appels;
    bool ecrit;
  };
  const Cas cas[] = {{"W_ANTI28.WDO", "ecriture", true},
                     {"W_ANTI28.WDO", "vidage", true},
                     {"W_ANTI28.WDO,W_CAI028.WDO", "vidage", false}};
  if (!testsupport::sous_defauts()) {
    for (size_t i = 0; i < std::size(cas); ++i) {
      SCOPED_TRACE(cas[i].fichiers + std::string(" ") + cas[i].appels);
      EXPECT_EQ(testsupport::relance_sous_defauts(CAISSE_ECRITURE_ECHOUEE,
                                                  {{"CAISSE_ECHEC_APPELS", cas[i].appels},
                                                   {"CAISSE_ANNEAU_CAS", std::to_string(i)}}),
                0);
    }
    return;
  }
  const Cas& c = cas[std::stoi(std::getenv("CAISSE_ANNEAU_CAS"))];
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  ::setenv("CAISSE_ECHEC_FICHIERS", c.fichiers, 1);
  const bool ecrit = ecrit_ticket(2, {"Lait", "Beurre"}).size() == 3;
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  EXPECT_EQ(ecrit, c.ecrit);
  ASSERT_FALSE(d.avertissements.empty());
  EXPECT_NE(d.avertissements.back().find(anneau_journal::nom_anneau), std::string::npos) << d.avertissements.back();
  if (!ecrit) {
    ASSERT_EQ(ecrit_ticket(2, {"Lait", "Beurre"}).size(), 3u);
  }
  verifie_paire(d, 5);
  if (::testing::Test::HasFailure()) _exit(1);
}

// The pair's flush refused (EIO) at the first ticket a process writes into it, and at the flush
// due before the ring's next slot (every few tickets, before a slot is used again): that ticket
// fails, its count unwritten and its slot never written; the ticket validated again is flushed
// straight to disk and counts once; the ring serves again once a flush passed.
TEST(WriteAheadRing, APairsFlushRefusedFailsThatTicketAndTheNextGoesStraightToDisk) {
  const int cas[] = {0, anneau_journal::tickets_entre_vidages};  // tickets written before the fault
  if (!testsupport::sous_defauts()) {
    for (size_t i = 0; i < std::size(cas); ++i) {
      SCOPED_TRACE(cas[i]);
      EXPECT_EQ(testsupport::relance_sous_defauts(CAISSE_ECRITURE_ECHOUEE,
                                                  {{"CAISSE_ECHEC_APPELS", "vidage"},
                                                   {"CAISSE_ECHEC_ERREUR", "EIO"},
                                                   {"CAISSE_ECHEC_FOIS", "1"},
                                                   {"CAISSE_ANNEAU_CAS", std::to_string(i)}}),
                0);
    }
    return;
  }
  const int avant = cas[std::stoi(std::getenv("CAISSE_ANNEAU_CAS"))];
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  long lignes = 0;
  // One ticket straight to disk, then `avant` through the ring up to its due flush of the pair.
  for (int t = 1; t <= (avant > 0 ? avant + 1 : 0); ++t) {
    ASSERT_EQ(ecrit_ticket(t, {"Pain"}).size(), 2u) << t;
    lignes += 2;
  }
  const auto anneau = [&d] {
    return std::filesystem::exists(d.fichier(anneau_journal::nom_anneau)) ? read_all(d.fichier(anneau_journal::nom_anneau))
                                                                         : std::string();
  };
  const std::string anneau_avant = anneau();
  ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
  EXPECT_TRUE(ecrit_ticket(100, {"Lait", "Beurre"}).empty());
  EXPECT_EQ(CAISSE::EcritureJournal().nombre_lignes(), lignes);
  EXPECT_TRUE(anneau() == anneau_avant);
  ASSERT_EQ(ecrit_ticket(100, {"Lait", "Beurre"}).size(), 3u);
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  lignes += 3;
  EXPECT_TRUE(anneau() == anneau_avant) << "the ticket after a refused flush goes straight to disk";
  ASSERT_EQ(ecrit_ticket(101, {"Café"}).size(), 2u);
  lignes += 2;
  EXPECT_TRUE(anneau() != anneau_avant) << "the ring serves again once a flush passed";
  verifie_paire(d, lignes);
  if (::testing::Test::HasFailure()) _exit(1);
}

// A ring of the wrong size is told once, kept as it is, and left unused: tickets go straight to
// disk.
TEST(WriteAheadRing, ADamagedRingIsToldKeptAndNotUsed) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  premier_ticket();
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  std::string anneau = read_all(d.fichier(anneau_journal::nom_anneau));
  for (const auto& [nom, abime] :
       std::vector<std::pair<std::string, std::string>>{{"coupé", anneau.substr(0, 5000)},
                                                        {"en-têtes", std::string(8192, 'x') + anneau.substr(8192)}}) {
    SCOPED_TRACE(nom);
    write_all(d.fichier(anneau_journal::nom_anneau), abime);
    d.avertissements.clear();
    ASSERT_EQ(ecrit_ticket(2, {"Lait"}).size(), 2u);
    ASSERT_EQ(ecrit_ticket(3, {"Café"}).size(), 2u);
    ASSERT_EQ(d.avertissements.size(), 1u);
    EXPECT_NE(d.avertissements[0].find("est endommagé"), std::string::npos) << d.avertissements[0];

    EXPECT_EQ(read_all(d.fichier(anneau_journal::nom_anneau)), abime);
    verifie_paire(d, CAISSE::nombre_lignes_journal());
    write_all(d.fichier(anneau_journal::nom_anneau), anneau);
  }
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), kDirect + 10);
}

// Another program cuts the ring short between the size this ticket's check asked and its reads of
// the headers and the next slot: the damage is told once, that ticket and the next go straight to
// disk, and the process reads on (a mapping of the file would have faulted past its new end).
TEST(WriteAheadRing, ARingCutShortWhileATicketReadsItIsToldAndTheTicketWritten) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  premier_ticket();
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  const std::string chemin = d.fichier(anneau_journal::nom_anneau);
  const std::string coupe = read_all(chemin).substr(0, 5000);
  bool coupe_faite = false;
  testsupport::avant_lecture(anneau_journal::nom_anneau, 0, [&] {
    ASSERT_EQ(::truncate(chemin.c_str(), static_cast<off_t>(coupe.size())), 0);
    coupe_faite = true;
  });
  ASSERT_EQ(ecrit_ticket(2, {"Lait"}).size(), 2u);
  ASSERT_TRUE(coupe_faite);
  ASSERT_EQ(ecrit_ticket(3, {"Café"}).size(), 2u);
  ASSERT_EQ(d.avertissements.size(), 1u);
  EXPECT_NE(d.avertissements[0].find("est endommagé"), std::string::npos) << d.avertissements[0];
  EXPECT_EQ(read_all(chemin), coupe);
  verifie_paire(d, kDirect + 6);
}

// A program that learns its data folder from "wfichdir.wdo", as every program does at its start,
// finds the pair whole after a power cut, before it opens the journal itself: a reader of the files
// by name sees every ticket.
TEST(WriteAheadRing, EveryProgramsStartWritesThePowerCutsTicketsBack) {
  Dossier d;
  AnneauActif actif;
  ASSERT_TRUE(CAISSE::ouvre_journal());
  premier_ticket();
  ASSERT_EQ(ecrit_ticket(1, {"Pain"}).size(), 2u);
  ASSERT_EQ(ecrit_ticket(2, {"Lait", "Beurre"}).size(), 3u);
  const std::string journal = read_all(d.fichier("W_CAI028.WDO"));
  const std::string complement = read_all(d.fichier("W_CSIS28.WDO"));
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::string j = journal.substr(0, (kDirect + 3) * kLigne);
  recfile::put_i32(j, 118, static_cast<int32_t>(kDirect) + 5);
  write_all(d.fichier("W_CAI028.WDO"), j);
  write_all(d.fichier("W_CSIS28.WDO"), complement.substr(0, (kDirect + 1) * kComplement));
  write_all(d.programme.file("wfichdir.wdo"), d.donnees.path() + "\r\n");

  const Coupure coupure;
  EXPECT_EQ(dossiers::lit_fichier_dossier(d.programme.path()).dossier, d.donnees.path());
  EXPECT_EQ(read_all(d.fichier("W_CAI028.WDO")), journal);
  EXPECT_EQ(read_all(d.fichier("W_CSIS28.WDO")), complement);
  verifie_paire(d, kDirect + 5);
}

// A data folder on a network file system keeps the pair flushed per ticket: the posts of other
// machines read the pair, not this machine's page cache.
TEST(WriteAheadRing, ANetworkFolderIsToldApart) {
  Dossier d;
  write_all(d.fichier("W_CAI028.WDO"), "");
  if (!testsupport::sous_defauts()) {
    EXPECT_EQ(anneau_journal::dossier_reseau(d.fichier("W_CAI028.WDO")), "");
    EXPECT_EQ(testsupport::relance_sous_defauts(CAISSE_ECRITURE_ECHOUEE, {{"CAISSE_ECHEC_APPELS", "fuse"},
                                                                          {"CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO"}}),
              0);
    return;
  }
  EXPECT_EQ(anneau_journal::dossier_reseau(d.fichier("W_CAI028.WDO")), "FUSE");
  AnneauActif actif;
  recfile::File j(d.fichier("W_CAI028.WDO"), kLigne);
  EXPECT_EQ(anneau_journal::etat(j), anneau_journal::Etat::refuse);
  if (::testing::Test::HasFailure()) _exit(1);
}
