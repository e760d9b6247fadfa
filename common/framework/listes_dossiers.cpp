/*
 * Keeps a drive list, a folder list and a file list on one folder: relie turns clicks into a path
 * for the caller's `montre`, and montre_dossier checks a path and refills the folder and file
 * lists.
 */
#include "common/framework/listes_dossiers.h"

#include <filesystem>
#include <system_error>

#include "common/base/text.h"

namespace listes_dossiers {

bool montre_dossier(ui::DirListBox& dossiers, ui::FileListBox& fichiers, const std::string& dossier) {
  std::error_code e;
  if (dossier.empty() || !std::filesystem::is_directory(dossier, e)) return false;
  dossiers.set_path(dossier);
  dossiers.refresh();
  // Runs from the last entry down, since a removal shifts the entries after it and an upward walk
  // would skip one.
  for (int i = dossiers.list_count() - 1; i >= 0; --i)
    if (txt::left(dossiers.list(i), 1) == ".") dossiers.remove_item(i);
  // The root has no relative part: "/" gets no "..", "/a" does.
  if (std::filesystem::path(dossier).has_relative_path()) dossiers.add_item(remonte);
  fichiers.set_path(dossier);
  return true;
}

std::string dossier_choisi(const ui::DirListBox& dossiers, const std::string& choisi) {
  return choisi == remonte ? std::filesystem::path(dossiers.path()).parent_path().string()
                           : (std::filesystem::path(dossiers.path()) / choisi).string();
}

void relie(ui::DriveListBox& lecteurs, ui::DirListBox& dossiers, std::function<void(const std::string&)> montre) {
  lecteurs.on_click = [&lecteurs, montre] { montre(lecteurs.text()); };
  lecteurs.on_change = lecteurs.on_click;
  dossiers.on_dbl_click = [&dossiers, montre] {
    if (dossiers.list_index() >= 0) montre(dossier_choisi(dossiers, dossiers.list(dossiers.list_index())));
  };
}

}  // namespace listes_dossiers
