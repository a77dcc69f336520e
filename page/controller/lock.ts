import { byId } from "./dom";
import { render } from "./render";
import { chosenFileState, lockedState, state, updateState } from "./state";

/** Drops the key and all that was decrypted, at once. Closing forgets the chosen file as well. */
export function lockVault(close = false): void {
  if (close) updateState(chosenFileState(null));
  updateState({ ...lockedState(), generation: state.generation + 1 });
  closeDropDown();
  render();
  forgetLastMatch();
}

export function backToVaults(): void {
  if (state.busy || state.choosingFile) return;
  lockVault(true);
  byId("create-local")?.focus();
}

/** WebKit's open list is a window of its own. It outlives its control, but not that one's focus. */
function closeDropDown(): void {
  if (document.activeElement instanceof HTMLSelectElement) document.activeElement.blur();
}

/** `RegExp.input` holds the text of the last successful match, which may be a password. */
function forgetLastMatch(): void {
  /^/.test("");
}
