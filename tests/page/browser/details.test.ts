import { expect, test } from "vitest";
import { card, login, PRIVATE_KEY, ssh } from "../support/entries";
import {
  click,
  find,
  host,
  isDrawn,
  notice,
  openVault,
  textOf,
  textsOf,
  writeClipboard,
} from "../support/page";

test("copying gives the stored text, even where the field cannot show it", async () => {
  const texts = { username: " a\0na ", password: "two\r\nlines" };
  await openVault({ entries: [login("a", texts)] });
  await click("[data-id=a]", "#copy-username", "#copy");
  expect(notice()).toBe("Password copied. Your system clipboard may retain it.");
  await click("#edit", "#copy-generated");
  expect(writeClipboard.mock.calls.flat()).toEqual([
    texts.username,
    texts.password,
    texts.password,
  ]);
});

test("a refused copy is never reported as done", async () => {
  await openVault({ entries: [login("a", { username: "ana" })] });
  writeClipboard.mockRejectedValue(new DOMException("Not allowed.", "NotAllowedError"));
  await click("[data-id=a]", "#copy");
  expect(notice()).toBe("Not allowed.");
  await click("#copy-username");
  expect(notice()).toContain("Could not copy the username or email.");
});

test("a password is shown on request, and masked again by the next render", async () => {
  await openVault({ entries: [login("a")] });
  await click("[data-id=a]", "#reveal");
  expect([find("#entry-password").type, textOf("#reveal")]).toEqual(["text", "Hide"]);
  await click("#favorite");
  expect(find("#entry-password").type).toBe("password");
});

test("a private key is in the document only while it is revealed", async () => {
  const toggle = "[data-reveal-secret=privateKey]";
  await openVault({ entries: [ssh("a")] });
  await click("[data-id=a]");
  expect(document.body.innerHTML).not.toContain(PRIVATE_KEY);

  await click(toggle);
  expect([textOf("#secret-privateKey"), textOf(toggle)]).toEqual([PRIVATE_KEY, "Hide private key"]);
  await click(toggle);
  expect([textOf("#secret-privateKey"), textOf(toggle)]).toEqual(["••••••••", "Show private key"]);
});

test("the copy button of an empty secret stays disabled after another copy", async () => {
  await openVault({ entries: [card("a", { holder: "Ana" })] });
  await click("[data-id=a]", "[data-copy-secret=number]");
  expect(writeClipboard).toHaveBeenCalledWith("4111111111111234");
  expect(find("[data-copy-secret=cvv]").disabled).toBe(true);
  expect(textsOf(".value")).toEqual(["Ana", "—", "••••••••", "—", "••••••••", "No notes added."]);
});

test("only a safe website can be opened, and at its normalised address", async () => {
  const safe = login("safe", { website: "HTTPS://Example.com" });
  await openVault({ entries: [safe, login("unsafe", { website: "file:///etc/passwd" })] });
  await click("[data-id=safe]", "#open-website");
  expect(host.callsOf("open_website")).toEqual([{ url: "https://example.com/" }]);
  await click("[data-id=unsafe]");
  expect(isDrawn("#open-website")).toBe(false);
});

test("a trashed entry can be restored or deleted, and nothing else", async () => {
  await openVault({ entries: [login("a", { deletedAt: 0 }), login("b", { deletedAt: 1 })] });
  await click("[data-scope=trash]", "[data-id=a]");
  expect(isDrawn("#edit, #delete, #favorite, #add:not([hidden])")).toBe(false);
  await click("#restore", "[data-id=b]", "#purge", "#purge");
  expect(textsOf(":is([data-scope=all], [data-scope=trash]) small")).toEqual(["1", "0"]);
});
