/*
 * Builds JSON values from parsed rows and line records, turning texts into UTF-8 and enumerations
 * into what NameOf gives. The ordered JSON type keeps keys as inserted, so the order of the
 * assignments in StoryDataToJson is the order of the output.
 */
#include "StoryJson.h"

#include <string>

#include "platform/text/Utf.h"

namespace yonkai {

namespace {

template <typename E>
nlohmann::ordered_json Names(const PerPosition<E>& values) {
    // Starts as an array because a default JSON value is null and would stay null with nothing
    // pushed.
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const E value : values) {
        names.push_back(std::string(NameOf(value)));
    }
    return names;
}

template <typename E>
std::string Name(E value) {
    return std::string(NameOf(value));
}

}  // namespace

nlohmann::ordered_json RowToJson(const CSVRow& row) {
    // A row without cells gives [], and an empty cell still takes its place, so indexes match the
    // columns.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const std::u16string_view cell : row) {
        cells.push_back(engine::ToUtf8(cell));
    }
    return cells;
}

nlohmann::ordered_json StoryDataToJson(const StoryData& data) {
    nlohmann::ordered_json line;
    line["talkNum"] = data.talkNum;
    line["actor"] = Name(data.actor);
    line["actorName"] = engine::ToUtf8(data.actorName);
    // These three are dereferenced, so each must hold a value before the call.
    line["chara"] = Names(*data.chara);
    line["pose"] = Names(*data.pose);
    line["face"] = Names(*data.face);
    line["talkText"] = engine::ToUtf8(data.talkText);
    line["action"] = Name(data.action);
    line["jumpNum"] = data.jumpNum;
    line["checkFlag"] = engine::ToUtf8(data.checkFlag);
    line["cutin"] = engine::ToUtf8(data.cutin);
    line["effect"] = Name(data.effect);
    line["se"] = Name(data.se);
    line["bgm"] = Name(data.bgm);
    // All four choices are written even when empty, so every record has the same keys.
    line["choiceA"] = engine::ToUtf8(data.choiceA);
    line["choiceJumpNumA"] = data.choiceJumpNumA;
    line["choiceB"] = engine::ToUtf8(data.choiceB);
    line["choiceJumpNumB"] = data.choiceJumpNumB;
    line["choiceC"] = engine::ToUtf8(data.choiceC);
    line["choiceJumpNumC"] = data.choiceJumpNumC;
    line["choiceD"] = engine::ToUtf8(data.choiceD);
    line["choiceJumpNumD"] = data.choiceJumpNumD;
    line["item"] = engine::ToUtf8(data.item);
    line["place"] = Name(data.place);
    line["gotFlag"] = engine::ToUtf8(data.gotFlag);
    line["map"] = data.map;
    return line;
}

}  // namespace yonkai
