#pragma once

// The program's version constants, kept together so every subsystem reads the same values.
namespace velisto::version {

inline constexpr const char *APP_VERSION = "2.0.0.dev20260831";
inline constexpr const char *VERSION_TYPE = "alpha";
inline constexpr const char *APP_NAME = "Velisto_2";
inline constexpr int SCHEDULE_SCHEMA_VERSION = 1;
inline constexpr int CSES_SCHEMA_VERSION = 1;

} // namespace velisto::version
