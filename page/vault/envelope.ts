import { isObject, isText } from "./json";

/** The one set of key-derivation parameters that version 1 of the format allows. */
export const KDF_PARAMETERS = {
  kdf: "argon2id",
  memory: 65_536,
  iterations: 3,
  parallelism: 1,
} as const;

export const VERSION = 1;
export const SALT_BYTES = 16;
export const IV_BYTES = 12;
export const TAG_BYTES = 16;
export const MAX_CIPHERTEXT_BYTES = 6_000_000;
const MAX_OWNER_LENGTH = 255;

/** The readable part of an envelope, all of which the ciphertext authenticates. */
export type EnvelopeHeader = typeof KDF_PARAMETERS & {
  version: typeof VERSION;
  owner: string;
  salt: string;
  iv: string;
};

/** An encrypted vault, as its file holds it. `salt`, `iv` and `ciphertext` are base64. */
export type Envelope = EnvelopeHeader & { ciphertext: string };

/** Returns the value itself when it is an envelope. Whose it is, is for the caller to check. */
export function checkEnvelope(value: unknown): Envelope {
  if (!isEnvelope(value)) throw new Error("Invalid or unsupported locker file.");
  return value;
}

function isEnvelope(value: unknown): value is Envelope {
  return (
    isObject(value) &&
    value.version === VERSION &&
    Object.entries(KDF_PARAMETERS).every(([name, allowed]) => value[name] === allowed) &&
    isText(value.owner, MAX_OWNER_LENGTH) &&
    encodesExactly(value.salt, SALT_BYTES) &&
    encodesExactly(value.iv, IV_BYTES) &&
    isText(value.ciphertext, base64Length(MAX_CIPHERTEXT_BYTES)) &&
    decodedLength(value.ciphertext) >= TAG_BYTES
  );
}

function encodesExactly(value: unknown, byteCount: number): boolean {
  return (
    typeof value === "string" &&
    value.length === base64Length(byteCount) &&
    decodedLength(value) === byteCount
  );
}

function base64Length(byteCount: number): number {
  return 4 * Math.ceil(byteCount / 3);
}

/** How many bytes the text decodes to; none when it is not base64. */
function decodedLength(text: string): number {
  try {
    return atob(text).length;
  } catch {
    return 0;
  }
}
