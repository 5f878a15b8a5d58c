#include "editor/OpenURL.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenURL, OnlyAbsoluteWebAndMailAddressesOpen)
{
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/page?x=1", true},
        {"http://example.org", true},
        {"HTTPS://example.org/", true},
        {"mailto:someone@example.org", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"C:\\\\Windows\\\\notepad.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"https://", false},
        {"mailto:", false},
        {"www.example.org", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOpenableAddress(QString::fromLatin1(c.url)), c.opens) << c.url;
}

} // namespace
