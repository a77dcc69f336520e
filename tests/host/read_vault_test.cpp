/*
 * Feeds files to read_vault_file and checks the message for each kind of damage. The cases show an
 * order of checks: size, then JSON, then the owner, then the rest of the envelope. Content is
 * written to a real file in a scratch folder, and only the failed read needs FaultyDisk.
 */
#include "standalone/read_vault.h"

#include "support/envelopes.h"
#include "support/faulty_disk.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

using ReadVault = InScratchFolder;

constexpr auto kNotJson = "This is not a valid Quillbastion vault file";
constexpr auto kNotLocal = "Choose a local Quillbastion .qbvault file";
constexpr auto kTooLarge = "Vault file is too large";

std::string file_owned_by(std::string_view owner) {
  return write_json(make_envelope(0, owner)).text;
}

TEST_F(ReadVault, DamagedContentGetsItsMessage) {
  const std::string valid = file_owned_by(kOwner);
  // Trailing spaces keep the JSON valid, so only the size can cause a refusal.
  const auto padded_to = [&](std::size_t size) {
    return valid + std::string(size - valid.size(), ' ');
  };
  // White space around the JSON is fine, but a byte order mark, a NUL or a second value is not. An
  // owner is "local-" and 32 more characters, 38 in all, so the first 37 are too few. Those 32
  // need not be hexadecimal here, as the case with "z" shows.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" \t" + valid + "\r\n", "ok"},
      {padded_to(8'100'000), "ok"},
      {padded_to(8'100'001), kTooLarge},
      {"", kNotJson},
      {valid.substr(0, valid.size() / 2), kNotJson},
      {"\xEF\xBB\xBF" + valid, kNotJson},
      {valid + '\0', kNotJson},
      {valid + valid, kNotJson},
      {file_owned_by("local-" + std::string(32, '\xFF')), kNotJson},
      {std::string(100'000, '[') + std::string(100'000, ']'), kNotJson},
      {"[]", kNotLocal},
      {R"({"owner":5})", kNotLocal},
      {file_owned_by(kOwner.substr(0, 37)), kNotLocal},
      {file_owned_by("LOCAL-" + std::string(32, '0')), kNotLocal},
      {file_owned_by("local-" + std::string(32, 'z')), "ok"},
      {R"({"owner":")" + std::string(kOwner) + "\"}",
       "Invalid encrypted locker or account mismatch"},
  };
  for (const auto& [bytes, message] : cases) {
    write_file(vault, bytes);
    EXPECT_EQ(message_of(read_vault_file(disk, vault)), message) << bytes.substr(0, 60);
  }
}

TEST_F(ReadVault, AGigabyteIsReadOnlyUpToTheLimit) {
  write_file(vault, "");
  // Extends the empty file with zero bytes. They are not JSON, so the message also shows that size
  // is judged first.
  std::filesystem::resize_file(vault.bytes(), 1'000'000'000);
  EXPECT_EQ(message_of(read_vault_file(disk, vault)), kTooLarge);
  // One byte more than the largest accepted size is enough to tell that a file is too large.
  EXPECT_EQ(disk.open_for_reading(vault).value()->read_up_to(8'100'001).value().size(), 8'100'001U);
}

TEST_F(ReadVault, WhatCannotBeOpenedOrReadGetsItsMessage) {
  write_file(vault, file_owned_by(kOwner));
  // The last path has a NUL after the name of the real vault. Cut off there, as a C string would
  // be, it would open that vault.
  for (const Path& path :
       {folder / "missing.qbvault", folder, Path(vault.bytes() + '\0' + ".qbvault")}) {
    EXPECT_EQ(message_of(read_vault_file(disk, path)),
              "Cannot open the vault file. Check its location and permissions.");
  }
  FaultyDisk faulty(FaultyDisk::failing_at("read"));
  EXPECT_EQ(message_of(read_vault_file(faulty, vault)), "Cannot read the vault file");
}

}  // namespace
}  // namespace quill
