#pragma once

#include <string>

namespace quill {

/// Starts the user's default browser with an http or https address, and does not wait for it. The
/// address is one argument of the browser, and no command shell interprets it.
bool open_in_browser(const std::string& address);

}  // namespace quill
