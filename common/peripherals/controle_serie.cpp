/*
 * Wraps a serial port with a remembered number, settings text and last error. The number has to be
 * set while the port is closed, and opening uses whatever number and settings are stored at that
 * moment.
 */
#include "common/peripherals/controle_serie.h"

#include "common/base/cp1252.h"

bool ControleSerie::set_comm_port(int numero) {
  if (port_.is_open()) {
    erreur_ = "Le port COM" + std::to_string(numero_) + " est ouvert : son numéro ne peut pas changer.";
    return false;
  }
  numero_ = numero;
  return true;
}

bool ControleSerie::set_settings(const std::string& reglages) {
  // Setting the same text again leaves an open port alone; only a real change reopens it.
  if (port_.is_open() && reglages != reglages_) {
    reglages_ = reglages;
    return set_port_open(true);
  }
  reglages_ = reglages;
  return true;
}

bool ControleSerie::set_port_open(bool ouvert) {
  if (!ouvert) {
    port_.close();
    return true;
  }
  if (numero_ < 1) {
    erreur_ = "Numéro de port série invalide : " + std::to_string(numero_) + ".";
    return false;
  }
  if (!port_.open(numero_, reglages_)) {
    erreur_ = port_.error();
    return false;
  }
  // Only a successful opening clears the error, so read it after a false result.
  erreur_.clear();
  return true;
}

bool ControleSerie::output(const std::string& texte) {
  if (!port_.is_open()) {
    erreur_ = "Le port série n'est pas ouvert.";
    return false;
  }
  if (!port_.write(cp1252::encode(texte))) {
    erreur_ = port_.error();
    return false;
  }
  return true;
}
