// The program exactly as it is installed, worked with keys alone.
import { existsSync, readdirSync, readFileSync, readlinkSync } from "node:fs";
import { resolve } from "node:path";
import { expect } from "vitest";
import { test } from "../harness/fixtures.ts";
import { type Environment, freePort, ProcessGroup, run, waitFor } from "../harness/processes.ts";
import { MAIN_WINDOW, SCREEN, type Screen } from "../harness/screen.ts";

const PROGRAM = resolve("build/linux/quillbastion");
const CREATE_DIALOG = "Create local vault";

function start(env: Environment, args: string[] = []): ProcessGroup {
  return new ProcessGroup(PROGRAM, args, env);
}

/** "Create new vault" is the last control of the start screen. Keys are lost until that is drawn. */
async function pressCreateVault(screen: Screen): Promise<void> {
  await waitFor("the dialog", async () => {
    await screen.focus(MAIN_WINDOW);
    await screen.run("xdotool", "mousemove", "10", "450", "click", "1");
    await screen.run("xdotool", "key", "Tab", "Tab", "Return", "sleep", "1");
    return (await screen.windowsTitled(CREATE_DIALOG)).length > 0;
  });
}

function networkSocketsOf(program: ProcessGroup): string[] {
  const tables = ["tcp", "tcp6", "udp", "udp6"]
    .map((name) => `/proc/net/${name}`)
    .filter(existsSync);
  const rows = tables.flatMap((table) => readFileSync(table, "utf8").split("\n"));
  const sockets = new Set(rows.map((row) => `socket:[${row.trim().split(/\s+/)[9]}]`));

  const descriptors = program
    .pids()
    .flatMap((pid) => readdirSync(`/proc/${pid}/fd`).map((name) => `/proc/${pid}/fd/${name}`));
  return descriptors.filter((path) => existsSync(path) && sockets.has(readlinkSync(path)));
}

test("without a display it stops with its message and 101", async ({ home }) => {
  await using program = start(home.env);
  expect(await program.exitCode).toBe(101);
  await expect
    .poll(() => program.standardError)
    .toMatch(/^Could not start Quillbastion Password Manager: .+\n$/);
});

test("the window opens maximised, restores centred, and keeps its minimum", async ({
  screen,
  home,
}) => {
  await using _program = start({ ...screen.env, ...home.env });
  const geometry = () => screen.geometry(MAIN_WINDOW);
  await expect.poll(geometry).toMatchObject({ width: SCREEN.width });
  const id = await screen.window(MAIN_WINDOW);
  expect(
    await screen.run("xprop", "-id", id, "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"),
  ).not.toContain("not found");

  await screen.restore(MAIN_WINDOW);
  await expect.poll(geometry).toMatchObject({ width: 1120, height: 720 });
  const { left, top } = await geometry();
  const frameAllowance = 30;
  expect(Math.abs(left - (SCREEN.width - 1120) / 2)).toBeLessThan(frameAllowance);
  expect(Math.abs(top - (SCREEN.height - 720) / 2)).toBeLessThan(frameAllowance);

  await screen.run("xdotool", "windowsize", id, "100", "100");
  await expect.poll(geometry).toMatchObject({ width: 520, height: 420 });
});

test("no flag or variable opens a door, and closing under an open dialog is clean", async ({
  screen,
  home,
}) => {
  const doors = {
    WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${await freePort()}`,
    WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${await freePort()}`,
    GTK_DEBUG: "interactive",
    GTK_MODULES: "missing",
    JSC_dumpOptions: "1",
  };
  const flags = ["--automation", "--gtk-debug=interactive", "--gtk-module=missing"];
  await using program = start({ ...screen.env, ...home.env, ...doors }, flags);
  await pressCreateVault(screen);

  expect(networkSocketsOf(program)).toEqual([]);
  expect((await screen.run("wmctrl", "-l")).trim().split("\n")).toHaveLength(2);

  await screen.close(MAIN_WINDOW);
  expect(await program.exitCode).toBe(0);
  expect(program.standardError).toBe("");
});

test("it is hardened, and holds no code for automation", async () => {
  const elf = await run("readelf", ["--wide", "--dynamic", "--segments", "--dyn-syms", PROGRAM]);
  for (const mark of [/Flags: NOW PIE/, /GNU_RELRO/, /GNU_STACK.* RW /, /__stack_chk_fail/]) {
    expect(elf).toMatch(mark);
  }
  expect(elf).not.toMatch(/automation|inspector/);
});
