const MAX_EXPORT_BYTES = 10 * 1024 * 1024;

export function checkExportSize(byteCount: number): void {
  if (byteCount > MAX_EXPORT_BYTES) throw new Error("Choose an export smaller than 10 MB.");
}

/** The text of an export. Malformed bytes are refused: replacing them could alter a password. */
export async function readExportFile(file: Blob): Promise<string> {
  checkExportSize(file.size);
  const bytes = new Uint8Array(await file.arrayBuffer());
  try {
    checkExportSize(bytes.length);
    return decodeStrictly(bytes);
  } finally {
    bytes.fill(0);
  }
}

function decodeStrictly(bytes: Uint8Array): string {
  try {
    return new TextDecoder(encodingOf(bytes), { fatal: true }).decode(bytes);
  } catch {
    throw new Error("Export the file with UTF-8 or UTF-16 encoding.");
  }
}

function encodingOf([first, second]: Uint8Array): string {
  if (first === 0xff && second === 0xfe) return "utf-16le";
  if (first === 0xfe && second === 0xff) return "utf-16be";
  return "utf-8";
}
