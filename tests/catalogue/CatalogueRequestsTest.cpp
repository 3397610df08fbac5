// A name that the catalogue lacks means that the client and the servers disagree: each such look-up sends a client log
// record to the master server, read here as the client wrote it.

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "journeys/JourneyTest.h"
#include "journeys/SentInOrder.h"

namespace {

struct Miss {
    const char* name;
    std::function<void()> lookUp;
    /// The client log records, in order.
    QStringList reports;
};

QString Report(const QString& text) {
    return QString(R"({"clientLogs":true,"message":"%1"})").arg(text);
}

const Miss kMisses[] = {
    {"ACharacterByMember",
     [] { (void)CardDataBase::GetCharacter(QString("Nobody")); },
     {Report("Didn't find character: Nobody")}},
    {"AHeroByName", [] { (void)CardDataBase::GetHero("Nobody"); }, {Report("Hero not found: Nobody")}},
    {"ACharacterByName",
     [] { (void)CardDataBase::GetNameOfCharacter(QString("Nobody")); },
     {Report("Name not found: Nobody")}},
    {"AnEmptyCharacterName",
     [] { (void)CardDataBase::GetNameOfCharacter(QString()); },
     {Report("Name is empty: "), Report("Name not found: ")}},
    {"ASchemeByName",
     [] { (void)CardDataBase::GetSchemeNumber("Nothing Planned"); },
     {Report("Scheme not found: Nothing Planned")}},
    {"AMastermindByName",
     [] { (void)UIMasterMindManager::GetMasterMindByName("Nobody"); },
     {Report("Mastermind is null: Nobody")}},
    {"ASchemeByNumber", [] { (void)UISchemeManager::GetMasterSchemeByIntValue(0); }, {Report("Scheme is null: 0")}},
};

void PrintTo(const Miss& miss, std::ostream* out) {
    *out << miss.name;
}

class CatalogueRequests : public JourneyTest, public testing::WithParamInterface<Miss> {
protected:
    SentInOrder wire;
};

TEST_P(CatalogueRequests, AMissIsReportedToTheMasterServer) {
    SignIn();
    wire.Listen();
    GetParam().lookUp();
    Wait(0.2f);
    // Every record the look-up makes, and no other.
    EXPECT_EQ(wire.Since(0).filter("clientLogs"), GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Misses, CatalogueRequests, testing::ValuesIn(kMisses),
                         [](const testing::TestParamInfo<Miss>& info) { return std::string(info.param.name); });

}  // namespace
