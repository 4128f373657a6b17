#pragma once

#include <QFileDialog>
#include <functional>
#include <optional>
#include <string>

namespace platform::qt {

/// The toolkit's file dialog, choosing one path, the one that the suite's paths will really use. Those find a file
/// whatever the case of its name and without trailing blanks and dots: "KEEP.TXT", "keep.txt " and "Keep.Txt." all
/// name "keep.txt" where it exists. So the typed name is resolved as the suite resolves it, the dialog hands on that
/// path, and a save asks before it replaces that file, naming it; No keeps the dialog open and writes nothing. An
/// open finds the file that a save would write, and a folder the folder that the suite would use.
///
/// The toolkit takes a name typed with a double quote in it for a list of names in quotes and goes on with a part of
/// it: "work/a"b.txt" would save "b.txt" in the folder shown. Such a name, and one that the caller refuses, is taken
/// whole and as typed, so that the caller's check of the path refuses it by its own characters; in a dialog that opens
/// a file, it is the file of that whole name or none.
class FileChooser : public QFileDialog {
public:
    explicit FileChooser(QWidget* parent = nullptr, const QString& caption = {}, const QString& directory = {},
                         const QString& filter = {});

    /// Says whether the caller will refuse a path (a host path, as typed): a name with letters that the suite's files
    /// cannot hold, for example. Such a name is never resolved to another file, nor asked about.
    void setRefused(std::function<bool(const std::string& path)> refused) { refused_ = std::move(refused); }

    /// The caller's words for why a path cannot be there at all, from the system's error for it: a name longer than
    /// the drive takes is not merely missing. Where an open or a folder would say "not found", the chooser says the
    /// name and these words, and stays open.
    void setCauseOf(std::function<std::string(int systemError)> cause) { causeOf_ = std::move(cause); }

    void accept() override;
    /// The path chosen, as a host path, once the dialog has been accepted; nothing when none was.
    std::optional<std::string> chosenPath() const;

private:
    /// The toolkit's own question, in its words and language, about the file that will be replaced.
    bool mayReplace(const std::string& path);
    void takeWhole(const QString& path);
    /// Says why a path that the chooser cannot take is not there, where it is more than a missing name.
    bool toldWhyMissing(const QString& typed, const std::string& path);

    std::function<bool(const std::string&)> refused_;
    std::function<std::string(int)> causeOf_;
    std::optional<QString> chosen_;
};

}  // namespace platform::qt
