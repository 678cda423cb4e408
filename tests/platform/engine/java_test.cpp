/*
 * Checks the table of Java methods: a test defines a function under a class, a name and a
 * signature, calls it by the same three and reads the Value that comes back. The table is shared
 * by the whole process, so both tests empty it again.
 */
#include "engine/java.h"

#include <gmock/gmock.h>

namespace {

namespace java = engine::java;
using engine::Value;
using engine::ValueList;

TEST(Java, CallsTheMethodOfThatExactSignature) {
    java::define("com/util/Helper", "add", "(II)I", [](const ValueList& arguments) {
        return Value(arguments.at(0).asInt() + arguments.at(1).asInt());
    });
    EXPECT_EQ(java::call("com/util/Helper", "add", "(II)I", {Value(2), Value(3)}).asInt(), 5);

    // A miss is silent and reads as false, 0 and "".
    const Value miss = java::call("com/util/Helper", "add", "(JJ)J", {Value(2), Value(3)});
    EXPECT_TRUE(miss.isNull());
    EXPECT_FALSE(java::call("com/util/Other", "add", "(II)I").asBool());
    EXPECT_EQ(java::call("com/util/Helper", "sub", "(II)I").asString(), "");

    java::forgetAll();
    EXPECT_TRUE(java::call("com/util/Helper", "add", "(II)I", {Value(2), Value(3)}).isNull());
}

TEST(Java, AMethodMayRedefineItselfWhileRunning) {
    java::define("A", "once", "()I", [](const ValueList&) {
        // This empties the table while one of its own functions is running. The call must keep the
        // function alive until it returns, and the 7 still comes back; the next call finds
        // nothing.
        java::forgetAll();
        return Value(7);
    });
    EXPECT_EQ(java::call("A", "once", "()I").asInt(), 7);
    EXPECT_TRUE(java::call("A", "once", "()I").isNull());
}

} // namespace
