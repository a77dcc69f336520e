import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import type { Environment } from "./processes.ts";

/** A private home folder, whose default browser only notes its arguments. */
export class Home {
  readonly folder = mkdtempSync(join(tmpdir(), "quillbastion-"));
  readonly vault = this.path("My vault.qbvault");

  readonly env: Environment = {
    HOME: this.folder,
    XDG_RUNTIME_DIR: this.folder,
    // Keeps the program away from the services of the developer's own desktop.
    NO_AT_BRIDGE: "1",
    GSETTINGS_BACKEND: "memory",
    DBUS_SESSION_BUS_ADDRESS: "disabled:",
  };

  constructor() {
    const browser = this.write(
      "browser",
      `#!/bin/sh\nprintf '%s\\n' "$@" >> "$HOME/opened"\n`,
      0o700,
    );
    this.write(
      ".local/share/applications/browser.desktop",
      `[Desktop Entry]\nType=Application\nName=Browser\nExec=${browser} %u\n`,
    );
    const handlers = ["http", "https"].map((name) => `x-scheme-handler/${name}=browser.desktop\n`);
    this.write(".config/mimeapps.list", `[Default Applications]\n${handlers.join("")}`);
  }

  path(name: string): string {
    return join(this.folder, name);
  }

  write(name: string, content: string, mode = 0o600): string {
    const path = this.path(name);
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, content, { mode });
    return path;
  }

  /** Every argument that the browser has been started with. */
  browserArguments(): string[] {
    const log = this.path("opened");
    return existsSync(log) ? readFileSync(log, "utf8").trimEnd().split("\n") : [];
  }

  /** The files that hold the text, in UTF-8 or UTF-16. */
  filesHolding(text: string): string[] {
    const entries = readdirSync(this.folder, { recursive: true, withFileTypes: true });
    const files = entries
      .filter((entry) => entry.isFile())
      .map((file) => join(file.parentPath, file.name));
    return files.filter((file) => {
      const bytes = readFileSync(file);
      return bytes.includes(text, 0, "utf8") || bytes.includes(text, 0, "utf16le");
    });
  }

  remove(): void {
    rmSync(this.folder, { recursive: true, force: true, maxRetries: 5 });
  }
}
