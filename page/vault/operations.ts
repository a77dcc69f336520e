// Changes to a vault. Each returns a new vault and leaves its input alone, so the page can go on
// with the old one when the save fails.
import { type Entry, foldersOf, isTrashed, type Vault } from "./model";

export type BulkAction = "trash" | "restore" | "purge" | "move";

export function applyBulkAction(
  vault: Vault,
  ids: ReadonlySet<string>,
  action: BulkAction,
  folderId = "",
): Vault {
  const isChosen = (entry: Entry) => ids.has(entry.id);
  switch (action) {
    case "trash":
      return changeEntries(vault, isChosen, trashed);
    case "restore":
      return changeEntries(vault, isChosen, restored);
    case "purge":
      return removeEntries(vault, (entry) => isChosen(entry) && isTrashed(entry));
    case "move":
      if (folderId && !foldersOf(vault).some((folder) => folder.id === folderId)) {
        throw new Error("Choose an existing folder.");
      }
      return changeEntries(vault, isChosen, (entry) => inFolder(entry, folderId));
  }
}

/** Puts the entry last, in place of any entry with its id. */
export function putEntry(vault: Vault, entry: Entry): Vault {
  const others = vault.entries.filter((other) => other.id !== entry.id);
  return { ...vault, entries: [...others, entry] };
}

export function toggleFavorite(vault: Vault, id: string): Vault {
  return changeEntries(
    vault,
    (entry) => entry.id === id,
    (entry) => ({ ...entry, favorite: !entry.favorite }),
  );
}

export function addFolder(vault: Vault, name: string): Vault {
  return { ...vault, folders: [...foldersOf(vault), { id: crypto.randomUUID(), name }] };
}

export function renameFolder(vault: Vault, id: string, name: string): Vault {
  const folders = foldersOf(vault).map((folder) =>
    folder.id === id ? { ...folder, name } : folder,
  );
  return { ...vault, folders };
}

/** Removes the folder and keeps its entries, trashed ones too, in no folder. */
export function removeFolder(vault: Vault, id: string): Vault {
  const folders = foldersOf(vault).filter((folder) => folder.id !== id);
  return changeEntries(
    { ...vault, folders },
    (entry) => entry.folderId === id,
    (entry) => inFolder(entry, undefined),
  );
}

/** A copy of the entry in the given folder. Without a folder it has no `folderId` member. */
export function inFolder(entry: Entry, folderId: string | undefined): Entry {
  if (folderId) return { ...entry, folderId };
  const { folderId: _, ...unfiled } = entry;
  return unfiled;
}

function trashed(entry: Entry): Entry {
  return { ...entry, deletedAt: entry.deletedAt ?? Date.now() };
}

function restored({ deletedAt: _, ...entry }: Entry): Entry {
  return entry;
}

function changeEntries(
  vault: Vault,
  isChosen: (entry: Entry) => boolean,
  change: (entry: Entry) => Entry,
): Vault {
  const entries = vault.entries.map((entry) => (isChosen(entry) ? change(entry) : entry));
  return { ...vault, entries };
}

function removeEntries(vault: Vault, isChosen: (entry: Entry) => boolean): Vault {
  return { ...vault, entries: vault.entries.filter((entry) => !isChosen(entry)) };
}
