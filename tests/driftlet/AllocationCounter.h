#pragma once

#include <cstddef>

namespace tovrelin::test {

/// How often this thread has called `new`. Linking it replaces the program's allocation functions.
std::size_t allocationsSoFar();

} // namespace tovrelin::test
