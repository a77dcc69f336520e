import type { Entry } from "../../vault/model";
import { toggleFavorite } from "../../vault/operations";
import { secretValue } from "../../vault/secrets";
import { normalizeWebsiteUrl } from "../../vault/website";
import { SECRET_MASK } from "../../views/detail-fields";
import { callBackend } from "../bridge";
import { copyText } from "../clipboard";
import { on, requireById, revealLabel } from "../dom";
import { runExclusive } from "../exclusive";
import { updateAndRender } from "../render";
import { saveChange } from "../save";
import { scrollIntoViewOnNarrow } from "../scroll";
import { selectedEntry } from "../state";
import { bindPurgeButton, runBulkAction } from "./bulk-actions";

export function bindDetails(): void {
  const entry = selectedEntry();
  if (!entry) return;

  on("#close-detail", "click", closeDetails);
  on("#edit", "click", () => updateAndRender({ editing: true }));
  on("#open-website", "click", () => openWebsite(entry));
  on("#reveal", "click", togglePassword);
  on("[data-reveal-secret]", "click", (button) => toggleSecret(button, entry));
  bindCopyButtons(entry);
  bindSavingButtons(entry.id);
}

/** What is copied is the stored text, which the elements that show it may not hold exactly. */
function bindCopyButtons(entry: Entry): void {
  on("#copy", "click", () => copyText(entry.password, { copied: "Password copied." }));
  on("#copy-username", "click", () => {
    copyText(entry.username, {
      copied: "Username / email copied.",
      empty: "No username or email is saved for this item.",
      refused: "Could not copy the username or email. Check clipboard access and try again.",
    });
  });
  on("[data-copy-secret]", "click", (button) => {
    copyText(secretValue(entry, button.dataset.copySecret ?? ""), { copied: "Copied." });
  });
}

function bindSavingButtons(id: string): void {
  const ids = new Set([id]);
  on("#favorite", "click", () => saveChange((vault) => toggleFavorite(vault, id)));
  on("#delete", "click", () => runBulkAction(ids, "trash"));
  on("#restore", "click", () => runBulkAction(ids, "restore"));
  bindPurgeButton("purge", () => ids);
}

function closeDetails(): void {
  updateAndRender({ selected: null, editing: false });
  scrollIntoViewOnNarrow(".entries");
}

function openWebsite(entry: Entry): Promise<void> {
  return runExclusive(async () => {
    const url = normalizeWebsiteUrl(entry.website);
    if (!url) throw new Error("Enter a valid HTTP or HTTPS website address.");
    await callBackend("open_website", { url });
  });
}

function togglePassword(button: HTMLElement): void {
  const field = requireById<HTMLInputElement>("entry-password");
  const isRevealed = field.type === "password";
  field.type = isRevealed ? "text" : "password";
  button.textContent = isRevealed ? "Hide" : "Show";
}

function toggleSecret(button: HTMLElement, entry: Entry): void {
  const name = button.dataset.revealSecret ?? "";
  const isRevealed = button.getAttribute("aria-pressed") !== "true";
  requireById(`secret-${name}`).textContent = isRevealed ? secretValue(entry, name) : SECRET_MASK;
  button.setAttribute("aria-pressed", String(isRevealed));
  button.textContent = revealLabel(button.textContent, isRevealed);
}
