/*
 * Exercises reading, writing and remembering vaults against behaviour that the Linux kernel
 * provides: file-size limits, refused flushes, permission bits, pipes, devices and symbolic links.
 * Most tests use the real disk in a scratch folder and compare messages and the names left behind.
 * One wraps the disk in FaultyDisk, not to make it fail but to look at the folder before each
 * step. Process-wide settings such as the umask are put back after the calls that need them.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "standalone/choose_vault.h"
#include "standalone/last_vault.h"
#include "standalone/read_vault.h"
#include "standalone/write_vault.h"
#include "support/envelopes.h"
#include "support/faulty_disk.h"
#include "support/scratch_folder.h"

namespace quill {

bool is_refused_on_this_system(std::string_view /*address*/) { return false; }

namespace {

namespace fs = std::filesystem;

using OnLinux = InScratchFolder;

TEST_F(OnLinux, AWriteThatFailsHalfWayLeavesTheOldVault) {
  const Json old = make_envelope(1);
  write_file(vault, write_json(old).text);

  // Under a file-size limit the kernel takes the first part of the write and refuses the rest.
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // The new ciphertext alone takes 133,336 base64 characters, so the write crosses 50,000 bytes.
  // The hard limit stays as it was, because an unprivileged process could not raise it again.
  const rlimit limited{.rlim_cur = 50'000, .rlim_max = unlimited.rlim_max};
  // By default this signal ends the process; ignored, it leaves the write to fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limited);
  const auto saved = write_vault_file(disk, vault, kOwner, make_envelope(2, kOwner, 100'000), &old);
  setrlimit(RLIMIT_FSIZE, &unlimited);

  EXPECT_EQ(message_of(saved), "Cannot write encrypted vault");
  EXPECT_EQ(read_vault_file(disk, vault), old);
  // The lock file stays after a save, but the half-written temporary file must be gone.
  EXPECT_EQ(names_in(folder), (Names{"My vault.qbvault", "My vault.qbvault.lock"}));
}

TEST_F(OnLinux, AFlushThatTheKernelRefusesIsAFailure) {
  EXPECT_FALSE(disk.open_for_reading(Path("/proc/self/status")).value()->flush());
}

TEST_F(OnLinux, EverythingIsPrivateFromItsCreation) {
  // Serves as the gate of FaultyDisk: it checks what exists before each step, then lets the step
  // go ahead.
  const auto expect_private = [&](std::string_view step) {
    for (const auto& entry : fs::recursive_directory_iterator(folder.bytes())) {
      EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none)
          << entry << " at " << step;
    }
    return true;
  };
  FaultyDisk watched(expect_private);
  // With an empty mask, files get exactly the mode that the code asks for; the usual mask could
  // hide one that is too open.
  const mode_t usual_mask = umask(0);
  EXPECT_TRUE(write_vault_file(watched, vault, kOwner, make_envelope(), nullptr));
  EXPECT_TRUE(
      remember_last_vault(watched, folder / "settings", {"id", vault, std::string(kOwner)}));
  umask(usual_mask);
}

TEST_F(OnLinux, APipeDeviceOrFolderIsRefusedAtOnce) {
  // Opening a pipe for reading can block until a writer comes, and /dev/zero has no end, so a
  // careless open or read would hang here.
  const std::vector<std::function<void(const std::string&)>> makers = {
      [](const auto& path) { mkfifo(path.c_str(), 0600); },
      [](const auto& path) { fs::create_symlink("/dev/zero", path); },
      [](const auto& path) { fs::create_directory(path); },
  };
  for (const auto& make : makers) {
    // Covers the vault, its lock and the record, because each of the three calls below opens a
    // different one first.
    const Names names = {"My vault.qbvault", "My vault.qbvault.lock", "recent-vault.json"};
    for (const auto& name : names) make((folder / name).bytes());

    EXPECT_EQ(message_of(read_vault_file(disk, vault)),
              "Cannot open the vault file. Check its location and permissions.");
    EXPECT_EQ(message_of(write_vault_file(disk, vault, kOwner, make_envelope(), nullptr)),
              "Cannot lock the vault file");
    EXPECT_EQ(message_of(restore_last_vault(disk, folder)),
              "Cannot read the last vault location. Choose your vault again.");
    // Removes the link and not its target, and frees the names for the next maker.
    for (const auto& name : names) fs::remove((folder / name).bytes());
  }
}

TEST_F(OnLinux, AChoiceResolvesItsFolderAndKeepsTheBytesOfItsName) {
  fs::create_directory((folder / "real").bytes());
  fs::create_symlink("real", (folder / "link").bytes());
  // The folder link is resolved to "real", while the byte FF, which is not valid UTF-8, has to
  // come through unchanged.
  const auto selection =
      select_chosen_vault(disk, folder / "link" / "\xFF.qbvault", true).value().selection;
  EXPECT_EQ(selection.path.bytes(), fs::canonical(folder.bytes()).string() + "/real/\xFF.qbvault");

  EXPECT_TRUE(write_vault_file(disk, selection.path, kOwner, make_envelope(), nullptr));
  EXPECT_EQ(names_in(folder / "real"), (Names{"\xFF.qbvault", "\xFF.qbvault.lock"}));
}

}  // namespace
}  // namespace quill
