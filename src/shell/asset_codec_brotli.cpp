/*
 * Unpacks an asset that is stored Brotli-compressed, into a buffer of its recorded plain size.
 */
#include <brotli/decode.h>

#include <cstdint>

#include "shell/asset_codec.h"

namespace quill {

std::optional<std::string> decode_asset(const Asset& asset) {
  std::string plain(asset.plain_size, '\0');
  std::size_t size = plain.size();
  const auto result = BrotliDecoderDecompress(
      asset.stored.size(), reinterpret_cast<const std::uint8_t*>(asset.stored.data()),  //
      &size, reinterpret_cast<std::uint8_t*>(plain.data()));
  // `size` went in as the room and came back as the bytes written. Longer data fails to decode,
  // and shorter data is refused here.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || size != plain.size()) return std::nullopt;
  return plain;
}

}  // namespace quill
