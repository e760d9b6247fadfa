// Checks of where a recorded text was drawn on a page: its top-left corner, or its right edge
// (right-aligned texts) and top.
#pragma once

#include <gtest/gtest.h>

#include "platform/print/printer.h"

#define EXPECT_A(t, x, y)                         \
  do {                                            \
    const print::Drawn* tr_ = (t);                \
    ASSERT_NE(tr_, nullptr);                      \
    EXPECT_NEAR(tr_->x1, (x), 0.01) << tr_->text; \
    EXPECT_NEAR(tr_->y1, (y), 0.01) << tr_->text; \
  } while (0)
#define EXPECT_FIN_A(t, r, y)                     \
  do {                                            \
    const print::Drawn* tr_ = (t);                \
    ASSERT_NE(tr_, nullptr);                      \
    EXPECT_NEAR(tr_->x2, (r), 0.5) << tr_->text;  \
    EXPECT_NEAR(tr_->y1, (y), 0.01) << tr_->text; \
  } while (0)
