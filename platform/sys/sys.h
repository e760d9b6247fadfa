// System services the programs ask of the post: starting another program of the suite,
// single instance, the browser, the clipboard, sounds, the locale's decimal separator and the
// user's special folders.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pic {
class Picture;
}

namespace sys {

// ---- Programs

// This process's id, asked of the system once and again in a child of fork(): the journal's
// writers ask it at every ticket to tell their own handles from a parent's.
int process_id();

// The folder of the suite's programs: the folder of the running executable until set.
std::string bin_folder();
void set_bin_folder(const std::string& folder);

// Starts a program of the bin folder by name ("tolv07" or "tolv07.exe", any case), or a
// program given by its path, with its arguments, in `folder` as current folder ("" keeps
// ours), without waiting. Returns the process id, or -1 with error() set.
// Whether `name` (a program of the bin folder, or a path) is there to be started.
bool program_installed(const std::string& name);
// `environment` ("NAME=value") is added to the started program's environment: what must not show
// on its command line, which any process of the machine reads.
int start_program(const std::string& name, const std::vector<std::string>& args = {}, const std::string& folder = "",
                  const std::vector<std::string>& environment = {});
// The same from a command line: a program name then blank-separated arguments, double quotes
// grouping blanks. No shell reads it.
int start_command(const std::string& command_line, const std::string& folder = "");

// Takes the program's single-instance lock in `program_folder` (a lock file named after the
// program, held until this process ends). False when another copy holds it.
bool single_instance(const std::string& program_folder, const std::string& program_name);
// True while another process holds that program's single-instance lock in `program_folder`.
bool instance_running(const std::string& program_folder, const std::string& program_name);
// A program working on a shared data folder marks it for as long as it runs: a shared byte-range
// lock on "<folder>/.<program>.occupe" (of the record files' kind), which copies on every post hold
// together. False when the mark cannot be made.
bool hold_folder(const std::string& folder, const std::string& program_name);
// Takes the exclusive lock of the file `path` for as long as this process runs and writes `text`
// into it. False when another process holds it: `holder` then receives the text that one wrote
// (error() is then empty); false with error() too when the file cannot be made.
bool hold_lock_file(const std::string& path, const std::string& text, std::string& holder);
// True while another process holds the lock of `path`; `holder`, when given, receives its text.
bool lock_file_held(const std::string& path, std::string* holder = nullptr);
// The name of this computer ("" when unknown).
std::string host_name();
// True while some process, on any post, holds that program's mark on `folder`.
bool folder_held(const std::string& folder, const std::string& program_name);

// Opens a web address, help page or file in the user's browser or viewer: the browser set,
// else xdg-open. Does not wait; false with error() when nothing could be started.
bool open_address(const std::string& address);
void set_browser(const std::string& program);  // "" goes back to xdg-open
// The full path of the desktop's default program for the type of that file (xdg-mime and the
// desktop entries of the XDG data folders); "" when none is set or found. Each question to
// xdg-mime has five seconds.
std::string default_program_for(const std::string& file);

// Plays a sound file without waiting (paplay or aplay when present; silently nothing else).
void play_sound(const std::string& path);

// French text of the last failure of a call above.
const std::string& error();
// French words for a system error number (errno).
std::string error_text(int errnum);

// ---- Clipboard: in memory until the UI host plugs in the real one.

struct ClipboardHooks {
  std::function<std::string()> get_text;
  std::function<void(const std::string&)> set_text;
  std::function<bool(pic::Picture&)> get_picture;  // false when it holds no picture
  std::function<void(const pic::Picture&)> set_picture;
};
void set_clipboard_hooks(ClipboardHooks hooks);  // empty hooks go back to memory

std::string clipboard_text();
void set_clipboard_text(const std::string& utf8);
bool clipboard_picture(pic::Picture& out);
void set_clipboard_picture(const pic::Picture& p);

// ---- Files shared between posts: a file shows under its name only once it is complete, and a
// file taken by one process is gone for the others.

// Writes `bytes` into the file at `path` (created, or emptied first) and forces it to disk. False
// with error() set when any of it failed.
bool write_file_synced(const std::string& path, std::string_view bytes);

// Replaces the file at `path` whole: `bytes` are written and forced to disk under a name of this
// process, then renamed over `path`, so a reader or a stop never meets half of it. On failure the
// file is left as it was, nothing of the attempt stays, and error() tells.
bool replace_file_synced(const std::string& path, std::string_view bytes);

// Gives the complete file `temp` its name `target` in one step. With `replace` an existing target
// is replaced; without it an existing target is left alone (exists) and `temp` stays.
enum class Publish { done, exists, failed };
Publish publish_file(const std::string& temp, const std::string& target, bool replace);

// Takes the file at `path` for this process by renaming it to `claimed` in one step. False when
// it is gone (another process took it first: error() is empty) or cannot be renamed (error() tells).
bool claim_file(const std::string& path, const std::string& claimed);

// ---- Locale and folders

// The decimal separator of the user's locale ("." or ",").
std::string decimal_separator();

enum class SpecialFolder { documents, desktop };
// The folder as XDG names it (user-dirs.dirs), else the home folder; no trailing "/".
std::string special_folder(SpecialFolder which);
// The suite's own folder for the documents it writes (the PDF printer's files): "Caisse" in the
// user's documents folder as XDG names it, else in ~/Documents; never the home folder itself.
// Not made here.
std::string suite_documents_folder();

// Creates `path` level by level, each new level with `mode` (0770: the user and the group, no
// right for others); a level that exists is left as it is. False, with error(), when a level
// could not be made or is not a folder.
bool create_folders(const std::string& path, unsigned mode);

}  // namespace sys
