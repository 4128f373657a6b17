#pragma once

#include <map>
#include <string>

namespace scribe {

/// The editor's stored settings: sections of named values, kept in a text file of "[Section]" and "Name=value" lines.
class SettingsFile {
public:
    /// A missing or unreadable file gives no values, so every setting has its default.
    static SettingsFile load(const std::string& path);
    /// Throws base::Error; the old file stays whole when writing fails.
    void save() const;

    int number(const std::string& section, const std::string& name, int fallback) const;
    std::string text(const std::string& section, const std::string& name, const std::string& fallback) const;
    bool has(const std::string& section, const std::string& name) const;
    void set(const std::string& section, const std::string& name, const std::string& value);
    void set(const std::string& section, const std::string& name, int value) {
        set(section, name, std::to_string(value));
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace scribe
