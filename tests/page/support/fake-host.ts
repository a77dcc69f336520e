import type { Envelope } from "../../../page/vault/envelope";

export const OWNER = `local-${"0123456789abcdef".repeat(2)}`;

interface Arguments {
  create?: boolean;
  envelope?: Envelope;
  previous?: Envelope | null;
}

/** Stands in for the host: one vault file in memory, and commands that can be held or refused. */
export class FakeHost {
  file: Envelope | null = null;
  fileName = "Personal.qbvault";
  readonly calls: { command: string; args: Arguments }[] = [];
  readonly #obstacles = new Map<string, () => Promise<void>>();

  async invoke(command: string, args: Arguments): Promise<unknown> {
    this.calls.push({ command, args });
    const obstacle = this.#obstacles.get(command);
    this.#obstacles.delete(command);
    await obstacle?.();
    return structuredClone(await this.#answer(command, args));
  }

  refuseNext(command: string, reason: unknown): void {
    this.#obstacles.set(command, () => Promise.reject(reason));
  }

  /** Keeps the next such command waiting, until the test lets it answer or fail. */
  holdNext(command: string) {
    const arrival = deferred();
    const outcome = deferred();
    this.#obstacles.set(command, () => {
      arrival.resolve();
      return outcome.promise;
    });
    return { arrived: arrival.promise, release: outcome.resolve, refuse: outcome.reject };
  }

  callsOf(command: string): Arguments[] {
    return this.calls.filter((call) => call.command === command).map((call) => call.args);
  }

  #answer(command: string, { create, envelope, previous }: Arguments): unknown {
    switch (command) {
      case "file_choose":
        return this.#descriptor(create ? null : this.file);
      case "file_restore":
        return this.file && this.#descriptor(this.file);
      case "file_read":
        return this.file;
      case "file_save":
        if (previous?.iv !== this.file?.iv) return Promise.reject("The vault file has changed");
        this.file = envelope ?? null;
        return null;
      default:
        return null;
    }
  }

  #descriptor(envelope: Envelope | null) {
    const name = this.fileName;
    return { id: "handle", name, path: `/vaults/${name}`, owner: OWNER, envelope };
  }
}

export function deferred<T = void>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((onValue, onFailure) => {
    resolve = onValue;
    reject = onFailure;
  });
  return { promise, resolve, reject };
}
