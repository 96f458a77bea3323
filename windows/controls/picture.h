// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a control shows: one shared, never-changing pixmap, compared by identity.
#pragma once

#include <QPixmap>
#include <memory>

namespace brix {

// Giving a control the picture of another copies the pointer, so both show the very same
// object; a board reads a hole's state by comparing these pointers, never the pixels.
using Picture = std::shared_ptr<const QPixmap>;

inline Picture makePicture(QPixmap pixmap) { return std::make_shared<const QPixmap>(std::move(pixmap)); }

}  // namespace brix
