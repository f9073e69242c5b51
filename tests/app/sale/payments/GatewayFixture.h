// Fixture for the card-gateway tests: the test HTTPS server stands in for the gateway, trusted through
// CORVANTA_CA_FILE; the settings file sends live traffic to it as 127.0.0.1 and test traffic as
// localhost, so the Host header tells which endpoint a request was meant for; error boxes are recorded
// by the headless display. The test runs on an application of its own (ApplicationGuard), and the
// display and the environment are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "compat/win32/Display.h"
#include "core/kelFile.h"
#include "gui/platform/kelApplication.h"
#include "support/ApplicationGuard.h"
#include "support/EnvironmentGuard.h"
#include "support/HeadlessDisplay.h"
#include "support/HttpsTestServer.h"
#include "support/TempHome.h"

namespace gateway {

using corvanta::test::HttpsTestServer;
using corvanta::test::TestCertificates;
namespace hl = compat::headless;

constexpr const char* kApproved = "1|1|1|This transaction has been approved.|ABC123|Y|2149186775|";
constexpr const char* kDeclined = "2|1|2|This transaction has been declined.|000000|N|0|";

inline kelString k(const char* utf8) {
    return kelString::fromUtf8(utf8);
}

class GatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.started());

        dataFolder = home.root().string() + "/Corvanta";
        kelFile::createFolders(kelString::fromUtf8(dataFolder + "/"));
        caFile = home.root().string() + "/ca.pem";
        std::ofstream(caFile) << certificates.caPem();
        environment.set("CORVANTA_CA_FILE", caFile);
        server = std::make_unique<HttpsTestServer>(HttpsTestServer::Options{&certificates, false});
        writeSettings(server->port());
        getApplication().init(kelString::fromUtf8(dataFolder), kelString::fromUtf8(dataFolder + "/images"),
                              kelString::fromUtf8(settingsPath()));
    }
    std::string settingsPath() const { return dataFolder + "/VelJewelry.ini"; }
    // Both endpoints on one port; the time-outs short enough for a silent server.
    void writeSettings(int port, int exchangeTimeout = 5) const {
        std::ofstream(settingsPath(), std::ios::binary)
            << "[CardGateway]\r\nLiveHost=127.0.0.1:" << port << "\r\nTestHost=localhost:" << port
            << "\r\nConnectTimeout=2\r\nExchangeTimeout=" << exchangeTimeout << "\r\n";
    }
    std::string liveHost() const { return "127.0.0.1:" + std::to_string(server->port()); }
    std::string testHost() const { return "localhost:" + std::to_string(server->port()); }

    // The body of the last request; fails the test when the server had none.
    std::string lastBody() {
        auto all = server->requests(1);
        if (all.empty()) {
            ADD_FAILURE() << "no request reached the gateway";
            return {};
        }
        return all.back().body;
    }
    size_t requestCount() { return server->requests(0).size(); }

    std::string readFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::EnvironmentGuard environment;
    corvanta::test::HeadlessDisplay display;
    corvanta::test::TempHome home;
    TestCertificates certificates;
    std::string dataFolder;
    std::string caFile;
    std::unique_ptr<HttpsTestServer> server;
};

// The fields of a form body in order, each value percent-decoded.
inline std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t at = 0;
    while (at <= body.size()) {
        size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(at, end - at);
        size_t equals = pair.find('=');
        std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1), decoded;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '%' && i + 2 < value.size()) {
                decoded += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                decoded += value[i];
            }
        }
        fields.emplace_back(pair.substr(0, equals), decoded);
        at = end + 1;
    }
    return fields;
}

} // namespace gateway
