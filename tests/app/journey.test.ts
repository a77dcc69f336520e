import { readFileSync } from "node:fs";
import { expect } from "vitest";
import { DrivenProgram } from "../harness/driven-program.ts";
import { test } from "../harness/fixtures.ts";
import { MASTER_PASSWORD, plantVault, vaultOnDisk } from "../harness/vaults.ts";
import { login } from "../page/support/entries.ts";

const PASSWORD = `first <b>"secret"</b>`;
const CARD_NUMBER = "4111111111111111";
const KEY_BODY = "bm90IGEgcmVhbCBrZXk=";
const KEY = `-----BEGIN OPENSSH PRIVATE KEY-----\n${KEY_BODY}\n-----END OPENSSH PRIVATE KEY-----`;

async function save(app: DrivenProgram, button: string): Promise<void> {
  await app.click(button);
  await app.waitForText("#notice", "Saved to your local vault file.");
}

async function openEditor(app: DrivenProgram, type: string): Promise<void> {
  await app.click("#add");
  await app.select("#item-type", type);
}

const openEntry = (app: DrivenProgram, title: string) =>
  app.click(`[aria-label="Select ${title}"] + .entry`);
const titles = (app: DrivenProgram) => app.texts(".entry strong");

test("a day's use is found exactly so after a restart, and leaks to no file", async ({
  screen,
  home,
}) => {
  await plantVault(home, { entries: [] });
  {
    await using app = await DrivenProgram.start(screen, home);
    await app.unlock();
    await app.click(".folder-create summary");
    await app.fill({ "#folder-name": "Work" });
    await save(app, "#folder-form button");

    await openEditor(app, "Login");
    await app.fill({
      "#field-title": "Mail",
      "#field-username": "ana",
      "#field-password": PASSWORD,
    });
    await save(app, "#save-login");
    await app.click("#edit");
    await app.fill({ "#field-website": "HTTPS://Mail.Example.com" });
    await app.select("#entry-folder", "Work");
    await save(app, "#save-login");
    await app.click("#favorite");
    await app.waitForText("#favorite", "Remove favorite");

    await openEditor(app, "Card");
    await app.fill({ "#field-title": "Visa", "#field-number": "4111 1111 1111 1111" });
    await save(app, "#save-login");
    await app.click('[data-copy-secret="number"]');
    await expect.poll(() => screen.clipboard()).toBe(CARD_NUMBER);

    await openEditor(app, "SSH");
    await app.fill({
      "#field-title": "Server",
      "#field-host": "example.com",
      "#field-username": "deploy",
    });
    await app.select("#ssh-auth", "Private key");
    await app.chooseFile("#private-key-file", home.write("id_test", `${KEY}\n`));
    await app.waitForText("#key-file-status", "id_test");
    await save(app, "#save-login");

    await app.click("#search");
    await screen.type("MAIL.ex");
    await expect
      .poll(() => app.evaluate(() => document.querySelector<HTMLInputElement>("#search")?.value))
      .toBe("MAIL.ex");
    expect(await titles(app)).toEqual(["Mail"]);
    await openEntry(app, "Mail");
    await app.click("#copy");
    await expect.poll(() => screen.clipboard()).toBe(PASSWORD);
    await app.click("#open-website");
    await expect.poll(() => home.browserArguments()).toEqual(["https://mail.example.com/"]);

    await app.click('[data-scope="unfiled"]');
    await app.click("#select-page");
    await save(app, "#bulk-trash");
    await app.click('[data-scope="trash"]');
    await openEntry(app, "Server");
    await save(app, "#restore");
    await openEntry(app, "Visa");
    await app.click("#purge");
    await save(app, "#purge");
  }

  await using app = await DrivenProgram.start(screen, home);
  await app.unlock();
  expect(await titles(app)).toEqual(["Mail", "Server"]);

  const { entries, folders } = await vaultOnDisk(home);
  const id = expect.any(String);
  expect(folders).toEqual([{ id, name: "Work" }]);
  expect(entries).toEqual([
    {
      id,
      type: "login",
      title: "Mail",
      username: "ana",
      password: PASSWORD,
      website: "HTTPS://Mail.Example.com",
      notes: "",
      folderId: folders?.[0]?.id,
      favorite: true,
    },
    {
      id,
      type: "ssh",
      title: "Server",
      username: "deploy",
      password: "",
      website: "",
      notes: "",
      ssh: {
        host: "example.com",
        port: "22",
        auth: "key",
        privateKey: KEY,
        keyFileName: "id_test",
        passphrase: "",
      },
    },
  ]);

  expect(home.filesHolding(KEY_BODY)).toEqual([home.path("id_test")]);
  for (const secret of [MASTER_PASSWORD, PASSWORD, CARD_NUMBER, "deploy"]) {
    expect(home.filesHolding(secret), secret).toEqual([]);
  }
});

test("a save over another window's change is refused, and the draft stays", async ({
  screen,
  home,
}) => {
  await plantVault(home, { entries: [] });
  await using app = await DrivenProgram.start(screen, home);
  await app.unlock();
  await openEditor(app, "Login");
  await app.fill({ "#field-title": "Draft", "#field-password": PASSWORD });

  await plantVault(home, { entries: [], folders: [] });
  const theirs = readFileSync(home.vault);
  await app.click("#save-login");

  await app.waitForText("#notice", "This file changed in another window.");
  expect(await app.value("#field-password")).toBe(PASSWORD);
  expect(readFileSync(home.vault)).toEqual(theirs);
});

test("search accepts an accent typed with a dead key", async ({ screen, home }) => {
  await plantVault(home, { entries: [login("Café"), login("Cafeteria")] });
  await using app = await DrivenProgram.start(screen, home);
  await app.unlock();

  await screen.run("setxkbmap", "us", "-variant", "intl");
  await app.click("#search");
  await screen.press("f", "dead_acute", "e");
  await expect.poll(() => titles(app)).toEqual(["Café"]);
});
