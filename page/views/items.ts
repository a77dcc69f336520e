// How an entry is named and pictured, wherever it appears.
import { CreditCard, type IconNode, KeyRound, Terminal } from "lucide";
import { type Entry, type ItemType, itemType } from "../vault/model";

export const TYPE_LABELS: Record<ItemType, string> = { login: "Login", card: "Card", ssh: "SSH" };

export const AUTH_LABELS = { password: "Password", key: "Private key" };

export const TYPE_ICONS: Record<ItemType, IconNode> = {
  login: KeyRound,
  card: CreditCard,
  ssh: Terminal,
};

export function itemTypeLabel(entry: Entry): string {
  return TYPE_LABELS[itemType(entry)];
}

/** The second line of an entry's row in the list. */
export function itemSubtitle(entry: Entry): string {
  const { username, website, card, ssh } = entry;
  switch (itemType(entry)) {
    case "card": {
      const lastDigits = card?.number.replace(/\D/g, "").slice(-4);
      return `${card?.brand || "Card"} •••• ${lastDigits || "—"}`;
    }
    case "ssh": {
      const host = ssh?.host || "SSH server";
      return username ? `${username}@${host}` : host;
    }
    case "login":
      return username || website || "No username";
  }
}

/** The first character in upper case: a whole code point, never half of a surrogate pair. */
export function initialOf(text: string): string {
  const [first = ""] = text;
  return first.toUpperCase();
}
