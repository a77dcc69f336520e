import { copyFileSync, mkdirSync } from "node:fs";
import { createInterface } from "node:readline";
import { runInNewContext } from "node:vm";
import type { Home } from "../harness/home.ts";
import { type Environment, ProcessGroup, waitFor } from "../harness/processes.ts";
import type { Screen } from "../harness/screen.ts";

export const EXECUTABLE = "build/windows/quillbastion.exe";
const LOADER = "build/windows/tests/windows/WebView2Loader.dll";

type Report = [name: string, detail: unknown];

/** The path by which a program under Wine reaches a file of this machine. */
export function windowsPath(path: string): string {
  return `Z:${path.replaceAll("/", "\\")}`;
}

/** The real executable beside the stand-in loader, through which the test plays the browser. */
export class WineProgram extends ProcessGroup {
  readonly reports: Report[] = [];
  private onMessage?: (event: { data: unknown }) => void;

  constructor(
    screen: Screen,
    home: Home,
    options: { env?: Environment; loaderFolder?: string } = {},
  ) {
    mkdirSync(home.path("program"), { recursive: true });
    copyFileSync(EXECUTABLE, home.path("program/quillbastion.exe"));
    copyFileSync(LOADER, home.path(`${options.loaderFolder ?? "program"}/WebView2Loader.dll`));
    const env = { ...process.env, ...screen.env, ...options.env };
    super("wine", [home.path("program/quillbastion.exe")], env, home.folder);

    createInterface(this.child.stdout).on("line", (line) => {
      const report: Report = JSON.parse(line);
      this.reports.push(report);
      if (report[0] === "message") this.onMessage?.({ data: report[1] });
    });
  }

  /** The latest detail that was reported under each name. */
  latest(): Record<string, unknown> {
    return Object.fromEntries(this.reports);
  }

  async waitForReport(name: string, from = 0): Promise<unknown> {
    const report = await waitFor(`the report "${name}"`, () => {
      if (this.standardError) throw new Error(this.standardError);
      return this.reports.slice(from).find(([reported]) => reported === name);
    });
    return report[1];
  }

  order(name: string, text: string): void {
    this.child.stdin.write(`${JSON.stringify([name, text])}\n`);
  }

  /** Gives an order, and waits for the report that answers it. */
  ask(name: string, text: string, reportName: string): Promise<unknown> {
    this.order(name, text);
    return this.waitForReport(reportName, this.reports.length);
  }

  /** Runs the program's own start script as a new document would, and returns that window. */
  async loadPage(): Promise<Window> {
    await this.waitForReport("navigated");
    const webview = {
      postMessage: (text: string) => this.order("message", text),
      addEventListener: (_type: string, listener: WineProgram["onMessage"]) => {
        this.onMessage = listener;
      },
    };
    const window = { chrome: { webview } };
    runInNewContext(String(this.latest().script), { window });
    return window as unknown as Window;
  }
}
