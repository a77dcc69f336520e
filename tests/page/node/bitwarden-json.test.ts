import { expect, test } from "vitest";
import { parseExport } from "../../../page/import/parse-export";
import { WARNINGS } from "../../../page/import/warnings";
import exportText from "../../data/bitwarden-export.json?raw";
import { loginsOf } from "../support/imports";

const withItem = (item: object) => ({ items: [{ type: 1, login: {}, ...item }] });
const inFolderNamed = (name: string) => ({
  ...withItem({ folderId: "f" }),
  folders: [{ id: "f", name }],
});

test("every login arrives exactly, with the rest of its data in its notes", () => {
  const parsed = parseExport(`\uFEFF${exportText}`, "bitwarden-json");

  expect(loginsOf(parsed)).toStrictEqual([
    {
      title: " Café Zürich ",
      username: "ana@example.com",
      password: ' p"a\\s\r\ns ',
      website: "https://example.com/login",
      notes: [
        "first line\nsecond line",
        "Additional URL: androidapp://com.example",
        "TOTP secret (not a generated code): JBSWY3DPEHPK3PXP",
        "__proto__: 0042",
        "Custom field: Linked field 100",
      ].join("\n\n"),
      favorite: true,
      folder: "constructor",
    },
    {
      title: "Untitled login",
      username: "",
      password: "",
      website: "",
      notes: "",
      favorite: false,
      deletedAt: 0,
      folder: "No folder",
    },
  ]);
  expect(parsed.vault.folders).toHaveLength(1);
  expect(parsed.skipped).toBe(1);
  expect(parsed.warnings).toEqual([
    WARNINGS.collections,
    WARNINGS.totpAndFields,
    WARNINGS.attachments,
    WARNINGS.passkeys,
    WARNINGS.nonLogins,
  ]);
});

test.each<[string, unknown]>([
  ["Invalid JSON.", undefined],
  ["Invalid export structure.", []],
  ["Encrypted Bitwarden exports", { encrypted: true }],
  ["Encrypted Bitwarden exports", { passwordProtected: true }],
  ["This is not a Bitwarden JSON export.", { encrypted: "true" }],
  ["at most 10,000 items.", { items: Array(10_001).fill({}) }],
  ["Invalid folders", { items: [], folders: {} }],
  ["duplicate folder ID", { items: [], folders: [{ id: "a" }, { id: "a" }] }],
  ["Invalid export structure.", withItem({ login: null })],
  ["Invalid export structure.", withItem({ login: { uris: "https://example.com" } })],
  ["Invalid field in export.", withItem({ login: { password: 1234 } })],
  ["missing Bitwarden folder.", withItem({ folderId: "toString" })],
  ["Invalid deleted date", withItem({ deletedDate: "1969-12-31T23:59:59Z" })],
  ["Invalid vault contents.", withItem({ notes: "x".repeat(10_000), login: { totp: "x" } })],
  ["exceeds 100 characters.", inFolderNamed("x".repeat(101))],
  ["Invalid vault folders.", inFolderNamed("  ")],
])("the whole export is refused with %j (%#)", (message, root) => {
  expect(() => parseExport(JSON.stringify(root) ?? "{", "bitwarden-json")).toThrow(message);
});
