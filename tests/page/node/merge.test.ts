import { expect, test } from "vitest";
import { mergeImport } from "../../../page/import/merge";
import type { Entry, Folder, Vault } from "../../../page/vault/model";
import { login, logins } from "../support/entries";

function merge(open: Vault, entries: Entry[], folders: Folder[] = []) {
  return mergeImport(open, { vault: { entries, folders }, skipped: 0, warnings: [] });
}

test.each<[Partial<Entry>, Partial<Entry>, boolean]>([
  [{ type: "login", folderId: "" }, { favorite: false }, true],
  [{ deletedAt: 99 }, { deletedAt: 0 }, true],
  [{}, { deletedAt: 0 }, false],
  [{}, { title: "a " }, false],
  [{}, { password: "Secret" }, false],
  [{}, { favorite: true }, false],
  [{ username: "x" }, { website: "x" }, false],
])("beside %j, %j is a duplicate: %s", (existing, imported, isDuplicate) => {
  const plan = merge({ entries: [login("a", existing)] }, [login("a", imported)]);
  expect([plan.added, plan.duplicates]).toEqual(isDuplicate ? [0, 1] : [1, 0]);
});

test("folders are reused by exact name, and what the vault held stays as it was", () => {
  const folders = [
    { id: "early", name: "Work" },
    { id: "late", name: "Work" },
  ];
  const open = { entries: [login("old")], folders, addedLater: true };
  const imported = [
    login("a", { folderId: "1" }),
    login("b", { folderId: "2" }),
    login("b again", { title: "b", folderId: "2" }),
  ];
  const importedFolders = ["Unused", "Work", "work"].map((name, id) => ({ id: `${id}`, name }));

  const plan = merge(structuredClone(open), imported, importedFolders);

  expect(plan).toMatchObject({ added: 2, duplicates: 1, foldersAdded: 1 });
  expect(plan.vault).toMatchObject({
    addedLater: true,
    entries: [login("old"), { title: "a", folderId: "late" }, { title: "b" }],
    folders: [...folders, { name: "work" }],
  });
  expect(plan.preview).toEqual([
    { title: "a", folder: "Work" },
    { title: "b", folder: "work" },
  ]);
});

test("a plan that could not be saved is refused", () => {
  expect(() => merge({ entries: logins(10_000) }, [login("new")])).toThrow("exceeds the limit");

  const frame = JSON.stringify({ entries: [], folders: [], padding: "é" }).length + 1;
  const ofSize = (bytes: number) => ({ entries: [], padding: `é${"x".repeat(bytes - frame)}` });
  expect(() => merge(ofSize(5_900_000), [])).not.toThrow();
  expect(() => merge(ofSize(5_900_001), [])).toThrow("The combined vault is too large.");
});
