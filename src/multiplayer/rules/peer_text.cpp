/*
 * Turns a peer's text into one typed message, and writes the fields that such texts are made of. A
 * text is cut at ";" first; parse then checks the marker, looks the tag up in a table of least
 * lengths, and only after that reads the fields. Lists inside a field are cut at ",", which is why
 * names are blanked of both separators before they are written. Nothing is kept between calls.
 */
#include "multiplayer/rules/peer_text.h"

#include <algorithm>

#include "core/constants/protocol.h"
#include "core/util/safe_paths.h"
#include "core/util/text.h"

namespace peer_text {

namespace {

// The fields that each tag needs, the marker and the tag included.
struct TagRule {
    const char* tag;
    std::size_t needs;
};
// A tag without a row here reads as Ignored, whatever its length. A new tag needs a branch in
// parse as well: with a row alone it would reach the last return and pass for a request for the
// bowlers.
constexpr TagRule kRules[] = {
    {kName, 3},
    {kUserId, 3},
    {kPhoto, 3},
    {kToss, 3},
    {peer_tag::kProfile, 3},
    {peer_tag::kBatsmen, 5},
    {peer_tag::kBowlers, 4},
    {peer_tag::kBatsmenNames, 3},
    {peer_tag::kBowlerNames, 3},
    {peer_tag::kRequestBatsmen, 2},
    {peer_tag::kRequestBowlers, 2},
};

// The result refers into `all` or to the static empty string, so it must not outlive `all`.
const std::string& fieldAt(const std::vector<std::string>& all, std::size_t index) {
    static const std::string kEmpty;
    return index < all.size() ? all[index] : kEmpty;
}

// Blanks around an entry are dropped: "12, 7" gives 12 and 7.
IntList numbers(std::string_view list) {
    IntList values;
    for (const auto& entry : UtilHelper::tokenizeStr(list, ",")) {
        values.push_back(UtilHelper::toInt(UtilHelper::trim(entry)));
    }
    return values;
}

// Counted from 0, both roles have table ids in field 2 and name ids in field 3. The batsmen's
// pictures are field 4; the bowlers have items in field 4 and pictures in field 5, or neither.
LineUpText lineUp(PlayerRole role, const std::vector<std::string>& all) {
    LineUpText text;
    text.role = role;
    const IntList tableIds = numbers(fieldAt(all, 2));
    const IntList nameIds = numbers(fieldAt(all, 3));
    // The bowlers' text carries its pictures only with the items, in the last field.
    const bool hasImages = role == PlayerRole::Batsman || all.size() >= 6;
    const IntList images = hasImages ? numbers(fieldAt(all, role == PlayerRole::Batsman ? 4 : 5)) : IntList{};
    // An entry needs both ids: three table ids with two name ids make two entries.
    const std::size_t count = std::min(tableIds.size(), nameIds.size());
    for (std::size_t i = 0; i < count; ++i) {
        LineUpEntry entry{tableIds[i], nameIds[i], std::nullopt};
        // A short picture list does not shorten the line-up; the later entries just have no image.
        if (i < images.size()) {
            entry.image = images[i];
        }
        text.entries.push_back(entry);
    }
    if (role == PlayerRole::Batsman && text.entries.size() > kMaxLineUp) {
        text.entries.resize(kMaxLineUp);
    }
    // Unset means that the text had no item field, which differs from a field with an empty list.
    if (role == PlayerRole::Bowler && all.size() >= 6) {
        text.itemIds = numbers(fieldAt(all, 4));
    }
    return text;
}

// Each figure is set only if the list reaches it, so a list of five gives at most a flag and a
// shirt and leaves the rest unset.
ProfileText profile(std::string_view list) {
    ProfileText text;
    text.figures = UtilHelper::tokenizeStr(list, ",");
    const auto& f = text.figures;
    if (f.size() >= 4) {
        const std::string code = UtilHelper::trim(f[3]);
        if (isSafeFileName(code)) {
            text.flag = code;
        }
    }
    if (f.size() >= 5) {
        // A shirt outside the table still counts as sent: 20 becomes row 0, not an unset value.
        text.shirt = shirtRow(UtilHelper::toInt(f[4]));
    }
    if (f.size() >= 6) {
        text.tournamentsWon = UtilHelper::toInt(f[5]);
    }
    if (f.size() >= 7) {
        text.stadium = UtilHelper::toInt(f[6]);
    }
    if (f.size() >= 8) {
        text.ability = UtilHelper::toFloat(f[7]);
    }
    return text;
}

} // namespace

std::vector<std::string> fields(std::string_view text) {
    return UtilHelper::tokenizeStr(text, ";");
}

std::string asField(std::string_view text) {
    return UtilHelper::blankSeparators(text, ";,");
}

// Put after marker, tag and one value, the name becomes field 3 and the photo field 5, counted
// from 0, where parse looks for them in the user id and toss texts.
std::string identitySuffix(std::string_view name, std::string_view userId, int toss) {
    return ";" + asField(UtilHelper::utf8Prefix(name, kSuffixNameLength)) + ";" + asField(userId) + ";" +
           kSuffixPhoto + ";" + std::to_string(toss);
}

// With "/data" as `writable`, "x/facebookImages/12.jpg" becomes "/data/facebookOppImg/12.jpg":
// what stood before the folder is dropped.
std::string photoFromPeer(std::string_view field, std::string_view writable) {
    const std::size_t at = field.find(kSenderPhotoFolder);
    if (at == std::string_view::npos) {
        // A picture of the application's own, never a path of the sender's device.
        const bool usable = isSafeFileName(field) || isSafePeerPicturePath(field);
        return usable ? std::string(field) : kFallbackPhoto;
    }
    std::string inside(field.substr(at));
    UtilHelper::replaceAll(inside, kSenderPhotoFolder, kOpponentPhotoFolder);
    const std::string folder = std::string(kOpponentPhotoFolder) + "/";
    // The slash in `folder` matters: "facebookImages2/a.png" turns into "facebookOppImg2/a.png"
    // and fails here. The prefix test must come first, as it ensures that substr starts within the
    // text.
    if (inside.rfind(folder, 0) != 0 || !isSafeFileName(std::string_view(inside).substr(folder.size()))) {
        return kFallbackPhoto;
    }
    std::string path(writable);
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path + inside;
}

int shirtRow(int shirtId) {
    return shirtId >= 0 && shirtId < kShirtRows ? shirtId : 0;
}

// Nothing means a text to reject; Ignored means a well-marked text whose tag has no use here.
std::optional<Message> parse(std::string_view text) {
    const std::vector<std::string> all = fields(text);
    if (all.size() < 2 || all[0] != kMarker) {
        return std::nullopt;
    }
    const std::string& tag = all[1];
    const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                   [&](const TagRule& candidate) { return tag == candidate.tag; });
    if (rule == std::end(kRules)) {
        return Ignored{};
    }
    // From here the fields that the tag needs can be indexed directly. Those beyond, such as the
    // suffix, go through fieldAt and may be empty.
    if (all.size() < rule->needs) {
        return std::nullopt;
    }
    if (tag == kName) {
        return NameText{all[2]};
    }
    if (tag == kUserId) {
        return UserIdText{all[2], fieldAt(all, 3)};
    }
    if (tag == kPhoto) {
        return PhotoText{all[2]};
    }
    if (tag == kToss) {
        return TossText{UtilHelper::toInt(all[2]), fieldAt(all, 5)};
    }
    if (tag == peer_tag::kProfile) {
        return profile(all[2]);
    }
    if (tag == peer_tag::kBatsmen) {
        return lineUp(PlayerRole::Batsman, all);
    }
    if (tag == peer_tag::kBowlers) {
        return lineUp(PlayerRole::Bowler, all);
    }
    if (tag == peer_tag::kBatsmenNames || tag == peer_tag::kBowlerNames) {
        const PlayerRole role = tag == peer_tag::kBatsmenNames ? PlayerRole::Batsman : PlayerRole::Bowler;
        return NamesText{role, numbers(all[2])};
    }
    return ResendRequest{tag == peer_tag::kRequestBatsmen ? PlayerRole::Batsman : PlayerRole::Bowler};
}

// The trailing "," adds no entry when numbers reads the list back: 4 and 9 give "4,9,". An empty
// list gives an empty field.
std::string listField(const IntList& values) {
    std::string text;
    for (const int value : values) {
        text += std::to_string(value) + ",";
    }
    return text;
}

} // namespace peer_text
