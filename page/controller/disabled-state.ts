import { lastPageOf } from "../vault/collections";
import { type Control, findAll } from "./dom";
import { state } from "./state";

/** What could change the vault or the view under a running operation, the editor or an import. */
const BROWSING_CONTROLS = `
  [data-scope], [data-id], [data-check], #search, #sort, #select-page, #clear-selection,
  #folder-form :is(input, button), #rename-folder :is(input, button),
  #move-folder, #bulk-move, #bulk-trash, #bulk-restore, #bulk-purge,
  #add, #empty-add, #favorite, #import-logins, #choose-storage
`;

export function syncDisabledState(): void {
  if (!state.vault) return;
  const { busy, editing, importing, importPlan, page, lastListLength } = state;

  setDisabled(BROWSING_CONTROLS, busy || editing || importing);
  setDisabled("#confirm-import", busy || !importPlan?.added);
  setDisabled("#import-file, #import-format", busy);
  setDisabled("#page-prev", busy || editing || page === 0);
  setDisabled("#page-next", busy || editing || page >= lastPageOf(lastListLength));
}

/** Disables the controls that are enabled, and returns a function that enables exactly those. */
export function disableControls(selector: string): () => void {
  const controls = findAll<Control>(selector).filter((control) => !control.disabled);
  for (const control of controls) control.disabled = true;
  return () => {
    for (const control of controls) control.disabled = false;
  };
}

function setDisabled(selector: string, disabled: boolean): void {
  for (const control of findAll<Control>(selector)) control.disabled = disabled;
}
