#pragma once

#include <QIcon>
#include <QString>

namespace velisto::platform {

// The icon in the image file at `path`, every image of it (an .ico holds several sizes), read by
// the decoder its suffix names. QIcon(path) offers the file to every image plugin first, which
// loads each of them (libjpeg with one) before the built-in PNG decoder reads it; that cost the
// start-up about a millisecond. Null when the file is missing or unreadable.
[[nodiscard]] QIcon read_icon_file(const QString &path);

} // namespace velisto::platform
