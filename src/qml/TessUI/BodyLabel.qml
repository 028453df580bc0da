pragma ComponentBehavior: Bound

import QtQuick

// Running text.
TextBlock {}
