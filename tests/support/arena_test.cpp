/*
 * Sets up a match on a drawn level with fixed numbers, and gives tests short ways to place
 * wizards, cast spells and pass turns. StartArena must come first: it pins the game's data, swaps
 * the map, waits for the first turn and finds out who opened. Wizard counts from that opener, so
 * tests can speak of turn order whoever begins.
 */
#include "support/arena_test.h"

#include "combat/spells/spell_invoker.h"
#include "contracts/i_has_hp.h"
#include "contracts/players.h"
#include "scenes/content/game_content.h"
#include "scenes/content/level_content.h"
#include "scenes/templates/bullet_templates.h"
#include "support/drawn_level.h"

namespace Halvik::Testing {

void ArenaTest::StartArena(const Rows& rows, MatchOptions options) {
    const LevelMap drawn = Drawn(rows);
    // One human without bots is taken to mean that no number was given, so a match for one cannot
    // be asked for.
    if (options.humans == 1 && options.bots == 0)
        options.humans = 2;
    // Takes the place of an edit set by the caller, whereas the caller's editLevel is kept and
    // runs last.
    options.edit = [](GameContent& content) {
        content.Characters.Wizard =
            std::make_shared<CharacterData>(CharacterData{.Hp = FullHealth, .MovementSpeed = WalkingSpeed});
        const auto small = Patterns::Load().Get("dot");
        for (auto& spell : content.Book.Deck) {
            // Changes a copy and then swaps the pointer, so whoever shares the old spell keeps it
            // as it was.
            WeaponData pinned = *spell;
            pinned.Range = SpellRange;
            pinned.Damage = SpellDamage;
            pinned.ExplosionForce = 8;
            pinned.ExplosionRadius = 3;
            pinned.ManaCost = pinned.Id == "fireball" ? 2 : 1;
            if (pinned.ExplosionPattern)
                pinned.ExplosionPattern = small;
            if (pinned.Id == "bomb")
                pinned.BulletTemplate = GrenadeTemplate("bomb", {{}, content.Effects.Get("trail_bomb")}, BombFuse);
            spell = std::make_shared<WeaponData>(std::move(pinned));
        }
        content.Book.Initial = {content.Book.Find("spark")};
        // Has to follow the loop, or it would hold the spells with their old numbers.
        content.Spells = std::make_shared<AllSpells>(AllSpells{content.Book.Deck});
    };
    // The caller's function is moved into the new one before the assignment replaces it; called
    // through options, the new one would call itself.
    options.editLevel = [drawn, more = options.editLevel](LevelPlan& plan, GameContent& content) {
        plan.Map.Size = drawn.Size;
        plan.Map.Cells = drawn.Cells;
        plan.Map.SpawnPoints = drawn.SpawnPoints;
        // Repeats the last drawn point for the places that are left, so the rows must hold at
        // least one.
        plan.Map.SpawnPoints.resize(MostPlayers, drawn.SpawnPoints.back());
        plan.Extras = nullptr;
        if (more)
            more(plan, content);
    };
    LoadMatch("flat", options);
    // On failure this leaves StartArena but not the test that called it.
    ASSERT_TRUE(RunUntilNextTurn(3s));

    while (&Player(_opener) != &CurrentPlayer())
        ++_opener;
    // Puts the wizards on their points in turn order. With fewer points than players, at() throws.
    for (std::size_t i = 0; i < Match().GetAllPlayers().size(); ++i)
        Place(Wizard(i), drawn.SpawnPoints.at(i));
    RunFor(0.5s);
}

PlayerProfile& ArenaTest::Wizard(std::size_t index) const {
    // Wraps around: if player 1 of two opens, Wizard(0) is player 1 and Wizard(1) is player 0.
    return Player((_opener + index) % Match().GetAllPlayers().size());
}

void ArenaTest::Place(const PlayerProfile& player, Vector2 feet) {
    player.Rigidbody2D()->SetPosition(feet);
    // Without this, a wizard moved in mid-fall would keep its speed.
    player.Rigidbody2D()->SetVelocity(Vector2::Zero);
}

void ArenaTest::Defeat(const PlayerProfile& player) {
    PartOf<IHasHP>(player).ChangeHP(0, true);
}

std::shared_ptr<const WeaponData> ArenaTest::Spell(std::string_view id) {
    return Content().Book.Find(id);
}

std::vector<Ref<Bullet>> ArenaTest::Bullets() {
    return SceneManager::Get().ActiveScene().FindComponents<Bullet>();
}

Ref<Bullet> ArenaTest::Cast(std::string_view id, Vector2 stick) {
    Ref<Bullet> launched;
    const Owner listener;
    // Subscribed before the card is tapped, so the launch is not missed. The result stays empty if
    // nothing is launched, and is the last bullet if there are several.
    PartOf<SpellInvoker>(CurrentPlayer()).BulletLaunched.Subscribe(listener, [&](Bullet& shot) { launched = shot; });
    TapCard(id);
    DragStickAndRelease(stick);
    return launched;
}

void ArenaTest::EndTurn() {
    ASSERT_TRUE(TapButton("Skip"));
    ASSERT_TRUE(RunUntilNextTurn(14s));
    RunFor(0.5s);
}

double ArenaTest::SecondsUntil(const std::function<bool()>& condition, Seconds limit) {
    const Seconds start = Time::Now();
    // Does not stop on failure, so the time that passed is still returned.
    EXPECT_TRUE(RunUntil(condition, limit));
    return (Time::Now() - start).count();
}

} // namespace Halvik::Testing
