// The detail pane while the editor is closed: the selected entry, or a placeholder.
import { ArrowRight, Folder, FolderOpen, RotateCcw, ShieldCheck, Star, Trash, X } from "lucide";
import { type Entry, folderNameOf, isTrashed, itemType, type Vault } from "../vault/model";
import { renderLoginDetails, renderSecretDetails } from "./detail-fields";
import { html, type Markup } from "./html";
import { iconHtml } from "./icons";
import { initialOf, itemTypeLabel } from "./items";

export function renderDetailPane(entry: Entry | undefined, vault: Vault, inTrash: boolean): Markup {
  if (!entry) return inTrash ? renderTrashPlaceholder() : renderPlaceholder();
  return html`
    <div class="detail-topline">
      <span>${inTrash ? "TRASHED ITEM" : `${itemTypeLabel(entry).toUpperCase()} DETAILS`}</span>
      <button id="close-detail" class="icon-button" aria-label="Close item details">
        ${iconHtml(X)}
      </button>
    </div>
    ${renderEntryDetails(entry)}
    <div class="organization-fields">
      <span>${iconHtml(Folder)}${folderNameOf(vault, entry)}</span>
      ${!inTrash && renderFavoriteButton(entry)}
    </div>
  `;
}

function renderEntryDetails(entry: Entry): Markup {
  return html`
    <div class="detail-heading">
      <div class="detail-logo">${initialOf(entry.title)}</div>
      <div>
        <span class="eyebrow">SAVED ${itemTypeLabel(entry).toUpperCase()}</span>
        <h2>${entry.title}</h2>
      </div>
      <span class="saved-badge">${iconHtml(ShieldCheck)} Encrypted</span>
    </div>
    <div class="detail-fields">
      ${itemType(entry) === "login" ? renderLoginDetails(entry) : renderSecretDetails(entry)}
      <label>Notes</label>
      <div class="value notes">${entry.notes || "No notes added."}</div>
    </div>
    <div class="actions">${isTrashed(entry) ? renderTrashedActions() : renderActions(entry)}</div>
  `;
}

function renderActions(entry: Entry): Markup {
  return html`
    <button id="edit" class="primary compact">
      Edit ${itemTypeLabel(entry).toLowerCase()}${iconHtml(ArrowRight)}
    </button>
    <button id="delete" class="quiet danger">${iconHtml(Trash)} Move to Trash</button>
  `;
}

function renderTrashedActions(): Markup {
  return html`
    <button id="restore" class="primary compact">${iconHtml(RotateCcw)} Restore item</button>
    <button id="purge" class="quiet danger">Delete forever</button>
  `;
}

function renderFavoriteButton({ favorite = false }: Entry): Markup {
  return html`
    <button id="favorite" class="quiet" aria-pressed="${String(favorite)}">
      ${iconHtml(Star)} ${favorite ? "Remove favorite" : "Add favorite"}
    </button>
  `;
}

function renderPlaceholder(): Markup {
  return html`
    <div class="empty">
      <div class="empty-icon">${iconHtml(FolderOpen)}</div>
      <h2>Everything has a place.</h2>
      <p>
        Choose an item to view its details.<br>
        Use folders and favorites to keep your collection organized.
      </p>
      <button id="empty-add" class="primary compact">Add an item</button>
    </div>
  `;
}

function renderTrashPlaceholder(): Markup {
  return html`
    <div class="empty">
      <div class="empty-icon">${iconHtml(Trash)}</div>
      <h2>A second chance for your items.</h2>
      <p>
        Select a trashed item to restore it.<br>
        Items stay here until you delete them permanently.
      </p>
    </div>
  `;
}
