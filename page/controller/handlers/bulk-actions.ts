import { applyBulkAction, type BulkAction } from "../../vault/operations";
import { on, requireById } from "../dom";
import { showNotice } from "../notice";
import { saveChange } from "../save";
import { state } from "../state";

export function bindBulkActions(): void {
  const tickedIds = () => new Set(state.checked);
  on("#bulk-trash", "click", () => runBulkAction(tickedIds(), "trash"));
  on("#bulk-restore", "click", () => runBulkAction(tickedIds(), "restore"));
  on("#bulk-move", "click", () => {
    runBulkAction(tickedIds(), "move", requireById<HTMLSelectElement>("move-folder").value);
  });
  bindPurgeButton("bulk-purge", tickedIds);
}

export function runBulkAction(ids: Set<string>, action: BulkAction, folderId = ""): Promise<void> {
  return saveChange((vault) => applyBulkAction(vault, ids, action, folderId));
}

/** Deleting for good takes two clicks. Only the element is armed, so any render disarms it. */
export function bindPurgeButton(buttonId: string, getIds: () => Set<string>): void {
  on(`#${buttonId}`, "click", (button) => {
    if (button.dataset.confirm === "yes") runBulkAction(getIds(), "purge");
    else armPurgeButton(button);
  });
}

function armPurgeButton(button: HTMLElement): void {
  button.dataset.confirm = "yes";
  button.textContent = "Confirm permanent deletion";
  showNotice(
    "This permanently removes the selected trashed logins. Click again to confirm.",
    "warning",
  );
}
