/** What the review tells the user about data that does not arrive as the source held it. */
export const WARNINGS = {
  collections: "Organization collections are not converted to folders.",
  totpAndFields:
    "TOTP secrets and custom fields are kept in encrypted notes; automatic codes are not supported.",
  attachments: "Attachments are not imported. Keep the original vault for these files.",
  passkeys: "Passkeys are not imported. Keep the original vault for passkeys.",
  keepassFields: "Custom KeePass fields are kept in encrypted notes.",
  history: "KeePass history is not imported; only current entries are imported.",
  xmlReferences:
    "KeePass field references are preserved as text, not resolved. Review these entries after import.",
  csvReferences: "KeePass field references are preserved as text, not resolved.",
  csvEscapes: "Backslashes were read as KeePass escapes. Check passwords that contain one.",
  csvOmissions:
    "CSV exports may omit attachments, history, passkeys, or other source data. Keep your original vault.",
  nonLogins: "Non-login items (such as cards, identities, and secure notes) are not imported.",
} as const;

/** Whether a KeePass value holds a placeholder that only KeePass can fill in. */
export function hasFieldReference(value: string): boolean {
  return /\{(REF|S):/i.test(value);
}
