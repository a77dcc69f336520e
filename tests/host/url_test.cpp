/*
 * Checks the URL parser against a few cases written out here and, if URL_TEST_DATA names a file,
 * against the web-platform-tests cases in it. Both tests compare through `normalised`, which turns
 * a result into its serialised text or the word "failure".
 */
#include "base/url.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/json.h"
#include "base/text.h"
#include "platform/idna.h"
#include "support/scratch_folder.h"

namespace quill {

/// Where a system deliberately departs from the standard. Each system_test.cpp defines it.
bool is_refused_on_this_system(std::string_view address);

namespace {

std::string normalised(std::string_view text) {
  const auto url = parse_url(text, domain_to_ascii);
  return url ? url->serialise() : "failure";
}

TEST(Url, NormalisesHostsPortsAndPaths) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"http:\\\\0x7F.1:080\\a\\%2E.\\b", "http://127.0.0.1/b"},
      {"https://[0:0:1:0:0:0:1.2.3.4]:80", "https://[0:0:1::102:304]:80/"},
      {"http://a\"$;`b/", "http://a\"$;`b/"},
      {"http://1.2.3.256/", "failure"},
      {"http://[1::2::3]/", "failure"},
      {"http://a:65536/", "failure"},
      {"http://a%2Fb/", "failure"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(normalised(text), expected) << text;
}

/// A URL parser's input is well-formed, so U+FFFD stands where the file escapes a lone surrogate.
Json read_standard_cases(const char* path) {
  std::string text = read_file(Path(path));
  const auto is_half = [&](std::size_t at, std::string_view second_digits) {
    const auto escape = to_ascii_lower(std::string_view(text).substr(at, 4));
    return escape.starts_with("\\ud") && second_digits.contains(escape.back());
  };
  for (auto at = text.find("\\u"); at != std::string::npos; at = text.find("\\u", at + 6)) {
    if (is_half(at, "89ab") && is_half(at + 6, "cdef")) {
      at += 6;
    } else if (is_half(at, "89abcdef")) {
      // The replacement is six characters like the escape, so the step of the loop still fits.
      text.replace(at, 6, "\\uFFFD");
    }
  }
  return parse_json(text).value();
}

TEST(Url, GivesTheStandardsResultForEveryCaseWithoutABase) {
  const char* path = std::getenv("URL_TEST_DATA");
  if (path == nullptr) GTEST_SKIP() << "URL_TEST_DATA names no file of web-platform-tests cases";

  const Json cases = read_standard_cases(path);
  int checked = 0;
  for (const Json& test : cases.as_array()) {
    // The array also holds plain strings between the cases.
    if (!test.is_object() || !test.at("base").is_null()) continue;
    const std::string_view input = test.at("input").as_string();
    const auto expected = is_refused_on_this_system(input)
                              ? "failure"
                              : find_string(test, "href").value_or("failure");

    if (expected == "failure" || expected.starts_with("http:") || expected.starts_with("https:")) {
      EXPECT_EQ(normalised(input), expected) << input;
    } else {
      // For other schemes only acceptance is checked, not the text.
      EXPECT_NE(normalised(input), "failure") << input;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace quill
