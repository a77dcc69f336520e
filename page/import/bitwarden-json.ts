import { isTime } from "../vault/check-vault";
import { isObject, type JsonObject } from "../vault/json";
import { MAX_ENTRIES, MAX_FOLDERS } from "../vault/model";
import type { ImportBuilder } from "./builder";
import { appendNote, TOTP_LABEL } from "./notes";
import { WARNINGS } from "./warnings";

const LOGIN_TYPE = 1;
const INVALID_STRUCTURE = "Invalid export structure.";

/** The names of the export's folders, by their ids in the export. */
type FolderNames = Map<string, string>;

export function readBitwardenJson(text: string, builder: ImportBuilder): void {
  const root = exportObject(parseJson(text));
  if (root.encrypted === true || root.passwordProtected === true) {
    throw new Error("Encrypted Bitwarden exports are not supported. Export as JSON (unencrypted).");
  }
  if (!Array.isArray(root.items)) throw new Error("This is not a Bitwarden JSON export.");
  if (root.items.length > MAX_ENTRIES) {
    throw new Error("An import can contain at most 10,000 items.");
  }

  const folderNames = readFolderNames(root.folders ?? []);
  if (hasContent(root.collections)) builder.warnings.add(WARNINGS.collections);

  for (const value of root.items) {
    const item = exportObject(value);
    if (item.type === LOGIN_TYPE) readLogin(item, folderNames, builder);
    else builder.skip();
  }
}

function parseJson(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    throw new Error("Invalid JSON. Choose an unencrypted Bitwarden JSON export.");
  }
}

function readFolderNames(folders: unknown): FolderNames {
  if (!Array.isArray(folders) || folders.length > MAX_FOLDERS) {
    throw new Error("Invalid folders or more than 1,000 folders in export.");
  }

  const names: FolderNames = new Map();
  for (const value of folders) {
    const folder = exportObject(value);
    const id = exportField(folder.id);
    if (!id || names.has(id)) throw new Error("Invalid or duplicate folder ID in export.");
    names.set(id, exportField(folder.name));
  }
  return names;
}

function readLogin(item: JsonObject, folderNames: FolderNames, builder: ImportBuilder): void {
  const login = exportObject(item.login);
  let notes = exportField(item.notes);

  const [website = "", ...otherAddresses] = readAddresses(login);
  for (const address of otherAddresses) notes = appendNote(notes, "Additional URL", address);

  if (login.totp) {
    notes = appendNote(notes, TOTP_LABEL, exportField(login.totp));
    builder.warnings.add(WARNINGS.totpAndFields);
  }
  for (const value of exportList(item.fields)) {
    const field = exportObject(value);
    notes = appendNote(notes, exportField(field.name) || "Custom field", readFieldValue(field));
    builder.warnings.add(WARNINGS.totpAndFields);
  }
  if (hasContent(item.attachments)) builder.warnings.add(WARNINGS.attachments);
  if (hasContent(login.fido2Credentials)) builder.warnings.add(WARNINGS.passkeys);

  const folderPath = readFolderPath(item, folderNames);
  const deletion = item.deletedDate ? { deletedAt: readDeletedAt(item.deletedDate) } : {};
  builder.add({
    title: exportField(item.name),
    username: exportField(login.username),
    password: exportField(login.password),
    website,
    notes,
    folderId: builder.folder(folderPath),
    favorite: item.favorite === true,
    ...deletion,
  });
}

function readAddresses(login: JsonObject): string[] {
  return exportList(login.uris)
    .map((value) => exportField(exportObject(value).uri))
    .filter((address) => address !== "");
}

function readFieldValue({ value, linkedId }: JsonObject): string {
  if (!isAbsent(value) || isAbsent(linkedId)) return exportField(value);
  return `Linked field ${typeof linkedId === "string" ? linkedId : JSON.stringify(linkedId)}`;
}

function readFolderPath(item: JsonObject, folderNames: FolderNames): string {
  if (!item.folderId) return "";
  const name = folderNames.get(exportField(item.folderId));
  if (name === undefined) throw new Error("A login refers to a missing Bitwarden folder.");
  return name;
}

function readDeletedAt(date: unknown): number {
  const time = Date.parse(exportField(date));
  if (!isTime(time)) throw new Error("Invalid deleted date in export.");
  return time;
}

function exportField(value: unknown): string {
  if (isAbsent(value)) return "";
  if (typeof value === "string") return value;
  throw new Error("Invalid field in export. Export again using the selected format.");
}

function exportObject(value: unknown): JsonObject {
  if (isObject(value)) return value;
  throw new Error(INVALID_STRUCTURE);
}

function exportList(value: unknown): unknown[] {
  if (isAbsent(value)) return [];
  if (Array.isArray(value)) return value;
  throw new Error(INVALID_STRUCTURE);
}

function isAbsent(value: unknown): boolean {
  return value === undefined || value === null;
}

function hasContent(value: unknown): boolean {
  return (Array.isArray(value) || typeof value === "string") && value.length > 0;
}
