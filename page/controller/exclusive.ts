import { disableControls, syncDisabledState } from "./disabled-state";
import { byId } from "./dom";
import { rememberFocus } from "./focus";
import { messageOf, showNotice } from "./notice";
import { isStale, state } from "./state";

/**
 * Runs one operation at a time with the buttons disabled, and shows its failure. The operation is
 * handed the current generation; after each step that it awaits, it must end without effect when
 * that has gone stale. It starts at once, so it still counts as part of the user's gesture.
 */
export async function runExclusive(
  operation: (generation: number) => Promise<void>,
): Promise<void> {
  if (state.busy) return;
  const { generation } = state;
  const restoreFocus = rememberFocus();

  state.busy = true;
  const enableButtons = disableControls("button");
  syncDisabledState();

  try {
    await operation(generation);
  } catch (failure) {
    if (!isStale(generation)) showFailure(failure);
  }

  // A lock has redrawn the page, and `busy` may belong to a newer operation by now.
  if (isStale(generation)) return;
  state.busy = false;
  enableButtons();
  syncDisabledState();
  restoreFocus();
}

function showFailure(failure: unknown): void {
  const message = messageOf(failure, "Something went wrong. Try again.");
  showNotice(message, "warning");

  const master = byId("master");
  if (message.startsWith("Incorrect master password")) master?.setAttribute("aria-invalid", "true");
  master?.focus();
}
