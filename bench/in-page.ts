// These functions run inside the page, so each must stand alone. All times are in milliseconds, and
// end when the result is laid out.

/** Clicks the control, and waits until the page shows `done` with its buttons back. */
export function timeClick(control: string, done: string): Promise<number> {
  return new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      if (!document.querySelector(done) || !document.querySelector("#lock:enabled")) return;
      observer.disconnect();
      document.body.getBoundingClientRect();
      resolve(performance.now() - start);
    });
    observer.observe(document.body, { subtree: true, childList: true, attributes: true });

    const start = performance.now();
    document.querySelector<HTMLElement>(control)?.click();
  });
}

export function timeKeystroke(character: string): number {
  document.getElementById("search")?.focus();
  const start = performance.now();
  document.execCommand("insertText", false, character);
  document.body.getBoundingClientRect();
  return performance.now() - start;
}

/** By `Date.now`; null until the first screen has been painted. */
export function timeOfFirstPaint(): number | null {
  const [paint] = performance.getEntriesByName("first-contentful-paint");
  return paint ? performance.timeOrigin + paint.startTime : null;
}
