/*
 * Builds the script that gives the page its `invoke` function, and translates the text that it
 * exchanges with the host. `decode_request` splits at the line break that the script writes, and
 * `encode_reply` makes the object whose member the script returns or throws. A change to the
 * format must touch both sides.
 */
#include "shell/bridge.h"

namespace quill {
namespace {

constexpr std::string_view kInstallBridge = R"js((send) => {
  const isBytes = (args) => args instanceof ArrayBuffer || ArrayBuffer.isView(args);

  async function invoke(name, args = {}) {
    const payload = isBytes(args) ? "bytes" : JSON.stringify(args);
    const reply = JSON.parse(await send(`${JSON.stringify(name)}\n${payload}`));
    if ("error" in reply) throw reply.error;
    return reply.value;
  }

  Object.defineProperty(window, "isDesktopShell", { value: true });
  Object.defineProperty(window, "desktopShell", { value: Object.freeze({ invoke }) });
})js";

}  // namespace

std::string bridge_script(std::string_view transport) {
  return "(" + std::string(kInstallBridge) + ")(" + std::string(transport) + ");";
}

Result<Request> decode_request(std::string_view text) {
  const auto line_end = text.find('\n');
  // Without a line break this parses the whole text, and the check below returns before `line_end
  // + 1` could wrap to 0.
  const auto name = parse_json(text.substr(0, line_end));
  if (line_end == std::string_view::npos || !name || !name->is_string()) {
    return failure("invalid call: it names no command");
  }
  std::string command(name->get_string());

  const auto payload_text = text.substr(line_end + 1);
  // The bare word is not JSON, so it cannot be mistaken for the JSON string, which arrives with
  // its quotes.
  if (payload_text == "bytes") return Request{std::move(command), RawBytes{}};

  auto payload = parse_json(payload_text);
  if (!payload) return failure("invalid call: the payload is not JSON, or is nested too deeply");
  return Request{std::move(command), std::move(*payload)};
}

std::string encode_reply(const Answer& answer) {
  if (!answer) return write_json_record({{"error", Json(answer.error())}}).text;
  return "{\"value\":" + answer->text + "}";
}

}  // namespace quill
