// The sidebar's navigation.
import { Folder, FolderOpen, type IconNode, KeyRound, Plus, Star, Trash, Upload } from "lucide";
import { countCollections, folderOfScope, folderScope } from "../vault/collections";
import { foldersOf, MAX_LENGTH, NO_FOLDER, type Vault } from "../vault/model";
import { html, type Markup } from "./html";
import { iconHtml } from "./icons";
import { TYPE_ICONS } from "./items";
import type { UnlockedViewState } from "./view-state";

interface Collection {
  scope: string;
  label: string;
  icon: IconNode;
}

const FIXED_COLLECTIONS: Collection[] = [
  { scope: "all", label: "All items", icon: KeyRound },
  { scope: "type:login", label: "Logins", icon: TYPE_ICONS.login },
  { scope: "type:card", label: "Cards", icon: TYPE_ICONS.card },
  { scope: "type:ssh", label: "SSH", icon: TYPE_ICONS.ssh },
  { scope: "favorites", label: "Favorites", icon: Star },
  { scope: "unfiled", label: NO_FOLDER, icon: FolderOpen },
  { scope: "trash", label: "Trash", icon: Trash },
];

export function collectionTitle(vault: Vault, scope: string): string | undefined {
  const fixed = FIXED_COLLECTIONS.find((collection) => collection.scope === scope);
  return fixed?.label ?? folderOfScope(vault, scope)?.name;
}

export function renderCollections({ vault, scope }: UnlockedViewState): Markup {
  const counts = countCollections(vault);
  const link = (collection: Collection) =>
    renderCollectionLink(collection, counts.get(collection.scope) ?? 0, collection.scope === scope);
  const folders = folderCollections(vault);

  return html`
    <nav class="collections" aria-label="Vault collections">
      <div class="workspace-label">MY COLLECTION</div>
      ${FIXED_COLLECTIONS.map(link)}
      <div class="folder-heading">FOLDERS <span>${folders.length}</span></div>
      <div class="folder-list">${folders.length > 0 ? folders.map(link) : renderNoFolders()}</div>
      <details class="folder-create">
        <summary>${iconHtml(Plus)} New folder</summary>
        <form id="folder-form">
          <label for="folder-name">Folder name</label>
          <input id="folder-name" name="name" maxlength="${MAX_LENGTH.folderName}" required
            placeholder="e.g. Work">
          <button class="quiet" type="submit">Create folder</button>
        </form>
      </details>
      <button id="import-logins" class="collection-link" type="button">
        ${iconHtml(Upload)}<span>Import logins</span>
      </button>
    </nav>
  `;
}

function folderCollections(vault: Vault): Collection[] {
  return foldersOf(vault)
    .map(({ id, name }) => ({ scope: folderScope(id), label: name, icon: Folder }))
    .sort((a, b) => a.label.localeCompare(b.label));
}

function renderCollectionLink(collection: Collection, count: number, isCurrent: boolean): Markup {
  const { scope, label, icon } = collection;
  return html`
    <button class="collection-link${isCurrent && " current"}" data-scope="${scope}"
      title="${label}" ${isCurrent && html`aria-current="page"`}>
      ${iconHtml(icon)}<span>${label}</span><small>${count}</small>
    </button>
  `;
}

function renderNoFolders(): Markup {
  return html`
    <p class="folder-empty">A place for work, personal,<br>and everything in between.</p>
  `;
}
