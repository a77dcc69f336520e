// Drives the optimised program and prints one table of medians, each beside its reference from the
// same run. K is the time of one native Argon2id derivation with the vault's parameters.
import { setTimeout as sleep } from "node:timers/promises";
import { Screen } from "../tests/harness/screen.ts";
import { measureHostWrite, measureSizes, timeArgon2 } from "./native.ts";
import { Subject } from "./program.ts";
import { bitwardenJson, COMMON_TEXT, keepassCsv, keepassXml, TYPICAL_SEARCH } from "./samples.ts";
import { formatTable, median, type Row } from "./table.ts";

const ROUNDS = 7;
const EMPTY_UNLOCK_TARGET = 1.6;
const LARGEST = 10_000;
const SIZES = [100, 1_000, LARGEST];

const IMPORTS = [
  { name: "JSON", format: "bitwarden-json", write: bitwardenJson, target: 2 },
  { name: "CSV", format: "keepass-csv", write: keepassCsv, target: 2 },
  { name: "XML", format: "keepass-xml", write: keepassXml, target: 5 },
];

const describe = (work: string, size: number) => `${work}, ${size.toLocaleString("en")} entries`;
const ifLargest = (size: number, target: number) => (size === LARGEST ? target : undefined);

/** K is taken in turn with the work, so that both meet the same load. */
async function againstK(
  work: string,
  target: number | undefined,
  time: (round: number) => Promise<number>,
): Promise<Row> {
  const times = [];
  const references = [];
  for (let round = 0; round < ROUNDS; round++) {
    references.push(timeArgon2());
    times.push(await time(round));
  }
  return {
    work,
    unit: "ms",
    value: median(times),
    reference: { name: "K", value: median(references) },
    target,
  };
}

function measureUnlock(subject: Subject, size: number): Promise<Row> {
  return againstK(
    describe("unlock", size),
    size === 0 ? EMPTY_UNLOCK_TARGET : ifLargest(size, 2.5),
    async () => {
      const time = await subject.unlock();
      await subject.lock();
      return time;
    },
  );
}

async function measureDailyUse(subject: Subject, size: number): Promise<Row[]> {
  const unlock = await measureUnlock(subject, size);
  await subject.unlock();
  const save = await againstK(describe("save", size), ifLargest(size, 1.25), () =>
    subject.toggleFavorite(),
  );
  const typing = await measureSearch(subject, size, "keystroke of a name", TYPICAL_SEARCH);
  const worstCase = await measureSearch(subject, size, "keystroke that matches all", COMMON_TEXT);
  return [unlock, save, typing, worstCase];
}

/** Types the text one character to a round. */
async function measureSearch(
  subject: Subject,
  size: number,
  work: string,
  text: string,
): Promise<Row> {
  await subject.clearSearch();
  return againstK(describe(work, size), ifLargest(size, 0.25), (round) =>
    subject.typeInSearch(text.charAt(round)),
  );
}

async function measureImports(subject: Subject): Promise<Row[]> {
  await subject.unlock();
  const rows = [];
  for (const { name, format, write, target } of IMPORTS) {
    for (const size of SIZES) {
      const text = write(size);
      const work = describe(`import preview from ${name}`, size);
      rows.push(
        await againstK(work, ifLargest(size, target), () => subject.previewImport(format, text)),
      );
    }
  }
  return rows;
}

async function measureMemory(subject: Subject): Promise<Row> {
  async function memoryAfter(rounds: number): Promise<number> {
    for (let round = 0; round < rounds; round++) {
      await subject.unlock();
      await subject.toggleFavorite();
      await subject.lock();
    }
    // Garbage is no leak, so the collector gets the time that it takes.
    await sleep(15_000);
    return subject.memory();
  }
  const reference = { name: "after 5", value: await memoryAfter(5) };
  const value = await memoryAfter(15);
  return {
    work: describe("memory after 20 rounds", LARGEST),
    unit: "MB",
    value,
    reference,
    target: 1.25,
  };
}

/** The first unlock of a run also pays for compiling Argon2id and loading the fonts. */
async function measureStart(screen: Screen): Promise<Row[]> {
  const starts: number[] = [];
  const firstUnlock = await againstK(
    describe("first unlock after the start", 0),
    EMPTY_UNLOCK_TARGET,
    () =>
      Subject.use(screen, 0, async (subject) => {
        starts.push(await subject.timeStart());
        return subject.unlock();
      }),
  );
  return [firstUnlock, { work: "start to the first screen", unit: "ms", value: median(starts) }];
}

async function measureAll(screen: Screen): Promise<Row[]> {
  const rows = [await Subject.use(screen, 0, (subject) => measureUnlock(subject, 0))];
  for (const size of SIZES) {
    rows.push(...(await Subject.use(screen, size, (subject) => measureDailyUse(subject, size))));
  }
  rows.push(...(await Subject.use(screen, 0, measureImports)));
  rows.push(measureHostWrite());
  rows.push(await Subject.use(screen, LARGEST, measureMemory));
  return [...rows, ...(await measureStart(screen)), ...measureSizes()];
}

console.error("Measuring; this takes a few minutes.");
const screen = await Screen.start();
try {
  console.log(formatTable(await measureAll(screen)));
} finally {
  await screen.stop();
}
