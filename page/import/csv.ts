// A strict CSV reader. It never guesses, since a guess about a quote could change a password.
import { MAX_ENTRIES } from "../vault/model";

const MAX_COLUMNS = 100;
const MAX_ROWS = MAX_ENTRIES + 1; // with the header

/** Something read from the text, and the position of the separator that ended it. */
interface Scanned<T> {
  value: T;
  end: number;
}

/** The rows of the text, without those whose fields are all empty. */
export function parseCsv(text: string): string[][] {
  const rows: string[][] = [];
  let position = 0;
  while (position < text.length) {
    // The LF of a CR LF reads as a blank row of its own, and is dropped like any other.
    const row = readRow(text, position);
    if (row.value.some((field) => field !== "")) rows.push(row.value);
    if (rows.length > MAX_ROWS) throw new Error("Too many CSV rows.");
    position = row.end + 1;
  }
  return rows;
}

function readRow(text: string, start: number): Scanned<string[]> {
  const fields: string[] = [];
  let position = start;
  while (true) {
    const readField = text[position] === '"' ? readQuotedField : readPlainField;
    const { value, end } = readField(text, position);
    fields.push(value);
    if (fields.length > MAX_COLUMNS) throw new Error("Too many CSV columns.");
    if (text[end] !== ",") return { value: fields, end };
    position = end + 1;
  }
}

function readPlainField(text: string, start: number): Scanned<string> {
  let end = start;
  while (!endsField(text[end])) {
    if (text[end] === '"') throw new Error("Invalid quote in CSV field.");
    end += 1;
  }
  return { value: text.slice(start, end), end };
}

function readQuotedField(text: string, start: number): Scanned<string> {
  let closingQuote = text.indexOf('"', start + 1);
  while (closingQuote !== -1 && text[closingQuote + 1] === '"') {
    closingQuote = text.indexOf('"', closingQuote + 2);
  }
  if (closingQuote === -1) throw new Error("The CSV has an unfinished quoted field.");

  const end = closingQuote + 1;
  if (!endsField(text[end])) throw new Error("Invalid characters after a quoted CSV field.");
  return { value: text.slice(start + 1, closingQuote).replaceAll('""', '"'), end };
}

function endsField(character: string | undefined): boolean {
  return character === undefined || character === "," || character === "\r" || character === "\n";
}
