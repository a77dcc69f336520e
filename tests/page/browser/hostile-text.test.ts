import { expect, test } from "vitest";
import { page } from "vitest/browser";
import type { Vault } from "../../../page/vault/model";
import { card, login, ssh } from "../support/entries";
import { chooseFile, click, fill, find, host, isDrawn, openVault, textOf } from "../support/page";

/** A vault with one entry of each type, and the text in every member that can hold it. */
function vaultFullOf(text: string): Vault {
  const short = text.slice(0, 99);
  const shared = { title: text, username: text, password: text, notes: text, folderId: short };
  return {
    entries: [
      { ...login(`1${short}`), ...shared, website: `https://example.com/${short}` },
      { ...card(`2${short}`, { holder: short, brand: short }), ...shared },
      { ...ssh(`3${short}`, { host: short, keyFileName: short, privateKey: text }), ...shared },
    ],
    folders: [{ id: short, name: short }],
  };
}

/** Fills a vault, a file name and an export with the text, and checks each screen that shows it. */
async function tourWith(text: string, checkScreen: () => void): Promise<void> {
  const visit = async (...controls: string[]) => {
    await click(...controls);
    checkScreen();
  };

  host.fileName = text.slice(0, 255);
  await openVault(vaultFullOf(text));
  await visit(".folder-list button", ".folder-settings summary", "#select-page");

  for (const row of [1, 2, 3]) {
    await visit(`.login-row:nth-child(${row}) .entry`);
    expect([textOf(".detail h2"), textOf(".notes")]).toEqual([text, text]);
    await visit("#reveal, [data-reveal-secret]");
    await visit("#edit");
    expect([find("#field-title").value, find("#notes").value]).toEqual([text, text]);
    await click("#cancel");
  }
  fill({ "#search": text });
  checkScreen();

  await visit("#import-logins");
  const items = [{ type: 1, name: text, login: {} }];
  await chooseFile("#import-file", new File([JSON.stringify({ items })], "export.json"));
  await visit("#preview-import");
  expect(textOf(".import-preview td")).toBe(text);
  await visit("#lock", ".vault-location summary");
}

test("markup in stored text stays text on every screen", async () => {
  await tourWith(`"'></textarea></select></pre><i/class=injected>&amp;`, () => {
    expect(isDrawn(".injected")).toBe(false);
  });
});

test.each([
  [1440, 900],
  [1120, 720],
  [801, 600],
  [520, 420],
])("10,000 characters without a blank widen nothing at %i by %i", async (width, height) => {
  const panes =
    "html, aside, main, section, .collections, #entry-list, .detail-fields, .editor-body";
  await page.viewport(width, height);
  await tourWith("W".repeat(10_000), () => {
    const widened = [...document.querySelectorAll(panes)].filter(
      (pane) => pane.scrollWidth > pane.clientWidth,
    );
    expect(widened.map((pane) => pane.className || pane.id || pane.tagName)).toEqual([]);
  });
});
