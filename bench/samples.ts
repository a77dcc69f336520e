// Made-up vaults and exports, the same in every run.
import { createHash } from "node:crypto";
import type { Entry, Vault } from "../page/vault/model.ts";

const FOLDER_COUNT = 100;
const WORDS = [
  "Bank",
  "mail",
  "Café",
  "forum",
  "Shop",
  "router",
  "Cloud",
  "école",
  "Travel",
  "wiki",
];

/** Occurs in every entry, so a search for it leaves the whole vault to be sorted. */
export const COMMON_TEXT = "example";

/** Narrows the list as it is typed, from the whole vault to a tenth of it. */
export const TYPICAL_SEARCH = "travel ";

const noise = (seed: string) => createHash("sha256").update(seed).digest("hex");
const idOf = (seed: string) => noise(seed).slice(0, 36);
const folderName = (index: number) => `Folder ${index % FOLDER_COUNT}`;

/** The titles come in no order. */
function login(index: number): Entry {
  const random = noise(`login ${index}`);
  const number = Number.parseInt(random.slice(0, 6), 16);
  return {
    id: idOf(`entry ${index}`),
    title: `${WORDS[number % WORDS.length]} ${random.slice(6, 12)} ${number % 1000}`,
    username: `user${index}@${COMMON_TEXT}.com`,
    password: random.slice(12, 36),
    website: `https://site${index}.${COMMON_TEXT}.com/login`,
    notes: index % 4 === 0 ? `Recovery code ${random.slice(36)}` : "",
    folderId: idOf(folderName(index)),
  };
}

const logins = (count: number) => Array.from({ length: count }, (_, index) => login(index));

function folders() {
  const names = Array.from({ length: FOLDER_COUNT }, (_, index) => folderName(index));
  return names.map((name) => ({ id: idOf(name), name }));
}

export function sampleVault(count: number): Vault {
  return count === 0 ? { entries: [] } : { entries: logins(count), folders: folders() };
}

export function bitwardenJson(count: number): string {
  const items = logins(count).map(({ title, username, password, website, notes, folderId }) => ({
    type: 1,
    name: title,
    notes,
    folderId,
    login: { username, password, uris: [{ uri: website }] },
  }));
  return JSON.stringify({ encrypted: false, folders: folders(), items }, null, 2);
}

export function keepassCsv(count: number): string {
  const rows = logins(count).map(({ title, username, password, website, notes }, index) => [
    folderName(index),
    title,
    username,
    password,
    website,
    notes,
  ]);
  const header = ["Group", "Title", "Username", "Password", "URL", "Notes"];
  return [header, ...rows].map((row) => `"${row.join('","')}"\n`).join("");
}

function xmlEntry({ id, title, username, password, website, notes }: Entry): string {
  const fields = {
    Title: title,
    UserName: username,
    Password: password,
    URL: website,
    Notes: notes,
  };
  const strings = Object.entries(fields).map(
    ([key, value]) => `\t<String><Key>${key}</Key><Value>${value}</Value></String>\n`,
  );
  return `<Entry>\n\t<UUID>${id}</UUID>\n${strings.join("")}</Entry>\n`;
}

export function keepassXml(count: number): string {
  const all = logins(count);
  const groups = folders().map(({ id, name }) => {
    const entries = all.filter((entry) => entry.folderId === id).map(xmlEntry);
    return `<Group><Name>${name}</Name>\n${entries.join("")}</Group>\n`;
  });
  return `<KeePassFile><Root>${groups.join("")}</Root></KeePassFile>`;
}
