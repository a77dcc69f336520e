import { randomBytes } from "./encoding";

const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()-_=+";

// Bytes from 228 up are skipped: 228 is a multiple of 76, so every character is equally likely.
const UNBIASED_BYTES = 256 - (256 % ALPHABET.length);

export function generatePassword(length = 24): string {
  let password = "";
  while (password.length < length) {
    for (const byte of randomBytes(length)) {
      if (byte < UNBIASED_BYTES) password += ALPHABET.charAt(byte % ALPHABET.length);
    }
  }
  return password.slice(0, length);
}
