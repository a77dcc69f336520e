import { isObject, isText, type JsonObject } from "./json";
import { isItemType, isPort, MAX_ENTRIES, MAX_FOLDERS, MAX_LENGTH, type Vault } from "./model";

const ENTRY_TEXTS = ["title", "username", "password", "website", "notes"] as const;
const CARD_TEXTS = ["holder", "number", "expiry", "cvv", "brand"] as const;
const SSH_TEXTS = ["host", "port", "privateKey", "keyFileName", "passphrase"] as const;

/** Returns the value itself when it is a valid vault, and throws its first fault otherwise. */
export function checkVault(value: unknown): Vault {
  if (!isObject(value) || !isListOf(value.entries, MAX_ENTRIES, isEntry)) {
    throw new Error("Invalid vault contents.");
  }

  const { entries, folders = [] } = value;
  if (!isListOf(folders, MAX_FOLDERS, isFolder)) throw new Error("Invalid vault folders.");

  const folderIds = idsOf(folders);
  if (entries.some((entry) => entry.folderId && !folderIds.has(entry.folderId))) {
    throw new Error("Invalid vault folder reference.");
  }

  for (const entry of entries) checkTypeDetails(entry);
  return value as unknown as Vault;
}

/** Whether the value is a list of valid items, no two of which share an id. */
function isListOf(
  value: unknown,
  maxCount: number,
  isValid: (item: JsonObject) => boolean,
): value is JsonObject[] {
  return (
    Array.isArray(value) &&
    value.length <= maxCount &&
    value.every((item) => isObject(item) && isId(item.id) && isValid(item)) &&
    idsOf(value).size === value.length
  );
}

function idsOf(items: JsonObject[]): Set<unknown> {
  return new Set(items.map((item) => item.id));
}

function isId(value: unknown): boolean {
  return isText(value, MAX_LENGTH.id) && value !== "";
}

function isEntry(entry: JsonObject): boolean {
  return (
    ENTRY_TEXTS.every((name) => isText(entry[name], MAX_LENGTH.text)) &&
    (entry.folderId === undefined || isText(entry.folderId, MAX_LENGTH.id)) &&
    (entry.favorite === undefined || typeof entry.favorite === "boolean") &&
    (entry.deletedAt === undefined || isTime(entry.deletedAt))
  );
}

/** Whether the value is a whole number of milliseconds since 1970. */
export function isTime(value: unknown): boolean {
  return typeof value === "number" && Number.isSafeInteger(value) && value >= 0;
}

function isFolder({ name }: JsonObject): boolean {
  return isText(name, MAX_LENGTH.folderName) && name.trim() !== "";
}

function checkTypeDetails({ type, card, ssh }: JsonObject): void {
  if (type !== undefined && !isItemType(type)) throw new Error("Unsupported item type.");
  if (type === "card" && !isCard(card)) throw new Error("Invalid card details.");
  if (type !== "card" && card !== undefined) throw new Error("Unexpected card details.");
  if (type === "ssh" && !isSsh(ssh)) throw new Error("Invalid SSH details.");
  if (type !== "ssh" && ssh !== undefined) throw new Error("Unexpected SSH details.");
}

function isCard(card: unknown): boolean {
  return isObject(card) && CARD_TEXTS.every((name) => isText(card[name], MAX_LENGTH[name]));
}

function isSsh(ssh: unknown): boolean {
  return (
    isObject(ssh) &&
    SSH_TEXTS.every((name) => isText(ssh[name], MAX_LENGTH[name])) &&
    isPort(String(ssh.port)) &&
    (ssh.auth === "password" || ssh.auth === "key")
  );
}
