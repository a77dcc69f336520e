/*
 * Carries out the page's vault file commands on the one current selection, which is reached only
 * through the lock in `Files`. Choosing and restoring replace the selection and give up at once
 * when the lock is taken. Reading, saving and remembering wait for the lock and must name the
 * selection by its id.
 */
#include "standalone/file_commands.h"

#include "standalone/choose_vault.h"
#include "standalone/envelope.h"
#include "standalone/last_vault.h"
#include "standalone/read_vault.h"
#include "standalone/write_vault.h"

namespace quill {
namespace {

constexpr const char* kFilesBusy = "Another file operation is in progress";

using Work = std::function<Answer(const VaultSelection&)>;

/// Waits for the lock, and does the work if `id` names the selection as it is by then.
Task<Answer> with_selection(Files& files, std::string_view id, Work work) {
  // `held` keeps the lock until the coroutine ends, so the selection cannot be replaced while the
  // work uses it.
  const auto held = co_await files.lock();
  const auto& selection = *held;
  // Tested only after the wait, because a command that held the lock before may have put another
  // selection in place.
  if (!selection || selection->id != id) co_return failure("Choose a vault file first");
  co_return work(*selection);
}

/// Also catches another vault's file in the place of the selected one.
Result<Json> read_selected(App& app, const VaultSelection& selection) {
  auto envelope = read_vault_file(app.platform().disk, selection.path);
  if (!envelope) return envelope;
  if (auto ours = validate_envelope(*envelope, selection.owner); !ours) {
    return failure(ours.error());
  }
  return envelope;
}

Result<Path> settings_folder(const App& app) {
  const auto roaming = app.platform().roaming_data_folder();
  if (!roaming) return failure("Cannot locate application settings");
  return *roaming / app.context().identity.identifier;
}

Answer null_on_success(const Result<void>& result) {
  if (!result) return failure(result.error());
  return JsonText{};
}

// The caller must hold the lock, since `current` is the shared selection itself. The descriptor
// becomes the command's answer.
Answer adopt(std::optional<VaultSelection>& current, DescribedSelection next) {
  current = std::move(next.selection);
  return std::move(next.descriptor);
}

}  // namespace

Task<Answer> file_choose(App& app, Files& files, bool create) {
  // The lock stays held while the dialog is open, so a second choice or restore is refused instead
  // of queued, and commands that wait for the lock resume after the dialog.
  const auto held = files.try_lock();
  if (!held) co_return failure(kFilesBusy);

  const auto path = co_await app.choose_file(vault_dialog(create));
  // Without a path the earlier selection stays as it was, as it does when the chosen file is
  // refused below.
  if (!path) co_return JsonText{};

  auto chosen = select_chosen_vault(app.platform().disk, *path, create);
  if (!chosen) co_return failure(chosen.error());
  co_return adopt(*held, std::move(*chosen));
}

Task<Answer> file_read(App& app, Files& files, std::string_view id) {
  // The task keeps only a view of `id`, so the caller must keep its text alive until the task
  // ends.
  return with_selection(files, id, [&app](const VaultSelection& selection) -> Answer {
    const auto envelope = read_selected(app, selection);
    if (!envelope) return failure(envelope.error());
    return write_json(*envelope);
  });
}

Task<Answer> file_save(App& app, Files& files, std::string_view id, const Json& envelope,
                       const Json* previous) {
  // The envelope and `previous` are not copied either, and the work may start long after this call
  // returns. Both must outlive the task.
  return with_selection(files, id, [&app, &envelope, previous](const VaultSelection& selection) {
    return null_on_success(
        write_vault_file(app.platform().disk, selection.path, selection.owner, envelope, previous));
  });
}

Task<Answer> file_remember(App& app, Files& files, std::string_view id) {
  return with_selection(files, id, [&app](const VaultSelection& selection) -> Answer {
    // Read only as a check: a vault that is unreadable or has another owner is not remembered.
    if (auto envelope = read_selected(app, selection); !envelope) return failure(envelope.error());

    const auto folder = settings_folder(app);
    if (!folder) return failure(folder.error());
    return null_on_success(remember_last_vault(app.platform().disk, *folder, selection));
  });
}

Task<Answer> file_restore(App& app, Files& files) {
  const auto held = files.try_lock();
  if (!held) co_return failure(kFilesBusy);
  // A vault that is already selected is kept; restoring only fills an empty selection.
  if (held->has_value()) co_return JsonText{};

  const auto folder = settings_folder(app);
  if (!folder) co_return failure(folder.error());

  auto restored = restore_last_vault(app.platform().disk, *folder);
  if (!restored) co_return failure(restored.error());
  auto& last_vault = *restored;
  // Having no remembered vault is not an error, and the selection stays empty.
  if (!last_vault) co_return JsonText{};
  co_return adopt(*held, std::move(*last_vault));
}

}  // namespace quill
