/*
 * Two suites of three empty tests each, which pass without checking anything.
 */
#include <gtest/gtest.h>

TEST(First, A) {}
TEST(First, B) {}
TEST(First, C) {}
TEST(Second, D) {}
TEST(Second, E) {}
TEST(Second, F) {}
