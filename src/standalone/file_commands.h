#pragma once

#include <optional>
#include <string_view>

#include "shell/app.h"
#include "shell/async_lock.h"
#include "shell/call.h"
#include "standalone/selection.h"

/// The five commands that work on vault files. Each holds the `Files` lock for all of its work.
namespace quill {

/// The shared state of these commands. Once there is a selection, there always is one.
using Files = AsyncLock<std::optional<VaultSelection>>;

/// Selects a vault in a native dialog. Answers its descriptor, or null when the user cancels.
Task<Answer> file_choose(App& app, Files& files, bool create);

/// Answers the selected vault's envelope as it is on disk now.
Task<Answer> file_read(App& app, Files& files, std::string_view id);

/// `previous` is the envelope that the edit started from, and null for a new vault.
Task<Answer> file_save(App& app, Files& files, std::string_view id, const Json& envelope,
                       const Json* previous);

/// Records the selected vault as the one to offer at the next start.
Task<Answer> file_remember(App& app, Files& files, std::string_view id);

/// Selects the recorded vault and answers its descriptor; null when there is no record, or when a
/// vault is selected already.
Task<Answer> file_restore(App& app, Files& files);

}  // namespace quill
