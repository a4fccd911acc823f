/*
 * Registers the package's docker, labels, sprite font and sample with the engine's type registry
 * in one call.
 */
#include "driftlet/DriftletTypes.h"

#include "driftlet/samples/Test.h"
#include "driftlet/tips/SpriteLabel.h"
#include "driftlet/tips/TextMeshLabel.h"
#include "engine/TypeRegistry.h"

namespace Fenro::Driftlet {

void RegisterDriftletTypes() {
    tovrelin::TypeRegistry::get().add<TipsDocker, SpriteLabel, TextMeshLabel, SpriteFont, Test>();
}

} // namespace Fenro::Driftlet
