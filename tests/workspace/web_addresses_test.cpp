/*
 * Checks the helpers that turn typed text into something the browser or mail program can open, and
 * the messages shown when that fails. webAddress returns a normalised web address, or an empty
 * string for the refused inputs shown: local files, paths, script links and mail links. mailUrl
 * builds a mailto URL. Each result is parsed back strictly with QUrl to prove that the whole typed
 * text becomes the recipients and nothing else.
 */
#include "workspace/web_addresses.h"

#include <gtest/gtest.h>

#include <QUrl>

#include "support/printers.h"

namespace vorn {
namespace {

TEST(WebAddresses, WebPageBoxOpensOnlyWebAddresses) {
    struct Case {
        const char* typed;
        const char* address;  // empty: refused
    };
    // A missing scheme gets http, blanks around the text are trimmed, a space in the query becomes
    // %20, and the scheme and host are lowercased.
    const Case cases[] = {
        {"https://www.wikipedia.org/", "https://www.wikipedia.org/"},
        {"  www.example.org  ", "http://www.example.org"},
        {"example.org/search?q=a b&lang=en", "http://example.org/search?q=a%20b&lang=en"},
        {"HTTP://Example.org/x", "http://example.org/x"},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"C:\\VORN\\Tabrix.exe", ""},
        {"javascript:alert(1)", ""},
        {"mailto:someone@example.org", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(webAddress(c.typed), c.address);
    }
}

TEST(WebAddresses, MailAddressIsPercentEncodedIntoTheMailtoUrl) {
    struct Case {
        const char* typed;
        const char* url;
    };
    // Blank input gives a bare "mailto:". Characters that would start a query or a header are
    // encoded, for example ? as %3F. A typed %0D becomes %250D, so an escape typed by the user
    // stays literal text. Non-ASCII goes as UTF-8 escapes.
    const Case cases[] = {
        {"", "mailto:"},
        {"   ", "mailto:"},
        {"bugs@vorn.example", "mailto:bugs@vorn.example"},
        {" bugs@vorn.example ", "mailto:bugs@vorn.example"},
        {"first last@vorn.example", "mailto:first%20last@vorn.example"},
        {"a@b.example?cc=c@d.example&subject=hi",
         "mailto:a@b.example%3Fcc%3Dc@d.example%26subject%3Dhi"},
        {"m\u00fcller@vorn.example", "mailto:m%C3%BCller@vorn.example"},
        {"x@y.example%0D%0ABcc:z", "mailto:x@y.example%250D%250ABcc%3Az"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString url = mailUrl(QString::fromUtf8(c.typed));
        EXPECT_EQ(url, c.url);
        // The desktop reads the whole typed text back as the address and nothing else.
        const QUrl parsed(url, QUrl::StrictMode);
        ASSERT_TRUE(parsed.isValid());
        EXPECT_EQ(parsed.scheme(), "mailto");
        EXPECT_FALSE(parsed.hasQuery());
        EXPECT_FALSE(parsed.hasFragment());
        // A fully decoded path equal to the trimmed input proves the encoding neither loses nor
        // adds anything.
        EXPECT_EQ(parsed.path(QUrl::FullyDecoded), QString::fromUtf8(c.typed).trimmed());
    }
}

// Recipients separated by commas or semicolons, as mail programs take them, stay separate
// addresses of one message; each is encoded on its own.
TEST(WebAddresses, SeveralRecipientsStaySeparateAddresses) {
    struct Case {
        const char* typed;
        const char* url;
        QStringList recipients;
    };
    // Commas and semicolons both become one comma. Empty parts from doubled or trailing separators
    // are dropped, and blanks around each recipient are trimmed.
    const Case cases[] = {
        {"a@x.example, b@y.example",
         "mailto:a@x.example,b@y.example",
         {"a@x.example", "b@y.example"}},
        {"a@x.example;b@y.example",
         "mailto:a@x.example,b@y.example",
         {"a@x.example", "b@y.example"}},
        {" first last@x.example ,, b@y.example; ",
         "mailto:first%20last@x.example,b@y.example",
         {"first last@x.example", "b@y.example"}},
        {"a@x.example?cc=c@d.example, b@y.example",
         "mailto:a@x.example%3Fcc%3Dc@d.example,b@y.example",
         {"a@x.example?cc=c@d.example", "b@y.example"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString url = mailUrl(QString::fromUtf8(c.typed));
        EXPECT_EQ(url, c.url);
        const QUrl parsed(url, QUrl::StrictMode);
        ASSERT_TRUE(parsed.isValid());
        EXPECT_FALSE(parsed.hasQuery());
        QStringList recipients;
        // The encoded path is split on literal commas before decoding, so only separator commas
        // split it; each recipient is then decoded on its own.
        for (const QString& part : parsed.path(QUrl::FullyEncoded).split(',')) {
            recipients << QUrl::fromPercentEncoding(part.toUtf8());
        }
        EXPECT_EQ(recipients, c.recipients);
    }
}

TEST(WebAddresses, MessagesForWhatCannotBeOpenedNameItAndStartWithAWord) {
    // The refused text comes first, followed by a space. For empty or blank input the message is
    // still non-empty and does not begin with a blank.
    EXPECT_TRUE(notWebAddressMessage("file:///etc/passwd").startsWith("file:///etc/passwd "));
    for (const char* typed : {"", "  "}) {
        const QString message = notWebAddressMessage(typed);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(message.startsWith(' ')) << message.toStdString();
    }
    EXPECT_TRUE(noBrowserMessage("http://example.org").contains("http://example.org"));
    EXPECT_TRUE(noMailProgramMessage("a@example.org").contains("a@example.org"));
}

}  // namespace
}  // namespace vorn
