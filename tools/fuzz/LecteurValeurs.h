#pragma once
// Reads a sequence of values through a formatter, the sequence chosen by
// the input, so that one target reaches every read of a formatter: the
// primitives, class references, streams, sections, values described by type
// information (enumeration, set, dynamic arrays, record) and objects of any
// class the stream names, in each serialisation format.
//
// Input layout: a flags byte (bit 0: the size-prefixed formatter; bit 1:
// reads raise; bits 2-4: the serialisation format of the objects), the
// count N of reads, N read codes (CodeLecture), then the stream.
#include <cstdint>
#include <vector>

#include "foundation/Formatter.h"

namespace LecteurValeurs {

enum CodeLecture : uint8_t {
  clBoolean,
  clChar,
  clShortInt,
  clSmallInt,
  clLongInt,
  clInt64,
  clByte,
  clWord,
  clLongWord,
  clSingle,
  clDouble,
  clExtended,
  clDateTime,
  clString,
  clClass,
  clGUID,
  clStream,
  clObjetReference,  // ReadObject(format, IPtr&)
  clObjetPossede,    // ReadObject(format), the instance freed by the caller
  clDebutSection,
  clFinSection,
  clEnumeration,
  clEnsemble,
  clTableauEntiers,
  clTableauTextes,
  clRecord,
  clBuffer8,
  clCount
};

struct Entree {
  bool AvecTaille = false;
  bool LeverExceptions = true;
  uint8_t Format = 0;
  std::vector<uint8_t> Lectures;
  std::vector<uint8_t> Flux;
};

// Splits an input; false when it is too short to name its reads.
bool Decouper(const uint8_t* AOctets, size_t ATaille, Entree& AEntree);
// The input bytes of AEntree.
std::vector<uint8_t> Assembler(const Entree& AEntree);
// The serialisation format of code ACode (modulo the number of formats).
TypeClasseFormatSerialisation FormatDeCode(uint8_t ACode);
// Runs the reads of AEntree through AFormatter, over its stream.
void Lire(IFormatter* AFormatter, const Entree& AEntree);

}  // namespace LecteurValeurs
