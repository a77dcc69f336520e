/*
 * Connects one window's web view to the application. Addresses are served or allowed only under
 * the origin, and each message is decoded, sent to the shell or to the handler, and answered
 * through a responder that posts the reply to the main thread.
 */
#include "shell/page_host.h"

#include "shell/assets.h"
#include "shell/bridge.h"
#include "shell/built_in_commands.h"

namespace quill {

std::string PageHost::start_script(std::string_view transport) { return bridge_script(transport); }

ResourceResponse PageHost::serve(std::string_view address) {
  return serve_asset(app_.context(), app_.origin(), path_in_origin(address));
}

bool PageHost::may_navigate_to(std::string_view address) {
  return !path_in_origin(address).empty();
}

void PageHost::on_message(MessageId id, std::string_view text) {
  // Made before decoding, so that a malformed request is answered too.
  Responder responder([this, id](const Answer& answer) { send_answer(id, answer); });
  auto request = decode_request(text);
  if (!request) {
    responder.answer(failure(request.error()));
    return;
  }

  Call call{std::move(request->command), std::move(request->payload), label_, std::move(responder)};
  if (is_built_in(call)) {
    call.responder.answer(run_built_in(app_, call));
  } else if (!handler_(app_, call)) {
    // A handler that returns false has left the responder in place, so it can still be used here.
    call.responder.answer(command_not_found(call));
  }
}

void PageHost::on_closed() { app_.exit(0); }

std::string_view PageHost::path_in_origin(std::string_view address) const {
  // Web views report normalised addresses. The slash rules out longer hosts and other ports.
  if (!address.starts_with(app_.origin() + '/')) return {};
  // The path keeps its slash, so even the origin's root gives "/" and not the empty result that
  // means outside.
  return address.substr(app_.origin().size());
}

void PageHost::send_answer(MessageId id, const Answer& answer) {
  // Once the window is closed nobody waits for the reply, so neither step's failure matters.
  app_.main_thread().post([this, id, reply = encode_reply(answer)] {
    if (WebviewWindow* window = app_.webview_window(label_)) {
      std::ignore = window->with_web_view([&](WebView& view) { view.reply(id, reply); });
    }
  });
}

}  // namespace quill
