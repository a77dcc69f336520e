import { expect, test } from "vitest";
import { readExportFile } from "../../../page/import/export-file";

const TEXT = "pässwörd 🔑";
const utf16le = () => Buffer.from(`\uFEFF${TEXT}`, "utf16le");
const read = (bytes: Uint8Array) => readExportFile(new Blob([Uint8Array.from(bytes)]));

test.each([
  ["UTF-8", Buffer.from(TEXT)],
  ["UTF-8 with a mark", Buffer.from(`\uFEFF${TEXT}`)],
  ["UTF-16 little-endian", utf16le()],
  ["UTF-16 big-endian", utf16le().swap16()],
])("%s is read", async (_, bytes) => {
  expect(await read(bytes)).toBe(TEXT);
});

test.each([
  ["Latin-1", Buffer.from("pässwörd", "latin1")],
  ["UTF-16 less one byte", utf16le().subarray(0, -1)],
  ["UTF-16 with half a surrogate pair", utf16le().subarray(0, -2)],
])("%s is refused, not repaired", async (_, bytes) => {
  await expect(read(bytes)).rejects.toThrow("Export the file with UTF-8 or UTF-16 encoding.");
});

test("a file may have 10 MB and no more", async () => {
  const fileOf = (size: number) => new Blob(["x".repeat(size)]);
  expect((await readExportFile(fileOf(10_485_760))).length).toBe(10_485_760);
  await expect(readExportFile(fileOf(10_485_761))).rejects.toThrow("smaller than 10 MB.");
});
