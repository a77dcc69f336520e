#pragma once

#include "shell/context.h"

namespace quill {

constexpr const char* kProductName = "Quillbastion Password Manager";
constexpr const char* kMainWindowLabel = "main";

/// The application's whole configuration, all of it fixed at build time.
AppContext app_context();

}  // namespace quill
