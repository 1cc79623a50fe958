#pragma once

namespace morvo {

// Qt's own texts (standard buttons, the file and print dialogs, the overwrite question) in
// Polish, like the programs' own texts. Call once the application object exists.
void installQtTranslations();

}  // namespace morvo
