// The version text both programs show at the right edge of row 0.
#pragma once

inline constexpr char kProgramVersion[] = "87.1c";
