// The one road by which a changed vault reaches its file. The page takes the change over only
// once the host has written it, so a failed save leaves everything as it was.
import { filterEntries, PAGE_SIZE } from "../vault/collections";
import { sealVault } from "../vault/crypto";
import type { Envelope } from "../vault/envelope";
import type { Vault } from "../vault/model";
import { fileSave } from "./bridge";
import { byId } from "./dom";
import { lockEditor } from "./editor-lock";
import { runExclusive } from "./exclusive";
import { showNotice } from "./notice";
import { render } from "./render";
import { isStale, state, unlockedVault, updateState } from "./state";

/** Saves what `change` makes of the open vault, as one exclusive operation. */
export function saveChange(change: (vault: Vault) => Vault): Promise<void> {
  return runExclusive((generation) => saveVault(change(unlockedVault()), generation));
}

export async function saveVault(vault: Vault, generation: number): Promise<void> {
  const { vaultKey, chosenVault, currentEnvelope } = state;
  if (!vaultKey || !chosenVault || !currentEnvelope) throw new Error("The vault is locked.");

  const unlockEditor = lockEditor();
  try {
    showProgress("Encrypting…");
    const envelope = await sealVault(vault, vaultKey, currentEnvelope.salt, chosenVault.owner);
    if (isStale(generation)) return;

    showProgress("Saving on this device…");
    showNotice("Saving encrypted changes on this device…");
    await fileSave(chosenVault.id, envelope, currentEnvelope);
    if (isStale(generation)) return;

    adoptSavedVault(vault, envelope);
    render();
    showNotice("Saved to your local vault file. No cloud upload.");
  } finally {
    unlockEditor();
  }
}

function showProgress(text: string): void {
  byId("save-login")?.replaceChildren(text);
}

function adoptSavedVault(vault: Vault, envelope: Envelope): void {
  // The editor puts a new entry last.
  const editedId = state.editing ? (state.selected ?? vault.entries.at(-1)?.id) : undefined;
  updateState({ vault, currentEnvelope: envelope, editing: false, checked: new Set() });
  if (editedId !== undefined) bringIntoView(vault, editedId);
}

/** Selects the entry and turns to its page, leaving a collection or search that hides it. */
function bringIntoView(vault: Vault, id: string): void {
  const findPosition = () =>
    filterEntries(vault, state.scope, state.query, state.sort).findIndex(
      (entry) => entry.id === id,
    );

  let position = findPosition();
  if (position === -1) {
    updateState({ scope: "all", query: "" });
    position = Math.max(0, findPosition());
  }
  updateState({ selected: id, page: Math.floor(position / PAGE_SIZE) });
}
