import { describe, expect, test } from "vitest";
import { parseCsv } from "../../../page/import/csv";
import { parseExport } from "../../../page/import/parse-export";
import { WARNINGS } from "../../../page/import/warnings";
import keepassExport from "../../data/keepass-export.csv?raw";
import keepassxcExport from "../../data/keepassxc-export.csv?raw";
import { loginsOf } from "../support/imports";

describe("parseCsv", () => {
  test.each([
    ["a, b \r\nc,\rd\n", [["a", " b "], ["c", ""], ["d"]]],
    ['"a,""b""\r\nc","",""""', [['a,"b"\r\nc', "", '"']]],
    ['\n,,\n""\r\na,', [["a", ""]]],
  ])("reads %j", (text, rows) => {
    expect(parseCsv(text)).toEqual(rows);
  });

  test.each([
    ["Invalid characters after a quoted CSV field.", '"a" ,b'],
    ["Invalid quote in CSV field.", 'a"b'],
    ["The CSV has an unfinished quoted field.", 'a,"b""'],
    ["Too many CSV columns.", ",".repeat(100)],
    ["Too many CSV rows.", "a\n".repeat(10_002)],
  ])("refuses with %j", (message, text) => {
    expect(() => parseCsv(text)).toThrow(message);
  });
});

/** A file under KeePass's own header, with each password written into a row as it stands. */
function keepassCsv(...passwords: string[]): string {
  const rows = passwords.map((password) => `"t","u","${password}","",""\r\n`);
  return `"Account","Login Name","Password","Web Site","Comments"\r\n${rows.join("")}`;
}

describe("KeePass", () => {
  test("a KeePassXC export arrives exactly", () => {
    const parsed = parseExport(keepassxcExport, "keepass-csv");
    expect(loginsOf(parsed).map(({ folder, password }) => [folder, password])).toEqual([
      ["Passwords", 'p"a,s<s>&w0rd'],
      ["Passwords/Work", "new-secret"],
      ["Passwords/Work/Servers", "{REF:P@T:Wiki}"],
      ["Passwords/Home", " spaces kept "],
      ["Passwords/Recycle Bin", "gone"],
    ]);
    expect(parsed.warnings).toEqual([WARNINGS.csvReferences, WARNINGS.csvOmissions]);
  });

  test("KeePassXC's TOTP secret is kept in the notes", () => {
    const parsed = parseExport("Title,Username,Password,Notes,TOTP\na,u,p,n,JBSW", "keepass-csv");
    expect(parsed.vault.entries[0]?.notes).toBe("n\n\nTOTP secret (not a generated code): JBSW");
    expect(parsed.warnings).toEqual([WARNINGS.totpAndFields, WARNINGS.csvOmissions]);
  });

  test("KeePass's own export arrives with its escapes undone", () => {
    const parsed = parseExport(keepassExport, "keepass-csv");
    expect(loginsOf(parsed)).toMatchObject([
      { password: "a\\b\\\\c", username: "CORP\\ana", notes: "Share: \\\\files\\team" },
      { password: 'p"a,s""s', notes: "first line\r\nsecond line" },
      { password: "tail\\" },
      { password: "plain", title: "Café Zürich" },
    ]);
    expect(parsed.warnings).toEqual([WARNINGS.csvEscapes, WARNINGS.csvOmissions]);
  });

  test.each([
    ["no backslash", keepassCsv("a"), ["a"]],
    ["a lone backslash", keepassCsv("a\\\\b", "c\\d"), ["a\\\\b", "c\\d"]],
    ["a backslash that ends a field", keepassCsv("a\\\\b", "c\\"), ["a\\\\b", "c\\"]],
    ["a doubled quote", keepassCsv("a\\\\b", 'c""d'), ["a\\\\b", 'c"d']],
    ["an unquoted field", `${keepassCsv("a\\\\b")}t,"u","c","",""`, ["a\\\\b", "c"]],
    ["another header", keepassCsv("a\\\\b").replace("Account", "Title"), ["a\\\\b"]],
  ])("a file with %s is plain CSV throughout", (_, text, passwords) => {
    const parsed = parseExport(text, "keepass-csv");
    expect(parsed.vault.entries.map((entry) => entry.password)).toEqual(passwords);
    expect(parsed.warnings).toEqual([WARNINGS.csvOmissions]);
  });

  test("the classic headers are understood, and unknown ones ignored", () => {
    const text =
      "Account,Login Name,Password,Web Site,Comments,Group Tree,constructor\na,u,p,w,n,G,x";
    const texts = { title: "a", username: "u", password: "p", website: "w", notes: "n" };
    expect(loginsOf(parseExport(text, "keepass-csv"))).toStrictEqual([
      { ...texts, favorite: false, folder: "G" },
    ]);
  });

  test("the header decides between two names of a column, not the row", () => {
    const parsed = parseExport("account,title,username,password\nignored,,u,p", "keepass-csv");
    expect(parsed.vault.entries[0]?.title).toBe("Untitled login");
  });

  test("10,000 logins fit", () => {
    const text = `title,username,password\n${"a,u,p\r\n".repeat(10_000)}`;
    expect(parseExport(text, "keepass-csv").vault.entries).toHaveLength(10_000);
  });

  test.each([
    ["The CSV is empty.", "\n\n"],
    ["The CSV has duplicate headers.", "title,User Name,user_name,password"],
    ["CSV headers do not match", "name,login_username,login_password"],
    ["A CSV row has the wrong number of fields.", "title,username,password\na,u,p\na,u"],
    ["Too many CSV rows.", keepassCsv(...Array(10_001).fill('\\"'))],
    ["Choose an export smaller than 10 MB.", "密".repeat(3_495_254)],
  ])("refuses with %j", (message, text) => {
    expect(() => parseExport(text, "keepass-csv")).toThrow(message);
  });
});

test("Bitwarden's logins arrive, and its other rows are counted", () => {
  const text = [
    "folder,favorite,type,name,notes,fields,login_uri,login_username,login_password,login_totp",
    "__proto__,TRUE,login,Mail,,PIN: 1,https://example.com,ana, p ,JBSW",
    "Notes,,note,Diary,text,,,,,",
    ",,Login,Capital,,,,,,",
  ].join("\r\n");
  const parsed = parseExport(text, "bitwarden-csv");

  expect(loginsOf(parsed)).toStrictEqual([
    {
      title: "Mail",
      username: "ana",
      password: " p ",
      website: "https://example.com",
      notes: "TOTP secret (not a generated code): JBSW\n\nCustom fields: PIN: 1",
      favorite: true,
      folder: "__proto__",
    },
  ]);
  expect(parsed.skipped).toBe(2);
  expect(parsed.warnings).toEqual([
    WARNINGS.totpAndFields,
    WARNINGS.csvOmissions,
    WARNINGS.nonLogins,
  ]);
});
