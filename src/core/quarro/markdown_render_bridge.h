#pragma once

#include <QObject>
#include <QString>

namespace velisto {

// Turns a market plugin page written in Markdown into the HTML subset of Qt's rich-text view
// (QML `MarkdownRenderBridge` of the market window). It has no state: each call stands alone.
class MarkdownRenderBridge : public QObject
{
    Q_OBJECT

public:
    explicit MarkdownRenderBridge(QObject *parent = nullptr);

public Q_SLOTS:
    QString render(const QString &markdown) const;
};

} // namespace velisto
