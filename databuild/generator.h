#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace databuild {

/// Collects the files that one build step makes. Names are paths in the installation, such as "ll/D/WORDS".
class Output {
public:
    explicit Output(std::filesystem::path contentTree = {}, std::filesystem::path sourceFolder = {});

    void writeBytes(const std::string& name, std::string bytes);
    /// Converts UTF-8 to the OEM code page of the file's folder and ends each line with CR LF. Markup works as it
    /// does in a source file.
    void writeText(const std::string& name, std::string_view text);
    void writeText(const std::string& name, const std::vector<std::string>& lines);

    /// A file beside the generator's code.
    std::filesystem::path source(std::string_view name) const { return sourceFolder_ / name; }
    /// A file that an earlier step has put into the content tree.
    std::filesystem::path built(std::string_view name) const { return contentTree_ / name; }

    const std::map<std::string, std::string>& files() const { return files_; }

private:
    std::filesystem::path contentTree_;
    std::filesystem::path sourceFolder_;
    std::map<std::string, std::string> files_;
};

/// Each generator defines this.
void generate(Output& output);

}  // namespace databuild
