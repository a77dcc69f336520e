import { byId } from "./dom";
import { updateAndRender } from "./render";
import { chosenFileState, lockedState, state, updateState } from "./state";

/** Drops the key and all that was decrypted, at once. Closing forgets the chosen file as well. */
export function lockVault(close = false): void {
  if (close) updateState(chosenFileState(null));
  updateAndRender({ ...lockedState(), generation: state.generation + 1 });
}

export function backToVaults(): void {
  if (state.busy || state.choosingFile) return;
  lockVault(true);
  byId("create-local")?.focus();
}
