// The shell's promises, in the real web view.
import { createServer } from "node:net";
import { expect } from "vitest";
import { DrivenProgram } from "../harness/driven-program.ts";
import { test } from "../harness/fixtures.ts";
import { freePort } from "../harness/processes.ts";
import { MAIN_WINDOW } from "../harness/screen.ts";

const REFUSAL = "Google vaults are disabled. Create or open a local vault file.";

test("the policy blocks inline code and connections, and lets WebAssembly compile", async ({
  screen,
  home,
}) => {
  const port = await freePort();
  let connections = 0;
  await using _outside = createServer((socket) => {
    connections++;
    socket.destroy();
  }).listen(port, "127.0.0.1");
  await using app = await DrivenProgram.start(screen, home);

  const outcome = await app.evaluate(async (address) => {
    const violated: string[] = [];
    const allReported = new Promise<void>((done) => {
      document.addEventListener("securitypolicyviolation", (event) => {
        if (violated.push(event.effectiveDirective.replace("-elem", "")) === 3) done();
      });
    });
    const add = (tag: string, textContent: string) => {
      document.head.append(Object.assign(document.createElement(tag), { textContent }));
    };
    add("script", "document.title = 'ran'");
    add("style", "body { display: none }");
    await fetch(address, { mode: "no-cors" }).catch(() => {});
    await allReported;

    const emptyModule = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]);
    const compiles = (await WebAssembly.compile(emptyModule)) instanceof WebAssembly.Module;
    return { violated: violated.sort(), title: document.title, compiles };
  }, `http://127.0.0.1:${port}/`);

  expect(outcome).toEqual({
    violated: ["connect-src", "script-src", "style-src"],
    title: MAIN_WINDOW,
    compiles: true,
  });
  expect(connections).toBe(0);
});

test("the view stays on its own page, and sorts as English under the C locale", async ({
  screen,
  home,
}) => {
  await using app = await DrivenProgram.start(screen, home);
  const targets = [
    "http://quillbastion.localhost/",
    `file://${home.folder}`,
    "about:blank",
    "quillbastion://other/",
  ];
  for (const target of targets) {
    await app.evaluate((address) => {
      document.body.innerHTML = `<a id="here" href="${address}">here</a> <a id="new" target="_blank" href="${address}">new</a>`;
    }, target);
    await app.click("#here");
    await app.click("#new");
    const answer = await app.evaluate(() =>
      window.desktopShell.invoke("drive_find", {}).catch(String),
    );
    expect(answer, target).toBe(REFUSAL);
  }
  expect(await app.driver.getCurrentUrl()).toBe("quillbastion://localhost/index.html");
  expect(await screen.windowsTitled(MAIN_WINDOW)).toHaveLength(1);

  const compare = () =>
    new Intl.Collator(undefined, { sensitivity: "base" }).compare("Bank", "bank");
  expect(await app.evaluate(compare)).toBe(0);
});

test("every call gets its own answer, as data", async ({ screen, home }) => {
  await using app = await DrivenProgram.start(screen, home);
  const hostile = `"');document.title='ran'//</script>\n\u2028\0é🔑`;

  const answers = await app.evaluate((name) => {
    let deep = {};
    for (let level = 0; level < 2_000; level++) deep = { deep };
    const calls: [string, object][] = [
      [JSON.parse(name), {}],
      ["file_restore", {}],
      ["drive_create", { envelope: deep }],
      ["drive_read", { id: "\ud800" }],
      ["drive_read", new Uint8Array(4)],
      ["import_google_config", { contents: "x".repeat(9_000_000) }],
    ];
    const invoke = window.desktopShell.invoke as (...call: [string, object]) => Promise<unknown>;
    return Promise.all(
      calls.map((call) => invoke(...call).catch((reason) => JSON.stringify(reason))),
    );
  }, JSON.stringify(hostile));

  expect(answers).toEqual([
    JSON.stringify(`Command ${hostile} not found`),
    null,
    expect.stringContaining("invalid call"),
    expect.stringContaining("invalid call"),
    expect.stringContaining("used a bytes payload"),
    JSON.stringify(REFUSAL),
  ]);
});

test("the browser gets an address as one argument, untouched by any shell", async ({
  screen,
  home,
}) => {
  await using app = await DrivenProgram.start(screen, home);
  const address = "http://a\"$(true);`true`'b.example/$HOME;%41?%u&%f";
  await app.evaluate((url) => window.desktopShell.invoke("open_website", { url }), address);
  await expect.poll(() => home.browserArguments()).toEqual([address]);
});
