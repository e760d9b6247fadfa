// Helpers shared by the files of the sale entry.
#pragma once

#include <functional>
#include <string>

namespace vente::interne {

// Runs one step; a failure shows "Problème (mod" + operation + ") : " ... in the system's plain
// message box and the caller goes on. False when the step failed.
bool pas(const char* operation, const std::function<void()>& etape);
// The message box form97: mode in g.msg_reponse, answer back in g.msg_reponse.
void message(const std::string& texte, int mode = 0);
// Sells the article g.rang_article as the code analysis does: stock check, composed article or
// vend_article, then the automatic discount cancelled with switch 202.
void vente_article_trouve();

}  // namespace vente::interne
