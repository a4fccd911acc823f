#pragma once

#include "engine/Component.h"
#include "engine/Service.h"
#include "platform/cloud/CloudRow.h"

#include <functional>
#include <memory>
#include <string>

namespace tovrelin {

/// Where the hosted tables are.
struct CloudService : Service<CloudService> {
    explicit CloudService(std::string url) : url(std::move(url)) {}

    const std::string url;
};

/// Reads rows of the hosted tables. The credentials appear in no message.
class CloudTableClient : public Component {
public:
    std::string applicationId;
    std::string restKey;

    /// Returns at once. Within 10 s exactly one callback follows on the main thread, with either the row or
    /// the error. Throws, and sends nothing, if a credential is not set.
    template <std::derived_from<CloudRow> Row>
    void read(const std::string& table, const std::string& objectId,
              std::function<void(const Row*, const ErrorReport*)> callback) {
        const auto row = std::make_shared<Row>();
        beginRead(table, objectId, row, [row, callback = std::move(callback)](const ErrorReport* error) {
            callback(error ? nullptr : row.get(), error);
        });
    }

    void listFields(Fields& fields) override;

private:
    using Callback = std::function<void(const ErrorReport*)>;

    void beginRead(const std::string& table, const std::string& objectId,
                   const std::shared_ptr<CloudRow>& row, Callback callback);
    static Routine awaitAnswer(AnyOperation request, Callback callback);
};

} // namespace tovrelin
