/*
 * Asks fontconfig for a font in two passes, by family name and then by language, and returns the
 * first answer that holds up. LocateFont builds the pattern for a pass, and Match completes it,
 * runs it and reads the file out of the result. Since FcFontMatch can answer with an unrelated
 * font, each pass brings its own test of what came back.
 */
#include "platform/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <functional>
#include <memory>

namespace engine {

namespace {

using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* AsFc(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool HasFamily(FcPattern* font, const std::string& family) {
    FcChar8* value = nullptr;
    // A font may carry several family names, for instance one per language, so they are tried in
    // turn until the index runs past the last.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(value, AsFc(family)) == 0) {
            return true;
        }
    }
    return false;
}

bool CoversLanguage(FcPattern* font, const std::string& language) {
    FcLangSet* languages = nullptr;
    // Only an exact answer counts. A font that has the language for another territory yields a
    // different result and is refused.
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, AsFc(language)) == FcLangEqual;
}

bool IsScalable(FcPattern* font) {
    FcBool scalable = FcFalse;
    return FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

// The best match for `pattern`, if `accept` takes it.
std::optional<FontFile> Match(FcConfig* config, FcPattern* pattern,
                              const std::function<bool(FcPattern*)>& accept) {
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // fontconfig expects both substitutions before FcFontMatch: the first applies the
    // configuration's rules, the second fills in what is still unset. They change the caller's
    // pattern, so a pattern serves for one match.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    const PatternPtr font(FcFontMatch(config, pattern, &result), &FcPatternDestroy);
    // The tests read from the pattern, so the null check has to come first.
    if (font == nullptr || !IsScalable(font.get()) || !accept(font.get())) {
        return std::nullopt;
    }
    FcChar8* path = nullptr;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &path) != FcResultMatch) {
        return std::nullopt;
    }
    FontFile file;
    // The string belongs to the matched pattern, which is destroyed on return, so it is copied
    // here.
    file.path = reinterpret_cast<const char*>(path);
    // Without an index in the pattern, faceIndex keeps its default of 0. A missing family below is
    // likewise no failure and leaves the name empty.
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &file.faceIndex);
    FcChar8* family = nullptr;
    if (FcPatternGetString(font.get(), FC_FAMILY, 0, &family) == FcResultMatch) {
        file.family = reinterpret_cast<const char*>(family);
    }
    return file;
}

}  // namespace

std::optional<FontFile> LocateFont(const FontRequest& request, std::string& why) {
    // Declared before the patterns and therefore destroyed after them.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       &FcConfigDestroy);
    if (config == nullptr) {
        why = "fontconfig cannot load its configuration";
        return std::nullopt;
    }

    const PatternPtr byFamily(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(byFamily.get(), FC_FAMILY, AsFc(request.family));
    std::optional<FontFile> file = Match(config.get(), byFamily.get(), [&](FcPattern* font) {
        return HasFamily(font, request.family);
    });
    if (file) {
        return file;
    }

    // A new pattern, because the first still holds the family name and would keep steering the
    // match towards it.
    const PatternPtr byLanguage(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(byLanguage.get(), FC_LANG, AsFc(request.language));
    file = Match(config.get(), byLanguage.get(),
                 [&](FcPattern* font) { return CoversLanguage(font, request.language); });
    if (!file) {
        why = "fontconfig has neither the family \"" + request.family +
              "\" nor a scalable font for :lang=" + request.language;
    }
    return file;
}

}  // namespace engine
