// KeePass's own CSV is not plain CSV: it writes a backslash as \\ and a quote as \".

const HEADER = '"Account","Login Name","Password","Web Site","Comments"';
const ESCAPE = /\\[\\"]/g;
const ROWS = /"[^"\\]*"(?:,"[^"\\]*"){4}(?:[\r\n]+|$)/gy;

/**
 * Rewrites an export of KeePass as plain CSV, and returns any other text as it is. Other programs
 * write the same header over plain backslashes, so it takes the whole file to tell which it is.
 */
export function withoutKeepassEscapes(text: string): string {
  if (!isWrittenByKeepassRule(text)) return text;
  return text.replace(ESCAPE, (pair) => (pair === '\\"' ? '""' : "\\"));
}

function isWrittenByKeepassRule(text: string): boolean {
  if (!text.startsWith(HEADER)) return false;
  // With the escapes masked, no backslash may be left, and no quote inside a field.
  const masked = text.replace(ESCAPE, "_");
  return masked.replace(ROWS, "") === "";
}
