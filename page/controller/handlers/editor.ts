import { entryFromForm, type FormValues, formValuesOf } from "../../vault/entry-form";
import { type Entry, type ItemType, MAX_LENGTH } from "../../vault/model";
import { putEntry } from "../../vault/operations";
import { generatePassword } from "../../vault/password-generator";
import { checkPrivateKey } from "../../vault/private-key";
import { copyText } from "../clipboard";
import { type Field, on, onSubmit, requireById } from "../dom";
import { runExclusive } from "../exclusive";
import { formReader } from "../form-reader";
import { updateAndRender } from "../render";
import { saveChange } from "../save";
import { isStale, selectedEntry, state } from "../state";

const FIELDS_OF_EVERY_TYPE = ["field-title", "notes", "entry-folder"];

export function bindEditor(): void {
  const existing = selectedEntry();
  const readForm = formReader(requireById("entry-form"), existing ? formValuesOf(existing) : {});

  onSubmit("#entry-form", () => saveEntry(readForm(), existing));
  on("#cancel", "click", () => updateAndRender({ editing: false }));
  on("#item-type", "change", changeType);

  on("#generate", "click", () => setValue("field-password", generatePassword()));
  on("#copy-generated", "click", () => copyPassword(readForm()));

  on("#ssh-auth", "change", showAuthenticationFields);
  on("#toggle-key-editor", "click", toggleKeyEditor);
  on("#private-key-file", "change", loadKeyFile);
}

function saveEntry(form: FormValues, existing: Entry | undefined): Promise<void> {
  const id = existing?.id ?? crypto.randomUUID();
  return saveChange((vault) => putEntry(vault, entryFromForm(form, existing, id)));
}

function changeType(select: HTMLSelectElement): void {
  if (state.busy || state.selected !== null) return;
  const typed = FIELDS_OF_EVERY_TYPE.map((id) => ({ id, value: requireById<Field>(id).value }));
  updateAndRender({ newType: select.value as ItemType });
  for (const { id, value } of typed) setValue(id, value);
}

function copyPassword({ password = "" }: FormValues): Promise<void> {
  return copyText(password, {
    copied: "Password copied. Save this item to keep it in your vault.",
    empty: "Generate or enter a password first.",
    refused: "Could not copy the password. Check clipboard access and try again.",
  });
}

function showAuthenticationFields(select: HTMLSelectElement): void {
  const usesKey = select.value === "key";
  requireById("ssh-key-fields").hidden = !usesKey;
  requireById("ssh-password-fields").hidden = usesKey;
}

function toggleKeyEditor(): void {
  const keyEditor = requireById("private-key");
  keyEditor.hidden = !keyEditor.hidden;
  if (!keyEditor.hidden) keyEditor.focus();
}

function loadKeyFile(input: HTMLInputElement): Promise<void> {
  return runExclusive(async (generation) => {
    const file = input.files?.[0];
    if (!file) return;
    if (file.size > MAX_LENGTH.privateKey) {
      throw new Error("Private key files must be 64 KB or smaller.");
    }

    const text = await file.text();
    if (isStale(generation) || !state.editing) return;

    setValue("private-key", checkPrivateKey(text));
    setValue("key-file-name", file.name);
    requireById("key-file-status").textContent = `${file.name} · ready to encrypt when you save.`;
    // Choosing the same file again counts as a change only when the input has been emptied.
    input.value = "";
  });
}

function setValue(id: string, value: string): void {
  requireById<Field>(id).value = value;
}
