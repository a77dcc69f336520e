import { foldersOf, NO_FOLDER, type Vault } from "../vault/model";
import { flag, html, type Markup } from "./html";

/** The options of a select, from a table of values and their labels. */
export function renderOptions(labels: Record<string, string>, chosen: string): Markup[] {
  return Object.entries(labels).map(([value, label]) => renderOption(value, label, chosen));
}

export function renderFolderOptions(vault: Vault, chosenId = ""): Markup[] {
  const folders = [{ id: "", name: NO_FOLDER }, ...foldersOf(vault)];
  return folders.map(({ id, name }) => renderOption(id, name, chosenId));
}

function renderOption(value: string, label: string, chosen: string): Markup {
  return html`<option value="${value}" ${flag("selected", value === chosen)}>${label}</option>`;
}
