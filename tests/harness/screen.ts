import { once } from "node:events";
import { type Environment, ProcessGroup, run, waitFor } from "./processes.ts";

export const SCREEN = { width: 1440, height: 900 };
export const MAIN_WINDOW = "Quillbastion Password Manager";

/** A private X display with a window manager, and a user's hands on it. */
export class Screen {
  private constructor(
    readonly env: Environment,
    private readonly servers: ProcessGroup[],
  ) {}

  static async start(): Promise<Screen> {
    const size = `${SCREEN.width}x${SCREEN.height}x24`;
    const options = ["-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"];
    const xvfb = new ProcessGroup("Xvfb", options, process.env);
    const [number] = await once(xvfb.child.stdout, "data");

    const env = {
      PATH: process.env.PATH,
      LANG: "C.UTF-8",
      DISPLAY: `:${String(number).trim()}`,
      // This screen has no graphics card, and Mesa's stand-in for one has crashed WebKit.
      WEBKIT_SKIA_ENABLE_CPU_RENDERING: "1",
    };
    // Geometry and keyboard focus need a window manager. It announces when it is at work.
    const openbox = new ProcessGroup("openbox", ["--startup", "echo ready"], env);
    await once(openbox.child.stdout, "data");
    return new Screen(env, [openbox, xvfb]);
  }

  async stop(): Promise<void> {
    for (const server of this.servers) await server.stop("SIGTERM");
  }

  run(command: string, ...args: string[]): Promise<string> {
    return run(command, args, this.env);
  }

  /** The ids of the windows that are shown under exactly this title. */
  async windowsTitled(title: string): Promise<string[]> {
    // Listing fails when a window goes away meanwhile.
    const [list] = await waitFor("the list of windows", async () => [
      await this.run("wmctrl", "-l"),
    ]);
    const rows = String(list)
      .split("\n")
      .filter((row) => row.endsWith(` ${title}`));
    return rows.map((row) => row.slice(0, row.indexOf(" ")));
  }

  window(title: string): Promise<string> {
    return waitFor(`the window "${title}"`, async () => (await this.windowsTitled(title))[0]);
  }

  async focus(title: string): Promise<void> {
    await this.run("xdotool", "windowactivate", "--sync", await this.window(title));
  }

  /** As its close button would. */
  async close(title: string): Promise<void> {
    await this.run("wmctrl", "-i", "-c", await this.window(title));
  }

  async restore(title: string): Promise<void> {
    const id = await this.window(title);
    await this.run("wmctrl", "-i", "-r", id, "-b", "remove,maximized_vert,maximized_horz");
  }

  /** Of the window's content, without its frame. */
  async geometry(title: string) {
    const report = await this.run("xwininfo", "-id", await this.window(title));
    const read = (name: string) => Number(report.match(`${name}: +(-?\\d+)`)?.[1]);
    const [left, top] = [read("Absolute upper-left X"), read("Absolute upper-left Y")];
    return { left, top, width: read("Width"), height: read("Height") };
  }

  async press(...keys: string[]): Promise<void> {
    await this.run("xdotool", "key", ...keys);
  }

  async type(text: string): Promise<void> {
    await this.run("xdotool", "type", "--", text);
  }

  /** Puts a path into a file dialog, in the place of any proposed name, and confirms it. */
  async answerDialog(title: string, path: string): Promise<void> {
    // Pasted, because GTK's completion of names garbles what is typed this fast.
    await using clipboard = new ProcessGroup(
      "xclip",
      ["-quiet", "-selection", "clipboard"],
      this.env,
    );
    clipboard.child.stdin.end(path);
    await waitFor("the clipboard", async () => (await this.clipboard()) === path);

    // A dialog drops keys that come while it is still reading a folder, so this may take more tries.
    const id = await this.window(title);
    await waitFor(`"${title}" to close`, async () => {
      if ((await this.windowsTitled(title)).length === 0) return true;
      await this.run("xdotool", "windowactivate", "--sync", id);
      // A slash brings up GTK's field for a path.
      await this.press("slash", "Home", "shift+End", "ctrl+v");
      await this.run("xdotool", "sleep", "0.5", "key", "Return", "sleep", "1");
      return false;
    });
  }

  clipboard(): Promise<string> {
    return this.run("xclip", "-out", "-selection", "clipboard");
  }
}
