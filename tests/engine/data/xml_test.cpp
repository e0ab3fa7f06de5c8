/*
 * Checks the wrapper that parses XML into a pugi document, logs failures under a source name, and
 * limits how deep elements may nest. The tests feed it good, broken, empty and very deep text,
 * then look at the result, the log and what is left in the document. Malformed text keeps the part
 * that was read, while text nested too deep leaves the document empty.
 */
#include "engine/data/xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds depth elements inside one another: nested(2) gives "<n><n></n></n>".
std::string nested(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<n>";
    for (int i = 0; i < depth; ++i)
        xml += "</n>";
    return xml;
}

class XmlTest : public ::testing::Test {
  protected:
    void SetUp() override { log.setEcho(false); }
    engine::Log log;
    pugi::xml_document doc;
};

TEST_F(XmlTest, ParsesAWellFormedDocumentSilently) {
    EXPECT_TRUE(engine::parseXml("<a><b>text</b></a>", doc, log, "Data/Test"));
    EXPECT_STREQ(doc.child("a").child("b").text().get(), "text");
    EXPECT_TRUE(log.records().empty());
}

TEST_F(XmlTest, MalformedDocumentNamesTheSourceAndPositionAndKeepsWhatWasRead) {
    // The closing tag on the third line does not match its opening tag, so the error lies behind
    // "<c>", while the complete <b> before it can still be read.
    const std::string text = "<a>\n  <b>one</b>\n  <c>two</d>\n</a>";
    const engine::XmlParseOutcome outcome = engine::parseXmlDetailed(text, doc, log, "Data/Test");
    EXPECT_EQ(outcome.status, engine::XmlParseOutcome::Status::Malformed);
    EXPECT_GT(outcome.errorOffset, text.find("<c>"));
    EXPECT_TRUE(log.contains("Data/Test: not well-formed XML"));
    EXPECT_TRUE(log.contains("line 3"));
    EXPECT_STREQ(doc.child("a").child("b").text().get(), "one");
}

TEST_F(XmlTest, EmptyTextIsReported) {
    EXPECT_FALSE(engine::parseXml("", doc, log, "Data/Empty"));
    EXPECT_TRUE(log.contains("Data/Empty: not well-formed XML"));
}

TEST_F(XmlTest, DepthCapRejectsOnlyDocumentsNestedDeeperThanTheLimit) {
    struct Case {
        int depth;
        int maxDepth;
        bool accepted;
    };
    // Tries each limit at exactly its depth, which passes, and one level deeper, which does not.
    for (const Case c :
         {Case{5, 5, true}, Case{6, 5, false}, Case{64, 64, true}, Case{65, 64, false}}) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " max " << c.maxDepth);
        // The log and the document are shared by the cases, so old messages must go first. The
        // document is left as it is, which also shows that a refused parse clears the tree of the
        // case before.
        log.clear();
        EXPECT_EQ(engine::parseXml(nested(c.depth), doc, log, "deep", c.maxDepth), c.accepted);
        EXPECT_EQ(log.contains("nested deeper than"), !c.accepted);
        EXPECT_EQ(static_cast<bool>(doc.first_child()), c.accepted);
    }
}

TEST_F(XmlTest, TextInsideTheDeepestElementCountsAsALevel) {
    EXPECT_TRUE(engine::parseXml("<a><b/></a>", doc, log, "x", 2));
    // The text is a node of its own under <b>, making three levels against a limit of 2.
    EXPECT_FALSE(engine::parseXml("<a><b>t</b></a>", doc, log, "x", 2));
}

TEST_F(XmlTest, VeryDeepDocumentIsRejectedWithoutExhaustingTheStack) {
    // Code that calls itself once per level would need 200000 nested calls here. No limit is
    // passed, so the default of 64 applies.
    EXPECT_FALSE(engine::parseXml(nested(200000), doc, log, "deep"));
    EXPECT_TRUE(log.contains("deep: XML nested deeper than 64 levels"));
}

TEST_F(XmlTest, CutOffDocumentWhosePartialTreeIsTooDeepIsEmptied) {
    // Each "<n>" is 3 characters, so the first 300 are the 100 opening tags with no closing tag.
    // The text is both malformed and too deep for a limit of 8, and the depth must win, or the
    // deep partial tree would be kept.
    const std::string unclosed = nested(100).substr(0, 300);
    EXPECT_EQ(engine::parseXmlDetailed(unclosed, doc, log, "x", 8).status,
              engine::XmlParseOutcome::Status::TooDeep);
    EXPECT_FALSE(doc.first_child());
}

}  // namespace
