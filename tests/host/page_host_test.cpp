/*
 * Checks what the host's page delegate serves, where it lets the page navigate and which built-in
 * commands the page may invoke. The tests call the delegate directly for addresses and go through
 * invoke for commands. Assets come from app_context, so the checks follow whatever is embedded.
 */
#include <gtest/gtest.h>

#include "support/running_host.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

TEST(PageHost, ServesOnlyTheEmbeddedAssets) {
  RunningHost host;
  // Appends without adding a slash, so ".example.com/index.html" changes the host to
  // localhost.example.com instead of naming a path.
  const auto serve = [&](std::string_view path) {
    return host.page().delegate->serve("quillbastion://localhost" + std::string(path));
  };

  // The root gives the index document, and neither query nor fragment takes part in the lookup.
  const auto document = serve("/?query#fragment");
  EXPECT_EQ(document.media_type, "text/html");
  EXPECT_TRUE(
      document.headers.at(0).second.contains("; connect-src ipc: quillbastion://localhost;"));
  // Each asset must come back at its plain size, and the document must mention each one but
  // itself.
  for (const Asset& asset : app_context().assets) {
    EXPECT_EQ(serve(asset.key).body.size(), asset.plain_size) << asset.key;
    EXPECT_TRUE(asset.key == "/index.html" || document.body.contains(asset.key)) << asset.key;
  }
  for (const char* path : {"/missing", "/assets/", "/../index.html", ".example.com/index.html"}) {
    EXPECT_EQ(serve(path).status, 404) << path;
  }
}

TEST(PageHost, NavigatesOnlyWithinTheOriginThatItServes) {
  RunningHost host;
  EXPECT_TRUE(host.page().delegate->may_navigate_to("quillbastion://localhost/index.html#"));
  // The guard trusts the first of these, but on this desktop the network would answer it.
  for (const char* address :
       {"http://quillbastion.localhost/", "quillbastion://localhost.example.com/",
        "quillbastion://localhost:1/", "file:///etc/passwd", "about:blank", ""}) {
    // A matching prefix is not enough: a longer host name or an added port makes another origin.
    EXPECT_FALSE(host.page().delegate->may_navigate_to(address)) << address;
  }
}

TEST(PageHost, GrantsOnlyTheListedBuiltInCommandsAndOnlyToTheOwnOrigin) {
  RunningHost host;
  EXPECT_EQ(message_of(host.invoke("plugin:event|listen")), "ok");
  EXPECT_EQ(message_of(host.invoke("plugin:event|unlisten")), "ok");
  EXPECT_EQ(message_of(host.invoke("plugin:event|emit")), "Command plugin:event|emit not allowed");
  // Only the page's address changes, so the command that was allowed above is now refused for its
  // origin.
  host.show_address("https://example.com/");
  EXPECT_EQ(message_of(host.invoke("plugin:event|listen")),
            "Command plugin:event|listen not allowed");
}

}  // namespace
}  // namespace quill
