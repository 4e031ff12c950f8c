// A copy of the built-in content files that a test may edit before it compiles them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/bundle.h"

class Draft {
public:
    Draft() {
        for (const auto& [path, bytes] : bundled::content()) texts_.emplace(path, bytes);
    }

    // Gives the number of the first line added.
    int append(const std::string& path, const std::string& lines) {
        std::string& text = texts_.at(path);
        const auto line = std::ranges::count(text, '\n') + 1;
        text += lines;
        return static_cast<int>(line);
    }

    void replace(const std::string& path, const std::string& from, const std::string& to) {
        std::string& text = texts_.at(path);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    std::vector<base::BundledFile> files() const {
        std::vector<base::BundledFile> files;
        for (const auto& [path, text] : texts_) files.push_back({path, text});
        return files;
    }

private:
    std::map<std::string, std::string> texts_;
};
