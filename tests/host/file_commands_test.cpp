/*
 * Drives the file commands through a running host, with real files in a scratch folder and dialogs
 * that the test answers itself. A choice yields a handle id, which the later commands must
 * present. The tests follow that id through saving, restarting and being replaced, and then look
 * at how the commands share their lock while a dialog is open or the window closes.
 */
#include <regex>

#include "standalone/read_vault.h"
#include "support/envelopes.h"
#include "support/faulty_disk.h"
#include "support/running_host.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

using namespace std::chrono_literals;

constexpr auto kNoSelection = "Choose a vault file first";
constexpr auto kBusy = "Another file operation is in progress";

class FileCommands : public InScratchFolder {
 protected:
  // `original` is initialised before this body runs, so it can be written as the vault that every
  // test starts with. The settings folder is only named here, not created.
  FileCommands() {
    platform.roaming_data_folder = [this] { return folder / "settings"; };
    write_file(vault, write_json(original).text);
  }

  Json open_vault(RunningHost& host) { return host.choose(vault, false).value().at("id"); }

  Json update(const Json& id) {
    return {{"id", id}, {"envelope", updated}, {"previous", original}};
  }

  Platform platform;
  const Json original = make_envelope(1);
  const Json updated = make_envelope(2);
};

TEST_F(FileCommands, ANewVaultIsChosenSavedRememberedAndOfferedAtTheNextStart) {
  Json descriptor;
  {
    // This host ends with the block, and its selection with it. What the second host restores can
    // come only from the record on disk.
    RunningHost host(platform);
    EXPECT_EQ(host.invoke("file_restore"), Json());

    // Nothing is written by choosing, so the same new path can be chosen twice. Each choice makes
    // its own owner.
    const Json abandoned = host.choose(folder / "New.QBVAULT", true).value();
    descriptor = host.choose(folder / "New.QBVAULT", true).value();
    EXPECT_NE(descriptor.at("owner"), abandoned.at("owner"));
    const std::string owner(descriptor.at("owner").as_string());
    const Json& id = descriptor.at("id");
    EXPECT_TRUE(std::regex_match(owner, std::regex("local-[0-9a-f]{32}")));
    EXPECT_TRUE(std::regex_match(id.as_string().c_str(), std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(descriptor.at("name"), "New.QBVAULT");
    EXPECT_EQ(descriptor.at("envelope"), Json());
    // Neither the restore nor the choices have left anything on disk: no vault, no lock file, no
    // settings folder.
    EXPECT_EQ(names_in(folder), Names{"My vault.qbvault"});

    const Json envelope = make_envelope(1, owner);
    EXPECT_EQ(host.invoke("file_save", {{"id", id}, {"envelope", envelope}, {"previous", nullptr}}),
              Json());
    EXPECT_EQ(host.invoke("file_read", {{"id", id}}), envelope);
    EXPECT_EQ(host.invoke("file_remember", {{"id", id}}), Json());
    EXPECT_EQ(host.invoke("file_restore"), Json()) << "a restore never replaces a selection";
  }

  RunningHost host(platform);
  const Json restored = host.invoke("file_restore").value();
  EXPECT_EQ(restored.at("path"), descriptor.at("path"));
  // The restored selection has a new id, so the one from the first run is of no use here.
  EXPECT_EQ(host.invoke("file_read", {{"id", restored.at("id")}}), restored.at("envelope"));
  EXPECT_TRUE(disk.exists(folder / "settings" / "com.quillbastion.desktop" / "recent-vault.json"));
}

TEST_F(FileCommands, OnlyTheLatestHandleIdWorks) {
  RunningHost host(platform);
  const auto expect_refused = [&](const Json& id) {
    for (const char* command : {"file_read", "file_save", "file_remember"}) {
      EXPECT_EQ(message_of(host.invoke(command, update(id))), kNoSelection) << command;
    }
  };
  expect_refused("");
  const Json earlier = open_vault(host);
  // Opening the same file again is enough to make the earlier id stale.
  open_vault(host);
  expect_refused(earlier);
  // A save creates `My vault.qbvault.lock` beside the vault. Its absence shows that a wrong id is
  // refused before the vault's lock is taken.
  EXPECT_EQ(names_in(folder), Names{"My vault.qbvault"});
}

TEST_F(FileCommands, ARefusedOrCancelledChoiceKeepsTheSelection) {
  const std::string wrong_extension = "Choose a filename ending in .qbvault";
  write_file(folder / "a..qbvault", "damaged");
  // Cancelling counts as success with a null answer. `.qbvault` and `qbvault` are names without an
  // extension, while `a..qbvault` has one and fails on its content instead.
  const std::vector<std::tuple<std::optional<Path>, bool, std::string>> cases = {
      {std::nullopt, true, "ok"},
      {folder / "notes.qbvault.txt", true, wrong_extension},
      {folder / ".qbvault", true, wrong_extension},
      {folder / "qbvault", false, wrong_extension},
      {folder / "gone" / "a.qbvault", true, "Cannot access this folder"},
      {vault, true, "Choose a new filename. Existing files are not overwritten."},
      {folder / "a..qbvault", false, "This is not a valid Quillbastion vault file"},
  };
  RunningHost host(platform);
  const Json id = open_vault(host);
  for (const auto& [path, create, message] : cases) {
    EXPECT_EQ(message_of(host.choose(path, create)), message);
    // Reading with the first id after every case proves that neither the selection nor its id was
    // touched.
    EXPECT_EQ(host.invoke("file_read", {{"id", id}}), original);
  }
}

TEST_F(FileCommands, AnotherVaultInTheSelectedPlaceIsNeitherReadNorRemembered) {
  RunningHost host(platform);
  const Json id = open_vault(host);
  // This file is a valid vault in itself. It is refused because its owner differs from the one
  // kept in the selection.
  write_file(vault, write_json(make_envelope(1, kOtherOwner)).text);
  for (const char* command : {"file_read", "file_remember"}) {
    EXPECT_EQ(message_of(host.invoke(command, {{"id", id}})),
              "Invalid encrypted locker or account mismatch");
  }
}

TEST_F(FileCommands, ReportAMissingSettingsFolder) {
  platform.roaming_data_folder = [] { return std::nullopt; };
  RunningHost host(platform);
  EXPECT_EQ(message_of(host.invoke("file_restore")), "Cannot locate application settings");
  // The vault is opened first, as an argument, which shows that choosing a file does not need the
  // settings folder.
  EXPECT_EQ(message_of(host.invoke("file_remember", {{"id", open_vault(host)}})),
            "Cannot locate application settings");
}

TEST_F(FileCommands, WhileADialogIsOpenSavesWaitAndNothingElseDoes) {
  // More saves than there are workers, so that a wait which held a thread would show.
  constexpr int kSaves = 8;
  RunningHost host(platform);
  const Json id = open_vault(host);
  host.send("file_choose", {{"create", false}});
  // The choice keeps the `Files` lock until `done` is called, so the saves below queue behind it.
  const auto dialog = host.stage.dialogs.take();

  for (int i = 0; i < kSaves; ++i) host.send("file_save", update(id));
  EXPECT_EQ(message_of(host.invoke("file_choose", {{"create", true}})), kBusy);
  EXPECT_EQ(message_of(host.invoke("file_restore")), kBusy);

  // The new choice makes their id stale.
  dialog.done(vault);
  std::multiset<std::string> answers;
  // Nine answers are due: eight saves and the choice itself. They are counted as a set, so their
  // order does not matter.
  for (int i = 0; i <= kSaves; ++i) answers.insert(message_of(host.next_answer()));
  EXPECT_EQ(answers.count(kNoSelection), kSaves);
  // Had one of the saves gone through, the file would hold `updated`.
  EXPECT_EQ(read_vault_file(disk, vault), original);
}

TEST_F(FileCommands, ClosingTheWindowLetsASaveFinish) {
  Mailbox<bool> writing;
  Mailbox<bool> go_on;
  // The disk asks this function before each step. At the write it reports its arrival and then
  // blocks until the test lets it go on, and the `true` it takes lets the write succeed.
  FaultyDisk slow([&](std::string_view step) {
    if (step != "write") return true;
    writing.put(true);
    return go_on.take();
  });
  platform.disk = slow;
  RunningHost host(platform);
  host.send("file_save", update(open_vault(host)));
  // Waiting here makes sure that the save has reached its write before the window closes.
  writing.take();

  auto exit_code = host.close();
  // The host must still be running after 100 ms, because the write is blocked. Once released, it
  // exits with 0 and the new vault is complete.
  EXPECT_EQ(exit_code.wait_for(100ms), std::future_status::timeout);
  go_on.put(true);
  EXPECT_EQ(exit_code.get(), 0);
  EXPECT_EQ(read_vault_file(disk, vault), updated);
}

TEST_F(FileCommands, ClosingTheWindowEndsTasksWhereverTheyWait) {
  // The dialog is left unanswered, and each round queues one more read, from 0 to 49, so that
  // closing catches the tasks at different points.
  for (int round = 0; round < 50; ++round) {
    RunningHost host(platform);
    host.send("file_choose", {{"create", true}});
    for (int i = 0; i < round; ++i) host.send("file_read", {{"id", ""}});
    EXPECT_EQ(host.close().get(), 0);
  }
}

TEST_F(FileCommands, ANameThatIsNotUnicodeIsShownWithAReplacementCharacter) {
  RunningHost host(platform);
  // The three bytes encode half of a surrogate pair, which UTF-8 forbids, and they become a single
  // U+FFFD. Choosing such a file works, though `write_record` would refuse to record its path.
  const Json descriptor = host.choose(folder / "\xED\xA0\x80 🔑.qbvault", true).value();
  EXPECT_EQ(descriptor.at("name"), "\uFFFD 🔑.qbvault");
}

}  // namespace
}  // namespace quill
