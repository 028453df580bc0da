#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

// The tests of one folder share one executable (fewer links, one precompiled header). Each test
// file keeps its own class and registers it here instead of defining main(); the shared main runs
// the classes named first on its command line, the rest of which goes to Qt Test:
//   tests_<folder> TestClass [Qt Test options and functions...]
// A test file ends with one of
//   VELISTO_TEST_CLASS(TestX)            // with a QApplication (as QTEST_MAIN)
//   VELISTO_GUILESS_TEST_CLASS(TestX)    // with a QCoreApplication (as QTEST_GUILESS_MAIN)
//   VELISTO_TEST_MAIN(TestX, function)   // own entry: int function(int argc, char *argv[])
// followed by its `#include "tst_x.moc"`. tests/CMakeLists.txt reads the class name from the macro
// and adds one CTest test per file, named after it.
namespace velisto::test {

using EntryPoint = int (*)(int argc, char *argv[]);

// Called by the macros during static initialisation; a name registered twice aborts.
bool register_class(const char *name, EntryPoint entry);

// Arguments that start this executable again on the running class (for helper processes).
[[nodiscard]] QStringList rerun_arguments(const QStringList &arguments);

template <typename Test, typename Application>
int run_class(int argc, char *argv[])
{
    QTest::Internal::callInitMain<Test>();
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velisto::test

#define VELISTO_TEST_MAIN(Class, function)                                                                          \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool velisto_test_registered_##Class = velisto::test::register_class(#Class, function); \
    }

#define VELISTO_TEST_CLASS(Class) VELISTO_TEST_MAIN(Class, (velisto::test::run_class<Class, QApplication>))
#define VELISTO_GUILESS_TEST_CLASS(Class) VELISTO_TEST_MAIN(Class, (velisto::test::run_class<Class, QCoreApplication>))
