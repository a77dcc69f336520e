// The plaintext of a vault. Objects at any level may hold members that are not named here; every
// operation carries those along, so a vault written by a later version loses nothing.

export const ITEM_TYPES = ["login", "card", "ssh"] as const;
export type ItemType = (typeof ITEM_TYPES)[number];

export interface CardDetails {
  holder: string;
  number: string;
  expiry: string;
  cvv: string;
  brand: string;
}

export interface SshDetails {
  host: string;
  port: string;
  auth: "password" | "key";
  privateKey: string;
  keyFileName: string;
  passphrase: string;
}

export interface Entry {
  id: string;
  type?: ItemType;
  title: string;
  username: string;
  password: string;
  website: string;
  notes: string;
  folderId?: string;
  favorite?: boolean;
  /** When the entry went to the trash, in milliseconds since 1970. Imports may give 0. */
  deletedAt?: number;
  card?: CardDetails;
  ssh?: SshDetails;
}

export interface Folder {
  id: string;
  name: string;
}

export interface Vault {
  entries: Entry[];
  folders?: Folder[];
}

export const MAX_ENTRIES = 10_000;
export const MAX_FOLDERS = 1_000;

/** The longest text of each kind, in UTF-16 code units. */
export const MAX_LENGTH = {
  id: 255,
  text: 10_000,
  folderName: 100,
  holder: 200,
  number: 32,
  expiry: 7,
  cvv: 4,
  brand: 100,
  host: 255,
  port: 5,
  privateKey: 65_536,
  keyFileName: 255,
  passphrase: 1_024,
} as const;

/** What stands in place of a folder's name for an entry that is in none. */
export const NO_FOLDER = "No folder";

export function isItemType(value: unknown): value is ItemType {
  return ITEM_TYPES.some((type) => type === value);
}

export function itemType(entry: Entry): ItemType {
  return entry.type ?? "login";
}

export function isTrashed(entry: Entry): boolean {
  return entry.deletedAt !== undefined;
}

export function findEntry(vault: Vault, id: string | null): Entry | undefined {
  return vault.entries.find((entry) => entry.id === id);
}

export function foldersOf(vault: Vault): Folder[] {
  return vault.folders ?? [];
}

export function folderNameOf(vault: Vault, entry: Entry): string {
  return foldersOf(vault).find((folder) => folder.id === entry.folderId)?.name ?? NO_FOLDER;
}

export function isPort(text: string): boolean {
  return /^\d+$/.test(text) && Number(text) >= 1 && Number(text) <= 65_535;
}
