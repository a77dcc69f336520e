// Between an entry and the values of the editor's form, which bear the names of its members.
import { type Entry, isItemType, isPort } from "./model";
import { inFolder } from "./operations";
import { checkPrivateKey } from "./private-key";

export type FormValues = Readonly<Record<string, string | undefined>>;

/** The stored text behind each of the form's fields. */
export function formValuesOf(entry: Entry): FormValues {
  const { title, username, password, website, notes, folderId } = entry;
  return { ...entry.card, ...entry.ssh, title, username, password, website, notes, folderId };
}

/** The entry to save; throws the first thing that the user has to put right. */
export function entryFromForm(form: FormValues, existing: Entry | undefined, id: string): Entry {
  const type = form.type || existing?.type || "login";
  if (!isItemType(type)) throw new Error("Choose a supported item type.");

  const { username = "", password = "", website = "", notes = "" } = form;
  const title = form.title?.trim();
  if (!title) throw new Error("Enter an item name.");

  const edited = { ...existing, id, type, title, username, password, website, notes };
  const { card, ssh, ...entry } = inFolder(edited, form.folderId);
  switch (type) {
    case "card":
      return asCard({ ...entry, card }, form);
    case "ssh":
      return asSsh({ ...entry, ssh }, form);
    case "login":
      if (!password) throw new Error("Enter a password.");
      return entry;
  }
}

function asCard(entry: Entry, form: FormValues): Entry {
  const { holder = "", brand = "", cvv = "" } = form;
  const number = form.number?.replace(/[ -]/g, "") ?? "";
  const expiry = form.expiry?.trim() ?? "";

  if (!/^\d{8,19}$/.test(number)) throw new Error("Enter a card number containing 8–19 digits.");
  if (expiry && !/^(0[1-9]|1[0-2])\/(\d{2}|\d{4})$/.test(expiry)) {
    throw new Error("Use MM/YY or MM/YYYY for expiry.");
  }
  if (cvv && !/^\d{3,4}$/.test(cvv)) throw new Error("Security code must contain 3 or 4 digits.");

  const card = { ...entry.card, holder, brand, number, expiry, cvv };
  return { ...entry, username: "", password: "", website: "", card };
}

function asSsh(entry: Entry, form: FormValues): Entry {
  const { auth, port = "" } = form;
  const host = form.host?.trim();

  if (auth !== "password" && auth !== "key") throw new Error("Choose SSH authentication.");
  if (!host || !entry.username.trim()) throw new Error("Enter the SSH host and username.");
  if (!isPort(port)) throw new Error("Port must be between 1 and 65535.");

  const { password, ...key } = auth === "key" ? keyCredentials(form) : passwordCredentials(form);
  return { ...entry, password, website: "", ssh: { ...entry.ssh, host, port, auth, ...key } };
}

// The form holds the fields of both kinds of authentication; the kind not chosen is stored empty.

function passwordCredentials({ password }: FormValues) {
  if (!password) throw new Error("Enter the SSH password.");
  return { password, privateKey: "", keyFileName: "", passphrase: "" };
}

function keyCredentials({ privateKey = "", keyFileName = "", passphrase = "" }: FormValues) {
  return { password: "", privateKey: checkPrivateKey(privateKey), keyFileName, passphrase };
}
