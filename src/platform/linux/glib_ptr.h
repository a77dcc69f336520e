#pragma once

#include <glib-object.h>

#include "base/owned.h"

namespace quill {

/// Owns one reference to a GObject.
template <class T>
using ObjectPtr = Owned<T, g_object_unref>;

using OwnedString = Owned<char, g_free>;

}  // namespace quill
