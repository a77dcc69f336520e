import { resolve } from "node:path";
import {
  Builder,
  By,
  type WebDriver,
  type WebElement,
  type WebElementPromise,
} from "selenium-webdriver";
import type { Home } from "./home.ts";
import { freePort, ProcessGroup, waitFor } from "./processes.ts";
import type { Screen } from "./screen.ts";
import { MASTER_PASSWORD } from "./vaults.ts";

/** The real program in its real window, driven through WebKitWebDriver. */
export class DrivenProgram {
  private constructor(
    readonly processes: ProcessGroup,
    readonly driver: WebDriver,
    /** When the driver was told to start the program, by `Date.now`. */
    readonly startedAt: number,
  ) {}

  static async start(screen: Screen, home: Home): Promise<DrivenProgram> {
    const port = await freePort();
    const env = { ...screen.env, ...home.env };
    const processes = new ProcessGroup("WebKitWebDriver", [`--port=${port}`], env, home.folder);
    try {
      const server = `http://127.0.0.1:${port}`;
      await waitFor("the driver", () => fetch(`${server}/status`));
      const startedAt = Date.now();
      const driver = await new Builder()
        .usingServer(server)
        .withCapabilities({
          browserName: "quillbastion",
          "webkitgtk:browserOptions": {
            binary: resolve("build/linux/quillbastion-webdriver"),
            args: [],
          },
        })
        .build();
      const program = new DrivenProgram(processes, driver, startedAt);
      await program.find("#unlock-heading");
      return program;
    } catch (error) {
      await processes.stop();
      throw error;
    }
  }

  [Symbol.asyncDispose](): Promise<void> {
    return this.processes.stop();
  }

  /** Runs the function in the page. It can use its arguments, but nothing else from around it. */
  evaluate<Args extends unknown[], T>(
    script: (...args: Args) => T,
    ...args: Args
  ): Promise<Awaited<T>> {
    return this.driver.executeScript(script, ...args);
  }

  /** Waits until the element is there and enabled. */
  find(selector: string): Promise<WebElement> {
    return waitFor(selector, () => this.findNow(selector));
  }

  private findNow(selector: string): WebElementPromise {
    return this.driver.findElement(By.css(`${selector}:not(:disabled)`));
  }

  /** Waits until the element takes the click: a row of the list does so only once it is painted. */
  async click(selector: string): Promise<void> {
    await waitFor(`a click on ${selector}`, async () => {
      await this.findNow(selector).click();
      return true;
    });
  }

  /** Replaces what each field holds by typing. */
  async fill(fields: Record<string, string>): Promise<void> {
    for (const [selector, text] of Object.entries(fields)) {
      const field = await this.find(selector);
      await this.evaluate((input) => (input as unknown as HTMLInputElement).select(), field);
      await field.sendKeys(text);
    }
  }

  async select(selector: string, label: string): Promise<void> {
    const list = await this.find(selector);
    await list.findElement(By.xpath(`option[normalize-space()="${label}"]`)).click();
  }

  async chooseFile(selector: string, path: string): Promise<void> {
    await (await this.find(selector)).sendKeys(path);
  }

  async value(selector: string): Promise<string | null> {
    return (await this.find(selector)).getAttribute("value");
  }

  texts(selector: string): Promise<string[]> {
    return this.evaluate(
      (all) => [...document.querySelectorAll(all)].map((element) => element.textContent.trim()),
      selector,
    );
  }

  async waitForText(selector: string, start: string): Promise<void> {
    await waitFor(`"${start}" in ${selector}`, async () => {
      const texts = await this.texts(selector);
      if (texts.some((text) => text.startsWith(start))) return true;
      throw new Error(`Found ${JSON.stringify(texts)}`);
    });
  }

  async unlock(): Promise<void> {
    await this.fill({ "#master": MASTER_PASSWORD });
    await this.click("#unlock-submit");
    await this.find("#lock");
  }
}
