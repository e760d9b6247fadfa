// Two posts on one data folder run by two users of one group, as the README sets them up: the
// folder group-owned and set-group-id, the server post run by one user, the other post by a
// second. Each sells; every file of the folder, the folder's secret and the marks included, is
// read and written by the group and by no one else. Run as root (it takes the two users' ids in
// its children); skipped otherwise.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "common/datafiles/journal_records.h"
#include "tests/e2e/dossier_vente.h"

namespace {

using namespace e2e;

// Ids no account of the machine uses: the children take them, nothing is added to the system.
constexpr gid_t kGroupePostes = 61730;
constexpr uid_t kUtilisateursPostes[2] = {61731, 61732};

class PostesDuGroupe : public VenteComplete {
 protected:
  const std::string prog_2 = base.path() + "programme_2/";

  // Runs the till headless in `dossier` as `utilisateur` of the group: its exit status.
  int execute_par(uid_t utilisateur, const std::string& dossier, std::map<std::string, std::string> variables,
                  const std::string& sortie) {
    variables["CAISSE_SANS_ECRAN"] = "1";
    variables["HOME"] = dossier;
    variables["XDG_RUNTIME_DIR"] = dossier;
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dossier.c_str()) != 0) _exit(127);
      for (auto& [k, v] : variables) setenv(k.c_str(), v.c_str(), 1);
      if (!freopen(sortie.c_str(), "w", stderr)) _exit(127);
      const gid_t groupes[] = {kGroupePostes};
      if (setgroups(1, groupes) != 0 || setgid(kGroupePostes) != 0 || setuid(utilisateur) != 0) _exit(126);
      const std::string p = programme();
      char* argv[] = {const_cast<char*>(p.c_str()), nullptr};
      execv(p.c_str(), argv);
      _exit(127);
    }
    return attend(pid, std::chrono::seconds(90));
  }

  static void donne_a(const std::string& chemin, uid_t utilisateur) {
    ASSERT_EQ(::chown(chemin.c_str(), utilisateur, kGroupePostes), 0) << chemin;
    for (const auto& e : fs::recursive_directory_iterator(chemin))
      ASSERT_EQ(::chown(e.path().c_str(), utilisateur, kGroupePostes), 0) << e.path();
  }

  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "run as root only: the test takes two users' ids in its children";
    sys::modes_prives();
    // The users go through the test's folder; the data folder is the group's, set-group-id.
    ASSERT_EQ(::chmod(base.path().c_str(), 0755), 0);
    fs::create_directories(donnees);
    ASSERT_EQ(::chown(donnees.c_str(), 0, kGroupePostes), 0);
    ASSERT_EQ(::chmod(donnees.c_str(), 02770), 0);
    for (const auto& [dossier, utilisateur] :
         {std::pair{prog, kUtilisateursPostes[0]}, {prog_2, kUtilisateursPostes[1]}}) {
      fs::create_directories(dossier);
      ASSERT_EQ(::chown(dossier.c_str(), utilisateur, kGroupePostes), 0);
      ASSERT_EQ(::chmod(dossier.c_str(), 0700), 0);
    }
    // The server post's first run, by its user; then the shop's settings and its article.
    ASSERT_EQ(execute_par(kUtilisateursPostes[0], prog, {{"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs), 0)
        << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(regle_magasin({{32, "0"}, {20, "0"}}, {{92, 0}}));
    // The second post: the same data folder, post number 1, its own program folder and user.
    ASSERT_NO_FATAL_FAILURE(second_poste(prog_2));
    ASSERT_NO_FATAL_FAILURE(donne_a(prog_2, kUtilisateursPostes[1]));
    ASSERT_NO_FATAL_FAILURE(donne_a(prog, kUtilisateursPostes[0]));
  }

  // The ticket numbers of the journal, in its order.
  std::vector<int32_t> tickets() {
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), enr_journal_ventes::size);
    const long n = rec::get(j.read(1), &enr_journal_ventes::num_ticket);
    std::vector<int32_t> out;
    for (long k = 1; k <= n; ++k) {
      const enr_journal_ventes l = enr_journal_ventes::decode(j.read(k + 1));
      if (l.type == "T") out.push_back(l.num_ticket);
    }
    return out;
  }
};

TEST_F(PostesDuGroupe, EachUserOfTheGroupSellsAndEveryFileIsTheGroups) {
  const std::string touches = base.file("touches.txt");
  write_all(touches, std::string("texte ") + code_barre + "\ntouche Enter\ntouche F3\n");
  ASSERT_EQ(::chmod(touches.c_str(), 0644), 0);
  for (int tour = 0; tour < 2; ++tour) {
    // The second post first, on the folder the server post made; then the server post.
    const int poste = 1 - tour;
    const std::string sortie = base.file("sortie_" + std::to_string(poste) + ".txt");
    ASSERT_EQ(
        execute_par(kUtilisateursPostes[poste], poste == 0 ? prog : prog_2, {{"CAISSE_TOUCHES", touches}}, sortie), 0)
        << read_all(sortie);
    const std::string dit = read_all(sortie);
    EXPECT_EQ(dit.find("ne peut pas être lue"), std::string::npos) << "poste " << poste << "\n" << dit;
    EXPECT_EQ(dit.find("Problème"), std::string::npos) << "poste " << poste << "\n" << dit;
  }
  const std::vector<int32_t> vendus = tickets();
  ASSERT_EQ(vendus.size(), 2u);
  EXPECT_EQ(std::set<int32_t>(vendus.begin(), vendus.end()).size(), 2u) << "two numbers, one each";
  for (const auto& e : fs::recursive_directory_iterator(donnees)) {
    struct stat st {};
    ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
    if (!S_ISREG(st.st_mode)) continue;
    EXPECT_EQ(st.st_gid, kGroupePostes) << e.path();
    EXPECT_EQ(st.st_mode & 0666, 0660u) << e.path() << " read and written by the group, by no one else";
  }
  EXPECT_EQ(ouverts_aux_autres(donnees), std::vector<std::string>{});
}

}  // namespace
