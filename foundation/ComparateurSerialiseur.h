#pragma once
// The two behaviours that a value type gives the field descriptions of row
// records: how two values compare, and how a value goes through a formatter.
// Both work on the addresses of the values, so that one table of functions
// serves every field of every record.
#include <cstdint>

class IFormatterTypesSimples;

// Negative when the value at A comes before the one at B, 0 when equal,
// positive otherwise.
using TComparateur_ = int32_t (*)(const void* A, const void* B);

// AMode false writes the value at AContenu, true reads into it. Answers the
// formatter's count, -1 on failure (when the formatter does not raise).
using TSerialiseur_ = int32_t (*)(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter);

// The direction of a transfer, for the serializers that name it rather than
// take a flag: mSerialise is the flag's false (write), mDeserialise its true
// (read).
enum TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };
