import { checkVault } from "../vault/check-vault";
import { utf8Length } from "../vault/encoding";
import {
  type Entry,
  type Folder,
  folderNameOf,
  foldersOf,
  isTrashed,
  itemType,
  MAX_ENTRIES,
  MAX_FOLDERS,
  type Vault,
} from "../vault/model";
import { inFolder } from "../vault/operations";
import type { ParsedExport } from "./builder";

export const PREVIEW_ROWS = 50;

/** A little below what can be sealed, so that a plan that passes can always be saved. */
const MAX_COMBINED_BYTES = 5_900_000;

/** What an import would do. Nothing is stored until the user confirms it. */
export interface ImportPlan {
  vault: Vault;
  added: number;
  duplicates: number;
  foldersAdded: number;
  skipped: number;
  warnings: string[];
  preview: { title: string; folder: string }[];
}

/** Adds the parsed logins to a copy of the vault. What the vault holds already never changes. */
export function mergeImport(open: Vault, parsed: ParsedExport): ImportPlan {
  checkVault(open);
  checkVault(parsed.vault);

  const { newFolders, mappedIds } = mapFolders(foldersOf(open), parsed.vault.folders);
  const imported = parsed.vault.entries.map((entry) =>
    inFolder({ ...entry, id: crypto.randomUUID() }, mappedIds.get(entry.folderId ?? "")),
  );
  const added = withoutDuplicates(imported, open.entries);
  const usedFolderIds = new Set(added.map((entry) => entry.folderId));
  const addedFolders = newFolders.filter((folder) => usedFolderIds.has(folder.id));

  const vault = {
    ...open,
    entries: [...open.entries, ...added],
    folders: [...foldersOf(open), ...addedFolders],
  };
  checkCombined(vault);

  return {
    vault,
    added: added.length,
    duplicates: imported.length - added.length,
    foldersAdded: addedFolders.length,
    skipped: parsed.skipped,
    warnings: parsed.warnings,
    preview: added
      .slice(0, PREVIEW_ROWS)
      .map((entry) => ({ title: entry.title, folder: folderNameOf(vault, entry) })),
  };
}

/** Maps each imported folder's id to the existing folder of exactly its name, or to a new one. */
function mapFolders(existing: Folder[], imported: Folder[]) {
  const idsByName = new Map(existing.map((folder) => [folder.name, folder.id]));
  const newFolders: Folder[] = [];
  const mappedIds = new Map<string, string>();

  for (const { id: importedId, name } of imported) {
    let id = idsByName.get(name);
    if (id === undefined) {
      id = crypto.randomUUID();
      idsByName.set(name, id);
      newFolders.push({ id, name });
    }
    mappedIds.set(importedId, id);
  }
  return { newFolders, mappedIds };
}

function withoutDuplicates(imported: Entry[], existing: Entry[]): Entry[] {
  const seen = new Set(existing.map(dedupeKey));
  const kept: Entry[] = [];
  for (const entry of imported) {
    const key = dedupeKey(entry);
    if (!seen.has(key)) kept.push(entry);
    seen.add(key);
  }
  return kept;
}

function dedupeKey(entry: Entry): string {
  const { title, username, password, website, notes, folderId = "", favorite = false } = entry;
  const texts = [title, username, password, website, notes];
  return JSON.stringify([itemType(entry), ...texts, folderId, favorite, isTrashed(entry)]);
}

function checkCombined(vault: Required<Vault>): void {
  if (vault.entries.length > MAX_ENTRIES || vault.folders.length > MAX_FOLDERS) {
    throw new Error("The combined vault exceeds the limit of 10,000 entries or 1,000 folders.");
  }
  checkVault(vault);
  if (utf8Length(JSON.stringify(vault)) > MAX_COMBINED_BYTES) {
    throw new Error("The combined vault is too large. Import a smaller export.");
  }
}
