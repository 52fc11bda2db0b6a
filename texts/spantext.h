#pragma once

#include "calc/span.h"

#include <QString>

#include <optional>

// 相差5年9个月7天（共301周2天）; empty for no span.
QString spanText(const std::optional<Span> &span);
