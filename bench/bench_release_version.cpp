/*
 * Measures parsing, comparing and requirement testing of versions. Parsing and comparing share one
 * list of sample texts, and each benchmark reports its throughput per single operation, not per
 * pass over its inputs.
 */
#include "core/utils/release_version.h"
#include "core/utils/version_requirement.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using velisto::ReleaseVersion;
using velisto::VersionRequirement;

namespace {

// Versions as manifests and market releases write them.
const QStringList &manifest_versions()
{
    // Static, so the list is built once and its construction stays out of the timed loops.
    static const QStringList versions = {
        QStringLiteral("1.0.0"),      QStringLiteral("0.6.0"),          QStringLiteral("2.1"),
        QStringLiteral("v1.2.3"),     QStringLiteral("1.0.0rc1"),       QStringLiteral("2.0.0.dev20260831"),
        QStringLiteral("1.4.post2"),  QStringLiteral("1!2.0b3.post1"), QStringLiteral("3.2.1+build.7"),
        QStringLiteral("10.20.30.40"),
    };
    return versions;
}

void parse_version(benchmark::State &state)
{
    const QStringList &versions = manifest_versions();
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a result that nobody uses.
        for (const QString &text : versions)
            benchmark::DoNotOptimize(ReleaseVersion::parse(text));
    }
    state.SetItemsProcessed(state.iterations() * versions.size());
}
BENCHMARK(parse_version);

void compare_versions(benchmark::State &state)
{
    // Parsed before the timed loop so that only comparison is measured. The dereference requires
    // every sample to parse; keep that in mind when adding one.
    std::vector<ReleaseVersion> versions;
    for (const QString &text : manifest_versions())
        versions.push_back(*ReleaseVersion::parse(text));
    for (auto _ : state) {
        for (const ReleaseVersion &a : versions) {
            for (const ReleaseVersion &b : versions)
                benchmark::DoNotOptimize(a.compare(b));
        }
    }
    // Every version meets every other and itself, in both orders: 10 samples make 100 comparisons
    // per iteration.
    state.SetItemsProcessed(state.iterations() * versions.size() * versions.size());
}
BENCHMARK(compare_versions);

// What a plugin scan does per manifest: parse the requirement and test the host version.
void check_requirement(benchmark::State &state)
{
    const ReleaseVersion host = *ReleaseVersion::parse(QStringLiteral("0.6.0"));
    // Kept as text so that each call includes parsing the expression; the last one combines three
    // conditions.
    const QStringList expressions = {QStringLiteral("*"), QStringLiteral(">=0.5"), QStringLiteral("~=0.6"),
                                     QStringLiteral("==0.6.*"), QStringLiteral(">=0.6,<0.7,!=0.6.3")};
    for (auto _ : state) {
        for (const QString &expression : expressions)
            benchmark::DoNotOptimize(VersionRequirement::satisfies(host, expression));
    }
    state.SetItemsProcessed(state.iterations() * expressions.size());
}
BENCHMARK(check_requirement);

} // namespace

BENCHMARK_MAIN();
