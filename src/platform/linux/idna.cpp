/*
 * Converts a domain to its ASCII form with ICU's UTS 46 processing, and returns nothing when ICU
 * fails or finds an error that is not tolerated.
 */
#include "platform/idna.h"

#include <unicode/bytestream.h>
#include <unicode/idna.h>

#include <cstdint>
#include <memory>

namespace quill {
namespace {

// UTS 46 as the URL Standard asks for it: it checks neither hyphens nor DNS lengths.
constexpr std::uint32_t kOptions =
    UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII;
// ICU has no option to skip these checks, so their error bits are masked out of the result: a
// label of 64 letters, one over the DNS limit, still passes.
constexpr std::uint32_t kToleratedErrors =
    UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4 |
    UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG | UIDNA_ERROR_DOMAIN_NAME_TOO_LONG;

}  // namespace

std::optional<std::string> domain_to_ascii(std::string_view domain) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::IDNA> idna(icu::IDNA::createUTS46Instance(kOptions, status));
  if (!idna) return std::nullopt;

  std::string ascii;
  icu::StringByteSink<std::string> sink(&ascii);
  icu::IDNAInfo info;
  idna->nameToASCII_UTF8(domain, sink, info, status);
  // Faults in the name show up in `info`, not in `status`, so both have to be looked at.
  if (U_FAILURE(status) != 0 || (info.getErrors() & ~kToleratedErrors) != 0) return std::nullopt;
  return ascii;
}

}  // namespace quill
