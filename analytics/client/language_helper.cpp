/*
 * Turns the engine's system language into a two-letter code by looking it up in a fixed table,
 * with the current language taken from the application.
 */
#include "analytics/client/language_helper.h"

#include <map>

namespace Lumeno::DataPlatform::Core {

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    return CodeOf(engine::Application::Language());
}

std::string LanguageHelper::CodeOf(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    // Built at the first call and shared afterwards. Hebrew is "IW" and Indonesian "IN", the older
    // ISO 639 codes; replacing them with newer ones would change the values that callers get.
    static const std::map<L, const char*> codes = {
        {L::Afrikaans, "AF"},  {L::Arabic, "AR"},     {L::Basque, "EU"},    {L::Belarusian, "BY"},
        {L::Bulgarian, "BG"},  {L::Catalan, "CA"},    {L::Chinese, "ZH"},   {L::Czech, "CS"},
        {L::Danish, "DA"},     {L::Dutch, "NL"},      {L::English, "EN"},   {L::Estonian, "ET"},
        {L::Faroese, "FO"},    {L::Finnish, "FI"},    {L::French, "FR"},    {L::German, "DE"},
        {L::Greek, "EL"},      {L::Hebrew, "IW"},     {L::Hungarian, "HU"}, {L::Icelandic, "IS"},
        {L::Indonesian, "IN"}, {L::Italian, "IT"},    {L::Japanese, "JA"},  {L::Korean, "KO"},
        {L::Latvian, "LV"},    {L::Lithuanian, "LT"}, {L::Norwegian, "NO"}, {L::Polish, "PL"},
        {L::Portuguese, "PT"}, {L::Romanian, "RO"},   {L::Russian, "RU"},   {L::SerboCroatian, "SH"},
        {L::Slovak, "SK"},     {L::Slovenian, "SL"},  {L::Spanish, "ES"},   {L::Swedish, "SV"},
        {L::Thai, "TH"},       {L::Turkish, "TR"},    {L::Ukrainian, "UK"}, {L::Vietnamese, "VI"},
    };
    auto it = codes.find(language);
    // A language missing from the table counts as English, so the result is never empty.
    return it == codes.end() ? "EN" : it->second;
}

}  // namespace Lumeno::DataPlatform::Core
