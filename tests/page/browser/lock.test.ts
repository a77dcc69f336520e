import { describe, expect, test, vi } from "vitest";
import { login } from "../support/entries";
import { deferred } from "../support/fake-host";
import {
  click,
  fill,
  find,
  host,
  leavePage,
  nextTask,
  notice,
  openVault,
  SAVED,
  settled,
  showUnlockScreen,
  startUnlock,
  state,
  textOf,
  unlock,
  writeClipboard,
} from "../support/page";

const IDLE_LIMIT_MS = 300_000;
const LOCKED = "Your vault is locked";
const START = "Your passwords. Your vault.";

const vault = {
  entries: [login("a", { title: "private title", username: "private user", folderId: "f" })],
  folders: [{ id: "f", name: "private folder" }],
};

function expectNothingLeft(heading: string): void {
  expect(textOf("h1")).toBe(heading);
  expect(state).toMatchObject({ vaultKey: null, vault: null, busy: false });
  expect(notice()).toBe("");
  for (const text of ["private title", "private user", "private folder"]) {
    expect(document.body.innerHTML + JSON.stringify(state)).not.toContain(text);
  }
}

function pressKey(init: KeyboardEventInit): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { ...init, bubbles: true, cancelable: true });
  document.body.dispatchEvent(event);
  return event;
}

test.each([
  ["#lock", LOCKED],
  ["#signout", START],
  ["#choose-storage", START],
])("%s leaves no vault text behind", async (button, heading) => {
  await openVault(vault);
  fill({ "#search": "private user" });
  await click("[data-id=a]", button);
  expectNothingLeft(heading);
});

describe("the idle lock", () => {
  test("comes five minutes after the last activity, even with the editor open", async () => {
    await openVault(vault);
    await click("[data-id=a]", "#edit");
    vi.advanceTimersByTime(IDLE_LIMIT_MS - 1_000);
    pressKey({ key: "a" });

    vi.advanceTimersByTime(IDLE_LIMIT_MS - 1);
    expect(state.vault).not.toBeNull();
    pressKey({ key: "F5" });
    document.dispatchEvent(new Event("pointermove"));
    vi.advanceTimersByTime(1_000);
    expectNothingLeft(LOCKED);
  });

  test("is not put off by a clock that is set back", async () => {
    await openVault(vault);
    vi.setSystemTime(Date.now() - 3_600_000);
    vi.advanceTimersByTime(IDLE_LIMIT_MS - 1_000);
    expect(state.vault).not.toBeNull();
    vi.advanceTimersByTime(2_000);
    expectNothingLeft(LOCKED);
  });

  test.each([
    ["pointerdown", document],
    ["keydown", document],
    ["wheel", document],
    ["visibilitychange", document],
    ["focus", window],
  ])("comes with the first %s after the machine has slept", async (type, target) => {
    await openVault(vault);
    vi.setSystemTime(Date.now() + IDLE_LIMIT_MS);
    target.dispatchEvent(new Event(type));
    expectNothingLeft(LOCKED);
  });
});

describe("cutting in", () => {
  test.each(["file_read", "file_remember"])("a close during an unlock's %s", async (command) => {
    await showUnlockScreen(vault);
    const step = host.holdNext(command);
    startUnlock();
    await step.arrived;
    leavePage();
    step.release();
    await nextTask();
    expectNothingLeft(START);
  });

  test("a close while the vault is being decrypted", async () => {
    await showUnlockScreen(vault);
    const closed = deferred();
    vi.spyOn(crypto.subtle, "decrypt").mockImplementation(async () => {
      leavePage();
      closed.resolve();
      return new TextEncoder().encode(JSON.stringify(vault)).buffer;
    });
    startUnlock();
    await closed.promise;
    await nextTask();
    expectNothingLeft(START);
  });

  test.each([
    ["release", " Remove favorite"],
    ["refuse", " Add favorite"],
  ] as const)("a lock during a save (%s); the next unlock shows the file", async (end, label) => {
    await openVault(vault);
    await click("[data-id=a]");
    const save = host.holdNext("file_save");
    find("#favorite").click();
    await save.arrived;
    vi.advanceTimersByTime(IDLE_LIMIT_MS + 1_000);
    save[end](undefined);
    await nextTask();
    expectNothingLeft(LOCKED);

    await unlock();
    await click("[data-id=a]");
    expect(textOf("#favorite")).toBe(label);
    await click("#favorite");
    expect(notice()).toBe(SAVED);
  });

  test("a copy that ends after a lock neither shows nor disturbs the next unlock", async () => {
    await openVault(vault);
    await click("[data-id=a]");
    const write = deferred();
    writeClipboard.mockReturnValue(write.promise);
    find("#copy").click();
    vi.advanceTimersByTime(IDLE_LIMIT_MS + 1_000);

    const read = host.holdNext("file_read");
    startUnlock();
    write.resolve();
    await nextTask();
    expect(notice()).toBe("Decrypting your locker…");
    expect([state.busy, find("#unlock-submit").disabled]).toEqual([true, true]);
    read.release();
    await settled();
  });
});

test.each<[KeyboardEventInit, boolean]>([
  [{ key: "F12" }, true],
  [{ key: "F5", ctrlKey: true }, true],
  [{ key: "F10", shiftKey: true }, true],
  [{ key: "ArrowLeft", altKey: true }, true],
  [{ key: "p", metaKey: true }, true],
  [{ key: "I", ctrlKey: true, shiftKey: true }, true],
  [{ key: "c", ctrlKey: true }, false],
  [{ key: "F10" }, false],
  [{ key: "p" }, false],
])("the shortcut %j is blocked: %s", (key, isBlocked) => {
  expect(pressKey(key).defaultPrevented).toBe(isBlocked);
});
