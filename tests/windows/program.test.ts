import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { userInfo } from "node:os";
import { join, resolve } from "node:path";
import { afterEach, expect } from "vitest";
import { test } from "../harness/fixtures.ts";
import { run } from "../harness/processes.ts";
import { MAIN_WINDOW, SCREEN } from "../harness/screen.ts";
import { EXECUTABLE, WineProgram, windowsPath } from "./wine-program.ts";

const ORIGIN = "http://quillbastion.localhost";
const KNOWN_VAULT = "tests/data/known-answer.qbvault";
const SETTINGS = join(
  String(process.env.WINEPREFIX),
  `drive_c/users/${userInfo().username}/AppData/Roaming/com.quillbastion.desktop`,
);

type Response = { status: number; headers: string; body: string };

afterEach(async () => {
  // Wine's own processes hold on to a display, and each test has a new one.
  await run("wineserver", ["--kill"]).catch(() => {});
  await run("wineserver", ["--wait"]);
  rmSync(SETTINGS, { recursive: true, force: true });
});

test("it is one hardened GUI program that needs only libraries of Windows", async () => {
  const headers = await run("x86_64-w64-mingw32-objdump", ["--private-headers", EXECUTABLE]);
  for (const mark of ["(Windows GUI)", "DYNAMIC_BASE", "HIGH_ENTROPY_VA", "NX_COMPAT"]) {
    expect(headers).toContain(mark);
  }
  expect(headers).not.toMatch(/DLL Name: (lib|WebView2)/);

  const bytes = readFileSync(EXECUTABLE);
  expect(bytes.includes("PerMonitorV2") && bytes.includes("longPathAware")).toBe(true);
  expect(bytes.includes("0.6.5", 0, "utf16le")).toBe(true);
});

test("the window opens with its settings, sizes its view, and closes cleanly", async ({
  screen,
  home,
}) => {
  const env = { WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS: "--remote-debugging-port=9222" };
  await using program = new WineProgram(screen, home, { env });
  await program.waitForReport("navigated");
  expect(program.latest()).toMatchObject({
    profile: expect.stringMatching(/\\AppData\\Local\\com\.quillbastion\.desktop$/),
    filter: [`${ORIGIN}/*`, 0],
    IsScriptEnabled: 1,
    IsWebMessageEnabled: 1,
    IsZoomControlEnabled: 0,
    AreBrowserAcceleratorKeysEnabled: 0,
    IsVisible: 1,
    MoveFocus: 0,
  });
  const load = program.reports.findIndex(([name]) => name === "Navigate");
  expect(program.reports.slice(load - 4, load + 1)).toEqual([
    ["AreDefaultContextMenusEnabled", 0],
    ["AreDevToolsEnabled", 0],
    ["IsPasswordAutosaveEnabled", 0],
    ["IsGeneralAutofillEnabled", 0],
    ["Navigate", `${ORIGIN}/index.html`],
  ]);

  const bounds = () => program.latest().Bounds;
  await expect.poll(bounds).toEqual([0, 0, SCREEN.width, expect.any(Number)]);
  await screen.restore(MAIN_WINDOW);
  await expect.poll(bounds).toEqual([0, 0, 1120, 720]);

  await screen.close(MAIN_WINDOW);
  expect(await program.exitCode).toBe(0);
  await program.waitForReport("Close");
});

test("the page is served with its policy, and the view goes nowhere else", async ({
  screen,
  home,
}) => {
  await using program = new WineProgram(screen, home);
  expect(await program.waitForReport("navigated")).toBe(true);
  const fetch = (path: unknown) =>
    program.ask("request", ORIGIN + path, "response") as Promise<Response>;

  const document = await fetch("/index.html");
  const script = await fetch(document.body.match(/src="(.+?)"/)?.[1]);
  const hash = createHash("sha256").update(script.body).digest("base64");
  expect(document.headers.split("\r\n")).toEqual([
    "Content-Type: text/html",
    `Content-Security-Policy: default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'sha256-${hash}'; ` +
      `style-src 'self'; connect-src ipc: ${ORIGIN}; img-src 'self' data:; object-src 'none'; ` +
      "frame-src 'none'; base-uri 'none'; form-action 'none'",
  ]);
  expect(script.headers).toContain("Content-Type: text/javascript");
  expect((await fetch("/missing")).status).toBe(404);
  expect(program.latest()["leaked references"]).toBe(0);

  for (const address of ["https://example.com/", "file:///C:/dropped.html", `${ORIGIN}:8080/`]) {
    expect(await program.ask("navigate", address, "navigated"), address).toBe(false);
  }
  expect(await program.ask("new window", `${ORIGIN}/index.html`, "opened window")).toBe(false);
});

test("a restore, a read and a save reach a real file, but not from another address", async ({
  screen,
  home,
}) => {
  const original = JSON.parse(readFileSync(KNOWN_VAULT, "utf8"));
  const vault = home.path("Zürich 🔑.qbvault");
  const path = `\\\\?\\${windowsPath(vault)}`;
  copyFileSync(KNOWN_VAULT, vault);
  mkdirSync(SETTINGS, { recursive: true });
  writeFileSync(join(SETTINGS, "recent-vault.json"), JSON.stringify([path, original.owner]));

  await using program = new WineProgram(screen, home);
  const { desktopShell, isDesktopShell } = await program.loadPage();
  expect(isDesktopShell).toBe(true);

  const descriptor = (await desktopShell.invoke("file_restore", {})) as { id: string };
  const { id } = descriptor;
  expect(descriptor).toMatchObject({ name: "Zürich 🔑.qbvault", path, envelope: original });
  expect(await desktopShell.invoke("file_read", { id })).toEqual(original);

  const envelope = { ...original, iv: "AAAAAAAAAAAAAAAA" };
  await desktopShell.invoke("file_save", { id, envelope, previous: original });
  await desktopShell.invoke("file_remember", { id });
  expect(readFileSync(join(SETTINGS, "recent-vault.json"), "utf8")).toBe(
    JSON.stringify({ path, owner: original.owner }),
  );

  program.order("force source", "https://example.com/");
  const undo = desktopShell.invoke("file_save", { id, envelope: original, previous: envelope });
  await expect(undo).rejects.toBe("Untrusted application window");
  expect(readFileSync(vault, "utf8")).toBe(JSON.stringify(envelope));
});

test("both dialogs choose a vault, and the program can close under an open one", async ({
  screen,
  home,
}) => {
  copyFileSync(KNOWN_VAULT, home.vault);
  await using program = new WineProgram(screen, home);
  const { desktopShell } = await program.loadPage();

  const created = desktopShell.invoke("file_choose", { create: true });
  await screen.answerDialog("Create local vault", windowsPath(home.path("New")));
  expect(await created).toMatchObject({
    path: `\\\\?\\${windowsPath(home.path("New.qbvault"))}`,
    envelope: null,
  });

  const opened = desktopShell.invoke("file_choose", { create: false });
  await screen.answerDialog("Open local vault", windowsPath(home.vault));
  expect(await opened).toMatchObject({ name: "My vault.qbvault", envelope: { version: 1 } });

  desktopShell.invoke("file_choose", { create: false });
  await screen.window("Open local vault");
  await screen.close(MAIN_WINDOW);
  expect(await program.exitCode).toBe(0);
});

test("the registered browser gets the address as one argument, even through a shell", async ({
  screen,
  home,
}) => {
  await using program = new WineProgram(screen, home);
  const { desktopShell } = await program.loadPage();
  const browser = windowsPath(resolve("build/windows/tests/windows/fake-browser.exe"));
  const open = async (command: string, url: string) => {
    const key = "HKCR\\http\\shell\\open\\command";
    await run("wine", ["reg", "add", key, "/ve", "/f", "/d", command]);
    await desktopShell.invoke("open_website", { url });
  };

  await open(`"${browser}" --open "%1"`, 'http://a"--evil"&b.example/%PATH%');
  await expect
    .poll(() => home.browserArguments())
    .toEqual(["--open", "http://a%22--evil%22&b.example/%PATH%"]);

  const shell = "C:\\windows\\system32\\cmd.exe";
  await open(`"${shell}" /c call "${browser}" "%1"`, 'http://a"&b.example/?c&d');
  await expect.poll(() => home.browserArguments()).toEqual(["http://a%22&b.example/?c&d"]);
});

const NO_WEBVIEW2 = /^Could not start Quillbastion Password Manager: .*WebView2/;

test.for([
  {
    with: "an old runtime",
    env: { FAKE_RUNTIME: "old" },
    code: 1,
    message: /^Cannot apply required desktop webview protections\.\r\n$/,
  },
  { with: "no runtime", env: { FAKE_RUNTIME: "missing" }, code: 101, message: NO_WEBVIEW2 },
  {
    with: "a loader in the working folder only",
    loaderFolder: ".",
    code: 101,
    message: NO_WEBVIEW2,
  },
])("with $with it stops with $code", async (setUp, { screen, home }) => {
  await using program = new WineProgram(screen, home, setUp);
  expect(await program.exitCode).toBe(setUp.code);
  await expect.poll(() => program.standardError).toMatch(setUp.message);
});
