#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/Widgets.h"

namespace sample {

/// The start screen's menu. It has an entry for each thing that the installed part offers a game.
class Menu : public tovrelin::Component {
public:
    tovrelin::Handle<tovrelin::TextLabel> subtitle;

    void listFields(tovrelin::Fields& fields) override;

protected:
    void onCreate() override;

private:
    tovrelin::Handle<tovrelin::Button> _agreement, _terms, _privacy, _message, _news, _quit;
    tovrelin::Handle<tovrelin::Button> _tips, _analytics, _exception, _install;
};

} // namespace sample
