import { appRoot, findAll } from "./dom";

/** Up to this width the style sheet stacks the list above the details. */
const NARROW_WIDTH = 800;

/** Notes how far the panes are scrolled, and returns a function that scrolls them there again. */
export function rememberScroll(selectors: string[]): () => void {
  const offsets = selectors
    .map((selector) => ({ selector, top: appRoot.querySelector(selector)?.scrollTop ?? 0 }))
    // A new pane starts at its top, and setting that again would force a layout for nothing.
    .filter(({ top }) => top > 0);
  return () => {
    for (const { selector, top } of offsets) {
      for (const pane of findAll(selector)) pane.scrollTop = top;
    }
  };
}

export function scrollIntoViewOnNarrow(selector: string): void {
  if (window.innerWidth > NARROW_WIDTH) return;
  appRoot.querySelector(selector)?.scrollIntoView({ block: "start", behavior: "auto" });
}
