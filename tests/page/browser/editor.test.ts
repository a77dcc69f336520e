import { expect, test } from "vitest";
import type { Vault } from "../../../page/vault/model";
import known from "../../data/known-answer.json";
import { card, keyBlock, login, logins, PRIVATE_KEY, ssh } from "../support/entries";
import {
  chooseFile,
  click,
  fill,
  find,
  host,
  isDrawn,
  notice,
  openVault,
  SAVED,
  settled,
  state,
  storedVault,
  textOf,
} from "../support/page";

const AWKWARD = "\nline\r\nbreaks\rand \0 and \ud800 too";
const folders = [{ id: "w", name: "Work" }];

test("a new login is saved in the viewed folder with its generated password", async () => {
  await openVault({ entries: [], folders });
  await click("[data-scope='folder:w']", "#add", "#copy-generated");
  expect(notice()).toBe("Generate or enter a password first.");

  fill({ "#field-title": "Mail", "#field-username": "ana" });
  await click("#generate");
  const password = find("#field-password").value;
  await click("#save-login");

  expect(password).toHaveLength(24);
  expect([notice(), textOf(".detail h2"), textOf("h1")]).toEqual([SAVED, "Mail", "Work"]);
  expect((await storedVault()).entries).toMatchObject([
    { type: "login", title: "Mail", username: "ana", password, folderId: "w" },
  ]);
});

test("a saved entry is shown, on its page, even when the collection does not list it", async () => {
  await openVault({ entries: logins(60) });
  await click("[data-scope=favorites]", "#add");
  fill({ "#field-title": "Zoo", "#field-password": "p" });
  await click("#save-login");
  expect([textOf("h1"), textOf(".pagination span")]).toEqual(["All items", "51-61 of 61"]);
  expect(textOf(".login-row.selected strong")).toBe("Zoo");
});

test("changing a new item's type carries over only its name, notes and folder", async () => {
  await openVault({ entries: [], folders });
  await click("#add");
  const shared = { "#field-title": "Box", "#notes": "note", "#entry-folder": "w" };
  fill({ ...shared, "#field-username": "ana", "#item-type": "ssh" });

  const expected = { ...shared, "#field-username": "", "#field-port": "22" };
  for (const [field, value] of Object.entries(expected)) expect(find(field).value).toBe(value);
});

test.each([
  login("a", { type: "login", username: AWKWARD, password: AWKWARD, website: AWKWARD }),
  card("a", { holder: AWKWARD, brand: AWKWARD }),
  ssh("a", { privateKey: PRIVATE_KEY.replaceAll("\n", "\r\n"), passphrase: AWKWARD }),
])("an edit leaves the untouched fields of a $type exactly as they were", async (typical) => {
  const entry = { ...typical, title: "two\nlines", notes: AWKWARD };
  await openVault({ entries: [entry], folders });
  await click("[data-id=a]", "#edit");
  fill({ "#entry-folder": "w" });
  await click("#save-login");
  expect((await storedVault()).entries).toStrictEqual([{ ...entry, folderId: "w" }]);
});

test("a retyped field is stored as typed, even when it looks as it did", async () => {
  await openVault({ entries: [login("a", { username: "ana\n", password: "hunter2\n" })] });
  await click("[data-id=a]", "#edit");
  fill({ "#field-password": "hunter2" });
  await click("#save-login");
  expect((await storedVault()).entries).toMatchObject([{ username: "ana\n", password: "hunter2" }]);
});

test("notes that are added to keep their leading line feed", async () => {
  await openVault({ entries: [login("a", { notes: "\nold" })] });
  await click("[data-id=a]", "#edit");
  fill({ "#notes": `${find("#notes").value} new` });
  await click("#save-login");
  expect((await storedVault()).entries[0]?.notes).toBe("\nold new");
});

test("an edited entry goes last, with the members that this version does not know", async () => {
  const [first, ...others] = known.vault.entries;
  await openVault(known.vault as Vault);
  await click(`[data-id='${first?.id}']`, "#edit");
  fill({ "#field-website": "" });
  await click("#save-login");
  expect(await storedVault()).toStrictEqual({
    ...known.vault,
    entries: [...others, { ...first, type: "login", website: "" }],
  });
});

test("a refused save leaves the editor as it was typed, and can be tried again", async () => {
  await openVault({ entries: [card("a")] });
  await click("[data-id=a]", "#edit");
  fill({ "#field-holder": "Ana" });
  const formAsTyped = find("#entry-form").outerHTML;

  const save = host.holdNext("file_save");
  find("#save-login").click();
  await save.arrived;
  expect(textOf("#save-login.is-saving")).toBe("Saving on this device…");
  expect(isDrawn("#entry-form :is(:read-write, select:enabled)")).toBe(false);
  save.refuse("Disk full");
  await settled();

  expect(notice()).toBe("Disk full");
  expect(find("#entry-form").outerHTML).toBe(formAsTyped);
  expect(state.vault).toEqual({ entries: [card("a")] });
  expect([find("#lock").disabled, find("#choose-storage").disabled]).toEqual([false, true]);

  await click("#save-login");
  expect((await storedVault()).entries).toEqual([card("a", { holder: "Ana" })]);
});

test("a key file is checked, and saved with its name", async () => {
  await openVault();
  await click("[data-scope='type:ssh']", "#add");
  fill({ "#field-title": "a", "#field-host": "h", "#field-username": "u", "#ssh-auth": "key" });
  expect([find("#ssh-key-fields").hidden, find("#ssh-password-fields").hidden]).toEqual([
    false,
    true,
  ]);

  await chooseFile("#private-key-file", new File([`${PRIVATE_KEY}\n`], "id_ed25519"));
  expect(textOf("#key-file-status")).toBe("id_ed25519 · ready to encrypt when you save.");
  await chooseFile("#private-key-file", new File(["x".repeat(65_537)], "large"));
  expect(notice()).toBe("Private key files must be 64 KB or smaller.");
  await chooseFile("#private-key-file", new File([keyBlock("PUBLIC KEY")], "id.pub"));
  expect(notice()).toContain("Public keys and PuTTY PPK files are not supported.");

  await click("#save-login");
  expect((await storedVault()).entries).toMatchObject([
    { ssh: { auth: "key", privateKey: PRIVATE_KEY, keyFileName: "id_ed25519" } },
  ]);
});
