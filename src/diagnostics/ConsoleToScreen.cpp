#include "diagnostics/ConsoleToScreen.h"

#include "base/Text.h"
#include "engine/Application.h"
#include "engine/Fields.h"
#include "engine/ui/Gui.h"

#include <fmt/format.h>

#include <algorithm>

namespace tovrelin {

void ConsoleToScreen::listFields(Fields& fields) {
    fields("fontSize", fontSize);
}

void ConsoleToScreen::onEnable() {
    _subscription = Log::written().add(std::bind_front(&ConsoleToScreen::Log, this));
}

void ConsoleToScreen::onDisable() {
    Log::written().remove(_subscription);
}

void ConsoleToScreen::Log(const std::string& logString, const std::string& /*stackTrace*/, LogType /*type*/) {
    const std::u16string units = toUtf16(logString);
    for (std::size_t start = 0; start <= units.size();) {
        const std::size_t end = std::min(units.find(u'\n', start), units.size());
        AddPiece(std::u16string_view(units).substr(start, end - start));
        start = end + 1;
    }
    while (_lines.size() > maxLines) {
        _lines.pop_front();
    }
    _logStr = fmt::to_string(fmt::join(_lines, "\n"));
}

void ConsoleToScreen::AddPiece(std::u16string_view piece) {
    while (piece.size() > maxLineLength) {
        // A character that straddles the cut moves to the next line whole.
        const std::size_t cut = isLeadSurrogate(piece[maxLineLength - 1]) ? maxLineLength - 1 : maxLineLength;
        _lines.push_back(toUtf8(piece.substr(0, cut)));
        piece.remove_prefix(cut);
    }
    _lines.push_back(toUtf8(piece));
}

void ConsoleToScreen::onGuiPass(Gui& gui) {
    constexpr Vec2 referenceScreen{1200, 800};
    gui.setScale(Screen::get().size / referenceScreen);
    gui.label({{10, 10}, {800, 370}}, _logStr, {.textColor = white, .fontSize = std::max(10, fontSize)});
}

} // namespace tovrelin
