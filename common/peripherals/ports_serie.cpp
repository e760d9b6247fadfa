#include "common/peripherals/ports_serie.h"

#include <algorithm>
#include <filesystem>

#include "common/base/text.h"
#include "common/stores/Module1.h"
#include "platform/serial/serial.h"

namespace ports_serie {

std::string cle(int n) { return "PORT_COM" + std::to_string(n); }

std::string peripherique(int n) { return txt::trim(::Module1::lit_reglage_local(cle(n))); }

bool enregistre(int n, const std::string& chemin) { return ::Module1::ecrit_reglage_local(cle(n), txt::trim(chemin)); }

std::vector<std::string> proposes() {
  std::vector<std::string> out = serial::devices_present();
  std::vector<std::string> lp;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/usb", ec))
    if (e.path().filename().string().rfind("lp", 0) == 0) lp.push_back(e.path().string());
  std::sort(lp.begin(), lp.end());
  out.insert(out.end(), lp.begin(), lp.end());
  return out;
}

void branche() { serial::set_lookup(peripherique); }

}  // namespace ports_serie
