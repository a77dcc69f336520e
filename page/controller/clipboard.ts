import { runExclusive } from "./exclusive";
import { showNotice } from "./notice";
import { isStale } from "./state";

interface CopyMessages {
  copied: string;
  /** Refuses an empty text with this message; without it, an empty text is copied. */
  empty?: string;
  /** Shown when the clipboard refuses, in place of the clipboard's own message. */
  refused?: string;
}

/** Copies a text. The clipboard is never cleared afterwards, and the notice says so. */
export function copyText(text: string, { copied, empty, refused }: CopyMessages): Promise<void> {
  return runExclusive(async (generation) => {
    if (empty && text === "") throw new Error(empty);
    try {
      // Nothing may be awaited before this: WebKit allows the write only within the user's gesture.
      await navigator.clipboard.writeText(text);
    } catch (failure) {
      throw refused ? new Error(refused) : failure;
    }
    if (!isStale(generation)) showNotice(`${copied} Your system clipboard may retain it.`);
  });
}
