#include "print/draw_command_file.h"

#include "print/fixed_columns.h"

namespace morvo::print {

std::string metafilePageName(const std::string& first, int k)
{
    const std::string suffix = "_" + std::to_string(k);
    const std::size_t point = first.find('.');
    if (point != std::string::npos) return first.substr(0, point) + suffix + first.substr(point);
    return first.substr(0, first.find('_')) + suffix;
}

std::variant<std::unique_ptr<device::PageOutput>, long> DrawCommandFile::openOutput(const RenderRequest& request)
{
    switch (request.output) {
    case OutputKind::Printer: {
        device::PrinterChoice choice;
        if (request.defaultPrinter) {
            const auto printer = outputs_.defaultPrinter();
            if (!printer) return kNoDefaultPrinter;
            choice = *printer;
            choice.orientation = request.orientation;
        } else {
            const PrintDialogAnswer answer = printDialog_.ask();
            if (answer.outcome == PrintDialogAnswer::Outcome::Failed) return kPrintDialogFailed;
            if (answer.outcome == PrintDialogAnswer::Outcome::Cancelled) return 0L;
            choice = answer.choice;
        }
        return outputs_.printer(choice);
    }
    case OutputKind::MetafileFile: {
        auto output = outputs_.metafileFiles(request.metafile, [first = request.metafile](int k) {
            return metafilePageName(first, k);
        });
        if (!output) return 0L;
        return output;
    }
    case OutputKind::Clipboard: {
        auto output = outputs_.clipboard();
        if (!output) return 0L;
        return output;
    }
    }
    return 0L;
}

void DrawCommandFile::logSetUp(const RenderRequest& request, const DrawingState& state)
{
    log_.line(" WHoriz_Margin, WVert_Margin, font_height,hfont,hOldFont,wJ_col" +
              rightAligned(request.margins.left, 8, 2) + rightAligned(request.margins.top, 8, 2) +
              rightAligned(static_cast<long>(state.initialFont.height), 8) + rightAligned(request.j_c, 8));
    log_.line("initial_x,initial_y,line_height,max_y,line_width" + rightAligned(long{state.initial_x}, 8) +
              rightAligned(long{state.initial_y}, 8) + rightAligned(long{state.line_height}, 8) +
              rightAligned(long{state.max_y}, 8) + rightAligned(long{state.line_width}, 8));
}

RenderResult DrawCommandFile::operator()(RenderRequest& request)
{
    auto opened = openOutput(request);
    if (const long* failure = std::get_if<long>(&opened)) return {*failure, 0};
    auto& output = std::get<std::unique_ptr<device::PageOutput>>(opened);

    DrawingState state = prepareDrawingState(output->caps(), request.output == OutputKind::Clipboard,
                                             request.margins, request.nr_s, request.j_c);
    const long started = output->startDocument(request.documentName);
    if (started <= 0) {
        log_.line("StartDoc failed, code=" + rightAligned(started, 12));
        return {started, 0};
    }
    applyDrawingState(state, output->context());
    logSetUp(request, state);

    // The command interpreter is not part of this program yet: nothing of the document is
    // drawn, so nothing is delivered and the job does not report success.
    output->abandon();
    return {0, 0};
}

}  // namespace morvo::print
