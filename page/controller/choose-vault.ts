// The two ways in which a vault file comes to be chosen: the dialog, and the memory of last time.
import { resetBackOff } from "./back-off";
import { fileChoose, fileRestore, inShell } from "./bridge";
import { lockVault } from "./lock";
import { messageOf, showNotice } from "./notice";
import { updateAndRender } from "./render";
import { chosenFileState, isStale, state } from "./state";

export async function chooseLocalVault(create: boolean): Promise<void> {
  if (state.busy || state.choosingFile) return;
  if (!inShell) {
    showNotice("Open the desktop application to choose a local vault file.", "warning");
    return;
  }

  lockVault();
  const { generation } = state;
  state.choosingFile = true;
  try {
    const descriptor = await fileChoose(create);
    if (!descriptor || isStale(generation)) return;
    resetBackOff();
    updateAndRender(chosenFileState(descriptor));
  } catch (failure) {
    if (isStale(generation)) return;
    showNotice(messageOf(failure, "Cannot select the local vault."), "warning");
  } finally {
    state.choosingFile = false;
  }
}

/** Offers the last vault at start-up, unless the user has begun to choose one by then. */
export async function reopenLastVault(): Promise<void> {
  const { generation } = state;
  const isOvertaken = () => isStale(generation) || state.choosingFile || state.profile !== null;
  try {
    const descriptor = await fileRestore();
    if (!descriptor?.envelope || isOvertaken() || state.busy) return;
    updateAndRender(chosenFileState(descriptor));
  } catch (failure) {
    if (isOvertaken()) return;
    const fallback = "Cannot reopen the last vault. Choose it with Open vault.";
    showNotice(messageOf(failure, fallback), "warning");
  }
}
