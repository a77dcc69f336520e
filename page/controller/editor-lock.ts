import { disableControls } from "./disabled-state";
import { byId, findAll, rememberContent, requireById } from "./dom";

/**
 * Holds the editor still while its contents are saved, since what is typed meanwhile would be lost.
 * Returns a function that undoes exactly this; it touches no form that was drawn later.
 */
export function lockEditor(): () => void {
  const form = byId("entry-form");
  if (!form) return () => {};

  const texts = findAll<HTMLInputElement | HTMLTextAreaElement>("#entry-form :is(input, textarea)");
  const saveButton = requireById("save-login");
  const restoreSaveButton = rememberContent(saveButton);
  const enableChoices = disableControls("#entry-form select, #private-key-file");

  for (const text of texts) text.readOnly = true;
  form.setAttribute("aria-busy", "true");
  saveButton.classList.add("is-saving");

  return () => {
    for (const text of texts) text.readOnly = false;
    form.removeAttribute("aria-busy");
    saveButton.classList.remove("is-saving");
    enableChoices();
    restoreSaveButton();
  };
}
