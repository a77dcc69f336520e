// What the two CSV formats share: a header that names the columns, then one item per row.
import type { ImportBuilder } from "./builder";
import { parseCsv } from "./csv";
import { WARNINGS } from "./warnings";

/** The normalised headers that a column may go by. The first that the file has is used. */
export type Column = readonly string[];

export interface CsvRow {
  fields: string[];
  /** The row's field in a column; empty when the file has no such column. */
  get(column: Column): string;
}

export function readCsvExport(
  text: string,
  requiredColumns: Column[],
  builder: ImportBuilder,
  readRow: (row: CsvRow) => void,
): void {
  const [header, ...rows] = parseCsv(text);
  if (!header) throw new Error("The CSV is empty.");

  const positions = new Map(header.map((name, position) => [normalizeHeader(name), position]));
  if (positions.size < header.length) throw new Error("The CSV has duplicate headers.");

  const positionOf = (column: Column) =>
    column.map((name) => positions.get(name)).find((position) => position !== undefined) ?? -1;
  if (requiredColumns.some((column) => positionOf(column) === -1)) {
    throw new Error("CSV headers do not match the selected export format.");
  }

  for (const fields of rows) {
    if (fields.length !== header.length) {
      throw new Error("A CSV row has the wrong number of fields.");
    }
    readRow({ fields, get: (column) => fields[positionOf(column)] ?? "" });
  }
  builder.warnings.add(WARNINGS.csvOmissions);
}

export function folderPathOf(row: CsvRow, folderColumn: Column): string {
  return row.get(folderColumn) || row.get(["grouptree"]);
}

export function isFavorite(row: CsvRow): boolean {
  return ["1", "true"].includes(row.get(["favorite"]).toLowerCase());
}

function normalizeHeader(name: string): string {
  return name.trim().toLowerCase().replace(/[ _-]/g, "");
}
