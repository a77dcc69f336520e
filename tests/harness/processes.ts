import { type ChildProcessWithoutNullStreams, execFile, spawn } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { type AddressInfo, createServer } from "node:net";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

export type Environment = Record<string, string | undefined>;

/** Far more than any step needs, so that a loaded machine fails no test. */
const PATIENCE_MS = 60_000;
const POLL_MS = 20;

/** Asks until the answer is truthy. An error counts as "not yet". */
export async function waitFor<T>(what: string, ask: () => T | Promise<T>): Promise<NonNullable<T>> {
  const deadline = Date.now() + PATIENCE_MS;
  let cause: unknown;
  while (Date.now() < deadline) {
    try {
      const answer = await ask();
      if (answer) return answer;
    } catch (error) {
      cause = error;
    }
    await sleep(POLL_MS);
  }
  throw new Error(`Waited in vain for ${what}`, { cause });
}

/** Runs a tool to its end, and returns what it printed. */
export async function run(command: string, args: string[], env?: Environment): Promise<string> {
  const options = { env, timeout: PATIENCE_MS, maxBuffer: Number.POSITIVE_INFINITY };
  const { stdout } = await promisify(execFile)(command, args, options);
  return stdout;
}

export async function freePort(): Promise<number> {
  const server = createServer();
  await new Promise<void>((listening) => server.listen(0, "127.0.0.1", listening));
  const { port } = server.address() as AddressInfo;
  await new Promise((closed) => server.close(closed));
  return port;
}

function groupOf(pid: number): number | undefined {
  try {
    const status = readFileSync(`/proc/${pid}/stat`, "utf8");
    const [, , group] = status.slice(status.lastIndexOf(")") + 2).split(" ");
    return Number(group);
  } catch {
    return undefined;
  }
}

/** A program together with everything that it starts. */
export class ProcessGroup {
  readonly child: ChildProcessWithoutNullStreams;
  /** Null when a signal ended the program. */
  readonly exitCode: Promise<number | null>;
  standardError = "";

  constructor(command: string, args: string[], env: Environment, cwd?: string) {
    this.child = spawn(command, args, { env, cwd, detached: true });
    this.child.stderr.on("data", (text) => {
      this.standardError += text;
    });
    this.exitCode = new Promise((resolve, reject) => {
      this.child.on("exit", resolve).on("error", reject);
    });
  }

  pids(): number[] {
    const all = readdirSync("/proc").map(Number);
    return all.filter((pid) => pid > 0 && groupOf(pid) === this.child.pid);
  }

  async stop(signal: NodeJS.Signals = "SIGKILL"): Promise<void> {
    if (this.child.pid && this.pids().length > 0) process.kill(-this.child.pid, signal);
    await this.exitCode;
  }

  [Symbol.asyncDispose](): Promise<void> {
    return this.stop();
  }
}
