// Which entries a collection holds, and in what order the list shows them. A collection is named
// by its scope: "all", "type:" and an item type, "favorites", "unfiled", "trash", or "folder:" and
// a folder's id.
import { type Entry, type Folder, foldersOf, isTrashed, itemType, type Vault } from "./model";

export type SortOrder = "asc" | "desc";

export const PAGE_SIZE = 50;

export const titleCollator = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });

// WebKit looks the locale up again at each `toLocaleLowerCase`, which doubles the time of a
// search. Only Turkish, Azeri and Lithuanian have rules of their own, and these letters show them.
const HAS_OWN_CASE_RULES = "IÌ".toLocaleLowerCase() !== "iì";

export function folderScope(folderId: string): string {
  return `folder:${folderId}`;
}

/** The folder that a scope names, if it names one that the vault holds. */
export function folderOfScope(vault: Vault, scope: string): Folder | undefined {
  return foldersOf(vault).find((folder) => folderScope(folder.id) === scope);
}

/** The entries of a collection that match the search, in display order. */
export function filterEntries(
  vault: Vault,
  scope = "all",
  query = "",
  sort: SortOrder = "asc",
): Entry[] {
  const key = lowerCase(query.trim());
  const matching = vault.entries
    .filter((entry) => scopesOf(entry).includes(scope))
    .filter((entry) => key === "" || searchTextOf(entry).includes(key))
    .sort(compareEntries);
  return sort === "asc" ? matching : matching.reverse();
}

/** The size of every collection that is not empty, by scope. */
export function countCollections(vault: Vault): Map<string, number> {
  const counts = new Map<string, number>();
  for (const entry of vault.entries) {
    for (const scope of scopesOf(entry)) counts.set(scope, (counts.get(scope) ?? 0) + 1);
  }
  return counts;
}

/** The number of a list's last page, counting from 0. An empty list still has one page. */
export function lastPageOf(entryCount: number): number {
  return Math.max(0, Math.ceil(entryCount / PAGE_SIZE) - 1);
}

export function entriesOnPage(entries: Entry[], page: number): Entry[] {
  return entries.slice(page * PAGE_SIZE, (page + 1) * PAGE_SIZE);
}

function scopesOf(entry: Entry): string[] {
  if (isTrashed(entry)) return ["trash"];
  const place = entry.folderId ? folderScope(entry.folderId) : "unfiled";
  const scopes = ["all", `type:${itemType(entry)}`, place];
  if (entry.favorite) scopes.push("favorites");
  return scopes;
}

/** Secrets and notes are left out, so that a search cannot be used to probe them. */
function searchTextOf({ title, username, website, card, ssh }: Entry): string {
  const fields = [title, username, website, card?.holder, card?.brand, ssh?.host];
  return lowerCase(fields.join(" "));
}

function lowerCase(text: string): string {
  return HAS_OWN_CASE_RULES ? text.toLocaleLowerCase() : text.toLowerCase();
}

function compareEntries(a: Entry, b: Entry): number {
  return titleCollator.compare(a.title, b.title) || a.id.localeCompare(b.id);
}
