/*
 * Answers requests from the assets held in the application's context. The path is reduced to a
 * key, which finds the asset, its media type by extension, and its script hash. The policy header
 * is added after the lookup, so that the 404 and 500 answers carry it too.
 */
#include "shell/assets.h"

#include <algorithm>

#include "shell/asset_codec.h"

namespace quill {
namespace {

std::string_view key_of(std::string_view path) {
  // `/?tab=2` is cut to `/` before the comparison, so it too yields the index page. With neither
  // mark present, the whole path is kept.
  path = path.substr(0, path.find_first_of("?#"));
  return path == "/" ? "/index.html" : path;
}

std::string media_type_of(std::string_view key) {
  if (key.ends_with(".html")) return "text/html";
  if (key.ends_with(".js")) return "text/javascript";
  if (key.ends_with(".css")) return "text/css";
  return "application/octet-stream";
}

std::string policy_for(const AppContext& context, std::string_view origin, std::string_view key) {
  const auto hash = context.script_hashes.find(key);
  std::string policy;
  for (const auto& directive : context.policy) {
    if (!policy.empty()) policy += "; ";
    policy += directive;
    // The space in the prefix keeps longer names apart: `script-src-elem` does not match
    // `script-src `. The addition goes at the end of the directive, before the next separator.
    if (directive.starts_with("connect-src ")) policy.append(" ").append(origin);
    if (directive.starts_with("script-src ") && hash != context.script_hashes.end()) {
      policy.append(" ").append(hash->second);
    }
  }
  return policy;
}

ResourceResponse look_up(const AppContext& context, std::string_view key) {
  const auto asset = std::ranges::find(context.assets, key, &Asset::key);
  if (asset == context.assets.end()) return {404, "Not Found", "text/plain", {}, {}};

  auto body = decode_asset(*asset);
  // The asset exists but its stored bytes could not be decoded, which is reported apart from a
  // missing one.
  if (!body) return {500, "Internal Server Error", "text/plain", {}, {}};
  return {200, "OK", media_type_of(key), {}, std::move(*body)};
}

}  // namespace

ResourceResponse serve_asset(const AppContext& context, std::string_view origin,
                             std::string_view path) {
  const auto key = key_of(path);
  auto response = look_up(context, key);
  response.headers.emplace_back("Content-Security-Policy", policy_for(context, origin, key));
  return response;
}

}  // namespace quill
