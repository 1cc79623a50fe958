/*
 * Runs one render request. openOutput picks a printer (the default one or the dialog's choice), a
 * set of metafile files, or the clipboard. The drawing state is then prepared from the output's
 * capabilities, the document is started, the state is applied and logged, and an Interpreter draws
 * the main input and the optional header. The result pairs the start code with the page count on
 * success, or a failure code with zero pages.
 */
#include "print/draw_command_file.h"

#include "print/fixed_columns.h"

namespace morvo::print {

std::string metafilePageName(const std::string& first, int k)
{
    // When there is no '/', rfind gives npos and adding 1 wraps to 0, so the directory part is
    // empty.
    const std::size_t nameStart = first.rfind('/') + 1;  // 0 without a directory
    const std::string directory = first.substr(0, nameStart);
    const std::string name = first.substr(nameStart);
    const std::string suffix = "_" + std::to_string(k);
    // Examples with k=2: "out/pic.emf" gives "out/pic_2.emf", with the suffix going before the
    // first dot; "out/pic_1" gives "out/pic_2", and "pic" gives "pic_2".
    const std::size_t point = name.find('.');
    if (point != std::string::npos) return directory + name.substr(0, point) + suffix + name.substr(point);
    return directory + name.substr(0, name.find('_')) + suffix;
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
            // The default printer takes the request's orientation; a dialog choice is used as the
            // dialog gave it.
            choice.orientation = request.orientation;
        } else {
            const PrintDialogAnswer answer = printDialog_.ask();
            if (answer.outcome == PrintDialogAnswer::Outcome::Failed) return kPrintDialogFailed;
            // A cancelled dialog returns code 0 and no output.
            if (answer.outcome == PrintDialogAnswer::Outcome::Cancelled) return 0L;
            choice = answer.choice;
        }
        return outputs_.printer(choice, request.jobFolder);
    }
    case OutputKind::MetafileFile: {
        auto output = outputs_.metafileFiles(
            request.metafile, [first = request.metafile](int k) { return metafilePageName(first, k); },
            request.metafileNamedBy);
        if (!output) {
            notices_.show(Message(device::cannotWriteFile(request.metafile,
                                                          "folder nie istnieje albo nie wolno w nim zapisywać"),
                                  MsgIcon::Critical, "Q17_drk"));
            return kMetafileNotCreated;
        }
        return output;
    }
    case OutputKind::Clipboard: {
        auto output = outputs_.clipboard(request.jobFolder);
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
    // A start code of zero or less means the document was not started; that code itself is
    // returned, with no pages.
    if (started <= 0) {
        log_.line("StartDoc failed, code=" + rightAligned(started, 12));
        // Told here, with the queue's own reason where it gives one, so the design program need not.
        const std::string why = output->refusal();
        notices_.show(Message(why.empty() ? "Drukarka nie przyjęła wydruku – nic nie zostało wydrukowane." : why,
                              MsgIcon::Critical, "Q17_drk"));
        return {started, 0};
    }
    // The state is worked out from the capabilities before the start but applied to the context
    // only after the document has started.
    applyDrawingState(state, output->context());
    logSetUp(request, state);

    LineSource* header = request.header ? &*request.header : nullptr;
    Interpreter interpreter(*output, state, request.output, request.j_c, request.main, header, log_, notices_);
    const DrawingEnd end = interpreter.run();
    // The interpreter has already shown a notice, so the output is only abandoned here.
    if (end == DrawingEnd::PictureMissing) {  // told where the picture was met
        output->abandon();
        return {kOutputRefused, 0};
    }
    // A missing page or a failed end of document abandons the output and shows its refusal.
    if (end == DrawingEnd::PageMissing || !output->endDocument()) return refused(*output);
    return {started, state.pageCounter};
}

RenderResult DrawCommandFile::refused(device::PageOutput& output)
{
    output.abandon();
    notices_.show(Message(output.refusal(), MsgIcon::Critical, "Q17_drk"));
    return {kOutputRefused, 0};
}

}  // namespace morvo::print
