// A serial port control of the resource form: a port number, a settings text, an open state
// and an output that sends a text as Windows-1252 bytes. Output only: nothing is read back.
#pragma once

#include <string>

#include "platform/serial/serial.h"

class ControleSerie {
 public:
  ControleSerie() = default;
  ControleSerie(const ControleSerie&) = delete;
  ControleSerie& operator=(const ControleSerie&) = delete;

  int comm_port() const { return numero_; }
  // Refused (false) while the port is open, as the port must be closed to change it.
  bool set_comm_port(int numero);
  const std::string& settings() const { return reglages_; }
  // Applied at once to an open port (it is reopened with them); false when they are refused.
  bool set_settings(const std::string& reglages);
  bool port_open() const { return port_.is_open(); }
  // Opens the port of comm_port() with settings(), or closes it; false when it will not open.
  bool set_port_open(bool ouvert);
  // Sends the text's Windows-1252 bytes; false when the port is closed or the write fails.
  bool output(const std::string& texte);

  // The port itself, for the writers that take one.
  serial::Port& port() { return port_; }
  // French text of the last failure.
  const std::string& erreur() const { return erreur_; }

 private:
  serial::Port port_;
  int numero_ = 1;
  std::string reglages_ = "9600,n,8,1";
  std::string erreur_;
};
