/*
 * Covers what is particular to Windows: extended path prefixes, absolute paths, names that are not
 * valid UTF-16, and the command line that opens an address in the browser. The vault tests go
 * through choosing, writing and reading on the real disk. The browser tests look at the built
 * command without starting anything.
 */
#include <windows.h>
// This header needs <windows.h> before it.
#include <shellapi.h>

#include "base/owned.h"
#include "platform/windows/browser_command.h"
#include "platform/windows/wide.h"
#include "standalone/choose_vault.h"
#include "standalone/read_vault.h"
#include "standalone/write_vault.h"
#include "support/envelopes.h"
#include "support/scratch_folder.h"

namespace quill {

// The URL tests expect "failure" for this one input, whatever the standard's file says.
bool is_refused_on_this_system(std::string_view address) {
  return address == "https://faß.ExAmPlE/";
}

namespace {

using OnWindows = InScratchFolder;
using Words = std::vector<std::wstring>;

TEST_F(OnWindows, AChoiceGetsTheExtendedPrefixAndWorksBeyondTheClassicPathLimit) {
  // The name has 232 UTF-16 units, 220 + 12, with two for the key sign. That stays below the limit
  // of 255 for one name, while the whole path exceeds MAX_PATH.
  const std::string name = std::string(220, 'n') + " é🔑.qbvault";
  const Path path = select_chosen_vault(disk, folder / name, true).value().selection.path;
  EXPECT_EQ(path.bytes(), R"(\\?\)" + folder.bytes() + '\\' + name);
  ASSERT_GT(wide_path(path).size(), std::size_t{MAX_PATH});

  const Json first = make_envelope(1);
  EXPECT_TRUE(write_vault_file(disk, path, kOwner, first, nullptr));
  EXPECT_TRUE(write_vault_file(disk, path, kOwner, make_envelope(2), &first));
  EXPECT_EQ(read_vault_file(disk, path), make_envelope(2));
  // A failed call returns all bits set, so a missing file would fail this check as well.
  EXPECT_EQ(GetFileAttributesW(wide_path(path).c_str()) & FILE_ATTRIBUTE_TEMPORARY, 0U);
}

TEST_F(OnWindows, ADriveRootGetsNoSecondBackslash) {
  EXPECT_EQ(select_chosen_vault(disk, Path(R"(C:\not there.qbvault)"), true)
                .value()
                .selection.path.bytes(),
            R"(\\?\C:\not there.qbvault)");
}

TEST(WindowsPath, IsAbsoluteOnlyFromADriveRootAShareOrAPrefix) {
  for (const char* path :
       {R"(C:\a)", "c:/a", R"(\\server\share\a)", R"(\\?\C:\a)", R"(\\.\C:\a)"}) {
    EXPECT_TRUE(Path(path).is_absolute()) << path;
  }
  // `C:a` depends on the current folder of the drive and `\a` on the current drive, while
  // `\\server` names no share.
  for (const char* path :
       {"", "a", "C:", "C:a", R"(\a)", "/a", R"(1:\a)", R"(\\server)", R"(\\server\)", R"(\\\a)"}) {
    EXPECT_FALSE(Path(path).is_absolute()) << path;
  }
}

TEST(WindowsPath, KeepsANameThatIsNotWellFormedUtf16) {
  const std::wstring name = {0xDC00, L'a', 0xD83D, 0xDD11, 0xD800};
  // A lone surrogate takes three bytes, such as ED B0 80 for DC00, while the proper pair becomes
  // the usual four. The literal is split because `\x80a` would take the `a` as a hex digit.
  EXPECT_EQ(path_from_wide(name).bytes(),
            "\xED\xB0\x80"
            "a🔑\xED\xA0\x80");
  EXPECT_EQ(wide_path(path_from_wide(name)), name);
}

/// What the browser's own start-up code would make of the command line.
Words words_for(std::wstring_view registered, std::wstring_view address) {
  const auto command = browser_command(registered, address);
  // No words stand for a registration that yields no command.
  if (!command) return {};
  int count = 0;
  const Owned<wchar_t*, LocalFree> words(CommandLineToArgvW(command->command_line.c_str(), &count));
  EXPECT_EQ(command->program, words.get()[0]);
  return {words.get(), words.get() + count};
}

TEST(WindowsBrowser, GetsTheAddressAsExactlyOneArgument) {
  const std::wstring program = LR"(C:\Program Files\b.EXE)";
  // The first address shows that placeholders inside an address are not filled in again. In the
  // second the quotes, space and backslashes are escaped, so `"--evil"` cannot begin an argument
  // of its own.
  const std::vector<std::pair<std::wstring, std::wstring>> cases = {
      {L"https://example.com/%1%L%*", L"https://example.com/%1%L%*"},
      {LR"(http://a"--evil"&b/ \"\)", L"http://a%22--evil%22&b/%20%5C%22%5C"},
  };
  // The three registrations have a quoted placeholder, a bare one, and none, in which case the
  // address is appended.
  for (const auto& [address, given] : cases) {
    EXPECT_EQ(words_for(L'"' + program + LR"(" -url "%1" %*)", address),
              (Words{program, L"-url", given}));
    EXPECT_EQ(words_for(program + LR"( "two words" %L)", address),
              (Words{program, L"two words", given}));
    EXPECT_EQ(words_for(program, address), (Words{program, given}));
  }
  // A batch file as the program gives no command at all.
  EXPECT_EQ(words_for(LR"("C:\open.bat" "b.exe" %1)", L"https://example.com/"), Words{});
}

// Compares whole lines, because splitting them into words would hide a change in the quotes.
TEST(WindowsBrowser, KeepsTheQuotesAsTheyWereRegistered) {
  const std::vector<std::pair<std::wstring, std::wstring>> cases = {
      {LR"("cmd.exe" /c X.exe "%1")", LR"("cmd.exe" /c X.exe "http://a%22&b/")"},
      {LR"("b.exe" "a&b" --url="%1")", LR"("b.exe" "a&b" --url="http://a%22&b/")"},
      {LR"("b.exe" --single-argument %1)", LR"("b.exe" --single-argument http://a%22&b/)"},
      {LR"("cmd.exe" /c X.exe)", LR"("cmd.exe" /c X.exe "http://a%22&b/")"},
  };
  for (const auto& [registered, line] : cases) {
    EXPECT_EQ(browser_command(registered, LR"(http://a"&b/)").value().command_line, line);
  }
}

}  // namespace
}  // namespace quill
