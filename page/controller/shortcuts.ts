const ALWAYS_BLOCKED = ["f12", "f5", "contextmenu"];
const HISTORY_KEYS = ["arrowleft", "arrowright"];
/** Print, save page, view source, reload and find. */
const PAGE_COMMAND_KEYS = ["p", "s", "u", "r", "f"];
const DEVELOPER_TOOL_KEYS = ["i", "j", "c"];

/** Keeps the web view from acting as a browser, whose commands could expose or drop the vault. */
export function blockBrowserShortcuts(target: GlobalEventHandlers = document): void {
  target.addEventListener("contextmenu", (event) => event.preventDefault(), { capture: true });
  target.addEventListener("keydown", blockShortcut, { capture: true });
}

function blockShortcut(event: KeyboardEvent): void {
  if (!isBrowserShortcut(event)) return;
  event.preventDefault();
  event.stopImmediatePropagation();
}

function isBrowserShortcut(event: KeyboardEvent): boolean {
  // Autofill sends key events that name no key.
  const key = event.key?.toLowerCase() ?? "";
  const isCommand = event.ctrlKey || event.metaKey;
  return (
    ALWAYS_BLOCKED.includes(key) ||
    (event.shiftKey && key === "f10") ||
    (event.altKey && HISTORY_KEYS.includes(key)) ||
    (isCommand && PAGE_COMMAND_KEYS.includes(key)) ||
    (isCommand && event.shiftKey && DEVELOPER_TOOL_KEYS.includes(key))
  );
}
