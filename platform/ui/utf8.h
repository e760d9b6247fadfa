// UTF-8 to code points and back, for the editing of text boxes (platform code cannot use the
// text helpers of common/).
#pragma once

#include <string>
#include <string_view>

namespace ui::utf8 {

std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);
std::string encode(char32_t c);
int length(std::string_view s);

}  // namespace ui::utf8
