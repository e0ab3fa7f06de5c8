/*
 * Fetches the cross-promotion list and its icons from a configured server and opens a promoted
 * game's page on request. DownLoadConfig() starts the chain: the list is parsed line by line into
 * urlList, then one icon per entry is requested, checked, written to disk and registered as a
 * picture. finish() ends an attempt and reports to the stored callback. Downloaded data is
 * filtered before use: keys by iconKeyOk(), pages by promotionAddressAllowed(), and pictures by
 * pngSizeOf() with the size limits.
 */
#include "game/frontend/more_game_manager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/frontend/frontend_settings.h"

namespace game {

namespace {

struct MoreGameStatics {
    engine::Ref<MoreGameManager> instance;
};

std::string trim(const std::string& s) {
    const char* blanks = " \t";
    auto from = s.find_first_not_of(blanks);
    if (from == std::string::npos) return "";
    return s.substr(from, s.find_last_not_of(blanks) - from + 1);
}

// Empty parts are kept, so 'a||b' gives three and an empty string gives one; the field count in
// parsePromotionList() relies on this. For the last part the length exceeds what is left, and
// substr() stops at the end.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        auto at = s.find(sep, from);
        parts.push_back(s.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// The key becomes part of a request path and a file name and later goes through std::stoi(), so it
// is held to 1 to 4 digits, 9999 at most.
bool iconKeyOk(const std::string& key) {
    if (key.empty() || key.size() > 4) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    return true;
}

// Width and height of PNG bytes from the header, before anything is decoded.
bool pngSizeOf(const std::string& bytes, int& w, int& h) {
    static const char sig[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then the width at 16 and the height at 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, sig, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    // Reads four bytes, highest first: 0, 0, 1, 0 gives 256. A set top bit gives a negative
    // number, which iconAnswered() rejects.
    auto be = [&](std::size_t o) {
        return int((unsigned(static_cast<unsigned char>(bytes[o])) << 24) |
                   (unsigned(static_cast<unsigned char>(bytes[o + 1])) << 16) |
                   (unsigned(static_cast<unsigned char>(bytes[o + 2])) << 8) |
                   unsigned(static_cast<unsigned char>(bytes[o + 3])));
    };
    w = be(16), h = be(20);
    return true;
}

}  // namespace

bool promotionAddressAllowed(const std::string& address,
                             const frontend::FrontendSettings& settings) {
    std::string rest;
    if (address.rfind("https://", 0) == 0)
        rest = address.substr(8);
    else if (address.rfind("http://", 0) == 0)
        rest = address.substr(7);
    else
        return false;
    // The host ends at the first slash, question mark, hash or colon, so a port is not compared.
    // It must equal a listed host exactly: subdomains or another letter case do not match.
    const std::string host = rest.substr(0, rest.find_first_of("/?#:"));
    // An @ before the path would turn the text in front of it into user information, with the real
    // host behind it. With neither an @ nor a path both searches give npos, and the address passes
    // this test.
    if (host.empty() || rest.find('@') < rest.find_first_of("/?#")) return false;
    for (const std::string& allowed : settings.promotionHosts)
        if (host == allowed) return true;
    return false;
}

std::vector<PromotedGame> parsePromotionList(const std::string& body, const std::string& ownId,
                                             const frontend::FrontendSettings& settings,
                                             engine::Log& log) {
    std::vector<PromotedGame> games;
    std::size_t lineNo = 0;
    for (std::string line : split(body, '\n')) {
        std::erase(line, '\r');
        if (trim(line).empty()) continue;
        // Blank lines are not counted, so the numbers in the warnings can be lower than those in
        // the file. With a limit of 50, the 51st filled line ends the reading.
        if (++lineNo > settings.promotionMaxLines) {
            log.warn("promotion list: more than ", settings.promotionMaxLines,
                     " lines; the rest is not read");
            break;
        }
        auto fields = split(line, '|');
        if (fields.size() != 3) {
            log.warn("promotion list: line ", lineNo, " has ", fields.size(),
                     " fields instead of 3; skipped");
            continue;
        }
        PromotedGame g{trim(fields[0]), trim(fields[1]), trim(fields[2])};
        if (g.gameId == ownId) continue;
        if (!iconKeyOk(g.iconKey)) {
            log.warn("promotion list: line ", lineNo, ": icon key '", g.iconKey,
                     "' is not 1-4 digits; skipped");
            continue;
        }
        if (!promotionAddressAllowed(g.address, settings)) {
            log.warn("promotion list: line ", lineNo, ": address '", g.address,
                     "' is not an allowed http(s) page; skipped");
            continue;
        }
        games.push_back(std::move(g));
    }
    return games;
}

MoreGameManager& MoreGameManager::GetInstance(engine::World& world) {
    auto& s = world.classState<MoreGameStatics>();
    if (!s.instance) {
        engine::Node* n = world.createNode("MoreGameManager");
        world.dontDestroyOnLoad(n);
        s.instance = n->add<MoreGameManager>();
    }
    return *s.instance;
}

std::string MoreGameManager::base() {
    std::string b = frontend::frontendSettings(world()).promotionServer;
    if (!b.empty() && b.back() != '/') b += '/';
    return b;
}

// Goes into the query as v, so requests made in different seconds have different addresses and do
// not get an older cached copy.
std::string MoreGameManager::stamp() {
    engine::LocalDateTime t;
    if (world().platform()) t = world().platform()->localTime();
    char s[32];
    std::snprintf(s, sizeof s, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return s;
}

// There is one callback slot, and a newer call replaces the older one. A filled urlList with no
// download running means that the last attempt succeeded, so the answer is then given before this
// returns.
void MoreGameManager::DownLoadConfig(DownloadDone callback) {
    downLodeOver_ = std::move(callback);
    if (downloading_) return;  // the download under way answers the new subscriber
    if (urlList.empty())
        startDownload();
    else if (downLodeOver_)
        downLodeOver_(isHaveInfo);
}

void MoreGameManager::startDownload() {
    const std::string b = base();
    engine::HttpClient* http = world().http();
    if (b.empty() || !http) {
        log().info("MoreGameManager: no cross-promotion server");
        finish(false);
        return;
    }
    downloading_ = true;
    const auto& settings = frontend::frontendSettings(world());
    engine::HttpRequest request;
    request.url = b + "config.txt?v=" + stamp();
    request.maxBytes = settings.promotionListMaxBytes;
    request.timeoutSeconds = settings.promotionTimeoutSeconds;
    engine::Ref<MoreGameManager> self(this);
    http->get(request, [self](const engine::HttpResponse& r) {
        if (self) self->listAnswered(r.ok, r.body, r.error);
    });
}

void MoreGameManager::listAnswered(bool ok, const std::string& body, const std::string& error) {
    if (!ok) {
        log().warn("MoreGameManager: the list did not download: ", error);
        finish(false);
        return;
    }
    const auto& settings = frontend::frontendSettings(world());
    // A later line with the same icon key replaces the earlier address, so one icon is requested
    // per key.
    for (const PromotedGame& g :
         parsePromotionList(body, GameManager::statics(world()).GameID, settings, log()))
        urlList[g.iconKey] = g.address;
    if (urlList.empty()) {
        finish(false);
        return;
    }
    iconsAnswered_ = 0;
    iconInfo.clear();
    engine::HttpRequest request;
    request.maxBytes = settings.promotionIconMaxBytes;
    request.timeoutSeconds = settings.promotionTimeoutSeconds;
    engine::Ref<MoreGameManager> self(this);
    const std::string b = base(), v = stamp();
    for (const auto& [key, address] : urlList) {
        request.url = b + key + ".PNG?v=" + v;
        world().http()->get(request, [self, k = key](const engine::HttpResponse& r) {
            if (self) self->iconAnswered(k, r.ok, r.body);
        });
    }
}

void MoreGameManager::iconAnswered(const std::string& key, bool ok, const std::string& body) {
    // Failures count too, or finish() would never be reached. With three entries and one bad icon,
    // the third answer finishes with true and two pictures.
    ++iconsAnswered_;
    const auto& settings = frontend::frontendSettings(world());
    int w = 0, h = 0;
    if (!ok) {
        log().warn("MoreGameManager: icon ", key, " did not download");
    } else if (!pngSizeOf(body, w, h) || w <= 0 || h <= 0 || w > settings.promotionIconMaxSide ||
               h > settings.promotionIconMaxSide) {
        log().warn("MoreGameManager: icon ", key, " is not a PNG of at most ",
                   settings.promotionIconMaxSide, " pixels a side");
    } else {
        namespace fs = std::filesystem;
        const fs::path folder =
            fs::path(world().platform() ? world().platform()->dataDir() : ".") / "promotion";
        std::error_code ec;
        fs::create_directories(folder, ec);
        const fs::path file = folder / (key + ".png");
        // The temporary stream closes at the end of this statement, so the data is flushed before
        // the path is handed on.
        std::ofstream(file, std::ios::binary) << body;
        const std::string name = "promotion/" + key;
        if (world().resources().setRuntimePicture(name, file.string()))
            iconInfo[std::stoi(key)] = name;
    }
    if (iconsAnswered_ == urlList.size()) finish(!iconInfo.empty());
}

void MoreGameManager::finish(bool ok) {
    downloading_ = false;
    isHaveInfo = ok;
    if (!ok) urlList.clear();  // the next request downloads again
    if (downLodeOver_) downLodeOver_(ok);
}

void MoreGameManager::openGame(const std::string& iconKey) {
    auto it = urlList.find(iconKey);
    if (it == urlList.end()) return;
    // Checked again at opening time, against the settings then in force.
    if (!promotionAddressAllowed(it->second, frontend::frontendSettings(world()))) {
        log().warn("MoreGameManager: ", it->second, " is not an allowed page");
        return;
    }
    if (world().platform()) world().platform()->openUrl(it->second, log());
}

}  // namespace game
