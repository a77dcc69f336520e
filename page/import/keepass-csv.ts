import type { ImportBuilder } from "./builder";
import { folderPathOf, isFavorite, readCsvExport } from "./csv-export";
import { withoutKeepassEscapes } from "./keepass-escapes";
import { appendNote, TOTP_LABEL } from "./notes";
import { hasFieldReference, WARNINGS } from "./warnings";

// Where a column has two names, the first is KeePassXC's and the second is KeePass's.
const COLUMNS = {
  title: ["title", "account"],
  username: ["username", "loginname"],
  password: ["password"],
  website: ["url", "website"],
  notes: ["notes", "comments"],
  totp: ["totp"],
  folder: ["group"],
};

export function readKeepassCsv(text: string, builder: ImportBuilder): void {
  const plainCsv = withoutKeepassEscapes(text);
  if (plainCsv !== text) builder.warnings.add(WARNINGS.csvEscapes);

  const required = [COLUMNS.title, COLUMNS.username, COLUMNS.password];
  readCsvExport(plainCsv, required, builder, (row) => {
    const totp = row.get(COLUMNS.totp);
    if (totp) builder.warnings.add(WARNINGS.totpAndFields);
    if (row.fields.some(hasFieldReference)) builder.warnings.add(WARNINGS.csvReferences);
    builder.add({
      title: row.get(COLUMNS.title),
      username: row.get(COLUMNS.username),
      password: row.get(COLUMNS.password),
      website: row.get(COLUMNS.website),
      notes: appendNote(row.get(COLUMNS.notes), TOTP_LABEL, totp),
      folderId: builder.folder(folderPathOf(row, COLUMNS.folder)),
      favorite: isFavorite(row),
    });
  });
}
