// Builds page/ into dist/: the document, one script and one style sheet.
import { mkdir, readFile, rm, writeFile } from "node:fs/promises";
import { basename, join } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const root = fileURLToPath(new URL("..", import.meta.url));
const dist = join(root, "dist");

/** Bundles one entry of page/ under a name with a content hash, and returns its asset key. */
async function bundle(entry) {
  const { metafile } = await build({
    absWorkingDir: root,
    entryPoints: [join("page", entry)],
    entryNames: "index-[hash]",
    outdir: join(dist, "assets"),
    bundle: true,
    minify: true,
    format: "esm",
    target: ["chrome111", "safari16.4"],
    metafile: true,
    logLevel: "warning",
  });
  const [output] = Object.keys(metafile.outputs);
  return `/assets/${basename(output)}`;
}

await rm(dist, { recursive: true, force: true });
await mkdir(dist);

let document = await readFile(join(root, "page/index.html"), "utf8");
for (const entry of ["main.ts", "styles/index.css"]) {
  document = document.replace(`./${entry}`, await bundle(entry));
}
await writeFile(join(dist, "index.html"), document);
