/*
 * Builds the gmock matcher for colors: a plain == decides the match, and hexArgbUpper formats both
 * the expected and the actual value, so the two texts in a failure message compare digit by digit.
 */
#include "argb_matcher.h"

#include "core/color/hex.h"

#include <ostream>

namespace huelark {
namespace {

class ArgbEqMatcher : public testing::MatcherInterface<Argb> {
public:
    explicit ArgbEqMatcher(Argb expected)
        : m_expected(expected)
    { }

    bool MatchAndExplain(Argb actual, testing::MatchResultListener *listener) const override
    {
        *listener << "which is " << hexArgbUpper(actual);
        return actual == m_expected;
    }
    void DescribeTo(std::ostream *os) const override { *os << "is " << hexArgbUpper(m_expected); }
    void DescribeNegationTo(std::ostream *os) const override { *os << "isn't " << hexArgbUpper(m_expected); }

private:
    Argb m_expected;
};

} // namespace

testing::Matcher<Argb> argbEq(Argb expected)
{
    // The returned Matcher owns the new object and deletes it.
    return testing::MakeMatcher(new ArgbEqMatcher(expected));
}

} // namespace huelark
