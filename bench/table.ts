export interface Row {
  work: string;
  unit: string;
  value: number;
  reference?: { name: string; value: number };
  /** The highest acceptable ratio to the reference. */
  target?: number;
}

export function median(values: number[]): number {
  return values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)] ?? Number.NaN;
}

function cellsOf({ work, unit, value, reference, target }: Row): string[] {
  const amount = (number: number) => `${number.toFixed(1)} ${unit}`;
  if (!reference) return [work, amount(value)];

  const ratio = value / reference.value;
  const verdict = target ? `${target} ${ratio <= target ? "met" : "MISSED"}` : "";
  return [
    work,
    amount(value),
    `${amount(reference.value)} (${reference.name})`,
    ratio.toFixed(2),
    verdict,
  ];
}

export function formatTable(rows: Row[]): string {
  const header = ["work", "median", "reference", "ratio", "target"];
  const lines = [header, ...rows.map(cellsOf)];
  const widths = header.map((_, column) =>
    Math.max(...lines.map((cells) => cells[column]?.length ?? 0)),
  );
  const format = (cells: string[]) => cells.map((cell, column) => cell.padEnd(widths[column] ?? 0));
  return lines.map((cells) => format(cells).join("   ").trimEnd()).join("\n");
}
