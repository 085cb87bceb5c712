/*
 * Reads the command line in two passes that share one parser setup. The first runs under a
 * short-lived QCoreApplication and only answers help and version requests; the second reports
 * errors and yields the file to open. Options unknown to the first pass are therefore no error
 * there.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// One parser for both passes: single-dash words are long options, so "-reverse" is never read
// as "-r -e -v ...".
void SetUp(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Veldrin draws logic and interlock diagrams and runs them live.\n"
        "FILE, when given, is opened at start as File > Open opens it.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        "FILE", "The diagram to open (a .txt diagram file, or a binary one).", "[FILE]");
}

} // namespace

namespace VeldrinCommandLine {

std::optional<int> AnswerInTerminal(int argc, char** argv) {
    // QCoreApplication keeps a reference to the count and may lower it, so it gets a copy and the
    // caller's argc stays as it was.
    int count = argc;
    QCoreApplication core(count, argv);
    QCoreApplication::setApplicationName("veldrin");
    QCoreApplication::setApplicationVersion(kVersion);
    QCommandLineParser parser;
    SetUp(parser);
    parser.parse(QCoreApplication::arguments()); // errors wait for the application's own pass
    if (parser.isSet("help") || parser.isSet("help-all")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet("version")) {
        std::printf("veldrin %s\n", kVersion);
        return 0;
    }
    return std::nullopt;
}

QString FileToOpen(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    SetUp(parser);
    QString problem;
    if (!parser.parse(arguments))
        problem = parser.errorText();
    else if (parser.positionalArguments().size() > 1)
        problem = "Only one FILE can be opened.";
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "veldrin: %s\nTry 'veldrin --help'.\n", qPrintable(problem));
        if (error) *error = problem;
        return {};
    }
    // value(0) gives an empty string when there is no positional argument, which the caller takes
    // as no file.
    return parser.positionalArguments().value(0);
}

} // namespace VeldrinCommandLine
