#pragma once

#include "platform/storage/TempFolder.h"

namespace testing_support {

using TempDir = engine::TempFolder;

}  // namespace testing_support
