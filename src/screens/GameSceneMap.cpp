/*
 * Builds the map screen and fills the MapManager's widget pointers as it goes. BuildMapPanel makes
 * the base panel, then the floor selectors, the floors with their room buttons, and last the
 * popup, so the popup lies in front of the plans. Presses go to the MapManager, except closing the
 * whole map, which goes to the SystemManager. Room and floor numbers serve directly as indices
 * into the MapManager's arrays, and the event marks are appended in the same order. Both managers
 * are held by reference in the handlers and have to outlive the widgets.
 */
#include "screens/GameSceneMap.h"

#include <string>

#include "map/MapManager.h"
#include "map/RoomLayout.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/text/Utf.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "screens/TextSizes.h"
#include "screens/UiStyle.h"
#include "system/SystemManager.h"

namespace yonkai {

namespace {

using engine::Anchor;

constexpr std::string_view kLayoutResource = "CSVdata/MapLayout";
constexpr float kPlanX = 60.0f;
constexpr float kPlanY = 160.0f;
constexpr float kSelectorX = 420.0f;
constexpr float kSelectorWidth = 200.0f;
constexpr float kSelectorGap = 20.0f;
// The popup starts 40 units right of the plan and takes the rest of the canvas, less a margin of
// 60 on the right.
constexpr float kPopupX = kPlanX + kPlanWidth + 40.0f;
constexpr float kPopupWidth = engine::kCanvasWidth - kPopupX - 60.0f;
constexpr int kRoomTextSize = 28;
// The popup's texts take their sizes from the reading look; the room's name
// holds two lines and its description nine at the largest size.
constexpr float kRoomNameTop = 32.0f;
// The name ends at 32 + 112 = 144, 12 units above the description.
constexpr float kRoomNameHeight = 112.0f;
constexpr float kDescriptionTop = 156.0f;
// An inset from the popup's bottom edge, not a position. The move button reaches up to 160 + 100 =
// 260, so the text stops 12 units above it; moving the buttons means changing this too.
constexpr float kDescriptionBottom = 272.0f;
constexpr float kTextInset = 36.0f;

constexpr engine::Color kMapFill{0.01f, 0.03f, 0.04f, 0.97f};
constexpr engine::Color kRoomFill{0.62f, 0.80f, 0.84f, 0.10f};
constexpr engine::Color kRoomBorder{0.80f, 0.90f, 0.94f, 0.30f};
// A room that leads somewhere glows warm, like a lit window.
constexpr engine::Color kOpenFill{0.98f, 0.80f, 0.45f, 0.22f};
constexpr engine::Color kOpenBorder{0.98f, 0.82f, 0.50f, 0.95f};
constexpr engine::Color kShownFloor{0.86f, 0.78f, 0.60f, 1.0f};

const char* const kFloorCaptions[kFloorCount] = {"1階", "2階", "3階", "4階"};

// Selectors are 220 units apart, at x 420, 640, 860 and 1080. The event marks are appended in
// floor order, so index f is floor f as long as the list was empty before.
void BuildFloorSelectors(engine::Widget& panel, MapManager& map) {
    for (int f = 0; f < kFloorCount; ++f) {
        const float x = kSelectorX + static_cast<float>(f) * (kSelectorWidth + kSelectorGap);
        auto& selector = ui::AddButton(panel, "floorButton" + std::to_string(f), kFloorCaptions[f],
                                       Anchor::TopLeft, x, 40, kSelectorWidth, 96);
        selector.SetOnClick([&map, f] { map.ChangeFloorPanel(f); });
        auto& shown = selector.Add<engine::Image>("floorShownMark");
        shown.SetRect(Anchor::Bottom, 0, -10, kSelectorWidth - 60, 6);
        shown.SetColor(kShownFloor);
        // Matches BuildFloors, which shows floor 0 first; the two have to agree at the start.
        shown.SetShown(f == 0);
        map.floorShownMark[static_cast<std::size_t>(f)] = &shown;
        map.floorEventIcon.push_back(&ui::AddEventMark(selector, "floorEventIcon"));
    }
}

// Places one room at the rectangle from the layout. The children are added in drawing order: the
// warm glow, then the room's text over it, then the event mark.
void AddRoomButton(engine::Widget& floor, MapManager& map, Room room, const RoomPlace& place) {
    const int value = static_cast<int>(room);
    auto& button = floor.Add<engine::Button>(std::string(NameOf(room)));
    button.SetRect(Anchor::TopLeft, place.rect.x, place.rect.y, place.rect.w, place.rect.h);
    button.SetColor(kRoomFill);
    button.SetBorder(kRoomBorder, 2.0f);
    button.SetCornerRadius(8.0f);
    // The room travels as its integer value, the same number that indexes roomOpenMark below.
    button.SetOnClick([&map, value] { map.RoomButton(value); });

    auto& open = button.Add<engine::Panel>("roomOpen");
    open.SetRect(Anchor::Fill, 0, 0, 0, 0);
    open.SetColor(kOpenFill);
    open.SetBorder(kOpenBorder, 4.0f);
    open.SetCornerRadius(8.0f);
    // The glow covers the whole button, so it lets the pointer through; otherwise a room that
    // leads somewhere could not be pressed.
    open.SetCatchesPointer(false);
    open.SetShown(false);
    map.roomOpenMark[static_cast<std::size_t>(value)] = &open;

    auto& label = button.Add<engine::Label>("Text");
    label.SetRect(Anchor::Fill, 6, 4, 6, 4);
    label.SetFontSize(kRoomTextSize);
    label.SetShadow(true);
    label.SetAlignment(engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle);
    label.SetText(place.label);

    // Appended once for each call, so the order in which BuildFloors visits the rooms sets the
    // index of each mark.
    map.eventIcon.push_back(&ui::AddEventMark(button, "eventIcon"));
}

void BuildFloors(engine::Widget& panel, engine::Scene& scene, MapManager& map) {
    engine::Services& services = scene.GetServices();
    const auto text = services.resources.Text(kLayoutResource);
    // Kept in a named variable because the view passed to ReadRoomLayout points into it. A missing
    // resource is passed on as nullopt, which keeps it distinct from a file that is present but
    // empty.
    const std::u16string layoutText = text ? engine::ToUtf16(*text) : std::u16string();
    const RoomLayout layout =
        ReadRoomLayout(text ? std::optional<std::u16string_view>(layoutText) : std::nullopt,
                       map.csvReader, kLayoutResource, services.log);
    // All floors are made before any room, since a room looks up its parent in floorPanel. They
    // share one rectangle, so only one should be shown at a time.
    for (int f = 0; f < kFloorCount; ++f) {
        auto& floor = panel.Add<engine::Panel>("floorPanel" + std::to_string(f));
        floor.SetRect(Anchor::TopLeft, kPlanX, kPlanY, kPlanWidth, kPlanHeight);
        floor.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        floor.SetShown(f == 0);
        auto& plan = floor.Add<engine::Image>("floorPlan");
        plan.SetRect(Anchor::Fill, 0, 0, 0, 0);
        // The picture names count from 0 although the captions count from 1: the floor captioned
        // 1階 uses Images/Map/Floor0.
        plan.SetPictureOnDemand(scene.Sprites({"Images/Map/Floor" + std::to_string(f)}));
        map.floorPanel[static_cast<std::size_t>(f)] = &floor;
    }
    // Going by room value rather than by floor keeps eventIcon in the order of the Room enum,
    // whichever floor a room is on.
    for (int value = 0; value < kRoomCount; ++value) {
        const auto room = static_cast<Room>(value);
        engine::Widget* floor = map.floorPanel[static_cast<std::size_t>(FloorOf(room))];
        AddRoomButton(*floor, map, room, layout[static_cast<std::size_t>(value)]);
    }
}

void BuildPopup(engine::Widget& panel, MapManager& map) {
    auto& popup = panel.Add<engine::Panel>("mapPopUp");
    popup.SetRect(Anchor::TopLeft, kPopupX, kPlanY, kPopupWidth, kPlanHeight);
    ui::StyleTextBox(popup);
    popup.SetColor({0.04f, 0.05f, 0.08f, 0.96f});
    popup.SetShown(false);
    // Over the plan, the popup keeps the focus to itself until it closes.
    popup.SetFocusScope(true);
    map.mapPopUp = &popup;

    auto& name = popup.Add<engine::Label>("roomNameLabel");
    name.SetRect(Anchor::Top, 0, kRoomNameTop, kPopupWidth - 40, kRoomNameHeight);
    ui::StyleNameText(name);
    // A starting size, the first in the table; ShowReadingLook sets the chosen one through the
    // pointer stored below. The description works the same way.
    name.SetFontSize(ui::kTextSizes.front().roomName);
    map.roomNameLabel = &name;

    auto& description = popup.Add<engine::Label>("roomIndexLabel");
    // With Anchor::Fill the four numbers are insets from the left, top, right and bottom edges.
    description.SetRect(Anchor::Fill, kTextInset, kDescriptionTop, kTextInset, kDescriptionBottom);
    ui::StyleBodyText(description);
    description.SetFontSize(ui::kTextSizes.front().roomText);
    map.roomIndexLabel = &description;

    // Offsets count up from the popup's bottom edge: this button takes 160 to 260 and the close
    // button 40 to 140, with 20 units between them.
    auto& move = ui::AddButton(popup, "moveButton", "ここへ行く", Anchor::Bottom, 0, -160,
                               kPopupWidth - 80, 100);
    move.SetOnClick([&map] { map.MovePlace(); });
    map.moveButton = &move;
    ui::AddButton(popup, "closeButton", "閉じる", Anchor::Bottom, 0, -40, kPopupWidth - 80, 100)
        .SetOnClick([&map] { map.ShowPopup(false); });
}

}  // namespace

void BuildMapPanel(engine::Widget& root, engine::Scene& scene, MapManager& map,
                   SystemManager& system) {
    engine::Panel& panel = ui::AddModalBase(root, "mapPanel", 1.0f);
    panel.SetColor(kMapFill);
    system.mapPanel = &panel;
    ui::AddHeading(panel, "mapHeading", "校内マップ", kPlanX, 48);
    BuildFloorSelectors(panel, map);
    ui::AddButton(panel, "mapCloseButton", "閉じる", Anchor::TopRight, -60, 40, 240, 96)
        .SetOnClick([&system] { system.ShowMapPanel(false); });
    BuildFloors(panel, scene, map);
    BuildPopup(panel, map);
    system.AddModal(panel, [&system] { system.ShowMapPanel(false); });
    // Needs BuildPopup to have run, as it dereferences the pointer set there. The popup is
    // registered apart from the map, so that it can be closed while the map stays open.
    system.AddModal(*map.mapPopUp, [&map] { map.ShowPopup(false); });
}

}  // namespace yonkai
