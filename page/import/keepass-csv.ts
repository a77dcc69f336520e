import type { ImportBuilder } from "./builder";
import { folderPathOf, isFavorite, readCsvExport } from "./csv-export";
import { hasFieldReference, WARNINGS } from "./warnings";

// Where a column has two names, the first is KeePassXC's and the second is KeePass's.
const COLUMNS = {
  title: ["title", "account"],
  username: ["username", "loginname"],
  password: ["password"],
  website: ["url", "website"],
  notes: ["notes", "comments"],
  folder: ["group"],
};

export function readKeepassCsv(text: string, builder: ImportBuilder): void {
  const required = [COLUMNS.title, COLUMNS.username, COLUMNS.password];
  readCsvExport(text, required, builder, (row) => {
    if (row.fields.some(hasFieldReference)) builder.warnings.add(WARNINGS.csvReferences);
    builder.add({
      title: row.get(COLUMNS.title),
      username: row.get(COLUMNS.username),
      password: row.get(COLUMNS.password),
      website: row.get(COLUMNS.website),
      notes: row.get(COLUMNS.notes),
      folderId: builder.folder(folderPathOf(row, COLUMNS.folder)),
      favorite: isFavorite(row),
    });
  });
}
