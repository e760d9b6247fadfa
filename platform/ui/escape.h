// Escape's way out: what Escape does on a form of the program where nothing took the key (no
// handler swallowed it, no shown and enabled cancel button). A program whose screens leave by
// their own buttons gives one rule for all of them.
#pragma once

#include <functional>

namespace ui {

class Form;

// The rule returns true when it acted on the form; an empty function leaves Escape to the forms.
void set_escape_way_out(std::function<bool(Form&)> way_out);
// The rule set, or an empty function.
const std::function<bool(Form&)>& escape_way_out();

}  // namespace ui
