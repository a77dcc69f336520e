import { utf8Length } from "../vault/encoding";
import { readBitwardenCsv } from "./bitwarden-csv";
import { readBitwardenJson } from "./bitwarden-json";
import { importBuilder, type ParsedExport } from "./builder";
import { checkExportSize } from "./export-file";
import { readKeepassCsv } from "./keepass-csv";
import { readKeepassXml } from "./keepass-xml";

const READERS = {
  "bitwarden-json": readBitwardenJson,
  "bitwarden-csv": readBitwardenCsv,
  "keepass-xml": readKeepassXml,
  "keepass-csv": readKeepassCsv,
};

export type ImportFormat = keyof typeof READERS;

/** Reads every login of an export exactly, or throws the first problem and keeps nothing. */
export function parseExport(text: string, format: ImportFormat): ParsedExport {
  checkExportSize(utf8Length(text));
  const builder = importBuilder();
  READERS[format](text.replace(/^\uFEFF/, ""), builder);
  return builder.finish();
}
