import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { expect } from "vitest";
import { DrivenProgram } from "../harness/driven-program.ts";
import { test } from "../harness/fixtures.ts";
import { plantVault, vaultOnDisk } from "../harness/vaults.ts";

const XML = {
  label: "KeePass 2 - XML (recommended)",
  file: resolve("tests/data/keepassxc-export.xml"),
};
const CSV = {
  label: "KeePass / KeePassXC - CSV",
  file: resolve("tests/data/keepassxc-export.csv"),
};

const PASSWORDS = {
  "Café Zürich": 'p"a,s<s>&w0rd',
  Wiki: "new-secret",
  "Build server": "{REF:P@T:Wiki}",
  Router: " spaces kept ",
  "Old forum": "gone",
};

async function preview(app: DrivenProgram, label: string, file: string): Promise<void> {
  await app.select("#import-format", label);
  await app.chooseFile("#import-file", file);
  await app.click("#preview-import");
}

test.for([
  { ...XML, folder: "Passwords / Work / Servers", trashed: 1 },
  { ...CSV, folder: "Passwords/Work/Servers", trashed: 0 },
])("$label arrives intact, and a second time adds nothing", async (source, { screen, home }) => {
  await plantVault(home, { entries: [] });
  {
    await using app = await DrivenProgram.start(screen, home);
    await app.unlock();
    await app.click("#import-logins");
    await preview(app, source.label, source.file);
    await app.click("#confirm-import");
    await app.waitForText("#notice", "Imported 5 logins");
  }

  await using app = await DrivenProgram.start(screen, home);
  await app.unlock();
  expect(await app.texts(".entry")).toHaveLength(5 - source.trashed);
  expect(await app.texts(".entry-folder")).toContain(source.folder);

  const { entries } = await vaultOnDisk(home);
  expect(Object.fromEntries(entries.map((entry) => [entry.title, entry.password]))).toEqual(
    PASSWORDS,
  );
  expect(entries[0]?.notes).toBe("first line\nsecond line");

  await app.click("#import-logins");
  await preview(app, source.label, source.file);
  await app.waitForText("#confirm-import:disabled", "Import 0 logins");
});

test("WebKit's parser lets no damaged XML through", async ({ screen, home }) => {
  const whole = readFileSync(XML.file, "utf8");
  const damaged = [
    whole.slice(0, whole.lastIndexOf("<Entry>")),
    whole.replace("</KeePassFile>", ""),
    whole.replace("Router", "R&uter"),
    `${whole}<more/>`,
  ];
  await plantVault(home, { entries: [] });
  await using app = await DrivenProgram.start(screen, home);
  await app.unlock();

  for (const text of damaged) {
    await app.click("#import-logins");
    await preview(app, XML.label, home.write("damaged.xml", text));
    await app.waitForText("#notice", "Choose a KeePass 2.x XML export");
    await app.click("#cancel-import");
  }
});
