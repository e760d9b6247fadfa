// The door of every screen: a program gives one check that the host asks each time a screen is
// about to load, whatever route shows it (a menu, a key, a button, a request, another screen).
#pragma once

#include <functional>

namespace ui {

class Form;

// The check returns false to keep the form closed (it tells the refusal itself); an empty
// function lets every form open.
void set_entry_check(std::function<bool(Form&)> check);
const std::function<bool(Form&)>& entry_check();

}  // namespace ui
