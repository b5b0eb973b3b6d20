#pragma once
// Random numbers for the queries that make codes (padding digits of logins,
// outside identifiers), drawn from the cryptographic generator as every code of
// the program is. Any thread.
#include <cstdint>

// A number from 0 to ABorne - 1, every value equally likely; 0 when ABorne is
// 0. Raises EExceptionChiffrement when the generator fails.
uint32_t TirageAleatoire(uint32_t ABorne);
