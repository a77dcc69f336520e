import type { ImportBuilder } from "./builder";
import { type CsvRow, folderPathOf, isFavorite, readCsvExport } from "./csv-export";
import { appendNote, TOTP_LABEL } from "./notes";
import { WARNINGS } from "./warnings";

const COLUMNS = {
  type: ["type"],
  title: ["name"],
  username: ["loginusername"],
  password: ["loginpassword"],
  website: ["loginuri"],
  notes: ["notes"],
  totp: ["logintotp"],
  customFields: ["fields"],
  folder: ["folder"],
};

export function readBitwardenCsv(text: string, builder: ImportBuilder): void {
  const required = [COLUMNS.type, COLUMNS.title, COLUMNS.username, COLUMNS.password];
  readCsvExport(text, required, builder, (row) => {
    if (row.get(COLUMNS.type) === "login") readLogin(row, builder);
    else builder.skip();
  });
}

function readLogin(row: CsvRow, builder: ImportBuilder): void {
  const totp = row.get(COLUMNS.totp);
  const customFields = row.get(COLUMNS.customFields);
  if (totp || customFields) builder.warnings.add(WARNINGS.totpAndFields);

  let notes = row.get(COLUMNS.notes);
  notes = appendNote(notes, TOTP_LABEL, totp);
  notes = appendNote(notes, "Custom fields", customFields);

  builder.add({
    title: row.get(COLUMNS.title),
    username: row.get(COLUMNS.username),
    password: row.get(COLUMNS.password),
    website: row.get(COLUMNS.website),
    notes,
    folderId: builder.folder(folderPathOf(row, COLUMNS.folder)),
    favorite: isFavorite(row),
  });
}
