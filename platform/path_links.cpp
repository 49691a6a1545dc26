#include "platform/path_links.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace {

// As the kernel allows (MAXSYMLINKS), so that a loop ends.
constexpr int kMaxLinkHops = 40;

// Pushes the components of path onto the stack of what is still to walk, first on top.
void pushComponents(std::vector<std::string>& todo, std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (i > start) parts.emplace_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) todo.push_back(std::move(*it));
}

void dropLast(std::string& done) {
    const std::size_t slash = done.rfind('/');
    done.resize(slash == std::string::npos ? 0 : slash);
}

}  // namespace

std::optional<std::string> ResolveLinks(std::string_view absolutePath, bool followLast) {
    if (absolutePath.empty() || absolutePath[0] != '/') return std::nullopt;
    std::vector<std::string> todo;
    pushComponents(todo, absolutePath);
    std::string done;  // resolved so far, "" for the root
    bool exists = true;
    int hops = 0;
    while (!todo.empty()) {
        std::string part = std::move(todo.back());
        todo.pop_back();
        if (part == ".") continue;
        if (part == "..") {
            dropLast(done);
            continue;
        }
        std::string next = done + "/" + part;
        struct stat st;
        const bool present = exists && ::lstat(next.c_str(), &st) == 0;
        if (present && S_ISLNK(st.st_mode) && (followLast || !todo.empty())) {
            if (++hops > kMaxLinkHops) return std::nullopt;
            std::string target(PATH_MAX, '\0');
            const ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
            if (n <= 0) return std::nullopt;
            target.resize(static_cast<std::size_t>(n));
            if (target[0] == '/') done.clear();
            pushComponents(todo, target);
            continue;
        }
        // Below a name that is not there nothing is either: the rest is taken as written.
        if (!present) exists = false;
        done = std::move(next);
    }
    return done.empty() ? std::string("/") : done;
}

bool LeadsInside(std::string_view absolutePath, std::string_view folder, bool followLast) {
    const std::optional<std::string> path = ResolveLinks(absolutePath, followLast);
    const std::optional<std::string> root = ResolveLinks(folder, true);
    if (!path || !root) return false;
    if (*root == "/") return true;
    return path->compare(0, root->size(), *root) == 0 &&
           (path->size() == root->size() || (*path)[root->size()] == '/');
}

}  // namespace platform
