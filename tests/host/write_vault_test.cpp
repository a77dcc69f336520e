/*
 * Checks how a vault is created and updated, mostly on a real folder, with a disk in between that
 * can watch or fail single steps. `create` passes no previous envelope, so the name must be free;
 * `update` passes `first`, which must match what the file holds. The tests compare the message,
 * the bytes left in the vault and the names left in the folder, so that a leftover temporary file
 * also shows.
 */
#include "standalone/write_vault.h"

#include <regex>

#include "standalone/read_vault.h"
#include "support/envelopes.h"
#include "support/faulty_disk.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

constexpr auto kConflict =
    "This file changed in another window. Lock and reopen it before saving your draft.";
const Names kVaultAndLock = {"My vault.qbvault", "My vault.qbvault.lock"};

class WriteVault : public InScratchFolder {
 protected:
  std::string create(FileSystem& on) {
    return message_of(write_vault_file(on, vault, kOwner, first, nullptr));
  }
  std::string update(FileSystem& on) {
    return message_of(write_vault_file(on, vault, kOwner, second, &first));
  }

  Json first = make_envelope(1);
  Json second = make_envelope(2);
};

TEST_F(WriteVault, AVaultMadeElsewhereIsWrittenBackByteForByte) {
  const Path known(TEST_DATA_FOLDER "/known-answer.qbvault");
  const Json read = read_vault_file(disk, known).value();
  // Takes the values from the file but the order of members from `make_envelope`, so that equal
  // bytes do not rest on the order in which the file was read.
  Json reordered = make_envelope();
  for (const auto& [name, value] : read.as_object()) reordered.as_object()[name] = value;

  ASSERT_TRUE(write_vault_file(disk, vault, read.at("owner").as_string(), reordered, nullptr));
  EXPECT_EQ(read_file(vault), read_file(known));
}

TEST_F(WriteVault, TheLargestVaultCanBeReadAgain) {
  first = make_envelope(1, kOwner, 6'000'000);
  ASSERT_EQ(create(disk), "ok");
  // Text at four characters for three bytes makes 8,000,000 of the 6,000,000; the other 199 are
  // the rest of the envelope.
  EXPECT_EQ(read_file(vault).size(), 8'000'199U);
  // An update reads the old file to compare it, so this also shows that the reader accepts the
  // size.
  EXPECT_EQ(update(disk), "ok");
}

TEST_F(WriteVault, TheBytesAreFlushedUnderTheLockBeforeTheyGetTheName) {
  // The extension is in upper case, yet the lock below has it in lower case.
  vault = folder / "a.b.QBVAULT";
  ASSERT_EQ(create(disk), "ok");

  std::string steps;
  FaultyDisk watched([&](std::string_view step) {
    steps.append(step).append(", ");
    if (step == "rename") {
      // A second handle cannot get the lock, so the writer still holds it at the rename.
      EXPECT_FALSE(disk.open_or_create(folder / "a.b.qbvault.lock").value()->try_lock());
      // Names are sorted and `.` comes before `a`, so the first one is the temporary file.
      EXPECT_TRUE(
          std::regex_match(*names_in(folder).begin(), std::regex(R"(\.tmp[A-Za-z0-9]{6})")));
    }
    // True lets the step go ahead.
    return true;
  });
  EXPECT_EQ(update(watched), "ok");
  EXPECT_EQ(steps, "open lock, lock, open, read, create, write, flush, rename, flush name, ");
  EXPECT_EQ(names_in(folder), (Names{"a.b.QBVAULT", "a.b.qbvault.lock"}));
}

TEST_F(WriteVault, FailedSaveLeavesTheOldVault) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"open lock", "Cannot lock the vault file"},
      {"lock", "Vault file is busy in another process. Try saving again in a moment."},
      {"read", "Cannot read the vault file"},
      {"create", "Cannot create a file in this folder"},
      {"write", "Cannot write encrypted vault"},
      {"flush", "Local save failed. Your previous file is unchanged."},
      {"rename", "Cannot replace the vault. Your previous file is unchanged."},
  };
  ASSERT_EQ(create(disk), "ok");
  const std::string old_bytes = read_file(vault);
  for (const auto& [step, message] : cases) {
    SCOPED_TRACE(step);
    FaultyDisk faulty(FaultyDisk::failing_at(step));
    EXPECT_EQ(update(faulty), message);
    EXPECT_EQ(read_file(vault), old_bytes);
    // The lock file stays after a failure, but the temporary file must be gone.
    EXPECT_EQ(names_in(folder), kVaultAndLock);
  }
  // Would fail if one of the failed saves had kept the lock.
  EXPECT_EQ(update(disk), "ok");
}

TEST_F(WriteVault, AnUnconfirmedRenameIsCalledNeitherSavedNorUnchanged) {
  ASSERT_EQ(create(disk), "ok");
  // This step comes after the rename, so the new bytes already have the name and the message
  // cannot promise the old file.
  FaultyDisk faulty(FaultyDisk::failing_at("flush name"));
  EXPECT_EQ(
      update(faulty),
      "The vault was written, but the disk did not confirm it. Reopen the vault to check it.");
  EXPECT_EQ(read_vault_file(disk, vault), second);
}

TEST_F(WriteVault, AFileThatIsNotThePreviousOneIsNeverOverwritten) {
  // A later revision and another owner are conflicts, while bytes that cannot be read as a vault
  // get the reader's own message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {write_json(make_envelope(7)).text, kConflict},
      {write_json(make_envelope(1, kOtherOwner)).text, kConflict},
      {"damaged", "This is not a valid Quillbastion vault file"},
  };
  for (const auto& [bytes, message] : cases) {
    write_file(vault, bytes);
    EXPECT_EQ(update(disk), message);
    // Creating refuses an existing file whatever it contains.
    EXPECT_EQ(create(disk),
              "A file already exists here. Choose a new filename to avoid overwriting it.");
    EXPECT_EQ(read_file(vault), bytes);
  }

  write_file(vault, write_json(first).text);
  // The file keeps the version as it was first written. The double 1.0 in memory must count as a
  // difference.
  first.as_object()["version"] = 1.0;
  EXPECT_EQ(update(disk), kConflict);
}

TEST_F(WriteVault, ANewVaultSparesAFileThatTurnsUpAtTheLastMoment) {
  FaultyDisk raced([&](std::string_view step) {
    // The name was free when the save began, so only a rename that refuses to replace can spare
    // this file.
    if (step == "rename") write_file(vault, "someone else's");
    return true;
  });
  EXPECT_EQ(create(raced), "Cannot create the vault. A file may already exist.");
  EXPECT_EQ(disk.create_temporary(vault), std::unexpected(OpenError::kAlreadyExists));
  EXPECT_EQ(read_file(vault), "someone else's");
  EXPECT_EQ(names_in(folder), kVaultAndLock);
}

TEST_F(WriteVault, ABadRequestTouchesNothing) {
  first = make_envelope(1, kOtherOwner);
  // The envelope names another owner than the `kOwner` passed beside it.
  EXPECT_EQ(create(disk), "Invalid encrypted locker or account mismatch");
  vault = folder / "gone" / "a.qbvault";
  // The lock fails before the file is compared, so the changed `first` plays no part here.
  EXPECT_EQ(update(disk), "Cannot lock the vault file");
  vault = Path("a.qbvault");
  EXPECT_EQ(update(disk), "Invalid vault folder");
  // Not even a lock file may be left behind.
  EXPECT_EQ(names_in(folder), Names{});
}

}  // namespace
}  // namespace quill
