import { expect, test } from "vitest";
import { parseExport } from "../../../page/import/parse-export";
import { WARNINGS } from "../../../page/import/warnings";
import keepassxcExport from "../../data/keepassxc-export.xml?raw";
import { loginsOf } from "../support/imports";

const NOT_AN_EXPORT = "Choose a KeePass 2.x XML export, not a KDBX database.";

const parse = (text: string) => parseExport(text, "keepass-xml");
const fileOf = (groups: string) => `<KeePassFile><Root>${groups}</Root></KeePassFile>`;
const withEntry = (fields: string) => fileOf(`<Group><Entry>${fields}</Entry></Group>`);
const field = (key: string, value: string) =>
  `<String><Key>${key}</Key><Value Protected="False">${value}</Value></String>`;
const nested = (count: number) => fileOf("<Group>".repeat(count) + "</Group>".repeat(count));

test("a KeePassXC export arrives exactly, without its history", () => {
  const parsed = parse(keepassxcExport);
  const rows = loginsOf(parsed).map((login) => [login.folder, login.password, login.deletedAt]);

  expect(rows).toEqual([
    ["Passwords", 'p"a,s<s>&w0rd', undefined],
    ["Passwords / Recycle Bin", "gone", 0],
    ["Passwords / Home", " spaces kept ", undefined],
    ["Passwords / Work", "new-secret", undefined],
    ["Passwords / Work / Servers", "{REF:P@T:Wiki}", undefined],
  ]);
  expect(loginsOf(parsed)[3]).toStrictEqual({
    title: "Wiki",
    username: "ana",
    password: "new-secret",
    website: "https://wiki.example.com",
    notes: "PIN: 0042\n\nTags: docs,team",
    folder: "Passwords / Work",
  });
  expect(parsed.warnings).toEqual([
    WARNINGS.history,
    WARNINGS.keepassFields,
    WARNINGS.attachments,
    WARNINGS.xmlReferences,
  ]);
});

test("keys are plain text, the last value counts, and a declared encoding has no effect", () => {
  const fields = [
    field("__proto__", "first"),
    field("constructor", ""),
    field("__proto__", "last"),
    field("Password", "ä&#13;<![CDATA[<&>]]>"),
  ];
  const text = `<?xml version="1.0" encoding="ISO-8859-1"?>${withEntry(fields.join(""))}`;
  expect(loginsOf(parse(text))).toMatchObject([
    { title: "Untitled login", password: "ä\r<&>", notes: "__proto__: last\n\nconstructor: " },
  ]);
});

test("the recycle bin's subgroups are trash too, but a missing id makes no bin", () => {
  const groups = "<Root><Group><UUID>bin</UUID><Group><Entry/></Group></Group></Root>";
  const deletedAt = (meta: string) =>
    parse(`<KeePassFile><Meta>${meta}</Meta>${groups}</KeePassFile>`).vault.entries[0]?.deletedAt;
  expect(deletedAt("<RecycleBinUUID>bin</RecycleBinUUID>")).toBe(0);
  expect(deletedAt("")).toBeUndefined();
});

test("an export that is cut short anywhere is refused", () => {
  const end = keepassxcExport.trimEnd().length;
  for (let length = end - 1; length >= 0; length -= 97) {
    expect(() => parse(keepassxcExport.slice(0, length))).toThrow(NOT_AN_EXPORT);
  }
});

test("groups may be 50 levels below the top one and no deeper", () => {
  expect(() => parse(nested(51))).not.toThrow();
  expect(() => parse(nested(52))).toThrow("Too many nested KeePass groups.");
});

test.each([
  [NOT_AN_EXPORT, withEntry(field("Password", "a&b"))],
  [NOT_AN_EXPORT, withEntry(field("Password", "a\0b"))],
  [NOT_AN_EXPORT, `${fileOf("")}<KeePassFile/>`],
  [NOT_AN_EXPORT, "<database/>"],
  ["XML with a DTD or entities", `<!doctype x>${fileOf("")}`],
  ["Invalid KeePass XML root.", "<KeePassFile/>"],
  ["contains encrypted fields", withEntry('<String><Value Protected="True">x</Value></String>')],
  ["at most 10,000 logins.", fileOf(`<Group>${"<Entry/>".repeat(10_001)}</Group>`)],
])("refuses with %j (%#)", (message, text) => {
  expect(() => parse(text)).toThrow(message);
});
