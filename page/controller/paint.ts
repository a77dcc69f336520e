/** A covered window may get no frames at all, though it does not count as hidden. */
const MAX_WAIT_MS = 100;

/** Resolves once what the page shows now has been painted, or at once when nobody can see it. */
export function nextPaint(): Promise<void> {
  if (document.hidden) return Promise.resolve();
  return new Promise((resolve) => {
    // A frame's callbacks run before it is painted; a task queued from one runs after.
    requestAnimationFrame(() => setTimeout(resolve));
    setTimeout(resolve, MAX_WAIT_MS);
  });
}
