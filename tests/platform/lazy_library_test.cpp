// Libraries opened when first needed: found ones give their functions, missing
// ones fail soft with one log line.

#include <gtest/gtest.h>

#include "platform/dynlib/LazyLibrary.h"
#include "platform/log/Log.h"

namespace vs {
namespace {

// Opens a library by trying a list of file names in order, but only when a function is first asked
// for. Bind looks a function up by name and stores it in a typed pointer; on failure it returns
// false, leaves the pointer null and logs the name.
TEST(LazyLibrary, OpensOnFirstUseAndFindsFunctionsOfItsDependencies) {
    LazyLibrary math({"libvoltstack-no-such-name.so.1", "libm.so.6"}, "Arithmetic");
    EXPECT_FALSE(math.IsOpen()) << "nothing is opened before it is needed";
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(math.Bind(cosine, "cos")) << "the second name is tried when the first is missing";
    EXPECT_TRUE(math.IsOpen());
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    log::Capture capture;
    void (*missing)() = nullptr;
    EXPECT_FALSE(math.Bind(missing, "voltstack_no_such_function"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(capture.Contains("lacks voltstack_no_such_function"));
}

TEST(LazyLibrary, AMissingLibraryIsToldOnceAndGivesNothing) {
    log::Capture capture;
    LazyLibrary absent({"libvoltstack-no-such-name.so.1"}, "Imaginary art");
    EXPECT_FALSE(absent.Open());
    // The second attempt must fail quietly, as the first has already been logged.
    EXPECT_FALSE(absent.Open());
    EXPECT_EQ(absent.Symbol("anything"), nullptr);
    int told = 0;
    // Adds 1 for each matching line, so other log output does not disturb the count.
    for (const auto& line : capture.Lines()) told += line.message.find("Imaginary art is not available (") != std::string::npos;
    EXPECT_EQ(told, 1) << "opening is tried once";
    EXPECT_FALSE(absent.IsOpen());
}

}  // namespace
}  // namespace vs
