#pragma once
// What the read of a stored record is about to fill in the new row it is
// initialising. A row's initialisation draws some values afresh (an
// identifier from the cryptographic generator, an empty credential
// scrambled with a random prefix); when the row is made from a stored record
// whose conversion copies those values whole, that work is thrown away, and
// on a base of many such rows it costs more than the read itself. The
// stored-table class of a mapping declares what its conversion fills; the
// reader marks the row it initialises with its own class; a table's
// initialisation leaves the declared values to the read. A row created in
// any other way is initialised in full. Main thread only (the mark is the
// thread's own).
#include <cstdint>

#include "platform/Classe.h"

namespace InitialisationLecture {

// Values that a row's initialisation may leave to the read.
inline constexpr uint32_t kIdentifiantGUID = 1;    // the row's GUID
inline constexpr uint32_t kCredentiels = 2;        // scrambled login and password

// The conversion of every stored record by stored-table class AClasse
// (exactly that class, not its descendants) fills AValeurs. Declaring again
// adds to them.
void DeclarerValeursRemplies(TClass AClasse, uint32_t AValeurs);

// The row being initialised will receive AValeur from the stored record
// being read.
bool RemplieParLecture(uint32_t AValeur);

// While it lives, the rows initialised are made from stored records read by
// AClasse.
class TPorteeLecture {
 public:
  explicit TPorteeLecture(TClass AClasse);
  ~TPorteeLecture();
  TPorteeLecture(const TPorteeLecture&) = delete;
  TPorteeLecture& operator=(const TPorteeLecture&) = delete;

 private:
  TClass FPrecedente;
};

}  // namespace InitialisationLecture
