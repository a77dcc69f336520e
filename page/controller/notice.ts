import { findAll } from "./dom";

/** Shows a text until the next notice or the next render. */
export function showNotice(text: string, tone: "info" | "warning" = "info"): void {
  for (const area of findAll("#notice, #signin-notice")) {
    area.textContent = text;
    area.dataset.tone = tone;
  }
}

/** The failure's own message, or the fallback when it carries none. */
export function messageOf(failure: unknown, fallback: string): string {
  return (failure instanceof Error && failure.message) || fallback;
}
