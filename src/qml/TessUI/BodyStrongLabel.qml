pragma ComponentBehavior: Bound

import QtQuick

// Emphasised running text: labels of settings and list items.
TextBlock {
    strong: true
}
