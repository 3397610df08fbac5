/*
 * Draws the lines of one ChatFeed, chosen by globalChat, as a column of cells, and passes typing
 * and ban checks back to that feed. When the feed's list changes, SpawnChatCells compares it with
 * shown_ and rebuilds from the first difference on. chatCells and shown_ run in parallel, so an
 * index means the same line in both. One cell at most is selected, and the selection switches the
 * buttons between chatting and reporting.
 */
#include "lobby/chat/ChatWindow.h"

#include "board/model/Gameboard.h"
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/main/ButtonManager_MainMenu.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "foundation/text/Countdowns.h"
#include "lobby/chat/Data_Chat.h"
#include "lobby/chat/Data_ChatReport.h"
#include "lobby/chat/Data_GlobalChat.h"
#include "net/account/Profile.h"

namespace {

/// A player who has scrolled further up than this is reading, and new lines leave the view alone.
constexpr float kFollowPixels = 160;

}  // namespace

Ref<Label> ChatWindow::NameOf(const SceneObject& cell) {
    return cell.Descendant("nameText").As<Label>();
}

Ref<Label> ChatWindow::MessageOf(const SceneObject& cell) {
    return cell.Descendant("messageText").As<Label>();
}

ChatFeed& ChatWindow::Feed() const {
    if (globalChat) return *Data_GlobalChat::Reference;
    return *Data_Chat::Reference;
}

void ChatWindow::OnEnabled() {
    // The global window registers with its feed, which then asks the server for the ban and the
    // history. The match window only becomes Reference and asks for nothing here.
    if (globalChat) {
        Data_GlobalChat::Reference->InitializeChatWindow(this);
    } else {
        Reference = this;
    }
    globalImageObj->SetActive(globalChat);
    GoToChatState();
    RefreshWindow();
    // On a phone this would raise the keyboard over the chat.
    if (Platform::Device() == DeviceKind::Desktop) textInput->Select();
}

void ChatWindow::OnStarted() {
    reportButton->onClick.AddListener(this, &ChatWindow::OpenReport);
    chatSendButton->onClick.AddListener(this, &ChatWindow::Send);
    textInput->onSubmit.AddListener(this, &ChatWindow::Send);
    // The end of the countdown does not lift the ban by itself: the server is asked, and its
    // answer decides.
    banTimer->onFinished.AddListener(this, [this] { Feed().CheckBanStatus(); });
}

void ChatWindow::OnDisabled() {
    if (globalChat) CloseChat();
}

// This also runs while a scene is being taken apart.
void ChatWindow::CloseChat() {
    if (const auto menu = ButtonManager_MainMenu::Reference; menu && menu->globalChatButton) {
        if (const auto look = menu->globalChatButton->Find<States>()) look->OpenState("off");
    }
    // Another global window may have registered since, so the feed lets go of its window only if
    // it is this one.
    if (const auto feed = Data_GlobalChat::Reference; feed && feed->chatWindow == this) feed->chatWindow = nullptr;
    if (banObj) banObj->SetActive(false);
}

void ChatWindow::Send() {
    Feed().SendChatMessage();
    textInput->Select();
    RefreshWindow();
}

void ChatWindow::SpawnChatCells() {
    const List<ChatData>& lines = Feed().chat;
    // The length of the common beginning. With a, b, c shown and a, b, d, e in the feed it is 2:
    // the cell of c goes, and d and e get new ones.
    const int kept = std::ranges::mismatch(shown_, lines).in1 - shown_.begin();
    // Measured before cells go or come, because they change how far the view can scroll.
    const bool following = scrollView->MaxOffset() - scrollView->Offset() < kFollowPixels;
    // A selected cell that is about to be destroyed is deselected first, while its States can
    // still be reached.
    if (chatCells.IndexOf(selectedMessage) >= kept) GoToChatState();
    while (chatCells.size() > kept) chatCells.TakeAt(chatCells.size() - 1)->DestroyNow();
    for (int i = kept; i < lines.size(); ++i) AddCell(lines[i]);
    shown_ = lines;

    if (!globalChat) MarkSpectators();
    // If nothing was kept, the view goes to the end in any case. Otherwise it moves only for a
    // player who is near the end and has no line selected.
    if (kept == 0 || (following && !selectedMessage)) RefreshWindow();
}

void ChatWindow::AddCell(const ChatData& line) {
    const bool isOwn = line.userName == Profile::Data().displayname;
    const auto cell = chatCells.emplace_back(Spawn(isOwn ? chatCellMe : chatCell, chatParent));
    NameOf(*cell)->SetText(line.userName);
    MessageOf(*cell)->SetText(line.message);
    if (const auto button = cell->Find<Button>())
        button->onClick.AddListener(this, [this, cell] { SelectMessage(cell); });
}

void ChatWindow::MarkSpectators() {
    for (const auto& cell : chatCells) {
        const auto name = NameOf(*cell);
        // Runs over the kept cells too, so that older lines follow the present list of spectators.
        name->Child(0)->SetActive(Gameboard::Reference->spectatorsList.Contains(name->Text()));
    }
}

void ChatWindow::RefreshWindow() {
    scrollView->ScrollToEnd();
}

void ChatWindow::SelectMessage(Ref<SceneObject> cell) {
    // Must be compared before GoToChatState, which clears selectedMessage.
    const bool wasSelected = cell == selectedMessage;
    GoToChatState();
    if (wasSelected) return;
    selectedMessage = cell;
    cell->Find<States>()->OpenState("Selected");
    buttonStates->OpenState("Report");
    outlineImage->SetActive(false);
}

void ChatWindow::GoToChatState() {
    if (selectedMessage) selectedMessage->Find<States>()->OpenState("notSelected");
    selectedMessage = nullptr;
    buttonStates->OpenState("Chat");
    outlineImage->SetActive(true);
}

void ChatWindow::OpenReport() {
    // Needs a selected cell, because the report reads the name and the message out of it at once.
    Data_ChatReport::Reference->InitialzeReport(globalChat, selectedMessage);
    Menu::Reference->OpenModal(Strings::modal_ReportPlayer);
}

void ChatWindow::ShowBan(const QString& text, double seconds, bool permanent) {
    banObj->SetActive(true);
    // A countdown that is still running would write over a permanent ban's text.
    banTimer->SetCurrentTime(permanent ? 0 : seconds, text);
    if (permanent) banObj->Descendant("MessageText").As<Label>()->SetText(text);
}
