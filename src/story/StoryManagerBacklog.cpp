// The backlog: one entry per line position shown in this section, each of
// which can take the story back to its line once the player confirms.
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "story/StoryManager.h"

namespace yonkai {

namespace {

// A flag gain marks the entries it locks with this tint.
constexpr engine::Color kLockedTint{0.0f, 1.0f, 1.0f, 1.0f};

std::string EntryName(int position) {
    return "Log" + std::to_string(position);
}

// Entries already destroyed wait in the tree until the end of the frame;
// they no longer count as entries.
bool IsLiveEntry(const engine::Widget& entry) {
    return !entry.IsDestroyPending();
}

engine::Widget* FindEntry(const engine::Widget& parent, const std::string& name) {
    for (const auto& entry : parent.Children()) {
        if (IsLiveEntry(*entry) && entry->Name() == name) {
            return entry.get();
        }
    }
    return nullptr;
}

void Show(engine::Widget* widget, bool show) {
    if (widget != nullptr) {
        widget->SetShown(show);
    }
}

}  // namespace

void StoryManager::MakeBackLog() {
    engine::Log& log = GetServices().log;
    log.Info("バックログ作成");
    if (nowTalkData.actor == Define::Chara::System || nowTalkData.actor == Define::Chara::None) {
        return;
    }
    if (backLogTemplate == nullptr || backLogButtonParent == nullptr) {
        log.Error("バックログの項目の型か置き場がありません。会話番号 " +
                  std::to_string(nowTalkNum) + " は記録されません");
        return;
    }
    const int position = nowTalkNum;
    const std::string name = EntryName(position);
    if (FindEntry(*backLogButtonParent, name) != nullptr) {
        return;
    }

    std::unique_ptr<engine::Widget> copy = backLogTemplate->Clone();
    copy->SetName(name);
    copy->SetShown(true);
    engine::Widget* entry = &backLogButtonParent->Adopt(std::move(copy));
    if (auto* label = entry->FindChild<engine::Label>("Text")) {
        const std::u16string shown =
            nowTalkData.actorName + u":\n" + TranslateText(nowTalkData.talkText);
        label->SetText(shown);
        if (nowLineReadBefore) {
            label->SetColor(readEntryColor);
        }
    }
    if (auto* button = dynamic_cast<engine::Button*>(entry)) {
        engine::Button::Handler confirm = [this, position, entry] {
            leftObjCash = entry;
            EndLineTasks();
            StartLineTask(ReloadState(position));
            RemoveUnnecessaryLog(position);
            Show(jumpCheckPopup, false);
            Show(ChoicePanel, false);
        };
        button->SetOnClick([this, confirm] {
            Show(jumpCheckPopup, true);
            if (yesButton != nullptr) {
                yesButton->RemoveAllOnClick();
                yesButton->AddOnClick(confirm);
            }
        });
    } else {
        log.Error("バックログの項目 " + name + " がボタンではありません。この行には戻れません");
    }
    if (scrollRect != nullptr) {
        scrollRect->SetVerticalPosition(0.0f);
    }
}

void StoryManager::RemoveUnnecessaryLog(int num) {
    if (backLogButtonParent == nullptr) {
        return;
    }
    const std::string chosen = leftObjCash != nullptr ? leftObjCash->Name() : EntryName(num);
    int entries = 0;
    int sameName = 0;
    for (const auto& entry : backLogButtonParent->Children()) {
        if (IsLiveEntry(*entry)) {
            ++entries;
            sameName += entry->Name() == chosen ? 1 : 0;
        }
    }
    engine::Log& log = GetServices().log;
    log.Info(std::to_string(entries) + " " + chosen);
    // The entries after the chosen one stay: the replayed lines find them
    // again. Only a second entry for the same position would be wrong.
    if (sameName > 1) {
        log.Error("バックログに " + chosen + " が " + std::to_string(sameName) + " 件あります");
    }
}

void StoryManager::DisableAllLog() {
    GetServices().log.Info("以前のバックログ無効化");
    if (backLogButtonParent == nullptr) {
        return;
    }
    // A line replayed after a jump back gains its flag again; its own entry
    // was made by the same line, not before it, and stays a place to return to.
    const std::string own = EntryName(nowTalkNum);
    for (const auto& entry : backLogButtonParent->Children()) {
        if (entry->Name() == own) {
            continue;
        }
        if (auto* button = dynamic_cast<engine::Button*>(entry.get())) {
            button->SetEnabled(false);
        }
        if (auto* image = entry->FindChild<engine::Image>("Image")) {
            image->SetColor(kLockedTint);
        }
    }
}

void StoryManager::RemoveAllLog() {
    if (backLogButtonParent != nullptr) {
        for (const auto& entry : backLogButtonParent->Children()) {
            entry->Destroy();
        }
    }
    // The popup's confirm handler and the last confirmed entry point at
    // entries that are going away.
    if (yesButton != nullptr) {
        yesButton->RemoveAllOnClick();
    }
    leftObjCash = nullptr;
}

}  // namespace yonkai
