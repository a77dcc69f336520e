/*
 * Hands back a copy of the stored bytes, unchanged.
 */
#include "shell/asset_codec.h"

namespace quill {

std::optional<std::string> decode_asset(const Asset& asset) { return std::string(asset.stored); }

}  // namespace quill
