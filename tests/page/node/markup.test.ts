import { expect, test } from "vitest";
import { flag, html } from "../../../page/views/html";
import { initialOf, itemSubtitle } from "../../../page/views/items";
import { card, login, ssh } from "../support/entries";

test("values are escaped once, and nested markup not again", () => {
  const items = ["<b>", `"'&amp;`].map((text) => html`<li>${text}</li>`);
  expect(`${html`<ul>${items}${false}${undefined}${0}</ul>`}`).toBe(
    "<ul><li>&lt;b&gt;</li><li>&quot;&#39;&amp;amp;</li>0</ul>",
  );
});

test("a template's layout stays out of its texts, and values keep their own white space", () => {
  const markup = html`
    <p ${flag("hidden", true)}
      ${flag("inert", true)}>
      ${" a\n  b"} then two
      words<br>
      end
    </p>
  `;
  expect(`${markup}`).toBe("<p hidden inert> a\n  b then two words<br>end</p>");
});

test("an initial is a whole character", () => {
  expect(["🔑 keys", "𐐨x", "émile", ""].map(initialOf)).toEqual(["🔑", "𐐀", "É", ""]);
});

test.each([
  [login("a", { username: "ana", website: "example.com" }), "ana"],
  [login("a", { website: "example.com" }), "example.com"],
  [login("a"), "No username"],
  [card("a", { brand: "Visa", number: "4111 12-34" }), "Visa •••• 1234"],
  [card("a", { number: "" }), "Card •••• —"],
  [ssh("a"), "deploy@build.example.com"],
  [{ ...ssh("a", { host: "" }), username: "" }, "SSH server"],
])("subtitle %#", (entry, subtitle) => {
  expect(itemSubtitle(entry)).toBe(subtitle);
});
