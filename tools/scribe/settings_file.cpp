#include "tools/scribe/settings_file.h"

#include <charconv>

#include "base/error.h"
#include "base/file.h"
#include "base/text.h"

namespace scribe {

SettingsFile SettingsFile::load(const std::string& path) {
    SettingsFile file;
    file.path_ = path;
    std::string bytes;
    try {
        bytes = base::readFile(path);
    } catch (const base::Error&) {
        return file;
    }
    std::string section;
    for (std::string line : base::split(bytes, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const size_t equals = line.find('='); equals != std::string::npos && !section.empty()) {
            file.sections_[section][line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return file;
}

void SettingsFile::save() const {
    std::string bytes;
    for (const auto& [section, values] : sections_) {
        bytes += "[" + section + "]\r\n";
        for (const auto& [name, value] : values) bytes += name + "=" + value + "\r\n";
    }
    base::writeFile(path_, bytes);
}

bool SettingsFile::has(const std::string& section, const std::string& name) const {
    const auto found = sections_.find(section);
    return found != sections_.end() && found->second.contains(name);
}

std::string SettingsFile::text(const std::string& section, const std::string& name, const std::string& fallback) const {
    return has(section, name) ? sections_.at(section).at(name) : fallback;
}

int SettingsFile::number(const std::string& section, const std::string& name, int fallback) const {
    if (!has(section, name)) return fallback;
    const std::string value = base::trim(sections_.at(section).at(name));
    int result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    return error == std::errc{} && end == value.data() + value.size() ? result : fallback;
}

void SettingsFile::set(const std::string& section, const std::string& name, const std::string& value) {
    sections_[section][name] = value;
}

}  // namespace scribe
