// The vault screen's main area: the heading, the list pane and the detail pane.
import { Plus } from "lucide";
import { folderOfScope } from "../vault/collections";
import { type Folder, findEntry, MAX_LENGTH } from "../vault/model";
import { collectionTitle } from "./collections";
import { renderDetailPane } from "./detail-pane";
import { renderEditor } from "./editor";
import { flag, html, type Markup } from "./html";
import { iconHtml } from "./icons";
import { renderListPane } from "./list-pane";
import type { UnlockedViewState } from "./view-state";

export function renderVaultView(view: UnlockedViewState): Markup {
  const { vault, scope, newType } = view;
  const folder = folderOfScope(vault, scope);
  const entry = findEntry(vault, view.selected);
  const detail = view.editing
    ? renderEditor(entry, vault, folder?.id, newType ? `type:${newType}` : scope)
    : renderDetailPane(entry, vault, scope === "trash");

  return html`
    ${renderHeading(view)}
    ${folder && renderFolderSettings(folder)}
    <div class="vault-layout organized-layout">
      <section class="entries">${renderListPane(view)}</section>
      <section class="detail">${detail}</section>
    </div>
  `;
}

function renderHeading({ vault, scope, listed }: UnlockedViewState): Markup {
  const inTrash = scope === "trash";
  const assurance = inTrash
    ? "Restore anytime, or delete permanently."
    : "Encrypted and stored on this computer.";
  return html`
    <section class="vault-heading">
      <div>
        <span class="eyebrow">YOUR PRIVATE COLLECTION</span>
        <h1>${collectionTitle(vault, scope)}</h1>
        <p>${listed.length} ${listed.length === 1 ? "item" : "items"} &middot; ${assurance}</p>
      </div>
      <button id="add" class="primary compact" ${flag("hidden", inTrash)}>
        ${iconHtml(Plus)} Add item
      </button>
    </section>
  `;
}

function renderFolderSettings(folder: Folder): Markup {
  return html`
    <details class="folder-settings">
      <summary>Manage folder</summary>
      <form id="rename-folder">
        <label for="rename-name">Folder name</label>
        <input id="rename-name" name="name" value="${folder.name}" required
          maxlength="${MAX_LENGTH.folderName}">
        <button class="quiet" type="submit">Rename</button>
        <button id="remove-folder" class="quiet" type="button">Remove folder</button>
        <small>Removing a folder keeps its logins in No folder.</small>
      </form>
    </details>
  `;
}
