// The one way in which markup is made. Whatever is placed in a template is escaped, unless it is
// markup that a template made, so text from a vault or a file can never become an element.
import { oncePerObject } from "./once";

class Markup {
  readonly #source: string;

  constructor(source: string) {
    this.#source = source;
  }

  toString(): string {
    return this.#source;
  }
}

export type { Markup };

/** What a template can hold. `false` and `undefined` draw nothing, for `condition && markup`. */
export type Content = Markup | string | number | false | undefined | readonly Content[];

const ENTITIES: Record<string, string> = {
  "&": "&amp;",
  "<": "&lt;",
  ">": "&gt;",
  '"': "&quot;",
  "'": "&#39;",
};

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (character) => ENTITIES[character] ?? character);
}

/**
 * Makes markup from a template. Its line breaks and indentation are layout only: next to a tag or
 * a value they vanish, and between two words they are one blank. Values are never reflowed.
 */
export function html(template: TemplateStringsArray, ...values: Content[]): Markup {
  let source = "";
  for (const [index, piece] of piecesOf(template).entries()) {
    source += piece + sourceOf(values[index]);
  }
  return new Markup(source);
}

/** An attribute without a value, such as `disabled`, drawn only when it is set. */
export function flag(name: string, isSet: boolean): Content {
  return isSet && name;
}

/** The content of a text area. The parser drops one leading line feed, so it is given one. */
export function textAreaContent(text = ""): string {
  return `\n${text}`;
}

function sourceOf(content: Content): string {
  if (content === false || content === undefined) return "";
  if (content instanceof Markup) return content.toString();
  if (typeof content === "object") return content.map(sourceOf).join("");
  return escapeHtml(String(content));
}

const VALUE_MARK = "\0";
const TAG_OR_OUTER_BREAK = /(<[^>]*>)|(?<=^|[>\0])\n\s*|\n\s*(?=$|[<\0])/g;
const INNER_BREAK = /\n\s*/g;

/** The fixed pieces of a template, without their layout. */
const piecesOf = oncePerObject((template: TemplateStringsArray) =>
  template
    .join(VALUE_MARK)
    .replace(TAG_OR_OUTER_BREAK, "$1")
    .replace(INNER_BREAK, " ")
    .split(VALUE_MARK),
);
