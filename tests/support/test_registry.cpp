#include "test_registry.h"

#include "core/notification/sound_module.h"

#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace velisto::test {

namespace {

// Function-local: registrations run during static initialisation, in no fixed order.
std::map<std::string, EntryPoint> &classes()
{
    static std::map<std::string, EntryPoint> registered;
    return registered;
}

std::string &running_class()
{
    static std::string name;
    return name;
}

} // namespace

bool register_class(const char *name, EntryPoint entry)
{
    if (!classes().emplace(name, entry).second) {
        std::fprintf(stderr, "test class %s is registered twice\n", name);
        std::abort();
    }
    return true;
}

QStringList rerun_arguments(const QStringList &arguments)
{
    return QStringList{QString::fromStdString(running_class())} + arguments;
}

} // namespace velisto::test

int main(int argc, char *argv[])
{
    using velisto::test::classes;

    // Leading arguments that name registered classes select them; the rest is for Qt Test.
    std::vector<std::string> selected;
    int first_option = 1;
    while (first_option < argc && classes().count(argv[first_option]) > 0)
        selected.emplace_back(argv[first_option++]);

    if (selected.empty() && first_option < argc) {
        std::fprintf(stderr, "usage: %s [CLASS...] [Qt Test arguments]\nclasses:", argv[0]);
        for (const auto &entry : classes())
            std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }

    if (selected.size() == 1) {
        velisto::test::running_class() = selected.front();
        // Test programs do not lie beside the sound module, as the desktop program does.
        velisto::sound::set_module_path(QStringLiteral(VELISTO_SOUND_MODULE_PATH));
        std::vector<char *> arguments{argv[0]};
        arguments.insert(arguments.end(), argv + first_option, argv + argc);
        arguments.push_back(nullptr);
        return classes().at(selected.front())(static_cast<int>(arguments.size()) - 1, arguments.data());
    }

    // Several classes, or all of them: each runs in its own process, as each needs its own
    // application object.
    if (selected.empty())
        for (const auto &entry : classes())
            selected.push_back(entry.first);
    QStringList options;
    for (int i = first_option; i < argc; ++i)
        options.append(QString::fromLocal8Bit(argv[i]));
    int failed = 0;
    for (const std::string &name : selected) {
        const QStringList arguments = QStringList{QString::fromStdString(name)} + options;
        if (QProcess::execute(QString::fromLocal8Bit(argv[0]), arguments) != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
