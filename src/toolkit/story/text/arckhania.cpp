/*
 * Narrates the opening over the story song, taking its time from the song clock rather than from a
 * timer of its own. At start it plays the song, stores the lines under numbered keys, then reads
 * each one back and queues it as a timed speech. CurrentTime supplies the clock reading against
 * which those speeches are timed.
 */
#include "toolkit/story/text/arckhania.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "gameplay/clock/rhythm_manager.h"
#include "toolkit/text/glob.h"

namespace {

// Looks the clock up on each call and throws when there is none, so callers can use the reference
// without a null test.
RhythmManager& FrescoClock() {
    RhythmManager* clock = RhythmManager::Instance();
    if (!clock) throw std::runtime_error("The fresco needs the scene's song clock, and the scene has none");
    return *clock;
}

// The fresco exists in French only.
constexpr std::array<const char*, Arckhania::LineCount> kFresco = {
    "Il y a bien longtemps, Arckhania vivait au rythme d'un seul tambour.",
    "Des champs de Tirlo aux pics de Nymera, chaque cœur battait avec lui.",
    "Les poules picoraient en mesure, et les rivières coulaient en cadence.",
    "On disait que le tambour avait été taillé dans la première étoile tombée.",
    "Les sages le gardaient au sommet du château de Hojo, sous une cloche de cristal.",
    "Mais une nuit sans lune, la cloche se brisa sans un bruit.",
    "Le tambour avait disparu, et avec lui la mesure du monde.",
    "Les mouettes de la côte se mirent à chanter faux.",
    "Les volcans de Zubla grondèrent à contretemps.",
    "Dans le désert de Gobli, le sable oublia où tomber.",
    "Puis vinrent les poules, des milliers, le regard vide et la plume hérissée.",
    "Elles marchaient toutes au même pas, un pas sec, un pas froid.",
    "Quelqu'un, quelque part, frappait le tambour volé pour elles seules.",
    "Les villages se barricadèrent. Les musiciens cachèrent leurs instruments.",
    "Seul un jeune épéiste refusa de se taire : il s'appelait Zadd.",
    "Il avait appris l'épée en dansant, et dansait encore en se battant.",
    "Sur la route de la côte, il croisa Pelk et son marteau de forge.",
    "Pelk ne parlait guère, mais frappait toujours juste, et toujours à temps.",
    "Ensemble, ils comprirent qu'on ne bat pas une armée qui marche au pas…",
    "… sans trouver soi-même le bon tempo.",
    "Chaque combat serait une chanson, chaque coup une note.",
    "Il leur faudrait traverser onze mondes, des égouts jusqu'au laboratoire X-167.",
    "Là-bas, disait-on, les poules naissaient de machines qui ne dormaient jamais.",
    "Et plus loin encore brillaient les néons de Toricity, où le tambour résonnait.",
    "Le chemin serait long, et les rois déchus nombreux sur leur route.",
    "Mais tant qu'un cœur battrait juste, Arckhania ne serait pas perdue.",
    "Alors Zadd leva son épée, Pelk empoigna son marteau…",
    "… et, sur le premier temps, ils se mirent en marche.",
};

}  // namespace

// Follows the song's own time, which keeps the lines in step with the music.
float Arckhania::CurrentTime() const {
    return FrescoClock().CurrentTime();
}

void Arckhania::OnStart() {
    FrescoClock().Play();
    // Stored for the current language only, so that the lines show in French whatever the language.
    KestradToolbox::Text::Glob fresco;
    // Keys count from 1 and are padded to two digits, while the array counts from 0: "fresque01"
    // holds kFresco[0] and "fresque28" holds kFresco[27]. This loop has to finish before the next
    // one reads the keys.
    for (int k = 1; k <= LineCount; ++k) fresco.Set(fmt::format("fresque{:02d}", k), kFresco[k - 1]);
    for (int k = 1; k <= LineCount; ++k)
        AddSpeech(fresco[fmt::format("fresque{:02d}", k)], StandardLength, StandardFade, k == 1 ? 4.f : 1.f);
}
