#pragma once

#include <string>
#include <string_view>

namespace quill {

/// The percent-encode sets of the WHATWG URL Standard. Each lists the printable ASCII characters
/// that it encodes; control characters and non-ASCII bytes are encoded under all of them.
namespace encode_set {
constexpr std::string_view kControls;
constexpr std::string_view kFragment = " \"<>`";
constexpr std::string_view kQuery = " \"#<>";
constexpr std::string_view kSpecialQuery = " \"#<>'";
constexpr std::string_view kPath = " \"#<>?^`{}";
constexpr std::string_view kUserInfo = " \"#<>?^`{}/:;=@[\\]|";
}  // namespace encode_set

std::string percent_encode(std::string_view text, std::string_view set);

/// A percent sign without two hexadecimal digits after it stands for itself.
std::string percent_decode(std::string_view text);

}  // namespace quill
