/*
 * Creates plugin objects from QML documents and runs their load and unload hooks. The path and
 * metadata must be set before on_load(), which derives the plugin id from the metadata, announces
 * the plugin to the backend bridge and the API, and then calls the document's own hook. The API
 * pointer is borrowed and may be null.
 */
#include "core/plugin/vl2_plugin.h"

#include "core/plugin/declared_function.h"
#include "core/plugin/plugin_api.h"
#include "core/plugin/plugin_backend_bridge.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include "core/plugin/plugin_error.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>

namespace velisto {

VL2Plugin::VL2Plugin(QObject *parent)
    : VL2Plugin(nullptr, parent)
{
}

VL2Plugin::VL2Plugin(PluginAPI *api, QObject *parent)
    : QObject(parent)
    , m_api(api)
{
    // Held by the plugin manager; widget QML and settings pages in other engines only borrow it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

VL2Plugin::~VL2Plugin() = default;

void VL2Plugin::set_api(PluginAPI *api)
{
    m_api = api;
}

VL2Plugin *VL2Plugin::create_from(QQmlComponent &component, PluginAPI *api, QQmlContext *context)
{
    const auto errors_text = [&component] {
        QStringList lines;
        for (const QQmlError &error : component.errors())
            lines.append(error.toString());
        return lines.join(QLatin1Char('\n'));
    };
    if (!component.isReady())
        throw PluginError(errors_text());
    // Creation is split in two so that the API can be set in between, on an object whose bindings
    // have not been evaluated yet.
    QObject *created = component.beginCreate(context ? context : component.engine()->rootContext());
    auto *plugin = qobject_cast<VL2Plugin *>(created);
    if (plugin)
        plugin->set_api(api);
    // This also runs for a root of the wrong type, so that the creation begun above is finished
    // before the object is deleted and the error thrown.
    component.completeCreate();
    if (!created)
        throw PluginError(errors_text());
    if (!plugin) {
        delete created;
        throw NotAPluginError(QStringLiteral("The root object of %1 is not a VL2Plugin").arg(component.url().toString()));
    }
    return plugin;
}

void VL2Plugin::set_path(const std::optional<QString> &path)
{
    m_path = path;
    Q_EMIT pathChanged();
}

void VL2Plugin::set_meta(const QVariantMap &meta)
{
    m_meta = meta;
    Q_EMIT metaChanged();
}

QObject *VL2Plugin::apiObject() const
{
    return m_api;
}

QQmlListProperty<QObject> VL2Plugin::data()
{
    return {this, &m_data};
}

QVariant VL2Plugin::pathValue() const
{
    // A QVariant holding nullptr reaches QML as null, whereas an invalid one would arrive as
    // undefined.
    return m_path ? QVariant(*m_path) : QVariant::fromValue(nullptr);
}

QVariant VL2Plugin::pidValue() const
{
    return m_pid ? QVariant(*m_pid) : QVariant::fromValue(nullptr);
}

void VL2Plugin::on_load()
{
    const QVariant id = m_meta.value(QStringLiteral("id"));
    // Any id that is not null becomes the pid as text, but registration below needs a non-empty
    // string. A numeric id 7 thus gives pid "7" and the warning branch.
    m_pid = id.isValid() && !id.isNull() ? std::optional<QString>(id.toString()) : std::nullopt;
    Q_EMIT pidChanged();
    if (id.typeId() == QMetaType::QString && !id.toString().isEmpty()) {
        PluginBackendBridge::register_backend(*m_pid, this);
        if (m_api)
            m_api->set_current_plugin(this);
        log::debug(QString::fromUtf8(json::from_variant(m_meta).dump()));
    } else {
        log::warning(QStringLiteral("Plugin %1 missing meta.id").arg(m_meta.value(QStringLiteral("name")).toString()));
    }
    // The hook comes last so that it finds the pid set and, with a valid id and an API, this
    // plugin as the current one. If it throws, initialized() is not emitted.
    call_declared_function(this, "on_load");
    Q_EMIT initialized();
}

void VL2Plugin::on_unload()
{
    call_declared_function(this, "on_unload");
}

} // namespace velisto
