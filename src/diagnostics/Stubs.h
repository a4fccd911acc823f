#pragma once

// Components that do nothing. They exist so that a development scene that holds them still loads.

#include "engine/Fields.h"

#include <string>
#include <vector>

namespace tovrelin {

class CheckUpdateAndDownload : public Component {};
class CreateEnermyManager : public Component {};
class UITest : public Component {};
class Upload : public Component {};

/// Not the logic module of the same name.
class HotUpdate : public Component {};

class Dlls : public Component {
public:
    std::vector<std::string> mydlls;
    std::vector<std::string> enginedlls;

    void listFields(Fields& fields) override {
        fields("mydlls", mydlls);
        fields("enginedlls", enginedlls);
    }
};

class MineObj : public Component {
public:
    virtual void Init() {}
};

} // namespace tovrelin
