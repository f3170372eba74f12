// OpenURL hands the URL to xdg-open as one argument, with no shell in between. A stand-in
// xdg-open placed first on PATH records the arguments it was given.

#include "engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

class OpenUrl : public ::testing::Test {
protected:
    std::string dir, log, savedPath, savedCwd;

    void SetUp() override
    {
        char pattern[] = "/tmp/zandor-open-url-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        log = dir + "/opened.txt";
        std::ofstream script(dir + "/xdg-open");
        // One line per call: the argument count, then each argument between brackets
        script << "#!/bin/sh\n"
               << "{ printf '%s' \"$#\"; for a in \"$@\"; do printf ' [%s]' \"$a\"; done; echo; } >> '" << log << "'\n";
        script.close();
        chmod((dir + "/xdg-open").c_str(), 0755);
        const char *path = getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (dir + ":" + savedPath).c_str(), 1);
        char cwd[4096];
        savedCwd = getcwd(cwd, sizeof cwd) ? cwd : "/";
        ASSERT_EQ(chdir(dir.c_str()), 0);     // where a shell would have made its files
    }

    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        (void)!chdir(savedCwd.c_str());
        std::string command = "rm -rf '" + dir + "'";
        (void)!system(command.c_str());
    }

    // The recorded calls once `lines` of them are there (or after a generous wait)
    std::string Calls(int lines)
    {
        std::string text;
        for (int i = 0; i < 500; i++) {
            std::ifstream in(log);
            std::stringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
            int count = 0;
            for (char c : text) count += c == '\n';
            if (count >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return text;
    }
};

TEST_F(OpenUrl, UrlReachesTheOpenerAsOneArgumentAndNeverAShell)
{
    const std::string hostile = "http://example.com/$(touch pwned1);`touch pwned2`&&touch pwned3|x\"y z";
    OpenURL(hostile.c_str());
    OpenURL("https://example.com/a b");
    // The openers run detached, so their lines may come in either order
    std::string calls = Calls(2);
    EXPECT_NE(calls.find("1 [" + hostile + "]\n"), std::string::npos) << calls;
    EXPECT_NE(calls.find("1 [https://example.com/a b]\n"), std::string::npos) << calls;
    EXPECT_EQ(calls.size(), hostile.size() + 5 + 28);     // nothing else ran
    for (const char *name : { "pwned1", "pwned2", "pwned3" }) {
        EXPECT_NE(access((dir + "/" + name).c_str(), F_OK), 0) << name;
    }
}

TEST_F(OpenUrl, UrlWithASingleQuoteOrALeadingDashIsRefusedWithAWarning)
{
    // A quote could close a shell's quoting; a leading dash would reach the opener as an option.
    for (const char *url : { "http://example.com/'; touch pwned; '", "--help", "-x http://example.com" }) {
        SCOPED_TRACE(url);
        testing::internal::CaptureStdout();
        OpenURL(url);
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find("WARNING: SYSTEM: Provided URL is not valid"), std::string::npos) << output;
    }

    OpenURL("http://example.com/after-a-dash-");
    EXPECT_EQ(Calls(1), "1 [http://example.com/after-a-dash-]\n");     // the refused ones never ran
}

} // namespace
