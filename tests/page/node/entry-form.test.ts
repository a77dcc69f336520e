import { expect, test } from "vitest";
import { entryFromForm, type FormValues, formValuesOf } from "../../../page/vault/entry-form";
import { checkPrivateKey } from "../../../page/vault/private-key";
import { card, keyBlock, login, PRIVATE_KEY, ssh } from "../support/entries";

const FORMS = {
  login: { ...formValuesOf(login("a")), type: "login" },
  card: { ...formValuesOf(card("a")), type: "card" },
  ssh: { ...formValuesOf(ssh("a")), type: "ssh" },
};

function entryOf(type: keyof typeof FORMS, typed: FormValues) {
  return entryFromForm({ ...FORMS[type], ...typed }, undefined, "a");
}

test.each<[keyof typeof FORMS, FormValues, string]>([
  ["login", { type: "note" }, "Choose a supported item type."],
  ["login", { title: "  ", password: "" }, "Enter an item name."],
  ["login", { password: "" }, "Enter a password."],
  ["card", { number: "1234567", cvv: "x" }, "Enter a card number containing 8–19 digits."],
  ["card", { number: "1".repeat(20) }, "Enter a card number containing 8–19 digits."],
  ["card", { expiry: "13/25" }, "Use MM/YY or MM/YYYY for expiry."],
  ["card", { expiry: "01/202" }, "Use MM/YY or MM/YYYY for expiry."],
  ["card", { cvv: " 123" }, "Security code must contain 3 or 4 digits."],
  ["ssh", { auth: "" }, "Choose SSH authentication."],
  ["ssh", { username: " ", port: "0" }, "Enter the SSH host and username."],
  ["ssh", { port: "0" }, "Port must be between 1 and 65535."],
  ["ssh", { auth: "password" }, "Enter the SSH password."],
  ["ssh", { privateKey: "" }, "Choose a PEM or OpenSSH private key text file"],
])("a %s with %j is refused", (type, typed, message) => {
  expect(() => entryOf(type, typed)).toThrow(message);
});

test("a login is stored as typed, but for its trimmed title", () => {
  const typed = { username: " u ", password: " p ", website: " w ", notes: " n " };
  expect(entryOf("login", { ...typed, title: " a ", folderId: "" })).toStrictEqual(
    login("a", { ...typed, type: "login" }),
  );
});

test("a card keeps only the digits of its number, and no login fields", () => {
  const typed = { number: "4111 1111-1111 1234", expiry: " 12/2030 ", password: "left over" };
  expect(entryOf("card", typed)).toStrictEqual(card("a", { expiry: "12/2030" }));
});

test("an SSH item keeps only the secrets of the chosen authentication", () => {
  const typed = { password: "p", passphrase: "phrase", keyFileName: "id", port: "022" };
  expect(entryOf("ssh", typed)).toStrictEqual(
    ssh("a", { passphrase: "phrase", keyFileName: "id", port: "022" }),
  );
  expect(entryOf("ssh", { ...typed, auth: "password" })).toStrictEqual({
    ...ssh("a", { auth: "password", privateKey: "", port: "022" }),
    password: "p",
  });
});

test("an edit keeps the members that the form knows nothing of, at any level", () => {
  const details = { holder: "Ana", pin: "0042" };
  const existing = { ...card("a", details), favorite: true, addedLater: [1] };
  expect(entryFromForm(formValuesOf(existing), existing, "a")).toStrictEqual(existing);
});

test("a private key is trimmed, and may have Windows line ends", () => {
  const key = keyBlock("RSA PRIVATE KEY").replaceAll("\n", "\r\n");
  expect(checkPrivateKey(`\n ${key}\r\n`)).toBe(key);
});

test.each([
  ["a public key", keyBlock("PUBLIC KEY"), "Choose a PEM"],
  ["text after the block", `${PRIVATE_KEY}\nmore`, "Choose a PEM"],
  ["a NUL", PRIVATE_KEY.replace("\n", "\n\0"), "Choose a PEM"],
  ["over 64 KB", PRIVATE_KEY.replace("\n", "\n".repeat(65_536)), "Choose a PEM"],
  ["another end marker", keyBlock("RSA PRIVATE KEY", "EC PRIVATE KEY"), "do not match"],
  ["no line breaks", PRIVATE_KEY.replaceAll("\n", " "), "do not match"],
])("a key text with %s is refused", (_, text, message) => {
  expect(() => checkPrivateKey(text)).toThrow(message);
});
