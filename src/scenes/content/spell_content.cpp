/*
 * Turns spells.json into a SpellBook. SpellBook::Load walks the deck, then the other spells, and
 * hands each entry to SpellReader, which picks the fields to read by the spell's kind, looks up
 * patterns and effects by name and chooses a bullet template. Deck entries then get their shards
 * and card pictures from ReadCard. The starting hand comes last, since it may name only spells
 * already in the deck. Hands hold shared pointers to the book's own spells, not copies.
 */
#include "scenes/content/spell_content.h"

#include "combat/bullets/teleport_bullet.h"
#include "contracts/game.h"
#include "engine/content/content_node.h"
#include "scenes/templates/bullet_templates.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

// Decides which fields an entry must have and which bullet it throws; a heal or a shield throws
// none.
enum class Kind { Plain, Grenade, Mine, Rope, Split, Napalm, Heal, Shield };

/// At 1 or less a launch velocity would be taken for a direction; far above this, shots leave the world.
constexpr float SlowestShot = 2;
constexpr float FastestShot = 100;
constexpr float MostDamage = 10'000;
constexpr float StrongestForce = 200;
constexpr float WidestRadius = 50;

// Holds references only, so the patterns and effects must outlive it; Load makes one for the
// length of a single call.
class SpellReader {
public:
    SpellReader(const Patterns& patterns, const Effects& effects) : _patterns(patterns), _effects(effects) {}

    WeaponData Read(const ContentNode& node) const {
        const auto kind = node["kind"].OneOf<Kind>({{"plain", Kind::Plain},
                                                    {"grenade", Kind::Grenade},
                                                    {"mine", Kind::Mine},
                                                    {"rope", Kind::Rope},
                                                    {"split", Kind::Split},
                                                    {"napalm", Kind::Napalm},
                                                    {"heal", Kind::Heal},
                                                    {"shield", Kind::Shield}});
        WeaponData spell{.Id = node["id"].String(), .ManaCost = node["manaCost"].Int(1, Game::MaxMana)};
        // These two have no flight to read, and ReadComputerHand refuses them as attacks.
        spell.ClickToCast = kind == Kind::Heal || kind == Kind::Shield;
        if (spell.ClickToCast && spell.Id != node["kind"].String())
            node["id"].Fail("must be the same as the kind, by which such a spell is known");
        // A heal reads its amount here just as an attack does, while a rope and a shield keep the
        // default of WeaponData.
        if (kind != Kind::Rope && kind != Kind::Shield)
            spell.Damage = node["damage"].Float(0, MostDamage);
        spell.ExplosionEffect = Effect(node["effect"]);
        if (!spell.ClickToCast)
            ReadFlight(node, kind, spell);
        return spell;
    }

private:
    void ReadFlight(const ContentNode& node, Kind kind, WeaponData& spell) const {
        spell.Range = node["range"].Float(SlowestShot, FastestShot);
        // The fallback is the value already in the spell, so an entry without a radius keeps the
        // default of WeaponData.
        spell.ExplosionRadius = node.FloatOr("explosionRadius", spell.ExplosionRadius, 0, WidestRadius);
        if (const auto reload = node.Find("reloadSpeed"))
            spell.ReloadSpeed = reload->Duration();
        // Entries for a rope or napalm need neither a force nor a pattern.
        if (kind != Kind::Rope && kind != Kind::Napalm) {
            spell.ExplosionForce = node["explosionForce"].Float(0, StrongestForce);
            if (!_patterns.Has(node["pattern"].String()))
                node["pattern"].Fail("is not in patterns.json");
            spell.ExplosionPattern = _patterns.Get(node["pattern"].String());
        }
        // Built last, because the napalm template takes the spell itself and so needs its damage,
        // effect, range and radius filled in.
        spell.BulletTemplate = BulletOf(node, kind, spell);
    }

    Template<Bullet> BulletOf(const ContentNode& node, Kind kind, const WeaponData& spell) const {
        const BulletLook look{Sprite::Read(node["projectile"]), Effect(node["trail"])};
        switch (kind) {
        case Kind::Grenade: return GrenadeTemplate(spell.Id, look, node["fuse"].Duration());
        case Kind::Mine: return MineTemplate(spell.Id, look);
        case Kind::Rope: return RopeTemplate(spell.Id, look);
        case Kind::Split: return SplitBulletTemplate(spell.Id, look, Effect(node["splitEffect"]));
        case Kind::Napalm: return NapalmPelletTemplate(look, spell);
        // Only plain spells get here, as heals and shields never have their flight read. A new
        // kind without a case of its own would land here too.
        default: return PlainBulletTemplate(spell.Id, look);
        }
    }

    // Asks before it gets, so that an unknown name is reported at its own place in the file.
    Template<ParticleSystem> Effect(const ContentNode& name) const {
        if (!_effects.Has(name.String()))
            name.Fail("is not in effects.json");
        return _effects.Get(name.String());
    }

    const Patterns& _patterns;
    const Effects& _effects;
};

// The spell's Id must be set by now, for the pictures are named after it: an id of "frost" needs
// cards/frost, cards/frost_selected and cards/frost_inactive.
void ReadCard(const ContentNode& node, WeaponData& spell) {
    constexpr int MostShards = 1000;
    spell.AmountToComplete = node["amountToComplete"].Int(1, MostShards);
    const auto picture = [&](const char* state) {
        Sprite card("cards/" + spell.Id + state);
        if (!card.Exists())
            node["id"].Fail("has no card picture art/" + card.Name() + ".svg");
        return card;
    };
    spell.UIDeselected = picture("");
    spell.UISelected = picture("_selected");
    spell.UIInactive = picture("_inactive");
}

std::shared_ptr<const WeaponData> FindIn(const SpellBook::Spells& spells, std::string_view id) {
    const auto spell = std::ranges::find(spells, id, &WeaponData::Id);
    return spell == spells.end() ? nullptr : *spell;
}

} // namespace

SpellBook SpellBook::Load(const Patterns& patterns, const Effects& effects) {
    const ContentNode file = ContentNode::Load("spells.json");
    const SpellReader reader(patterns, effects);
    SpellBook book;
    // Searches the book as filled so far, so each spell must be added before the next is read.
    // This also catches an id that is in both lists, at its second place.
    const auto read = [&](const ContentNode& node) {
        if (book.Find(node["id"].String()))
            node["id"].Fail("is defined twice");
        return std::make_shared<WeaponData>(reader.Read(node));
    };

    for (const ContentNode& node : file["deck"].Items(1)) {
        const auto spell = read(node);
        ReadCard(node, *spell);
        // The spell can be changed until here; the book shares it as const.
        book.Deck.push_back(spell);
    }
    for (const ContentNode& node : file["others"].Items())
        book.Others.push_back(read(node));
    book.Initial = book.ReadHand(file["initial"]);
    return book;
}

std::shared_ptr<const WeaponData> SpellBook::Find(std::string_view id) const {
    const auto card = FindIn(Deck, id);
    return card ? card : FindIn(Others, id);
}

SpellBook::Spells SpellBook::ReadHand(const ContentNode& ids) const {
    Spells hand;
    for (const ContentNode& id : ids.Items(1)) {
        // The result is added even when null and tested in place; the failure then ends the
        // reading, so the hand is not returned.
        if (!hand.emplace_back(FindIn(Deck, id.String())))
            id.Fail("is not in the deck of spells.json");
    }
    return hand;
}

SpellBook::Spells SpellBook::ReadComputerHand(const ContentNode& hand) const {
    const auto thrown = [this](const ContentNode& id, bool rope) {
        auto spell = Find(id.String());
        // One test serves both places: the spell must exist, must not be cast by a click, and must
        // be a rope exactly when a rope is asked for.
        if (!spell || spell->ClickToCast || IsRope(*spell) != rope)
            id.Fail(rope ? "is not a rope in spells.json" : "is not an attack in spells.json");
        return spell;
    };
    // The rope is at index 0 and the attack at index 1.
    return {thrown(hand["rope"], true), thrown(hand["attack"], false)};
}

} // namespace Halvik::Vexlings
