import { readFileSync } from "node:fs";
import { describe, expect, test, vi } from "vitest";
import {
  decryptEnvelope,
  deriveVaultKey,
  newSalt,
  openEnvelope,
  sealVault,
} from "../../../page/vault/crypto";
import { checkEnvelope, type Envelope } from "../../../page/vault/envelope";
import { generatePassword } from "../../../page/vault/password-generator";
import known from "../../data/known-answer.json";
import { login } from "../support/entries";

const WRONG_PASSWORD = "Incorrect master password or damaged locker. Please try again.";

// Sealed with libargon2 and OpenSSL, by none of our code.
const envelope: Envelope = JSON.parse(readFileSync("tests/data/known-answer.qbvault", "utf8"));
const { owner, salt } = envelope;
const { key, vault } = await openEnvelope(envelope, known.password, owner);

const base64Of = (byteCount: number) => Buffer.alloc(byteCount).toString("base64");

describe("opening", () => {
  test("a vault sealed elsewhere opens to exactly its contents, with a key nobody can read", () => {
    expect(vault).toStrictEqual(known.vault);
    expect(key.extractable).toBe(false);
  });

  test.each([
    ["trimmed", known.password.trim()],
    ["normalised", known.password.normalize("NFD")],
  ])("the password is not the same once %s", async (_, password) => {
    await expect(openEnvelope(envelope, password, owner)).rejects.toThrow(WRONG_PASSWORD);
  });

  test.each([
    { owner: "local-other" },
    { salt: base64Of(16) },
    { iv: base64Of(12) },
    { ciphertext: envelope.ciphertext.slice(4) },
  ])("tampering is noticed (%#)", async (change) => {
    const tampered = { ...envelope, ...change };
    await expect(decryptEnvelope(tampered, key, tampered.owner)).rejects.toThrow(WRONG_PASSWORD);
  });

  test("another vault's envelope is refused", async () => {
    await expect(openEnvelope(envelope, known.password, "local-other")).rejects.toThrow(
      "This file belongs to a different vault or account.",
    );
  });

  test("a master password may have 1,024 code units and no more", async () => {
    const longest = "🔑".repeat(512);
    await expect(deriveVaultKey(longest, newSalt())).resolves.toBeDefined();
    await expect(deriveVaultKey(`${longest}x`, salt)).rejects.toThrow("password is too long.");
  });

  test.each<[string, object]>([
    ["another version", { version: 2 }],
    ["weaker parameters", { memory: 1024 }],
    ["a number given as text", { iterations: "3" }],
    ["no owner", { owner: undefined }],
    ["a salt of 18 bytes", { salt: base64Of(18) }],
    ["an IV that is not base64", { iv: "!".repeat(16) }],
    ["less than a tag", { ciphertext: base64Of(15) }],
    ["too much ciphertext", { ciphertext: base64Of(6_000_001) }],
  ])("an envelope with %s is refused", (_, change) => {
    expect(() => checkEnvelope({ ...envelope, ...change })).toThrow("Invalid or unsupported");
  });
});

describe("sealing", () => {
  test("every seal has a new IV and keeps the salt and unknown members", async () => {
    const first = await sealVault(vault, key, salt, owner);
    const second = await sealVault(vault, key, salt, owner);
    expect(first.iv).not.toBe(second.iv);
    expect(second).toEqual({ ...envelope, iv: second.iv, ciphertext: second.ciphertext });
    expect(await decryptEnvelope(second, key, owner)).toStrictEqual(known.vault);
  });

  test("a vault that could not be opened again is not sealed", async () => {
    const twins = { entries: [login("a"), login("a")] };
    await expect(sealVault(twins, key, salt, owner)).rejects.toThrow("Invalid vault contents.");
  });

  test("the largest vault makes the round trip, and one byte more is refused", async () => {
    const frame = JSON.stringify({ entries: [], padding: "" }).length;
    const ofSize = (bytes: number) => ({ entries: [], padding: "x".repeat(bytes - frame) });

    const sealed = await sealVault(ofSize(5_999_984), key, salt, owner);
    expect(JSON.stringify(await decryptEnvelope(sealed, key, owner))).toHaveLength(5_999_984);
    await expect(sealVault(ofSize(5_999_985), key, salt, owner)).rejects.toThrow("too large");
  });

  test("raw key bytes and plaintext are wiped after use", async () => {
    const importKey = vi.spyOn(crypto.subtle, "importKey");
    const encrypt = vi.spyOn(crypto.subtle, "encrypt");
    const decrypt = vi.spyOn(crypto.subtle, "decrypt");
    await openEnvelope(await sealVault(vault, key, salt, owner), known.password, owner);

    const buffers = [
      importKey.mock.lastCall?.[1],
      encrypt.mock.lastCall?.[2],
      await decrypt.mock.results[0]?.value,
    ];
    for (const buffer of buffers) expect(new Set(new Uint8Array(buffer))).toEqual(new Set([0]));
  });
});

test("every new salt is another", () => {
  expect(newSalt()).not.toBe(newSalt());
});

test("the generator makes each of its 76 characters equally likely", () => {
  let nextByte = 0;
  vi.spyOn(crypto, "getRandomValues").mockImplementation((bytes) =>
    (bytes as Uint8Array).map(() => nextByte++),
  );

  // Two rounds through all 256 bytes, of which 228 are usable.
  const password = generatePassword(2 * 228);
  const counts = [...new Set(password)].map((character) => password.split(character).length - 1);
  expect(counts).toEqual(Array(76).fill(6));
  expect(generatePassword()).toHaveLength(24);
});
