// The devices of the COM ports on this post: "COM n" of the settings is the device the
// technician chose for it on the serial parameters page (a USB adapter, a by-id name), kept in
// the post's key/value store; a port never chosen stays the default /dev/ttyS(n-1). Every serial
// writer (receipt, kitchen, display, drawer, scale) opens its port through platform/serial,
// which asks here once `branche` ran.
#pragma once

#include <string>
#include <vector>

namespace ports_serie {

// The store key of port n: "PORT_COM" + n.
std::string cle(int n);
// The device chosen for port n, "" when none.
std::string peripherique(int n);
// Keeps `chemin` as the device of port n ("" forgets the choice); false on a write error.
bool enregistre(int n, const std::string& chemin);
// The devices offered for a port: the serial devices present, then the USB printers.
std::vector<std::string> proposes();
// platform/serial looks the ports up here.
void branche();

}  // namespace ports_serie
