#include <QFile>
#include <QSet>
#include <cstdlib>
#include <iostream>
#include <ranges>

#include "engine/core/Errors.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Logging.h"
#include "fuzz/Arguments.h"
#include "journeys/MatchJourney.h"
#include "match/dispatch/MessageHandler.h"
#include "match/dispatch/Routes.h"
#include "match/state/GameState.h"
#include "net/connection/MessageFramer.h"
#include "net/connection/ProcessPackets.h"

namespace {

/// Inputs between two frames. A frame runs what handlers have left for later, and lets the stand-in answer.
constexpr int kInputsAFrame = 32;
/// The least number of inputs between two new matches, for inputs that end the one at the table.
constexpr int kInputsBetweenDeals = 4000;

/// Feeds libFuzzer's inputs to the reassemblers of both connections, in a client that sits at a match of the
/// stand-in with the menus and the table loaded. An input that begins with a brace goes whole to the game connection.
/// Any other's first byte chooses the connection and into how many reads the rest is cut. Text is UTF-8.
///
/// With TESSARAN_CORPUS set, the messages of the warm-up and one of each id are written to that folder, and a
/// dictionary of the ids beside it, for libFuzzer to start from.
class MessageFuzz : public MatchJourney {
protected:
    static inline MessageFuzz* running = nullptr;

    void Prepare() {
        SignIn();
        Deal(2);
        // The prompts and the table have been through their usual paths once.
        for (int move = 0; move < 8 && WaitForOwnMove(); ++move) Move();
        // Bad data is reported and abandoned; that is what the client is meant to do with it.
        WatchErrors([](const QString& what) {
            ++running->reports_;
            running->Note(what);
        });
        InstallLogHandler([](QtMsgType type, const QString& line) {
            if (type < QtWarningMsg || !line.contains(".qml")) return;
            ++running->warnings_;
            running->Note(line);
        });
        keepingMessages = false;
        WriteSeeds();
        running = this;
        std::atexit([] { running->Summarize(); });
    }

    int Run(QByteArrayView input) {
        if (input.isEmpty()) return 0;
        ++inputs_;
        const bool whole = input[0] == '{';
        const quint8 shape = whole ? 1 : quint8(input[0]);
        const int reads = 1 + shape / 2 % 4;
        const QString text = QString::fromUtf8(whole ? input : input.sliced(1));
        NoteIds(text);
        MessageHandler& handler = *MessageHandler::Reference;
        for (int read = 0; read < reads; ++read) {
            const qsizetype from = text.size() * read / reads, to = text.size() * (read + 1) / reads;
            const QString piece = text.sliced(from, to - from);
            shape % 2 ? handler.ProcessMessageGame(piece) : handler.ProcessMessage(piece);
        }
        // Each input stands for itself.
        handler.processPackets->Reset();
        handler.processPacketsGame->Reset();
        handler.serverRefreshed = handler.forceLogout = false;
        if (inputs_ % kInputsAFrame != 0) return 0;
        Step();
        if (inputs_ - dealtAt_ >= kInputsBetweenDeals && !AtTheTable()) BackToTheTable();
        return 0;
    }

private:
    static void WriteSeeds() {
        const QString folder = CorpusFolder();
        if (folder.isEmpty()) return;
        QFile dictionary(folder + ".dict");
        if (!dictionary.open(QIODevice::WriteOnly)) throw StepError("Cannot write " + dictionary.fileName());
        for (const QString& id : Routes::Ids()) {
            const QByteArray message = R"({"messageId":")" + id.toUtf8() + R"("})";
            QFile seed(folder + '/' + id + "-least");
            if (!seed.open(QIODevice::WriteOnly) || seed.write(message) != message.size())
                throw StepError("Cannot write " + seed.fileName());
            dictionary.write("\"\\\"" + id.toUtf8() + "\\\"\"\n");
        }
        for (const char* token : {R"("\"messageId\":")", R"("}{")", R"("\"game\":true")", R"("[{")", R"("null")"})
            dictionary.write(QByteArray(token) + '\n');
    }

    static bool AtTheTable() {
        return Scenes::IsLoaded("Game") && GameState::Reference && !GameState::Reference->gameOver;
    }

    void NoteIds(const QString& text) {
        MessageFramer framer;
        for (const MessageFramer::Frame& frame : framer.Feed(text)) {
            if (!frame) continue;
            try {
                const QString id = json::Document(*frame).Root().Member("messageId").ToText();
                if (Routes::Find(id)) reached_.insert(id);
            } catch (const json::Error&) {
            }
        }
    }

    /// A client started afresh, at the table again: the one it finds on launching, or a new match.
    void BackToTheTable() {
        constexpr int kTries = 3;
        dealtAt_ = inputs_;
        ++deals_;
        for (int attempt = 1;; ++attempt) {
            try {
                return SitDown();
            } catch (const std::exception& error) {
                std::cerr << "The client could not sit down at a match again: " << error.what() << '\n'
                          << "On screen: " << ScreenText().toStdString() << '\n';
                if (attempt == kTries) std::abort();
            }
        }
    }

    void SitDown() {
        Launch();
        const auto canSignIn = [&] { return driver.CanClick("Button_SignIn"); };
        if (!WaitUntil([&] { return AtTheTable() || CurrentMenu() == "Main" || canSignIn(); }, 60))
            throw StepError("Neither the sign-in, the main menu nor the table has opened");
        if (canSignIn()) {
            SubmitSignIn("Ann", kPassword);
            // A player who sat at a table when the client went is taken back to it.
            if (!WaitUntil([&] { return AtTheTable() || CurrentMenu() == "Main"; }, 60))
                throw StepError("The sign-in led nowhere");
        }
        if (!AtTheTable()) Deal(2);
    }

    /// Counts a report by its beginning, which leaves out the data that it quotes.
    void Note(const QString& report) {
        constexpr int kKinds = 2000, kBeginning = 60;
        if (kinds_.size() < kKinds || kinds_.contains(report.left(kBeginning))) ++kinds_[report.left(kBeginning)];
    }

    void Summarize() const {
        QStringList missing = Routes::Ids();
        missing.removeIf([&](const QString& id) { return reached_.contains(id); });
        std::cerr << "message fuzz: " << inputs_ << " inputs, " << reached_.size() << " of " << Routes::Ids().size()
                  << " message ids reached, " << deals_ << " matches dealt again, " << reports_ << " errors and "
                  << warnings_ << " QML warnings reported by the client\n";
        if (!missing.isEmpty()) std::cerr << "never reached: " << missing.join(", ").toStdString() << '\n';
        std::vector<std::pair<qint64, QString>> common;
        for (auto kind = kinds_.begin(); kind != kinds_.end(); ++kind) common.emplace_back(kind.value(), kind.key());
        std::ranges::sort(common, std::greater());
        for (const auto& [count, beginning] : common | std::views::take(12))
            std::cerr << "  " << count << " × " << beginning.toStdString() << '\n';
    }

    QSet<QString> reached_;
    QHash<QString, qint64> kinds_;
    qint64 inputs_ = 0, dealtAt_ = 0, deals_ = 0, reports_ = 0, warnings_ = 0;

    friend class MessageFuzz_NoInputBreaksTheClient_Test;
};

TEST_F(MessageFuzz, NoInputBreaksTheClient) {
    Prepare();
    LLVMFuzzerRunDriver(&fuzz::argc, &fuzz::argv, [](const std::uint8_t* data, std::size_t size) {
        return running->Run(QByteArrayView(data, qsizetype(size)));
    });
}

}  // namespace
