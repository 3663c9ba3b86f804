// mms and smtp: a setup built from the options, through the windows' carrier steps, then
// Generate, as the window's own.
#include "actions/generate.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/outpath.h"
#include "cli/output.h"
#include "cli/setupoptions.h"
#include "cli/terminalhost.h"
#include "netcfg/section.h"

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// One class serves both the mms and smtp commands, differing only in the Settings type.
template<typename Settings> class WriteCommand final : public Command
{
public:
    explicit WriteCommand(QCommandLineParser &parser);
    int run(const Invocation &invocation) const override;

private:
    SetupOptions<Settings> m_options;
    QCommandLineOption m_out;
};

// The provider warning is left to Generate's host, so SetupOptions does not print it too.
template<typename Settings>
WriteCommand<Settings>::WriteCommand(QCommandLineParser &parser)
    : m_options(parser, ProviderWarning::AskedByGenerate)
    , m_out(u"out"_s, u"The card's folder, which gets PATH/NET.CFG, or the NET.CFG file in it."_s,
            u"path"_s)
{
    parser.setApplicationDescription(
        u"Writes NET.CFG with the %1 section, as the %2 window's Generate does."_s.arg(
            sectionHeader<Settings>(), QString(Section<Settings>::name)));
    parser.addOption(m_out);
}

template<typename Settings> int WriteCommand<Settings>::run(const Invocation &invocation) const
{
    const QString &command = invocation.command;
    const QCommandLineParser &parser = invocation.parser;
    // Checked before the options are read, so a missing --out is reported even when other options
    // are wrong.
    if (!parser.isSet(m_out)) {
        return usageError(command,
                          u"--out PATH is missing: name the card's folder, or the NET.CFG "
                          "file on it."_s);
    }
    const Result<SetupModel<Settings>> setup = m_options.setup(parser);
    if (!setup)
        return usageError(command, setup.reason());
    const QString value = parser.value(m_out);
    // The raw bytes of --out as typed go along with the decoded value, for resolving a path whose
    // name did not decode cleanly.
    const QByteArray raw = invocation.arguments.rawValue(u"--out"_s, value);
    // Computed once and added to both path errors; on Unix it is always empty.
    const QString hint = console::quotedPathHint(u"--out"_s, value);
    const Result<QString> path = enterFolderOfRawPath(value, raw);
    if (!path)
        return usageError(command, path.reason() + hint);
    const Result<QString> pathText = pathFieldForOut(*path, shownOutPath(value, raw));
    if (!pathText)
        return usageError(command, pathText.reason() + hint);

    // TerminalHost answers every confirmation yes, so Generate goes ahead without waiting for
    // input.
    TerminalHost host;
    StoredFileWriter writer;
    // Failed is returned without a message here, since Generate reports its own failures through
    // the host.
    if (!Generate(host, *setup, *pathText, writer))
        return Failed;
    // Status 1 would say that the card is as it was.
    if (!outputWritten()) {
        err(kProgram + u' ' + command
            + u": NET.CFG was written, but its success could not be told: "_s
            + QString::fromLocal8Bit(std::strerror(errno)));
        return WrittenUntold;
    }
    return Done;
}

} // namespace

std::unique_ptr<Command> makeMmsCommand(QCommandLineParser &parser)
{
    return std::make_unique<WriteCommand<MmsSettings>>(parser);
}

std::unique_ptr<Command> makeSmtpCommand(QCommandLineParser &parser)
{
    return std::make_unique<WriteCommand<SmtpSettings>>(parser);
}

} // namespace cli
