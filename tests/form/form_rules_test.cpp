// The small rules every window shares: the count rule's steps and limits,
// the error box's full stop, the report notice, the site link and its check,
// and the window's placement on one axis. Each header's examples, tested.

#include <gtest/gtest.h>

#include "form/count_rule.h"
#include "form/form_texts.h"
#include "form/site_link.h"
#include "form/window_placement.h"

namespace tavrolen::form {
namespace {

TEST(CountRule, StepsAndLimits) {
    EXPECT_EQ(LimitedCount(-3), 0);
    EXPECT_EQ(LimitedCount(12000), 9999);
    EXPECT_EQ(LimitedCount(7), 7);

    EXPECT_EQ(SteppedCountText("3", 1), "4");
    EXPECT_EQ(SteppedCountText("0", -1), "0");
    EXPECT_EQ(SteppedCountText("abc", 2), "2");
    EXPECT_EQ(SteppedCountText("12000", -1), "9999");
    EXPECT_EQ(SteppedCountText("9999", 1), "9999");
    EXPECT_EQ(SteppedCountText("2147483647", 1), "9999");

    EXPECT_EQ(RangeLimitedCountText("12000"), "9999");
    EXPECT_EQ(RangeLimitedCountText("-5"), "0");
    EXPECT_EQ(RangeLimitedCountText("abc"), "0");
    EXPECT_EQ(RangeLimitedCountText(""), "0");
    EXPECT_EQ(RangeLimitedCountText("7"), std::nullopt);
    EXPECT_EQ(RangeLimitedCountText(" 7 "), std::nullopt);
}

TEST(ErrorBoxText, AFullStopAfterACharacterAboveIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Готово.", "Готово."},
        {"(1)", "(1)"},  // a bracket is below "."
        {"a-", "a-"},    // so is a hyphen
        {"a/", "a/."},   // a slash is above it
        {"code 7", "code 7."},
        {"Ошибка", "Ошибка."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(ErrorBoxText(message), shown) << message;
    }
}

TEST(ReportNotice, CountsTheLinesUpToTheLastWithText) {
    const std::vector<std::string> lines = {"a", "", "b", ""};
    EXPECT_EQ(ReportNotice(lines), "Отчет обновлен, строк: 3");
    EXPECT_EQ(ReportNotice({}), "Отчет обновлен, строк: 0");
}

TEST(SiteLink, TheAddressTheQueryAndTheVersionAsItIs) {
    const std::string site = "https://tavrolen.example/";
    EXPECT_EQ(SiteLink(site, "1.0.0.1"),
              site + "?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=1.0.0.1");
    // Without a version record the link ends with the empty term.
    EXPECT_EQ(SiteLink(site, ""),
              site + "?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=");
    // The version goes in as it is, unescaped.
    EXPECT_EQ(
        SiteLink("http://a.example/p", "1 0&x"),
        "http://a.example/p?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=1 0&x");
}

TEST(SiteLink, OnlyWebAddressesWithAHostAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://tavrolen.example/?utm_term=1.0.0.1", true},
        {"http://tavrolen.example:8080/a/b?x=1", true},
        {"HTTPS://tavrolen.example/", true},
        {"https://tavrolen.example/?utm_term=", true},
        {"file:///etc/passwd?utm_term=1", false},
        {"javascript:alert(1)", false},
        {"mailto:a@tavrolen.example", false},
        {"tavrolen.example/?utm_term=1", false},
        {"https:///path", false},
        {"https://", false},
        {"https://?q", false},
        {"?utm_term=1.0.0.1", false},
        {"", false},
    };
    for (const auto& [link, opened] : cases) {
        EXPECT_EQ(IsBrowserLink(link), opened) << link;
    }
    EXPECT_TRUE(IsBrowserLink(SiteLink(kSiteAddress, "1.0.0.1")));
}

TEST(WindowPlacement, OneAxisFitsTheWorkArea) {
    EXPECT_EQ(FitAxis({549, 830}, 0, 1920, 776), (AxisSpan{549, 830}));
    EXPECT_EQ(FitAxis({549, 830}, 0, 1366, 776), (AxisSpan{536, 830}));
    EXPECT_EQ(FitAxis({549, 830}, 0, 800, 776), (AxisSpan{0, 800}));
    EXPECT_EQ(FitAxis({309, 590}, 0, 1080, 600), (AxisSpan{309, 600}));
    EXPECT_EQ(FitAxis({309, 590}, 10, 500, 600), (AxisSpan{10, 600}));
}

}  // namespace
}  // namespace tavrolen::form
