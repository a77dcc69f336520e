import type { CardDetails, Entry, SshDetails } from "../../../page/vault/model";

export const PRIVATE_KEY = keyBlock("OPENSSH PRIVATE KEY");

export function keyBlock(label: string, endLabel = label): string {
  return `-----BEGIN ${label}-----\nbm90IGEgcmVhbCBrZXk=\n-----END ${endLabel}-----`;
}

/** A login whose title is its id, unless `members` say otherwise. */
export function login(id: string, members: Partial<Entry> = {}): Entry {
  return { id, title: id, username: "", password: "secret", website: "", notes: "", ...members };
}

export function logins(count: number): Entry[] {
  return Array.from({ length: count }, (_, index) => login(`item ${index + 1}`));
}

export function card(id: string, details: Partial<CardDetails> = {}): Entry {
  return login(id, {
    type: "card",
    password: "",
    card: { holder: "", brand: "", number: "4111111111111234", expiry: "", cvv: "", ...details },
  });
}

export function ssh(id: string, details: Partial<SshDetails> = {}): Entry {
  const key = { privateKey: PRIVATE_KEY, keyFileName: "", passphrase: "" };
  return login(id, {
    type: "ssh",
    username: "deploy",
    password: "",
    ssh: { host: "build.example.com", port: "22", auth: "key", ...key, ...details },
  });
}

export function idsOf(entries: Entry[]): string[] {
  return entries.map((entry) => entry.id);
}
