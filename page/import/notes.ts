// Source data that has no member of its own in an entry is kept as paragraphs of its notes.

export const TOTP_LABEL = "TOTP secret (not a generated code)";

export function appendParagraph(notes: string, label: string, value: string): string {
  const paragraph = `${label}: ${value}`;
  return notes ? `${notes}\n\n${paragraph}` : paragraph;
}

/** Like `appendParagraph`, but an empty value adds nothing. */
export function appendNote(notes: string, label: string, value: string): string {
  return value ? appendParagraph(notes, label, value) : notes;
}
