import type { ImportPlan } from "../import/merge";
import type { SortOrder } from "../vault/collections";
import type { Entry, ItemType, Vault } from "../vault/model";

/** The chosen vault as the screens show it. */
export interface Profile {
  /** The vault's owner id. */
  sub: string;
  /** The name of the vault's file. */
  email: string;
}

/** The part of the page's state that decides what is drawn. */
export interface ScreenState {
  profile: Profile | null;
  /** A local file is chosen. */
  localOnly: boolean;
  /** The host's handle for the chosen file; null until that file exists. */
  fileId: string | null;
  /** The decrypted vault; null while locked. */
  vault: Vault | null;

  /** The viewed collection. */
  scope: string;
  /** The search text as typed. */
  query: string;
  sort: SortOrder;
  /** The shown page of the list, counting from 0. */
  page: number;
  /** The ids of the ticked rows, on any page. */
  checked: Set<string>;
  /** The id of the entry in the detail pane. */
  selected: string | null;

  editing: boolean;
  /** The type that was chosen in the editor for a new item. */
  newType: ItemType | undefined;
  importing: boolean;
  /** The import under review. */
  importPlan: ImportPlan | null;
}

/** The snapshot from which one render draws. */
export interface ViewState extends Readonly<ScreenState> {
  /** All pages of the list, filtered and sorted once for the whole render. */
  readonly listed: Entry[];
  readonly vaultPath: string | undefined;
  readonly syncStatus: string | undefined;
}

export interface UnlockedViewState extends ViewState {
  readonly vault: Vault;
}
