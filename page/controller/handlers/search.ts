import { requireById } from "../dom";
import { updateAndRender } from "../render";
import { state } from "../state";

export function bindSearch(): void {
  const box = requireById<HTMLInputElement>("search");

  // Redrawing the box would destroy a composition (a dead key, Chinese or Japanese input), so the
  // search waits for its end. WebKit's last input events of one do not all say `isComposing`.
  let isComposing = false;
  box.addEventListener("compositionstart", () => {
    isComposing = true;
  });
  box.addEventListener("compositionend", () => {
    isComposing = false;
    search(box);
  });
  box.addEventListener("input", (event) => {
    if (!isComposing && !(event as InputEvent).isComposing) search(box);
  });
}

function search({ value, selectionStart }: HTMLInputElement): void {
  // A lock ends a composition too, and its text must not return to the state then.
  if (state.busy || !state.vault) return;
  updateAndRender({ query: value, page: 0, checked: new Set(), editing: false });

  const redrawn = requireById<HTMLInputElement>("search");
  redrawn.focus();
  redrawn.setSelectionRange(selectionStart, selectionStart);
}
