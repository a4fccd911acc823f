#include "platform/cloud/CloudTableClient.h"

#include "base/File.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Workers.h"
#include "platform/http/Http.h"

namespace tovrelin {

void CloudTableClient::listFields(Fields& fields) {
    fields("applicationId", applicationId);
    fields("restKey", restKey);
}

void CloudTableClient::beginRead(const std::string& table, const std::string& objectId,
                                 const std::shared_ptr<CloudRow>& row, Callback callback) {
    if (applicationId.empty() || restKey.empty()) {
        throw Error("the cloud-table client needs both its \"applicationId\" and its \"restKey\"");
    }
    if (!isPlainName(table) || !isPlainName(objectId)) {
        throw ArgumentError("\"" + table + "/" + objectId + "\" does not name a row");
    }

    const HttpRequest request{
        .url = CloudService::get().url + '/' + table + '/' + objectId,
        .sizeLimit = 16 << 10, // nobody signs a row, and its texts go on the screen
        .timeLimit = std::chrono::seconds(10),
        .headers = {"X-Application-Id: " + applicationId, "X-Rest-Key: " + restKey,
                    "Cache-Control: no-cache"},
        .confidential = true,
    };
    const auto fetch = [request](Job& job) {
        return JsonNode::parse(Http::get().fetch(request, job.stop), request.url);
    };
    const auto fillRow = [row](const JsonNode& answer) {
        row->readFields(ColumnReader(answer));
        return row;
    };
    start(awaitAnswer(Workers::get().run(fetch, fillRow), std::move(callback)));
}

Routine CloudTableClient::awaitAnswer(AnyOperation request, Callback callback) {
    co_await request;
    if (request.succeeded()) {
        callback(nullptr);
    } else {
        Log::error("The cloud read failed: " + request.error().message);
        callback(&request.error());
    }
}

} // namespace tovrelin
