// Another process at work on a vault.
//   rival-saver hold VAULT         takes the lock, prints "locked", and waits to be killed
//   rival-saver save VAULT COUNT   raises the revision COUNT times, and prints each that it saved

#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "standalone/read_vault.h"
#include "standalone/vault_path.h"
#include "standalone/write_vault.h"
#include "support/envelopes.h"

namespace quill {
namespace {

void hold_lock(const Path& vault) {
  const auto file = native_file_system().open_or_create(lock_path_of(vault)).value();
  std::cout << (file->try_lock() ? "locked" : "refused") << std::endl;
  std::this_thread::sleep_for(std::chrono::minutes(1));
}

void save_revisions(const Path& vault, int count) {
  // Large enough that a kill often lands inside the write.
  constexpr std::size_t kCiphertextBytes = 300'000;
  FileSystem& disk = native_file_system();
  while (count > 0) {
    const Json previous = read_vault_file(disk, vault).value();
    const int revision = revision_of(previous) + 1;
    if (write_vault_file(disk, vault, kOwner, make_envelope(revision, kOwner, kCiphertextBytes),
                         &previous)) {
      std::cout << revision << std::endl;
      --count;
    }
  }
}

}  // namespace
}  // namespace quill

int main(int count, char** values) {
  const std::vector<std::string> arguments(values, values + count);
  const quill::Path vault(arguments.at(2));
  if (arguments.at(1) == "hold") {
    quill::hold_lock(vault);
  } else {
    quill::save_revisions(vault, std::stoi(arguments.at(3)));
  }
}
