// The adding machine behind the calculator screen `calc_num`: a total, an entry typed key by key,
// the last operator, and the amount format in which the total is shown (and kept).
#pragma once

#include <string>
#include <string_view>

// An amount in a display format such as "0.00", "0.000" or "0", rounded as money is.
std::string formate_montant(double montant, std::string_view format);

class Calculatrice {
 public:
  explicit Calculatrice(std::string format = "0.00");

  // A digit or the point, appended to the entry.
  void tape(char c);
  // Removes the last character of the entry (the keyboard's C and backspace).
  void retire_dernier();
  // The operator keys "+", "-", "*", "/" and "=" ("/" first completes the pending operator).
  void touche(char op);
  // Empties the entry, puts the total back to 0 and starts a new calculation; the last operator
  // stays.
  void efface();

  double total() const { return total_; }
  std::string total_affiche() const { return formate_montant(total_, format_); }
  const std::string& saisie() const { return saisie_; }
  char dernier_operateur() const { return dernier_; }

 private:
  void recalc(char op);

  std::string format_;
  double total_ = 0;
  std::string saisie_;
  char dernier_ = 0;
  // No operand taken since opening or "Effacer": the next operator takes the entry as its first
  // operand, so that a total that comes to 0 stays a real 0.
  bool premier_ = true;
};
