#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace game {

namespace frontend {
struct FrontendSettings;
}

// One game of the cross-promotion list.
struct PromotedGame {
    std::string address;
    std::string iconKey;
    std::string gameId;
};

// Lines "address|iconKey|gameId": this game's own id skipped, a line with other than three
// fields, an icon key that is not 1-4 digits or an address that may not be opened dropped, at
// most the configured number of lines read. Each dropped line is a diagnostic.
std::vector<PromotedGame> parsePromotionList(const std::string& body, const std::string& ownId,
                                             const frontend::FrontendSettings& settings,
                                             engine::Log& log);
// Whether a downloaded address may be opened: http or https, to a host on the allow-list.
bool promotionAddressAllowed(const std::string& address,
                             const frontend::FrontendSettings& settings);

// The maker's other games with their icons, downloaded once per run and kept across scenes.
class MoreGameManager : public engine::Component {
  public:
    using DownloadDone = std::function<void(bool)>;

    static MoreGameManager& GetInstance(engine::World& world);

    // The list, downloaded on first use; `callback` replaces every earlier subscriber and is
    // told true once every icon has answered, false when the list could not be had.
    void DownLoadConfig(DownloadDone callback);
    void deleCall() { downLodeOver_ = {}; }
    bool downloading() const { return downloading_; }
    // Opens the address of a listed icon key, when it may be opened.
    void openGame(const std::string& iconKey);

    std::map<std::string, std::string> urlList;  // icon key -> address
    std::map<int, std::string> iconInfo;         // icon key -> picture name
    bool isHaveInfo = false;

  private:
    void startDownload();
    void listAnswered(bool ok, const std::string& body, const std::string& error);
    void iconAnswered(const std::string& key, bool ok, const std::string& body);
    void finish(bool ok);
    std::string stamp();
    std::string base();

    DownloadDone downLodeOver_;
    bool downloading_ = false;
    std::size_t iconsAnswered_ = 0;
};

}  // namespace game
