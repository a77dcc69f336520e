import type { FormValues } from "../vault/entry-form";
import type { Field } from "./dom";

/**
 * Returns a function that reads a form which has just been drawn from the `stored` texts.
 *
 * A control cannot hold every text: an input drops line breaks, a text area turns CR LF into LF,
 * and markup replaces NUL. So a field that nobody has typed in, and that still shows what it was
 * drawn with, reads as its stored text: changing one field never alters another.
 */
export function formReader(form: HTMLElement, stored: FormValues): () => FormValues {
  const drawn = new Map(shownValues(form));
  const typedIn = new Set<string>();
  form.addEventListener("input", ({ target }) => typedIn.add((target as Field).name));

  return () => {
    const values = shownValues(form).map(([name, shown]) => {
      const isUntouched = !typedIn.has(name) && shown === drawn.get(name);
      return [name, isUntouched ? (stored[name] ?? shown) : shown];
    });
    return Object.fromEntries(values);
  };
}

function shownValues(form: HTMLElement): [name: string, value: string][] {
  const fields = [...form.querySelectorAll<Field>("[name]:not(:disabled)")];
  return fields.map((field) => [field.name, field.value]);
}
