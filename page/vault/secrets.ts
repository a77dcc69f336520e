import type { Entry } from "./model";

/** A masked value of a card or SSH entry, by its name; empty when the entry has no such secret. */
export function secretValue({ card, ssh, password }: Entry, name: string): string {
  if (card && (name === "number" || name === "cvv")) return card[name];
  if (ssh && (name === "privateKey" || name === "passphrase")) return ssh[name];
  if (ssh && name === "password") return password;
  return "";
}
