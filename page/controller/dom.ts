export type Field = HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement;
export type Control = Field | HTMLButtonElement;

export const appRoot = requireById("app");

export function byId<T extends HTMLElement = HTMLElement>(id: string): T | null {
  return document.getElementById(id) as T | null;
}

/** An element that the current screen is known to have. */
export function requireById<T extends HTMLElement = HTMLElement>(id: string): T {
  const element = byId<T>(id);
  if (!element) throw new Error(`The page has no element "${id}".`);
  return element;
}

export function findAll<T extends HTMLElement = HTMLElement>(selector: string): T[] {
  return [...appRoot.querySelectorAll<T>(selector)];
}

/** Listens on each element of the current screen that matches the selector; there may be none. */
export function on<T extends HTMLElement, Type extends keyof HTMLElementEventMap>(
  selector: string,
  type: Type,
  handler: (element: T, event: HTMLElementEventMap[Type]) => void,
): void {
  for (const element of findAll<T>(selector)) {
    element.addEventListener(type, (event) => handler(element, event));
  }
}

/** Handles a form's submission in place of the browser. */
export function onSubmit(selector: string, handler: () => void): void {
  on(selector, "submit", (_form, event) => {
    event.preventDefault();
    handler();
  });
}

/** Returns a function that gives the element back the content that it has now. */
export function rememberContent(element: HTMLElement): () => void {
  const content = [...element.childNodes];
  return () => element.replaceChildren(...content);
}

/** Turns the "Show" of a label into "Hide" when the secret is revealed, and back. */
export function revealLabel(label: string | null, isRevealed: boolean): string {
  return (label ?? "").replace(/Show|Hide/, isRevealed ? "Hide" : "Show");
}
