import { describe, expect, test, vi } from "vitest";
import { userEvent } from "vitest/browser";
import { openEnvelope } from "../../../page/vault/crypto";
import type { Envelope } from "../../../page/vault/envelope";
import known from "../../data/known-answer.json";
import knownFile from "../../data/known-answer.qbvault?raw";
import { OWNER } from "../support/fake-host";
import {
  click,
  fill,
  find,
  host,
  isDrawn,
  nextTask,
  notice,
  PASSWORD,
  reopenLastVault,
  settled,
  showUnlockScreen,
  startUnlock,
  storeVault,
  textOf,
  unlock,
} from "../support/page";

const WAIT = "Please wait a moment before trying again.";

test("a vault sealed elsewhere opens in the browser too", async () => {
  const envelope = JSON.parse(knownFile);
  const { vault } = await openEnvelope(envelope, known.password, envelope.owner);
  expect(vault).toStrictEqual(known.vault);
});

describe("creating", () => {
  test("writes an empty vault under the password as typed, which the host never sees", async () => {
    await click("#create-local");
    fill({ "#confirm": PASSWORD });
    startUnlock();
    expect(textOf("#unlock-submit")).toBe("Creating vault...");
    await settled();

    expect(textOf("h1")).toBe("All items");
    expect(textOf("#sync-status")).toBe("Local-only · /vaults/Personal.qbvault");
    const { vault } = await openEnvelope(host.file as Envelope, PASSWORD, OWNER);
    expect(vault).toStrictEqual({ entries: [] });
    expect(JSON.stringify(host.calls)).not.toContain(PASSWORD.trim());

    await click("#lock");
    expect(textOf("h1")).toBe("Your vault is locked");
  });

  test("a master password of 15 characters is refused, by the form and by the page", async () => {
    const short = PASSWORD.slice(1);
    await click("#create-local");
    expect(find("#master").minLength).toBe(16);

    find<HTMLFormElement>("#unlock-form").noValidate = true;
    fill({ "#confirm": short });
    await unlock(short);
    expect(notice()).toContain("Use at least 16 characters");
    expect(host.file).toBeNull();
  });

  test("a differing confirmation empties and masks both fields, and starts no wait", async () => {
    await click("#create-local", "[data-toggle-password=confirm]");
    expect(find("#confirm").type).toBe("text");
    fill({ "#confirm": `${PASSWORD}!` });
    await unlock();

    expect(textOf("#signin-notice")).toContain("make sure both passwords match.");
    expect([find("#master").value, find("#confirm").value]).toEqual(["", ""]);
    expect(find("#confirm").type).toBe("password");
    expect(find("[data-toggle-password=confirm]").ariaLabel).toBe("Show confirmation password");

    host.refuseNext("file_save", "Disk full");
    fill({ "#confirm": PASSWORD });
    await unlock();
    expect(notice()).toBe("Disk full");
    expect(textOf("#unlock-submit")).toBe("Create vault");
  });
});

describe("unlocking", () => {
  test("a wrong password is marked until the next input, and the button comes back", async () => {
    await showUnlockScreen();
    await unlock("wrong");

    expect(notice()).toBe("Incorrect master password or damaged locker. Please try again.");
    expect(find("#master")).toMatchObject({ value: "", ariaInvalid: "true" });
    expect(document.activeElement).toBe(find("#master"));
    expect(isDrawn("#unlock-submit:enabled svg")).toBe(true);

    fill({ "#master": "x" });
    expect(find("#master").ariaInvalid).toBeNull();
  });

  test("undo and redo bring back no password that was submitted", async () => {
    await showUnlockScreen();
    await userEvent.keyboard("near miss{Enter}");
    await settled();

    const undoAndRedo = "{Control>}z{Shift>}z{/Shift}{/Control}";
    await userEvent.keyboard(undoAndRedo);
    find("#master").blur();
    await userEvent.keyboard(undoAndRedo);
    expect(find("#master")).toMatchObject({ value: "" });
  });

  test("failures impose waits of 2, 4, 8, 16 and then 30 seconds", async () => {
    await showUnlockScreen();
    for (const seconds of [2, 4, 8, 16, 30, 30]) {
      host.refuseNext("file_read", "Cannot read");
      await unlock();
      expect(notice()).toBe("Cannot read");

      vi.advanceTimersByTime(seconds * 1000 - 1);
      await unlock();
      expect([notice(), find("#master").value]).toEqual([WAIT, PASSWORD]);
      vi.advanceTimersByTime(1);
    }
    await unlock();
    expect(textOf("h1")).toBe("All items");
  });

  test("the key is not derived before a frame has shown the waiting text", async () => {
    await showUnlockScreen();
    const steps: string[] = [];
    vi.spyOn(WebAssembly, "instantiate").mockImplementation(() => {
      steps.push("Argon2id starts");
      throw new Error();
    });
    vi.spyOn(window, "requestAnimationFrame").mockImplementation((onFrame) =>
      window.setTimeout(() => {
        steps.push(textOf("#unlock-submit"));
        onFrame(0);
      }, 50),
    );
    await unlock();

    expect(steps.slice(0, 2)).toEqual(["Unlocking...", "Argon2id starts"]);
    expect(notice()).toBe("Something went wrong. Try again.");
  });

  test("a window that gets no frames still unlocks", async () => {
    await showUnlockScreen();
    vi.spyOn(window, "requestAnimationFrame").mockReturnValue(0);
    await unlock();
    expect(textOf("h1")).toBe("All items");
  });

  test("the vault opens even when its location cannot be remembered", async () => {
    await showUnlockScreen();
    host.refuseNext("file_remember", "Read-only");
    await unlock();
    expect(textOf("h1")).toBe("All items");
    expect(notice()).toContain("its location could not be remembered");
  });

  test("time spent on the unlock screen does not lock the vault as it opens", async () => {
    await showUnlockScreen();
    vi.advanceTimersByTime(600_000);
    const remember = host.holdNext("file_remember");
    startUnlock();
    await remember.arrived;
    vi.advanceTimersByTime(1_000);
    remember.release();
    await settled();
    expect(textOf("h1")).toBe("All items");
  });
});

describe("choosing a vault", () => {
  test.each([
    ["That is not a vault", "That is not a vault"],
    [new Error("internal"), "Desktop operation failed. Please try again."],
  ])("a failure %j is told as %j", async (reason, message) => {
    host.refuseNext("file_choose", reason);
    await click("#open-local");
    expect(textOf("#signin-notice")).toBe(message);
  });

  test("the last vault is offered, unless its envelope is not valid", async () => {
    host.file = { version: 2 } as unknown as Envelope;
    await reopenLastVault();
    expect(notice()).toBe("Invalid or unsupported locker file.");

    await storeVault({ entries: [] });
    await reopenLastVault();
    expect(textOf(".chosen-vault strong")).toBe("Personal.qbvault");
    expect(document.activeElement).toBe(find("#master"));
  });

  test("the user's choice wins over a late answer about the last vault", async () => {
    await storeVault({ entries: [] });
    const restore = host.holdNext("file_restore");
    reopenLastVault();
    await click("#create-local");
    restore.release();
    await nextTask();
    expect(textOf("h1")).toBe("Protect your new vault");
  });
});
