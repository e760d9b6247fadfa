#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"
#include "common/integrity/protection.h"
#include "common/stores/CAIS_INI.h"
#include "tests/journal/ticket_ecrit.h"
#include "tests/support/sous_defauts.h"
#include "tests/support/tempdir.h"

using testjournal::Dossier;
using testjournal::ecrit_ticket;
using testsupport::read_all;
using testsupport::write_all;

namespace {

std::vector<std::string> entrees(bool (*ouvre)()) {
  std::vector<std::string> out;
  ouvre();
  for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k)
    out.push_back(Modclclry::lit_entree_journal(std::to_string(k)));
  return out;
}

long taille(const std::string& chemin) { return static_cast<long>(read_all(chemin).size()); }

// HMAC-SHA256 of `texte` keyed by `cle`, computed apart from the code under test.
std::string hmac_sha256(std::string_view cle, std::string_view texte) {
  unsigned char out[32];
  unsigned int n = 0;
  HMAC(EVP_sha256(), cle.data(), static_cast<int>(cle.size()), reinterpret_cast<const unsigned char*>(texte.data()),
       texte.size(), out, &n);
  return std::string(reinterpret_cast<const char*>(out), n);
}

// The copies made beside damaged files of the folder.
std::vector<std::string> copies_endommagees(const std::string& dossier) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dossier))
    if (e.path().filename().string().find(".endommage-") != std::string::npos) out.push_back(e.path().string());
  return out;
}

}  // namespace

TEST(ProtectedJournals, EventsAppendEncipheredAndReadBack) {
  Dossier d;
  ASSERT_TRUE(Modclclry::journalise_evenement("M9Purge de la caisse"));
  EXPECT_EQ(taille(d.fichier("WgyytrE22.wdo")), 128);
  ASSERT_TRUE(Modclclry::journalise_evenement("C8Modification du mot de passe technique"));
  EXPECT_EQ(taille(d.fichier("WgyytrE22.wdo")), 256);

  auto e = entrees(Modclclry::ouvre_journal_evenements);
  ASSERT_EQ(e.size(), 2u);
  // code, ddmmyyhhnn, chr(65 + user 2), chr(65 + station 3), message
  EXPECT_EQ(e[0], "M90503241407CDPurge de la caisse");
  EXPECT_EQ(e[1], "C80503241407CDModification du mot de passe technique");
  EXPECT_EQ(Modclclry::lit_entree_journal("0"), e[1]);
  EXPECT_EQ(Modclclry::lit_entree_journal("3"), "");
  // The stored form shows nothing of the message.
  EXPECT_EQ(read_all(d.fichier("WgyytrE22.wdo")).find("Purge"), std::string::npos);
}

// The start's damage pass reads each event once; a search after it finds what the journal holds:
// an entry past the first block read, one this post wrote since, one another process appended, and
// nothing in a journal put in its place without them.
TEST(ProtectedJournals, ASearchAfterTheDamagePassFindsWhatTheJournalHolds) {
  Dossier d;
  const std::string cherche = "C8Modification du mot de passe technique", ici = "C8Choix du mot de passe technique",
                    ailleurs = "M9Purge de la caisse";
  for (int k = 1; k <= 530; ++k)
    ASSERT_TRUE(Modclclry::journalise_evenement(k == 520 ? cherche : "M9Ouverture " + std::to_string(k)));
  const std::string sans = d.fichier("sans.wdo");
  write_all(sans, read_all(d.fichier("WgyytrE22.wdo")).substr(0, 519 * 128));
  EXPECT_EQ(Modclclry::controle_journal_evenements(), "");
  EXPECT_TRUE(Modclclry::evenement_journalise({cherche}));
  EXPECT_TRUE(Modclclry::evenement_journalise({"M9Ouverture 3", cherche}));
  EXPECT_FALSE(Modclclry::evenement_journalise({ici, ailleurs}));
  ASSERT_TRUE(Modclclry::journalise_evenement(ici));
  EXPECT_TRUE(Modclclry::evenement_journalise({ici}));
  const pid_t pid = fork();
  if (pid == 0) _exit(Modclclry::journalise_evenement(ailleurs) ? 0 : 1);
  int etat = 0;
  ASSERT_EQ(waitpid(pid, &etat, 0), pid);
  ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  EXPECT_TRUE(Modclclry::evenement_journalise({ailleurs}));
  std::filesystem::rename(sans, d.fichier("WgyytrE22.wdo"));
  EXPECT_FALSE(Modclclry::evenement_journalise({cherche}));
  EXPECT_TRUE(Modclclry::evenement_journalise({"M9Ouverture 519"}));
}

// Which of two events came last, asked after the start's damage pass: the entries read then and
// those written since, by this post or another process, are weighed together.
TEST(ProtectedJournals, TheLastOfTwoEventsAfterTheDamagePassWeighsTheEntriesWrittenSince) {
  Dossier d;
  const std::string cree = "M9Création du fichier w_bav145.wdo", purge = "M9Purge de la caisse";
  for (int k = 1; k <= 600; ++k)
    ASSERT_TRUE(Modclclry::journalise_evenement(k == 3 ? cree : k == 540 ? purge : "M9Ouverture " + std::to_string(k)));
  EXPECT_EQ(Modclclry::controle_journal_evenements(), "");
  EXPECT_EQ(Modclclry::dernier_evenement_parmi({cree, purge}), purge);
  EXPECT_EQ(Modclclry::dernier_evenement_parmi({cree}), cree);
  ASSERT_TRUE(Modclclry::journalise_evenement(cree));
  EXPECT_EQ(Modclclry::dernier_evenement_parmi({cree, purge}), cree);
  const pid_t pid = fork();
  if (pid == 0) _exit(Modclclry::journalise_evenement(purge) ? 0 : 1);
  int etat = 0;
  ASSERT_EQ(waitpid(pid, &etat, 0), pid);
  ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  EXPECT_EQ(Modclclry::dernier_evenement_parmi({purge, cree}), purge);
  EXPECT_EQ(Modclclry::dernier_evenement_parmi({"M9Ouverture 9999"}), "");
}

TEST(ProtectedJournals, ClosureTagsRouteWithoutTheirTag) {
  Dossier d;
  Modclclry::journalise_evenement("A1Recalcul des stocks");
  ASSERT_TRUE(Modclclry::journalise_evenement("#MM#Z1|02-2024|1520.00|"));
  ASSERT_TRUE(Modclclry::journalise_evenement("#AA#Z2|2023|81000.00|"));
  EXPECT_EQ(taille(d.fichier("WgyytrE22.wdo")), 128);
  auto m = entrees(Modclclry::ouvre_journal_mensuel);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], "Z10503241407CD|02-2024|1520.00|");
  auto a = entrees(Modclclry::ouvre_journal_annuel);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], "Z20503241407CD|2023|81000.00|");
}

TEST(ProtectedStore, PlacesReadBackAndAreRewrittenAlone) {
  Dossier d;
  EXPECT_EQ(Modclclry::lit_valeur_cachee(9, 2, 8), std::string(8, ' '));
  EXPECT_EQ(taille(d.fichier("WggytrE23.wdo")), 32000);
  std::string avant = read_all(d.fichier("WggytrE23.wdo"));

  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---05-03-2024"));
  EXPECT_EQ(Modclclry::lit_valeur_cachee(17, 5, 35), "---05-03-2024" + std::string(22, ' '));
  EXPECT_EQ(Modclclry::lit_valeur_cachee(17, 1, 4), "    ");
  EXPECT_EQ(Modclclry::lit_valeur_cachee(250, 1, 128), std::string(128, ' '));

  std::string apres = read_all(d.fichier("WggytrE23.wdo"));
  ASSERT_EQ(apres.size(), avant.size());
  long debut = 16 * 128 + 4;
  for (size_t i = 0; i < apres.size(); ++i)
    if (static_cast<long>(i) < debut || static_cast<long>(i) >= debut + 35) {
      ASSERT_EQ(apres[i], avant[i]) << "byte " << i;
    }
  EXPECT_EQ(apres.find("05-03-2024"), std::string::npos);
  // A place outside the store is refused.
  EXPECT_FALSE(Modclclry::ecrit_valeur_cachee(251, 1, 4, "x"));
  EXPECT_FALSE(Modclclry::ecrit_valeur_cachee(1, 120, 10, "x"));
}

// Each read sees the store its path names now: one written in place, one put in its place by
// another post (a restore), one cut short and made anew blank.
TEST(ProtectedStore, EachReadSeesTheStoreItsPathNamesNow) {
  Dossier d;
  const std::string chemin = d.fichier("WggytrE23.wdo");
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---05-03-2024"));
  EXPECT_EQ(txt::rtrim(Modclclry::lit_valeur_cachee(17, 5, 35)), "---05-03-2024");
  const std::string du_5 = read_all(chemin);
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---06-03-2024"));
  EXPECT_EQ(txt::rtrim(Modclclry::lit_valeur_cachee(17, 5, 35)), "---06-03-2024");

  write_all(chemin + ".restaure", du_5);
  std::filesystem::rename(chemin + ".restaure", chemin);
  EXPECT_EQ(txt::rtrim(Modclclry::lit_valeur_cachee(17, 5, 35)), "---05-03-2024");

  std::filesystem::resize_file(chemin, 50);
  EXPECT_EQ(Modclclry::lit_valeur_cachee(17, 5, 35), std::string(35, ' '));
  EXPECT_EQ(taille(chemin), 32000);
}

TEST(DocumentNumbers, FollowParameterNineThenTheStore) {
  Dossier d;
  CAIS_INI::ecrit_parametre(9, "41");
  EXPECT_EQ(Modclclry::numero_document_suivant(), 42);
  EXPECT_EQ(Modclclry::numero_document_suivant(), 43);
  EXPECT_EQ(Modclclry::lit_valeur_cachee(9, 2, 8), "--00043 ");
  Modclclry::ecrit_valeur_cachee(9, 2, 8, "--99999");
  EXPECT_EQ(Modclclry::numero_document_suivant(), 1);
  Modclclry::ecrit_valeur_cachee(9, 2, 8, "--00000");
  EXPECT_EQ(Modclclry::numero_document_suivant(), 1);
}

TEST(DocumentNumbers, TwoProcessesNeverDrawTheSameNumber) {
  Dossier d;
  constexpr int kEach = 500;
  int tubes[2][2];
  for (int p = 0; p < 2; ++p) {
    ASSERT_EQ(pipe(tubes[p]), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      CAIS_INI::ouvre_parametres();
      for (int i = 0; i < kEach; ++i) {
        long n = Modclclry::numero_document_suivant();
        if (write(tubes[p][1], &n, sizeof n) != sizeof n) _exit(2);
      }
      _exit(0);
    }
    close(tubes[p][1]);
  }
  std::set<long> vus;
  for (int p = 0; p < 2; ++p) {
    long n;
    while (read(tubes[p][0], &n, sizeof n) == sizeof n) {
      EXPECT_GT(n, 0);
      vus.insert(n);
    }
    close(tubes[p][0]);
  }
  for (int p = 0; p < 2; ++p) {
    int status = 0;
    wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(vus.size(), 2u * kEach);
}

TEST(Seal, TenLettersAndDigitsKeyedByTheFolder) {
  std::string s, s_texte, s_numero, autre_dossier;
  {
    Dossier d;
    s = Modclclry::signe_ecriture("0503042Café crème         2.50A", "7");
    s_texte = Modclclry::signe_ecriture("0503042Café crème         2.60A", "7");
    s_numero = Modclclry::signe_ecriture("0503042Café crème         2.50A", "8");
    EXPECT_EQ(Modclclry::signe_ecriture("0503042Café crème         2.50A", "7"), s);
  }
  {
    Dossier d;
    autre_dossier = Modclclry::signe_ecriture("0503042Café crème         2.50A", "7");
  }
  ASSERT_EQ(s.size(), 10u);
  for (char c : s) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << s;
  EXPECT_NE(s, s_texte);
  EXPECT_NE(s, s_numero);
  EXPECT_NE(s, autre_dossier);
}

// A seal is the stored format of every journal line: the first ten base-62 digits of the low end
// of HMAC-SHA256, keyed by the folder's seal key (HMAC of the secret with "caisse-sceau"), over
// the number, a unit separator and the text in Windows-1252, however many seals came before it.
TEST(Seal, IsTheHmacOfTheNumberAndTextKeyedByTheFolder) {
  Dossier d;
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  const std::string cle_fichier = read_all(d.fichier("WgsecrE21.wdo"));
  ASSERT_GE(cle_fichier.size(), 38u);
  const std::string cle_sceau = hmac_sha256(std::string_view(cle_fichier).substr(6, 32), "caisse-sceau");
  auto attendu = [&](const std::string& texte, const std::string& numero) {
    const std::string h = hmac_sha256(cle_sceau, numero + "\x1f" + cp1252::encode(texte));
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<unsigned char>(h[static_cast<size_t>(i)]);
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (int i = 0; i < 10; ++i, v /= 62) s += alphabet[v % 62];
    return s;
  };
  std::vector<std::pair<std::string, std::string>> cas{{"05-03-2024|14:07|Café crème", "7"},
                                                       {"", "1"},
                                                       {std::string(400, 'x'), "123456"},
                                                       {"Thé", "7"},
                                                       {"a", "7"},
                                                       {"€", "7"},
                                                       {std::string(5000, 'y'), "42"},
                                                       {"é" + std::string(60, 'z') + "€", "123456"}};
  // Number, separator and text of 55 to 65 bytes and of two blocks give or take one: where SHA-256
  // pads into one more block.
  for (size_t octets : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 127u, 128u, 129u}) {
    cas.push_back({std::string(octets - 2, 'q'), "7"});
    cas.push_back({std::string(octets - 7, 'q'), "123456"});
    cas.push_back({"é" + std::string(octets - 3, 'q'), "7"});  // one byte in Windows-1252
  }
  for (const auto& [texte, numero] : cas) {
    SCOPED_TRACE(texte.size());
    const std::string s = Modclclry::signe_ecriture(texte, numero);
    EXPECT_EQ(s, attendu(texte, numero)) << texte;
    // The one-shot path the seal falls back on gives the same ten characters.
    EXPECT_EQ(protection::sceau_direct(texte, numero), s) << texte;
    // So does the seal of the same bytes handed over in the code page already.
    EXPECT_EQ(protection::sceau_octets(cp1252::encode(texte), std::stol(numero)), s) << texte;
    std::string ailleurs;
    std::thread([&ailleurs, &texte = texte, &numero = numero] { ailleurs = protection::sceau(texte, numero); }).join();
    EXPECT_EQ(ailleurs, s) << texte;
  }
}

// A thread that seals keeps what it needs of the key between seals: a key loaded again, by
// another thread and for another folder, is the one its next seal uses.
TEST(Seal, AKeyLoadedAgainSealsOnEveryThread) {
  std::mutex m;
  std::condition_variable cv;
  std::function<void()> tache;
  bool fini = false;
  std::thread fil([&] {
    std::unique_lock<std::mutex> l(m);
    for (;;) {
      cv.wait(l, [&] { return tache || fini; });
      if (!tache) return;
      tache();
      tache = nullptr;
      cv.notify_all();
    }
  });
  // The seal the thread makes of `texte` now.
  auto sur_le_fil = [&](const std::string& texte) {
    std::string s = "(pas de réponse)";
    std::unique_lock<std::mutex> l(m);
    tache = [&] { s = protection::sceau(texte, "7"); };
    cv.notify_all();
    EXPECT_TRUE(cv.wait_for(l, std::chrono::seconds(10), [&] { return !tache; }));
    return s;
  };
  std::vector<std::string> vus;
  for (int dossier = 0; dossier < 3; ++dossier) {
    SCOPED_TRACE(dossier);
    Dossier d;
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    for (const std::string texte : {"Café crème", "Thé"}) {
      const std::string ici = protection::sceau(texte, "7");
      EXPECT_EQ(sur_le_fil(texte), ici);
      EXPECT_EQ(std::count(vus.begin(), vus.end(), ici), 0);
      vus.push_back(ici);
    }
  }
  {
    std::lock_guard<std::mutex> l(m);
    fini = true;
  }
  cv.notify_all();
  fil.join();
}

// The protected files' cipher is AES-256-CTR keyed by the folder (HMAC of the secret with
// "caisse-chiffrement"), its counter block the first 8 bytes of the HMAC of "fichier:" and the file's
// name in capitals, then the block number: the same bytes whatever was deciphered before, in which
// file, at which offset, on which thread, and under the key of which folder.
TEST(Cipher, IsAesCtrKeyedByTheFolderAndTheFileWhateverCameBefore) {
  auto attendu = [&](const std::string& cle_fichier, std::string octets, const std::string& nom, long offset) {
    const std::string cle = hmac_sha256(std::string_view(cle_fichier).substr(6, 32), "caisse-chiffrement");
    const std::string nonce = hmac_sha256(cle, "fichier:" + txt::ucase(nom));
    unsigned char iv[16];
    std::memcpy(iv, nonce.data(), 8);
    const uint64_t bloc = static_cast<uint64_t>(offset) / 16;
    for (int i = 0; i < 8; ++i) iv[15 - i] = static_cast<unsigned char>(bloc >> (8 * i));
    std::string flux(static_cast<size_t>(offset % 16) + octets.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ctr(), nullptr, reinterpret_cast<const unsigned char*>(cle.data()), iv);
    auto* p = reinterpret_cast<unsigned char*>(flux.data());
    EVP_EncryptUpdate(ctx, p, &n, p, static_cast<int>(flux.size()));
    EVP_CIPHER_CTX_free(ctx);
    for (size_t i = 0; i < octets.size(); ++i) octets[i] ^= flux[static_cast<size_t>(offset % 16) + i];
    return octets;
  };
  struct Piece {
    const char* nom;
    long offset;
    size_t longueur;
  };
  // Pieces of one block or less, across blocks, and longer than the keystream made at a time (a
  // block of event records), starting inside a block or on its edge.
  const Piece pieces[] = {{"WggytrE23.wdo", 0, 20},      {"WggytrE23.wdo", 2048, 128}, {"wggytre23.WDO", 2053, 7},
                          {"WgyytrE22.wdo", 2048, 128},  {"WggytrE23.wdo", 31, 40},    {"WgyytrE22.wdo", 0, 1},
                          {"WggytrE23.wdo", 2053, 1500}, {"WgyytrE22.wdo", 512, 1024}, {"WgyytrE22.wdo", 509, 515}};
  std::string clair;
  while (clair.size() < 1500)
    clair +=
        "05-03-2024|14:07|Café crème 2.50A ~P~ texte d'exemple assez long pour deux blocs "
        "et davantage encore, sur plusieurs blocs de seize octets chacun.";
  std::string premiere_cle;
  for (int dossier = 0; dossier < 2; ++dossier) {
    SCOPED_TRACE(dossier);
    Dossier d;
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    const std::string cle_fichier = read_all(d.fichier("WgsecrE21.wdo"));
    ASSERT_GE(cle_fichier.size(), 38u);
    EXPECT_NE(cle_fichier.substr(6, 32), premiere_cle);
    premiere_cle = cle_fichier.substr(6, 32);
    for (int tour = 0; tour < 2; ++tour)
      for (const Piece& p : pieces) {
        SCOPED_TRACE(std::string(p.nom) + " " + std::to_string(p.offset));
        const std::string octets = clair.substr(0, p.longueur);
        std::string ici = octets;
        protection::chiffre(ici, p.nom, p.offset);
        EXPECT_EQ(ici, attendu(cle_fichier, octets, p.nom, p.offset));
        std::string ailleurs = octets;
        std::thread([&] { protection::chiffre(ailleurs, p.nom, p.offset); }).join();
        EXPECT_EQ(ailleurs, ici);
        protection::chiffre(ici, p.nom, p.offset);
        EXPECT_EQ(ici, octets);
      }
  }
}

namespace {

struct JournalScelle : ::testing::Test {
  Dossier d;
  void SetUp() override {
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_EQ(Modclclry::numero_document_suivant(), 1);  // the store comes with the first ticket
    ASSERT_EQ(ecrit_ticket(101, {"Café", "Croissant"}).size(), 3u);             // lines 1-3
    ASSERT_EQ(ecrit_ticket(102, {"Avoir"}, "Total avoir").size(), 2u);       // lines 4-5
    ASSERT_EQ(ecrit_ticket(103, {"Thé"}).size(), 2u);                         // lines 6-7
    ASSERT_EQ(Modclclry::derniere_ligne_scellee(), 7);
  }
  std::string journal() { return read_all(d.fichier("W_CAI028.WDO")); }
  void remplace(long enregistrement, const std::string& octets) {
    recfile::File f(d.fichier("W_CAI028.WDO"), 192);
    f.write(enregistrement, octets);
  }
  std::vector<long> signales() {
    std::vector<long> out;
    for (auto& a : Modclclry::verifie_scellement()) out.push_back(a.enregistrement);
    return out;
  }
};

}  // namespace

TEST_F(JournalScelle, CleanJournalPasses) {
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST_F(JournalScelle, ChangedTextOrSealIsReportedAtItsRecord) {
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  std::string r = f.read(3);
  r[31] = 'X';  // libelle of line 2
  f.write(3, r);
  recfile::File x(d.fichier("W_CSIS28.WDO"), 384);
  std::string e = x.read(7);
  e[356] = e[356] == 'A' ? 'B' : 'A';  // seal of line 6
  x.write(7, e);
  EXPECT_EQ(signales(), (std::vector<long>{3, 7}));
}

// One changed byte in each sealed field of a sale line and of a total line, or a seal replaced by
// "#OK#": the line is named.
TEST_F(JournalScelle, ChangedAmountQuantityOrMissingSealIsReported) {
  struct Cas {
    const char* quoi;
    long enregistrement;
    int offset;  // in the journal record; -1: the seal becomes "#OK#"
  };
  for (const Cas& c : {Cas{"montant L", 2, 74 + 5}, Cas{"montant T", 4, 74 + 6}, Cas{"quantité L", 3, 70 + 2},
                       Cas{"prix unitaire L", 2, 182 + 6}, Cas{"taux TVA L", 2, 82 + 3}, Cas{"référence", 6, 15},
                       Cas{"heure", 8, 11}, Cas{"famille L", 5, 86}, Cas{"sceau #OK#", 5, -1}}) {
    SCOPED_TRACE(c.quoi);
    if (c.offset >= 0) {
      recfile::File f(d.fichier("W_CAI028.WDO"), 192);
      const std::string avant = f.read(c.enregistrement);
      std::string r = avant;
      r[static_cast<size_t>(c.offset)] = static_cast<char>(r[static_cast<size_t>(c.offset)] ^ 0x04);
      f.write(c.enregistrement, r);
      EXPECT_EQ(signales(), (std::vector<long>{c.enregistrement}));
      f.write(c.enregistrement, avant);
    } else {
      recfile::File x(d.fichier("W_CSIS28.WDO"), 384);
      const std::string avant = x.read(c.enregistrement);
      std::string e = avant;
      e.replace(356, 27, txt::pad_right("#OK#", 27));
      x.write(c.enregistrement, e);
      EXPECT_EQ(signales(), (std::vector<long>{c.enregistrement}));
      x.write(c.enregistrement, avant);
    }
  }
  EXPECT_TRUE(signales().empty());
}

// The check reads the pair a block of records at a time: a changed line is found at each edge of a
// block and at the journal's end, and nothing else is.
TEST_F(JournalScelle, ChangedLinesAreFoundAtEachEdgeOfTheBlocksRead) {
  ASSERT_EQ(ecrit_ticket(104, std::vector<std::string>(2100, "Pain")).size(), 2101u);  // lines 8-2108
  const std::vector<long> changes = {1024, 1025, 2048, 2049, 2109};
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  for (long r : changes) {
    std::string e = f.read(r);
    e[31] = 'X';  // libelle
    f.write(r, e);
  }
  EXPECT_EQ(signales(), changes);
}

// The day's check fed by a report's walk read outside the journal's lock: what the check names is
// what the journal holds under the lock. A line read torn in the walk but sound on disk is not
// named; a changed line written after the walk, a changed line the report rewrote, and a line
// changed on disk in a walk fed out of order are named.
TEST_F(JournalScelle, ADayCheckFedByAWalkNamesWhatTheJournalHoldsUnderTheLock) {
  const std::string jour = enr_journal_ventes::read(CAISSE::fichier_journal(), 2).date;
  struct Cas {
    const char* quoi;
    std::vector<long> fed;  // the lines fed, in order
    long torn;              // the line fed with a changed copy, 0: none
    bool ajout;             // a ticket is written after the walk (lines 8 and 9)
    long changee;           // the journal record changed on disk after the walk, 0: none
    bool relue;             // the changed line is told rewritten
    std::vector<long> attendus;
  };
  const std::vector<long> tout = {1, 2, 3, 4, 5, 6, 7};
  for (const Cas& c :
       {Cas{"saine partout", tout, 0, false, 0, false, {}}, Cas{"lue coupée, saine", tout, 3, false, 0, false, {}},
        Cas{"réécrite", tout, 0, false, 5, true, {5}}, Cas{"hors d'ordre", {1, 2, 4, 5, 6, 7}, 0, false, 6, false, {6}},
        Cas{"écrite après", tout, 0, true, 9, false, {9}}}) {
    SCOPED_TRACE(c.quoi);
    const std::string avant = journal();
    Modclclry::ControleJour controle;
    recfile::File f(d.fichier("W_CAI028.WDO"), 192), x(d.fichier("W_CSIS28.WDO"), 384);
    for (long n : c.fed) {
      std::string enr = f.read(n + 1);
      if (n == c.torn) enr[31] = 'X';
      controle.ligne(n, enr, enr_journal_ventes::decode(enr), x.read(n + 1));
    }
    if (c.ajout) {
      ASSERT_EQ(ecrit_ticket(104, {"Pain"}).size(), 2u);
    }
    if (c.changee > 0) {
      std::string r = f.read(c.changee);
      r[31] = 'X';
      f.write(c.changee, r);
    }
    if (c.relue) controle.relit(c.changee - 1);
    std::vector<long> signales;
    for (const Modclclry::Anomalie& a : controle.termine(1, jour)) signales.push_back(a.enregistrement);
    EXPECT_EQ(signales, c.attendus);
    if (c.changee > 0 && !c.ajout) f.write(c.changee, avant.substr(static_cast<size_t>(c.changee - 1) * 192, 192));
  }
}

// The day's check fed by a walk names every changed line and nothing else, on one core (the walk
// checks each line as it reads it) as on several (threads beside it, kept from walk to walk), in
// walks that follow one left before its end, in a child of fork(), and at each edge of the
// batches handed over.
TEST_F(JournalScelle, AWalksCheckNamesTheChangedLinesOnOneCoreOrMany) {
  ASSERT_EQ(ecrit_ticket(104, std::vector<std::string>(700, "Pain")).size(), 701u);  // lines 8-708
  const std::string jour = enr_journal_ventes::read(CAISSE::fichier_journal(), 2).date;
  const std::vector<long> changes = {2, 257, 258, 513, 709};
  recfile::File f(d.fichier("W_CAI028.WDO"), 192), x(d.fichier("W_CSIS28.WDO"), 384);
  for (long r : changes) {
    std::string e = f.read(r);
    e[80] ^= 1;  // amount
    f.write(r, e);
  }
  const long lignes = f.count() - 1;
  auto nourrit = [&](Modclclry::ControleJour& controle) {
    for (long n = 1; n <= lignes; ++n) {
      const std::string enr = f.read(n + 1);
      controle.ligne(n, enr, enr_journal_ventes::decode(enr), x.read(n + 1));
    }
  };
  cpu_set_t tous, un;
  ASSERT_EQ(sched_getaffinity(0, sizeof tous, &tous), 0);
  CPU_ZERO(&un);
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &tous)) {
      CPU_SET(c, &un);
      break;
    }
  for (const cpu_set_t* coeurs : {&un, &tous}) {
    SCOPED_TRACE(CPU_COUNT(coeurs));
    ASSERT_EQ(sched_setaffinity(0, sizeof *coeurs, coeurs), 0);
    {
      Modclclry::ControleJour laissee;
      nourrit(laissee);
    }
    for (int tour = 1; tour <= 2; ++tour) {
      SCOPED_TRACE(tour);
      Modclclry::ControleJour controle;
      nourrit(controle);
      std::vector<long> signales;
      for (const Modclclry::Anomalie& a : controle.termine(1, jour)) signales.push_back(a.enregistrement);
      EXPECT_EQ(signales, changes);
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof tous, &tous), 0);
  // A child of fork() has none of the threads its parent kept: its walk is checked all the same,
  // within a time limit.
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(60);
    Modclclry::ControleJour controle;
    nourrit(controle);
    std::vector<long> signales;
    for (const Modclclry::Anomalie& a : controle.termine(1, jour)) signales.push_back(a.enregistrement);
    _exit(signales == changes ? 0 : 1);
  }
  int etat = 0;
  ASSERT_EQ(waitpid(pid, &etat, 0), pid);
  EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
}

// The extension text is sealed without its closure tags, its control characters and its padding
// blanks, wherever they stand.
TEST(Seal, ExtensionTextSealedWithoutTagsControlsOrPadding) {
  Dossier d;
  enr_journal_ventes l;
  l.date = "05-03-2024";
  l.libelle = "Crème brûlée";
  l.type = "L";
  const std::string scelle = Modclclry::texte_sceau(l, "~P~Bien cuit~");
  for (const char* texte : {"~P~Bien cuit~  \x01   \x02", "~P~Bien cuit~ ~X=SOL05-03-2024100.00|~   ",
                            "~P~Bien cuit~ ~E=SOL04-03-2024100.00|~\x03", "  ~P~Bien cuit~ ~X=SOL05-03-2024"})
    EXPECT_EQ(Modclclry::texte_sceau(l, texte), scelle) << texte;
  EXPECT_NE(Modclclry::texte_sceau(l, "~P~Bien cuit~\x01x"), scelle);
}

// A line sealed before it is written checks as it is stored, whatever its texts hold: cut to their
// fields' widths, accents, control bytes, tags, nothing.
TEST_F(JournalScelle, LinesSealedAsWrittenCheckAsStored) {
  const std::string longue(400, 'x');
  std::string accents;
  while (accents.size() < 700) accents += "Crème brûlée à l'œuf ";
  const std::pair<std::string, std::string> cas[] = {
      {"Café", ""},
      {longue, longue},
      {accents, accents},
      {"Thé", std::string("~P~Bien\0cuit~\x01 \x1f", 16)},
      {"Pain", "~P~Bien cuit~ ~E=SOL04-03-2024100.00|~ ~X=SOL05-03-2024"},
      {std::string(39, 'y') + "é", std::string(331, 'z') + "é"},
  };
  for (const auto& [libelle, texte] : cas) {
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok());
    const long n = span.reserve_ligne();
    const enr_journal_ventes l = testjournal::ligne_ticket(104, libelle, "T", 2.5);
    enr_journal_ventes_ext e;
    e.texte = texte;
    e.sceau = Modclclry::sceau_ligne(l, e, n);
    ASSERT_TRUE(span.ecrit_ligne(n, l) && span.ecrit_complement(n, e) && span.termine());
  }
  EXPECT_EQ(signales(), std::vector<long>{});
}

// The start checks the lines written since its last check: a line changed after its check waits
// for the pre-closure checks; a new changed line is named, told and written as an event.
TEST_F(JournalScelle, StartChecksTheNewLinesAndWritesTheFinding) {
  EXPECT_TRUE(Modclclry::verifie_nouvelles_lignes().empty());
  ASSERT_EQ(ecrit_ticket(104, {"Pain"}).size(), 2u);  // lines 8-9
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  std::string r = f.read(10);
  r[80] ^= 1;  // amount of line 9
  f.write(10, r);
  r = f.read(2);
  r[80] ^= 1;  // amount of line 1, already checked
  f.write(2, r);
  const auto a = Modclclry::verifie_nouvelles_lignes();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].enregistrement, 10);
  ASSERT_EQ(d.avertissements.size(), 1u);
  EXPECT_NE(d.avertissements[0].find("Ligne 9"), std::string::npos) << d.avertissements[0];
  auto e = entrees(Modclclry::ouvre_journal_evenements);
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(txt::left(e.back(), 2), Modclclry::code_sceau_invalide);
  EXPECT_TRUE(Modclclry::verifie_nouvelles_lignes().empty());
  EXPECT_EQ(signales(), (std::vector<long>{2, 10}));
}

TEST_F(JournalScelle, MovedRecordIsReported) {
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  recfile::File x(d.fichier("W_CSIS28.WDO"), 384);
  // Lines 6 and 7 swap places with their extensions.
  std::string l6 = f.read(7), l7 = f.read(8), e6 = x.read(7), e7 = x.read(8);
  f.write(7, l7);
  f.write(8, l6);
  x.write(7, e7);
  x.write(8, e6);
  EXPECT_EQ(signales(), (std::vector<long>{7, 8}));
}

TEST_F(JournalScelle, ShortenedJournalIsReported) {
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  f.truncate(6);
  auto a = Modclclry::verifie_scellement();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_NE(a[0].message.find("raccourci"), std::string::npos);
  EXPECT_NE(a[1].message.find("endommagé"), std::string::npos);
}

TEST_F(JournalScelle, ResealOperationPassesAndLeavesOneEvent) {
  long avant = static_cast<long>(entrees(Modclclry::ouvre_journal_evenements).size());
  {
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok());
    // An article's text, and characters 31-33 of a credit note's total sealed over 33.
    enr_journal_ventes l = span.lit_ligne(2);
    l.libelle = "Croissant beurre";
    ASSERT_TRUE(Modclclry::reecrit_ligne_scellee(span, 2, l));
    enr_journal_ventes t = span.lit_ligne(5);
    t.libelle = txt::left(t.libelle, 30) + "CB ";
    ASSERT_TRUE(Modclclry::reecrit_ligne_scellee(span, 5, t));
    ASSERT_TRUE(span.termine());
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  auto e = entrees(Modclclry::ouvre_journal_evenements);
  ASSERT_EQ(static_cast<long>(e.size()), avant + 2);
  EXPECT_EQ(txt::left(e.back(), 2), Modclclry::code_rescellement);
}

TEST_F(JournalScelle, ResealRefusesALineAlreadyTampered) {
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  std::string r = f.read(2);
  r[30] = 'Z';
  f.write(2, r);
  CAISSE::EcritureJournal span;
  enr_journal_ventes l = span.lit_ligne(1);
  l.reference = "AUTRE";
  EXPECT_FALSE(Modclclry::reecrit_ligne_scellee(span, 1, l));
  span.termine();
  EXPECT_EQ(signales(), (std::vector<long>{2}));
}

TEST_F(JournalScelle, UncoveredFieldsAreWrittenDirectly) {
  {
    CAISSE::EcritureJournal span;
    enr_journal_ventes t = span.lit_ligne(3);
    t.taux_tva = 17;  // invoice number of a total line
    t.quantite = 12;  // its customer
    t.lien = 12;
    t.marques = txt::left(t.marques, 15) + " #<12345# ";
    ASSERT_TRUE(span.ecrit_ligne(3, t));
    // A sale line's marks and payment detail.
    enr_journal_ventes v = span.lit_ligne(2);
    v.marques = "9999:999999:  : §";
    v.detail_reglement = "##FICA:000004##";
    ASSERT_TRUE(span.ecrit_ligne(2, v));
    enr_journal_ventes_ext e = span.lit_complement(3);
    e.nombre_impressions = 2;
    // The day closure's tag, appended in place.
    e.texte = txt::trim(e.texte) + " ~X=SOL05-03-2024 12.50 |0214:07~";
    ASSERT_TRUE(span.ecrit_complement(3, e));
    ASSERT_TRUE(span.termine());
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

// The payment code of a total and the extension text are sealed: changed by hand, the line is
// named; changed through the reseal (a payment change), it still checks, with one event.
TEST_F(JournalScelle, PaymentCodeAndExtensionTextAreSealed) {
  struct Cas {
    const char* quoi;
    long enregistrement;
    const char* fichier;
    int offset;
    const char* octets;
  };
  for (const Cas& c : {Cas{"ESP en CB", 4, "W_CAI028.WDO", 86, "CB "},
                       Cas{"texte du complément", 6, "W_CSIS28.WDO", 0, "~X=CUF~9.60~"},
                       Cas{"texte d'une vente", 7, "W_CSIS28.WDO", 0, "~A~"}}) {
    SCOPED_TRACE(c.quoi);
    recfile::File f(d.fichier(c.fichier), std::string(c.fichier) == "W_CAI028.WDO" ? 192 : 384);
    const std::string avant = f.read(c.enregistrement);
    std::string r = avant;
    r.replace(static_cast<size_t>(c.offset), std::string(c.octets).size(), c.octets);
    f.write(c.enregistrement, r);
    EXPECT_EQ(signales(), (std::vector<long>{c.enregistrement}));
    f.write(c.enregistrement, avant);
  }
  const long avant = static_cast<long>(entrees(Modclclry::ouvre_journal_evenements).size());
  {
    CAISSE::EcritureJournal span;
    enr_journal_ventes t = span.lit_ligne(3);
    t.code = "CB ";
    ASSERT_TRUE(Modclclry::reecrit_ligne_scellee(span, 3, t));
    ASSERT_TRUE(span.termine());
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_EQ(static_cast<long>(entrees(Modclclry::ouvre_journal_evenements).size()), avant + 1);
}

namespace {

// The seal text of the version before the payment code and the extension text were sealed.
std::string texte_ancienne_version(const enr_journal_ventes& ligne) {
  const std::string enr = ligne.encode();
  auto hexa = [&](int offset, int largeur) {
    std::string out;
    for (int i = offset; i < offset + largeur; ++i) {
      char b[3];
      std::snprintf(b, sizeof b, "%02X", static_cast<unsigned char>(enr[static_cast<size_t>(i)]));
      out += b;
    }
    return out;
  };
  const auto l = enr_journal_ventes::decode(enr);
  std::string t = l.date + "|" + l.heure + "|" + l.reference + "|" + l.libelle + "|" + l.type + "|" +
                  std::to_string(l.num_ticket) + "|" + hexa(74, 8) + "|" + hexa(182, 8);
  if (l.type == "L") t += "|" + l.code + "|" + hexa(70, 4) + "|" + hexa(82, 4);
  return t;
}

}  // namespace

// Yesterday's folder, sealed by the version before: its lines still check, by the rule they were
// sealed with; the lines written from now on are sealed over their payment code too.
TEST_F(JournalScelle, LinesSealedByTheVersionBeforeKeepTheirRule) {
  {
    recfile::File x(d.fichier("W_CSIS28.WDO"), 384);
    CAISSE::EcritureJournal span;
    for (long n = 1; n <= 7; ++n) {
      enr_journal_ventes_ext e = span.lit_complement(n);
      e.sceau = Modclclry::signe_ecriture(texte_ancienne_version(span.lit_ligne(n)), std::to_string(n));
      ASSERT_TRUE(span.ecrit_complement(n, e));
    }
    ASSERT_TRUE(span.termine());
  }
  // The key file as that version left it: 64 bytes, no seal kept beside the last line.
  std::string cle = read_all(d.fichier("WgsecrE21.wdo"));
  cle.resize(64);
  cle.replace(54, 10, std::string(10, ' '));
  write_all(d.fichier("WgsecrE21.wdo"), cle);

  EXPECT_TRUE(signales().empty());
  ASSERT_EQ(ecrit_ticket(104, {"Pain"}).size(), 2u);  // lines 8-9, sealed over every field
  EXPECT_TRUE(signales().empty());
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  for (long enregistrement : {8L, 10L}) {
    std::string r = f.read(enregistrement);
    r.replace(86, 3, "CB ");
    f.write(enregistrement, r);
  }
  EXPECT_EQ(signales(), (std::vector<long>{10})) << "line 7's payment code was not sealed by the version before";
}

// A line changed with its extension record cut off, the extension emptied, or the count of
// sealed lines set back by hand beside it: the lost seals are findings told at the opening and
// named by the check, never lines quietly rebuilt without seal.
TEST_F(JournalScelle, LaunderedLinesAreSealFindings) {
  struct Cas {
    const char* quoi;
    long complement;    // records of the extension left
    long compteur;      // the last sealed line written by hand in the key file; 0: kept
    const char* dit;    // in the opening's report
    std::vector<long> signales;
  };
  const std::string journal_sain = read_all(d.fichier("W_CAI028.WDO"));
  const std::string complement_sain = read_all(d.fichier("W_CSIS28.WDO"));
  const std::string cle_saine = read_all(d.fichier("WgsecrE21.wdo"));
  for (const Cas& c : {Cas{"montant faux, complément coupé d'un enregistrement", 7, 0, "lignes 7 à 7 sont perdus", {8}},
                       Cas{"complément vidé", 0, 0, "lignes 1 à 7 sont perdus", {2, 3, 4, 5, 6, 7, 8}},
                       Cas{"compteur reculé et complément coupé", 7, 6, "", {8, 7}}}) {
    SCOPED_TRACE(c.quoi);
    write_all(d.fichier("W_CAI028.WDO"), journal_sain);
    write_all(d.fichier("W_CSIS28.WDO"), complement_sain);
    write_all(d.fichier("WgsecrE21.wdo"), cle_saine);
    d.avertissements.clear();
    {
      recfile::File f(d.fichier("W_CAI028.WDO"), 192);
      std::string r = f.read(8);
      r[80] ^= 0x20;  // amount of line 7
      f.write(8, r);
      recfile::File x(d.fichier("W_CSIS28.WDO"), 384);
      x.truncate(c.complement);
    }
    if (c.compteur > 0) {
      std::string cle = cle_saine;
      recfile::put_i32(cle, 38, static_cast<int32_t>(c.compteur));
      write_all(d.fichier("WgsecrE21.wdo"), cle);
    }
    ASSERT_TRUE(CAISSE::ouvre_journal());
    if (*c.dit) {
      ASSERT_EQ(d.avertissements.size(), 1u);
      EXPECT_NE(d.avertissements[0].find(c.dit), std::string::npos) << d.avertissements[0];
    }
    for (const std::string& a : d.avertissements)
      EXPECT_EQ(a.find("reconstruites sans sceau"), std::string::npos) << a;
    EXPECT_EQ(signales(), c.signales);
    for (const std::string& e : copies_endommagees(d.donnees.path())) std::remove(e.c_str());
  }
}

// One byte of the key file changed, as a new start finds it. In its secret: neither the store nor
// the seal kept beside the last line reads with it, so the key file is named and let go, and the
// event journal, the store and the sales journal are kept as they are, none blamed. In the count of
// sealed lines kept after it: the seal kept beside it still names the journal's last line, so the
// key file is named, not a journal cut short.
TEST_F(JournalScelle, AChangedByteOfTheKeyFileNamesTheKeyFileAndNoneOfItsFiles) {
  const std::string cle_saine = read_all(d.fichier("WgsecrE21.wdo"));
  ASSERT_TRUE(Modclclry::journalise_evenement("M9Installation : essai"));
  struct Cas {
    const char* quoi;
    size_t octet;
  };
  for (const Cas& c : {Cas{"secret", 20}, Cas{"nombre de lignes scellées", 41}}) {
    SCOPED_TRACE(c.quoi);
    std::string cle = cle_saine;
    cle[c.octet] = static_cast<char>(cle[c.octet] ^ 0x5A);
    write_all(d.fichier("WgsecrE21.wdo"), cle);
    protection::oublie();
    const std::string evenements = read_all(d.fichier("WgyytrE22.wdo")), magasin = read_all(d.fichier("WggytrE23.wdo"));
    d.avertissements.clear();
    EXPECT_EQ(Modclclry::controle_journal_evenements(), "");
    EXPECT_TRUE(Modclclry::controle_magasin());
    const std::vector<Modclclry::Anomalie> anomalies = Modclclry::verifie_scellement();
    size_t dites = 0;
    for (const std::string& a : d.avertissements) {
      if (a.find("(WgsecrE21.wdo) est endommagée") != std::string::npos) ++dites;
      EXPECT_EQ(a.find("raccourci"), std::string::npos) << a;
    }
    EXPECT_EQ(dites, 1u) << testing::PrintToString(d.avertissements);
    for (const Modclclry::Anomalie& a : anomalies) {
      EXPECT_EQ(a.message.find("raccourci"), std::string::npos) << a.message;
      EXPECT_NE(a.message.find("WgsecrE21.wdo"), std::string::npos) << a.message;
    }
    // Kept, not started anew: the key's own event follows where the secret still reads.
    EXPECT_EQ(read_all(d.fichier("WgyytrE22.wdo")).substr(0, evenements.size()), evenements);
    EXPECT_EQ(read_all(d.fichier("WggytrE23.wdo")), magasin);
    EXPECT_EQ(read_all(d.fichier("WgsecrE21.wdo")), cle) << "kept as it is";
    for (const std::string& e : copies_endommagees(d.donnees.path())) std::remove(e.c_str());
  }
  write_all(d.fichier("WgsecrE21.wdo"), cle_saine);
  protection::oublie();
}

// A key file cut inside the numbers kept after its secret, or lengthened, is told once with a copy
// beside that only its owner reads, and is never written again until it is restored.
TEST_F(JournalScelle, ADamagedKeyFileTrailerIsToldCopiedAndKept) {
  const std::string cle_saine = read_all(d.fichier("WgsecrE21.wdo"));
  ASSERT_EQ(cle_saine.size(), 72u);
  for (const std::string& abimee : {cle_saine.substr(0, 70), cle_saine + "ABCDE"}) {
    SCOPED_TRACE(abimee.size());
    write_all(d.fichier("WgsecrE21.wdo"), abimee);
    d.avertissements.clear();
    ASSERT_EQ(ecrit_ticket(110 + static_cast<int>(abimee.size()), {"Pain"}).size(), 2u);
    Modclclry::verifie_nouvelles_lignes();
    size_t dites = 0;
    for (const std::string& a : d.avertissements)
      if (a.find("(WgsecrE21.wdo) est endommagée") != std::string::npos) ++dites;
    EXPECT_EQ(dites, 1u);
    EXPECT_EQ(read_all(d.fichier("WgsecrE21.wdo")), abimee) << "kept as it is";
    const std::vector<std::string> copies = copies_endommagees(d.donnees.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(read_all(copies[0]), abimee);
    EXPECT_EQ(std::filesystem::status(copies[0]).permissions() & std::filesystem::perms::all,
              static_cast<std::filesystem::perms>(0660));
    for (const std::string& e : copies) std::remove(e.c_str());
  }
}

// A start that cannot take the journal's lock finds nothing and marks nothing checked: the next
// start checks the lines.
TEST_F(JournalScelle, BusyStartChecksTheLinesAtTheNextStart) {
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  std::string r = f.read(8);
  r[80] ^= 1;  // amount of line 7
  f.write(8, r);
  const long evenements = static_cast<long>(entrees(Modclclry::ouvre_journal_evenements).size());
  {
    recfile::File autre(d.fichier("W_CAI028.WDO"), 192);
    auto verrou = autre.lock();
    ASSERT_TRUE(verrou.owns());
    EXPECT_TRUE(Modclclry::verifie_nouvelles_lignes(200).empty());
  }
  ASSERT_EQ(d.avertissements.size(), 1u);
  EXPECT_NE(d.avertissements[0].find("occupé"), std::string::npos) << d.avertissements[0];
  EXPECT_NE(d.avertissements[0].find("prochain démarrage"), std::string::npos) << d.avertissements[0];
  EXPECT_EQ(static_cast<long>(entrees(Modclclry::ouvre_journal_evenements).size()), evenements);
  const auto a = Modclclry::verifie_nouvelles_lignes();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].enregistrement, 8);
}

// A damaged protected store gives no number (none is given twice) and is told with one copy
// beside it, however often it is met.
TEST_F(JournalScelle, DamagedStoreGivesNoNumber) {
  const std::string chemin = d.fichier("WggytrE23.wdo");
  const std::string sain = read_all(chemin);
  std::string bruit(sain.size(), '\0');
  unsigned v = 92;
  for (char& c : bruit) c = static_cast<char>((v = v * 1103515245u + 12345u) >> 16);
  for (const std::string& abime : {bruit, sain.substr(0, 5000)}) {
    SCOPED_TRACE(abime.size());
    write_all(chemin, abime);
    d.avertissements.clear();
    EXPECT_EQ(Modclclry::numero_document_suivant(), 0);
    EXPECT_NE(Modclclry::erreur().find("WggytrE23.wdo) est endommagé"), std::string::npos) << Modclclry::erreur();
    EXPECT_FALSE(Modclclry::controle_magasin());
    EXPECT_FALSE(Modclclry::controle_magasin());
    ASSERT_EQ(d.avertissements.size(), 1u);
    EXPECT_NE(d.avertissements[0].find("Aucun numéro de ticket"), std::string::npos) << d.avertissements[0];
    EXPECT_EQ(read_all(chemin), abime);
  }
  EXPECT_EQ(copies_endommagees(d.donnees.path()).size(), 2u);
  write_all(chemin, sain);
  EXPECT_EQ(Modclclry::numero_document_suivant(), 2);
}

// A store missing beside a journal that the share will not let be read: nothing tells the folder
// is new, so the store is not made anew (its numbering would start again) and no number is given.
TEST_F(JournalScelle, StoreMissingBesideAnUnreadableJournalGivesNoNumber) {
  if (!testsupport::poursuit_aux_lectures_refusees(CAISSE_ECRITURE_ECHOUEE)) return;
  const std::string chemin = d.fichier("WggytrE23.wdo");
  std::remove(chemin.c_str());
  ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
  EXPECT_EQ(Modclclry::numero_document_suivant(), 0);
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  EXPECT_NE(
      Modclclry::erreur().find("le journal des ventes, qui dirait si le dossier est nouveau, ne peut pas être lu"),
      std::string::npos)
      << Modclclry::erreur();
  EXPECT_FALSE(std::filesystem::exists(chemin));
  EXPECT_EQ(Modclclry::numero_document_suivant(), 0);  // read now, the journal's lines say it is lost
  EXPECT_NE(Modclclry::erreur().find("il est absent alors que le journal des ventes contient 7 lignes"),
            std::string::npos)
      << Modclclry::erreur();
}

TEST_F(JournalScelle, PurgeKeepsEventsAndForgetsSealedLines) {
  Modclclry::journalise_evenement("M9Purge de la caisse");
  auto avant = entrees(Modclclry::ouvre_journal_evenements);
  Modclclry::ecrit_valeur_cachee(9, 2, 8, "--00000");
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  for (auto* nom : {"W_CAI028.WDO", "W_CSIS28.WDO", "WggytrE23.wdo", "WgtdtrE25.wdo",
                    "WgtdtaE28.wdo"})
    std::remove(d.fichier(nom).c_str());
  // The purge marks the last closure unset in the store, which makes it anew.
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(3, 1, 12, "#NOUV#"));

  EXPECT_EQ(entrees(Modclclry::ouvre_journal_evenements), avant);
  EXPECT_EQ(Modclclry::derniere_ligne_scellee(), 0);
  for (auto& a : Modclclry::verifie_scellement()) ADD_FAILURE() << a.enregistrement << " " << a.message;
  EXPECT_TRUE(d.avertissements.empty());
  EXPECT_EQ(Modclclry::numero_document_suivant(), 1);
}

// Beside a journal that has lines, a protected store deleted, cut or full of random bytes is lost,
// not new: it gives no number, is told with a copy beside it when present and kept as it is, until
// the repair rebuilds it from the journal's highest ticket number, with its event.
TEST_F(JournalScelle, StoreLostBesideJournalLinesGivesNoNumberUntilRebuilt) {
  const std::string chemin = d.fichier("WggytrE23.wdo");
  const std::string sain = read_all(chemin);
  struct Cas {
    const char* quoi;
    bool supprime;
    std::string octets;
  };
  const std::vector<Cas> cas = {{"supprimé", true, ""},
                                {"vidé", false, ""},
                                {"coupé à 50 octets", false, sain.substr(0, 50)},
                                {"coupé à 100 octets", false, sain.substr(0, 100)},
                                {"coupé à 101 octets", false, sain.substr(0, 101)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    for (const std::string& e : copies_endommagees(d.donnees.path())) std::remove(e.c_str());
    if (c.supprime)
      std::remove(chemin.c_str());
    else
      write_all(chemin, c.octets);
    d.avertissements.clear();
    EXPECT_EQ(Modclclry::numero_document_suivant(), 0);
    EXPECT_NE(Modclclry::erreur().find("WggytrE23.wdo) est endommagé"), std::string::npos) << Modclclry::erreur();
    EXPECT_FALSE(Modclclry::ecrit_valeur_cachee(23, 1, 6, "#NOUV#")) << "no place writes the store anew";
    EXPECT_FALSE(Modclclry::controle_magasin());
    ASSERT_EQ(d.avertissements.size(), 1u);
    EXPECT_NE(d.avertissements[0].find("Aucun numéro de ticket"), std::string::npos) << d.avertissements[0];
    EXPECT_EQ(std::filesystem::exists(chemin), !c.supprime);
    if (!c.supprime) {
      EXPECT_TRUE(read_all(chemin) == c.octets) << "the damaged store is kept as it is";
      const auto copies = copies_endommagees(d.donnees.path());
      ASSERT_EQ(copies.size(), 1u);
      EXPECT_TRUE(read_all(copies[0]) == c.octets);
    }
    EXPECT_EQ(Modclclry::numero_document_suivant(), 0);
  }
  const long evenements = static_cast<long>(entrees(Modclclry::ouvre_journal_evenements).size());
  std::string compte_rendu;
  ASSERT_TRUE(Modclclry::reconstruit_magasin(compte_rendu)) << compte_rendu;
  EXPECT_NE(compte_rendu.find("(103)"), std::string::npos) << compte_rendu;
  const auto e = entrees(Modclclry::ouvre_journal_evenements);
  ASSERT_EQ(static_cast<long>(e.size()), evenements + 1);
  EXPECT_EQ(txt::left(e.back(), 2), Modclclry::code_magasin_recree);
  EXPECT_NE(e.back().find("dernier numéro du journal 103"), std::string::npos) << e.back();
  EXPECT_EQ(Modclclry::numero_document_suivant(), 104);
  EXPECT_EQ(Modclclry::derniere_ligne_scellee(), 7);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_FALSE(Modclclry::reconstruit_magasin(compte_rendu)) << "a sound store is not rebuilt";
}

// The rebuild never gives again a number given already: the journal's highest (103), a number
// voided in the event journal, or one the program's own files hold (the till's power-cut journal).
TEST_F(JournalScelle, StoreRebuiltAfterTheHighestNumberGivenAnywhere) {
  struct Cas {
    const char* quoi;
    long annule;        // voided in the event journal, 0 none
    long hors_journal;  // held by the program's files, 0 none
    long suivant;
  };
  const Cas cas[] = {
      // The events stay from one case to the next.
      {"journal", 0, 0, 104},   {"annulé plus bas", 98, 0, 104}, {"annulé", 105, 0, 106},
      {"coupure", 0, 107, 108}, {"tous", 109, 106, 110},
  };
  const std::string chemin = d.fichier("WggytrE23.wdo");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    if (c.annule > 0)
      ASSERT_TRUE(Modclclry::journalise_evenement(std::string(Modclclry::code_numero_annule) +
                                                  Modclclry::debut_numero_annule + std::to_string(c.annule) +
                                                  " annulé : ticket vide"));
    Modclclry::regle_numeros_hors_journal([&c] { return c.hors_journal; });
    std::remove(chemin.c_str());
    std::string compte_rendu;
    ASSERT_TRUE(Modclclry::reconstruit_magasin(compte_rendu)) << compte_rendu;
    EXPECT_EQ(Modclclry::numero_document_suivant(), c.suivant) << compte_rendu;
  }
  Modclclry::regle_numeros_hors_journal(nullptr);
}

// A line changed on any day, or re-dated by hand, is found: the day's check reaches a line re-dated
// out of its day where it was written; the check of every line names a past day's line, writes it
// to the event journal and keeps it for the X and the Z until a check finds it sound again.
TEST_F(JournalScelle, LinesChangedOnAnyDayAreFoundAndKeptUntilSoundAgain) {
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  const std::string sain = read_all(d.fichier("W_CAI028.WDO"));
  struct Cas {
    const char* quoi;
    long enregistrement;
    int offset;
    std::string octets;
  };
  const std::vector<Cas> cas = {{"total re-daté en 2020", 8, 0, "01-01-2020"},
                                {"première ligne re-datée", 2, 0, "01-01-2020"},
                                {"montant changé", 5, 80, "\x7f"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    write_all(d.fichier("W_CAI028.WDO"), sain);
    std::string r = f.read(c.enregistrement);
    r.replace(static_cast<size_t>(c.offset), c.octets.size(), c.octets);
    f.write(c.enregistrement, r);
    std::vector<long> jour;
    for (const auto& a : Modclclry::verifie_scellement_jour("05-03-2024")) jour.push_back(a.enregistrement);
    if (c.offset == 0) {
      EXPECT_EQ(jour, (std::vector<long>{c.enregistrement}));
    }
    const long evenements = static_cast<long>(entrees(Modclclry::ouvre_journal_evenements).size());
    std::vector<long> tout;
    for (const auto& a : Modclclry::verifie_tout_le_journal("Clôture mensuelle 03-2024")) tout.push_back(a.enregistrement);
    EXPECT_NE(std::find(tout.begin(), tout.end(), c.enregistrement), tout.end());
    const auto e = entrees(Modclclry::ouvre_journal_evenements);
    ASSERT_EQ(static_cast<long>(e.size()), evenements + 1);
    EXPECT_EQ(txt::left(e.back(), 2), Modclclry::code_sceau_invalide);
    EXPECT_NE(e.back().find("Clôture mensuelle 03-2024 : sceaux invalides"), std::string::npos) << e.back();
    EXPECT_NE(e.back().find(std::to_string(c.enregistrement - 1)), std::string::npos) << e.back();
    std::vector<long> gardes;
    for (const auto& a : Modclclry::constats_en_suspens()) gardes.push_back(a.enregistrement);
    EXPECT_EQ(gardes, tout);
  }
  write_all(d.fichier("W_CAI028.WDO"), sain);
  EXPECT_TRUE(Modclclry::verifie_tout_le_journal("Vérification").empty());
  EXPECT_TRUE(Modclclry::constats_en_suspens().empty());
}

namespace {

// Line 7, ticket 103's total, paid in two modes through the payment annex (as a payment change
// leaves it): resealed over its new payment detail.
void total_en_plusieurs_modes(const std::string& reglements) {
  const long entree = mm_ficajo::ajoute_annexe_reglement("Caisse", 103, reglements);
  ASSERT_GT(entree, 0) << mm_ficajo::erreur();
  mm_ficajo::lit_annexe_reglement(entree);  // closes the annex
  CAISSE::EcritureJournal span;
  enr_journal_ventes t = span.lit_ligne(7);
  t.code = "#M#";
  t.detail_reglement = mm_ficajo::lien_annexe(entree);
  ASSERT_TRUE(Modclclry::reecrit_ligne_scellee(span, 7, t)) << Modclclry::erreur();
  ASSERT_TRUE(span.termine());
}

}  // namespace

// What the X adds up from a total line is sealed: its payment detail, the annex entry it links
// to (the X reads its cash from it) and its seller and customer marks. Each changed by hand is
// named; a sale line's marks are not sealed.
TEST_F(JournalScelle, PaymentDetailAnnexAndMarksOfATotalAreSealed) {
  ASSERT_NO_FATAL_FAILURE(total_en_plusieurs_modes("CB 2.00|ESP0.50|"));
  ASSERT_TRUE(signales().empty());
  const std::string journal_sain = read_all(d.fichier("W_CAI028.WDO"));
  const std::string annexe_saine = read_all(d.fichier("W_FIJO33.WDO"));
  auto change_total = [&](const std::function<void(enr_journal_ventes&)>& change) {
    recfile::File f(d.fichier("W_CAI028.WDO"), 192);
    enr_journal_ventes t = enr_journal_ventes::decode(f.read(8));
    change(t);
    f.write(8, t.encode());
  };
  struct Cas {
    const char* quoi;
    std::function<void()> abime;
    std::vector<long> signales;
  };
  const std::vector<Cas> cas = {
      {"lien du détail", [&] { change_total([](enr_journal_ventes& t) { t.detail_reglement = "##FICA:000009##"; }); }, {8}},
      {"texte de l'annexe",
       [&] {
         recfile::File a(d.fichier("W_FIJO33.WDO"), 256);
         enr_memo_court e = enr_memo_court::decode(a.read(2));
         e.texte = "CB 0.50|ESP2.00|";
         a.write(2, e.encode());
       },
       {8}},
      {"vendeur", [&] { change_total([](enr_journal_ventes& t) { t.marques.replace(0, 2, "07"); }); }, {8}},
      {"client", [&] { change_total([](enr_journal_ventes& t) { t.marques.replace(5, 6, "000042"); }); }, {8}},
      {"marques d'une vente", [&] {
         recfile::File f(d.fichier("W_CAI028.WDO"), 192);
         enr_journal_ventes v = enr_journal_ventes::decode(f.read(7));
         v.marques = "0799:000042:";
         f.write(7, v.encode());
       }, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    write_all(d.fichier("W_CAI028.WDO"), journal_sain);
    write_all(d.fichier("W_FIJO33.WDO"), annexe_saine);
    c.abime();
    EXPECT_EQ(signales(), c.signales);
  }
}

// A folder sealed by the version before, over the payment code and extension text but not over a
// total's payment detail and marks: its lines keep that rule, the next ones get the new one.
TEST_F(JournalScelle, LinesSealedBeforeThePaymentDetailWasCoveredKeepTheirRule) {
  {
    CAISSE::EcritureJournal span;
    for (long n = 1; n <= 7; ++n) {
      enr_journal_ventes_ext e = span.lit_complement(n);
      e.sceau = Modclclry::signe_ecriture(Modclclry::texte_sceau(span.lit_ligne(n), e.texte), std::to_string(n));
      ASSERT_TRUE(span.ecrit_complement(n, e));
    }
    ASSERT_TRUE(span.termine());
  }
  // That version's key file: 68 bytes, without the first line of the new rule; the seal kept
  // beside the last line is blanked, the lines having been resealed here.
  std::string cle = read_all(d.fichier("WgsecrE21.wdo"));
  cle.resize(68);
  cle.replace(54, 10, std::string(10, ' '));
  write_all(d.fichier("WgsecrE21.wdo"), cle);
  EXPECT_TRUE(signales().empty());
  ASSERT_EQ(ecrit_ticket(104, {"Pain"}).size(), 2u);  // lines 8-9
  EXPECT_TRUE(signales().empty());
  recfile::File f(d.fichier("W_CAI028.WDO"), 192);
  for (long enregistrement : {8L, 10L}) {
    enr_journal_ventes t = enr_journal_ventes::decode(f.read(enregistrement));
    t.marques.replace(0, 2, "07");
    f.write(enregistrement, t.encode());
  }
  EXPECT_EQ(signales(), (std::vector<long>{10})) << "line 7's seller mark was not sealed by the version before";
}

namespace {

// The text a seal covers, built the first way: the line and its extension text coded into their
// records, decoded back into UTF-8 and joined, `regle` being 0 (the line alone), 1 (with its
// payment code and extension text) or 2 (with a total's payment detail, annex entry and marks).
std::string texte_sceau_decode(const enr_journal_ventes& ligne, const std::string& texte, int regle) {
  const std::string enr = ligne.encode();
  const enr_journal_ventes l = enr_journal_ventes::decode(enr);
  auto hexa = [&enr](auto champ) {
    std::string h;
    for (unsigned char c : rec::span(enr, champ)) {
      h += "0123456789ABCDEF"[c >> 4];
      h += "0123456789ABCDEF"[c & 15];
    }
    return h;
  };
  std::string t = l.date + "|" + l.heure + "|" + l.reference + "|" + l.libelle + "|" + l.type + "|" +
                  std::to_string(l.num_ticket) + "|" + hexa(&enr_journal_ventes::montant) + "|" +
                  hexa(&enr_journal_ventes::prix_unitaire);
  if (l.type == "L")
    t += "|" + l.code + "|" + hexa(&enr_journal_ventes::quantite) + "|" + hexa(&enr_journal_ventes::taux_tva);
  if (regle == 0) return t;
  enr_journal_ventes_ext e;
  e.texte = texte;
  std::string c = enr_journal_ventes_ext::decode(e.encode()).texte;
  for (char& o : c)
    if (static_cast<unsigned char>(o) < 32) o = ' ';
  c = txt::replace(txt::rtrim(c), " ~E=SOL", " ~X=SOL");
  if (l.type != "L") t += "|" + l.code;
  t += "|" + txt::trim(Modclclry::sans_etiquettes_cloture(c));
  if (regle == 1 || l.type == "L") return t;
  std::string annexe;
  if (txt::starts_with(l.detail_reglement, "##FICA:")) {
    const long n = static_cast<long>(txt::val(txt::mid(l.detail_reglement, 8, 6)));
    recfile::File f(fichier_donnees(mm_ficajo::nom_annexe_reglements), enr_memo_court::size);
    annexe = n >= 1 && n + 1 <= f.count() ? enr_memo_court::decode(f.read(n + 1)).texte : "#ABSENT#";
  }
  return t + "|" + txt::left(l.marques, 11) + "|" + l.detail_reglement + "|" + annexe;
}

}  // namespace

// Each seal is that of the text decoded and joined, whatever the line holds and by each rule:
// accents, Windows-1252's own characters and its unassigned bytes, characters it lacks, control
// bytes, texts past their fields, empty fields, closure tags, and every kind of line the till
// writes. Written, the same lines check as stored.
TEST_F(JournalScelle, SealsAreThoseOfTheTextsDecodedAndJoined) {
  const long entree = mm_ficajo::ajoute_annexe_reglement("Caisse", 104, "CB 2.00|ESP0.50|Chèque 1.00|");
  ASSERT_GT(entree, 0) << mm_ficajo::erreur();
  mm_ficajo::lit_annexe_reglement(entree);  // closes the annex
  auto ligne = [](const char* type, const char* code, std::string libelle) {
    enr_journal_ventes l = testjournal::ligne_ticket(104, libelle, type, 2.5);
    l.code = code;
    l.reference = "3760001234567";
    l.quantite = 1.5f;
    l.taux_tva = 5.5f;
    l.prix_unitaire = 1.6666;
    return l;
  };
  auto avec = [](enr_journal_ventes l, const std::function<void(enr_journal_ventes&)>& change) {
    change(l);
    return l;
  };
  std::string accents;
  while (accents.size() < 700) accents += "Crème brûlée à l'œuf € ";
  struct Cas {
    const char* quoi;
    enr_journal_ventes l;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {"article", ligne("L", "A", "Café"), "~A~ ~P~-garniture~"},
      {"Windows-1252", ligne("L", "B", "€ œ Š ‚ „ … ‰ ™ ž Ÿ «»"), "Œuvre — « brûlée » € ‘x’ “y” • ˆ ˜"},
      {"octets non assignés", ligne("L", "A", "x\u0081y\u008dz\u008f\u0090\u009d"), "\u0081\u009d"},
      {"hors de Windows-1252", ligne("L", "A", "☃ 日本 Ω"), "ĉ ☃"},
      {"octets de contrôle et NUL",
       ligne("L", "A",
             std::string("a\0b\x01"
                         "c\x7f",
                         6)),
       std::string("~P~Bien\0cuit~\x01 \x1f\t\n", 18)},
      {"champs vides",
       avec(ligne("L", "", ""),
            [](enr_journal_ventes& l) {
              l.date = l.heure = l.reference = l.marques = "";
              l.montant = 0;
              l.quantite = 0;
              l.num_ticket = 0;
            }),
       ""},
      {"type vide", avec(ligne("", "", "Sans type"), [](enr_journal_ventes& l) { l.num_ticket = -7; }), "   "},
      {"textes trop longs",
       avec(ligne("L", "ABCDE", accents),
            [&](enr_journal_ventes& l) {
              l.reference = accents;
              l.date = l.heure = accents;
            }),
       accents},
      {"coupé sur un accent", ligne("L", "A", std::string(39, 'y') + "é€"), std::string(331, 'z') + "éé"},
      {"étiquettes de clôture", ligne("L", "A", "Pain"),
       "  ~P~Bien cuit~ ~E=SOL04-03-2024100.00|~ milieu ~X=SOL05-03-2024100.00|~ fin ~X=SOL05-03"},
      {"étiquette en tête", ligne("L", "A", "Pain"), " ~E=SOL04-03-2024100.00|~ reste \x02 "},
      {"total en espèces",
       avec(ligne("T", "ESP", "Total à règler"), [](enr_journal_ventes& l) { l.detail_reglement = "ESP2.50|"; }),
       "~R~Rendu 0.00~"},
      {"total, marques accentuées et longues",
       avec(ligne("T", "CB ", "Total"),
            [](enr_journal_ventes& l) {
              l.marques = "é203:00004€:  :client très fidèle";
              l.montant = -0.0;
            }),
       ""},
      {"total en plusieurs modes",
       avec(ligne("T", "#M#", "Total"),
            [&](enr_journal_ventes& l) { l.detail_reglement = mm_ficajo::lien_annexe(entree); }),
       "~M~"},
      {"lien vers une entrée absente",
       avec(ligne("T", "#M#", "Total"), [](enr_journal_ventes& l) { l.detail_reglement = "##FICA:000999##"; }), ""},
      {"lien vers l'entrée zéro",
       avec(ligne("T", "#M#", "Total"), [](enr_journal_ventes& l) { l.detail_reglement = "##FICA:000000##"; }), ""},
      {"avoir", avec(ligne("T", "CRE", "Total avoir"), [](enr_journal_ventes& l) { l.montant = -12.3; }),
       "   ~A~ avoir n° 12 "},
      {"achat", avec(ligne("L", "ACH", "Rachat or"), [](enr_journal_ventes& l) { l.num_ticket = 2147483647; }), ""},
      {"code de famille accentué", ligne("L", "É", "Épicerie fine"), "é"},
  };
  const long complets = protection::lit_nombre(protection::Nombre::debut_sceaux_complets);
  const long reglements = protection::lit_nombre(protection::Nombre::debut_sceaux_reglements);
  // The first lines of each rule, about line 1000: the line alone, with its extension, with all.
  const std::pair<long, long> regles[] = {{2000, 3000}, {1, 3000}, {1, 1}};
  for (int regle = 0; regle < 3; ++regle)
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.quoi) + ", règle " + std::to_string(regle));
      ASSERT_TRUE(protection::ecrit_nombre(protection::Nombre::debut_sceaux_complets, regles[regle].first));
      ASSERT_TRUE(protection::ecrit_nombre(protection::Nombre::debut_sceaux_reglements, regles[regle].second));
      enr_journal_ventes_ext e;
      e.texte = c.texte;
      const std::string attendu = protection::sceau(texte_sceau_decode(c.l, c.texte, regle), "1000");
      ASSERT_EQ(attendu.size(), 10u);
      EXPECT_EQ(Modclclry::sceau_ligne(c.l, e, 1000), attendu);
      if (regle == 1) {
        EXPECT_EQ(Modclclry::texte_sceau(c.l, c.texte), texte_sceau_decode(c.l, c.texte, 1));
      }
    }
  ASSERT_TRUE(protection::ecrit_nombre(protection::Nombre::debut_sceaux_complets, complets));
  ASSERT_TRUE(protection::ecrit_nombre(protection::Nombre::debut_sceaux_reglements, reglements));
  {
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok());
    for (const Cas& c : cas) {
      const long n = span.reserve_ligne();
      enr_journal_ventes_ext e;
      e.texte = c.texte;
      e.sceau = Modclclry::sceau_ligne(c.l, e, n);
      ASSERT_TRUE(span.ecrit_ligne(n, c.l) && span.ecrit_complement(n, e));
    }
    ASSERT_TRUE(span.termine());
  }
  EXPECT_EQ(signales(), std::vector<long>{});
}
