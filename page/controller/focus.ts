// A render replaces every control and an exclusive operation disables them, and both drop the
// focus. Someone who works by keyboard would start again from the top of the page each time.
import { appRoot } from "./dom";

/** The attributes by which a control is known again after a render. */
const IDENTIFYING_ATTRIBUTES = [
  "id",
  "data-id",
  "data-check",
  "data-scope",
  "data-copy-secret",
  "data-toggle-password",
];

/** Where the focus waits when its control is gone or disabled, innermost first. */
const REGIONS = [".pagination", ".entries", ".detail", ".collections", ".vault-screen"];

/**
 * Notes where the keyboard is, and returns a function that puts it back there or close by. That
 * function does nothing when something else has taken the focus meanwhile.
 */
export function rememberFocus(): () => void {
  const focused = appRoot.querySelector(":focus-visible");
  const places = focused ? placesOf(focused) : [];
  return () => {
    for (const place of places) {
      if (appRoot.contains(document.activeElement)) return;
      focusPlace(place);
    }
  };
}

/** Selectors for the element itself and then for the regions around it. */
function placesOf(element: Element): string[] {
  const own = IDENTIFYING_ATTRIBUTES.flatMap((name) => {
    const value = element.getAttribute(name);
    return value === null ? [] : [`[${name}="${CSS.escape(value)}"]`];
  });
  return [...own, ...REGIONS.filter((region) => element.closest(region))];
}

function focusPlace(selector: string): void {
  const element = appRoot.querySelector<HTMLElement>(selector);
  if (element && REGIONS.includes(selector)) element.tabIndex = -1;
  element?.focus({ preventScroll: true });
}
