const XHTML_NAMESPACE = "http://www.w3.org/1999/xhtml";

/** The root element of a well-formed document; none when anything is wrong with the text. */
export function parseXml(text: string): Element | undefined {
  const document = new DOMParser().parseFromString(text, "application/xml");
  // The parser does not throw. It keeps what it had read and adds an element that tells the error,
  // so a file that was cut short would otherwise pass for a complete, shorter one.
  const errors = document.getElementsByTagNameNS(XHTML_NAMESPACE, "parsererror");
  return errors.length === 0 ? document.documentElement : undefined;
}

export function childrenByTag(parent: Element, name: string): Element[] {
  const children: Element[] = [];
  for (let child = parent.firstElementChild; child; child = child.nextElementSibling) {
    if (child.tagName === name) children.push(child);
  }
  return children;
}

export function firstChildByTag(parent: Element, name: string): Element | undefined {
  return childrenByTag(parent, name)[0];
}

export function childText(parent: Element, name: string): string {
  return firstChildByTag(parent, name)?.textContent ?? "";
}
