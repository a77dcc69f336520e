/*
 * Sets separate processes against each other, or against the test, over one vault file. The helper
 * program RIVAL_SAVER either holds the lock or saves repeatedly, and prints a word that the test
 * reads through ChildProcess. The revision stored in each envelope shows which saves took effect.
 * The fixture starts the vault at revision 0.
 */
#include <numeric>
#include <random>
#include <thread>

#include "standalone/read_vault.h"
#include "standalone/write_vault.h"
#include "support/child_process.h"
#include "support/envelopes.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

class RivalProcess : public InScratchFolder {
 protected:
  RivalProcess() { write_file(vault, write_json(original).text); }

  ChildProcess start_saver(int saves) {
    return ChildProcess({RIVAL_SAVER, "save", vault.bytes(), std::to_string(saves)});
  }

  // Reads until the output ends, so the saver must finish by itself or be killed first.
  static void collect_acknowledged(ChildProcess& saver, std::vector<int>& revisions) {
    while (const auto revision = saver.read_word()) revisions.push_back(std::stoi(*revision));
  }

  const Json original = make_envelope(0);
};

TEST_F(RivalProcess, ItsLockRefusesASaveAtOnceAndDiesWithIt) {
  const auto save = [&] {
    return message_of(write_vault_file(disk, vault, kOwner, make_envelope(1), &original));
  };
  ChildProcess holder({RIVAL_SAVER, "hold", vault.bytes()});
  // Waits for the word, since a save tried earlier could come before the lock.
  ASSERT_EQ(holder.read_word(), "locked");

  EXPECT_EQ(save(), "Vault file is busy in another process. Try saving again in a moment.");
  EXPECT_EQ(read_vault_file(disk, vault), original);
  // Returns only when the process is gone, and the kernel has then released its lock.
  holder.kill();
  EXPECT_EQ(save(), "ok");
}

TEST_F(RivalProcess, TwoSaversNeverOverwriteEachOtherUnseen) {
  constexpr int kSavesEach = 40;
  ChildProcess one = start_saver(kSavesEach);
  ChildProcess other = start_saver(kSavesEach);
  std::vector<int> acknowledged;
  collect_acknowledged(one, acknowledged);
  collect_acknowledged(other, acknowledged);

  // A save that overwrote another unseen would have the same revision as that one.
  std::vector<int> each_once(2 * kSavesEach);
  // Starting from revision 0, two savers with 40 saves each must acknowledge 1 to 80, each number
  // once, in whatever order they took turns.
  std::iota(each_once.begin(), each_once.end(), 1);
  std::ranges::sort(acknowledged);
  EXPECT_EQ(acknowledged, each_once);
  EXPECT_EQ(revision_of(read_vault_file(disk, vault).value()), 2 * kSavesEach);
}

TEST_F(RivalProcess, AKilledSaverLeavesAWholeVaultWithEveryAcknowledgedSave) {
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 40; ++round) {
    ChildProcess saver = start_saver(1'000'000);
    // Waiting for the first save means that the kill hits a saver at work, and that there is a
    // last acknowledged revision to compare with.
    std::vector<int> acknowledged = {std::stoi(saver.read_word().value())};
    // A pause of 0 to 19,999 microseconds makes the kill fall at a different point of a save from
    // round to round.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    saver.kill();
    // Words printed before the kill are still in the pipe and count as acknowledged.
    collect_acknowledged(saver, acknowledged);

    const auto envelope = read_vault_file(disk, vault);
    ASSERT_EQ(message_of(envelope), "ok");
    // The kill can fall between a save and its word: with 17 acknowledged, the file may hold 17 or
    // 18. A lower revision would be a lost save.
    const int unacknowledged = revision_of(*envelope) - acknowledged.back();
    ASSERT_TRUE(unacknowledged == 0 || unacknowledged == 1) << unacknowledged;
  }
}

}  // namespace
}  // namespace quill
