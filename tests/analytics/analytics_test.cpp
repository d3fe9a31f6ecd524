/*
 * Feeds analytics events, consent and user ids through the real bindings and checks what comes out
 * at recording ends. The fixture's constructor hooks the sink, so each line a service sends is
 * added to one list in order of arrival, and taking the list empties it; an expectation therefore
 * sees just what was sent since the last take. Settings go into the resources before the bindings
 * are installed. Where a service sends nothing to the sink, the tests count log lines instead.
 */
#include "analytics/analytics_events.h"
#include "analytics/analytics_initializer.h"
#include "analytics/analytics_installers.h"
#include "analytics/analytics_wrappers.h"
#include "analytics/idfa_authorization.h"
#include "analytics/playtime_handler.h"
#include "analytics/user_id_manager.h"
#include "engine/content/resources.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/analytics_sink.h"
#include "engine/platform/device.h"
#include "engine/platform/facebook_sdk.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using namespace Analytics;
using Lite::Utils::SaveSystemJson;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Vexlings::AnalyticsEvents;
using Vexlings::PlaytimeHandler;

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() {
        // One receiver takes the lines of all services, so a test can check the order between
        // services and not just within one.
        AnalyticsSink::Get().SetReceiver([this](const std::string& line) { _sent.push_back(line); });
        FacebookSdk::Get().SetAppId("app");
    }

    // The secret key is the one setting a test can vary; the game key stays filled in, so a test
    // can leave out exactly one of the two.
    AnalyticsManager& Install(const std::string& secretKey = "secret") {
        const AnalyticsSettings settings{
            .GameAnalyticsAndroidGameKey = "game", .GameAnalyticsAndroidSecretKey = secretKey, .LoggingEnabled = true};
        Resources::Add(AnalyticsSettings::ResourcePath, std::make_shared<AnalyticsSettings>(settings));
        AnalyticsInstaller().InstallBindings(Services);
        return *Services.Get<AnalyticsManager>();
    }

    /// The catalogue, on initialised analytics, and a play-time tracker that has not had its first frame.
    ISaveSystem& InstallCatalogue(float storedPlaytime) {
        // Start-up lines are sent and thrown away here, so that a test's first take holds nothing
        // but its own events.
        Install().Initialize(true, "id");
        Step();
        TakeSent();
        ISaveSystem& save = Services.BindNew<ISaveSystem, SaveSystemJson>(SaveSystemJson::Setup{});
        // Stored before the tracker is created, so the value is in place whenever the tracker
        // first reads it.
        save.SetValue(PlaytimeHandler::PlaytimeKey, storedPlaytime);
        SceneObject::Create("Events").AddComponent<AnalyticsEvents>();
        SceneObject::Create("Playtime").AddComponent<PlaytimeHandler>();
        return save;
    }

    // Exchanging leaves an empty list behind, so a second call with no events in between returns
    // nothing.
    std::vector<std::string> TakeSent() { return std::exchange(_sent, {}); }

    Container& Services = SceneManager::Get().PersistentScene().Services();

private:
    std::vector<std::string> _sent;
};

TEST_F(AnalyticsTest, EarlyEventsArriveInOrderAfterEveryProviderHasStarted) {
    AnalyticsManager& manager = Install();
    manager.OnGameStarted(std::nullopt);
    manager.OnCustomEvent("list", {{"level", 5}});
    manager.OnCustomEvent("count", "n", 3);
    manager.OnCustomEvent("text", "word", "axe");
    manager.OnGameCompleted(2, 99.9f);
    // Consent alone releases nothing: the five events above stay queued until the manager has been
    // initialized as well.
    manager.GiveConsent();
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(CountLogged("HALVIK ANALYTICS: Providers not initialized or consent not given. Queuing event "), 5);

    manager.Initialize(true, "id");
    // A second call with another id must change nothing. The list below has one initialize line
    // for each service.
    manager.Initialize(true, "other");
    Step();
    // GameAnalytics gets four of the five events: the text event has no line here. The list event
    // arrives by name alone, the count event carries its number as value=3, and the score of 99.9
    // is cut to 99, not rounded. Queued events come after the initialize lines and before
    // Facebook's activate line.
    EXPECT_THAT(TakeSent(), ElementsAre("[Facebook] initialize", "[GameAnalytics] user id",
                                        "[GameAnalytics] initialize", "[GameAnalytics] progression Start game",
                                        "[GameAnalytics] design list", "[GameAnalytics] design count value=3",
                                        "[GameAnalytics] progression Complete 2 score=99", "[Facebook] activate app"));
    // Firebase has no line in the sent list, so its share of the five events is seen through the
    // log.
    EXPECT_EQ(CountLogged("HALVIK ANALYTICS | [FirebaseProvider]: Sending event: "), 5);
    EXPECT_EQ(CountLogged("HALVIK ANALYTICS | [FirebaseProvider]:Firebase Not Initialized"), 1);

    manager.WithdrawConsent();
    // Withdrawn consent puts events back in the queue instead of dropping them: this failure
    // arrives once consent returns. Without a score the line has no score part.
    manager.OnGameFailed(3, std::nullopt);
    EXPECT_THAT(TakeSent(), IsEmpty());
    manager.GiveConsent();
    EXPECT_THAT(TakeSent(), ElementsAre("[GameAnalytics] progression Fail 3"));
}

TEST_F(AnalyticsTest, WithoutConsentNothingReachesAService) {
    AnalyticsManager& manager = Install();
    manager.OnGameStarted(1);
    // One event comes before this refusal and one after it, so neither the queue nor the direct
    // path may let anything through.
    manager.Initialize(false, "id");
    manager.OnCustomEvent("later");
    Step();
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(CountLogged("Sending event"), 0);
}

TEST_F(AnalyticsTest, GameAnalyticsIsLeftOutWithoutBothKeys) {
    // The game key is still set, so one missing key is enough to leave the service out while
    // Facebook starts as usual.
    AnalyticsManager& manager = Install(AnalyticsSettings::NoKey);
    manager.Initialize(true, "id");
    manager.OnGameStarted(1);
    EXPECT_THAT(TakeSent(), ElementsAre("[Facebook] initialize"));
}

TEST_F(AnalyticsTest, FirebaseIsOfferedLevelScoreAndCustomParameters) {
    struct Firebase : FirebaseWrapper {
        void SendMultiParamEvent(const std::string& name, const AnalyticsParameters& parameters) override {
            // Kept by event name, so a second event of the same name would replace the first.
            Events[name] = parameters;
        }
        std::map<std::string, AnalyticsParameters> Events;
    };
    Install();
    const Firebase& firebase = Services.BindNew<IFirebaseWrapper, Firebase>();
    // Built by hand after the recorder is bound, so that the manager holds the recorder. The first
    // wrapper is null, and the manager has to work without it.
    AnalyticsManager manager({}, {nullptr, Services.Get<IFacebookWrapper>(), Services.Get<ITenjinWrapper>(),
                                  Services.Get<IAppsflyerWrapper>(), Services.Get<IFirebaseWrapper>()});
    manager.Initialize(true, "id");
    // A start without a level number leaves no entry in the recorder: the check below allows just
    // the failure.
    manager.OnGameStarted(std::nullopt);
    manager.OnGameFailed(4, 20.5f, {{"name", "axe"}});

    // Level and score are joined with the caller's own parameters in one set. 20.5 has an exact
    // binary form, so float and double compare equal.
    const AnalyticsParameters expected{{"level_number", 4}, {"score", 20.5}, {"name", "axe"}};
    EXPECT_THAT(firebase.Events, ElementsAre(testing::Pair("game_fail", expected)));
}

TEST_F(AnalyticsTest, AFailedConsentCheckIsOnlyLogged) {
    Install();
    // Set before the component exists, so its first check already meets the failure. Several
    // frames follow to show that the message is not repeated.
    AnalyticsService::Get().SetConsentCheck({.Failure = "NoInternetConnection"});
    SceneObject::Create("Analytics").AddComponent<Bootstrap::AnalyticsInitializer>();
    RunFrames(3);
    EXPECT_EQ(CountLogged("initialization failed: NoInternetConnection"), 1);
}

TEST_F(AnalyticsTest, MissingAssetsAreReplacedByDefaultsOnce) {
    using IdfaAuthorization::IdfaAuthorizationInfoContainer;
    // The empty id and the second copy of the new one are dropped. The two placeholders below
    // stand for ids the default container already holds.
    IdfaAuthorizationInfoContainer::Instance().AddNewItemsToSkadNetworkIds({"", "new", "new"});
    EXPECT_THAT(IdfaAuthorizationInfoContainer::Instance().SkadNetworkIds, ElementsAre(testing::_, testing::_, "new"));
    EXPECT_EQ(AnalyticsSettings::Instance(), AnalyticsSettings::Instance());
    // Two assets are missing and each is asked for twice, yet there are two messages and not four:
    // the replacement is kept after the first request.
    EXPECT_EQ(CountLogged("Creating a new one."), 2);
}

TEST_F(AnalyticsTest, TheUserIdIsTheStoredOneOrElseTheHashedDevice) {
    const std::string path = DataFolder() + "/Analytics";
    const std::string derived = SHA256Util::Hash(DeviceUniqueIdentifier());
    EXPECT_EQ(UserIdManager().GetUserId(), derived);
    // The value is JSON text stored inside a JSON string, hence the escaped quote in front of the
    // hash.
    EXPECT_THAT(Files::Read(path), HasSubstr(R"("userId":"\")" + derived));
    EXPECT_FALSE(Files::Exists(path + "_hash"));

    Files::Replace(path, R"({"userId":"\"kept\""})");
    EXPECT_EQ(UserIdManager().GetUserId(), "kept");

    // The damage sits at different depths: an inner null, inner text that does not parse, and an
    // outer document that is cut short. In each case the id falls back to the hashed device and
    // one error is logged.
    for (const char* damaged : {R"({"userId":"null"})", R"({"userId":"[1"})", "{"}) {
        Files::Replace(path, damaged);
        EXPECT_EQ(UserIdManager().GetUserId(), derived);
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    }
}

TEST_F(AnalyticsTest, TheCatalogueReportsToBothServices) {
    InstallCatalogue(2.5f);
    // Gives the new components their first frame without letting time pass, so the stored 2.5 is
    // still the play time when the events are reported.
    Step(0s);
    // Each row pairs one report with the line expected from each service. The value=2 in the
    // design lines matches the stored 2.5 cut to a whole number. Event names are compared letter
    // for letter, so they have to stay as they are sent.
    const struct {
        Callback Report;
        std::string GameAnalytics, Engine;
    } cases[] = {
        {[] { AnalyticsEvents::AbilityUpgraded("Heal", 0); }, "design Gameplay:Abilites:Heal:0 value=2",
         "abilityUpgraded abilityID=Heal abilityLevel=0"},
        {[] { AnalyticsEvents::OnSkillUnlocked("bomb"); }, "design Gameplay:SkillsUnlocked:bomb value=2",
         "onSkillUnlocked skillID=bomb"},
        {[] { AnalyticsEvents::OnChestAcquired(4, 1); }, "design Gameplay:ChestsUnlocked:4:1 value=2",
         "onChestAcquired chestIndex=4 chestTier=1"},
        {[] { AnalyticsEvents::FTUELevelCompleted(1); }, "design Multiplayer:FTUELevelCompleted:1 value=1",
         "ftueLevelCompleted ftueLevel=1"},
        {[] { AnalyticsEvents::GameModeStarted(false); }, "design Multiplayer:GameMode:Battle value=2",
         "levelStarted gameMode=Battle"},
        {[] { AnalyticsEvents::SendGameCompletedEvent(-1); }, "progression Complete -1",
         "levelCompleted gameMode=Hotseat placement=-1"},
        {[] { AnalyticsEvents::SendGameFailedEvent(3); }, "progression Fail 3", "levelFailed placement=3"},
    };
    for (const auto& [report, gameAnalytics, engine] : cases) {
        report();
        // Exactly two lines for each report, GameAnalytics first. Taking them also clears the list
        // for the next row.
        EXPECT_THAT(TakeSent(), ElementsAre("[GameAnalytics] " + gameAnalytics, "[Engine] " + engine));
    }
}

TEST_F(AnalyticsTest, PlaytimeCountsFocusedRealTimeAndIsSavedOnFocusLoss) {
    const ISaveSystem& save = InstallCatalogue(119.5f);
    // Losing and regaining focus before the first frame must leave the counter running.
    Send(FocusEvent{false});
    Send(FocusEvent{true});
    // Scaled time stands still from here, so the second that follows counts only if real time is
    // used: 119.5 + 1 passes 120, the two-minute mark.
    Time::SetScale(0);
    RunFor(1s);
    EXPECT_THAT(TakeSent(), ElementsAre("[GameAnalytics] design PlaytimeReached:2 value=120"));

    Send(FocusEvent{false});
    // Had these 70 seconds counted, the total would be about 190 and would have passed 180. The
    // saved value stays at 120.5 and no further mark is reported.
    RunFor(70s);
    EXPECT_NEAR(save.GetValue(PlaytimeHandler::PlaytimeKey, 0.0f), 120.5f, 0.01f);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

} // namespace
} // namespace Halvik::Testing
