// What is measured in the running program.
import { setTimeout as sleep } from "node:timers/promises";
import { DrivenProgram } from "../tests/harness/driven-program.ts";
import { Home } from "../tests/harness/home.ts";
import { waitFor } from "../tests/harness/processes.ts";
import type { Screen } from "../tests/harness/screen.ts";
import { MASTER_PASSWORD, plantVault } from "../tests/harness/vaults.ts";
import { timeClick, timeKeystroke, timeOfFirstPaint } from "./in-page.ts";
import { memoryOf } from "./native.ts";
import { sampleVault } from "./samples.ts";

/** Between steps, as a person would pause, so that no step pays for the painting of the last. */
const PAUSE_MS = 300;

/** The program at its unlock screen, over a vault of its own. */
export class Subject {
  private constructor(
    private readonly app: DrivenProgram,
    private readonly home: Home,
  ) {}

  static async use<T>(
    screen: Screen,
    entries: number,
    work: (subject: Subject) => Promise<T>,
  ): Promise<T> {
    const home = new Home();
    try {
      await plantVault(home, sampleVault(entries));
      await using app = await DrivenProgram.start(screen, home);
      return await work(new Subject(app, home));
    } finally {
      home.remove();
    }
  }

  async timeStart(): Promise<number> {
    return (
      (await waitFor("the first paint", () => this.app.evaluate(timeOfFirstPaint))) -
      this.app.startedAt
    );
  }

  async unlock(): Promise<number> {
    await this.app.fill({ "#master": MASTER_PASSWORD });
    return this.timeClick("#unlock-submit", "#entry-list");
  }

  lock(): Promise<void> {
    return this.app.click("#lock");
  }

  clearSearch(): Promise<void> {
    return this.app.click('[data-scope="all"]');
  }

  async typeInSearch(character: string): Promise<number> {
    await sleep(PAUSE_MS);
    return this.app.evaluate(timeKeystroke, character);
  }

  async toggleFavorite(): Promise<number> {
    await this.app.click(".entry");
    const before = await (await this.app.find("#favorite")).getAttribute("aria-pressed");
    return this.timeClick("#favorite", `#favorite:not([aria-pressed="${before}"])`);
  }

  async previewImport(format: string, text: string): Promise<number> {
    await this.app.click("#import-logins");
    await this.app.click(`option[value="${format}"]`);
    await this.app.chooseFile("#import-file", this.home.write("export", text));
    const time = await this.timeClick("#preview-import", "#confirm-import:enabled");
    await this.app.click("#cancel-import");
    return time;
  }

  memory(): number {
    return memoryOf(this.app.processes);
  }

  private async timeClick(control: string, done: string): Promise<number> {
    await sleep(PAUSE_MS);
    return this.app.evaluate(timeClick, control, done);
  }
}
