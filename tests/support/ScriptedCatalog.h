#pragma once

#include "platform/content/ContentCatalog.h"

#include <deque>
#include <map>

namespace tovrelin::test {

inline ErrorReport failure(std::string message) {
    return {"Error", std::move(message), {}};
}

/// The answers to one kind of call: those that the test has queued, and after them an instant success.
template <class T>
struct Script {
    /// An operation that the test ends when it likes.
    Operation<T> queuePending() { return queued.emplace_back(Operation<T>::begin()); }
    void queueFailure(std::string message) { queuePending().fail(failure(std::move(message))); }
    void queueSuccess(T result) { queuePending().succeed(std::move(result)); }

    Operation<T> next() {
        ++calls;
        if (queued.empty()) {
            return Operation<T>::succeededWith({});
        }
        Operation<T> operation = queued.front();
        queued.pop_front();
        return operation;
    }

    std::deque<Operation<T>> queued;
    int calls = 0;
};

/// A catalog that answers as the test tells it to.
class ScriptedCatalog final : public ContentCatalog {
public:
    Script<std::monostate> initializations;
    Script<CatalogIds> checks;
    Script<std::vector<ResourceLocator>> updates;
    Script<std::int64_t> sizes;
    Script<std::monostate> downloads;

    /// A key that is not here fails to load.
    std::map<std::string, Load> loads;

    CatalogIds updatedIds;
    Keys downloadedKeys;
    Keys loadedKeys;
    std::vector<AnyOperation> released;

    void provide(const std::string& key, std::shared_ptr<Asset> asset) {
        loads[key] = Load::succeededWith(std::move(asset));
    }

    void provideText(const std::string& key, std::string bytes) {
        provide(key, std::make_shared<TextAsset>(std::move(bytes)));
    }

    Operation<> initialize() override { return initializations.next(); }
    Operation<CatalogIds> checkForUpdates() override { return checks.next(); }
    Operation<std::int64_t> downloadSize(const Keys&) override { return sizes.next(); }
    void keepRelease() override {}
    void release(const AnyOperation& operation) override { released.push_back(operation); }

    Operation<std::vector<ResourceLocator>> update(const CatalogIds& ids) override {
        updatedIds = ids;
        return updates.next();
    }

    Operation<> downloadDependencies(const Keys& keys) override {
        downloadedKeys = keys;
        return downloads.next();
    }

    Load load(const std::string& key) override {
        loadedKeys.push_back(key);
        if (loads.contains(key)) {
            return loads.at(key);
        }
        Load missing = Load::begin();
        missing.fail(failure("no such key"));
        return missing;
    }
};

} // namespace tovrelin::test
