// The best-score file: reading the first line, splitting, showing and rewriting it safely.
#include <gtest/gtest.h>
#include "score/best_score.h"
TEST(BestScore, Placeholder) { SUCCEED(); }
