// What is measured outside the web view.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { brotliCompressSync } from "node:zlib";
import type { ProcessGroup } from "../tests/harness/processes.ts";
import { median, type Row } from "./table.ts";

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

/** K, in milliseconds: one derivation as the tool reports it, without the second that verifies it. */
export function timeArgon2(): number {
  const parameters = ["sixteen-byte-slt", "-id", "-t", "3", "-m", "16", "-p", "1"];
  const report = execFileSync("argon2", parameters, { input: "password", encoding: "utf8" });
  return 1000 * Number(report.match(/([\d.]+) seconds/)?.[1]);
}

export function measureHostWrite(): Row {
  // Not the temporary folder, which may lie in memory, where a flush costs nothing.
  const folder = mkdtempSync("build/bench-");
  try {
    const { host, bare } = JSON.parse(
      execFileSync("build/linux/bench-host-write", [folder], { encoding: "utf8" }),
    );
    const reference = { name: "bare calls", value: median(bare) };
    return {
      work: "host write of an 8 MB vault",
      unit: "ms",
      value: median(host),
      reference,
      target: 3,
    };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

/** In megabytes, with shared pages counted once, and without the driver that leads the group. */
export function memoryOf(processes: ProcessGroup): number {
  const ours = processes.pids().filter((pid) => pid !== processes.child.pid);
  const reports = ours.map((pid) => readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"));
  return sum(reports.map((report) => Number(report.match(/^Pss: +(\d+)/m)?.[1]))) / 1024;
}

export function measureSizes(): Row[] {
  const names = ["index.html", ...readdirSync("dist/assets").map((name) => `assets/${name}`)];
  const assets = names.map((name) => readFileSync(`dist/${name}`));
  const row = (work: string, bytes: number) => ({ work, unit: "kB", value: bytes / 1000 });
  return [
    row("size of the program", statSync("build/linux/quillbastion").size),
    row("size of its assets, plain", sum(assets.map((asset) => asset.length))),
    row("size of its assets, stored", sum(assets.map((asset) => brotliCompressSync(asset).length))),
  ];
}
