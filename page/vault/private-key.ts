import { MAX_LENGTH } from "./model";

const LABEL = "(?:(?:OPENSSH|RSA|EC|DSA|ENCRYPTED) )?PRIVATE KEY";
const KEY_BLOCK = new RegExp(`^-----BEGIN ${LABEL}-----.+-----END ${LABEL}-----$`, "s");

/** Returns the trimmed text when it is one whole PEM or OpenSSH private key. */
export function checkPrivateKey(text: string): string {
  const key = text.trim();
  if (key.length > MAX_LENGTH.privateKey || key.includes("\0") || !KEY_BLOCK.test(key)) {
    throw new Error(
      "Choose a PEM or OpenSSH private key text file (maximum 64 KB). " +
        "Public keys and PuTTY PPK files are not supported.",
    );
  }

  const [header = ""] = key.split("\n", 1);
  if (!key.endsWith(header.trim().replace("BEGIN", "END"))) {
    throw new Error("Private key header and footer do not match.");
  }
  return key;
}
