// Unit listes_dossiers: the folder and file lists of the choosers that browse the post's
// folders (file chooser, photo dialog).
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui.h"

namespace listes_dossiers {

// The entry of the folder list that goes up one folder.
inline constexpr const char* remonte = "..";

// Shows `dossier` in both lists: its subfolders but the hidden ones, ".." below any folder but
// the root, and its files. False, lists unchanged, for a folder that is not there.
bool montre_dossier(ui::DirListBox& dossiers, ui::FileListBox& fichiers, const std::string& dossier);

// The folder a double click on entry `choisi` of the folder list leads to.
std::string dossier_choisi(const ui::DirListBox& dossiers, const std::string& choisi);

// A drive picked, or a folder double-clicked, calls `montre` with the folder to show.
void relie(ui::DriveListBox& lecteurs, ui::DirListBox& dossiers, std::function<void(const std::string&)> montre);

}  // namespace listes_dossiers
