// Every record file a start reads, taken from the programs' own table of files and damaged the
// ways a disk or a hand damages it (emptied, cut, random bytes, a huge count): after a shop's
// first sale each damage is told with the file's name and a copy beside it, or read as the file
// allows; none is made anew in silence, by the till or by the settings program.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/polices_touches.h"
#include "common/integrity/Modclclry.h"
#include "common/startup/fichiers_magasin.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "common/stores/dossiers.h"
#include "common/stores/reparation.h"
#include "common/vouchers/boncadomod.h"
#include "platform/picture/picture.h"
#include "platform/sys/sys.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/ouvertures.h"

namespace {

using namespace e2e;
using fichiers_magasin::Fichier;
using fichiers_magasin::Tenue;

enum class Abime { vide, moitie, dernier_enregistrement, hasard, compte_enorme };

const char* nom_abime(Abime a) {
  switch (a) {
    case Abime::vide:
      return "vidé";
    case Abime::moitie:
      return "coupé à moitié";
    case Abime::dernier_enregistrement:
      return "coupé d'un enregistrement";
    case Abime::hasard:
      return "octets au hasard";
    case Abime::compte_enorme:
      return "compte énorme";
  }
  return "";
}

std::string bruit_demarrage(size_t taille, unsigned graine) {
  std::mt19937 hasard(graine);
  std::string b(taille, '\0');
  for (char& c : b) c = static_cast<char>(hasard());
  return b;
}

// The bytes of `sain` damaged as `a` says; "" for a damage that does not apply to the file.
std::optional<std::string> abime(const Fichier& f, const std::string& sain, Abime a, unsigned graine) {
  switch (a) {
    case Abime::vide:
      return std::string();
    case Abime::moitie:
      return sain.substr(0, sain.size() / 2);
    case Abime::dernier_enregistrement:
      if (f.longueur <= 0 || sain.size() < static_cast<size_t>(2 * f.longueur)) return std::nullopt;
      return sain.substr(0, sain.size() - static_cast<size_t>(f.longueur));
    case Abime::hasard:
      return bruit_demarrage(sain.size(), graine);
    case Abime::compte_enorme: {
      if (f.compte < 0) return std::nullopt;
      std::string o = sain;
      recfile::put_i32(o, f.compte, INT32_MAX);
      return o;
    }
  }
  return std::nullopt;
}

// Whether the check must find the damage: a file without mark, count nor form of its records
// filled with random bytes of its own length is read as it is (its records are free text).
// A record less is found where it leaves fewer records than a first run makes, or fewer than the
// header counts.
bool doit_etre_trouve(const Fichier& f, const std::string& sain, Abime a) {
  if (f.longueur <= 0) return f.tenue == Tenue::tenu && a == Abime::vide;  // lines of text, read as they come
  if (f.tenue == Tenue::premier_usage || f.tenue == Tenue::du_poste)
    return (a == Abime::moitie && sain.size() / 2 % static_cast<size_t>(f.longueur) != 0) || a == Abime::compte_enorme;
  if (f.tenue == Tenue::avec_entete) return true;  // its count judges any cut, its record 1 an emptying
  if (a == Abime::hasard) return f.marque >= 0 || f.compte >= 0 || f.forme != nullptr;
  if (a == Abime::moitie && f.compte < 0 && f.forme == nullptr) {
    // Cut between two records, a file without count is whole unless it holds fewer than a first run makes.
    const size_t reste = sain.size() / 2;
    return reste % static_cast<size_t>(f.longueur) != 0 ||
           static_cast<long>(reste / static_cast<size_t>(f.longueur)) < f.minimum;
  }
  if (a == Abime::dernier_enregistrement)
    return f.compte >= 0 || static_cast<long>(sain.size() / static_cast<size_t>(f.longueur)) - 1 < f.minimum;
  return true;
}

// What a run said of damage, and the events of the two highest levels ("G8", "G9": a write cut, a
// damaged file) that the event journal holds.
std::vector<std::string> alarmes(const std::string& sortie, const std::vector<std::string>& evenements) {
  std::vector<std::string> out;
  for (const std::string& l : txt::split(sortie, "\n"))
    if (l.find("endommagé") != std::string::npos || l.find("était absent") != std::string::npos ||
        l.find("Restaurez") != std::string::npos || l.find("restaurer") != std::string::npos)
      out.push_back(l);
  for (const std::string& e : evenements)
    if (txt::starts_with(e, "G8") || txt::starts_with(e, "G9")) out.push_back(e);
  return out;
}

class FichiersDemarrage : public e2e::VenteComplete {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(prepare({{32, "0"}, {20, "0"}}, {{92, 0}}));
    ASSERT_EQ(vend(), 0) << read_all(erreurs);
    ASSERT_EQ(quarnet(), 0) << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(ecrit_fichiers_argent());
    sain = instantane();
    g = Globals{};
    g.chemin_donnees = donnees;
    g.chemin_programme = prog;
  }
  std::map<std::string, std::string> sain;

  // The files of what the shop is owed or owes, and of its stock, each with its record 1 counting one
  // record, as a first voucher, credit note, coupon or movement leaves them.
  void ecrit_fichiers_argent() {
    for (const Fichier& f : fichiers_magasin::table()) {
      if (f.tenue != Tenue::avec_entete) continue;
      std::string octets(static_cast<size_t>(2 * f.longueur), ' ');
      std::fill(octets.begin(), octets.begin() + f.longueur, '\0');
      recfile::put_i32(octets, f.compte, 1);
      write_all(donnees + f.nom, octets);
    }
  }
  int qzi_serie(const std::map<std::string, std::string>& variables = {}, const std::string& touches = "") {
    const std::string script = base.file("touches_qzi.txt");
    write_all(script, touches);
    std::map<std::string, std::string> v = variables;
    v["CAISSE_SANS_ECRAN"] = "1";
    v["CAISSE_TOUCHES"] = script;
    return e2e::attend(e2e::lance(prog, v, erreurs, "qzi_serie"), std::chrono::seconds(60));
  }

  int vend() {
    const std::string touches = base.file("touches.txt");
    write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
    return execute(prog, {{"CAISSE_TOUCHES", touches}}, erreurs);
  }
  int quarnet() {
    const std::string rien = base.file("rien.txt");
    write_all(rien, "");
    return e2e::attend(e2e::lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", rien}}, erreurs, "Quarnet"),
                       std::chrono::seconds(60));
  }
  long lignes() {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    return recfile::get_i32(j.read(1), 118);
  }
  void restaure() { VenteComplete::restaure(sain); }
  // The copies made beside the file at `c`, with their bytes.
  std::vector<std::string> copies(const std::string& c) {
    std::vector<std::string> out;
    const fs::path p(c);
    for (const auto& e : fs::directory_iterator(p.parent_path()))
      if (txt::starts_with(e.path().filename().string(), p.filename().string() + ".endommage-"))
        out.push_back(read_all(e.path().string()));
    return out;
  }
  std::vector<std::string> evenements() {
    std::vector<std::string> out;
    Modclclry::ouvre_journal_evenements();
    for (long n = 1; n <= Modclclry::nombre_entrees_journal(); ++n)
      out.push_back(Modclclry::lit_entree_journal(std::to_string(n)));
    Modclclry::ferme_journal();
    return out;
  }
  // Two sales on the post of `dossier`, each start raising no alarm.
  void deux_ventes_sans_alarme(const std::string& dossier) {
    const std::string touches = base.file("touches.txt");
    write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
    for (int tour = 1; tour <= 2; ++tour) {
      SCOPED_TRACE("start " + std::to_string(tour) + " of the post " + dossier);
      ASSERT_EQ(execute(dossier, {{"CAISSE_TOUCHES", touches}}, erreurs), 0) << read_all(erreurs);
      EXPECT_EQ(alarmes(read_all(erreurs), evenements()), std::vector<std::string>{});
    }
  }
};

// After a first sale every file of the table passes its check, and every record file the till and
// the settings program left in both folders is in the table: nothing a start reads is unlisted.
TEST_F(FichiersDemarrage, AShopAfterItsFirstSalePassesAndEveryFileItHoldsIsListed) {
  const long n = lignes();
  ASSERT_GT(n, 0);
  std::set<std::string> listes;
  for (const Fichier& f : fichiers_magasin::table()) {
    SCOPED_TRACE(f.nom);
    EXPECT_EQ(fichiers_magasin::dommage(f, n), "");
    listes.insert(txt::lcase(fichiers_magasin::chemin(f)));
  }
  EXPECT_EQ(Modclclry::controle_journal_evenements(), "");
  for (const auto& [c, octets] : sain)
    if (txt::lcase(fs::path(c).extension().string()) == ".wdo")
      EXPECT_TRUE(listes.count(txt::lcase(c))) << c << " is read by a start and missing from the table";
}

// Each file of the table damaged each way: the check finds what the file's form lets it find, and
// each finding is told once with the file's name and a copy of the damaged bytes beside it.
TEST_F(FichiersDemarrage, EveryDamageOfEveryFileIsFoundAndToldWithItsCopy) {
  std::vector<std::string> dits;
  regle_signale_reparation([&](const std::string& t) { dits.push_back(t); });
  unsigned graine = 1;
  std::set<std::string> vus;
  for (const Fichier& f : fichiers_magasin::table()) {
    if (f.tenue == Tenue::controle_propre) continue;
    const std::string c = fichiers_magasin::chemin(f);
    if (!sain.count(c)) continue;  // made at its first use, not used yet
    for (Abime a : {Abime::vide, Abime::moitie, Abime::dernier_enregistrement, Abime::hasard, Abime::compte_enorme}) {
      const std::optional<std::string> octets = abime(f, sain.at(c), a, ++graine);
      if (!octets || !vus.insert(c + *octets).second) continue;  // the same bytes are told once
      SCOPED_TRACE(f.nom + " " + nom_abime(a));
      restaure();
      write_all(c, *octets);
      dits.clear();
      const std::vector<std::string> rapports = fichiers_magasin::controle();
      if (!doit_etre_trouve(f, sain.at(c), a)) continue;
      ASSERT_EQ(rapports.size(), 1u) << testing::PrintToString(rapports);
      EXPECT_NE(rapports[0].find("Le fichier " + f.nom), std::string::npos) << rapports[0];
      EXPECT_EQ(dits, rapports);
      if (!octets->empty()) {
        EXPECT_EQ(copies(c), std::vector<std::string>{*octets});
      }
      EXPECT_EQ(read_all(c), *octets) << "the check itself writes nothing";
      const std::vector<std::string> e = evenements();
      ASSERT_FALSE(e.empty());
      EXPECT_NE(e.back().find("Fichier " + f.nom + " endommagé"), std::string::npos) << e.back();
    }
  }
  regle_signale_reparation(nullptr);
  restaure();
}

// The key index with bytes changed in its header's counts or in a sorted key: its check at start
// finds what would make a present article read "Code inconnu".
TEST_F(FichiersDemarrage, TheStartsCheckOfTheKeyIndexFindsWhatWouldHideAnArticle) {
  const auto f = std::find_if(fichiers_magasin::table().begin(), fichiers_magasin::table().end(),
                              [](const Fichier& x) { return x.nom == "W_caiind.WDO"; });
  ASSERT_NE(f, fichiers_magasin::table().end());
  const std::string c = fichiers_magasin::chemin(*f);
  const std::string bon = sain.at(c);
  const long entrees = recfile::get_i32(bon, 16), triees = recfile::get_i32(bon, 20);
  ASSERT_GE(triees, 2) << entrees;
  std::string desordre = bon;
  std::swap_ranges(desordre.begin() + 24, desordre.begin() + 40, desordre.begin() + 48);  // keys 1 and 2 swapped
  std::string compte_trie = bon;
  recfile::put_i32(compte_trie, 20, static_cast<int32_t>(entrees + 1));
  std::string sorte = bon;
  recfile::put_i32(sorte, 24 + 20, 77);
  for (const std::string& octets : {desordre, compte_trie, sorte}) {
    restaure();
    write_all(c, octets);
    EXPECT_NE(fichiers_magasin::dommage(*f, lignes()), "");
  }
  restaure();
}

// The editions memo file has no header: its records' form tells random bytes, and the records the
// programs write there (fonts, the dry-cleaning template with its line ends, accented names, an
// older file's zero bytes) are never taken for damage.
TEST_F(FichiersDemarrage, TheEditionsFileIsJudgedByItsRecordsTexts) {
  const auto f = std::find_if(fichiers_magasin::table().begin(), fichiers_magasin::table().end(),
                              [](const Fichier& x) { return x.nom == bbignote::nom_editions; });
  ASSERT_NE(f, fichiers_magasin::table().end());
  const std::string c = fichiers_magasin::chemin(*f);
  ASSERT_TRUE(polices_touches::enregistre({"DejaVu Sans", 11.5, 0x00FF00}, {"Liberation Serif", 9, 255}));
  enr_memo_long pressing;
  pressing.texte = bbignote::modele_depot_pressing();
  pressing.nombre_2 = bbignote::largeur_modele_pressing;
  pressing.zone_fin = bbignote::exemplaires_modele_pressing;
  enr_memo_long edition;
  edition.texte = txt::pad_right("#I#", 20) + "Edition des Critères\tété";
  edition.nombre = 9;
  ASSERT_TRUE(bbignote::ecrit_edition(bbignote::fiche_modele_pressing, pressing));
  ASSERT_TRUE(bbignote::ecrit_edition(12, edition));
  bbignote::ferme_editions();
  std::string ecrit = read_all(c);
  ecrit.replace(30 * 2048, 2048, std::string(2048, '\0'));  // a record an older version left in zeros
  write_all(c, ecrit);
  EXPECT_EQ(fichiers_magasin::dommage(*f, lignes()), "");
  std::string abime = ecrit;
  abime.replace(199 * 2048 + 100, 200, bruit_demarrage(200, 5));  // random bytes inside one record
  write_all(c, abime);
  EXPECT_EQ(fichiers_magasin::dommage(*f, lignes()), "son enregistrement 200 ne contient pas du texte");
  // A control character in any text field is told, from the first byte of the record to its last;
  // the two numbers between the long text and the last field may hold any byte.
  struct Octet {
    int place;
    bool dommage;
  };
  for (const Octet o : {Octet{0, true}, Octet{15, true}, Octet{24, true}, Octet{2023, true}, Octet{2024, false},
                        Octet{2031, false}, Octet{2032, true}, Octet{2047, true}}) {
    std::string un = ecrit;
    un[static_cast<size_t>(40 * 2048 + o.place)] = '\x07';
    write_all(c, un);
    EXPECT_EQ(fichiers_magasin::dommage(*f, lignes()),
              o.dommage ? "son enregistrement 41 ne contient pas du texte" : "")
        << o.place;
  }
  restaure();
}

// The event journal cut, filled with random bytes or emptied: told, copied beside, and a new one
// started by the event that says so.
TEST_F(FichiersDemarrage, ADamagedEventJournalIsCopiedAndANewOneStarted) {
  const std::string c = recfile::resolve(donnees + Modclclry::nom_journal_evenements);
  const std::string bon = sain.at(c);
  ASSERT_GE(bon.size(), 2u * 128);
  for (const std::string& octets : {bon.substr(0, bon.size() - 50), bruit_demarrage(bon.size(), 7), std::string()}) {
    SCOPED_TRACE(octets.size());
    restaure();
    write_all(c, octets);
    const std::string r = Modclclry::controle_journal_evenements();
    EXPECT_NE(r.find("Le journal des événements WgyytrE22.wdo est endommagé"), std::string::npos) << r;
    if (!octets.empty()) {
      EXPECT_EQ(copies(c), std::vector<std::string>{octets});
    }
    const std::vector<std::string> e = evenements();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NE(e[0].find("Journal des événements endommagé"), std::string::npos) << e[0];
    EXPECT_EQ(Modclclry::controle_journal_evenements(), "") << "the new journal is whole";
  }
  restaure();
}

// The whole programs on damaged files, one damage a file in turn: the till (which sells) and the
// settings program each tell it with the file's name; no file is found rewritten without a copy
// of what it held.
TEST_F(FichiersDemarrage, TheTillAndTheSettingsProgramTellEveryDamagedFileAndRewriteNoneInSilence) {
  const Abime tour[] = {Abime::vide, Abime::moitie, Abime::hasard, Abime::compte_enorme, Abime::dernier_enregistrement};
  std::vector<std::string> reecrits_en_silence;
  size_t k = 0;
  for (const Fichier& f : fichiers_magasin::table()) {
    if (f.tenue != Tenue::tenu && f.tenue != Tenue::avec_entete) continue;
    const std::string c = fichiers_magasin::chemin(f);
    if (!sain.count(c)) continue;
    std::optional<std::string> octets;
    Abime a = Abime::vide;
    for (size_t essai = 0; essai < 5 && !(octets && doit_etre_trouve(f, sain.at(c), a)); ++essai) {
      a = tour[(k + essai) % 5];
      octets = abime(f, sain.at(c), a, static_cast<unsigned>(k + 11));
    }
    ++k;
    SCOPED_TRACE(f.nom + " " + nom_abime(a));
    for (const bool caisse : {true, false}) {
      SCOPED_TRACE(caisse ? "caisse" : "paramétrage");
      restaure();
      write_all(c, *octets);
      caisse ? vend() : quarnet();
      const std::string sortie = read_all(erreurs);
      EXPECT_NE(sortie.find("Le fichier " + f.nom), std::string::npos) << sortie;
      const std::string apres = fs::exists(c) ? read_all(c) : std::string();
      const std::vector<std::string> faites = copies(c);
      if (apres != *octets && !octets->empty() && std::find(faites.begin(), faites.end(), *octets) == faites.end())
        reecrits_en_silence.push_back(f.nom);
    }
  }
  EXPECT_EQ(reecrits_en_silence, std::vector<std::string>{});
  restaure();
}

// The parameter file cut at a record boundary, and random bytes over the rights of users 2 to 20:
// the first stops both programs with the file kept as it is, the second is told by both.
TEST_F(FichiersDemarrage, AShortParameterFileStopsBothProgramsAndUnreadableRightsAreTold) {
  const std::string c = recfile::resolve(donnees + "w_cai020.wdo");
  const std::string bon = sain.at(c);
  for (const size_t enregistrements : {1u, 1819u, 5000u}) {
    SCOPED_TRACE(enregistrements);
    restaure();
    const std::string coupe = bon.substr(0, enregistrements * 20);
    write_all(c, coupe);
    EXPECT_EQ(vend(), 1);
    EXPECT_NE(read_all(erreurs).find("Le fichier w_cai020.wdo est endommagé : il ne contient que"), std::string::npos)
        << read_all(erreurs);
    quarnet();
    EXPECT_NE(read_all(erreurs).find("Le fichier w_cai020.wdo est endommagé : il ne contient que"), std::string::npos)
        << read_all(erreurs);
    EXPECT_EQ(read_all(c), coupe);
    EXPECT_EQ(copies(c), std::vector<std::string>{coupe});
    EXPECT_EQ(lignes(), 2);
  }
  restaure();
  std::string abime_droits = bon;
  const std::string b = bruit_demarrage(19 * 20, 3);
  abime_droits.replace(250 * 20, b.size(), b);  // records 251 to 269: the rights of users 2 to 20
  write_all(c, abime_droits);
  for (const bool caisse : {true, false}) {
    SCOPED_TRACE(caisse);
    caisse ? vend() : quarnet();
    EXPECT_NE(read_all(erreurs).find("les droits des utilisateurs 2, 3, 4"), std::string::npos) << read_all(erreurs);
  }
  restaure();
}

// Each money or stock file emptied beside a journal with sales: the start's check tells it, and its
// opener refuses it rather than make it anew empty (a gift card scanned later would be "inconnue"
// and its balance gone, unsaid). Absent, it is new: made with its record 1, never left empty.
TEST_F(FichiersDemarrage, AnEmptiedMoneyFileIsToldAndRefusedAndAnAbsentOneIsMadeWithItsFirstRecord) {
  ASSERT_GT(lignes(), 0);
  std::vector<std::string> dits;
  regle_signale_reparation([&](const std::string& t) { dits.push_back(t); });
  struct Ouvreur {
    const char* nom;
    bool (*ouvre)();
  };
  for (const Ouvreur& o : {Ouvreur{boncadomod::nom_bons, boncadomod::ouvre_bons_cadeaux},
                           Ouvreur{CAISSE::nom_receptions, CAISSE::ouvre_receptions},
                           Ouvreur{CAISSE::nom_multistock, CAISSE::ouvre_multistock}}) {
    SCOPED_TRACE(o.nom);
    const auto f = std::find_if(fichiers_magasin::table().begin(), fichiers_magasin::table().end(),
                                [&](const Fichier& x) { return x.nom == o.nom; });
    ASSERT_NE(f, fichiers_magasin::table().end()) << "in the shop's table";
    const std::string c = fichiers_magasin::chemin(*f);
    restaure();
    write_all(c, "");
    dits.clear();
    EXPECT_NE(fichiers_magasin::dommage(*f, lignes()), "");
    EXPECT_FALSE(o.ouvre()) << "an emptied file is not taken for a new one";
    EXPECT_EQ(read_all(c), "") << "nor made anew";
    ASSERT_EQ(dits.size(), 1u) << testing::PrintToString(dits);
    EXPECT_NE(dits[0].find("Le fichier " + std::string(o.nom) + " est endommagé : il est vide"), std::string::npos)
        << dits[0];
    fs::remove(c);
    EXPECT_TRUE(o.ouvre());
    EXPECT_EQ(read_all(c), std::string(static_cast<size_t>(f->longueur), '\0')) << "made with its blank record 1";
    EXPECT_EQ(fichiers_magasin::dommage(*f, lignes()), "");
  }
  boncadomod::fichier_bons().close();
  boncadomod::fichier_types_bons().close();
  CAISSE::ferme_receptions();
  CAISSE::ferme_multistock();
  regle_signale_reparation(nullptr);
  restaure();
}

// A file that holds a record for each one counted in the file it follows, one record short of
// that count (the followed file counts a record more, whole in its file): for each such pair of
// the table the start tells it under the follower's name, with a copy beside it.
TEST_F(FichiersDemarrage, AFileShorterThanTheCountOfTheFileItFollowsIsTold) {
  ASSERT_GT(lignes(), 0);
  std::vector<std::string> dits;
  regle_signale_reparation([&](const std::string& t) { dits.push_back(t); });
  int paires = 0;
  for (const Fichier& f : fichiers_magasin::table()) {
    if (f.suit.empty()) continue;
    SCOPED_TRACE(f.nom + " suit " + f.suit);
    ++paires;
    const auto s = std::find_if(fichiers_magasin::table().begin(), fichiers_magasin::table().end(),
                                [&](const Fichier& x) { return x.nom == f.suit; });
    ASSERT_NE(s, fichiers_magasin::table().end());
    const std::string c = fichiers_magasin::chemin(f), cs = fichiers_magasin::chemin(*s);
    ASSERT_TRUE(sain.count(c) && sain.count(cs)) << "both made by the first sale";
    const long fiches = static_cast<long>(sain.at(c).size() / static_cast<size_t>(f.longueur)) - 1;
    ASSERT_GE(fiches, f.minimum - 1);
    std::string suivi = sain.at(cs);
    const auto longueur = static_cast<size_t>(s->longueur);
    while (suivi.size() < static_cast<size_t>(fiches + 2) * longueur) suivi += suivi.substr(suivi.size() - longueur);
    recfile::put_i32(suivi, f.compte_suivi, static_cast<int32_t>(fiches + 1));
    restaure();
    write_all(cs, suivi);
    dits.clear();
    const std::vector<std::string> rapports = fichiers_magasin::controle();
    ASSERT_EQ(rapports.size(), 1u) << testing::PrintToString(rapports);
    EXPECT_NE(rapports[0].find("Le fichier " + f.nom + " est endommagé : il ne contient que " + std::to_string(fiches) +
                               " fiche(s) pour les " + std::to_string(fiches + 1) + " de " + f.suit),
              std::string::npos)
        << rapports[0];
    EXPECT_EQ(dits, rapports);
    EXPECT_EQ(copies(c), std::vector<std::string>{sain.at(c)});
    EXPECT_EQ(read_all(c), sain.at(c)) << "the check itself writes nothing";
  }
  EXPECT_GT(paires, 0);
  regle_signale_reparation(nullptr);
  restaure();
}

// Each money or stock file made by its opener, then deleted beside a journal with sales: its making
// is in the event journal, so the start's check and its opener tell it lost and leave it absent for
// its restore, where it was made anew blank in silence. After an erasure of the expert menu that
// takes it away, absent it is new again.
TEST_F(FichiersDemarrage, AMoneyFileMadeThenDeletedBesideSalesIsToldAndNotMadeAnew) {
  ASSERT_GT(lignes(), 0);
  std::vector<std::string> dits;
  regle_signale_reparation([&](const std::string& t) { dits.push_back(t); });
  size_t vus = 0;
  for (const Fichier& f : fichiers_magasin::table()) {
    if (f.tenue != Tenue::avec_entete) continue;
    SCOPED_TRACE(f.nom);
    ++vus;
    restaure();
    const std::string c = fichiers_magasin::chemin(f);
    fs::remove(c);
    recfile::File h;
    ASSERT_TRUE(fichier_endommage::ouvre_avec_entete(h, c, f.longueur)) << "absent and never made: new";
    h.close();
    fs::remove(c);
    dits.clear();
    EXPECT_NE(fichiers_magasin::dommage(f, lignes())
                  .find("absent alors que le journal des événements note sa "
                        "création"),
              std::string::npos);
    EXPECT_FALSE(fichier_endommage::ouvre_avec_entete(h, c, f.longueur));
    EXPECT_FALSE(fs::exists(c)) << "not made anew";
    ASSERT_EQ(dits.size(), 1u) << testing::PrintToString(dits);
    EXPECT_NE(dits[0].find("Le fichier " + f.nom + " est endommagé : il est absent"), std::string::npos) << dits[0];
    ASSERT_TRUE(Modclclry::journalise_evenement(fichier_endommage::evenement_purge_caisse));
    EXPECT_EQ(fichiers_magasin::dommage(f, lignes()), "") << "taken away by the purge";
    EXPECT_TRUE(fichier_endommage::ouvre_avec_entete(h, c, f.longueur));
    h.close();
  }
  EXPECT_EQ(vus, 6u);
  regle_signale_reparation(nullptr);
  restaure();
}

// A post's kept file cut short is told whether its power-cut journal is there or was lost with it:
// the post's other files show that it ran, so it is not taken for a new post.
TEST_F(FichiersDemarrage, APostsCutFileIsToldWithOrWithoutItsPowerCutJournal) {
  ASSERT_GT(lignes(), 0);
  std::vector<std::string> dits;
  regle_signale_reparation([&](const std::string& t) { dits.push_back(t); });
  const std::string cartes = recfile::resolve(prog + "WFICH015.WDO");
  for (const bool journal : {true, false}) {
    SCOPED_TRACE(journal ? "avec son journal de coupure" : "sans");
    restaure();
    ASSERT_TRUE(fs::exists(recfile::resolve(prog + "W_seco99se.wdo")));
    if (!journal) fs::remove(recfile::resolve(prog + "W_seco99se.wdo"));
    // Told once for its bytes: each case its own cut.
    const long gardes = journal ? 9 : 8;
    fs::resize_file(cartes, static_cast<uintmax_t>(gardes * 20));
    dits.clear();
    EXPECT_FALSE(fichiers_magasin::poste_neuf());
    const std::vector<std::string> rapports = fichiers_magasin::controle({"WFICH015.WDO"});
    ASSERT_EQ(rapports.size(), 1u) << testing::PrintToString(dits);
    EXPECT_NE(rapports[0].find("Le fichier WFICH015.WDO du dossier du programme est endommagé : il ne contient que " +
                               std::to_string(gardes) + " enregistrement(s)"),
              std::string::npos)
        << rapports[0];
  }
  regle_signale_reparation(nullptr);
  restaure();
}

// The data folder's check file emptied beside sales: the till and the settings program tell it and
// leave it empty for its restore, taking the standard edition meanwhile (it was made "#INTY#0" anew
// in silence).
TEST_F(FichiersDemarrage, AnEmptiedCheckFileBesideSalesIsToldAndLeftForItsRestore) {
  const std::string c = recfile::resolve(donnees + "W_Kq4123.WDO");
  for (const bool caisse : {true, false}) {
    SCOPED_TRACE(caisse ? "caisse" : "paramétrage");
    restaure();
    write_all(c, "");
    caisse ? vend() : quarnet();
    EXPECT_NE(read_all(erreurs).find("Le fichier W_Kq4123.WDO est endommagé"), std::string::npos) << read_all(erreurs);
    EXPECT_EQ(read_all(c), "");
  }
  restaure();
}

// The other writers of the data folder's shared files ask the till's checks before writing: the
// printer tool, the settings program and the display set-up stop on a parameter file the till
// refuses (the tool's "Valider" would make it whole with blank settings), the first two on a
// folder whose locks stay on this post too, with the till's messages.
TEST_F(FichiersDemarrage, ThePrinterToolAndTheSettingsProgramRefuseWhatTheTillRefuses) {
  const std::string c = recfile::resolve(donnees + "w_cai020.wdo");
  const std::string coupe = sain.at(c).substr(0, 100 * 20);
  write_all(c, coupe);
  EXPECT_EQ(vend(), 1);
  const std::string dit = "[form97] Le fichier w_cai020.wdo est endommagé : il ne contient que 100 paramètres";
  ASSERT_NE(read_all(erreurs).find(dit), std::string::npos) << read_all(erreurs);
  qzi_serie({}, "clic bt_prog 2\nclic bt_prog 2\n");  // "Expert", then the settings' "Valider"
  EXPECT_NE(read_all(erreurs).find(dit), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(erreurs).find("Parametrage enregistré"), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(c), coupe);
  quarnet();
  EXPECT_NE(read_all(erreurs).find(dit), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(c), coupe);
  // The display set-up writes the welcome lines there on its exit ("Fin").
  const std::string fin = base.file("touches_dispeno.txt");
  write_all(fin, "clic bt_fin\n");
  EXPECT_EQ(e2e::attend(e2e::lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", fin}}, erreurs, "Dispeno"),
                        std::chrono::seconds(60)),
            1);
  EXPECT_NE(read_all(erreurs).find(dit.substr(std::string("[form97] ").size())), std::string::npos)
      << read_all(erreurs);
  EXPECT_EQ(read_all(c), coupe);
  restaure();

  const std::map<std::string, std::string> verrous = {{"LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE},
                                                      {"CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO"},
                                                      {"CAISSE_ECHEC_APPELS", "verrou"}};
  const std::string refus =
      "[form97] Le dossier de données " + donnees + " ne partage pas ses verrous entre les postes";
  for (const bool outil : {true, false}) {
    SCOPED_TRACE(outil ? "qzi_serie" : "Quarnet");
    restaure();
    if (outil) {
      qzi_serie(verrous, "clic bt_prog 2\nclic bt_prog 2\n");
    } else {
      const std::string rien = base.file("rien.txt");
      write_all(rien, "");
      std::map<std::string, std::string> v = verrous;
      v["CAISSE_SANS_ECRAN"] = "1";
      v["CAISSE_TOUCHES"] = rien;
      e2e::attend(e2e::lance(prog, v, erreurs, "Quarnet"), std::chrono::seconds(60));
    }
    EXPECT_NE(read_all(erreurs).find(refus), std::string::npos) << read_all(erreurs);
    // Every file of the shop as it was (the printer tool's mark of its use of the folder aside).
    for (const auto& e : fs::directory_iterator(donnees)) {
      const std::string p = e.path().string();
      if (outil && !sain.count(p)) continue;
      EXPECT_TRUE(sain.count(p) && sain.at(p) == read_all(p)) << p << " written on a refused folder";
    }
  }
  restaure();
}

// What a program's run noted in its openers' journal, names in lower case: the table's files it
// opened as record files (an opening may write them; those judged by a check of their own aside),
// and the table's files its start judged.
struct Notes {
  std::set<std::string> ouverts, juges;
};
Notes notes_de(const std::string& journal, const std::string& programme) {
  Notes n;
  for (const std::string& l : txt::split(journal, "\n")) {
    const std::vector<std::string> champs = txt::split(l, "\t");
    if (champs.size() < 4 || champs[3] != programme) continue;
    const std::string nom = txt::lcase(champs[1]);
    if (champs[0].starts_with('J')) {
      n.juges.insert(nom);
      continue;
    }
    if (txt::val(champs[2]) <= 0) continue;  // a text read
    for (const Fichier& f : fichiers_magasin::table())
      if (f.tenue != Tenue::controle_propre && txt::lcase(f.nom) == nom &&
          champs[0].find(f.dossier == fichiers_magasin::Dossier::donnees ? 'D' : 'P') != std::string::npos)
        n.ouverts.insert(nom);
  }
  return n;
}

// Every program the build makes, started on a sound folder (a writer with the keys that make it
// write): the table's files it opens are among those its start judges. Those that open some and
// whose start judges less than the whole table (the till and the settings program judge it all,
// tell and go on) are the other writers, each started on a folder where the table's files it opens
// are damaged, all at once, one start for each kind of damage: each damage the check can find is
// told with the file's name, as the till tells it, a copy of it beside, and the program writes
// nothing in either folder. A writer without its keys here fails, so that none is left out.
TEST_F(FichiersDemarrage, EveryOtherWriterTellsTheDamagedFilesItWritesAndWritesNothing) {
  // The display set-up saves on its exit; the printer tool's "Expert", its settings' "Valider", then
  // its kitchen printer's page and "Fin"; the picture converter serves a request.
  const std::map<std::string, std::string> touches = {
      {"Dispeno", "clic bt_fin\n"},
      {"Jepster", ""},
      {"qzi_serie", "clic bt_prog 2\nclic bt_prog 2\nclic Command18\nfenetre qzi_sei2 clic bt_prog 0\n"}};
  ASSERT_TRUE(pic::Picture(40, 20, pic::rgb(10, 120, 200)).save_bmp(prog + "provimag.bmp"));
  write_all(prog + "Jepster.ini", "provimag\r\n" + prog + "ww_bt_prog_01\r\n95\r\n");
  write_all(prog + "tempobmp.wdo", std::string(20, ' '));
  // A numbered post keeps its peripherals' settings in its own file.
  ASSERT_TRUE(Module1::ecrit_reglage_local("NUM_POSTE", "01"));
  const std::string script = base.file("touches_ecrivain.txt");
  auto lance = [&](const std::string& programme, std::map<std::string, std::string> v) {
    write_all(script, touches.count(programme) ? touches.at(programme) : "");
    v["CAISSE_SANS_ECRAN"] = "1";
    v["CAISSE_TOUCHES"] = script;
    const int statut = e2e::attend(e2e::lance(prog, v, erreurs, programme), std::chrono::seconds(60));
    // The launcher starts the till, which ends on its own.
    e2e::attend_que([&] { return !sys::instance_running(prog, "Brelun_Caisse"); }, std::chrono::seconds(60));
    return statut;
  };
  // The programs that open some of the table's files without judging them at their start, each with
  // those files: a damaged one must not stop a backup or a restore, which a shop needs most when its
  // files are damaged (the till's start tells the damage).
  const std::map<std::string, std::set<std::string>> sans_jugement = {
      {"tolv02", {"w_intlog.wdo", "wficp_ia.wdo"}},  // the restore tool: the post's mailbox and own settings
      {"tolv07", {"w_intlog.wdo"}},                  // the backup tool: the post's mailbox
  };
  std::set<std::string> toute_la_table;
  for (const Fichier& f : fichiers_magasin::table()) toute_la_table.insert(txt::lcase(f.nom));
  sain = instantane();
  std::map<std::string, std::set<std::string>> ecrivains;  // each writer and the table's files it opens
  const std::vector<std::string> programmes = txt::split(CAISSE_PROGRAMMES, ":");
  ASSERT_NE(std::find(programmes.begin(), programmes.end(), "qzi_serie"), programmes.end()) << CAISSE_PROGRAMMES;
  for (const std::string& programme : programmes) {
    SCOPED_TRACE(programme);
    const std::string journal = base.file("ouvertures_" + programme + ".txt");
    const int statut = lance(programme, {{"CAISSE_JOURNAL_OUVERTURES", journal}});
    if (touches.count(programme)) EXPECT_EQ(statut, 0) << read_all(erreurs);
    const Notes n = notes_de(read_all(journal), programme);
    std::set<std::string> juges_ouverts;
    for (const std::string& nom : n.ouverts) {
      if (n.juges.count(nom)) {
        juges_ouverts.insert(nom);
        continue;
      }
      const bool admis = sans_jugement.count(programme) && sans_jugement.at(programme).count(nom);
      EXPECT_TRUE(admis) << programme << " opens " << nom << ", which its start does not judge";
    }
    if (!juges_ouverts.empty() && n.juges != toute_la_table) ecrivains[programme] = juges_ouverts;
    restaure();
  }
  EXPECT_FALSE(ecrivains.empty()) << "no program but the till and the settings program opens the shop's files";
  const Abime genres[] = {Abime::vide, Abime::moitie, Abime::hasard};
  for (const auto& [programme, ouverts] : ecrivains) {
    SCOPED_TRACE(programme);
    if (!touches.count(programme)) {
      ADD_FAILURE() << programme << " opens the shop's files and has no keys here that make it write them";
      continue;
    }
    std::vector<Fichier> siens;
    for (const Fichier& f : fichiers_magasin::table())
      if (f.tenue != Tenue::controle_propre && ouverts.count(txt::lcase(f.nom)) &&
          sain.count(fichiers_magasin::chemin(f)))
        siens.push_back(f);
    EXPECT_FALSE(siens.empty()) << "none of the table's files it opens is there";
    for (const Abime a : genres) {
      SCOPED_TRACE(nom_abime(a));
      restaure();
      std::map<std::string, std::string> abimes;
      for (const Fichier& f : siens) {
        const std::string c = fichiers_magasin::chemin(f);
        const std::optional<std::string> octets = abime(f, sain.at(c), a, 7);
        if (!octets || !doit_etre_trouve(f, sain.at(c), a)) continue;
        write_all(c, *octets);
        abimes[c] = *octets;
      }
      if (abimes.empty()) continue;
      std::map<std::string, std::string> avant = sain;
      for (const auto& [c, octets] : abimes) avant[c] = octets;
      lance(programme, {});
      const std::string sortie = read_all(erreurs);
      for (const auto& [c, octets] : abimes) {
        EXPECT_NE(sortie.find("Le fichier " + fs::path(c).filename().string()), std::string::npos) << c << "\n"
                                                                                                   << sortie;
        if (!octets.empty()) {
          EXPECT_EQ(copies(c), std::vector<std::string>{octets}) << c;
        }
      }
      // The event journal takes each damage's event, as at a start of the till.
      avant.erase(recfile::resolve(donnees + Modclclry::nom_journal_evenements));
      for (const auto& [c, octets] : avant)
        EXPECT_TRUE(fs::exists(c) && read_all(c) == octets) << c << " written beside a damaged file";
    }
    restaure();
  }
}

// A sound shop raises no alarm: a customer created after the messages file was made has no
// message record until one is written for them, and a new post joining the shop lacks the program
// folder's files its first start makes. Neither the till's starts nor the settings program say a
// file is damaged or lost, and no event of the two highest levels is written.
TEST_F(FichiersDemarrage, ASoundShopWithANewCustomerAndANewPostRaisesNoAlarm) {
  g.chemin_donnees = donnees;
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  for (int k = 1; k <= 2; ++k) {
    enr_fiche c;
    c.code = txt::zeros(k, 4);
    c.nom = k == 1 ? "MARTIN" : "DURAND";
    c.zone_compte = std::string(126, ' ');
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), k + 1));
  }
  enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
  tete.nb_fiches = 2;
  ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  GES_CLI::fichier_clients().close();
  const long messages = static_cast<long>(read_all(recfile::resolve(donnees + bbignote::nom_messages_clients)).size());
  ASSERT_LT(messages / 2048, 3) << "fewer message records than customers";

  ASSERT_EQ(vend(), 0) << read_all(erreurs);
  EXPECT_EQ(alarmes(read_all(erreurs), evenements()), std::vector<std::string>{}) << "the till";
  ASSERT_EQ(quarnet(), 0) << read_all(erreurs);
  EXPECT_EQ(alarmes(read_all(erreurs), evenements()), std::vector<std::string>{}) << "the settings program";

  // The new post: its program folder names the shop's data folder and its number, nothing else.
  const std::string prog_2 = base.path() + "programme_2/";
  fs::create_directories(prog_2);
  write_all(prog_2 + dossiers::nom_fichier_dossier, donnees + "\r\n");
  g.chemin_programme = prog_2;
  ASSERT_TRUE(Module1::ecrit_reglage_local("NUM_POSTE", "01"));
  deux_ventes_sans_alarme(prog_2);
}

// Every record file the till, the settings program and the printer tool open in the data folder or
// in their program folder, as the openers note them, is in the shop's table or its patterns.
TEST_F(FichiersDemarrage, EveryRecordFileTheProgramsOpenIsInTheTable) {
  const std::string journal = base.file("ouvertures.txt");
  const std::map<std::string, std::string> v = {{"CAISSE_JOURNAL_OUVERTURES", journal}};
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  ASSERT_EQ(execute(prog, {{"CAISSE_TOUCHES", touches}, {"CAISSE_JOURNAL_OUVERTURES", journal}}, erreurs), 0)
      << read_all(erreurs);
  const std::string rien = base.file("rien.txt");
  write_all(rien, "");
  EXPECT_EQ(
      e2e::attend(
          e2e::lance(prog,
                     {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", rien}, {"CAISSE_JOURNAL_OUVERTURES", journal}},
                     erreurs, "Quarnet"),
          std::chrono::seconds(60)),
      0);
  qzi_serie(v, "clic bt_prog 2\nclic bt_prog 2\nclic bt_prog 0\n");
  const std::vector<std::string> hors_table = hors_de_la_table(read_all(journal));
  EXPECT_EQ(hors_table, std::vector<std::string>{});
  EXPECT_GT(read_all(journal).size(), 0u) << "the openers noted what they opened";
}

// Each file of the program folder, holding records on a post that ran, then emptied: the till and
// the settings program tell it with its name and the event journal keeps it (a post's own file is
// told once: a start after that takes it as it finds it), unless its row says how the programs
// rebuild it whole, and a start of the till gives it back byte for byte.
TEST_F(FichiersDemarrage, EveryProgramFolderFileEmptiedOnAPostThatRanIsToldOrRebuiltAsItWas) {
  ASSERT_GT(lignes(), 0);
  size_t vus = 0;
  for (const Fichier& f : fichiers_magasin::table()) {
    if (f.dossier != fichiers_magasin::Dossier::programme || f.tenue == Tenue::controle_propre) continue;
    SCOPED_TRACE(f.nom);
    ++vus;
    const std::string c = fichiers_magasin::chemin(f);
    for (const bool caisse : {true, false}) {
      SCOPED_TRACE(caisse ? "caisse" : "paramétrage");
      restaure();
      if (!recfile::exists_at_least(c, 1)) {
        // Not made by the sale: as the post's set-up leaves it, a header and records holding text.
        if (f.nom == Module1::nom_reglages_locaux) {
          ASSERT_TRUE(Module1::ecrit_reglage_local("IMPRIMANTE_TICKET", "EPSON TM-T20"));
        } else {
          const size_t longueur = static_cast<size_t>(f.longueur > 0 ? f.longueur : 20);
          std::string octets(8 * longueur, ' ');
          octets.replace(0, 6, "#INIT#");
          octets.replace(longueur, 12, "COM1 9600 01");
          write_all(c, octets);
        }
      }
      ASSERT_EQ(vend(), 0) << read_all(erreurs);  // a start on the post that ran, with the file there
      ASSERT_EQ(read_all(erreurs).find("Le fichier " + f.nom), std::string::npos) << "sound as it was made";
      const std::string tenu = read_all(c);
      write_all(c, "");
      caisse ? vend() : quarnet();
      if (f.refait) {
        if (caisse) EXPECT_EQ(read_all(c), tenu) << "rebuilt as it was: " << f.refait;
        continue;
      }
      EXPECT_NE(read_all(erreurs).find("Le fichier " + f.nom + " du dossier du programme est endommagé"),
                std::string::npos)
          << read_all(erreurs);
      const std::vector<std::string> e = evenements();
      EXPECT_TRUE(std::any_of(e.begin(), e.end(), [&](const std::string& x) {
        return x.find("Fichier " + f.nom + " endommagé") != std::string::npos;
      })) << testing::PrintToString(e);
      if (f.tenue == Tenue::du_poste) {
        caisse ? vend() : quarnet();
        EXPECT_EQ(read_all(erreurs).find("Le fichier " + f.nom), std::string::npos) << "told once";
      }
    }
  }
  EXPECT_GT(vus, 10u);
  restaure();
}

// The post's file emptied on a post that ran: the till and the settings program each make it anew
// blank and tell it, with its event (the settings program made it anew in silence).
TEST_F(FichiersDemarrage, AnEmptiedPostFileIsToldByTheTillAndTheSettingsProgram) {
  const std::string c = recfile::resolve(prog + CAISSE::nom_fichier_local);
  for (const bool caisse : {true, false}) {
    SCOPED_TRACE(caisse ? "caisse" : "paramétrage");
    restaure();
    write_all(c, "");
    caisse ? vend() : quarnet();
    EXPECT_NE(read_all(erreurs).find("Le fichier du poste WFICH142.WDO était absent ou vide"), std::string::npos)
        << read_all(erreurs);
    const std::vector<std::string> e = evenements();
    EXPECT_TRUE(std::any_of(e.begin(), e.end(), [](const std::string& x) {
      return x.find("Fichier WFICH142.WDO endommagé") != std::string::npos;
    }));
  }
  restaure();
}

// Each post notes the files it holds under its own name: a second post that ran, without the
// kitchen printer and the mailbox the first post holds, is told nothing of them.
TEST_F(FichiersDemarrage, APostThatRanIsNotToldOfTheFilesAnotherPostHolds) {
  std::string cuisine(20 * 20, ' ');
  cuisine.replace(0, 6, "#INIT#");
  write_all(prog + "w_imprc5.wdo", cuisine);
  ASSERT_EQ(vend(), 0) << read_all(erreurs);
  const std::string prog_2 = base.path() + "programme_2/";
  ASSERT_NO_FATAL_FAILURE(second_poste(prog_2));
  g.chemin_donnees = donnees;
  for (const char* n : {"w_imprc5.wdo", "W_intlog.wdo"}) ASSERT_TRUE(fs::remove(recfile::resolve(prog_2 + n)));
  ASSERT_NO_FATAL_FAILURE(deux_ventes_sans_alarme(prog_2));
  g.chemin_programme = prog;
  write_all(prog + "w_imprc5.wdo", "");
  ASSERT_EQ(vend(), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("Le fichier w_imprc5.wdo du dossier du programme est endommagé"), std::string::npos)
      << "the first post's own loss is told: " << read_all(erreurs);
  restaure();
}

// The program folder's file of the data folder emptied: the till, the settings program and the
// printer tool each tell it and stop, writing nothing in either folder (the settings program and
// the tool took the program folder for the data folder and made a new empty shop's files there).
TEST_F(FichiersDemarrage, AnEmptiedDataFolderFileStopsEveryProgramThatWritesTheShop) {
  const std::string c = recfile::resolve(prog + dossiers::nom_fichier_dossier);
  for (const char* programme : {"Brelun_Caisse", "Quarnet", "qzi_serie"}) {
    SCOPED_TRACE(programme);
    restaure();
    write_all(c, "");
    const auto avant = instantane();
    const std::string p = programme;
    p == "Brelun_Caisse" ? vend() : p == "Quarnet" ? quarnet() : qzi_serie({}, "clic bt_prog 2\nclic bt_prog 2\n");
    EXPECT_NE(read_all(erreurs).find("Le fichier wfichdir.wdo du dossier du programme est vide ou ne nomme aucun "
                                     "dossier de données"),
              std::string::npos)
        << read_all(erreurs);
    for (const std::string& dossier : {prog, donnees})
      for (const auto& e : fs::directory_iterator(dossier)) {
        const std::string f = e.path().string();
        // The copy beside it, and a program's marks of its run (".lock", ".qzi_serie.occupe").
        if (f.find(".endommage-") != std::string::npos || f.find(".lock") != std::string::npos ||
            e.path().filename().string()[0] == '.')
          continue;
        EXPECT_TRUE(avant.count(f) && avant.at(f) == read_all(f)) << f << " written";
      }
  }
  restaure();
}

// The post's power-cut journal is judged by its own check: emptied after a clean stop it held no
// ticket the sales journal lacks, and a new one is made; emptied under a ticket left open by a stop,
// the next start names that ticket and voids its number, with its event.
TEST_F(FichiersDemarrage, AnEmptiedPowerCutJournalIsToldByTheTicketItHeldOpen) {
  const std::string c = recfile::resolve(prog + "W_seco99se.wdo");
  const std::string touches = base.file("touches_ouvert.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\necran\n");
  ASSERT_EQ(
      execute(prog,
              {{"CAISSE_TOUCHES", touches}, {"CAISSE_ARRET_SUR", "[ticket] "}, {"LD_PRELOAD", CAISSE_AUTRE_DEMARRAGE}},
              erreurs),
      -1)
      << read_all(erreurs);
  write_all(c, "");
  ASSERT_EQ(vend(), 0) << read_all(erreurs);
  EXPECT_NE(read_all(erreurs).find("était ouvert sur ce poste quand la caisse s'est arrêtée, mais le journal de "
                                   "coupure W_seco99se.wdo qui tenait ses lignes manque ou a été vidé"),
            std::string::npos)
      << read_all(erreurs);
  const std::vector<std::string> e = evenements();
  EXPECT_TRUE(std::any_of(e.begin(), e.end(), [](const std::string& x) {
    return x.find("Journal de coupure perdu, ticket n° ") != std::string::npos &&
           x.find("sans trace, numéro annulé") != std::string::npos;
  })) << testing::PrintToString(e);
  restaure();
}

}  // namespace
