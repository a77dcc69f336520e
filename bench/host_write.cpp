// Times saves of the largest vault in the given folder, in turn with the bare system calls that any
// safe save needs. Prints both series of milliseconds as JSON.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "platform/memory.h"
#include "standalone/write_vault.h"
#include "support/envelopes.h"

namespace quill {
namespace {

constexpr int kRounds = 21;
constexpr std::size_t kLargestCiphertext = 6'000'000;

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a step of the benchmark failed");
}

template <class Work>
double milliseconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Reads the file and puts the same bytes back, so the next timed round finds the vault as it was.
// The buffer must be as long as the file, because a shorter read fails the run.
void bare_save(const std::string& path, std::vector<char>& buffer) {
  const int old_file = open(path.c_str(), O_RDONLY);
  require(read(old_file, buffer.data(), buffer.size()) == std::ssize(buffer));
  close(old_file);

  const std::string temporary = path + ".new";
  // `O_EXCL` fails when the temporary file already exists; the rename below frees its name for the
  // next round.
  const int new_file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  require(write(new_file, buffer.data(), buffer.size()) == std::ssize(buffer));
  // The sync comes before the rename. In the other order a crash could leave the vault's name on a
  // file whose content was lost.
  require(fsync(new_file) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0);
  close(new_file);
}

Json measure(const Path& vault) {
  const Json envelope = make_envelope(0, kOwner, kLargestCiphertext);
  const auto save = [&](const Json* previous) {
    require(write_vault_file(native_file_system(), vault, kOwner, envelope, previous).has_value());
  };
  // Untimed, and without a previous envelope; each timed save below names this same envelope as
  // the previous one.
  save(nullptr);

  std::vector<char> buffer(write_json(envelope).text.size());
  boost::json::array host;
  boost::json::array bare;
  // The two kinds of save take turns, so a slow spell of the disk falls on both series and not on
  // one.
  for (int round = 0; round < kRounds; ++round) {
    host.push_back(milliseconds_of([&] { save(&envelope); }));
    bare.push_back(milliseconds_of([&] { bare_save(vault.bytes(), buffer); }));
  }
  return {{"host", host}, {"bare", bare}};
}

}  // namespace
}  // namespace quill

int main(int count, char** values) {
  quill::require(count == 2);
  quill::reuse_freed_memory();  // As the program does at its start.
  std::cout << quill::write_json(quill::measure(quill::Path(values[1]) / "bench.qbvault")).text;
}
