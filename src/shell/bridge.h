#pragma once

#include <string>
#include <string_view>

#include "shell/call.h"

/// The text that passes between page and host. A request is two lines: the command's name as a JSON
/// string, then the payload as JSON or the word "bytes". A reply is a JSON object with one member,
/// `value` or `error`.
namespace quill {

/// The script that gives the page `isDesktopShell` and `desktopShell.invoke`.
std::string bridge_script(std::string_view transport);

struct Request {
  std::string command;
  Payload payload;
};

Result<Request> decode_request(std::string_view text);

std::string encode_reply(const Answer& answer);

}  // namespace quill
