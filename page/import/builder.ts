// What all export readers share: they hand logins to a builder, which holds them to the limits.
import { checkVault } from "../vault/check-vault";
import { type Entry, MAX_ENTRIES, MAX_LENGTH, type Vault } from "../vault/model";
import { inFolder } from "../vault/operations";
import { WARNINGS } from "./warnings";

export interface ParsedExport {
  /** The imported logins and the folders that they use. */
  vault: Required<Vault>;
  /** How many items of the export were not logins. */
  skipped: number;
  warnings: string[];
}

export type ImportedLogin = Omit<Entry, "id" | "type" | "card" | "ssh">;

export interface ImportBuilder {
  readonly vault: Required<Vault>;
  readonly warnings: Set<string>;
  /** The id of the folder with exactly this path, made on first use. None for an empty path. */
  folder(path: string): string | undefined;
  skip(): void;
  add(login: ImportedLogin): void;
  finish(): ParsedExport;
}

export function importBuilder(): ImportBuilder {
  const vault: Required<Vault> = { entries: [], folders: [] };
  const warnings = new Set<string>();
  const folderIds = new Map<string, string>();
  let skipped = 0;

  function folder(path: string): string | undefined {
    if (path.length > MAX_LENGTH.folderName) {
      throw new Error(
        "An exported folder path exceeds 100 characters. " +
          "Shorten it in the source app before exporting.",
      );
    }
    if (path && !folderIds.has(path)) {
      const id = crypto.randomUUID();
      folderIds.set(path, id);
      vault.folders.push({ id, name: path });
    }
    return folderIds.get(path);
  }

  function skip(): void {
    skipped += 1;
  }

  function add(login: ImportedLogin): void {
    const entry = { id: crypto.randomUUID(), ...login, title: login.title || "Untitled login" };
    vault.entries.push(inFolder(entry, login.folderId));
    if (vault.entries.length > MAX_ENTRIES) {
      throw new Error("An import can contain at most 10,000 logins.");
    }
  }

  function finish(): ParsedExport {
    checkVault(vault);
    if (skipped > 0) warnings.add(WARNINGS.nonLogins);
    return { vault, skipped, warnings: [...warnings] };
  }

  return { vault, warnings, folder, skip, add, finish };
}
