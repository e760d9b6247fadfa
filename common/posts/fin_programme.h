// Starting another program of the suite from the screens that hand the till over (launcher,
// backup tool), and ending the till afterwards.
//
// A program that cannot be started is told to the user in French; the caller decides whether
// the till still ends. How the running program ends is the program's own: it wires action()
// (the till unloads its sales screen); termine() closes every file first.
#pragma once

#include <functional>
#include <string>

namespace fin_programme {

inline constexpr const char* lanceur = "qzilien";
// The ZIP backup tool that the till starts for a manual backup ("Qzizip" of old): tolv07
// serves its "Qzi-Zip.ini" requests.
inline constexpr const char* outil_sauvegarde = "tolv07";

// Starts the program by name from the bin folder, the program folder as its current folder,
// without waiting. On failure shows `message_echec`, a line break and the system's reason in
// the message box, and returns false.
bool lance(const std::string& programme, const std::string& message_echec);

// Closes every open file and ends the program through action(); notes that it ran.
void termine();
std::function<void()>& action();
// True once termine() ran in this run (the program's loop and tests read it).
bool demande();
void reinitialise();

}  // namespace fin_programme
