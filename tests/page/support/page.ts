// Starts the real page, with its style sheet and its cryptography, over a fake host and clipboard
// and a clock that moves only when a test moves it. Every test begins on the start screen.
import "../../../page/styles/index.css";
import { beforeEach, vi } from "vitest";
import { page } from "vitest/browser";
import { decryptEnvelope, deriveVaultKey, newSalt, sealVault } from "../../../page/vault/crypto";
import type { Vault } from "../../../page/vault/model";
import { FakeHost, OWNER } from "./fake-host";

export const PASSWORD = " sixteen  chars ";
export const SAVED = "Saved to your local vault file. No cloud upload.";

export let host = new FakeHost();
export const writeClipboard = vi.fn<(text: string) => Promise<void>>();

const salt = newSalt();
const key = await deriveVaultKey(PASSWORD, salt);

vi.useFakeTimers({ toFake: ["Date", "setInterval"] });
document.body.innerHTML = '<div id="app"></div>';
window.isDesktopShell = true;
window.desktopShell = { invoke: (command, args) => host.invoke(command, args) };
navigator.clipboard.writeText = writeClipboard;

// The page looks for its root and the shell as it loads, so it is loaded only now.
await import("../../../page/main");
export const { state } = await import("../../../page/controller/state");
export const { reopenLastVault } = await import("../../../page/controller/choose-vault");

beforeEach(async () => {
  await page.viewport(1120, 720);
  host = new FakeHost();
  writeClipboard.mockReset().mockResolvedValue();
  leavePage();
  state.sort = "asc";
});

export function leavePage(): void {
  window.dispatchEvent(new Event("pagehide"));
}

export function find<T extends HTMLElement = HTMLInputElement>(selector: string): T {
  const element = document.querySelector<T>(selector);
  if (!element) throw new Error(`Nothing on the screen matches ${selector}`);
  return element;
}

export function isDrawn(selector: string): boolean {
  return document.querySelector(selector) !== null;
}

export function textOf(selector: string): string {
  return find(selector).textContent;
}

export function textsOf(selector: string): string[] {
  return [...document.querySelectorAll(selector)].map((element) => element.textContent);
}

export function notice(): string {
  return textOf("#notice");
}

export function listedTitles(): string[] {
  return textsOf(".entry-text strong");
}

/** Lets everything run that waits for nothing but its turn. */
export function nextTask(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve));
}

/** Waits for the running operation. (Vitest's own polling would move the fake clock.) */
export async function settled(): Promise<void> {
  do await nextTask();
  while (state.busy || state.choosingFile);
}

/** Clicks each control in turn, and waits for what it starts. */
export async function click(...selectors: string[]): Promise<void> {
  for (const selector of selectors) {
    find(selector).click();
    await settled();
  }
}

export function fill(values: Record<string, string>): void {
  for (const [selector, value] of Object.entries(values)) {
    const field = find(selector);
    field.value = value;
    const type = field.tagName === "SELECT" ? "change" : "input";
    field.dispatchEvent(new Event(type, { bubbles: true }));
  }
}

export async function chooseFile(selector: string, file: File): Promise<void> {
  const transfer = new DataTransfer();
  transfer.items.add(file);
  find(selector).files = transfer.files;
  find(selector).dispatchEvent(new Event("change"));
  await settled();
}

export async function storeVault(vault: Vault): Promise<void> {
  host.file = await sealVault(vault, key, salt, OWNER);
}

/** What the vault file holds now. */
export function storedVault(): Promise<Vault> {
  if (!host.file) throw new Error("There is no vault file");
  return decryptEnvelope(host.file, key, OWNER);
}

export async function showUnlockScreen(vault: Vault = { entries: [] }): Promise<void> {
  await storeVault(vault);
  await click("#open-local");
}

export function startUnlock(password = PASSWORD): void {
  fill({ "#master": password });
  find("#unlock-submit").click();
}

export function unlock(password = PASSWORD): Promise<void> {
  startUnlock(password);
  return settled();
}

export async function openVault(vault: Vault = { entries: [] }): Promise<void> {
  await showUnlockScreen(vault);
  await unlock();
}
