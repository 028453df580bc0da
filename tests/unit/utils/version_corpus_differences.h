#pragma once

#include <QSet>
#include <QString>

// Rows of the third-party version tables (corpus folder pep440/) whose answer differs from this
// program's version rule, with the reason. Containment rows are named "EXPRESSION @ VERSION [CPI]",
// filter rows "EXPRESSION @ [INPUT,...] [CF]": C, P and I are the table's switches for the
// constructor, the call and "installed" (T, F, or - when not given).
namespace version_corpus {

// Post-release and development tags need their number here ("1.0.post1", "1.0.dev0"); only a
// pre-release tag may leave it out ("1.0a" is 1.0a0). The tables also accept these without one.
inline const QSet<QString> TAG_NUMBER_OMITTED = {
    QStringLiteral("1.0dev"),  QStringLiteral("1.0.dev"),  QStringLiteral("1.0-dev"),  QStringLiteral("1.0DEV"),
    QStringLiteral("1.0.DEV"), QStringLiteral("1.0-DEV"),  QStringLiteral("1.0post"),  QStringLiteral("1.0.post"),
    QStringLiteral("1.0-post"), QStringLiteral("1.0POST"), QStringLiteral("1.0.POST"), QStringLiteral("1.0-POST"),
    QStringLiteral("1.0r"),    QStringLiteral("1.0rev"),
};

// A clause is any operator followed by a release version, and a local label is part of a release
// version, so these bounds parse here; the tables allow a local label only after == and !=.
inline const QSet<QString> LOCAL_LABEL_BOUND_ACCEPTED = {
    QStringLiteral("~=1.0+5"), QStringLiteral(">=1.0+deadbeef"), QStringLiteral("<=1.0+abc123"),
    QStringLiteral(">1.0+watwat"), QStringLiteral("<1.0+1.0"),
};

// Texts the tables test for containment that are not release versions. Only parsed versions are
// tested against requirements here (the text of a === clause must be a version too), so these rows
// check that the text is refused.
inline const QSet<QString> NOT_VERSIONS = {
    QStringLiteral("not a valid version"), QStringLiteral("invalid"), QStringLiteral("invalid version"),
    QStringLiteral("foobar"), QStringLiteral("foo"), QStringLiteral("bar"),
    QStringLiteral("bazqux"), QStringLiteral("hello"), QStringLiteral("wat"), QStringLiteral("lolwat"),
    QStringLiteral("LOLWAT"), QStringLiteral("LoLWaT"),
};

// Expressions of containment rows that do not parse here: "2.0dev" lacks its number, and the
// operand of === must be a release version.
inline const QSet<QString> EXPRESSIONS_NOT_PARSED = {
    QStringLiteral(">2.0dev"), QStringLiteral("===foobar,!=1.0"),
};

// Opposite answer: a local label is compared like any other part of the version, after the same
// version without one. So 2.0+deadbeef is not ==2.0 (and is !=2.0), is not <=2.0, and counts as
// greater than 2.0 for > (only post-releases of the bound are left out). The tables ignore the label.
inline const QSet<QString> LOCAL_LABEL_COMPARED = {
    QStringLiteral("==2 @ 2.0+deadbeef [T--]"),
    QStringLiteral("==2.0 @ 2.0+deadbeef [T--]"),
    QStringLiteral("==2.0.0 @ 2.0+deadbeef [T--]"),
    QStringLiteral("!=2 @ 2.0+deadbeef [T--]"),
    QStringLiteral("!=2.0 @ 2.0+deadbeef [T--]"),
    QStringLiteral("!=2.0.0 @ 2.0+deadbeef [T--]"),
    QStringLiteral(">2 @ 2.0+local.version [T--]"),
    QStringLiteral(">4.1.0a2.dev1234 @ 4.1.0a2.dev1234+local [T--]"),
    QStringLiteral(">1.0a1 @ 1.0a1+local [T--]"),
    QStringLiteral(">1.0b1 @ 1.0b1+local [T--]"),
    QStringLiteral(">1.0rc1 @ 1.0rc1+local [T--]"),
    QStringLiteral(">1.0.post1 @ 1.0.post1+local [T--]"),
    QStringLiteral(">1.0.dev1 @ 1.0.dev1+local [T--]"),
    QStringLiteral(">1.0a1.dev1 @ 1.0a1.dev1+local [T--]"),
    QStringLiteral(">1.0.post1.dev1 @ 1.0.post1.dev1+local [T--]"),
    QStringLiteral("==1.0.0 @ 1.0.0+local [---]"),
    QStringLiteral("!=1.0.0 @ 1.0.0+local [---]"),
    QStringLiteral("<=1.0.0 @ 1.0.0+local [---]"),
    QStringLiteral(">1.0.0 @ 1.0.0+local [---]"),
};

// Opposite answer: pre-releases and development releases satisfy a requirement like any other
// version, so switches that leave them out (F) do not exist here. The tables answer false for these.
inline const QSet<QString> PRERELEASES_NOT_EXCLUDED = {
    QStringLiteral(">1.0 @ 2.0.dev1 [F--]"),
    QStringLiteral(">=2.0.dev1 @ 2.0a1 [F--]"),
    QStringLiteral("==2.0.* @ 2.0.dev1 [F--]"),
    QStringLiteral("<1.0.dev1 @ 0.9.dev1 [F--]"),
    QStringLiteral("<=2.0 @ 1.0.dev1 [F--]"),
    QStringLiteral("<=2.0a1 @ 1.0.dev1 [F--]"),
    QStringLiteral("<=2.0 @ 1.0.dev1 [-F-]"),
    QStringLiteral("<=2.0a1 @ 1.0.dev1 [-F-]"),
    QStringLiteral("<=2.0 @ 1.0.dev1 [TF-]"),
    QStringLiteral("<=2.0a1 @ 1.0.dev1 [TF-]"),
    QStringLiteral("===1.0a1 @ 1.0a1 [F--]"),
    QStringLiteral(" @ 1.0.dev1 [F--]"),
    QStringLiteral("==1.* @ 1.0.dev1 [F--]"),
    QStringLiteral(">=1.0 @ 2.0.dev1 [F--]"),
    QStringLiteral(" @ 2.0a1 [F--]"),
    QStringLiteral(" @ 1.0rc1 [F--]"),
    QStringLiteral(" @ 1.0.post1.dev1 [F--]"),
    QStringLiteral("==2.0.dev1 @ 2.0.dev1 [F--]"),
    QStringLiteral("==1.0.* @ 1.0.dev1 [F--]"),
    QStringLiteral("!=2.0 @ 1.0.dev1 [F--]"),
    QStringLiteral(">=1.0,<2.0 @ 1.5b1 [F--]"),
    QStringLiteral(">=1.0,<2.0 @ 1.5rc1 [F--]"),
    QStringLiteral(">=1.0a1 @ 1.0a1 [F--]"),
    QStringLiteral("<1.0.dev1 @ 0.9.dev0 [F--]"),
    QStringLiteral(" @ 1.0.dev1 [TF-]"),
    QStringLiteral("~=1.0 @ 1.1.0.dev1 [FFF]"),
    QStringLiteral("~=1.0 @ 1.1.0.dev1 [-FF]"),
    QStringLiteral(">=1.0.dev1 @ 1.0.0.dev1 [FFF]"),
    QStringLiteral("==1.0.0.dev1 @ 1.0.0.dev1 [FFF]"),
    QStringLiteral("~=1.0 @ 1.1.0.dev1 [F-F]"),
    QStringLiteral("~=1.0 @ 1.1.0.dev1 [TFF]"),
    QStringLiteral(">=1.0.dev1 @ 1.0.0.dev1 [-FF]"),
    QStringLiteral(">=1.0.dev1 @ 1.0.0.dev1 [F-F]"),
    QStringLiteral(">=1,!=1.*,!=2.*,!=3.0,<=3.0 @ 3.0.dev0 [-F-]"),
    QStringLiteral(">=1,!=1.*,!=2.*,!=3.0,<=3.0 @ 3.0a1 [-F-]"),
    QStringLiteral(">=1,!=1.*,!=2.*,!=3.0,!=3.1,<4 @ 3.0.dev0 [-F-]"),
    QStringLiteral(">=1,!=1.*,!=2.*,!=3.0,!=3.1,<4 @ 3.1.dev0 [-F-]"),
    QStringLiteral(">=1.0a1,!=1.0,<1.1 @ 1.0a1 [-F-]"),
    QStringLiteral(">=1.0a1,!=1.0,<1.1 @ 1.0b1 [-F-]"),
    QStringLiteral(">=0.9,!=0.9,<=1.0 @ 1.0.dev0 [-F-]"),
    QStringLiteral(">=0.9,!=0.9,<=1.0 @ 1.0a1 [-F-]"),
};

// Filter rows left out. A filter here keeps exactly the texts that are release versions satisfying
// the requirement, in order. The tables keep texts that are not versions under an empty or ===
// requirement, and they drop satisfying pre-releases when a final release also matches or when a
// switch says so.
inline const QSet<QString> FILTERS_WITH_NOT_VERSIONS = {
    QStringLiteral("===foobar @ [foobar,foo,bar] [--]"),
    QStringLiteral("===foobar @ [foo,bar] [--]"),
    QStringLiteral("===foobar @ [foobar,1.0,2.0a1,invalid] [--]"),
    QStringLiteral("===foobar @ [foobar,foo] [-T]"),
    QStringLiteral("===foobar @ [foobar,foo] [-F]"),
    QStringLiteral("===foobar @ [foobar,foo] [T-]"),
    QStringLiteral("===foobar @ [foobar,foo] [F-]"),
    QStringLiteral("===foobar @ [foobar,foo] [TT]"),
    QStringLiteral("===foobar @ [foobar,foo] [FF]"),
    QStringLiteral(" @ [foobar] [--]"),
    QStringLiteral(" @ [foobar] [F-]"),
    QStringLiteral(" @ [foobar] [T-]"),
    QStringLiteral(" @ [foobar,1.0] [--]"),
    QStringLiteral(" @ [foobar,1.0] [F-]"),
    QStringLiteral(" @ [foobar,1.0] [T-]"),
    QStringLiteral(" @ [foobar,1.0a1] [--]"),
    QStringLiteral(" @ [foobar,1.0a1] [F-]"),
    QStringLiteral(" @ [foobar,1.0a1] [T-]"),
    QStringLiteral(" @ [1.0a1,foobar,1.0,2.0a1,bazqux,2.0] [--]"),
    QStringLiteral(" @ [foobar,1.0,bazqux,2.0,hello] [--]"),
    QStringLiteral(" @ [1.0a1,foobar,2.0a1,bazqux,3.0a1] [--]"),
    QStringLiteral(" @ [invalid version] [--]"),
    QStringLiteral(" @ [invalid version] [-F]"),
    QStringLiteral(" @ [invalid version] [F-]"),
    QStringLiteral(" @ [1.0,invalid version] [--]"),
    QStringLiteral(" @ [1.0,invalid version] [-F]"),
    QStringLiteral(" @ [1.0,invalid version] [F-]"),
    QStringLiteral(">=1.0,===foobar @ [foobar,1.0,2.0] [--]"),
    QStringLiteral("!=2.0,===foobar @ [foobar,2.0,bar] [--]"),
    QStringLiteral("===foobar @ [foobar,1.0,invalid,2.0a1] [--]"),
    QStringLiteral("===foobar,===foobar @ [foobar,foo,bar] [--]"),
    QStringLiteral("===wat @ [wat,wat] [--]"),
};

inline const QSet<QString> FILTERS_WITH_TAG_NUMBER_OMITTED = {
    QStringLiteral(">=1.0,<=2.0dev @ [1.0,1.5a1] [--]"),
    QStringLiteral(">=1.0,<=2.0dev @ [1.0,1.5a1] [F-]"),
    QStringLiteral(">=1.0,<=2.0dev @ [1.0,1.5a1] [T-]"),
    QStringLiteral(">=1.0,<=2.0dev @ [1.0,1.5a1] [-F]"),
    QStringLiteral(">=1.0,<=2.0dev @ [1.0,1.5a1] [-T]"),
    QStringLiteral(">=1.0,<=2.0dev @ [1.0,1.5a1] [TF]"),
    QStringLiteral(">=1.0,<=2.0dev @ [1.0,1.5a1] [FT]"),
};

inline const QSet<QString> FILTERS_DROPPING_PRERELEASES = {
    QStringLiteral(">=1.2.3 @ [1.3,1.5a1] [--]"),
    QStringLiteral("!=2.0a1 @ [1.0a2,1.0,2.0a1] [--]"),
    QStringLiteral(">=1.0.dev1 @ [1.0,2.0a1] [-F]"),
    QStringLiteral(">=1.0.dev1 @ [1.0,2.0a1] [F-]"),
    QStringLiteral(">=1.0 @ [1.0,2.0a1] [TF]"),
    QStringLiteral(">=1.0 @ [1.0,2.0a1] [FF]"),
    QStringLiteral(" @ [1.0,2.0a1] [--]"),
    QStringLiteral(" @ [1.0a1] [-F]"),
    QStringLiteral(" @ [1.0,2.0a1] [F-]"),
    QStringLiteral(" @ [1.0a1] [F-]"),
    QStringLiteral(">=1.0,<=2.0 @ [1.0,1.5a1] [--]"),
    QStringLiteral(">=1.0,<=2.0 @ [1.0,1.5a1] [F-]"),
    QStringLiteral(">=1.0,<=2.0 @ [1.0,1.5a1] [-F]"),
    QStringLiteral(">=1.0,<=2.0 @ [1.0,1.5a1] [TF]"),
    QStringLiteral(">=1,!=1.*,!=2.*,!=3.0,<=3.0 @ [0.9,3.0.dev0,3.0a1,4.0] [-F]"),
    QStringLiteral(">=1,!=1.*,!=2.*,!=3.0,!=3.1,<4 @ [0.5,3.0.dev0,3.1.dev0,5.0] [-F]"),
    QStringLiteral(">=1.0a1,!=1.0,<1.1 @ [0.9,1.0a1,1.0b1,1.1] [-F]"),
    QStringLiteral(">=0.9,!=0.9,<=1.0 @ [0.9.post1,1.0.dev0,1.0a1,1.0] [--]"),
    QStringLiteral(">=0.9,!=0.9,<=1.0 @ [0.9.post1,1.0.dev0,1.0a1,1.0,1.0.post1] [--]"),
    QStringLiteral(">=0.9,!=0.9,<=1.0 @ [0.9.post1,1.0.dev0,1.0a1,1.0,1.1] [-F]"),
    QStringLiteral("!=1.5 @ [1.4,1.6a1] [--]"),
    QStringLiteral("!=1.5 @ [1.6a1,1.4] [--]"),
    QStringLiteral("===1.0a1 @ [1.0a1,0.9] [-F]"),
    QStringLiteral("===1.0a1 @ [1.0a1] [F-]"),
};

} // namespace version_corpus
