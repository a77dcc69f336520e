import type { ImportBuilder } from "./builder";
import { appendNote, appendParagraph } from "./notes";
import { hasFieldReference, WARNINGS } from "./warnings";
import { childrenByTag, childText, firstChildByTag, parseXml } from "./xml";

const MAX_GROUP_DEPTH = 50;
const STANDARD_KEYS = new Set(["Title", "UserName", "Password", "URL", "Notes"]);

/** Where a group stands in the tree. */
interface Place {
  path: string;
  depth: number;
  isTrash: boolean;
}

export function readKeepassXml(text: string, builder: ImportBuilder): void {
  const file = parseKeepassFile(text);
  const root = firstChildByTag(file, "Root");
  if (!root) throw new Error("Invalid KeePass XML root.");

  const meta = firstChildByTag(file, "Meta");
  const recycleBinId = meta ? childText(meta, "RecycleBinUUID") : "";

  // Depth first, and of sibling groups the last first.
  function readSubgroups(parent: Element, parentPlace: Place): void {
    for (const group of childrenByTag(parent, "Group").reverse()) {
      const place = placeOf(group, parentPlace, recycleBinId);
      if (place.depth > MAX_GROUP_DEPTH) throw new Error("Too many nested KeePass groups.");
      for (const entry of childrenByTag(group, "Entry")) readEntry(entry, place, builder);
      readSubgroups(group, place);
    }
  }
  readSubgroups(root, { path: "", depth: -1, isTrash: false });
}

function parseKeepassFile(text: string): Element {
  // Refused before parsing, so that the parser never expands an entity.
  if (/<!(DOCTYPE|ENTITY)/i.test(text)) {
    throw new Error("XML with a DTD or entities is not supported.");
  }
  const file = parseXml(text);
  if (file?.tagName !== "KeePassFile") {
    throw new Error("Choose a KeePass 2.x XML export, not a KDBX database.");
  }
  return file;
}

function placeOf(group: Element, parent: Place, recycleBinId: string): Place {
  const name = childText(group, "Name");
  const isRecycleBin = recycleBinId !== "" && childText(group, "UUID") === recycleBinId;
  return {
    path: parent.path ? `${parent.path} / ${name}` : name,
    depth: parent.depth + 1,
    isTrash: parent.isTrash || isRecycleBin,
  };
}

function readEntry(entry: Element, place: Place, builder: ImportBuilder): void {
  const fields = readFields(entry);

  let notes = fields.get("Notes") ?? "";
  for (const [key, value] of fields) {
    if (STANDARD_KEYS.has(key)) continue;
    notes = appendParagraph(notes, key, value);
    builder.warnings.add(WARNINGS.keepassFields);
  }
  notes = appendNote(notes, "Tags", childText(entry, "Tags"));

  if (firstChildByTag(entry, "History")) builder.warnings.add(WARNINGS.history);
  if (firstChildByTag(entry, "Binary")) builder.warnings.add(WARNINGS.attachments);
  if ([...fields.values()].some(hasFieldReference)) builder.warnings.add(WARNINGS.xmlReferences);

  builder.add({
    title: fields.get("Title") ?? "",
    username: fields.get("UserName") ?? "",
    password: fields.get("Password") ?? "",
    website: fields.get("URL") ?? "",
    notes,
    folderId: builder.folder(place.path),
    ...(place.isTrash ? { deletedAt: 0 } : {}),
  });
}

function readFields(entry: Element): Map<string, string> {
  const fields = new Map<string, string>();
  for (const field of childrenByTag(entry, "String")) {
    const value = firstChildByTag(field, "Value");
    if (value?.getAttribute("Protected")?.toLowerCase() === "true") {
      throw new Error("KeePass XML contains encrypted fields. Export an unencrypted XML file.");
    }
    fields.set(childText(field, "Key"), value?.textContent ?? "");
  }
  return fields;
}
