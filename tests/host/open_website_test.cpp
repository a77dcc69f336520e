/*
 * Sends addresses through the open_website command of a running host and checks what reaches the
 * browser. A callback in Platform stands in for the browser, so a test can record the address or
 * report that nothing started. Accepted addresses arrive in normal form; refused ones give a
 * message and must not reach the callback.
 */
#include <gtest/gtest.h>

#include "support/running_host.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

constexpr auto kInvalid = "Enter a valid HTTP or HTTPS website address.";
constexpr auto kNotPlain =
    "Only HTTP and HTTPS websites without embedded credentials can be opened.";

TEST(OpenWebsite, OpensOnlyPlainWebAddressesAndInTheirNormalForm) {
  // The prefix has 20 characters, so this makes exactly 10,000, the longest that passes; one more
  // is refused.
  const std::string longest = "https://example.com/" + std::string(9'980, 'a');
  // An address, and what the browser gets or the page is told.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"HTTPS://Example.COM:443", "https://example.com/"},
      {"http://@example.com/a/../é?<#>", "http://example.com/%C3%A9?%3C#%3E"},
      {"https://Bücher.example", "https://xn--bcher-kva.example/"},
      {longest, longest},
      {longest + 'a', kInvalid},
      {"", kInvalid},
      {"example.com", kInvalid},
      {" https://example.com", kInvalid},
      {"https://example.com/\n", kInvalid},
      {"https://example.com/\u00A0", kInvalid},
      {"https://example.com/\xC2\x9F", kInvalid},
      {"https://example.com/\u200A", kInvalid},
      {"https://example.com\\@evil.example", kInvalid},
      {"ftp://example.com:port", kInvalid},
      {"ftp://example.com", kNotPlain},
      {"file:///etc/passwd", kNotPlain},
      {"javascript:alert(1)", kNotPlain},
      {"https://user@example.com", kNotPlain},
      {"https://:secret@example.com", kNotPlain},
  };

  std::string opened;
  Platform platform;
  platform.open_in_browser = [&](const std::string& address) {
    opened = address;
    return true;
  };
  RunningHost host(platform);
  for (const auto& [address, expected] : cases) {
    // Otherwise the address of an earlier case could pass for the result of this one.
    opened.clear();
    const auto answer = host.invoke("open_website", {{"url", address}});
    // On an error, anything opened is appended to the message, so an address that was refused and
    // yet opened fails the comparison.
    EXPECT_EQ(answer ? opened : answer.error() + opened, expected) << address.substr(0, 60);
  }
}

TEST(OpenWebsite, ReportsABrowserThatDoesNotStart) {
  Platform platform;
  platform.open_in_browser = [](const std::string&) { return false; };
  EXPECT_EQ(
      message_of(RunningHost(platform).invoke("open_website", {{"url", "https://example.com"}})),
      "Could not open your default browser. Check your browser settings.");
}

}  // namespace
}  // namespace quill
