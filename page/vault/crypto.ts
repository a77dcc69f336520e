// From a master password to a key (Argon2id), and between a vault and its envelope (AES-256-GCM).
import { argon2id } from "hash-wasm";
import { checkVault } from "./check-vault";
import {
  type Bytes,
  base64ToBytes,
  bytesToBase64,
  randomBytes,
  strictUtf8Decoder,
  utf8Encoder,
} from "./encoding";
import {
  checkEnvelope,
  type Envelope,
  type EnvelopeHeader,
  IV_BYTES,
  KDF_PARAMETERS,
  MAX_CIPHERTEXT_BYTES,
  SALT_BYTES,
  TAG_BYTES,
  VERSION,
} from "./envelope";
import type { Vault } from "./model";

export const MIN_MASTER_PASSWORD_LENGTH = 16;
export const MAX_MASTER_PASSWORD_LENGTH = 1_024;
const KEY_BYTES = 32;

export function newSalt(): string {
  return bytesToBase64(randomBytes(SALT_BYTES));
}

/** Derives the vault's key, which no script can read back. Holds the thread while it works. */
export async function deriveVaultKey(password: string, salt: string): Promise<CryptoKey> {
  if (password.length > MAX_MASTER_PASSWORD_LENGTH) throw new Error("Master password is too long.");

  const rawKey = (await argon2id({
    password,
    salt: base64ToBytes(salt),
    memorySize: KDF_PARAMETERS.memory,
    iterations: KDF_PARAMETERS.iterations,
    parallelism: KDF_PARAMETERS.parallelism,
    hashLength: KEY_BYTES,
    outputType: "binary",
  })) as Bytes;
  try {
    return await crypto.subtle.importKey("raw", rawKey, "AES-GCM", false, ["encrypt", "decrypt"]);
  } finally {
    rawKey.fill(0);
  }
}

/** The additional data. It is built from values, so the layout of the file cannot affect it. */
export function envelopeAad(header: EnvelopeHeader): Bytes {
  const { version, owner, kdf, memory, iterations, parallelism, salt, iv } = header;
  const values = [version, owner, kdf, memory, iterations, parallelism, salt, iv];
  return utf8Encoder.encode(JSON.stringify(values));
}

/** Encrypts the vault under a new IV. A vault that could not be opened again is refused. */
export async function sealVault(
  vault: Vault,
  key: CryptoKey,
  salt: string,
  owner: string,
): Promise<Envelope> {
  checkVault(vault);
  const iv = bytesToBase64(randomBytes(IV_BYTES));
  const header: EnvelopeHeader = { version: VERSION, owner, ...KDF_PARAMETERS, salt, iv };

  const plaintext = utf8Encoder.encode(JSON.stringify(vault));
  try {
    if (plaintext.length + TAG_BYTES > MAX_CIPHERTEXT_BYTES) {
      throw new Error("Vault is too large to save. Remove unnecessary data or use another vault.");
    }
    const ciphertext = await crypto.subtle.encrypt(cipherFor(header), key, plaintext);
    return { ...header, ciphertext: bytesToBase64(new Uint8Array(ciphertext)) };
  } finally {
    plaintext.fill(0);
  }
}

export async function openEnvelope(
  envelope: Envelope,
  password: string,
  owner: string,
): Promise<{ key: CryptoKey; vault: Vault }> {
  checkOwnEnvelope(envelope, owner);
  const key = await deriveVaultKey(password, envelope.salt);
  return { key, vault: await decryptEnvelope(envelope, key, owner) };
}

export async function decryptEnvelope(
  envelope: Envelope,
  key: CryptoKey,
  owner: string,
): Promise<Vault> {
  checkOwnEnvelope(envelope, owner);
  const plaintext = await decrypt(envelope, key);
  try {
    return checkVault(JSON.parse(strictUtf8Decoder.decode(plaintext)));
  } finally {
    plaintext.fill(0);
  }
}

function checkOwnEnvelope(envelope: Envelope, owner: string): void {
  if (checkEnvelope(envelope).owner !== owner) {
    throw new Error("This file belongs to a different vault or account.");
  }
}

async function decrypt(envelope: Envelope, key: CryptoKey): Promise<Bytes> {
  try {
    const ciphertext = base64ToBytes(envelope.ciphertext);
    return new Uint8Array(await crypto.subtle.decrypt(cipherFor(envelope), key, ciphertext));
  } catch {
    // A wrong key, a changed header and a damaged ciphertext all look the same to AES-GCM.
    throw new Error("Incorrect master password or damaged locker. Please try again.");
  }
}

function cipherFor(header: EnvelopeHeader): AesGcmParams {
  return {
    name: "AES-GCM",
    iv: base64ToBytes(header.iv),
    additionalData: envelopeAad(header),
    tagLength: 8 * TAG_BYTES,
  };
}
