import { ArrowLeft, ArrowRight, ChevronRight, Search, Star, Trash } from "lucide";
import { entriesOnPage, lastPageOf, PAGE_SIZE } from "../vault/collections";
import { type Entry, folderNameOf, type Vault } from "../vault/model";
import { flag, html, type Markup } from "./html";
import { iconHtml } from "./icons";
import { initialOf, itemSubtitle } from "./items";
import { renderFolderOptions, renderOptions } from "./options";
import type { UnlockedViewState } from "./view-state";

const SORT_LABELS = { asc: "Name A-Z", desc: "Name Z-A" };
const BADGE_COLORS = 4;

export function renderListPane(view: UnlockedViewState): Markup {
  const shown = entriesOnPage(view.listed, view.page);
  const rows = shown.map((entry, position) => renderRow(entry, position, view));
  const isPageChecked = shown.length > 0 && shown.every((entry) => view.checked.has(entry.id));

  return html`
    <div class="search-wrap">
      ${iconHtml(Search)}
      <input id="search" aria-label="Search items" value="${view.query}"
        placeholder="Search ${view.scope === "trash" ? "trash" : "this collection"}">
    </div>
    <div class="collection-toolbar">
      <label class="check-label">
        <input id="select-page" type="checkbox" aria-label="Select this page"
          ${flag("checked", isPageChecked)}> Select page
      </label>
      <select id="sort" aria-label="Sort items">${renderOptions(SORT_LABELS, view.sort)}</select>
    </div>
    ${view.checked.size > 0 && renderBulkToolbar(view)}
    <div id="entry-list">${rows.length > 0 ? rows : renderEmptyList(view)}</div>
    ${renderPagination(view)}
  `;
}

function renderBulkToolbar({ vault, scope, checked }: UnlockedViewState): Markup {
  return html`
    <div class="bulk-toolbar">
      <strong>${checked.size} selected</strong>
      <button id="clear-selection" class="quiet">Clear</button>
      ${scope === "trash" ? renderTrashActions() : renderFilingActions(vault)}
    </div>
  `;
}

function renderTrashActions(): Markup {
  return html`
    <button id="bulk-restore" class="quiet">Restore</button>
    <button id="bulk-purge" class="quiet danger">Delete forever</button>
  `;
}

function renderFilingActions(vault: Vault): Markup {
  return html`
    <select id="move-folder" aria-label="Destination folder">${renderFolderOptions(vault)}</select>
    <button id="bulk-move" class="quiet">Move</button>
    <button id="bulk-trash" class="quiet">${iconHtml(Trash)} Trash</button>
  `;
}

function renderRow(entry: Entry, position: number, view: UnlockedViewState): Markup {
  const { id, title } = entry;
  return html`
    <div class="login-row${id === view.selected && " selected"}">
      <input class="row-check" type="checkbox" data-check="${id}" aria-label="Select ${title}"
        ${flag("checked", view.checked.has(id))}>
      <button class="entry" data-id="${id}">
        <span class="favicon color-${position % BADGE_COLORS}">${initialOf(title) || "?"}</span>
        <span class="entry-text">
          <strong>${title}</strong>
          <small>${itemSubtitle(entry)}</small>
          <span class="entry-folder">${folderNameOf(view.vault, entry)}</span>
        </span>
        ${entry.favorite ? iconHtml(Star, "favorite-star") : iconHtml(ChevronRight)}
      </button>
    </div>
  `;
}

function renderEmptyList(view: UnlockedViewState): Markup {
  const [heading, advice] = emptyListTexts(view);
  return html`
    <div class="empty-list">
      ${iconHtml(view.scope === "trash" ? Trash : Search)}
      <strong>${heading}</strong>
      <p>${advice}</p>
    </div>
  `;
}

function emptyListTexts({ query, scope }: UnlockedViewState): [heading: string, advice: string] {
  if (query) return ["No matching items", "Try a different name, username, or website."];
  if (scope === "trash") return ["Trash is empty", "Deleted items will appear here."];
  return ["No items here yet", "Add an item or move items into this collection."];
}

function renderPagination({ listed, page }: UnlockedViewState): Markup {
  const total = listed.length;
  const first = page * PAGE_SIZE + 1;
  const last = Math.min((page + 1) * PAGE_SIZE, total);
  return html`
    <div class="pagination">
      <span>${total > 0 ? `${first}-${last}` : 0} of ${total}</span>
      <button id="page-prev" aria-label="Previous page" ${flag("disabled", page === 0)}>
        ${iconHtml(ArrowLeft)}
      </button>
      <button id="page-next" aria-label="Next page" ${flag("disabled", page >= lastPageOf(total))}>
        ${iconHtml(ArrowRight)}
      </button>
    </div>
  `;
}
