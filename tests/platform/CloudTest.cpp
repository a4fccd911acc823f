#include "platform/cloud/CloudTableClient.h"
#include "platform/http/Http.h"
#include "server/SiteServer.h"
#include "support/EngineTest.h"

namespace tovrelin::test {
namespace {

class CloudTest : public EngineTest {
protected:
    CloudTest() {
        client->applicationId = "sample-application";
        client->restKey = "sample-rest-key";
    }

    ~CloudTest() override { engine.reset(); }

    /// The row's text or the error's message, from exactly one callback.
    std::string read(const std::string& url, const std::string& row) {
        const CloudService service(url + "/tables");
        Lines answers;
        client->read<CloudRow>("t", row, [&answers](const CloudRow* answer, const ErrorReport* error) {
            EXPECT_NE(answer == nullptr, error == nullptr);
            answers.push_back(answer ? answer->text() : error->message);
        });
        EXPECT_THAT(answers, IsEmpty());
        stepUntil([&answers] { return !answers.empty(); });
        step(3);
        EXPECT_THAT(answers, SizeIs(1));
        return answers.front();
    }

    Http http{""};
    Handle<CloudTableClient> client = Scene::get().create("client")->add<CloudTableClient>();
    sample::SiteServer server{folder.path(), {}};
};

TEST_F(CloudTest, ReadsARowWithBothCredentials) {
    write(folder / "tables/t/row", R"({"objectId": "row", "createdAt": null, "ACL": {"*": 1}})");
    EXPECT_EQ(read(server.url(), "row"),
              R"({"objectId":"row","createdAt":null,"updatedAt":null,"ACL":"{\"*\":1}"})");

    client->restKey = "another-secret";
    EXPECT_THAT(read(server.url(), "row"), EndsWith("/tables/t/row: the server answered with status 401"));
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("401"), Not(HasSubstr("another-secret")))));
}

TEST_F(CloudTest, AnUnreadableAnswerIsAnError) {
    write(folder / "tables/t/page", "<html>");
    write(folder / "tables/t/list", "[]");
    write(folder / "tables/t/huge", std::string(2 << 20, ' '));
    EXPECT_THAT(read(server.url(), "page"), HasSubstr("page: not valid JSON"));
    EXPECT_THAT(read(server.url(), "list"), HasSubstr("list: expected an object"));
    EXPECT_THAT(read(server.url(), "huge"), HasSubstr("huge: the body is longer"));
}

TEST_F(CloudTest, CredentialsGoNowhereElse) {
    const auto redirect = [this](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect(server.url() + request.path);
        return true;
    };
    const sample::SiteServer redirector(folder.path(), {.interceptor = redirect});
    EXPECT_THAT(read(redirector.url(), "row"), HasSubstr("status 302"));

    for (const char* url :
         {"http://cloud.invalid", "http://127.0.0.1@cloud.invalid", "http://127.0.0.1.invalid"}) {
        EXPECT_THAT(read(url, "row"), HasSubstr("over plain HTTP only to this machine"));
    }

    client->restKey = "key\r\nX-Other: 1";
    EXPECT_THAT(read(server.url(), "row"), HasSubstr("line break"));
    client->restKey = "";
    EXPECT_ERROR(read(server.url(), "row"), "restKey");
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
} // namespace tovrelin::test
