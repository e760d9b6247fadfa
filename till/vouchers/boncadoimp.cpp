#include "till/vouchers/boncadoimp.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/m_switchi.h"

namespace boncadoimp {

namespace {

std::string octets(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

}  // namespace

void imprime_code_barre_bon(std::string& code) {
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  const ges_usb::Canal canal = ges_usb::canal();
  if (canal != ges_usb::Canal::serie && canal != ges_usb::Canal::usb) {
    ges_usb::imprime_ligne(marge + code);
    return;
  }
  const int points = m_switchi::lit_switch(53) != 0 ? 25 : 48;
  ges_usb::envoie_brut(octets({0x1d, 'L', points, 0}) + octets({0x1d, 'h', 80}) + octets({0x1d, 'w', 3}) +
                       octets({0x1d, 'k', 2}) + code + octets({0}));
  ges_usb::imprime_ligne(marge + code);
  ges_usb::envoie_brut(octets({0x1d, 'L', 0, 0}));
}

}  // namespace boncadoimp
