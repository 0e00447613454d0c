#pragma once
// A panel that lists the folders and files of a directory and lets the user open a file, or save under an
// existing or a new name. Its texts are French, as the sheet editor's are.
//
// Requests go through currentDirectory and currentMode; the display (validatedDirectory, validatedMode)
// follows them on the next frame. A directory that does not exist shows an empty list, and is tried again
// each frame until it exists or the request changes. The list is drawn from the pool "File Browser /
// Buttons" of copies of itemButtonModel under the descendant "File Browser Panel": first ".." unless the
// directory is a root, then the subfolders, then the files whose extension is authorised.
//
// Choosing a file raises FileOpenRequest (OpenFile mode, when the file exists) or FileSaveRequest (SaveFile
// mode, after the overwrite question when the file exists). A new file's name is asked in the scene's
// InputBox; a name that would leave the shown folder or that the platform refuses gets the invalid-name box,
// and one that exists gets the overwrite question. Nothing is chosen while no folder is shown.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Text;
}

class FileBrowser : public engine::Component {
public:
    enum class Mode { OpenFile = 0, SaveFile = 1 };

    static constexpr const char* ButtonsPoolId = "File Browser / Buttons";
    static constexpr int PoolSize = 30;
    static constexpr const char* PanelName = "File Browser Panel";
    static constexpr const char* NewFileButtonName = "Button New File";
    static constexpr const char* TitleName = "Title";

    // Texts of the browser and of the boxes it opens.
    static constexpr const char* OpenTitle = "Ouvrir un fichier";
    static constexpr const char* SaveTitle = "Sauvegarder la partition";
    static constexpr const char* NewFileQuestion = "Nom du nouveau fichier :";
    static constexpr const char* OverwriteTitle = "Ecraser le fichier";
    static constexpr const char* OverwriteMessage =
        "Le fichier que vous essayez d'enregistrer existe déjà. Souhaitez vous l'écraser ?";
    static constexpr const char* OverwriteYes = "Oui";
    static constexpr const char* OverwriteNo = "Annuler";
    static constexpr const char* InvalidNameTitle = "Nom de fichier invalide";
    static constexpr const char* InvalidNameMessage =
        "Le nom de fichier que vous avez saisi est incorrect car il contient des caractères interdits.";
    static constexpr const char* InvalidNameOk = "Ok";

    // Scene settings.
    engine::Ref<engine::Object> itemButtonModel;    // one entry, carrying a BrowserItemButton
    std::string currentDirectory;                   // the directory asked for
    std::vector<std::string> authorizedExtensions;  // with their dot, case counts; empty: every file
    Mode currentMode = Mode::OpenFile;              // the mode asked for

    engine::UiEvent<const std::string&> FileOpenRequest;  // the full path
    engine::UiEvent<const std::string&> FileSaveRequest;  // the full path
    engine::UiEvent<> CloseRequest;

    // What is on display: the directory (empty when the asked one does not exist) and the mode.
    const std::string& ValidatedDirectory() const { return validatedDirectory_; }
    Mode ValidatedMode() const { return validatedMode_; }

    void RefreshBrowser();
    void OpenDirectory(const std::string& directoryName);
    void OpenPreviousDirectory();
    void ChooseFile(const std::string& filename);
    // Asks for the new file's name.
    void NewFile();
    void Close() { CloseRequest.Invoke(); }

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshMode();
    void FreeEntries();
    void AddEntry(const std::string& name, int type);
    void NewFileNamed(const std::string& name);
    // Raises FileSaveRequest, after the overwrite question when the file exists.
    void SaveTo(const std::string& fullPath);
    bool Authorized(const std::string& fileName) const;

    std::string validatedDirectory_;
    Mode validatedMode_ = Mode::OpenFile;
    engine::Ref<engine::Object> newFileButton_;
    engine::Ref<engine::Text> titleText_;
    bool poolReady_ = false;
};
