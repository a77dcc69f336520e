import { copyFileSync, readFileSync } from "node:fs";
import { expect } from "vitest";
import { DrivenProgram } from "../harness/driven-program.ts";
import { test } from "../harness/fixtures.ts";
import { waitFor } from "../harness/processes.ts";
import { MAIN_WINDOW } from "../harness/screen.ts";
import { MASTER_PASSWORD, plantVault, vaultOnDisk } from "../harness/vaults.ts";
import { login } from "../page/support/entries.ts";

const LOGIN = login("Mail", { password: "old", website: "https://mail.example.com" });

test("a new vault locks, refuses a wrong password, and is offered at the next start", async ({
  screen,
  home,
}) => {
  {
    await using app = await DrivenProgram.start(screen, home);
    await app.click("#create-local");
    // The dialog adds the extension.
    await screen.answerDialog("Create local vault", home.path("My vault"));
    await app.fill({ "#master": MASTER_PASSWORD, "#confirm": MASTER_PASSWORD });
    await app.click("#unlock-submit");
    await app.click("#lock");
    expect(await vaultOnDisk(home)).toEqual({ entries: [] });

    await app.fill({ "#master": "not the password" });
    await app.click("#unlock-submit");
    await app.waitForText("#signin-notice", "Incorrect master password");

    await app.fill({ "#master": MASTER_PASSWORD });
    await waitFor("the back-off to end", () =>
      app.evaluate(() => {
        document.getElementById("unlock-submit")?.click();
        return document.getElementById("lock") !== null;
      }),
    );
    await screen.close(MAIN_WINDOW);
    await expect.poll(() => screen.windowsTitled(MAIN_WINDOW)).toEqual([]);
  }

  await using app = await DrivenProgram.start(screen, home);
  await app.waitForText(".chosen-vault strong", "My vault.qbvault");
  await app.unlock();
});

test("a vault sealed by other code opens through the dialog, and leaves no text at the lock", async ({
  screen,
  home,
}) => {
  const { password } = JSON.parse(readFileSync("tests/data/known-answer.json", "utf8"));
  copyFileSync("tests/data/known-answer.qbvault", home.vault);
  await using app = await DrivenProgram.start(screen, home);

  await app.click("#open-local");
  await screen.window("Open local vault");
  // The window stays alive under the dialog.
  const busy = await app.evaluate(() =>
    window.desktopShell.invoke("file_restore", {}).catch(String),
  );
  expect(busy).toBe("Another file operation is in progress");
  await screen.answerDialog("Open local vault", home.vault);

  // The driver cannot type characters that the keyboard lacks.
  await app.find("#master");
  await app.evaluate((text) => document.execCommand("insertText", false, text), password);
  await app.click("#unlock-submit");
  await app.click(".entry");
  expect(await app.texts(".entry strong")).toEqual(["Café Zürich", "Travel card"]);

  await app.click("#lock");
  expect(await app.driver.getPageSource()).not.toMatch(/Zürich|Travel|ana@|w0rd|Personal</);
});

// Here and not in the page's own suite, which runs the page before it is minified.
test.for(["#lock", "#signout"])(
  "%s leaves no last match of the vault's text",
  async (button, { screen, home }) => {
    await plantVault(home, { entries: [LOGIN] });
    await using app = await DrivenProgram.start(screen, home);
    await app.unlock();
    // Twice, since a first drawing ends with matches of the templates' own text.
    await app.click(".entry");
    await app.click(".entry");

    // In one script, so that no match of the driver's comes between.
    const matched = await app.evaluate((selector) => {
      const before = RegExp.input;
      document.querySelector<HTMLElement>(selector)?.click();
      return { before, after: RegExp.input };
    }, button);
    expect(matched).toEqual({ before: LOGIN.website, after: "" });
  },
);

test("the idle lock closes an open drop-down, so the password can be typed", async ({
  screen,
  home,
}) => {
  await plantVault(home, { entries: [], folders: [{ id: "w", name: "Work" }] });
  await using app = await DrivenProgram.start(screen, home);
  const shownWindows = () => screen.run("xdotool", "search", "--onlyvisible", "--name", ".");
  await app.unlock();
  await app.click("#add");

  const mainWindowAlone = await shownWindows();
  // From the name back to the Folder list, which opens as a window of its own.
  await screen.press("shift+Tab", "space");
  await expect.poll(shownWindows).not.toBe(mainWindowAlone);

  await app.evaluate(() => {
    const { now } = Date;
    Date.now = () => now() + 300_000;
  });
  await app.find("#master");
  await expect.poll(shownWindows).toBe(mainWindowAlone);
  await screen.type(MASTER_PASSWORD);
  await screen.press("Return");
  await app.find("#lock");
});

test("one press undoes or redoes one step", async ({ screen, home }) => {
  await plantVault(home, { entries: [LOGIN] });
  await using app = await DrivenProgram.start(screen, home);
  await app.unlock();
  await app.click(".entry");
  await app.click("#edit");
  await app.fill({ "#field-password": "new", "#notes": "word" });

  await screen.press("ctrl+z");
  await expect.poll(() => app.value("#notes")).toBe("");
  expect(await app.value("#field-password")).toBe("new");

  await screen.press("ctrl+z");
  await expect.poll(() => app.value("#field-password")).toBe("old");
  await screen.press("ctrl+shift+z");
  await expect.poll(() => app.value("#field-password")).toBe("new");

  await app.click("#save-login");
  await app.waitForText("#notice", "Saved to your local vault file.");
  expect((await vaultOnDisk(home)).entries).toMatchObject([{ password: "new", notes: "" }]);
});

test("undo works in a field, but brings back no password that was submitted", async ({
  screen,
  home,
}) => {
  await plantVault(home, { entries: [] });
  await using app = await DrivenProgram.start(screen, home);
  const typed = () => app.value("#master");
  await app.click("#master");

  await screen.type("near miss");
  await expect.poll(typed).toBe("near miss");
  await screen.press("ctrl+z");
  await expect.poll(typed).toBe("");
  await screen.press("ctrl+shift+z");
  await expect.poll(typed).toBe("near miss");

  await screen.press("ctrl+a", "x", "Return");
  await app.waitForText("#signin-notice", "Incorrect master password");
  await screen.press("ctrl+z", "ctrl+z", "ctrl+shift+z", "End", "period");
  await expect.poll(typed).toContain(".");
  expect(await typed()).toBe(".");
});
