#pragma once

#include "engine/Component.h"
#include "engine/Log.h"

#include <deque>
#include <string>

namespace tovrelin {

/// Shows the latest lines of the log in the top left corner. It listens only while it is enabled and active,
/// and keeps its lines in between.
class ConsoleToScreen : public Component {
public:
    /// On a screen of 1200 by 800; at least 10 is used.
    std::int32_t fontSize = 15;

    /// Adds an entry of any type, without its stack.
    void Log(const std::string& logString, const std::string& stackTrace, LogType type);

    void listFields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onGuiPass(Gui& gui) override;

private:
    static constexpr std::size_t maxLines = 50;

    /// In UTF-16 units.
    static constexpr std::size_t maxLineLength = 120;

    void AddPiece(std::u16string_view piece);

    std::string _logStr;
    std::deque<std::string> _lines;
    ListenerId _subscription = ListenerId::None;
};

} // namespace tovrelin
