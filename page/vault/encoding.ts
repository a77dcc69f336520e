export type Bytes = Uint8Array<ArrayBuffer>;

// Newer web views convert base64 themselves, many times faster than a script can.
declare global {
  interface Uint8Array {
    toBase64?(): string;
  }
  interface Uint8ArrayConstructor {
    fromBase64?(text: string): Bytes;
  }
}

/** Keeps each call below the engine's limit on the number of arguments. */
const CHUNK_BYTES = 8_192;

export const utf8Encoder = new TextEncoder();
export const strictUtf8Decoder = new TextDecoder("utf-8", { fatal: true });

export function bytesToBase64(bytes: Uint8Array): string {
  if (bytes.toBase64) return bytes.toBase64();

  let binary = "";
  for (let start = 0; start < bytes.length; start += CHUNK_BYTES) {
    // Spreading the chunk into the call takes four to five times as long.
    binary += Reflect.apply(String.fromCharCode, null, bytes.subarray(start, start + CHUNK_BYTES));
  }
  return btoa(binary);
}

/** Decodes forgivingly, as `atob` does, and throws on text that is not base64. */
export function base64ToBytes(text: string): Bytes {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);

  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index++) bytes[index] = binary.charCodeAt(index);
  return bytes;
}

/** The size of a text in UTF-8. The text may be secret, so the measured copy is wiped. */
export function utf8Length(text: string): number {
  return utf8Encoder.encode(text).fill(0).length;
}

export function randomBytes(count: number): Bytes {
  return crypto.getRandomValues(new Uint8Array(count));
}
