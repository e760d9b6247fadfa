#include "common/keypads/calculatrice.h"

#include <cstdio>

#include "common/base/money.h"
#include "common/base/text.h"
#include "common/tillservices/CAISSE_services.h"

std::string formate_montant(double montant, std::string_view format) {
  return money::text(montant, CAISSE::decimales_format(format));
}

Calculatrice::Calculatrice(std::string format) : format_(std::move(format)) {}

void Calculatrice::tape(char c) {
  if ((c >= '0' && c <= '9') || c == '.') saisie_ += c;
}

void Calculatrice::retire_dernier() {
  if (!saisie_.empty()) saisie_.pop_back();
}

void Calculatrice::efface() {
  saisie_.clear();
  total_ = 0;
  premier_ = true;
}

void Calculatrice::touche(char op) {
  // A division typed first takes the entry as its dividend instead of losing it.
  if (op == '/' && dernier_ != 0) recalc('=');
  recalc(op);
}

void Calculatrice::recalc(char op) {
  if (op == '=') op = dernier_;
  else dernier_ = op;

  double e = txt::val(saisie_);
  bool avec_operande = !saisie_.empty();
  bool calcule = true;
  switch (op) {
    case '+': total_ = total_ + e; break;
    case '-': total_ = premier_ ? e : total_ - e; break;
    case '*': total_ = e * (premier_ ? 1 : total_); break;
    case '/':
      if (premier_ && avec_operande) total_ = e;
      else if (e != 0) total_ = total_ / e;
      else calcule = false;
      break;
    default: calcule = false;
  }
  if (calcule) {
    // The total is kept as shown, as the screen reads it back from its label.
    total_ = txt::val(formate_montant(total_, format_));
    if (avec_operande) premier_ = false;
  }
  saisie_.clear();
}
