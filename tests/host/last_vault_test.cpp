/*
 * Checks how the location of the last vault is stored and read back. The fixture puts a valid
 * vault into a scratch folder; the tests then let remember_last_vault write the record or write
 * its text by hand, and compare what restore_last_vault makes of it. Failures come from
 * FaultyDisk, which refuses one named step and passes the others on to the real disk. Records and
 * expected answers are built from the same path and owner strings.
 */
#include "standalone/last_vault.h"

#include "support/envelopes.h"
#include "support/faulty_disk.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

constexpr auto kInvalid = "Invalid last vault location. Choose your vault again.";
constexpr auto kCannotSave = "Cannot save the last vault location";

// Goes through the JSON writer, so that a quote or backslash in a path is escaped.
std::string quoted(const Path& path) { return write_json(Json(path.bytes())).text; }

class LastVault : public InScratchFolder {
 protected:
  LastVault() { write_file(vault, write_json(make_envelope()).text); }

  // Gives "ok" or the text of the error. The id is passed along, but the expected record holds
  // only path and owner.
  std::string remember(FileSystem& on, const Path& path) {
    return message_of(remember_last_vault(on, settings, {"id", path, std::string(kOwner)}));
  }

  // Neither level exists at first, so a save has to create the parent folder too.
  const Path settings = folder / "not" / "there yet";
  const Path record = settings / "recent-vault.json";
  const std::string path_text = quoted(vault);
  const std::string owner_text = '"' + std::string(kOwner) + '"';
  const std::string members = "\"path\":" + path_text + ",\"owner\":" + owner_text;
};

TEST_F(LastVault, IsWrittenInItsExactFormAndRestoredUnderANewId) {
  EXPECT_FALSE(restore_last_vault(disk, settings).value().has_value());

  ASSERT_EQ(remember(disk, vault), "ok");
  EXPECT_EQ(read_file(record), '{' + members + '}');

  // The outer value says that reading went well, the inner one that there was a record. Without a
  // record, as above, only the inner one is missing.
  const auto restored = restore_last_vault(disk, settings).value().value();
  EXPECT_EQ(restored.descriptor.text, R"({"id":")" + restored.selection.id +
                                          R"(","name":"My vault.qbvault",)" + members +
                                          ",\"envelope\":" + read_file(vault) + '}');
  EXPECT_NE(restore_last_vault(disk, settings).value()->selection.id, restored.selection.id);
}

TEST_F(LastVault, EachFormOfRecordGetsItsAnswer) {
  const auto pair = [&](const std::string& path) { return '[' + path + ',' + owner_text + ']'; };
  // Spaces after the closing bracket are still valid JSON, so size alone separates the 32,768
  // bytes that pass from the 32,769 that do not.
  const auto padded_to = [&](std::size_t size) {
    return pair(path_text).append(size - pair(path_text).size(), ' ');
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"owner\":" + owner_text + ",\"path\":" + path_text + '}', "ok"},
      {R"({"more":[{"path":1,"path":2}],"text":"\"path\":{",)" + members + '}', "ok"},
      {padded_to(32'768), "ok"},
      {padded_to(32'769), kInvalid},
      {R"({"p\u0061th":"",)" + members + '}', kInvalid},
      {'{' + members + ",\"owner\":" + owner_text + '}', kInvalid},
      {"{\"Path\":" + path_text + ",\"owner\":" + owner_text + '}', kInvalid},
      {"{\"path\":" + path_text + ",\"owner\":5}", kInvalid},
      {'[' + path_text + ']', kInvalid},
      {pair(path_text + ',' + owner_text), kInvalid},
      {"{", kInvalid},
      {pair("\"My vault.qbvault\""), kInvalid},
      {pair(quoted(folder / "vault.json")), kInvalid},
      {pair(quoted(folder / "gone.QBVAULT")),
       "The last vault is unavailable or damaged. Choose its current location with Open vault."},
      {'[' + path_text + ",\"other\"]",
       "The file at the last vault location has changed. Choose your vault again."},
  };
  ASSERT_TRUE(disk.create_folders(settings));
  for (const auto& [text, message] : cases) {
    write_file(record, text);
    EXPECT_EQ(message_of(restore_last_vault(disk, settings)), message) << text.substr(0, 200);
  }
}

TEST_F(LastVault, AnUnreadableRecordGetsItsMessage) {
  ASSERT_EQ(remember(disk, vault), "ok");
  // A record that is there but cannot be opened is an error, unlike a missing one, and its message
  // differs from that of a failed read.
  FaultyDisk unopenable(FaultyDisk::failing_at("open"));
  EXPECT_EQ(message_of(restore_last_vault(unopenable, settings)),
            "Cannot read the last vault location. Choose your vault again.");
  FaultyDisk unreadable(FaultyDisk::failing_at("read"));
  EXPECT_EQ(message_of(restore_last_vault(unreadable, settings)),
            "Cannot read the last vault location");
}

TEST_F(LastVault, AFailureLeavesTheOldRecord) {
  ASSERT_EQ(remember(disk, vault), "ok");
  // The path differs from the recorded one, so a save that got through would show in the
  // comparison below.
  for (const char* step : {"create folders", "create", "write", "flush", "rename"}) {
    FaultyDisk faulty(FaultyDisk::failing_at(step));
    EXPECT_EQ(remember(faulty, folder / "other.qbvault"), kCannotSave) << step;
  }
  // The bytes ED A0 80 would encode U+D800, a lone surrogate, which UTF-8 forbids. The disk is the
  // real one here, so the path itself causes the refusal.
  EXPECT_EQ(remember(disk, folder / "lone surrogate \xED\xA0\x80.qbvault"), kCannotSave);

  EXPECT_EQ(read_file(record), '{' + members + '}');
  // No temporary file may stay behind either.
  EXPECT_EQ(names_in(settings), Names{"recent-vault.json"});
}

}  // namespace
}  // namespace quill
