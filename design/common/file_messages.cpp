/*
 * Builds the Polish texts the design programs show about files they cannot write and about the
 * work folder. Each names the path in quotes and the reason failureReason gives for the error
 * code. The FileWriteError overload of cannotWrite passes its file and cause to the path overload,
 * so both give the same sentence. The other functions show their text in the MessageBox given,
 * under the caller's title.
 */
#include "common/file_messages.h"

namespace morvo {

namespace {

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

std::string cannotWrite(const std::filesystem::path& file, std::error_code cause, const std::string& what)
{
    return "Nie można zapisać " + what + " " + quoted(file) + ": " + failureReason(cause) + ".";
}

std::string cannotWrite(const FileWriteError& error, const std::string& what)
{
    return cannotWrite(error.file(), error.cause(), what);
}

bool endWithoutSavingSettings(MessageBox& messageBox, const FileWriteError& error, const std::string& title)
{
    const std::string text = "Nie można zapisać ustawień w pliku " + error.file().filename().string() + ": " +
                             failureReason(error.cause()) + ".\r\nCzy zakończyć program bez zapisania ustawień?";
    // Only a Yes answer gives true; any other answer the box returns gives false.
    return messageBox.show(Message(text, MsgIcon::None, title, MsgButtons::YesNo)) == MsgAnswer::Yes;
}

void tellWhereWorkFilesGo(MessageBox& messageBox, const WorkFolder& work, const std::string& title)
{
    const auto& refused = work.refusals();
    // With no refused place the folder stands in the temporary folder, and nothing is shown.
    if (refused.empty()) return;
    std::string text;
    // When a folder was made elsewhere, only the first refusal is told, with where the files go;
    // otherwise every refused place is listed with its reason.
    if (work.made()) {
        text = "Folder tymczasowy " + quoted(refused.front().place) + " nie nadaje się na pliki robocze programu: " +
               failureReason(refused.front().reason) + ".\r\nPliki robocze są zapisywane w folderze " +
               quoted(work.path()) + " i usuwane po zakończeniu programu.";
    } else {
        text = "Nie można utworzyć folderu na pliki robocze programu:";
        for (const auto& place : refused) text += "\r\n" + quoted(place.place) + ": " + failureReason(place.reason);
        text += "\r\nBez niego wyniki obliczeń nie mogą być pokazane ani wydrukowane.";
    }
    messageBox.show(Message(text, MsgIcon::Exclamation, title));
}

bool workFolderReady(const WorkFiles& work, MessageBox& messageBox, const std::string& title)
{
    const std::error_code failed = work.ready();
    // An empty error code means the folder is whole or was made again.
    if (!failed) return true;
    messageBox.show(Message("Nie można utworzyć folderu na pliki robocze " + quoted(work.dir()) + ": " +
                                failureReason(failed) + ".",
                            MsgIcon::Critical, title));
    return false;
}

}  // namespace morvo
