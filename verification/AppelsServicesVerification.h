#pragma once
// The corrections of the business checks call services whose refusal must
// not end the verification: a refused rename or deletion shows in the next
// test of the article, or in the message the check writes. AppelReussi runs
// one call and answers whether it went through; the exception of a refusal
// is swallowed (nothing of it is journalled: the check reports the fault in
// its own words). The service is always that of the verified base, given
// by the caller, never a "current" base of the program.
#include <functional>

bool AppelReussi(const std::function<void()>& AAppel);
