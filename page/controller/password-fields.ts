// The master password's fields on the create and unlock screens.
import { MIN_MASTER_PASSWORD_LENGTH } from "../vault/crypto";
import { byId, findAll, on, requireById, revealLabel } from "./dom";

const FIELDS = "#master, #confirm";
const TOGGLES = "[data-toggle-password]";

export function bindPasswordFields(): void {
  on(TOGGLES, "click", (toggle) => {
    const field = fieldOf(toggle);
    setRevealed(toggle, field.type === "password");
    field.focus();
  });
  on(FIELDS, "keydown", showCapsLockState);
  on(FIELDS, "keyup", showCapsLockState);
  on(FIELDS, "input", (field) => field.removeAttribute("aria-invalid"));
  // On the document, because undo works wherever the focus is. Adding it again changes nothing.
  document.addEventListener("beforeinput", refuseUndoOfSubmittedPassword);
}

/** Takes the password exactly as typed, and leaves the fields empty and masked. */
export function takeMasterPassword(isNew: boolean): string {
  const password = takeValue("master");
  for (const toggle of findAll(TOGGLES)) setRevealed(toggle, false);

  if (isNew) {
    const confirmation = takeValue("confirm");
    if (password.length < MIN_MASTER_PASSWORD_LENGTH || password !== confirmation) {
      throw new Error("Use at least 16 characters and make sure both passwords match.");
    }
  }
  return password;
}

function takeValue(id: string): string {
  const field = requireById<HTMLInputElement>(id);
  const { value } = field;
  field.value = "";
  field.dataset.submitted = "yes";
  return value;
}

/** Emptying a field leaves its editing history, from which the password could be brought back. */
function refuseUndoOfSubmittedPassword(event: InputEvent): void {
  if (event.inputType.startsWith("history") && byId("master")?.dataset.submitted)
    event.preventDefault();
}

function fieldOf(toggle: HTMLElement): HTMLInputElement {
  return requireById(toggle.dataset.togglePassword ?? "");
}

function setRevealed(toggle: HTMLElement, isRevealed: boolean): void {
  fieldOf(toggle).type = isRevealed ? "text" : "password";
  toggle.setAttribute("aria-pressed", String(isRevealed));
  toggle.setAttribute("aria-label", revealLabel(toggle.getAttribute("aria-label"), isRevealed));
}

function showCapsLockState(_field: HTMLElement, event: KeyboardEvent): void {
  requireById("caps-warning").hidden = !event.getModifierState("CapsLock");
}
