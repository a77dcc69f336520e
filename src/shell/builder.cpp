/*
 * Opens the desktop, builds the application around it, and queues a first job that creates the
 * windows, runs the setup step and loads the pages, in that order. Failures before the event loop
 * come back as a result, while those inside the job end the process.
 */
#include "shell/builder.h"

#include "shell/fatal_stop.h"
#include "shell/origin.h"

namespace quill {
namespace {

Result<std::unique_ptr<Desktop>> open_desktop_for(const Identity& identity,
                                                  const Platform& platform) {
  const auto data_folder = platform.local_data_folder();
  if (!data_folder) return failure("cannot locate the local application-data folder");
  return platform.open_desktop({
      .package_name = identity.package_name,
      .product_name = identity.product_name,
      .protocol = std::string(kAppProtocol),
      .profile_folder = *data_folder / identity.identifier,
  });
}

void load_pages(App& app) {
  for (const auto& config : app.context().windows) {
    const auto load = [&](WebView& view) { view.navigate(app.origin() + '/' + config.content); };
    // A window that is closed already needs no page.
    std::ignore = app.webview_window(config.label)->with_web_view(load);
  }
}

}  // namespace

Result<int> Builder::run(AppContext context) && {
  // This must come before the App is built, which moves `platform_` and the context away.
  auto desktop = open_desktop_for(context.identity, platform_);
  if (!desktop) return failure(desktop.error());

  App app(std::move(platform_), std::move(context), std::move(state_), std::move(*desktop));
  // The job only waits in the queue here. It may hold `app` by reference because `app` lives until
  // `run` returns.
  app.main_thread().post([&] {
    if (const auto done = set_up(app); !done) fatal_stop("Failed to setup app: " + done.error());
    // Pages load last, because a web view applies some settings only to the next document.
    load_pages(app);
  });
  return app.run();
}

Result<void> Builder::set_up(App& app) {
  for (const auto& config : app.context().windows) {
    // Each window gets its own host with its own copy of the handler.
    auto created =
        app.create_window(config, std::make_unique<PageHost>(app, config.label, handler_));
    if (!created) return created;
  }
  return setup_step_(app);
}

}  // namespace quill
