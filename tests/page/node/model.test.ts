import { describe, expect, test, vi } from "vitest";
import { checkVault } from "../../../page/vault/check-vault";
import { countCollections, filterEntries } from "../../../page/vault/collections";
import type { Vault } from "../../../page/vault/model";
import { applyBulkAction, removeFolder } from "../../../page/vault/operations";
import { normalizeWebsiteUrl } from "../../../page/vault/website";
import { card, idsOf, login, logins, ssh } from "../support/entries";

const work = { id: "w", name: "Work" };
const vault: Vault = {
  entries: [
    login("filed", { folderId: "w", favorite: true, username: "ana", notes: "hidden" }),
    login("loose", { folderId: "", website: "example.org" }),
    card("card", { holder: "Bo Li", brand: "Visa" }),
    ssh("server"),
    login("trashed", { folderId: "w", favorite: true, deletedAt: 0 }),
  ],
  folders: [work],
};

describe("checkVault", () => {
  const withEntry = (members: object) => ({ entries: [{ ...login("a"), ...members }] });
  const withFolders = (folders: unknown) => ({ entries: [], folders });
  const manyFolders = (length: number) =>
    Array.from({ length }, (_, index) => ({ id: `${index}`, name: "x" }));

  test("returns a valid vault itself, up to the limits", () => {
    const largest = { entries: logins(10_000), folders: manyFolders(1_000) };
    for (const valid of [vault, largest, { entries: [ssh("a", { port: "00022" })] }]) {
      expect(checkVault(valid)).toBe(valid);
    }
  });

  test.each<[string, unknown]>([
    ["Invalid vault contents.", null],
    ["Invalid vault contents.", { entries: logins(10_001) }],
    ["Invalid vault contents.", { entries: [null] }],
    ["Invalid vault contents.", withEntry({ id: "" })],
    ["Invalid vault contents.", withEntry({ notes: "x".repeat(10_001) })],
    ["Invalid vault contents.", withEntry({ folderId: null })],
    ["Invalid vault contents.", withEntry({ favorite: 1 })],
    ["Invalid vault contents.", withEntry({ deletedAt: -1 })],
    ["Invalid vault contents.", withEntry({ deletedAt: 2 ** 53 })],
    ["Invalid vault folders.", withFolders(null)],
    ["Invalid vault folders.", withFolders([work, work])],
    ["Invalid vault folders.", withFolders([{ id: "a", name: "   " }])],
    ["Invalid vault folders.", withFolders(manyFolders(1_001))],
    ["Invalid vault folder reference.", withEntry({ folderId: "gone", type: "note" })],
    ["Unsupported item type.", withEntry({ type: "note" })],
    ["Invalid card details.", withEntry({ type: "card" })],
    ["Invalid card details.", { entries: [card("a", { cvv: "12345" })] }],
    ["Unexpected card details.", withEntry({ card: null })],
    ["Invalid SSH details.", { entries: [ssh("a", { port: "65536" })] }],
    ["Invalid SSH details.", { entries: [ssh("a", { port: "1e1" })] }],
    ["Unexpected SSH details.", withEntry({ ssh: {} })],
  ])("refuses with %s (%#)", (message, value) => {
    expect(() => checkVault(value)).toThrow(message);
  });
});

describe("collections", () => {
  test.each([
    ["all", ["card", "filed", "loose", "server"]],
    ["type:login", ["filed", "loose"]],
    ["type:card", ["card"]],
    ["type:ssh", ["server"]],
    ["favorites", ["filed"]],
    ["unfiled", ["card", "loose", "server"]],
    ["folder:w", ["filed"]],
    ["folder:gone", []],
    ["trash", ["trashed"]],
  ])("%s lists and counts %j", (scope, ids) => {
    expect(idsOf(filterEntries(vault, scope))).toEqual(ids);
    expect(countCollections(vault).get(scope) ?? 0).toBe(ids.length);
  });

  test.each([
    ["  ANA ", ["filed"]],
    ["example", ["loose", "server"]],
    ["li visa", ["card"]],
    ["secret", []],
    ["hidden", []],
    ["4111", []],
  ])("searching for %j finds %j", (query, ids) => {
    expect(idsOf(filterEntries(vault, "all", query))).toEqual(ids);
  });

  test("titles sort with numbers by value and without regard to case, ties by id", () => {
    const titles = { d: "item 10", c: "Item 2", b: "bank", a: "Bánk" };
    const entries = Object.entries(titles).map(([id, title]) => login(id, { title }));
    expect(idsOf(filterEntries({ entries }))).toEqual(["a", "b", "c", "d"]);
    expect(idsOf(filterEntries({ entries }, "all", "", "desc"))).toEqual(["d", "c", "b", "a"]);
  });
});

describe("operations", () => {
  const live = Object.freeze(login("live", { folderId: "w" }));
  const trashed = Object.freeze(login("trashed", { folderId: "w", deletedAt: 0 }));
  const other = login("other", { deletedAt: 5 });
  const before = Object.freeze({ entries: [live, trashed, other], folders: [work], later: true });
  const chosen = new Set(["live", "trashed", "unknown"]);
  const unfiled = [login("live"), login("trashed", { deletedAt: 0 }), other];

  test.each([
    ["trash", [{ ...live, deletedAt: 1234 }, trashed, other]],
    ["restore", [live, login("trashed", { folderId: "w" }), other]],
    ["purge", [live, other]],
    ["move", unfiled],
  ] as const)("%s changes only what it should, in a copy", (action, entries) => {
    vi.spyOn(Date, "now").mockReturnValue(1234);
    expect(applyBulkAction(before, chosen, action)).toStrictEqual({ ...before, entries });
  });

  test("nothing moves into a folder that does not exist", () => {
    expect(() => applyBulkAction(before, chosen, "move", "gone")).toThrow("an existing folder");
  });

  test("a removed folder's entries stay, trashed ones too", () => {
    expect(removeFolder(before, "w")).toStrictEqual({ ...before, entries: unfiled, folders: [] });
  });
});

test.each([
  [" HTTPS://Exämple.com/a/../b ", "https://xn--exmple-cua.com/b"],
  ["example.com", null],
  ["javascript:alert(1)//https://", null],
  ["https://bank.example@evil.example", null],
  ["https://bank.example\\.evil.example", null],
  ["https://exa\tmple.com", null],
  ["https://", null],
])("the website %j opens as %j", (website, address) => {
  expect(normalizeWebsiteUrl(website)).toBe(address);
});
