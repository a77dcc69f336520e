const WEB_SCHEME = /^https?:\/\//i;

// A URL parser drops or rewrites these, so the address opened could differ from the one shown.
// biome-ignore lint/suspicious/noControlCharactersInRegex: they are what it looks for
const MISLEADING_CHARACTER = /[\u0000-\u0020\u007f\\]/;

/** The address that a stored website may be opened at, or null when it is not safe to open. */
export function normalizeWebsiteUrl(website: string): string | null {
  const text = website.trim();
  if (!WEB_SCHEME.test(text) || MISLEADING_CHARACTER.test(text)) return null;
  try {
    const url = new URL(text);
    return url.hostname && !url.username && !url.password ? url.href : null;
  } catch {
    return null;
  }
}
