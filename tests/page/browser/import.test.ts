import { expect, test, vi } from "vitest";
import keepassxcExport from "../../data/keepassxc-export.xml?raw";
import { login } from "../support/entries";
import { deferred } from "../support/fake-host";
import {
  chooseFile,
  click,
  fill,
  find,
  host,
  isDrawn,
  nextTask,
  notice,
  openVault,
  state,
  storedVault,
  textOf,
  textsOf,
} from "../support/page";

const exportFile = () => new File([keepassxcExport], "export.xml");

async function pick(file: File, format = "keepass-xml"): Promise<void> {
  await click("#import-logins");
  fill({ "#import-format": format });
  await chooseFile("#import-file", file);
}

async function preview(file: File, format?: string): Promise<void> {
  await pick(file, format);
  await click("#preview-import");
}

test("nothing is saved before the review is confirmed, and a second import adds nothing", async () => {
  await openVault({ entries: [login("mine")] });
  await click("[data-scope=trash]");
  await preview(exportFile());
  expect(textsOf(".import-counts strong")).toEqual(["5", "5", "0", "0"]);
  expect(document.body.innerHTML).not.toContain("new-secret");
  expect(host.callsOf("file_save")).toEqual([]);

  await click("#confirm-import");
  expect(notice()).toContain("Imported 5 logins into your encrypted local vault. 0 exact");
  expect([textOf("h1"), textOf("[data-scope=trash] small")]).toEqual(["All items", "1"]);
  expect((await storedVault()).entries).toHaveLength(6);

  await preview(exportFile());
  expect(textsOf(".import-counts strong")).toEqual(["0", "0", "5", "0"]);
  expect(find("#confirm-import").disabled).toBe(true);
  await click("#reset-import", "#cancel-import");
  expect(document.activeElement).toBe(find("#import-logins"));
});

test("a refused save keeps the review for another try", async () => {
  const rows = Array.from({ length: 51 }, (_, index) => `login ${index},u,p\n`);
  await openVault();
  await preview(new File(["title,username,password\n", ...rows], "export.csv"), "keepass-csv");
  host.refuseNext("file_save", "The vault is busy");
  await click("#confirm-import");

  expect([notice(), state.vault]).toEqual(["The vault is busy", { entries: [] }]);
  expect(textsOf(".import-preview tbody tr")).toHaveLength(50);
  expect(textOf(".import-hint")).toContain("separate entries. Showing the first 50 logins.");

  await click("#confirm-import");
  expect((await storedVault()).entries).toHaveLength(51);
});

test.each([
  [new File([keepassxcExport], "vault.KDBX"), "Encrypted databases and ZIP archives"],
  [new File([keepassxcExport.slice(0, -50)], "cut.xml"), "Choose a KeePass 2.x XML export"],
])("a refused file leaves the choice as it was (%#)", async (file, message) => {
  await openVault();
  await preview(file);
  expect(notice()).toContain(message);
  expect(find("#import-format")).toMatchObject({ value: "keepass-xml", disabled: false });
});

test("a lock during the review drops the plan", async () => {
  await openVault();
  await preview(exportFile());
  expect(state.importPlan).not.toBeNull();
  await click("#lock");
  expect(state).toMatchObject({ vault: null, importing: false, importPlan: null });
});

test("a lock during the read leaves nothing behind", async () => {
  await openVault();
  await pick(exportFile());
  const read = deferred<ArrayBuffer>();
  vi.spyOn(Blob.prototype, "arrayBuffer").mockReturnValue(read.promise);
  find("#preview-import").click();
  expect(notice()).toBe("Reading your export locally...");

  vi.advanceTimersByTime(301_000);
  const bytes = new TextEncoder().encode(keepassxcExport);
  read.resolve(bytes.buffer);
  await nextTask();

  expect(state).toMatchObject({ vault: null, importing: false, importPlan: null });
  expect([notice(), isDrawn("#master")]).toEqual(["", true]);
  expect(new Set(bytes)).toEqual(new Set([0]));
});
