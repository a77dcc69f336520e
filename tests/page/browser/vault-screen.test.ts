import { describe, expect, test } from "vitest";
import { userEvent } from "vitest/browser";
import { card, idsOf, login, logins } from "../support/entries";
import {
  click,
  fill,
  find,
  host,
  isDrawn,
  listedTitles,
  notice,
  openVault,
  SAVED,
  settled,
  storedVault,
  textOf,
  textsOf,
} from "../support/page";

const work = { id: "w", name: "Work" };

describe("the list", () => {
  test("pages by 50, keeps ticks across pages and sorting, and clears them on a search", async () => {
    await openVault({ entries: logins(51) });
    expect(textOf(".vault-heading p")).toBe("51 items · Encrypted and stored on this computer.");
    expect(find("#page-prev").disabled).toBe(true);

    await click("[data-check='item 2']", "#page-next", "#select-page");
    expect(textOf(".pagination span")).toBe("51-51 of 51");
    expect(find("#page-next").disabled).toBe(true);

    fill({ "#sort": "desc" });
    expect(listedTitles()[0]).toBe("item 51");
    expect(textOf(".bulk-toolbar strong")).toBe("2 selected");

    fill({ "#search": "nothing" });
    expect(isDrawn(".bulk-toolbar")).toBe(false);
    expect(textOf(".empty-list strong")).toBe("No matching items");
    expect(textOf("[data-scope=all] small")).toBe("51");
  });

  test("keeps its scroll position until it is another list", async () => {
    await openVault({ entries: logins(120) });
    find("#entry-list").scrollTop = 1300;
    await click("[data-id='item 22']");
    expect(find("#entry-list").scrollTop).toBe(1300);
    await click("#page-next");
    expect(find("#entry-list").scrollTop).toBe(0);
  });

  test("falls back a page, and closes the details, when the last entry there goes", async () => {
    await openVault({ entries: logins(51) });
    await click("#page-next", "[data-id='item 51']", "#delete");
    expect(textOf(".pagination span")).toBe("1-50 of 50");
    expect(isDrawn(".detail .empty")).toBe(true);
  });
});

describe("the search box", () => {
  test("keeps the focus and the caret while it is redrawn", async () => {
    await openVault({ entries: [login("bank"), login("bike")] });
    await userEvent.type(find("#search"), "bk{ArrowLeft}an");
    expect(find("#search").value).toBe("bank");
    expect(listedTitles()).toEqual(["bank"]);
  });

  test("is left alone until a composition ends", async () => {
    await openVault({ entries: [login("密码"), login("mi")] });
    const box = find("#search");
    box.dispatchEvent(new CompositionEvent("compositionstart"));
    fill({ "#search": "mi" });
    fill({ "#search": "密" });
    expect(box.isConnected).toBe(true);

    box.dispatchEvent(new CompositionEvent("compositionend"));
    expect(listedTitles()).toEqual(["密码"]);
  });
});

describe("bulk actions", () => {
  test("move, trash and restore the ticked entries", async () => {
    await openVault({ entries: [login("a"), login("b"), card("c")], folders: [work] });
    await click("[data-check=a]", "[data-check=c]");
    fill({ "#move-folder": "w" });
    await click("#bulk-move");
    expect([notice(), isDrawn(".bulk-toolbar")]).toEqual([SAVED, false]);

    await click("[data-scope='folder:w']", "#select-page", "#bulk-trash");
    await click("[data-scope=trash]", "[data-check=a]", "#bulk-restore");
    expect((await storedVault()).entries).toStrictEqual([
      login("a", { folderId: "w" }),
      login("b"),
      { ...card("c"), folderId: "w", deletedAt: Date.now() },
    ]);
  });

  test("deleting for good takes two clicks with no change between them", async () => {
    await openVault({ entries: ["a", "b", "c"].map((id) => login(id, { deletedAt: 0 })) });
    await click("[data-scope=trash]", "[data-check=a]", "#bulk-purge");
    expect(textOf("#bulk-purge")).toBe("Confirm permanent deletion");
    await click("[data-check=b]", "#bulk-purge");
    expect(host.callsOf("file_save")).toEqual([]);

    host.refuseNext("file_save", "The vault is busy");
    await click("#bulk-purge");
    expect([notice(), listedTitles()]).toEqual(["The vault is busy", ["a", "b", "c"]]);

    await click("#bulk-purge");
    expect(idsOf((await storedVault()).entries)).toEqual(["c"]);
  });
});

describe("folders", () => {
  async function submitName(field: string, name: string): Promise<void> {
    fill({ [field]: name });
    find(field).form?.requestSubmit();
    await settled();
  }

  test("names are trimmed and unique in any letter case", async () => {
    await openVault({ entries: [], folders: [work] });
    await submitName("#folder-name", "  ");
    expect(notice()).toBe("Enter a folder name.");
    await submitName("#folder-name", "work");
    expect(notice()).toBe("A folder with that name already exists.");
    await submitName("#folder-name", " Home ");

    await click("[data-scope='folder:w']");
    await submitName("#rename-name", "home");
    expect(notice()).toBe("A folder with that name already exists.");
    await submitName("#rename-name", "WORK");

    expect(textsOf(".folder-list span")).toEqual(["Home", "WORK"]);
    expect((await storedVault()).folders).toMatchObject([
      { id: "w", name: "WORK" },
      { name: "Home" },
    ]);
  });

  test("removing one shows its entries under No folder", async () => {
    await openVault({ entries: [login("a", { folderId: "w" })], folders: [work] });
    await click("[data-scope='folder:w']", "#remove-folder");
    expect([textOf("h1"), listedTitles()]).toEqual(["No folder", ["a"]]);
    expect(await storedVault()).toStrictEqual({ entries: [login("a")], folders: [] });
  });
});

test("while a save runs, nothing else can start", async () => {
  await openVault({ entries: [login("a")] });
  await click("[data-id=a]");
  const save = host.holdNext("file_save");
  find("#favorite").click();
  await save.arrived;

  expect(isDrawn("#app :is(button, select, #search, [type=checkbox]):enabled")).toBe(false);
  find("#delete").dispatchEvent(new Event("click"));
  save.release();
  await settled();
  expect((await storedVault()).entries).toEqual([login("a", { favorite: true })]);
});

test.each([
  ["[data-check='item 3']", "[data-check='item 3']"],
  ["[data-id='item 3']", "[data-id='item 3']"],
  ["[data-scope=trash]", "[data-scope=trash]"],
  ["#copy", "#copy"],
  ["#favorite", "#favorite"],
  ["#page-next", ".pagination"],
  ["#delete", ".detail"],
])("after pressing %s the keyboard is at %s", async (control, place) => {
  await openVault({ entries: logins(51) });
  await click("[data-id='item 1']");
  await userEvent.tab();
  find(control).focus();
  await userEvent.keyboard(" ");
  await settled();
  expect(document.activeElement).toBe(find(place));
});
