// Brelun_Caisse, the till program: its program folder is the current folder; the hidden Form1
// runs the start-up and ends on the sales screen or on a stop.
//
// CAISSE_DONNEES_DEFAUT names the data folder that a first use creates. CAISSE_SANS_ECRAN=1
// runs the start-up under the headless host (tests, batch checks): every message is written to
// standard error and answered as Enter would, and the program ends once the sales screen is
// prepared. Exit status 0 when the sales screen was reached, 1 after a stop.
#include <QApplication>
#include <QTimer>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "common/base/globals.h"
#include "common/startup/Form1.h"
#include "common/startup/demarrage.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt/qt_host.h"
#include "till/sales_screen/formcais1.h"

namespace {

bool variable_active(const char* nom) {
  const char* v = std::getenv(nom);
  return v && *v && std::string(v) != "0";
}

// The forms the start-up may show, each answered as its default button would.
void reponses_sans_ecran(ui::Headless& hote) {
  auto note = [](ui::Driver& d) { std::cerr << "[" << d.form().name() << "] " << d.form().visible_text() << "\n"; };
  hote.respond("form97", [note](ui::Driver& d) { note(d); d.key(ui::vbKeyReturn); }, -1);
  for (const char* nom : {"infotxt", "gesress", "xtransit"})
    hote.respond(nom, [note](ui::Driver& d) { note(d); d.click("Command1"); }, -1);
}

int demarre_sans_ecran() {
  ui::Headless hote;
  ui::set_host(&hote);
  reponses_sans_ecran(hote);
  Form1& depart = ui::the<Form1>();
  depart.load_form();
  const bool pret = !depart.arrete() && ui::the<formcais1>().loaded();
  demarrage::ferme_fichiers();
  ui::set_host(nullptr);
  if (pret) std::cerr << "[formcais1] prête\n";
  return pret ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::error_code ec;
  std::string dossier = std::filesystem::current_path(ec).string();
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  g.chemin_programme = dossier;
  if (const char* defaut = std::getenv("CAISSE_DONNEES_DEFAUT")) demarrage::dossier_donnees_defaut() = defaut;
  demarrage::branche_services();

  if (variable_active("CAISSE_SANS_ECRAN")) return demarre_sans_ecran();

  QApplication app(argc, argv);
  // Qt takes the user's locale for the C library too; the program's number texts keep the point.
  std::setlocale(LC_NUMERIC, "C");
  app.setQuitOnLastWindowClosed(false);
  ui::QtHost hote;
  ui::set_host(&hote);

  Form1& depart = ui::the<Form1>();
  depart.load_form();
  int statut = 1;
  if (!depart.arrete()) {
    // The program ends with its sales screen (other windows, such as the customer's, follow it).
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&app] {
      if (!ui::the<formcais1>().loaded()) app.quit();
    });
    veille.start(200);
    statut = app.exec();
  }
  demarrage::ferme_fichiers();
  ui::set_host(nullptr);
  return statut;
}
